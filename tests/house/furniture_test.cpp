#include "house/items/catalogue.h"
#include "platform/anim/animator.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using FurnitureTest = RunTest;

TEST_F(FurnitureTest, EveryItemCanBePlacedAndOnlyTheFirstIsFree) {
    for (const std::string room : {"living", "kitchen", "bathroom", "bedroom"}) {
        const auto catalogue = LoadAsset<ChangeItemsScriptable>("items/" + room);
        ASSERT_GE(catalogue->Classes.size(), 5u) << "rewards name classes by number";
        for (const ClassOfRoom& itemClass : catalogue->Classes) {
            for (const Item& item : itemClass.Items) {
                SCOPED_TRACE(item.NameOfAsset);
                EXPECT_EQ(item.Price == 0, &item == &itemClass.Items.front());
                item.AssetPrefab.at(0).Make()->Destroy();
            }
        }
    }
}

TEST_F(HouseTest, ARoomSwitchClosesArrangeMode) {
    EnterHouse();
    Touch("LivingControls/Arrange");
    Play(1);
    Touch("LivingClasses/RugClass");
    house::Rooms().GoToRoom(RoomId::Kitchen);
    EXPECT_FALSE(house::Rooms().ChangeItemUI->IsActive());
    EXPECT_TRUE(house::Rooms().HUD->IsActive());
}

TEST_F(FurnitureTest, EveryLivingRoomFloorHasTheHole) {
    for (const Item& floor : LoadAsset<ChangeItemsScriptable>("items/living")->Classes.at(0).Items) {
        const Ref<Object> hole = floor.AssetPrefab.at(0).Make()->Child(4);
        hole->SetActive(true);
        EXPECT_TRUE(hole->Get<Animator>()->HasState("Exit")) << floor.NameOfAsset;
    }
}

}  // namespace
}  // namespace nuvi
