#include "activities/playground/catch_room.h"

#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer.h"
#include "platform/storage/stores.h"
#include "platform/tween/tween.h"
#include "platform/ui/refusal.h"
#include "platform/ui/text.h"
#include "services/fly/fly_elements_control.h"
#include "services/instance.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kToken = "BuyedTokenBall";
constexpr auto kCompanion = "Pet";
constexpr int kPieces = 4;
constexpr float kLeverTilt = 30;
/// The claw's rest on its rail, and how far it goes to each side; it rides a twentieth of a unit a second.
constexpr Vec3 kClawMiddle{0, 0.12f, 0};
constexpr float kClawSide = 0.03f;
constexpr float kClawSpeed = 1.0f / 20;
enum : int { kEmptyFace, kCoinFace, kFirstPetFace };

std::string OwnedKey(int pet) { return "PetBuyed" + std::to_string(pet); }
std::string PiecesKey(int pet) { return "PetCount" + std::to_string(pet); }
/// A token bought reads as held from any number above 0, as a damaged mark may be.
bool HasToken() { return StoredFlag(Saves(), kToken); }
/// A stored count out of its range reads as the nearest count there is.
int Pieces(int pet) {
    return StoredFlag(Saves(), OwnedKey(pet)) ? kPieces : std::clamp(Saves().GetInt(PiecesKey(pet)), 0, kPieces);
}

void CollectPet(int pet) {
    const int pieces = Pieces(pet) + 1;
    Saves().SetInt(PiecesKey(pet), pieces);
    if (pieces == kPieces) Saves().SetInt(OwnedKey(pet), 1);
}

/// A whole set of pieces makes its pet hers, however the set came to be stored.
void KeepWholePets(int pets) {
    for (int pet = 0; pet < pets; ++pet) {
        if (Pieces(pet) == kPieces && !StoredFlag(Saves(), OwnedKey(pet))) Saves().SetInt(OwnedKey(pet), 1);
    }
}

}  // namespace

void PetList::SetHowMuch(int pieces) const {
    for (int i = 0; i < kPieces; ++i) ListOf[i]->SetActive(i < pieces);
}

void PetList::CheckSelectBttn(int pet) const {
    SelectBttn->SetActive(StoredFlag(Saves(), OwnedKey(pet)) && Saves().GetInt(kCompanion, -1) != pet);
}

void CatchRoomManager::Describe(Schema<CatchRoomManager>& schema) {
    NUVI_FIELDS(schema, Price, MoveObj, ButtonBuy, ButtonPart, BgForBall, BallAnim, ListOfBalls, FlyCoins, TextToSet);
    NUVI_FIELDS(schema, PetShop, ListOfPet, LightParticles, watcher);
    NUVI_OPERATIONS(schema, PlayGame, EDForBall, OpenBall, EDPetShop, Select, Close);
}

void CatchRoomManager::OnCreate() { ClaimInstance(instance, *this); }

void CatchRoomManager::OnDisable() {
    if (coins_ > 0) PrefsSave::PayPromised(std::exchange(coins_, 0));
    // Left with the ball still up, by the back key or the way out: it has been drawn, so it counts.
    CountBall();
}

void CatchRoomManager::CountBall() {
    if (!Saves().Has(key::kBallToCount) || !ProgressLink::Get().HasTaskSet()) return;
    Saves().Delete(key::kBallToCount);
    ProgressLink::Get().ReportTask("catch", 1);
}

void CatchRoomManager::OnStart() {
    KeepWholePets(static_cast<int>(ListOfPet.size()));
    CheckToken();
}

bool CatchRoomManager::CanPlay() const { return HasToken() && !dropping_; }

void CatchRoomManager::CheckToken() {
    ButtonBuy->SetActive(!HasToken());
    ButtonPart->SetActive(CanPlay());
}

void CatchRoomManager::PlayGame() {
    if (HasToken() || !PrefsSave::TrySpendCoins(Price)) return;
    Saves().SetInt(kToken, 1);
    CheckToken();
    PlaySound(Sound::Coins);
}

void CatchRoomManager::AskForToken() {
    const Ref<Object> price[] = {ButtonBuy};
    ShakeRefused(price);
    PlaySound(Sound::Refuse);
}

void CatchRoomManager::Drop() {
    if (!CanPlay()) return;
    dropping_ = true;
    CheckToken();
    MoveObj->Restart("Enter");
    watcher->Restart("Hope");
}

Sequence CatchRoomManager::EDForBall(bool open) {
    if (!open && !IsOpen(BgForBall)) co_return;
    house::Ui().CreateFade();
    if (open) {
        co_await RealSeconds(0.4f);
        GenerateBall();
        OpenPanel(BgForBall);
        MoveObj->Play("Start");
    } else {
        PayBall();
        CountBall();
        co_await ClosePanel(BgForBall, RealSeconds(0.1f));
    }
}

