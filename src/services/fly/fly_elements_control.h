#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace nuvi {

class BezierPath;

/// The reward effect: when its object is shown, up to 15 icons fly to a counter, and then it hides itself.
/// Its second child holds the icons in flight. It runs in real time.
///
/// A paying run credits one coin an icon and the rest at its end, never less than `HowMuchPrefabs` in all, even
/// when it is cut short. With `DelayBetweenObj` above 0.1 s every icon arrives, and it credits one coin more.
class FlyElementsControl : public Component {
public:
    static constexpr int kMostIcons = 15;
    static void Describe(Schema<FlyElementsControl>& schema);

    bool AddCoin = false;
    /// The icons turn to face their way.
    bool CanRotate = false;
    /// The start, the control point next to the end, the one next to the start, and the end.
    std::array<Ref<Object>, 4> Points;
    Template Prefab;
    /// Replaces the picture of the template's image.
    Asset<Sprite> icon;
    int HowMuchPrefabs = 0;
    float TimeToMoveOne = 0.8f;
    /// The scale that an icon grows to.
    Vec3 StartSize{1};
    float DelayBetweenObj = 0.07f;
    /// The next icon stays silent.
    bool CallSound = false;

    /// Begins a run for `amount`. One that is under way is settled first.
    void Fly(int amount);
    /// What a run for `amount` credits, for a counter that tells it beforehand.
    int Pays(int amount) const;
    void CollectCoin();
    void DestroyObjs();

    void OnEnable() override { Start(FlyAll()); }
    void OnDisable() override;

private:
    Sequence FlyAll();
    void Launch(const BezierPath& path);
    void Credit(int coins);

    int credited_ = 0;
    /// What this run promised and has not paid yet.
    int owed_ = 0;
};

}  // namespace nuvi
