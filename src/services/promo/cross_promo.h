#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"

namespace nuvi {

class Button;
class Image;
class Text;

/// Another app of the game's maker.
struct Cross {
    std::string Name;
    /// Its package id.
    std::string URL;
    Asset<Sprite> Icon;

    static void Describe(Schema<Cross>& schema) { NUVI_FIELDS(schema, Name, URL, Icon); }
};

/// The promoted apps. The last one is never drawn.
struct CrossPromoScriptable {
    std::vector<Cross> CrossPromos;

    static void Describe(Schema<CrossPromoScriptable>& schema) { NUVI_FIELDS(schema, CrossPromos); }
};

/// The base of an advertising panel.
class StateAd : public Component {
public:
    enum class State { NotLoaded, Loaded, InProgress, Destroyed };
    static void Describe(Schema<StateAd>& schema) { NUVI_FIELDS(schema, CallOnShow, CallOnClosed); }

    State CurrentState = State::NotLoaded;
    Event<> CallOnShow;
    Event<> CallOnClosed;
};

/// A card for one promoted app. With no app to promote it stays hidden.
class CrossPromoManager : public StateAd {
public:
    enum class Type { Banner, Int, Video, Native, OnResume };
    static void Describe(Schema<CrossPromoManager>& schema);

    Ref<Object> CrossPromoPanel;
    Type CurrentType = Type::Native;
    // Each of these may be left out.
    Ref<Image> Icon;
    Ref<Text> HeaderText;
    Ref<Text> ButtonText;
    Ref<Button> CallBtn;
    Ref<Button> Close;
    /// By default, `promotedApps` of the config file.
    Asset<CrossPromoScriptable> CurrentCross;

    void EDPanel(bool shown);
    void ClosePanel() { EDPanel(false); }
    /// Draws another app and fills the card.
    void LoadCross();
    bool IsAppInstalled() const;
    void OpenApp() const;
    void OpenURL(const std::string& url) const;
    void EDUI2(bool) {}
    void SetFullscreen() {}
    void SetBodyImg() {}

    void OnStart() override;

private:
    const Cross& App() const { return CurrentCross->CrossPromos.at(Current); }
    void Call();

    int Current = 0;
    bool Activate = false;
};

/// A panel that leads to this game's own store page.
class Admob4 : public Component {
public:
    static void Describe(Schema<Admob4>& schema);

    Ref<Object> CrossPromoPanel;
    bool AutoEnableCross = true;

    /// Shows it whatever the flag.
    void EDPanel(bool) { CrossPromoPanel->SetActive(true); }
    bool SleepActive() const { return CrossPromoPanel->IsActive(); }
    void GoToLink();

    void OnStart() override;
};

/// Receives the host's own cross promotion.
class CrossPromo : public Component {
public:
    static void Describe(Schema<CrossPromo>& schema);

    void OpenPromo();
    /// The host names the promotion that the player took part in, and then has it paid.
    void OpenPromoPanel(const std::string& x);
    void CollectCurrent(const std::string& x);
};

}  // namespace nuvi
