/*
 * Computes the value of an expression while reading it once from left to right, without building a
 * tree. Inside Parser, choice() reads `?:`, chain() the operators between two values, and
 * operand() a single value, which may hold further choices in brackets or in a call. Values travel
 * as text; operate() and call() convert them to numbers or colours where needed and back again.
 * The `live` flag is handed down through these methods, so that a skipped part is still checked
 * for its form but looks nothing up and calculates nothing.
 */
#include "baker/language/expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>

#include "baker/jobs/job.h"
#include "baker/language/words.h"
#include "engine/base/numbers.h"

namespace tt::bake {
namespace {

using Values = std::vector<std::string>;

constexpr double usual_shade = 0.3;

std::string truth(bool value) { return value ? "1" : "0"; }
// Takes the sign of `b`, unlike std::fmod: -1 and 3 give -1 - (-1 * 3) = 2. With `b` at zero the
// result is not a number, which from_number() turns into a Fault.
double floored_remainder(double a, double b) { return a - std::floor(a / b) * b; }
std::string joined(const Values& values) { return std::accumulate(values.begin(), values.end(), std::string()); }

// The first value alone decides whether this mixes colours or numbers. Adding 0.5 before the cast
// rounds to the nearest step: halfway between #000 and #fff is 127.5, which becomes 128, or
// "#808080".
std::string mix(const std::string& a, const std::string& b, double share) {
    if (!a.starts_with('#')) return from_number(lerp(to_number(a), to_number(b), share));
    const auto channel = [&](std::uint8_t Colour::*member) {
        return static_cast<std::uint8_t>(clamp(lerp(to_colour(a).*member, to_colour(b).*member, share), 0, 255) + 0.5);
    };
    return from_colour({channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue)});
}

// From 0 up to 1.
double chance(const Values& seeds) {
    // The arguments are the only seeds, so the same call gives the same number on each run. To get
    // another one, a caller adds or changes an argument.
    Fingerprint digest("random", 1);
    for (const std::string& seed : seeds) digest.add(seed);
    // Six hex digits reach 0xffffff at most, so the result stays below 1; "800000" gives 0.5.
    return static_cast<double>(std::stoul(digest.text().substr(0, 6), nullptr, 16)) / 0x1000000;
}

std::string call(const std::string& function, const Values& values, const Variables& variables) {
    // Checks the index on each access, so a missing argument becomes a Fault that names the
    // function.
    const auto text = [&](std::size_t index) -> const std::string& {
        if (index >= values.size()) throw Fault(function + "() needs more arguments");
        return values[index];
    };
    const auto number = [&](std::size_t index) { return to_number(text(index)); };
    const auto shade = [&] { return values.size() > 1 ? number(1) : usual_shade; };

    if (function == "darker") return mix(text(0), "#000", shade());
    if (function == "lighter") return mix(text(0), "#fff", shade());
    if (function == "mix") return mix(text(0), text(1), number(2));
    if (function == "random") return from_number(lerp(number(0), number(1), chance(values)));
    // Builds the name from parts: var('size_', n) with n at 3 looks up size_3.
    if (function == "var") return variables.get(joined(values));
    if (function == "sin") return from_number(std::sin(radians(number(0))));
    if (function == "cos") return from_number(std::cos(radians(number(0))));
    if (function == "abs") return from_number(std::abs(number(0)));
    if (function == "floor") return from_number(std::floor(number(0)));
    if (function == "round") return from_number(std::round(number(0)));
    if (function == "sqrt") return from_number(std::sqrt(number(0)));
    if (function == "min") return from_number(std::min(number(0), number(1)));
    if (function == "max") return from_number(std::max(number(0), number(1)));
    if (function == "pick") {
        // The first argument is an index that wraps around the others: pick(4, 'a', 'b', 'c') has
        // 3 choices, 4 leaves 1, and text(2) is "b"; an index of -1 gives "c". Without choices,
        // the lower bound of 1 avoids a division by zero and text(1) throws the Fault.
        const double choices = std::max(1.0, static_cast<double>(values.size()) - 1);
        return text(1 + static_cast<std::size_t>(floored_remainder(std::floor(number(0)), choices)));
    }
    throw Fault("unknown function " + in_quotes(function));
}

std::string operate(std::string_view sign, const std::string& left, const std::string& right) {
    if (sign == "&&") return truth(is_true(left) && is_true(right));
    if (sign == "||") return truth(is_true(left) || is_true(right));
    if (sign == "==" || sign == "!=") {
        // Compares as numbers if the left side is one, so 1.0 equals 1, and a number never equals
        // other text. Otherwise the texts must be the same.
        const bool same = as_number(left) ? as_number(left) == as_number(right) : left == right;
        return truth(same == (sign == "=="));
    }
    // From here on both sides must be numbers; `+` does not join texts.
    const double a = to_number(left);
    const double b = to_number(right);
    if (sign == "<") return truth(a < b);
    if (sign == "<=") return truth(a <= b);
    if (sign == ">") return truth(a > b);
    if (sign == ">=") return truth(a >= b);
    if (sign == "+") return from_number(a + b);
    if (sign == "-") return from_number(a - b);
    if (sign == "*") return from_number(a * b);
    // A division by zero ends as a Fault in from_number().
    return from_number(sign == "/" ? a / b : floored_remainder(a, b));
}

struct Operator {
    std::string_view sign;
    // The greater, the tighter it binds.
    int strength;
};
// The first sign that fits is taken, so "<=" and ">=" must stand before "<" and ">". Otherwise
// "a<=b" would be read as "<" followed by "=b".
constexpr std::array<Operator, 13> operators{{{"||", 1},
                                              {"&&", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {"<=", 3},
                                              {">=", 3},
                                              {"<", 3},
                                              {">", 3},
                                              {"+", 4},
                                              {"-", 4},
                                              {"*", 5},
                                              {"/", 5},
                                              {"%", 5}}};

// Evaluates as it reads. A branch that is not taken is read with `live` off, so it may name what does not exist.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    std::string whole() {
        const std::string value = choice(true);
        skip_space();
        if (!rest_.empty()) throw Fault("unexpected " + in_quotes(rest_));
        return value;
    }

private:
    // Both branches are read, since the text after them can only be found that way, but at most
    // one is live. As each branch is a choice itself, "a ? b : c ? d : e" groups to the right.
    std::string choice(bool live) {
        const std::string condition = chain(1, live);
        if (!take("?")) return condition;
        const bool taken = is_true(condition);
        const std::string yes = choice(live && taken);
        expect(":");
        const std::string no = choice(live && !taken);
        return taken ? yes : no;
    }

