/*
 * Keeps typed values in SQLite tables of key, type and value. The type is stored as a word beside
 * the value, and reading gives a value back only when the word and SQLite's own storage class
 * agree. Calls that run SQL get a cached statement from `Prepare`, bind its parameters where it
 * has some, and run it with `Step`. A failure of SQLite in opening, preparing or stepping is
 * thrown as `Error` with the connection's message.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace nuvi {
namespace {

// The columns of a table.
constexpr int kKey = 0;
constexpr int kType = 1;
constexpr int kValue = 2;

// The text is fetched before its length, since fetching may convert the value and change its size.
// Using the length keeps zero bytes inside the text; a NULL becomes an empty string.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Anything that does not fit gives a default `StoredValue` instead of an error, so one bad row
// does not stop the reading of a table. An "int" of 3000000000, for example, is out of range for
// `int` and comes back as the default.
StoredValue ValueOf(sqlite3_stmt* row) {
    const std::string type = TextAt(row, kType);
    switch (sqlite3_column_type(row, kValue)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, kValue);
            if (type == "int" && std::in_range<int>(number)) return static_cast<int>(number);
            if (type == "bool") return number != 0;
            break;
        }
        case SQLITE_FLOAT:
            if (type == "float") return static_cast<float>(sqlite3_column_double(row, kValue));
            break;
        case SQLITE_TEXT:
            if (type == "string") return TextAt(row, kValue);
            break;
    }
    return {};
}

void BindText(sqlite3_stmt* statement, int column, std::string_view text) {
    // SQLite counts result columns from 0 but parameters from 1, so `kKey`, 0, binds the first
    // `?`. `SQLITE_TRANSIENT` makes SQLite copy the text, which may then go away before the step.
    sqlite3_bind_text(statement, column + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindValue(sqlite3_stmt* statement, const StoredValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) {
        BindText(statement, kType, "int");
        sqlite3_bind_int(statement, kValue + 1, *whole);
    } else if (const auto* real = std::get_if<float>(&value)) {
        BindText(statement, kType, "float");
        sqlite3_bind_double(statement, kValue + 1, *real);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        BindText(statement, kType, "bool");
        sqlite3_bind_int(statement, kValue + 1, *flag);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        BindText(statement, kType, "string");
        BindText(statement, kValue, *text);
    } else {
        // No case of `ValueOf` accepts this word, so the value reads back as the default.
        BindText(statement, kType, "unreadable");
        sqlite3_bind_null(statement, kValue + 1);
    }
}

std::string FileUri(const std::string& file) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(file).string()) {
        switch (letter) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3f"; break;
            case '#': uri += "%23"; break;
            default: uri += letter;
        }
    }
    return uri;
}

}  // namespace

// Unlike `sqlite3_close`, this accepts a connection with statements still open and lets it go once
// the last is finalized.
void Database::Release::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& location, int flags) {
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(location.c_str(), &connection, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // test, so that it gets closed and `Fail` can read its message.
    connection_.reset(connection);
    if (result != SQLITE_OK) Fail();
}

Database Database::Open(const std::string& file) {
    Database database(FileUri(file), SQLITE_OPEN_READWRITE);
    // With a write-ahead journal a commit is one append that waits for no disk, and is whole or absent after a kill.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    database.Execute("PRAGMA synchronous = NORMAL");
    // Set after the exclusive lock, so SQLite keeps the journal's index in its own memory and
    // needs no shared-memory file.
    database.Execute("PRAGMA journal_mode = WAL");
    return database;
}

Database Database::OpenFrozen(const std::string& file) {
    // Added after the escaping, so this `?` does begin the parameters.
    return Database(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY);
}

Database Database::InMemory() { return Database(":memory:", SQLITE_OPEN_READWRITE); }

void Database::Execute(const std::string& sql) {
    sqlite3_stmt* statement = Prepare(sql);
    while (Step(statement)) {
    }
}

void Database::Verify() {
    // The 1 stops the check at the first problem; a sound file gives the single row "ok".
    sqlite3_stmt* check = Prepare("PRAGMA integrity_check(1)");
    while (Step(check)) {
        if (const std::string verdict = TextAt(check, 0); verdict != "ok") throw Error(verdict);
    }
}

void Database::CreateTable(const std::string& table) {
    // `value` has no declared type, so SQLite converts nothing: 2.0 stays a float and the text
    // "12" stays text, as `ValueOf` needs. Table names cannot be bound as parameters, so `table`
    // must be a valid identifier.
    Execute("CREATE TABLE " + table + " (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID");
}

Store::Values Database::ReadTable(const std::string& table) {
    Store::Values values;
    sqlite3_stmt* rows = Prepare("SELECT key, type, value FROM " + table);
    while (Step(rows)) values.emplace(TextAt(rows, kKey), ValueOf(rows));
    return values;
}

void Database::Put(const std::string& table, const std::string& key, const StoredValue& value) {
    // Replaces the row that has the same key. Outside a transaction, each call commits by itself.
    sqlite3_stmt* statement = Prepare("REPLACE INTO " + table + " (key, type, value) VALUES (?, ?, ?)");
    BindText(statement, kKey, key);
    BindValue(statement, value);
    Step(statement);
}

void Database::Remove(const std::string& table, const std::string& key) {
    sqlite3_stmt* statement = Prepare("DELETE FROM " + table + " WHERE key = ?");
    BindText(statement, kKey, key);
    Step(statement);
}

std::string Database::Image() {
    sqlite3_int64 size = 0;
    // SQLite allocates this copy, so it must be freed with `sqlite3_free`.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) Fail();
    return std::string(bytes.get(), bytes.get() + size);
}

// One statement is kept for each SQL text and belongs to this object. Asking for the same text
// again rewinds the statement already handed out, so two loops over the same text cannot overlap.
// A text that failed to compile leaves an empty entry and is tried anew next time.
sqlite3_stmt* Database::Prepare(const std::string& sql) {
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
        kept.reset(statement);
    }
    sqlite3_reset(kept.get());
    return kept.get();
}

bool Database::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    return result == SQLITE_ROW;
}

void Database::Fail() const { throw Error(sqlite3_errmsg(connection_.get())); }

}  // namespace nuvi
