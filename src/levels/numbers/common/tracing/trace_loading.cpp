#include "engine/storage/storage.h"
#include "levels/numbers/common/tracing/trace.h"

// Apart from the format, which the baker shares and which needs no files.
namespace tt {

Trace load_trace(const std::filesystem::path& assets, std::string_view name) {
    const auto text = read_whole_file(assets / trace_file(name));
    if (!text) throw BadTrace("no file");
    return parse_trace(*text);
}

}  // namespace tt
