/*
 * Carries the game's calls to the host application and turns the host's answers into shared flags.
 * Poll asks for videos, SetVideoTrue marks one ready, ShowVideo spends it, and VideoEndedGood
 * passes its key on to the reward code. When calls to the host fail, a plain video counts as ready
 * and pays at once, while the high-value one does neither. Microphone permission arrives through
 * PermissionsForTalking or, if the host did not take that request, through the check in OnFrame.
 */
#include "services/bridge/ads.h"
#include "services/house_link.h"

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"
#include "services/bridge/links.h"
#include "services/bridge/rewards.h"
#include "services/parse.h"

namespace nuvi {
namespace {

constexpr auto kRecordPermission = "android.permission.RECORD_AUDIO";
constexpr auto kHighVideoEvent = "REWARDED_VIDEO_HIGH";
constexpr int kDefaultLinkCoins = 100;

std::string UpperCase(std::string text) {
    // std::toupper is undefined for a negative char, which a byte above 127 can be, hence the cast
    // to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool MayRecord() {
    return AskHost(
        "HasPermission", [](Host& host) { return host.HasPermission(kRecordPermission); }, false);
}

void GrantMicrophone() {
    Ads::hasRecPremission = true;
    HouseLink::Get().MicrophoneGranted();
}

}  // namespace

void Ads::Describe(Schema<Ads>& schema) {
    NUVI_OPERATIONS(schema, ShowVideo, HighShowVideo, Flurry, Flurry2, Share, MoreGames, Rate, CallLeaderboard,
                    ShowAllLeaderboard, SendToLeaderboard, AskForRecordingPremission);
    NUVI_OPERATIONS(schema, SetVideoTrue, HighSetVideoTrue, VideoEndedGood, HighVideoEndedGood, IsLogInLeaderboard,
                    NoExitPanelAd, StopSoundFxEDfromAS, PlaySoundFxEDfromAS, DeepLinkCall, SetCountry);
    for (const char* answer :
         {"SecondTimeAd", "DeepLinkNotification", "SetRemoteConfig", "OfferwallRewarded", "CaseUpED", "InternetStatus",
          "SetInterstititalRewardedTrue", "UpdatePic", "SendImagePath", "LogOut", "IsLogIn"}) {
        schema.Operation<&Ads::Ignore>(answer);
    }
}

void Ads::OnCreate() {
    // Must come before the comparison below, which lets just the registered instance ask the host
    // and set the shared flag.
    Singleton::OnCreate();
    // Known before the house starts, which would otherwise switch the microphone off at every launch.
    if (instance.Pointer() == this) hasRecPremission = MayRecord();
}

Sequence Ads::Poll() {
    while (true) {
        // The first question goes out one second after the start, and later ones follow eleven
        // seconds apart.
        co_await RealSeconds(1);
        HaveWW();
        HighHaveWW();
        co_await RealSeconds(10);
    }
}

bool Ads::CallHost(const std::string& method, const std::vector<HostArgument>& arguments) {
    return TellHost(method.c_str(), [&](Host& host) { host.Call(method, arguments); });
}

void Ads::ShowVideo(const std::string& key) {
    IHaveWW = false;
    // A failed call will bring no VideoEndedGood, so the reward is paid here, before this method
    // returns.
    if (!CallHost("ShowVideo", {key})) CompletedWatchVideo(key);
    Flurry2("VideoStart", key);
}

// A call that gets through leaves the flag false until SetVideoTrue answers. A failed one sets it,
// so offers still appear and ShowVideo then pays without a video.
void Ads::HaveWW() { IHaveWW = !CallHost("HaveWW", {""}); }

void Ads::HighShowVideo(const std::string& key) {
    HighIHaveWW = false;
    Flurry3(kHighVideoEvent, "START", key);
    // Unlike in ShowVideo, the result is not looked at: a failed call pays nothing.
    CallHost("HighShowVideo", {key});
}

void Ads::CompletedWatchVideo(const std::string& key) {
    IHaveWW = false;
    // A key that is not in the list still counts as a finished video here; the event is held back
    // just when nobody was there to pay.
    if (GrantReward(key) != RewardOutcome::OwnerGone) Flurry2("VideoEnded", key);
}

void Ads::HighVideoEndedGood(const std::string& key) {
    GrantHighReward(key);
    Flurry3(kHighVideoEvent, "FINISHED", key);
}

void Ads::Flurry2(const std::string& what, const std::string& what2) {
    log::Debug("Flurry: {}***{}", what, what2);
    CallHost("FlurryCall2", {what + "***" + what2});
}

void Ads::Flurry3(const std::string& what, const std::string& what2, const std::string& what3) {
    CallHost("FlurryCall2", {what + "***" + what2 + "***" + what3});
}

void Ads::MoreGames() {
    if (!CallHost("MoreGames")) OpenUrl(InEnglish(links::MakerPage()));
}

void Ads::Rate() {
    if (!CallHost("Rate")) OpenUrl(InEnglish(links::OwnStorePage()));
}

void Ads::CallLeaderboard(const std::string& what) {
    if (IsLogin) CallHost("CallLeaderboard", {what});
}

void Ads::ShowAllLeaderboard(const std::string& what) {
    if (IsLogin) CallHost("ShowAllLeaderboard", {what});
}

void Ads::SendToLeaderboard(const std::string& what, const std::string& howmuch) {
    CallHost("SendToLeaderboard", {what + "_" + howmuch});
}

void Ads::SavePicture(const std::string& png) { CallHost("SavePicture", {Bytes{png}, static_cast<int>(png.size())}); }

void Ads::AskForRecordingPremission() {
    // Once the host has taken its own request, the answer comes through PermissionsForTalking. The
    // steps below are for a host on which that call failed: they grant at once if the permission
    // is already held, and otherwise ask for it directly.
    if (hasRecPremission || !Host::Current() || CallHost("RequestAudioRecordingPremission")) return;
    if (MayRecord()) {
        GrantMicrophone();
        log::Debug("Microphone permission has been granted.");
    } else {
        CalledRequestPermission =
            TellHost("RequestPermission", [](Host& host) { host.RequestPermission(kRecordPermission); });
    }
}

void Ads::OnFrame() {
    // The flag is tested first, so the host is asked on each frame only while a direct request is
    // pending. It stays pending until the permission is held.
    if (!CalledRequestPermission || !MayRecord()) return;
    CalledRequestPermission = false;
    GrantMicrophone();
}

void Ads::NoExitPanelAd(const std::string&) { HouseLink::Get().OpenExitPanel(); }

void Ads::StopSoundFxEDfromAS(const std::string&) { Audio::SetListenerVolume(0); }
void Ads::PlaySoundFxEDfromAS(const std::string&) { Audio::SetListenerVolume(1); }
void Ads::SetCountry(const std::string& code) { CountryCode = UpperCase(code); }

void Ads::DeepLinkCall(const std::string& link) {
    const std::string text = UpperCase(link);
    log::Debug("CollectData-DeepLink {}", text);
    const size_t cut = text.find('_');
    const bool coins = text.substr(0, cut) == "COINS";
    const std::string rest = cut == std::string::npos ? "" : text.substr(cut + 1);
    // "coins_250_x" is upper-cased and cut into "COINS" and "250_X", which gives 250. A bare
    // "coins", or an amount that is no number, gives 100, and a negative amount becomes 0. A link
    // that begins with anything else is taken for an outfit.
    const int amount =
        coins ? std::max(ParseInteger<int>(rest.substr(0, rest.find('_'))).value_or(kDefaultLinkCoins), 0) : 0;
    // A link of no coins has nothing to give: it opens no panel, and a link that waits for its panel goes on waiting.
    if (coins && amount == 0) return;
    Deeplink = true;
    WhatDeeplink = coins ? "COINS" : "OUTFIT";
    if (coins) HowmuchDeeplink = amount;
    DeeplinksCome = DeeplinksCome + 1;
}

void PermissionsForTalking::Describe(Schema<PermissionsForTalking>& schema) {
    NUVI_OPERATIONS(schema, GivePremissionToRecordAudioFromAS);
}

void PermissionsForTalking::GivePremissionToRecordAudioFromAS(const std::string& answer) {
    Ads::hasRecPremission = false;
    // Case and surrounding blanks do not matter, so " true" grants. Any other answer leaves the
    // flag cleared by the line above, even if it was set before.
    if (UpperCase(std::string{Trimmed(answer)}) == "TRUE") GrantMicrophone();
}

}  // namespace nuvi
