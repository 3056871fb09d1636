/*
 * Fills a card with a promoted app drawn at random. A press starts the app if the host reports it
 * installed, or else opens its store page, and then another app is drawn. Opening and closing go
 * through `EDPanel`, which fires the matching event only when the state changes. The smaller
 * classes lead to this game's own store page and pass the host's promotion calls on to the house.
 */
#include "services/promo/cross_promo.h"
#include "services/house_link.h"

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/links.h"
#include "services/parse.h"
#include "services/text/text_manager.h"

namespace nuvi {

void CrossPromoManager::Describe(Schema<CrossPromoManager>& schema) {
    NUVI_FIELDS(schema, CrossPromoPanel, CurrentType, Icon, HeaderText, ButtonText, CallBtn, Close, CurrentCross);
    NUVI_OPERATIONS(schema, EDPanel, ClosePanel, LoadCross);
    schema.Inherit<StateAd>();
}

void CrossPromoManager::OnStart() {
    if (!CurrentCross)
        CurrentCross =
            std::make_shared<CrossPromoScriptable>(ReadAs<std::vector<Cross>>(Content::Config()["promotedApps"]));
    if (CallBtn) CallBtn->click.Add(this, [this] { Call(); });
    if (Close) Close->click.Add(this, [this] { ClosePanel(); });
    // With nothing to promote the panel is hidden directly, so `CallOnClosed` does not fire.
    CurrentCross->CrossPromos.empty() ? CrossPromoPanel->SetActive(false) : EDPanel(true);
}

void CrossPromoManager::EDPanel(bool shown) {
    // An empty list stops here, before `LoadCross`, whose `App` would throw on it.
    if (shown == Activate || CurrentCross->CrossPromos.empty()) return;
    if (CurrentType == Type::Banner) log::Warn("{} Crosspromo banner", shown ? "ENABLE" : "Close");
    if (shown) LoadCross();
    shown ? CallOnShow() : CallOnClosed();
    Activate = shown;
    CrossPromoPanel->SetActive(shown);
}

void CrossPromoManager::LoadCross() {
    const int choices = static_cast<int>(CurrentCross->CrossPromos.size()) - 1;
    const int before = Current;
    // With 3 apps `choices` is 2, and the draw repeats until it leaves the app shown before. With
    // one choice or none no other app can come up, so the first draw stands.
    do {
        Current = Random::Range(0, choices);
    } while (Current == before && choices > 1);
    if (Icon && App().Icon) Icon->sprite = App().Icon;
    if (HeaderText) HeaderText->text = App().Name;
    if (ButtonText) ButtonText->text = TextManager::GetText(IsAppInstalled() ? "Play" : "Install");
}

void CrossPromoManager::Call() {
    IsAppInstalled() ? OpenApp() : OpenURL(links::StorePage(App().URL));
    // The draw comes last, since it changes what `App` gives to the line above.
    LoadCross();
}

bool CrossPromoManager::IsAppInstalled() const {
    return AskHost(
        "IsAppInstalled", [this](Host& host) { return host.IsAppInstalled(App().URL); }, false);
}

void CrossPromoManager::OpenApp() const {
    if (!Host::Current()) return;
    const bool launched = AskHost(
        "LaunchApp", [this](Host& host) { return host.LaunchApp(App().URL); }, false);
    log::Debug("{}", launched ? "Aplikacija je pokrenuta." : "Ne mogu da pokrenem aplikaciju.");
}

void CrossPromoManager::OpenURL(const std::string& url) const { OpenUrl(url); }

void Admob4::Describe(Schema<Admob4>& schema) {
    NUVI_FIELDS(schema, CrossPromoPanel, AutoEnableCross);
    NUVI_OPERATIONS(schema, EDPanel, GoToLink);
}

void Admob4::OnStart() {
    if (AutoEnableCross) EDPanel(true);
}

void Admob4::GoToLink() {
    OpenUrl(links::OwnStorePage());
    Ads::Flurry2("CrossPromo Open", "nuvi2");
}

void CrossPromo::Describe(Schema<CrossPromo>& schema) {
    NUVI_OPERATIONS(schema, OpenPromo, OpenPromoPanel, CollectCurrent);
}

void CrossPromo::OpenPromo() { Ads::CallHost("OpenPromo"); }

void CrossPromo::OpenPromoPanel(const std::string& x) {
    // "3" opens promotion 3, while "3a" or an empty text gives -1, the number for none.
    HouseLink::Get().OpenCrossPromo(ParseInteger<int>(x).value_or(-1));
}

void CrossPromo::CollectCurrent(const std::string&) { HouseLink::Get().CollectCrossPromo(); }

}  // namespace nuvi
