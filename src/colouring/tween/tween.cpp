/*
 * Builds tweens and advances those that run. Each `DO...` call wraps what it animates in a
 * `Property`, a number of components with a getter and a setter, and binds it to a new `BaseTween`
 * with an end value and a time. A tween moves only once it is in the shared `_tweens`, where
 * `AddTween` puts it. `OnPhase` then updates it in the tweens phase, and is also the one place
 * that takes entries out again.
 */
#include "colouring/tween/tween.h"

#include "platform/core/log.h"

namespace nuvi::SimpleTween {
namespace {

TweenPtr Make(Ref<Entity> target, Property value, Vec4 end, float time) {
    return std::make_shared<BaseTween>()->Bind(target, std::move(value), end, time);
}

template <class Get, class Set>
TweenPtr MakeForObject(Ref<Object> target, Get get, Set set, Vec3 end, float time) {
    // Three components, so the fourth of each `Vec4` is mere padding. `std::invoke` lets `get` and
    // `set` be member functions or lambdas alike.
    const Property value{3,
                         [=] {
                             return Vec4{std::invoke(get, *target), 0};
                         },
                         [=](Vec4 v) { std::invoke(set, *target, Vec3{v}); }};
    return Make(target, value, {end, 0}, time);
}

Property OfMaterial(Asset<Material> material, const std::string& name) {
    // `[=]` copies the string that `name` refers to, so the property can outlive the caller's
    // argument.
    return {4, [=] { return material->GetColor(name); }, [=](Vec4 value) { material->SetColor(name, value); }};
}

/// Leaves red, green and blue to whoever else changes them.
Property AlphaOf(Property color) {
    return {1, [=] { return Vec4{color.get().a}; }, [=](Vec4 alpha) { color.set({Vec3{color.get()}, alpha.x}); }};
}

// With `leaveAlone` false, -90 becomes 270 and 450 becomes 90. Exactly 360 stays 360, so 720 ends
// there and not at 0.
Vec3 Wrapped(Vec3 degrees, bool leaveAlone) {
    for (int axis = 0; axis < 3 && !leaveAlone; ++axis) {
        while (degrees[axis] < 0) degrees[axis] += 360;
        while (degrees[axis] > 360) degrees[axis] -= 360;
    }
    return degrees;
}

}  // namespace

void Tween::AddTween(TweenPtr tween) {
    auto& running = Use<Tween>()._tweens;
    // A tween listed twice would be updated twice in a frame.
    if (std::ranges::count(running, tween) == 0) running.push_back(std::move(tween));
}

void Tween::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    // By index: what a callback adds moves in this frame too.
    for (size_t i = 0; i < _tweens.size();) {
        // A pointer of its own, so that the tween still exists for `Reset` once the list has let
        // it go.
        const TweenPtr tween = _tweens[i];
        // Stays false unless `Update` returns true, so a tween whose update is cut short is
        // dropped as well.
        bool goesOn = false;
        Guarded([&] { goesOn = !tween->_isDead && tween->Update(); });
        if (goesOn) {
            ++i;
        } else {
            // Removed by value, with `i` left as it is: the next tween slides into this place.
            // `Reset` follows the removal, so a tween is reset only when it is out of the list.
            std::erase(_tweens, tween);
            tween->Reset();
        }
    }
}

void Tween::Kill(Ref<Entity> target) {
    for (const TweenPtr& tween : Use<Tween>()._tweens) {
        if (tween->_target == target) tween->Kill();
    }
}

void Tween::KillAll(bool isComplete) {
    // Walks a copy, because a completion callback may add tweens and so move the list's storage.
    // Those added meanwhile are not killed.
    for (const TweenPtr& tween : std::vector(Use<Tween>()._tweens)) {
        // Completion is told before the kill, and not for a tween that was dead already.
        if (isComplete && !tween->_isDead) BaseTween::Fire(tween->_OnComplete);
        tween->Kill();
    }
}

void Tween::Trace(std::string_view info) { log::Debug("SimpleTween>> {}", info); }

TweenPtr Tween::DOFloat(float startFloat, float endFloat, float time, std::function<void(float)> OnChange) {
    return std::make_shared<BaseTween>()->DOFloat(startFloat, endFloat, time, std::move(OnChange));
}

TweenPtr Tween::DOColor(Ref<Component> graphic, Color color, float time) {
    // `value()` throws if the component has no `color`.
    return Make(graphic, graphic->FindProperty("color").value(), color, time);
}

TweenPtr Tween::DOFade(Ref<Component> graphic, float alpha, float time) {
    const std::optional<Property> own = graphic->FindProperty("alpha");
    // An alpha of the component's own comes first; otherwise only the alpha of its colour is
    // driven.
    return Make(graphic, own ? *own : AlphaOf(graphic->FindProperty("color").value()), Vec4{alpha}, time);
}

TweenPtr Tween::DOFillAmount(Ref<Component> image, float fill, float time) {
    return Make(image, image->FindProperty("fill").value(), Vec4{fill}, time);
}

TweenPtr Tween::DOColor(Asset<Material> material, const std::string& property, Color color, float time) {
    // Made without a target, so `Kill` for an entity passes it by.
    return Make({}, OfMaterial(material, property), color, time);
}

TweenPtr Tween::DOFade(Asset<Material> material, const std::string& property, float alpha, float time) {
    return Make({}, AlphaOf(OfMaterial(material, property)), Vec4{alpha}, time);
}

TweenPtr Tween::DOFloat(Asset<Material> material, const std::string& property, float value, float time) {
    // A single number takes the same way as a colour, through the material's colour getter and
    // setter.
    return DOColor(material, property, Vec4{value}, time);
}

TweenPtr Tween::DOAnchoredPos(Ref<Object> target, Vec2 position, float time) {
    // The z is read now and becomes part of the goal, so the tween also holds or brings z to this
    // depth.
    return DOMoveLocalPos(target, {position, target->LocalPosition().z}, time);
}

TweenPtr Tween::DOMoveLocalPos(Ref<Object> target, Vec3 position, float time) {
    return MakeForObject(target, &Object::LocalPosition, &Object::SetLocalPosition, position, time);
}

TweenPtr Tween::DOMovePos(Ref<Object> target, Vec3 position, float time) {
    return MakeForObject(target, &Object::Position, &Object::SetPosition, position, time);
}

TweenPtr Tween::DOLocalRotate(Ref<Object> target, Vec3 degrees, float time, bool beyond360Degree) {
    return MakeForObject(target, &Object::LocalEuler, &Object::SetLocalEuler, Wrapped(degrees, beyond360Degree), time);
}

TweenPtr Tween::DORotate(Ref<Object> target, Vec3 degrees, float time, bool beyond360Degree) {
    // The world rotation is turned into angles to be read and back to be written. From 0 to 720
    // makes two turns with `beyond360Degree`, and one without it, since the goal is then 360.
    return MakeForObject(
        target, [](Object& object) { return EulerAngles(object.Rotation()); },
        [](Object& object, Vec3 angles) { object.SetRotation(Euler(angles)); }, Wrapped(degrees, beyond360Degree),
        time);
}

TweenPtr Tween::DOScale(Ref<Object> target, Vec3 scale, float time) {
    return MakeForObject(
        target, &Object::LocalScale, [](Object& object, Vec3 size) { object.SetLocalScale(size); }, scale, time);
}

}  // namespace nuvi::SimpleTween
