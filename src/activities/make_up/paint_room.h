#pragma once

#include "platform/render/painting.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Button;

/// What make-up and nails share: tabs of colour classes, each with its mask, and a finger that paints.
class PaintRoom : public Component {
public:
    static void Describe(Schema<PaintRoom>& schema);

    std::vector<Ref<Button>> ListOfClassesButtons;
    /// Shown on the current tab.
    std::vector<Ref<Object>> tabMarks;
    std::vector<Ref<Object>> ListOfClasses;
    /// A mask for each class, and then the eraser's.
    std::vector<Asset<Sprite>> Textures;
    Ref<PaintSphere> sphere;

    void GoToClass(int Class);
    /// Position 0 is the eraser.
    virtual void SetColor(int position, Color color);
    int WhatSelected() const { return selected_; }

    void OnFrame() override;

protected:
    /// Starts on the first class. `room` is the word in the stored colour flags.
    void Open(Ref<PaintableTexture> target, const std::string& room);
    virtual void BeginStroke() {}
    virtual void EndStroke(bool coloured) = 0;

    int ClickedClass = 0;
    bool isPlayed = false;

private:
    int selected_ = -1;
};

/// A colour of the room above it, or the eraser if it is the first among its siblings.
class PaintColourButton : public Component {
public:
    static void Describe(Schema<PaintColourButton>& schema);

    Color color = kWhite;
    /// Shown while it is selected.
    Ref<Object> frame;

    void GoTo();

    void OnEnable() override;
    void OnFrame() override;
};

/// Whether a held finger is on this surface, with no UI between.
bool FingerIsOn(PaintableTexture& target);

}  // namespace nuvi
