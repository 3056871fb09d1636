#include "services/time/time_stamp.h"

#include "platform/scene/run.h"
#include "platform/storage/stores.h"
#include "services/parse.h"

namespace nuvi {
namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr int64_t kTicksAt1970 = 719'162 * kTicksPerDay;
constexpr int64_t kTickRange = int64_t{1} << 62;
constexpr int64_t kLocalMark = std::numeric_limits<int64_t>::min();

}  // namespace

std::string EncodeStamp(Moment moment) {
    const int64_t ticks = kTicksAt1970 + moment.time_since_epoch().count() * kTicksPerMicrosecond;
    return std::to_string(kLocalMark | (ticks & (kTickRange - 1)));
}

std::optional<Moment> DecodeStamp(std::string_view text) {
    const auto number = ParseInteger<int64_t>(text);
    if (!number) return std::nullopt;
    int64_t ticks = *number & (kTickRange - 1);
    if (ticks > kTickRange - kTicksPerDay) ticks -= kTickRange;
    return Moment{std::chrono::microseconds{(ticks - kTicksAt1970) / kTicksPerMicrosecond}};
}

std::optional<Moment> TimeStamp::Read() const { return DecodeStamp(Prefs().GetString(key_)); }
void TimeStamp::Write(Moment moment) const { Prefs().SetString(key_, EncodeStamp(moment)); }
void TimeStamp::WriteNow() const { Write(Time::Now()); }
void TimeStamp::Delete() const { Prefs().Delete(key_); }

std::optional<double> TimeStamp::Elapsed() const {
    const auto then = Read();
    if (!then) return std::nullopt;
    const double seconds = std::chrono::duration<double>(Time::Now() - *then).count();
    // A stamp later than now, after the clock was set back or from a damaged store, would hold its wait for as long
    // again: it reads as now, and is kept as now, so that the wait counts from here.
    if (seconds < 0) WriteNow();
    return std::max(seconds, 0.0);
}

double TimeStamp::Remaining(double seconds) const { return std::max(seconds - Elapsed().value_or(seconds), 0.0); }

}  // namespace nuvi
