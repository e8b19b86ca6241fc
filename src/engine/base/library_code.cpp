/*
 * Finds where a loaded library's executable pages lie in memory and hands those pages back on
 * request. The constructor reads the process's list of mappings once through find_code, then takes
 * a handle on the library. Spans are kept only if that handle is had, so give_back works on code
 * that cannot be unloaded meanwhile. Outside Linux the object stays empty and give_back does
 * nothing.
 */
#include "engine/base/library_code.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef __linux__
#include <dlfcn.h>
#include <sys/mman.h>
#endif

namespace tt {
namespace {

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::string file;
};

// A line of the list: "start-end permissions offset device inode file".
Mapping read_mapping(const std::string& line) {
    Mapping mapping;
    std::istringstream fields(line);
    std::string span, offset, device, inode;
    fields >> span >> mapping.permissions >> offset >> device >> inode >> mapping.file;
    const auto dash = span.find('-');
    if (dash == std::string::npos) return {};
    std::from_chars(span.data(), span.data() + dash, mapping.start, 16);
    // A number that cannot be read stays 0, and find_code drops a span whose end is not past its
    // start.
    std::from_chars(span.data() + dash + 1, span.data() + span.size(), mapping.end, 16);
    return mapping;
}

}  // namespace

FoundCode find_code(std::istream& mappings, std::string_view file_name_start) {
    FoundCode found;
    if (file_name_start.empty()) return found;
    for (std::string line; std::getline(mappings, line);) {
        // This quick search of the raw line spares parsing most others. The folder may hold the
        // text too, so the bare file name is tested below.
        if (line.find(file_name_start) == std::string::npos) continue;
        const Mapping mapping = read_mapping(line);
        if (!std::filesystem::path(mapping.file).filename().string().starts_with(file_name_start)) continue;
        // Only code: pages written since they were read, as relocations and data are, would be lost.
        if (mapping.permissions != "r-xp" || mapping.end <= mapping.start) continue;
        if (found.file.empty()) found.file = mapping.file;
        if (mapping.file != found.file) continue;
        found.spans.push_back({reinterpret_cast<std::byte*>(mapping.start), mapping.end - mapping.start});
    }
    return found;
}

LibraryCode::LibraryCode(std::string_view file_name_start) {
#ifdef __linux__
    if (file_name_start.empty()) return;
    std::ifstream mappings("/proc/self/maps");
    FoundCode found = find_code(mappings, file_name_start);
    if (found.spans.empty()) return;
    // RTLD_NOLOAD gives a handle only if the library is loaded already, and adds a reference that
    // the destructor gives up.
    library_ = dlopen(found.file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library_) spans_ = std::move(found.spans);
#endif
}

LibraryCode::~LibraryCode() {
#ifdef __linux__
    if (library_) dlclose(library_);
#endif
}

void LibraryCode::give_back() const {
#ifdef __linux__
    for (const CodeSpan& span : spans_) madvise(span.start, span.bytes, MADV_DONTNEED);
#endif
}

}  // namespace tt
