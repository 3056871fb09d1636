#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class Animator;
class AudioSource;

/// A segment of the ball roulette.
class Roulette : public Component {
public:
    /// In place of a room: the segment pays coins.
    static constexpr int kCoins = 10;
    static void Describe(Schema<Roulette>& schema) { NUVI_FIELDS(schema, Room, Class, value); }

    int Room = kCoins;
    int Class = 0;
    int value = 0;
};

/// The ball of a roulette: pulled down and let go, it runs round the ring and pays the segment that it stops on.
class DragBall : public Component {
public:
    static void Describe(Schema<DragBall>& schema);

    /// The ball's run; its speed is the ball's.
    Ref<Animator> Anim;
    Ref<Animator> Lights;
    /// The heights between which it is pulled, in hundreds of layout pixels from the middle of the ring.
    float MinY = 0.63f, MaxY = 0.7f;
    Ref<Object> Bump;
    /// The ring; its children are the segments.
    Ref<Object> SelectWhat;
    /// What `Anim` carries round the ring.
    Ref<Object> runner;
    Ref<AudioSource> audioball;
    /// The living room's is only a toy, and pays nothing.
    bool islivingroullete = false;
    /// A hand that shows the pull while the ball waits for one, but on the toy.
    Ref<Object> pullHint;

    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    void PickSegment();
    Sequence EndSpin();

    float Speedofball = 0;
    float TimeToGetDegrease = 0;
    bool startrotate = false;
    bool ending_ = false;
    /// The finger holds the ball.
    bool pulled_ = false;
    /// Where the ball and the spring under it stand when let go.
    Vec3 startPos{0}, bumpstart{0};
    /// The segment picked last in this spin.
    Ref<Roulette> roull;
};

}  // namespace nuvi
