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
/// A quiet recording is raised, so that a shy child hears herself; but not so far that hiss comes up with it.
constexpr float kWantedPeak = 0.7f;
constexpr float kMostGain = 8;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Asset<AudioClip> Raised(const AudioClip& clip) {
    std::vector<float> samples = clip.Samples(0, clip.SampleCount());
    const float gain = kWantedPeak / std::max(Peak(samples), kWantedPeak / kMostGain);
    for (float& sample : samples) sample *= gain;
    return AudioClip::FromSamples(clip.Name(), samples, clip.Channels(), clip.Frequency());
}

}  // namespace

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
        mouth = MoveTowards(mouth, Clamp01(1.5f * loudness / kWantedPeak), kMouthSpeed * Time::RealDelta());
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
