#pragma once

#include "services/sound/audio_scriptable.h"

namespace nuvi {

/// A character's voice and body sounds. Her animations play them by a set and the place of a clip in it.
class CharacterAudio : public Component {
public:
    static void Describe(Schema<CharacterAudio>& schema);

    SourcePool AudioSrc;
    Asset<AudioScriptable> GlobalSounds, Birthday, FxCharacter, KitchenCharacter, WcIddleCharacter, Normal, Wardrobe,
        Shower, Eat, Sleepy, ListenTalk, Sleep, Cooking;

    void PlayGlobal(int i) { Play(GlobalSounds, i); }
    void PlayBirthday(int i) { Play(Birthday, i); }
    void PlayFxCharacter(int i) { Play(FxCharacter, i); }
    void PlayKitchenCharacter(int i) { Play(KitchenCharacter, i); }
    void PlayWcIddleCharacter(int i) { Play(WcIddleCharacter, i); }
    void PlayNormal(int i) { Play(Normal, i); }
    void PlayWardrobe(int i) { Play(Wardrobe, i); }
    void PlayShower(int i) { Play(Shower, i); }
    void PlayEat(int i) { Play(Eat, i); }
    void PlaySleepy(int i) { Play(Sleepy, i); }
    void PlayListenTalk(int i) { Play(ListenTalk, i); }
    void PlaySleep(int i) { Play(Sleep, i, "Sound: "); }
    void PlayCooking(int i) { Play(Cooking, i, "sound: "); }

    bool IsSpeaking() const;
    void StopAll();
    void Unmute();
    /// A character parked at no size is silent.
    bool SoundScaleZero() const { return glm::length(Owner().LocalScale()) < 1e-5f; }

private:
    bool MaySpeak() const;
    void Play(const Asset<AudioScriptable>& set, int index, const char* missLog = nullptr);
};

}  // namespace nuvi
