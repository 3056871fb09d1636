/*
 * Turns a held finger into strokes on one surface and keeps track of the chosen colour. GoToClass
 * shows a class's panel; the button at position 1 chooses itself as it is enabled, puts its colour
 * on the brush and calls the room's SetColor, which records the choice and swaps the mask. What
 * lies on the brush belongs to each room, while the choice is static and shared between rooms.
 * OnFrame reads that choice to begin and end strokes. Stored flags say which colours are unlocked.
 */
#include "activities/make_up/paint_room.h"

#include <fmt/format.h>

#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kColoursInAClass = 15;

}  // namespace

bool FingerIsOn(PaintableTexture& target) {
    // The ray is cast last, so frames with no finger down or with UI under it skip it.
    return Pointer::Held() && !Pointer::IsOverUi() &&
           target.Owner().Get<Surface>()->Raycast(Camera::Main()->ScreenToRay(Pointer::Position()));
}

std::string ColourKey(int Class, const std::string& room, int position) {
    // Class 1 of "MakeUp" at position 3 gives "1MakeUpColor3".
    return fmt::format("{}{}Color{}", Class, room, position);
}

std::optional<int> FirstLockedColour(int Class, const std::string& room) {
    for (int position = 0; position < kColoursInAClass; ++position) {
        if (Prefs().GetInt(ColourKey(Class, room, position)) == 0) return position;
    }
    return {};
}

std::optional<int> OpenNextColour(int Class, const std::string& room) {
    const std::optional<int> position = FirstLockedColour(Class, room);
    if (position) Prefs().SetInt(ColourKey(Class, room, *position), 1);
    return position;
}

void PaintRoom::Describe(Schema<PaintRoom>& schema) {
    NUVI_FIELDS(schema, ListOfClassesButtons, tabFaces, ImgButtons, StarHolder, ListOfClasses, Textures, sphere);
    NUVI_OPERATIONS(schema, GoToClass);
}

void PaintRoom::Open(Ref<PaintableTexture> target, const std::string& room) {
    target->MakeBlankAside();
    // Set before GoToClass, as choosing a colour reads targets.at(0).
    sphere->targets = {target};
    for (int Class = 0; Class < std::ssize(ListOfClasses); ++Class) {
        // The eraser and the first colour are open without a reward.
        for (const int position : {0, 1}) Prefs().SetInt(ColourKey(Class, room, position), 1);
    }
    GoToClass(0);
}

void PaintRoom::GoToClass(int Class) {
    ClickedClass = Class;
    // A stroke cut off by a change of class gets no EndStroke, so it reports nothing.
    isPlayed = false;
    PutBrushDown();
    // Cleared after PutBrushDown, which may just have stored the old class's button here;
    // otherwise SelectPrevious could bring it back.
    previous_ = {};
    // The first colour of the class is chosen as its panel shows.
    PaintColourButton::WhatSelected = 1;
    for (int tab = 0; tab < std::ssize(ListOfClasses); ++tab) {
        ListOfClassesButtons[tab]->interactable = tab != Class;
        tabFaces[tab]->sprite = ImgButtons[tab == Class];
        if (!StarHolder.empty()) StarHolder[tab]->SetActive(tab != Class);
        ListOfClasses[tab]->SetActive(tab == Class);
    }
    PlaySound(Sound::Select);
}

void PaintRoom::PutBrushDown() {
    // Putting down an empty brush keeps the earlier previous_.
    if (onBrush_) previous_ = onBrush_;
    onBrush_ = {};
    sphere->SetEnabled(false);
}

void PaintRoom::PickUp(Ref<PaintColourButton> button) {
    onBrush_ = button;
    sphere->color = button->color;
    sphere->erase = button->Whichone() == 0;
    sphere->SetEnabled(true);
}

void PaintRoom::SetColor(int position, Color color) {
    PaintColourButton::WhatSelected = position;
    PaintColourButton::WhatColorSelected = position < 0 ? std::nullopt : std::optional(color);
    if (position < 0) return;
    Asset<Sprite>& mask = sphere->targets.at(0)->mask;
    // Masks follow the order of the classes and the eraser's comes last, so ClickedClass must
    // already be the current one.
    mask = position == 0 ? Textures.back() : Textures.at(ClickedClass);
    // Every dab reads the mask, so its picture is read aside now rather than by the first.
    if (mask) mask->texture->ReadPixelsAside();
}

void PaintRoom::OnFrame() {
    const int selected = PaintColourButton::WhatSelected;
    if (!isPlayed && selected >= 0 && sphere->Owner().IsActive() && FingerIsOn(*sphere->targets.at(0))) {
        isPlayed = true;
        BeginStroke();
    } else if (isPlayed && !Pointer::Held()) {
        // A stroke goes on when the finger slides off the surface or over UI, and ends when it
        // lifts.
        isPlayed = false;
        EndStroke(selected > 0);
    }
}

void PaintColourButton::Describe(Schema<PaintColourButton>& schema) {
    NUVI_FIELDS(schema, color, toggle, frame);
    NUVI_OPERATIONS(schema, GoTo);
}

void PaintColourButton::GoTo() {
    PaintRoom& room = *Owner().GetInParents<PaintRoom>();
    const bool wasOn = room.onBrush_ == Ref<PaintColourButton>(this);
    if (!wasOn) room.PutBrushDown();
    const auto select = [&] {
        room.PickUp(this);
        room.SetColor(Whichone(), color);
    };
    switch (toggle) {
        case ToggleType::KeepSelected: return select();
        case ToggleType::ToggleSelection:
            if (!wasOn) return select();
            room.PutBrushDown();
            return room.SetColor(-1, kWhite);
        case ToggleType::SelectPrevious:
            // The choice follows the brush, so that the eraser brings its own mask and held tool, and its strokes
            // count as no colour; going back brings the colour's again.
            if (wasOn && room.previous_) {
                // Copied first, because PutBrushDown overwrites previous_ with this button. With
                // A, then B pressed, a second press on B puts A back and leaves B as the previous
                // one.
                const Ref<PaintColourButton> previous = room.previous_;
                room.PutBrushDown();
                room.PickUp(previous);
                return room.SetColor(previous->Whichone(), previous->color);
            }
            return select();
    }
}

void PaintColourButton::OnEnable() {
    // GoToClass empties the brush before it shows a panel, so this counts as a first press and a
    // toggling button is not put away again.
    if (Whichone() == 1) GoTo();
}

void PaintColourButton::OnFrame() {
    frame->SetActive(Owner().GetInParents<PaintRoom>()->OnTheBrush() == Ref<PaintColourButton>(this));
}

}  // namespace nuvi
