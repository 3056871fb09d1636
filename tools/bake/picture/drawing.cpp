/*
 * Turns one parsed art file into finished drawings, each a body of plain SVG with its own settings
 * and the definitions it refers to. ReadDrawings unfolds the source first, takes the settings off
 * each root, and only then converts to plain SVG, so that settings such as the pivot never reach
 * the picture. A sheet goes through ReadSheet, which repeats this for each child. SetBody comes
 * last for a sprite, since the references to collect exist only once the body is plain.
 */
#include "bake/picture/drawing.h"

#include "bake/picture/expander.h"

namespace nuvi::bake {
namespace {

// Maps each id in the tree to a full copy of its element. A later entry replaces an earlier one,
// and the element comes after its children, so the outer of two equal ids wins.
void IndexIds(const Element& element, Definitions& definitions) {
    for (const Element& child : element.children) IndexIds(child, definitions);
    if (element.Has("id")) definitions.insert_or_assign(element.Get("id"), element);
}

/// Moves what the element says about its sprite, rather than about its looks, into `drawing`.
void TakeSettings(Element& element, Drawing& drawing) {
    element.place.Blame([&] {
        element.Take("xmlns");
        element.Take("xmlns:xlink");
        if (const auto variant = element.Take("variant")) drawing.name += '/' + *variant;
        // "box" is read second, so it wins over "viewBox" when both are given.
        for (const char* name : {"viewBox", "box"}) {
            if (!element.Has(name)) continue;
            auto box = ParseNumbers(*element.Take(name));
            // Two numbers centre the box on the origin: "100 40" becomes -50 -20 100 40.
            if (box.size() == 2) box.insert(box.begin(), {box[0] / -2, box[1] / -2});
            if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
                throw std::runtime_error("a box is 'x y width height' or 'width height'");
            drawing.box = Box{box[0], box[1], box[2], box[3]};
        }
        if (const auto pivot = element.Take("pivot")) drawing.pivot = *pivot;
        if (const auto density = element.Take("density")) drawing.density = ParseNumber(*density);
        if (drawing.density && *drawing.density <= 0) throw std::runtime_error("the density must be above 0");
        if (element.TakeFlag("texture")) drawing.texture = true;
        if (const auto border = element.Take("border")) {
            const auto sides = ParseNumbers(*border);
            // Only 1, 2 or 4 sides divide 4 evenly. "8 3" is repeated as 8 3 8 3, giving 8 at left
            // and right and 3 at bottom and top.
            if (sides.empty() || 4 % sides.size() != 0)
                throw std::runtime_error("a border is 'all', 'across up' or 'left bottom right top'");
            for (size_t i = 0; i < 4; ++i) drawing.border[i] = sides[i % sides.size()];
        }
    });
}

/// `shared` holds what the rest of the file defines; the body's own ids hide those.
void SetBody(Drawing& drawing, Element body, Definitions& shared) {
    // Indexing the body again matters in a sheet, where a sibling read later may have put the same
    // id into `shared`.
    IndexIds(body, shared);
    CollectDefinitions(body, shared, drawing.definitions);
    drawing.body = std::move(body);
}

// Works in two passes: all children are converted and indexed before any references are collected,
// so a picture may use an id from a later sibling or a later <defs>. `common` holds the sheet's
// settings, which a child's own settings replace.
void ReadSheet(Element sheet, const Drawing& common, const PropLibrary& props, std::vector<Drawing>& drawings) {
    // The children are moved out so that each copy of the sheet below carries its attributes and
    // nothing of the other pictures.
    const std::vector<Element> children = std::exchange(sheet.children, {});
    Definitions shared;
    std::vector<std::pair<Drawing, Element>> sprites;
    for (Element child : children) {
        if (child.tag == "defs") {
            ToPlainSvg(child, props, shared);
            IndexIds(child, shared);
            continue;
        }
        if (!child.Has("id")) child.place.Fail("each picture of a sheet needs an id; shared things go in <defs>");
        // Names grow by parts: child "cup" of sheet "ui" is "ui/cup", and its variant "red" is
        // "ui/cup/red".
        Drawing drawing = common;
        drawing.name += '/' + child.Get("id");
        TakeSettings(child, drawing);
        Element body = sheet;
        body.place = child.place;
        body.children = {std::move(child)};
        ToPlainSvg(body, props, shared);
        IndexIds(body, shared);
        sprites.emplace_back(std::move(drawing), std::move(body));
    }
    for (auto& [drawing, body] : sprites) {
        SetBody(drawing, std::move(body), shared);
        drawings.push_back(std::move(drawing));
    }
}

}  // namespace

// The name is left out, so drawings that differ in name alone share a fingerprint.
std::string Drawing::Fingerprint() const {
    // A missing box or density is written as 0, which cannot be confused with a given one because
    // TakeSettings refuses sizes and densities of 0.
    const Box area = box.value_or(Box());
    std::string text = fmt::format("{} {} {} {} {} {} {} {}", area.x, area.y, area.width, area.height, pivot,
                                   density.value_or(0), fmt::join(border, " "), texture);
    for (const auto& [id, definition] : definitions) text += ToXml(definition);
    return Hash(text + ToXml(body));
}

std::vector<Drawing> ReadDrawings(const Element& source, const std::string& name, const fs::path& artFolder,
                                  const PropLibrary& props) {
    const bool isSheet = source.tag == "sheet";
    if (!isSheet && source.tag != "svg") source.place.Fail("a drawing is one <svg> or <sheet> element");
    std::vector<Drawing> drawings;
    // A root with variants comes out several times, and each copy starts from fresh settings and
    // definitions.
    for (Element& root : Expander(artFolder).Expand(source)) {
        Drawing drawing;
        drawing.name = name;
        TakeSettings(root, drawing);
        root.tag = "g";
        if (isSheet) {
            ReadSheet(std::move(root), drawing, props, drawings);
            continue;
        }
        Definitions shared;
        ToPlainSvg(root, props, shared);
        SetBody(drawing, std::move(root), shared);
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

std::vector<std::string> ReferencesOf(const Element& element) {
    std::vector<std::string> ids;
    for (const auto& [name, value] : element.attributes) {
        if (name == "href" && value.starts_with('#')) ids.push_back(value.substr(1));
        // The id starts after the five characters of "url(#", so "url(#a)" has its bracket at 6
        // and gives one character, "a".
        if (value.starts_with("url(#")) ids.push_back(value.substr(5, value.find(')') - 5));
    }
    return ids;
}

void CollectDefinitions(const Element& element, const Definitions& all, Definitions& used) {
    for (const std::string& id : ReferencesOf(element)) {
        const auto found = all.find(id);
        if (found == all.end()) element.place.Fail(fmt::format("nothing has the id '{}'", id));
        // An id is followed only when newly inserted, so definitions that refer to each other in a
        // circle still come to an end.
        if (used.insert(*found).second) CollectDefinitions(found->second, all, used);
    }
    for (const Element& child : element.children) CollectDefinitions(child, all, used);
}

}  // namespace nuvi::bake
