#pragma once

#include "services/singleton.h"

namespace nuvi {

/// Hands the real time that has passed, also while the game was closed, to the needs.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr int kOrder = -40;

    /// Brings the needs up to date in half a second, and then every 30 s while the house is the active scene.
    void Check();
    void SavePrefs();

    void OnQuit() override;

private:
    Sequence WaitCheck(float wait);
    /// Brings the needs up to now, where the house is loaded, and saves them with the stamp.
    void CatchUp();
};

/// Tells the host when each need will run out, for its reminders.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> instance;

    void SetNotifs();

    void OnCreate() override;
    void OnDisable() override { SetNotifs(); }
};

}  // namespace nuvi
