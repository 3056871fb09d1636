#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/template.h"

namespace nuvi {

class InputField;

/// The short scene in which Nuvi arrives and may be given a name. The tutorial follows it.
class IntroManager : public Component {
public:
    static inline PerRun<std::string> NameSetInNamePanel;
    static void Describe(Schema<IntroManager>& schema);

    Ref<Object> NamePanel;
    Ref<InputField> NamePanelText;

    /// True shows the name panel; false ends the intro.
    void EDNamePanel(bool shown);
    /// Gives the arrival its time, then ends the intro.
    Sequence WaitPanel();

    void OnStart() override;
};

/// Bursts the balloons that bring her.
class BirdControll : public Component {
public:
    static void Describe(Schema<BirdControll>& schema);

    std::vector<Ref<Object>> Ballons;
    Template Part;

    void BallonED(int balloon);
    void CreatePart(Vec3 position) { Part.MakeAt(position, Owner()); }
};

/// Marks the object that the intro's view follows.
class IntroCameraFollow : public Component {};

}  // namespace nuvi
