/*
 * Fetches the remote values once, applies them or leaves the defaults, and in both cases signals
 * `settled` before it destroys itself.
 */
#include "core/remote_config.h"

#include "core/remote.h"
#include "platform/platform.h"

namespace tt {

void RemoteConfigLoader::on_create() {
    persistent = true;
    // Listening comes before the fetch, so that an early answer is not missed.
    listen<RemoteValuesFetched>([this](const auto& answer) { on_answer(answer); });
    log_debug(game(), "remote config defaults :" + state<Remote>().text());
    platform().remote_values->fetch();
}

void RemoteConfigLoader::on_answer(const RemoteValuesFetched& answer) {
    // A running timer means that a good answer is already stored and about to be applied; later
    // ones must not replace it.
    if (take_timer_.running()) return;
    if (answer.error.empty()) {
        answer_ = answer;
        take_timer_.start(1);
    } else {
        game().log.warning(answer.error);
        log_debug(game(), "remote config fetch error, defaults loaded");
        finish();
    }
}

void RemoteConfigLoader::take_values() {
    auto& remote = state<Remote>();
    for (const auto& [key, value] : answer_.values) remote.set(key, value);
    // Set before finish(), so that listeners to `settled` can tell fetched values from defaults.
    remote.values_arrived = true;
    log_debug(game(), "remote config fetch success");
    log_debug(game(), remote.text());
    finish();
}

void RemoteConfigLoader::finish() {
    state<Remote>().settled();
    destroy();
}

}  // namespace tt
