/*
 * Turns one line of a script into work on the session, or into an exception that says why it
 * failed. Execute() strips the comment, splits the words and deals with set and spoil before a
 * launch; other lines launch the game if needed and go to Expect(), Print() or Act(). Failures
 * pass through Check(), which throws. Whether the last word was quoted is read from the end of the
 * stripped line, since the split words are not asked for it.
 */
#include "player.h"

#include <cstdio>

#include "monkey.h"
#include "platform/assets/assets.h"
#include "platform/audio/playbacks.h"
#include "platform/render/graphics.h"
#include "platform/scene/event.h"
#include "platform/scene/scenes.h"
#include "platform/storage/stores.h"
#include "platform/ui/refusal.h"
#include "spoil.h"
#include "targets.h"
#include "way_home.h"

namespace nuvi::drive {
namespace {

// The message is built by the caller even when the condition holds, so it must be valid in both
// cases.
void Check(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::string WithoutComment(const std::string& line) {
    bool quoted = false;
    // Each quotation mark flips the flag, and a # counts only while it is down: in `type "a#b" #
    // note` the cut falls at the second #.
    const auto end = std::ranges::find_if(line, [&](char c) { return (quoted ^= c == '"') ? false : c == '#'; });
    std::string code{line.begin(), end};
    // Trailing blanks must go, because callers look for a quotation mark at the very end. On a
    // line of blanks find_last_not_of() gives npos, npos + 1 is 0, and everything is erased.
    return code.erase(code.find_last_not_of(" \t\r") + 1);
}

/// A screenshot named by a relative path lands where the script is played from, except inside the project's own
/// files, outside its build: there it goes to the build's journeys folder, so that no picture enters the tree unasked.
std::filesystem::path ShotPath(const std::string& name) {
    namespace fs = std::filesystem;
    // The picture need not exist yet, which weakly_canonical() allows; links and ".." are resolved
    // so that the folders below compare by their real places.
    const fs::path path = fs::weakly_canonical(fs::absolute(name));
    if (fs::path{name}.is_absolute()) return path;
    const auto within = [&](const fs::path& folder) {
        const fs::path relative = path.lexically_relative(fs::weakly_canonical(folder));
        // From /p the file /p/a/x.png is "a/x.png", which is within, and /q/x.png is "../q/x.png",
        // which is not. The relative path is empty when none can be formed.
        return !relative.empty() && *relative.begin() != "..";
    };
    // The build folder may lie inside the source folder, so it is excepted explicitly.
    if (!within(NUVI_SOURCE_DIR) || within(NUVI_BINARY_DIR)) return path;
    // Only the file name is kept: two shots of one name from different folders land on the same
    // file.
    return fs::path{NUVI_BINARY_DIR} / "journeys" / path.filename();
}

bool IsStore(const std::string& word) { return word == "pref" || word == "save"; }
// Any word but "pref" means the saves here, so callers test the word with IsStore() first.
Store& StoreNamed(const std::string& word) { return word == "pref" ? Prefs() : Saves(); }

float Number(const std::string& word) {
    Check(Node{word}.IsNumber(), "'" + word + "' is not a number");
    return Node{word}.Float();
}

StoredValue ParseValue(const std::string& word, bool isText) {
    // A quoted word stays text, so "5" and "true" in quotes are neither a number nor a truth
    // value.
    if (isText) return word;
    if (word == "true" || word == "false") return word == "true";
    const float number = Number(word);
    // The point decides the kind: 5 is stored as a whole number and 5.0 as a fraction. Number()
    // has thrown by now if the word is no number.
    return word.find('.') == std::string::npos ? StoredValue{Node{word}.Int()} : StoredValue{number};
}

std::string Shown(const StoredValue* value) {
    if (!value) return "absent";
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "unreadable";
            } else {
                // Text is shown in quotes, which tells a stored "5" from a stored 5 in a failure
                // message.
                return fmt::format(fmt::runtime(std::is_same_v<T, std::string> ? "\"{}\"" : "{}"), held);
            }
        },
        *value);
}

/// Whole numbers and fractions compare with each other; other values only with their own kind.
std::partial_ordering Compare(const StoredValue& a, const StoredValue& b) {
    // A double holds each int and each float exactly, so no value is rounded before it is
    // compared. A bool is not taken for a number.
    const auto number = [](const StoredValue& value) -> std::optional<double> {
        if (const int* whole = std::get_if<int>(&value)) return *whole;
        if (const float* fraction = std::get_if<float>(&value)) return *fraction;
        return std::nullopt;
    };
    if (number(a) && number(b)) return *number(a) <=> *number(b);
    // Variants of different kinds would otherwise be ordered by their index, and a text could come
    // out greater than a number.
    return a.index() == b.index() ? a <=> b : std::partial_ordering::unordered;
}

