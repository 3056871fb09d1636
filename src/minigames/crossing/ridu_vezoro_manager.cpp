/*
 * Lays out a street of platforms and roads, sends the runners across one by one while the finger
 * is held, and moves on to a longer street after each win. WaitCreateLevel is where a level is
 * built and its state reset, whether for the first round, a continue or the next level. OnFrame
 * paces the starts, MoveLastOne closes a crossing, and Finish or Hit ends the level. Most progress
 * is static, so it does not go away with the scene object.
 */
#include "minigames/crossing/ridu_vezoro_manager.h"

#include "minigames/frame/mini_game_manager.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

constexpr int kFewestRunners = 5;
constexpr int kMostRunners = 8;
constexpr int kFewestLanes = 2;
constexpr int kMostLanes = 5;
constexpr int kTopLevel = 15;
constexpr float kRunInterval = 0.15f;
constexpr float kCameraSeconds = 3;
constexpr float kNextLevelDelay = 1.5f;

}  // namespace

void RiduVezoroManager::Describe(Schema<RiduVezoroManager>& schema) {
    NUVI_FIELDS(schema, CaseForCharacters, CaseForSlots, CaseForObs, CharacterPrefabs, PrefabSlot, EndSlot,
                ObstacleSlot, CamRoot, PrefabUI, AudioSrcs, Clips, FingerTuts, Splash, CollectText, HowMuchCoins,
                CollectPoints, scored);
    NUVI_OPERATIONS(schema, EdSplash, Click, Close, ResetScene, EDFingerTut, EDAllFingers, CollectPoint);
}

void RiduVezoroManager::OnCreate() {
    if (!instance) instance = this;
    // Being static, the flag could otherwise carry a held finger over a scene reload.
    Clicked = false;
}

void RiduVezoroManager::CreateUI() {
    if (MiniGamePanel) return;
    MiniGamePanel = MiniGameControl::Create(PrefabUI, *this, HowMuchCoins);
    log::Debug("CreateUI");
}

void RiduVezoroManager::EdSplash(bool shown) {
    Splash->SetActive(shown);
    if (shown) return;
    CreateUI();
    MiniGamePanel->EnterGameED(true);
    ShowPoints();
    BuildLevel(1, 0);
}

void RiduVezoroManager::ShowPoints() { CollectText->text = std::to_string(MiniGameControl::Points); }

// Called from the front page there is no panel yet, so one is made just to leave through it.
void RiduVezoroManager::Close() {
    CreateUI();
    MiniGamePanel->Abandon();
}

Sequence RiduVezoroManager::ResetScene() {
    co_await Seconds(1);
    Scenes::Load(Owner().OwningScene().name);
}

void RiduVezoroManager::EDFingerTut(int index) {
    EDAllFingers(true);
    ShowOnly(FingerTuts, index);
}

void RiduVezoroManager::BuildLevel(int roads, float delay) {
    // A build may still be waiting out its delay after a win; without the stop, both would lay a
    // street.
    Stop(building_);
    building_ = Start(WaitCreateLevel(roads, delay));
}

Sequence RiduVezoroManager::WaitCreateLevel(int roads, float delay) {
    // Real time, so the wait does not depend on the time scale. Until it ends, the old level stays
    // in view and IsFinished keeps its runners from starting again.
    if (delay > 0) co_await RealSeconds(delay);
    Level = roads;
    // Xvalue is the cursor along the street: each strip starts where the last one ended, so it
    // returns to 0 before the first.
    Xvalue = 0;
    WhichSlot = CurrentChar = 0;
    IsFinished = hit_ = false;
    CharacterList.clear();
    ListOfSlots.clear();
    // Hidden now and gone with the frame, so that no frame is drawn between the two streets.
    for (const Ref<Object>& holder : {CaseForCharacters, CaseForObs, CaseForSlots}) {
        SetActive(holder->Children(), false);
        holder->DestroyChildren();
    }

    // At least 5 and at most 8: level 1 has 5 runners, level 7 has 7, level 15 has 8. Platforms
    // get as many pieces, since runner i heads for piece i.
    const int runners = std::clamp(roads, kFewestRunners, kMostRunners);
    CreateChar(runners);
    for (int road = 0; road < roads; ++road) {
        ListOfSlots.push_back(CreateStrip(PrefabSlot, CaseForSlots, runners));
        CreateStrip(ObstacleSlot, CaseForObs, Random::Range(kFewestLanes, kMostLanes + 1));
    }
    // The end makes one platform more than there are roads: 2 roads give platforms 0, 1 and 2, and
    // so two crossings.
    ListOfSlots.push_back(CreateStrip(EndSlot, CaseForSlots, runners));
}

