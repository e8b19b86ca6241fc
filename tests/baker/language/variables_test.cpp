/*
 * Substitutes names and expressions in short texts, comparing the results with expected strings or
 * expecting a Fault.
 */
#include "baker/language/variables.h"

#include <gtest/gtest.h>

#include "baker/jobs/job.h"

namespace tt::bake {
namespace {

const Variables variables{{{"n", "7"}, {"side", "left"}, {"colour_7", "#804020"}}};

TEST(Variables, FillInNamesAndExpressions) {
    // The remainder takes the sign of the divisor, so -8 % 3 is 1. An index for pick wraps round:
    // 7 of three choices is 1, 'b', and -1 is the last. Names in a branch that is not taken are
    // not looked up. Equal arguments give random the same result.
    const std::pair<const char*, const char*> cases[] = {
        {"num_$n.$side", "num_7.left"},
        {"${1 + n * 2 - 10 / 4 - 1}", "11.5"},
        {"${-(n + 1) % 3} ${0.1 + 0.2} ${-0}", "1 0.3 0"},
        {"${n >= 7 && side == 'left' ? 'a b' : unknown}", "a b"},
        {"${n < 7 && unknown || !0}", "1"},
        {"${pick(n, 'a', 'b', 'c')}${pick(-1, 'a', 'b', 'c')}", "bc"},
        {"${darker(var('colour_', n), 0.5)} ${mix(#000, #fff, 0.2)}", "#402010 #333333"},
        {"${random(0, 9, n) == random(0, 9, n)}${random(0, 9, n) == random(0, 9, 8)}", "10"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(variables.substitute(text), expected) << text;
}

TEST(Variables, RejectWhatTheyCannotWorkOut) {
    for (const char* text : {"$m", "${n", "${n +}", "${(n}", "${n n}", "${side * 2}", "${1 / 0}", "${pick(1)}",
                             "${what(1)}", "${darker('red')}"})
        EXPECT_THROW(variables.substitute(text), Fault) << text;
}

}  // namespace
}  // namespace tt::bake
