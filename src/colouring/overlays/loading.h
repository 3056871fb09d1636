#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"

namespace nuvi {

/// The iris behind which the colouring book changes scenes. The new scene opens it again when it is ready.
class Loading : public Component {
public:
    static inline Ref<Loading> current;
    /// The scene that the last load left.
    static inline PerRun<std::string> prevSceneName;
    static void Describe(Schema<Loading>& schema);

    Asset<Material> holeMat;
    float delay = 0.1f;
    float tweenTime = 0.5f;
    std::string nextScene;
    /// Stays shut after the load, until `Remove`.
    bool showLoadingAlways = true;
    Ref<Image> iconImg;
    Asset<Sprite> icon;
    Event<Ref<Loading>> OnLoadStart, OnLoading, OnLoadEnd, OnRemoved;

    /// While an iris is up, gives that one and changes nothing.
    static Ref<Loading> ShowLoading(std::string nextScene);
    /// Opens the iris, if one is up.
    static void RemoveCurrent();
    void Remove();

    void OnCreate() override;
    void OnStart() override { Start(CloseAndLoad()); }

private:
    Sequence CloseAndLoad();
    Sequence RemoveAnim();

    bool opening_ = false;
};

}  // namespace nuvi
