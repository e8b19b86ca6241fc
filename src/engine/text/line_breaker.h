#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

struct _ThBrk;

namespace tt {

class Log;

// Says where a line may end: after spaces and hyphens, between Chinese characters, and between Thai words, which are
// written without spaces and take a dictionary to tell apart.
class LineBreaker {
public:
    LineBreaker(std::filesystem::path thai_dictionary, Log& log)
        : thai_dictionary_(std::move(thai_dictionary)), log_(log) {}
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;
    ~LineBreaker();

    // Ascending positions at which a new line may start. The last one is the paragraph's end.
    std::vector<std::size_t> breaks(std::u32string_view paragraph);

private:
    std::vector<int> thai_word_starts(std::u32string_view paragraph);

    std::filesystem::path thai_dictionary_;
    Log& log_;
    bool has_looked_for_thai_ = false;
    _ThBrk* thai_ = nullptr;
};

// Whether the character belongs to the one before it, as an accent or a vowel sign does.
bool is_mark(char32_t character);

}  // namespace tt
