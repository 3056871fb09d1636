#include "platform/render/graphics.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/builder.h"

namespace nuvi {
namespace {

constexpr int kOrdersPerLayer = 1 << 20;
/// How much of each scene's pictures, as GL holds them, is read ahead before those of the scenes after it.
constexpr size_t kFirstBytesOfAScene = 6u << 20;

/// The nearest sorting group on the renderer's object or above it, other than itself. `owners` holds the objects
/// with a live group, sorted, so that only theirs are looked through.
const Renderer* GroupAround(const Renderer& renderer, std::span<const Object* const> owners) {
    for (const Object* object = &renderer.Owner(); object; object = object->Parent().Pointer()) {
        if (!std::ranges::binary_search(owners, object)) continue;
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
    if (typeid(renderer) == typeid(SortingGroup)) groups_.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    renderers_.back()->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.pop_back();
    if (typeid(renderer) == typeid(SortingGroup)) std::erase(groups_, &renderer);
}

const DrawList& Graphics::BuildDrawList() {
    // A panel over the whole screen mostly stays for many frames. What it hid in the last one is left out of the
    // list, and should it not hide all of that in this one, the list is built again whole.
    nextStill_ = {};
    if (!cover_.renderer || !BuildPasses(&cover_)) {
        nextStill_ = {};
        BuildPasses(nullptr);
    }
    cover_ = FindCover();
    still_ = std::move(nextStill_);
    return list_;
}

bool Graphics::BuildPasses(const Cover* under) {
    list_.Clear();
    passCameras_.clear();
    drawn_.clear();
    // Until the pass that drew the cover, the passes to the screen lie under it.
    bool below = under != nullptr;
    std::optional<size_t> mark;
    bool screenCleared = false;
    for (const Ref<Camera>& camera : Camera::All()) {
        View view = camera->MakeView();
        if (!view.target && !std::exchange(screenCleared, true)) view.clear = camera->background;
        const bool holdsCover = below && !view.target && under->camera == camera;
        if (below && !view.target && !holdsCover) continue;
        below = below && !holdsCover;
        passCameras_.push_back(camera);
        AddPass(view, camera.Pointer(), holdsCover ? under->renderer.Pointer() : nullptr, &mark);
    }
    const Vec2 size = Screen::Size();
    View overlay{glm::ortho(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f), Vec3{0}, Quat{1, 0, 0, 0}, size};
    if (!screenCleared) overlay.clear = Color{0, 0, 0, 1};
    passCameras_.emplace_back();
    AddPass(overlay, nullptr, below && !under->camera ? under->renderer.Pointer() : nullptr, &mark);
    if (!under) return true;
    const std::optional<size_t> cover = list_.LastCover(&Texture::KnownOpaque);
    return mark && cover && list_.Batches()[*cover].coverPlacement > *mark;
}

Graphics::Cover Graphics::FindCover() const {
    const std::optional<size_t> cover = list_.LastCover(&Texture::KnownOpaque);
    // A still is judged again in each frame, so what lies under it is gathered on.
    if (!cover || (nextStill_.picture && list_.Batches()[*cover].state.style.texture == nextStill_.picture.get()))
        return {};
    const size_t placement = list_.Batches()[*cover].coverPlacement;
    const auto after = std::ranges::upper_bound(drawn_, placement - 1, {}, &Drawn::from);
    if (after == drawn_.begin()) return {};
    const auto passes = list_.Passes();
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (*cover < passes[pass].firstBatch + passes[pass].batchCount)
            return {std::prev(after)->renderer, passCameras_[pass]};
    }
    return {};
}

void Graphics::AddPass(const View& view, const Camera* camera, const Renderer* under, std::optional<size_t>* mark) {
    list_.BeginPass(view);
    inOverlay_ = !camera;
    const Vec3 forward = view.rotation * kForward;
    items_.clear();
    groupOwners_.clear();
    for (const Renderer* group : groups_) {
        if (group->IsLive()) groupOwners_.push_back(&group->Owner());
    }
    std::ranges::sort(groupOwners_);
    for (Renderer* renderer : renderers_) {
        if (renderer->overlay != !camera || renderer->leftToParentIn_ == Time::Frame()) continue;
        const bool isGroup = !groups_.empty() && typeid(*renderer) == typeid(SortingGroup);
        if (camera && !isGroup && !(camera->Sees(renderer->Owner()) && renderer->IsSeenBy(*camera))) continue;
        const int order = static_cast<int>(renderer->sortingLayer) * kOrdersPerLayer + renderer->order;
        // Rounded, so that things at one depth keep their order while they move.
        const float distance = std::round(glm::dot(renderer->Owner().Position() - view.position, forward) * 1000);
        // Solid meshes go nearest first, so that the depth test spares the shading of what they hide.
        const bool solid = renderer->IsSolid();
        items_.push_back({renderer, groupOwners_.empty() ? nullptr : GroupAround(*renderer, groupOwners_),
                          solid ? std::numeric_limits<int>::min() : order, solid ? -distance : distance,
                          renderer->serial_});
    }
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        return std::tie(a.group, a.layerAndOrder, b.distance, a.serial) <
               std::tie(b.group, b.layerAndOrder, a.distance, b.serial);
    });
    size_t skipped = 0;
    if (under) {
        const auto outermost =
            std::ranges::equal_range(items_, static_cast<const Renderer*>(nullptr), {}, &Item::group);
        const auto first = std::ranges::find(outermost, under, &Item::renderer);
        if (first == outermost.end()) return;
        skipped = first - outermost.begin();
        *mark = list_.Placements();
    }
    DrawGroup(nullptr, skipped);
}

