/*
 * Builds small interface trees from text, sends them pointer, key and text input, and checks where
 * things stand and which buttons were clicked. Show makes the tree and has each button append its
 * owner's name to `clicks`, so one string records both which were pressed and in what order.
 * Positions are compared in screen pixels, sizes from AreaOf in layout pixels, which on the
 * starting screen are half as large. Changes to the screen or the tree are mostly followed by
 * Frames or Play before they are checked.
 */
#include "platform/input/pointer.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

/// The screen is 540 x 960: half a pixel to a layout pixel.
class UiTest : public RunTest {
protected:
    void Show(const std::string& children, const std::string& canvas = "0") {
        root = Make("{Canvas: " + canvas + ", children: [" + children + "]}");
        // Hooks up the buttons that exist now, including those under inactive objects that the
        // search returns; later additions wouldn't be recorded.
        for (const Ref<Button>& button : root->GetAllInTree<Button>()) {
            button->click.Add(button, [this, button] { clicks += button->Owner().name; });
        }
    }
    // Rounded so that positions can be compared exactly despite float arithmetic.
    Vec2 At(const std::string& name) const { return glm::round(Canvas::LocalToScreen(*root->Find(name))); }
    template <class T>
    Ref<T> The() const {
        return root->GetInTree<T>();
    }
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Press(from);
        // Starts at 1 and ends at `frames`, so the last step lands on `to` before the release.
        // Fewer steps over the same way make a faster swipe.
        for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
        Release();
    }

    Ref<Object> root;
    std::string clicks;
};

TEST_F(UiTest, AnchorsHoldBeforeTheFirstFrameAndFollowTheScreen) {
    Show(
        "{name: Group, children: [{name: Corner, at: [-100, -100], Box: {size: 200, anchor: top-right}}]},"
        "{name: Bar, Box: {size: [0, 100], anchor: bottom, pivot: bottom-left, stretch: wide, margin: 40}}");
    // No frame has run yet. The corner is 100 layout pixels, so 50 on the screen, from the edges:
    // 540 - 50 and 960 - 50.
    EXPECT_EQ(At("Corner"), Vec2(490, 910));
    EXPECT_EQ(At("Bar"), Vec2(20, 0));
    Screen::SetSize({720, 960});
    Frames();
    EXPECT_EQ(At("Corner"), Vec2(670, 910));
    // The screen is now 1440 layout pixels wide; a margin of 40 on either side leaves 1360.
    EXPECT_EQ(AreaOf(*root->Find("Bar")).Size(), Vec2(1360, 100));
}

TEST_F(UiTest, RowsAndGridsFitTheirActiveChildren) {
    Show(
        "{name: Row, Row: {spacing: 20, padding: 10}, children: [{name: A, Box: [100, 60]}, {name: B, Box: 200}]},"
        "{name: Grid, Box: [340, 0], Grid: {cell: 100, spacing: 20}, children: [{repeat: 4, name: C$i}]}");
    // Width 10 + 100 + 20 + 200 + 10 = 340; height is the tallest child plus the padding, 200 +
    // 20.
    EXPECT_EQ(AreaOf(*root->Find("Row")).Size(), Vec2(340, 220));
    EXPECT_EQ(At("A"), Vec2(215, 480));
    // Three cells of 100 with two gaps of 20 fill the width 340, so the fourth, C3, begins the
    // second row.
    EXPECT_EQ(At("C3"), Vec2(210, 450));
    root->Find("B")->SetActive(false);
    Frames();
    EXPECT_EQ(At("A"), Vec2(270, 480));
}

TEST_F(UiTest, APressGoesToTheFrontMostThingThatTakesIt) {
    Show(
        "{name: Back, Box: 900, Button: {}},"
        "{name: Raised, at: [300, 0], Canvas: 1, Box: 100, Button: {}},"
        "{name: Panel, CanvasGroup: {}, Box: 700, Image: {blocks: true}, children: ["
        "  {name: Ok, Box: 100, Button: {}, children: [{name: Badge, at: [0, 200], Box: 50, Image: {}}]}]},"
        "{name: Veil, Image: {}}");
    // The badge has no button, so its parent Ok is clicked. (170, 480) lies on the panel beside Ok
    // and is swallowed; (60, 480) lies outside the panel and reaches Back. The Veil in front of
    // them all doesn't block.
    for (const Vec2& point : {At("Badge"), At("Raised"), Vec2(170, 480), Vec2(60, 480)}) Tap(point);
    EXPECT_EQ(std::exchange(clicks, ""), "OkRaisedBack");
    Swipe(At("Ok"), {5, 5}, 2);
    EXPECT_FALSE(Pointer::IsOverUi());

    Press(At("Ok"));
    // Set between press and release: a press already begun must not click either, nor a new tap.
    // Hiding and showing the panel makes it usable again.
    The<CanvasGroup>()->closing = true;
    Release();
    Tap(At("Ok"));
    EXPECT_EQ(clicks, "");
    root->Find("Panel")->SetActive(false);
    root->Find("Panel")->SetActive(true);
    Tap(At("Ok"));
    EXPECT_EQ(clicks, "Ok");
}

