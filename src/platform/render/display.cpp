/*
 * Opens a window with an OpenGL ES context through SDL, turns its input into events in viewport
 * pixels, and shows what the device draws. Draw only makes the frame and notes in UnshownParts
 * which parts of it changed; Present takes that note and brings the frame to the window, by
 * copying those parts or by swapping the whole. PollEvents measures the window before it
 * translates anything, since positions depend on the viewport. Offscreen, the same drawing and
 * reading work, and Present does nothing.
 */
#include "platform/render/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/render/gl/device.h"

namespace nuvi {
namespace {

constexpr float kWidestShape = 3.0f / 4;
constexpr float kTallestShape = 9.0f / 20;
/// The software renderer wakes every one of its threads for each frame, however small the part that changed, and by
/// default has one for each core. A screen whose animations never rest draws small parts 60 times a second, where 15
/// threads took twice the processor time of 6 (16 % of a core against 9 on the settings); a whole frame at 540 x 960
/// is drawn by 6 in some 1 ms more. Where fewer cores are the process's to use, it has as many.
constexpr unsigned kSoftwareRendererThreads = 6;

using Kind = DisplayEvent::Kind;

[[noreturn]] void Fail(const char* what) { throw DisplayError(fmt::format("{}: {}", what, SDL_GetError())); }

// Keeps SDL's video running for as long as it lives. The hints come before SDL_InitSubSystem, as
// the choice of driver is read while that runs.
struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A finger would otherwise also arrive as a mouse, and one touch would give two pointer
        // events.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The override priority beats a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Read as the first context is made; a value set from outside stands.
        cpu_set_t cores;
        // If the affinity cannot be read, one core is assumed. With 16 usable cores the clamp
        // below gives 6 threads, with 2 it gives 2.
        const int usable = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
        const unsigned threads = std::clamp(static_cast<unsigned>(usable), 1u, kSoftwareRendererThreads);
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
        // With no display server SDL falls back on a driver that shows nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // A destructor does not run for an object whose constructor throws, so video is closed
            // by hand here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("cannot open a window: there is no display");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Returns a window that the caller must destroy, or throws. The attributes must be set before
// SDL_CreateWindow, which chooses the window's format by them.
SDL_Window* OpenWindow(const DisplayOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window's own buffer only receives the finished frame through CopyFrameToWindow, so it
    // asks for no depth bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// Where a software renderer can copy a part of the back buffer to the window, as it can under GLX, the game never
/// swaps: the back buffer then keeps the frame last shown, and a frame copies only what changed.
struct PartCopier {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* display = nullptr;
    unsigned long drawable = 0;
    // Null where parts cannot be copied, in which case Present swaps.
    Copy copy = nullptr;

    /// For the current context; none where it is not a GLX one, or the driver cannot.
    static PartCopier Find() {
        // Only a library that the window system has loaded already.
        void* library = dlopen("libGL.so.1", RTLD_NOLOAD | RTLD_LAZY);
        if (!library) library = dlopen("libGLX.so.0", RTLD_NOLOAD | RTLD_LAZY);
        if (!library) return {};
        using Current = void* (*)();
        using CurrentDrawable = unsigned long (*)();
        using Extensions = const char* (*)(void*, int);
        const auto context = reinterpret_cast<Current>(dlsym(library, "glXGetCurrentContext"));
        const auto display = reinterpret_cast<Current>(dlsym(library, "glXGetCurrentDisplay"));
        const auto drawable = reinterpret_cast<CurrentDrawable>(dlsym(library, "glXGetCurrentDrawable"));
        const auto extensions = reinterpret_cast<Extensions>(dlsym(library, "glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<Copy>(dlsym(library, "glXCopySubBufferMESA"));
        if (!context || !display || !drawable || !extensions || !copy || !context() || !display() || !drawable())
            return {};
        // A library may export the function where the driver does not support it, so the extension
        // string decides.
        const char* offered = extensions(display(), 0);
        if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return {};
        return {display(), drawable(), copy};
    }
};

}  // namespace

// Limits each side by the other. A 1920 x 1080 window gives a width of 1080 * 3/4 = 810 at the
// full height, starting at x 555; a 1000 x 3000 one gives a height of 2222, starting at y 389.
// Neither side falls below 1, even for a window of no size.
PixelRect FitViewport(int windowWidth, int windowHeight) {
    const int width = std::max(1, std::min<int>(windowWidth, std::lround(windowHeight * kWidestShape)));
    const int height = std::max(1, std::min<int>(windowHeight, std::lround(windowWidth / kTallestShape)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

bool IsSoftwareRenderer(std::string_view name) {
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "SwiftShader"};
    return std::ranges::any_of(
        kSoftware, [name](std::string_view software) { return name.find(software) != std::string_view::npos; });
}

// Owns the SDL and GL objects. Members are made in the order they are declared and destroyed in
// reverse, and that order matters: the window needs video, the context needs the window, and the
// device needs the context, already while its argument is worked out from the renderer's name.
struct Display::Backend {
    explicit Backend(const DisplayOptions& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          device(options.multisampleInSoftware || !IsSoftwareRenderer(RendererName())),
          pixels(options.width, options.height) {
        Measure();
        // A graphics chip swaps in step with the monitor, and copies the whole frame in no time.
        if (!offscreen && IsSoftwareRenderer(RendererName())) copier = PartCopier::Find();
    }

    // Needs a current context. If glGetString gives null the name is empty, which counts as no
    // software renderer.
    static std::string RendererName() {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name ? name : "";
    }

    // Offscreen, `pixels` keeps the size that was asked for, and only the viewport is worked out
    // again.
    void Measure() {
        if (!offscreen) SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        viewport = FitViewport(pixels.x, pixels.y);
    }

    /// From fractions of the window, counted from its top left.
    Vec2 ToViewport(Vec2 fraction) const {
        // The y axis is turned over and the bars are taken off. In a 1920 x 1080 window whose
        // viewport starts at x 555, the fraction (0.5, 0.25) is pixel (960, 810) of the window and
        // (405, 810) of the viewport.
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(viewport.x, viewport.y);
    }

    DisplayEvent Mouse(Kind kind, int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        // Mouse positions come in window units, which on a dense screen can be larger than pixels,
        // so they go through fractions of the window. The added half aims at the middle of the
        // unit.
        return {kind, ToViewport((Vec2(x, y) + 0.5f) / Vec2(size))};
    }

    // Gives each finger the index of a slot for as long as it is down: its own slot if it has one,
    // else the first free one, else a new one. If fingers 0 and 1 are down and 0 lifts, the next
    // finger to land becomes 0, while the other stays 1.
    DisplayEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) {
        auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
        if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
        *slot = kind == Kind::PointerUp ? std::nullopt : std::optional(touch.fingerId);
        return {kind, ToViewport({touch.x, touch.y}), static_cast<int>(slot - fingers.begin())};
    }

    static std::optional<DisplayEvent> Key(const SDL_KeyboardEvent& key) {
        // Tested before the repeat check, so that holding Backspace goes on erasing while other
        // held keys count once.
        if (key.keysym.sym == SDLK_BACKSPACE) return DisplayEvent{Kind::Backspace};
        if (key.repeat) return std::nullopt;
        switch (key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: return DisplayEvent{Kind::Back};
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return DisplayEvent{Kind::Enter};
            default: return std::nullopt;
        }
    }

    std::optional<DisplayEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return Mouse(event.button.state ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y);
            case SDL_MOUSEMOTION:
                // A mouse that moves with no left button held gives no event.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
                return Mouse(Kind::PointerMove, event.motion.x, event.motion.y);
            case SDL_FINGERDOWN: return Touch(Kind::PointerDown, event.tfinger);
            case SDL_FINGERMOTION: return Touch(Kind::PointerMove, event.tfinger);
            case SDL_FINGERUP: return Touch(Kind::PointerUp, event.tfinger);
            case SDL_KEYDOWN: return Key(event.key);
            case SDL_TEXTINPUT: return DisplayEvent{.kind = Kind::Text, .text = event.text.text};
            case SDL_QUIT: return DisplayEvent{Kind::Quit};
            case SDL_WINDOWEVENT:
                // What the window showed may be gone.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    unshown.Lost();
                }
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    bool offscreen;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    gl::Device device;
    glm::ivec2 pixels;
    PixelRect viewport;
    std::vector<std::optional<SDL_FingerID>> fingers;
    PartCopier copier;
    UnshownParts unshown;
};

Display::Display(const DisplayOptions& options) : backend_(std::make_unique<Backend>(options)) {}
Display::~Display() = default;

Vec2 Display::ViewportSize() const { return {backend_->viewport.width, backend_->viewport.height}; }

// For a window, Measure replaces `pixels` at once with what SDL reports; if the window takes the
// new size later, the next PollEvents picks it up.
void Display::Resize(int width, int height) {
    if (!backend_->offscreen) SDL_SetWindowSize(backend_->window.get(), width, height);
    backend_->pixels = {width, height};
    backend_->Measure();
}

void Display::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(backend_->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
void Display::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::vector<DisplayEvent> Display::PollEvents() {
    // Pumping first lets SDL take in a new window size, so that Measure and the positions
    // translated below agree with it.
    SDL_PumpEvents();
    backend_->Measure();
    std::vector<DisplayEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = backend_->Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void Display::WaitForEvent(std::chrono::microseconds longest) {
    constexpr int kMicrosecondsAMillisecond = 1000;
    // Rounded up, so that a short wait does not become none: 1 microsecond waits 1 ms and 16667
    // wait 17. The null event below leaves what arrives in the queue for PollEvents.
    const auto milliseconds =
        static_cast<int>((longest.count() + kMicrosecondsAMillisecond - 1) / kMicrosecondsAMillisecond);
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Display::Draw(const DrawList& list, UnreadPages pages, Redraw redraw) {
    backend_->device.Draw(list, pages, redraw);
    const Vec2 size = ViewportSize();
    backend_->unshown.Drawn(DrawnParts(), {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
}

bool Display::FrameHeld() const { return backend_->device.FrameHeld(); }
const std::vector<PixelRect>& Display::DrawnParts() const { return backend_->device.DrawnParts(); }
bool Display::Busy() const { return backend_->device.Busy(); }

void Display::Finish() { glFinish(); }

std::string Display::RendererName() const { return Backend::RendererName(); }
bool Display::Multisamples() const { return backend_->device.Multisamples(); }

void Display::Present() {
    Backend& backend = *backend_;
    if (backend.offscreen) return;
    // Take also marks the frame as shown, so from here on it must reach the window. No value means
    // nothing to show, while an empty list means the whole.
    std::optional<std::vector<PixelRect>> changed = backend.unshown.Take();
    if (!changed) return;
    // Each copy waits for the renderer's threads, which on the software renderer costs as much as copying some
    // 280 x 280 pixels more.
    constexpr int64_t kWorthACopy = 280 * 280;
    JoinRects(*changed, kWorthACopy);
    const bool whole = changed->empty();
    if (const PartCopier& copier = backend.copier; copier.copy) {
        backend.device.CopyFrameToWindow(backend.viewport, *changed);
        const PixelRect& at = backend.viewport;
        // The whole takes in the bars as well. Parts count from the viewport's corner, so they are
        // shifted into the window: with the viewport at x 555, a part at x 10 is copied at 565.
        if (whole) return copier.copy(copier.display, copier.drawable, 0, 0, backend.pixels.x, backend.pixels.y);
        for (const PixelRect& part : *changed)
            copier.copy(copier.display, copier.drawable, at.x + part.x, at.y + part.y, part.width, part.height);
        return;
    }
    // After a swap the back buffer's contents cannot be relied on, so the frame is copied whole
    // here, however little changed.
    backend.device.CopyFrameToWindow(backend.viewport);
    SDL_GL_SwapWindow(backend.window.get());
}

// Adds up the parts of all frames drawn since the last Take, as frames may be drawn without being
// shown. Once the whole is due, single parts add nothing and are dropped. A frame that drew
// nothing leaves the state as it is.
void UnshownParts::Drawn(const std::vector<PixelRect>& parts, const PixelRect& screen) {
    if (parts.empty()) return;
    if (parts.front() == screen || (unshown_ && whole_)) {
        whole_ = true;
        parts_.clear();
    } else {
        parts_.insert(parts_.end(), parts.begin(), parts.end());
    }
    unshown_ = true;
}

void UnshownParts::Lost() {
    unshown_ = whole_ = true;
    parts_.clear();
}

// Empties the record as it reads it. After two frames that drew parts A and B, the first call
// returns both and the second returns no value; before any frame is drawn, the first call asks for
// the whole.
std::optional<std::vector<PixelRect>> UnshownParts::Take() {
    if (!std::exchange(unshown_, false)) return std::nullopt;
    std::vector<PixelRect> parts = std::exchange(parts_, {});
    if (std::exchange(whole_, false)) parts.clear();
    return parts;
}

Bitmap Display::ReadFrame() { return backend_->device.ReadFrame(); }
Bitmap Display::ReadTarget(const Texture& target) { return backend_->device.ReadTarget(target); }
size_t Display::TextureBytes() const { return backend_->device.TextureBytes(); }
size_t Display::BytesHeld(const Texture& texture) { return gl::Device::BytesHeld(texture); }
void Display::ReadSoon(const std::vector<std::shared_ptr<const Texture>>& textures) {
    backend_->device.ReadSoon(textures);
}
void Display::WarmUp(const std::vector<std::shared_ptr<const Shader>>& shaders) { backend_->device.WarmUp(shaders); }
void Display::WarmSlots(const std::shared_ptr<const Shader>& shader, uint32_t filledSlots, uint32_t madeSlots) {
    backend_->device.WarmSlots(shader, filledSlots, madeSlots);
}
size_t Display::Unwarmed() const { return backend_->device.Unwarmed(); }
int Display::DrawCalls() const { return backend_->device.DrawCalls(); }
int Display::PartsOverKept() const { return backend_->device.Counts().partsOverKept; }
int Display::PicturesKept() const { return backend_->device.Counts().keptDrawn; }

}  // namespace nuvi
