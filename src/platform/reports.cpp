/*
 * Appends analytics events and the log's lines to two files in the storage, handing over the same
 * size limit for both.
 */
#include "platform/reports.h"

#include "engine/base/log.h"
#include "engine/storage/save_value.h"
#include "engine/storage/storage.h"

namespace tt {

namespace {

constexpr std::size_t size_limit = 256 * 1024;

}  // namespace

void AnalyticsLog::report(std::string_view name, std::string_view parameters) {
    // The name is escaped by SaveValue, but the parameters are pasted in as they are, so bad JSON
    // there spoils the line. Name a with parameters {"b":1} gives
    // {"name":"a","parameters":{"b":1}}.
    std::string line = "{\"name\":" + SaveValue(std::string(name)).to_json();
    if (!parameters.empty()) line.append(",\"parameters\":").append(parameters);
    storage_.append_line("analytics.jsonl", line + '}', size_limit);
    reported(name, parameters);
}

void keep_crash_log(Storage& storage) {
    // The returned function keeps the bare tag pointer and a reference to the storage, so tags
    // must be literals and the storage must outlive the connections.
    const auto writer = [&storage](const char* tag) {
        return [&storage, tag](std::string_view line) {
            storage.append_line("crash.log", std::string(tag).append(line), size_limit);
        };
    };
    storage.log().note.connect(writer(""));
    storage.log().warning.connect(writer("warning: "));
    storage.log().fault.connect(writer("fault: "));
}

}  // namespace tt
