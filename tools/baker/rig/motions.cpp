/*
 * Looks up named motions and turns their effects into functions of the frame. The table gives each
 * a kind, a usual amount, a usual period and a curve per channel, written for a single turn.
 * `perform` maps a frame to turns within the range, evaluates the curve and, except for lasting
 * motions, blends it with the channel's neutral value by `strength`.
 */
#include "baker/rig/motions.h"

namespace tt::bake {
namespace {

using enum Motion::Kind;

double swing(double turn, double amount) { return amount * std::sin(2 * pi * turn); }
double swing_up(double turn, double amount) { return -swing(turn, amount); }
double swell(double turn) { return (1 - std::cos(2 * pi * turn)) / 2; }
double grow(double turn, double amount) { return 1 + amount * swell(turn); }
// Zero at both ends of the turn and `-height` halfway, as 4 * 0.5 * 0.5 is 1.
double leap(double turn, double height) { return -height * 4 * turn * (1 - turn); }
double pop(double turn, double) { return ease_back(turn); }
double vanish(double turn, double) { return ease_back(1 - turn); }

constexpr Range airborne{0.22, 0.78};

// Flat before and after the flight, stretched as it leaves the ground.
double hop_height(double turn) {
    // The pieces meet at 1, so the height never jumps. It is lowest, 0.86, halfway through each
    // phase on the ground, and highest, 1.08, at turn 0.36; from 0.5 until landing it is 1.
    constexpr double flattening = 0.14;
    constexpr double stretching = 0.08;
    if (turn < airborne.first) return 1 - flattening * std::sin(pi * turn / airborne.first);
    if (turn >= airborne.end) return 1 - flattening * std::sin(pi * Range{airborne.end, 1}.progress(turn));
    return 1 + stretching * swell(Range{airborne.first, 0.5}.progress(turn));
}

// Curves with an unnamed second parameter ignore the amount. In `hop` the width is one over the
// root of the height, so a height of 0.86 widens it to about 1.08.
const std::map<std::string, Motion> motions{
    {"sway", {swinging, 5, 0, {{Channel::angle, swing}}}},
    {"lean", {swinging, 5, 0, {{Channel::skew, swing}}}},
    {"bob", {swinging, 5, 0, {{Channel::y, swing_up}}}},
    {"drift", {swinging, 5, 0, {{Channel::x, swing}}}},
    {"orbit",
     {swinging,
      5,
      0,
      {{Channel::x, swing}, {Channel::y, [](double turn, double by) { return swing(turn - 0.25, by); }}}}},
    {"breathe",
     {swinging,
      0.025,
      0,
      {{Channel::scale_y, grow}, {Channel::scale_x, [](double turn, double by) { return grow(turn, -by / 3); }}}}},
    {"pulse", {swinging, 0.08, 0, {{Channel::scale_x, grow}, {Channel::scale_y, grow}}}},
    {"twinkle", {swinging, 0.6, 0, {{Channel::alpha, [](double turn, double by) { return grow(turn, -by); }}}}},
    {"bounce", {leaping, 30, 0, {{Channel::y, leap}}}},
    {"hop",
     {leaping,
      30,
      0,
      {{Channel::y, [](double turn, double height) { return leap(airborne.progress(turn), height); }},
       {Channel::scale_y, [](double turn, double) { return hop_height(turn); }},
       {Channel::scale_x, [](double turn, double) { return 1 / std::sqrt(hop_height(turn)); }}}}},
    {"shake", {dying, 5, 4, {{Channel::x, swing}}}},
    {"wiggle", {dying, 10, 8, {{Channel::angle, swing}}}},
    {"jelly",
     {dying,
      0.15,
      9,
      {{Channel::scale_x, [](double turn, double by) { return 1 + swing(turn, by); }},
       {Channel::scale_y, [](double turn, double by) { return 1 - swing(turn, by); }}}}},
    {"spin", {lasting, 360, 0, {{Channel::angle, [](double turn, double angle) { return turn * angle; }}}}},
    {"pop", {lasting, 1, 0, {{Channel::scale_x, pop}, {Channel::scale_y, pop}}}},
    {"vanish", {lasting, 1, 0, {{Channel::scale_x, vanish}, {Channel::scale_y, vanish}}}},
    {"fade_in", {lasting, 1, 0, {{Channel::alpha, [](double turn, double) { return ease_in_out(turn); }}}}},
    {"fade_out", {lasting, 1, 0, {{Channel::alpha, [](double turn, double) { return 1 - ease_in_out(turn); }}}}},
};

double strength(Motion::Kind kind, const Performance& performance, double progress) {
    if (kind == dying) return 1 - progress;
    if (kind != swinging || performance.throughout) return 1;
    // Each fade takes a fifth of a turn: with 4 turns, 0.05 of the range. Below one turn it stays
    // at 0.2 of the range, so the two fades never overlap.
    const double edge = 0.2 / std::max(1.0, performance.times);
    return ease_in_out(std::min({progress / edge, (1 - progress) / edge, 1.0}));
}

}  // namespace

const Motion* find_motion(const std::string& name) {
    const auto found = motions.find(name);
    return found == motions.end() ? nullptr : &found->second;
}

Wave perform(Motion::Kind kind, const Motion::Effect& effect, const Performance& performance) {
    return [=](double frame) {
        const auto& [amount, range, throughout, times, phase, delay] = performance;
        frame -= delay;
        // Of the lasting motions only those of the angle go round; a fade would otherwise start
        // over at each wrap. The period is `range.end`, which equals the length only if the range
        // begins at 0.
        const bool goes_round = throughout && (kind != lasting || effect.channel == Channel::angle);
        if (goes_round) frame = wrap(frame, range.end);
        const double turns = range.progress(frame) * times + phase;
        // Comes before the range test because `progress` stays at 0 or 1 outside, which holds the
        // two ends. Turns are not wrapped, so two spins of 360 reach 720.
        if (kind == lasting) return effect.at(turns, amount);
        const double neutral = is_factor(effect.channel) ? 1 : 0;
        if (!range.contains(frame)) return neutral;
        // Halfway through a dying motion the strength is 0.5, so a scale of 1.15 is drawn back to
        // 1.075.
        return lerp(neutral, effect.at(wrap(turns, 1), amount), strength(kind, performance, range.progress(frame)));
    };
}

bool is_factor(Channel channel) {
    return channel == Channel::scale_x || channel == Channel::scale_y || channel == Channel::alpha;
}

}  // namespace tt::bake
