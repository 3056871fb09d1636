#pragma once

#include "house/items/catalogue.h"

namespace nuvi {

class Button;

/// The objects of one room hint.
struct Tutoriall {
    std::vector<Ref<Object>> Tutorials;

    static void Describe(Schema<Tutoriall>& schema) { NUVI_FIELDS(schema, Tutorials); }
    void DisableAll() const { SetActive(Tutorials, false); }
};

/// Where the items of one class are placed.
struct TransformToCreate {
    std::vector<Ref<Object>> CreatePoint;

    static void Describe(Schema<TransformToCreate>& schema) { NUVI_FIELDS(schema, CreatePoint); }
};

/// One room of the house. All but the room and its canvas may be left out.
struct Room {
    Ref<Object> Roomm;
    Ref<Object> RoomCaseCanvas;
    /// The first is shown only after the tutorial; the kitchen's second always.
    std::vector<Ref<Object>> CanvasRoom;
    std::vector<Ref<Object>> ArrangCanvas;
    Asset<ChangeItemsScriptable> Assets;
    /// By item class.
    std::vector<TransformToCreate> CreatePoint;
    /// The class buttons of arrange mode, each with an "OpenMark" below it.
    std::vector<Ref<Button>> Buttons;
    /// The HUD's button that leads here.
    Ref<Button> RoomButton;
    Ref<Object> GiftObj;
    std::vector<Ref<Object>> Lights;
    std::vector<Tutoriall> Tutorials;

    static constexpr int kNoClass = -1;

    static void Describe(Schema<Room>& schema);
    /// The room and its canvas.
    void Show(bool shown) const;
    /// The button of the open class stands out and takes no second press; `kNoClass` puts them all back.
    void MarkOpenClass(int open) const;
    /// Every class button takes presses, or none does; either way none is marked open.
    void ResetButtons(bool interactable) const;
};

}  // namespace nuvi
