/*
 * Runs the pet selection: paging makes a preview, and the buttons buy, try or choose it.
 * `WhatChar` is the previewed position, and it is what these buttons save; paging alone leaves the
 * chosen pet as it was. Buying ends in `Select`, while a try, which a watched video can grant,
 * starts the clock in `PetCharacter`, so the scene needs that instance to exist.
 */
#include "house/pets/pet_select_manager.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/input/pointer.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/instance.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

constexpr int kChooseButton = 2;
constexpr int kChosenMark = 3;
/// A pet has two controllers: the house's, and then this one.
constexpr auto kPreviewSet = static_cast<AnimSet>(1);

}  // namespace

void PetSelectManager::Describe(Schema<PetSelectManager>& schema) {
    NUVI_FIELDS(schema, ListOfButtons, TimerText, NameOfChar, PetsCollection, CaseForChar);
    NUVI_OPERATIONS(schema, LR, Select, BuyIt, TryIt, WatchVideoTryIt, Close);
}

void PetSelectManager::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    // The reward looks up `instance` when it is granted, instead of holding on to this object.
    video_rewards::Register("PetSelectTryIt", this,
                            [] { return video_rewards::Grant(instance, &PetSelectManager::TryIt); });
}

void PetSelectManager::OnDestroy() { video_rewards::Withdraw(this); }

void PetSelectManager::OnStart() {
    WhatChar = 0;
    CalledNewCharacter = false;
    CreateCharacter();
    PetCharacter::instance->TimeText2 = TimerText;
}

void PetSelectManager::OnLateFrame() {
    if (Keys::TakeBack()) Close();
}

void PetSelectManager::CreateCharacter() {
    if (Character) Character->Destroy();
    Character = PetsCollection->Pets.at(WhatChar).Prefab.Make(CaseForChar);
    const Ref<CharacterControll> mind = Character->Get<CharacterControll>();
    mind->GoToRoom(Pose::Party);
    // Needs at least two controllers in `AnimControllers`; `at` throws when the second is absent.
    mind->Anim->SetController(mind->AnimControllers.at(kPreviewSet));
    mind->Remove();
    SetStateBttn();
    NameOfChar->text = TextManager::GetText(Character->name);
}

void PetSelectManager::SetStateBttn() {
    Saves().SetInt(key::PetOwned(WhatChar), 1);
    for (const Ref<Object>& button : ListOfButtons) button->SetActive(false);
    TimerText->Owner().SetActive(false);
    // The default of -1 equals no position, so before the first choice each pet offers the choose
    // button.
    ListOfButtons[Saves().GetInt(key::kPet, -1) == WhatChar ? kChosenMark : kChooseButton]->SetActive(true);
}

void PetSelectManager::LR(bool next) {
    const int count = static_cast<int>(PetsCollection->Pets.size());
    // Adding `count - 1` steps back without a negative remainder: with 5 pets, 0 goes to (0 + 4) %
    // 5 = 4.
    WhatChar = (WhatChar + (next ? 1 : count - 1)) % count;
    CreateCharacter();
    PlaySound(Sound::Open);
    PlaySound(Sound::Arrow);
}

void PetSelectManager::Select() {
    PlaySound(Sound::Select);
    // Saved before the buttons are set, as they compare the preview with the saved choice.
    Saves().SetInt(key::kPet, WhatChar);
    SetStateBttn();
    PetCharacter::instance->StopProcess();
    Ads::Flurry2("MiniCharacter Selected", Character->name);
}

void PetSelectManager::BuyIt() {
    if (!PrefsSave::TrySpendCoins(PetsCollection->Pets.at(WhatChar).Price)) return;
    Select();
    Welcome();
}

void PetSelectManager::TryIt() {
    Saves().SetInt(key::kPet, WhatChar);
    PetCharacter::SetTrying(true);
    SetStateBttn();
    PetCharacter::instance->CreateCharacter();
    PetCharacter::instance->Check();
    Welcome();
    Ads::Flurry2("MiniCharacter TryIt", Character->name);
}

void PetSelectManager::Welcome() {
    Character->Get<Animator>()->Play("Buy");
    PlaySound(Sound::Unlock);
    CalledNewCharacter = true;
}

void PetSelectManager::WatchVideoTryIt() { Ads::ShowVideo("PetSelectTryIt"); }

void PetSelectManager::Close() {
    // The exchange lets only the first call leave; another press of back during the change of
    // scene does nothing.
    if (!std::exchange(Clicked, true)) house::Rooms().GoToPetSelect(false);
}

}  // namespace nuvi
