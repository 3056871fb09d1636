#pragma once

#include <map>

#include "bake/core/files.h"
#include "bake/core/text.h"

namespace nuvi::bake {

/// An element of a drawing, or, without a tag, a piece of text that is written out as it stands.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    /// Values without a name, as in <circle 0 0 40 peach soft/>.
    std::vector<std::string> words;
    std::vector<Element> children;
    std::string text;
    Place place;

    bool Has(const std::string& name) const { return attributes.contains(name); }
    std::string Get(const std::string& name, const std::string& otherwise = {}) const;
    /// Removes the attribute and gives its value.
    std::optional<std::string> Take(const std::string& name);
    /// Removes the word, or the attribute of that name, and tells whether it was there.
    bool TakeFlag(const std::string& name);
};

Element MakeElement(std::string tag, std::map<std::string, std::string> attributes = {},
                    std::vector<Element> children = {});
Element MakeText(std::string text);

/// Reads XML in which, as in HTML, a value needs no quotes unless it holds blanks, and need not have a name.
Element ParseMarkup(std::string_view source, const std::string& file);

std::string OpeningTag(const Element& element);
std::string ToXml(const Element& element);

}  // namespace nuvi::bake
