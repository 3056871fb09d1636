/*
 * Checks on which days a season's window is open, by putting the same window and day to an Easter
 * and a Christmass.
 */
#include "house/seasons/seasons.h"

#include "support/test_run.h"

namespace nuvi {
namespace {

using SeasonTest = RunTest;

TEST_F(SeasonTest, WindowsCoverTheirDays) {
    struct Case {
        // Day first, then month, both ends included: {15, 12} to {6, 1} runs over the new year and
        // still covers 6 January.
        Vec2 start, end;
        int day, month;
        // They differ only for 15 April in 25 March to 5 May, a month that neither end names:
        // Easter covers it, Christmass does not.
        bool easter, others;
    };
    const Case cases[] = {
        {{20, 10}, {25, 10}, 19, 10, false, false}, {{20, 10}, {25, 10}, 20, 10, true, true},
        {{20, 10}, {25, 10}, 25, 10, true, true},   {{20, 10}, {25, 10}, 26, 10, false, false},
        {{15, 12}, {6, 1}, 31, 12, true, true},     {{15, 12}, {6, 1}, 6, 1, true, true},
        {{15, 12}, {6, 1}, 7, 1, false, false},     {{15, 12}, {6, 1}, 15, 6, false, false},
        {{25, 3}, {5, 5}, 15, 4, true, false},      {{25, 3}, {5, 5}, 6, 5, false, false},
    };
    const Ref<Object> seasons = Make("{active: false, Easter: {}, Christmass: {}}");
    // Sets both ends before it asks, so one pair of objects serves every case in any order.
    const auto covers = [](Season& season, const Case& test) {
        season.StartDate = test.start;
        season.EndDate = test.end;
        return season.Covers(test.day, test.month);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}.{}.", test.day, test.month));
        EXPECT_EQ(covers(*seasons->Get<Easter>(), test), test.easter);
        EXPECT_EQ(covers(*seasons->Get<Christmass>(), test), test.others);
    }
}

}  // namespace
}  // namespace nuvi
