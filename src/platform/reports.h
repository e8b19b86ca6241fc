#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace tt {

class Storage;

// Analytics events, kept as JSON lines in "analytics.jsonl". They never leave the machine.
class AnalyticsLog {
public:
    explicit AnalyticsLog(Storage& storage) : storage_(storage) {}

    // `parameters` is a JSON text, or empty.
    void report(std::string_view name, std::string_view parameters);

    Signal<std::string_view, std::string_view> reported;

private:
    Storage& storage_;
};

// From now on the notes, warnings and faults of the storage's log also go to "crash.log".
void keep_crash_log(Storage& storage);

}  // namespace tt
