#pragma once

#include "platform/assets/content.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// A counted hold on something loaded by name. `T` has `static std::shared_ptr<T> Load(const std::string& name)`,
/// or is a record, which is then read from content/data/NAME.yaml and shared for the rest of the run.
/// One that loads itself is dropped once nothing holds it, unless it sets `kKeptForTheRun`: for what is small and
/// slow to read again each time a scene comes back.
/// In content: the name; a record may also be written in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// The cache behind `LoadAsset`.
class Assets {
public:
    /// Drops every asset that nothing holds. Unloading a scene does so too.
    static void UnloadUnused();
    static int LoadedCount();

    using Loader = std::shared_ptr<void> (*)(const std::string& name);
    static std::shared_ptr<void> Load(const std::type_info& type, const std::string& name, Loader loader, bool keep);
};

/// Throws when the asset is missing or faulty.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
    constexpr bool kLoadsItself = requires { T::Load(name); };
    const Assets::Loader loader = [](const std::string& wanted) -> std::shared_ptr<void> {
        if constexpr (kLoadsItself) {
            return T::Load(wanted);
        } else {
            return std::make_shared<T>(ReadAs<T>(Content::Yaml("data/" + wanted + ".yaml")));
        }
    };
    constexpr bool kKept = !kLoadsItself || requires { requires T::kKeptForTheRun; };
    return std::static_pointer_cast<T>(Assets::Load(typeid(T), name, loader, kKept));
}

/// Throws `error` again as a fault of `node`.
[[noreturn]] void FailToLoad(const Node& node, const std::exception& error);

template <class T>
void Read(const Node& node, Asset<T>& value, const ReadContext& context) {
    if constexpr (Described<T> || requires(T made) { made.ReadFrom(node, context); }) {
        if (node.IsMap() || node.IsList()) {
            value = std::make_shared<T>();
            return Read(node, *value, context);
        }
    }
    try {
        value = node ? LoadAsset<T>(node.Text()) : nullptr;
    } catch (const std::exception& error) {
        FailToLoad(node, error);
    }
}

/// Names an asset that is loaded only when asked for.
template <class T>
class OnDemand {
public:
    OnDemand() = default;
    explicit OnDemand(std::string name) : name_(std::move(name)) {}

    void ReadFrom(const Node& node, const ReadContext& context) {
        Read(node, name_, context);
        if (node) Content::CheckLater([node] { ReadAs<Asset<T>>(node); });
    }

    explicit operator bool() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }

    /// `co_await` it: the asset, a frame later; empty when the load fails. Dropping the asset releases the hold.
    Task<Asset<T>> Load() const { return LoadLater(name_); }

private:
    static Task<Asset<T>> LoadLater(std::string name) {
        co_await NextFrame();
        try {
            co_return LoadAsset<T>(name);
        } catch (const std::exception&) {
            co_return nullptr;
        }
    }

    std::string name_;
};

}  // namespace nuvi