void Graphics::DrawGroup(const Renderer* group, size_t skipped) {
    const Color outerTint = list_.tint;
    const DrawMask* const outerMask = list_.mask;
    for (const Item& item : std::ranges::equal_range(items_, group, {}, &Item::group) | std::views::drop(skipped)) {
        Renderer& renderer = *item.renderer;
        if (!group) drawn_.push_back({list_.Placements(), &renderer});
        if (!group && renderer.stillUnder && inOverlay_ && !nextStill_.over) PlaceStill(renderer);
        const size_t firstVertex = list_.Vertices().size();
        const bool masked = renderer.mask && renderer.mask->IsLive() && renderer.mask->sprite;
        if (renderer.mask && !masked && !renderer.maskOutside) continue;
        if (masked) list_.mask = renderer.mask->ForDrawing(renderer.maskOutside);
        list_.source = &renderer.Owner();
        renderer.Guard([&] { renderer.Draw(list_); });
        if (nextStill_.over.Pointer() == &renderer && list_.Vertices().size() > firstVertex) {
            nextStill_.alpha = list_.Vertices()[firstVertex].color.a;
            nextStill_.fading = still_.over.Pointer() == &renderer && nextStill_.alpha < still_.alpha;
        }
        if (!groups_.empty() && typeid(renderer) == typeid(SortingGroup)) DrawGroup(&renderer);
        list_.tint = outerTint;
        list_.mask = outerMask;
    }
}

void Graphics::PlaceStill(const Renderer& renderer) {
    // A screen with meshes may be multisampled, and such a one can be copied only once it is resolved, after its last
    // mesh; so none is copied.
    if (std::ranges::any_of(list_.Passes(),
                            [](const DrawList::Pass& pass) { return !pass.view.target && pass.hasMeshes; }))
        return;
    nextStill_.over = &renderer;
    nextStill_.digest = list_.ScreenDigest();
    nextStill_.frame = Time::Frame();
    list_.CloseBatches();
    // Frames that were not built may have changed anything.
    if (still_.over.Pointer() != &renderer || still_.frame != Time::Frame() - 1) return TakeStill();
    // As it leaves, what was under it moves again.
    if (still_.fading) return;
    const Vec2 size = list_.CurrentView().size;
    if (still_.digest != nextStill_.digest || !still_.picture || !still_.picture->KnownOpaque() ||
        still_.picture->Size() != glm::floor(size))
        return TakeStill();
    nextStill_.picture = still_.picture;
    const std::array<Vertex, 4> corners{Vertex{{0, 0, 0}, {0, 0}}, Vertex{{size.x, 0, 0}, {1, 0}},
                                        Vertex{{size.x, size.y, 0}, {1, 1}}, Vertex{{0, size.y, 0}, {0, 1}}};
    list_.AddQuads({.texture = nextStill_.picture.get()}, corners);
}

