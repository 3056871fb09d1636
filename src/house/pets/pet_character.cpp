/*
 * Puts the chosen pet into the house beside Nuvi and runs the hour of a tried one. The save holds
 * the choice and the two try flags, and a stored stamp the start, so enabling the component
 * rebuilds the pet and resumes a running countdown. When the time is up, `StopProcess` clears the
 * try and builds again from what is left in the save.
 */
#include "house/pets/pet_character.h"

#include <fmt/format.h>

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/pets/pet_platform.h"
#include "house/rooms/room_manager.h"
#include "platform/ui/text.h"
#include "services/instance.h"
#include "services/saved.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

constexpr auto kTryBegunKey = "FirstTryClick";
constexpr auto kTryOpenKey = "TryOnlyOnce";
constexpr TimeStamp kTryStart{"PetTime"};
constexpr double kTrySeconds = 3600;

}  // namespace

// The number is part of the save key, as in "PetBuyed3" for pet 3; another format would lose the
// pets already owned.
std::string key::PetOwned(int pet) { return fmt::format("PetBuyed{}", pet); }

void PetCharacter::Describe(Schema<PetCharacter>& schema) {
    NUVI_FIELDS(schema, TimeText, PetsCollection, CaseForChar);
    NUVI_OPERATIONS(schema, CreateCharacter, Check, StopProcess);
}

bool PetCharacter::WalksInHouse() {
    // Every pet that she looks at becomes hers, the first as the selection opens; only one that she chose or tries
    // goes with Nuvi, as the selection shows no pet as chosen until then.
    if (!Saves().Has(key::kPet)) return false;
    const bool tried = Saves().GetBool(kTryBegunKey, false) && Saves().GetBool(kTryOpenKey, true);
    return tried || StoredFlag(Saves(), key::PetOwned(Saves().GetInt(key::kPet)));
}

void PetCharacter::SetTrying(bool trying) {
    Saves().SetBool(kTryBegunKey, trying);
    Saves().SetBool(kTryOpenKey, trying);
}

void PetCharacter::OnCreate() { ClaimInstance(instance, *this); }

void PetCharacter::OnEnable() {
    TimeText->Owner().Parent()->SetActive(false);
    if (kTryStart.Read()) Start(CountDown());
    CreateCharacter();
}

void PetCharacter::CreateCharacter() {
    if (Character) Character->Destroy();
    Character = {};
    if (!WalksInHouse()) return;
    const std::vector<Pet>& pets = PetsCollection->Pets;
    Character = pets.at(StoredIndex(Saves(), key::kPet, pets.size())).Prefab.Make(CaseForChar);
    Start(JoinNuvi(Character));
}

Sequence PetCharacter::JoinNuvi(Ref<Object> pet) {
    co_await NextFrame();
    co_await NextFrame();
    // Another `CreateCharacter` may have destroyed this pet during the two frames.
    if (!pet) co_return;
    house::Rooms().MiniChar = pet->Get<CharacterControll>();
    // The house may have opened in any room, or with Nuvi in bed.
    house::Pet()->GoToRoom(CharacterControll::LastRoomBeforeMap);
}

void PetCharacter::Check() {
    kTryStart.WriteNow();
    Start(CountDown());
}

Sequence PetCharacter::CountDown() {
    while (true) {
        co_await Seconds(0.5f);
        const double left = kTryStart.Remaining(kTrySeconds);
        DifferenceMinutes = static_cast<float>(left);
        if (left <= 0) break;
        const auto seconds = static_cast<int64_t>(left);
        // With 125.7 seconds left, the fraction is cut and 125 is shown as 02m:05s.
        ShowTime(fmt::format("{:02}m:{:02}s", seconds / 60 % 60, seconds % 60));
        co_await RealSeconds(0.5f);
    }
    StopProcess();
}

void PetCharacter::ShowTime(const std::string& time) {
    TimeText->Owner().Parent()->SetActive(!time.empty());
    TimeText->text = time;
    if (TimeText2) TimeText2->text = time;
}

void PetCharacter::StopProcess() {
    // Comes first, as it would also stop the `JoinNuvi` that `CreateCharacter` starts below. The
    // flags must be cleared before that call too, since `WalksInHouse` reads them: a pet that is
    // not owned is then gone, and an owned one is made anew.
    StopSequences();
    kTryStart.Delete();
    SetTrying(false);
    ShowTime("");
    CreateCharacter();
    house::PetPlatform().CheckIsBuyedAnyCharacter();
}

}  // namespace nuvi
