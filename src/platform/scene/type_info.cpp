/*
 * Looks up fields, operations and component types by name, and turns nodes of content into calls
 * through the function pointers that a `TypeInfo` holds. Reading and binding share one linear
 * search, and a miss fails at the node in question with a list of the names that exist. The
 * registry keeps two indexes, by name and by C++ type, onto the same `TypeInfo` objects; it stores
 * only their addresses, so they must outlive it.
 */
#include "platform/scene/type_info.h"

#include "platform/core/names.h"

namespace nuvi {
namespace {

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    return found == list.end() ? nullptr : &*found;
}

template <class Info>
std::string NamesOf(const std::vector<Info>& list) {
    std::vector<std::string_view> names;
    for (const Info& info : list) names.push_back(info.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    return FindNamed(operations, operation);
}

void TypeInfo::ReadFields(void* owner, const Node& node, const ReadContext& context) const {
    // The first field takes the scalar whole, so reordering `fields` changes what such content
    // means.
    if (node.IsScalar() && !fields.empty()) return fields.front().read(owner, node, context);
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* field = FindField(key);
        if (!field) value.Fail(fmt::format("{} has no field '{}'; it has {}", name, key, NamesOf(fields)));
        field->read(owner, value, context);
    }
}

BoundCall TypeInfo::Bind(const Node& operation, std::span<const Node> arguments, const ReadContext& context) const {
    const OperationInfo* info = FindOperation(operation.Text());
    if (!info)
        operation.Fail(fmt::format("{} has no operation '{}'; it has {}", name, operation.Text(), NamesOf(operations)));
    // Checked before `bind` runs, so a binder can count on exactly `arity` arguments.
    if (info->arity != arguments.size()) {
        operation.Fail(
            fmt::format("{}.{} takes {} arguments, not {}", name, info->name, info->arity, arguments.size()));
    }
    return info->bind(arguments, context);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Of(const std::type_info& type) const {
    const auto found = byType_.find(type);
    if (found == byType_.end()) throw std::logic_error("the component type " + TypeName(type) + " is not registered");
    return *found->second;
}

void TypeRegistry::Insert(const std::type_info& type, const TypeInfo& info) {
    // `try_emplace` leaves an earlier entry alone and returns it. Adding the same type twice
    // therefore passes, while another type of the same name throws before `byType_` is touched.
    if (byName_.try_emplace(info.name, &info).first->second != &info) {
        throw std::logic_error("two component types are called " + info.name);
    }
    byType_[type] = &info;
}

}  // namespace nuvi
