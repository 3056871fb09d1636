#pragma once

#include "activities/make_up/texture_painter.h"
#include "platform/ui/button.h"

namespace nuvi {

class Button;
class MakeUpDrag;

struct PriceMakeUp {
    std::vector<int> Prices;

    static void Describe(Schema<PriceMakeUp>& schema) { NUVI_FIELDS(schema, Prices); }
};

/// The make-up case: tools that are bought once and dragged over her face.
class MakeUpManager : public Component {
public:
    static inline Ref<MakeUpManager> instance;
    /// A tool has reached her in this run.
    static inline PerRun<bool> IsPaintedForTask{false};
    static void Describe(Schema<MakeUpManager>& schema);

    std::vector<Ref<Button>> ListOfButtons;
    /// Each holds nine tools, of which three show.
    std::vector<Ref<Object>> Cases;
    /// For each place on a page, a price badge and a timer badge.
    std::array<Ref<Object>, 3> PricesCase;
    std::vector<PriceMakeUp> PriceMakeUpp;
    Ref<ColorSelector> ColorSel;
    Ref<TexturePainter> TexturePaint;
    Ref<GUIManager> Gui;
    /// Taps on her eyes, which give way while a tool is dragged. They keep to her eyes, left and right.
    std::vector<Ref<Object>> EyeColls;
    /// Opens the open case's next tool for an hour; it is not there once every tool of the case is hers.
    Ref<Object> FreeTool;

    void GoToCase(int Class);
    void LR(bool next);
    /// Of the open case.
    bool IsUsable(int tool) const;
    void Buy(int tool);
    /// Opens the next tool of a class for an hour.
    void AdTimeMakeUp(int Class);
    void OpenForAnHour() { AdTimeMakeUp(WhatSelect); }
    void EDEyes(bool shown) { SetActive(EyeColls, shown); }
    void Close();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// The first tool of the class that is not hers yet.
    static std::optional<int> NextToOpen(int Class);
    /// Shows the three tools of that page of the open case.
    void GoToCurrectPage(int page);
    void CheckPrice();
    Sequence WaitCheck();

    int WhatSelect = 0;
    int CounterPage = 0;
    std::vector<Ref<Object>> eyes_;
};

/// One tool, or the cleaner. The colour wheel recolours the tool that was last picked up.
class MakeUpDrag : public Component {
public:
    /// A tool is being dragged.
    static inline PerRun<bool> IsSelected{false};
    static void Describe(Schema<MakeUpDrag>& schema);

    bool IsCleaner = false;
    /// Names the state in which she holds still.
    int What = 0;
    Color ColorSet = kWhite;
    /// The brush's radius, as a share of the canvas.
    float SizeOf = 0.03f;
    /// For a stamp: the picture that it prints, untinted.
    Asset<Sprite> decal;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerClick() override;
    void OnPointerUp() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void SetColor(Color color);
    /// A tool with its price shown: a deliberate tap buys it.
    bool IsForSale() const;

    DeliberateTap tap_;
    Vec3 StartPos{0};
    /// From the finger to the tool, kept through a drag.
    Vec3 offset{0};
    bool Dragged = false;
};

}  // namespace nuvi
