#pragma once

#include <string>

#include "platform/scene/component.h"

namespace nuvi {

/// The web addresses of the config file. Each is empty when none is set.
namespace links {
std::string Privacy();
std::string MakerPage();
std::string StorePage(const std::string& package);
std::string OwnStorePage();
std::string Community(int index);
}  // namespace links

/// The address with the store's language query.
std::string InEnglish(const std::string& url);
/// Does nothing for an empty address, or without a host.
void OpenUrl(const std::string& url);

/// Hides a button that has nothing behind it.
class ShownIfConfigured : public Component {
public:
    static void Describe(Schema<ShownIfConfigured>& schema);

    /// The setting that must not be empty, such as "links.privacy" or "links.community.2".
    std::string setting;
    /// In place of a setting, a file that the content must have, such as a language.
    std::string file;

    void OnEnable() override;
};

}  // namespace nuvi
