#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

// A moment as the wall clock shows it. It knows no time zone, so every day has 24 hours.
class DateTime {
public:
    struct Fields {
        int year = 2000;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() : DateTime(Fields{}) {}
    explicit DateTime(Fields fields);

    // The form "2026-01-31T10:00:00", in which dates are also saved.
    static std::optional<DateTime> parse(std::string_view text);
    std::string text() const;

    Fields fields() const;
    // The same day at 00:00; compare these to compare calendar dates.
    DateTime midnight() const;
    DateTime plus_seconds(std::int64_t count) const;
    // Negative if `earlier` is in fact later.
    double hours_since(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t seconds_;
};

// The game's only source of time.
class Clock {
public:
    // The system's clock, or with `start` one that moves with the frames alone, so that a run can be repeated.
    explicit Clock(std::optional<DateTime> start = std::nullopt);

    void advance_frame() { ++frames_; }

    double milliseconds() const;  // since launch
    DateTime now() const;

private:
    std::optional<DateTime> start_;
    double launch_milliseconds_;
    std::int64_t frames_ = 0;
};

}  // namespace tt
