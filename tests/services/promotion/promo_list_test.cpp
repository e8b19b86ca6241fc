/*
 * Feeds literal links and JSON answers straight to the promo helpers, with no server or running
 * game. The link tests cover how a bundle is cut out, how the game's own identifier goes in and
 * which links lead to a playable. The list test covers which parsed answers yield a list at all. A
 * failing table row prints its input.
 */
#include "services/promotion/promo_list.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(PromoLinks, TheBundleIsCutFromTheFirstIdentifierUpToTheNextParameter) {
    // The cut ends at the next & or at the end of the link. A link without an identifier is kept
    // from its start but still cut there, so game?a=1&b=2 leaves game?a=1.
    const struct {
        std::string_view link;
        std::string_view bundle;
    } cases[] = {
        {"https://play.example/store/apps/details?id=com.tarnwick.pelk&hl=en", "com.tarnwick.pelk"},
        {"market://details?id=com.tarnwick.pelk", "com.tarnwick.pelk"},
        {"https://a.example/?x=com.one&y=com.two", "com.one"},
        {"https://example.org/game", "https://example.org/game"},
        {"https://example.org/game?a=1&b=2", "https://example.org/game?a=1"},
    };
    for (const auto& [link, bundle] : cases) EXPECT_EQ(extract_bundle(link), bundle) << link;
}

TEST(PromoLinks, OnlyTheLastBundleWordTakesOurIdentifier) {
    // The word in the path must survive, since replacing it would change the address itself.
    EXPECT_EQ(with_own_bundle("https://s.example/bundle/go?from=bundle"),
              "https://s.example/bundle/go?from=com.tarnwick.corvello");
    EXPECT_EQ(with_own_bundle("https://s.example/go"), "https://s.example/go");
    EXPECT_TRUE(leads_to_playable("market://details?id=com.tarnwick.pelk"));
    EXPECT_TRUE(leads_to_playable("https://x.example/com.tarnwick.halvory"));
    EXPECT_FALSE(leads_to_playable("https://x.example/com.tarnwick.other"));
}

TEST(PromoLists, AListNeedsItsTimesAndAnArrayOfPromos) {
    // An empty ads array is fine, but both times must be there and sec must be a number, so a
    // quoted "6" is refused.
    const struct {
        const char* answer;
        bool usable;
    } cases[] = {
        {R"({"sec": 6, "pause": 20, "ads": []})", true},
        {R"({"sec": 6, "pause": 20, "ads": [{"img": "https://i.example/0.png", "link": "https://g.example"}]})", true},
        {R"({"pause": 20, "ads": []})", false},
        {R"({"sec": 6, "ads": []})", false},
        {R"({"sec": 6, "pause": 20})", false},
        {R"({"sec": 6, "pause": 20, "ads": {}})", false},
        {R"({"sec": "6", "pause": 20, "ads": []})", false},
        {R"([1, 2])", false},
    };
    for (const auto& [answer, usable] : cases) {
        EXPECT_EQ(PromoList::from(nlohmann::json::parse(answer)).has_value(), usable) << answer;
    }
}

}  // namespace
}  // namespace tt
