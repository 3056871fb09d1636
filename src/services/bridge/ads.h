#pragma once

#include "platform/host/host.h"
#include "services/singleton.h"

namespace nuvi {

/// The bridge to the host application, alive for the whole run. Nothing waits for the host, and no failure of a
/// call reaches its caller. "WW" in a name means a rewarded video.
class Ads : public Singleton<Ads> {
public:
    static constexpr int kOrder = -40;
    static void Describe(Schema<Ads>& schema);

    /// A rewarded video is ready; offers of one are shown only then.
    static inline PerRun<bool> IHaveWW{false};
    /// The same for the high-value video of the special outfit.
    static inline PerRun<bool> HighIHaveWW{false};
    /// The mini-game being played, or -1, and the best score of that visit.
    static inline PerRun<int> CurrectMiniGame{-1};
    static inline PerRun<int> HowMuchPoints{0};
    static inline PerRun<bool> CalledSpecialVideo{false};
    static inline PerRun<bool> CalledPromo{false};
    static inline PerRun<bool> hasRecPremission{false};
    static inline PerRun<bool> IsLogin{false};
    /// A deep link has arrived and is not yet handled: "COINS" with an amount, or "OUTFIT".
    static inline PerRun<bool> Deeplink{false};
    static inline PerRun<std::string> WhatDeeplink;
    static inline PerRun<int> HowmuchDeeplink{0};
    /// Counts the links that have come in this run, so that a panel can tell whether another came while it was open.
    static inline PerRun<int> DeeplinksCome{0};
    static inline PerRun<std::string> CountryCode;

    /// False when the call failed, or there is no host.
    static bool CallHost(const std::string& method, const std::vector<HostArgument>& arguments = {});

    static void InitAdsAS() { CallHost("InitAdsAS"); }
    static void NotInContinueScreen(const std::string& flag) { CallHost("NotInContinueScreen", {flag}); }

    /// The reward may be granted before this returns: have its fields ready.
    static void ShowVideo(const std::string& key);
    static void HaveWW();
    static void HighShowVideo(const std::string& key);
    static void HighHaveWW() { CallHost("HighHaveWW", {""}); }
    static void CompletedWatchVideo(const std::string& key);
    /// This game shows no adverts that the child did not ask for.
    static void ShowInterstitial() {}
    static void ShowStartInterstital() {}

    // Analytics.
    static void Flurry(const std::string& what) { CallHost("FlurryCall", {what}); }
    static void Flurry2(const std::string& what, const std::string& what2);
    static void Flurry3(const std::string& what, const std::string& what2, const std::string& what3);
    static void FirebaseMessage(const std::string& what) { CallHost("FirebaseMessage", {what}); }

    static void SendNotif(const std::string& what) { CallHost("SendNotif", {what}); }
    static void ShowExitPanel() { CallHost("ShowExitPanel"); }
    static void Share() { CallHost("Share"); }
    static void MoreGames();
    static void Rate();
    static void RateOnBack() { CallHost("RateOnBack"); }
    static void CallLeaderboard(const std::string& what);
    static void ShowAllLeaderboard(const std::string& what);
    static void SendToLeaderboard(const std::string& what, const std::string& howmuch);
    static void SavePicture(const std::string& png);
    static void AskForRecordingPremission();

    void OnCreate() override;
    void OnStart() override { Start(Poll()); }
    void OnFrame() override;

private:
    // The host's answers.
    void SetVideoTrue(const std::string&) { IHaveWW = true; }
    void HighSetVideoTrue(const std::string&) { HighIHaveWW = true; }
    void VideoEndedGood(const std::string& key) { CompletedWatchVideo(key); }
    void HighVideoEndedGood(const std::string& key);
    void IsLogInLeaderboard(const std::string& text) { IsLogin = text == "true"; }
    void NoExitPanelAd(const std::string&);
    void StopSoundFxEDfromAS(const std::string&);
    void PlaySoundFxEDfromAS(const std::string&);
    void DeepLinkCall(const std::string& link);
    void SetCountry(const std::string& code);
    void Ignore(const std::string&) {}

    Sequence Poll();

    static inline PerRun<bool> CalledRequestPermission{false};
};

/// Receives the host's answer about the microphone.
class PermissionsForTalking : public Component {
public:
    static void Describe(Schema<PermissionsForTalking>& schema);
    void GivePremissionToRecordAudioFromAS(const std::string& answer);
};

}  // namespace nuvi
