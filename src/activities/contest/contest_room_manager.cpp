/*
 * Runs the contest from its opening in the wardrobe to the payment of the prize. The operations
 * called from outside move stage_ through Closed, Open, Drawing and Judging, and it turns away
 * calls that come at the wrong time, while sequences pace the curtain, the roll of names, the
 * turns and the verdict. The prize is a promise in the purse from the verdict on, settled by
 * collecting or by leaving. ResetAllValues is the single way back to Closed, so whatever a contest
 * changes has to be undone there.
 */
#include "activities/contest/contest_room_manager.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/camera_control.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/fly/fly_elements_control.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

enum : int { kWinClip, kLoseClip, kStartClip, kRollClip, kEntranceClip };
enum : int { kNuvi, kOpponent };
// kNoPanel equals neither index, so ShowPanel hides both pairs when given it.
enum : int { kNoPanel = -1, kOpening, kContest };

constexpr int kTurns = 10;
constexpr int kMostPoints = 9;
constexpr int kNamesRolled = 25;
constexpr int kWinCoins = 10;
constexpr int kTieCoins = 5;
// Degrees a second: 20 steps make a full round of 360, as long as ten turns of two seconds.
constexpr float kClockStep = 18;

std::string HerName() {
    const std::string name = Prefs().GetString(key::kName, "");
    // An empty name and the stored mark for no name are both shown as "Nuvi".
    return name.empty() || name == key::kNoName ? "Nuvi" : name;
}

}  // namespace

void ContestRoomManager::Describe(Schema<ContestRoomManager>& schema) {
    NUVI_FIELDS(schema, ContestRoom, ContestOponentCharachter, WardrobeForOponent, OponentAnimator,
                ScriptableForOponent, OponentNames, ContestPanels, ContestBgs, CanvasWard);
    NUVI_FIELDS(schema, GoButton, Curtain, CurtainAnim, PlayerName, OponentName, TimerHolder, TimerText, Clock1,
                InstaPointTemplate);
    NUVI_FIELDS(schema, PosInstaJudgingPoints, PosToGoJudgingPoints, ParticlesCollectPoint, LikePics, WinLoseTiePanel,
                ScoreWinPanel, ScoreTiePanel, WinFlyCoin, ContestAS, WinloseClips);
    NUVI_OPERATIONS(schema, EDContest, StartContest, GoContest, CollectAfterContest, PlayParticleContest, CallClock);
}

void ContestRoomManager::EDContest(bool open) {
    PlaySound(Sound::Click);
    // Closing is allowed at each stage, as the reset also stops what is running.
    if (!open) return ResetAllValues();
    if (stage_ != Stage::Closed) return;
    if (!isChangeWardrobe) return house::Ui().CallContentNotAllowED(true);
    Start(Open());
}

Sequence ContestRoomManager::Open() {
    // Set ahead of the first wait, so that a second press during it finds the contest no longer
    // closed.
    stage_ = Stage::Open;
    // The change of clothes is used up: another contest needs a new choice in the wardrobe.
    isChangeWardrobe = false;
    RoomManager& rooms = house::Rooms();
    rooms.RefreshAll();
    CanvasWard->SetActive(false);  // At once, so that its exit cannot be pressed as well.
    co_await Seconds(0.1f);
    ContestRoom->SetActive(true);
    rooms.CloseClass();
    rooms.HUD->SetActive(false);
    ShowPanel(kOpening);
}

void ContestRoomManager::ShowPanel(int panel) {
    for (const int i : {kOpening, kContest}) SetActive({ContestPanels[i], ContestBgs[i]}, i == panel);
}

// Leaves the curtain object active. The caller changes the scene behind it and then hides it.
Sequence ContestRoomManager::CloseCurtain() {
    Curtain->SetActive(true);
    co_await Seconds(1.9f);
    CurtainAnim->CrossFade("End", 0.1f);
}

void ContestRoomManager::StartContest() {
    if (stage_ != Stage::Open) return;
    // From here on GoContest would be let through, which is why Begin makes its button
    // unresponsive until the names have rolled.
    stage_ = Stage::Drawing;
    PlaySound(Sound::Click);
    Start(Begin());
}

Sequence ContestRoomManager::Begin() {
    co_await CloseCurtain();
    ControlScripts::instance->CameraControl->SetCullingMask(true);
    co_await Seconds(0.4f);
    GoButton->interactable = false;
    ShowPanel(kContest);
    // Not awaited: the roll takes 25 times 0.15, or 3.75 seconds, and the curtain has to open
    // while it runs.
    Start(RollNames());
    // Written anew for each contest, because the verdict puts the total in this text.
    PlayerName->text = HerName();
    co_await Seconds(0.7f);
    Curtain->SetActive(false);
}

