/*
 * Holds the arithmetic of scene files and that of drawings to the same answers and checks the
 * messages for faulty input. Each expression goes through both paths, Expand for scenes and
 * Substitute for drawings, with i standing for 7.
 */
#include "platform/core/arithmetic.h"

#include <gtest/gtest.h>

#include "bake/core/text.h"
#include "bake/picture/expression.h"
#include "platform/core/expand.h"

namespace nuvi {
namespace {

// Scenes and drawings write their arithmetic alike, and get the same numbers for it.
TEST(Arithmetic, ScenesAndDrawingsWorkItOutAlike) {
    // The remainder keeps the sign of the left side: -7 % 4 is -3, and adding 10 gives 7. Angles
    // are in degrees, and a comparison counts as 1 or 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"-i % 4 + 10", 7},
        {"i - -1", 8},
        {"floor(i / 3) * 3", 6},
        {"sin(90) + cos(180)", 0},
        {"abs(1 - i) + sqrt(16)", 10},
        {"min(i, 2) + max(i, 10)", 12},
        {"(i = 7) + (i == 7) + (i != 7)", 2},
        {"(i < 7) + (i <= 7) + (i > 6) + (i >= 8)", 2},
        {"$i * 2", 14},
        {"((i = 7) * (i > 5)) * 30", 30},
    };
    const Params sceneNames{{"i", Node::Parse("7", "test")}};
    const bake::Parameters drawingNames{{"i", "7"}};
    std::minstd_rand random;
    for (const auto& [text, value] : cases) {
        const std::string written = fmt::format("$({})", text);
        EXPECT_NEAR(Expand(Node::Parse(written, "scene.yaml"), sceneNames).Float(), value, 1e-9) << text;
        EXPECT_NEAR(bake::ParseNumber(bake::Substitute(written, drawingNames, random)), value, 1e-9) << text;
    }
    // Only the bracketed part or the bare name is worked out; the -5 after the bracket stays text.
    EXPECT_EQ(bake::Substitute("M$(i * 10)-5 $i", drawingNames, random), "M70-5 7");
    EXPECT_EQ(Expand(Node::Parse("Cell$(i + 1)", "scene.yaml"), sceneNames).Text(), "Cell8");
}

TEST(Arithmetic, SaysWhatIsWrongWithIt) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"2 +", "a number is missing"},       {"(2", "')' is missing"},         {"2 3", "'3' is left over"},
        {"1 / 0", "not a finite number"},     {"sin(1, 2)", "no function sin"}, {"nope", "nothing has a name"},
        {"rand(0, 1)", "rand draws nothing"},
    };
    for (const auto& [text, why] : cases) {
        try {
            // Coming back without a throw is itself a failure, which the next line records.
            Calculate(text, {});
            ADD_FAILURE() << text << " was worked out";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Expand(Node::Parse("$(1 +)", "scene.yaml")), ContentError) << "a scene names its file";
    std::minstd_rand random;
    // Here a generator is passed in, so the same rand that was refused above draws a number.
    const double drawn = bake::Calculate("rand(2, 4)", {}, random);
    EXPECT_TRUE(drawn >= 2 && drawn <= 4);
}

}  // namespace
}  // namespace nuvi
