/*
 * Renders a football pitch once into a kept picture, copies that to the screen on each draw, and
 * lays movable icons and a clock over it. The base class discards the picture when colour or
 * orientation changes, and the next draw renders it again. In the derived class a change of size,
 * dimensions, text look or icon list only sets a flag, and the next idle event, layout event or
 * draw then runs the fit. That fit derives scale, border and margins from the rectangle, renders
 * the picture by force and afterwards repositions the icons, so icon positions depend on its
 * results. Selection, hover and ball are kept as indices into the icon list, with -1 for none.
 */
#include "widgets/pitch.h"

#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "foundation/multi_line_string.h"
#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/widget_flags.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace {

constexpr uint32_t position_key = 0x706F736Eu; // 'posn'
constexpr uint32_t code_key = 0x636F6465u;     // 'code'
constexpr uint32_t hint_key = 0x68696E74u;     // 'hint'
constexpr uint32_t tab_code = 2;

// Holds a value at the ends of the 16-bit range instead of letting it wrap: 70000 becomes 32767.
// Callers do their sums in 32 bits first and narrow the result here.
int16_t clamp16(int64_t value)
{
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

// The rectangle from one point to the other, both included, in either order.
RECTANGLE between(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The corners may come in either order because the markings at the far goal are measured
    // backwards. From (10, 20) to (4, 25) gives left 4, top 20, width 7 and height 6, the 1 being
    // added because both end pixels count.
    const int32_t left = x1 < x2 ? x1 : x2;
    const int32_t top = y1 < y2 ? y1 : y2;
    return RECTANGLE(clamp16(left), clamp16(top), clamp16(std::abs(x2 - x1) + 1), clamp16(std::abs(y2 - y1) + 1));
}

// The two grass pictures every pitch shares; asked for again while either is missing.
struct GRASS
{
    PICTURE_RESOURCE_IMP *first = nullptr;
    PICTURE_RESOURCE_IMP *second = nullptr;

    bool find()
    {
        // Each picture is requested only while its pointer is null, so one that was found is not
        // asked for again when the other is late.
        if (!first)
            first = get_picture(RAW_STRING("textures/grass1"), -1, -1, 1);
        if (!second)
            second = get_picture(RAW_STRING("textures/grass2"), -1, -1, 1);
        // A resource can be there while its image is not, so both levels are tested before a
        // caller may dereference them.
        return first && second && first->get_image() && second->get_image();
    }
};

// One instance is made on the first call and shared by every pitch. It is held by a pointer that
// is not deleted, so it outlives the destruction of static objects at exit.
GRASS &grass()
{
    static GRASS *shared = new GRASS;
    return *shared;
}

// A double that can stand for a length: finite and above 0.
bool is_length(double value)
{
    // The finite test is needed beside the comparison because infinity is also above 0; a NaN
    // fails both.
    return std::isfinite(value) && value > 0.0;
}

void draw_one_line(IMAGE_BASE &target, const char *text, const RECTANGLE &box, const FONT_SPEC &look)
{
    MULTI_LINE_STRING line;
    line.set_text(RAW_STRING(text));
    line.get_font() = look;
    line.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left));
    line.draw(&target, box, true, nullptr);
}

} // namespace

// ---------------------------------------------------------------------------------------
// PITCH

PERSISTENT *PITCH::CLASS_INFO::create() const
{
    return new PITCH;
}

