#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/component.h"
#include "services/places.h"

namespace nuvi {

/// The steps of the first run, each named for what the child is asked to do.
namespace step {
enum : int {
    kNone = -1,
    kStroke,
    kGoToKitchen,
    kFeed,
    kGoToBathroom,
    kOpenBath,
    kSoap,
    kShower,
    kOpenTeeth,
    kVacuum,
    kBrush,
    kGoToBedroom,
    kOpenBed,
    kLightOff,
    kAsleep,
};
}

/// Leads a new player once through the daily care. Until that is done, each start of the house wipes the preferences.
class TutorialManager : public Component {
public:
    /// Before anything in the house reads the preferences.
    static constexpr int kOrder = -35;
    static inline Ref<TutorialManager> instance;
    static inline PerRun<int> TuTCount{step::kStroke};
    static void Describe(Schema<TutorialManager>& schema);

    /// The hint of each step. A side scene's hints are its own: see `ShownAtStep`.
    std::vector<Ref<Object>> ListOfTuts;
    Ref<Object> SkipBttn;

    /// `step::kNone` only hides the hints. Does nothing once the tutorial is done.
    static void GoTo(int next);
    /// The tutorial is done, or at this step.
    static bool Allows(int atStep);
    static bool ShowsHint(int ofStep) { return instance && instance->hintShown_ == ofStep; }

    void SetRules(int ofStep) { Start(SetRuless(ofStep)); }
    void SkipTut();

    void OnCreate() override;
    void OnEnable() override;

private:
    Sequence Advance(int next);
    Sequence SetRuless(int ofStep);
    /// Empties a need, and a moment later offers only the button of its room.
    Sequence AskFor(Need need, float delay);
    void LeaveActivities();

    int hintShown_ = step::kNone;
};

/// Shows its object's children only while the hint of one step is up.
class ShownAtStep : public Component {
public:
    static void Describe(Schema<ShownAtStep>& schema);

    int step = 0;

    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override { SetActive(Owner().Children(), TutorialManager::ShowsHint(step)); }
};

/// Hides some objects while the tutorial runs.
class DisableOnTutorial : public Component {
public:
    static void Describe(Schema<DisableOnTutorial>& schema);

    std::vector<Ref<Object>> ListToDisable;

    void OnEnable() override;
};

}  // namespace nuvi
