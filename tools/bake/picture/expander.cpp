/*
 * Unfolds a drawing in one walk from top to bottom, where Add decides what an element becomes and
 * appends none, one or several elements to `out`. The scope carries the parameters, the slot and
 * the depth: passed on by reference it lets a <let> affect later siblings, and copied it keeps
 * changes inside. The defs and the random numbers belong to the Expander and last for the whole
 * walk, so a <def> must come before its first use.
 */
#include "bake/picture/expander.h"

#include <algorithm>

namespace nuvi::bake {
namespace {

// Counts nested uses of defs and includes, not plain nesting of elements. Without the limit a
// <def> that uses itself would recurse until the stack ran out.
constexpr int kDeepest = 40;

bool IsVariant(const Element& element) { return element.tag == "variant"; }

/// The element's name: its first word, or else the attribute.
std::string NameOf(const Element& element, const std::string& attribute) {
    const std::string name = element.words.empty() ? element.Get(attribute) : element.words[0];
    if (name.empty()) element.place.Fail(fmt::format("<{}> needs a name", element.tag));
    return name;
}

}  // namespace

std::vector<Element> Expander::Expand(const Element& root) {
    Scope scope;
    std::vector<Element> out;
    Add(root, scope, out);
    return out;
}

// Text, attributes and words are worked out in this order from one run of random numbers, so
// reordering these steps changes every drawing that uses `rand` in more than one of them.
Element Expander::Head(const Element& source, const Scope& scope) {
    Element head = MakeElement(source.tag, source.attributes);
    head.place = source.place;
    source.place.Blame([&] {
        head.text = Substitute(source.text, scope.parameters, random_);
        for (auto& [name, value] : head.attributes) value = Substitute(value, scope.parameters, random_);
        for (const std::string& word : source.words) head.words.push_back(Substitute(word, scope.parameters, random_));
    });
    return head;
}

void Expander::Add(const Element& source, Scope& scope, std::vector<Element>& out) {
    if (scope.depth > kDeepest) source.place.Fail("a <def> or an <include> uses itself");
    // Stored as written, before any substitution, so that its $names are worked out anew at each
    // use. A later <def> of the same name replaces this one.
    if (source.tag == "def") {
        defs_[NameOf(source, "id")] = source;
        return;
    }
    // Comes before Head, because the element's own values may use parameters that its variants
    // set.
    if (std::ranges::any_of(source.children, IsVariant)) return AddVariants(source, scope, out);

    Element head = Head(source, scope);
    // Only an empty text or exactly "0" leaves the element out. Its values are already worked out
    // by now, so an unknown $name fails even here.
    if (const auto condition = head.Take("if"); condition && (condition->empty() || condition == "0")) return;
    // Each named thing has its own run of random numbers, so that editing one leaves the others as they were.
    if (head.Has("id") && scope.depth == 0) random_.seed(std::stoul(Hash(head.Get("id")).substr(0, 7), nullptr, 16));

    if (head.tag == "let") {
        // Head has finished with all the values, so one <let> cannot use a name that it sets
        // itself.
        for (const auto& [name, value] : head.attributes) scope.parameters[name] = value;
    } else if (head.tag == "include") {
        AddInclude(head, scope, out);
    } else if (head.tag == "repeat") {
        AddRepeat(std::move(head), source, scope, out);
    } else if (head.tag == "slot") {
        // The slot's elements are already unfolded and are copied for each <slot/>. Outside a
        // <def> there is no slot and nothing is added.
        if (scope.slot) out.insert(out.end(), scope.slot->begin(), scope.slot->end());
    } else if (defs_.contains(head.tag)) {
        out.push_back(UseDef(std::move(head), source, scope));
    } else {
        // The copy ends with this element, so a <let> among the children does not reach its
        // siblings.
        Scope inner = scope;
        AddChildren(source, inner, head.children);
        out.push_back(std::move(head));
    }
}

void Expander::AddChildren(const Element& source, Scope& scope, std::vector<Element>& out) {
    for (const Element& child : source.children) Add(child, scope, out);
}

// The first variant supplies defaults for the rest: after a="1" b="2", a variant with b="3" gets a
// 1 and b 3.
void Expander::AddVariants(const Element& source, const Scope& scope, std::vector<Element>& out) {
    Element plain = source;
    std::erase_if(plain.children, IsVariant);
    std::optional<Parameters> first;
    for (const Element& child : source.children) {
        if (!IsVariant(child)) continue;
        const Element variant = Head(child, scope);
        if (!first) first = variant.attributes;
        Scope inner = scope;
        for (const auto& [name, value] : *first) inner.parameters[name] = value;
        for (const auto& [name, value] : variant.attributes) inner.parameters[name] = value;
        plain.attributes["variant"] = NameOf(variant, "id");
        // Starts each variant from the same random numbers, so that they differ by their
        // parameters and not by chance.
        random_.seed();
        Add(plain, inner, out);
    }
}

void Expander::AddInclude(const Element& head, Scope& scope, std::vector<Element>& out) {
    const fs::path name = fs::path(NameOf(head, "href")).replace_extension(kDrawingExtension);
    if (!name.filename().string().starts_with('_')) head.place.Fail("the name of an included file starts with _");
    fs::path file = fs::path(head.place.file).parent_path() / name;
    if (!fs::exists(file)) file = artFolder_ / name;
    const Element included = head.place.Blame([&] { return ParseMarkup(ReadFile(file), file); });
    // The caller's own scope is used, so a <let> in the included file holds after the <include> as
    // well. That is why the depth must be put back.
    ++scope.depth;
    AddChildren(included, scope, out);
    --scope.depth;
}

void Expander::AddRepeat(Element head, const Element& source, const Scope& scope, std::vector<Element>& out) {
    const std::string counter = head.Take("as").value_or("i");
    std::optional<size_t> count;
    // A negative count becomes 0 before it turns into an unsigned number, and a fraction is cut
    // off, so 2.7 gives two rounds.
    if (!head.words.empty()) count = head.place.Blame([&] { return std::max(0.0, ParseNumber(head.words[0])); });
    std::map<std::string, std::vector<std::string>> lists;
    size_t longest = 0;
    for (const auto& [name, value] : head.attributes) {
        // With a '|' the list is split there instead, so that "1 2|3 4" has two items. An empty
        // list is refused because its size is a divisor below.
        lists[name] = value.find('|') == std::string::npos ? Split(value) : Split(value, "|");
        if (lists[name].empty()) head.place.Fail(fmt::format("the list '{}' is empty", name));
        longest = std::max(longest, lists[name].size());
    }
    if (!count && lists.empty()) head.place.Fail("<repeat> needs a count or a list");
    for (size_t i = 0; i < count.value_or(longest); ++i) {
        Scope inner = scope;
        inner.parameters[counter] = std::to_string(i);
        // Shorter lists start over: three items in five rounds give items 0 1 2 0 1. A list named
        // like the counter replaces it.
        for (const auto& [name, list] : lists) inner.parameters[name] = list[i % list.size()];
        AddChildren(source, inner, out);
    }
}

Element Expander::UseDef(Element head, const Element& source, const Scope& scope) {
    // A copy, since unfolding may meet a <def> of the same name and overwrite the stored one.
    const Element def = defs_.at(head.tag);
    std::vector<Element> slot;
    Scope inner = scope;
    // The content of the use is unfolded in the caller's scope, so its $names mean what they mean
    // there and not what the <def> sets.
    AddChildren(source, inner, slot);

    inner = {scope.parameters, &slot, scope.depth + 1};
    for (const auto& [name, otherwise] : Head(def, scope).attributes) {
        // Attributes that the <def> names are taken off as parameters, and the others stay on the
        // group. With size="10" on the <def>, a use with size="4" x="5" gives $size 4 and a <g>
        // with x="5".
        if (name != "id") inner.parameters[name] = head.Take(name).value_or(otherwise);
    }
    head.tag = "g";
    AddChildren(def, inner, head.children);
    return head;
}

}  // namespace nuvi::bake
