#include "services/fly/fly_elements_control.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "services/prefs_save.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr int kHolderChild = 1;
constexpr float kStartDelay = 0.1f;

}  // namespace

void FlyElementsControl::Describe(Schema<FlyElementsControl>& schema) {
    NUVI_FIELDS(schema, AddCoin, CanRotate, Points, Prefab, icon, HowMuchPrefabs, TimeToMoveOne, StartSize,
                DelayBetweenObj, CallSound);
    NUVI_OPERATIONS(schema, Fly);
}

void FlyElementsControl::Fly(int amount) {
    Owner().SetActive(false);
    HowMuchPrefabs = amount;
    Owner().SetActive(true);
}

int FlyElementsControl::Pays(int amount) const {
    if (!AddCoin || amount <= 0) return 0;
    // The one more at the end, unless the last icon is still under way then and is left out of the count.
    return DelayBetweenObj > kStartDelay ? SaturatingSum(amount, 1) : amount;
}

Sequence FlyElementsControl::FlyAll() {
    credited_ = 0;
    owed_ = Pays(HowMuchPrefabs);
    PrefsSave::PromiseCoins(owed_);
    const BezierPath path{Points[0]->Position(), Points[2]->Position(), Points[1]->Position(), Points[3]->Position()};
    const int count = std::clamp(HowMuchPrefabs, 0, kMostIcons);
    // Each wait counts from the start: whole frames added up would let the last icon arrive, and pay, by chance.
    const double start = Time::RealElapsed();
    const auto until = [start](float seconds) {
        return RealSeconds(static_cast<float>(start + seconds - Time::RealElapsed()));
    };
    for (int launched = 1; launched <= count; ++launched) {
        Launch(path);
        co_await until(DelayBetweenObj * static_cast<float>(launched));
    }
    co_await until(DelayBetweenObj * static_cast<float>(count) + TimeToMoveOne);
    // An icon that was due by now counts as arrived, even when it falls into this same frame.
    const int arrived = DelayBetweenObj > kStartDelay ? credited_ : count;
    // The one more is a prize for a flight that showed coins; a flight of none pays nothing.
    if (HowMuchPrefabs > 0) Credit(SaturatingSum(HowMuchPrefabs, 1 - arrived));
    Owner().SetActive(false);
}

void FlyElementsControl::Launch(const BezierPath& path) {
    const Ref<Object> copy = Prefab.MakeAt(path.PointAt(0), Owner().Child(kHolderChild));
    copy->SetLocalScale(0);
    if (icon) copy->GetInTree<Image>()->sprite = icon;
    if (const Ref<AudioSource> source = copy->Get<AudioSource>(); source && !std::exchange(CallSound, false)) {
        source->PlayDelayed(std::max(TimeToMoveOne - source->clip->Length(), 0.0f));  // It ends as the icon arrives.
        tween::Value(copy, 0, 1, TimeToMoveOne / 6, [source](float volume) { source->volume = volume; }).RealTime();
    }
    if (const Ref<Animator> animator = copy->Get<Animator>()) animator->speed *= TimeToMoveOne;
    tween::MoveAlong(copy, path, TimeToMoveOne, Ease::InQuad, CanRotate)
        .Delay(kStartDelay)
        .RealTime()
        .Then([this, copy] {
            CollectCoin();
            copy->SetLocalScale(0);
        });
    tween::Scale(copy, StartSize, TimeToMoveOne).RealTime();
}

void FlyElementsControl::CollectCoin() { Credit(1); }

void FlyElementsControl::Credit(int coins) {
    if (!AddCoin || coins <= 0) return;
    credited_ = SaturatingSum(credited_, coins);
    const int promised = std::min(coins, owed_);
    owed_ -= promised;
    PrefsSave::PayPromised(promised);
    PrefsSave::AdCoins(coins - promised);
}

void FlyElementsControl::DestroyObjs() {
    for (const Ref<Object>& copy : Owner().Child(kHolderChild)->Children()) {
        tween::Cancel(copy);
        copy->Destroy();
    }
}

void FlyElementsControl::OnDisable() {
    // A run cut short pays all that it promised, the one more too: what showed it, such as a round's result, said so.
    Credit(std::max(SaturatingSum(HowMuchPrefabs, -credited_), owed_));
    DestroyObjs();
}

}  // namespace nuvi
