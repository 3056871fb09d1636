#pragma once

#include "platform/assets/assets.h"
#include "platform/core/per_run.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace nuvi {

class Text;

struct Pet {
    /// Its object's name is the text key of the pet's name.
    Template Prefab;
    int Price = 0;

    static void Describe(Schema<Pet>& schema) { NUVI_FIELDS(schema, Prefab, Price); }
};

/// A data asset. Saves and the platform's figures count pets by their position in it.
struct PetScriptableCollection {
    std::vector<Pet> Pets;

    static void Describe(Schema<PetScriptableCollection>& schema) { NUVI_FIELDS(schema, Pets); }
};

namespace key {
/// In the save file: the chosen or tried pet, and whether one is owned.
inline constexpr auto kPet = "Pet";
std::string PetOwned(int pet);
}  // namespace key

/// Keeps the pet that walks beside Nuvi, and the clock of a one-hour try.
class PetCharacter : public Component {
public:
    static inline Ref<PetCharacter> instance;
    /// The seconds left of the try.
    static inline PerRun<float> DifferenceMinutes{0};
    static void Describe(Schema<PetCharacter>& schema);

    /// The countdown; its parent is its frame.
    Ref<Text> TimeText;
    /// The pet selection's countdown, while that is open.
    Ref<Text> TimeText2;
    Asset<PetScriptableCollection> PetsCollection;
    Ref<Object> CaseForChar;
    Ref<Object> Character;

    /// The chosen pet is owned, or is being tried.
    static bool WalksInHouse();
    static void SetTrying(bool trying);

    /// Makes the pet anew; it joins Nuvi two frames later.
    void CreateCharacter();
    /// Starts the clock of a try.
    void Check();
    /// Ends a try.
    void StopProcess();

    void OnCreate() override;
    void OnEnable() override;

private:
    Sequence JoinNuvi(Ref<Object> pet);
    Sequence CountDown();
    void ShowTime(const std::string& time);
};

}  // namespace nuvi
