#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace nuvi {

class Image;

/// Once a run, offers a special outfit that Nuvi lacks for a high-value video.
class SpecialOutfitVideoManager : public Component {
public:
    static void Describe(Schema<SpecialOutfitVideoManager>& schema);

    Ref<Object> Panel;
    Ref<Image> ImgToSet;
    /// The outfits on offer: their pictures, and their numbers in the wardrobe.
    std::vector<Asset<Sprite>> Specials;
    std::vector<int> ListOfBuy;
    /// Each check counts the time of play from its own start.
    bool SetTimeStart = false;
    /// The offered outfit's position in the two lists.
    static inline PerRun<int> Choice{0};

    /// Opens the offer a little later, if the time is right and the house is free.
    void CheckSpecialWV();
    void EDPanel(bool open);
    void WatchVideo();
    /// Grants the outfit and shows it in the wardrobe.
    Sequence Collect();
    void CollectVideo() { Start(Collect()); }

private:
    Sequence CheckList();
    void Offer();

    bool Called = false;
    double TimeStart = 0;
};

}  // namespace nuvi