const PERSISTANT_CLASS_INFO &PITCH::get_static_class_info()
{
    // Allocated on the first call and never deleted, so the returned reference stays valid while
    // other static objects are destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Releasing the picture brings its width back to 0, which draw() takes as the sign to render
// again. Whoever calls this must also invalidate the widget to have the change shown.
void PITCH::discard_cache()
{
    cache.release();
}

void PITCH::draw(IMAGE_BASE &image)
{
    if (cache.get_width() == 0)
        render_pitch(false);
    // Still no picture after rendering means that the rectangle is too small for its margins or
    // that the picture could not be created; nothing is drawn then.
    if (cache.get_width() == 0)
        return;
    // The picture includes the border around the pitch lines, so its corner lies a border's width
    // outside the margins. Moving the widget needs no new picture, as the place is worked out from
    // the current x and y.
    image.draw_image(clamp16(int32_t(get_x()) + margin_left - border), clamp16(int32_t(get_y()) + margin_top - border),
                     cache, draw_modes::blend, 255);
}

void PITCH::render_pitch(bool force)
{
    // The margins reach to the pitch lines and the border is added back on both sides. With the
    // default margins of 30 and border of 10, a widget 200 wide gives a picture of 200 - 60 + 20 =
    // 160.
    const int32_t w = int32_t(get_width()) - margin_left - margin_right + 2 * border;
    const int32_t h = int32_t(get_height()) - margin_top - margin_bottom + 2 * border;
    if (w <= 0 || h <= 0 || w > INT16_MAX || h > INT16_MAX) {
        discard_cache();
        return;
    }
    // Only the size is compared. A change that leaves the size alone, such as a new scale, must
    // come with force set or with the picture discarded first.
    if (!force && cache.get_width() == w && cache.get_height() == h)
        return;
    // What the grass does not cover stays clear rather than showing old memory.
    cache.create(static_cast<int16_t>(w), static_cast<int16_t>(h), COLOUR(0));
    // A picture that did not get the requested width is not painted on.
    if (cache.get_width() != w)
        return;
    // Grass goes first, since the markings are drawn over it.
    paint_grass(is_vertical(), static_cast<int16_t>(w), static_cast<int16_t>(h));
    draw_markings();
}

void PITCH::paint_grass(bool goals_top_and_bottom, int16_t w, int16_t h)
{
    GRASS &pictures = grass();
    // Without both pictures the ground stays clear, and render_pitch() still draws the markings on
    // it.
    if (!pictures.find())
        return;
    IMAGE &first = *pictures.first->get_image();
    IMAGE &second = *pictures.second->get_image();
    const int32_t b = border;
    // A stripe narrower than a pixel would never move on.
    if (goals_top_and_bottom) {
        // Stripes run across the pitch, and their depth comes from the picture's width: 320 pixels
        // give 320 >> 5 = 10. The lower bound of 1 keeps the loop advancing for widths under 32.
        const int32_t d = (w >> 5) > 0 ? (w >> 5) : 1;
        bool use_second = true;
        for (int32_t y = b; y < h - b; y += d, use_second = !use_second)
            cache.scatter_image(RECTANGLE(clamp16(b), clamp16(y), clamp16(w - 2 * b), clamp16(d)),
                                use_second ? second : first, 1, 1);
    } else {
        // Here the stripe's width comes from the picture's height, 320 >> 4 = 20, again with at
        // least 1 so that x moves on.
        const int32_t d = (h >> 4) > 0 ? (h >> 4) : 1;
        bool use_second = true;
        for (int32_t x = b; x < w - b; x += d, use_second = !use_second)
            cache.scatter_image(RECTANGLE(clamp16(x), clamp16(b), clamp16(d), clamp16(h - 2 * b)),
                                use_second ? second : first, 1, 1);
    }
    // The four border strips follow the stripes because the last stripe may run past the far line.
    // They use the first picture while the striping starts with the second, so the strip before
    // the first stripe differs from it.
    cache.scatter_image(RECTANGLE(0, 0, w, clamp16(b)), first, 1, 1);
    cache.scatter_image(RECTANGLE(0, clamp16(h - b + 1), w, clamp16(b)), first, 1, 1);
    cache.scatter_image(RECTANGLE(0, 0, clamp16(b), h), first, 1, 1);
    cache.scatter_image(RECTANGLE(clamp16(w - b + 1), 0, clamp16(b), h), first, 1, 1);
}

// Draws all markings from the current scale, border and line width, which must already match the
// kept picture's size. Everything is laid out once in along and across coordinates, and small
// helpers swap them for a vertical pitch, so both orientations share the same measurements.
void PITCH::draw_markings()
{
    const int32_t w = cache.get_width();
    const int32_t h = cache.get_height();
    const int32_t b = border;
    const int16_t lw = line_width;
    const COLOUR colour = line_colour;
    const double s = scale;
    // Each length in yards times the scale, truncated on its own, so that the two edges of
    // a marking lie symmetric about its centre.
    auto t = [s](double yards) { return int32_t(pitch_pixel(yards * s)); };
    const bool vert = is_vertical();
    // Across and along: a and l are the pitch's own axes, mapped onto x and y.
    auto rect = [vert](int32_t along1, int32_t across1, int32_t along2, int32_t across2) {
        // For a vertical pitch along is y and across is x; for a horizontal one it is the other
        // way round.
        return vert ? between(across1, along1, across2, along2) : between(along1, across1, along2, across2);
    };
    auto disc = [&](int32_t along, int32_t across) {
        if (vert)
            cache.fill_circle(clamp16(across), clamp16(along), lw, colour, 255);
        else
            cache.fill_circle(clamp16(along), clamp16(across), lw, colour, 255);
    };
    auto ring = [&](int32_t along, int32_t across, int32_t radius) {
        if (vert)
            cache.draw_ring(clamp16(across), clamp16(along), clamp16(radius), lw, colour, 255);
        else
            cache.draw_ring(clamp16(along), clamp16(across), clamp16(radius), lw, colour, 255);
    };
    // The clip narrowed to the along-axis span between the two values and the across-axis
    // span between the other two.
    auto clip_to = [&](int32_t along1, int32_t along2, int32_t across1, int32_t across2) {
        // Intersecting can only narrow the clip, so each use below must be followed by restoring
        // the whole clip before the next one.
        cache.intersect_clip_rectangle(rect(along1, across1, along2, across2));
    };

    const int32_t along_size = vert ? h : w;
    const int32_t across_size = vert ? w : h;
    // The middle between the two goal lines. With a size of 220 and a border of 10 the lines lie
    // at 10 and 210, and 10 + 201 / 2 gives 110.
    const int32_t mid = b + (along_size - 2 * b + 1) / 2;
    const int32_t centre = b + (across_size - 2 * b + 1) / 2;

    cache.draw_rectangle(between(b, b, w - b, h - b), lw, colour, 255);
    if (vert)
        cache.draw_straight_line(RECTANGLE(clamp16(b), clamp16(mid), clamp16(w - 2 * b + 1), 1), lw, colour, 255);
    else
        cache.draw_straight_line(RECTANGLE(clamp16(mid), clamp16(b), 1, clamp16(h - 2 * b + 1)), lw, colour, 255);
    disc(mid, centre);
    // With an even line width the centre spot gets a second disc one pixel back along the pitch,
    // which lengthens it by a pixel.
    if (lw % 2 == 0)
        disc(mid - 1, centre);
    ring(mid, centre, t(10));

    const RECTANGLE whole = cache.get_clip_rectangle();
    const int32_t across_clip_low = vert ? whole.left : whole.top;
    const int32_t across_clip_high = vert ? whole.get_right() : whole.get_bottom();
    // The goal depth is in tenths of a yard while s is pixels per yard, hence the 0.1: a depth of
    // 18 at scale 6 is 10.8 pixels before conversion.
    const int32_t depth = pitch_pixel(s * goal_depth * 0.1);
    for (int32_t end = 0; end < 2; ++end) {
        // g is the goal line of this end and n points from it into the pitch, so adding a multiple
        // of n goes inwards and subtracting goes behind the goal. The second pass thereby mirrors
        // the first.
        const int32_t g = end == 0 ? b : along_size - b;
        const int32_t n = end == 0 ? 1 : -1;
        // The goal stands outside its line.
        cache.draw_rectangle(rect(g - n, centre - t(4), g - depth * n, centre + t(4)), lw, colour, 255);
        cache.draw_rectangle(rect(g, centre - t(10), g + t(6) * n, centre + t(10)), lw, colour, 255);
        cache.draw_rectangle(rect(g, centre - t(22), g + t(18) * n, centre + t(22)), lw, colour, 255);
        const int32_t spot = g + t(12) * n;
        disc(spot, centre);
        // Only the part of the arc outside the penalty area.
        clip_to(g + t(18) * n, mid, across_clip_low, across_clip_high);
        ring(spot, centre, t(10));
        cache.set_clip_rectangle(whole);
        // Corner arcs, each inside the pitch.
        clip_to(g, mid, b, across_clip_high);
        ring(g, b, t(1));
        cache.set_clip_rectangle(whole);
        clip_to(g, mid, across_clip_low, across_size - b);
        ring(g, across_size - b, t(1));
        cache.set_clip_rectangle(whole);
    }
}

bool PITCH::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case line_colour_key: {
        const COLOUR colour = value.get_colour();
        // An unchanged colour returns early, which spares a new rendering of the picture.
        if (colour == line_colour)
            return true;
        line_colour = colour;
        discard_cache();
        invalidate();
        return true;
    }
    case vertical_key: {
        const uint8_t bit = value.get_bool() ? 1 : 0;
        if ((vertical & 1) == bit)
            return true;
        // Only the lowest bit holds the orientation; the other bits are carried over.
        vertical = static_cast<uint8_t>((vertical & ~1u) | bit);
        discard_cache();
        invalidate();
        return true;
    }
    default:
        return CONTAINER::set_property(key, value);
    }
}

