/*
 * Casts screen points onto the object's collider, turns them into texture coordinates, and posts
 * the resulting stamps and fills to the worker. The painted layer comes back through `Upload`,
 * which waits for the worker and copies the changed rectangle into the shown texture. Strokes call
 * it at intervals and at their end, while fills and stamped pictures set a flag for the next
 * frame. `Init` must come before any painting, as it makes the worker and the texture, and
 * `DrawEnd` must close each stroke.
 */
#include "colouring/paint/painter.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {
namespace {

constexpr float kSecondsBetweenUploads = 0.04f;
constexpr double kSecondsBetweenFills = 0.25;
constexpr int kLeastSeedAlpha = 251;

std::optional<RayHit> HitAt(Vec2 screenPos, Ref<Camera> camera) {
    return Physics::Raycast((camera ? camera : Camera::Main())->ScreenToRay(screenPos));
}

}  // namespace

void Painter::Describe(Schema<Painter>& schema) {
    NUVI_FIELDS(schema, paintType, brushType, source, pen, penAlphaEnable, lerpDamp, isEraser, paintColorful,
                colorChangeRate, haveMaskColor, brushSize, isAutoInit, initShowPic);
}

void Painter::OnStart() {
    if (isAutoInit) Init(initShowPic);
}

void Painter::OnFrame() {
    if (m_PixelsIsDirty) Upload();
}

void Painter::Init(bool isShowPicture, Asset<Texture> drawnTex) {
    // Shared, because strokes still in the queue hold on to the pen they were made with.
    _penColors = pen && brushType == BrushType::CustomBrush ? std::make_shared<Bitmap>(pen->Pixels()) : nullptr;
    if (_penColors) brushSize = _penColors->width;
    if (paintType == PaintType::DrawColorfulLine && !paintColorful.empty()) paintColor = ToRgba(paintColorful.front());
    worker_ = std::make_unique<PaintWorker>(source->Pixels());
    _baseTexture = std::make_shared<Texture>(Bitmap(source->Width(), source->Height()));
    if (const auto renderer = Get<SpriteRenderer>()) renderer->sprite = Sprite::Make(_baseTexture);
    ClearImage(isShowPicture, drawnTex);
}

void Painter::ClearImage(bool isShowPicture, Asset<Texture> drawnTex) {
    const bool fits = drawnTex && drawnTex->Size() == SourceSize();
    // Waiting first keeps queued strokes from landing on the fresh picture. A fitting `drawnTex`
    // wins over `isShowPicture`.
    worker_->Finished().Reset(fits ? &drawnTex->Pixels() : isShowPicture ? &worker_->Source() : nullptr);
    Upload();
}

void Painter::Upload() {
    m_PixelsIsDirty = false;
    PaintLayer& layer = worker_->Finished();
    const PixelRect area = layer.TakeChanged();
    if (area.Empty()) return;
    Bitmap& shown = _baseTexture->Edit(area);
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::copy_n(&layer.Pixels().pixels[y * shown.width + area.x], area.width, &shown.At(area.x, y));
    }
}

std::optional<Vec2> Painter::SpriteUvAt(Vec2 screenPos, Ref<Camera> camera) const {
    const auto hit = HitAt(screenPos, camera);
    if (!hit) return std::nullopt;
    // The object's origin is the middle of the picture: on one 200 pixels wide, a point 50 pixels
    // to the right of it gives (50 + 100) / 200 = 0.75.
    return (Vec2{Owner().ToLocal(hit->point)} * kPixelsPerUnit + SourceSize() / 2.0f) / SourceSize();
}

std::optional<Rgba> Painter::CheckDrawnColor(Vec2 screenPos, Ref<Camera> camera) const {
    const auto uv = SpriteUvAt(screenPos, camera);
    return uv ? std::optional{worker_->Source().Sample(*uv)} : std::nullopt;
}

void Painter::DrawGraphics(Vec2 screenPos, Ref<Camera> camera) {
    if (const auto hit = HitAt(screenPos, camera)) StrokeTo(hit->uv);
}

void Painter::StrokeTo(std::optional<Vec2> uv) {
    // A miss leaves the stroke open, so the next hit is joined to the last one by a straight line.
    if (!uv) return;
    // The first point only fixes where the stroke begins and which region it keeps to. `LerpDraw`
    // then sees no distance and stamps nothing.
    if (!std::exchange(_isDown, true)) {
        _prevMousePosition = *uv;
        if (haveMaskColor) _downColor = worker_->Source().Sample(*uv);
    }
    LerpDraw(*uv, std::exchange(_prevMousePosition, *uv));
    // Each upload waits for the worker, hence the interval. With one call per frame of 0.016 s,
    // the fourth call uploads, and then every third.
    if (_delayApply >= kSecondsBetweenUploads) {
        _delayApply = 0;
        Upload();
    }
    _delayApply += Time::Delta();
}

