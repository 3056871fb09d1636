#pragma once

#include <cstdint>

namespace nuvi {

/// A small generator that gives the same numbers for one seed everywhere.
class RandomSource {
public:
    RandomSource() = default;
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max) {
        const int64_t span = int64_t{max} - min;
        return span <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(span)));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

private:
    uint64_t Next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    uint64_t state_ = 1;
};

}  // namespace nuvi
