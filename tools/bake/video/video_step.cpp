/*
 * Makes a Theora clip from each timeline in the content's video folder. AddVideoJobs reads the
 * timeline and its actors while the jobs are listed; the job's function then calls Film. Film
 * bakes each actor's picture once, draws all the actors on a new canvas for every frame, and hands
 * that to a TheoraWriter. Actors are drawn in the order of the file, so later ones cover earlier
 * ones.
 */
#include "bake/video/video_step.h"

#include <numbers>

#include "bake/core/build_info.h"
#include "bake/core/yaml.h"
#include "bake/picture/expression.h"
#include "bake/picture/picture_step.h"
#include "bake/video/theora_writer.h"

namespace nuvi::bake {
namespace {

constexpr int kFramesPerSecond = 24;
/// Video pixels for each layout pixel.
constexpr double kDensity = 0.5;

/// A picture, and how it moves: sums of the time `t` and of `i`, which counts its copies.
struct Actor {
    // Kept because the motion is calculated only during filming, when an error must still lead
    // back to the timeline.
    Place place;
    Drawing drawing;
    int copies = 1;
    Parameters motion;
};

Actor ReadActor(const Project& project, const YAML::Node& node, const Place& place) {
    Actor actor{place, FindDrawing(project, node["picture"].as<std::string>()), node["copies"].as<int>(1)};
    // These defaults are also the list of allowed keys: the loop below refuses any other, and Draw
    // can count on finding all six.
    actor.motion = {{"x", "0"}, {"y", "0"}, {"turn", "0"}, {"scale", "1"}, {"squash", "0"}, {"alpha", "1"}};
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        if (key == "picture" || key == "copies") continue;
        if (!actor.motion.contains(key)) place.Fail(fmt::format("a picture has no '{}'", key));
        actor.motion[key] = entry.second.Scalar();
    }
    return actor;
}

void Draw(cairo_t* pen, const Actor& actor, const SpriteLayout& layout, const Canvas& picture, double time) {
    for (int copy = 0; copy < actor.copies; ++copy) {
        std::minstd_rand random((copy + 1) * 7919 * 7919);  // A copy draws the same numbers in every frame.
        const Parameters now{{"t", FormatNumber(time)}, {"i", std::to_string(copy)}};
        const auto value = [&](const char* key) { return Calculate(actor.motion.at(key), now, random); };
        // The order of these calls matters: all the sums of a copy draw from one row of random
        // numbers, so calling `turn` before `x` would change both if they use chance.
        const double x = value("x"), y = value("y"), scale = value("scale"), squash = value("squash");
        // Cairo cannot invert a matrix with a scale of 0, and the error would stay with the pen
        // for the rest of the frame.
        if (std::abs(scale) < 0.01) continue;
        cairo_save(pen);
        // Cairo applies these steps to the picture from the last to the first: it is brought to
        // layout size, moved so that its pivot is at the origin, stretched, turned, and only then
        // put in its place. That is why it turns and stretches about the pivot.
        cairo_translate(pen, x, y);
        cairo_rotate(pen, value("turn") * std::numbers::pi / 180);
        // A squash of 0.2 makes it 1.2 times as wide and 0.8 times as high.
        cairo_scale(pen, scale * (1 + squash), scale * (1 - squash));
        // The layout measures upwards from the bottom while cairo's y grows downwards, so the
        // vertical difference is taken the other way round.
        cairo_translate(pen, layout.trimLeft - layout.pivotX, layout.pivotY - layout.trimBottom);
        cairo_scale(pen, 1 / layout.density, 1 / layout.density);
        // Shifted up by its height, so that its lower left corner is at the origin.
        cairo_set_source_surface(pen, picture.Surface(), 0, -cairo_image_surface_get_height(picture.Surface()));
        cairo_paint_with_alpha(pen, value("alpha"));
        cairo_restore(pen);
    }
}

std::string Film(const Project& project, const std::vector<Actor>& actors, std::array<int, 2> size, double seconds) {
    std::vector<std::pair<SpriteLayout, Canvas>> pictures;
    for (const Actor& actor : actors) {
        const Sprite sprite = BakeSprite(actor.drawing, project.cache);
        pictures.emplace_back(sprite.layout, Canvas(sprite.image));
    }
    // The writer takes only multiples of 16, so at half density the sides in a timeline should be
    // multiples of 32: 640 by 384 gives 320 by 192.
    const int width = static_cast<int>(size[0] * kDensity), height = static_cast<int>(size[1] * kDensity);
    TheoraWriter writer(width, height, kFramesPerSecond);
    // A part of a frame is dropped: 2.5 seconds are 60 frames, and 2.51 are too.
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        const Canvas canvas(width, height);
        // Puts the origin in the middle of the picture, so an actor with no `x` or `y` has its
        // pivot there.
        cairo_translate(canvas.Pen(), width / 2.0, height / 2.0);
        cairo_scale(canvas.Pen(), kDensity, kDensity);
        for (size_t k = 0; k < actors.size(); ++k) {
            actors[k].place.Blame([&] {
                Draw(canvas.Pen(), actors[k], pictures[k].first, pictures[k].second, 1.0 * frame / kFramesPerSecond);
            });
        }
        // Only the last frame closes the stream, so at least one has to be drawn.
        writer.Add(canvas.ToImage(), frame + 1 == frames);
    }
    return writer.Bytes();
}

}  // namespace

void AddVideoJobs(const Project& project, std::vector<Job>& jobs) {
    const fs::path folder = project.content / "video";
    for (const fs::path& file : FilesUnder(folder, ".yaml")) {
        const YAML::Node timeline = ParseYaml(file);
        const std::string output = "video/" + NameUnder(folder, file) + ".ogv";
        std::string inputs = fmt::format("{} {} {} {}", output, kVideoVersion, kPictureVersion, ReadFile(file));
        std::vector<Actor> actors;
        for (const YAML::Node& node : timeline["pictures"]) {
            const Place place = PlaceOf(node, file);
            actors.push_back(place.Blame([&] { return ReadActor(project, node, place); }));
            // A drawing is defined outside the timeline's text, so its fingerprint is needed for a
            // changed drawing to change the job's string.
            inputs += actors.back().drawing.Fingerprint();
        }
        const Place place = PlaceOf(timeline, file);
        // Size and length are read now, so a mistake in them shows while the jobs are being listed
        // and not during filming.
        const auto size = place.Blame([&] { return timeline["size"].as<std::array<int, 2>>(); });
        const double seconds = place.Blame([&] { return timeline["seconds"].as<double>(); });
        // The project is held by reference and must outlive the jobs; the rest is copied.
        jobs.push_back({inputs, [=, &project](const fs::path& out) {
                            place.Blame([&] { WriteFile(out / output, Film(project, actors, size, seconds)); });
                        }});
    }
}

}  // namespace nuvi::bake
