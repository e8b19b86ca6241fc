#pragma once

#include "core/actor.h"
#include "platform/remote_values.h"

namespace tt {

// Asks the service for the `Remote` values, takes its first answer, and goes.
class remote_config : public Actor {
    OBJECT_TYPE(remote_config, Actor);

    void on_create() override;

private:
    void on_answer(const RemoteValuesFetched& answer);
    void take_values();
    void finish();

    RemoteValuesFetched answer_;
    Timer take_timer_{this, &remote_config::take_values};
};

}  // namespace tt
