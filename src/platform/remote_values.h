#pragma once

#include <map>
#include <memory>
#include <string>

namespace tt {

class MessageQueue;

struct RemoteValuesFetched {
    std::map<std::string, double, std::less<>> values;  // a key that is not here keeps its default
    std::string error;                                  // empty on success
};

// The remote-configuration service.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    // Always answers with one RemoteValuesFetched, within three seconds.
    virtual void fetch() = 0;
};

// `source` is a file or web address that holds one JSON object; without one, every default stands.
std::unique_ptr<RemoteValues> make_remote_values(std::string source, MessageQueue& messages);

}  // namespace tt
