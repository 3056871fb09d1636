#include "services/panel.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using Panels = HouseTest;

// The mini-games' closing once stopped every sequence of the panels' manager, and so left a panel that was closing
// at the same time on the screen, unseen, taking every touch.
TEST_F(Panels, ClosingTheMiniGamesLetsAnotherPanelCloseToo) {
    EnterHouse();
    UIManager& ui = house::Ui();
    ui.MiniGameED(true);
    Play(1.5f);
    ui.Exit(true);
    Play(1);
    ui.MiniGameED(false);
    Play(0.3f);
    ui.Exit(false);
    Play(2);
    EXPECT_FALSE(ui.ExitPanel->ActiveSelf());
    EXPECT_FALSE(ui.MiniGamePanel->ActiveSelf());
    EXPECT_TRUE(house::IsFree());
}

}  // namespace
}  // namespace nuvi
