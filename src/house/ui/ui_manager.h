#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/template.h"

namespace nuvi {

class Button;
class Collect50k;
class SpecialOutfitVideoManager;
class FlyElementsControl;
class InputField;
class Text;

/// A promotion that the host may announce, and what it pays.
struct CurrentPromo {
    std::string NameOfPromo;
    bool IsDiamond = false;
    int HowMuchCollect = 0;

    static void Describe(Schema<CurrentPromo>& schema);
    void CollectReward() const;
};

/// What one day of the daily bonus gives.
struct DailyCollection {
    int Coins = 0;
    int Diamonds = 0;

    static void Describe(Schema<DailyCollection>& schema);
};

/// The house's HUD and panels. An operation with a flag opens (true) or closes (false) its panel.
class UIManager : public Component {
public:
    /// After the needs and the characters, which its start-up uses.
    static constexpr int kOrder = 5;
    /// A modal panel is open. One flag and not a count: any panel that closes clears it. Written by `SetModal` only.
    static inline PerRun<bool> InUI{false};
    /// The position in `ListOfPromos` that the host announced.
    static inline PerRun<int> CurrentPromo{0};
    static void Describe(Schema<UIManager>& schema);

    /// What `SetModal` sets besides `InUI`.
    enum class Reach {
        /// The interaction state too: UI while modal; after, what lies beneath: None, or the bed view's.
        State,
        /// `InUI` alone, for an opener that leaves the interaction state to its own, such as a side scene's.
        FlagOnly,
    };
    /// The one way to hold the house for a panel or a side scene, and to free it again.
    static void SetModal(bool modal, Reach reach = Reach::State);
    static bool IsSound();
    static bool IsFx();
    static bool IsNotif();

    // The settings: settings.cpp.
    enum class Tab { Main, Language, Community, Information };
    /// A switch's picture for on, and for off.
    using SwitchPictures = std::array<Ref<Object>, 2>;

    Ref<Object> SettingsPanel;
    /// By `Tab`.
    std::vector<Ref<Object>> Cases;
    Ref<InputField> InputName;
    SwitchPictures Sound, Fxs, Notif, Mic;
    /// Each is named by its language's code, and its first child is its highlight.
    std::vector<Ref<Object>> LanguagesBttns;
    /// The third child of each marks a reward that is waiting. The fifth button shares the game.
    std::vector<Ref<Object>> CommunityBttns;
    std::vector<Ref<FlyElementsControl>> ListOfFlyCoins;

    void CheckSettings(bool enabledsettings);
    Sequence SettingsED(bool open);
    Sequence GoToCase(Tab tab);
    Sequence InfoED(bool shown);
    void CheckSettingsInputName();
    void SoundBool();
    void FxBool();
    void NotifBool();
    void MicBool();
    void SetMic(bool on);
    void SetMicc() { SetMic(true); }
    void ClickLanguage(int button);
    void SetLanguageCurrect();
    void ClickCommunity(int button);
    Sequence CheckCommunity(float delay);
    void GoToSite(const std::string& what);
    void Privacy();
    void MoreGames();

    // The fade, and the smaller panels: ui_manager.cpp.
    Template Fade;
    Ref<Object> CaseForFade;
    Ref<Object> ExitPanel;
    Ref<Object> RatePanel;
    Ref<Object> TaskToDo;
    /// Holds the rows of the to-do panel.
    Ref<Object> CaseForTask;
    /// Its parent is the badge.
    Ref<Text> CountTasksText;
    Ref<Object> ContestNotAllowPanel;
    Ref<Object> LevelBtn;
    Ref<Button> SettingsButton;
    std::vector<nuvi::CurrentPromo> ListOfPromos;

    void CreateFade() { Fade.Make(CaseForFade); }
    void Exit(bool open);
    void AppQuitAppQuit();
    void EDToDoList(bool open);
    void CallContentNotAllowED(bool shown);
    void LevelBtnED(bool shown) { LevelBtn->SetActive(shown); }
    /// Asks the host for its rating dialog at every fourth start of the house.
    void CallRate();
    void EDRate(bool open);
    enum class Rating { Now, Later, Never };
    void RateIt(Rating choice);
    void EDCrossPromo(bool) {}
    void CollectCurrentPromo();

    // The mini-game panel and the sleep potion: play_panels.cpp.
    Ref<Object> SleepPanel;
    Ref<Object> MiniGamePanel;
    /// Under one parent: the potion for coins, and for a video.
    std::array<Ref<Object>, 2> CaseWhatPotion;
    Template PrefabPotionEff;
    Ref<Object> ButtonPromo;
    Ref<SpecialOutfitVideoManager> SpecialOutfitVideoMng;
    Ref<Collect50k> DeeplinkPanel;

    void MiniGameED(bool open);
    void SleepPanelED(bool open);
    void SleepPanelMiniGameBuyPotion(int price);
    void CheckPotionButton();
    /// For coins (true), or for a video.
    void AdSleepPotion(bool withCoins);
    void CollectPotion();
    void CreateParticlePotion() { PrefabPotionEff.Make(); }
    void CheckPromo();
    void SetDeepLink(int howmuch);
    /// A link that cannot be shown now stays pending.
    void EDDeeplinkPanel(bool open);
    void CollectWVDeepLink();

    // The daily bonus: house/daily/daily_reward.cpp.

    Ref<Object> DailyPanel;
    std::vector<DailyCollection> DailyList;
    /// From 1.
    int CountDayCollection = 0;

    /// Opens the panel when a new day is due. A missed day begins the week anew.
    Sequence DailyReward();
    void EDDaily(bool open);
    void CollectDoubleWVDaily();
    /// Pays the day at once, and closes.
    void Claim();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    /// The settings button and the level star look greyed wherever a tap on them would do nothing.
    void OnLateFrame() override;

private:
    /// Shows a panel as the modal one, with the click.
    static void OpenModal(Ref<Object> panel);
    /// With the click; the house is free again `linger` seconds after the panel has gone.
    Sequence CloseModal(Ref<Object> panel, float linger);
    Sequence OpenMiniGames();
    Sequence CloseMiniGames();
    Sequence CloseDeepLink();
    void FlipSwitch(const char* key);
    void ShowSwitches();
    void ForgetCommunityCoinsOfAWipedTutorial();
    int SpokenLanguageButton() const;

    /// The tab shown last; none when the settings have just opened.
    std::optional<Tab> lastone;
    /// The language that is chosen but not yet applied.
    std::string lang;
    /// A closing cuts this short, and nothing else of the manager's.
    SequenceId miniGamesOpening_{};
    /// The count of links come by the time the link panel opened.
    int linkShown_ = 0;
};

}  // namespace nuvi