Sequence ContestRoomManager::RollNames() {
    house::Heroine().GoToRoom(Pose::Contest);
    ContestPlaySound(kRollClip);
    for (int i = 0; i < kNamesRolled; ++i) {
        // Names may repeat during the roll; the one picked last stays as the opponent's.
        OponentName->text = Random::Pick(OponentNames);
        co_await Seconds(0.15f);
    }
    co_await Seconds(0.1f);
    ContestOponentCharachter->SetActive(true);
    house::Heroine().SetAnimator(AnimSet::Contest);
    ContestPlaySound(kEntranceClip);
    // Runs beside the contest, so slow textures do not hold up the judging.
    Start(RandomMeshesOponent());
    GoButton->interactable = true;
    // The judging starts by itself after the roll, without waiting for the button.
    GoContest();
}

Sequence ContestRoomManager::RandomMeshesOponent() {
    RoomManager& rooms = house::Rooms();
    const Item& outfit = Random::Pick(ScriptableForOponent->Classes.at(wardrobe::kClothes).Items);
    const Asset<Sprite> clothes = co_await rooms.LoadTextureAsync(outfit.Clothes.at(0).TextureReference);
    // If the clothes fail to load, the opponent's look is left as it is and the fur is not tried.
    if (!clothes) co_return;
    WardrobeForOponent->SetTex(CharacterControll::kWardrobeSlot, clothes);

    const Item& fur = Random::Pick(ScriptableForOponent->Classes.at(wardrobe::kFur).Items);
    const Asset<Sprite> body = co_await rooms.LoadTextureAsync(fur.Clothes.at(0).TextureReference);
    const Asset<Sprite> head = co_await rooms.LoadTextureAsync(fur.Clothes.at(1).TextureReference);
    // Body and head are set together or not at all, so that the fur of the two cannot differ.
    if (body && head) WardrobeForOponent->SetTex(CharacterControll::kFurSlot, body, head);
}

void ContestRoomManager::GoContest() {
    // The roll and the button both lead here; the first to come changes the stage, and the other
    // is ignored.
    if (stage_ != Stage::Drawing) return;
    stage_ = Stage::Judging;
    ContestPlaySound(kStartClip);
    PlaySound(Sound::Click);
    Ads::Flurry("ContestRoom");
    Start(Judge());
}

Sequence ContestRoomManager::Judge() {
    co_await CloseCurtain();
    GoButton->Owner().SetActive(false);
    house::Heroine().SetAnimator(AnimSet::Contest);
    co_await Seconds(1.5f);
    Curtain->SetActive(false);
    // Ten turns of two seconds and the second after them make 21 seconds, as long as the
    // countdown, so its display goes as the verdict comes.
    CallTimerCountDown();
    for (int turn = 0; turn < kTurns; ++turn) {
        NuviPoints += Award(kNuvi, 2);
        co_await Seconds(1);
        // This effect belongs to the opponent's points of the turn before, given two seconds ago,
        // whose label has just arrived. The first turn has none to show, and the last one's is
        // played by GiveVerdict.
        if (turn > 0) PlayParticleContest(kOpponent);
        OponentPoints += Award(kOpponent, 1);
        co_await Seconds(1);
        PlayParticleContest(kNuvi);
    }
    co_await Seconds(1);
    co_await GiveVerdict();
}

int ContestRoomManager::Award(int side, int least) {
    // Judge passes 2 as the least for Nuvi and 1 for the opponent, which tilts the odds a little
    // her way.
    const int points = Random::Range(least, kMostPoints + 1);
    const Ref<Object> label = InstaPointTemplate.Make(PosInstaJudgingPoints[side]);
    label->Child(0)->Get<Text>()->text = fmt::format("+{}", points);
    tween::Move(label, Axis::Y, PosToGoJudgingPoints[side]->Position().y, 2);
    // As long as the move above, so the label goes when it reaches its goal.
    label->DestroyAfter(2);
    return points;
}

