/*
 * Answers questions about the loaded scenes and queues changes to them, with World holding the
 * state. Load, Add and Unload only file a SceneChange in World's list; the handle they return
 * shares its state, so holding it or asking whether it is done concerns the queued request. The
 * searches walk the trees from Roots, which puts the lasting objects ahead of the loaded scenes.
 */
#include "platform/scene/scenes.h"

#include "platform/assets/content.h"
#include "platform/scene/world.h"

namespace nuvi {
namespace {

std::vector<Ref<Object>> ActiveObjects(const std::function<bool(const Object&)>& test) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Scenes::Roots()) {
        root->Visit([&](Object& object) {
            if (object.IsActive() && test(object)) found.emplace_back(object);
        });
    }
    return found;
}

}  // namespace

Scene::~Scene() {
    while (!roots.empty()) delete roots.back().Pointer();
}

SceneChange::SceneChange(Kind kind, std::string name) : state_(std::make_shared<State>(kind, std::move(name))) {
    Use<World>().changes_.push_back(*this);
}

// Taken by value, so the coroutine keeps the shared state alive across frames. A change that is
// already done, or an empty handle, ends it without waiting a frame.
Sequence SceneChange::WaitFor(SceneChange change) {
    while (!change.IsDone()) co_await NextFrame();
}

SceneChange Scenes::Load(std::string name) { return {SceneChange::Kind::Replace, std::move(name)}; }
SceneChange Scenes::Add(std::string name) { return {SceneChange::Kind::Add, std::move(name)}; }
SceneChange Scenes::Unload(std::string name) { return {SceneChange::Kind::Unload, std::move(name)}; }

bool Scenes::Exists(std::string_view name) { return Content::Find(fmt::format("scenes/{}.yaml", name)).has_value(); }

bool Scenes::IsLoaded(std::string_view name) { return Use<World>().FindScene(name) != nullptr; }

bool Scenes::IsLoading(std::string_view name) {
    return std::ranges::any_of(Use<World>().changes_, [name](const SceneChange& change) {
        return change.state_->kind != SceneChange::Kind::Unload && change.state_->name == name && !change.IsDone();
    });
}

int Scenes::Count() { return static_cast<int>(Use<World>().scenes_.size()); }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& scene : Use<World>().scenes_) names.push_back(scene->name);
    return names;
}

const std::string& Scenes::ActiveName() { return Use<World>().ActiveScene().name; }

void Scenes::SetActive(std::string_view name) {
    World& world = Use<World>();
    // An unknown name leaves the active scene as it was.
    if (Scene* scene = world.FindScene(name)) world.active_ = scene;
}

void Scenes::OnLoaded(Ref<Component> owner, std::function<void(const std::string&)> listener) {
    Use<World>().loadListeners_.push_back({owner, std::move(listener)});
}

std::vector<Ref<Object>> Scenes::Roots() {
    World& world = Use<World>();
    std::vector<Ref<Object>> roots = world.LastingScene().roots;
    for (const auto& scene : world.scenes_) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    return roots;
}

Ref<Object> Scenes::Find(std::string_view path) {
    const auto found = ActiveObjects([path](const Object& object) { return object.PathEndsWith(path); });
    return found.empty() ? Ref<Object>{} : found.front();
}

std::vector<Ref<Object>> Scenes::FindTagged(std::string_view tag) {
    return ActiveObjects([tag](const Object& object) { return object.tag == tag; });
}

Ref<Component> Scenes::FindComponent(const std::function<bool(const Component&)>& test) {
    Ref<Component> best;
    for (const Ref<Object>& root : Roots()) {
        root->Visit([&](Object& object) {
            for (const auto& component : object.Components()) {
                // A match on an inactive object is kept only until one on an active object turns
                // up. Once `best` is active, `better` stays false and `test` is no longer called,
                // though the walk runs to its end.
                const bool better = !best || (object.IsActive() && !best->Owner().IsActive());
                if (better && test(*component)) best = component.get();
            }
        });
    }
    return best;
}

}  // namespace nuvi
