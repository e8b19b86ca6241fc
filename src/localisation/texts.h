#pragma once

#include <span>
#include <string_view>

// What dialogs and the parents' screens say. A language code without a text of its own gets the English one.
namespace tt {

struct Translation {
    std::string_view code;
    std::string_view text;
};

// English stands first in every list of translations.
std::string_view translate(std::span<const Translation> translations, std::string_view code);

enum class Phrase {
    quit_question,
    yes,
    other_games,
    rate_question,
    rate_it,
    rate_this_game,
    write_a_letter,
    thank_you,
    new_numbers,
    play_now,
};
std::string_view _all_text(Phrase phrase, std::string_view code);

enum class LegalPage { terms, privacy };
// The caption of the link to that page.
std::string_view url_text(LegalPage page, std::string_view code);

std::string_view render_no_connection(std::string_view code);

}  // namespace tt
