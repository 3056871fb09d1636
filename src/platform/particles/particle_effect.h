#pragma once

#include "platform/assets/assets.h"
#include "platform/particles/particle_cloud.h"
#include "platform/render/renderer.h"

namespace nuvi {

/// Sprays small pictures that face the camera. Its settings are those of `ParticleStyle` and the ones below.
class ParticleEffect : public Renderer, public ParticleStyle {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    std::vector<Asset<Sprite>> sprites;  ///< Each particle takes one.
    Color color = kWhite;                ///< Tints the whole effect.
    Blend blend = Blend::Alpha;
    bool world = false;  ///< Particles stay where they were born when the object moves.
    bool realTime = false;
    bool playOnEnable = true;

    // These take in the effects on the objects below.
    /// Starts the emission, unless it is under way.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    /// Emitting, or some particle still lives.
    bool IsAlive() const;

    bool IsEmitting() const { return cloud_.Emitting(); }
    int ParticleCount() const { return static_cast<int>(cloud_.Particles().size()); }

    void Draw(DrawList& list) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Begin();
    Mat4 Birthplace() const { return world ? Owner().WorldMatrix() : Mat4(1); }

    ParticleCloud cloud_;
};

}  // namespace nuvi
