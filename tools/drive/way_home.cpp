#include "way_home.h"

#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "services/enum_control.h"
#include "services/prefs_save.h"
#include "services/scene_names.h"
#include "targets.h"

namespace nuvi::drive {
namespace {

// A level's celebration, its chest and its wheel take a good part of them.
constexpr int kMostSteps = 30;
/// Long enough for a panel to close or a scene to load.
constexpr float kSettleSeconds = 2;
constexpr std::array kWayOutIcons{"ui/icon/back", "ui/icon/close", "ui/icon/home", "ui/icon/pause"};
// The living room's own button, and the buttons that open, spin or take a gift and so close its panel.
constexpr std::array kWayOutNames{"LivingButton", "TakeCoins", "TakePrize", "OpenChest", "SpinButton", "Collect"};

bool ShowsWayOut(Object& object, const std::vector<const Sprite*>& icons) {
    if (std::ranges::find(kWayOutNames, object.name) != kWayOutNames.end()) return true;
    // In the dark the lamp is the way out of the bed, as the light hides the way back.
    if (object.name == "LightSwitch" && ValueManager::IsSleeping) return true;
    const Ref<Object> icon = object.Find("Icon");
    const Ref<Image> image = icon && icon->IsActive() ? icon->Get<Image>() : Ref<Image>{};
    return image && std::ranges::find(icons, image->sprite.get()) != icons.end();
}

struct WayOut {
    Vec2 point;
    std::string path;
};

/// The front-most way out that a press reaches, if any is shown.
std::optional<WayOut> FindWayOut() {
    std::vector<std::shared_ptr<Sprite>> held;
    std::vector<const Sprite*> icons;
    for (const char* name : kWayOutIcons) icons.push_back(held.emplace_back(LoadAsset<Sprite>(name)).get());
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        for (const Ref<Object>& target : surface->Targets()) {
            if (!ShowsWayOut(*target, icons)) continue;
            if (const auto point = PressPoint(*target)) return WayOut{*point, target->Path()};
        }
    }
    return std::nullopt;
}

/// Which of the two things that keep the house busy holds it, if either does.
std::string WhatHolds() {
    if (UIManager::InUI) return "a panel is open";
    if (EnumControl::CurrectState != EnumControl::What::None) {
        return fmt::format("the state is {}", static_cast<int>(*EnumControl::CurrectState));
    }
    return "nothing is open";
}

std::string Where() {
    std::vector<std::string> targets;
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        for (const Ref<Object>& target : surface->Targets()) {
            if (PressPoint(*target)) targets.push_back(target->Path());
        }
    }
    return fmt::format("the scenes are {}, the room is {}, {}; one can touch {}", fmt::join(Scenes::Names(), ", "),
                       static_cast<int>(*PrefsSave::LastRoom), WhatHolds(), fmt::join(targets, ", "));
}

}  // namespace

bool IsHome() {
    const std::vector<std::string> scenes = Scenes::Names();
    return scenes == std::vector<std::string>{scene::kMain} && *PrefsSave::LastRoom == RoomId::Living &&
           house::IsFree();
}

void GoHome(Session& session) {
    session.Wait(kSettleSeconds);
    std::vector<std::string> steps;
    for (int step = 0; step < kMostSteps; ++step) {
        if (!session.IsLaunched()) session.EnsureLaunched();
        if (IsHome()) return;
        // A back key now and then, also where a way out is shown, in case that one leads nowhere.
        if (const auto wayOut = FindWayOut(); wayOut && step % 3 != 2) {
            session.Tap(wayOut->point);
            steps.push_back(wayOut->path);
        } else {
            session.Post({Input::Event::Kind::Back});
            steps.emplace_back("back");
        }
        session.Wait(kSettleSeconds);
    }
    if (!IsHome()) {
        throw std::runtime_error(
            fmt::format("no way back to the living room after {}: {}", fmt::join(steps, ", "), Where()));
    }
}

}  // namespace nuvi::drive
