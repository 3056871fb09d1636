/*
 * Routes sound requests to pooled sources and sets the mixers from the player's switches. The free
 * PlaySound goes through the current SoundManager, which checks the effects switch and lets an
 * AudioScriptable choose the source. ObjectPlaySound uses the same playing code with its own clips
 * and sources, without that check.
 */
#include "services/sound/sound_manager.h"

#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "services/house_link.h"
#include "services/instance.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

void SetMixers(bool music, bool effects) {
    // Volumes are in decibels, so 0 means unchanged level, not silence.
    Audio::SetMixerVolume(Mixer::Music, music ? 0 : Audio::kSilentDecibels);
    Audio::SetMixerVolume(Mixer::Effects, effects ? 0 : Audio::kSilentDecibels);
}

}  // namespace

void ApplySoundSwitches() { SetMixers(HouseLink::Get().IsSound(), HouseLink::Get().IsFx()); }
void MuteMixers() { SetMixers(false, false); }

void PlaySound(Sound sound, float delay, float volume) {
    if (SoundManager::instance) SoundManager::instance->PlayGlobal(sound, delay, volume);
}

void SoundManager::Describe(Schema<SoundManager>& schema) {
    NUVI_FIELDS(schema, ListOfSources, GlobalSounds, BathroomSounds);
    NUVI_OPERATIONS(schema, PlayGlobal, PlayIt, PlayBathroom);
}

void SoundManager::OnCreate() { ClaimInstance(instance, *this); }

void SoundManager::PlayGlobal(Sound sound, float delay, float volumee) {
    if (!HouseLink::Get().IsFx() && !Scenes::IsLoaded(scene::kLoading)) return;
    // Play returns an empty reference when nothing was played. The volume stays on the source
    // afterwards, and PlayBathroom, which sets none, inherits it.
    if (const auto source = GlobalSounds->Play(static_cast<int>(sound), ListOfSources, delay)) source->volume = volumee;
}

void SoundManager::PlayBathroom(int index, float delay) {
    if (HouseLink::Get().IsFx()) BathroomSounds->Play(index, ListOfSources, delay);
}

void ObjectPlaySound::Describe(Schema<ObjectPlaySound>& schema) {
    NUVI_FIELDS(schema, ListOfClips, AudioSrc);
    NUVI_OPERATIONS(schema, PlaySound);
}

void ObjectPlaySound::OnEnable() {
    if (AudioSrc.empty()) AudioSrc = {Owner().GetOrAdd<AudioSource>()};
}

void ObjectPlaySound::PlaySound(int index) {
    // A temporary set lends its index check and pitch choice to these clips, with pitches from 1
    // to 1.1.
    if (!AudioSrc.empty()) AudioScriptable{ListOfClips, 1, 1.1f}.Play(index, AudioSrc);
}

void RandomSoundSet::Describe(Schema<RandomSoundSet>& schema) { NUVI_FIELDS(schema, ListOfClips); }

void RandomSoundSet::OnEnable() {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (source && !ListOfClips.empty()) source->clip = Random::Pick(ListOfClips);
}

}  // namespace nuvi
