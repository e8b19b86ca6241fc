/*
 * Builds a rig from a script's setup lines and its art. The lines are obeyed first and mostly
 * leave wishes behind, because a line may name parts that come later. Then come parents, pivots
 * and positions, each worked out from the one before, and after them skins, layers and drawing
 * order. wishes_ and rig_.parts run in parallel, so a part has the same index in both. A member of
 * the cast is assembled by the same code as a rig of its own and copied in with its indices
 * shifted.
 */
#include "baker/rig/assembly.h"

#include <algorithm>
#include <array>

#include "baker/language/sources.h"
#include "baker/language/words.h"
#include "baker/rig/animator.h"
#include "baker/rig/artwork.h"

namespace tt::bake {
namespace {

constexpr std::array part_options{"at",    "on",    "snap",   "behind", "above", "hidden",
                                  "shown", "alpha", "rotate", "scale",  "flip",  "id"};

// As a share of the art's width and height.
const std::map<std::string, Vec2> named_pivots{
    {"centre", {0.5, 0.5}}, {"top", {0.5, 0}}, {"bottom", {0.5, 1}}, {"left", {0, 0.5}}, {"right", {1, 0.5}}};

// What the lines say of a part, to be worked out once all parts are known.
struct Wishes {
    std::string place;
    std::string id;  // empty if it has no art
    std::optional<std::string> parent;
    std::optional<Vec2> pivot;
    std::optional<Vec2> pivot_share;
    std::optional<int> look_of;
    std::optional<std::string> neighbour;
    bool above = false;
    bool snap = false;
};

// A rig taken in whole. Its parts follow one another from first_part on, so part n there is
// first_part + n here. Without a fixed skin it follows the skin of the rig around it.
struct Member {
    int holder;
    int first_part;
    Rig rig;
    std::optional<std::string> skin;
};

std::size_t index_or_first(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : found - names.begin();
}

class Assembler {
public:
    explicit Assembler(const RigSource& source)
        : source_(source), art_(source.drawings.front()), view_(source.drawings.front().view) {
        rig_.density = source.drawings.front().density.value_or(usual_density);
        // The root goes in first to take the index Rig::root. It starts with a pivot at (0, 0),
        // which settle_view() relies on.
        rig_.parts.push_back({.name = "root"});
        wishes_.push_back({.pivot = Vec2{}});
    }

    Rig assemble() && {
        for (const Line& line : source_.script.setup) at_place(line.place(), [&] { obey(line); });
        // The order matters from here on. Measuring art for a pivot needs the view, a pivot may
        // come from the parent, and a position is the distance between two pivots. The list of
        // skins must be complete before layers are cut, as each layer has one markup per skin.
        settle_view();
        for_own_parts(&Assembler::settle_parent);
        for_own_parts(&Assembler::settle_pivot);
        for_own_parts(&Assembler::settle_position);
        gather_skins();
        if (atlas_skins_) at_place(atlas_skins_->place(), [&] { choose_painted_skins(*atlas_skins_); });
        cut_layers();
        for (const Member& member : members_) borrow_layers(member);
        // Gives each part a layer before any is moved, so that reorder() finds something to move
        // and a place to put it.
        for_own_parts(&Assembler::hold_place);
        for (const int part : reordered_) at_place(wishes_[part].place, [&] { reorder(part); });

        // The box is measured from the root's pivot: a view of 100 by 80 at (0, 0) with the pivot
        // at (50, 80) gives -50 to 50 across and -80 to 0 down.
        rig_.box = TouchBox{rig_.view.moved(-rig_.parts[Rig::root].pivot)};
        if (box_) {
            Arguments arguments(*box_);
            rig_.box = at_place(box_->place(), [&] { return rig_.read_box(arguments); });
        }
        animate(rig_, source_.script);
        return std::move(rig_);
    }

private:
    void obey(const Line& line) {
        Arguments arguments(line);
        place_ = line.place();
        if (line.command == "part" || line.command == "bone") {
            declare_parts(arguments, line.command == "part");
        } else if (line.command == "looks") {
            declare_looks(arguments);
        } else if (line.command == "cast") {
            declare_member(arguments);
        } else if (line.command == "origin") {
            wishes_[Rig::root].pivot = Vec2{arguments.next_number("X"), arguments.next_number("Y")};
        } else if (line.command == "view") {
            view_ = to_rect(arguments.rest());
        } else if (line.command == "density") {
            rig_.density = arguments.next_number("the density");
        } else if (line.command == "box") {
            // Only noted here and read once the parts are settled. The return skips finish(),
            // since no argument has been taken yet. The last such line counts.
            box_ = &line;
            return;
        } else if (line.command == "atlas_skins") {
            atlas_skins_ = &line;
            return;
        } else if (line.command == "skin" || line.command == "rename_skin" || line.command == "keep" ||
                   line.command == "still") {
            return;
        } else {
            throw Fault(in_quotes(line.command) + " means nothing outside an animation");
        }
        arguments.finish();
    }

