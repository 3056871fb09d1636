/*
 * Reads a loosely written XML dialect into a tree of elements and writes such trees out again.
 * ParseMarkup runs a recursive parser in which Children and ReadElement call each other while one
 * view of the source shrinks from the front. The source is consumed through Advance alone, which
 * counts line breaks as it goes, so a failure can name its line. Writing covers tags, attributes,
 * children and text; bare words are not printed and must have become attributes before.
 */
#include "bake/picture/markup.h"

#include <algorithm>

namespace nuvi::bake {
namespace {

class Parser {
public:
    Parser(std::string_view source, const std::string& file) : rest_(source), place_{file} {}

    // Children stops at the end or at a closing tag, so whatever is left here closes nothing. Text
    // outside the root counts as a root with an empty tag and is refused too.
    Element Document() {
        std::vector<Element> roots = Children();
        if (!rest_.empty()) place_.Fail("this closing tag closes nothing");
        if (roots.size() != 1 || roots[0].tag.empty()) place_.Fail("a drawing is one <svg> or <sheet> element");
        return std::move(roots[0]);
    }

private:
    // A count past the end, npos included, is cut to what is left, so callers may pass the result
    // of a find straight on.
    std::string_view Advance(size_t count) {
        const std::string_view passed = rest_.substr(0, count);
        place_.line += static_cast<int>(std::ranges::count(passed, '\n'));
        rest_.remove_prefix(passed.size());
        return passed;
    }

    bool Accept(std::string_view mark) { return rest_.starts_with(mark) && !Advance(mark.size()).empty(); }

    std::string Until(std::string_view mark) {
        // The mark is consumed but not returned. Nothing has been consumed when it is missing, so
        // the error names the line where the search began.
        const size_t end = rest_.find(mark);
        if (end == std::string_view::npos) place_.Fail(fmt::format("{} is missing", mark));
        return std::string(Advance(end + mark.size()).substr(0, end));
    }

    void SkipBlanks() { Advance(rest_.find_first_not_of(" \t\r\n")); }

    std::string Value() {
        if (Accept("\"")) return Until("\"");
        if (Accept("'")) return Until("'");
        size_t end = 0;
        // Blanks inside brackets do not end a value: down(red, blue) is read whole. A single slash
        // does not end it either, so peach/50/> gives peach/50.
        for (int depth = 0; end < rest_.size(); ++end) {
            const char c = rest_[end];
            depth += (c == '(' || c == '{') - (c == ')' || c == '}');
            if (depth <= 0 && (std::isspace(c) || c == '=' || c == '<' || c == '>' || rest_.substr(end, 2) == "/>"))
                break;
        }
        if (end == 0) place_.Fail("a name or value is missing, or a tag is not finished");
        if (end == rest_.size()) place_.Fail("a bracket or tag is left open");
        return std::string(Advance(end));
    }

    Element ReadElement() {
        // The opening bracket is already consumed, so the tag's name comes first.
        Element element = MakeElement(Value());
        element.place = place_;
        for (SkipBlanks(); !Accept(">"); SkipBlanks()) {
            if (Accept("/>")) return element;
            std::string word = Value();
            // No blanks may stand around the equals sign: in "r = 4" the r becomes a word and the
            // lone sign then fails as a missing name.
            if (!Accept("=")) {
                element.words.push_back(std::move(word));
            } else if (!element.attributes.emplace(word == "xlink:href" ? "href" : word, Value()).second) {
                place_.Fail(fmt::format("'{}' is given twice", word));
            }
        }
        element.children = Children();
        if (!Accept("</") || Until(">") != element.tag) {
            element.place.Fail(fmt::format("<{}> is still open at line {}", element.tag, place_.line));
        }
        return element;
    }

    std::vector<Element> Children() {
        std::vector<Element> children;
        while (!rest_.empty() && !rest_.starts_with("</")) {
            if (Accept("<!--")) {
                Until("-->");
            } else if (Accept("<?")) {
                Until("?>");
            } else if (Accept("<")) {
                children.push_back(ReadElement());
            } else if (const std::string_view text = Advance(rest_.find('<')); !Split(text).empty()) {
                // Entities are not decoded, and blanks around the text stay. Text of blanks alone
                // is dropped.
                children.push_back(MakeText(std::string(text)));
                children.back().place = place_;
            }
        }
        return children;
    }

    std::string_view rest_;
    Place place_;
};

}  // namespace

std::string Element::Get(const std::string& name, const std::string& otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : found->second;
}

std::optional<std::string> Element::Take(const std::string& name) {
    auto attribute = attributes.extract(name);
    if (!attribute) return std::nullopt;
    return std::move(attribute.mapped());
}

// Added rather than joined with ||, which would leave the attribute in place once a word was
// found.
bool Element::TakeFlag(const std::string& name) { return std::erase(words, name) + attributes.erase(name) > 0; }

Element MakeElement(std::string tag, std::map<std::string, std::string> attributes, std::vector<Element> children) {
    Element element;
    element.tag = std::move(tag);
    element.attributes = std::move(attributes);
    element.children = std::move(children);
    return element;
}

Element MakeText(std::string text) {
    Element element;
    element.text = std::move(text);
    return element;
}

Element ParseMarkup(std::string_view source, const std::string& file) { return Parser(source, file).Document(); }

std::string OpeningTag(const Element& element) {
    std::string xml = '<' + element.tag;
    // The map keeps names sorted, so equal elements give equal text, whatever order they were
    // written in.
    for (const auto& [name, value] : element.attributes) xml += fmt::format(" {}=\"{}\"", name, value);
    return xml + '>';
}

std::string ToXml(const Element& element) {
    if (element.tag.empty()) return element.text;
    std::string xml = OpeningTag(element);
    for (const Element& child : element.children) xml += ToXml(child);
    return xml + "</" + element.tag + '>';
}

}  // namespace nuvi::bake
