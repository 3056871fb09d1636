/*
 * Holds the loaded scenes and the queues between a request and its effect. `QueueStart` and `Doom`
 * only add to a list; `StartPending` moves components on into the hook lists that `Call` walks,
 * and `DestroyDoomed` empties the others.
 */
#pragma once

#include "platform/scene/run.h"
#include "platform/scene/scenes.h"

namespace nuvi {

/// Owns the scenes and leads their components through their lives. Game code uses `Scenes` and `Object`.
class World : public System {
public:
    // The values are indexes into `hooked_` and `TypeInfo::hooks`, so the order of all three must
    // agree.
    enum class Hook { FixedStep, Frame, LateFrame };

    World();
    void OnPhase(Phase phase) override;

    // Falls back to the lasting scene while no other is loaded, so there is always one to return.
    Scene& ActiveScene() { return active_ ? *active_ : lasting_; }
    Scene& LastingScene() { return lasting_; }

    void QueueStart(Component& component) { unstarted_.emplace_back(component); }
    void StartPending();
    void Call(Hook hook);

    void Doom(Object& object) { doomedObjects_.emplace_back(object); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();
    void Quit();

private:
    friend class Scenes;
    friend class SceneChange;

    struct LoadListener {
        Ref<Component> owner;
        std::function<void(const std::string&)> call;
    };

    Scene* FindScene(std::string_view name) const;
    void CarryOut(const SceneChange::State& change);
    void Close(const std::vector<Scene*>& scenes);
    std::vector<Scene*> LoadedScenes() const;
    static void DestroyNow(const std::vector<Ref<Object>>& roots);
    static void Retire(Component& component);

    // Stands outside `scenes_`, so `FindScene` and `LoadedScenes` do not return it and `Quit`
    // closes it separately.
    Scene lasting_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    // Not owned. `Close` moves it to the first remaining scene, or to null, when its scene goes.
    Scene* active_ = nullptr;
    std::vector<SceneChange> changes_;
    std::vector<LoadListener> loadListeners_;

    // References, since a component may be destroyed while it waits here.
    std::vector<Ref<Component>> unstarted_;
    /// For each hook, the started components that use it, in calling order.
    std::array<std::vector<Ref<Component>>, 3> hooked_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace nuvi
