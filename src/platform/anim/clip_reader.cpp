/*
 * Turns the written form of a state into tracks, cues and effects. Read gathers the moments of
 * every timeline first, settles the state's length from them, and only then adds curves and waves,
 * which depend on that length. Poses are built clause by clause and may name other poses. Channels
 * and effects go to the controller and are shared by its states, while tracks and cues go to the
 * state being read. Each clause's node is kept in sources_, so that later steps can tell where a
 * setting was written.
 */
#include "platform/anim/clip_reader.h"

#include <fmt/format.h>

namespace nuvi::anim {
namespace {

const std::map<std::string, Wave::Shape> kWaveShapes = {{"wiggle", Wave::Shape::Wiggle},
                                                        {"shake", Wave::Shape::Shake},
                                                        {"hop", Wave::Shape::Hop},
                                                        {"spin", Wave::Shape::Spin}};
const std::map<std::string, Wave::Envelope> kEnvelopes = {{"even", Wave::Envelope::Even},
                                                          {"soft", Wave::Envelope::Soft},
                                                          {"fading", Wave::Envelope::Fading},
                                                          {"growing", Wave::Envelope::Growing}};
// In swings a second, for a wave that gives neither a frequency nor a count.
constexpr float kWiggleFrequency = 3;
constexpr float kShakeFrequency = 9;

// "3hz" gives 3 for the unit "hz"; a word without the unit, or with no number before it, gives
// nothing and can be tried as something else.
std::optional<float> NumberBefore(std::string_view unit, std::string_view word) {
    return word.ends_with(unit) ? ToNumber(word.substr(0, word.size() - unit.size())) : std::nullopt;
}

// Keeps the fields whose key is a number, such as "0.5", and drops words such as "loop".
Fields TimesOf(const Fields& fields) {
    Fields times = fields;
    std::erase_if(times, [](const auto& field) { return !ToNumber(field.first); });
    return times;
}

}  // namespace

Fields FieldsOf(const Node& node) {
    if (!node.IsMap()) node.Fail("expected a map");
    Fields fields;
    for (const auto& [key, value] : node.Entries()) {
        if (!fields.emplace(key, value).second) value.Fail(fmt::format("'{}' is given twice", key));
    }
    return fields;
}

std::vector<Node> OneOrMany(const Node& node) { return node.IsList() ? node.Items() : std::vector{node}; }

ClipReader::ClipReader(AnimatorController& controller, Fields poses, Fields verbs)
    : controller_(controller), poseNodes_(std::move(poses)), verbs_(std::move(verbs)) {
    for (const auto& [name, node] : poseNodes_) {
        // These words have a meaning of their own within a clause, so a pose of the same name
        // could not be told from them.
        if (FindEase(name) || kEnvelopes.contains(name) || verbs_.contains(name) || name == "rest" || name == "hold") {
            node.Fail(fmt::format("'{}' already means something else, so it cannot name a pose", name));
        }
        // Reads each pose now, so a mistake shows even in one that no state uses. One already read
        // for the sake of another comes from the cache.
        NamedPose(name);
    }
}

bool ClipReader::Reads(const std::string& key) {
    static const std::set<std::string> kKeys = {"pose", "also", "blend", "ease", "loop", "length", "mirror"};
    return ToNumber(key) || kKeys.contains(key) || kWaveShapes.contains(key);
}

void ClipReader::Read(const Fields& fields, State& state) {
    // The helpers below write into this state, so it must be set before any of them runs.
    state_ = &state;
    mirror_ = fields.contains("mirror") && fields.at("mirror").Bool();
    Ease ease = Ease::InOutSine;
    if (const auto field = fields.find("ease"); field != fields.end()) {
        const auto named = FindEase(field->second.Text());
        if (!named) field->second.Fail(fmt::format("unknown ease '{}'", field->second.Text()));
        ease = *named;
    }
    // Reading moments also fills the state's cues, since events are written among the poses.
    std::vector<std::vector<Moment>> timelines{ReadMoments(TimesOf(fields), ease, true)};
    if (fields.contains("also")) {
        for (const Node& node : OneOrMany(fields.at("also")))
            timelines.push_back(ReadMoments(FieldsOf(node), ease, true));
    }
    // Several timelines may have added cues out of order. The stable sort keeps those of one time
    // as written, and ReadLength takes the last as the latest.
    std::ranges::stable_sort(state.cues, {}, &Cue::time);
    ReadLength(fields, timelines);

    // A single key at 0 holds throughout the state, as sampling past the last key stays on it.
    if (fields.contains("pose")) AddCurves({{0, {{0, ReadPose(fields.at("pose"))}}}}, {});
    for (std::vector<Moment>& moments : timelines) {
        if (moments.empty()) continue;
        // A timeline that starts later sets out from rest at 0.
        if (moments.front().at > 0) moments.insert(moments.begin(), Moment{});
        // Closes the lap: with keys at 0 and 0.5 and a length of 2, the first pose returns as a
        // key at 2, so the next lap starts without a jump.
        if (state.loop && moments.back().at < state.length)
            moments.push_back({state.length, moments.front().pose, ease});
        AddCurves({{0, moments}}, {});
    }
    if (fields.contains("blend")) {
        for (const auto& [parameters, node] : FieldsOf(fields.at("blend"))) ReadBlend(parameters, node);
    }
    // Comes after ReadLength, because a wave runs to the end of the state unless told otherwise.
    for (const auto& [key, shape] : kWaveShapes) {
        if (!fields.contains(key)) continue;
        for (const Node& node : OneOrMany(fields.at(key))) ReadAt(node, [&] { ReadWave(shape, node); });
    }
}

void ClipReader::ReadLength(const Fields& fields, const std::vector<std::vector<Moment>>& timelines) {
    State& state = *state_;
    // Without a written length the state lasts until its last cue or key, whichever is later.
    if (!state.cues.empty()) state.length = state.cues.back().time;
    for (const std::vector<Moment>& moments : timelines) {
        if (!moments.empty()) state.length = std::max(state.length, moments.back().at);
    }
    // The order matters: "loop" is read second, so that `loop: true` finds the length already set
    // and "length" cannot clear the loop again.
    for (const std::string key : {"length", "loop"}) {
        if (!fields.contains(key)) continue;
        const Node& node = fields.at(key);
        // `loop: 2` gives both a loop and its length, while `loop: true` only switches it on.
        const bool isSwitch = key == "loop" && !ToNumber(node.Text());
        state.loop = key == "loop" && (!isSwitch || node.Bool());
        if (!isSwitch) {
            if (node.Float() < state.length) node.Fail("a key lies beyond the end of the state");
            state.length = node.Float();
        }
        if (state.loop && state.length <= 0) node.Fail("a loop needs a length: write `loop: SECONDS`");
    }
}

Pose ClipReader::NamedPose(const std::string& name) {
    // An empty pose changes nothing, which is what rest means.
    if (name == "rest") return {};
    if (const auto known = poses_.find(name); known != poses_.end()) return known->second;
    const auto node = poseNodes_.find(name);
    if (node == poseNodes_.end()) throw PhraseError(fmt::format("unknown pose '{}'", name));
    // Names are never taken out of this set, which is fine because a finished pose is found in
    // poses_ above. Meeting a name here again means it is still being read: "a" that holds "b"
    // that holds "a" stops at the second "a".
    if (!posesBeingRead_.insert(name).second) throw PhraseError(fmt::format("the pose '{}' contains itself", name));
    Pose pose = ReadPose(node->second);
    return poses_[name] = std::move(pose);
}

Pose ClipReader::ReadPose(const Node& node) {
    Pose pose;
    for (const Node& line : OneOrMany(node)) {
        for (const std::string& clause : Clauses(line.Text())) StackClause(pose, clause, line, false);
    }
    return pose;
}

void ClipReader::StackClause(Pose& pose, const std::string& clause, const Node& source, bool swing) {
    // Settings refer to their node by this index, which TrackFor and ChangeOf use later, so nodes
    // are only ever added at the end.
    const int place = static_cast<int>(sources_.size());
    sources_.push_back(source);
    ReadAt(source, [&] {
        Stack(pose, ReadPoseClause(clause, place, swing, [&](const std::string& name) { return NamedPose(name); }));
    });
}

// Tries a clause as an event. False means that it is none and nothing was added, so the caller
// reads it as part of a pose.
bool ClipReader::ReadEvent(const std::string& clause, const Node& source, float time) {
    const std::string verb = SplitWords(clause).front();
    // The limit covers a verb that stands alone: "call" would otherwise ask for the text from
    // place 5 of 4 and throw.
    const std::string rest = clause.substr(std::min(verb.size() + 1, clause.size()));
    if (verb == "call" || verb == "sound") {
        controller_.effects.push_back({verb == "call" ? Effect::Kind::Call : Effect::Kind::Sound, {rest, source}});
    } else if (verbs_.contains(verb)) {
        // A verb of the content's own becomes a call, with its text put in front of the rest of
        // the clause.
        controller_.effects.push_back({Effect::Kind::Call, {verbs_.at(verb).Text() + " " + rest, source}});
    } else {
        return false;
    }
    // The cue holds the index of the effect just added, as effects are kept on the controller.
    state_->cues.push_back({time, static_cast<int>(controller_.effects.size()) - 1});
    return true;
}

std::vector<ClipReader::Moment> ClipReader::ReadMoments(const Fields& fields, Ease ease, bool isTime) {
    // Ordered by number, since as text "10" would come before "2". Keys such as "0.5" and "0.50"
    // are the same time here and fail as given twice.
    std::map<float, Node> ordered;
    for (const auto& [key, node] : fields) {
        const float at = ReadAt(node, [&] { return Number(key); });
        // Only times must not be negative; in a blend the keys are values of a parameter and may
        // be.
        if ((isTime && at < 0) || !ordered.emplace(at, node).second) node.Fail("a time is negative or given twice");
    }
    std::vector<Moment> moments;
    for (const auto& [at, node] : ordered) {
        Moment moment{at, {}, ease};
        // A time that holds nothing but events makes no key, so a sound between two poses does not
        // disturb the movement.
        bool isKey = false;
        for (const Node& line : OneOrMany(node)) {
            for (const std::string& clause : Clauses(line.Text())) {
                if (isTime && ReadEvent(clause, line, at)) continue;
                isKey = true;
                // An ease named among the clauses replaces the default for this key alone.
                if (const auto named = FindEase(clause)) {
                    moment.ease = *named;
                } else if (clause != "hold") {
                    StackClause(moment.pose, clause, line, false);
                } else if (!moments.empty()) {
                    // "hold" repeats the previous key's pose, and clauses after it stack on top.
                    // On the first key there is nothing to repeat, so it stays at rest.
                    Stack(moment.pose, moments.back().pose);
                }
            }
        }
        if (isKey) moments.push_back(std::move(moment));
    }
    return moments;
}

void ClipReader::ReadBlend(const std::string& parameters, const Node& node) {
    std::vector<int> axes;
    for (const std::string& name : SplitWords(parameters)) {
        const auto parameter = controller_.FindParameter(name);
        if (!parameter) node.Fail(fmt::format("unknown parameter '{}'", name));
        axes.push_back(*parameter);
    }
    const auto readRow = [&](float at, const Node& keys) {
        Row row{at, ReadMoments(FieldsOf(keys), Ease::Linear, false)};
        // Sampling takes the first and last key of a row, so a row must not be empty.
        if (row.moments.empty()) keys.Fail("a blend needs poses");
        return row;
    };
    // One parameter needs a single row, whose own place is never looked at because `across` stays
    // unset.
    if (axes.size() == 1) return AddCurves({readRow(0, node)}, {.along = axes[0]});
    if (axes.size() != 2) node.Fail("a blend goes by one or two parameters");
    std::vector<Row> rows;
    for (const auto& [key, keys] : FieldsOf(node))
        rows.push_back(readRow(ReadAt(keys, [&] { return Number(key); }), keys));
    // Sampling finds the neighbouring rows by a binary search, which needs them in rising order.
    std::ranges::sort(rows, {}, &Row::at);
    // The first parameter picks the rows and the second runs along them: in a blend by "a b", the
    // outer keys are values of a and the inner ones of b.
    AddCurves(rows, {.along = axes[1], .across = axes[0]});
}

void ClipReader::ReadWave(Wave::Shape shape, const Node& node) {
    Wave wave{.shape = shape, .to = state_->length};
    std::optional<float> frequency, cycles;
    std::optional<Wave::Envelope> envelope;
    Pose extreme;
    for (const std::string& clause : Clauses(node.Text())) {
        if (const size_t dots = clause.find(".."); dots != clause.npos) {
            // Either end may be left out: "..2" runs from 0 to 2, and "1.." from 1 to the end of
            // the state.
            wave.from = dots > 0 ? Number(clause.substr(0, dots)) : 0;
            if (dots + 2 < clause.size()) wave.to = Number(clause.substr(dots + 2));
        } else if (NumberBefore("hz", clause)) {
            frequency = NumberBefore("hz", clause);
        } else if (NumberBefore("x", clause)) {
            cycles = NumberBefore("x", clause);
        } else if (clause.starts_with("phase ")) {
            wave.phase = Number(SplitWords(clause).back());
        } else if (kEnvelopes.contains(clause)) {
            envelope = kEnvelopes.at(clause);
        } else {
            // Whatever is none of the above describes how far the swing goes.
            StackClause(extreme, clause, node, true);
        }
    }
    const float span = wave.to - wave.from;
    if (span <= 0 || wave.to > state_->length) {
        node.Fail("a swing must lie within its state; give the state a `length` or a `loop`");
    }
    // Such a wave meets itself at the end of each lap, so it has to fit the lap.
    const bool endless = state_->loop && span == state_->length;
    // A written count wins over a frequency and is not rounded. Otherwise a wiggle of 2 seconds
    // gets 3 * 2 = 6 swings, and one that fills a loop gets a single swing a lap. At 2.5hz in a
    // loop of 0.5 seconds, 1.25 swings become 1, and the frequency ends as 2.
    if (!cycles) {
        if (!frequency && shape == Wave::Shape::Shake) frequency = kShakeFrequency;
        if (!frequency && !endless && shape != Wave::Shape::Spin) frequency = kWiggleFrequency;
        cycles = frequency ? *frequency * span : 1;
        // Whole swings join without a jump, and a hop ends on the ground.
        if (endless || shape == Wave::Shape::Hop) cycles = std::max(1.0f, std::round(*cycles));
    }
    wave.frequency = *cycles / span;
    wave.envelope =
        envelope.value_or(endless || shape == Wave::Shape::Hop ? Wave::Envelope::Even : Wave::Envelope::Soft);
    for (const auto& [target, setting] : mirror_ ? Mirrored(extreme) : extreme) {
        // A choice is a text, which has no halfway to swing through.
        if (setting.choice) continue;
        wave.extreme = setting.change;
        TrackFor(target, setting).waves.push_back(wave);
    }
}

// Gives each target that occurs anywhere in the rows a curve with a key at every moment. Where a
// moment does not mention the target, its key is no change: an arm moved at 0 and not mentioned at
// 1 is back at rest by 1.
void ClipReader::AddCurves(const std::vector<Row>& written, const Curve& axes) {
    std::vector<Row> rows = written;
    Pose all;
    for (Row& row : rows) {
        for (Moment& moment : row.moments) {
            // Done before the targets are collected, so that tracks are made for the mirrored
            // side.
            if (mirror_) moment.pose = Mirrored(moment.pose);
            Stack(all, moment.pose);
        }
    }
    for (const auto& [target, touched] : all) {
        // Must come before ChangeOf, which looks the target's channel up and throws if there is
        // none.
        Track& track = TrackFor(target, touched);
        Curve curve = axes;
        for (const Row& row : rows) {
            curve.rows.push_back({row.at});
            for (const Moment& moment : row.moments) {
                const auto setting = moment.pose.find(target);
                const Change change = setting == moment.pose.end() ? Change{} : ChangeOf(target, setting->second);
                curve.rows.back().keys.push_back({moment.at, change, moment.ease});
            }
        }
        track.curves.push_back(std::move(curve));
    }
}

Track& ClipReader::TrackFor(const Target& target, const Setting& setting) {
    // A target keeps one channel across all states, so a later state finds the index made by an
    // earlier one.
    const auto [entry, isNew] = channels_.emplace(target, static_cast<int>(controller_.channels.size()));
    if (isNew) controller_.channels.push_back({target, sources_[setting.source]});
    auto track = std::ranges::find(state_->tracks, entry->second, &Track::channel);
    if (track == state_->tracks.end()) track = state_->tracks.insert(track, {entry->second});
    // Gathers the numbers moved by any of the curves and waves on this track.
    track->touched = glm::max(track->touched, setting.touched);
    return *track;
}

Change ClipReader::ChangeOf(const Target& target, const Setting& setting) {
    if (!setting.choice) return setting.change;
    std::vector<Written>& choices = controller_.channels[channels_.at(target)].choices;
    // Each text is stored once for its channel, so states that use the same one share its number.
    auto choice = std::ranges::find(choices, *setting.choice, &Written::text);
    if (choice == choices.end()) choice = choices.insert(choice, {*setting.choice, sources_[setting.source]});
    // Numbers count from 1: the third text gets 3. SetTo has a factor of 0, so the number replaces
    // what was there rather than adding to it.
    return Change::SetTo({choice - choices.begin() + 1, 0, 0, 0});
}

}  // namespace nuvi::anim
