/*
 * Turns a pull on the ball into a roulette spin. Dragging sets the speed, the first release starts
 * the spin, and OnFrame slows it down, follows the segment nearest to the runner and finally
 * starts EndSpin, which pays coins. `startrotate` is true from that release until EndSpin is done,
 * and `ending_` keeps EndSpin from starting twice.
 */
#include "progress/roulette/drag_ball.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "services/prefs_save.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kPixelsInUnit = 100;

}  // namespace

void DragBall::Describe(Schema<DragBall>& schema) {
    NUVI_FIELDS(schema, Anim, Lights, MinY, MaxY, Bump, SelectWhat, runner, audioball, islivingroullete, pullHint);
}

void DragBall::OnEnable() {
    SelectWhat->SetLocalEuler({0, 0, Random::Range(0, 359)});
    Lights->Play("Start");
    Anim->Play("Start");
    startrotate = ending_ = false;
    TimeToGetDegrease = 0;
}

void DragBall::OnPointerDown() {
    // The rest positions, to which OnPointerUp returns the ball and the bump.
    startPos = Owner().LocalPosition();
    bumpstart = Bump->LocalPosition();
    TimeToGetDegrease = 0;
    if (!startrotate) Anim->Play("Start");
    pulled_ = true;
}

void DragBall::OnPointerDrag() {
    const std::optional<Vec2> finger = Canvas::ScreenToLocal(*Owner().Parent(), Pointer::Position());
    if (!finger) return;
    const float y = std::clamp(finger->y / kPixelsInUnit, MinY, MaxY);
    Owner().SetLocalPosition({startPos.x, y * kPixelsInUnit, startPos.z});
    // The bump moves by the same vertical distance as the ball.
    Bump->SetLocalPosition({bumpstart.x, bumpstart.y - startPos.y + y * kPixelsInUnit, bumpstart.z});
    // The lower the pull, the faster the spin: at MaxY the speed is 0.7, and one unit below it is
    // 5.7.
    Anim->speed = Speedofball = (MaxY - y) * 5 + 0.7f;
}

void DragBall::OnPointerUp() {
    pulled_ = false;
    Owner().SetLocalPosition(startPos);
    Bump->SetLocalPosition(bumpstart);
    // A release during a spin only puts the ball back.
    if (std::exchange(startrotate, true)) return;
    Anim->CrossFade("Enter", 0.1f);
    Lights->CrossFade("Loop", 0.1f);
    roull = {};
    audioball->volume = 1;
    audioball->Play();
    PlaySound(Sound::Boing);
}

// Takes the segment nearest to the runner; `SelectWhat` must have at least one child.
void DragBall::PickSegment() {
    const Vec3 ball = runner->Position();
    const auto distance = [&](const Ref<Object>& segment) { return glm::distance(segment->Position(), ball); };
    roull = std::ranges::min(SelectWhat->Children(), {}, distance)->Get<Roulette>();
}

void DragBall::OnFrame() {
    if (pullHint) pullHint->SetActive(!startrotate && !pulled_ && !islivingroullete);
    if (!startrotate) return;
    const float dt = Time::Delta();
    audioball->pitch = std::max(Speedofball * 1.6f, 0.1f);
    TimeToGetDegrease += dt;
    // After one second, the speed falls by 0.25 a second, so 5.7 takes 22.8 seconds to reach zero.
    // The floor makes it end at exactly zero.
    if (TimeToGetDegrease > 1) Anim->speed = Speedofball = std::max(Speedofball - 0.25f * dt, 0.0f);
    // Below speed 1, which is the last four seconds, the segment is picked every frame; the last
    // pick before the stop is the result.
    if (Speedofball > 0 && Speedofball < 1) PickSegment();
    if (Speedofball > 0) return;
    // Fades at 5 a second on each frame until EndSpin stops the sound.
    audioball->volume = std::max(audioball->volume - 5 * dt, 0.0f);
    if (!std::exchange(ending_, true)) Start(EndSpin());
}

Sequence DragBall::EndSpin() {
    Lights->CrossFade("End", 0.05f);
    co_await Seconds(0.05f);
    if (roull) tween::Punch(roull->Owner(), 1.6f, 1);
    if (roull && roull->Room == Roulette::kCoins && !islivingroullete) {
        PrefsSave::AdCoins(roull->value);
        PlaySound(Sound::Coins);
    }
    co_await Seconds(0.1f);
    audioball->Stop();
    // Cleared last, so that OnFrame keeps fading the sound until here and the next release can
    // start a new spin.
    startrotate = ending_ = false;
}

}  // namespace nuvi
