#pragma once

namespace nuvi {

/// The positions in the global sound set, content/data/sounds/global.yaml. Content may use these names too.
enum class Sound {
    Click = 0,
    Coins = 1,
    Arrow = 2,
    Open = 3,
    Close = 4,
    Select = 5,
    StickerShop = 6,
    Switch = 7,
    GoToBed = 8,
    LightSwitch = 9,
    Wardrobe = 10,
    FoodBought = 11,
    Pop = 12,
    RewardPanel = 13,
    StickerBought = 14,
    Whoosh = 15,
    Unlock = 16,
    Sparkle = 17,
    Fanfare = 18,
    ItemBought = 19,
    CakeDone = 20,
    Boing = 21,
    Freeze = 22,
    Thaw = 23,
    Splash = 24,
    Refuse = 25,
    Wheel = 26,
    Tip = 27,
    ColouringPage = 28,
    StickerStuck = 29,
    Tick = 30,
    StickerDuplicate = 31,
    Cheer = 32,
    AlbumOpen = 33,
    PageForward = 34,
    PageBack = 35,
    PageRefresh = 36,
    PageTry = 37,
    CountCoins = 38,
    /// A soft answer from a thing in a room that does nothing else.
    Boop = 39,
};

/// Plays a global sound through the scene's `SoundManager`; silent without one.
void PlaySound(Sound sound, float delay = 0, float volume = 1);

/// Opens or mutes the music and the effects mixer as the two switches of the settings say.
void ApplySoundSwitches();
void MuteMixers();

}  // namespace nuvi
