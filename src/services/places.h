#pragma once

// The numbers that name rooms, needs and Nuvi's places. They are stored and used in content: keep them.
namespace nuvi {

enum class RoomId { Living, Kitchen, Bathroom, Bedroom, Wardrobe, Stage };
inline constexpr int kRoomCount = 6;

/// Each has the number of the room that serves it.
enum class Need { Happiness, Food, Hygiene, Energy };
inline constexpr int kNeedCount = 4;

/// A slot in a character's list of places.
enum class Pose {
    Living = 0,
    Kitchen = 1,
    Bathroom = 2,
    Bedroom = 3,
    Teeth = 4,
    Bath = 5,
    Asleep = 6,
    OffStage = 7,
    Wardrobe = 8,
    Cooking = 10,
    MakeUp = 11,
    MusicAndGarden = 13,
    Party = 14,
    Contest = 15,
    LevelMap = 17,
    Promo = 19,
    Stage = 20,
};

/// One of a character's animation controllers.
enum class AnimSet {
    House = 0,
    Teeth = 1,
    Bath = 2,
    Wardrobe = 3,
    Birthday = 4,
    Cooking = 5,
    MakeUp = 6,
    Intro = 7,
    Music = 9,
    Contest = 10,
    LevelMap = 12,
};

/// The classes of the wardrobe's catalogue. Plain numbers, since every other room counts its classes too.
namespace wardrobe {
enum : int { kClothes, kSpecial, kGlasses, kHats, kEyes, kFur, kCrown };
}

/// An enumerator as a position in a list.
template <class Enum>
constexpr int IndexOf(Enum value) {
    return static_cast<int>(value);
}

}  // namespace nuvi
