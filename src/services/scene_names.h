#pragma once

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

}  // namespace nuvi::scene
