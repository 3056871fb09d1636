#pragma once

#include "platform/core/ref.h"
#include "platform/render/draw_list.h"
#include "platform/scene/run.h"

namespace nuvi {

class Camera;
class Object;
class Renderer;

/// Turns the enabled cameras and renderers into a picture. It never draws by itself: whoever steps the run asks.
class Graphics : public System {
public:
    struct Statistics {
        int drawCalls = 0;
        size_t textureBytes = 0;
    };

    /// The frame as it stands, without GL. Good until the next call.
    const DrawList& BuildDrawList();
    /// Does nothing without a display.
    void DrawFrame(UnreadPages pages = UnreadPages::Wait);
    /// Blank without a display.
    Bitmap Screenshot();
    /// Of the frame last built; the draw calls are those of the frame last drawn, where there is a display.
    Statistics Stats() const;
    /// Reads the pages of the sprite renderers under these objects, shown or not, and of the pictures that these
    /// scenes name, before a frame needs them: the places that the child can reach next then show on their first
    /// frame. The pages are held until the next call, which replaces this one's list.
    static void ReadSoon(const std::vector<Ref<Object>>& roots, const std::vector<std::string>& scenes);
    /// Builds every variant of the shaders of pictures and text over the frames that follow the next, so that no
    /// scene waits for the driver when it first draws with one. For the loading screen, which shows long enough.
    static void WarmShaders();
    /// Builds the variants that a material's draws need once `slot` holds a picture made in the game too, over the
    /// frames that follow, so that the frame that first shows that picture waits for no build.
    static void WarmSlot(const Material& material, std::string_view slot);
    /// The frame last built; with `TraceSources`, it tells which object added to each batch.
    const DrawList& LastDrawList() const { return list_; }
    void TraceSources(bool on) { list_.Trace(on); }

private:
    friend class Camera;
    friend class Renderer;

    /// A renderer, or a sorting group, at its place in the drawing order.
    struct Item {
        Renderer* renderer;
        const Renderer* group;
        int layerAndOrder;
        float distance;
        uint64_t serial;
    };

    /// What hid the whole screen in the last frame: a renderer that drew an opaque picture over all of it, in the
    /// pass of this camera, or of the overlay without one. A renderer in a sorting group stands for its group.
    struct Cover {
        Ref<const Renderer> renderer;
        Ref<Camera> camera;
    };
    /// A renderer outside any group, and the list's placements before it drew.
    struct Drawn {
        size_t from;
        const Renderer* renderer;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Leaves out what `under` hid in the last frame, if given. Gives false when the list may show less than it
    /// should: `under` has not covered the screen this time, and what was left out may show.
    bool BuildPasses(const Cover* under);
    /// Without a camera, the overlay. With an `under`, only the renderers from that one on are drawn, and `mark` is
    /// set to the list's placements before them, if it is among them.
    void AddPass(const View& view, const Camera* camera, const Renderer* under = nullptr,
                 std::optional<size_t>* mark = nullptr);
    void DrawGroup(const Renderer* group, size_t skipped = 0);
    /// The cover of the list as built.
    Cover FindCover() const;

    /// What lay under a renderer with `stillUnder` in one frame, drawn by the display into a picture.
    struct Still {
        Ref<const Renderer> over;
        uint64_t digest = 0;  ///< Of the screen's batches under it.
        std::shared_ptr<Texture> picture;
        uint8_t alpha = 0;  ///< Of the first corner it drew.
        bool fading = false;
        int64_t frame = -1;  ///< The run's frame that built it.
    };
    /// Lets the last frame's still stand in for all drawn to the screen so far, if that is unchanged, or asks the
    /// display for a new one.
    void PlaceStill(const Renderer& renderer);
    /// Asks the display to copy all drawn to the screen so far into a new picture.
    void TakeStill();

    std::vector<Renderer*> renderers_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<const Renderer*> groups_;  ///< The sorting groups among them.
    std::vector<const Object*> groupOwners_;
    std::vector<Item> items_;
    DrawList list_;
    /// The camera of each pass of the list, empty for the overlay's.
    std::vector<Ref<Camera>> passCameras_;
    std::vector<Drawn> drawn_;
    Cover cover_;
    Still still_;      ///< The last frame's.
    Still nextStill_;  ///< This frame's, while it is built.
    bool inOverlay_ = false;
    std::vector<std::shared_ptr<const Texture>> readSoon_;
};

}  // namespace nuvi
