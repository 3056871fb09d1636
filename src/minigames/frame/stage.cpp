/*
 * Fades a scene's music in, plays its effects, and shifts scenery layers against the camera after
 * it has moved.
 */
#include "minigames/frame/stage.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace {

constexpr float kFadeInPerSecond = 0.1f;

}  // namespace

void MiniGameSound::Describe(Schema<MiniGameSound>& schema) {
    NUVI_FIELDS(schema, AudioSrc, ListOfClips);
    NUVI_OPERATIONS(schema, PlaySound);
}

void MiniGameSound::OnCreate() {
    if (!instance) instance = this;
    Me = Get<AudioSource>();
    if (!Me) return log::Debug("Cannot_Get_Source");
    // The source's own volume becomes the target and the fade starts from silence; at 0.1 a
    // second, 0.5 takes five seconds.
    NewVolume = std::exchange(Me->volume, 0);
}

void MiniGameSound::OnFrame() {
    if (Me) Me->volume = std::min(Me->volume + Time::RealDelta() * kFadeInPerSecond, NewVolume);
}

void MiniGameSound::PlaySound(int index, float delay) {
    AudioScriptable{ListOfClips, 1, 1.1f}.Play(index, AudioSrc, delay);
}

void Backdrop::OnStart() {
    home_ = Owner().Position();
    OnLateFrame();
}

void Backdrop::OnLateFrame() {
    const Vec2 eye = Camera::Main()->Owner().Position();
    Vec2 slid = eye * slide;
    for (const int axis : {0, 1}) {
        // A shift by whole periods looks the same, so the layer stays within half a period of the
        // camera's offset: with period 10, 13 becomes 3 and 17 becomes -3.
        if (period[axis] > 0) slid[axis] = std::remainder(slid[axis], period[axis]);
    }
    Owner().SetPosition(home_ + Vec3{eye - slid, 0});
}

}  // namespace nuvi
