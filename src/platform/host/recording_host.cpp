/*
 * Wraps another host: calls that act are noted as text and then forwarded, while the queries
 * HasPermission and IsAppInstalled are forwarded without a note. With no inner host, the calls
 * that return a value give false.
 */
#include "platform/host/recording_host.h"

namespace nuvi {

void RecordingHost::OnLaunch() {
    // Cleared before forwarding, so whatever is noted during the inner launch belongs to the new
    // list.
    calls_.clear();
    if (inner_) inner_->OnLaunch();
}

void RecordingHost::Call(const std::string& method, const std::vector<HostArgument>& arguments) {
    // Noted first, so the entry remains even when the inner host throws.
    calls_.push_back(DescribeCall(method, arguments));
    if (inner_) inner_->Call(method, arguments);
}

bool RecordingHost::HasPermission(const std::string& permission) { return inner_ && inner_->HasPermission(permission); }

void RecordingHost::RequestPermission(const std::string& permission) {
    calls_.push_back(DescribeCall("RequestPermission", {permission}));
    if (inner_) inner_->RequestPermission(permission);
}

bool RecordingHost::IsAppInstalled(const std::string& package) { return inner_ && inner_->IsAppInstalled(package); }

bool RecordingHost::LaunchApp(const std::string& package) {
    calls_.push_back(DescribeCall("LaunchApp", {package}));
    return inner_ && inner_->LaunchApp(package);
}

void RecordingHost::OpenUrl(const std::string& url) {
    calls_.push_back(DescribeCall("OpenUrl", {url}));
    if (inner_) inner_->OpenUrl(url);
}

}  // namespace nuvi
