/*
 * Holds the translated texts, the fonts and the shipped pages against one another. texts_in()
 * gathers one language's texts in a fixed order, so that two languages can be compared place by
 * place. The last test pins what a language gets where it has no text of its own.
 */
#include "localisation/texts.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/text/typesetter.h"
#include "localisation/languages.h"

namespace tt {
namespace {

std::vector<std::string_view> texts_in(std::string_view code) {
    std::vector texts{url_text(LegalPage::terms, code), url_text(LegalPage::privacy, code), render_no_connection(code)};
    // Covers every phrase only while new_numbers is the last of them.
    for (int i = 0; i <= static_cast<int>(Phrase::new_numbers); ++i) texts.push_back(_all_text(Phrase{i}, code));
    return texts;
}

TEST(Texts, EveryLanguageHasItsOwnOfEachAndTheFontsHaveTheirLetters) {
    Log log;
    Typesetter typesetter(TALLYTAIL_ASSETS "/fonts", log);
    const auto in_english = texts_in("en");
    for (const std::string_view code : pack_codes) {
        const auto texts = texts_in(code);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // English must stay out of pack_codes, or it would be compared with itself and fail.
            EXPECT_NE(texts[i], in_english[i]) << code;
            EXPECT_EQ(typesetter.layout(texts[i], {}).missing, U"") << texts[i];
        }
    }
    for (const char* code : {"ja", "he", "ko"})
        EXPECT_EQ(typesetter.layout(render_no_connection(code), {}).missing, U"");
}

TEST(Texts, ChineseUsesFullWidthPunctuation) {
    for (const std::string_view text : texts_in("zh")) EXPECT_EQ(text.find_first_of("!?,."), text.npos) << text;
}

TEST(Texts, EveryLanguageHasItsTermsAndItsPrivacyPage) {
    for (const std::string_view code : pack_codes) {
        for (const char* page : {"terms", "privacy"}) {
            std::ifstream file(fmt::format("{}/pages/{}/{}.html", TALLYTAIL_ASSETS, code, page));
            std::ostringstream html;
            html << file.rdbuf();
            // A missing page reads as an empty text and fails here too.
            EXPECT_NE(html.str().find(fmt::format("<html lang=\"{}\"", code)), std::string::npos)
                << code << ' ' << page;
        }
    }
}

TEST(Texts, ALanguageWithoutItsOwnGetsEnglish) {
    EXPECT_EQ(texts_in("XX"), texts_in("en"));
    EXPECT_EQ(_all_text(Phrase::yes, "de"), "Ja");
    // The fallback goes text by text: Dutch lacks this phrase but has its own name for the privacy
    // page.
    EXPECT_EQ(_all_text(Phrase::yes, "nl"), "Yes");
    EXPECT_EQ(url_text(LegalPage::privacy, "nl"), "Privacybeleid");
    EXPECT_EQ(picture_language("de"), "en");
    EXPECT_EQ(language_number("vi"), 20);
    EXPECT_EQ(language_number("XX"), language_number("en"));
}

}  // namespace
}  // namespace tt
