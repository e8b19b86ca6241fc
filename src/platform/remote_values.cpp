/*
 * Gets the remote values from the web or a file, or answers with none when no source is set. Only
 * the web download uses a thread; the other two cases post their answer before fetch() returns.
 * Each branch ends in one message, and failures travel in it as text.
 */
#include "platform/remote_values.h"

#include <thread>

#include "engine/storage/save_value.h"
#include "engine/storage/storage.h"
#include "platform/http.h"
#include "platform/messages.h"

namespace tt {

namespace {

// Half a second below the three seconds that fetch() promises.
constexpr std::chrono::milliseconds time_limit{2500};
constexpr std::size_t max_size = 64 * 1024;

class JsonRemoteValues : public RemoteValues {
public:
    JsonRemoteValues(std::string source, MessageQueue& messages) : source_(std::move(source)), messages_(messages) {}

    void fetch() override {
        if (source_.empty()) {
            messages_.post(RemoteValuesFetched{});
        } else if (is_http_url(source_)) {
            // Assigning over an earlier thread asks it to stop and joins it, so a repeated fetch
            // may wait here for the previous one. As the last member, the thread is also joined
            // before source_, which it reads, is destroyed.
            worker_ = std::jthread([this](const std::stop_token& stop) { messages_.post(download(stop)); });
        } else {
            const auto text = read_whole_file(source_);
            messages_.post(text ? parse(*text) : failure("cannot be read"));
        }
    }

private:
    RemoteValuesFetched download(const std::stop_token& stop) const {
        try {
            return parse(http_get({.url = source_, .max_size = max_size, .time_limit = time_limit, .stop = stop}));
        } catch (const std::exception& error) {
            // Caught here because nothing above this on the worker thread would catch it.
            return {.error = error.what()};
        }
    }

    RemoteValuesFetched parse(std::string_view text) const {
        const auto object = SaveValue::from_json(text);
        // Valid JSON of another kind, such as a list, is refused too.
        if (!object || !object->is_map()) return failure("is not a JSON object");
        RemoteValuesFetched answer;
        for (const auto& [key, value] : object->map()) {
            // Entries of other kinds are passed over without failing the rest, so those keys keep
            // their defaults.
            if (value.is_number() || value.is_text()) answer.values[key] = value.number();
        }
        return answer;
    }

    RemoteValuesFetched failure(const std::string& reason) const { return {.error = source_ + ": " + reason}; }

    std::string source_;
    MessageQueue& messages_;
    std::jthread worker_;
};

}  // namespace

std::unique_ptr<RemoteValues> make_remote_values(std::string source, MessageQueue& messages) {
    return std::make_unique<JsonRemoteValues>(std::move(source), messages);
}

}  // namespace tt
