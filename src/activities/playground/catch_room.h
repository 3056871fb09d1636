#pragma once

#include "activities/playground/playground.h"

namespace nuvi {

class Animator;
class FlyElementsControl;
class Text;

/// One pet's row in the panel of pieces.
struct PetList {
    Ref<Object> SelectBttn;
    std::array<Ref<Object>, 4> ListOf;

    static void Describe(Schema<PetList>& schema) { NUVI_FIELDS(schema, SelectBttn, ListOf); }
    void SetHowMuch(int pieces) const;
    void CheckSelectBttn(int pet) const;
};

/// The claw machine: one token is one drop, and one ball with nothing, coins or a piece of a pet inside.
class CatchRoomManager : public PlayGroundRoom {
public:
    static inline Ref<CatchRoomManager> instance;
    static void Describe(Schema<CatchRoomManager>& schema);

    int Price = 0;
    Ref<Animator> MoveObj;
    Ref<Object> ButtonBuy;
    Ref<Object> ButtonPart;
    Ref<Object> BgForBall;
    Ref<Animator> BallAnim;
    /// Empty, coins, then each pet's piece.
    std::vector<Ref<Object>> ListOfBalls;
    Ref<FlyElementsControl> FlyCoins;
    Ref<Text> TextToSet;
    Ref<Object> PetShop;
    std::vector<PetList> ListOfPet;
    std::vector<Ref<Object>> LightParticles;
    /// Nuvi, beside the machine.
    Ref<Animator> watcher;

    /// A token is held and its drop has not begun.
    bool CanPlay() const;
    void PlayGame();
    void Drop();
    /// The drop button without a token: the token's price shakes, with a soft no.
    void AskForToken();
    Sequence EDForBall(bool open);
    void GenerateBall();
    void OpenBall();
    Sequence EDPetShop(bool open);
    void Select(int pet);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnQuit() override { OnDisable(); }

private:
    void CheckToken();
    void PayBall();
    /// Counts the ball drawn last for the day's tasks, once.
    void CountBall();
    void ShowPets();
    Sequence LightsED();
    Sequence WaitCallAnim();

    bool dropping_ = false;
    bool ballOpened_ = false;
    /// In the ball and not yet paid.
    int coins_ = 0;
};

/// The lever, which steers the claw sideways. Both work in the mechanism's own small units: the claw rides
/// 0.03 to either side of the middle of its rail.
class CatchMove : public Component {
public:
    static void Describe(Schema<CatchMove>& schema);

    Ref<Object> ObjectToMove;
    Ref<AudioSource> AudioSrc;

    /// Sends the claw back to the middle.
    void IstEnd() { CanBack = true; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    bool Drag = false;
    bool CanBack = false;
    float grabbedAt_ = 0;
    /// The lever's target tilt, in degrees.
    float newRot = 0;
    Vec3 PosObject{0};
};

/// The drop button: it squashes under the finger and springs up as it lets go.
class CatchButton : public Component {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    Sequence SpringUp();
};

}  // namespace nuvi
