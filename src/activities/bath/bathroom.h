#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "services/template_scriptable.h"

namespace nuvi {

class Animator;
class Bubble;
class Image;
class Text;

namespace key {
/// In the preference store: the child has found out how to foam her, and how to rinse her.
inline constexpr auto kSoapBlink = "Soap_Blink";
inline constexpr auto kShowerBlink = "Shower_Blink";
}  // namespace key

/// The bath scene: its foam, its soap shop, and the hygiene that it pays when Nuvi leaves.
class Bathroom : public Component {
public:
    static inline Ref<Bathroom> instance;
    static void Describe(Schema<Bathroom>& schema);

    /// Hidden during the tutorial.
    Ref<Object> Canvas;
    std::vector<Ref<Bubble>> ListOfBubbles;
    /// Catches the drops while the shower runs.
    Ref<Object> CollDestroy;
    Ref<Animator> AnimShower;
    /// The foam of the current soap.
    Asset<Sprite> CurrectColor;
    /// The hygiene earned in this visit.
    float HowMuchToAdToValue = 0;

    /// Adds to the hygiene earned, which is kept as it grows: a bath that the game left, quit or killed, before
    /// Nuvi left it, pays at the next launch.
    void Credit(float hygiene);
    /// The hygiene of such a bath, which is then no longer due.
    static float TakeCreditLeftDue();

    /// She leaves after so many seconds.
    void Unload(float delay) { Start(WaitUnload(delay)); }
    /// Some foam is on her.
    bool CheckBubbles() const;
    void EDCollBubblesAll(bool on);
    void DisableAllNotVisibleColl();
    void ClickOnBubbles();
    void DisableCollDestroyer();
    void EnableCollDestroyer();
    /// The soap blinks until she was foamed once, and then the shower until she was rinsed.
    void CheckBlinkEffectSoap();
    void CheckShowerBlink();

    // The soap shop: soap_shop.cpp. The four lists go by soap index.
    Asset<TemplateScriptable> SoapPrefabs;
    std::vector<Asset<Sprite>> ListOfColors;
    std::vector<int> Prices;
    /// Each is an image whose children are its marks: locked, and selected.
    std::vector<Ref<Object>> IconSoaps;
    Ref<Object> CaseForSoap;
    Ref<Object> PopUpSoaps;
    Ref<Object> PanelBuy;
    Ref<Image> ImgToSet;
    Ref<Text> PriceText;

    void CreateSoap(int soap);
    Sequence PopUpPanel(bool open);
    void ClickSoap(int soap);
    Sequence EDPanelBuy(bool open);
    void BuySoap();
    void MoveUpDown(bool up);

    void OnCreate() override;
    void OnStart() override;

private:
    Sequence WaitUnload(float delay);
    void StockShop();
    void SelectSoap(int soap);
    void CheckSoap(int soap);
    void OnEnd();

    Ref<Object> item;
    int SoapToBuy = 0;
    SequenceId catcherTimer_{};
};

}  // namespace nuvi
