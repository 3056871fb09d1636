#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class Button;
class FlyElementsControl;
class Image;
class Text;

/// The panel of the daily bonus. However it is collected, one opening pays once.
class DailyBonusControl : public Component {
public:
    static void Describe(Schema<DailyBonusControl>& schema);

    /// The strip's step for a day.
    float PositionDay = 0;
    /// From 0.
    int Day = 0;
    int HowMuchCollect = 0;
    int diamonds = 0;
    Ref<Object> List;
    Ref<Image> WhatGet;
    Ref<Text> HowMuchCollectText, TextDay;
    /// Its parent is hidden on a day without diamonds.
    Ref<Text> diamondsText;
    Ref<Button> WatchVideoButton, NoWVBttn, CollectBttn;
    /// The children of each: the reward, the mark of a day reached, the day's name, the mark of a day to come.
    std::vector<Ref<Object>> ListOfDays;
    /// For the name of a day to come, and of one reached.
    std::array<Color, 2> ListOfColors;
    Ref<FlyElementsControl> CoinFly;

    Sequence SetDay();
    void MoveDay();
    void SetColorTextAndCollect();
    void WVDailyDouble();
    Sequence CollectIt(bool watchvideo);
    /// True for the first to ask while the panel is open, who then pays the coins. The diamonds are paid here.
    bool TakeReward();

    void OnEnable() override;

private:
    void SetInteractable(bool interactable);

    bool waiting_ = false;
};

}  // namespace nuvi
