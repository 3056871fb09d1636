#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace nuvi {

/// Binary data for the host, such as a PNG.
struct Bytes {
    std::string data;
};
using HostArgument = std::variant<std::string, int, Bytes>;

/// The application that the game runs inside. It outlives runs. Any call may throw.
class Host {
public:
    /// Null in a run without a host.
    static Host* Current();
    /// Hands the game an answer: at the start of the next frame, the operation `name` is called with `text` on the
    /// first component that has it. An answer that nobody takes is dropped.
    static void Answer(std::string name, std::string text = {});

    virtual ~Host() = default;

    /// A run has begun.
    virtual void OnLaunch() {}
    virtual void Call(const std::string& method, const std::vector<HostArgument>& arguments) = 0;

    virtual bool HasPermission(const std::string& permission) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual bool IsAppInstalled(const std::string& package) = 0;
    /// False when the app cannot be started.
    virtual bool LaunchApp(const std::string& package) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Asks the current host through `ask`, and gives what it answers. Without a host, or when the call fails in any way,
/// which is logged under `what`, it gives `otherwise`.
bool AskHost(const char* what, const std::function<bool(Host&)>& ask, bool otherwise);

/// As AskHost, for a call that answers nothing: false when there was no host or the call failed.
bool TellHost(const char* what, const std::function<void(Host&)>& tell);

/// A call as one line: its name, and its arguments after blanks.
std::string DescribeCall(const std::string& method, const std::vector<HostArgument>& arguments);

}  // namespace nuvi
