/*
 * Leads a game from its splash into a round with the hint, and passes points and losses on to the
 * shared frame. The frame calls back through ShowSplash when a round is paid and through
 * ContinueGame when one goes on. Both a new round and a continue reset the play through the game's
 * own PlayAgain, then fire started.
 */
#include "minigames/frame/mini_game_manager.h"

#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/saved.h"

namespace nuvi {
namespace {

// The number in the key lets each mini-game remember its own hint.
std::string TutorialKey() { return "Tutorial" + std::to_string(Ads::CurrectMiniGame); }

}  // namespace

void MiniGameManager::Describe(Schema<MiniGameManager>& schema) {
    NUVI_FIELDS(schema, Splash, CollectText, MiniGamePanels, HowMuchCoins, CollectPoints, ListOfSounds, Tutorial,
                IsTest, started, scored, lost);
    NUVI_OPERATIONS(schema, EDSplash, EDTutorial, CollectPoint, ContinueGame, RestartAll, Close, PlaySound);
}

bool MiniGameManager::Pressed() { return Pointer::Down() && MiniGameControl::IsPlaying() && !Pointer::IsOverUi(); }

void MiniGameManager::OnEnable() { CreateMiniPanels(); }

void MiniGameManager::CreateMiniPanels() {
    if (!PanelsControl) PanelsControl = MiniGameControl::Create(MiniGamePanels, *this, HowMuchCoins);
}

void MiniGameManager::OnFrame() {
    if (MiniGameControl::IsPlaying() && Tutorial->ActiveSelf() && Pointer::Up()) EDTutorial(false);
}

void MiniGameManager::EDSplash(bool shown) {
    Splash->SetActive(shown);
    if (shown) return Tutorial->SetActive(false);
    // The play is reset before the frame opens the round, so the game is in place when input
    // starts to count.
    RestartAll(true, false);
    ShowPoints();
    PanelsControl->EnterGameED(true);
    EDTutorial(true);
}

void MiniGameManager::EDTutorial(bool shown) {
    if (shown && StoredFlag(Prefs(), TutorialKey()) && !IsTest) return log::Debug("The hint has been seen");
    // Acts only on a real change of visibility. With a hint scale of 0, a second show would
    // otherwise note 0 as the speed to return to, and the game would stay frozen after the hint.
    if (habits_.hintTimeScale && shown != Tutorial->ActiveSelf()) {
        // The game goes on at the speed it had when the hint came.
        if (shown) speedBeforeHint_ = Time::Scale();
        Time::SetScale(shown ? *habits_.hintTimeScale : speedBeforeHint_);
    }
    Tutorial->SetActive(shown);
    // Noted on hiding, not on showing, so a hint that was never dismissed comes again.
    if (!shown) Prefs().SetInt(TutorialKey(), 1);
}

void MiniGameManager::CollectPoint() {
    PanelsControl->SetPrefs(CollectPoints);
    ShowPoints();
    if (habits_.pointSound) PlaySound(*habits_.pointSound);
    scored();
}

void MiniGameManager::ShowPoints() { CollectText->text = std::to_string(MiniGameControl::Points); }

void MiniGameManager::RestartAll(bool reset, bool gameOver) {
    if (reset) {
        PlayAgain();
        started();
    }
    if (gameOver) Lose();
}

void MiniGameManager::Lose(float delay) {
    PanelsControl->GameOverED(true, delay);
    lost();
}

void MiniGameManager::PlaySound(int index, float delay) {
    AudioSource& source = *Get<AudioSource>();
    source.clip = ListOfSounds.at(index);
    source.PlayDelayed(delay);
}

void MakeEffect(const Template& effect, const Object& where) {
    effect.MakeAt(where.Position())->SetParent(where.Parent());
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    // An index outside the list hides them all.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void DestroyChildrenOf(const std::vector<Ref<Object>>& holders) {
    for (const Ref<Object>& holder : holders) holder->DestroyChildren();
}

// The reference is taken by value, because the sequence runs on after the caller's own argument
// may be gone.
Sequence ShowFor(Ref<Object> object, float seconds) {
    object->SetActive(true);
    co_await Seconds(seconds);
    object->SetActive(false);
}

}  // namespace nuvi
