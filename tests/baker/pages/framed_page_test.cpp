/*
 * Fills a small frame with a language and a body and checks the finished page. The title comes
 * from the body's h1 and the direction from the language, so callers pass neither.
 */
#include "baker/pages/framed_page.h"

#include <gmock/gmock.h>

namespace tt::bake {
namespace {

constexpr std::string_view frame = R"(<html lang="{language}" dir="{direction}"><title>{title}</title>{body}</html>)";

TEST(FramedPage, TakesItsTitleFromItsHeadingAndItsDirectionFromItsLanguage) {
    EXPECT_EQ(
        framed_page(frame, "de", "<h1>Tallytail: Datenschutz</h1><p>x</p>"),
        R"(<html lang="de" dir="ltr"><title>Tallytail: Datenschutz</title><h1>Tallytail: Datenschutz</h1><p>x</p></html>)");
    EXPECT_THAT(framed_page(frame, "ar", "<h1>t</h1>"), testing::StartsWith(R"(<html lang="ar" dir="rtl">)"));
}

TEST(FramedPage, RefusesABodyWithoutAHeadingAndAFrameWithoutItsFields) {
    EXPECT_THROW(framed_page(frame, "en", "<p>no title</p>"), std::runtime_error);
    // This body is fine; it is the frame that lacks the language, direction and title.
    EXPECT_THROW(framed_page("<html>{body}</html>", "en", "<h1>t</h1>"), std::runtime_error);
}

}  // namespace
}  // namespace tt::bake