bool Satisfies(std::partial_ordering order, const std::string& sign) {
    // Of these only != is true for an unordered result, so a text differs from a number but is
    // neither less nor greater.
    const std::map<std::string, bool> results{{"=", order == 0},  {"!=", order != 0}, {"<", order < 0},
                                              {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    Check(results.contains(sign), "'" + sign + "' is not one of = != < <= > >=");
    return results.at(sign);
}

void PrintTree(const Object& object, int depth) {
    std::string types;
    for (const auto& component : object.Components()) types += " " + component->Type().name;
    const Vec3 at = object.LocalPosition();
    // The empty string padded to depth * 2 makes the indent, four blanks at depth 2.
    fmt::print("{:{}}{}{} [{:g}, {:g}]{}\n", "", depth * 2, object.name, object.ActiveSelf() ? "" : " (hidden)", at.x,
               at.y, types);
    // A hidden object is printed itself, but what lies below it is left out.
    if (!object.ActiveSelf()) return;
    for (const Ref<Object>& child : object.Children()) PrintTree(*child, depth + 1);
}

std::string SceneList() { return fmt::format("{}", fmt::join(Scenes::Names(), ", ")); }

}  // namespace

void Player::Execute(const std::string& line) {
    const std::string code = WithoutComment(line);
    const Words words = SplitWords(code);
    if (words.empty()) return;
    // Both set and spoil come before EnsureLaunched(), so a script can prepare the stores that the
    // first launch will find.
    if (words[0] == "set") {
        Check(words.size() == 4 && IsStore(words[1]), "write: set pref|save KEY VALUE");
        // A running game gets the value in its live stores, a stopped one in its file;
        // Session::Set() chooses.
        return session_.Set(words[1] == "pref", words[2], ParseValue(words[3], code.ends_with('"')));
    }
    if (words[0] == "spoil") {
        Check(words.size() == 2, "write: spoil SEED");
        RandomSource random(static_cast<uint64_t>(Number(words[1])));
        // This quits a running game first. Both stores draw from one sequence, prefs before saves,
        // so swapping the two calls would change what a seed does.
        return session_.EditStoredFile([&](Store& prefs, Store& saves) {
            Spoil(prefs, random);
            Spoil(saves, random);
        });
    }
    session_.EnsureLaunched();
    if (words[0] == "expect") {
        Expect(words, code.ends_with('"'));
    } else if (words[0] == "print") {
        Print(words);
    } else {
        Act(words, code);
    }
    // Reports what the scripts of the game threw during the command, so that the failure belongs
    // to this line and not to a later one.
    session_.ThrowScriptErrors();
}

void Player::Act(const Words& words, const std::string& line) {
    const auto is = [&](std::string_view command, size_t arguments) {
        // Name and number of arguments are tested together, so a known command with a word too
        // many falls through to the last branch.
        return words[0] == command && words.size() == arguments + 1;
    };
    if (is("wait", 1)) {
        session_.Wait(Number(words[1]));
    } else if (is("tap", 1)) {
        session_.Tap(PressPoint(words[1]));
    } else if (is("drag", 3)) {
        // Press() leaves the finger where Slide() starts from, so the three calls keep this order.
        // The commands down, move and up do the same over several lines, with others in between.
        session_.Press(PressPoint(words[1]));
        session_.Slide(DestinationPoint(words[2]), Number(words[3]));
        session_.Lift();
    } else if (is("down", 1)) {
        session_.Press(PressPoint(words[1]));
    } else if (is("move", 2)) {
        session_.Slide(DestinationPoint(words[1]), Number(words[2]));
    } else if (is("up", 0)) {
        session_.Lift();
    } else if (is("back", 0)) {
        session_.Post({Input::Event::Kind::Back});
        // Post() has played the key already; the further frames let its effects show before the
        // next line looks.
        session_.Frames();
    } else if (is("type", 1)) {
        session_.Post({.kind = Input::Event::Kind::Text, .text = words[1]});
    } else if (is("speak", 1)) {
        session_.Speak(words[1]);
    } else if (is("answer", 2)) {
        Host::Answer(words[1], words[2]);
        session_.Frames();
    } else if (words[0] == "call" && words.size() > 1) {
        // The action is read from the raw rest of the line, not from the words, so its quotes and
        // blanks reach Node unchanged.
        Action{Node{line.substr(line.find("call") + 4)}, {}}();
        session_.Frames();
    } else if (is("load", 1)) {
        Scenes::Load(words[1]);
        session_.Frames();
    } else if (is("restart", 1) || is("kill", 1)) {
        // The clock moves while no game runs, so the new launch finds that much time gone by.
        // Kill() abandons the stores, where Quit() lets the run finish.
        words[0] == "kill" ? session_.Kill() : session_.Quit();
        session_.MoveClock(Number(words[1]));
        session_.EnsureLaunched();
    } else if (is("seed", 1)) {
        Run::Current().Reseed(static_cast<uint64_t>(Number(words[1])));
    } else if (is("pace", 1)) {
        Check(words[1] == "real" || words[1] == "fast", "pace takes real or fast");
        session_.PlayInRealTime(words[1] == "real");
    } else if (is("shot", 1)) {
        Check(Use<Graphics>().Screenshot().WritePng(ShotPath(words[1])), "cannot write " + words[1]);
    } else if (is("monkey", 1)) {
        // The generator belongs to the player, so a second monkey line goes on with the sequence
        // instead of repeating the first.
        PlayMonkey(session_, monkeyRandom_, static_cast<int>(Number(words[1])));
    } else if (is("home", 0)) {
        GoHome(session_);
    } else {
        Check(false, "no such command, or not with so many arguments");
    }
}

void Player::Expect(const Words& words, bool lastIsText) {
    Check(words.size() >= 3, "expect what?");
    const std::string& kind = words[1];
    const std::string& subject = words[2];
    if (IsStore(kind)) {
        const StoredValue* value = StoreNamed(kind).Find(subject);
        const bool wantsAbsent = words.size() == 4 && words[3] == "absent";
        // After `expect pref`, KEY absent makes four words and KEY OP VALUE five. Any other count
        // ends here, before words[4] is read.
        Check(wantsAbsent || words.size() == 5, "write: expect pref|save KEY OP VALUE, or KEY absent");
        // An absent key fails with each sign, even with !=, because a null value ends the test
        // before Compare().
        const bool holds =
            wantsAbsent ? !value : value && Satisfies(Compare(*value, ParseValue(words[4], lastIsText)), words[3]);
        return Check(holds, subject + " is " + Shown(value));
    }
    Check(words.size() == 3, "too many words; quote a name with blanks");
    if (kind == "scene" || kind == "no-scene") {
        // Without this a mistyped name would pass as no-scene.
        Check(Scenes::Exists(subject), "there is no scene " + subject);
        Check(Scenes::IsLoaded(subject) == (kind == "scene"), "the scenes are " + SceneList());
    } else if (kind == "shown" || kind == "hidden") {
        // What does not exist is not shown either.
        Check(static_cast<bool>(Scenes::Find(subject)) == (kind == "shown"), subject + " is not " + kind);
    } else if (kind == "shaking") {
        const Ref<Object> object = Scenes::Find(subject);
        Check(object && RefusalShift(*object) != 0, subject + " does not shake");
    } else if (kind == "sounding") {
        const auto& playing = Use<Playbacks>().All();
        // Part of the clip's name is enough, so a short subject may match several sounds. A
        // playback without a clip is passed over.
        Check(std::ranges::any_of(playing,
                                  [&](const Playback& playback) {
                                      return playback.clip && playback.clip->Name().find(subject) != std::string::npos;
                                  }),
              "no sound " + subject + " plays");
    } else if (kind == "host" || kind == "no-host") {
        // The subject may be any part of a call, its name or an argument.
        const bool called = std::ranges::any_of(
            session_.HostCalls(), [&](const std::string& call) { return call.find(subject) != std::string::npos; });
        Check(called == (kind == "host"), called ? "the host got such a call" : "the host got no such call");
    } else {
        Check(false, "cannot expect '" + kind + "'");
    }
}

void Player::Print(const Words& words) {
    // Stays empty unless there is exactly one word after print, so surplus words end in the
    // message at the bottom.
    const std::string what = words.size() == 2 ? words[1] : "";
    if (words.size() == 3 && IsStore(words[1])) {
        fmt::print("{} {} = {}\n", words[1], words[2], Shown(StoreNamed(words[1]).Find(words[2])));
    } else if (what == "stores") {
        for (const std::string store : {"pref", "save"}) {
            for (const auto& [key, value] : StoreNamed(store).All())
                fmt::print("{} {} = {}\n", store, key, Shown(&value));
        }
    } else if (what == "scenes") {
        fmt::print("{}\n", SceneList());
    } else if (what == "host") {
        for (const std::string& call : session_.HostCalls()) fmt::print("{}\n", call);
    } else if (what == "tree") {
        for (const Ref<Object>& root : Scenes::Roots()) PrintTree(*root, 0);
    } else if (what == "stats") {
        int objects = 0;
        for (const Ref<Object>& root : Scenes::Roots()) root->Visit([&](Object&) { ++objects; });
        // The statistics are read after a frame is drawn here, so that they count the scene as it
        // stands now.
        Use<Graphics>().DrawFrame();
        const auto stats = Use<Graphics>().Stats();
        fmt::print("frame {}, {} objects, {} assets, {} draw calls, {} KiB of textures\n", Time::Frame(), objects,
                   Assets::LoadedCount(), stats.drawCalls, stats.textureBytes / 1024);
    } else {
        Check(false, "print takes STORE KEY, stores, scenes, host, tree or stats");
    }
    // A run that is killed later has still said how far it came.
    std::fflush(stdout);
}

}  // namespace nuvi::drive
