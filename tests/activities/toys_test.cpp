#include <fstream>

#include "activities/make_up/make_up.h"
#include "activities/make_up/make_up_case.h"
#include "activities/playground/catch_room.h"
#include "platform/render/texture.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progress/tasks/task_currect.h"
#include "services/bridge/rewards.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

class Toys : public HouseTest {
protected:
    void Visit(std::initializer_list<const char*> scenes) {
        StoreNeeds(80, 80, 80, 80);
        EnterHouse();
        for (const char* scene : scenes) {
            Scenes::Add(scene);
            Play(1);
        }
    }

    /// Rubs across her face from the finger's present place; gives the longest frame in milliseconds.
    double RubFace() {
        double longest = 0;
        for (int i = 0; i < 40; ++i) {
            longest = std::max(longest, Milliseconds([&] { MoveTo({i % 2 ? 60 : 480, 400 + i * 7}); }));
        }
        Release();
        return longest;
    }

    static double Milliseconds(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    static PaintColourButton& Button(const char* path) {
        const Ref<Object> button = Scenes::Find(path);
        if (!button) throw std::runtime_error(std::string("no button ") + path);
        return *button->Get<PaintColourButton>();
    }
    static const Bitmap& Face(const char* slot) {
        return house::Heroine().Mats[CharacterControll::kSecondBody]->GetTexture(slot)->texture->Pixels();
    }
    static int64_t Painted(const char* slot) {
        // Until something is painted there is no layer.
        if (!house::Heroine().Mats[CharacterControll::kSecondBody]->GetTexture(slot)) return 0;
        return std::ranges::count_if(Face(slot).pixels, [](Rgba pixel) { return pixel.a > 0; });
    }
};

TEST_F(Toys, EveryBallPaysOnceOpenedOrNotAndPiecesStopAtAWholePet) {
    Visit({"PlayGround", "CatchRoom"});
    CatchRoomManager& room = *CatchRoomManager::instance;
    int coins = PrefsSave::Coins();
    for (int ball = 0; ball < 70; ++ball) {
        room.Start(room.EDForBall(true));
        Play(0.5f);
        coins += std::atoi(room.TextToSet->text.c_str());
        if (ball % 2) room.OpenBall();
        room.Start(room.EDForBall(false));
        Play(0.2f);
    }
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), coins);
    for (const std::string pet : {"0", "1", "2"}) {
        EXPECT_EQ(Saves().GetInt("PetCount" + pet), 4);
        EXPECT_EQ(Saves().GetInt("PetBuyed" + pet), 1);
    }
}

TEST_F(Toys, LipstickKeepsToHerLipsAndTheEraserTakesItOff) {
    Visit({"MakeUp"});
    MakeUpManagerNew::instance->GoToClass(2);
    Press({270, 400});
    const double longest = RubFace();
    RecordProperty("longestFrameMs", std::to_string(longest));
    EXPECT_LT(longest, 50);
    const int64_t lipstick = Painted("_Paint");
    EXPECT_GT(lipstick, 1000);
    EXPECT_LT(lipstick, 12000);

    Button("Class2/Colour0").GoTo();
    Press({270, 400});
    RubFace();
    EXPECT_LT(Painted("_Paint"), lipstick);
}

TEST_F(Toys, ASecondPressKeepsPutsAwayOrGoesBackToTheColourBefore) {
    Visit({"MakeUp"});
    MakeUpManagerNew& room = *MakeUpManagerNew::instance;
    PaintColourButton& red = Button("Class0/Colour4");
    PaintColourButton& eraser = Button("Class0/Colour0");

    red.GoTo();
    red.GoTo();
    EXPECT_EQ(room.OnTheBrush(), Ref(red));
    eraser.GoTo();
    EXPECT_TRUE(room.sphere->erase);
    EXPECT_EQ(room.OnTheBrush(), Ref(eraser));
    EXPECT_EQ(room.WhatSelected(), 4);
    eraser.GoTo();
    EXPECT_FALSE(room.sphere->erase);
    EXPECT_EQ(room.OnTheBrush(), Ref(red));
    EXPECT_EQ(room.WhatSelected(), 4);

    red.toggle = PaintColourButton::ToggleType::ToggleSelection;
    red.GoTo();
    EXPECT_EQ(room.WhatSelected(), -1);
    EXPECT_FALSE(room.OnTheBrush());
    Press({270, 400});
    RubFace();
    EXPECT_EQ(Painted("_Paint"), 0);
    red.GoTo();
    EXPECT_EQ(room.WhatSelected(), 4);
}

TEST_F(Toys, TheTasksColourIsGivenWithTheRoomClosedAndAVideoForItGivesNothing) {
    Visit({});
    TaskCurrect::Task& task = TaskCurrect::instance->ListOfTasks[0];
    task.WhatCollect = "makeup";
    task.CanUse = true;
    task.Values = {2};
    for (const int colour : {0, 1}) Prefs().SetInt(fmt::format("1MakeUpColor{}", colour), 1);
    TaskCurrect::Report("MakeUp", 2);
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor2"), 1);
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor3"), 0);

    Scenes::Add("MakeUp");
    Play(1);
    EXPECT_EQ(GrantReward("MakeUp"), RewardOutcome::Granted);
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor3"), 0);
}

TEST_F(Toys, AnUnreadableCanvasIsSetAsideAndANewOneOutlastsARestart) {
    std::filesystem::create_directories(setup.dataFolder);
    std::ofstream(setup.dataFolder / "CanvasTexture.png") << "not a picture";
    Visit({"MakeUppp"});
    Press({160, 140});
    const double longest = RubFace();
    RecordProperty("longestFrameMs", std::to_string(longest));
    EXPECT_LT(longest, 50);
    RecordProperty("saveMs",
                   std::to_string(Milliseconds([] { MakeUpManager::instance->TexturePaint->SaveTexture(); })));
    ASSERT_GT(Painted("_MakeUp"), 0);
    const Bitmap painted = Face("_MakeUp");

    Restart();
    Visit({"MakeUppp"});
    EXPECT_TRUE(Face("_MakeUp") == painted);
    EXPECT_EQ(std::ranges::count_if(
                  std::filesystem::directory_iterator(setup.dataFolder),
                  [](const auto& file) { return file.path().filename().string().starts_with("CanvasTexture"); }),
              2);
}

}  // namespace
}  // namespace nuvi
