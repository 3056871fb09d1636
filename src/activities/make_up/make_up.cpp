/*
 * Lets the player paint her face and, in a second scene laid over it, her paws. Both rooms build
 * on PaintRoom, which finds the start and end of a stroke and hands them over through BeginStroke
 * and EndStroke. A colour chosen for the nails is passed on to the face room, and the nails room
 * also needs that room's static instance as it opens and closes, so the face room has to stay
 * loaded beneath it. Coloured strokes report progress as they end.
 */
#include "activities/make_up/make_up.h"

#include "activities/make_up/salon.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "services/bridge/rewards.h"
#include "services/instance.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kNails = "Nails";
constexpr auto kMakeUpWord = "MakeUp";
/// The classes whose colours the daily rewards open: her eyes, and the nails' stars.
constexpr int kRewardedMakeUpClass = 1;
constexpr int kRewardedNailsClass = 2;
constexpr auto kNailsTutorialDone = "NailsTutorial";
const Vec2 kHeadSheet{900, 700};
constexpr float kCloseUp = 1.5f;
constexpr float kZoomSeconds = 0.5f;
enum : int { kHintPaw, kHintColour, kHintPaint, kHintsOver };

}  // namespace

void MakeUpManagerNew::Describe(Schema<MakeUpManagerNew>& schema) {
    schema.Inherit<PaintRoom>();
    NUVI_FIELDS(schema, ObjectToMove, ListOfMakeUpDrag, EDList);
    NUVI_OPERATIONS(schema, GoToNails, Close);
}

void MakeUpManagerNew::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    video_rewards::Register("MakeUp", this,
                            [] { return video_rewards::Grant(instance, &MakeUpManagerNew::CollectWV); });
}

void MakeUpManagerNew::OnDestroy() { video_rewards::Withdraw(this); }

void MakeUpManagerNew::OnStart() {
    salon::Enter(Pose::MakeUp);
    Open(salon::FaceLayer("_Paint", kHeadSheet), kMakeUpWord);
}

void MakeUpManagerNew::CollectTaskMakeUp() {
    // Open sets the flags of positions 0 and 1, so once the room has been visited the first reward
    // opens position 2.
    if (const std::optional<int> position = OpenNextColour(kRewardedMakeUpClass, kMakeUpWord))
        log::Info("here{}", *position);
}

bool MakeUpManagerNew::HasLockedColour() { return FirstLockedColour(kRewardedMakeUpClass, kMakeUpWord).has_value(); }

void MakeUpManagerNew::CollectWV() { log::Error("WrongBttnSelectedWW"); }

void MakeUpManagerNew::SetColor(int position, Color color) {
    PaintRoom::SetColor(position, color);
    // All held tools are hidden first, so that at most one shows; with position -1 none does.
    SetActive(ListOfMakeUpDrag, false);
    if (position < 0) return;
    if (position == 0) return ListOfMakeUpDrag.back()->SetActive(true);
    const Ref<Object> tool = ListOfMakeUpDrag.at(ClickedClass);
    tool->SetActive(true);
    tool->Find("Tip")->Get<Image>()->color = color;
}

void MakeUpManagerNew::OnFrame() {
    // The base call comes first because it updates isPlayed, which decides below whether the tool
    // grows or shrinks in this frame.
    PaintRoom::OnFrame();
    const float scale = ObjectToMove->LocalScale().x;
    // At 10 a second the tool reaches full size in 0.1 s; at 15 a second it is gone in about 0.07
    // s, at the place where it was last held.
    ObjectToMove->SetLocalScale(isPlayed ? MoveTowards(scale, 1.0f, 10 * Time::Delta())
                                         : MoveTowards(scale, 0.0f, 15 * Time::Delta()));
    if (!isPlayed) return;
    ObjectToMove->SetPosition(Vec3{Pointer::Position(), 0});
    if (ClickedClass == 1 || ClickedClass == 3) salon::TurnHeadToFinger();
}

void MakeUpManagerNew::BeginStroke() { house::Heroine().PlayAnim(std::to_string(ClickedClass), 0); }

void MakeUpManagerNew::EndStroke(bool coloured) {
    house::Heroine().PlayAnim("MakeUpRaction", 0.1f);
    // Erasing gets the same reaction but counts for no progress.
    if (coloured) ProgressLink::Get().ReportTask("makeup", 1);
}

void MakeUpManagerNew::GoToNails() {
    // The loading test matters too: a second tap before the scene is ready would add it twice.
    if (Scenes::IsLoaded(kNails) || Scenes::IsLoading(kNails)) return;
    Scenes::Add(kNails);
    PlaySound(Sound::Click);
}

