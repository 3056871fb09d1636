#pragma once

#include "minigames/game_test.h"

namespace nuvi {

/// How one game is played: each call makes one move.
struct GamePlayer {
    std::string name;
    std::string scene;
    void (*playWell)(GameTest&);
    void (*lose)(GameTest&);

    friend void PrintTo(const GamePlayer& player, std::ostream* out) { *out << player.name; }
};

const std::vector<GamePlayer>& GamePlayers();

}  // namespace nuvi
