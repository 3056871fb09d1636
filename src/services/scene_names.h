#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The scenes that code outside their own folder names.
namespace nuvi::scene {

inline constexpr auto kLoading = "Loading";
inline constexpr auto kMain = "Main";
inline constexpr auto kBathroom = "Bathroom";
inline constexpr auto kBirthday = "Birthday";
inline constexpr auto kCooking = "Cooking";
inline constexpr auto kDrawPage = "DrawPage";
inline constexpr auto kIntro = "Intro";
inline constexpr auto kMakeUp = "MakeUp";
inline constexpr auto kMakeUppp = "MakeUppp";
inline constexpr auto kMap = "Map";
inline constexpr auto kMapLevel = "MapLevel";
inline constexpr auto kPetSelect = "PetSelect";
inline constexpr auto kPlayGround = "PlayGround";
inline constexpr auto kPromo = "Promo";
inline constexpr auto kStickers = "Stickers";
inline constexpr auto kTeeths = "Teeths";

/// The mini-games, each at its place in the house's list, by which its hint and its result are kept.
inline constexpr std::array<std::string_view, 8> kMiniGames{"Zodado Rodi",  "Vezozad Arud", "Vorero Diva",
                                                            "ZurazaZozir",  "Rudur Ivivad", "Ruzi di ruz Ude",
                                                            "Vidiza Vevud", "RiduVezoro"};

/// The place of a mini-game in that list, or -1 for a scene that is none.
inline int MiniGameIndex(std::string_view scene) {
    const auto* found = std::ranges::find(kMiniGames, scene);
    return found == kMiniGames.end() ? -1 : static_cast<int>(found - kMiniGames.begin());
}

}  // namespace nuvi::scene
