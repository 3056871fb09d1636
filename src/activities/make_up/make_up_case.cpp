/*
 * Shows a case of tools in pages of three and lets them be bought, opened for an hour or dragged
 * over her face. MakeUpManager keeps the open class and page, the ownership flags and the badges;
 * MakeUpDrag turns pointer events into a purchase or a stroke and reaches the manager through its
 * static instance. A tool's number is its sibling index, so the order of a case's children must
 * match the price list and the stored flags. Pressing sets up the brush, each frame of a drag
 * stamps, and letting go saves the canvas.
 */
#include "activities/make_up/make_up_case.h"

#include <fmt/format.h>

#include "activities/make_up/salon.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/instance.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/time/free_hour.h"

namespace nuvi {
namespace {

// One record serves all classes. The tool's key is what marks an hour as running; the class is
// left behind when the hour ends.
constexpr auto kFreeTool = "TempMakeup";
constexpr auto kFreeClass = "TempMakeupClass";
constexpr TimeStamp kFreeSince{"sysStrinMakeup"};
constexpr int kPerPage = 3;
constexpr int kPages = 3;
constexpr int kRoomHint = 1;
/// Layout pixels a second.
constexpr float kReturnSpeed = 2000;

// Class 2, tool 4 is stored as "MakeUp2Currect4"; a change to this spelling would lose the tools
// already bought.
std::string OwnedKey(int Class, int tool) { return fmt::format("MakeUp{}Currect{}", Class, tool); }
bool IsOwned(int Class, int tool) { return StoredFlag(Saves(), OwnedKey(Class, tool)); }

}  // namespace

void MakeUpManager::Describe(Schema<MakeUpManager>& schema) {
    NUVI_FIELDS(schema, ListOfButtons, Cases, PricesCase, PriceMakeUpp, ColorSel, TexturePaint, Gui, EyeColls,
                FreeTool);
    NUVI_OPERATIONS(schema, GoToCase, LR, AdTimeMakeUp, OpenForAnHour, EDEyes, Close);
}

void MakeUpManager::OnCreate() { ClaimInstance(instance, *this); }

void MakeUpManager::OnStart() {
    house::Rooms().SetTutorialFinish(kRoomHint);
    salon::Enter(Pose::OffStage);
    // The first tool of each class is given on every start, so NextToOpen returns tool 1 at the
    // earliest.
    for (int Class = 0; Class < std::ssize(Cases); ++Class) Saves().SetInt(OwnedKey(Class, 0), 1);
    GoToCase(0);
    Start(WaitCheck());
    // Left then right, the order of EyeColls, since OnFrame pairs the two lists by index.
    for (const char* eye : {"EyeL", "EyeR"}) eyes_.push_back(house::Heroine().Owner().Find(eye));
    const Vec3 herScale = house::Heroine().Owner().WorldScale();
    for (const Ref<Object>& tap : EyeColls) tap->SetLocalScale(herScale);
}

void MakeUpManager::OnFrame() {
    for (size_t eye = 0; eye < EyeColls.size(); ++eye) EyeColls[eye]->SetPosition(eyes_.at(eye)->Position());
}

void MakeUpManager::GoToCase(int Class) {
    for (int i = 0; i < std::ssize(Cases); ++i) {
        Cases[i]->SetActive(i == Class);
        ListOfButtons[i]->interactable = i != Class;
    }
    // GoToCurrectPage reads WhatSelect, so it is set first.
    WhatSelect = Class;
    GoToCurrectPage(0);
    PlaySound(Sound::Click);
}

void MakeUpManager::LR(bool next) {
    // Adding kPages keeps the sum from going below zero: back from page 0 gives (0 + 3 - 1) % 3 =
    // 2, and on from page 2 gives 0.
    GoToCurrectPage((CounterPage + kPages + (next ? 1 : -1)) % kPages);
    PlaySound(Sound::Open);
}

void MakeUpManager::GoToCurrectPage(int page) {
    CounterPage = page;
    for (const Ref<Object>& tool : Cases.at(WhatSelect)->Children())
        tool->SetActive(tool->SiblingIndex() / kPerPage == CounterPage);
    CheckPrice();
}

bool MakeUpManager::IsUsable(int tool) const {
    return IsOwned(WhatSelect, tool) || PriceMakeUpp.at(WhatSelect).Prices.at(tool) == 0;
}

void MakeUpManager::CheckPrice() {
    if (FreeTool) FreeTool->SetActive(NextToOpen(WhatSelect).has_value());
    for (int place = 0; place < kPerPage; ++place) {
        // Place 1 on page 2 is tool 7.
        const int tool = CounterPage * kPerPage + place;
        const Ref<Object> price = PricesCase[place]->Child(0);
        const Ref<Object> timer = PricesCase[place]->Child(1);
        price->SetActive(!IsUsable(tool));
        price->GetInTree<Text>()->text = std::to_string(PriceMakeUpp.at(WhatSelect).Prices.at(tool));
        // The default -1 matches no tool, so no timer shows when no hour is on record.
        timer->SetActive(Saves().GetInt(kFreeTool, -1) == tool && Saves().GetInt(kFreeClass) == WhatSelect);
        timer->GetInTree<Text>()->text = FreeHourLeft(kFreeSince).value_or("");
    }
}

void MakeUpManager::Buy(int tool) {
    // A refused payment returns before the flag is written.
    if (!PrefsSave::TrySpendCoins(PriceMakeUpp.at(WhatSelect).Prices.at(tool))) return;
    Saves().SetInt(OwnedKey(WhatSelect, tool), 1);
    CheckPrice();
    PlaySound(Sound::Coins);
}

std::optional<int> MakeUpManager::NextToOpen(int Class) {
    int tool = 0;
    while (tool < kPerPage * kPages && IsOwned(Class, tool)) ++tool;
    return tool < kPerPage * kPages ? std::optional{tool} : std::nullopt;
}

void MakeUpManager::AdTimeMakeUp(int Class) {
    // Nothing is stored for a full case: its class would turn a running hour against a tool that was bought.
    const std::optional<int> next = NextToOpen(Class);
    if (!next) return;
    const int tool = *next;
    // The free hour uses the same flag as a purchase, so the tool works and shows no price until
    // WaitCheck clears it.
    Saves().SetInt(OwnedKey(Class, tool), 1);
    Saves().SetInt(kFreeClass, Class);
    Saves().SetInt(kFreeTool, tool);
    kFreeSince.WriteNow();
    CheckPrice();
    PlaySound(Sound::Unlock);
}

// Looks shortly after the room opens, which catches an hour that ran out while it was closed, and
// then about once a minute, so a tool may outlast its hour by that much. The same pass refreshes
// the timer text.
Sequence MakeUpManager::WaitCheck() {
    for (;;) {
        co_await Seconds(0.2f);
        if (Saves().Has(kFreeTool) && !FreeHourLeft(kFreeSince)) {
            // The flag goes first, as the record names the tool to take back. A tool with its flag
            // set is not for sale, so it cannot have been bought during its hour.
            Saves().SetInt(OwnedKey(Saves().GetInt(kFreeClass), Saves().GetInt(kFreeTool)), 0);
            Saves().Delete(kFreeTool);
            kFreeSince.Delete();
            log::Debug("heree");
        }
        CheckPrice();
        co_await Seconds(60);
    }
}

void MakeUpManager::Close() {
    TexturePaint->SaveTexture();
    Scenes::Unload(Owner().OwningScene().name);
    salon::Leave(RoomId::Living);
}

void MakeUpDrag::Describe(Schema<MakeUpDrag>& schema) { NUVI_FIELDS(schema, IsCleaner, What, ColorSet, SizeOf, decal); }

void MakeUpDrag::OnStart() { StartPos = Owner().LocalPosition(); }

void MakeUpDrag::SetColor(Color color) {
    ColorSet = color;
    Owner().Find("Tip")->Get<Image>()->color = color;
}

bool MakeUpDrag::IsForSale() const { return !IsCleaner && !MakeUpManager::instance->IsUsable(Owner().SiblingIndex()); }

void MakeUpDrag::OnLateFrame() {
    if (IsForSale()) tap_.Watch(Owner(), true);
}

void MakeUpDrag::OnPointerDrag() { tap_.Drag(); }

// A finger that was painting must not buy the tool that it comes to: the price takes a deliberate tap.
void MakeUpDrag::OnPointerClick() {
    if (!IsForSale() || !tap_.Deliberate()) return;
    tap_.Take(Owner(), true);
    MakeUpManager::instance->Buy(Owner().SiblingIndex());
}

void MakeUpDrag::OnPointerDown() {
    MakeUpManager& room = *MakeUpManager::instance;
    // Noted before the sale test, since the click that follows on a priced tool asks whether the
    // tap was deliberate.
    tap_.Press();
    if (IsForSale()) return;
    log::Debug("drag make up");
    // The wheel and the palette recolour only a tool that paints.
    room.ColorSel->picked = {};
    if (IsCleaner) {
        room.Gui->SetBrushMode(2);
    } else if (decal) {
        room.Gui->SetBrushMode(0);
        room.TexturePaint->decal = decal;
    } else {
        room.Gui->SetBrushMode(1);
        // The tool's own colour goes to the wheel, from which each stamp takes it; picked is
        // connected only afterwards.
        room.ColorSel->SetColorCurrect(ColorSet);
        room.ColorSel->picked = [this](Color color) { SetColor(color); };
        log::Debug("PlayAnim{}", What);
    }
    IsSelected = Dragged = true;
    Owner().Get<Animator>()->Play("Enter");
    // Keeps the grip: a tool at (300, 200) touched at (290, 180) stays (10, 20) from the finger
    // instead of jumping under it.
    offset = Owner().Position() - Vec3{Pointer::Position(), 0};
    room.TexturePaint->SetSizeBrush(SizeOf);
    room.EDEyes(false);
    house::Heroine().PlayAnim(std::to_string(What), 0.01f);
}

void MakeUpDrag::OnPointerUp() {
    // A press on a tool for sale does not set Dragged, so its release stops here; a drag is ended
    // once.
    if (!std::exchange(Dragged, false)) return;
    IsSelected = false;
    Owner().Get<Animator>()->CrossFadeSeconds("Normal", 0.15f);
    MakeUpManager::instance->EDEyes(true);
    if (IsCleaner) {
        house::Heroine().PlayAnim("MakeUp_Iddle", 0.05f);
    } else {
        house::Heroine().PlayAnim("MakeUpRaction", 0.01f);
    }
    if (!IsCleaner && *MakeUpManager::IsPaintedForTask) ProgressLink::Get().ReportTask("MakeUp", 1);
    // Each stroke is kept as it ends, so that a game killed in the room loses none of her face.
    MakeUpManager::instance->TexturePaint->SaveTexture();
}

void MakeUpDrag::OnFrame() {
    // Off the finger the tool glides home: 500 layout pixels take a quarter of a second.
    if (!Dragged)
        return Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), StartPos, kReturnSpeed * Time::Delta()));
    Owner().SetPosition(Vec3{Pointer::Position(), 0} + offset);
    if (MakeUpManager::instance->TexturePaint->Stamp({ColorSelector::GetColor(), IsCleaner, SizeOf}))
        MakeUpManager::IsPaintedForTask = true;
    if (What == 1 || What == 2) salon::TurnHeadToFinger();
}

}  // namespace nuvi
