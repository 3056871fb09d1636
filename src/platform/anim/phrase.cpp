/*
 * Turns the short phrases of content into poses. Clauses cuts a phrase into parts, and
 * ReadPoseClause reads one of them: a single word names a pose, while more words are a target with
 * its values. Numbers end up as factors and offsets, which lets poses be stacked and mirrored, and
 * other text becomes a choice. The functions know no place in content, so they throw a PhraseError
 * for the caller to locate.
 */
#include "platform/anim/phrase.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/node.h"

namespace nuvi::anim {
namespace {

constexpr char kShift = '+';
constexpr char kScale = '*';
constexpr char kSet = '=';

/// A short name for some of the numbers of a transform's property.
struct Shorthand {
    std::string_view name;
    std::string_view property;
    int first;
    int count;
    // What a bare number does, unless it has a prefix of its own: `x 3` adds 3, `sx 3` multiplies
    // by 3.
    char operation;
};
constexpr Shorthand kShorthands[] = {
    {"x", "position", 0, 1, kShift},   {"y", "position", 1, 1, kShift},  {"z", "position", 2, 1, kShift},
    {"at", "position", 0, 3, kShift},  {"rx", "rotation", 0, 1, kShift}, {"ry", "rotation", 1, 1, kShift},
    {"rot", "rotation", 2, 1, kShift}, {"sx", "scale", 0, 1, kScale},    {"sy", "scale", 1, 1, kScale},
    {"sz", "scale", 2, 1, kScale},     {"scale", "scale", 0, 3, kScale}, {"squash", "scale", 0, 2, kScale}};

// Takes six hex digits with or without `#`: `FF8000` gives 1, about 0.5 and 0. Other words are
// left for the caller to read as a number or choice.
std::optional<Vec3> ToColor(std::string_view word) {
    if (word.starts_with('#')) word.remove_prefix(1);
    unsigned bits = 0;
    const char* end = word.data() + word.size();
    if (word.size() != 6 || std::from_chars(word.data(), end, bits, 16).ptr != end) return std::nullopt;
    return Vec3(bits >> 16, bits >> 8 & 255, bits & 255) / 255.0f;
}

// Swaps an `L` or `R` that ends a name in the path and does not follow a capital: `ArmL/HandL`
// becomes `ArmR/HandR`, `XL` stays.
std::string OtherSide(std::string bone) {
    for (size_t i = 1; i < bone.size(); ++i) {
        const bool endsName = i + 1 == bone.size() || bone[i + 1] == '/' || bone[i + 1] == '.';
        if (endsName && !std::isupper(static_cast<unsigned char>(bone[i - 1])) && (bone[i] == 'L' || bone[i] == 'R')) {
            bone[i] = bone[i] == 'L' ? 'R' : 'L';
        }
    }
    return bone;
}

Setting ReadNumbers(Target& target, std::vector<std::string> values, bool swing) {
    Shorthand form{target.property, target.property, 0, 4, swing ? kShift : kSet};
    if (const auto found = std::ranges::find(kShorthands, target.property, &Shorthand::name);
        found != std::end(kShorthands)) {
        form = *found;
    }
    if (std::ssize(values) > form.count) throw PhraseError(fmt::format("too many values for '{}'", form.name));
    if (form.name == "scale" && values.size() == 1) values.resize(3, values.front());

    Setting setting;
    if (form.name == "squash") {
        // `squash 0.2` gives factors of 1.2 for x and 0.8 for y. With the values cleared, the loop
        // below adds nothing.
        const float amount = Number(values.front());
        setting.change.factor = {1 + amount, 1 - amount, 1, 1};
        setting.touched = {1, 1, 0, 0};
        values.clear();
    }
    int part = form.first;
    for (std::string_view value : values) {
        char operation = form.operation;
        // The prefix is cut off because Number rejects `+3`. A minus belongs to the number: `x -3`
        // shifts by -3, while `x =-3` sets it, with a factor of 0 that drops what was below.
        if (value.front() == kShift || value.front() == kScale || value.front() == kSet) {
            operation = value.front();
            value.remove_prefix(1);
        }
        (operation == kScale ? setting.change.factor : setting.change.offset)[part] = Number(value);
        if (operation == kSet) setting.change.factor[part] = 0;
        setting.touched[part++] = 1;
    }
    target.property = std::string(form.property);
    return setting;
}

Setting ReadSetting(Target& target, const std::vector<std::string>& values, bool swing) {
    const std::string& first = values.front();
    if (target.property.ends_with("olor")) {
        if (const auto color = ToColor(first)) return {{{0, 0, 0, 1}, Vec4(*color, 0)}, {1, 1, 1, 0}};
    }
    // A shorthand does not switch, so `x left` fails as a bad number and is not taken for a
    // choice.
    const bool isShorthand = std::ranges::count(kShorthands, target.property, &Shorthand::name) > 0;
    const bool switches = target.property == "pick" || target.property == "order" || target.property == "active" ||
                          (!isShorthand && std::isalpha(static_cast<unsigned char>(first.front())));
    if (!switches) return ReadNumbers(target, values, swing);
    if (swing) throw PhraseError(fmt::format("'{}' switches, so it cannot swing", target.property));
    if (values.size() > 1) throw PhraseError(fmt::format("'{}' takes one value; is a comma missing?", target.property));
    return {.touched = {1, 0, 0, 0}, .choice = first};
}

Pose ReadNamedPose(std::string_view word, const std::function<Pose(const std::string&)>& namedPose) {
    const bool mirrored = word.starts_with('~');
    if (mirrored) word.remove_prefix(1);
    const size_t star = word.find('*');
    Pose pose = namedPose(std::string(word.substr(0, star)));
    if (star != word.npos) {
        // Strength changes the numbers alone; a choice in the pose stays as it is.
        const float strength = Number(word.substr(star + 1));
        for (auto& [target, setting] : pose) setting.change = Change{}.Toward(setting.change, strength);
    }
    return mirrored ? Mirrored(pose) : pose;
}

}  // namespace

void Stack(Pose& pose, const Pose& top) {
    for (const auto& [target, setting] : top) {
        Setting& below = pose[target];
        // The change of `top` comes after the one that is there, and its choice and source replace
        // those below.
        below = {below.change.Then(setting.change), glm::max(below.touched, setting.touched), setting.choice,
                 setting.source};
    }
}

Pose Mirrored(const Pose& pose) {
    Pose mirrored;
    for (auto [target, setting] : pose) {
        // Just the offset flips: `ArmL.x 3` turns into -3 on `ArmR`. Factors stay as they are.
        if (target.property == "position") setting.change.offset *= Vec4(-1, 1, 1, 1);
        if (target.property == "rotation") setting.change.offset *= Vec4(1, -1, -1, 1);
        mirrored[{OtherSide(target.bone), target.property}] = setting;
    }
    return mirrored;
}

std::vector<std::string> Clauses(std::string_view phrase) {
    std::vector<std::string> clauses;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i <= phrase.size(); ++i) {
        if (i < phrase.size()) {
            if (phrase[i] == '"') quoted = !quoted;
            // A plus separates only between spaces, which leaves `x +3` whole.
            const bool plus = i > 0 && phrase.substr(i - 1, 3) == " + ";
            if (quoted || (phrase[i] != ',' && !plus)) continue;
        }
        const std::string_view clause = phrase.substr(start, i - start);
        if (const size_t first = clause.find_first_not_of(" \n"); first != clause.npos) {
            clauses.emplace_back(clause.substr(first, clause.find_last_not_of(" \n") + 1 - first));
        }
        start = i + 1;
    }
    return clauses;
}

