/*
 * Holds parsed YAML as a tree of unchanging values that know their file and line. Parsing converts
 * the library's nodes once, and the methods of `Node` read only these copies. The data behind a
 * node is shared and constant, so the `With` methods make a new node at the old one's place and
 * leave the old one as it was. Readers check the kind first and report a mismatch as a
 * `ContentError` that begins with the place.
 */
#include "platform/core/node.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "platform/storage/files.h"

namespace nuvi {

// `kind` says which of `text`, `items` and `entries` is in use. The others stay empty, and lookups
// by key rely on that.
struct Node::Data {
    enum class Kind { Null, Scalar, List, Map } kind = Kind::Null;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

class NodeParser {
public:
    explicit NodeParser(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    // `line` counts from 1 while the library's marks count from 0, hence the + 1 in the calls
    // below. `converted_` runs on through the whole recursion, so the limit is for the tree and
    // not for one list.
    Node Convert(const YAML::Node& yaml, int line) {
        using Kind = Node::Data::Kind;
        // Aliases are copied where they stand, so that a few lines of them could ask for gigabytes.
        if (++converted_ > kMostNodes) {
            throw ContentError(
                fmt::format("{}: more than {} values once its aliases are written out", *file_, kMostNodes));
        }
        Node::Data data{.file = file_, .line = line};
        if (yaml.IsScalar()) {
            data.kind = Kind::Scalar;
            data.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            data.kind = Kind::List;
            for (const YAML::Node& item : yaml) data.items.push_back(Convert(item, item.Mark().line + 1));
        } else if (yaml.IsMap()) {
            data.kind = Kind::Map;
            for (const auto& entry : yaml) {
                const std::string& key = entry.first.Scalar();
                // The value takes its key's line, so an error points at the key even where the
                // value begins further down.
                Node value = Convert(entry.second, entry.first.Mark().line + 1);
                if (std::ranges::count(data.entries, key, &Node::Entry::first))
                    value.Fail("'" + key + "' is given twice");
                data.entries.emplace_back(key, std::move(value));
            }
        }
        Node node;
        node.data_ = std::make_shared<const Node::Data>(std::move(data));
        return node;
    }

private:
    /// Many times what any file of ours holds.
    static constexpr int kMostNodes = 1 << 18;

    std::shared_ptr<const std::string> file_;
    int converted_ = 0;
};

namespace {

// The whole text must be a number within range: `12px` gives nothing, and so does `1.5` read as an
// int. `from_chars` takes no leading `+`, so that is cut off first.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

Node::Node(std::string text) : Node(Node{}.WithText(std::move(text))) {}

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return NodeParser(fileName).Convert(YAML::Load(yaml), 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Node Node::ParseFile(const std::filesystem::path& file) {
    // Many times what any file of ours holds.
    constexpr size_t kLargestText = size_t{4} << 20;
    // A config is named by a person, who may name it through a link.
    const std::optional<std::string> text = ReadFile(file, kLargestText, Links::Followed);
    if (!text) throw ContentError(file.string() + ": cannot be read, or is no file of up to 4 MiB");
    return Parse(*text, file.string());
}

// A node without data has no place to hand on, so what is made from it reports `(no file)`.
Node Node::With(Data data) const {
    if (data_) {
        data.file = data_->file;
        data.line = data_->line;
    }
    Node node;
    node.data_ = std::make_shared<const Data>(std::move(data));
    return node;
}

Node Node::WithText(std::string text) const { return With({.kind = Data::Kind::Scalar, .text = std::move(text)}); }
Node Node::WithItems(std::vector<Node> items) const {
    return With({.kind = Data::Kind::List, .items = std::move(items)});
}
Node Node::WithEntries(std::vector<Entry> entries) const {
    return With({.kind = Data::Kind::Map, .entries = std::move(entries)});
}

// A node without data and a YAML null both count as no value.
Node::operator bool() const { return data_ && data_->kind != Data::Kind::Null; }
bool Node::IsScalar() const { return data_ && data_->kind == Data::Kind::Scalar; }
bool Node::IsList() const { return data_ && data_->kind == Data::Kind::List; }
bool Node::IsMap() const { return data_ && data_->kind == Data::Kind::Map; }
bool Node::IsNumber() const { return IsScalar() && ParseNumber<float>(data_->text); }

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return data_->text;
}

float Node::Float() const {
    if (const auto number = ParseNumber<float>(Text())) return *number;
    Fail("'" + Text() + "' is not a number");
}

int Node::Int() const {
    if (const auto number = ParseNumber<int>(Text())) return *number;
    Fail("'" + Text() + "' is not a whole number");
}

bool Node::Bool() const {
    if (Text() == "0" || Text() == "1") return Text() == "1";  // What a comparison in $(...) gives.
    if (Text() != "true" && Text() != "false") Fail("'" + Text() + "' is neither true nor false");
    return Text() == "true";
}

// No value reads as an empty list, so a caller can loop without a test; a scalar or a map fails.
const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> kNone;
    if (*this && !IsList()) Fail("expected a list");
    return data_ ? data_->items : kNone;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> kNone;
    if (*this && !IsMap()) Fail("expected keys and values");
    return data_ ? data_->entries : kNone;
}

// Does not fail: a missing key, a scalar or a list gives a static empty node, so lookups can be
// chained. The search is linear, and the first match counts.
const Node& Node::operator[](std::string_view key) const {
    static const Node kMissing;
    if (!data_) return kMissing;
    const auto found = std::ranges::find(data_->entries, key, &Entry::first);
    return found == data_->entries.end() ? kMissing : found->second;
}

// A key with a null value counts as missing too. The error gives this node's place, as an absent
// value has none.
const Node& Node::Required(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

std::string Node::Where() const {
    return data_ && data_->file ? fmt::format("{}:{}", *data_->file, data_->line) : "(no file)";
}

// `Float` and `Int` end in this call without a return, so it must always throw.
void Node::Fail(std::string_view why) const { throw ContentError(fmt::format("{}: {}", Where(), why)); }

// A quote counts at the start of a word only: `say "good day" x` gives say, good day and x. An
// unclosed quote runs to the end of the line, and `""` gives an empty word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) < line.size();) {
        const bool quoted = line[at] == '"';
        const size_t begin = at + quoted;
        const size_t end = std::min(line.find_first_of(quoted ? "\"" : " \t\r", begin), line.size());
        words.emplace_back(line.substr(begin, end - begin));
        // Steps over the closing quote or the blank. Past the end of the line the next search
        // gives `npos`, which ends the loop.
        at = end + 1;
    }
    return words;
}

}  // namespace nuvi
