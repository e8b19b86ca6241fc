#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt {

// The number in a text, blanks ignored; 0 if there is none.
double parse_number(std::string_view text);

// What saves are made of: nothing, a number, a text, a list or a map. Reading never fails, whatever a file held:
//     save["cafe"]["fullness"].whole(100)
class SaveValue {
public:
    using List = std::vector<SaveValue>;
    using Map = std::map<std::string, SaveValue, std::less<>>;

    SaveValue();
    SaveValue(double number);
    SaveValue(int number) : SaveValue(static_cast<double>(number)) {}
    SaveValue(std::string text);
    SaveValue(const char* text);
    SaveValue(List list);
    SaveValue(Map map);
    // Out of line, which spares every user the compiling of a recursive variant.
    SaveValue(const SaveValue&);
    SaveValue(SaveValue&&) noexcept;
    SaveValue& operator=(const SaveValue&);
    SaveValue& operator=(SaveValue&&) noexcept;
    ~SaveValue();

    static std::optional<SaveValue> from_json(std::string_view json);
    std::string to_json() const;

    bool exists() const;
    bool is_number() const;
    bool is_text() const;
    bool is_list() const;
    bool is_map() const;

    // A text is read as its number; anything else gives `fallback`.
    double number(double fallback = 0) const;
    // Cut to a billion either way, so that sums of saved values cannot overflow.
    int whole(int fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = "") const;
    // Empty unless this is one.
    const List& list() const;
    const Map& map() const;

    bool has(std::string_view key) const { return (*this)[key].exists(); }
    const SaveValue& operator[](std::string_view key) const;

    // Each of these first makes this a map (or a list) if it is none.
    SaveValue& edit(std::string_view key);
    List& edit_list();
    void set(std::string_view key, SaveValue value);
    void set_if_missing(std::string_view key, SaveValue value);
    void erase(std::string_view key);

    bool operator==(const SaveValue&) const;

private:
    Map& edit_map();

    std::variant<std::monostate, double, std::string, List, Map> value_;
};

}  // namespace tt
