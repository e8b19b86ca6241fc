#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tt {

class Host;

// The device's motor. A new request replaces the running one; while switched off, requests do nothing.
class Vibration {
public:
    explicit Vibration(Host& host) : host_(host) {}

    void enable(bool on);
    void pulse(int milliseconds);
    // "0,20,60,30": milliseconds of pause and vibration in turn. At the end it goes on from step `repeat`, if any.
    void pattern(std::string_view steps, int repeat = -1);
    void stop();

    void advance_frame();

private:
    Host& host_;
    bool enabled_ = true;
    std::vector<int> steps_;
    std::size_t next_step_ = 0;
    std::size_t repeat_from_ = 0;
    double until_next_step_ = 0;
};

}  // namespace tt
