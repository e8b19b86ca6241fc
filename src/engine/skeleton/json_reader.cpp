/*
 * Parses JSON in one pass into a flat list of nodes, and answers questions by walking that list. A
 * node comes before those it holds and notes where they end, so a whole value can be skipped in
 * one step. Texts stay in the source as ranges and are unescaped only when needed. Values are
 * light positions in the document, checked for their kind when used. Broken input and wrong kinds
 * both throw.
 */
#include "engine/skeleton/json_reader.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace tt {
namespace {

// Bounds the recursion, and so the stack. The outermost value is at depth 0.
constexpr int most_depth = 64;
// Positions are stored in 32 bits. A node takes at least one character of text, so node indexes
// fit as well.
constexpr std::size_t largest_text = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t bytes_per_node_guess = 24;  // as baked skeletons have 12 to 55

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code must be at most 0x10ffff. As an example, 0x20ac takes the third branch and becomes the
// bytes e2 82 ac.
void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// `text` holds a text's inside whose escapes were checked when it was read.
std::string unescaped(std::string_view text) {
    std::string out;
    // Enough for the whole result, as an escape is longer than the bytes it stands for.
    out.reserve(text.size());
    const auto four_hex = [&](std::size_t at) {
        std::uint32_t code = 0;
        for (std::size_t i = at; i < at + 4; ++i) code = code << 4 | hex_digit(text[i]);
        return code;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            out += text[at];
            continue;
        }
        // There is a character to step to, because read_text refuses a text that ends in a lone
        // backslash.
        const char escaped = text[++at];
        if (escaped != 'u') {
            // The two strings pair up by position.
            constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            out += to[from.find(escaped)];
            continue;
        }
        std::uint32_t code = four_hex(at + 1);
        // Now at the last hex digit; the loop steps past it.
        at += 4;
        // A code beyond 16 bits is written as two halves. The pair d83d and de00 gives 0x10000 +
        // 0xf400 + 0x200 = 0x1f600. The reader checks only the digits, so an unpaired half is
        // found here, when the text is asked for.
        if (code >= 0xd800 && code < 0xdc00) {
            require(at + 6 < text.size() && text[at + 1] == '\\' && text[at + 2] == 'u', "a text has a broken escape");
            // The digits need no check of their own: a backslash right after a complete escape
            // starts another, which the reader has checked.
            const std::uint32_t low = four_hex(at + 3);
            require(low >= 0xdc00 && low < 0xe000, "a text has a broken escape");
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
            at += 6;
        } else {
            require(code < 0xdc00 || code >= 0xe000, "a text has a broken escape");
        }
        append_utf8(out, code);
    }
    return out;
}

}  // namespace

// Reads the text from the start, adding each value's node before those it holds.
class JsonReading {
public:
    using Node = JsonDocument::Node;
    using Kind = JsonDocument::Kind;

