#pragma once

#include <fmt/format.h>

/// The sticker collection in the preference store. A sticker is named by its page and its order on that page.
namespace nuvi::sticker_key {

/// 1 while the second album is the current one.
inline constexpr auto kSecondAlbum = "CollectAlbum";
inline constexpr auto kTutorialDone = "IsTutorialSticker";
/// Draws to be made at the next opening.
inline constexpr auto kPendingDraws = "HowMuchStickers";
/// 1 once the second album has come into view.
inline constexpr auto kSecondAlbumSeen = "SecondAlbumSeen";

/// How many wait in the pile.
inline std::string Copies(int page, int order) { return fmt::format("{}SlotCard{}", page, order); }
inline std::string Stuck(int page, int order) { return fmt::format("Page{}order{}", page, order); }
inline std::string Completed(int page) { return fmt::format("StickerCollected{}", page); }

}  // namespace nuvi::sticker_key
