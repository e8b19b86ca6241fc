#pragma once

#include "core/actor.h"
#include "platform/remote_values.h"

namespace tt {

// Asks the service for the `Remote` values, takes its first answer, and goes.
class RemoteConfigLoader : public Actor {
    OBJECT_TYPE(RemoteConfigLoader, Actor, "remote_config");

    void on_create() override;

private:
    void on_answer(const RemoteValuesFetched& answer);
    void take_values();
    void finish();

    RemoteValuesFetched answer_;
    Timer take_timer_{this, &RemoteConfigLoader::take_values};
};

}  // namespace tt
