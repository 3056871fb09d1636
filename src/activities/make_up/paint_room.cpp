#include "activities/make_up/paint_room.h"

#include <fmt/format.h>

#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "services/sound/sounds.h"

namespace nuvi {

bool FingerIsOn(PaintableTexture& target) {
    return Pointer::Held() && !Pointer::IsOverUi() &&
           target.Owner().Get<Surface>()->Raycast(Camera::Main()->ScreenToRay(Pointer::Position()));
}

void PaintRoom::Describe(Schema<PaintRoom>& schema) {
    NUVI_FIELDS(schema, ListOfClassesButtons, tabMarks, ListOfClasses, Textures, sphere);
    NUVI_OPERATIONS(schema, GoToClass);
}

void PaintRoom::Open(Ref<PaintableTexture> target, const std::string& room) {
    sphere->targets = {target};
    for (size_t Class = 0; Class < ListOfClasses.size(); ++Class) {
        for (const int position : {0, 1}) Prefs().SetInt(fmt::format("{}{}Color{}", Class, room, position), 1);
    }
    GoToClass(0);
}

void PaintRoom::GoToClass(int Class) {
    ClickedClass = Class;
    isPlayed = false;
    for (int tab = 0; tab < std::ssize(ListOfClasses); ++tab) {
        ListOfClassesButtons[tab]->interactable = tab != Class;
        tabMarks[tab]->SetActive(tab == Class);
        ListOfClasses[tab]->SetActive(tab == Class);
    }
    PlaySound(Sound::Select);
}

void PaintRoom::SetColor(int position, Color color) {
    selected_ = position;
    sphere->color = color;
    sphere->erase = position == 0;
    sphere->targets.at(0)->mask = sphere->erase ? Textures.back() : Textures.at(ClickedClass);
}

void PaintRoom::OnFrame() {
    if (!isPlayed && sphere->Owner().IsActive() && FingerIsOn(*sphere->targets.at(0))) {
        isPlayed = true;
        BeginStroke();
    } else if (isPlayed && !Pointer::Held()) {
        isPlayed = false;
        EndStroke(selected_ > 0);
    }
}

void PaintColourButton::Describe(Schema<PaintColourButton>& schema) {
    NUVI_FIELDS(schema, color, frame);
    NUVI_OPERATIONS(schema, GoTo);
}

void PaintColourButton::GoTo() { Owner().GetInParents<PaintRoom>()->SetColor(Owner().SiblingIndex(), color); }

void PaintColourButton::OnEnable() {
    if (Owner().SiblingIndex() == 1) GoTo();
}

void PaintColourButton::OnFrame() {
    frame->SetActive(Owner().GetInParents<PaintRoom>()->WhatSelected() == Owner().SiblingIndex());
}

}  // namespace nuvi
