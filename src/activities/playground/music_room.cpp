/*
 * Plays backing tracks and pads, and runs a timed dance. SetBoolOnClick raises the flag that
 * OnFrame looks at, CountDown then lowers Timer frame by frame, and its end resets the timer and
 * pays out. PlayParticle reads the same Timer, so its sparkles follow the dance.
 */
#include "activities/playground/music_room.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "services/fly/fly_elements_control.h"

namespace nuvi {

void OnOff::Describe(Schema<OnOff>& schema) { NUVI_FIELDS(schema, ListOfBttns, Clip); }

void OnOff::EnableDisable(bool on) {
    On = on;
    ListOfBttns[0]->SetActive(!on);
    ListOfBttns[1]->SetActive(on);
}

void MusicRoomManager::Describe(Schema<MusicRoomManager>& schema) {
    NUVI_FIELDS(schema, ListOfSounds, AudioSrc, ListOfClicks, AudioClickSrc, Particles, TimerHolder, TimerText,
                FlyCoins, AnimsChars);
    NUVI_OPERATIONS(schema, PlaySound, PlayClick, SetBoolOnClick, PlayParticle, Close);
}

void MusicRoomManager::OnEnable() {
    PlayGroundRoom::OnEnable();
    house::Heroine().SetAnimator(AnimSet::Music);
    house::Heroine().GoToRoom(Pose::MusicAndGarden);
    AnimNum = Random::Range(1, kDances + 1);
}

void MusicRoomManager::OnFrame() {
    if (IsDance) CountDown();
    PlayGroundRoom::OnFrame();
}

void MusicRoomManager::PlaySound(int track) {
    OnOff& chosen = ListOfSounds.at(track);
    for (OnOff& other : ListOfSounds) {
        // The chosen track is left out, because Click() flips its old state: a second press on a
        // playing track must stop it, not start it again.
        if (&other != &chosen) other.EnableDisable(false);
    }
    chosen.Click();
    AudioSrc->clip = chosen.Clip;
    chosen.On ? AudioSrc->Play() : AudioSrc->Stop();
    // The exchange gives the old value, so the first press alone gets past this line and starts
    // the two players.
    if (std::exchange(firstPlay, true)) return;
    AnimsChars[0]->Play("WenzoGuitar_Start");
    AnimsChars[1]->Play("Drums_Start");
}

void MusicRoomManager::PlayClick(int pad) {
    AudioSource& source = FreeSource(AudioClickSrc);
    source.clip = ListOfClicks.at(pad);
    source.Play();
}

void MusicRoomManager::SetBoolOnClick() {
    IsDance = true;
    TimerHolder->SetActive(true);
    PlayDance();
}

void MusicRoomManager::PlayDance() { house::Heroine().Anim->Restart(DanceState(AnimNum)); }

void MusicRoomManager::CountDown() {
    // Ending at 0.4 makes a dance last about 9.6 seconds. The text is rounded to the nearest
    // second: 9.6 shows 10, and 9.4 shows 9.
    if (Timer > 0.4f) {
        Timer -= Time::Delta();
        TimerText->text = std::to_string(std::lround(Timer));
        return;
    }
    IsDance = false;
    Timer = kDanceSeconds;
    TimerHolder->SetActive(false);
    CallParticleCoin();
}

void MusicRoomManager::CallParticleCoin() {
    house::Heroine().PlayAnim("TaskComplete", 0.05f);
    FlyCoins->Fly(2);
    ProgressLink::Get().ReportTask("dancing", 1);
}

Sequence MusicRoomManager::PlayParticle() {
    // Sparkles need 8 to 9, 5 to 6 or 2 to 3 seconds left: 8.4 gives one, 7.5 none. Between dances
    // Timer rests at 10, outside these spans.
    const auto inSecond = [this](float second) { return Timer > second && Timer < second + 1; };
    if (!inSecond(8) && !inSecond(5) && !inSecond(2)) co_return;
    const Ref<Object> sparkle = Random::Pick(Particles);
    sparkle->SetActive(true);
    co_await Seconds(0.7f);
    sparkle->SetActive(false);
}

}  // namespace nuvi
