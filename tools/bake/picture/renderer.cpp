// The SVG library runs every step of every filter over its whole viewport, and takes the viewport's edge for the
// edge of a shape. So a drawing is cut into layers, and each filtered one gets a viewport that just fits it.
#include "bake/picture/renderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/picture/font.h"

namespace nuvi::bake {
namespace {

/// Taken as the reach of a filter that a drawing defines for itself.
constexpr const char* kUnknownReach = "60";
// Counts steps from a <use> to its target, not nesting, so a loop ends in an error instead of
// endless recursion.
constexpr int kDeepestReference = 64;

bool IsProp(const Element& element) { return element.Get("id").starts_with(kPropIdPrefix); }

/// How much the element's own transform may enlarge it.
double ScaleOf(const Element& element) {
    const std::string transform = element.Get("transform");
    double scale = 1;
    // Scales multiply, each by its larger axis: "scale(2 3)scale(.5)" gives 1.5. Signs are
    // dropped, so a mirroring counts as 1.
    for (size_t at = 0; (at = transform.find("scale(", at)) != std::string::npos;) {
        at += std::strlen("scale(");
        double largest = 0;
        for (const double factor : ParseNumbers(transform.substr(at, transform.find(')', at) - at)))
            largest = std::max(largest, std::abs(factor));
        scale *= largest;
    }
    return scale;
}

/// How far beyond its shapes the element's filters paint or look; nothing if it needs no surface of its own.
std::optional<double> ReachOf(const Element& element, const Definitions& definitions, int depth = 0) {
    if (depth > kDeepestReference) throw std::runtime_error("a <use> leads back to itself");
    if (element.tag == "defs") return std::nullopt;
    // A prop's markup is held as raw text, so filters inside it cannot be found by walking the
    // tree; it gets a fixed reach instead.
    if (IsProp(element)) return 1;
    std::optional<double> inner;
    double own = 0;
    // An empty optional is less than any value, so `inner` stays empty only if no child has a
    // reach.
    for (const Element& child : element.children) inner = std::max(inner, ReachOf(child, definitions, depth));
    for (const std::string& id : ReferencesOf(element)) {
        const Element& target = definitions.at(id);
        if (element.tag == "use" && element.Get("href") == '#' + id) inner = ReachOf(target, definitions, depth + 1);
        if (target.tag == "filter") own = ParseNumber(target.Get("reach", kUnknownReach));
    }
    if (!inner && !element.Has("filter") && !element.Has("mask") && !element.Has("opacity")) return std::nullopt;
    // Reaches add up, because the filter works on what the children have already spread: a child's
    // 10 under a filter's 5, in a group scaled by 2, gives 30. A mask or opacity adds nothing but
    // still asks for a surface.
    return (inner.value_or(0) + own) * ScaleOf(element);
}

/// Elements that are drawn in one go, inside copies of the groups that held them.
struct Layer {
    Element content;
    // Empty for plain shapes, which are drawn over the whole picture.
    std::optional<double> reach;
};

void CutIntoLayers(const Element& element, const Definitions& definitions, std::vector<Layer>& layers) {
    const auto reach = ReachOf(element, definitions);
    const bool drawnAsOne =
        element.Has("filter") || element.Has("mask") || element.Has("opacity") || element.Has("style");
    // A group with an effect of its own must stay whole. Cut up, its opacity would act on each
    // piece, and overlapping shapes would show through one another.
    if (!reach || element.tag != "g" || drawnAsOne) {
        layers.push_back({element, reach});
        return;
    }
    std::vector<Layer> inner;
    for (const Element& child : element.children) CutIntoLayers(child, definitions, inner);
    bool lastIsPlain = false;
    for (Layer& layer : inner) {
        // Neighbouring plain layers join, and one with a reach stands alone, which keeps the order
        // of painting: plain, plain, filtered, plain gives three layers. Each gets the group's
        // attributes, so transform and inherited paints still hold.
        if (layer.reach || !lastIsPlain) layers.push_back({MakeElement("g", element.attributes), layer.reach});
        // The reach was found inside the group, so the group's own scale is still to be applied.
        if (layer.reach) *layers.back().reach *= ScaleOf(element);
        layers.back().content.children.push_back(std::move(layer.content));
        lastIsPlain = !layer.reach;
    }
}

class Document {
public:
    Document(const Element& content, const Definitions& all, std::string_view rootAttributes,
             std::string_view style = {}) {
        InstallFont();
        Definitions used;
        CollectDefinitions(content, all, used);
        std::string definitions;
        for (const auto& [id, definition] : used) {
            definitions += ToXml(definition);
            hasProps_ |= IsProp(definition);
        }
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" {} stroke-linecap="round" stroke-linejoin="round" font-family="'{}'" )"
            R"(font-weight="800" text-anchor="middle"><style>{}</style><defs>{}</defs><g id="whole-layer">{}</g></svg>)",
            rootAttributes, kFontFamily, style, definitions, ToXml(content));
        // On failure the library gives no handle, so the throw from Check leaves nothing to
        // release, although the destructor will not run.
        GError* error = nullptr;
        handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        Check(error);
    }
    // A copy would release the same handle a second time.
    Document(const Document&) = delete;
    ~Document() { g_object_unref(handle_); }