    static std::vector<std::string> take_names(Arguments& arguments) {
        std::vector<std::string> names = split(arguments.next("a name"), ",");
        while (!arguments.empty() && std::ranges::count(part_options, arguments.peek()) == 0)
            std::ranges::move(split(arguments.next("a name"), ","), std::back_inserter(names));
        return names;
    }

    std::vector<std::string> ids_matching(const std::string& pattern) const {
        if (pattern.find('*') == pattern.npos) return {pattern};
        std::vector<std::string> names;
        for (const Artwork::Item& item : art_.items()) {
            if (matches(pattern, item.element->id())) names.emplace_back(item.element->id());
        }
        // Parts are searched only if no drawn element fits, which lets a pattern such as hat.*
        // reach the borrowed parts of a member named hat.
        if (names.empty()) {
            for (const int part : rig_.parts_named(pattern)) names.push_back(rig_.parts[part].name);
        }
        return names;
    }

    int declare(const std::string& name, const std::string& id) {
        if (const std::optional<int> known = rig_.find_part(name)) {
            wishes_[*known].place = place_;
            return *known;
        }
        rig_.parts.push_back({.name = name, .parent = Rig::root});
        wishes_.push_back({place_, id});
        return static_cast<int>(rig_.parts.size()) - 1;
    }

    void declare_parts(Arguments& arguments, bool with_art) {
        for (const std::string& pattern : take_names(arguments)) {
            // The options are passed by value, so each name reads them from the start: in part arm
            // leg rotate 10 both are turned. rest() then uses up the line's own copy.
            for (const std::string& name : ids_matching(pattern))
                apply_options(declare(name, with_art ? name : ""), arguments);
        }
        arguments.rest();
    }

    void declare_looks(Arguments& arguments) {
        const std::vector<std::string> names = take_names(arguments);
        const Artwork::Item* group = art_.find(names.front());
        const int chooser = declare(names.front(), group ? names.front() : "");
        std::vector<std::string> ids;
        for (std::size_t i = 1; i < names.size(); ++i)
            std::ranges::move(ids_matching(names[i]), std::back_inserter(ids));
        if (group && ids.empty()) {
            for (const Element& child : group->element->children) {
                if (child.is_drawn() && !child.id().empty()) ids.emplace_back(child.id());
            }
        }
        if (ids.empty()) throw Fault(in_quotes(names.front()) + " has no looks");

        rig_.parts[chooser].looks.clear();
        for (const std::string& id : ids) {
            const int look = declare(id, id);
            wishes_[look].look_of = chooser;
            rig_.parts[look].rest[Channel::visible] = id == ids.front();
            rig_.parts[chooser].looks.push_back(look);
        }
        apply_options(chooser, arguments);
        arguments.rest();
    }

    void declare_member(Arguments& arguments) {
        arguments.bindings();
        const std::string name = arguments.next("a name");
        // The file is only stepped over; its source is already in source_.cast under the member's
        // name.
        arguments.next("a file");
        if (rig_.find_part(name)) throw Fault("there is already a part " + in_quotes(name));
        const Artwork::Item* placeholder = art_.find(name);
        const int holder = declare(name, placeholder ? name : "");
        // Set before the options are read, so that an at option can still replace it.
        if (placeholder) wishes_[holder].pivot = placeholder->origin();

        // The holder is declared by now, so first_part is the index just after it. No part may be
        // added before borrow_parts(), which counts on that. The qualified name is needed because
        // the method assemble() hides the function.
        Member& member = members_.emplace_back(
            Member{holder, static_cast<int>(rig_.parts.size()), bake::assemble(*source_.cast.at(name))});
        apply_options(holder, arguments, &member.skin);
        arguments.rest();
        if (member.skin && std::ranges::count(member.rig.skins, *member.skin) == 0)
            throw Fault(name + " has no skin " + in_quotes(*member.skin));
        borrow_parts(member, name + ".");
    }

