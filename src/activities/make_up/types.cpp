/*
 * Fills in the callbacks of `ActivityLink`, through which other code can reach the make-up rooms,
 * and adds their component types to the registry.
 */
#include "activities/make_up/make_up.h"
#include "activities/make_up/make_up_case.h"
#include "activities/make_up/paint_room.h"
#include "activities/make_up/salon.h"
#include "house/activity_link.h"

namespace nuvi {

void RegisterMakeUpTypes(TypeRegistry& types) {
    ActivityLink& link = ActivityLink::Get();
    link.WarmFaceLayers = [] {
        for (const char* slot : {"_MakeUp", "_Paint"}) salon::WarmFaceLayer(slot);
    };
    // -1 means that no colour is selected, so index 0 already counts as holding one.
    link.HoldsColour = [] { return PaintColourButton::WhatSelected != -1; };
    link.GiveMakeUpColour = &MakeUpManagerNew::CollectTaskMakeUp;
    link.HasMakeUpColourToGive = &MakeUpManagerNew::HasLockedColour;
    types.Add<MakeUpManagerNew, NailsManager, PaintColourButton>();
    types.Add<MakeUpManager, MakeUpDrag, TexturePainter, GUIManager, ColorSelector>();
}

}  // namespace nuvi
