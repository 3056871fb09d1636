#pragma once

#include "house/needs/room_value.h"
#include "platform/core/per_run.h"
#include "services/places.h"

namespace nuvi {

class BedroomControl;

/// Nuvi's four needs, the bedroom's light switch, and the flags that every room reads.
class ValueManager : public Component {
public:
    /// After `RoomManager`, so that a sleeping Nuvi always ends in the bedroom.
    static constexpr int kOrder = -10;
    /// Below this a need shows in her mood.
    static constexpr float kLow = 20;
    /// Below this she is tired enough to fall asleep.
    static constexpr float kTired = 50;
    static void Describe(Schema<ValueManager>& schema);

    /// The lights are out.
    static inline PerRun<bool> IsSleeping{false};
    static inline PerRun<bool> IsInBath{false};
    static inline PerRun<bool> IsInTeeths{false};
    static inline PerRun<bool> IsDirty{false};
    static inline PerRun<bool> IsFreezed{false};

    std::array<RoomValue, kNeedCount> RoomValues;
    Ref<BedroomControl> Bedroom;
    Ref<Object> NightMode;
    /// Hidden while she sleeps, when `Cloud` is shown.
    std::vector<Ref<Object>> ElementsForDisable;
    Ref<Object> Cloud;

    float Of(Need need) const { return RoomValues.at(IndexOf(need)).Valuee; }
    bool IsLow(Need need) const { return Of(need) < kLow; }
    bool ValueForSleepMinigame() const { return Of(Need::Energy) <= 1; }
    /// In the dark, she would not sleep when the light went out, hungry or not tired, and asks for it until it is on.
    bool RefusesSleep() const { return IsSleeping && refused_; }

    /// A need changed by care or a gift, kept at once, so that a kill before the next tick does not take it back.
    void AddToRoomx(float howmuch, Need need);
    void AddToRoom(Need need) { AddToRoomx(50, need); }
    /// A timed gain, such as stroking, kept at once as care is.
    void AddPerSecRoom(float seconds, Need need);
    void AddPerSec(Need need) { AddPerSecRoom(0.3f, need); }
    void RemovePerSecRoom(float seconds, Need need) { At(need).RemovePerRoom(seconds); }
    /// Real time has passed: the needs fall, but for energy while she sleeps.
    void RemovePerSecAll(float seconds);
    void SavePrefs();

    /// The light switch.
    void Toggle();
    void Sleeping(bool asleep);
    void SetDirty(bool dirty);
    void ForSleepCloudElementsED(bool awake);

    /// Highlights the need of a room, and shows its number.
    void EDLight(RoomId room);
    void EDtext(RoomId room);

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override { SavePrefs(); }

private:
    RoomValue& At(Need need) { return RoomValues.at(IndexOf(need)); }
    void ShowNight(bool night);

    bool refused_ = false;
};

}  // namespace nuvi
