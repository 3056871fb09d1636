#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class Animator;
class FlyElementsControl;

/// The teeth scene: a vacuum takes the leftovers off Nuvi's teeth, and a brush the film.
class TeethManager : public Component {
public:
    static inline Ref<TeethManager> instance;
    static void Describe(Schema<TeethManager>& schema);

    /// Hidden during the tutorial.
    Ref<Object> Canvas;
    /// For the film, and for the leftovers.
    std::array<Ref<FlyElementsControl>, 2> TeethFlyCoins;
    /// On the vacuum, and on the brush.
    std::array<Ref<Animator>, 2> BlinkAnimators;

    void Unload();
    /// Pays the coins for the leftovers (true) or for the film.
    void CreatePrefabPart(bool leftovers);
    /// Pays for finished work and moves the hints on, when a tool is put down.
    void CheckWork(bool vacuumed);

    void OnCreate() override;
    void OnStart() override;

private:
    void VacuumHintSeen();
    void BrushHintSeen();
};

/// The vacuum or the brush. Its own animation carries it to the finger.
class TeethDrag : public Component {
public:
    static void Describe(Schema<TeethDrag>& schema);
    /// One of the tools is in the finger.
    static inline PerRun<bool> IsHeld{false};

    bool IsVacum = false;
    /// Its effect and its contact volume, shown while it works.
    Ref<Object> Part;
    Ref<Object> Trigger;

    void OnStart() override {
        IsHeld = false;
        SetWorking(false);
    }
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    void SetWorking(bool working);
    void FollowFinger();
    void Brush();
    void EaseGaze(float to, float speed);

    bool Dragged = false;
    float currentWeight = 0;
    /// The brush has done its work in this press, and the seconds that it has been held.
    bool Collection = false;
    float Timmer = 0;
};

/// A tool's contact volume. The vacuum's takes away the leftovers, which are tagged "Finish".
class TeethTrigger : public Component {
public:
    static void Describe(Schema<TeethTrigger>& schema) { NUVI_FIELDS(schema, IsVacum); }

    bool IsVacum = false;

    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
