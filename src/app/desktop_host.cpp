/*
 * Answers the game's host calls on a desktop. Call logs each one and picks the response by method
 * name; a name that matches no branch is just logged. Videos share one clock: PlayVideo moves
 * nextVideoAt_ on, and VideoIsReady compares it with the present time, for the ordinary and the
 * "High" calls alike.
 */
#include "app/desktop_host.h"

#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

constexpr float kVideoSeconds = 3;

bool IsWebAddress(const std::string& url) {
    const bool plain = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 127; });
    return plain && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

// The time is counted within a run, so a value kept from an earlier run would mean nothing in a
// new one.
void DesktopHost::OnLaunch() { nextVideoAt_ = 0; }

void DesktopHost::Call(const std::string& method, const std::vector<HostArgument>& arguments) {
    log::Info("Host: {}", DescribeCall(method, arguments));
    if (method == "InitAdsAS") {
        // The exchange empties the option, so a later "InitAdsAS" finds no link to deliver again.
        if (!options_.deepLink.empty()) Answer("DeepLinkCall", std::exchange(options_.deepLink, {}));
    } else if (method == "HaveWW") {
        if (VideoIsReady()) Answer("SetVideoTrue");
    } else if (method == "HighHaveWW") {
        if (VideoIsReady()) Answer("HighSetVideoTrue");
    } else if (method == "ShowVideo") {
        Use<Scheduler>().Start(PlayVideo("VideoEndedGood", std::get<std::string>(arguments.at(0))));
    } else if (method == "HighShowVideo") {
        Use<Scheduler>().Start(PlayVideo("HighVideoEndedGood", std::get<std::string>(arguments.at(0))));
    } else if (method == "ShowExitPanel") {
        Answer("NoExitPanelAd");
    } else if (method == "RequestAudioRecordingPremission") {
        // The answer is text, not a boolean. The permission's name is left empty because
        // HasPermission ignores it and looks for a microphone.
        Answer("GivePremissionToRecordAudioFromAS", HasPermission({}) ? "True" : "False");
    } else if (method == "SavePicture" || method == "saveImage") {
        SavePicture(std::get<Bytes>(arguments.at(0)));
    } else if (method == "Rate" || method == "MoreGames") {
        throw std::runtime_error("a desktop has no store");  // The game then opens the configured web page.
    } else if (method == "quit") {
        Run::Current().RequestQuit();
    }
}

bool DesktopHost::HasPermission(const std::string&) { return Run::Current().Setup().microphone != nullptr; }

void DesktopHost::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return log::Warn("Not a web address: {}", url);
    if (options_.browser) options_.browser(url);
}

bool DesktopHost::VideoIsReady() const { return Time::RealElapsed() >= nextVideoAt_; }

Sequence DesktopHost::PlayVideo(std::string answer, std::string rewardKey) {
    // The pause is counted from the end of the video: with a setting of 60, one started at second
    // 100 makes the next ready at 163.
    nextVideoAt_ = Time::RealElapsed() + kVideoSeconds + Content::Config().Required("secondsBetweenVideos").Float();
    const Ref<Object> card = Template{"host/video-card"}.Make();
    // The scene may change while the card is up, and the card must last until it is destroyed
    // below.
    card->KeepAcrossScenes();
    Use<Input>().keysHeld = true;
    co_await RealSeconds(kVideoSeconds);
    Use<Input>().keysHeld = false;
    card->Destroy();
    Answer(answer, rewardKey);
}

void DesktopHost::SavePicture(const Bytes& png) const {
    std::filesystem::create_directories(options_.picturesFolder);
    std::filesystem::path file;
    // The empty path forces the first round, and the loop ends at the lowest free number: if "Nuvi
    // 1.png" exists, the picture becomes "Nuvi 2.png", and nothing is overwritten.
    for (int number = 1; file.empty() || std::filesystem::exists(file); ++number) {
        file = options_.picturesFolder / fmt::format("Nuvi {}.png", number);
    }
    if (!WriteFileSafely(file, png.data)) throw std::runtime_error("the picture was not saved");
}

}  // namespace nuvi
