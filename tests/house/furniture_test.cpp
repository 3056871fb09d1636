#include "house/items/catalogue.h"
#include "house/rooms/camera_control.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/refusal.h"
#include "platform/ui/text.h"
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

// The sofa stands at the edge and the table low, under the chooser: each must be seen whole while it is chosen,
// and the things on the wall that are touched in play must not go under the top bar for it.
TEST_F(HouseTest, ThePieceOnShowStandsWholeAboveTheChooser) {
    EnterHouse();
    const struct {
        RoomId room;
        std::string button, controls, piece, onTheWall;
    } cases[] = {
        {RoomId::Living, "", "LivingControls/Arrange", "LivingClasses/SofaClass", "Album"},
        {RoomId::Kitchen, "KitchenButton", "KitchenControls/Arrange", "KitchenClasses/TableClass", "Supermarket"},
        {RoomId::Bedroom, "BedroomButton", "BedroomControls/Arrange", "BedroomClasses/BedClass", "Wardrobe"}};
    const CameraControl& control = *ControlScripts::instance->CameraControl;
    const float controlsTop = control.ControlsBelow / Screen::kLayout.y;
    const float barBottom = 1 - control.ControlsAbove / Screen::kLayout.y;
    for (const auto& [room, button, arrange, pieceClass, onTheWall] : cases) {
        SCOPED_TRACE(pieceClass);
        if (!button.empty()) Touch(button);
        Play(1);
        Touch(arrange);
        Play(1);
        Touch(pieceClass);
        for (int item = 0; item < 5; ++item) {
            Play(1);
            const Camera& camera = *Camera::Main();
            const int Class = house::Rooms().CurrectClass;
            for (const Ref<Object>& point : house::Rooms().At(room).CreatePoint.at(Class).CreatePoint) {
                for (const Ref<SpriteRenderer>& piece : point->GetAllInTree<SpriteRenderer>()) {
                    const Rect area = piece->WorldBounds();
                    const Vec3 low = camera.WorldToViewport({area.min, 0});
                    const Vec3 high = camera.WorldToViewport({area.max, 0});
                    EXPECT_GE(low.x, -0.01f) << item;
                    EXPECT_LE(high.x, 1.01f) << item;
                    EXPECT_GE(low.y, controlsTop - 0.01f) << item;
                }
            }
            for (const Ref<SpriteRenderer>& thing : Scenes::Find(onTheWall)->GetAllInTree<SpriteRenderer>()) {
                EXPECT_LE(camera.WorldToViewport({thing->WorldBounds().max, 0}).y, barBottom) << item;
            }
            Touch("NextItem");
        }
        Touch(arrange.substr(0, arrange.find("Controls")) + "Arrange/Back");
        Play(1);
    }
}

TEST_F(FurnitureTest, EveryLivingRoomFloorHasTheHole) {
    for (const Item& floor : LoadAsset<ChangeItemsScriptable>("items/living")->Classes.at(0).Items) {
        const Ref<Object> hole = floor.AssetPrefab.at(0).Make()->Child(4);
        hole->SetActive(true);
        EXPECT_TRUE(hole->Get<Animator>()->HasState("Exit")) << floor.NameOfAsset;
    }
}

// What a room has and gives no action still answers a finger: it bounces, and nothing else changes.
TEST_F(HouseTest, TheThingsInARoomAnswerATapAndChangeNothing) {
    EnterHouse();
    const std::vector<std::pair<std::string, std::vector<std::string>>> rooms{
        {"LivingButton", {"LivingRoom/Sun", "Plant", "Vase"}},
        {"KitchenButton", {"KitchenRoom/Sun", "KitchenRoom/Window", "Teapot", "Utensils"}},
        {"BathroomButton", {"BathroomRoom/Sun", "BathroomRoom/Window", "Towels", "Basket"}},
        {"BedroomButton", {"BedroomRoom/Window", "Moon", "BedroomView/Shelf"}}};
    const int coins = PrefsSave::Coins();
    // The hint clouds float over the windows; a child taps those.
    Scenes::Find("HUD/Thoughts")->SetActive(false);
    for (const auto& [button, things] : rooms) {
        Touch(button);
        Play(1.5f);
        for (const std::string& thing : things) {
            SCOPED_TRACE(thing);
            const Ref<Object> object = Scenes::Find(thing);
            ASSERT_TRUE(object);
            const Vec3 scale = object->LocalScale();
            Touch(thing);
            Frames(6);
            EXPECT_GT(object->LocalScale().x, scale.x * 1.01f);
            Play(1);
            EXPECT_NEAR(object->LocalScale().x, scale.x, 1e-3f);
            EXPECT_EQ(Scenes::Count(), 1);
            EXPECT_FALSE(UIManager::InUI);
        }
    }
    EXPECT_EQ(PrefsSave::Coins(), coins);
}

// A piece that she cannot pay for looks it, stays in the shop when she taps it anyway, and she is shown why without a
// word: the price that she tapped and the counter that is short shake, and then stand still again.
TEST_F(HouseTest, APriceOutOfReachLooksItAndARefusedPurchaseShakesThePriceAndTheCounter) {
    Prefs().SetInt("Coins", 0);
    EnterHouse();
    Touch("LivingControls/Arrange");
    Play(1);
    Touch("LivingClasses/RugClass");
    Play(1);
    Touch("NextItem");
    Play(1.6f);
    const Ref<Object> price = Scenes::Find("ItemState/BuyItem");
    ASSERT_TRUE(price);
    // Before she taps, the price looks out of reach; with the coins it looks like every other.
    const Text& number = *price->Find("Content/Price")->Get<Text>();
    const Image& face = *price->Find("Face")->Get<Image>();
    EXPECT_NE(number.color, kWhite);
    const Asset<Sprite> shortFace = face.sprite;
    PrefsSave::AdCoins(1000);
    Frames(1);
    EXPECT_EQ(number.color, kWhite);
    EXPECT_NE(face.sprite, shortFace);
    PrefsSave::AdCoins(-1000);
    Frames(1);
    EXPECT_EQ(face.sprite, shortFace);
    Play(1.6f);
    const Object& counter = PrefsSave::instance->CoinCount->Owner();
    Touch("ItemState/BuyItem");
    Frames(3);
    EXPECT_NE(RefusalShift(*price), 0);
    EXPECT_NE(RefusalShift(counter), 0);
    EXPECT_EQ(PrefsSave::Coins(), 0);
    EXPECT_TRUE(Scenes::Find("ItemState/BuyItem"));
    Play(1);
    EXPECT_EQ(RefusalShift(*price), 0);
    EXPECT_EQ(RefusalShift(counter), 0);
}

// The settings and the level star are greyed wherever a tap on them would do nothing, as in the bath or the
// playground, and come back with the room.
TEST_F(HouseTest, TheTopButtonsLookGreyedWhereTheyCannotAct) {
    for (const std::string way : {"Bath", "PlaygroundDoor"}) {
        SCOPED_TRACE(way);
        Saves().SetInt("LastRoom", 0);
        EnterHouse();
        Play(1);
        const Button& settings = *Scenes::Find("SettingsButton")->Get<Button>();
        const Button& level = *Scenes::Find("LevelBtn")->Get<Button>();
        EXPECT_TRUE(settings.interactable);
        EXPECT_TRUE(level.interactable);
        if (way == "Bath") Touch("BathroomButton");
        Play(1);
        Touch(way);
        Play(3);
        EXPECT_FALSE(settings.interactable);
        EXPECT_FALSE(level.interactable);
        Restart();
    }
}

}  // namespace
}  // namespace nuvi
