/*
 * Builds SVG filters from a table of effects, each a template of filter primitives with a usual
 * size and colour. MakeEffect copies a row, lets the settings replace its size or colour, and
 * fills in the template with offsets that are fractions of the size. Effects that paint behind the
 * element share a closing piece, kPaintBehind. The order of the table is also the order that
 * EffectNames reports.
 */
#include "bake/picture/effects.h"

#include <algorithm>

#include "bake/picture/paint.h"

namespace nuvi::bake {
namespace {

// The blurred shape is moved up and to the right, and colour is kept where the moved blur is
// missing but the shape is present, which leaves a shade along the lower left edge. The same blur
// moved down and to the left leaves a white band at the upper right.
constexpr std::string_view kSoft = R"(
    <feGaussianBlur in="SourceAlpha" stdDeviation="{size}" result="blur"/>
    <feOffset in="blur" dx="{across}" dy="-{down}" result="up"/>
    <feFlood flood-color="{colour}"/>
    <feComposite in2="up" operator="out"/>
    <feComposite in2="SourceAlpha" operator="in" result="shade"/>
    <feOffset in="blur" dx="{lightAcross}" dy="{lightDown}" result="down"/>
    <feFlood flood-color="#fff" flood-opacity=".62"/>
    <feComposite in2="down" operator="out"/>
    <feComposite in2="SourceAlpha" operator="in" result="light"/>
    <feBlend in="shade" in2="SourceGraphic" mode="multiply" result="shaded"/>
    <feComposite in="light" in2="shaded" operator="atop"/>)";

// The blur moves the way it does for the light of kSoft, but the band it leaves is painted in the
// shade colour, so the upper right edge darkens and the shape looks sunken.
constexpr std::string_view kInset = R"(
    <feGaussianBlur in="SourceAlpha" stdDeviation="{size}"/>
    <feOffset dx="{lightAcross}" dy="{lightDown}" result="down"/>
    <feFlood flood-color="{colour}"/>
    <feComposite in2="down" operator="out"/>
    <feComposite in2="SourceGraphic" operator="atop"/>)";

constexpr std::string_view kBlur = R"(<feGaussianBlur stdDeviation="{size}"/>)";

constexpr std::string_view kTint =
    R"(<feFlood flood-color="{colour}"/><feComposite in2="SourceGraphic" operator="atop"/>)";

// These three make the shape of something that lies behind the element.
constexpr std::string_view kRim = R"(
    <feGaussianBlur in="SourceAlpha" stdDeviation="{half}"/>
    <feComponentTransfer result="behind"><feFuncA type="linear" slope="24" intercept="-.15"/></feComponentTransfer>)";
// The slope strengthens the blur: alpha from about 0.59 upwards becomes solid, as 1 / 1.7 is
// 0.588.
constexpr std::string_view kGlow = R"(
    <feGaussianBlur in="SourceAlpha" stdDeviation="{size}"/>
    <feComponentTransfer result="behind"><feFuncA type="linear" slope="1.7"/></feComponentTransfer>)";
constexpr std::string_view kShadow = R"(
    <feGaussianBlur in="SourceAlpha" stdDeviation="{size}"/><feOffset dy="{down}" result="behind"/>)";
// Relies on an earlier primitive having the result "behind". The flood is cut to that shape, and
// the element is then laid over it.
constexpr std::string_view kPaintBehind = R"(
    <feFlood flood-color="{colour}"/><feComposite in2="behind" operator="in"/><feComposite in="SourceGraphic"/>)";

// A row of the table. The braces in `primitives` are filled by MakeEffect, so a new placeholder
// needs an argument there too.
struct Effect {
    std::string name;
    std::string_view primitives;
    double size;
    std::string colour;
    /// In multiples of the size.
    double reach;
    // Adds kPaintBehind after the primitives.
    bool behind = false;
};

// Reach has to cover the blur and any offset. A glow gets three deviations, while a shadow also
// drops by 1.1 sizes and so has 4.2. Moving a row changes how effects stack on an element that has
// several.
const std::vector<Effect> kEffects = {
    {"tint", kTint, 0, "ink", 0},
    {"soft-large", kSoft, 24, "shade/42", 3.5},
    {"soft", kSoft, 11, "shade/42", 3.5},
    {"soft-small", kSoft, 4, "shade/42", 3.5},
    {"inset", kInset, 8, "shade/45", 3.5},
    {"haze", kBlur, 12, "white", 3},
    {"rim", kRim, 10, "white", 1.6, true},
    {"glow", kGlow, 16, "sun+40", 3, true},
    {"shadow", kShadow, 9, "shade/32", 4.2, true},
};

}  // namespace

std::span<const std::string> EffectNames() {
    // Static, because the returned span only points at the list.
    static const auto names = [] {
        std::vector<std::string> list;
        for (const Effect& effect : kEffects) list.push_back(effect.name);
        return list;
    }();
    return names;
}

// The name must be one that EffectNames gives.
Element MakeEffect(const std::string& name, const std::string& settings, bool mirrored) {
    Effect effect = *std::ranges::find(kEffects, name, &Effect::name);
    // Numbers and colours may come in either order, and the last of each kind wins. For "glow",
    // the setting "6" keeps the usual colour and gives a reach of 6 * 3 = 18.
    for (const std::string& word : Split(settings, " ,")) {
        if (const auto size = ToNumber(word))
            effect.size = std::abs(*size);
        else
            effect.colour = word;
    }
    const double size = effect.size;
    // Only the sideways offsets change sign. At size 11 the shade moves by 6.05 across, or -6.05
    // when mirrored, and 12.1 up in both cases.
    const double side = mirrored ? -size : size;
    // A template may leave arguments unused, as kBlur does with all but the size. The id below is
    // a hash of the filled text, so equal settings give the same id and different looks get
    // different ones.
    const std::string primitives = fmt::format(
        fmt::runtime(std::string(effect.primitives).append(effect.behind ? kPaintBehind : "")), fmt::arg("size", size),
        fmt::arg("half", size * 0.55), fmt::arg("colour", ResolveColour(effect.colour)),
        fmt::arg("across", side * 0.55), fmt::arg("down", size * 1.1), fmt::arg("lightAcross", side * -0.5),
        fmt::arg("lightDown", size * 0.8));
    // The region is everywhere, since one relative to the shape's box is empty for a straight line. What it costs
    // is bounded by the tile that the element is drawn on.
    return MakeElement("filter",
                       {{"id", name + '-' + Hash(primitives)},
                        {"reach", FormatNumber(size * effect.reach)},
                        {"filterUnits", "userSpaceOnUse"},
                        {"x", "-20000"},
                        {"y", "-20000"},
                        {"width", "40000"},
                        {"height", "40000"},
                        {"color-interpolation-filters", "sRGB"}},
                       {MakeText(primitives)});
}

}  // namespace nuvi::bake
