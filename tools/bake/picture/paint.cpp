/*
 * Turns short paint notations into SVG: a colour with adjustments becomes rgba(...), and text such
 * as down(a,b) becomes a gradient element whose stops go through the same colour rules. A colour
 * that cannot be read throws, while text that has not the form of a gradient gives nothing, so a
 * caller can ask for a gradient first and then for a colour.
 */
#include "bake/picture/paint.h"

#include <array>
#include <cmath>

#include "bake/core/build_info.h"
#include "bake/core/yaml.h"

namespace nuvi::bake {
namespace {

using Rgb = std::array<double, 3>;

const std::map<std::string, std::string>& Palette() {
    // Read once, at the first call, and shared by all threads from then on.
    static const auto palette =
        ParseYaml(fs::path(kSourceFolder) / "content/palette.yaml").as<std::map<std::string, std::string>>();
    return palette;
}

// Only what differs from SVG's defaults is given: a linear gradient runs from (0,0) to (1,0) by
// itself, so "right" needs nothing.
const std::map<std::string, Element> kGradients = {
    {"down", MakeElement("linearGradient", {{"x2", "0"}, {"y2", "1"}})},
    {"right", MakeElement("linearGradient")},
    {"slant", MakeElement("linearGradient", {{"x1", "1"}, {"x2", "0"}, {"y2", "1"}})},
    {"radial", MakeElement("radialGradient")},
};

Rgb ParseBase(const std::string& name) {
    const std::string hex = Palette().contains(name) ? Palette().at(name) : name;
    const size_t digits = hex.size() / 3;
    // Palette entries pass this check too, so each must be plain hex and not another name.
    if (!hex.starts_with('#') || (hex.size() != 4 && hex.size() != 7) ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw std::runtime_error(fmt::format("'{}' is no colour of the palette, #rgb, #rrggbb or effect", name));
    }
    Rgb rgb;
    // One digit is doubled by the factor 17: #f80 gives 15*17=255, 8*17=136 and 0.
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = std::stoi(hex.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
    return rgb;
}

}  // namespace

std::string ResolveColour(const std::string& text) {
    // Darker colours lean to violet, as the shade of the soft effects does.
    constexpr Rgb kDarkest = {0.3, 0.1, 0.35};
    // The base ends at the first of these signs, so a palette name that holds a hyphen cannot be
    // reached.
    size_t mark = text.find_first_of("+-/");
    Rgb rgb = ParseBase(text.substr(0, mark));
    double opacity = 1;
    while (mark != std::string::npos) {
        const char sign = text[mark];
        const size_t start = mark + 1;
        mark = text.find_first_of("+-/", start);
        const double share = ParseNumber(text.substr(start, mark - start)) / 100;
        if (sign == '/') {
            opacity = share;
            continue;
        }
        // Adjustments apply in turn, each to the last result. #646464-20 takes 100 a fifth of the
        // way to 30, 10 and 35, which gives 86, 82 and 87; +20 would give 131 for each.
        for (size_t i = 0; i < 3; ++i) rgb[i] = std::lerp(rgb[i], sign == '+' ? 255 : rgb[i] * kDarkest[i], share);
    }
    return fmt::format("rgba({:.0f},{:.0f},{:.0f},{})", rgb[0], rgb[1], rgb[2], FormatNumber(opacity));
}

std::optional<Element> MakeGradient(const std::string& text) {
    const size_t open = text.find('(');
    const auto kind = kGradients.find(text.substr(0, open));
    if (kind == kGradients.end() || !text.ends_with(')')) return std::nullopt;
    const auto stops = Split(text.substr(open + 1, text.size() - open - 2), ", ");
    if (stops.size() < 2) throw std::runtime_error("a gradient needs two colours or more");

    Element gradient = kind->second;
    // The same text gives the same id, so repeated gradients can share one definition.
    gradient.attributes["id"] = "gradient-" + Hash(text);
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto stop = Split(stops[i], "@");
        // Stops without a position are spread by their index: three lie at 0, 0.5 and 1. The check
        // for two stops keeps the divisor above zero.
        const double offset =
            stop.size() > 1 ? ParseNumber(stop[1]) / 100 : static_cast<double>(i) / (stops.size() - 1);
        gradient.children.push_back(
            MakeElement("stop", {{"offset", FormatNumber(offset)}, {"stop-color", ResolveColour(stop.at(0))}}));
    }
    return gradient;
}

}  // namespace nuvi::bake
