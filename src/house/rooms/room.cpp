/*
 * Shows or hides a room and keeps its class buttons in step with the open class.
 */
#include "house/rooms/room.h"

#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace nuvi {
namespace {

constexpr float kOpenClassScale = 1.12f;

}  // namespace

void Room::Describe(Schema<Room>& schema) {
    NUVI_FIELDS(schema, Roomm, RoomCaseCanvas, CanvasRoom, ArrangCanvas, Assets, CreatePoint, Buttons, RoomButton,
                GiftObj, Lights, Tutorials);
}

void Room::Show(bool shown) const { SetActive({Roomm, RoomCaseCanvas}, shown); }

void Room::MarkOpenClass(int open) const {
    // `kNoClass` is -1 and matches no index, so every button becomes pressable, unmarked and of
    // normal size.
    for (int Class = 0; Class < std::ssize(Buttons); ++Class) {
        Button& button = *Buttons[Class];
        button.interactable = Class != open;
        button.Owner().Find("OpenMark")->SetActive(Class == open);
        // A quick change of class would otherwise leave two scalings at work on one button.
        tween::Cancel(button.Owner());
        tween::Scale(button.Owner(), Class == open ? kOpenClassScale : 1, 0.2f, Ease::OutBack);
    }
}

void Room::ResetButtons(bool interactable) const {
    // This comes first because it makes all buttons interactable, which would undo a false set
    // before it.
    MarkOpenClass(kNoClass);
    for (const Ref<Button>& button : Buttons) button->interactable = interactable;
}

}  // namespace nuvi
