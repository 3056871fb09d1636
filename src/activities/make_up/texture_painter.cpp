#include "activities/make_up/texture_painter.h"

#include <fmt/format.h>

#include <future>

#include "activities/make_up/salon.h"
#include "platform/core/log.h"
#include "platform/core/names.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/storage/kept_files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace nuvi {
namespace {

constexpr int kSide = 2048;
constexpr int MAX_BRUSH_COUNT = 1000;
constexpr float kWheelRadius = 90;
/// Decals are printed this far apart, in layout pixels, and this wide for a brush of radius 1.
constexpr float kDecalSpacing = 70;
constexpr float kDecalWidthPerRadius = 2.6f;

std::filesystem::path CanvasFile() { return Run::Current().Setup().dataFolder / "CanvasTexture.png"; }

/// In the background, after any earlier write, and again while the disk refuses it. Lets go of `canvas` once it
/// is encoded.
void WriteCanvas(std::shared_ptr<const Bitmap> canvas) {
    KeepFile(CanvasFile(), [canvas = std::move(canvas)] { return canvas->EncodePng(); });
}

/// On another thread, since a canvas of this size takes several frames to decode, and even a blank one, which
/// stands for none, a whole frame to make.
/// A canvas that the disk has not taken yet is newer than the file.
std::future<StoredCanvas> ReadCanvas() {
    auto read = [file = CanvasFile(), unwritten = UnwrittenBytes(CanvasFile())]() -> StoredCanvas {
        try {
            if (unwritten) return {Bitmap::DecodePng(*unwritten), {}};
            std::error_code error;
            if (!std::filesystem::exists(file, error)) return {Bitmap(kSide, kSide), {}};
            return {Bitmap::ReadPng(file), {}};
        } catch (const std::exception& fault) {
            return {{}, fault.what()};
        }
    };
    return std::async(std::launch::async, std::move(read));
}

}  // namespace

void TexturePainter::OnStart() {
    layer_ = salon::FaceLayer("_MakeUp", Vec2(kSide));
    reading_ = ReadCanvas();
}

void TexturePainter::TakeCanvas() {
    if (!reading_.valid()) return;
    StoredCanvas stored = reading_.get();
    if (stored.canvas) return layer_->SetPixels(std::move(*stored.canvas));
    log::Info("the make-up canvas is set aside: {}", stored.fault);
    SetAside(CanvasFile());
    // She begins clean, and nothing is kept until something is painted.
    layer_->Clear();
}

void TexturePainter::SetBrushMode(Painter_BrushMode newMode) {
    mode = newMode;
    brushCursor->Get<SpriteRenderer>()->sprite = mode == Painter_BrushMode::DECAL ? cursorDecal : cursorPaint;
}

void TexturePainter::SetSizeBrush(float radius) {
    // The canvas spans the whole picture of her head.
    const SkinnedMesh& head = *layer_->Owner().Get<SkinnedMesh>();
    const float canvasWidth = head.sprite->size.x / head.sprite->pixelsPerUnit * head.Owner().WorldScale().x;
    const Sprite& look = *brushCursor->Get<SpriteRenderer>()->sprite;
    brushCursor->SetLocalScale(2 * radius * canvasWidth / (look.size.x / look.pixelsPerUnit));
}

bool TexturePainter::Stamp(const Brush& brush) {
    TakeCanvas();
    const Ray ray = Camera::Main()->ScreenToRay(Pointer::Position());
    const std::optional<SurfaceHit> hit = layer_->Owner().Get<Surface>()->Raycast(ray);
    bool landed = false;
    if (mode == Painter_BrushMode::DECAL) {
        landed = PrintDecal(brush.radius * kDecalWidthPerRadius);
    } else {
        landed = layer_->PaintAlongFinger(*Camera::Main(), brush);
    }
    changed_ |= landed;
    stamped_ = hit.has_value();
    if (hit) {
        brushCursor->SetPosition(Vec3{Vec2(hit->point), brushCursor->Position().z});
        brushCursor->Get<SpriteRenderer>()->color = mode == Painter_BrushMode::PAINT ? brush.color : kWhite;
    }
    return hit.has_value();
}

bool TexturePainter::PrintDecal(float width) {
    const Vec2 at = Pointer::Position() / Screen::LayoutScale();
    if (Pointer::Down()) lastDecal_.reset();
    if (!decal || (lastDecal_ && glm::distance(*lastDecal_, at) < kDecalSpacing)) return false;
    if (!layer_->Print(Camera::Main()->ScreenToRay(Pointer::Position()), *decal, width)) return false;
    lastDecal_ = at;
    return true;
}

void TexturePainter::SaveTexture() {
    brushCounter = 0;
    if (!std::exchange(changed_, false)) return;
    if (!snapshot_ || snapshot_.use_count() > 1) snapshot_ = std::make_shared<Bitmap>();
    *snapshot_ = layer_->GetTexture().Pixels();
    WriteCanvas(snapshot_);
}

void TexturePainter::OnFrame() {
    // Her face shows the stored canvas from the first frame on, whatever the speed of the disk.
    TakeCanvas();
    brushCursor->SetActive(std::exchange(stamped_, false));
    // Every frame with a finger down counts, on her or not, so that the canvas is kept often during long play.
    if (Pointer::Held() && ++brushCounter >= MAX_BRUSH_COUNT) SaveTexture();
}

void TexturePainter::OnQuit() {
    TakeCanvas();
    SaveTexture();
}

void GUIManager::SetBrushMode(int newMode) {
    brushMode = newMode == 2   ? Painter_BrushMode::CLEANER
                : newMode == 0 ? Painter_BrushMode::DECAL
                               : Painter_BrushMode::PAINT;
    const bool paints = brushMode == Painter_BrushMode::PAINT;
    const std::string_view name = kEnumNames<Painter_BrushMode>[static_cast<size_t>(brushMode)];
    guiTextMode = fmt::format("<b>Mode:</b><color={}>{}</color>", paints ? "orange" : "purple", name);
    log::Debug("{}", guiTextMode);
    if (modeName) {
        modeName->text = name;
        modeName->color = paints ? orange : purple;
    }
    for (size_t mark = 0; mark < marks.size(); ++mark) marks[mark]->SetActive(mark == static_cast<size_t>(brushMode));
    painter->SetBrushMode(brushMode);
}

void ColorSelector::Describe(Schema<ColorSelector>& schema) {
    NUVI_FIELDS(schema, preview, ListOfColors);
    NUVI_OPERATIONS(schema, SetColor);
}

void ColorSelector::SetColorCurrect(Color color) {
    finalColor = color;
    preview->Get<Image>()->color = color;
}

void ColorSelector::SetColor(int i) { Pick(ListOfColors.at(i)); }

void ColorSelector::Pick(Color color) {
    SetColorCurrect(color);
    if (picked) picked(color);
}

void ColorSelector::OnPointerDrag() {
    const Vec2 at = Canvas::ScreenToLocal(Owner(), Pointer::Position()).value_or(Vec2{0});
    const float angle = std::atan2(at.y, at.x);
    const float strength = Clamp01(glm::length(at) / kWheelRadius);
    const auto channel = [&](float degrees) {
        return std::lerp(1.0f, Clamp01(0.6f + 0.7f * std::cos(angle - glm::radians(degrees))), strength);
    };
    Pick({channel(0), channel(120), channel(240), 1});
}

}  // namespace nuvi