void RiduVezoroManager::CreateChar(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> runner = MakePiece(CharacterPrefabs.at(i % CharacterPrefabs.size()), CaseForCharacters, i);
        // Inserted at the front, so the runner made last leads the file and has index 0.
        CharacterList.insert(CharacterList.begin(), runner->Get<CubeMovement>());
    }
    // A camera move left from the last crossing would pull the view away from the new start.
    tween::Cancel(CamRoot);
    CamRoot->SetPosition(kRight * CharacterList.front()->Owner().Position().x);
}

Ref<RiduVezoroSlot> RiduVezoroManager::CreateStrip(const Template& strip, Ref<Object> holder, int pieces) {
    const Ref<RiduVezoroSlot> slot = strip.MakeAt(kRight * Xvalue, holder)->Get<RiduVezoroSlot>();
    slot->Owner().SetSiblingIndex(0);
    slot->CreatePrefabs(pieces);
    Xvalue += static_cast<float>(pieces) * kPieceSpacing;
    return slot;
}

void RiduVezoroManager::Click(bool held) {
    Clicked = held;
    // A full timer lets the first runner go on the next frame instead of 0.15 s after the press.
    Timmer = kRunInterval;
}

void RiduVezoroManager::OnFrame() {
    // Until Play makes the frame, which takes the back key from then on, the front page's back key is this game's.
    if (!MiniGamePanel && Keys::Back() && Keys::TakeBack()) return Close();
    if (!Clicked || !MiniGameControl::IsPlaying()) return;
    if (Timmer < kRunInterval) {
        Timmer += Time::Delta();
    } else {
        Timmer = 0;
        MoveCharSingle(CurrentChar);
    }
}

void RiduVezoroManager::MoveCharSingle(int index) {
    // Nobody starts after a win or a hit, or when no platform lies ahead.
    if (IsFinished || hit_ || WhichSlot + 1 >= std::ssize(ListOfSlots)) return;
    const bool last = index + 1 == std::ssize(CharacterList);
    CharacterList.at(index)->Move(ListOfSlots[WhichSlot + 1]->Owner().Child(index)->Position().x, index, last);
    // The index stays on the last runner until MoveLastOne sets it to 0, so the front one cannot
    // take the next road before the file is together.
    if (!last) ++*CurrentChar;
}

void RiduVezoroManager::MoveLastOne() {
    log::Debug("Next Slot");
    ++*Score;
    tween::Cancel(CamRoot);
    tween::Move(CamRoot, Axis::X, CharacterList.front()->Owner().Position().x, kCameraSeconds, Ease::OutExpo);
    CurrentChar = 0;
    // With 3 roads, the third arrival raises WhichSlot from 2 to 3 and wins.
    if (++*WhichSlot >= Level) Finish();
}

void RiduVezoroManager::Finish() {
    IsFinished = true;
    // The delay matters beyond the pause: the build clears CharacterList, and the runners still
    // have to cheer below. Level 15 repeats once it is won.
    BuildLevel(std::min(Level + 1, kTopLevel), kNextLevelDelay);
    PlaySound(kWon, 0.5f, 0);
    MiniGamePanel->SetPrefs(CollectPoints);
    ShowPoints();
    for (const Ref<CubeMovement>& runner : CharacterList) runner->Cheer();
    scored();
}

bool RiduVezoroManager::Hit() {
    // Only the first hit of a level counts. The flag falls again when a level is built, which is
    // also how a continue replays the same number of roads.
    if (std::exchange(hit_, true)) return false;
    // All of them stop, not only the one hit: a runner still under way would reach the next slot behind the offer,
    // score, and could even win the level that was just lost.
    for (const Ref<CubeMovement>& runner : CharacterList) runner->Halt();
    PlaySound(kHit, 1, 0);
    MiniGamePanel->GameOverED(true, 0.1f);
    return true;
}

bool RiduVezoroManager::CanMove() const {
    // True for an empty file as well.
    return std::ranges::none_of(CharacterList, [](const Ref<CubeMovement>& runner) { return runner->IsMoving(); });
}

void RiduVezoroManager::PlaySound(int index, float volume, float delay) {
    AudioSource& source = FreeSource(AudioSrcs);
    source.clip = Clips.at(index);
    source.volume = volume;
    source.PlayDelayed(delay);
}

}  // namespace nuvi