    void borrow_parts(const Member& member, const std::string& prefix) {
        // With the holder at 4 and first_part at 5, the member's root becomes 5 with parent 4, and
        // its part 2 with parent 1 becomes 7 with parent 6.
        for (Rig::Part part : member.rig.parts) {
            part.name.insert(0, prefix);
            part.parent = part.parent < 0 ? member.holder : part.parent + member.first_part;
            for (int& look : part.looks) look += member.first_part;
            part.borrowed = true;
            rig_.parts.push_back(std::move(part));
            wishes_.push_back({place_});
        }
        // Routines that the member borrowed itself come along too, under a longer name such as
        // rider.hat.wave. They stay apart from rig_.routines, so keep lines cannot match them.
        for (const auto* routines : {&member.rig.routines, &member.rig.borrowed_routines}) {
            for (const Routine& routine : *routines) {
                Routine borrowed{.name = prefix + routine.name, .frames = routine.frames, .events = routine.events};
                for (const auto& [target, wave] : routine.waves)
                    borrowed.waves.emplace(Target{target.part + member.first_part, target.channel}, wave);
                rig_.borrowed_routines.push_back(std::move(borrowed));
            }
        }
    }

    void apply_options(int part, Arguments options, std::optional<std::string>* skin = nullptr) {
        Wishes& wishes = wishes_[part];
        BoneValues& rest = rig_.parts[part].rest;
        // Taken out first and applied last, so that it works on the final scale wherever it stands
        // in the line. The negated absolute value keeps a mirrored part mirrored: 2 and -2 both
        // give -2.
        const bool flip = options.flag("flip");
        while (!options.empty()) {
            const std::string option = options.next("an option");
            // These options change what for_own_parts() settles, and that passes over the root and
            // borrowed parts.
            const bool rearranges = option == "at" || option == "on" || option == "snap" || option == "id";
            if (rearranges && (part == Rig::root || rig_.parts[part].borrowed))
                throw Fault(in_quotes(option) + " cannot be changed for " + rig_.parts[part].name);
            if (option == "at") {
                read_pivot(wishes, options);
            } else if (option == "on") {
                wishes.parent = options.next("the parent");
            } else if (option == "snap") {
                wishes.snap = true;
            } else if (option == "id") {
                wishes.id = options.next("the id");
            } else if (option == "behind" || option == "above") {
                wishes.neighbour = options.next("a part");
                wishes.above = option == "above";
                reordered_.push_back(part);
            } else if (option == "hidden" || option == "shown") {
                rest[Channel::visible] = option == "shown";
            } else if (option == "alpha" || option == "rotate") {
                rest[option == "alpha" ? Channel::alpha : Channel::angle] = options.next_number("a value");
            } else if (option == "scale") {
                const std::string scale = options.next("the scale");
                const auto [x, y] = cut(scale, ",").value_or(std::pair{scale, scale});
                rest[Channel::scale_x] = to_number(x);
                rest[Channel::scale_y] = to_number(y);
            } else if (option == "skin" && skin) {
                *skin = options.next("the skin");
            } else {
                throw Fault("unknown option " + in_quotes(option));
            }
        }
        if (flip) rest[Channel::scale_x] = -std::abs(rest[Channel::scale_x]);
    }

    static void read_pivot(Wishes& wishes, Arguments& options) {
        const std::string first = options.next("the pivot");
        if (named_pivots.contains(first)) {
            // pivot_of() looks at the point before the share, so a point from earlier has to go.
            wishes.pivot.reset();
            wishes.pivot_share = named_pivots.at(first);
        } else {
            wishes.pivot = Vec2{to_number(first), options.next_number("the pivot's Y")};
        }
    }

    // Runs one step for each part declared here, under the place of the line that last declared
    // it, since that line was read long before.
    void for_own_parts(void (Assembler::*settle)(int)) {
        for (int part = Rig::root + 1; part < std::ssize(rig_.parts); ++part) {
            if (!rig_.parts[part].borrowed) at_place(wishes_[part].place, [&] { (this->*settle)(part); });
        }
    }

    // Goes by the id in the wishes, which the id option can make differ from the name. Parts
    // without art have an empty id, so an empty one must not match.
    std::optional<int> part_with_id(std::string_view id) const {
        const auto found = std::ranges::find(wishes_, id, &Wishes::id);
        if (id.empty() || found == wishes_.end()) return {};
        return static_cast<int>(found - wishes_.begin());
    }

    const Artwork::Item* item_of(int part) const {
        const std::string& id = wishes_[part].id;
        if (id.empty()) return nullptr;
        const auto count = std::ranges::count(art_.items(), id, [](auto& item) { return item.element->id(); });
        if (count == 0) throw Fault("nothing drawn in the art has the id " + in_quotes(id));
        if (count > 1) throw Fault("several elements have the id " + in_quotes(id));
        return art_.find(id);
    }

