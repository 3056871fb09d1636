#pragma once

#include "house/pets/pet_character.h"

namespace nuvi {

/// The scene in which the child pages through the pets and chooses one. Every pet that she looks at is hers.
class PetSelectManager : public Component {
public:
    static inline Ref<PetSelectManager> instance;
    /// The previewed pet.
    static inline PerRun<int> WhatChar{0};
    /// A pet was bought or tried during this visit.
    static inline PerRun<bool> CalledNewCharacter{false};
    static void Describe(Schema<PetSelectManager>& schema);

    /// The third chooses the previewed pet, and the fourth marks it as chosen.
    std::array<Ref<Object>, 6> ListOfButtons;
    Ref<Text> TimerText;
    Ref<Text> NameOfChar;
    Asset<PetScriptableCollection> PetsCollection;
    Ref<Object> CaseForChar;
    Ref<Object> Character;

    void LR(bool next);
    void Select();
    /// Nothing happens when it is too dear.
    void BuyIt();
    void TryIt();
    void WatchVideoTryIt();
    void Close();
    void CreateCharacter();
    void SetStateBttn();

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    /// Late, so that the house does not answer the same press of the back key.
    void OnLateFrame() override;

private:
    void Welcome();

    /// The way out has been taken.
    bool Clicked = false;
};

}  // namespace nuvi
