/*
 * Loads a language file into a key-to-text table and puts its texts on screen. OnStart takes the
 * saved language code, and SetLanguage falls back to English if that file is not found. A
 * successful load replaces the table, passes its characters to the glyph atlas and refreshes live
 * tx_LOC components. Those enabled later look up their text themselves.
 */
#include "services/text/text_manager.h"

#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/files.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr std::string_view kKeyPrefix = "msgid \"";
constexpr std::string_view kTextPrefix = "msgstr \"";
/// Of the language files, before the language's code.
constexpr std::string_view kFilePrefix = "local_";

// Cuts the first line off the view and returns it without its ending. "\r\n" counts as one ending,
// so it does not produce an extra blank line, which would matter to Parse.
std::string_view TakeLine(std::string_view& file) {
    const std::string_view line = file.substr(0, file.find_first_of("\r\n"));
    file.remove_prefix(line.size());
    file.remove_prefix(file.starts_with("\r\n") ? 2 : std::min<size_t>(file.size(), 1));
    return line;
}

/// Without the prefix and the last character, whatever that is.
std::string Inside(std::string_view line, std::string_view prefix) {
    line.remove_prefix(prefix.size());
    return std::string{line.substr(0, line.empty() ? 0 : line.size() - 1)};
}

/// The name comes from the save file, so it must not be able to leave the folder.
bool IsPlainName(const std::string& name) {
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

std::string TextManager::GetText(const std::string& key) {
    const auto found = table_->find(key);
    // An entry with an empty text counts as missing, so the key is shown.
    return found == table_->end() || found->second.empty() ? key : found->second;
}

void TextManager::OnStart() { SetLanguage(std::string(kFilePrefix) + Saves().GetString(key::kLanguage, "en")); }

void TextManager::SetLanguage(const std::string& lang) {
    if (!LoadLanguage(lang)) LoadLanguage("local_en");
}

bool TextManager::LoadLanguage(const std::string& filename) {
    Instance();
    if (filename.empty()) table_->clear();
    const auto file = IsPlainName(filename) ? Content::Find("Languages/" + filename + ".txt") : std::nullopt;
    if (!file) return false;
    table_ = Parse(ReadFile(*file).value_or(""));
    // "local_de" becomes "de"; a name without the prefix is kept whole.
    spoken_ = filename.starts_with(kFilePrefix) ? filename.substr(kFilePrefix.size()) : filename;
    std::u32string characters;
    for (const auto& [key, text] : *table_) characters += DecodeUtf8(text);
    std::ranges::sort(characters);
    // unique drops only neighbouring repeats, so the characters have to be sorted first.
    characters.erase(std::ranges::unique(characters).begin(), characters.end());
    Use<GlyphAtlas>().MakeAside(characters);
    for (const Ref<tx_LOC>& text : Scenes::FindAll<tx_LOC>()) {
        // Running OnEnable again works as a refresh because STRING still holds the key, not the
        // text shown.
        if (text->IsLive()) text->OnEnable();
    }
    return true;
}

TextManager::Table TextManager::Parse(std::string_view file) {
    Table table;
    std::optional<std::string> key;
    std::optional<std::string> carried;
    bool pending = false;
    while (!file.empty()) {
        const std::string_view line = TakeLine(file);
        if (line.starts_with(kKeyPrefix)) {
            key = Inside(line, kKeyPrefix);
            pending = true;
        } else if (line.starts_with(kTextPrefix)) {
            carried = Inside(line, kTextPrefix);
        } else if (carried && pending) {
            // The line after msgstr stores the entry and is itself dropped. For key A and text Hi,
            // the blank line sets A to Hi and empties carried. A second blank line would reach the
            // branch below and overwrite Hi with an empty text. A msgstr with no line after it is
            // never stored.
            table[*key] = *std::exchange(carried, std::nullopt);
            pending = false;
        } else if (key) {
            carried = (carried ? *carried + '\n' : "").append(line);
            table[*key] = *carried;
        }
    }
    return table;
}

void tx_LOC::Describe(Schema<tx_LOC>& schema) { NUVI_FIELDS(schema, STRING); }

void tx_LOC::OnEnable() {
    const Ref<Text> element = Get<Text>();
    if (!element) return log::Debug("NO_Text_Component");
    // The element's text is about to be overwritten, so it is saved as the key first.
    if (STRING.empty()) STRING = element->text;
    element->text = TextManager::GetText(STRING);
}

}  // namespace nuvi
