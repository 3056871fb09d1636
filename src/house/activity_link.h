#pragma once

#include <string>

namespace nuvi {

/// What the house and the progress ask of the rooms' activities: the bath, the teeth, the kitchen, the make-up, the
/// playground and the contest. The activities set each when their code is registered; until then each answers as a
/// house whose activities are not loaded would.
struct ActivityLink {
    /// Whether the bath is loaded and Nuvi is covered in foam.
    bool (*IsFoamed)() = [] { return false; };
    /// The hygiene that a bath earned and the game left before it was paid; what it returns is no longer due.
    float (*TakeBathCreditDue)() = [] { return 0.0f; };
    /// Unloads the bath and the teeth where they are loaded.
    void (*UnloadBathAndTeeth)() = [] {};
    /// Melts the shower's ice; `withSound` plays its sound.
    void (*MeltFrozen)(bool withSound) = [](bool) {};
    /// Pays the coin of the teeth's leftovers (true) or of their film, where the teeth are loaded.
    void (*PayTeethPart)(bool leftovers) = [](bool) {};

    /// Opens the supermarket; brings the kitchen's plates up to date with the stock.
    void (*OpenSupermarket)() = [] {};
    void (*CheckFood)() = [] {};

    /// Reads ahead the pictures that each make-up table lays on her face.
    void (*WarmFaceLayers)() = [] {};
    /// Whether a colour of the make-up table is in the child's hand, so that a tap on Nuvi paints rather than tickles.
    bool (*HoldsColour)() = [] { return false; };

    /// The make-up's task reward: opens the next colour that is still locked, and tells whether one is left.
    void (*GiveMakeUpColour)() = [] {};
    bool (*HasMakeUpColourToGive)() = [] { return false; };

    /// Takes the playground to one of its rooms by name; false while the playground is not there to go.
    bool (*GoToPlayRoom)(const std::string& room) = [](const std::string&) { return false; };

    /// Tells the contest that she changed her clothes in the wardrobe.
    void (*ChangedWardrobe)() = [] {};

    /// The one link, which the activities fill in.
    static ActivityLink& Get() {
        static ActivityLink link;
        return link;
    }
};

}  // namespace nuvi