bool PITCH::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case line_colour_key:
        value = TYPED_VALUE::construct_colour(line_colour);
        return true;
    case vertical_key:
        value = TYPED_VALUE::construct_bool(is_vertical());
        return true;
    default:
        return CONTAINER::get_property(key, value);
    }
}

// ---------------------------------------------------------------------------------------
// PITCH_WITH_PLAYERS

PERSISTENT *PITCH_WITH_PLAYERS::CLASS_INFO::create() const
{
    return new PITCH_WITH_PLAYERS;
}

const PERSISTANT_CLASS_INFO &PITCH_WITH_PLAYERS::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PITCH_WITH_PLAYERS::PITCH_WITH_PLAYERS()
{
    text_look.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::small));
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::accepts_focus);
}

// The header names EVENT by a forward declaration, and the owning pointer needs the full type to
// delete it, so the destructor is defined here, after event.h is included.
PITCH_WITH_PLAYERS::~PITCH_WITH_PLAYERS() = default;

// Records that a fit is due without doing it, so several changes in a row cost one fit. The idle
// registration gets it done soon; with no current screen the flag alone remains, and the next draw
// or layout event acts on it.
void PITCH_WITH_PLAYERS::ask_for_layout()
{
    layout_needed = 1;
    if (SCREEN::get_current_screen())
        register_for_idle();
}