    void settle_view() {
        if (!view_ && members_.empty()) throw Fault("it needs art with a viewBox, or a \"view\" line");
        rig_.view = view_ ? *view_ : members_.front().rig.view;
        rig_.parts[Rig::root].pivot = *wishes_[Rig::root].pivot;
    }

    void settle_parent(int part) {
        const Wishes& wishes = wishes_[part];
        int parent = Rig::root;
        if (const Artwork::Item* item = item_of(part)) {
            // The ancestors run from the outside in, so the last match is the nearest part around:
            // a hand in an arm in a torso gets the arm.
            for (const Element* ancestor : item->ancestors) parent = part_with_id(ancestor->id()).value_or(parent);
        }
        if (wishes.look_of && wishes_[*wishes.look_of].id.empty()) {
            // A chooser without art of its own comes between its looks and the part that they are drawn in.
            const bool first_look = rig_.parts[*wishes.look_of].looks.front() == part;
            if (first_look && !wishes_[*wishes.look_of].parent && !rig_.is_within(parent, *wishes.look_of))
                rig_.parts[*wishes.look_of].parent = parent;
        }
        // The on option comes first, then the chooser, then the nesting in the art.
        parent = wishes.parent ? rig_.part(*wishes.parent) : wishes.look_of.value_or(parent);
        // Own parts not settled yet still hang from the root by default, so a loop shows when its
        // last link is made.
        if (rig_.is_within(parent, part)) throw Fault(rig_.parts[part].name + " would be its own ancestor");
        rig_.parts[part].parent = parent;
    }

    // Tries a given point, then the art of the part or of its first look, then the parent. It
    // calls itself for the parent, whose pivot may not be settled yet; the root has a point, so
    // this ends.
    Vec2 pivot_of(int part) const {
        const Wishes& wishes = wishes_[part];
        const Rig::Part& settled = rig_.parts[part];
        if (settled.borrowed) return settled.pivot;
        if (wishes.pivot) return *wishes.pivot;
        const Artwork::Item* item = item_of(part);
        if (!item && !settled.looks.empty()) item = item_of(settled.looks.front());
        if (!item) return pivot_of(settled.parent);
        if (!wishes.pivot_share && item->has_own_origin()) return item->origin();
        const std::optional<Rect> bounds = art_.bounds(*item, rig_.view);
        if (!bounds) return item->origin();
        // Bounds of 40 by 60 at (10, 20) give (30, 50) for the centre and (30, 20) for top.
        return bounds->top_left() + bounds->size() * wishes.pivot_share.value_or(named_pivots.at("centre"));
    }

    void settle_pivot(int part) { rig_.parts[part].pivot = pivot_of(part); }

    void settle_position(int part) {
        Rig::Part& settled = rig_.parts[part];
        // With a pivot at (30, 50) and the parent's at (10, 20) the offset is (20, 30). A snapped
        // part sits right on its parent's pivot instead.
        const Vec2 offset = wishes_[part].snap ? Vec2{} : settled.pivot - rig_.parts[settled.parent].pivot;
        settled.rest[Channel::x] = offset.x;
        settled.rest[Channel::y] = offset.y;
    }

    // Own skins come first, then those that only members have. A member with a fixed skin adds
    // none, as it does not change with the rig. The index of a skin here is also its place in a
    // layer's markup and its bit in painted_skins.
    void gather_skins() {
        rig_.skins = source_.skins;
        for (const Member& member : members_) {
            for (const std::string& skin : member.rig.skins) {
                if (!member.skin && !skin.empty() && std::ranges::count(rig_.skins, skin) == 0)
                    rig_.skins.push_back(skin);
            }
        }
        if (rig_.skins.size() > SkeletonData::max_skins) throw Fault("it has too many skins");
        if (rig_.skins.empty()) rig_.skins.emplace_back();
    }

    void choose_painted_skins(const Line& line) {
        Arguments arguments(line);
        rig_.painted_skins = 0;
        do {
            const std::string name = arguments.next("a skin");
            const auto found = std::ranges::find(rig_.skins, name);
            if (found == rig_.skins.end()) throw Fault("there is no skin " + in_quotes(name));
            // Naming the second and third of three skins gives 2 + 4 = 6. The shifted one is 64
            // bits wide because a plain int has too few bits for a long list.
            rig_.painted_skins |= std::uint64_t{1} << (found - rig_.skins.begin());
        } while (!arguments.empty());
    }

