#pragma once

#include <unordered_map>

#include "services/singleton.h"

namespace nuvi {

/// The texts of the chosen language, from content/Languages/local_CODE.txt.
class TextManager : public Singleton<TextManager> {
public:
    using Table = std::unordered_map<std::string, std::string>;
    static constexpr int kOrder = -40;

    static Ref<TextManager> Instance() { return GetInstance("_LNG"); }
    /// The key itself when there is no text for it.
    static std::string GetText(const std::string& key);
    /// Loads a file such as "local_de", or English when there is no such file.
    static void SetLanguage(const std::string& lang);
    /// False when there is no such file; the texts then stay.
    static bool LoadLanguage(const std::string& filename);
    /// The code of the language whose texts are loaded, such as "de".
    static const std::string& Spoken() { return *spoken_; }
    /// An entry is a `msgid "KEY"` line, a `msgstr "text"` line and exactly one blank line.
    static Table Parse(std::string_view file);

    void OnStart() override;

private:
    static inline PerRun<Table> table_;
    static inline PerRun<std::string> spoken_{"en"};
};

/// Shows the text of a key on its object's text element.
class tx_LOC : public Component {
public:
    static void Describe(Schema<tx_LOC>& schema);

    /// The key; when empty, the element's own first text.
    std::string STRING;

    void OnEnable() override;
};

}  // namespace nuvi
