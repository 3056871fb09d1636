/*
 * Takes a round from its start through pause, loss, offer and result to the payout. The shared
 * CurrectMini holds the state last reached, and change_ tells what is under way toward the next;
 * requests check both, then start a sequence that waits, switches panels and settles the new
 * state. A lost round either plays on with its points or goes through EnterGameED(false), which
 * pays them and brings the splash back. Leaving for the house is a separate way out, with or
 * without pay.
 */
#include "minigames/frame/mini_game_control.h"

#include "house/progress_link.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/fly/fly_elements_control.h"
#include "services/instance.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

constexpr float kOpenSeconds = 0.1f;
constexpr float kExitSeconds = 0.3f;
constexpr float kPayoutSeconds = 1.3f;
constexpr float kLoadingSeconds = 0.4f;
constexpr int kCountdownFrom = 10;
constexpr size_t kOfferButtons = 0;
constexpr size_t kResultButtons = 2;

}  // namespace

void MiniGameControl::Describe(Schema<MiniGameControl>& schema) {
    NUVI_FIELDS(schema, Tutorial, EnterGamePanel, PauseMeny, ScoreTxt2, ContinuePlayingPanel, TimerText, CoinHowMuch,
                GameOverPanel, ScoreTxt, HowMuchAddCoins, Buttons, LoadingPanel, CircleLoading, FlyCoin);
    NUVI_OPERATIONS(schema, SetPrefs, EnterGameED, GameOverED, PauseMenyED, PayToContinue, CollectContinueMinigame,
                    PanelsED, DoubleCoinsWV, Close, EDLoading, SavePrefs);
}

Ref<MiniGameControl> MiniGameControl::Create(const Template& panels, MiniGame& game, int price) {
    const Ref<MiniGameControl> frame = panels.Make()->Get<MiniGameControl>();
    frame->game_ = game;
    frame->NameOfGame = Scenes::ActiveName();
    frame->HowMuchCoins = price;
    frame->CoinHowMuch->text = std::to_string(price);
    return frame;
}

bool MiniGameControl::IsPlaying() {
    // Pausing is not excluded: the round still runs while the menu is about to open, and can be
    // lost in that time. WaitPause checks for this after its wait.
    return instance && *CurrectMini == MiniGmEnums::EnterPanel && instance->change_ != Change::Losing &&
           instance->change_ != Change::Ending && instance->change_ != Change::Leaving;
}

void MiniGameControl::OnCreate() {
    // A frame that does not get the instance registers no rewards. The grants go through the
    // instance, and OnDestroy withdraws what this frame registered.
    if (!ClaimInstance(instance, *this)) return;
    video_rewards::Register("MiniGame", this,
                            [] { return video_rewards::Grant(instance, &MiniGameControl::CollectContinue); });
    video_rewards::Register("DoubleCoins", this,
                            [] { return video_rewards::Grant(instance, &MiniGameControl::RewardDoubleCoins); });
}

void MiniGameControl::OnDestroy() { video_rewards::Withdraw(this); }

void MiniGameControl::OnEnable() {
    Points = 0;
    HidePanels();
    Settle(MiniGmEnums::None);
}

void MiniGameControl::OnDisable() { SetTime(false); }

// Play time is counted from the first round of the visit; a visit that never began a round reports none.
void MiniGameControl::SetTime(bool start) {
    if (start) {
        if (!StartTime) StartTime = Time::Elapsed();
        return;
    }
    const long seconds = StartTime ? std::lrint(Time::Elapsed() - *StartTime) : 0;
    Ads::Flurry2("MiniGame_" + NameOfGame, "AVG PlayTime_" + std::to_string(seconds));
}

// The back key does what the button in the corner does: it leaves from the splash, and pauses and resumes a round.
void MiniGameControl::OnFrame() {
    // The key is taken last, so a press during a change is not used up here. While the offer or
    // the result is up, it is taken and does nothing.
    if (!Keys::Back() || change_ != Change::None || !Keys::TakeBack()) return;
    switch (*CurrectMini) {
        case MiniGmEnums::None: return Abandon();
        case MiniGmEnums::EnterPanel: return PauseMenyED(true);
        case MiniGmEnums::PauseMeny: return PauseMenyED(false);
        default: return;
    }
}

void MiniGameControl::Settle(MiniGmEnums state) {
    CurrectMini = state;
    change_ = Change::None;
}

void MiniGameControl::HidePanels() {
    SetActive({LoadingPanel, EnterGamePanel, PauseMeny, GameOverPanel, ContinuePlayingPanel}, false);
    Tutorial->SetActive(true);
}

void MiniGameControl::ShowChoices(size_t first) {
    // The two buttons of a pair exclude each other: ShowChoices(2) shows Buttons[3] when IHaveWW
    // is set, and Buttons[2] otherwise.
    Buttons[first]->SetActive(!Ads::IHaveWW);
    Buttons[first + 1]->SetActive(Ads::IHaveWW);
}

