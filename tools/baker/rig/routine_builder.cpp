/*
 * Turns an animation's script lines into a Routine: for each part and channel that they touch, a
 * function from frame to value, plus events and a touch box. The body is sorted into layers, the
 * heading settles the length, then the lines are obeyed in turn. `alter` wraps the wave that
 * earlier lines left in `routine_.waves` and hands its value to the new function, so the order of
 * lines decides the result. Other routines come from the caller's `find`, and play, pose, from and
 * to lay them over this one.
 */
#include "baker/rig/routine_builder.h"

#include <algorithm>
#include <set>

#include "baker/language/sources.h"
#include "baker/language/words.h"
#include "baker/rig/motions.h"

namespace tt::bake {
namespace {

constexpr int longest_animation = 18'000;
constexpr double usual_fade = 4;
constexpr double usual_easing_over = 6;
constexpr double most_pace_change = 1.5;
constexpr double blink_frames = 6;
// A blink that swaps in a look lasts this long; one that squeezes the part lasts `blink_frames`.
constexpr double blink_shut_frames = 4;

// A channel's place in `channels` is also the index passed to the keys for its value, so `move`
// asks for 0 for x and 1 for y.
struct KeyedProperty {
    Keys::Kind kind;
    std::vector<Channel> channels;
};

const std::map<std::string, KeyedProperty> keyed_properties{
    {"move", {Keys::Kind::pair, {Channel::x, Channel::y}}},
    {"place", {Keys::Kind::pair, {Channel::x, Channel::y}}},
    {"rotate", {Keys::Kind::number, {Channel::angle}}},
    {"skew", {Keys::Kind::number, {Channel::skew}}},
    {"scale", {Keys::Kind::number_or_pair, {Channel::scale_x, Channel::scale_y}}},
    {"squash", {Keys::Kind::number, {Channel::scale_x, Channel::scale_y}}},
    {"alpha", {Keys::Kind::number, {Channel::alpha}}},
    {"tint", {Keys::Kind::colour, {Channel::red, Channel::green, Channel::blue}}},
};

// What is played lies underneath, and the easing from and to other animations on top, wherever their lines stand.
int layer_of(const Line& line) {
    if (line.command == "play" || line.command == "pose") return 0;
    return line.command == "from" || line.command == "to" ? 2 : 1;
}

double blend(Channel channel, double from, double to, double share) {
    if (share >= 1) return to;
    return channel == Channel::angle ? from + angle_difference(to, from) * share : lerp(from, to, share);
}

bool any_contains(const std::vector<Range>& ranges, double frame) {
    return std::ranges::any_of(ranges, [&](const Range& range) { return range.contains(frame); });
}

class RoutineBuilder {
public:
    RoutineBuilder(const Rig& rig, const FindRoutine& find) : rig_(rig), find_(find) { routine_.box = rig.box; }

    Routine build(const Script::Animation& text) && {
        std::vector<Line> body = text.body;
        // Stable, so lines of one layer keep their written order. read_heading needs the sorting
        // too, since it looks for a `play` line at the front.
        std::ranges::stable_sort(body, {}, layer_of);
        at_place(text.heading.place(), [&] { read_heading(Arguments(text.heading), body); });
        for (const Line& line : body) {
            at_place(line.place(), [&] {
                Arguments arguments(line);
                obey(line.command, arguments);
                arguments.finish();
            });
        }
        // `play` and `event` lines append as they come, so the events may be out of order until
        // here.
        std::ranges::stable_sort(routine_.events, {}, &Animation::Event::frame);
        return std::move(routine_);
    }

private:
    void read_heading(Arguments arguments, const std::vector<Line>& body) {
        routine_.name = arguments.next("a name");
        arguments.flag("default");
        double frames = 0;
        // With no length stated, the animation in the first `play` line sets it, divided by its
        // speed: 60 frames at speed 2 give 30. This reads its own Arguments for the line, which
        // `play` reads again later. A speed of 0 gives an infinite length, refused below.
        if (arguments.empty() && !body.empty() && body.front().command == "play") {
            Arguments played(body.front());
            const double speed = played.number("speed").value_or(1);
            frames = find_(played.next("an animation")).frames / speed;
        } else {
            frames = arguments.next_number("the number of frames");
        }
        arguments.finish();
        if (frames < 1 || frames > longest_animation) throw Fault("an animation cannot have so many or so few frames");
        routine_.frames = static_cast<int>(std::lround(frames));
    }

