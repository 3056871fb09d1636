/*
 * Takes scenes and their components through loading, starting, the calls of each frame and
 * destruction. Scene changes wait in `changes_` for the Deliver phase, new components wait for
 * `StartPending`, and doomed ones for `DestroyDoomed`. Callbacks may add to these queues while
 * they are worked off, so a queue is copied or swapped out first, and the start and destroy loops
 * repeat until nothing is left. References may outlive their targets, which is why lists are
 * cleared of dead entries before anything follows them.
 */
#include "platform/scene/world.h"

#include "platform/assets/assets.h"
#include "platform/scene/builder.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"

namespace nuvi {
namespace {

int OrderOf(const Ref<Component>& component) { return component->Type().order; }

// Relies on a reference whose target is gone being equal to an empty one.
void DropDestroyed(std::vector<Ref<Component>>& components) { std::erase(components, Ref<Component>{}); }

}  // namespace

World::World() { lasting_.open = true; }

void World::OnPhase(Phase phase) {
    if (phase != Phase::Deliver) return;
    // What the new scenes ask for waits for the next frame.
    for (const SceneChange& change : std::vector(changes_)) {
        // The copied change shares its state with the one in `changes_`, so `done` set here is
        // seen by the erase below, and `done` set by a replace is seen by later turns of this
        // loop.
        SceneChange::State& state = *change.state_;
        Guarded([&] {
            if (state.done) return;
            // A held change is prepared again in each Deliver phase and stays in the list until it
            // is released.
            if (state.held) {
                Builder::Prepare(state.name);
                return;
            }
            // Set before the work, so that a change that throws is dropped and not tried again in
            // the next frame.
            state.done = true;
            CarryOut(state);
        });
    }
    std::erase_if(changes_, [](const SceneChange& change) { return change.IsDone(); });
}

void World::CarryOut(const SceneChange::State& change) {
    if (change.kind == SceneChange::Kind::Unload) {
        if (Scene* scene = FindScene(change.name)) Close({scene});
        return Assets::UnloadUnused();
    }
    // Built first: assets that both scenes use stay loaded, and faulty content leaves the old scenes standing.
    std::unique_ptr<Scene> built = Builder::BuildScene(change.name);
    if (change.kind == SceneChange::Kind::Replace) {
        Close(LoadedScenes());
        Assets::UnloadUnused();
        // Whoever held a load back is gone with the old scenes.
        for (const SceneChange& other : changes_) other.state_->done |= other.state_->held;
    }
    Scene& scene = *scenes_.emplace_back(std::move(built));
    // A replace has just closed the active scene and left `active_` null, so the new scene takes
    // its place. A scene added beside others leaves the active one as it is.
    if (!active_) active_ = &scene;
    scene.open = true;
    // Walks a copy, since callbacks may change the scene's own list of roots.
    Object::RefreshActive(std::vector(scene.roots));

    std::erase_if(loadListeners_, [](const LoadListener& listener) { return !listener.owner; });
    for (const LoadListener& listener : std::vector(loadListeners_)) {
        listener.owner->Guard([&] { listener.call(change.name); });
    }
    // Components of this scene get `OnStart` before the next change in the list is carried out.
    StartPending();
}

void World::Close(const std::vector<Scene*>& scenes) {
    // Again while `OnDisable` or `OnDestroy` made new objects in them.
    for (bool any = true; any;) {
        std::vector<Ref<Object>> roots;
        for (Scene* scene : scenes) {
            scene->open = false;
            roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
        }
        DestroyNow(roots);
        // Ends on a pass that found no roots: three roots take one pass to destroy and a second to
        // find none. Deleting a root must therefore take it out of `scene->roots`, or this would
        // not end.
        any = !roots.empty();
    }
    // Asked before the erase, which frees the scenes. `lasting_` is not in `scenes_`, so closing
    // it destroys its objects but leaves the scene itself.
    const bool activeClosed = std::ranges::count(scenes, active_) > 0;
    std::erase_if(scenes_, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
    if (activeClosed) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_) scenes.push_back(scene.get());
    return scenes;
}

Scene* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &Scene::name);
    return found == scenes_.end() ? nullptr : found->get();
}

