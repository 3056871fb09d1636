/*
 * Turns a tree that holds parameters into a plain one, building new nodes and leaving the input as
 * it was. `Expand` walks the tree, hands a scalar with a `$` to `Substitution` and list items to
 * `Append`, which may add none, one or many and calls `Expand` again for their content. What a
 * parameter puts in is not scanned again, so a `$` in its value stays.
 */
#include "platform/core/expand.h"

#include "platform/core/arithmetic.h"

namespace nuvi {
namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Reads the `$` forms of one scalar.
class Substitution {
public:
    Substitution(const Node& node, const Params& params) : node_(node), params_(params), rest_(node.Text()) {}

    Node Result() {
        std::string text;
        while (!rest_.empty()) {
            const bool atStart = rest_.size() == node_.Text().size();
            // `$$` drops the first `$` and keeps the second as text, so `$$x` gives `$x`.
            if (!Take('$') || rest_.starts_with('$')) {
                text += rest_.front();
                rest_.remove_prefix(1);
                continue;
            }
            const Node value = rest_.starts_with('(') ? Bracket() : Parameter(Name());
            // A form that makes up the whole scalar gives its value with its kind, so a list or
            // map passes through; amid other text that could not be written out.
            if (atStart && rest_.empty()) return value;
            if (!value.IsScalar()) node_.Fail("a parameter inside a text must be a single value");
            text += value.Text();
        }
        return node_.WithText(std::move(text));
    }

private:
    bool Take(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view Name() {
        const std::string_view name = rest_.substr(0, std::ranges::find_if_not(rest_, IsNameChar) - rest_.begin());
        rest_.remove_prefix(name.size());
        return name;
    }

    const Node& Parameter(std::string_view name) const {
        const auto found = params_.find(name);
        if (found == params_.end()) node_.Fail(fmt::format("no parameter is called '{}'", name));
        return found->second;
    }

    /// `(name)` gives the parameter as it is; anything else in brackets is arithmetic.
    Node Bracket() {
        const std::string_view start = rest_;
        Take('(');
        // `(gap)` ends here, but `(gap + 1)` has no `)` right after the name, so reading goes back
        // to the bracket's start for the arithmetic.
        if (const std::string_view name = Name(); params_.contains(name) && Take(')')) return Parameter(name);
        rest_ = start;
        const size_t length = BracketLength(rest_);
        if (length == 0) node_.Fail("a ')' is missing");
        // `random` stays empty, so `rand` is an error here.
        const ArithmeticNames names{.value = [&](std::string_view name) { return Parameter(name).Float(); }};
        double value = 0;
        try {
            value = Calculate(rest_.substr(1, length - 2), names);
        } catch (const std::invalid_argument& error) {
            node_.Fail(error.what());
        }
        rest_.remove_prefix(length);
        // Rounding to 8 places writes 0.1 + 0.2 as 0.3, and adding 0.0 turns -0 into 0.
        return node_.WithText(fmt::format("{}", std::round(value * 1e8) / 1e8 + 0.0));
    }

    const Node& node_;
    const Params& params_;
    std::string_view rest_;
};

// A missing or null value does not hold. Texts are compared as written, and a list or map holds.
bool Holds(const Node& condition) {
    return condition && !(condition.IsScalar() && (condition.Text() == "false" || condition.Text() == "0"));
}

bool IsListDirective(std::string_view key) { return key == "repeat" || key == "as" || key == "if" || key == "unless"; }

// Handles one pass of an item. `each` stands for the whole content, so the result need not be a
// map; without it the item's own map is the content, minus the directives, which would otherwise
// end up in the result.
void AppendOnce(const Node& item, const Params& params, std::vector<Node>& items) {
    if (item["if"] && !Holds(Expand(item["if"], params))) return;
    if (item["unless"] && Holds(Expand(item["unless"], params))) return;
    if (item["each"]) return items.push_back(Expand(item["each"], params));
    std::vector<Node::Entry> entries = item.Entries();
    std::erase_if(entries, [](const Node::Entry& entry) { return IsListDirective(entry.first); });
    items.push_back(Expand(item.WithEntries(std::move(entries)), params));
}

void Append(const Node& item, const Params& params, std::vector<Node>& items) {
    if (!item["repeat"] && !item["if"] && !item["unless"]) return items.push_back(Expand(item, params));
    if (!item["repeat"]) return AppendOnce(item, params, items);

    const Node over = Expand(item["repeat"], params);
    const int count = over.IsScalar() ? over.Int() : static_cast<int>(over.Items().size());
    for (int i = 0; i < count; ++i) {
        // A fresh copy for each pass keeps its names out of the next one. `AppendOnce` tests the
        // conditions with it, so `repeat: 3` with `if: $(i != 1)` keeps passes 0 and 2.
        Params inner = params;
        // With `as`, `i` and `n` are left alone, so those of an outer repeat can still be read.
        if (item["as"]) {
            inner[item["as"].Text()] = item.WithText(std::to_string(i));
        } else {
            inner["i"] = item.WithText(std::to_string(i));
            inner["n"] = item.WithText(std::to_string(i + 1));
        }
        if (over.IsList()) {
            const Node& row = inner["item"] = over.Items()[i];
            if (row.IsMap()) {
                // A row's keys are set after the counters, so its own `n` replaces the pass
                // number.
                for (const auto& [key, value] : row.Entries()) inner[key] = value;
            }
        }
        AppendOnce(item, inner, items);
    }
}

}  // namespace

Node Expand(const Node& node, const Params& params) {
    if (node.IsScalar()) return node.Text().find('$') == std::string::npos ? node : Substitution(node, params).Result();
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) Append(item, params, items);
        return node.WithItems(std::move(items));
    }
    if (!node.IsMap()) return node;
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.Entries()) {
        Node expanded = Expand(value, params);
        if (value && !expanded) continue;  // A parameter without a value leaves its key out.
        const bool plainKey = key.find('$') == std::string::npos;
        // The key borrows the value's place in the file for its error messages.
        entries.emplace_back(plainKey ? key : Expand(value.WithText(key), params).Text(), std::move(expanded));
    }
    return node.WithEntries(std::move(entries));
}

// Keys of `base` keep their order and new ones go to the end; a null in `changes` replaces as
// well. {a: 1, b: {c: 2}} with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}.
Node Merge(const Node& base, const Node& changes) {
    if (!base.IsMap() || !changes.IsMap()) return changes;
    std::vector<Node::Entry> entries = base.Entries();
    for (const auto& [key, value] : changes.Entries()) {
        const auto found = std::ranges::find(entries, key, &Node::Entry::first);
        if (found == entries.end()) {
            entries.emplace_back(key, value);
        } else {
            found->second = Merge(found->second, value);
        }
    }
    return changes.WithEntries(std::move(entries));
}

}  // namespace nuvi
