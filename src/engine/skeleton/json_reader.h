#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A JSON text read in one pass into a flat list of values that point into the text, so that reading a large file
// makes a few allocations rather than one for every number. Every fault, of the text or of a lookup, throws
// std::runtime_error with a reason; nothing is read outside the text.
class JsonDocument {
public:
    enum class Kind : std::uint8_t { null, boolean, number, text, list, object };

    struct Node {
        Kind kind = Kind::null;
        bool is_unsigned = false;  // a whole number without a sign, held exactly in `whole`
        bool has_escapes = false;
        std::uint32_t count = 0;    // of a list's items or an object's members
        std::uint32_t end = 0;      // the node just past this one and all it holds
        std::uint32_t text_at = 0;  // a text as it stands in the file, escapes undone only when asked
        std::uint32_t text_size = 0;
        union {
            double number = 0;
            std::uint64_t whole;
        };
    };

    class Value;

    explicit JsonDocument(std::string_view text);  // which must outlive it
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    Value root() const;

private:
    friend class JsonReading;
    std::string_view text_;
    std::vector<Node> nodes_;
};

class JsonDocument::Value {
public:
    class Items;

    Value(const JsonDocument& document, std::uint32_t at) : document_(&document), at_(at) {}

    Kind kind() const { return node().kind; }
    bool is_unsigned() const { return node().is_unsigned; }
    double number() const;
    std::uint64_t unsigned_number() const;
    std::string text() const;
    std::string_view raw_text() const;  // as it stands, escapes and all
    bool operator==(double other) const { return kind() == Kind::number && number() == other; }

    // Of a list.
    std::size_t size() const;
    Items items() const;
    Value operator[](std::size_t index) const;

    // Of an object; `at` throws if the key is missing, `has` tells.
    Value at(std::string_view key) const;
    bool has(std::string_view key) const;

private:
    const Node& node() const { return document_->nodes_[at_]; }
    const Node& expect(Kind kind, const char* fault) const;
    std::string_view text_of(const Node& node) const;
    std::uint32_t find(std::string_view key) const;

    const JsonDocument* document_;
    std::uint32_t at_;
};

// A list's items in order, each taken once.
class JsonDocument::Value::Items {
public:
    Items(const JsonDocument& document, std::uint32_t first, std::size_t count)
        : document_(&document), next_(first), left_(count) {}

    std::size_t left() const { return left_; }
    bool empty() const { return left_ == 0; }
    Value next();

private:
    const JsonDocument* document_;
    std::uint32_t next_;
    std::size_t left_;
};

}  // namespace tt
