#pragma once

#include "platform/render/painting.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Button;
class Image;
class PaintColourButton;

/// What make-up and nails share: tabs of colour classes, each with its mask, and a finger that paints.
class PaintRoom : public Component {
public:
    static void Describe(Schema<PaintRoom>& schema);

    std::vector<Ref<Button>> ListOfClassesButtons;
    /// The face of each tab, which shows `ImgButtons[0]` at rest and `ImgButtons[1]` on the current tab.
    std::vector<Ref<Image>> tabFaces;
    std::vector<Asset<Sprite>> ImgButtons;
    /// A marker on each tab but the current one; a room may have none.
    std::vector<Ref<Object>> StarHolder;
    std::vector<Ref<Object>> ListOfClasses;
    /// A mask for each class, and then the eraser's.
    std::vector<Asset<Sprite>> Textures;
    Ref<PaintSphere> sphere;

    void GoToClass(int Class);
    /// Position 0 is the eraser; -1 is nothing, and then no stroke begins.
    virtual void SetColor(int position, Color color);
    /// The button whose colour is on the brush, if any.
    Ref<PaintColourButton> OnTheBrush() const { return onBrush_; }

    void OnFrame() override;

protected:
    /// Starts on the first class. `room` is the word in the stored colour flags.
    void Open(Ref<PaintableTexture> target, const std::string& room);
    virtual void BeginStroke() {}
    virtual void EndStroke(bool coloured) = 0;
    /// Takes every colour off the brush.
    void PutBrushDown();

    int ClickedClass = 0;
    bool isPlayed = false;

private:
    friend class PaintColourButton;
    /// Puts a button's colour on the brush, without choosing it.
    void PickUp(Ref<PaintColourButton> button);

    Ref<PaintColourButton> onBrush_;
    /// What was on the brush before it was last taken off.
    Ref<PaintColourButton> previous_;
};

/// A colour of the room above it, or the eraser if it is the first among its siblings.
class PaintColourButton : public Component {
public:
    /// What a second press on a chosen button does: nothing, put it away, or go back to the colour before it.
    enum class ToggleType { KeepSelected, ToggleSelection, SelectPrevious };
    static void Describe(Schema<PaintColourButton>& schema);

    /// The choice of both paint rooms: -1 nothing, 0 the eraser, above 0 the position of a colour. It outlives
    /// them, and her make-up tap targets give way to the brush while it is not -1.
    static inline PerRun<int> WhatSelected{-1};
    /// The chosen colour; none with nothing chosen.
    static inline PerRun<std::optional<Color>> WhatColorSelected;

    Color color = kWhite;
    ToggleType toggle = ToggleType::KeepSelected;
    /// Shown while its colour is on the brush.
    Ref<Object> frame;

    int Whichone() const { return Owner().SiblingIndex(); }
    void GoTo();

    void OnEnable() override;
    void OnFrame() override;
};

/// Whether a held finger is on this surface, with no UI between.
bool FingerIsOn(PaintableTexture& target);

/// The colour flag of one position of a class, in the preference store.
std::string ColourKey(int Class, const std::string& room, int position);
/// The first of the fifteen colours of a class whose flag is not set.
std::optional<int> FirstLockedColour(int Class, const std::string& room);
/// Marks the first of the fifteen colours of a class that is not marked yet, and gives its position.
std::optional<int> OpenNextColour(int Class, const std::string& room);

}  // namespace nuvi
