#pragma once

#include "activities/playground/playground.h"
#include "services/sound/audio_scriptable.h"

namespace nuvi {

class Animator;
class AudioClip;
class FlyElementsControl;
class Text;

/// The button of one backing track.
struct OnOff {
    /// Its look while off, and while on.
    std::array<Ref<Object>, 2> ListOfBttns;
    Asset<AudioClip> Clip;
    bool On = false;

    static void Describe(Schema<OnOff>& schema);
    void Click() { EnableDisable(!On); }
    void EnableDisable(bool on);
};

/// Backing tracks, pads to play over them, and a dance that pays two coins.
class MusicRoomManager : public PlayGroundRoom {
public:
    static void Describe(Schema<MusicRoomManager>& schema);

    std::vector<OnOff> ListOfSounds;
    Ref<AudioSource> AudioSrc;
    std::vector<Asset<AudioClip>> ListOfClicks;
    SourcePool AudioClickSrc;
    std::vector<Ref<Object>> Particles;
    Ref<Object> TimerHolder;
    Ref<Text> TimerText;
    Ref<FlyElementsControl> FlyCoins;
    /// The guitar player and the drummer.
    std::array<Ref<Animator>, 2> AnimsChars;

    /// Switches a track; at most one plays.
    void PlaySound(int track);
    void PlayClick(int pad);
    /// During a dance this does not restart the countdown.
    void SetBoolOnClick();
    Sequence PlayParticle();

    void OnEnable() override;
    void OnFrame() override;

    /// She has this many dances, and draws one each visit.
    static constexpr int kDances = 3;
    static std::string DanceState(int dance) { return "Dance" + std::to_string(dance); }

private:
    static constexpr float kDanceSeconds = 10;

    void PlayDance();
    void CountDown();
    void CallParticleCoin();

    int AnimNum = 1;
    float Timer = kDanceSeconds;
    bool IsDance = false;
    bool firstPlay = false;
};

}  // namespace nuvi
