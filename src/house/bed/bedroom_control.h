#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Image;

/// The bedroom's two views, and the buttons of the bed view. Sleep itself is `ValueManager`'s.
class BedroomControl : public Component {
public:
    enum class View { Room, Bed };

    /// Empty until the bedroom was first shown.
    static inline Ref<BedroomControl> instance;
    static void Describe(Schema<BedroomControl>& schema);

    /// By `View`.
    std::array<Ref<Object>, 2> Rooms;
    Ref<Object> BackButton;
    /// The light switch, and its pictures for on and for off.
    Ref<Image> ImgToogle;
    std::array<Asset<Sprite>, 2> LightSp;
    Ref<Object> SkipBttn;

    void GoToRoom(View view);
    /// Sooner, and with no click.
    void GoToRoomDirect(View view) { Start(WaitRoom(view, true)); }
    /// Closes the bed view now, and drops any opening or closing that is still to come.
    void Leave();

    void SetImg(bool lightOn);
    void CheckBttnSkip();
    void SkipSleep();
    void CollectSkipSleep();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    Sequence WaitRoom(View view, bool Direct);
    void Show(View view);
    void Open();
    void Close();
};

/// Moves its object on screens that are not tall.
class MoveBedResolution : public Component {
public:
    static void Describe(Schema<MoveBedResolution>& schema) { NUVI_FIELDS(schema, Pos34); }

    Vec3 Pos34{0};

    void OnEnable() override;
};

}  // namespace nuvi
