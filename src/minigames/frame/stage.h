#pragma once

#include "platform/scene/event.h"
#include "services/sound/audio_scriptable.h"

// Small components that the scenes of several games are dressed with.
namespace nuvi {

/// Fades its object's music in, and plays short effects from a pool.
class MiniGameSound : public Component {
public:
    static inline Ref<MiniGameSound> instance;
    static void Describe(Schema<MiniGameSound>& schema);

    SourcePool AudioSrc;
    std::vector<Asset<AudioClip>> ListOfClips;

    void PlaySound(int index, float delay);

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<AudioSource> Me;
    float NewVolume = 0;
};

/// Tells of the press itself and of its end, where a button tells of a click.
class PressArea : public Component {
public:
    static void Describe(Schema<PressArea>& schema) { NUVI_FIELDS(schema, pressed, released); }

    Event<> pressed;
    Event<> released;

    void OnPointerDown() override { pressed(); }
    void OnPointerUp() override { released(); }
};

/// A layer of scenery that stays before the main camera and slides by, the slower the farther away it is.
class Backdrop : public Component {
public:
    static void Describe(Schema<Backdrop>& schema) { NUVI_FIELDS(schema, slide, period); }

    /// The share of the camera's movement that shows: 0 for the sky, 1 for the ground.
    Vec2 slide;
    /// After how many units its picture repeats; 0 along an axis where it does not.
    Vec2 period;

    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec3 home_;
};

}  // namespace nuvi