Sequence ContestRoomManager::GiveVerdict() {
    PlayParticleContest(kOpponent);
    PlayerName->text = std::to_string(NuviPoints);
    OponentName->text = std::to_string(OponentPoints);
    SetActive(LikePics, true);
    // A tie is neither won nor lost: at 50 to 50 she gets the losing animation, clip and panel,
    // yet five coins. At 55 to 50 she gets ten, at 50 to 55 none.
    const bool won = NuviPoints > OponentPoints;
    const bool lost = NuviPoints < OponentPoints;
    house::Heroine().PlayAnim(won ? "Contest_Win" : "Contest_Lose", 0);
    ContestPlaySound(won ? kWinClip : kLoseClip);
    if (lost) OponentAnimator->Play("PetBuyReaction1");
    co_await Seconds(won ? 3 : 1.8f);
    HowmuchReward = won ? kWinCoins : lost ? 0 : kTieCoins;
    // Shown, the coins are hers: held due in the purse until their flight takes them over.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, *HowmuchReward));
    PrefsSave::PromiseCoins(shownAsWon_);
    if (won) ScoreWinPanel->text = std::to_string(kWinCoins);
    // This text is optional; without it the second panel opens just the same.
    if (ScoreTiePanel) {
        ScoreTiePanel->text = std::to_string(kTieCoins);
        ScoreTiePanel->Owner().Parent()->SetActive(!won && !lost);
    }
    OpenPanel(WinLoseTiePanel[won ? 0 : 1]);
}

void ContestRoomManager::CallTimerCountDown() {
    TimerHolder->SetActive(true);
    Start(CountDown());
    CallClock();
}

Sequence ContestRoomManager::CountDown() {
    while (Timer > 0) {
        // Lowered before it is shown: starting from 21, the display runs from 20 to 0 and is
        // hidden a second after the 0.
        TimerText->text = std::to_string(--Timer);
        co_await Seconds(1);
    }
    TimerHolder->SetActive(false);
    // Ready for the next contest, since both clock sequences take a Timer of 0 as their end.
    Timer = kTimerStart;
}

Sequence ContestRoomManager::TurnClock() {
    // Has no count of its own: it stops when CountDown has brought the shared Timer to 0.
    while (Timer > 0) {
        clockZstart -= kClockStep;
        Clock1->SetRotation(Euler({0, 0, clockZstart}));
        co_await Seconds(1);
    }
}

void ContestRoomManager::PlayParticleContest(int side) {
    const Ref<Object> effect = ParticlesCollectPoint.at(side);
    effect->SetActive(true);
    After(Seconds(1), [effect] { effect->SetActive(false); });
}

void ContestRoomManager::ContestPlaySound(int clip) { ContestAS->PlayOneShot(WinloseClips.at(clip)); }

Sequence ContestRoomManager::CollectAfterContest() {
    // Further presses are ignored until the reset clears the flag.
    if (std::exchange(CalledCollect, true)) co_return;
    PlaySound(Sound::Click);
    // The promise is given up before the coins fly, and the field emptied, so the reset at the end
    // has nothing left to pay and the prize is not paid twice.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, 0));
    if (HowmuchReward > 0) {
        WinFlyCoin->Fly(HowmuchReward);
        // Time for the flight; without a prize the panels close at once.
        co_await Seconds(1);
    }
    for (const Ref<Object>& panel : WinLoseTiePanel) {
        if (IsOpen(panel)) BeginClosing(panel);
    }
    // Half a second lets the panels play their closing before the reset hides everything.
    After(Seconds(0.5f), [this] { ResetAllValues(); });
}

void ContestRoomManager::ResetAllValues() {
    // A verdict left without collecting it pays all the same.
    PrefsSave::PayPromised(std::exchange(shownAsWon_, 0));
    // Sequences and tweens stop before the values go back, or a running Judge could still add
    // points or open a verdict panel afterwards.
    StopSequences();
    tween::CancelAll();
    house::Rooms().ResetStateButtons(true);  // Again: the tweens of its buttons were cut short.
    ContestAS->Stop();
    stage_ = Stage::Closed;
    CalledCollect = false;
    NuviPoints = OponentPoints = 0;
    Timer = kTimerStart;
    clockZstart = 0;

    house::Heroine().SetAnimator(AnimSet::Wardrobe);
    house::Heroine().GoToRoom(Pose::Wardrobe);
    SetActive({CanvasWard, GoButton->Owner()}, true);
    GoButton->interactable = true;
    ShowPanel(kNoPanel);
    SetActive(LikePics, false);
    // The side serves as a plain index for the panels too, which are also a pair.
    for (const int side : {kNuvi, kOpponent}) SetActive({ParticlesCollectPoint[side], WinLoseTiePanel[side]}, false);
    SetActive({ContestOponentCharachter, Curtain, TimerHolder, ContestRoom}, false);
    // Her textures go with the wardrobe's when it is left.
    for (const char* slot : {CharacterControll::kWardrobeSlot, CharacterControll::kFurSlot})
        WardrobeForOponent->SetTex(slot, {});
    // Undoes the mask that Begin set behind the curtain.
    ControlScripts::instance->CameraControl->SetCullingMask(false);
}

}  // namespace nuvi
