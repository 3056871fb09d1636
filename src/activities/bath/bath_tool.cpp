/*
 * Moves a bath tool between its place and the finger: a press takes hold, held frames follow, and
 * free frames carry it back.
 */
#include "activities/bath/bath_tool.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/run.h"

namespace nuvi {

bool BathTool::MayAct(int atStep) {
    return ValueManager::IsInBath && !ValueManager::IsFreezed && TutorialManager::Allows(atStep);
}

void BathTool::PickUp() {
    house::Heroine().DisableAllPart();
    IsDraged = true;
    grab_ = Grab::Of(Owner(), *Camera::Main());
}

void BathTool::FollowFinger() { Owner().SetPosition(grab_.Target(*Camera::Main())); }

void BathTool::GoHome() {
    constexpr float kSpeed = 0.25f;
    // Compared before the step, so the tool is ready on the frame after it arrives, not while it
    // is still travelling.
    CanDrag = Owner().LocalPosition() == StartPos;
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), StartPos, kSpeed * Time::Delta()));
}

}  // namespace nuvi
