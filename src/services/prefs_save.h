#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/component.h"
#include "services/places.h"

namespace nuvi {

class Text;

/// The wallet, and the entry of the very first launch. The preference store is the master copy, so the static
/// operations also work in a scene that has no wallet component.
class PrefsSave : public Component {
public:
    /// After the tutorial's wipe, before everything that may pay.
    static constexpr int kOrder = -20;
    static inline Ref<PrefsSave> instance;
    static inline PerRun<RoomId> LastRoom{RoomId::Living};
    /// The page on which the sticker album opens.
    static inline PerRun<int> CurrentSticker{0};
    static void Describe(Schema<PrefsSave>& schema);

    bool DontDestroyOnLoadGameobject = false;
    Ref<Text> CoinCount;
    Ref<Text> DiamondCount;
    Ref<Object> WelcomePanel;

    static int Coins();
    static int Diamonds();
    static bool IsSound();
    /// A negative amount spends. The balance stays between 0 and the largest `int`.
    static void AdCoins(int amount);
    static void AdDiamonds(int amount);
    /// Takes the price if the child has it; otherwise takes nothing, shows her why (the price that she tapped and the
    /// counter shake, and a soft no plays) and gives false.
    [[nodiscard]] static bool TrySpendCoins(int price);
    [[nodiscard]] static bool TrySpendDiamonds(int price);
    /// Coins that the child has been shown as won and that are still on their way to the purse, such as the icons
    /// of a flight. They are stored with the purse, so that a kill before they arrive leaves them due.
    static void PromiseCoins(int amount);
    /// Pays coins, out of what was promised as far as it goes.
    static void PayPromised(int amount);
    /// Takes back a promise without paying it, for one that something else takes over in the same frame.
    static void HandOverPromise(int amount);
    /// At launch: pays what a run that was killed left promised.
    static void PayWhatWasLeftDue();

    /// Removes a wallet that outlives scenes, so that the next scene's own takes over.
    void DestroyMe();
    /// Whether the level star would open the level map now.
    static bool CanGoToMapLevel();
    void GoToMapLevel();

    void OnCreate() override;
    void OnEnable() override { ShowBalance(); }

private:
    static void ShowBalance();
    static bool Refuse(const Ref<Text>& counter);
    Sequence WaitIntro();
    Sequence WaitMapMap();
};

}  // namespace nuvi