// Returns null quietly for any index outside the list, -1 included, so selected and hovered can be
// passed in unchecked.
PITCH_ICON *PITCH_WITH_PLAYERS::get_icon(int32_t index) const
{
    if (!icons || index < 0 || index >= icons->get_count())
        return nullptr;
    return icons->get(index);
}

PITCH_ICON *PITCH_WITH_PLAYERS::icon_or_warn(int32_t index) const
{
    PITCH_ICON *icon = get_icon(index);
    if (!icon)
        report_array_out_of_bounds();
    return icon;
}

PLAYER_ICON *PITCH_WITH_PLAYERS::player_or_warn(int32_t index) const
{
    // Null has two causes: an index out of range, which has been reported, or an icon that is not
    // a player, which passes silently. Callers simply do nothing in both cases.
    return dynamic_cast<PLAYER_ICON *>(icon_or_warn(index));
}

// Takes charge of the icon: a refused one is deleted here, so the caller must not use its pointer
// after a result of -1.
int16_t PITCH_WITH_PLAYERS::add_icon(PITCH_ICON *icon)
{
    if (!icons)
        icons = std::make_unique<PITCH_ICON_LIST>();
    // A full list refuses the icon.
    const int16_t index = icons->add(icon);
    if (index < 0) {
        delete icon;
        return -1;
    }
    ask_for_layout();
    return index;
}

int16_t PITCH_WITH_PLAYERS::add_ball()
{
    // There is one ball at most, and a second request returns its index. A failed add leaves the
    // value at -1, so a later call tries again.
    if (ball >= 0)
        return ball;
    ball = add_icon(new BALL_ICON(*this));
    return ball;
}

int16_t PITCH_WITH_PLAYERS::add_player(const RAW_STRING &number, const RAW_STRING *name, int32_t kit, void *data)
{
    return add_icon(new PLAYER_ICON(*this, number, name, kit, data));
}

int16_t PITCH_WITH_PLAYERS::add_official(int32_t kind, const RAW_STRING *name, void *data)
{
    return add_icon(new OFFICIAL_ICON(*this, kind, name, data));
}

void PITCH_WITH_PLAYERS::remove_all_icons()
{
    icons.reset();
    // The indices are cleared with the list, or they would point at unrelated icons once new ones
    // are added. No selection event is sent for this.
    ball = -1;
    selected = -1;
    hovered = -1;
    invalidate();
}

int16_t PITCH_WITH_PLAYERS::count_icons() const
{
    return icons ? icons->get_count() : int16_t(0);
}

void PITCH_WITH_PLAYERS::set_icon_position(int32_t index, const PITCH_POSITION &position, int32_t heading)
{
    // While frozen, new positions are dropped and not stored, so they have to be given again once
    // the parent is shown.
    if (frozen)
        return;
    if (PITCH_ICON *icon = icon_or_warn(index))
        icon->set_position(position, heading);
}

void PITCH_WITH_PLAYERS::set_icon_kit(int32_t index, int32_t kit)
{
    if (PLAYER_ICON *player = player_or_warn(index))
        player->set_kit(kit);
}

