#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Renderer;

/// The feather: held against Nuvi's tummy it makes her laugh.
class FeatherDrag : public Component {
public:
    static void Describe(Schema<FeatherDrag>& schema);

    /// It goes no lower than this while the finger is at the screen's bottom edge.
    float LimitPos = 0;
    /// What its tip points at while it is held.
    Ref<Object> Watch;
    /// Drawn one order higher while it is held.
    Ref<Renderer> ImgOFFeather;

    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnFrame() override;
    void OnTriggerStay(Ref<Object> other) override;

private:
    void SetHeld(bool held);

    float camDistance = 0;
    Vec3 startPos{0};
    Quat startRot{1, 0, 0, 0};
    bool canback = true;
};

}  // namespace nuvi
