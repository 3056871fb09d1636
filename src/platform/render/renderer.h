#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/run.h"

namespace nuvi {

class Camera;

/// From the back to the front.
enum class SortingLayer { Background, Default, Foreground, UI, Top };

/// Anything that draws. A camera draws solid meshes first, then the rest by sorting layer, order and distance;
/// among equals the one made first lies behind.
class Renderer : public Component {
public:
    /// A derived type calls this from its own `Describe`.
    template <class T>
    static void DescribeRenderer(Schema<T>& schema) {
        NUVI_FIELDS(schema, order, sortingLayer, overlay, mask, maskOutside, stillUnder);
    }

    Renderer();

    /// Adds its triangles, in world space. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// Asked of every camera whose layers include the object's.
    virtual bool IsSeenBy(const Camera&) const { return true; }
    /// A solid thing hides what is behind it whatever the order.
    virtual bool IsSolid() const { return false; }

    /// Something above it in the tree, a canvas, draws it in this frame; no camera does.
    void LeaveToParent() { leftToParentIn_ = Time::Frame(); }
    /// Grows in the order that renderers are made.
    uint64_t Serial() const { return serial_; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    /// Drawn after all cameras and by none of them; its world is the screen's pixels.
    bool overlay = false;
    /// Shows it only inside that mask's picture, or only outside.
    Ref<SpriteMask> mask;
    bool maskOutside = false;
    /// For a panel over a dimmed screen, drawn without a camera: while it is drawn, what lies under it on the
    /// screen is drawn once into a still picture, which stands in for it until a picture comes or goes there, or
    /// until this begins to fade.
    bool stillUnder = false;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    uint64_t serial_;
    size_t slot_ = 0;
    int64_t leftToParentIn_ = -1;
};

}  // namespace nuvi
