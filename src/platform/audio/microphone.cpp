#include "platform/audio/microphone.h"

#include "platform/scene/run.h"

namespace nuvi {
namespace {

MicrophoneDevice* Device() { return Run::Current().Setup().microphone; }

/// A microphone that has begun to hear and then brings nothing for so long, such as one unplugged or a headset that
/// lost its wireless link, is gone: its capture ends with what it heard.
constexpr double kLongestSilentDevice = 1;

}  // namespace

class Microphone::Capture : public System {
public:
    Asset<AudioClip> clip;

    ~Capture() override { End(); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Deliver || !clip) return;
        const int before = clip->CapturedCount();
        Device()->Read(clip->samples_);
        if (clip->CapturedCount() > before) {
            lastHeard_ = Time::RealElapsed();
        } else if (before > 0 && Time::RealElapsed() - lastHeard_ > kLongestSilentDevice) {
            return End();
        }
        if (clip->CapturedCount() < clip->SampleCount()) return;
        clip->samples_.resize(clip->SampleCount());
        End();
    }

    void End() {
        if (std::exchange(clip, nullptr)) Device()->Stop();
    }

private:
    double lastHeard_ = 0;
};

bool Microphone::Exists() { return Device() != nullptr; }

std::string Microphone::Name() { return Exists() ? Device()->Name() : ""; }

Asset<AudioClip> Microphone::Start(int seconds, int frequency) {
    End();
    frequency = std::clamp(frequency, kMinFrequency, kMaxFrequency);
    if (!Exists() || seconds <= 0 || !Device()->Start(frequency)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = "Microphone";
    clip->live_ = true;
    clip->format_ = SoundFormat{1, frequency, seconds * frequency};
    clip->samples_.reserve(clip->SampleCount());  // Takes memory only as it fills, and no frame has to move it.
    return Use<Capture>().clip = clip;
}

void Microphone::End() { Use<Capture>().End(); }

bool Microphone::IsCapturing() { return Use<Capture>().clip != nullptr; }

int Microphone::Position() { return IsCapturing() ? Use<Capture>().clip->CapturedCount() : 0; }

}  // namespace nuvi
