#pragma once

#include "platform/scene/run.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

// What a level of the crossing game is built from. It runs along x; the cars drive along z.
namespace nuvi {

class Animator;

inline constexpr float kPieceSpacing = 3;

/// Makes the piece at a place of a row, as its parent's first child: so child 0 is the one farthest ahead.
Ref<Object> MakePiece(const Template& piece, Ref<Object> row, int place);

/// One runner of the file.
class CubeMovement : public Component {
public:
    static void Describe(Schema<CubeMovement>& schema);

    Ref<Animator> Anim;

    /// Refused while it moves.
    void Move(float NewX, int place, bool LastOne);
    void StepUp();
    void Halt();
    /// The parade is home.
    void Cheer();
    bool IsMoving() const;

    void OnCreate() override;
    void OnTriggerEnter(Ref<Object> other) override;
};

/// A platform or a road, made of pieces.
class RiduVezoroSlot : public Component {
public:
    static void Describe(Schema<RiduVezoroSlot>& schema);

    /// Any piece may get a decoration, on one of its two first children.
    bool IsFloor = false;
    bool IsEnd = false;
    /// An inner piece, and an edge piece whose edge is toward +x.
    std::array<Template, 2> Prefabs;
    std::vector<Template> ListOfAssets;

    void CreatePrefabs(int count);

private:
    void CreateAssets(const Object& floor);

    /// The next decoration goes on the second side.
    static inline PerRun<bool> Where{false};
};

/// A lane, whose first child shuttles a car to and fro.
class RiduVezoroCarCreator : public Component {
public:
    static void Describe(Schema<RiduVezoroCarCreator>& schema);

    std::vector<Template> ListOfCars;
    /// The bounds of the seconds that a crossing takes at level 1.
    Vec2 SpeedLimits{1};

    void StopCar();

    void OnCreate() override;

private:
    void Drive(float way);

    float SpeedOfCar = 1;
};

}  // namespace nuvi