void MiniGameControl::EnterGameED(bool start) {
    // This must come before the new sequence starts, and it also ends a running countdown, which
    // would otherwise end the round a second time.
    StopSequences();
    Start(Enter(start));
}

Sequence MiniGameControl::Enter(bool start) {
    if (start) {
        co_await RealSeconds(kOpenSeconds);
        SetTime(true);
        Tutorial->SetActive(false);
        EnterGamePanel->SetActive(true);
        Settle(MiniGmEnums::EnterPanel);
        PlaySound(Sound::Click);
        co_return;
    }
    // Set before the first wait, so that the game takes no more input and a second tap on the
    // offer or the result is refused while the coins fly.
    change_ = Change::Ending;
    PlaySound(Sound::Click);
    co_await PayPoints();
    if (ContinuePlayingPanel->ActiveSelf()) co_await ClosePanel(ContinuePlayingPanel, RealSeconds(kExitSeconds));
    Settle(MiniGmEnums::None);
    if (game_) game_->ShowSplash();
    HidePanels();
    // SavePrefs zeroes the points, so it has to follow PayPoints, which still needs them.
    SavePrefs();
}

// A flight that is already under way is left to run, and pays once.
Sequence MiniGameControl::PayPoints() {
    // The exchange clears the field, so the same promise is not handed over twice. It is 0 if the
    // result was never shown, as when the countdown runs out.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, 0));
    ProgressLink::Get().KeepMiniGameResult(Points);
    if (Points <= 0) co_return;
    FlyCoin->HowMuchPrefabs = Points;
    FlyCoin->Owner().SetActive(true);
    co_await RealSeconds(kPayoutSeconds);
}

void MiniGameControl::GameOverED(bool over, float timer) { Start(WaitGameOver(over, timer)); }

// True opens the offer after `timer` seconds; false closes it for a continue.
Sequence MiniGameControl::WaitGameOver(bool over, float timer) {
    if (over) {
        // Only the first loss of a round counts: Losing makes IsPlaying false during the wait, so
        // a second call ends here. It also replaces a pause that is just opening.
        if (!IsPlaying()) co_return;
        change_ = Change::Losing;
        PlaySound(Sound::Open);
        co_await RealSeconds(timer);
        ShowChoices(kOfferButtons);
        OpenPanel(ContinuePlayingPanel);
        // The id is kept so that a choice can stop the countdown alone, without the other
        // sequences.
        countdown_ = Start(TimerContinuePlaying());
        // Choices are accepted from here on, since AwaitsChoice needs both this state and no
        // change under way.
        Settle(MiniGmEnums::GameOver);
        co_return;
    }
    change_ = Change::Continuing;
    PlaySound(Sound::Click);
    if (ContinuePlayingPanel->ActiveSelf()) co_await ClosePanel(ContinuePlayingPanel, RealSeconds(kExitSeconds));
    GameOverPanel->SetActive(false);
    Settle(MiniGmEnums::EnterPanel);
}

Sequence MiniGameControl::TimerContinuePlaying() {
    // Shows 10 down to 0, each for a second, so the offer stands for eleven seconds. Then the
    // round is ended and paid without the result panel.
    for (int timer = kCountdownFrom; timer >= 0; --timer) {
        TimerText->text = std::to_string(timer);
        co_await RealSeconds(1);
    }
    EnterGameED(false);
}

// Without points no flight starts in PayPoints, so nothing may be shown or promised for it either.
int MiniGameControl::Payout() const { return Points > 0 ? FlyCoin->Pays(Points) : 0; }

void MiniGameControl::PayToContinue(bool withCoins) {
    if (!AwaitsChoice()) return;
    if (withCoins) {
        // If the coins do not suffice, the offer stays open and its countdown goes on.
        if (!PrefsSave::TrySpendCoins(HowMuchCoins)) return;
        CollectContinue();
    } else {
        // The countdown must not run out behind the video. The continue itself comes later,
        // through the reward registered as "MiniGame".
        Stop(countdown_);
        Ads::ShowVideo("MiniGame");
    }
    PlaySound(Sound::Select);
}

void MiniGameControl::CollectContinue() {
    // Checked again because a video's reward arrives on its own time, when the choice may already
    // have been made.
    if (!AwaitsChoice()) return;
    StopSequences();
    Start(WaitGameOver(false, 0));
    log::Debug("{}", NameOfGame);
    if (game_) game_->ContinueGame();
}

