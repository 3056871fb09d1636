/*
 * Rewrites a parsed drawing, in place, from its short notation into SVG. The walk first sorts an
 * element's bare words into named attributes, then rewrites its children, and then settles
 * transform, paints, stars, props, clips and effects; each step counts on the ones before it.
 * Gradients, prop pictures, masks and filters made on the way go into one shared set of
 * definitions, and the elements keep only references to their ids.
 */
#include "bake/picture/shorthand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "bake/picture/effects.h"
#include "bake/picture/paint.h"

namespace nuvi::bake {
namespace {

/// The elements that draw, and what their values without names stand for, in order.
const std::map<std::string, std::vector<std::string>> kShapes = {
    {"circle", {"cx", "cy", "r"}},
    {"ellipse", {"cx", "cy", "rx", "ry"}},
    {"rect", {"x", "y", "width", "height", "rx"}},
    {"line", {"x1", "y1", "x2", "y2"}},
    {"path", {"d"}},
    {"polygon", {"points"}},
    {"polyline", {"points"}},
    {"star", {"cx", "cy", "r", "points", "inner"}},
    {"text", {"x", "y", "font-size"}},
    {"prop", {"name", "x", "y", "size"}},
    {"use", {"href", "x", "y"}},
    {"g", {"x", "y"}},
};

// These have no slots for bare values: a bare number on one is an error, and other words become
// its fill.
const std::set<std::string> kOtherTags = {"defs",    "symbol", "clipPath",       "mask",
                                          "pattern", "marker", "linearGradient", "radialGradient",
                                          "stop",    "filter", "tspan",          "textPath"};

/// Of the attributes above, those that a shape is invisible without.
const std::set<std::string> kNeeded = {"r", "ry", "width", "height", "d", "name", "href"};

void MoveWordsToAttributes(Element& element) {
    // A class is only another way to write words; its words come after the bare ones.
    for (const std::string& word : Split(element.Take("class").value_or(""))) element.words.push_back(word);
    for (const std::string& effect : EffectNames()) {
        const bool asFilter = element.Get("filter") == "url(#" + effect + ")" && element.Take("filter");
        // emplace keeps settings that were given as an attribute; the bare word stands for empty
        // settings.
        if (std::erase(element.words, effect) > 0 || asFilter) element.attributes.emplace(effect, "");
    }
    if (std::erase(element.words, "mirror") > 0) element.attributes["mirror"] = "0";
    if (std::erase(element.words, "clip") > 0) element.attributes["clip"] = "";

    const auto shape = kShapes.find(element.tag);
    const std::vector<std::string> slots = shape == kShapes.end() ? std::vector<std::string>() : shape->second;
    size_t next = 0;
    // Numbers fill the slots in order and other words are the fill: <circle 0 0 40 peach> gets
    // cx=0, cy=0, r=40 and fill=peach. Slots already named are not skipped, so a number that meets
    // one is an error.
    for (const std::string& word : std::exchange(element.words, {})) {
        const bool isNumber = ToNumber(word).has_value();
        // Text may take only the first slot, and only if that is still free: in <path d=... red>,
        // red is the fill.
        const bool takesText = next == 0 && !slots.empty() && !element.Has(slots[0]) &&
                               (slots.size() == 1 || slots[0] == "name" || slots[0] == "href");
        if (isNumber && next == slots.size())
            throw std::runtime_error(fmt::format("<{}> has a number too many", element.tag));
        const std::string name = isNumber || takesText ? slots[next++] : "fill";
        if (!element.attributes.emplace(name, word).second) {
            throw std::runtime_error(
                fmt::format("'{}' would be a second {} (the first is '{}')", word, name, element.Get(name)));
        }
    }
    for (const std::string& name : slots) {
        if (kNeeded.contains(name) && !element.Has(name))
            throw std::runtime_error(fmt::format("<{}> needs '{}'", element.tag, name));
        if (element.Get(name).ends_with('%')) throw std::runtime_error("shapes are measured in pixels, not per cent");
    }
}

std::string TakePosition(Element& element) {
    const double x = ParseNumber(element.Take("x").value_or("0"));
    const double y = ParseNumber(element.Take("y").value_or("0"));
    return x == 0 && y == 0 ? "" : fmt::format("translate({} {})", x, y);
}

/// Moves, then turns, then scales, whatever the order of the attributes.
void GatherTransform(Element& element) {
    std::string transform = element.Take("transform").value_or("");
    // Moved into the transform ahead of the scale. SVG itself would apply the x and y of a <use>
    // inside its transform, and so scale them too.
    if (element.tag == "g" || element.tag == "prop" || element.tag == "use") transform += TakePosition(element);
    // In a transform list the rightmost function acts first. With at=10,0 and scale=2 the point
    // (5,0) goes to (20,0), not to (30,0).
    for (const auto& [name, function] : {std::pair{"at", "translate"}, {"turn", "rotate"}, {"scale", "scale"}}) {
        if (const auto value = element.Take(name))
            transform += fmt::format("{}({})", function, fmt::join(ParseNumbers(*value), " "));
    }
    if (!transform.empty()) element.attributes["transform"] = transform;
}

/// A star whose tips and notches are rounded.
void StarToPath(Element& star) {
    const auto take = [&](const char* name, const char* otherwise) {
        return ParseNumber(star.Take(name).value_or(otherwise));
    };
    const double x = take("cx", "0"), y = take("cy", "0"), radius = take("r", "0"), inner = take("inner", ".52");
    // Even corners are tips and odd ones notches.
    const int corners = 2 * static_cast<int>(take("points", "5"));
    // The point that lies `share` of the way from one corner to the other; angle 0 points up.
    // Corner -1 works as the last notch, since its remainder is -1 and not 0.
    const auto between = [&](int from, int to, double share) {
        double px = x, py = y;
        for (const auto& [corner, weight] : {std::pair{from, 1 - share}, {to, share}}) {
            const double angle = 2 * std::numbers::pi * corner / corners;
            const double distance = weight * radius * (corner % 2 == 0 ? 1 : inner);
            px += distance * std::sin(angle);
            py -= distance * std::cos(angle);
        }
        return FormatNumber(px) + ' ' + FormatNumber(py);
    };
    std::string path;
    for (int i = 0; i < corners; ++i) {
        const double rounding = i % 2 == 0 ? 0.35 : 0.15;
        // Each corner is the control point of a curve that starts and ends on the two edges beside
        // it. Tips take 35 per cent of an edge and notches 15, so half of it stays straight.
        path += fmt::format("{}{}Q{} {}", i == 0 ? 'M' : 'L', between(i, i - 1, rounding), between(i, i, 0),
                            between(i, i + 1, rounding));
    }
    star.tag = "path";
    star.attributes["d"] = path + 'z';
}

/// Puts a group around the element. The group takes over its id and transform.
void Wrap(Element& element) {
    Element group = MakeElement("g");
    group.place = element.place;
    // With the transform on the group, a filter put there works in the same scaled and turned
    // space as the one inside.
    for (const char* name : {"id", "transform"}) {
        if (const auto value = element.Take(name)) group.attributes[name] = *value;
    }
    group.children.push_back(std::move(element));
    element = std::move(group);
}

class Rewriter {
public:
    Rewriter(const PropLibrary& props, Definitions& definitions) : props_(props), definitions_(definitions) {}

