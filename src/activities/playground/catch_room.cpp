#include "activities/playground/catch_room.h"

#include "house/control_scripts.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer.h"
#include "platform/storage/stores.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "progress/fly/fly_elements_control.h"
#include "progress/tasks/task_currect.h"
#include "services/instance.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kToken = "BuyedTokenBall";
constexpr auto kCompanion = "Pet";
constexpr int kPieces = 4;
constexpr float kLeverTilt = 30;
constexpr float kSecondsToTheSide = 0.6f;
enum : int { kEmptyFace, kCoinFace, kFirstPetFace };

std::string OwnedKey(int pet) { return "PetBuyed" + std::to_string(pet); }
std::string PiecesKey(int pet) { return "PetCount" + std::to_string(pet); }
bool HasToken() { return Saves().GetInt(kToken) == 1; }
int Pieces(int pet) { return Saves().GetInt(OwnedKey(pet)) != 0 ? kPieces : Saves().GetInt(PiecesKey(pet)); }

void CollectPet(int pet) {
    const int pieces = Pieces(pet) + 1;
    Saves().SetInt(PiecesKey(pet), pieces);
    if (pieces == kPieces) Saves().SetInt(OwnedKey(pet), 1);
}

}  // namespace

void PetList::SetHowMuch(int pieces) const {
    for (int i = 0; i < kPieces; ++i) ListOf[i]->SetActive(i < pieces);
}

void PetList::CheckSelectBttn(int pet) const {
    SelectBttn->SetActive(Saves().GetInt(OwnedKey(pet)) == 1 && Saves().GetInt(kCompanion, -1) != pet);
}

void CatchRoomManager::Describe(Schema<CatchRoomManager>& schema) {
    NUVI_FIELDS(schema, Price, MoveObj, ButtonBuy, ButtonPart, BgForBall, BallAnim, ListOfBalls, FlyCoins, TextToSet);
    NUVI_FIELDS(schema, PetShop, ListOfPet, LightParticles, watcher);
    NUVI_OPERATIONS(schema, PlayGame, EDForBall, OpenBall, EDPetShop, Select, Close);
}

void CatchRoomManager::OnCreate() { ClaimInstance(instance, *this); }

void CatchRoomManager::OnDisable() {
    if (coins_ > 0) PrefsSave::AdCoins(std::exchange(coins_, 0));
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
        TaskCurrect::Report("catch", 1);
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
    }
    SetActive(ListOfBalls, false);
    ListOfBalls.at(face)->SetActive(true);
    Saves().SetInt(kToken, 0);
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
    if (coins_ > 0) FlyCoins->Fly(std::exchange(coins_, 0));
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
    NUVI_FIELDS(schema, ObjectToMove, AudioSrc, reach);
    NUVI_OPERATIONS(schema, IstEnd);
}

void CatchMove::OnPointerDown() {
    if (!CatchRoomManager::instance->CanPlay()) return;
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
    const float pull = Drag ? Pointer::Position().x - grabbedAt_ : 0;
    const float side = pull == 0 ? 0 : std::copysign(1.0f, pull);
    tilt_ = std::lerp(tilt_, -side * kLeverTilt, std::min((Drag ? 10.0f : 20.0f) * Time::RealDelta(), 1.0f));
    Owner().SetLocalEuler({0, 0, tilt_});
    if (side == 0 && !CanBack) return;
    Vec3 claw = ObjectToMove->LocalPosition();
    claw.x = MoveTowards(claw.x, side * reach, reach / kSecondsToTheSide * Time::RealDelta());
    ObjectToMove->SetLocalPosition(claw);
    if (claw.x == 0) CanBack = false;
}

void CatchButton::OnPointerDown() {
    if (CatchRoomManager::instance->CanPlay()) tween::Scale(Owner(), Vec3{1, 0.5f, 1}, 0.1f);
}

void CatchButton::OnPointerUp() {
    tween::Cancel(Owner());
    tween::Scale(Owner(), 1.0f, 0.1f);
    CatchRoomManager::instance->Drop();
}

}  // namespace nuvi
