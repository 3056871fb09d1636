#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Image;
class ParticleEffect;
class Text;

/// One of Nuvi's needs, from 0 (empty) to 100, with its bar.
class RoomValue {
public:
    static constexpr float kFull = 100;
    static void Describe(Schema<RoomValue>& schema);

    Ref<Image> Img;
    Ref<Text> Value;
    /// Shown while the need's room is the current one.
    Ref<Object> Light;
    float Valuee = 0;
    /// Loss, and timed gain, per second.
    float RemovePer = 0;
    float AddPer = 0;
    /// Filling the need grants experience once, and again only after it has fallen below this.
    float HowMuchValueToReset = 0;
    float HowMuchAdToLevel = 0;
    /// Shown with the experience; its name is part of a save key.
    Ref<Object> FlyItem;
    Ref<ParticleEffect> ListOfParticles;

    void AdDirect(float howmuch);
    void AdPerRoom(float seconds);
    void RemovePerRoom(float seconds);
    /// Sets the value with no effects, and the bar with it.
    void Load(float value);
    /// Eases the bar toward the value.
    void Refresh();

private:
    void Set(float value);
    void CallParticle(float ToGet);
    void GrantExperience();
    void RearmGrant();
    std::string GrantKey() const;
};

/// Stops a particle effect after a time, or else removes it once it has died.
class ParticleAutoStop : public Component {
public:
    static constexpr float kNoTimedStop = -500;
    static void Describe(Schema<ParticleAutoStop>& schema);

    bool OnlyDeactivate = false;
    float TimeToStop = kNoTimedStop;

    Sequence CheckIfAlive();
    void OnEnable() override { Start(CheckIfAlive()); }
};

}  // namespace nuvi