void MiniGameControl::PanelsED(bool open) {
    if (!AwaitsChoice()) return;
    if (!open) {
        GameOverPanel->SetActive(false);
        return EnterGameED(false);
    }
    // The state stays GameOver while the result is read, so a countdown left running would close
    // it and end the round.
    Stop(countdown_);
    ContinuePlayingPanel->SetActive(false);
    OpenPanel(GameOverPanel);
    PlaySound(Sound::Open);
    ShowChoices(kResultButtons);
    ScoreTxt->text = ": " + std::to_string(Points);
    HowMuchAddCoins->text = "+" + std::to_string(Payout());
    // Shown, they are hers: a kill before she collects them leaves them due.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, Payout()));
    PrefsSave::PromiseCoins(shownAsWon_);
    ProgressLink::Get().KeepMiniGameResult(Points);
}

void MiniGameControl::DoubleCoinsWV() {
    if (!AwaitsChoice()) return;
    Ads::ShowVideo("DoubleCoins");
    PlaySound(Sound::Click);
}

// As much again as the flight pays, which the result shows.
void MiniGameControl::RewardDoubleCoins() {
    if (!AwaitsChoice()) return;
    const int once = Payout();
    // One half is added at once, and the other comes with the flight that EnterGameED(false)
    // starts. With a payout of 6, 6 go to the purse now, the text says +12, and the flight brings
    // the rest.
    PrefsSave::AdCoins(once);
    // The result stays up while the coins fly: it tells the doubled coins that come, as the daily bonus does.
    HowMuchAddCoins->text = "+" + std::to_string(SaturatingSum(once, once));
    EnterGameED(false);
}

void MiniGameControl::PauseMenyED(bool open) {
    const MiniGmEnums needed = open ? MiniGmEnums::EnterPanel : MiniGmEnums::PauseMeny;
    if (*CurrectMini == needed && change_ == Change::None) Start(WaitPause(open));
}

Sequence MiniGameControl::WaitPause(bool open) {
    if (open) {
        change_ = Change::Pausing;
        PlaySound(Sound::Click);
        co_await RealSeconds(kOpenSeconds);
        if (change_ != Change::Pausing || *CurrectMini != MiniGmEnums::EnterPanel) co_return;  // Lost meanwhile.
        OpenPanel(PauseMeny);
        Settle(MiniGmEnums::PauseMeny);
        ScoreTxt2->text = TextManager::GetText("SCORE") + ": " + std::to_string(Points);
        // The speed is noted before it is set to 0. It need not be 1, since a hint may have slowed
        // the game.
        speedBeforePause_ = Time::Scale();
        Time::SetScale(0);
        co_return;
    }
    change_ = Change::Resuming;
    PlaySound(Sound::Click);
    // The clock still stands here, so only a real-time wait can end. The game moves again once the
    // menu is gone.
    co_await ClosePanel(PauseMeny, RealSeconds(kExitSeconds));
    Settle(MiniGmEnums::EnterPanel);
    Time::SetScale(speedBeforePause_);
}

void MiniGameControl::Close() {
    if (change_ == Change::None) Start(Closee());
}

Sequence MiniGameControl::Closee() {
    // Never settled again: until the scene changes, this keeps the back key, the pause and a
    // second Close out.
    change_ = Change::Leaving;
    co_await PayPoints();
    if (PauseMeny->ActiveSelf()) co_await ClosePanel(PauseMeny, RealSeconds(kExitSeconds));
    EDLoading(true);
    SavePrefs();
    Time::SetScale(1);
    co_await RealSeconds(kLoadingSeconds);
    Scenes::Load(scene::kMain);
    PlaySound(Sound::Click);
}

void MiniGameControl::Abandon() {
    // Needs no settled state, unlike Close: whatever is under way is cut off, and neither the
    // payout nor SavePrefs runs.
    StopSequences();
    change_ = Change::Leaving;
    EDLoading(true);
    // Leaving from a paused or slowed game would otherwise take its time scale along into the
    // load.
    Time::SetScale(1);
    // One frame later, so that the overlay is what stays on screen while the house is built.
    After(NextFrame(), [] { Scenes::Load(scene::kMain); });
}

void MiniGameControl::EDLoading(bool shown) {
    CurrectMini = shown ? MiniGmEnums::Loading : MiniGmEnums::None;
    LoadingPanel->SetActive(shown);
    // Cancelled first, so that a repeated call does not put a second spin on top of the first.
    tween::Cancel(CircleLoading);
    if (shown) tween::RotateAround(CircleLoading, kForward, 360, 1).Loop();
}

void MiniGameControl::SavePrefs() {
    // Only a better round replaces the stored one: after 12, a round of 9 leaves 12 and one of 15
    // sets 15. The points are cleared either way.
    if (*Ads::HowMuchPoints < *Points) {
        Ads::HowMuchPoints = *Points;
        log::Debug("Best round of the visit: {}", *Points);
    }
    Points = 0;
}

}  // namespace nuvi
