#pragma once

#include "house/character/character_controll.h"

namespace nuvi {

/// One body part that answers taps and strokes.
class PunchControl : public Component {
public:
    enum class Part { Head, LegL, LegR, Stomach };

    /// She lies on the floor after a fall.
    static inline PerRun<bool> IsFalled{false};
    static inline PerRun<Touchable> AllColliders{Touchable::All};
    static void Describe(Schema<PunchControl>& schema) { NUVI_FIELDS(schema, What, IsPet); }

    /// A head is tapped this often before she falls; the pet plays one more tap instead.
    static constexpr int kTapsBeforeFall = 3;
    /// The state of a tap on the head, from 1 to `kTapsBeforeFall` + 1.
    static std::string HeadState(int tap) { return "Head" + std::to_string(tap); }
    /// The state of a tap on a leg, in two turns.
    static std::string LegState(Part leg, bool firstTurn) {
        return (leg == Part::LegL ? "LegL" : "LegR") + std::string(firstTurn ? "2" : "1");
    }

    Part What = Part::Head;
    bool IsPet = false;

    void OnPointerDrag() override;
    void OnPointerUp() override;

private:
    void ReactToHead();
    void ReactToHeadAsleep();
    void ReactToLeg();
    void ReactToStomach();
    /// The first of two reactions and the second, in turn.
    bool TakeTurn() { return std::exchange(firstTurn_, !firstTurn_); }

    /// A cuddle has begun during this touch.
    static inline PerRun<bool> CanCudle{false};
    /// Seconds of the current stroke.
    float Timee = 0;
    int CounterHead = 0;
    bool firstTurn_ = true;
};

/// A tap target that plays one state of hers.
class PunchOther : public Component {
public:
    static void Describe(Schema<PunchOther>& schema) { NUVI_FIELDS(schema, What, MakeUp); }

    std::string What;
    /// In the make-up room it gives way while a colour is chosen.
    bool MakeUp = false;

    void OnPointerUp() override;
    void OnFrame() override;
};

}  // namespace nuvi
