/*
 * Runs a coin flight in a small scene and checks what reaches the stored balance, both when the
 * flight ends by itself and when something stops it midway. The helper empties the purse and
 * starts the flight; the tests then let time pass and read the balance.
 */
#include "platform/tween/tween.h"
#include "services/fly/fly_elements_control.h"
#include "services/prefs_save.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

struct FlyingCoins : RunTest {
    Ref<FlyElementsControl> Fly(int amount, float delay) {
        const Ref<FlyElementsControl> fly = Make(R"(
active: false
FlyElementsControl: {AddCoin: true, Points: [A, A, B, B], Prefab: {name: Icon}}
children: [{name: A}, {name: Holder}, {name: B, at: [5, 5]}]
)")
                                                ->Get<FlyElementsControl>();
        // Takes away all that the purse holds, so the balance read later is what this flight paid,
        // whatever an earlier round of the loop left.
        PrefsSave::AdCoins(-PrefsSave::Coins());
        fly->DelayBetweenObj = delay;
        fly->Fly(amount);
        return fly;
    }
};

TEST_F(FlyingCoins, PayTheAmountAndOneMoreOnlyWhenEveryIconArrivesAndNothingForNone) {
    // At a time scale of zero the flight still has to finish and pay within the five seconds
    // played.
    Time::SetScale(0);
    for (const auto& [amount, delay, paid] : {std::tuple{300, 0.2f, 301},
                                              {0, 0.2f, 0},
                                              {-5, 0.2f, 0},
                                              {3, 0.07f, 3},
                                              {300, 0.07f, 300},
                                              {40, 0.02f, 40},
                                              {0, 0.07f, 0}}) {
        const auto fly = Fly(amount, delay);
        EXPECT_EQ(fly->Pays(amount), paid) << "as told beforehand";
        Play(5);
        EXPECT_EQ(PrefsSave::Coins(), paid) << amount << " at " << delay;
        EXPECT_FALSE(fly->Owner().IsActive());
    }
}

// All that it said it pays, as a result that showed it: with the one more, where it promised that.
TEST_F(FlyingCoins, ARunThatIsCutShortStillPays) {
    const std::vector<std::function<void(Object&)>> endings{
        [](Object& fly) { fly.SetActive(false); }, [](Object& fly) { fly.Destroy(); },
        [](Object&) { tween::CancelAll(); }, [this](Object&) { Restart(); }};
    for (const auto& [delay, paid] : {std::pair{0.07f, 100}, {0.2f, 101}}) {
        for (size_t ending = 0; ending < endings.size(); ++ending) {
            const auto fly = Fly(100, delay);
            // The ending strikes 1.1 s into the flight. The balance must still come to the full
            // sum: 100 at a delay of 0.07, and 101 at 0.2.
            Play(1.1f);
            endings[ending](fly->Owner());
            Play(4);
            EXPECT_EQ(PrefsSave::Coins(), paid) << "ending " << ending << " at " << delay;
        }
    }
}

}  // namespace
}  // namespace nuvi