void PITCH_WITH_PLAYERS::set_icon_number(int32_t index, const RAW_STRING &text)
{
    if (PLAYER_ICON *player = player_or_warn(index))
        player->set_number(text);
}

void PITCH_WITH_PLAYERS::set_icon_flags(int32_t index, uint32_t bits)
{
    if (PLAYER_ICON *player = player_or_warn(index)) {
        // The icon is invalidated before and after the change, so that its extent under both the
        // old and the new flags is redrawn.
        player->invalidate();
        player->get_flags().set_value(player->get_flags().get_value() | bits);
        player->invalidate();
    }
}

void PITCH_WITH_PLAYERS::clear_icon_flags(int32_t index, uint32_t bits)
{
    if (PLAYER_ICON *player = player_or_warn(index)) {
        player->invalidate();
        player->get_flags().set_value(player->get_flags().get_value() & ~bits);
        player->invalidate();
    }
}

bool PITCH_WITH_PLAYERS::test_icon_flags(int32_t index, uint32_t bits) const
{
    PLAYER_ICON *player = player_or_warn(index);
    // All the given bits must be set: asking for 6 when only 2 is set gives false. Asking for 0 is
    // true for any player.
    return player && (player->get_flags().get_value() & bits) == bits;
}

int32_t PITCH_WITH_PLAYERS::get_icon_kit(int32_t index) const
{
    PITCH_ICON *icon = icon_or_warn(index);
    const PLAYER_ICON *player = dynamic_cast<PLAYER_ICON *>(icon);
    return player ? player->get_kit() : 2;
}

void PITCH_WITH_PLAYERS::set_icon_draw_mode(int32_t index, int32_t mode)
{
    if (auto *person = dynamic_cast<PERSON_ICON *>(icon_or_warn(index))) {
        person->set_draw_mode(mode);
        person->invalidate();
    }
}

void PITCH_WITH_PLAYERS::set_icon_alpha(int32_t index, uint8_t alpha)
{
    if (auto *person = dynamic_cast<PERSON_ICON *>(icon_or_warn(index))) {
        person->set_opacity(alpha);
        person->invalidate();
    }
}

void PITCH_WITH_PLAYERS::set_kit_colours(int32_t set, COLOUR fill, COLOUR ring, COLOUR text)
{
    if (set < 0 || set >= kit_count) {
        report_array_out_of_bounds();
        return;
    }
    kits[set][0] = fill;
    kits[set][1] = ring;
    kits[set][2] = text;
}

COLOUR PITCH_WITH_PLAYERS::get_kit_colour(int32_t set, int32_t which) const
{
    // Out-of-range requests get colour 0 without a warning, unlike the setter. The second index is
    // 0 for the fill, 1 for the ring and 2 for the text.
    if (set < 0 || set >= kit_count || which < 0 || which > 2)
        return COLOUR(0);
    return kits[set][which];
}

void PITCH_WITH_PLAYERS::set_pitch_dimensions(double new_length, double new_width, double depth)
{
    // A length of 0 would divide by nothing as the pitch is fitted.
    if (!is_length(new_length) || !is_length(new_width) || !is_length(depth)) {
        report_error(true, "PITCH_WITH_PLAYERS::set_pitch_dimensions() - The pitch's length, width and goal depth must be numbers above 0.", 0);
        return;
    }
    // One bad value above refuses all three, and an unchanged set asks for no new fit.
    if (new_length == length && new_width == width && depth == goal_depth)
        return;
    length = new_length;
    width = new_width;
    goal_depth = depth;
    ask_for_layout();
}

int16_t PITCH_WITH_PLAYERS::icon_at(POINT point) const
{
    const int16_t count = count_icons();
    // The lowest index wins where icons overlap. That is also the icon drawn last, so a click
    // picks the one seen on top.
    for (int16_t i = 0; i < count; ++i)
        if (icons->get(i)->hit(point))
            return i;
    return -1;
}

