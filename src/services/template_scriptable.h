#pragma once

#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace nuvi {

/// A data asset: a list of templates, and a number that a user may keep with it.
struct TemplateScriptable {
    std::vector<Template> Prefabss;
    int Global = 0;

    static void Describe(Schema<TemplateScriptable>& schema) { NUVI_FIELDS(schema, Prefabss, Global); }
};

}  // namespace nuvi
