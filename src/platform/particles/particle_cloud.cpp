/*
 * Simulates the particles of one effect and works out how each one looks. Start sets the emission
 * clock, and Advance cuts the elapsed time into short steps. A step moves and ages the living
 * particles, drops the expired ones and then gives birth to new ones. LookOf changes nothing: it
 * derives the look from a particle's age and the style at that moment.
 */
#include "platform/particles/particle_cloud.h"

namespace nuvi {
namespace {

constexpr float kLongestStep = 1 / 20.0f;
constexpr float kSwayRadiansPerSecond = 4;

template <class T>
T OverLife(const std::vector<T>& values, float share) {
    // Results are multiplied in, so a missing curve leaves the value as it is.
    if (values.empty()) return T(1);
    // For the values 1, 1, 1, 0 and a share of 5/6, the place is 2.5 and the result 0.5. At a
    // share of 1 the next index would lie past the end, hence the std::min.
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleCloud::Start(const ParticleStyle& style, const Mat4& birthplace) {
    emitting_ = true;
    // A delay of 2 starts the clock at -2, and Step emits nothing before it reaches 0. Particles
    // still alive from an earlier start are kept.
    time_ = -style.delay;
    owed_ = 0;
    if (style.prewarm) Advance(style, birthplace, style.life.max);
}

void ParticleCloud::Advance(const ParticleStyle& style, const Mat4& birthplace, float seconds) {
    while (seconds > 0 && (emitting_ || !particles_.empty())) {
        const float step = std::min(seconds, kLongestStep);
        Step(style, birthplace, step);
        seconds -= step;
    }
}

void ParticleCloud::Step(const ParticleStyle& style, const Mat4& birthplace, float seconds) {
    // Exponential decay does not depend on the step length: two steps of 0.05 keep as much speed
    // as one of 0.1.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= style.gravity * particle.unit * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before the emission, so that the expired make room under the limit.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // With a duration of 0, a looping style would never use up `seconds` in the loop below.
    const float duration = std::max(style.duration, kLongestStep);
    while (emitting_ && seconds > 0) {
        const float until = std::min(time_ + seconds, duration);
        // The end is excluded, so a burst on the border of two steps fires once. One set at or
        // after the duration never fires.
        const auto isReached = [&](float time) { return time_ <= time && time < until; };
        // Time before 0 is the delay and earns nothing. The fraction is carried over: rate 48 with
        // steps of 1/32 second earns 1.5 each, which gives one particle, then two.
        owed_ += style.rate * (std::max(until, 0.0f) - std::max(time_, 0.0f));
        int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        if (isReached(0)) count += style.burst;
        for (const Vec2& burst : style.bursts) count += isReached(burst.x) ? static_cast<int>(burst.y) : 0;
        Emit(style, birthplace, count);
        seconds -= until - time_;
        time_ = until;
        if (until < duration) break;
        // The rest of the step is spent in the next cycle, which begins at 0 and so does not
        // repeat the delay.
        time_ = 0;
        emitting_ = style.loop;
    }
}

void ParticleCloud::Emit(const ParticleStyle& style, const Mat4& birthplace, int count) {
    // Zero or negative when the cloud is full or the limit was lowered; the loop, with its
    // division by `count`, is then skipped.
    count = std::min(count, style.limit - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        // Each particle of a burst has its own slice of the fan, so that a small burst is never lopsided.
        const float slice = (static_cast<float>(i) + Draw({0, 1})) / static_cast<float>(count) - 0.5f;
        // Four particles with direction 90 and spread 360 get slices of 90 degrees, the first from
        // -90 to 0.
        const float heading = glm::radians(style.direction + style.spread * slice);
        const Vec2 way{std::cos(heading), std::sin(heading)};
        Vec2 place = style.box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        place += way * Draw(style.radius);
        // The place has w = 1 and the velocity w = 0, so the translation of `birthplace` moves
        // only the place.
        particles_.push_back({.position = birthplace * Vec4(place, 0, 1),
                              .velocity = birthplace * Vec4(way * Draw(style.speed), 0, 0),
                              .color = style.colors.empty() ? kWhite : style.colors[random_() % style.colors.size()],
                              .unit = glm::length(Vec3(birthplace[0])),
                              .size = Draw(style.size),
                              .angle = Draw(style.angle),
                              .spin = Draw(style.spin),
                              .age = 0,
                              .life = std::max(Draw(style.life), 0.001f),
                              .variety = static_cast<unsigned>(random_())});
    }
}

float ParticleCloud::Draw(Spread spread) {
    return Lerp(spread.min, spread.max, static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()));
}

ParticleCloud::Look ParticleCloud::LookOf(const ParticleStyle& style, const Particle& particle) {
    const float share = particle.age / particle.life;
    Look look{particle.position, particle.size * particle.unit * OverLife(style.sizeOverLife, share), particle.angle,
              particle.color * OverLife(style.colorOverLife, share)};
    look.color.a *= OverLife(style.alphaOverLife, share);
    const auto phase = static_cast<float>(particle.variety % 1000);
    // Subtracting the sine of the phase makes the sway 0 at birth. The phase differs between
    // particles, so they do not swing in step.
    look.position.x +=
        style.sway * particle.unit * (std::sin(phase + particle.age * kSwayRadiansPerSecond) - std::sin(phase));
    // An angle of 0 points up: flight along +y adds nothing, and flight along +x adds -90.
    if (style.align) look.angle += glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
    return look;
}

}  // namespace nuvi
