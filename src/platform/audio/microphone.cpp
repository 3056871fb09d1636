#include "platform/audio/microphone.h"

#include "platform/scene/run.h"

namespace nuvi {
namespace {

MicrophoneDevice* Device() { return Run::Current().Setup().microphone; }

}  // namespace

class Microphone::Capture : public System {
public:
    Asset<AudioClip> clip;

    ~Capture() override { End(); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Deliver || !clip) return;
        Device()->Read(clip->samples_);
        if (clip->CapturedCount() < clip->SampleCount()) return;
        clip->samples_.resize(clip->SampleCount());
        End();
    }

    void End() {
        if (std::exchange(clip, nullptr)) Device()->Stop();
    }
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
