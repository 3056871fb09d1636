#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace nuvi {

/// An SQLite connection to tables of stored values: all the SQL that `SaveFile` needs.
class Database {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// An existing file, for reading and writing. What a killed game left in the journal is taken in.
    static Database Open(const std::string& file);
    /// An existing file as it lies, without its journal. Works on a disk that takes no writes.
    static Database OpenFrozen(const std::string& file);
    static Database InMemory();

    void Execute(const std::string& sql);
    /// Throws unless the file's structure is sound.
    void Verify();

    void CreateTable(const std::string& table);
    Store::Values ReadTable(const std::string& table);
    void Put(const std::string& table, const std::string& key, const StoredValue& value);
    void Remove(const std::string& table, const std::string& key);

    /// The bytes of a file that holds this database.
    std::string Image();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    Database(const std::string& location, int flags);
    sqlite3_stmt* Prepare(const std::string& sql);
    /// True when a row came.
    bool Step(sqlite3_stmt* statement);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace nuvi
