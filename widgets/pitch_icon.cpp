/*
 * Renders, moves and repaints the ball, player and official icons of a pitch. set_position stores
 * the match position, and update_screen_position turns it into a pixel point, a screen angle and
 * one of five picture sizes. Pictures are made lazily: an icon starts outdated, and its next draw
 * or draw_into builds the whole set through the virtual build_picture. Old areas have to be
 * invalidated before the position changes or the pictures are marked outdated, since they are
 * computed from the current state.
 */
#include "widgets/pitch_icon.h"

#include "foundation/multi_line_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "platform/image_base.h"
#include "screen_framework/screen.h"
#include "widgets/pitch.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr COLOUR shadow_colour{0x80202020u};
constexpr int16_t marker_size = 9;

// Coordinates are computed in 32 bits and held at the 16-bit ends here, so 40000 becomes 32767
// instead of wrapping to a negative place.
int16_t clamp16(int32_t value)
{
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

void invalidate_on_screen(const RECTANGLE &rectangle)
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_dirty_rectangle(rectangle);
}

RECTANGLE grown(const RECTANGLE &r, int32_t by)
{
    return RECTANGLE(clamp16(r.left - by), clamp16(r.top - by), clamp16(r.width + 2 * by),
                     clamp16(r.height + 2 * by));
}

// One line of text drawn into a box in a look and an alignment.
void draw_text_in(IMAGE_BASE &target, const RAW_STRING &text, const RECTANGLE &box, const FONT_SPEC &look,
                  uint32_t alignment)
{
    MULTI_LINE_STRING line;
    line.set_text(text);
    line.get_font() = look;
    line.set_alignment(TEXT_ALIGN_FLAGS(alignment));
    line.draw(&target, box, true, nullptr);
}

} // namespace

int16_t pitch_pixel(double value)
{
    // Only a NaN is unequal to itself. It and both range ends are handled first because casting a
    // double that does not fit is undefined; -3.7 passes the tests and becomes -3.
    if (!(value == value))
        return 0;
    if (value >= 32767.0)
        return INT16_MAX;
    if (value <= -32768.0)
        return INT16_MIN;
    return static_cast<int16_t>(value);
}

// ---------------------------------------------------------------------------------------

PITCH_ICON::PITCH_ICON(PITCH_WITH_PLAYERS &pitch, void *data) : pitch(pitch), data(data) {}

void PITCH_ICON::set_position(const PITCH_POSITION &new_position, int32_t new_heading)
{
    // Positions come from the match being watched: a number that is not one has no pixel.
    if (!std::isfinite(new_position.x) || !std::isfinite(new_position.y) || !std::isfinite(new_position.height))
        return;
    // Must come before the assignment: the subclasses place the shadow by the stored height, so
    // the old shadow can be found only while the old position is still there.
    invalidate();
    position = new_position;
    heading = new_heading;
    update_screen_position();
}

void PITCH_ICON::get_rectangle(RECTANGLE &out) const
{
    const IMAGE &picture = pictures[frame];
    const int16_t w = picture.get_width();
    const int16_t h = picture.get_height();
    out = RECTANGLE(clamp16(screen_x - w / 2), clamp16(screen_y - h / 2), w, h);
}

void PITCH_ICON::update_screen_position()
{
    invalidate();
    const POINT point = pitch.match_to_screen(position);
    screen_x = point.x;
    screen_y = point.y;
    // The screen's 0 points up; along the pitch turns a quarter when the goals are at
    // the sides.
    const int64_t turned = pitch.is_vertical() ? int64_t(heading) : int64_t(heading) + 90;
    // A C++ remainder keeps its sign, so 360 is added and the remainder taken again to land in 0
    // to 359: heading -100 on a pitch that is not vertical gives -10, then 350. The 64-bit sum
    // cannot overflow when 90 is added.
    angle = static_cast<int16_t>(((turned % 360) + 360) % 360);
    const double size = 4.0 * position.height;
    // Each quarter of height is one size up: 0.6 gives 2.4 and frame 2, and 1.0 or more gives
    // frame 4. Testing the limits before the cast keeps the index inside the picture arrays.
    frame = static_cast<int16_t>(size <= 0.0 ? 0 : size >= 4.0 ? 4 : static_cast<int32_t>(size));
    invalidate();
}

