/*
 * Carries the level and the owned items of a player from the preference store into the save file,
 * once. It writes only ones and a higher level, so a run that stops before the done mark is set
 * can repeat with the same result.
 */
#include "services/launch/first_time_check_prefs.h"

#include "platform/core/log.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr auto kDoneKey = "FirstTimeCollectedPrefs";
constexpr auto kOldLevelKey = "level";

}  // namespace

void FirstTimeCheckPrefs::Describe(Schema<FirstTimeCheckPrefs>& schema) { NUVI_FIELDS(schema, AllItems); }

void FirstTimeCheckPrefs::CheckOnStart() {
    if (Prefs().GetInt(kDoneKey) != 0) return;
    const bool found = CopyOwnedItems();
    const int oldLevel = Prefs().GetInt(kOldLevelKey, 1);
    // Both levels default to 1, so a missing old level never rises; an old 5 over a saved 3 does.
    const bool levelRises = oldLevel > Saves().GetInt(key::kLevel, 1);
    if (levelRises) Saves().SetInt(key::kLevel, oldLevel);
    if (levelRises || found) Prefs().SetInt(key::kIsTutorial, 1);
    Prefs().SetInt(kDoneKey, 1);
}

bool FirstTimeCheckPrefs::CopyOwnedItems() const {
    bool found = false;
    // The position in `AllItems` becomes the room in both keys, so the list must keep the order of
    // `RoomId`.
    for (int number = 0; number < std::ssize(AllItems); ++number) {
        const auto room = static_cast<RoomId>(number);
        for (const ClassOfRoom& itemClass : AllItems[number]->Classes) {
            for (int item = 0; item < std::ssize(itemClass.Items); ++item) {
                if (Prefs().GetInt(key::OldOwnership(room, itemClass.NameOfClass, item)) != 1) continue;
                Saves().SetInt(key::Ownership(room, itemClass.NameOfClass, item), 1);
                log::Debug("--------- {}Asset{}", itemClass.NameOfClass, item);
                found = true;
            }
        }
    }
    return found;
}

}  // namespace nuvi