TEST_F(UiTest, TheBackKeyPressesTheFrontMostWayOutOnce) {
    Show(
        "{name: Leave, at: [-400, 0], Box: 100, Button: {backKey: true}},"
        "{name: Other, at: [400, 0], Box: 100, Button: {backKey: true}},"
        "{name: Plain, Box: 100, Button: {}},"
        "{name: Cover, at: [400, 0], Box: 200, Image: {blocks: true}}");
    const auto back = [this] {
        Use<Input>().Post({Input::Event::Kind::Back});
        Frames();
    };
    back();
    // Other is a way out too but lies under the Cover, and Plain isn't tied to the key.
    EXPECT_EQ(std::exchange(clicks, ""), "Leave");
    root->Find("Leave")->Get<Button>()->interactable = false;
    back();
    EXPECT_EQ(std::exchange(clicks, ""), "");
    root->Find("Cover")->SetActive(false);
    root->Find("Leave")->Get<Button>()->interactable = true;
    back();
    EXPECT_EQ(clicks, "Leave") << "one press, though two ways out are shown";
}

// A button that pays comes up under a finger that is playing: only a tap begun once it has stood still is heard.
TEST_F(UiTest, AButtonForDeliberateTapsHearsOnlyATapBegunOnceItHasStoodStill) {
    Show(
        "{name: Pay, active: false, Box: 200, Button: {deliberate: true}}, {name: Cover, active: false, Box: 400, "
        "Image: {blocks: true}}");
    // Taken while the button is still hidden, so that the finger can be placed before it appears.
    const Vec2 pay = At("Pay");
    Press(pay + Vec2{0, 300});  // A finger that was busy before the button came.
    root->Find("Pay")->SetActive(true);
    Play(2);
    // The button has stood still for 2 s, but this press began elsewhere and before it was shown,
    // so the release doesn't count.
    MoveTo(pay);
    Release();
    root->Find("Pay")->SetActive(false);
    Frames();
    root->Find("Pay")->SetActive(true);
    Play(1);
    Tap(pay);
    EXPECT_EQ(std::exchange(clicks, ""), "") << "too soon after it appeared";
    Play(0.5f);
    Tap(pay);
    Tap(pay);
    EXPECT_EQ(std::exchange(clicks, ""), "PayPay") << "taps that follow a deliberate one are deliberate too";
    Swipe(pay, pay + Vec2{25, 0}, 4);
    EXPECT_EQ(std::exchange(clicks, ""), "") << "a drag";

    root->Find("Pay")->SetLocalPosition({0, 40, 0});  // It slides, as a panel that comes in.
    Play(1);
    Tap(At("Pay"));
    // Covering the button, like moving or hiding it, starts its wait again, so the second spent
    // under the cover earns nothing.
    root->Find("Cover")->SetActive(true);
    Play(1);
    root->Find("Cover")->SetActive(false);
    Frames();
    Tap(At("Pay"));
    root->Find("Pay")->SetActive(false);
    Frames();
    root->Find("Pay")->SetActive(true);
    // Still too short; the 0.2 s played below are enough.
    Play(1.4f);
    Tap(At("Pay"));
    EXPECT_EQ(std::exchange(clicks, ""), "") << "after it moved, came from under a cover or was shown again";
    Play(0.2f);
    Tap(At("Pay"));
    EXPECT_EQ(clicks, "Pay");
}

TEST_F(UiTest, ACanvasThatFitsACardGrowsOnlyWhereTheScreenHasRoom) {
    Show(
        "{name: Panel, Canvas: {order: 1, fit: [900, 1300]}, children: ["
        "  {name: Card, Box: [900, 1000]}, {name: Corner, Box: {size: 10, anchor: top-right, pivot: top-right}}]}");
    const auto cardWidth = [this] {
        const Object& card = *root->Find("Card");
        // Measures the card on the screen as the distance between its left and right edges, 450
        // layout pixels from its middle.
        return Canvas::LocalToScreen(card, {450, 0}).x - Canvas::LocalToScreen(card, {-450, 0}).x;
    };
    struct Case {
        Vec2 screen;
        float width;
    };
    for (const Case& wide :
         {Case{{540, 960}, 450}, Case{{720, 960}, 600}, Case{{540, 1200}, 450}, Case{{1200, 960}, 665}}) {
        Screen::SetSize(wide.screen);
        Frames();
        EXPECT_NEAR(cardWidth(), wide.width, 1) << wide.screen.x << "x" << wide.screen.y;
        EXPECT_EQ(At("Corner"), wide.screen) << "what stands in its corners stays there";
    }
}

