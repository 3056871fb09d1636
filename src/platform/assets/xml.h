#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvi {

/// An XML element with all that is inside it.
struct XmlElement {
    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    /// In document order.
    std::vector<XmlElement> children;

    /// Empty when there is no such attribute.
    std::string Attribute(std::string_view attribute) const;
    /// Nothing when the attribute is absent or is not a decimal number.
    std::optional<float> Number(std::string_view attribute) const;
};

/// The root element of a document; nothing, with a line in the log, when the text is not well-formed.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace nuvi
