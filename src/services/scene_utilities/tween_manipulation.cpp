/*
 * Shrinks the listed objects to a start scale, waits, then releases them one by one. Enabling the
 * component starts one of two sequences, and disabling it stops them.
 */
#include "services/scene_utilities/tween_manipulation.h"

#include "platform/tween/tween.h"

namespace nuvi {

void TweenManipulation::Describe(Schema<TweenManipulation>& schema) {
    NUVI_FIELDS(schema, ListOfTweens, AnimatorUse, AnimatorForAll, StartScale, EndScale, StartDelay, Delay, TweenSpeed);
    NUVI_OPERATIONS(schema, CallTween, CallAnimator, LeanStart);
}

void TweenManipulation::LeanStart(Ref<Object> item) { tween::Scale(item, EndScale, TweenSpeed, Ease::OutElastic); }

Sequence TweenManipulation::AppearByTween() {
    // A copy, because the sequence pauses inside the loop and the member list could change
    // meanwhile.
    const std::vector<Ref<Object>> items = ListOfTweens;
    for (const Ref<Object>& item : items) {
        if (item) item->SetLocalScale(StartScale);
    }
    co_await EndOfFrame();
    if (StartDelay > 0) co_await Seconds(StartDelay);
    for (const Ref<Object>& item : items) {
        if (item) LeanStart(item);
        // Null entries use up their turn too: with a Delay of 0.5, the third object starts 1
        // second after the first even if the second is null.
        co_await Seconds(Delay);
    }
}

Sequence TweenManipulation::AppearByAnimator() {
    const std::vector<Ref<Object>> items = ListOfTweens;
    // The last object is left as it is.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (!items[i]) continue;
        const Ref<Animator> animator = items[i]->GetOrAdd<Animator>();
        animator->SetController(AnimatorForAll);
        // Lets it note the object's true size before that is replaced.
        animator->Rebind();
        animator->SetEnabled(false);
        items[i]->SetLocalScale(StartScale);
    }
    if (StartDelay > 0) co_await Seconds(StartDelay);
    for (const Ref<Object>& item : items) {
        if (item) {
            // The last object was skipped above, so it may still lack an animator here.
            if (!item->Get<Animator>()) item->Add<Animator>()->SetController(AnimatorForAll);
            item->Get<Animator>()->SetEnabled(true);
        }
        co_await Seconds(Delay);
    }
}

}  // namespace nuvi
