#pragma once

#include "platform/anim/animator.h"
#include "platform/scene/template.h"

namespace nuvi {

/// A thing that plays the state "Click" when it is touched.
class ObjectPlayAnim : public Component {
public:
    static void Describe(Schema<ObjectPlayAnim>& schema);

    /// These fade over `CrossFade` of the state's length, and start a running state anew.
    std::vector<Ref<Animator>> ListOfAnimators;
    /// These fade over `CrossFade` seconds.
    std::vector<Ref<Animator>> ListOfAnims;
    float CrossFade = 0;
    /// The parent of the effects that it makes.
    Ref<Object> CaseFor;
    std::vector<Template> Particles;

    void PlayAnim(const std::string& name);
    void CallParticle(int index) { Particles.at(index).Make(CaseFor); }

    void OnPointerUp() override { PlayAnim("Click"); }
    void OnDisable() override;
};

}  // namespace nuvi
