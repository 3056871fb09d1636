#pragma once

#include "colouring/tween/composites.h"
#include "platform/assets/assets.h"
#include "platform/render/material.h"

// The colouring book's own tweens. The rest of the game uses platform/tween.
namespace nuvi::SimpleTween {

/// Runs the tweens, whatever scene is loaded, and makes them. A tween that is made must still be played.
class Tween : public System {
public:
    static void AddTween(TweenPtr tween);
    /// Those with this target, but not the members of a sequence or group.
    static void Kill(Ref<Entity> target);
    static void KillAll(bool isComplete);
    static void Trace(std::string_view info);

    static std::shared_ptr<TweenQueue> Sequence() { return std::make_shared<TweenQueue>(); }
    static std::shared_ptr<TweenSpawn> Spawn() { return std::make_shared<TweenSpawn>(); }
    static TweenPtr DOFloat(float startFloat, float endFloat, float time, std::function<void(float)> OnChange);

    /// For a sprite renderer, an image or a text; `DOFade` also for a canvas group.
    static TweenPtr DOColor(Ref<Component> graphic, Color color, float time);
    static TweenPtr DOFade(Ref<Component> graphic, float alpha, float time);
    static TweenPtr DOFillAmount(Ref<Component> image, float fill, float time);

    static TweenPtr DOColor(Asset<Material> material, const std::string& property, Color color, float time);
    static TweenPtr DOFade(Asset<Material> material, const std::string& property, float alpha, float time);
    static TweenPtr DOFloat(Asset<Material> material, const std::string& property, float value, float time);

    static TweenPtr DOAnchoredPos(Ref<Object> target, Vec2 position, float time);
    static TweenPtr DOMoveLocalPos(Ref<Object> target, Vec3 position, float time);
    static TweenPtr DOMovePos(Ref<Object> target, Vec3 position, float time);
    /// Angle by angle, not by the shortest way. Without `beyond360Degree` each is first brought into 0 to 360.
    static TweenPtr DOLocalRotate(Ref<Object> target, Vec3 degrees, float time, bool beyond360Degree);
    static TweenPtr DORotate(Ref<Object> target, Vec3 degrees, float time, bool beyond360Degree);
    static TweenPtr DOScale(Ref<Object> target, Vec3 scale, float time);
    static TweenPtr DOScale(Ref<Object> target, float scale, float time) { return DOScale(target, Vec3{scale}, time); }

    void OnPhase(Phase phase) override;

private:
    std::vector<TweenPtr> _tweens;
};

/// For `co_await PlayThrough(Tween::DOScale(...))`: plays a tween and waits for its end.
inline Task<void> PlayThrough(const TweenPtr& tween) { return tween->Play()->WaitForCompletion(); }

}  // namespace nuvi::SimpleTween
