#include "house/talk/audio_player.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/talk/scene_control.h"
#include "house/ui/ui_manager.h"

namespace nuvi {
namespace {

constexpr auto kMouthParameter = "Loudness";
/// From shut to wide open in a twelfth of a second.
constexpr float kMouthSpeed = 12;
constexpr int kStretchesPerSecond = 30;
/// The child hears herself as loud as Nuvi: a recording is brought to the loudness of her own voice (the root mean
/// square of its loudest 0.4 s), up or down, so that a shy child is raised, but not so far that hiss comes up with it,
/// and no peak reaches the top.
constexpr float kHerVoice = 0.14f;
constexpr float kLoudestSeconds = 0.4f;
constexpr float kPeakCeiling = 0.89f;
constexpr float kMostGain = 8;
/// A peak this loud opens her mouth wide.
constexpr float kWideOpen = 0.7f;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoudestRms(const std::vector<float>& samples, int channels, int frequency) {
    const auto window = static_cast<size_t>(kLoudestSeconds * static_cast<float>(frequency * channels));
    double sum = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Asset<AudioClip> Raised(const AudioClip& clip) {
    const std::vector<float> samples = clip.Samples(0, clip.SampleCount());
    return AudioClip::FromSamples(clip.Name(), RaisedToHerVoice(samples, clip.Channels(), clip.Frequency()),
                                  clip.Channels(), clip.Frequency());
}

}  // namespace

std::vector<float> RaisedToHerVoice(std::vector<float> samples, int channels, int frequency) {
    const float gain = std::min({kHerVoice / std::max(LoudestRms(samples, channels, frequency), 1e-6f),
                                 kPeakCeiling / std::max(Peak(samples), 1e-6f), kMostGain});
    for (float& sample : samples) sample *= gain;
    return samples;
}

void AudioPlayer::Describe(Schema<AudioPlayer>& schema) {
    NUVI_FIELDS(schema, OnPlaybackStart, OnPlaybackEnd);
    NUVI_OPERATIONS(schema, PlayAnimEnd);
}

bool AudioPlayer::StartPlaying(Asset<AudioClip> clip) {
    if (!clip) return false;
    StopPlaying();
    Start(Playback(Raised(*clip)));
    OnPlaybackStart();
    return true;
}

void AudioPlayer::StopPlaying() {
    StopSequences();
    Finish(false);
}

Sequence AudioPlayer::Playback(Asset<AudioClip> clip) {
    CharacterControll& heroine = house::Heroine();
    _sourcePlayback->clip = clip;
    if (!UIManager::InUI) {
        _sourcePlayback->Play();
        heroine.PlayAnim(house::Needs().IsLow(Need::Energy) ? "SleepTalkStart" : "TalkStart");
    }
    for (float mouth = 0; isPlaying();) {
        const float loudness =
            Peak(clip->Samples(_sourcePlayback->SamplePosition(), clip->Frequency() / kStretchesPerSecond));
        mouth = MoveTowards(mouth, Clamp01(1.5f * loudness / kWideOpen), kMouthSpeed * Time::RealDelta());
        heroine.Anim->SetFloat(kMouthParameter, mouth);
        co_await NextFrame();
    }
    Finish(true);
}

void AudioPlayer::Finish(bool complete) {
    _sourcePlayback->Stop();
    _sourcePlayback->clip.reset();
    house::Heroine().Anim->SetFloat(kMouthParameter, 0);
    OnPlaybackEnd(complete);
}

void AudioPlayer::PlayAnimEnd() {
    CharacterControll& heroine = house::Heroine();
    if (SceneControl::isRec && !UIManager::InUI &&
        heroine.IsIn({"TalkStart", "TalkIddle", "SleepTalkStart", "SleepTalkIddle"})) {
        heroine.Anim->Play("CheckIddle");
    }
}

}  // namespace nuvi
