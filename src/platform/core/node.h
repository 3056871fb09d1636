#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuvi {

/// Something wrong in the content. Its text begins with the file and line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. Immutable, and cheap to copy.
class Node {
public:
    using Entry = std::pair<std::string, Node>;

    /// A missing value: it tests false, and has no items or entries.
    Node() = default;
    /// A scalar that comes from no file, such as an argument of a message.
    explicit Node(std::string text);
    static Node Parse(const std::string& yaml, const std::string& fileName);
    static Node ParseFile(const std::filesystem::path& file);

    /// New values that keep this one's place in its file.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;

    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    // Each of these fails when the node is of another kind.
    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// The value of a key; a missing value when there is none, or this is not a map.
    const Node& operator[](std::string_view key) const;
    /// The value of a key that must be there.
    const Node& Required(std::string_view key) const;
    bool IsNumber() const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view why) const;

private:
    struct Data;
    friend class NodeParser;
    Node With(Data data) const;

    std::shared_ptr<const Data> data_;
};

/// Splits a line at blanks; "double quotes" keep blanks together.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace nuvi
