/*
 * Keeps the stock of soaps, the choice among them and their sale. Ownership and choice are read
 * from and written to the save store, and SelectSoap is where a choice is stored, the soap in its
 * case replaced and the icons redrawn. A tap on an owned soap selects it at once; a tap on another
 * notes it in SoapToBuy and opens the purchase panel, from which BuySoap pays, marks it owned and
 * selects it.
 */
#include "activities/bath/bathroom.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kSelectedKey = "CurrectSoap";
enum : int { kLockedMark, kSelectedMark };

std::string OwnedKey(int soap) { return fmt::format("Soap{}", soap); }
bool IsOwned(int soap) { return StoredFlag(Saves(), OwnedKey(soap)); }

}  // namespace

void Bathroom::StockShop() {
    // The first soap needs no purchase. It is marked before the selection below, whose redraw of
    // the icons reads the mark.
    Saves().SetInt(OwnedKey(0), 1);
    SelectSoap(StoredIndex(Saves(), kSelectedKey, Prices.size()));
}

void Bathroom::SelectSoap(int soap) {
    // Stored ahead of OnEnd, since CheckSoap reads the key back to place the selected mark.
    Saves().SetInt(kSelectedKey, soap);
    CreateSoap(soap);
    OnEnd();
}

void Bathroom::CreateSoap(int soap) {
    // The case holds one soap at a time, so the former one goes before its successor is made.
    CaseForSoap->DestroyChildren();
    item = SoapPrefabs->Prefabss.at(soap).Make(CaseForSoap);
    CurrectColor = ListOfColors.at(soap);
    CheckBlinkEffectSoap();
}

void Bathroom::CheckSoap(int soap) {
    IconSoaps[soap]->Child(kLockedMark)->SetActive(!IsOwned(soap));
    IconSoaps[soap]->Child(kSelectedMark)->SetActive(IsOwned(soap) && Saves().GetInt(kSelectedKey) == soap);
}

void Bathroom::OnEnd() {
    for (int soap = 0; soap < std::ssize(IconSoaps); ++soap) CheckSoap(soap);
}

Sequence Bathroom::PopUpPanel(bool open) {
    PlaySound(Sound::Click);
    if (open) {
        OpenPanel(PopUpSoaps);
        OnEnd();
    } else {
        co_await ClosePanel(PopUpSoaps, Seconds(0.2f));
    }
    // Taken from the panel itself, after the opening or the awaited closing, rather than from the
    // argument.
    UIManager::SetModal(PopUpSoaps->ActiveSelf(), UIManager::Reach::FlagOnly);
}

void Bathroom::ClickSoap(int soap) {
    if (IsOwned(soap)) {
        SelectSoap(soap);
        return PlaySound(Sound::Select);
    }
    SoapToBuy = soap;
    Start(EDPanelBuy(true));
}

Sequence Bathroom::EDPanelBuy(bool open) {
    PlaySound(Sound::Click);
    if (!open) {
        co_await ClosePanel(PanelBuy, Seconds(0.5f));
        co_return;
    }
    OpenPanel(PanelBuy);
    ImgToSet->sprite = IconSoaps.at(SoapToBuy)->Get<Image>()->sprite;
    PriceText->text = std::to_string(Prices.at(SoapToBuy));
}

void Bathroom::BuySoap() {
    // A refused payment ends here: nothing is stored and the panel stays open.
    if (!PrefsSave::TrySpendCoins(Prices.at(SoapToBuy))) return;
    Saves().SetInt(OwnedKey(SoapToBuy), 1);
    log::Debug("SoapToBuy{}", SoapToBuy);
    SelectSoap(SoapToBuy);
    Start(EDPanelBuy(false));
    PlaySound(Sound::Coins);
}

void Bathroom::MoveUpDown(bool) {
    PlaySound(Sound::Click);
    OnEnd();
}

}  // namespace nuvi
