/*
 * Runs the settings panel: its switches, tabs, language choice, community buttons and links. A
 * flipped switch is written to Saves, and its picture is then drawn from what was stored; the
 * microphone differs, as its state also lives in SceneControl::MicOn and depends on the recording
 * permission. SettingsED opens and closes the panel, and GoToCase moves between tabs, using
 * lastone to notice that a newer choice has overtaken it. A tapped language waits in lang until
 * SetLanguageCurrect stores and applies it.
 */
#include "house/control_scripts.h"
#include "house/talk/scene_control.h"
#include "house/ui/ui_manager.h"
#include "platform/ui/input_field.h"
#include "services/bridge/ads.h"
#include "services/bridge/links.h"
#include "services/fly/fly_elements_control.h"
#include "services/panel.h"
#include "services/places.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

constexpr auto kNotifKey = "IsNotif";
constexpr auto kMicKey = "IsMic";
constexpr auto kLanguageButtonKey = "LangLight";
constexpr int kShareButton = 4;
constexpr int kCommunityCoins = 10;

std::string CommunityKey(int button) { return fmt::format("Community{}", button); }

void ShowSwitch(const UIManager::SwitchPictures& pictures, bool on) {
    pictures[0]->SetActive(on);
    pictures[1]->SetActive(!on);
}

}  // namespace

bool UIManager::IsSound() { return SwitchIsOn(key::kIsSound); }
bool UIManager::IsFx() { return SwitchIsOn(key::kIsFx); }
bool UIManager::IsNotif() { return SwitchIsOn(kNotifKey); }

void UIManager::CheckSettings(bool enabledsettings) {
    SetMic(Ads::hasRecPremission && StoredFlag(Saves(), kMicKey));
    ShowSwitches();
    if (Ads::hasRecPremission) {
        PlaySound(Sound::Switch);
    } else if (enabledsettings) {
        // The start of the house passes false, so the permission is not asked for there.
        Ads::AskForRecordingPremission();
    }
}

void UIManager::ShowSwitches() {
    ShowSwitch(Sound, IsSound());
    ShowSwitch(Fxs, IsFx());
    ShowSwitch(Notif, IsNotif());
    ApplySoundSwitches();
}

void UIManager::FlipSwitch(const char* key) {
    // Stores 0 for a switch that was on and 1 for one that was off; ShowSwitches then reads it
    // back, so it has to follow the write.
    Saves().SetInt(key, !SwitchIsOn(key));
    ShowSwitches();
    PlaySound(Sound::Switch);
}

void UIManager::SoundBool() { FlipSwitch(key::kIsSound); }
void UIManager::FxBool() { FlipSwitch(key::kIsFx); }
void UIManager::NotifBool() { FlipSwitch(kNotifKey); }

void UIManager::MicBool() {
    const bool wanted = !SceneControl::MicOn;
    if (wanted) Ads::AskForRecordingPremission();
    // Without the permission right after asking, the microphone stays off and is stored so;
    // SetMicc turns it on without this check.
    SetMic(wanted && Ads::hasRecPremission);
    PlaySound(Sound::Switch);
}

void UIManager::SetMic(bool on) {
    SceneControl::MicOn = on;
    ShowSwitch(Mic, on);
    Saves().SetInt(kMicKey, on);
}

Sequence UIManager::SettingsED(bool open) {
    if (open) {
        co_await Seconds(0.6f);
        // Checked after the wait, since another panel may have taken the house in those 0.6
        // seconds.
        if (!house::IsFree()) co_return;
        SetActive(Cases, false);
        OpenPanel(SettingsPanel);
        CheckSettingsInputName();
        // Without the reset, a panel last closed on Main would find lastone equal to Main, and
        // GoToCase would return with every case hidden.
        lastone.reset();
        Start(GoToCase(Tab::Main));
        SetModal(true);
    } else if (IsOpen(SettingsPanel)) {
        PlaySound(Sound::Click);
        BeginClosing(Cases[IndexOf(Tab::Main)]);
        co_await ClosePanel(SettingsPanel, Seconds(0.5f));
        // An emptied field is not stored, so the earlier name stays.
        if (!InputName->text.empty()) Prefs().SetString(key::kName, InputName->text);
        SetModal(false);
    }
}

void UIManager::CheckSettingsInputName() {
    // No name yet is an empty field under the hint, so that what the child types is the whole name.
    const std::string name = Prefs().GetString(key::kName, key::kNoName);
    InputName->text = name == key::kNoName ? "" : name;
}

