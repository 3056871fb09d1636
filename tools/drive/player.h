#pragma once

#include "platform/core/random_source.h"
#include "session.h"

namespace nuvi::drive {

/// Carries out the lines of a play script. docs/play-scripts.md describes the language.
class Player {
public:
    explicit Player(const Options& options) : session_(options), monkeyRandom_(options.seed) {}

    /// Throws, with the reason, when the line fails.
    void Execute(const std::string& line);
    void Finish() {
        session_.Quit();
        session_.CheckMix();
    }
    Session& Device() { return session_; }

private:
    using Words = std::vector<std::string>;

    void Act(const Words& words, const std::string& line);
    void Expect(const Words& words, bool lastIsText);
    void Print(const Words& words);

    Session session_;
    RandomSource monkeyRandom_;
};

}  // namespace nuvi::drive
