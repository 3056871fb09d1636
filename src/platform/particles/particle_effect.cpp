/*
 * Ties a particle cloud to a scene object: it starts and clears the cloud as the component is
 * enabled and disabled, advances it in the late frame and draws its particles as sprites. The
 * effect hands itself to the cloud as the style, so a changed field counts from the next step or
 * draw. Play, Stop, Clear and IsAlive cover the effects in the owner's tree, so that nested ones
 * act as one.
 */
#include "platform/particles/particle_effect.h"

#include "platform/render/sprite.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace {

// A reset brings back the initial state, so the same order of starts draws the same seeds again.
PerRun<RandomSource> g_seeds;

}  // namespace

void Spread::ReadFrom(const Node& node, const ReadContext& context) {
    const Vec2 bounds = ReadAs<Vec2>(node, context);
    *this = {bounds.x, bounds.y};
}

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    NUVI_FIELDS(schema, sprites, color, blend, world, realTime, playOnEnable);
    NUVI_FIELDS(schema, duration, loop, prewarm, delay, rate, burst, bursts, limit, box, radius, direction, spread);
    NUVI_FIELDS(schema, life, speed, size, angle, spin, align, gravity, drag, sway);
    NUVI_FIELDS(schema, colors, sizeOverLife, alphaOverLife, colorOverLife);
    DescribeRenderer(schema);
    NUVI_OPERATIONS(schema, Play, Stop, Clear);
}

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : Owner().GetAllInTree<ParticleEffect>()) effect->Begin();
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : Owner().GetAllInTree<ParticleEffect>()) effect->cloud_.Stop();
}

void ParticleEffect::Clear() {
    for (const Ref<ParticleEffect>& effect : Owner().GetAllInTree<ParticleEffect>()) effect->cloud_.Clear();
}

bool ParticleEffect::IsAlive() const {
    return std::ranges::any_of(Owner().GetAllInTree<ParticleEffect>(), [](Ref<ParticleEffect> effect) {
        return effect->IsEmitting() || effect->ParticleCount() > 0;
    });
}

void ParticleEffect::Begin() {
    // Playing an effect that still emits leaves its clock and seed alone.
    if (IsEmitting() || !Owner().IsActive() || !Enabled()) return;
    // Leaves out 0, which std::minstd_rand would treat as 1, and stays below its modulus, so
    // different seeds give different sequences.
    cloud_.Seed(g_seeds->Range(1, 1 << 30));
    cloud_.Start(*this, Birthplace());
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleEffect::OnLateFrame() {
    cloud_.Advance(*this, Birthplace(), realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    // Both are needed: Stop alone lets living particles play out, and Clear alone lets the
    // emission go on.
    cloud_.Stop();
    cloud_.Clear();
}

void ParticleEffect::Draw(DrawList& list) {
    // Also keeps the remainder below from dividing by 0.
    if (sprites.empty()) return;
    // With `world`, positions are used as they are. Otherwise the object's matrix is applied at
    // each draw, so living particles follow the object.
    const Mat4 space = world ? Mat4(1) : Owner().WorldMatrix();
    const float scale = glm::length(Vec3(space[0]));
    for (const Particle& particle : cloud_.Particles()) {
        const ParticleCloud::Look look = ParticleCloud::LookOf(*this, particle);
        const Sprite& sprite = *sprites[particle.variety % sprites.size()];
        // The rotation is the view's own, with the particle's angle turned in the picture's plane.
        // Only the position goes through `space`, which is why its scale is multiplied into the
        // size.
        Mat4 place = glm::mat4_cast(list.CurrentView().rotation * glm::angleAxis(glm::radians(look.angle), kForward));
        place[3] = space * Vec4(look.position, 1);
        // The look's size is the width, and the height keeps the sprite's proportions: a 2 by 1
        // sprite at size 0.5 and scale 1 gets half extents of 0.25 and 0.125.
        const Vec2 half = sprite.size * (look.size * scale / sprite.size.x / 2);
        list.AddSprite(sprite, place, {.box = {-half, half}, .color = look.color * color, .blend = blend});
    }
}

}  // namespace nuvi
