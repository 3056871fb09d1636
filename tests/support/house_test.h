#pragma once

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/host/recording_host.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "support/test_run.h"

namespace nuvi {

/// A player who has finished the tutorial, with a host that takes every call and answers none.
/// Write the stores, then `EnterHouse`.
class HouseTest : public RunTest {
protected:
    HouseTest();
    ~HouseTest() override;

    void StoreNeeds(float happiness, float food, float hygiene, float energy);
    /// Through the loading screen, without its wait.
    void EnterHouse();
    void Answer(const std::string& name, const std::string& text = {});
    /// Holds a finger on the object with that path, for so long, and lifts it.
    void Touch(const std::string& path, float seconds = 0);
    static std::string HerState() { return house::Heroine().Anim->CurrentState(); }

    RecordingHost host;
};

}  // namespace nuvi
