#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

struct CodeSpan {
    std::byte* start = nullptr;
    std::size_t bytes = 0;
};

// The file of the first library whose file name begins so, in a list of the process's mappings as the system gives
// it, and the spans of its code there.
struct FoundCode {
    std::string file;
    std::vector<CodeSpan> spans;
};
FoundCode find_code(std::istream& mappings, std::string_view file_name_start);

// The code of a loaded library. Its pages can go back to the system at any time: they were never written, so the
// system reads them back from the library's file, already in its cache, when they run again. That costs far less
// than the fresh pages that the heap's free ones come back as, which must be cleared.
class LibraryCode {
public:
    // Nothing if no loaded library's file name begins so.
    explicit LibraryCode(std::string_view file_name_start);
    ~LibraryCode();
    LibraryCode(const LibraryCode&) = delete;
    LibraryCode& operator=(const LibraryCode&) = delete;

    void give_back() const;
    const std::vector<CodeSpan>& spans() const { return spans_; }

private:
    std::vector<CodeSpan> spans_;
    void* library_ = nullptr;  // held open, so that its code stays where the spans say
};

}  // namespace tt
