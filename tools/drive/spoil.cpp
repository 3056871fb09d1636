/*
 * Overwrites every value in a store with a randomly picked entry from one fixed list of awkward
 * values, leaving the keys as they are.
 */
#include "spoil.h"

#include <climits>
#include <limits>

namespace nuvi::drive {
namespace {

const std::vector<StoredValue>& Rubbish() {
    using Float = std::numeric_limits<float>;
    // Built on the first call and shared afterwards. The explicit length 4 on one string keeps its
    // embedded zero byte, where a plain literal would end.
    static const std::vector<StoredValue> kRubbish{
        std::monostate{},
        0,
        -1,
        7,
        -1'000'000,
        1'000'000'000,
        INT_MIN,
        INT_MAX,
        -0.5f,
        1e30f,
        -1e30f,
        Float::infinity(),
        -Float::infinity(),
        Float::quiet_NaN(),
        true,
        false,
        std::string(),
        std::string("-1"),
        std::string("99999999999999999999"),
        std::string("1e999"),
        std::string("NaN"),
        std::string("true"),
        std::string("{[\"'"),
        std::string("../../../x"),
        std::string("\xff\xfe\x01 not text"),
        std::string("é\0z", 4),
        std::string("2024-13-45T99:99:99Z"),
        std::string(100'000, 'x'),
    };
    return kRubbish;
}

}  // namespace

void Spoil(Store& store, RandomSource& random) {
    const std::vector<StoredValue>& rubbish = Rubbish();
    // The keys are copied out first, so that no Set runs while the store's own entries are being
    // iterated.
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.All()) keys.push_back(key);
    for (const std::string& key : keys) store.Set(key, rubbish.at(random.Range(0, static_cast<int>(rubbish.size()))));
}

}  // namespace nuvi::drive
