/*
 * Registers the components of food, bath and teeth, and fills the activity link with functions
 * that reach them. Code that goes through the link needs none of the headers included here. The
 * bath and teeth functions look up the current instance at each call, so they may be called while
 * those scenes are not loaded.
 */
#include "activities/bath/bathroom.h"
#include "activities/bath/drag_shower.h"
#include "activities/bath/soap.h"
#include "activities/care/chosen_look.h"
#include "activities/kitchen/drag_food.h"
#include "activities/kitchen/food_manager.h"
#include "activities/teeth/teeth.h"
#include "house/activity_link.h"

namespace nuvi {
namespace {

void LinkCare() {
    ActivityLink& link = ActivityLink::Get();
    // Without a bathroom the answer is that she is not foamed.
    link.IsFoamed = [] { return Bathroom::instance && Bathroom::instance->CheckBubbles(); };
    link.TakeBathCreditDue = &Bathroom::TakeCreditLeftDue;
    link.UnloadBathAndTeeth = [] {
        // Each is tested on its own, so the call unloads whichever of the two is there.
        if (TeethManager::instance) TeethManager::instance->Unload();
        if (Bathroom::instance) Bathroom::instance->Unload(0);
    };
    link.MeltFrozen = [](bool withSound) {
        if (DragShower::instance) DragShower::instance->DeleteFrozen(withSound);
    };
    link.PayTeethPart = [](bool leftovers) {
        if (TeethManager::instance) TeethManager::instance->CreatePrefabPart(leftovers);
    };
    // Precondition of this function and the next: the food manager exists, as neither tests for
    // it.
    link.OpenSupermarket = [] { FoodManager::instance->EDSuper(true); };
    link.CheckFood = [] { FoodManager::instance->CheckFood(); };
}

}  // namespace

void RegisterCareTypes(TypeRegistry& types) {
    LinkCare();
    types.Add<FoodManager, FoodHolder, DragFood, FallFood>();
    types.Add<Bathroom, DragSoap, Bubble, DestroyWaterDrops, DragShower>();
    types.Add<TeethManager, TeethDrag, TeethTrigger>();
    types.Add<ChosenLook>();
}

}  // namespace nuvi
