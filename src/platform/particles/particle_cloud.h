#pragma once

#include <random>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

class Node;
struct ReadContext;

/// The bounds of a value that is drawn anew for each particle. Content writes `2` or `[1, 3]`.
struct Spread {
    float min = 0;
    float max = 0;

    void ReadFrom(const Node& node, const ReadContext& context);
};

/// How particles are born and how they move. Lengths are in the units of the effect's object: world units in a scene,
/// layout pixels in a canvas.
struct ParticleStyle {
    float duration = 1;        ///< Seconds of emission.
    bool loop = false;         ///< Starts over after `duration`.
    bool prewarm = false;      ///< Looks as if it had long been running.
    float delay = 0;           ///< Seconds before the emission begins.
    float rate = 0;            ///< Particles a second.
    int burst = 0;             ///< Particles at the start.
    std::vector<Vec2> bursts;  ///< Further bursts, as [time, count].
    int limit = 500;           ///< The most particles alive at once.

    Vec2 box{0};           ///< Particles are born anywhere in a box of this size,
    Spread radius;         ///< and this far from there along their way: [0, r] is a disc, r a ring.
    float direction = 90;  ///< Degrees; 90 is up.
    float spread = 360;    ///< The width of the fan around `direction`.

    Spread life{1, 1};
    Spread speed;
    Spread size{0.5f, 0.5f};  ///< The width of the picture.
    Spread angle;
    Spread spin;         ///< Degrees a second.
    bool align = false;  ///< Turns the picture's top along the flight.
    float gravity = 0;   ///< Downward acceleration.
    float drag = 0;      ///< How fast speed is lost, a second.
    float sway = 0;      ///< How far particles drift from side to side.

    std::vector<Color> colors;  ///< Each particle takes one.
    // Values laid evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float unit;  ///< The effect's scale at the particle's birth.
    float size;
    float angle;
    float spin;
    float age;
    float life;
    unsigned variety;  ///< A random number that picks the picture.
};

/// The living particles of one effect. It has random numbers of its own, so that the game's draws do not depend on it.
class ParticleCloud {
public:
    struct Look {
        Vec3 position;
        float size;
        float angle;
        Color color;
    };

    void Seed(unsigned seed) { random_.seed(seed); }
    void Start(const ParticleStyle& style, const Mat4& birthplace);
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// New particles are placed through `birthplace`, from the effect's own space into the one they live in.
    void Advance(const ParticleStyle& style, const Mat4& birthplace, float seconds);

    bool Emitting() const { return emitting_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    static Look LookOf(const ParticleStyle& style, const Particle& particle);

private:
    void Step(const ParticleStyle& style, const Mat4& birthplace, float seconds);
    void Emit(const ParticleStyle& style, const Mat4& birthplace, int count);
    float Draw(Spread spread);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;
};

}  // namespace nuvi
