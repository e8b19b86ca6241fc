/*
 * Fetches one address with libcurl, blocking the calling thread until the body is whole or
 * something fails. A transfer sets up its handles, then loops between moving data and short waits,
 * checking for a stop request and for silence on each round. Received bytes gather in the body and
 * reset the silence clock. Failures end in one exception that names the address.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace tt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long max_redirects = 5;
constexpr int poll_milliseconds = 100;
constexpr long status_ok = 200;

class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request_(request) {
        if (!easy_ || !multi_) fail("cannot start a transfer");
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, max_redirects);
        // A secure address must not be talked down to a plain one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        // A status of 400 or more becomes an error result, so the error page is not collected as a
        // body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for its time-outs, which would be unsafe with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // stopping does not wait for a slow name look-up
        if (!request.trusted_certificates.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, request.trusted_certificates.c_str());
        // Without a limit a long transfer may go on as long as bytes keep coming, since only
        // silence is then timed.
        if (request.time_limit)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.time_limit->count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_.get(), easy);
    }
    // Curl holds a pointer to this object for the write callback, so it must not be copied.
    Transfer(const Transfer&) = delete;
    // The handles are parted while both still live, before the members free them.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::string run() {
        // A stop request may come from another thread; waking the poll makes the loop notice it at
        // once. The callback is gone before this method ends, so it cannot reach a freed handle.
        const std::stop_callback wake(request_.stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (still_running()) {
            if (request_.stop.stop_requested()) fail("stopped");
            if (Clock::now() - last_heard_ > request_.patience) fail("the server stalled");
            // Returns after 100 ms even when nothing happens, so that the stall check above still
            // runs.
            curl_multi_poll(multi_.get(), nullptr, 0, poll_milliseconds, nullptr);
        }
        check_outcome();
        return std::move(body_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes curl abort with a write error, which
        // `check_outcome` reports as too long an answer. With a maximum of 100 and 90 held, a
        // chunk of 20 is refused whole.
        if (self.body_.size() + count > self.request_.max_size) return 0;
        self.body_.append(bytes, count);
        self.last_heard_ = Clock::now();
        if (self.request_.on_progress) self.request_.on_progress(self.body_.size());
        return count;
    }

    bool still_running() {
        int running = 0;
        // A failure of curl itself also ends the loop; `check_outcome` then decides what happened.
        return curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0;
    }

    void check_outcome() {
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &queued);
        if (!outcome) fail("the transfer broke off");
        if (outcome->data.result == CURLE_WRITE_ERROR) fail("the answer is longer than it should be");
        if (outcome->data.result != CURLE_OK) fail(curl_easy_strerror(outcome->data.result));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Other statuses below 400 get this far, such as 204, and are refused too.
        if (status != status_ok) fail("status " + std::to_string(status));
    }

    [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error(request_.url + ": " + why); }

    const HttpRequest& request_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::string body_;
    Clock::time_point last_heard_ = Clock::now();
};

}  // namespace

std::string http_get(const HttpRequest& request) { return Transfer(request).run(); }

bool is_http_url(std::string_view address) { return address.starts_with("http://") || address.starts_with("https://"); }

}  // namespace tt