void MakeUpManagerNew::Close() {
    Scenes::Unload(scene::kMakeUp);
    salon::Leave(RoomId::Stage);
}

void NailsManager::Describe(Schema<NailsManager>& schema) {
    schema.Inherit<PaintRoom>();
    NUVI_FIELDS(schema, paws, table, ClassHolder, ButtonBack, ButtonClose, zones, Tutorials);
    NUVI_OPERATIONS(schema, GoToNails, GoBack, Close);
}

void NailsManager::OnStart() {
    // While the nails are open, the need tick and the reminders wait for the next room change.
    Scenes::SetActive(kNails);
    house::Rooms().PlaceCharacters(Pose::OffStage);
    MakeUpManagerNew::instance->EDAll(false);
    // Opening may choose a colour at once, but tutorialcount is still kHintPaw then, so SetColor
    // does not move the hint on.
    Open(paws, kNails);
    // Read before any close-up moves the table, as GoBack returns it to this height.
    tableRestY_ = table->LocalPosition().y;
    GoToTut(kHintPaw);
}

Sequence NailsManager::GoToNails(float x) {
    // The zones and the close button go before the move starts, and the panel comes after it ends,
    // so no second zoom can be asked for midway.
    ButtonClose->SetActive(false);
    zones->SetActive(false);
    // Going back hides the hint, as the panel it points at slides away; each close-up shows it again.
    GoToTut(tutorialcount == kHintPaw ? kHintColour : tutorialcount);
    tween::Scale(table, kCloseUp, kZoomSeconds, Ease::OutCubic);
    tween::MoveLocal(table, Axis::Y, 0, kZoomSeconds, Ease::OutCubic);
    // The shift grows with the table: a paw at x = 200 lies 300 out at scale 1.5, so the table
    // goes to -300. The three tweens last equally long, so waiting for this one covers them all.
    co_await tween::MoveLocal(table, Axis::X, -x * kCloseUp, kZoomSeconds, Ease::OutCubic).Done();
    EDPanel(true);
}

void NailsManager::CollectTaskNails() {
    if (const std::optional<int> position = OpenNextColour(kRewardedNailsClass, kNails))
        log::Info("here_nails{}", *position);
}

Sequence NailsManager::GoBack() {
    // The sphere is switched off with the panel, so no stroke begins while the table slides back.
    EDPanel(false);
    SetActive(Tutorials, false);
    tween::Scale(table, 1.0f, kZoomSeconds);
    tween::MoveLocal(table, Axis::Y, tableRestY_, kZoomSeconds);
    co_await tween::MoveLocal(table, Axis::X, 0, kZoomSeconds).Done();
    // No colour stays on the brush in the overview.
    PutBrushDown();
    ButtonClose->SetActive(true);
    zones->SetActive(true);
}

void NailsManager::EDPanel(bool open) {
    ButtonBack->SetActive(open);
    sphere->Owner().SetActive(open);
    // The panel is moved away rather than deactivated, so its buttons stay enabled and do not
    // choose a colour anew.
    tween::MoveLocal(ClassHolder, Axis::Y, open ? 0 : -800, 0.3f);
    PlaySound(open ? Sound::Open : Sound::Close);
}

void NailsManager::SetColor(int position, Color color) {
    PaintRoom::SetColor(position, color);
    // The make-up room lies beneath and takes the same choice: its mask and its held tool follow it.
    if (MakeUpManagerNew::instance) MakeUpManagerNew::instance->SetColor(position, color);
    // The hint points at a colour: the eraser is no answer to it.
    if (position > 0 && tutorialcount == kHintColour) GoToTut(kHintPaint);
}

void NailsManager::EndStroke(bool coloured) {
    if (!coloured) return;
    PlaySound(Sound::Sparkle);
    ProgressLink::Get().ReportTask("nails", 1);
    if (tutorialcount == kHintPaint) GoToTut(kHintsOver);
}

void NailsManager::GoToTut(int step) {
    SetActive(Tutorials, false);
    if (Prefs().GetInt(kNailsTutorialDone) != 0) return;
    // With three hints, step 3 stores the done flag and leaves tutorialcount at 2; later coloured
    // strokes come here again and stop at the flag.
    if (step >= std::ssize(Tutorials)) return Prefs().SetInt(kNailsTutorialDone, 1);
    Tutorials[step]->SetActive(true);
    tutorialcount = step;
}

// Puts back what OnStart changed. After Unload it uses only shared state, none of this room's own
// fields.
void NailsManager::Close() {
    Scenes::Unload(kNails);
    Scenes::SetActive(scene::kMain);
    MakeUpManagerNew::instance->EDAll(true);
    house::Rooms().PlaceCharacters(Pose::MakeUp);
    PlaySound(Sound::Click);
}

}  // namespace nuvi
