/*
 * Follows a run frame by frame and throws as soon as one of its rules is broken. The session calls
 * Launched() at each start, BackPressed() before the key reaches the game and Framed() after each
 * frame, and Framed() runs the four checks in turn. Each check compares the present state with
 * what the last frames left in the members, so Launched() must forget the old run first. The
 * figures add up over all launches.
 */
#include "referee.h"

#include "minigames/frame/mini_game_control.h"
#include "platform/anim/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/prefs_save.h"

namespace nuvi::drive {
namespace {

/// How often the fingerprint is taken, in real seconds.
constexpr double kLookSeconds = 0.25;
/// Of play in one round; the games that never get harder are not played so well.
constexpr double kLongestRound = 300;
/// From the moment a tap is taken to what it spends.
constexpr double kSpendSeconds = 0.1;
/// For the back key to pause a round.
constexpr double kPauseSeconds = 1;

// The blank ends the name of the call, so a longer name that begins alike is not counted.
bool IsVideo(const std::string& call) { return call.starts_with("ShowVideo ") || call.starts_with("HighShowVideo "); }

// CurrectMini is read only while a control exists; without one the state is None, which ends a
// round in CheckRounds().
MiniGmEnums RoundState() { return MiniGameControl::instance ? *MiniGameControl::CurrectMini : MiniGmEnums::None; }

/// A round in play, or a scene being left: neither waits for the child.
bool WaitsForNobody() {
    const MiniGmEnums state = RoundState();
    return state == MiniGmEnums::EnterPanel || state == MiniGmEnums::Loading;
}

// The running value is shifted into each step, so the same parts in another order give another
// print.
void Mix(size_t& print, size_t value) { print ^= value + 0x9e3779b97f4a7c15 + (print << 6) + (print >> 2); }

/// What is shown and where, leaving out what an animator moves: a loop of its own is not the scene moving on.
void Fingerprint(const Object& object, size_t& print) {
    // The children go with their parent: nothing below a hidden or animated object is looked at.
    if (!object.ActiveSelf() || object.Get<Animator>()) return;
    Mix(print, std::hash<std::string>{}(object.name));
    // Rounding to hundredths keeps tiny drifts from passing for movement: 1.234 and 1.233 both
    // give 123, and 1.236 gives 124.
    const Vec3 at = glm::round(object.Position() * 100.0f);
    for (int axis = 0; axis < 3; ++axis) Mix(print, std::hash<float>{}(at[axis]));
    // A text that changes, such as a countdown, counts as the scene moving on.
    if (const Ref<Text> text = object.Get<Text>()) Mix(print, std::hash<std::string>{}(text->text));
    for (const Ref<Object>& child : object.Children()) Fingerprint(*child, print);
}

size_t Fingerprint() {
    size_t print = 0;
    for (const Ref<Object>& root : Scenes::Roots()) Fingerprint(*root, print);
    return print;
}

std::string Described(int coins, int diamonds, size_t videos) {
    std::vector<std::string> parts;
    if (coins > 0) parts.push_back(fmt::format("{} coins", coins));
    if (diamonds > 0) parts.push_back(fmt::format("{} diamonds", diamonds));
    if (videos > 0) parts.emplace_back("a video");
    return fmt::format("{}", fmt::join(parts, " and "));
}

std::string Scenes() { return fmt::format("{}", fmt::join(Scenes::Names(), ", ")); }

}  // namespace

Referee::Purse Referee::Read(const Session& session) {
    // The videos are counted over the whole list of host calls, so only the difference between two
    // purses has a meaning.
    return {PrefsSave::Coins(), PrefsSave::Diamonds(),
            static_cast<size_t>(std::ranges::count_if(session.HostCalls(), IsVideo))};
}

void Referee::Launched() {
    // With no purse the next frame only takes a new baseline; otherwise a change made between two
    // runs would look like a spend.
    purse_.reset();
    print_ = 0;
    standing_ = 0;
    lastLook_ = 0;
    inRound_ = false;
    pauseAsked_.reset();
}

void Referee::Framed() {
    CheckSpends();
    CheckStands();
    CheckRounds();
    CheckCounters();
}

void Referee::BackPressed() {
    // A back key outside play has no round to pause, so no answer is waited for.
    if (MiniGameControl::IsPlaying()) pauseAsked_ = Time::RealElapsed();
}

void Referee::CheckSpends() {
    const Purse now = Read(session_);
    if (!purse_) {
        purse_ = now;
        return;
    }
    // The new purse is stored before anything can throw or return, so each change is judged once.
    const Purse before = *std::exchange(purse_, now);
    const int coins = before.coins - now.coins;
    const int diamonds = before.diamonds - now.diamonds;
    const size_t videos = now.videos - before.videos;
    // Gains come out negative and are ignored: from 120 to 100 coins is 20 spent, from 100 to 120
    // is -20. A gain and a spend within one frame are seen as their sum.
    if (coins <= 0 && diamonds <= 0 && videos == 0) return;
    const std::string spent = Described(coins, diamonds, videos);
    std::vector<DeliberateTap::Taken> recent = DeliberateTap::Recent();
    // A tap can answer for the spend if it was taken at most 0.1 s ago and its object still
    // exists, as the path of that object is printed below.
    std::erase_if(recent,
                  [](const auto& taken) { return !taken.object || Time::RealElapsed() - taken.at > kSpendSeconds; });
    if (recent.empty()) {
        throw std::runtime_error(fmt::format("{} went with nothing tapped; the scenes are {}", spent, Scenes()));
    }
    // Of two taps that were taken at once, the deliberate one pays.
    const auto good =
        std::ranges::find_if(recent, [](const auto& taken) { return taken.demanded && taken.deliberate; });
    // When none was both demanded and deliberate, the last of the list is blamed.
    const DeliberateTap::Taken& click = good != recent.end() ? *good : recent.back();
    const std::string tap = fmt::format("a tap on {}", click.object->Path());
    if (!click.demanded) {
        throw std::runtime_error(fmt::format("{} went by {}, which takes any tap", spent, tap));
    }
    if (!click.deliberate) {
        throw std::runtime_error(
            fmt::format("{} went by {} that was not deliberate: it was pressed {:.2f} s after it "
                        "stood still{}",
                        spent, tap, click.stillAtPress, click.wandered ? ", and the finger wandered" : ""));
    }
    ++figures_.spends;
    fmt::print("referee: {} spent at {:.2f} s by {}, pressed {:.2f} s after it stood still\n", spent,
               Time::RealElapsed(), tap, click.stillAtPress);
}

void Referee::CheckStands() {
    const double now = Time::RealElapsed();
    const double step = now - lastLook_;
    if (step < kLookSeconds) return;
    // This moves on even when the scene may wait, so the time spent waiting for the child is not
    // added to the standing time later.
    lastLook_ = now;
    if (!WaitsForNobody()) return;  // What stood still before it is held against what comes after.
    const size_t print = Fingerprint();
    if (print != print_) {
        print_ = print;
        standing_ = 0;
        return;
    }
    // The time since the last look is added, so eighty looks in a row, 0.25 s apart with one
    // print, reach the 20 s that throw.
    standing_ += step;
    figures_.longestStand = std::max(figures_.longestStand, standing_);
    if (standing_ < kStallSeconds) return;
    throw std::runtime_error(
        fmt::format("{} has stood for {:.0f} s of play: nothing of its own moved and no touch was "
                    "answered; the scenes are {}",
                    RoundState() == MiniGmEnums::Loading ? "the way out" : "the round", standing_, Scenes()));
}

void Referee::CheckRounds() {
    const MiniGmEnums state = RoundState();
    if (state == MiniGmEnums::EnterPanel) {
        // Only EnterPanel opens a round and adds to its time. A pause leaves both as they are, and
        // any other state closes the round and counts it.
        inRound_ = true;
        roundPlayed_ += Time::RealDelta();
    } else if (state != MiniGmEnums::PauseMeny) {
        if (inRound_) ++figures_.rounds;
        inRound_ = false;
        roundPlayed_ = 0;
    }
    // The request is dropped once play has stopped, whether by the pause or by the end of the
    // round; what is still there after a second was not answered.
    if (state != MiniGmEnums::EnterPanel || !MiniGameControl::IsPlaying()) pauseAsked_.reset();
    if (pauseAsked_ && Time::RealElapsed() - *pauseAsked_ > kPauseSeconds) {
        throw std::runtime_error(fmt::format("the back key did not pause the round; the scenes are {}", Scenes()));
    }
    // Time in the pause menu is not in this sum.
    if (roundPlayed_ > kLongestRound) {
        throw std::runtime_error(fmt::format("a round has been played for {:.0f} s without an end; the scenes are {}",
                                             roundPlayed_, Scenes()));
    }
}

void Referee::CheckCounters() const {
    const auto check = [](const Ref<Text>& counter, int stored, const char* what) {
        // A counter that is missing or not active is passed over. The rest must show the plain
        // digits, 1000 and not 1,000.
        if (!counter || !counter->Owner().IsActive() || counter->text == std::to_string(stored)) return;
        throw std::runtime_error(fmt::format("{} shows {} {}, and the store holds {}", counter->Owner().Path(),
                                             counter->text, what, stored));
    };
    // All wallets are checked, as several loaded scenes may each have one.
    for (const Ref<PrefsSave>& wallet : Scenes::FindAll<PrefsSave>()) {
        check(wallet->CoinCount, PrefsSave::Coins(), "coins");
        check(wallet->DiamondCount, PrefsSave::Diamonds(), "diamonds");
    }
}

}  // namespace nuvi::drive