    void obey(const std::string& command, Arguments& arguments) {
        if (keyed_properties.contains(command)) return add_keys(command, arguments);
        if (const Motion* motion = find_motion(command)) return add_motion(*motion, arguments);
        if (command == "show" || command == "hide") return show(arguments, command == "show");
        if (command == "look") return look(arguments);
        if (command == "blink") return blink(arguments);
        if (command == "mirror" || command == "copy") return copy(arguments, command == "mirror");
        if (command == "event") return add_events(arguments);
        if (command == "play") return play(arguments);
        if (command == "pose") return pose(arguments);
        if (command == "from" || command == "to") return join(arguments, command == "from");
        if (command != "box") throw Fault("unknown command " + in_quotes(command));
        routine_.box = rig_.read_box(arguments);
    }

    double frame_of(const std::string& word) const { return to_frame(word, routine_.frames); }
    Range whole() const { return {0, static_cast<double>(routine_.frames)}; }
    double rest(Target target) const { return rig_.parts[target.part].rest[target.channel]; }

    std::optional<Range> next_range(Arguments& arguments) const {
        if (arguments.empty() || !is_range(arguments.peek())) return {};
        return to_range(arguments.next("a range"), routine_.frames);
    }

    std::vector<Range> ranges_or_whole(Arguments& arguments) const {
        std::vector<Range> ranges;
        for (const std::string& word : arguments.rest()) ranges.push_back(to_range(word, routine_.frames));
        if (ranges.empty()) ranges.push_back(whole());
        return ranges;
    }

    // `change` is given the frame and the value so far.
    void alter(Target target, std::function<double(double, double)> change) {
        // A channel starts at its resting value, and each change then holds the wave before it:
        // with a rest of 10, offsets of 3 and 2 give 15. A channel that no line touches gets no
        // wave.
        Wave& wave = routine_.waves[target];
        if (!wave) wave = [value = rest(target)](double) { return value; };
        wave = [before = std::move(wave), change = std::move(change)](double frame) {
            return change(frame, before(frame));
        };
    }

    void add(Target target, Wave offset) {
        // Factors multiply and offsets add: factors of 1.5 and 0.5 leave a channel at 0.75 of its
        // rest, while offsets of 1.5 and 0.5 shift it by 2.
        alter(target, [factor = is_factor(target.channel), offset = std::move(offset)](double frame, double value) {
            return factor ? value * offset(frame) : value + offset(frame);
        });
    }

    void add_keys(const std::string& command, Arguments& arguments) {
        const KeyedProperty& property = keyed_properties.at(command);
        const std::vector<int> parts = rig_.parts_named(arguments.next("a part"));
        const std::string easing = arguments.option("ease").value_or("smooth");
        const bool repeat = arguments.flag("repeat");
        const double stagger = arguments.number("stagger").value_or(0);
        double delay = arguments.number("delay").value_or(0);
        // Options and flags are taken first, as all the words left are read as keys. The waves
        // share this one set.
        const auto keys = std::make_shared<const Keys>(arguments.rest(), property.kind, routine_.frames, easing);
        if (repeat && keys->last_frame() <= 0) throw Fault("there is nothing to repeat");

        for (const int part : parts) {
            for (std::size_t i = 0; i < property.channels.size(); ++i) {
                // Copies the delay as it stands for this part: a delay of 5 with a stagger of 3
                // starts the parts at 5, 8 and 11. With `repeat` and a last key at 20, frame 30 of
                // the first part reads the keys at 5.
                apply_keys(command, {part, property.channels[i]}, [=](double frame) {
                    return keys->at(repeat ? wrap(frame - delay, keys->last_frame()) : frame - delay, i);
                });
            }
            delay += stagger;
        }
    }

    void apply_keys(const std::string& command, Target target, const Wave& keyed) {
        if (command == "alpha" || command == "tint") {
            // Replaces the wave, so what earlier lines did to this channel, even a `play`
            // underneath, no longer counts.
            routine_.waves[target] = keyed;
        } else if (command == "place") {
            // Keys of `place` are in drawing coordinates, while the channel is measured from the
            // parent's pivot. With that pivot at 100, a rest of 20 and a key of 150, the offset is
            // 30 and the channel 50, which puts the part at 150.
            const Vec2 above = rig_.parts[std::max(rig_.parts[target.part].parent, Rig::root)].pivot;
            const double resting = (target.channel == Channel::x ? above.x : above.y) + rest(target);
            add(target, [=](double frame) { return keyed(frame) - resting; });
        } else if (command == "squash" && target.channel == Channel::scale_x) {
            // Squeezing the height widens the part: 0.25 high gives 1 / sqrt(0.25) = 2 wide. The
            // floor of 0.1 keeps the root and the division defined, and the width below about
            // 3.17.
            add(target, [=](double frame) { return 1 / std::sqrt(std::max(keyed(frame), 0.1)); });
        } else {
            add(target, keyed);
        }
    }

