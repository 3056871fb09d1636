#pragma once

#include "colouring/loader/colouring_picture.h"

namespace nuvi {

/// The painting on the wall of the house: the picture last chosen, and the door to the colouring book.
class DrawPaintingClick : public Component {
public:
    static void Describe(Schema<DrawPaintingClick>& schema) { NUVI_FIELDS(schema, PlaneMat); }
    /// The first picture when nothing readable is stored.
    static ColouringPicture Selected();

    Asset<Material> PlaneMat;

    void SetMaterial();

    void OnStart() override { SetMaterial(); }
    void OnPointerUp() override { Start(GoToScene()); }
    void OnDisable() override { clicked = false; }

private:
    Sequence GoToScene();

    bool clicked = false;
};

}  // namespace nuvi
