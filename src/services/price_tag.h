#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Image;
struct Sprite;
class Text;

/// A price button that shows, before the child taps it, that she cannot pay yet: its face turns white and its price
/// the colour of no. A tap still asks, and the wallet refuses as always. A price that gives (`+20`) is never short.
class PriceTag : public Component {
public:
    static void Describe(Schema<PriceTag>& schema);

    Ref<Image> Face;
    Ref<Image> Icon;
    Ref<Text> Price;
    /// The icon that makes it a price in diamonds.
    Asset<Sprite> diamondIcon;
    Asset<Sprite> shortFace;
    Color shortColor;

    void OnCreate() override;
    void OnLateFrame() override;

    /// What the price asks, read from its text; 0 for one that gives.
    int Asks() const;

private:
    Asset<Sprite> usualFace_;
    Color usualColor_;
};

}  // namespace nuvi
