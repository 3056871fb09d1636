/*
 * Runs the cleaning of the teeth with a vacuum and a brush. A press makes a TeethDrag the shared
 * held tool, OnFrame moves it with the finger, and the release stops it and has TeethManager check
 * the work. Leftovers go by contact, through TeethTrigger, while the film goes by brushing time.
 * What is still dirty is read from CharacterControll's flags, and the hints already seen from the
 * preferences.
 */
#include "activities/teeth/teeth.h"

#include "activities/care/gaze.h"
#include "activities/care/washing.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer.h"
#include "services/fly/fly_elements_control.h"
#include "services/instance.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kBothHintsSeen = "StartTutorialTeeth";
constexpr auto kVacuumHintSeen = "Blink_Suck";
constexpr auto kBrushHintSeen = "Blink_Brush";
enum : int { kVacuumBlink, kBrushBlink };
constexpr int kCoins = 10;
constexpr float kBrushingSeconds = 3;
constexpr float kToolFade = 0.15f;

// A hint stays due until its own key or the shared key is set; the shared key ends both hints at
// once.
bool IsDue(const char* hint) { return Prefs().GetInt(kBothHintsSeen) == 0 && Prefs().GetInt(hint) == 0; }
bool TeethAreClean() { return !CharacterControll::IsDirtyTeeths && !CharacterControll::IsDirtyTeeth2; }

/// From 0 to 1 across the layout, so that a tool stays under the finger on a screen of any shape.
Vec2 FingerInLayout() {
    // The middle of the screen gives 0.5 on both axes, and a finger half a scaled layout to the
    // right of it gives 1 in x. Outside the layout the result passes 0 or 1, as it is not clamped.
    return (Pointer::Position() - Screen::Size() / 2.0f) / (Screen::kLayout * Screen::LayoutScale()) + 0.5f;
}

}  // namespace

void TeethManager::Describe(Schema<TeethManager>& schema) {
    NUVI_FIELDS(schema, Canvas, TeethFlyCoins, BlinkAnimators);
    NUVI_OPERATIONS(schema, Unload);
}

void TeethManager::OnCreate() { ClaimInstance(instance, *this); }

void TeethManager::OnStart() {
    ValueManager::IsInTeeths = true;
    washing::Begin(Pose::Teeth, AnimSet::Teeth);
    house::Rooms().DisableRooms();
    Canvas->SetActive(TutorialIsDone());
    TutorialManager::GoTo(step::kVacuum);
    // One hint blinks at a time, the vacuum's first; the brush's turn then comes in
    // VacuumHintSeen.
    if (CharacterControll::IsDirtyTeeths && IsDue(kVacuumHintSeen)) {
        BlinkAnimators[kVacuumBlink]->Play("Loop");
    } else if (CharacterControll::IsDirtyTeeth2 && IsDue(kBrushHintSeen)) {
        BlinkAnimators[kBrushBlink]->Play("Loop");
    }
}

void TeethManager::Unload() {
    // The flag lets one call through per visit, since leaving can be asked for by the scene's
    // operation and by CheckWork.
    if (!std::exchange(*ValueManager::IsInTeeths, false)) return;
    // The last of the film may have faded after the brush was put down.
    if (TeethAreClean()) house::Heroine().EdLeafs(false);
    washing::End(scene::kTeeths);
    house::Rooms().GoToRoom(RoomId::Bathroom);
    TutorialManager::GoTo(step::kGoToBedroom);
}

void TeethManager::CreatePrefabPart(bool leftovers) {
    TeethFlyCoins[leftovers ? 1 : 0]->Fly(kCoins);
    // The film fades on after the brush has done its work, and may be gone only once the brush is down: then
    // nothing else would tell the tutorial that the teeth are clean.
    if (!leftovers && !TeethDrag::IsHeld()) After(NextFrame(), [this] { CheckWork(false); });
}

void TeethManager::CheckWork(bool vacuumed) {
    CharacterControll& heroine = house::Heroine();
    if (vacuumed && CharacterControll::IsDirtyTeeths && !heroine.CheckIsThereLeafs()) {
        heroine.CollectCoinTeeths(true);
        TutorialManager::GoTo(step::kBrush);
        if (IsDue(kVacuumHintSeen)) VacuumHintSeen();
    }
    // Both kinds of dirt must be gone from here on. A vacuum put down while the film remains stops
    // here, after its own payment and hint.
    if (!TeethAreClean()) return;
    heroine.EdLeafs(false);
    if (IsDue(kBrushHintSeen)) BrushHintSeen();
    // The canvas is hidden during the tutorial, so the scene closes by itself when the teeth are
    // clean.
    if (!TutorialIsDone()) Unload();
}