std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The whole word has to be used up, so `5px` fails; `inf` parses but is not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

float Number(std::string_view word) {
    if (const auto number = ToNumber(word)) return *number;
    throw PhraseError(fmt::format("'{}' is not a number", word));
}

Pose ReadPoseClause(std::string_view clause, int source, bool swing,
                    const std::function<Pose(const std::string&)>& namedPose) {
    const std::vector<std::string> words = SplitWords(clause);
    // Needs at least one word; Clauses drops blank parts.
    const std::string& name = words.front();
    if (words.size() == 1) return ReadNamedPose(name, namedPose);

    const size_t dot = name.rfind('.');
    Target target = dot == name.npos ? Target{"", name} : Target{name.substr(0, dot), name.substr(dot + 1)};
    // May rewrite the property, such as `x` to `position`, so the pose is built after it.
    Setting setting = ReadSetting(target, {words.begin() + 1, words.end()}, swing);
    setting.source = source;
    const bool bothSides = target.bone.find('*') != std::string::npos;
    // `Arm*.x 3` moves `ArmL` by 3 and `ArmR` by -3. The star has to end a name, or OtherSide does
    // not swap the `L` put in its place.
    std::ranges::replace(target.bone, '*', 'L');
    Pose pose{{target, setting}};
    if (bothSides) Stack(pose, Mirrored(pose));
    return pose;
}

}  // namespace nuvi::anim