Sequence UIManager::GoToCase(Tab tab) {
    co_await Seconds(0.08f);
    if (lastone == tab) co_return;  // Its own "Exit" would leave the panel empty.
    PlaySound(Sound::Select);
    PlaySound(Sound::Tip);
    OpenPanel(Cases.at(IndexOf(tab)));
    // Holds no value for the first tab after opening, so nothing is closed and the waits are
    // skipped.
    if (const std::optional<Tab> before = std::exchange(lastone, tab)) {
        if (tab != Tab::Main) co_await Seconds(0.2f);
        // Going from Main to Language and back within the 0.2 seconds makes lastone Main again,
        // and Main must then stay up.
        if (lastone != before) BeginClosing(Cases[IndexOf(*before)]);
        co_await Seconds(0.3f);
    }
    if (lastone != tab) co_return;  // A later choice has overtaken this one.
    // Settles the end state whatever the animations did: exactly the chosen case is active.
    for (int other = 0; other < std::ssize(Cases); ++other) Cases[other]->SetActive(other == IndexOf(tab));
    PlaySound(Sound::Arrow);
    if (tab == Tab::Community) Start(CheckCommunity(0));
    // This fills lang as a tap would, so confirming without choosing a flag applies the language
    // already spoken.
    if (tab == Tab::Language) ClickLanguage(SpokenLanguageButton());
}

Sequence UIManager::InfoED(bool shown) {
    co_await Seconds(0.2f);
    co_await GoToCase(shown ? Tab::Information : Tab::Main);
}

int UIManager::SpokenLanguageButton() const {
    // The flag tapped last may not have been applied, and a stored language without texts is spoken in English.
    const auto spoken =
        std::ranges::find(LanguagesBttns, TextManager::Spoken(), [](const Ref<Object>& flag) { return flag->name; });
    if (spoken != LanguagesBttns.end()) return static_cast<int>(spoken - LanguagesBttns.begin());
    return StoredIndex(Saves(), kLanguageButtonKey, LanguagesBttns.size());
}

void UIManager::ClickLanguage(int button) {
    // An index outside the list throws here, before lang or the stored button changes.
    lang = LanguagesBttns.at(button)->name;
    for (const Ref<Object>& other : LanguagesBttns) other->Child(0)->SetActive(other->name == lang);
    PlaySound(Sound::Click);
    Saves().SetInt(kLanguageButtonKey, button);
}

void UIManager::SetLanguageCurrect() {
    if (lang.empty()) return;  // The tab is still sliding in.
    Saves().SetString(key::kLanguage, lang);
    PlaySound(Sound::Select);
    BeginClosing(Cases[IndexOf(Tab::Language)]);
    Start(SettingsED(false));
    TextManager::SetLanguage("local_" + lang);
}

void UIManager::ClickCommunity(int button) {
    // Each button pays its coins once: button 2 pays only while "Community2" is not set, but its
    // link opens on every tap.
    if (!StoredFlag(Saves(), CommunityKey(button))) {
        ListOfFlyCoins.at(button)->Fly(kCommunityCoins);
        Saves().SetInt(CommunityKey(button), 1);
    }
    if (button == kShareButton) {
        PlaySound(Sound::Click);
        Ads::Share();
    } else {
        GoToSite(links::Community(button));
    }
    // The waiting-reward mark goes a second after the tap; opening the tab passes 0 and updates
    // the marks without that wait.
    Start(CheckCommunity(1));
}

void UIManager::ForgetCommunityCoinsOfAWipedTutorial() {
    // Until the tutorial is done, each start wipes the purse that a link may have paid into: its coins are due again.
    if (TutorialIsDone()) return;
    // These flags are kept through Saves, not the Prefs that TutorialManager clears, so they are
    // deleted one by one.
    for (int button = 0; button < std::ssize(CommunityBttns); ++button) Saves().Delete(CommunityKey(button));
}

Sequence UIManager::CheckCommunity(float delay) {
    co_await Seconds(delay);
    for (int button = 0; button < std::ssize(CommunityBttns); ++button) {
        CommunityBttns[button]->Child(2)->SetActive(!StoredFlag(Saves(), CommunityKey(button)));
    }
}

void UIManager::GoToSite(const std::string& what) {
    PlaySound(Sound::Click);
    OpenUrl(what);
}

void UIManager::Privacy() {
    PlaySound(Sound::Select);
    OpenUrl(links::Privacy());
}

void UIManager::MoreGames() {
    PlaySound(Sound::Select);
    OpenUrl(links::MakerPage());
}

}  // namespace nuvi