void TeethManager::FilmBrushedOff() {
    BlinkAnimators[kBrushBlink]->Play("None");
    if (TutorialManager::ShowsHint(step::kBrush)) TutorialManager::GoTo(step::kNone);
}

void TeethManager::VacuumHintSeen() {
    Prefs().SetInt(kVacuumHintSeen, 1);
    BlinkAnimators[kVacuumBlink]->Play("None");
    IsDue(kBrushHintSeen) ? BlinkAnimators[kBrushBlink]->Play("Loop") : Prefs().SetInt(kBothHintsSeen, 1);
}

void TeethManager::BrushHintSeen() {
    Prefs().SetInt(kBrushHintSeen, 1);
    BlinkAnimators[kBrushBlink]->Play("None");
    // Teeth that had only film get here with the vacuum's hint still due. The shared key then
    // waits until VacuumHintSeen sets it.
    if (!IsDue(kVacuumHintSeen)) Prefs().SetInt(kBothHintsSeen, 1);
}

void TeethDrag::Describe(Schema<TeethDrag>& schema) { NUVI_FIELDS(schema, IsVacum, Part, Trigger); }

void TeethDrag::SetWorking(bool working) { SetActive({Part, Trigger}, working); }

void TeethDrag::OnPointerDown() {
    if (!TutorialManager::Allows(IsVacum ? step::kVacuum : step::kBrush)) return;
    held = this;
    // Each press counts from zero: two presses of 2 seconds do not add up to the 3 that brushing
    // needs.
    Collection = false;
    Timmer = 0;
    // The effect and contact volume wait half a second for the tool to arrive. OnPointerUp stops
    // this wait, so a short tap does not switch them on after the release. The brushing time,
    // however, runs from the press itself.
    After(Seconds(0.5f), [this] { SetWorking(true); });
    Get<Animator>()->CrossFadeSeconds("EnterAnim", kToolFade);
    Get<AudioSource>()->PlayDelayed(0.2f);
}

void TeethDrag::OnPointerUp() {
    // A press that the tutorial refused never set the held tool, so its release must do nothing.
    if (!Dragged()) return;
    held = nullptr;
    StopSequences();
    SetWorking(false);
    Get<Animator>()->CrossFadeSeconds("BackAnim", 2 * kToolFade);
    Get<AudioSource>()->Stop();
    TeethManager::instance->CheckWork(IsVacum);
}

void TeethDrag::OnFrame() {
    if (Dragged()) {
        FollowFinger();
        EaseGaze(1, 15);
        if (!IsVacum && !Collection) Brush();
    } else if (currentWeight > 0) {
        // Easing alone only creeps towards 0, so a small weight is cut to exactly 0, written to
        // the layer once more, and then left alone. At 60 frames a second 1 becomes about 0.17,
        // then 0.03, then 0. During the tutorial it drops at once.
        if (!TutorialIsDone() || currentWeight <= 0.1f) currentWeight = 0;
        EaseGaze(0, 50);
    }
}

void TeethDrag::FollowFinger() {
    // Height is stretched for the animator and the gaze alike: the middle of the screen becomes
    // 0.5 and 0.85.
    const Vec2 finger = FingerInLayout() * Vec2{1, 1.7f};
    Get<Animator>()->SetFloat("VelXx", finger.x);
    Get<Animator>()->SetFloat("VelYy", finger.y);
    gaze::Aim(finger);
}

void TeethDrag::EaseGaze(float to, float speed) {
    // The step is a share of the remaining distance: speed 15 at 60 frames a second covers a
    // quarter, so 0 goes to 0.25 and then to about 0.44.
    currentWeight = Lerp(currentWeight, to, speed * Time::Delta());
    house::Heroine().Anim->SetLayerWeight(gaze::kLayer, currentWeight);
}

void TeethDrag::Brush() {
    Timmer += Time::Delta();
    // Once this is true OnFrame stops calling Brush for the rest of the press, so the film is
    // dealt with at most once per press.
    Collection = Timmer >= kBrushingSeconds;
    // By the flag and not by the film's look: a film that faded after she had left is still to be paid for.
    if (Collection && CharacterControll::IsDirtyTeeth2) {
        house::Heroine().SetDirtyTeeths(false);
        TeethManager::instance->FilmBrushedOff();
    }
}

void TeethTrigger::OnTriggerEnter(Ref<Object> other) {
    if (!IsVacum || other->tag != "Finish") return;
    other->SetActive(false);
    PlaySound(Sound::Pop);
}

}  // namespace nuvi