    void add_motion(const Motion& motion, Arguments& arguments) {
        const std::vector<int> parts = rig_.parts_named(arguments.next("a part"));
        const std::optional<double> times = arguments.number("times");
        const double period = arguments.number("period").value_or(motion.usual_period);
        const double stagger = arguments.number("stagger").value_or(0);
        Performance performance{.amount = motion.usual_amount,
                                .phase = arguments.number("phase").value_or(0),
                                .delay = arguments.number("delay").value_or(0)};
        if (!arguments.empty() && !is_range(arguments.peek())) performance.amount = arguments.next_number("the amount");
        const std::optional<Range> range = next_range(arguments);
        performance.range = range.value_or(whole());
        performance.throughout = !range;
        // Whole turns only, so that it ends as it began.
        performance.times =
            times.value_or(period > 0 ? std::max(1.0, std::round(performance.range.length() / period)) : 1);

        for (const int part : parts) {
            for (const Motion::Effect& effect : motion.effects)
                add({part, effect.channel}, perform(motion.kind, effect, performance));
            performance.delay += stagger;
        }
    }

    void show(Arguments& arguments, bool seen) {
        const std::vector<int> parts = rig_.parts_named(arguments.next("a part"));
        const std::vector<Range> ranges = ranges_or_whole(arguments);
        for (const int part : parts) {
            // The first `show` for a part hides it outside its ranges. Later ones leave the other
            // frames as they were, so 0..10 and then 20..30 show it in both. `hide` changes only
            // its own ranges and isn't counted in `shown_`.
            const bool shown_before = seen && !shown_.insert(part).second;
            alter({part, Channel::visible}, [=](double frame, double before) -> double {
                return any_contains(ranges, frame) ? seen : (!seen || shown_before) && before > 0;
            });
        }
    }

    void choose_look(int part, const std::string& name, const std::function<bool(double frame)>& when) {
        const Rig::Part& chooser = rig_.parts[part];
        // Zero where the name has no dot, as npos + 1 wraps round. For a part cat.eyes, the look
        // `shut` may be cat.shut, cat.eyes_shut or cat.eyes-shut.
        const std::size_t member = chooser.name.rfind('.') + 1;
        const auto is_named = [&](int look) {
            const std::string& full = rig_.parts[look].name;
            return full == chooser.name.substr(0, member) + name || full == chooser.name + "_" + name ||
                   full == chooser.name + "-" + name;
        };
        if (chooser.looks.empty() || (name != "none" && std::ranges::none_of(chooser.looks, is_named)))
            throw Fault(chooser.name + " has no look " + in_quotes(name));
        // Every look gets the choice, so the others vanish as the chosen one appears. For `none`,
        // which needs no match, they can all vanish.
        for (const int look : chooser.looks) {
            alter({look, Channel::visible}, [when, chosen = is_named(look)](double frame, double before) {
                return when(frame) ? chosen : before;
            });
        }
    }

    void look(Arguments& arguments) {
        const std::vector<int> parts = rig_.parts_named(arguments.next("a part"));
        const auto choose = [&](const std::string& name, const std::function<bool(double)>& when) {
            for (const int part : parts) choose_look(part, name, when);
        };
        if (const std::optional<double> every = arguments.number("every")) {
            if (*every <= 0) throw Fault("\"every\" must be above 0");
            std::vector<std::string> names{arguments.next("a look")};
            while (!arguments.empty() && !is_range(arguments.peek())) names.push_back(arguments.next("a look"));
            const Range range = next_range(arguments).value_or(whole());
            // With two names and `every` 10, the first shows for 10 frames from the range's start,
            // the second for the next 10, then the first again.
            for (std::size_t i = 0; i < names.size(); ++i) {
                choose(names[i], [=, count = names.size()](double frame) {
                    return range.contains(frame) &&
                           static_cast<std::size_t>((frame - range.first) / *every) % count == i;
                });
            }
        } else if (!arguments.empty() && cut(arguments.peek(), ":")) {
            for (const std::string& word : arguments.rest()) {
                const auto key = cut(word, ":");
                if (!key) throw Fault("expected FRAME:LOOK, not " + in_quotes(word));
                // A bare frame gets an open range, which overlaps those of later words, and the
                // later choice lies on top: with 0:open 20:shut, frame 25 shows `shut`.
                const Range range = to_range(is_range(key->first) ? key->first : key->first + "..", routine_.frames);
                choose(key->second, [=](double frame) { return range.contains(frame); });
            }
        } else {
            const std::string name = arguments.next("a look");
            choose(name, [ranges = ranges_or_whole(arguments)](double frame) { return any_contains(ranges, frame); });
        }
    }