void Graphics::TakeStill() {
    const glm::ivec2 pixels = glm::floor(list_.CurrentView().size);
    nextStill_.picture = Texture::MakeTarget(pixels.x, pixels.y);
    list_.snapshot = DrawList::Snapshot{list_.Batches().size(), nextStill_.picture.get()};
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

void Graphics::ReadSoon(const std::vector<Ref<Object>>& roots, const std::vector<std::string>& scenes) {
    Display* display = Run::Current().Setup().display;
    std::vector<std::shared_ptr<const Texture>>& pages = Use<Graphics>().readSoon_;
    pages.clear();
    if (!display) return;
    const auto add = [&](const std::shared_ptr<Sprite>& sprite) {
        if (sprite && sprite->texture && std::ranges::find(pages, sprite->texture) == pages.end())
            pages.push_back(sprite->texture);
    };
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        root->Visit([&](Object& object) {
            for (const auto& component : object.Components()) {
                const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
                if (!renderer) continue;
                add(renderer->sprite);
                if (renderer->material) std::ranges::for_each(renderer->material->Slots(), add);
            }
        });
    }
    // A scene names its pictures among its values. Each scene's first few come before the rest of any, so that a
    // scene of many pages leaves room for those after it.
    std::vector<std::shared_ptr<const Texture>> later;
    for (const std::string& scene : scenes) {
        size_t bytes = 0;
        const std::function<void(const Node&)> addNamed = [&](const Node& node) {
            if (node.IsScalar() && Sprite::Exists(node.Text())) {
                const std::shared_ptr<const Texture> texture = Sprite::Load(node.Text())->texture;
                if (!texture || std::ranges::find(pages, texture) != pages.end() ||
                    std::ranges::find(later, texture) != later.end())
                    return;
                (bytes < kFirstBytesOfAScene ? pages : later).push_back(texture);
                bytes += Display::BytesHeld(*texture);
            }
            if (node.IsList()) std::ranges::for_each(node.Items(), addNamed);
            if (node.IsMap()) {
                for (const Node::Entry& entry : node.Entries()) addNamed(entry.second);
            }
        };
        std::ranges::for_each(Builder::Prepare(scene), addNamed);
    }
    pages.insert(pages.end(), later.begin(), later.end());
    display->ReadSoon(pages);
}

void Graphics::WarmShaders() {
    Display* display = Run::Current().Setup().display;
    // The driver keeps only so many of its builds and lets go of those used least lately, so only the shaders of
    // every scene's pictures, panels and words are warmed: the materials' are met in the house's first frame.
    if (display) display->WarmUp({LoadAsset<Shader>("plain"), LoadAsset<Shader>("text")});
}

void Graphics::WarmSlot(const Material& material, std::string_view slot) {
    Display* display = Run::Current().Setup().display;
    const uint32_t made = material.SlotBit(slot);
    if (display) display->WarmSlots(material.SharedShader(), material.ReadSlots() | made, made);
}

Graphics::Statistics Graphics::Stats() const {
    const Display* display = Run::Current().Setup().display;
    if (!display) return {static_cast<int>(list_.Batches().size()), 0};
    return {display->DrawCalls(), display->TextureBytes()};
}

}  // namespace nuvi
