/*
 * Looks up the selected item each time the object is enabled; an index beyond the pictures makes
 * at throw.
 */
#include "activities/care/chosen_look.h"

#include "house/items/catalogue.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {

void ChosenLook::OnEnable() {
    Get<SpriteRenderer>()->sprite = pictures.at(ChangeItemsScriptable::WhatsSelected(room, itemClass));
}

}  // namespace nuvi