void PITCH_ICON::invalidate()
{
    // The rectangle depends on the picture's size, which means nothing until the pictures are
    // built. Code that marks an icon outdated has to invalidate it first, as PERSON_ICON::outdate
    // does.
    if (outdated)
        return;
    RECTANGLE r;
    get_rectangle(r);
    invalidate_on_screen(grown(r, 4));
}

void PITCH_ICON::invalidate_moved(int16_t offset) const
{
    RECTANGLE r;
    get_rectangle(r);
    r.left = clamp16(r.left + offset);
    r.top = clamp16(r.top + offset);
    invalidate_on_screen(r);
}

void PITCH_ICON::draw_picture(IMAGE_BASE &target)
{
    RECTANGLE r;
    get_rectangle(r);
    IMAGE &picture = pictures[frame];
    if (draw_mode == keyed_mode)
        target.copy_image_keyed(r.left, r.top, picture, colour_pitch_icon);
    else
        target.draw_image(r.left, r.top, picture, draw_mode, opacity);
}

void PITCH_ICON::draw(IMAGE_BASE &target)
{
    if (outdated)
        rebuild_pictures();
    draw_picture(target);
}

void PITCH_ICON::draw_into(IMAGE &image, bool fresh)
{
    if (outdated)
        rebuild_pictures();
    if (fresh) {
        RECTANGLE r;
        get_rectangle(r);
        image.create(r.width, r.height, COLOUR(0));
    }
    image.copy_image_keyed(0, 0, pictures[frame], colour_pitch_icon);
}

void PITCH_ICON::rebuild_pictures()
{
    for (int32_t i = 0; i < size_count; ++i)
        build_picture(i);
    outdated = 0;
}

// ---------------------------------------------------------------------------------------

PERSON_ICON::PERSON_ICON(PITCH_WITH_PLAYERS &pitch, const RAW_STRING *text, int32_t kit, void *data)
    : PITCH_ICON(pitch, data), kit(kit)
{
    if (text)
        name = std::make_unique<RAW_STRING>(*text);
}

void PERSON_ICON::get_hint(RAW_STRING &out) const
{
    if (name)
        out = *name;
}

void PERSON_ICON::set_name(const RAW_STRING &text)
{
    if (name && name->equals(text))
        return;
    name = std::make_unique<RAW_STRING>(text);
    outdate();
}

void PERSON_ICON::outdate()
{
    // Outdated pictures cannot say where they were: the old place goes now.
    invalidate();
    mark_outdated();
}

bool PERSON_ICON::shows_label() const
{
    return name && !name->is_empty() && (is_selected() || flags.get_value() & PERSON_ICON_FLAGS::show_label);
}

bool PERSON_ICON::hit(POINT point) const
{
    RECTANGLE r;
    get_rectangle(r);
    return point.x >= r.left && point.x <= r.get_right() && point.y >= r.top && point.y <= r.get_bottom();
}

bool PERSON_ICON::hit_near(POINT point, int16_t tolerance) const
{
    RECTANGLE r;
    get_rectangle(r);
    return std::abs(int32_t(point.x) - r.left) <= tolerance && std::abs(int32_t(point.y) - r.top) <= tolerance;
}

void PERSON_ICON::invalidate()
{
    if (is_outdated())
        return;
    const uint32_t bits = flags.get_value();
    // label_hidden gets the label's area repainted although draw() shows no label on account of
    // that bit. It is cleared below, so it works for a single call.
    if (name && !name->is_empty() &&
        (is_selected() || (bits & (PERSON_ICON_FLAGS::show_label | PERSON_ICON_FLAGS::label_hidden)))) {
        FONT_SPEC plain;
        const int32_t tw = get_text_width(*name, plain, false);
        const int32_t lh = get_line_height(plain);
        const int32_t h0 = pictures[0].get_height();
        invalidate_on_screen(RECTANGLE(clamp16(get_screen_x() - tw / 2), clamp16(get_screen_y() + h0 / 2),
                                       clamp16(tw), clamp16(lh)));
        flags.set_value(bits & ~uint32_t(PERSON_ICON_FLAGS::label_hidden));
    }
    // The factor 5 must match the one in draw(), or a moving shadow would leave traces. A height
    // of 0.5 gives 2.5, cut to an offset of 2 pixels right and down.
    if (flags.get_value() & PERSON_ICON_FLAGS::shadow)
        invalidate_moved(pitch_pixel(5.0 * get_position().height));
    PITCH_ICON::invalidate();
}

