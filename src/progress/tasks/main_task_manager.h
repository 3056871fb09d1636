#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/schema.h"
#include "services/template_scriptable.h"

namespace nuvi {

/// Makes the day's task set. A full day after a set began, the next one takes its place.
class MainTaskManager : public Component {
public:
    static void Describe(Schema<MainTaskManager>& schema);

    Asset<TemplateScriptable> Tasks;

    void CreateTask();
    void Generate(int i) { Tasks->Prefabss.at(i).Make(Owner()); }
};

}  // namespace nuvi
