#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "platform/ui/scroll_axis.h"

namespace nuvi {

/// Shows its content inside its own rectangle and lets the finger move it. Code may set the content's local position
/// at any time. A drag along it is taken away from whatever was pressed inside it.
class ScrollView : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Schema<ScrollView>& schema);

    Direction direction = Direction::Vertical;
    /// A child; the first one when left out.
    Ref<Object> content;
    /// Can be pulled a little beyond its ends.
    bool elastic = true;
    /// Comes to rest only on whole pages, which are as long as the view unless `pageLength` says otherwise.
    bool paged = false;
    float pageLength = 0;
    Event<int> pageChanged;

    /// From 0 at the left or the top to 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);
    /// Puts something inside the content as near to the middle as the ends allow.
    void CenterOn(Ref<Object> object);

    int Page() const { return page_; }
    int PageCount() const;
    /// Glides there.
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    // For the UI's pointer handling. Points are screen pixels.
    int Axis() const { return static_cast<int>(direction); }
    void Grab();
    void Drag(Vec2 from, Vec2 to);
    void LetGo();

    void OnBuilt() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Offsets grow as later content comes into view.
    float Sign() const { return direction == Direction::Vertical ? 1 : -1; }
    float Offset() const { return content->LocalPosition()[Axis()] * Sign(); }
    void SetOffset(float offset);
    void JumpTo(float offset);
    ScrollAxis::Limits Limits() const;
    float PageLength() const;
    int NearestPage(float offset) const;

    ScrollAxis motion_;
    bool held_ = false;
    int page_ = 0;
};

}  // namespace nuvi
