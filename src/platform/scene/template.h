#pragma once

#include "platform/scene/type_info.h"

namespace nuvi {

/// An object tree to make copies of. In content: a name under content/templates/, or an object written in place
/// (which may `use` a template `with` parameters). The paths in it reach only its own objects.
class Template {
public:
    Template() = default;
    explicit Template(std::string name);
    /// For on-demand loading.
    static std::shared_ptr<Template> Load(const std::string& name);
    void ReadFrom(const Node& node, const ReadContext& context);

    explicit operator bool() const { return static_cast<bool>(source_); }

    /// A copy at the template's own local transform; without a parent, in the active scene.
    /// `prepare` sees it before `OnCreate` and `OnEnable`, which both run before this returns.
    Ref<Object> Make(Ref<Object> parent = {}, const std::function<void(Object&)>& prepare = {}) const;
    /// A copy at a world position.
    Ref<Object> MakeAt(Vec3 position, Ref<Object> parent = {}) const;

private:
    Node source_;
    mutable Node resolved_;
};

}  // namespace nuvi
