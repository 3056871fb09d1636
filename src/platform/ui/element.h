#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Arrangement;
class Box;
class Button;
class Canvas;
class CanvasGroup;
class Clip;
class Image;
class Renderer;
class ScrollView;
class Text;

/// An object as the UI sees it: its enabled components, by the part they play. Made afresh for each walk of a
/// tree, so nothing has to be told about a change.
struct Element {
    explicit Element(Object& object);

    /// Its rectangle in its own space, when its parent offers it `room`.
    Rect Area(Vec2 room) const;
    /// What it offers to `child`, given its own rectangle.
    Vec2 RoomFor(const Element& child, const Rect& area) const;
    /// Whether its row, column or grid places `child`.
    bool Arranges(const Element& child) const;
    /// False for a plain group, which only hands its parent's rectangle on.
    bool HasShape() const { return box || image || text || arrangement || scroll; }

    Object& object;
    Box* box = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Arrangement* arrangement = nullptr;
    Button* button = nullptr;
    ScrollView* scroll = nullptr;
    Clip* clip = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    /// Any other renderer, such as a particle effect.
    Renderer* guest = nullptr;
    /// Some component of it takes the pointer.
    bool reacts = false;
};

}  // namespace nuvi