int16_t PITCH_WITH_PLAYERS::nearest_icon(POINT point, int32_t maximum) const
{
    int16_t best = -1;
    int32_t best_distance = 0;
    const int16_t count = count_icons();
    for (int16_t i = 0; i < count; ++i) {
        RECTANGLE r;
        icons->get(i)->get_rectangle(r);
        const int32_t dx = std::abs(int32_t(r.left) + r.width / 2 - point.x);
        const int32_t dy = std::abs(int32_t(r.top) + r.height / 2 - point.y);
        // A point 3 pixels off horizontally and 7 vertically is at distance 7.
        const int32_t distance = dx > dy ? dx : dy;
        if (maximum >= 0 && distance > maximum)
            continue;
        // The strict comparison lets the lower index win a tie.
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

// Moves the selection to another icon, or clears it with -1. An index out of range is reported and
// leaves the old selection in place. Choosing the current one again does nothing, so no event is
// repeated.
void PITCH_WITH_PLAYERS::select_icon(int32_t index)
{
    if (index == selected)
        return;
    if (index != -1 && !icon_or_warn(index))
        return;
    if (PITCH_ICON *old = get_icon(selected))
        old->set_selected(false);
    // Stored before the event goes out, so a handler that reads the selection sees the new one.
    // The narrowing cannot lose anything, as the index is -1 or below a 16-bit count.
    selected = static_cast<int16_t>(index);
    if (PITCH_ICON *icon = get_icon(selected))
        icon->set_selected(true);
    if (selection_event) {
        selection_event->set_value(select_key, TYPED_VALUE::construct_short(selected));
        route_event_to_target(*selection_event);
    }
    invalidate();
}

// On a vertical pitch y is measured up from the bottom line; on a horizontal one y runs to the
// right and x downwards. With units 0.5, left 40, top 50 and bottom 600, position (100, 200) lands
// at (90, 500) vertically and (140, 100) horizontally.
POINT PITCH_WITH_PLAYERS::match_to_screen(const PITCH_POSITION &position) const
{
    if (is_vertical())
        return POINT(pitch_pixel(units * position.x + pitch_left),
                     pitch_pixel(pitch_bottom - position.y * units));
    return POINT(pitch_pixel(position.y * units + pitch_left), pitch_pixel(position.x * units + pitch_top));
}

// Finds the largest scale at which the pitch and its surround fit the rectangle, centres it and
// brings everything that depends on it up to date. By default the surround makes 750 by 1100 into
// 910 by 1260, so a vertical widget of 455 by 630 gives 0.5 pixels per unit, a pitch of 375 by 550
// and margins and border of 40.
void PITCH_WITH_PLAYERS::fit_to_size()
{
    const int32_t w = get_width();
    const int32_t h = get_height();
    const double across = width + 2.0 * border_units;
    const double along = length + 2.0 * border_units;
    const double sx = is_vertical() ? w / across : w / along;
    const double sy = is_vertical() ? h / along : h / across;
    // The smaller scale is taken so that both directions fit. The negated test below also turns a
    // NaN into 0.
    double u = sx < sy ? sx : sy;
    if (!(u > 0.0))
        u = 0.0;
    const int32_t ex = pitch_pixel((is_vertical() ? width : length) * u);
    const int32_t ey = pitch_pixel((is_vertical() ? length : width) * u);
    units = u;
    border = pitch_pixel(border_units * u);
    margin_left = clamp16((w - ex) / 2);
    // The right and bottom margins take what is left, so an odd pixel goes there and the margins
    // plus the pitch add up to the full size.
    margin_right = clamp16(w - ex - margin_left);
    margin_top = clamp16((h - ey) / 2);
    margin_bottom = clamp16(h - ey - margin_top);
    // At this call units, border and margins are new, while scale, the pitch edges and the radii
    // still hold the previous fit. An override should go by the rectangle it is given.
    pitch_area_changed(RECTANGLE(clamp16(int32_t(get_x()) + margin_left), clamp16(int32_t(get_y()) + margin_top),
                                 clamp16(w - 2 * margin_left), clamp16(h - 2 * margin_top)));
    // The markings are measured in yards and units in tenths, hence the factor of 10.
    scale = static_cast<float>(10.0 * u);
    pitch_left = clamp16(int32_t(get_x()) + margin_left);
    pitch_top = clamp16(int32_t(get_y()) + margin_top);
    pitch_bottom = clamp16(int32_t(pitch_top) + ey);
    const int32_t ball_pixels = pitch_pixel(3.0 * u);
    const int32_t person_pixels = pitch_pixel(icon_radius * u);
    ball_radius = clamp16(ball_pixels < 1 ? 1 : ball_pixels > max_icon_radius ? max_icon_radius : ball_pixels);
    person_radius =
        clamp16(person_pixels < 2 ? 2 : person_pixels > max_icon_radius ? max_icon_radius : person_pixels);
    // Forced, because new pitch dimensions can change the markings without changing the picture's
    // size. Scale, border and margins must be set before this.
    render_pitch(true);
    const int16_t count = count_icons();
    for (int16_t i = 0; i < count; ++i) {
        PITCH_ICON *icon = icons->get(i);
        // Text look and radius may have changed too, so each icon is marked outdated before it is
        // placed by the new edges.
        icon->mark_outdated();
        icon->update_screen_position();
    }
    layout_needed = 0;
    invalidate();
}

void PITCH_WITH_PLAYERS::set_rectangle(const RECTANGLE &rectangle)
{
    const RECTANGLE old = get_rectangle();
    const bool resized = rectangle.width != old.width || rectangle.height != old.height;
    // The flag is set before the base class takes the rectangle, so anything that runs during that
    // call already finds the fit due.
    if (resized)
        ask_for_layout();
    PITCH::set_rectangle(rectangle);
    // A pending fit works out the edges from the new rectangle anyway. The resized test stands on
    // its own because a fit may already have cleared the flag, and adding the offset then would
    // count the move twice.
    if (resized || layout_needed || (rectangle.left == old.left && rectangle.top == old.top))
        return;
    // Moved, not resized: the pitch lines and the icons go along without a new picture.
    pitch_left = clamp16(int32_t(pitch_left) + rectangle.left - old.left);
    pitch_top = clamp16(int32_t(pitch_top) + rectangle.top - old.top);
    pitch_bottom = clamp16(int32_t(pitch_bottom) + rectangle.top - old.top);
    const int16_t count = count_icons();
    for (int16_t i = 0; i < count; ++i)
        icons->get(i)->update_screen_position();
}

RECTANGLE PITCH_WITH_PLAYERS::get_clock_box() const
{
    // Five pixels inside the corner of the kept picture, which begins a border's width outside the
    // pitch lines.
    return RECTANGLE(clamp16(int32_t(get_x()) + margin_left - border + 5),
                     clamp16(int32_t(get_y()) + margin_top - border + 5), 150, 25);
}

void PITCH_WITH_PLAYERS::draw(IMAGE_BASE &image)
{
    // A fit still due is done first, since the picture, the icon positions and the clock box all
    // come from it.
    if (layout_needed)
        fit_to_size();
    PITCH::draw(image);
    // The index is signed so that an empty list starts at -1 and the loop is skipped.
    for (int16_t i = static_cast<int16_t>(count_icons() - 1); i >= 0; --i)
        icons->get(i)->draw(image);
    // Minutes of -1 hide the clock.
    if (minutes == -1)
        return;
    const RECTANGLE box = get_clock_box();
    if (!image.overlaps_clip_rectangle(box))
        return;
    char text[24];
    // Minutes 7 and seconds 5 give "7:05".
    std::snprintf(text, sizeof text, "%d:%02d", int32_t(minutes), int32_t(seconds));
    FONT_SPEC look;
    look.colour = colour_yellow;
    draw_one_line(image, text, box, look);
}

bool PITCH_WITH_PLAYERS::handle_event(uint32_t type, EVENT &event)
{
    bool handled = false;
    switch (type) {
    case EVENT::click_type:
        // A click that hits no icon yields -1 and so clears the selection.
        select_icon(icon_at(event.get_value(position_key).get_coordinate()));
        break;
    case hover_type:
        hovered = icon_at(event.get_value(position_key).get_coordinate());
        break;
    case EVENT::key_type:
        if (event.get_value(code_key).get_unsigned_long() == tab_code && count_icons() > 0) {
            // Tab steps through the list and wraps round: with 11 icons -1 goes to 0 and 10 goes
            // back to 0.
            select_icon((selected + 1) % count_icons());
            handled = true;
        }
        break;
    case CONTAINER::hidden_parent_type:
        frozen = 1;
        break;
    case CONTAINER::shown_parent_type:
        frozen = 0;
        break;
    case idle_type:
        if (layout_needed)
            fit_to_size();
        // Registration lasts for one idle event; the next request for a layout registers again.
        unregister_for_idle();
        break;
    case layout_type:
        // An empty rectangle is not fitted, and a fit that is due stays due until there is a size.
        if (get_width() > 0 && get_height() > 0)
            fit_to_size();
        break;
    default:
        break;
    }
    // The base class is called first so that it sees every event, even one already handled here.
    return PITCH::handle_event(type, event) || handled;
}

bool PITCH_WITH_PLAYERS::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case vertical_key: {
        const bool was = is_vertical();
        PITCH::set_property(key, value);
        // The base class has already discarded the picture. The new fit is needed as well because
        // width and length change places on the screen.
        if (was != is_vertical() && get_width() != 0 && get_height() != 0)
            ask_for_layout();
        return true;
    }
    case length_key:
    case width_key:
    case person_radius_key: {
        const double given = value.get_double();
        if (!is_length(given)) {
            report_error(true, "PITCH_WITH_PLAYERS::set_property() - A pitch length, width or icon radius must be a number above 0.", 0);
            return true;
        }
        double &field = key == length_key ? length : key == width_key ? width : icon_radius;
        // The radius is given in yards and kept in tenths, so 0.6 is stored as 6, and
        // get_property() divides by 10 again. The other two are taken in tenths as they are.
        const double stored = key == person_radius_key ? given * 10.0 : given;
        // The product can overflow to infinity although the given number was finite, so it is
        // tested again before it is stored.
        if (!std::isfinite(stored) || stored == field)
            return true;
        field = stored;
        ask_for_layout();
        return true;
    }
    case number_font_key: {
        const int32_t font = value.get_long();
        if (font != text_look.font) {
            text_look.font = font;
            // The fit marks every icon outdated, which is how a new text look reaches them.
            ask_for_layout();
        }
        return true;
    }
    case number_style_key: {
        const uint8_t style = value.get_unsigned_char();
        if (style != text_look.style) {
            text_look.style = style;
            ask_for_layout();
        }
        return true;
    }
    case number_size_key: {
        const uint8_t size = value.get_unsigned_char();
        if (size != text_look.horizontal_size || size != text_look.vertical_size) {
            text_look.horizontal_size = size;
            // One number sets both directions; get_property() reports the vertical one.
            text_look.vertical_size = size;
            ask_for_layout();
        }
        return true;
    }
    case minutes_key:
        // The clock is drawn again as its seconds change.
        minutes = value.get_short();
        return true;
    case seconds_key: {
        const int8_t given = value.get_char();
        // Only a change of seconds marks the clock box, so minutes should be set first: going from
        // 12:59 to 13:00, the change from 59 to 0 then shows both.
        if (given != seconds) {
            seconds = given;
            if (SCREEN *screen = SCREEN::get_current_screen(); screen && is_shown() && is_initialised())
                screen->add_dirty_rectangle(get_clock_box());
        }
        return true;
    }
    case select_key:
        select_icon(value.get_long());
        return true;
    case selection_event_key:
        set_event_from_value(selection_event, value);
        return true;
    case target_first_key:
    case target_key:
        // The first key always replaces the selection event's target, while the second only fills
        // one that is absent. The selection event must be set before either, or it does not
        // receive the target.
        if (selection_event && (key == target_first_key || !selection_event->has_property(target_key)))
            selection_event->set_value(target_key, value);
        return PITCH::set_property(key, value);
    default:
        return PITCH::set_property(key, value);
    }
}