TEST_F(UiTest, ACameraCanvasKeepsToTheScreen) {
    const Ref<Object> camera = Make("{Camera: {orthographic: false}, at: [3, 2, -10], turn: [20, 30, 0]}");
    Show("{name: A, at: [100, 100], Box: {size: 100, anchor: bottom-left}, Button: {}}", "{mode: camera}");
    // The camera moves after the canvas was built, so the canvas has to follow it for A to stay at
    // (50, 50).
    camera->SetPosition({9, 9, 9});
    Frames();
    EXPECT_EQ(At("A"), Vec2(50, 50));
    // The box reaches 25 pixels from its middle, to 75: the tap at 70 hits and the one at 80
    // misses, so one A.
    Tap({70, 70});
    Tap({80, 80});
    EXPECT_EQ(clicks, "A");
}

TEST_F(UiTest, AScrollViewTakesADragFromAButtonAndSpringsBack) {
    Show(
        "{Box: 400, ScrollView: vertical, children: [{Box: {anchor: top, pivot: top}, Column: {}, children: ["
        "{repeat: 5, name: B$i, Box: 200, Button: {}}]}]}");
    // B2 begins below the view, whose lower edge is at 380 on the screen, so this tap clicks
    // nothing.
    Tap(At("B2"));
    // Eight pixels are too few for a drag, so it still counts as a click.
    Swipe(At("B1"), At("B1") + Vec2(0, 8), 2);
    EXPECT_EQ(clicks, "B1");
    Swipe(At("B1"), At("B0"), 4);
    Play(3);
    EXPECT_EQ(clicks, "B1");
    // The end of the list: B4's middle is 50 pixels above the view's lower edge at 380, so any
    // overshoot has sprung back.
    EXPECT_EQ(At("B4"), Vec2(270, 430));
    The<ScrollView>()->CenterOn(root->Find("B2"));
    EXPECT_EQ(At("B2"), Vec2(270, 480));
}

TEST_F(UiTest, AFlickTurnsOnePage) {
    Show(
        "{Box: 800, ScrollView: {direction: horizontal, paged: true}, children: ["
        "{Box: {anchor: left, pivot: left}, Row: {}, children: [{repeat: 3, name: P$i, Box: 800}]}]}");
    // Pages are 400 pixels wide and neither swipe covers half of one. 60 pixels over 90 frames
    // fall back to page 0, while 100 in 3 frames turn the page by their speed.
    Swipe({400, 480}, {340, 480}, 90);
    EXPECT_EQ(The<ScrollView>()->Page(), 0);
    Swipe({400, 480}, {300, 480}, 3);
    Play(2);
    EXPECT_EQ(At("P1"), Vec2(270, 480));
    // Past the end: the three pages are numbered 0 to 2, so 7 becomes 2.
    The<ScrollView>()->GoToPage(7);
    EXPECT_EQ(The<ScrollView>()->Page(), 2);
}

TEST_F(UiTest, TogglesAndSliders) {
    Show(
        "{at: [0, 500], ToggleGroup: {}, Row: {}, children: [{name: A, Box: 200, Toggle: {on: true}},"
        "  {name: B, Box: 200, Toggle: {}}]},"
        "{Box: [400, 100], Slider: {value: 30, min: 10, max: 50, handle: Knob}, children: [{name: Knob}]}");
    Tap(At("B"));
    // A second tap on the chosen toggle leaves it on, since a group doesn't let its choice be
    // tapped away.
    Tap(At("B"));
    EXPECT_FALSE(The<Toggle>()->IsOn());
    EXPECT_TRUE(root->Find("B")->Get<Toggle>()->IsOn());

    EXPECT_EQ(The<Slider>()->Value(), 30);
    // Ends well beyond the slider and far below it: the value stops at the maximum and the knob at
    // the right end, 270 + 100.
    Swipe(At("Knob"), {530, 100}, 3);
    EXPECT_EQ(The<Slider>()->Value(), 50);
    EXPECT_EQ(At("Knob"), Vec2(370, 480));
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    Show("{name: Field, Box: 300, InputField: {text: Zoë, limit: 5}}");
    const auto type = [&](const std::string& text) {
        Use<Input>().Post({.kind = Input::Event::Kind::Backspace});
        Use<Input>().Post({.kind = Input::Event::Kind::Text, .text = text});
        Frames();
    };
    Tap(At("Field"));
    // Backspace removes the whole ë, two bytes, leaving "Zo". Then é, ñ and a fill the limit of
    // five characters; the newline and the b are dropped.
    type("é\nñab");
    Tap({5, 5});
    // The tap in the corner took the focus away, so neither this backspace nor the x has an
    // effect.
    type("x");
    EXPECT_EQ(The<InputField>()->text, "Zoéña");
}

}  // namespace
}  // namespace nuvi
