/*
 * Holds the description of an object and builds copies of it on demand. ReadFrom stores the source
 * and queues a check; the first Make resolves it and keeps the result for later calls, until
 * another ReadFrom clears it.
 */
#include "platform/scene/template.h"

#include <sstream>

#include "platform/assets/content.h"
#include "platform/scene/builder.h"

namespace nuvi {

Template::Template(std::string name) { ReadFrom(Node{std::move(name)}, {}); }

std::shared_ptr<Template> Template::Load(const std::string& name) {
    std::istringstream words(name);
    std::string file;
    words >> file;
    std::vector<std::pair<std::string, Node>> arguments;
    // "door color=red size=2" gives the file "door" with color "red" and size "2". A value ends at
    // white space, and a last word without "=" is dropped.
    for (std::string key, value; std::getline(words >> std::ws, key, '=') && words >> value;) {
        arguments.emplace_back(key, Node{value});
    }
    const Node use{file};
    const auto loaded = std::make_shared<Template>();
    loaded->ReadFrom(arguments.empty() ? use : use.WithEntries({{"use", use}, {"with", use.WithEntries(arguments)}}),
                     {});
    return loaded;
}

void Template::ReadFrom(const Node& node, const ReadContext&) {
    source_ = node.IsScalar() ? node.WithEntries({{"use", node}}) : node;
    resolved_ = {};
    if (source_["use"]) Builder::TemplateFile(source_["use"]);
    // Captures a copy of the source and not `this`, so the template may be gone when the check
    // runs.
    if (source_) Content::CheckLater([source = source_] { Builder::Check(Builder::Resolve(source)); });
}

Ref<Object> Template::Make(Ref<Object> parent, const std::function<void(Object&)>& prepare) const {
    if (!source_) throw std::logic_error("made an object from a template that is not set");
    if (!resolved_) resolved_ = Builder::Resolve(source_);
    return Builder::Make(resolved_, parent, prepare);
}

Ref<Object> Template::MakeAt(Vec3 position, Ref<Object> parent) const {
    return Make(parent, [position](Object& object) { object.SetPosition(position); });
}

}  // namespace nuvi
