/*
 * Carries calls between the game and the application around it. Outgoing calls go through AskHost,
 * which turns a missing host or an exception into a fallback value. Answers come back through a
 * queue that Answer fills and a system of the run empties in its Deliver phase.
 */
#include "platform/host/host.h"

#include "platform/core/log.h"
#include "platform/scene/run.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_info.h"

namespace nuvi {
namespace {

struct HostAnswers : System {
    std::vector<std::pair<std::string, std::string>> waiting;

    void OnPhase(Phase phase) override {
        if (phase != Phase::Deliver) return;
        // The queue is emptied before the loop, so an answer that arrives while a receiver runs
        // waits for the next Deliver phase and does not change the vector being walked.
        for (const auto& [name, text] : std::exchange(waiting, {})) {
            const Ref<Component> receiver = Scenes::FindComponent([&name](const Component& component) {
                const OperationInfo* operation = component.Type().FindOperation(name);
                // The answer is sent with one argument, so an operation of the same name with
                // another arity is passed over.
                return operation && operation->arity == 1;
            });
            if (receiver) {
                receiver->Owner().Send(name, {text});
            } else {
                log::Warn("Nobody takes the host's answer {}", name);
            }
        }
    }
};

}  // namespace

Host* Host::Current() { return Run::Current().Setup().host; }

void Host::Answer(std::string name, std::string text) {
    Use<HostAnswers>().waiting.emplace_back(std::move(name), std::move(text));
}

bool AskHost(const char* what, const std::function<bool(Host&)>& ask, bool otherwise) {
    Host* const host = Host::Current();
    if (!host) return otherwise;
    try {
        return ask(*host);
    } catch (const std::exception& error) {
        log::Debug("The host call {} failed: {}", what, error.what());
    } catch (...) {
        // Reached for thrown values that are not a std::exception. Both handlers go on to return
        // `otherwise`.
        log::Debug("The host call {} failed", what);
    }
    return otherwise;
}

bool TellHost(const char* what, const std::function<void(Host&)>& tell) {
    return AskHost(
        what,
        [&tell](Host& host) {
            tell(host);
            return true;
        },
        false);
}

// Method "Save" with "slot", 3 and some Bytes gives "Save slot 3 (bytes)"; binary content is never
// written out.
std::string DescribeCall(const std::string& method, const std::vector<HostArgument>& arguments) {
    std::string line = method;
    for (const HostArgument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
        if (const auto* number = std::get_if<int>(&argument)) line += fmt::format(" {}", *number);
        if (std::holds_alternative<Bytes>(argument)) line += " (bytes)";
    }
    return line;
}

}  // namespace nuvi
