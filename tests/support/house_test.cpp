/*
 * Prepares the stores of a player with middling needs, and lets a test enter the house, answer for
 * the host and touch an object by its path.
 */
#include "support/house_test.h"

#include "platform/input/pointer.h"
#include "services/scene_names.h"

namespace nuvi {

HouseTest::HouseTest() {
    setup.host = &host;
    // The base has already launched a run, so `host` reaches the game only through a new launch.
    Restart();
    for (const char* done : {key::kIsTutorial, key::kNotFirstLaunch, "Collect50k"}) Prefs().SetInt(done, 1);
    Saves().SetInt("IsDaily", 1);
    StoreNeeds(60, 60, 60, 60);
}

// `host` goes before the base's destructor runs, so the run must end here.
HouseTest::~HouseTest() { Quit(); }

void HouseTest::StoreNeeds(float happiness, float food, float hygiene, float energy) {
    Saves().SetFloat("ValueLiving", happiness);
    Saves().SetFloat("ValueKitchen", food);
    Saves().SetFloat("ValueWc", hygiene);
    Saves().SetFloat("ValueBedroom", energy);
}

void HouseTest::EnterHouse() {
    LoadScene(scene::kLoading);
    LoadScene(scene::kMain);
    Frames(3);
}

void HouseTest::Answer(const std::string& name, const std::string& text) {
    Host::Answer(name, text);
    Frames();
}

void HouseTest::Touch(const std::string& path, float seconds) {
    const Ref<Object> object = Scenes::Find(path);
    ASSERT_TRUE(object) << path << " is not shown";
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        for (const Vec2& point : surface->TouchPoints(*object)) {
            const Ref<Object> hit = Use<Input>().Pick(point);
            // Where something else covers the object, the next point is tried.
            if (!hit || !hit->IsWithin(*object)) continue;
            Press(point);
            Play(seconds);
            return Release();
        }
    }
    FAIL() << path << " cannot be touched";
}

}  // namespace nuvi
