/*
 * Finds the positions in a paragraph where a new line may start. breaks looks at each pair of
 * neighbours, first for what forbids a break and then for what allows one. Thai word starts are
 * worked out beforehand with libthai, whose dictionary is loaded at the first paragraph that holds
 * Thai.
 */
#include "engine/text/line_breaker.h"

#include <hb.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace tt {
namespace {

// These stay on the line of the word before them even after a space, as French and Thai put one there.
constexpr std::u32string_view never_first = U" !?:;,.)]»%…ๆฯ؟،।！？：；，。、）」』》”’ー";
constexpr std::u32string_view never_last = U"([«¿¡（「『《“‘";

bool among(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }
bool is_thai(char32_t c) { return c >= 0x0e01 && c <= 0x0e5b; }
// Chinese characters, kana and their full-width punctuation.
bool is_ideographic(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff60); }

bool may_break_between(char32_t before, char32_t after) {
    return before == U' ' || before == U'-' || is_ideographic(before) || is_ideographic(after);
}

}  // namespace

bool is_mark(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    // Format characters include the invisible joiners, which must not be parted from their letter.
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

LineBreaker::~LineBreaker() {
    if (thai_) th_brk_delete(thai_);
}

// "ab cd" gives 3 and 5: the space stays at the end of the first line. An empty paragraph gives
// just 0.
std::vector<std::size_t> LineBreaker::breaks(std::u32string_view paragraph) {
    const std::vector<int> thai_words = thai_word_starts(paragraph);
    std::vector<std::size_t> found;
    for (std::size_t at = 1; at < paragraph.size(); ++at) {
        const char32_t before = paragraph[at - 1];
        const char32_t after = paragraph[at];
        // This must come before the permissions: in "Oui !" the space would allow a break, but the
        // mark after it forbids one.
        if (among(never_first, after) || among(never_last, before) || is_mark(after)) continue;
        // The search needs ascending positions, which is the order libthai reports them in.
        const bool new_thai_word = is_thai(after) && std::ranges::binary_search(thai_words, static_cast<int>(at));
        if (new_thai_word || may_break_between(before, after)) found.push_back(at);
    }
    found.push_back(paragraph.size());
    return found;
}

std::vector<int> LineBreaker::thai_word_starts(std::u32string_view paragraph) {
    if (std::ranges::none_of(paragraph, is_thai)) return {};
    // The flag is set even if loading fails, so the fault is logged once and Thai then breaks only
    // by the general rules.
    if (!std::exchange(has_looked_for_thai_, true)) {
        thai_ = th_brk_new(thai_dictionary_.c_str());
        if (!thai_) log_.fault("missing or damaged word list " + thai_dictionary_.string());
    }
    if (!thai_) return {};

    const std::wstring wide(paragraph.begin(), paragraph.end());
    std::vector<int> starts(paragraph.size());
    // Shrinks the list to the positions found; a negative result counts as none.
    starts.resize(std::max(0, th_brk_wc_find_breaks(thai_, wide.c_str(), starts.data(), starts.size())));
    return starts;
}

}  // namespace tt
