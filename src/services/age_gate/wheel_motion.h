#pragma once

namespace tt {

// The year wheel's rows, 80 units apart, dragged, flung or tapped. Whatever the finger does, the wheel comes to rest
// with a row exactly at its centre: on release it works out the speed that runs out there.
class WheelMotion {
public:
    static constexpr double row_height = 80;

    // Rows 0 to `last_row`, starting with `start_row` at the centre.
    WheelMotion(int last_row, int start_row);

    // Finger heights are measured from the wheel's centre.
    void press(double x, double y);
    void hold(double x, double y);  // every frame while the finger is down, before `advance`
    void release(double y);
    void advance();

    int row() const { return row_; }
    double offset() const { return offset_; }  // of the top row above the centre
    bool held() const { return held_; }
    bool moving() const { return speed_ != 0; }

private:
    void fling();
    void tap(double y);
    void snap(double distance, double steps);

    double last_offset_;
    double offset_;
    double speed_ = 0;  // units a frame, positive towards later rows
    int row_;
    bool held_ = false;
    bool scrolled_ = false;
    double press_x_ = 0;
    double press_y_ = 0;
    double last_y_ = 0;
};

}  // namespace tt
