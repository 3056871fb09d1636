/*
 * Plays a character's clips through one shared pool of sources. The `Play...` operations all pass
 * through `Play`, which first asks `MaySpeak`. That check holds back new clips only; what already
 * sounds goes on until `StopAll`.
 */
#include "house/character/character_audio.h"

#include "house/talk/audio_recorder.h"
#include "house/talk/scene_control.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "services/prefs_save.h"

namespace nuvi {

void CharacterAudio::Describe(Schema<CharacterAudio>& schema) {
    NUVI_FIELDS(schema, AudioSrc, GlobalSounds, Birthday, FxCharacter, KitchenCharacter, WcIddleCharacter, Normal,
                Wardrobe, Shower, Eat, Sleepy, ListenTalk, Sleep, Cooking);
    NUVI_OPERATIONS(schema, PlayGlobal, PlayBirthday, PlayFxCharacter, PlayKitchenCharacter, PlayWcIddleCharacter,
                    PlayNormal, PlayWardrobe, PlayShower, PlayEat, PlaySleepy, PlayListenTalk, PlaySleep, PlayCooking,
                    StopAll);
}

bool CharacterAudio::MaySpeak() const {
    // Her own voice would get into the recording.
    const Ref<SceneControl> talk = SceneControl::instance;
    if (talk && talk->recorder->State() == AudioRecorder::RecordingState::Record) return false;
    // Silent too while a UI is open, with the sound setting off, or when she is scaled to nothing.
    return !UIManager::InUI && PrefsSave::IsSound() && !SoundScaleZero();
}

void CharacterAudio::Play(const Asset<AudioScriptable>& set, int index, const char* missLog) {
    if (!MaySpeak()) return;
    // An unset `set` counts as not played. Only callers that give a `missLog` have that logged,
    // and a clip that `MaySpeak` refused is not logged at all.
    const bool played = set && set->Play(index, AudioSrc);
    if (!played && missLog) log::Debug("{}{}", missLog, index);
}

bool CharacterAudio::IsSpeaking() const {
    // One busy source is enough.
    return std::ranges::any_of(AudioSrc, [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
}

void CharacterAudio::StopAll() {
    for (const Ref<AudioSource>& source : AudioSrc) source->Stop();
}

void CharacterAudio::Unmute() {
    for (const Ref<AudioSource>& source : AudioSrc) source->mute = false;
}

}  // namespace nuvi
