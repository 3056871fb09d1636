#pragma once

#include <memory>

#include "platform/host/host.h"

namespace nuvi {

/// Writes down every call of a launch and passes it on. Without a host behind it, it takes all and answers none.
class RecordingHost : public Host {
public:
    explicit RecordingHost(std::unique_ptr<Host> inner = nullptr) : inner_(std::move(inner)) {}

    /// In the form of `DescribeCall`.
    const std::vector<std::string>& Calls() const { return calls_; }

    void OnLaunch() override;
    void Call(const std::string& method, const std::vector<HostArgument>& arguments) override;
    bool HasPermission(const std::string& permission) override;
    void RequestPermission(const std::string& permission) override;
    bool IsAppInstalled(const std::string& package) override;
    bool LaunchApp(const std::string& package) override;
    void OpenUrl(const std::string& url) override;

private:
    std::unique_ptr<Host> inner_;
    std::vector<std::string> calls_;
};

}  // namespace nuvi
