/*
 * Controls the sound of one component through the run's shared `Playbacks`, where each playback
 * points back to its source. The source itself stores only settings: starting adds a playback, and
 * stopping, pausing and seeking look it up again. The position comes from that playback too, and
 * `GetSpectrum` uses it to choose which samples of the clip to analyse.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/playbacks.h"
#include "platform/audio/spectrum.h"

namespace nuvi {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    NUVI_FIELDS(schema, clip, volume, pitch, loop, mute, mixer, playOnEnable);
    NUVI_OPERATIONS(schema, Play, PlayDelayed, Stop, Pause, Resume, PlayEffect);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// These ask the switches and not `IsLive`: a sibling's `OnCreate` may play before this one's `OnEnable`.
void AudioSource::PlayDelayed(float seconds) {
    if (!Enabled() || !Owner().IsActive()) return;
    Playbacks& playbacks = Use<Playbacks>();
    // Removes the earlier playback of the clip, so that restarting does not layer it over itself.
    // One-shots of this source play on.
    playbacks.StopIf([this](const Playback& other) { return other.source.Pointer() == this && !other.oneShot; });
    playbacks.Add({.clip = clip, .source = this, .delay = std::max(seconds, 0.0f)});
}

void AudioSource::PlayOneShot(Asset<AudioClip> sound, float volumeScale) {
    if (!Enabled() || !Owner().IsActive()) return;
    Use<Playbacks>().Add({.clip = std::move(sound), .source = this, .oneShot = true, .volume = volumeScale});
}

void AudioSource::PlayEffect(Asset<AudioClip> sound) {
    // With no source set, `Stop` and `IsPlaying` of any component pass this playback by.
    Use<Playbacks>().Add({.clip = std::move(sound), .oneShot = true});
}

void AudioSource::Stop() {
    Use<Playbacks>().StopIf([this](const Playback& playback) { return playback.source.Pointer() == this; });
}

void AudioSource::Pause() {
    if (Playback* playback = Use<Playbacks>().Of(*this)) {
        playback->paused = true;
        Use<Playbacks>().Silence(*playback);
    }
}

void AudioSource::Resume() {
    if (Playback* playback = Use<Playbacks>().Of(*this)) playback->paused = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Use<Playbacks>().All(), [this](const Playback& playback) {
        return playback.source.Pointer() == this && !playback.paused && !playback.Replaced();
    });
}

int AudioSource::SamplePosition() const {
    const Playback* playback = Use<Playbacks>().Of(*this);
    if (!playback) return 0;
    // The playback's position is in seconds: 0.5 at 44100 Hz is sample 22050.
    return clip->IsLive() ? clip->CapturedCount() : static_cast<int>(playback->position * clip->Frequency());
}

float AudioSource::Position() const {
    return clip ? static_cast<float>(SamplePosition()) / static_cast<float>(clip->Frequency()) : 0;
}

void AudioSource::SetPosition(float seconds) {
    if (Playback* playback = Use<Playbacks>().Of(*this)) {
        // Clamped to the clip, so a seek past the end lands on its end and a negative one on its
        // start.
        playback->position = std::clamp(seconds, 0.0f, clip->Length());
        Use<Playbacks>().Silence(*playback);
    }
}

void AudioSource::GetSpectrum(std::span<float> bins) const {
    const int position = SamplePosition();
    // This also covers a source with no playback, whose `clip` may be null and must not be touched
    // below.
    if (position == 0) return std::fill(bins.begin(), bins.end(), 0.0f);
    const int count = 2 * static_cast<int>(bins.size());
    // 512 bins need 1024 samples. At position 300 the window starts at -724, and `Samples` fills
    // the part before the clip with silence.
    std::vector<float> window = clip->Samples(position - count, count);
    const int channels = clip->Channels();
    // Packs the first channel to the front in place. The read index is never behind the write
    // index, so no sample is overwritten before it is read.
    for (int i = 0; i < count; ++i) window[i] = window[i * channels];
    ComputeSpectrum(std::span{window}.first(count), bins);
}

}  // namespace nuvi
