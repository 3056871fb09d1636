/*
 * Feeds a sound clip to the game as if it were spoken into a microphone, in step with real time.
 * `Speak` keeps the samples and the moment they begin, and each `Read` appends what has come due
 * since the one before, with silence outside the speech.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/microphone_device.h"
#include "platform/scene/run.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

struct Speech {
    std::vector<float> samples;
    int channels = 1;
    int frequency = 1;
    double start = 0;

    float At(double time) const {
        const double place = (time - start) * frequency;
        // The frame after `place` is needed too, hence the 2: of four mono samples, place 2 still
        // blends the last two. Of a stereo clip only the left side is used.
        if (place < 0 || (place + 2) * channels > static_cast<double>(samples.size())) return 0;
        const auto index = static_cast<size_t>(place);
        return Lerp(samples[index * channels], samples[(index + 1) * channels], static_cast<float>(place - index));
    }
};

PerRun<Speech> g_speech;

}  // namespace

void ScriptedMicrophone::Speak(const std::filesystem::path& file) {
    const auto speech = AudioClip::FromBytes(file.string(), ReadFile(file).value_or(""));
    if (!speech) throw std::runtime_error(file.string() + " is not a sound file");
    Speak(speech);
}

void ScriptedMicrophone::Speak(std::shared_ptr<const AudioClip> speech) {
    g_speech = {speech->Samples(0, speech->SampleCount()), speech->Channels(), speech->Frequency(),
                Time::RealElapsed()};
}

bool ScriptedMicrophone::Start(int frequency) {
    frequency_ = frequency;
    next_ = static_cast<int64_t>(Time::RealElapsed() * frequency);
    return true;
}

void ScriptedMicrophone::Read(Pcm& samples) {
    // `next_` counts samples from real time 0, not from the last call, so rounding never adds up
    // to a drift.
    for (const auto end = static_cast<int64_t>(Time::RealElapsed() * frequency_); next_ < end; ++next_) {
        samples.push_back(SampleFromFloat(g_speech->At(static_cast<double>(next_) / frequency_)));
    }
}

}  // namespace nuvi
