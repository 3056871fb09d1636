#include "activities/make_up/make_up.h"
#include "activities/make_up/make_up_case.h"

namespace nuvi {

void RegisterMakeUpTypes(TypeRegistry& types) {
    types.Add<MakeUpManagerNew, NailsManager, PaintColourButton>();
    types.Add<MakeUpManager, MakeUpDrag, TexturePainter, GUIManager, ColorSelector>();
}

}  // namespace nuvi