    void blink(Arguments& arguments) {
        const std::vector<int> parts = rig_.parts_named(arguments.next("a part"));
        const std::optional<std::string> shut = arguments.option("look");
        std::vector<std::string> starts = arguments.rest();
        if (starts.empty()) starts.emplace_back("60%");
        for (const int part : parts) {
            for (const std::string& word : starts) {
                const Range range{frame_of(word), frame_of(word) + (shut ? blink_shut_frames : blink_frames)};
                if (shut) {
                    choose_look(part, *shut, [=](double frame) { return range.contains(frame); });
                } else {
                    // Half a sine wave: the height is untouched at both ends and falls to 1 - 0.9
                    // = 0.1 of itself in the middle.
                    add({part, Channel::scale_y},
                        [=](double frame) { return 1 - 0.9 * std::sin(pi * range.progress(frame)); });
                }
            }
        }
    }

    // Takes the leader's waves as they stand at this line, so later changes to the leader do not
    // reach the followers. Where the leader has a wave, the follower's own is replaced; its other
    // channels stay.
    void copy(Arguments& arguments, bool mirrored) {
        const double delay = arguments.number("delay").value_or(0);
        const int leader = rig_.part(arguments.next("a part"));
        for (const int follower : rig_.parts_named(arguments.next("the other part"))) {
            for (int index = 0; index < channel_count; ++index) {
                const auto channel = static_cast<Channel>(index);
                const auto found = routine_.waves.find({leader, channel});
                if (found == routine_.waves.end()) continue;
                const double from = rest({leader, channel});
                const double to = rest({follower, channel});
                const bool is_scale = channel == Channel::scale_x || channel == Channel::scale_y;
                const double way = mirrored && channel != Channel::y ? -1 : 1;
                routine_.waves[{follower, channel}] = [=, wave = found->second,
                                                       frames = routine_.frames](double frame) {
                    const double value = wave(wrap(frame - delay, frames));
                    // Relies on the order of Channel: those up to `skew` carry the leader's offset
                    // from rest, turned round when mirrored, except for y. A leader moved from 10
                    // to 14 takes a mirrored follower from -10 to -14. Scales carry the ratio to
                    // rest: a leader going from 1 to 1.5 takes a follower from 0.8 to 1.2.
                    if (channel <= Channel::skew) return to + (value - from) * way;
                    return is_scale && from != 0 ? to * value / from : value;
                };
            }
        }
    }

    void add_events(Arguments& arguments) {
        const std::string name = arguments.next("the event's name");
        do {
            const double frame = frame_of(arguments.next("a frame"));
            if (frame < 0 || frame > routine_.frames)
                throw Fault("frame " + from_number(frame) + " is outside the animation");
            routine_.events.push_back({name, frame});
        } while (!arguments.empty());
    }

    // `time` gives the other routine's frame for one of ours.
    void lay_over(const Routine& other, Range range, double fade, const Wave& time) {
        for (const auto& [target, wave] : other.waves) {
            // Visibility has no fade. Other channels, with a range of 10..30 and a fade of 4, come
            // in from 10 to 14, hold until 30 and are gone by 34, after the range. A range that
            // starts at frame 0 has no fade in.
            const double blending = target.channel == Channel::visible ? 0 : fade;
            const Range arriving{range.first, range.first > 0 ? range.first + blending : range.first};
            const Range leaving{range.end, range.end + blending};
            alter(target, [=, channel = target.channel, wave = wave](double frame, double before) {
                const double share = ease_in_out(arriving.progress(frame) * (1 - leaving.progress(frame)));
                return share > 0 ? blend(channel, before, wave(time(frame)), share) : before;
            });
        }
    }

    double fitting_speed(const Routine& other) const {
        // Fits a whole number of laps to the length: 30 frames in 100 make 3 laps at speed 0.9.
        // Where that would change the pace too much, as with 60 frames in 20, the other plays at
        // its own speed.
        const double laps = std::max(1.0, std::round(1.0 * routine_.frames / other.frames));
        const double speed = laps * other.frames / routine_.frames;
        return speed <= most_pace_change && speed >= 1 / most_pace_change ? speed : 1;
    }

