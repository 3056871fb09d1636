/*
 * Moves the content's local position by what ScrollAxis works out, from the finger while held and
 * by coasting otherwise. Offset and limits are read anew at each use, so content that code has
 * moved or resized is taken as it stands. Paging adds goals on top: a jump or a release picks a
 * page and GoToPage glides to it.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace nuvi {
namespace {

/// Of the view's length.
constexpr float kGive = 0.3f;
/// A flick turns the page when it would carry on past the middle in this time.
constexpr float kFlickSeconds = 0.4f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    NUVI_FIELDS(schema, direction, content, elastic, paged, pageLength, pageChanged);
    NUVI_OPERATIONS(schema, SetProgress, CenterOn, GoToPage, NextPage, PreviousPage);
}

void ScrollView::OnBuilt() {
    if (!content && Owner().ChildCount() == 0) throw ContentError(Owner().Path() + ": a ScrollView needs content");
    if (!content) content = Owner().Child(0);
}

ScrollAxis::Limits ScrollView::Limits() const {
    const int axis = Axis();
    const Rect view = AreaOf(Owner()), inside = AreaOf(*content);
    const float origin = content->Origin()[axis], scale = content->LocalScale()[axis];
    // The position at which the far edges of content and view meet; the next line does the same
    // for the near ones. A view from -50 to 50 over content from -100 to 100, with origin 0 and
    // scale 1, gives -50 and 50.
    const float lowest = view.max[axis] - origin - inside.max[axis] * scale;
    const float highest = view.min[axis] - origin - inside.min[axis] * scale;
    const float give = elastic ? view.Size()[axis] * kGive : 0;
    // Content shorter than the view has nowhere to go and rests at 0.
    if (lowest > highest) return {0, 0, give};
    // A horizontal offset is the negated position, so the ends change places as well as signs.
    return Sign() > 0 ? ScrollAxis::Limits{lowest, highest, give} : ScrollAxis::Limits{-highest, -lowest, give};
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->LocalPosition();
    position[Axis()] = offset * Sign();
    content->SetLocalPosition(position);
}

void ScrollView::JumpTo(float offset) {
    const ScrollAxis::Limits limits = Limits();
    motion_.Stop();
    SetOffset(std::clamp(offset, limits.min, limits.max));
    if (paged) GoToPage(NearestPage(Offset()));
}

float ScrollView::Progress() const {
    const ScrollAxis::Limits limits = Limits();
    return limits.max > limits.min ? Clamp01((Offset() - limits.min) / (limits.max - limits.min)) : 0;
}

void ScrollView::SetProgress(float progress) {
    const ScrollAxis::Limits limits = Limits();
    JumpTo(Lerp(limits.min, limits.max, progress));
}

void ScrollView::CenterOn(Ref<Object> object) {
    // Positions must be up to date before the distance to the middle is measured.
    LayOut(Owner());
    const Vec2 away = AreaOf(Owner()).Center() - Vec2(Owner().ToLocal(object->Position()));
    JumpTo(Offset() + away[Axis()] * Sign());
}

float ScrollView::PageLength() const {
    // At least 1, since page counts divide by it.
    return std::max(pageLength > 0 ? pageLength : AreaOf(Owner()).Size()[Axis()], 1.0f);
}

int ScrollView::NearestPage(float offset) const { return std::lround((offset - Limits().min) / PageLength()); }

int ScrollView::PageCount() const {
    constexpr float kSlack = 0.01f;
    const ScrollAxis::Limits limits = Limits();
    // The slack keeps a rounding error from adding a page. A range of 600 with pages of 400 gives
    // 1.5, rounded up to 2, so 3 pages.
    return 1 + static_cast<int>(std::ceil((limits.max - limits.min) / PageLength() - kSlack));
}

void ScrollView::GoToPage(int page) {
    page = std::clamp(page, 0, PageCount() - 1);
    // May lie past the end for a short last page; Coast clamps the goal.
    motion_.GlideTo(Limits().min + page * PageLength());
    if (std::exchange(page_, page) != page) pageChanged(page);
}

void ScrollView::Grab() {
    held_ = true;
    motion_.Grab(Offset(), Limits());
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
    const std::optional<Vec2> start = Canvas::ScreenToLocal(Owner(), from), end = Canvas::ScreenToLocal(Owner(), to);
    if (held_ && start && end) SetOffset(motion_.Drag((*end - *start)[Axis()] * Sign(), Time::RealDelta(), Limits()));
}

void ScrollView::LetGo() {
    if (!std::exchange(held_, false) || !paged) return;
    const int nearest = NearestPage(Offset());
    const int flicked = NearestPage(Offset() + motion_.Velocity() * kFlickSeconds);
    // A drag past the middle has already chosen the page. Otherwise a flick turns one at most:
    // with pages of 400 from 0, an offset of 100 and a speed of 500 reach 300, which is nearest to
    // page 1.
    GoToPage(nearest != page_ ? nearest : std::clamp(flicked, page_ - 1, page_ + 1));
}

void ScrollView::OnLateFrame() {
    if (!held_) SetOffset(motion_.Coast(Offset(), Time::RealDelta(), Limits()));
}

void ScrollView::OnDisable() {
    held_ = false;
    // A paged view keeps its goal and finishes the glide once it is enabled again.
    if (!paged) motion_.Stop();
}

}  // namespace nuvi
