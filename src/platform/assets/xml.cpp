/*
 * Turns XML text into a tree of plain `XmlElement` values that own their strings, so nothing
 * refers to the pugixml document once `ParseXml` returns. `Convert` copies the tree recursively,
 * and `Number` builds on `Attribute` to read values.
 */
#include "platform/assets/xml.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "platform/core/log.h"

namespace nuvi {
namespace {

/// Keeps a damaged file from exhausting the stack.
constexpr int kMaxDepth = 64;

bool Convert(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 0, so 65 nested levels pass and the 66th fails the whole document.
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    // This takes only the first run of text directly inside the element; text after a child
    // element is left out.
    element.text = node.child_value();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!Convert(child, element.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

}  // namespace

std::string XmlElement::Attribute(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

std::optional<float> XmlElement::Number(std::string_view attribute) const {
    const std::string digits = Attribute(attribute);
    const char* end = digits.data() + digits.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole value must be a number: "12px" stops early and an empty string is an error.
    // `from_chars` accepts "inf" and "nan", hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    XmlElement root;
    if (result && Convert(document.document_element(), root, 0)) return root;
    log::Warn("Unreadable XML: {}", result ? "nested too deeply" : result.description());
    return std::nullopt;
}

}  // namespace nuvi