    void play(Arguments& arguments) {
        const Routine& other = find_(arguments.next("an animation"));
        const double length = other.frames;
        const double fade = arguments.number("fade").value_or(usual_fade);
        const double start = to_frame(arguments.option("start").value_or("0"), other.frames);
        const bool reverse = arguments.flag("reverse");
        const bool hold = arguments.flag("hold");
        const std::optional<double> stated_speed = arguments.number("speed");
        // Options and flags must be gone by now, as what is left decides the mode: with nothing
        // left it loops over the whole animation at a fitted pace, a range loops at speed 1, and a
        // lone frame plays once from there.
        const double speed = stated_speed.value_or(arguments.empty() && !hold ? fitting_speed(other) : 1);
        if (speed <= 0) throw Fault("the speed must be above 0");

        const bool once = hold || (!arguments.empty() && !is_range(arguments.peek()));
        Range range = whole();
        if (once) {
            range.first = arguments.empty() ? 0 : frame_of(arguments.next("a frame"));
            range.end = range.first + (length - start) / speed;
        } else {
            range = next_range(arguments).value_or(range);
        }
        // `hold` keeps the last pose laid over to the end, but `range.end` stays where the playing
        // stops, so the events below aren't repeated while it holds.
        lay_over(other, {range.first, hold ? whole().end : range.end}, fade, [=](double frame) {
            const double played = start + (frame - range.first) * speed;
            const double time = once ? std::min(played, length - instant) : wrap(played, length);
            return reverse ? std::max(0.0, length - time - instant) : time;
        });

        const double last = std::min(range.end, whole().end);
        for (const auto& [name, frame] : other.events) {
            const double within_lap = reverse ? length - frame : frame;
            // One turn for each lap. The first may lie before the range, where events are skipped.
            // An event at 5 of 20 frames, looped over 60, falls at 5, 25 and 45.
            for (double at = range.first + (within_lap - start) / speed; at_most(at, last); at += length / speed) {
                // Where the playing ends, a lap's opening event would belong to a lap that isn't
                // played: one at frame 0 of 20 falls at 0, 20 and 40 of 60, but not at 60. One at
                // frame 20 closes its lap and does fall at 60.
                const bool opens_another_lap = equal(at, last) && within_lap < length;
                if (at_least(at, std::max(range.first, 0.0)) && !opens_another_lap)
                    routine_.events.push_back({name, at});
            }
        }
    }

    static double posed_frame(const Routine& other, Arguments& arguments, const char* otherwise) {
        // Kept an instant short of the length, so that posing at the end still falls within the
        // last frame.
        return clamp(to_frame(arguments.option("frame").value_or(otherwise), other.frames), 0, other.frames - instant);
    }

    void pose(Arguments& arguments) {
        const Routine& other = find_(arguments.next("an animation"));
        const double frame = posed_frame(other, arguments, "0");
        const double fade = arguments.number("fade").value_or(usual_fade);
        lay_over(other, next_range(arguments).value_or(whole()), fade, [=](double) { return frame; });
    }

    void join(Arguments& arguments, bool at_start) {
        const std::string name = arguments.next("an animation");
        // It has no waves, so easing from or to `rest` uses only the resting values gathered
        // below.
        const Routine as_drawn;
        const Routine& other = name == "rest" ? as_drawn : find_(name);
        const double posed = posed_frame(other, arguments, at_start ? "end" : "0");
        const double over = std::min(arguments.number("over").value_or(usual_easing_over), whole().end);
        const Range range = at_start ? Range{0, over} : Range{whole().end - over, whole().end};

        // An animation of a cast member says nothing about anyone else.
        const std::string member = name.substr(0, name.rfind('.') + 1);
        std::map<Target, double> values;
        // Channels that move here but not in the other animation ease to their rest. The other's
        // waves then overwrite these values and add the channels that only it moves.
        for (const auto& [target, wave] : routine_.waves) {
            if (rig_.parts[target.part].name.starts_with(member)) values[target] = rest(target);
        }
        for (const auto& [target, wave] : other.waves) values[target] = wave(posed);
        for (const auto& [target, value] : values) {
            if (target.channel == Channel::visible) continue;
            alter(target, [=, channel = target.channel, value = value](double frame, double own) {
                // `from` begins wholly in the other's pose and ends in our own motion; `to` goes
                // the other way.
                const double progress = ease_in_out(range.progress(frame));
                return blend(channel, own, value, at_start ? 1 - progress : progress);
            });
        }
    }

    const Rig& rig_;
    const FindRoutine& find_;
    Routine routine_;
    std::set<int> shown_;  // parts that a `show` line has named; a further one adds to it
};

}  // namespace

Routine build_routine(const Rig& rig, const Script::Animation& text, const FindRoutine& find) {
    // The lambdas above hold what they need by value, so the waves can outlive the builder.
    return RoutineBuilder(rig, find).build(text);
}

}  // namespace tt::bake
