#include "colouring/map/draw_painting_click.h"

#include <regex>

#include "colouring/map/picker.h"
#include "platform/assets/content.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "services/bridge/ads.h"
#include "services/house_link.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

// The picture files write a level in two digits and a picture in one.
constexpr int kMostLevels = 99;
constexpr int kMostPictures = 9;

}  // namespace

ColouringPicture DrawPaintingClick::Selected() {
    const std::string stored = Prefs().GetString(kDrawPaintingSelected);
    std::smatch numbers;
    if (!std::regex_match(stored, numbers, std::regex(R"((\d{1,4})_(\d{1,4}))"))) return {};
    // A picture beyond the book's last is its last, as the picker takes it, and a level beyond its last is its last:
    // the nearest that it has, not an empty frame.
    ColouringPicture picture{std::clamp(std::stoi(numbers[1]), 1, kMostLevels),
                             std::clamp(std::stoi(numbers[2]) + 1, 1, kMostPictures)};
    const auto has = [](const ColouringPicture& any) { return Content::Find(any.LinePath()).has_value(); };
    while (picture.level > 1 && !has({picture.level, 1})) --picture.level;
    while (picture.number > 1 && !has(picture)) --picture.number;
    return has(picture) ? picture : ColouringPicture{};
}

void DrawPaintingClick::SetMaterial() {
    const ColouringPicture picture = Selected();
    PlaneMat->SetTexture("_DrawTex", nullptr);
    ResManager::Instance().LoadGroup(
        picture.Requests(), [picture, material = PlaneMat](const ResManager::Group&) { picture.ShowOn(*material); });
}

Sequence DrawPaintingClick::GoToScene() {
    if (clicked || !TutorialIsDone() || !HouseLink::Get().IsFree()) co_return;
    clicked = true;
    PlaySound(Sound::Click);
    tween::Punch(Owner(), 1.1f, 0.6f);
    co_await RealSeconds(0.6f);
    // A quick hand may have opened something else meanwhile.
    clicked = HouseLink::Get().IsFree() && Scenes::Count() == 1;
    if (!clicked) co_return;
    HouseLink::Get().GoToPainting();
    Ads::ShowInterstitial();
}

}  // namespace nuvi