void PERSON_ICON::rebuild_pictures()
{
    PITCH_ICON::rebuild_pictures();
    // The marker and the shadows are made only if the flag is set at this moment. Switching it on
    // later through get_flags() also needs the icon marked outdated, or draw() has no images for
    // them.
    if (flags.get_value() & PERSON_ICON_FLAGS::shadow) {
        marker.create(marker_size, marker_size, colour_pitch_icon);
        marker.fill_circle(4, 4, 2, get_pitch().get_kit_colour(kit, 1), 255);
    }
}

void PERSON_ICON::build_picture(int32_t size)
{
    const PITCH_WITH_PLAYERS &pitch = get_pitch();
    int32_t r = pitch.get_person_radius() + size;
    FONT_SPEC look = pitch.get_text_look();
    look.colour = pitch.get_kit_colour(kit, 2);
    // A disc smaller than its number grows a little and the number narrows.
    if (r < look.vertical_size) {
        // With a person radius of 10 and a vertical size of 12, size 0 grows to 11 and size 1 to
        // 12, while size 2 is 12 already. Sizes 1 and 2 then have equal discs, but only size 1 has
        // the narrowed number.
        r += 1;
        look.horizontal_size = static_cast<uint8_t>(look.vertical_size - 1);
    }
    RAW_STRING label;
    get_label(label);
    // Leaves two spare pixels on each side of the disc: r = 10 gives side 25 and centre 12, the
    // disc spans 2 to 22, and the shade ring at radius + 1 still fits.
    const int16_t side = static_cast<int16_t>(2 * r + 5);
    const int16_t c = static_cast<int16_t>(side / 2);
    const int16_t radius = static_cast<int16_t>(r);
    IMAGE &picture = pictures[size];
    picture.create(side, side, colour_pitch_icon);
    picture.fill_circle(c, c, radius, pitch.get_kit_colour(kit, 0), 255);
    picture.draw_ring(c, c, radius, 2, pitch.get_kit_colour(kit, 1), 255);
    // A highlight on the upper left and a shade on the lower right.
    const RECTANGLE whole = picture.get_clip_rectangle();
    // Intersecting can only narrow the clip, so the saved rectangle is restored before the second
    // quarter and again before the label. With centre 12 the quarters cover 0 to 12 and 12 to 24.
    picture.intersect_clip_rectangle(RECTANGLE(0, 0, static_cast<int16_t>(c + 1), static_cast<int16_t>(c + 1)));
    picture.draw_ring(c, c, static_cast<int16_t>(radius - 1), 1, colour_white, 127);
    picture.draw_ring(c, c, radius, 1, colour_white, 127);
    picture.set_clip_rectangle(whole);
    picture.intersect_clip_rectangle(RECTANGLE(c, c, static_cast<int16_t>(c + 1), static_cast<int16_t>(c + 1)));
    picture.draw_ring(c, c, static_cast<int16_t>(radius - 1), 1, colour_black, 63);
    picture.draw_ring(c, c, static_cast<int16_t>(radius + 1), 1, colour_black, 63);
    picture.set_clip_rectangle(whole);
    draw_text_in(picture, label, RECTANGLE(0, 0, side, side), look, TEXT_ALIGN_FLAGS::centre);

    if (flags.get_value() & PERSON_ICON_FLAGS::shadow) {
        IMAGE &shadow = shadows[size];
        shadow.create(side, side, COLOUR(0));
        shadow.fill_circle(c, c, radius, shadow_colour, 255);
    }
}

