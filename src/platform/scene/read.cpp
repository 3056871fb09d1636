#include "platform/scene/read.h"

#include <charconv>

#include "platform/assets/content.h"
#include "platform/scene/scenes.h"

namespace nuvi {
namespace {

template <class Vector>
void ReadVector(const Node& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector{node.Float()};
        return;
    }
    const int count = static_cast<int>(node.Items().size());
    // A list may be shorter than the vector: [3, 4] read into a Vec3 sets x and y and leaves z as
    // it was.
    if (count < 2 || count > Vector::length()) node.Fail(fmt::format("expected 2 to {} numbers", Vector::length()));
    for (int axis = 0; axis < count; ++axis) value[axis] = node.Items()[axis].Float();
}

Color ReadColor(const Node& node) {
    const std::vector<std::string> words = SplitWords(node.Text());
    if (words.empty() || words.size() > 2) node.Fail("expected a colour");
    std::string hex = words[0];
    if (!hex.starts_with('#')) {
        const Node named = Content::Yaml("palette.yaml")[hex];
        if (!named) node.Fail("'" + hex + "' is no colour of the palette");
        // The palette's text is not looked up again, so an entry has to hold the hex form itself.
        hex = named.Text();
    }
    // Short forms are widened step by step: "#f80" becomes "#ff8800", then "#ff8800ff", which is
    // opaque.
    if (hex.size() == 4) hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() == 7) hex += "ff";
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // from_chars stops at the first character that is no hex digit, so comparing its end rejects
    // text such as "#12g45678", which has the right length.
    if (hex.size() != 9 || std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) node.Fail("expected a colour");
    Color color = Color{bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255} / 255.0f;
    // The extra alpha multiplies the one in the colour: "#ff000080 0.5" gives 128 / 255 * 0.5,
    // about 0.25.
    if (words.size() == 2) color.a *= node.WithText(words[1]).Float();
    return color;
}

std::string Simplified(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        // The cast matters because tolower is undefined for negative char values. "Top-Left" and
        // "top_left" both become "topleft".
        if (c != '-' && c != '_') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain;
}

/// Finds the shallowest matches of a path in some trees.
struct NearestSearch {
    std::string_view path;
    // Held by reference, so the caller's function must outlive the search. An empty one accepts
    // every object.
    const std::function<bool(const Object&)>& test;
    std::vector<Object*> found;
    int foundDepth = std::numeric_limits<int>::max();

    void Look(Object& object, int depth, const Object* searched) {
        // `searched` is a subtree that an earlier call has covered. Matches at the same depth
        // still get through, so that the caller can notice an ambiguous path.
        if (&object == searched || depth > foundDepth) return;
        if (object.PathEndsWith(path) && (!test || test(object))) {
            // The walk goes depth first, so a match at depth 2 may turn up before one at depth 1,
            // which then replaces it. Below a match nothing is searched, since it would be deeper.
            if (depth < foundDepth) found.clear();
            foundDepth = depth;
            return found.push_back(&object);
        }
        for (const Ref<Object>& child : object.Children()) Look(*child, depth + 1, searched);
    }
};

}  // namespace

void Read(const Node& node, bool& value, const ReadContext&) { value = node.Bool(); }
void Read(const Node& node, int& value, const ReadContext&) { value = node.Int(); }
void Read(const Node& node, float& value, const ReadContext&) { value = node.Float(); }
void Read(const Node& node, std::string& value, const ReadContext&) { value = node ? node.Text() : ""; }
void Read(const Node& node, Node& value, const ReadContext&) { value = node; }
void Read(const Node& node, Vec2& value, const ReadContext&) { ReadVector(node, value); }
void Read(const Node& node, Vec3& value, const ReadContext&) { ReadVector(node, value); }
void Read(const Node& node, Layer& value, const ReadContext&) { value = Layer{node.Text()}; }

void Read(const Node& node, Vec4& value, const ReadContext&) {
    if (node.IsScalar() && !node.IsNumber()) {
        value = ReadColor(node);
        return;
    }
    // ReadVector leaves the fourth axis alone for three numbers, so alpha is made opaque first. A
    // single number fills all four axes, alpha included.
    if (node.IsList() && node.Items().size() == 3) value.a = 1;
    ReadVector(node, value);
}

void Read(const Node& node, LayerMask& value, const ReadContext& context) {
    value.bits = 0;
    // Names apply in order, so a later one overrides: "all" followed by "-X" leaves X out, while
    // "-X" followed by "all" has it in.
    for (const std::string& name : ReadAs<std::vector<std::string>>(node, context)) {
        if (name.starts_with('-')) {
            value.bits &= ~LayerMask::Of(Layer{name.substr(1)}).bits;
        } else {
            value.bits |= name == "all" ? LayerMask{}.bits : LayerMask::Of(Layer{name}).bits;
        }
    }
}

int ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    if (node.IsNumber()) return node.Int();
    const std::string wanted = Simplified(node.Text());
    std::string known;
    for (size_t i = 0; i < names.size(); ++i) {
        // An empty name is a gap in the numbering. Skipping it keeps empty text from matching it,
        // while the names after it keep their positions.
        if (names[i].empty()) continue;
        if (Simplified(names[i]) == wanted) return static_cast<int>(i);
        known.append(" ").append(names[i]);
    }
    node.Fail(fmt::format("'{}' is not one of{}", node.Text(), known));
}

Object& ResolveObject(const Node& path, const ReadContext& context, const std::function<bool(const Object&)>& test,
                      std::string_view wanted) {
    const std::string& text = path.Text();
    if (!context.scope) path.Fail("no object can be named here");
    if (text == "." || text == "..") {
        Object* object = text == "." ? context.scope : context.scope->Parent().Pointer();
        if (!object || (test && !test(*object))) path.Fail(fmt::format("there is no {} at '{}'", wanted, text));
        return *object;
    }

    NearestSearch search{text, test};
    const Object* searched = nullptr;
    // Climbs from the scope to its root and stops at the first level with a match, so a deep match
    // below the scope beats a shallow one elsewhere under its parent. Depth counts from `around`.
    for (Object* around = context.scope; around && search.found.empty(); around = around->Parent().Pointer()) {
        search.Look(*around, 0, searched);
        searched = around;
    }
    if (search.found.empty()) {
        // By now `searched` is the root above the scope, which is skipped. The other roots share
        // one depth limit, so the shallowest match among them all wins.
        for (const Ref<Object>& root : context.scope->OwningScene().roots) search.Look(*root, 0, searched);
    }
    if (search.found.empty()) path.Fail(fmt::format("there is no {} at '{}'", wanted, text));
    if (search.found.size() > 1) {
        path.Fail(fmt::format("'{}' could be {} or {}", text, search.found[0]->Path(), search.found[1]->Path()));
    }
    return *search.found.front();
}

std::vector<Ref<Object>> ResolveObjects(const Node& path, const ReadContext& context, ObjectTest test,
                                        const std::type_info& wanted) {
    const std::string& text = path.Text();
    if (!text.ends_with("/*")) return {ResolveObject(path, context, test, TypeName(wanted))};
    std::vector<Ref<Object>> children =
        ResolveObject(path.WithText(text.substr(0, text.size() - 2)), context).Children();
    if (test) std::erase_if(children, [test](const Ref<Object>& child) { return !test(*child); });
    return children;
}

}  // namespace nuvi
