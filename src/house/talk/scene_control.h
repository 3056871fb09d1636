#pragma once

#include "house/talk/audio_player.h"
#include "house/talk/audio_recorder.h"

namespace nuvi {

/// The talk-back loop: Nuvi listens, records, repeats what was said, and listens again.
class SceneControl : public Component {
public:
    static inline Ref<SceneControl> instance;
    /// The loop runs.
    static inline PerRun<bool> isRec{false};
    /// The microphone switch of the settings.
    static inline PerRun<bool> MicOn{false};
    static void Describe(Schema<SceneControl>& schema);

    Ref<AudioRecorder> recorder;
    Ref<AudioPlayer> player;
    /// Turned down while she listens, since the microphone hears the loudspeaker too.
    Ref<AudioSource> music;

    /// In the plain house, after the tutorial, while she is awake.
    static bool MayListen();
    /// Back to her idle, if she is still listening or talking and nothing else has taken over.
    static void StopMiming();
    void ClickButtonStart();
    void ClickButtonStop();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { isRec = false; }

private:
    void OnRecordingEnd(Asset<AudioClip> clip);
    void OnPlayingEnd(bool complete);
};

}  // namespace nuvi
