#include "activities/bath/bathroom.h"
#include "activities/bath/drag_shower.h"
#include "activities/bath/soap.h"
#include "activities/bed/bedroom_control.h"
#include "activities/care/chosen_look.h"
#include "activities/kitchen/drag_food.h"
#include "activities/kitchen/food_manager.h"
#include "activities/teeth/teeth.h"

namespace nuvi {

void RegisterCareTypes(TypeRegistry& types) {
    types.Add<FoodManager, FoodHolder, DragFood, FallFood>();
    types.Add<Bathroom, DragSoap, Bubble, DestroyWaterDrops, DragShower>();
    types.Add<TeethManager, TeethDrag, TeethTrigger>();
    types.Add<BedroomControl, MoveBedResolution, ChosenLook>();
}

}  // namespace nuvi
