#pragma once

#include <string>

namespace nuvi {

/// What the services ask of the house above them. The house sets each when its code is registered; until then
/// each answers as a house with no panel open and every sound on would.
struct HouseLink {
    /// Whether a panel of the house holds the screen.
    bool (*InUI)() = [] { return false; };
    /// Opens or closes the house's panels; `flagOnly` leaves the interaction state alone.
    void (*SetModal)(bool modal, bool flagOnly) = [](bool, bool) {};
    /// The settings' switches of the music and of the sound effects.
    bool (*IsSound)() = [] { return true; };
    bool (*IsFx)() = [] { return true; };

    /// Whether the house is loaded. The calls below that follow what the house holds ask it first.
    bool (*IsLoaded)() = [] { return false; };
    /// Opens the panel of a cross-promotion by its number (-1 for none), and collects the one that is open.
    void (*OpenCrossPromo)(int promo) = [](int) {};
    void (*CollectCrossPromo)() = [] {};
    /// The child allowed the microphone.
    void (*MicrophoneGranted)() = [] {};
    /// Opens the panel that asks whether to leave the game.
    void (*OpenExitPanel)() = [] {};
    /// No panel of the house is open and the child is nowhere else in it.
    bool (*IsFree)() = [] { return false; };
    /// Takes her from the house to the colouring book's map.
    void (*GoToPainting)() = [] {};
    /// Nuvi's party, after the first video.
    void (*EnterBirthday)() = [] {};

    /// Whether Nuvi is asleep.
    bool (*IsSleeping)() = [] { return false; };
    /// Brings the time that passed while away to the needs, and stores them.
    void (*PassTime)(float seconds) = [](float) {};
    void (*SaveNeeds)() = [] {};
    /// After each tick: at the first of a house, which brings the time that the child was away or elsewhere, her face
    /// shows the mood that it left her in, where the house is free for it.
    void (*GreetAfterAbsence)() = [] {};
    /// Each need as the seconds until it runs out, each followed by "_".
    std::string (*NeedsLeft)() = [] { return std::string(); };
    /// The settings' switch of the notifications.
    bool (*IsNotif)() = [] { return true; };

    /// The one link, which the house fills in.
    static HouseLink& Get() {
        static HouseLink link;
        return link;
    }
};

}  // namespace nuvi