// Repeats because an `OnStart` may queue more components. Order holds within a batch only: a
// component queued during a batch starts after the whole of it, however low its order.
void World::StartPending() {
    while (!unstarted_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        DropDestroyed(batch);
        std::ranges::stable_sort(batch, {}, OrderOf);
        // `OrderOf` follows each reference, so dead entries must go before the search below.
        for (auto& list : hooked_) DropDestroyed(list);
        for (const Ref<Component>& component : batch) {
            // The order of the two tests matters: a component that is not live leaves the queue
            // without being marked as started.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            for (size_t hook = 0; hook < hooked_.size(); ++hook) {
                if (!component->Type().hooks[hook]) continue;
                auto& list = hooked_[hook];
                // Goes behind the entries of equal order: with orders 0, 0, 5 in the list, a new 0
                // lands at index 2.
                list.insert(std::ranges::upper_bound(list, OrderOf(component), {}, OrderOf), component);
            }
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void World::Call(Hook hook) {
    constexpr std::array kCalls{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto call = kCalls[static_cast<int>(hook)];
    // The list is walked in place, and `StartPending` inserts into it, so that must not run from
    // inside a hook.
    for (const Ref<Component>& entry : hooked_[static_cast<int>(hook)]) {
        Component* component = entry.Pointer();
        // A component that went live in frame 10 gets its first call in frame 11.
        if (component && component->live_ && component->liveSinceFrame_ < Time::Frame()) {
            component->Guard([&] { (component->*call)(); });
        }
    }
}

void World::DestroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            // Disabled first, so that it is switched off before `OnDestroy` runs.
            component->SetEnabled(false);
            Retire(*component);
            // Taking it out of its owner's list is what frees it, so `component` is dead from here
            // on.
            std::erase_if(component->owner_->components_,
                          [gone = component.Pointer()](const auto& other) { return other.get() == gone; });
        }
        std::vector<Ref<Object>> objects = std::exchange(doomedObjects_, {});
        std::erase(objects, Ref<Object>{});
        DestroyNow(objects);
    }
}

void World::DestroyNow(const std::vector<Ref<Object>>& roots) {
    // All roots are marked, then deactivated, then retired, and only then deleted, so an
    // `OnDestroy` can still reach the other objects that go with it. Callers must pass live
    // references, as nothing is tested for null until the last loop.
    for (const Ref<Object>& root : roots) root->leaving_ = true;
    Object::RefreshActive(roots);
    for (const Ref<Object>& root : roots) {
        for (const Ref<Component>& component : root->GetAllInTree<Component>()) Retire(*component);
    }
    for (const Ref<Object>& root : roots) {
        // Gone already when it was listed twice or went with an earlier root that held it.
        if (!root) continue;
        // One `OnDestroy` may have started a sequence on a component that was retired before it.
        for (const Ref<Component>& component : root->GetAllInTree<Component>()) Retire(*component);
        delete root.Pointer();
    }
}

void World::Retire(Component& component) {
    // Each flag is cleared before its call, so retiring twice runs `OnDestroy` once, while
    // sequences started in between are still stopped.
    if (std::exchange(component.created_, false)) component.Guard([&] { component.OnDestroy(); });
    if (std::exchange(component.ownsSequences_, false)) Use<Scheduler>().Stop(component, std::nullopt);
}

// Each component found hears `OnQuit` before anything is destroyed. The lasting scene closes last,
// so its objects are still there while the other scenes go.
void World::Quit() {
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>();
    std::ranges::stable_sort(components, {}, OrderOf);
    for (const Ref<Component>& component : components) component->Guard([&] { component->OnQuit(); });
    Close(LoadedScenes());
    Close({&lasting_});
}

}  // namespace nuvi
