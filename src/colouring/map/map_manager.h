#pragma once

#include "colouring/input/touch.h"
#include "colouring/loader/colouring_picture.h"
#include "platform/ui/button.h"

namespace nuvi {

/// The pictures of one level. They are its object's children, each with an animator and a "Sheet", and each name
/// ends in the picture's number.
class MapManager : public Component, public SpriteLayerInputManager::Receiver {
public:
    static inline Ref<MapManager> Instance;
    static void Describe(Schema<MapManager>& schema) { NUVI_FIELDS(schema, levelIndex); }

    int levelIndex = 1;
    /// One for each picture, in the order of their numbers.
    std::vector<Asset<Material>> drawMaterials;
    Ref<Button> btnBack, btnCamera;

    /// Leads to the colouring page with that child's picture.
    void OpenPage(const Object& item) const;

    void OnCreate() override;
    void OnStart() override;
    void OnClick(const SpriteLayerInputManager::TouchEvent& evt) override;

private:
    void Init();
    Sequence ShowUI();
    void RemoveUI() { btnBack->interactable = btnCamera->interactable = false; }
    Sequence ShowClickedItem(Ref<Object> item);
};

/// Loads the house, without what the book keeps from scene to scene.
void LeaveColouringBook();

}  // namespace nuvi
