/*
 * Loads the chosen picture, turns touches into strokes or fills on the painter, and saves the
 * result. Loading ends in `Init`, which sets up the painter and starts the opening sequence. From
 * then on each frame reads the pointer and the mode that the tool bar has set. Until the painter
 * is initialised, both the frame handling and saving return at once.
 */
#include "colouring/page/draw_manager.h"

#include "colouring/input/touch.h"
#include "colouring/overlays/loading.h"
#include "colouring/page/draw_ui_controller.h"
#include "colouring/tween/tween.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/kept_files.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

// Limits a drag to fewer than 20 fills a second.
constexpr double kSecondsBetweenDraggedFills = 0.05;
constexpr int kClearestFillable = 5;

}  // namespace

void DrawManager::Describe(Schema<DrawManager>& schema) {
    NUVI_FIELDS(schema, uiController, drawMode, line, color, paintCanvas);
}

void DrawManager::OnStart() {
    picture_ = GlobalManager::Instance().Picture();
    // Holds a `Ref` instead of a bare `this`, because the page may be gone by the time the group
    // has loaded.
    ResManager::Instance().LoadGroup(picture_.Requests(true), [page = Ref(this)](const ResManager::Group&) {
        if (page) page->Init();
    });
}

void DrawManager::OnDisable() { Pointer::SetMultiTouch(false); }

void DrawManager::Init() {
    if (!picture_.LineArt() || !picture_.ColorPicture()) {
        log::Error("The picture {} is missing", picture_.LinePath());
        Scenes::Load(scene::kMap);  // It opens the iris.
        // The painter stays uninitialised, so touches and saves do nothing while the map loads.
        return;
    }
    line->sprite = Sprite::Make(picture_.LineArt());
    color->sprite = Sprite::Make(picture_.ColorPicture());
    paintCanvas->source = picture_.ColorPicture();
    paintCanvas->Init(false, UsablePainting());
    picture_.DisposePainting();
    Start(StartAnim());
}

Asset<Texture> DrawManager::UsablePainting() const {
    if (Asset<Texture> saved = picture_.Painting()) return saved;
    // A file that exists but gave no texture is unusable. It is handed to `SetAside`, and the page
    // starts without a painting. The error code keeps `exists` from throwing.
    if (std::error_code ignored; std::filesystem::exists(picture_.PaintingFile(), ignored)) {
        SetAside(picture_.PaintingFile());
    }
    return nullptr;
}

Sequence DrawManager::StartAnim() {
    co_await Seconds(1);
    Loading::RemoveCurrent();
    co_await Seconds(1);
    // The coloured picture has been in view for about a second since the iris began to open, and
    // now fades to leave the line art.
    SimpleTween::Tween::DOFade(color, 0, 0.5f)->Play();
    uiController->Start(uiController->ShowStartAnim());
    Pointer::SetMultiTouch(true);
}

void DrawManager::OnFrame() {
    if (!paintCanvas->isInited()) return;
    const Vec2 pointer = Pointer::Position();
    const bool oneTouch = Pointer::TouchCount() <= 1;
    const bool draws = drawMode == DrawMode::Draw;
    if (Pointer::Down() && !InputUtil::CheckMouseOnUI()) {
        // A press counts with a single touch at a point where the painter finds a colour.
        // Otherwise `m_IsMouseDown` stays false, and the rest of that touch is ignored below.
        if (!oneTouch || !paintCanvas->CheckDrawnColor(pointer)) return;
        m_IsMouseDown = true;
        draws ? paintCanvas->DrawSpriteGraphics(pointer) : Fill();
    } else if (Pointer::Held()) {
        if (!m_IsMouseDown || !oneTouch) return;
        if (draws) {
            paintCanvas->DrawSpriteGraphics(pointer);
        } else if (Time::Elapsed() - m_FillTime > kSecondsBetweenDraggedFills) {
            // Noted before the colour is checked, so a spot too clear to fill also uses up the
            // interval. After a try at 2.00 s the next comes later than 2.05 s.
            m_FillTime = Time::Elapsed();
            if (paintCanvas->CheckDrawnColor(pointer).value_or(Rgba{}).a > kClearestFillable) Fill();
        }
    } else if (Pointer::Up()) {
        if (draws) paintCanvas->DrawEnd();
        // Each stroke and fill is kept as it ends, so that a game killed on the page loses none of them.
        if (std::exchange(m_IsMouseDown, false)) SavePaint();
    }
}

void DrawManager::Fill() {
    paintCanvas->FillSpriteColor(Pointer::Position(), fillColor);
    m_FillTime = Time::Elapsed();
}

std::optional<std::filesystem::path> DrawManager::SavePaint() {
    if (!paintCanvas->isInited()) return std::nullopt;
    const std::filesystem::path file = picture_.PaintingFile();
    log::Debug("Saving the painting to {}", file.string());
    // The bitmap is made now and the lambda shares its ownership, so copying the lambda does not
    // copy pixels. The PNG is encoded when the lambda is called.
    auto painting = std::make_shared<const Bitmap>(paintCanvas->paintBytes());
    KeepFile(file, [painting = std::move(painting)] { return painting->EncodePng(); });
    return file;
}

}  // namespace nuvi
