#pragma once

#include "platform/input/pointer.h"

namespace nuvi {

class Canvas;
class ScrollView;

/// The run's enabled canvases: lays them out every frame, and hands them the pointer.
class UiSurface : public System, public PointerSurface {
public:
    UiSurface() { Use<Input>().AddSurface(*this); }

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void OnPhase(Phase phase) override;

    bool IsUi() const override { return true; }
    Ref<Object> Pick(Vec2 point) override;
    std::vector<Vec2> TouchPoints(const Object& object) override;
    std::vector<Ref<Object>> Targets() override;
    void Press(Ref<Object> object) override;
    void Drag(Ref<Object> object) override;
    void Release(Ref<Object> object) override;

private:
    std::vector<Canvas*> FrontToBack() const;
    /// Once the finger has gone far enough, lets a scroll view of that direction take the press.
    void OfferDragToScrollViews();

    std::vector<Canvas*> canvases_;

    // The press under way.
    Ref<Object> pressed_;
    std::vector<Ref<ScrollView>> grabbed_;
    Ref<ScrollView> scrolling_;
    Vec2 start_{0};
    bool decided_ = false;
};

}  // namespace nuvi
