/*
 * Reads web addresses from the config, opens them through the host, and hides buttons whose
 * setting or file is absent. An address that is not set travels as an empty string through
 * StorePage and InEnglish to OpenUrl, which drops it, so callers need no check of their own.
 */
#include "services/bridge/links.h"

#include "platform/assets/content.h"
#include "platform/host/host.h"
#include "platform/scene/schema.h"
#include "services/parse.h"

namespace nuvi {
namespace {

/// The config's value at a dotted path, in which a number picks an item of a list.
Node Setting(std::string_view path) {
    Node node = Content::Config();
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('.'));
        // The last step has no dot after it, so the length is capped to keep the cut within the
        // path.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        const auto index = node.IsList() ? ParseInteger<size_t>(step) : std::nullopt;
        // For "links.community.2" the last step picks the third item of a list. A step that is no
        // number, or is past the end, is looked up as a name instead.
        node = Node{index && *index < node.Items().size() ? node.Items()[*index] : node[step]};
    }
    return node;
}

/// A list is set when any of its items is.
bool IsSet(const Node& value) {
    if (value.IsList()) return std::ranges::any_of(value.Items(), IsSet);
    return value.IsMap() || !ReadAs<std::string>(value).empty();
}

std::string Link(const std::string& name) { return ReadAs<std::string>(Setting("links." + name)); }

}  // namespace

std::string links::Privacy() { return Link("privacy"); }
std::string links::MakerPage() { return Link("makerPage"); }
std::string links::Community(int index) { return Link(fmt::format("community.{}", index)); }
std::string links::OwnStorePage() { return StorePage(Link("package")); }

std::string links::StorePage(const std::string& package) {
    const std::string page = Link("storePage");
    // Without a store page the package name alone would look like an address, so the result stays
    // empty.
    return page.empty() ? page : page + package;
}

std::string InEnglish(const std::string& url) {
    // An address that already has a query is extended with "&": "a?b=1" becomes "a?b=1&hl=en_US".
    return url.empty() ? url : url + (url.find('?') == std::string::npos ? '?' : '&') + "hl=en_US";
}

void OpenUrl(const std::string& url) {
    if (!url.empty()) TellHost("OpenUrl", [&url](Host& host) { host.OpenUrl(url); });
}

void ShownIfConfigured::Describe(Schema<ShownIfConfigured>& schema) { NUVI_FIELDS(schema, setting, file); }

void ShownIfConfigured::OnEnable() {
    // A file takes precedence over a setting, and this branch can show the object as well as hide
    // it; the one below only hides.
    if (!file.empty()) return Owner().SetActive(Content::Find(file).has_value());
    if (!IsSet(Setting(setting))) Owner().SetActive(false);
}

}  // namespace nuvi
