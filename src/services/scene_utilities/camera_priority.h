#pragma once

#include "platform/render/camera.h"

namespace nuvi {

/// A stack of cameras, of which only the top one draws.
class CameraPriorityControl : public Component {
public:
    static constexpr int kOrder = -30;
    static inline Ref<CameraPriorityControl> instance;

    void AdCamera(Ref<Camera> cam);
    void RemoveCamera(Ref<Camera> cam);
    void SetCam();

    void OnCreate() override;

private:
    std::vector<Ref<Camera>> Cameras;
};

/// Puts its object's camera on top of the stack while it is enabled.
class CameraPrioritySet : public Component {
public:
    void OnEnable() override { CameraPriorityControl::instance->AdCamera(Get<Camera>()); }
    void OnDisable() override;
};

}  // namespace nuvi
