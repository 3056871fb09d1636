/*
 * Moves a list of playing clips by real time and keeps the output in step with it. In the Deliver
 * phase each playback moves on and finished ones leave the list; in the Sound phase those whose
 * source has another clip are stopped, then the output advances and the rest are adjusted or
 * started there. The list decides and a voice only follows, so playbacks begin and end on time
 * even without an output.
 */
#include "platform/audio/playbacks.h"

namespace nuvi {
namespace {

/// False once it is over.
bool MoveOn(Playback& playback) {
    // The clock is renewed before the pause is looked at, so paused time is dropped and not made
    // up in one leap later.
    const double passed = Time::RealElapsed() - std::exchange(playback.clock, Time::RealElapsed());
    if (playback.paused) return true;
    // Taking the smaller of the two brings the delay to exactly 0, which `MakeHeard` tests for.
    // With 0.05 seconds passed and 0.02 of delay left, the position moves by 0.03 times the pitch.
    const double waited = std::min(passed, playback.delay);
    playback.delay -= waited;
    playback.position += (passed - waited) * playback.Pitch();
    const double length = playback.clip->Length();
    if (playback.position < length) return true;
    // A loop without length has to end here, as `fmod` by 0 would turn the position into NaN.
    if (!playback.Loops() || length == 0) return false;
    playback.position = std::fmod(playback.position, length);
    return true;
}

}  // namespace

Playbacks::~Playbacks() {
    if (output_) output_->StopAll();
}

void Playbacks::OnPhase(Phase phase) {
    if (phase == Phase::Deliver) Move();
    if (phase != Phase::Sound) return;
    StopIf(&Playback::Replaced);
    if (output_) MakeHeard();
}

double Playbacks::SecondsToDue() const {
    double soonest = kNever;
    for (const Playback& playback : all_) {
        if (playback.paused) continue;
        // A waiting playback is due when it begins, a running one when it ends, and a running loop
        // never. A clip of 3 seconds at position 1 with pitch 2 is due in 1 second.
        if (playback.delay > 0) {
            soonest = std::min(soonest, playback.delay);
        } else if (playback.oneShot || !playback.source || !playback.source->loop) {
            soonest = std::min(soonest, std::max(playback.clip->Length() - playback.position, 0.0) / playback.Pitch());
        }
    }
    return soonest;
}

void Playbacks::Add(Playback playback) {
    if (!playback.clip || playback.clip->SampleCount() == 0) return;
    // A sound that begins while copies of it still ring, as when a dozen coins land, is softer by each of them: the
    // shower is as loud as one coin, not a dozen.
    if (!playback.Loops()) {
        // Counted before the new one joins the list: with three ringing, the fourth gets
        // 1/sqrt(4), half its volume. Those already ringing keep theirs.
        const auto ringing = std::ranges::count_if(all_, [&](const Playback& other) {
            return other.clip == playback.clip && !other.Loops() && !other.paused;
        });
        playback.volume /= std::sqrt(static_cast<float>(ringing + 1));
    }
    all_.push_back(std::move(playback));
}

// The pointer leads into the vector, so adding or removing playbacks may leave it dangling.
Playback* Playbacks::Of(const AudioSource& source) {
    const auto found = std::ranges::find_if(all_, [&](const Playback& playback) {
        return playback.source.Pointer() == &source && !playback.oneShot && !playback.Replaced();
    });
    return found == all_.end() ? nullptr : &*found;
}

void Playbacks::StopIf(const std::function<bool(const Playback&)>& test) {
    std::erase_if(all_, [&](Playback& playback) {
        if (!test(playback)) return false;
        Silence(playback);
        return true;
    });
}

void Playbacks::Silence(Playback& playback) {
    // Only `MakeHeard` sets a voice, and it runs only with an output, so `output_` is not null
    // here.
    if (playback.voice) output_->Stop(*playback.voice);
    playback.voice.reset();
}

// The output is a little behind, so what ends here is left to ring out there.
void Playbacks::Move() {
    std::erase_if(all_, [](Playback& playback) { return !MoveOn(playback); });
}

void Playbacks::MakeHeard() {
    if (!output_->Advance(Time::RealElapsed() - std::exchange(heardUntil_, Time::RealElapsed()))) {
        // The old handles mean nothing now; without them the loop below starts each one again from
        // its present position.
        for (Playback& playback : all_) playback.voice.reset();
    }
    for (Playback& playback : all_) {
        if (playback.voice) {
            output_->Adjust(*playback.voice, ToneOf(playback));
        } else if (playback.delay == 0 && !playback.paused && !playback.clip->IsLive()) {
            // A delay ends inside a frame; skipping that much would cut off the attack.
            const double offset = playback.position <= Time::RealDelta() * playback.Pitch() ? 0 : playback.position;
            playback.voice = output_->Start(playback.clip, offset, ToneOf(playback));
        }
    }
}

AudioOutput::Tone Playbacks::ToneOf(const Playback& playback) const {
    const AudioSource* source = playback.source.Pointer();
    const float level = decibels.at(static_cast<size_t>(source ? source->mixer : Mixer::Effects));
    // Decibels become a factor: -20 gives 0.1 and 0 gives 1.
    float gain = level <= Audio::kSilentDecibels ? 0 : listenerVolume * playback.volume * std::pow(10.0f, level / 20);
    if (source) gain *= source->mute ? 0 : Clamp01(source->volume);
    return {gain, playback.Pitch(), playback.Loops()};
}

}  // namespace nuvi
