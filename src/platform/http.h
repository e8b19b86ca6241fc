#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace tt {

struct HttpRequest {
    std::string url;                                                // http or https
    std::size_t max_size;                                           // of the body, in bytes
    std::chrono::milliseconds patience = std::chrono::seconds(20);  // with a server that sends nothing
    std::optional<std::chrono::milliseconds> time_limit;            // for the whole transfer
    std::stop_token stop;
    std::function<void(std::size_t received)> on_progress;
    std::string trusted_certificates;  // a PEM file; empty: the system's
};

// The whole body of a successful answer. Blocks, so it belongs on a thread of its own. Throws std::runtime_error for a
// refused connection, a bad certificate, an error status, a cut, a stall, too long a body, and when asked to stop.
std::string http_get(const HttpRequest& request);

bool is_http_url(std::string_view address);

}  // namespace tt