    // `mirrored` tells whether an odd number of mirrorings lies around the element; it is handed
    // on to MakeEffect.
    void Rewrite(Element& element, bool mirrored) {
        if (element.tag.empty()) return;
        // A copy, because Mirror and Wrap put another element in this one's stead while the call
        // is running.
        const Place place = element.place;
        place.Blame([&] {
            if (element.tag.starts_with("fe")) return ResolvePaints(element);
            if (!kShapes.contains(element.tag) && !kOtherTags.contains(element.tag)) {
                throw std::runtime_error(
                    fmt::format("<{}> is no element, nor a <def> made before this line", element.tag));
            }
            MoveWordsToAttributes(element);
            // Must come before the children are touched, as both halves are rewritten from the raw
            // element. Taking the attribute out first keeps Rewrite from coming back here without
            // end.
            if (const auto axis = element.Take("mirror")) return Mirror(element, ParseNumber(*axis), mirrored);

            for (Element& child : element.children) Rewrite(child, mirrored);
            GatherTransform(element);
            ResolvePaints(element);
            if (element.tag == "star") StarToPath(element);
            // Only after GatherTransform, which knows a prop by its tag; here the tag becomes "g".
            if (element.tag == "prop") PropToUse(element);
            if (element.tag == "use" && !element.Get("href").starts_with('#'))
                element.attributes["href"].insert(0, "#");
            if (const auto clip = element.Take("clip")) Clip(element, *clip);
            ApplyEffects(element, mirrored);
        });
    }

private:
    /// Returns how an attribute refers to the definition.
    std::string Define(Element definition) {
        const std::string id = definition.Get("id");
        // The first definition of an id stays and later ones are dropped, so an id has to stand
        // for its content, as the hashed ones do.
        definitions_.emplace(id, std::move(definition));
        return "url(#" + id + ")";
    }

