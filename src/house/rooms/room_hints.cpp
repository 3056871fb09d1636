/*
 * Keeps each room's hints in order through saved flags, and controls what of the HUD can be seen
 * and pressed.
 */
#include "house/rooms/room_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "services/fly/fly_elements_control.h"
#include "services/prefs_save.h"
#include "services/saved.h"

namespace nuvi {
namespace {

// The key follows the current room: room index 2 and hint 1 give "2Tutorial1". `LastRoom` must
// therefore be set before hints are checked or finished.
std::string HintKey(int hint) { return fmt::format("{}Tutorial{}", IndexOf(*PrefsSave::LastRoom), hint); }

}  // namespace

void RoomManager::CheckTutorial() {
    const std::vector<Tutoriall>& hints = Current().Tutorials;
    for (const Tutoriall& hint : hints) hint.DisableAll();
    for (int hint = 0; hint < std::ssize(hints); ++hint) {
        // Only the first unfinished hint shows: with 0 and 2 done, that is hint 1.
        if (!StoredFlag(Saves(), HintKey(hint))) return SetActive(hints[hint].Tutorials, true);
    }
}

void RoomManager::SetTutorialFinish(int hint) {
    Saves().SetInt(HintKey(hint), 1);
    CheckTutorial();
}

void RoomManager::SetHud(const std::vector<int>& WhatToEnable) {
    for (int child = 0; child < HUD->ChildCount(); ++child) {
        const Ref<CanvasGroup> group = HUD->Child(child)->GetOrAdd<CanvasGroup>();
        // `WhatToEnable` holds child positions, so reordering the HUD's children changes what the
        // tutorial shows.
        group->interactable = TutorialIsDone() || std::ranges::count(WhatToEnable, child) > 0;
        group->alpha = group->interactable ? 1 : 0;
    }
}

// `exchange` hands back the old value, which starts as false: the first call hides the HUD and the
// second shows it.
void RoomManager::HUDED() { HUD->SetActive(std::exchange(HudOnOf, !HudOnOf)); }

void RoomManager::CallHudInteractable(bool interactable) {
    After(Seconds(0.4f), [this, interactable] {
        for (const Ref<Object>& child : Hud->Children()) {
            if (const Ref<Button> button = child->Get<Button>()) button->interactable = interactable;
        }
    });
}

// A flight under way goes on as it is: quick stickers share one.
void RoomManager::CallCoinFly(int coins) {
    CoinFly->HowMuchPrefabs = coins;
    CoinFly->Owner().SetActive(true);
}

}  // namespace nuvi
