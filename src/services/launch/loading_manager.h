#pragma once

#include "platform/scene/scenes.h"

namespace nuvi {

class AudioSource;

/// The loading screen: it wakes the host, and lets the house take over after a fixed time.
class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> Instance;
    static void Describe(Schema<LoadingManager>& schema);

    /// For developers: marks the first launch and the tutorial as done.
    bool RemoveTutorial = false;
    Ref<Object> CircleLoading;
    Ref<Object> ButtonClick;
    /// The music, which fades in.
    Ref<AudioSource> Src;

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    Sequence WaitSec();
    void ContinueOn();

    SceneChange asyncOperation;
};

}  // namespace nuvi
