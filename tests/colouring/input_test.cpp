#include "colouring/input/touch.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using Touch = SpriteLayerInputManager::TouchEvent;

/// Writes down the touch messages that reach its object, in one list for all.
class Listener : public Component, public SpriteLayerInputManager::Receiver {
public:
    static inline std::vector<std::string> heard;

    void OnDown(const Touch&) override { Note("down"); }
    void OnUp(const Touch&) override { Note("up"); }
    void OnClick(const Touch&) override { Note("click"); }

private:
    void Note(const char* what) const { heard.push_back(Owner().name + " " + what); }
};

class SpriteTouchTest : public RunTest {
protected:
    SpriteTouchTest() {
        types.Add<Listener>();
        Make("{tag: MainCamera, at: [0, 0, -10], Camera: {}}");
        Make("{SpriteLayerInputManager: {}}");
        for (const char* picture : {"{name: A, at: [-2, 0], BoxCollider2D: 1, Listener: {}}",
                                    "{name: B, at: [2, 0], BoxCollider2D: 1, Listener: {}}"}) {
            Make(picture);
        }
        Frames();
    }
    static Vec2 At(const char* name) {
        const Vec3 world = name == std::string_view{"-"} ? Vec3{0, 3, 0} : Scenes::Find(name)->Position();
        return Vec2(Camera::Main()->WorldToScreen(world));
    }
};

// A picture counts as clicked only when a short press begins and ends on it; the end goes to where it began too.
TEST_F(SpriteTouchTest, OnlyAShortPressThatStaysOnAPictureIsAClick) {
    const struct {
        const char *from, *to;
        float held;
        std::vector<std::string> heard;
    } cases[] = {
        {"A", "A", 0.1f, {"A down", "A click", "A up"}},
        {"A", "A", 0.6f, {"A down", "A up"}},
        {"A", "B", 0.1f, {"A down", "B up", "A up"}},
        {"A", "-", 0.1f, {"A down", "A up"}},
        {"-", "B", 0.1f, {"B up"}},
    };
    for (const auto& touch : cases) {
        Listener::heard.clear();
        Press(At(touch.from));
        Play(touch.held);
        MoveTo(At(touch.to));
        Release();
        EXPECT_EQ(Listener::heard, touch.heard) << touch.from << " to " << touch.to << " in " << touch.held << " s";
    }

    Listener::heard.clear();
    InputUtil::isOnUI = true;  // As while the iris is up.
    Tap(At("A"));
    EXPECT_TRUE(Listener::heard.empty());
}

}  // namespace
}  // namespace nuvi