void Painter::DrawEnd() {
    // Otherwise the next stroke would start with a line from the end of this one.
    _isDown = false;
    _delayApply = 0;
    Upload();
}

void Painter::LerpDraw(Vec2 current, Vec2 prev) {
    const Vec2 way = current - prev;
    if (glm::dot(way, way) < 1e-10f || (haveMaskColor && _downColor.a == 0)) return;
    // The stamps take the brush as it is now, whenever the worker comes to them.
    std::vector<std::pair<glm::ivec2, Ink>> stamps;
    const float length = glm::length(way);
    const int halfBrush = brushSize / 2;  // Whole pixels, so that a stamp lands on the grid.
    // The end point is left to the next piece, which starts there: a way of 0.035 in steps of 0.01
    // is stamped at 0, 0.01, 0.02 and 0.03. `lerpDamp` must be above 0, or the loop does not end.
    for (float t = 0; t < length; t += lerpDamp) {
        CycleColor();
        const Vec2 place = glm::floor((prev + way * t / length) * SourceSize() - static_cast<float>(halfBrush));
        stamps.emplace_back(place, Ink{paintColor, isEraser, paintType == PaintType::Scribble,
                                       haveMaskColor ? std::optional{_downColor} : std::nullopt});
    }
    worker_->Post(
        [stamps = std::move(stamps), tip = _penColors, blends = penAlphaEnable, size = brushSize](PaintLayer& layer) {
            for (const auto& [at, ink] : stamps)
                tip ? layer.PaintByPen(at.x, at.y, *tip, blends, ink) : layer.DrawCircle(at.x, at.y, size, ink);
        });
}

// Runs once per stamp and not per frame, so a fast stroke with many stamps drifts sooner through
// the colours.
void Painter::CycleColor() {
    if (paintType != PaintType::DrawColorfulLine || paintColorful.size() < 2) return;
    const float step = Time::Delta() * colorChangeRate;
    const Rgba target = ToRgba(paintColorful[m_colorfulIndex % paintColorful.size()]);
    for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
        paintColor.*channel = static_cast<uint8_t>(Lerp<float>(paintColor.*channel, target.*channel, step));
    }
    // At 0.016 s a frame and a rate of 1, the 63rd stamp passes 1 and the next colour becomes the
    // target.
    m_colorfulTime += step;
    if (m_colorfulTime <= 1) return;
    ++m_colorfulIndex;
    m_colorfulTime = 0;
}

void Painter::FillSpriteColor(Vec2 pos, Rgba fillColor, Ref<Camera> camera) {
    if (_fillColorTime && Time::RealElapsed() - *_fillColorTime < kSecondsBetweenFills) return;
    // Noted before the hit test, so a touch that fills nothing also uses up the interval.
    _fillColorTime = Time::RealElapsed();
    const auto uv = SpriteUvAt(pos, camera);
    if (!uv || !haveMaskColor) return;
    // A coordinate of exactly 1 would lie one past the end: on a width of 200 it becomes pixel
    // 199.
    const glm::ivec2 seed = glm::clamp(*uv * SourceSize(), Vec2{0}, SourceSize() - 1.0f);
    _downColor = worker_->Source().At(seed.x, seed.y);
    if (_downColor.a < kLeastSeedAlpha) return;
    worker_->Post(
        [seed, fillColor, erases = isEraser](PaintLayer& layer) { layer.Fill(seed.x, seed.y, fillColor, erases); });
    m_PixelsIsDirty = true;
}

void Painter::DrawTexture(const Texture& img, float u, float v) {
    const glm::ivec2 corner = glm::floor(Vec2{u, v} * SourceSize() - Vec2{img.Width() / 2, img.Height() / 2});
    // Done on the caller's thread after all queued strokes, so `img` need not outlive the call.
    worker_->Finished().DrawTexture(corner.x, corner.y, img.Pixels(), isEraser);
    m_PixelsIsDirty = true;
}

void Painter::DrawSprite(const SpriteRenderer& spriteRenderer, float u, float v) {
    DrawTexture(*spriteRenderer.sprite->texture, u, v);
}

bool Painter::IsScribbleCompleted(int temp) const {
    // This is the texture as last uploaded; strokes and fills since then do not count yet.
    const Bitmap& shown = _baseTexture->Pixels();
    if (isEraser) return std::ranges::count_if(shown.pixels, [](Rgba pixel) { return pixel.a > 0; }) <= temp;
    int left = 0;
    // A pixel is left until all four channels match the picture, so one half covered by a soft pen
    // still counts.
    for (int y = 0; y < shown.height - 1; ++y) {
        for (int x = 0; x < shown.width - 1; ++x)
            left += worker_->Source().At(x, y).a > 0 && worker_->Source().At(x, y) != shown.At(x, y);
    }
    return left <= temp;
}

}  // namespace nuvi