    JsonReading(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    void read_document() {
        require(text_.size() <= largest_text, "it is too large");
        // A text of 2400 bytes reserves 101 nodes. A poor guess only costs memory or a regrowth.
        nodes_.reserve(text_.size() / bytes_per_node_guess + 1);
        read_value(0);
        skip_space();
        // A document is one value; only white space may follow it.
        require(at_ == text_.size(), "it goes on after its end");
    }

private:
    bool ended() const { return at_ >= text_.size(); }
    // The zero at the end matches none of the characters looked for, so callers can test without
    // asking whether the text has ended.
    char peek() const { return ended() ? '\0' : text_[at_]; }

    void skip_space() {
        while (!ended() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) ++at_;
    }

    // Skips white space even when the character does not match, and steps past the character only
    // when it does.
    bool take(char c) {
        skip_space();
        if (peek() != c) return false;
        ++at_;
        return true;
    }

    void expect(char c, const char* fault) { require(take(c), fault); }

    // Gives an index rather than a reference, since adding further nodes may move the list.
    std::uint32_t add(Kind kind) {
        nodes_.push_back({.kind = kind});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }

    // Called once all that the node holds has been added, so the end is the index of whatever
    // follows it.
    void close(std::uint32_t node) { nodes_[node].end = static_cast<std::uint32_t>(nodes_.size()); }

    void read_value(int depth) {
        require(depth <= most_depth, "it nests too deeply");
        skip_space();
        require(!ended(), "it ends too soon");
        switch (peek()) {
            case '[': return read_list(depth);
            case '{': return read_object(depth);
            case '"': return read_text();
            case 't': return read_word("true", Kind::boolean);
            case 'f': return read_word("false", Kind::boolean);
            case 'n': return read_word("null", Kind::null);
            // Whatever starts no other value lands here, and is refused unless it is a number.
            default: return read_number();
        }
    }

    // For [1,[2,3]] this makes five nodes: the outer list at 0 with count 2 and end 5, the 1 at 1,
    // the inner list at 2 with end 5, and its items at 3 and 4. A comma must be followed by a
    // value, so [1,] is refused.
    void read_list(int depth) {
        const std::uint32_t list = add(Kind::list);
        ++at_;
        if (!take(']')) {
            do {
                read_value(depth + 1);
                ++nodes_[list].count;
            } while (take(','));
            expect(']', "a list is not closed");
        }
        close(list);
    }

    // The count is of pairs. A key takes exactly one node, so its value is always the next one;
    // find relies on this. A repeated key is stored again, not refused.
    void read_object(int depth) {
        const std::uint32_t object = add(Kind::object);
        ++at_;
        if (!take('}')) {
            do {
                skip_space();
                require(peek() == '"', "an object's key is not a text");
                read_text();
                expect(':', "an object's key has no value");
                read_value(depth + 1);
                ++nodes_[object].count;
            } while (take(','));
            expect('}', "an object is not closed");
        }
        close(object);
    }

    void read_text() {
        const std::uint32_t node = add(Kind::text);
        // Steps past the opening quote, so the stored range holds only the inside.
        const std::size_t start = ++at_;
        bool has_escapes = false;
        for (;; ++at_) {
            require(!ended(), "a text is not closed");
            const char c = text_[at_];
            if (c == '"') break;
            // Without the cast, bytes above 0x7f would be negative where char is signed, and UTF-8
            // letters would be refused.
            require(static_cast<unsigned char>(c) >= 0x20, "a text holds a control character");
            if (c != '\\') continue;
            has_escapes = true;
            // Steps onto the escaped character here, so an escaped quote does not end the text.
            require(++at_ < text_.size(), "a text is not closed");
            if (text_[at_] == 'u') {
                for (int i = 0; i < 4; ++i)
                    require(++at_ < text_.size() && hex_digit(text_[at_]) >= 0, "a text has a broken escape");
            } else {
                require(std::string_view("\"\\/bfnrt").find(text_[at_]) != std::string_view::npos,
                        "a text has a broken escape");
            }
        }
        nodes_[node].text_at = static_cast<std::uint32_t>(start);
        nodes_[node].text_size = static_cast<std::uint32_t>(at_ - start);
        nodes_[node].has_escapes = has_escapes;
        ++at_;
        close(node);
    }

    void read_word(std::string_view word, Kind kind) {
        require(text_.substr(at_, word.size()) == word, "it holds a word that is not JSON");
        const std::uint32_t node = add(kind);
        // Only "true" leaves 1; "false" and "null" leave 0.
        nodes_[node].whole = word == "true";
        at_ += word.size();
        close(node);
    }

    void skip_digits() {
        require(is_digit(peek()), "a number is malformed");
        while (is_digit(peek())) ++at_;
    }

    // Finds the extent by the JSON grammar first, then converts exactly that range. A whole number
    // without a sign is kept as an integer, so that large ones stay exact; the others become a
    // double.
    void read_number() {
        const std::size_t start = at_;
        const bool negative = peek() == '-';
        at_ += negative;
        // Nothing may follow a leading zero directly: of 01 only the 0 is read, and the 1 then
        // fails as a stray character.
        if (peek() == '0') {
            ++at_;
        } else {
            skip_digits();
        }
        bool is_whole = !negative;
        if (peek() == '.') {
            ++at_;
            skip_digits();
            is_whole = false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            skip_digits();
            is_whole = false;
        }
        const char* const first = text_.data() + start;
        const char* const last = text_.data() + at_;
        const std::uint32_t node = add(Kind::number);
        Node& number = nodes_[node];
        if (is_whole) {
            const auto [end, error] = std::from_chars(first, last, number.whole);
            // Stays false when the number does not fit, as with 18446744073709551616, which is
            // then read as a double below.
            number.is_unsigned = error == std::errc() && end == last;
        }
        if (!number.is_unsigned) {
            const auto [end, error] = std::from_chars(first, last, number.number);
            // Reached by numbers too large for a double, such as 1e999.
            require(error == std::errc() && end == last, "a number is out of range");
        }
        close(node);
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    std::size_t at_ = 0;
};

// Reads everything at once and throws on a fault, so a document that exists has been read to its
// end.
JsonDocument::JsonDocument(std::string_view text) : text_(text) { JsonReading(text_, nodes_).read_document(); }

// The outermost value is added first, so it is node 0.
JsonDocument::Value JsonDocument::root() const { return {*this, 0}; }

const JsonDocument::Node& JsonDocument::Value::expect(Kind kind, const char* fault) const {
    require(node().kind == kind, fault);
    return node();
}

double JsonDocument::Value::number() const {
    const Node& number = expect(Kind::number, "a number is expected");
    // Whole numbers above 2 to the power 53 may be rounded here; unsigned_number gives them
    // exactly.
    return number.is_unsigned ? static_cast<double>(number.whole) : number.number;
}

std::uint64_t JsonDocument::Value::unsigned_number() const {
    require(is_unsigned(), "a whole number without a sign is expected");
    return node().whole;
}

std::string JsonDocument::Value::text() const {
    const Node& text = expect(Kind::text, "a text is expected");
    return text.has_escapes ? unescaped(text_of(text)) : std::string(text_of(text));
}

// Leaves escapes as they are written in the source.
std::string_view JsonDocument::Value::raw_text() const { return text_of(expect(Kind::text, "a text is expected")); }

std::string_view JsonDocument::Value::text_of(const Node& node) const {
    return document_->text_.substr(node.text_at, node.text_size);
}

std::size_t JsonDocument::Value::size() const { return expect(Kind::list, "a list is expected").count; }

// The first item directly follows its list. For an empty list that position belongs to something
// else, but the count of zero keeps it from being read.
JsonDocument::Value::Items JsonDocument::Value::items() const { return {*document_, at_ + 1, size()}; }

// Walks over the items before it, so a loop by index takes quadratic time; items() goes through
// them once.
JsonDocument::Value JsonDocument::Value::operator[](std::size_t index) const {
    Items all = items();
    require(index < all.left(), "a list is too short");
    for (std::size_t i = 0; i < index; ++i) all.next();
    return all.next();
}

// Gives the node of the value, not of the key, and the first one if the key is repeated. Zero can
// mean "not found" because node 0 is the outermost value and so never a member. The search is
// linear.
std::uint32_t JsonDocument::Value::find(std::string_view key) const {
    const Node& object = expect(Kind::object, "an object is expected");
    std::uint32_t member = at_ + 1;
    for (std::uint32_t i = 0; i < object.count; ++i) {
        const Node& name = document_->nodes_[member];
        // Keys are compared in place, and only those with escapes are copied first.
        if (name.has_escapes ? unescaped(text_of(name)) == key : text_of(name) == key) return member + 1;
        // From the value's end, which skips all that it holds and lands on the next key.
        member = document_->nodes_[member + 1].end;
    }
    return 0;
}

bool JsonDocument::Value::has(std::string_view key) const { return find(key) != 0; }

JsonDocument::Value JsonDocument::Value::at(std::string_view key) const {
    const std::uint32_t found = find(key);
    if (found == 0) throw std::runtime_error("\"" + std::string(key) + "\" is missing");
    return {*document_, found};
}

JsonDocument::Value JsonDocument::Value::Items::next() {
    require(left_ > 0, "a list is too short");
    const Value item(*document_, next_);
    // Jumps over a nested list or object as a whole.
    next_ = document_->nodes_[next_].end;
    --left_;
    return item;
}

}  // namespace tt