    // Reads operators of at least the strength `weakest`. The right side is read one strength
    // higher, so equal operators group to the left: 7-2-1 becomes 5-1, then 4. In 1+2*3 the right
    // side of "+" takes in the stronger "*" and yields 6, so the sum is 7.
    std::string chain(int weakest, bool live) {
        std::string left = operand(live);
        while (true) {
            // The test itself removes the sign from the text. Strength is checked first, so that a
            // weaker sign is left for the caller.
            const auto next = std::ranges::find_if(operators, [&](const Operator& candidate) {
                return candidate.strength >= weakest && take(candidate.sign);
            });
            if (next == operators.end()) return left;
            // True on the left settles "||", and false settles "&&". The right side is then read
            // without being live, and the empty text it may return does not change the result.
            const bool decided = next->sign == (is_true(left) ? "||" : "&&");
            const std::string right = chain(next->strength + 1, live && !decided);
            if (live) left = operate(next->sign, left, right);
        }
    }

    std::string operand(bool live) {
        // Binds tighter than the operators in the table: "!a == b" compares the negated a with b.
        if (take("!")) return truth(!is_true(operand(live)));
        if (take("-")) {
            const std::string value = operand(live);
            return live ? from_number(-to_number(value)) : "";
        }
        if (take("(")) return closed_by(")", choice(live));
        // Must be tried before the lone "$" below, which would otherwise eat its first letter.
        if (take("${")) return closed_by("}", choice(live));
        if (take("'")) return closed_by("'", take_while([](char letter) { return letter != '\''; }));
        if (take("#")) return "#" + take_while(is_name_letter);
        // The dollar sign is optional here: "$n" and "n" mean the same.
        take("$");
        const std::string word = take_while([](char letter) { return is_name_letter(letter) || letter == '.'; });
        if (word.empty()) throw Fault("a value is missing");
        if (as_number(word)) return word;
        if (!take("(")) return live ? variables_.get(word) : "";
        // A call needs at least one argument; "f()" fails because operand() finds no value before
        // the bracket.
        Values arguments{choice(live)};
        while (take(",")) arguments.push_back(choice(live));
        expect(")");
        return live ? call(word, arguments, variables_) : "";
    }

    // The value is read while the arguments of this call are evaluated, so the sign is expected
    // after it.
    std::string closed_by(std::string_view sign, std::string value) {
        expect(sign);
        return value;
    }

    void skip_space() {
        take_while([](unsigned char letter) { return std::isspace(letter); });
    }

    bool take(std::string_view sign) {
        skip_space();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) throw Fault(in_quotes(sign) + " is missing");
    }

    template <typename Test>
    std::string take_while(Test belongs) {
        // Copied before the prefix goes, because its length is needed to remove it.
        const std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::string evaluate_expression(std::string_view expression, const Variables& variables) {
    try {
        return Parser(expression, variables).whole();
    } catch (const Fault& fault) {
        // Adds the whole expression, since the inner Fault knows only the part that failed.
        throw Fault(fault.what() + (" in " + in_quotes(expression)));
    }
}

// Empty text and zero in any spelling, such as "0.0", are false. Text that is not a number is
// true, even the word "false".
bool is_true(std::string_view value) { return !value.empty() && as_number(value) != 0.0; }

// The cast matters because isalnum() is undefined for negative values, which bytes beyond ASCII
// may have as char.
bool is_name_letter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

}  // namespace tt::bake
