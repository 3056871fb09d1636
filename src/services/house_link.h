#pragma once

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

    /// The one link, which the house fills in.
    static HouseLink& Get() {
        static HouseLink link;
        return link;
    }
};

}  // namespace nuvi
