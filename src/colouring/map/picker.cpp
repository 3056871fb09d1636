/*
 * Lets the child leaf through a level's pictures and open the one on show. The scene's component
 * makes the level from a template, hands it the back and camera buttons, and passes browse and
 * select presses on to the level's own component. That one moves an index through its list, stores
 * the choice under keys built from the level number, and opens the page. Browsing, storing and
 * unlocking share the index.
 */
#include "colouring/map/picker.h"

#include "colouring/map/map_manager.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {

void ControlDrawClassesManager::Describe(Schema<ControlDrawClassesManager>& schema) {
    NUVI_FIELDS(schema, ListOfLevels, ListOfBttns, btnBack, btnCamera, LoadingPanel);
    NUVI_OPERATIONS(schema, LR, SelectIt);
}

void ControlDrawClassesManager::GoToLevel(int z) {
    const Ref<Object> level = ListOfLevels.at(z).Make(Owner());
    CurrentLevel = level->Get<LevelClassesControlManager>();
    CurrentLevel->MainControlDrawClasses = this;
    level->Get<MapManager>()->btnBack = btnBack;
    level->Get<MapManager>()->btnCamera = btnCamera;
    RefreshBttns();
}

Sequence ControlDrawClassesManager::WaitLoading() {
    LoadingPanel->SetActive(true);
    co_await Seconds(3);
    LoadingPanel->SetActive(false);
}

void ControlDrawClassesManager::RefreshBttns() {
    for (const Ref<Object>& button : ListOfBttns) button->SetActive(button == ListOfBttns.front());
}

void ControlDrawClassesManager::LR(bool right) {
    // Presses are dropped before a level exists and while `isOnUI` is set, as it is for as long as
    // a loading iris is up.
    if (!CurrentLevel || InputUtil::isOnUI) return;
    CurrentLevel->LR(right);
    RefreshBttns();
}

void ControlDrawClassesManager::SelectIt() {
    if (!InputUtil::isOnUI) CurrentLevel->SelectIt();
}

void LevelClassesControlManager::OnCreate() {
    if (!instance) instance = this;
    if (instance.Pointer() == this) {
        // The lambda captures nothing and reads `instance` when it is called. A component that is
        // not `instance` registers no reward.
        video_rewards::Register("DrawPaintingUnlock", this,
                                [] { return video_rewards::Grant(instance, &LevelClassesControlManager::RewardAd); });
    }
}

void LevelClassesControlManager::OnDestroy() { video_rewards::Withdraw(this); }

void LevelClassesControlManager::OnEnable() {
    Level = Get<MapManager>()->levelIndex;
    // `Level` must be set first, because the key is built from it: level 1 reads "DrawPainting1".
    CountList = StoredIndex(Prefs(), LastSelectedKey(), ListOfPics.size());
    GoToImg(CountList);
}

void LevelClassesControlManager::GoToImg(int z) {
    for (int i = 0; const DrawPaintingPic& entry : ListOfPics) entry.Pic->SetActive(i++ == z);
}

void LevelClassesControlManager::LR(bool right) {
    const int count = static_cast<int>(ListOfPics.size());
    // A step left adds `count - 1`, since `%` of a negative number stays negative. With 5
    // pictures, left from 0 gives 4 and right from 4 gives 0. The list must not be empty, as its
    // size is the divisor.
    CountList = (CountList + (right ? 1 : count - 1)) % count;
    GoToImg(CountList);
    PlaySound(Sound::Close);
}

void LevelClassesControlManager::Remember(const Object& pic) {
    // Entries are matched by address, and an object outside the list changes nothing. The third
    // picture of level 1 is stored as 2 and as "1_2".
    const auto entry = std::ranges::find(ListOfPics, &pic, [](const DrawPaintingPic& e) { return e.Pic.Pointer(); });
    if (entry == ListOfPics.end()) return;
    CountList = static_cast<int>(entry - ListOfPics.begin());
    Prefs().SetInt(LastSelectedKey(), CountList);
    Prefs().SetString(kDrawPaintingSelected, fmt::format("{}_{}", Level, CountList));
}

void LevelClassesControlManager::SelectIt() {
    Remember(*ListOfPics[CountList].Pic);
    Get<MapManager>()->OpenPage(*ListOfPics[CountList].Pic);
    PlaySound(Sound::Select);
    Ads::Flurry2("Selected DrawPainting", std::to_string(CountList));
}

void LevelClassesControlManager::RewardAd() {
    PlaySound(Sound::Unlock);
    UnlockDirect(CountList);
}

void LevelClassesControlManager::UnlockDirect(int i) {
    Prefs().SetInt(fmt::format("{}Locked_DrawPainting{}", Level, i), 0);
    RefreshAll();
}

void LevelClassesControlManager::RefreshAll() {
    if (MainControlDrawClasses) MainControlDrawClasses->RefreshBttns();
}

}  // namespace nuvi