    Box Ink() const {
        // Measure gives the root no viewBox, so the ink comes back in the drawing's own units.
        // "whole-layer" is the id of the group that the constructor puts around the content.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_, "#whole-layer", &viewport, &ink, nullptr, &error);
        Check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    void Draw(const Canvas& canvas, const RsvgRectangle& viewport) const {
        if (!hasProps_) return Render(canvas, viewport);
        // The props' own filters leave stairs on their edges unless they are drawn larger.
        const Canvas large(static_cast<int>(viewport.width) * 2, static_cast<int>(viewport.height) * 2);
        Render(large, {0, 0, viewport.width * 2, viewport.height * 2});
        cairo_t* pen = canvas.Pen();
        // Move first, then scale: with viewport.x at 5, pixel 20 of the large canvas lands at 15.
        // The other order would halve the 5 as well.
        cairo_translate(pen, viewport.x, viewport.y);
        cairo_scale(pen, 0.5, 0.5);
        cairo_set_source_surface(pen, large.Surface(), 0, 0);
        cairo_paint(pen);
        // Keeps the shift and the scale from carrying over to what this pen draws next.
        cairo_identity_matrix(pen);
    }

private:
    void Render(const Canvas& canvas, const RsvgRectangle& viewport) const {
        GError* error = nullptr;
        rsvg_handle_render_document(handle_, canvas.Pen(), &viewport, &error);
        Check(error);
    }

    static void Check(GError* error) {
        if (!error) return;
        // Copied, since freeing the error frees its message too.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }

    RsvgHandle* handle_ = nullptr;
    bool hasProps_ = false;
};

Box Measure(const Element& content, double reach, const Definitions& definitions) {
    // Style rules win over presentation attributes, so this measures the bare shapes without their
    // effects. What the effects add comes in through `reach`: ink 100 wide with a reach of 10
    // gives a box 124 wide.
    const Box ink = Document(content, definitions, "", "*{filter:none;mask:none;opacity:1}").Ink();
    const double margin = reach + 2;
    return {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
}

}  // namespace

Box MeasureDrawing(const Drawing& drawing) {
    return Measure(drawing.body, ReachOf(drawing.body, drawing.definitions).value_or(0), drawing.definitions);
}

Image RenderDrawing(const Drawing& drawing, const Box& box, int width, int height) {
    const double scaleX = width / box.width, scaleY = height / box.height;
    std::vector<Layer> layers;
    CutIntoLayers(drawing.body, drawing.definitions, layers);
    const Canvas canvas(width, height);
    for (const Layer& layer : layers) {
        double left = 0, top = 0, right = width, bottom = height;
        if (layer.reach) {
            const Box ink = Measure(layer.content, *layer.reach, drawing.definitions);
            // Shapes outside the picture can still shine into it, but only from within their
            // reach. At 2 pixels a unit, a reach of 10 lets the viewport begin 20 pixels left of
            // the picture, and no further.
            const double beyond = *layer.reach * scaleX;
            left = std::floor(std::max(-beyond, (ink.x - box.x) * scaleX));
            top = std::floor(std::max(-beyond, (ink.y - box.y) * scaleY));
            right = std::ceil(std::min(width + beyond, (ink.x + ink.width - box.x) * scaleX));
            bottom = std::ceil(std::min(height + beyond, (ink.y + ink.height - box.y) * scaleY));
            // The layer lies wholly outside, and an empty viewport could not be drawn.
            if (right <= left || bottom <= top) continue;
        }
        // Turns the rounded pixel edges back into drawing units, so rounding does not shift the
        // layer: a left edge of -20 at 2 pixels a unit is box.x - 10.
        const std::string view =
            fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", box.x + left / scaleX,
                        box.y + top / scaleY, (right - left) / scaleX, (bottom - top) / scaleY);
        Document(layer.content, drawing.definitions, view).Draw(canvas, {left, top, right - left, bottom - top});
    }
    return canvas.ToImage();
}

}  // namespace nuvi::bake
