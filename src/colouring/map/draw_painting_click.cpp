#include "colouring/map/draw_painting_click.h"

#include <regex>

#include "colouring/map/picker.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/assets/content.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "services/bridge/ads.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {

ColouringPicture DrawPaintingClick::Selected() {
    const std::string stored = Prefs().GetString(kDrawPaintingSelected);
    std::smatch numbers;
    if (!std::regex_match(stored, numbers, std::regex(R"((\d{1,4})_(\d{1,4}))"))) return {};
    const ColouringPicture picture{std::stoi(numbers[1]), std::stoi(numbers[2]) + 1};
    // A picture that the book does not have shows the first, as the picker then does, not an empty frame.
    return Content::Find(picture.LinePath()) ? picture : ColouringPicture{};
}

void DrawPaintingClick::SetMaterial() {
    const ColouringPicture picture = Selected();
    PlaneMat->SetTexture("_DrawTex", nullptr);
    ResManager::Instance().LoadGroup(
        picture.Requests(), [picture, material = PlaneMat](const ResManager::Group&) { picture.ShowOn(*material); });
}

Sequence DrawPaintingClick::GoToScene() {
    if (clicked || !TutorialIsDone() || !house::IsFree()) co_return;
    clicked = true;
    PlaySound(Sound::Click);
    tween::Punch(Owner(), 1.1f, 0.6f);
    co_await RealSeconds(0.6f);
    // A quick hand may have opened something else meanwhile.
    clicked = house::IsFree() && Scenes::Count() == 1;
    if (!clicked) co_return;
    house::Rooms().GoToPainting(true);
    Ads::ShowInterstitial();
}

}  // namespace nuvi
