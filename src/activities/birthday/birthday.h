#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Animator;

/// The party of a level-up.
class BirthdayManager : public Component {
public:
    static void Describe(Schema<BirthdayManager>& schema);

    /// Ends the party.
    void SpeedUp();

    void OnEnable() override;

private:
    bool over_ = false;
};

/// The part of a piñata that takes taps. Two burst it; its animator is on the parent.
class BirthdayClick : public Component {
public:
    static void Describe(Schema<BirthdayClick>& schema);

    /// "R" or "L", with which its states begin. The right one keeps the time for both.
    std::string IsRight;
    Ref<BirthdayClick> Other;
    Ref<Object> Finger;

    void Click();
    void PunchAll();

    /// Its animator, the parent's, plays a state for each hit: 1 until it cracks, `kBurst` - 1 when it bursts.
    static constexpr int kBurst = 3;
    std::string HitState(int hit) const { return IsRight + std::to_string(hit); }

    void OnEnable() override;
    void OnPointerUp() override { Click(); }

private:
    /// The number of the next hit.
    int HowMuch = 1;
};

}  // namespace nuvi
