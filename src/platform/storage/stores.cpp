/*
 * Keeps the run's `SaveFile` in a system that commits it in the save phase.
 */
#include "platform/storage/stores.h"

#include "platform/scene/run.h"
#include "platform/storage/save_file.h"

namespace nuvi {
namespace {

class Storage : public System {
public:
    SaveFile file{Run::Current().Setup().dataFolder};

    void OnPhase(Phase phase) override {
        // After a refused commit at 10.0 s the next try comes at 11.0 s or later; until then the
        // changes wait in the stores.
        if (phase != Phase::Save || Time::RealElapsed() < nextTry_) return;
        if (!file.Commit()) nextTry_ = Time::RealElapsed() + kRetrySeconds;
    }

private:
    static constexpr double kRetrySeconds = 1;
    double nextTry_ = 0;
};

}  // namespace

Store& Prefs() { return Use<Storage>().file.Prefs(); }

Store& Saves() { return Use<Storage>().file.Saves(); }

void AbandonStores() { Use<Storage>().file.Abandon(); }

}  // namespace nuvi
