#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace nuvi {

class DrawList;
class Texture;
struct Shader;

/// There is no window or no OpenGL ES 3.0. The message is one line, for the player.
class DisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display server and shows nothing.
    /// Meshes are multisampled, for smooth edges, unless the renderer is a software one, which that would cost half
    /// of a 3D frame.
    bool multisampleInSoftware = false;
};

struct DisplayEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, Text, Backspace, Enter, Quit };

    Kind kind;
    Vec2 position;   ///< Pixels of the viewport from its bottom left; outside it over the bars.
    int finger = 0;  ///< The mouse is 0; touches count from 0 in the order they came down.
    std::string text;
};

/// Whether a renderer of this name draws on the processor.
bool IsSoftwareRenderer(std::string_view name);

/// The part of a window that shows the game: all of it from 9:20 to 3:4, else its middle between bars.
PixelRect FitViewport(int windowWidth, int windowHeight);

/// What the window has yet to show of the frames drawn since it was last shown: some parts of the screen, or all of it.
class UnshownParts {
public:
    /// A frame drew these parts of the screen, which may be all of it.
    void Drawn(const std::vector<PixelRect>& parts, const PixelRect& screen);
    /// What the window showed may be gone, so it is shown whole next.
    void Lost();
    /// What to show now, and that it is shown: nothing if the window shows the last frame, else the parts, or none
    /// for the whole.
    std::optional<std::vector<PixelRect>> Take();

private:
    bool unshown_ = true;
    bool whole_ = true;
    std::vector<PixelRect> parts_;
};

/// The window with its GL context. It outlives runs; a process has one at a time.
class Display {
public:
    /// Throws DisplayError.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// In pixels. It follows the window at each `PollEvents`.
    Vec2 ViewportSize() const;
    void Resize(int width, int height);
    void SetFullscreen(bool fullscreen);
    void SetKeepAwake(bool awake);
    /// Brings up the on-screen keyboard where there is one.
    void SetTextInput(bool wanted);
    std::vector<DisplayEvent> PollEvents();
    /// Sleeps until an event comes, for this long at most.
    void WaitForEvent(std::chrono::microseconds longest);

    /// Draws the list's passes, into their targets or into the frame: only where the frame differs from the one last
    /// drawn, unless `redraw` asks for all of it.
    void Draw(const DrawList& list, UnreadPages pages = UnreadPages::Wait, Redraw redraw = Redraw::Changes);
    /// Whether the last draw left the frame as it stood, for pages still being read.
    bool FrameHeld() const;
    /// The parts of the screen that the last draw drew, in pixels from its bottom left: none when the frame was as
    /// the last, or stood; the whole screen as one part when it was drawn whole.
    const std::vector<PixelRect>& DrawnParts() const;
    /// Whether work waits that goes on only while frames are drawn, such as pages to read ahead.
    bool Busy() const;
    /// Waits until GL has carried out all that it was asked: for timing a frame.
    void Finish();
    /// Shows the frame last drawn, in step with the monitor where the driver can; does nothing when the window shows
    /// it already.
    void Present();
    /// The frame last drawn, without bars.
    Bitmap ReadFrame();
    /// What was last drawn into a target.
    Bitmap ReadTarget(const Texture& target);
    size_t TextureBytes() const;
    /// What GL would hold of a page, at the size that this screen needs it.
    static size_t BytesHeld(const Texture& texture);
    /// Pages that a frame may soon show, to read while nothing waits for them, in place of those asked for before.
    void ReadSoon(const std::vector<std::shared_ptr<const Texture>>& textures);
    /// Builds every variant of these shaders, a few after each frame from the next on; see `gl::Device::WarmUp`.
    void WarmUp(const std::vector<std::shared_ptr<const Shader>>& shaders);
    /// See `gl::Device::WarmSlots`.
    void WarmSlots(const std::shared_ptr<const Shader>& shader, uint32_t filledSlots, uint32_t madeSlots);
    size_t Unwarmed() const;
    /// Those that the last draw made; what it hid was left out.
    int DrawCalls() const;
    /// Parts of frames drawn over a picture kept of what lay under a figure, and such pictures drawn, since the
    /// display was made.
    int PartsOverKept() const;
    int PicturesKept() const;
    /// The driver's name for the renderer, such as a software one.
    std::string RendererName() const;
    /// Whether meshes are drawn with smooth edges; see `DisplayOptions::multisampleInSoftware`.
    bool Multisamples() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace nuvi
