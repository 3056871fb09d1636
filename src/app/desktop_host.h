#pragma once

#include <filesystem>
#include <functional>

#include "platform/host/host.h"
#include "platform/scene/sequence.h"

namespace nuvi {

/// Stands in for the phone's application on a desktop. It uses no network: a video is a card shown for a few
/// seconds, and analytics, reminders and the like are only logged.
class DesktopHost : public Host {
public:
    struct Options {
        std::filesystem::path picturesFolder;
        /// Delivered once, at the first launch.
        std::string deepLink;
        /// Opens a web address that was found sound; may be empty.
        std::function<void(const std::string&)> browser;
    };

    explicit DesktopHost(Options options) : options_(std::move(options)) {}

    void OnLaunch() override;
    void Call(const std::string& method, const std::vector<HostArgument>& arguments) override;
    bool HasPermission(const std::string& permission) override;
    void RequestPermission(const std::string&) override {}
    bool IsAppInstalled(const std::string&) override { return false; }
    bool LaunchApp(const std::string&) override { return false; }
    void OpenUrl(const std::string& url) override;

private:
    Sequence PlayVideo(std::string answer, std::string rewardKey);
    bool VideoIsReady() const;
    void SavePicture(const Bytes& png) const;

    Options options_;
    /// In real seconds of the run.
    double nextVideoAt_ = 0;
};

}  // namespace nuvi