// Paints from the bottom up: shadow, heading marks, disc, label. The disc has to follow the marks
// because it covers their inner parts.
void PERSON_ICON::draw(IMAGE_BASE &target)
{
    if (is_outdated())
        rebuild_pictures();
    const int16_t sx = get_screen_x();
    const int16_t sy = get_screen_y();
    const int32_t frame = get_frame();
    if (flags.get_value() & PERSON_ICON_FLAGS::shadow) {
        RECTANGLE r;
        get_rectangle(r);
        const int16_t offset = pitch_pixel(5.0 * get_position().height);
        target.draw_image(clamp16(r.left + offset), clamp16(r.top + offset), shadows[frame], 1, opacity);
        const int32_t reach = pictures[frame].get_width() / 2 - 1;
        const int32_t m = (marker.get_width() + 2) / 2;
        // The marks sit 20 degrees to either side of the heading; 0 points up, hence sine for x
        // and minus cosine for y. With a picture 25 wide, reach is 11 and m is 5: at angle 0 the
        // turn of 20 gives 3 right and 10 up, so the marker's corner is at sx - 1, sy - 14 and its
        // middle at sx + 3, sy - 10.
        for (int32_t turn : {-20, 20}) {
            const double a = double(((angle + turn) % 360 + 360) % 360) * (3.14159265358979323846 / 180.0);
            const int32_t mx = sx + static_cast<int32_t>(std::sin(a) * reach) + 1 - m;
            const int32_t my = sy - static_cast<int32_t>(std::cos(a) * reach) + 1 - m;
            target.copy_image_keyed(clamp16(mx), clamp16(my), marker, colour_pitch_icon);
        }
    }
    draw_picture(target);
    if (!shows_label())
        return;
    FONT_SPEC look;
    look.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text | FONT_SPEC_FLAGS::small));
    look.horizontal_size = static_cast<uint8_t>(look.horizontal_size - 1);
    look.vertical_size = static_cast<uint8_t>(look.vertical_size - 1);
    look.colour = colour_black;
    const int32_t tw = get_text_width(*name, look, false);
    const int32_t lh = get_line_height(look);
    const int32_t h0 = pictures[0].get_height();
    draw_text_in(target, *name,
                 RECTANGLE(clamp16(sx - tw / 2 - 1), clamp16(sy + h0 / 2 + 2), clamp16(tw + 2), clamp16(lh + 2)),
                 look, TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y);
}

// ---------------------------------------------------------------------------------------

PLAYER_ICON::PLAYER_ICON(PITCH_WITH_PLAYERS &pitch, const RAW_STRING &number, const RAW_STRING *name,
                         int32_t kit, void *data)
    : PERSON_ICON(pitch, name, kit, data), number(number)
{
}

void PLAYER_ICON::set_kit(int32_t new_kit)
{
    if (new_kit == kit)
        return;
    kit = new_kit;
    // The old pictures stay until the next draw, so outdate() still finds the old rectangle after
    // the kit has changed.
    outdate();
}

void PLAYER_ICON::set_number(const RAW_STRING &text)
{
    if (text.equals(number))
        return;
    number = text;
    outdate();
}

OFFICIAL_ICON::OFFICIAL_ICON(PITCH_WITH_PLAYERS &pitch, int32_t kind, const RAW_STRING *name, void *data)
    : PERSON_ICON(pitch, name, official_kit, data), kind(kind)
{
}

void OFFICIAL_ICON::get_label(RAW_STRING &out) const
{
    switch (kind) {
    case 2:
        out = RAW_STRING("R");
        break;
    case 3:
        out = RAW_STRING("A");
        break;
    case 4:
        out = RAW_STRING("+");
        break;
    case 6:
        out = RAW_STRING("P");
        break;
    default:
        out = RAW_STRING("?");
        break;
    }
}

// ---------------------------------------------------------------------------------------

void BALL_ICON::build_picture(int32_t size)
{
    const int32_t r = get_pitch().get_ball_radius() + size;
    const int16_t side = static_cast<int16_t>(2 * r + 1);
    const int16_t c = static_cast<int16_t>(side / 2);
    shadows[size].create(side, side, COLOUR(0));
    shadows[size].fill_circle(c, c, static_cast<int16_t>(r), shadow_colour, 255);
    pictures[size].create(side, side, colour_pitch_icon);
    pictures[size].fill_circle(c, c, static_cast<int16_t>(r), colour_yellow, 255);
}

void BALL_ICON::draw(IMAGE_BASE &target)
{
    if (is_outdated())
        rebuild_pictures();
    RECTANGLE r;
    get_rectangle(r);
    // A lofted ball's shadow falls far from it.
    const int16_t offset = pitch_pixel(100.0 * get_position().height);
    // At a height of 0.5 the shadow lies 50 pixels right and down of the ball. Mode and opacity
    // are fixed in both calls, so set_draw_mode and set_opacity do not affect the ball.
    target.draw_image(clamp16(r.left + offset), clamp16(r.top + offset), shadows[get_frame()], 1, 255);
    target.copy_image_keyed(r.left, r.top, pictures[get_frame()], colour_pitch_icon);
}

void BALL_ICON::invalidate()
{
    if (is_outdated())
        return;
    // The shadow can lie far outside the ball's own grown rectangle, so it is marked separately,
    // with the same factor of 100 as in draw().
    invalidate_moved(pitch_pixel(100.0 * get_position().height));
    PITCH_ICON::invalidate();
}
