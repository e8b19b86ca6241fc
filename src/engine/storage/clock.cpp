/*
 * Turns calendar dates into a count of seconds since 1970 and back, and tells the time in one of
 * two ways. DateTime holds just that count, so adding, comparing and subtracting are plain integer
 * work, and the calendar form is derived again when asked for. Clock follows the system's clocks
 * or, given a start, computes its readings from the number of advance_frame() calls.
 */
#include "engine/storage/clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/base/numbers.h"

namespace tt {

namespace chrono = std::chrono;

namespace {

chrono::sys_seconds moment(std::int64_t count) { return chrono::sys_seconds(chrono::seconds(count)); }

// The steady clock counts from an arbitrary point and does not jump when the system's time is set,
// so only the difference between two readings means something.
double steady_milliseconds() {
    return chrono::duration<double, std::milli>(chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// A day or hour that is too large carries over: the 30th of February 2026 becomes the 2nd of
// March. parse() relies on this.
DateTime::DateTime(Fields fields) {
    const chrono::sys_days date = chrono::year(fields.year) / fields.month / fields.day;
    const auto time = chrono::hours(fields.hour) + chrono::minutes(fields.minute) + chrono::seconds(fields.second);
    seconds_ = (date + time).time_since_epoch().count();
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Fields read;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &read.year, &read.month, &read.day,
                    &read.hour, &read.minute, &read.second) != 6) {
        return std::nullopt;
    }
    // The 30th of February, or stray letters, do not survive the way back.
    const DateTime date(read);
    return date.text() == text ? std::optional(date) : std::nullopt;
}

std::string DateTime::text() const {
    const auto [year, month, day, hour, minute, second] = fields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime::Fields DateTime::fields() const {
    // Rounds down rather than towards zero, so a moment before 1970 still gets a proper time of
    // day: -1 is 23:59:59 on 31 December 1969.
    const auto day = chrono::floor<chrono::days>(moment(seconds_));
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment(seconds_) - day);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime DateTime::midnight() const {
    const Fields today = fields();
    return DateTime({today.year, today.month, today.day});
}

DateTime DateTime::plus_seconds(std::int64_t count) const {
    DateTime later = *this;
    later.seconds_ += count;
    return later;
}

double DateTime::hours_since(DateTime earlier) const { return static_cast<double>(seconds_ - earlier.seconds_) / 3600; }

Clock::Clock(std::optional<DateTime> start) : start_(start), launch_milliseconds_(steady_milliseconds()) {}

double Clock::milliseconds() const {
    if (start_) return static_cast<double>(frames_) * 1000 / frames_per_second;
    return steady_milliseconds() - launch_milliseconds_;
}

DateTime Clock::now() const {
    // Only whole seconds are added, so now() stands still between them while milliseconds() grows
    // with each frame.
    if (start_) return start_->plus_seconds(frames_ / frames_per_second);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

}  // namespace tt
