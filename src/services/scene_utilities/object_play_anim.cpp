/*
 * Plays a named state on two lists of animators, except while the house reports InUI, and clears
 * the spawned effects when disabled.
 */
#include "services/scene_utilities/object_play_anim.h"

#include "services/house_link.h"

namespace nuvi {

void ObjectPlayAnim::Describe(Schema<ObjectPlayAnim>& schema) {
    NUVI_FIELDS(schema, ListOfAnimators, ListOfAnims, CrossFade, CaseFor, Particles);
    NUVI_OPERATIONS(schema, PlayAnim, CallParticle);
}

void ObjectPlayAnim::PlayAnim(const std::string& name) {
    if (HouseLink::Get().InUI()) return;
    // A CrossFade of 0 restarts the state here without any fade.
    for (const Ref<Animator>& animator : ListOfAnimators)
        CrossFade > 0 ? animator->CrossFade(name, CrossFade) : animator->Restart(name);
    for (const Ref<Animator>& player : ListOfAnims) player->CrossFadeSeconds(name, CrossFade);
}

void ObjectPlayAnim::OnDisable() {
    if (CaseFor) CaseFor->DestroyChildren();
}

}  // namespace nuvi
