#pragma once

#include "platform/storage/stores.h"

// Saved values that more than one part of the game reads. A key with a single owner is spelled there.
namespace nuvi {

namespace key {
// In the preference store.
inline constexpr auto kIsTutorial = "IsTutorial";
inline constexpr auto kNotFirstLaunch = "NotFirstLaunch";
inline constexpr auto kName = "NamePanelName";
/// What the name reads before she has one.
inline constexpr auto kNoName = "Enter Name...";
/// 1 once the welcome gift of coins has been offered.
inline constexpr auto kGiftOffered = "Collect50k";
// In the save file.
inline constexpr auto kIsSound = "IsSound";
inline constexpr auto kIsFx = "IsFx";
inline constexpr auto kLanguage = "Language";
inline constexpr auto kLevel = "Level";
inline constexpr auto kMiniGame = "MiniGame";
/// 1 while the day's bonus has been shown and not yet collected.
inline constexpr auto kDailyToCollect = "DailyToCollect";
/// The coins of a link whose panel has shown them and that has not been collected yet.
inline constexpr auto kLinkCoinsToCollect = "LinkCoinsToCollect";
/// 1 while a ball of the claw has been drawn and not yet counted for the day's tasks.
inline constexpr auto kBallToCount = "CatchBallToCount";
/// The stock of one food.
std::string Food(int id);
}  // namespace key

/// An unreadable flag counts as done: an unfinished tutorial wipes the preferences.
bool TutorialIsDone();
bool IsFirstLaunch();
/// One of the settings' switches, which start out on; a damaged number above 0 is nearer to on.
bool SwitchIsOn(std::string_view key);

/// A stored mark that the game writes as 1 once a thing is done or had: any number above 0 is nearer to that than
/// to 0, and a thing had is not taken back by a damaged number.
bool StoredFlag(const Store& store, std::string_view key);

/// A stored position in a list of `count`; `fallback` when it is outside the list.
int StoredIndex(const Store& store, std::string_view key, size_t count, int fallback = 0);

/// A stored number of things that the game makes one by one, kept between 0 and `most`, so that a damaged value
/// cannot have it make millions.
int StoredCount(const Store& store, std::string_view key, int most);

/// A sum that stops at the ends of `int` instead of wrapping.
int SaturatingSum(int64_t a, int64_t b);

}  // namespace nuvi