    // Matches layers across skins by the border that a stretch follows. The first skin to have a
    // border makes the layer, with an empty markup for each skin, and later skins fill in their
    // own place. Borders found only in a later skin go to the end.
    void cut_layers() {
        const auto is_part = [&](std::string_view id) { return part_with_id(id).has_value(); };
        std::map<std::string, std::size_t> layer_after;
        for (std::size_t skin = 0; skin < rig_.skins.size(); ++skin) {
            const auto own = std::ranges::find(source_.skins, rig_.skins[skin]);
            // A skin that only members have uses the first drawing, under that skin's name.
            const std::size_t drawing = own == source_.skins.end() ? 0 : own - source_.skins.begin();
            const Artwork art(source_.drawings[drawing]);
            const std::string& art_skin = own == source_.skins.end() ? rig_.skins[skin] : source_.art_skins[drawing];
            for (Artwork::Stretch& stretch : art.stretches(is_part, art_skin)) {
                const auto [layer, is_new] = layer_after.emplace(stretch.after, rig_.layers.size());
                if (is_new) {
                    rig_.layers.push_back({part_with_id(stretch.owner).value_or(Rig::root),
                                           std::vector<std::string>(rig_.skins.size()), rig_.view});
                }
                rig_.layers[layer->second].markup[skin] = std::move(stretch.markup);
            }
        }
    }

    void borrow_layers(const Member& member) {
        std::vector<Rig::Layer> layers{{member.holder}};
        for (const Rig::Layer& layer : member.rig.layers) {
            Rig::Layer& borrowed = layers.emplace_back(Rig::Layer{layer.part + member.first_part, {}, layer.view});
            if (layer.markup.empty()) continue;
            // For the skins day and night, a member with plain and night gives its markups 0 and
            // 1, as a missing name falls back to the first. A fixed skin gives the same one for
            // both.
            for (const std::string& skin : rig_.skins)
                borrowed.markup.push_back(layer.markup[index_or_first(member.rig.skins, member.skin.value_or(skin))]);
        }
        // The member's layers go in just before the placeholder's own, or at the end if there is
        // no placeholder.
        const auto placeholder = std::ranges::find(rig_.layers, member.holder, &Rig::Layer::part);
        rig_.layers.insert(placeholder, std::make_move_iterator(layers.begin()), std::make_move_iterator(layers.end()));
    }

    // Where the layers of a part and of all below it begin, or just past their end.
    std::vector<Rig::Layer>::iterator edge_of(int part, bool end) {
        const auto belongs = [&](const Rig::Layer& layer) { return rig_.is_within(layer.part, part); };
        if (end) return std::find_if(rig_.layers.rbegin(), rig_.layers.rend(), belongs).base();
        return std::ranges::find_if(rig_.layers, belongs);
    }

    // A part without layers gets an empty one after the last in its parent's branch. The parent is
    // held first, since without layers it would have no edge to go by.
    void hold_place(int part) {
        if (std::ranges::count(rig_.layers, part, &Rig::Layer::part) > 0) return;
        const int parent = rig_.parts[part].parent;
        if (parent != Rig::root) hold_place(parent);
        rig_.layers.insert(edge_of(parent, true), Rig::Layer{part});
    }

    void reorder(int part) {
        const int neighbour = rig_.part(*wishes_[part].neighbour);
        // Such a neighbour would be lifted out along with the part, leaving no edge to go to.
        if (rig_.is_within(neighbour, part))
            throw Fault(*wishes_[part].neighbour + " moves with " + rig_.parts[part].name);
        // The part takes everything below it along, in the same order. With body, head, arm and
        // hand, where hand is below arm, putting arm behind body gives arm, hand, body, head.
        const auto tail = std::ranges::stable_partition(
            rig_.layers, [&](const Rig::Layer& layer) { return !rig_.is_within(layer.part, part); });
        const std::vector<Rig::Layer> moved(tail.begin(), tail.end());
        rig_.layers.erase(tail.begin(), tail.end());
        rig_.layers.insert(edge_of(neighbour, wishes_[part].above), moved.begin(), moved.end());
    }

    const RigSource& source_;
    const Artwork art_;
    std::optional<Rect> view_;
    Rig rig_;
    std::vector<Wishes> wishes_;  // for each part
    std::vector<Member> members_;
    std::vector<int> reordered_;
    const Line* box_ = nullptr;
    const Line* atlas_skins_ = nullptr;
    std::string place_;  // of the line being obeyed
};

}  // namespace

Rig assemble(const RigSource& source) { return Assembler(source).assemble(); }

}  // namespace tt::bake
