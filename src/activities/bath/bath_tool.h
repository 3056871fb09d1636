#pragma once

#include "activities/care/grab.h"
#include "platform/scene/component.h"

namespace nuvi {

/// The soap or the shower head: held by the finger, on its way home, or at home and ready. Its parent is scaled by
/// 100, so its local lengths are hundredths of the world's.
class BathTool : public Component {
public:
    /// The hygiene that working on a dirty Nuvi earns.
    static constexpr float kDirtCredit = 50;

    void OnStart() override { StartPos = Owner().LocalPosition(); }

protected:
    /// She is not frozen, and the tutorial does not ask for something else.
    static bool MayAct(int atStep);
    void PickUp();
    void FollowFinger();
    void GoHome();

    bool IsDraged = false;
    bool CanDrag = true;

private:
    Vec3 StartPos{0};
    Grab grab_;
};

}  // namespace nuvi