    void Mirror(Element& element, double axis, bool mirrored) {
        Element pair = MakeElement("g");
        // The pair takes the id, or both halves would carry it.
        if (const auto id = element.Take("id")) pair.attributes["id"] = *id;
        Element twin = element;
        Rewrite(element, mirrored);
        Rewrite(twin, !mirrored);
        // Sends x to 2*axis - x: with the axis at 50, 30 lands at 70.
        pair.children = {element,
                         MakeElement("g", {{"transform", fmt::format("translate({})scale(-1 1)", 2 * axis)}}, {twin})};
        element = std::move(pair);
    }

    void ResolvePaints(Element& element) {
        if (const auto line = element.Take("line")) {
            element.attributes["stroke"] = *line;
            // An outline has no fill unless one was given.
            element.attributes.emplace("fill", "none");
        }
        // Colour and width may come in either order: "ink 4" sets stroke to ink and stroke-width
        // to 4.
        for (const std::string& word : Split(element.Take("stroke").value_or(""), " ,")) {
            element.attributes[ToNumber(word) ? "stroke-width" : "stroke"] = word;
        }
        if (const auto dash = element.Take("dash")) element.attributes["stroke-dasharray"] = *dash;
        for (const char* name : {"fill", "stroke", "stop-color", "flood-color", "color"}) {
            // A missing paint reads as "none" and is passed over, so no attribute is added for it.
            const std::string paint = element.Get(name, "none");
            if (paint == "none" || paint == "currentColor" || paint.starts_with("url(") || paint.starts_with("rgb"))
                continue;
            const auto gradient = MakeGradient(paint);
            element.attributes[name] = gradient ? Define(*gradient) : ResolveColour(paint);
        }
    }

    void PropToUse(Element& prop) {
        const std::string name = *prop.Take("name");
        const std::string id = kPropIdPrefix + name;
        // One definition serves all uses of a prop, and its markup is read only for the first. The
        // stroke of "none" keeps a stroke around the prop from being inherited.
        if (!definitions_.contains(id))
            Define(MakeElement("g", {{"id", id}, {"stroke", "none"}}, {MakeText(props_.Markup(name))}));
        // The markup is 32 units wide, so size 64 gives scale(2) and the default 100 gives 3.125.
        const double size = ParseNumber(prop.Take("size").value_or("100"));
        prop.tag = "g";
        prop.children = {MakeElement(
            "use", {{"href", '#' + id}, {"transform", fmt::format("scale({})", size / PropLibrary::kSize)}})};
    }

    /// Clips to the shape with that id; without one, a group's first shape clips the others.
    void Clip(Element& element, const std::string& id) {
        if (id.empty() && element.children.size() < 2)
            throw std::runtime_error("'clip' needs a shape and something to clip");
        // A copy: a group's first shape is still drawn as well as clipping the others. It loses
        // its id, which would otherwise occur twice.
        Element shape = id.empty() ? element.children[0] : MakeElement("use", {{"href", '#' + id}});
        shape.Take("id");
        // A mask rather than a clip path, which could hold no group.
        const std::string whiten = Define(MakeEffect("tint", "white", false));
        // The region is fixed in user space; by default it would hang on the box of the masked
        // element.
        Element mask = MakeElement("mask",
                                   {{"maskUnits", "userSpaceOnUse"},
                                    {"x", "-20000"},
                                    {"y", "-20000"},
                                    {"width", "40000"},
                                    {"height", "40000"}},
                                   {MakeElement("g", {{"filter", whiten}}, {shape})});
        // Hashed before the id is set, so equal clips get the same id and share one mask.
        mask.attributes["id"] = "clip-" + Hash(ToXml(mask));
        if (!id.empty()) {
            element.attributes["mask"] = Define(mask);
            return;
        }
        Element clipped =
            MakeElement("g", {{"mask", Define(mask)}}, {element.children.begin() + 1, element.children.end()});
        // Of a face, an eye and a hat, the face stays as it is, and the eye and hat go into one
        // masked group.
        element.children = {element.children[0], clipped};
    }

    void ApplyEffects(Element& element, bool mirrored) {
        // Gathered first, since after a Wrap `element` is the group and no longer holds the
        // settings.
        std::vector<std::string> filters;
        for (const std::string& name : EffectNames()) {
            if (const auto settings = element.Take(name))
                filters.push_back(Define(MakeEffect(name, *settings, mirrored)));
        }
        for (const std::string& filter : filters) {
            // An element holds one filter, so each further one goes on a new group and works on
            // the result of the last. The order is that of EffectNames, not of the markup.
            if (element.Has("filter")) Wrap(element);
            element.attributes["filter"] = filter;
        }
    }

    const PropLibrary& props_;
    Definitions& definitions_;
};

}  // namespace

void ToPlainSvg(Element& element, const PropLibrary& props, Definitions& definitions) {
    Rewriter(props, definitions).Rewrite(element, false);
}

}  // namespace nuvi::bake
