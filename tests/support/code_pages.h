#pragma once

#include <unistd.h>

#include "engine/base/library_code.h"

namespace tt {

// Reads every page of the code, as running all of it would.
inline void run_through(const LibraryCode& code) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (const CodeSpan& span : code.spans()) {
        for (std::size_t at = 0; at < span.bytes; at += page) {
            const volatile std::byte* read = span.start + at;
            static_cast<void>(*read);
        }
    }
}

// The tests are linked with the library that the digests come from, whose code is 2.5 MB.
inline constexpr std::string_view digest_library = "libcrypto";

}  // namespace tt
