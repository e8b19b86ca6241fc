#pragma once

#include <string>

namespace tt {

struct Settings {
    bool sound = true;
    bool music = true;
    bool vibro = true;
    std::string current_mod = "en";  // the language's code; "XX" until one is chosen
    int menu_switch = 0;             // the track played last: 0 numbers, 1 counting
};

}  // namespace tt
