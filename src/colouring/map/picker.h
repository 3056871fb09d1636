#pragma once

#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"

namespace nuvi {

class LevelClassesControlManager;

/// "LEVEL_INDEX" of the picture that hangs on the wall of the house.
inline constexpr auto kDrawPaintingSelected = "DrawPaintingSelected";

/// Runs the scene "Map": makes the level, and owns the buttons that browse it.
class ControlDrawClassesManager : public Component {
public:
    static void Describe(Schema<ControlDrawClassesManager>& schema);

    std::vector<Template> ListOfLevels;
    /// The first is the select button.
    std::vector<Ref<Object>> ListOfBttns;
    Ref<Button> btnBack, btnCamera;
    Ref<Object> LoadingPanel;
    Ref<LevelClassesControlManager> CurrentLevel;

    void GoToLevel(int z);
    void RefreshBttns();
    void LR(bool right);
    void SelectIt();

    void OnEnable() override { GoToLevel(0); }
    void OnStart() override { Start(WaitLoading()); }

private:
    Sequence WaitLoading();
};

/// Shows one picture of its level at a time.
class LevelClassesControlManager : public Component {
public:
    struct DrawPaintingPic {
        static void Describe(Schema<DrawPaintingPic>& schema) { NUVI_FIELDS(schema, Pic); }
        Ref<Object> Pic;
    };
    static inline Ref<LevelClassesControlManager> instance;
    static void Describe(Schema<LevelClassesControlManager>& schema) { NUVI_FIELDS(schema, ListOfPics); }

    std::vector<DrawPaintingPic> ListOfPics;
    Ref<ControlDrawClassesManager> MainControlDrawClasses;
    /// The picture on show, from 0.
    int CountList = 0;
    int Level = 1;

    void GoToImg(int z);
    void LR(bool right);
    void SelectIt();
    /// Notes a picture of this level as the one chosen: the book opens on it next time, and the wall shows it.
    void Remember(const Object& pic);
    /// Every picture is open, whatever its lock says.
    static int StateUnlock() { return 0; }
    void RewardAd();
    void UnlockDirect(int i);
    void RefreshAll();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    std::string LastSelectedKey() const { return fmt::format("DrawPainting{}", Level); }
};

}  // namespace nuvi
