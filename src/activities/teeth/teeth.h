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
    /// The brush has done its work and the film fades on its own: nothing asks for brushing any more.
    void FilmBrushedOff();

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
    /// The tool in the finger, if any. There is one finger, so this is each tool's state too.
    static inline Ref<TeethDrag> held;
    static bool IsHeld() { return static_cast<bool>(held); }

    bool IsVacum = false;
    /// Its effect and its contact volume, shown while it works.
    Ref<Object> Part;
    Ref<Object> Trigger;

    void OnStart() override {
        held = nullptr;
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

    bool Dragged() const { return held.Pointer() == this; }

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
