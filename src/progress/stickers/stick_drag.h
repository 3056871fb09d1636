#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class Image;

/// A card of the pile. Its first child shows the sticker, its second what a duplicate pays.
class StickDrag : public Component {
public:
    static void Describe(Schema<StickDrag>& schema);

    int Page = 0;
    int Card = 0;
    /// The card's paper, and its tint under the finger.
    Ref<Image> Img;
    Color ColEnd{1, 1, 1, 0};
    bool Dragged = false;
    bool Collected = false;
    /// Its sticker was stuck already when it was made.
    bool Duplicated = false;
    bool CanControl = false;
    /// Only the top card takes a press.
    bool onTop = false;

    void SetCard(int whichcard, int countofcard, bool duplicated);
    /// For a moment after the release it lies still, and a slot may take it.
    bool WasJustLetGo() const { return !CanControl; }
    void GotoPage() const;
    /// A duplicate shows itself at `Where`, pays, and leaves.
    void DuplicateStick(Ref<Object> Where);
    /// Uses the card up.
    void CollectedStick();

    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    Sequence CallOnEndMove();

    Vec3 StartPos{0};
    Quat StartRot{1, 0, 0, 0};
    /// From the finger to the card.
    Vec3 offset{0};
    bool flying_ = false;
};

}  // namespace nuvi
