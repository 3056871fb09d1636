#pragma once

#include "activities/bath/bath_tool.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/template.h"

namespace nuvi {

class ParticleEffect;
class Slider;

/// The shower head, and Nuvi's thaw after its cold water has frozen her.
class DragShower : public BathTool {
public:
    enum class Water { Normal, Hot, Cold };

    static inline Ref<DragShower> instance;
    static void Describe(Schema<DragShower>& schema);
    /// For a position of the temperature slider.
    static Water WaterAt(float value);
    /// Her state under water of that heat: `phase` is "_Start", "_Iddle" or "_End".
    static std::string StateOf(Water water, std::string_view phase);

    Ref<ParticleEffect> EffWater;
    /// The splashes of every shower, and the steam of a hot one.
    std::array<Ref<ParticleEffect>, 2> OtherEff;
    Ref<Slider> Slid;
    Ref<AudioSource> AudioSrc;
    /// By `Water`.
    std::array<Asset<AudioClip>, 3> ListOfClips;
    Ref<Object> CaseForWater;
    Template PrefabWater;
    /// Over the screen: the drops that she shakes off, and the frost.
    Ref<Object> WaterEffUI;
    Ref<Object> FrozenUI;

    /// True when she has just frozen, and thaws by herself in a while; false thaws her now.
    void DeleteFrozen(bool justFrozen);
    /// Puts the spray away: a while after the shower, or at once when she freezes.
    void DisableParticle();
    /// Shows the frost, or lets it melt away.
    void FrozenED(bool shown);

    void OnCreate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    static void SetAnims(Water water, bool starts);
    Sequence CreateWater();
    void CreatePrefab();
    void StopWater();
    void CreditHygiene();
    Sequence WaterEffEnter();
    Sequence WaitToDeleteFrozen(float time);

    SequenceId sprayAway_{};
};

}  // namespace nuvi