void CatchRoomManager::GenerateBall() {
    const int draw = Random::Range(0, 30);
    const int pet = Random::Range(0, static_cast<int>(ListOfPet.size()));
    int face = kCoinFace;
    if (draw < 10) {
        face = kEmptyFace;
        TextToSet->text = "NONE";
        Start(WaitCallAnim());
    } else if ((draw == 10 || draw > 20) && Pieces(pet) < kPieces) {
        face = kFirstPetFace + pet;
        TextToSet->text.clear();
        CollectPet(pet);
        Start(EDPetShop(true));
    } else {
        coins_ = Random::Range(1, 20);
        TextToSet->text = std::to_string(coins_);
        // The ball shows them: they are hers, held due in the purse until they are paid.
        PrefsSave::PromiseCoins(coins_);
    }
    SetActive(ListOfBalls, false);
    ListOfBalls.at(face)->SetActive(true);
    Saves().SetInt(kToken, 0);
    // The token is spent for this ball, which counts for the day's task from now on, also after a kill.
    Saves().SetInt(key::kBallToCount, 1);
    dropping_ = ballOpened_ = false;
    CheckToken();
}

Sequence CatchRoomManager::WaitCallAnim() {
    co_await Seconds(2);
    watcher->Restart("CatchRoom_Reaction");
}

void CatchRoomManager::OpenBall() {
    if (std::exchange(ballOpened_, true)) return;
    BallAnim->Play("Ball");
    PayBall();
}

void CatchRoomManager::PayBall() {
    if (coins_ > 0) {
        PrefsSave::HandOverPromise(coins_);
        FlyCoins->Fly(std::exchange(coins_, 0));
    }
}

Sequence CatchRoomManager::EDPetShop(bool open) {
    house::Ui().CreateFade();
    co_await RealSeconds(0.1f);
    PetShop->SetActive(open);
    if (!open) {
        PlaySound(Sound::Click);
        co_return;
    }
    ShowPets();
    co_await LightsED();
}

void CatchRoomManager::ShowPets() {
    for (int pet = 0; pet < std::ssize(ListOfPet); ++pet) {
        ListOfPet[pet].SetHowMuch(Pieces(pet));
        ListOfPet[pet].CheckSelectBttn(pet);
    }
}

void CatchRoomManager::Select(int pet) {
    Saves().SetInt(kCompanion, pet);
    ShowPets();
    PlaySound(Sound::Click);
}

Sequence CatchRoomManager::LightsED() {
    SetActive(LightParticles, false);
    co_await Seconds(3);
    for (const Ref<Object>& light : LightParticles) {
        light->SetActive(true);
        co_await Seconds(0.21f);
    }
}

void CatchMove::Describe(Schema<CatchMove>& schema) {
    NUVI_FIELDS(schema, ObjectToMove, AudioSrc);
    NUVI_OPERATIONS(schema, IstEnd);
}

void CatchMove::OnPointerDown() {
    grabbedAt_ = Pointer::Position().x;
    Drag = true;
    CanBack = false;
    AudioSrc->Play();
}

void CatchMove::OnPointerUp() {
    Drag = false;
    AudioSrc->Stop();
}

void CatchMove::OnFrame() {
    const float step = Time::RealDelta();
    const auto glide = [&] {
        ObjectToMove->SetLocalPosition(MoveTowards(ObjectToMove->LocalPosition(), PosObject, kClawSpeed * step));
    };
    if (HasToken()) {
        // Seen from the front the rail's frame is mirrored: a pull to the right tilts the lever to +30 and sends
        // the claw toward -0.03.
        const float pull = Drag ? Pointer::Position().x - grabbedAt_ : 0;
        if (pull > 0) {
            newRot = kLeverTilt;
            PosObject = kClawMiddle - Vec3{kClawSide, 0, 0};
        } else if (pull < 0) {
            newRot = -kLeverTilt;
            PosObject = kClawMiddle + Vec3{kClawSide, 0, 0};
        }
        if (!Drag) newRot = 0;
        const float tilt = Owner().LocalEuler().z;
        Owner().SetLocalEuler({0, 0, std::lerp(tilt, newRot, std::min((Drag ? 10 : 20) * step, 1.0f))});
        if (Drag) glide();
    }
    if (!CanBack) return;
    // Back to the middle, also from a claw that had reached the end of the rail.
    PosObject = kClawMiddle;
    glide();
    if (ObjectToMove->LocalPosition() == kClawMiddle) CanBack = false;
}

void CatchButton::OnPointerDown() {
    if (!HasToken()) return;
    Owner().Get<Animator>()->SetEnabled(false);
    const Vec3 scale = Owner().LocalScale();
    tween::Scale(Owner(), Vec3{scale.x, 0.1f, scale.z}, 0.1f);
}

void CatchButton::OnPointerUp() {
    if (!HasToken()) return CatchRoomManager::instance->AskForToken();
    Start(SpringUp());
    CatchRoomManager::instance->Drop();
}

Sequence CatchButton::SpringUp() {
    tween::Cancel(Owner());
    co_await tween::Scale(Owner(), 1.5f, 0.1f).Done();
    Owner().Get<Animator>()->SetEnabled(true);
}

}  // namespace nuvi
