#pragma once

#include "platform/core/node.h"
#include "platform/scene/scenes.h"

namespace nuvi {

/// Turns the descriptions in scene and template files into objects. docs/scenes.md gives their form.
class Builder {
public:
    /// Reads a scene's files ahead of building it, and gives the descriptions of its roots.
    static const std::vector<Node>& Prepare(const std::string& scene);
    /// A scene with all references resolved and nothing active yet.
    static std::unique_ptr<Scene> BuildScene(const std::string& name);

    /// The path, within the content, of the template that `name` names. Fails when there is none.
    static std::string TemplateFile(const Node& name);
    /// An object's description with every `use`, `with` and `set` in it worked in.
    static Node Resolve(const Node& object);
    static Ref<Object> Make(const Node& resolved, Ref<Object> parent, const std::function<void(Object&)>& prepare);
    /// Builds a description and throws it away, to find its faults.
    static void Check(const Node& resolved);

private:
    struct Unread {
        Component* component;
        Node fields;
    };

    explicit Builder(Scene& scene) : scene_(scene) {}
    Object& AddObject(const Node& node, Object* parent);
    void AddComponents(Object& object, const std::string& typeName, const Node& fields);
    void ReadFields() const;

    Scene& scene_;
    Layer rootLayer_;
    std::vector<Unread> unread_;
};

}  // namespace nuvi
