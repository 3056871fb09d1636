#include "platform/render/graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"

namespace nuvi {
namespace {

constexpr int kOrdersPerLayer = 1 << 20;

const Renderer* GroupAround(const Renderer& renderer) {
    for (const Object* object = &renderer.Owner(); object; object = object->Parent().Pointer()) {
        for (const auto& component : object->Components()) {
            const Component& found = *component;
            if (typeid(found) == typeid(SortingGroup) && &found != &renderer && found.IsLive()) {
                return static_cast<const SortingGroup*>(component.get());
            }
        }
    }
    return nullptr;
}

}  // namespace

void Graphics::Add(Renderer& renderer) {
    renderer.slot_ = renderers_.size();
    renderers_.push_back(&renderer);
    groupCount_ += typeid(renderer) == typeid(SortingGroup);
}

void Graphics::Remove(Renderer& renderer) {
    renderers_.back()->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.pop_back();
    groupCount_ -= typeid(renderer) == typeid(SortingGroup);
}

const DrawList& Graphics::BuildDrawList() {
    list_.Clear();
    bool screenCleared = false;
    for (const Ref<Camera>& camera : Camera::All()) {
        View view = camera->MakeView();
        if (!view.target && !std::exchange(screenCleared, true)) view.clear = camera->background;
        AddPass(view, camera.Pointer());
    }
    const Vec2 size = Screen::Size();
    View overlay{glm::ortho(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f), Vec3{0}, Quat{1, 0, 0, 0}, size};
    if (!screenCleared) overlay.clear = Color{0, 0, 0, 1};
    AddPass(overlay, nullptr);
    return list_;
}

void Graphics::AddPass(const View& view, const Camera* camera) {
    list_.BeginPass(view);
    const Vec3 forward = view.rotation * kForward;
    items_.clear();
    for (Renderer* renderer : renderers_) {
        if (renderer->overlay != !camera || renderer->leftToParentIn_ == Time::Frame()) continue;
        const bool isGroup = groupCount_ > 0 && typeid(*renderer) == typeid(SortingGroup);
        if (camera && !isGroup && !(camera->Sees(renderer->Owner()) && renderer->IsSeenBy(*camera))) continue;
        const int order = static_cast<int>(renderer->sortingLayer) * kOrdersPerLayer + renderer->order;
        // Rounded, so that things at one depth keep their order while they move.
        const float distance = std::round(glm::dot(renderer->Owner().Position() - view.position, forward) * 1000);
        items_.push_back({renderer, groupCount_ > 0 ? GroupAround(*renderer) : nullptr,
                          renderer->IsSolid() ? std::numeric_limits<int>::min() : order, distance, renderer->serial_});
    }
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        return std::tie(a.group, a.layerAndOrder, b.distance, a.serial) <
               std::tie(b.group, b.layerAndOrder, a.distance, b.serial);
    });
    DrawGroup(nullptr);
}

void Graphics::DrawGroup(const Renderer* group) {
    const Color outerTint = list_.tint;
    const DrawMask* const outerMask = list_.mask;
    for (const Item& item : std::ranges::equal_range(items_, group, {}, &Item::group)) {
        Renderer& renderer = *item.renderer;
        const bool masked = renderer.mask && renderer.mask->IsLive() && renderer.mask->sprite;
        if (renderer.mask && !masked && !renderer.maskOutside) continue;
        if (masked) list_.mask = renderer.mask->ForDrawing(renderer.maskOutside);
        list_.source = &renderer.Owner();
        renderer.Guard([&] { renderer.Draw(list_); });
        if (groupCount_ > 0 && typeid(renderer) == typeid(SortingGroup)) DrawGroup(&renderer);
        list_.tint = outerTint;
        list_.mask = outerMask;
    }
}

void Graphics::DrawFrame(UnreadPages pages) {
    if (Display* display = Run::Current().Setup().display) display->Draw(BuildDrawList(), pages);
}

Bitmap Graphics::Screenshot() {
    DrawFrame();
    Display* display = Run::Current().Setup().display;
    return display ? display->ReadFrame()
                   : Bitmap(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
}

Graphics::Statistics Graphics::Stats() const {
    const Display* display = Run::Current().Setup().display;
    if (!display) return {static_cast<int>(list_.Batches().size()), 0};
    return {display->DrawCalls(), display->TextureBytes()};
}

}  // namespace nuvi
