#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace nuvi {

/// What a key holds. `std::monostate` is something in the file that is none of the four types.
using StoredValue = std::variant<std::monostate, int, float, bool, std::string>;

/// Typed values by key, held in memory. Whatever a frame writes is saved at its end; there is nothing to flush.
class Store {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    /// An absent key, or one that holds another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const { return GetOr(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return GetOr(key, fallback); }
    bool GetBool(std::string_view key, bool fallback = false) const { return GetOr(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return GetOr(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, StoredValue value);

    bool Has(std::string_view key) const { return values_.contains(key); }
    /// Null when the key is absent. Good until the next write.
    const StoredValue* Find(std::string_view key) const;
    /// Null when the key is absent or unreadable as a `T`; `Has` tells which.
    template <class T>
    const T* FindAs(std::string_view key) const {
        return std::get_if<T>(Find(key));
    }

    void Delete(std::string_view key);
    void Clear();

    /// Every key with its value, in key order.
    const Values& All() const { return values_; }

private:
    friend class SaveFile;

    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        const T* value = FindAs<T>(key);
        return value ? *value : fallback;
    }

    Values values_;
    std::set<std::string, std::less<>> unsaved_;
};

}  // namespace nuvi
