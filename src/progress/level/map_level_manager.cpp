/*
 * Marks each level on the map as passed, current or still ahead, scrolls the map to the current
 * one, and borrows the heroine to be filmed for the portrait. OnStart does all this when the map
 * opens; Close gives her back and unloads the scene. SetIt is a separate operation that numbers
 * the entries and hides their marks.
 */
#include "progress/level/map_level_manager.h"

#include "house/character/character_controll.h"
#include "house/level/level_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

enum : int { kCurrentMark, kPassedMark, kNumber };
constexpr float kFirstLevelHeight = 2060;
constexpr float kLevelSpacing = 150;
constexpr float kLevelsPerSecond = 5;

}  // namespace

void MapLevelManager::Describe(Schema<MapLevelManager>& schema) {
    NUVI_FIELDS(schema, ListOfLevels, Case, Pivot, PivotForChar, portraitCamera, portrait);
    NUVI_OPERATIONS(schema, Close, SetIt);
}

void MapLevelManager::OnStart() {
    // Levels count from 1 and entries from 0.
    const int current = LevelManager::Level - 1;
    for (int entry = 0; entry < std::ssize(ListOfLevels); ++entry) {
        ListOfLevels[entry]->Child(kCurrentMark)->SetActive(entry == current);
        ListOfLevels[entry]->Child(kPassedMark)->SetActive(entry < current);
    }
    // A level beyond the list makes `at` throw here.
    Pivot->SetPosition(ListOfLevels.at(current)->Position());
    // Level 5 scrolls to 2060 - 150 * 4 = 1460 in one second; higher levels take longer.
    tween::MoveLocal(Case, {0, kFirstLevelHeight - kLevelSpacing * current, 0}, LevelManager::Level / kLevelsPerSecond,
                     Ease::OutQuad);
    CallCharAndSetParentInPivot();
}

void MapLevelManager::CallCharAndSetParentInPivot() {
    const Ref<CharacterControll> heroine = CharacterControll::instance;
    if (!heroine) return log::Debug("The level map has no heroine to show");
    heroine->Owner().SetParent(PivotForChar);
    heroine->SetLevelMapCharPos();
    // Set after the new parent, since the position is relative to it.
    heroine->Owner().SetLocalPosition({0, 0, -100});
    portrait->texture = portraitCamera->target;
}

void MapLevelManager::Close() {
    // She is reset while the map that holds her is still loaded.
    if (CharacterControll::instance) CharacterControll::instance->ResetCharBeforeCloseMap();
    UIManager::SetModal(false);
    Scenes::Unload(scene::kMapLevel);
}

void MapLevelManager::SetIt() {
    for (int level = 1; const Ref<Object>& entry : ListOfLevels) {
        entry->name = entry->Child(kNumber)->Get<Text>()->text = std::to_string(level++);
        SetActive({entry->Child(kCurrentMark), entry->Child(kPassedMark)}, false);
    }
}

}  // namespace nuvi
