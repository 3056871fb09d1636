#pragma once

#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/microphone_device.h"

namespace nuvi {

/// The run's microphone. Put its clip on an `AudioSource` to read its position and spectrum: it is never heard.
class Microphone {
public:
    static constexpr int kMinFrequency = MicrophoneDevice::kMinFrequency;
    static constexpr int kMaxFrequency = MicrophoneDevice::kMaxFrequency;

    static bool Exists();
    /// Empty when there is none.
    static std::string Name();

    /// Captures into a new mono clip, which fills at the start of each later frame, until it is full, `End` is called
    /// or the microphone, once it has begun, brings nothing for a second. Null when there is none, or it refuses.
    static Asset<AudioClip> Start(int seconds, int frequency);
    static void End();
    static bool IsCapturing();
    /// The samples captured so far; 0 when it does not capture.
    static int Position();

private:
    class Capture;
};

}  // namespace nuvi
