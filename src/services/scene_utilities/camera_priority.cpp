/*
 * Keeps cameras in the order they were added and, after each change, enables the last and disables
 * the others.
 */
#include "services/scene_utilities/camera_priority.h"

#include "platform/core/log.h"

namespace nuvi {

void CameraPriorityControl::OnCreate() {
    if (!instance) instance = this;
}

void CameraPriorityControl::AdCamera(Ref<Camera> cam) {
    Cameras.push_back(cam);
    SetCam();
}

void CameraPriorityControl::RemoveCamera(Ref<Camera> cam) {
    // Every entry equal to the camera goes, so one added twice leaves completely.
    if (std::erase(Cameras, cam) == 0) log::Error("Cannot Remove is not exist");
    SetCam();
}

void CameraPriorityControl::SetCam() {
    for (size_t i = 0; i < Cameras.size(); ++i) {
        Cameras[i] ? Cameras[i]->SetEnabled(i + 1 == Cameras.size()) : log::Error("NULL CAMERA{}", i);
    }
}

void CameraPrioritySet::OnDisable() {
    if (CameraPriorityControl::instance) CameraPriorityControl::instance->RemoveCamera(Get<Camera>());
}

}  // namespace nuvi