bool PITCH_WITH_PLAYERS::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case length_key:
        value = TYPED_VALUE::construct_double(length);
        return true;
    case width_key:
        value = TYPED_VALUE::construct_double(width);
        return true;
    case person_radius_key:
        value = TYPED_VALUE::construct_double(icon_radius / 10.0);
        return true;
    case number_font_key:
        value = TYPED_VALUE::construct_long(text_look.font);
        return true;
    case number_style_key:
        value = TYPED_VALUE::construct_unsigned_char(text_look.style);
        return true;
    case number_size_key:
        value = TYPED_VALUE::construct_unsigned_char(text_look.vertical_size);
        return true;
    case minutes_key:
        value = TYPED_VALUE::construct_short(minutes);
        return true;
    case seconds_key:
        value = TYPED_VALUE::construct_char(seconds);
        return true;
    case select_key:
        value = TYPED_VALUE::construct_short(selected);
        return true;
    case selection_event_key:
        // The widget keeps ownership of the event; the pointer is valid only until the event is
        // replaced or the widget is destroyed.
        value = TYPED_VALUE::construct_pointer(selection_event.get());
        return true;
    case hint_key: {
        RAW_STRING text;
        // The text stays empty when no icon is under the pointer.
        if (PITCH_ICON *icon = get_icon(hovered))
            icon->get_hint(text);
        value = TYPED_VALUE::construct_string(text);
        return true;
    }
    default:
        return PITCH::get_property(key, value);
    }
}
