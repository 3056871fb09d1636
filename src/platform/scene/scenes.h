#pragma once

#include "platform/scene/component.h"

namespace nuvi {

/// A loaded scene: the trees of content/scenes/NAME.yaml and whatever was made in it since.
struct Scene {
    std::string name;
    std::vector<Ref<Object>> roots;
    /// Its objects may be active: it is built, and not being unloaded.
    bool open = false;

    ~Scene();
};

/// A load or unload that was asked for. It is carried out at the start of a later frame.
class SceneChange {
public:
    SceneChange() = default;

    /// While a load is held, its scene is read but does not take over.
    void Hold(bool held) const { state_->held = held; }
    bool IsDone() const { return !state_ || state_->done; }
    /// For `co_await change.Done()`.
    Sequence Done() const { return WaitFor(*this); }

private:
    friend class Scenes;
    friend class World;
    enum class Kind { Replace, Add, Unload };
    struct State {
        Kind kind;
        std::string name;
        bool held = false;
        bool done = false;
    };

    SceneChange(Kind kind, std::string name);
    static Sequence WaitFor(SceneChange change);

    std::shared_ptr<State> state_;
};

class Scenes {
public:
    /// Loads a scene in place of all loaded scenes.
    static SceneChange Load(std::string name);
    /// Loads a scene beside the others.
    static SceneChange Add(std::string name);
    /// Does nothing when the scene is not loaded by then.
    static SceneChange Unload(std::string name);
    static bool Exists(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// Whether a load of the scene is asked for and not yet carried out.
    static bool IsLoading(std::string_view name);
    static int Count();
    static std::vector<std::string> Names();
    /// The active scene takes the objects that are made without a parent.
    static const std::string& ActiveName();
    static void SetActive(std::string_view name);
    /// Calls `listener` with each loaded scene's name, between its `OnEnable` and `OnStart`, while `owner` lives.
    static void OnLoaded(Ref<Component> owner, std::function<void(const std::string&)> listener);

    /// The roots of all scenes, and the objects that outlive scenes.
    static std::vector<Ref<Object>> Roots();
    /// The first active object whose path ends in `path`.
    static Ref<Object> Find(std::string_view path);
    static std::vector<Ref<Object>> FindTagged(std::string_view tag);
    /// Every `T` on an active object. It walks all scenes: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& root : Roots()) {
            for (const Ref<T>& found : root->GetAllInTree<T>()) {
                if (found->Owner().IsActive()) all.push_back(found);
            }
        }
        return all;
    }
    template <class T>
    static Ref<T> Find() {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? Ref<T>{} : all.front();
    }
    /// The first component that passes `test`; one on an active object if there is any.
    static Ref<Component> FindComponent(const std::function<bool(const Component&)>& test);
};

}  // namespace nuvi
