/*
 * Joins the recorder and the player into a loop through their end events: a finished recording is
 * played, and a playback that reaches its end starts the next recording. Both handlers check
 * isRec, so lowering it breaks the loop at either stage.
 */
#include "house/talk/scene_control.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "services/instance.h"
#include "services/saved.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

constexpr float kMusicWhileListening = 0.15f;
constexpr float kMusicFadesPerSecond = 3;

}  // namespace

void SceneControl::Describe(Schema<SceneControl>& schema) {
    NUVI_FIELDS(schema, recorder, player, music);
    NUVI_OPERATIONS(schema, ClickButtonStart, ClickButtonStop);
}

void SceneControl::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    recorder->OnRecordingEnd.Add(this, [this](Asset<AudioClip> clip) { OnRecordingEnd(clip); });
    player->OnPlaybackEnd.Add(this, [this](bool complete) { OnPlayingEnd(complete); });
}

bool SceneControl::MayListen() {
    return !UIManager::InUI && TutorialIsDone() && Scenes::Count() == 1 && !ValueManager::IsSleeping;
}

void SceneControl::StopMiming() {
    Animator& anim = *house::Heroine().Anim;
    const std::string state = anim.CurrentState();
    if (state.find("Listen") != state.npos || state.find("Talk") != state.npos) anim.Play("CheckIddle");
}

void SceneControl::ClickButtonStart() {
    if (!MayListen() || !MicOn) {
        if (isRec) ClickButtonStop();
    } else if (recorder->State() != AudioRecorder::RecordingState::Record && !player->isPlaying()) {
        isRec = recorder->StartRecording();
    }
}

void SceneControl::ClickButtonStop() {
    // The flag drops before the two stops, because StopRecording still raises OnRecordingEnd for a
    // recording in progress, and the handler must then find it false and play nothing.
    if (!std::exchange(*isRec, false)) return;
    recorder->StopRecording();
    player->StopPlaying();
}

void SceneControl::OnRecordingEnd(Asset<AudioClip> clip) {
    if (isRec) player->StartPlaying(std::move(clip));
}

void SceneControl::OnPlayingEnd(bool complete) {
    // StartPlaying first stops the player, which reports false. Without the test of complete, that
    // report would start a recording just as the playback begins.
    if (isRec && complete) recorder->StartRecording();
}

void SceneControl::OnFrame() {
    // The playground has music of its own.
    music->mute = Scenes::IsLoaded(scene::kPlayGround);
    const bool givesWay = Audio::PlayingOn(Mixer::Music) > 1;  // To the tune of a side scene or a panel.
    const float volume = givesWay ? 0 : isRec ? kMusicWhileListening : 1;
    // The fade from 1 to 0.15 takes about 0.28 s, as 0.85 is covered at 3 a second.
    music->volume = MoveTowards(music->volume, volume, kMusicFadesPerSecond * Time::RealDelta());
}

}  // namespace nuvi
