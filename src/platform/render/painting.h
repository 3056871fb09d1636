#pragma once

#include <future>

#include "platform/render/brush.h"
#include "platform/render/surface.h"

namespace nuvi {

class Camera;

/// A clear texture in a slot of the material of its object's surface, to paint on.
class PaintableTexture : public Component {
public:
    static void Describe(Schema<PaintableTexture>& schema);

    std::string slot = "_Paint";
    Vec2 size{512};
    /// The most layout pixels that the surface is drawn across, for its texture's `seenSize`; zero if not known.
    Vec2 seenSize{0};
    /// Paint lands only as far as its alpha allows. It has the layout of the surface's picture.
    Asset<Sprite> mask;

    /// Made when it is first asked for; surfaces that share a material share it.
    Texture& GetTexture();
    /// For a surface that is soon to be painted: a large blank bitmap takes milliseconds to make, so the texture's
    /// pixels are made on another thread, where nothing else has given them yet.
    void MakeBlankAside();
    /// Takes these pixels in place of the texture's; the texture is made of them when there is none yet.
    void SetPixels(Bitmap pixels);
    /// Paints where a ray meets the surface. Gives whether any paint landed.
    bool Paint(const Ray& ray, const Brush& brush);
    /// Paints along the way that a held finger went in this frame, seen from `camera`. However fast the finger,
    /// a frame's dabs cover no more than a fixed number of pixels, so that painting never holds up a frame.
    bool PaintAlongFinger(const Camera& camera, const Brush& brush);
    /// Prints a picture where a ray meets the surface, `width` wide as a share of the texture.
    bool Print(const Ray& ray, const Sprite& picture, float width);
    void Clear();

private:
    /// Makes the material's texture of these pixels, held in GL as small as `seenSize` allows.
    void TakeAsTexture(Bitmap pixels);

    /// What `MakeBlankAside` made, if it still fits the slot and the size.
    Bitmap TakeBlank();

    std::future<Bitmap> blank_;
    std::string blankSlot_;
};

/// A painting tool: while it is enabled, it paints its targets wherever a held finger goes.
class PaintSphere : public Component {
public:
    static void Describe(Schema<PaintSphere>& schema);

    Color color = kWhite;
    bool erase = false;
    /// As a share of the texture's width.
    float radius = 0.03f;
    std::vector<Ref<PaintableTexture>> targets;

    void OnFrame() override;
};

}  // namespace nuvi
