/*
 * Draws a bar whose filled part follows a value and a maximum, and a two-sided variant built on
 * the same steps. A change that shows ends in refresh, which either marks the bar for the next
 * redraw or redraws it at once. Drawing then goes from back to front: the ground, the label, the
 * bar. draw_label hands back the rectangle left for the bar, and share_of turns the value into
 * pixels within it. The looks are static objects shared between bars, so a change made to one
 * shows in every bar that uses it.
 */
#include "widgets/progress_bar.h"

#include "foundation/number_clamp.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/skin_manager.h"
#include "widgets/composite_image.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

namespace {

// Both keys are set on a look, by recolour_looks, and not on a bar.
constexpr uint32_t recolour_colour_key = 0x72636C72u;    // 'rclr'
constexpr uint32_t recolour_threshold_key = 0x72746872u; // 'rthr'

// A look of the bars: a fixed height, no picture under the mouse.
STATE_IMAGE_SET *make_look(const char *name)
{
    // The callers keep the pointer in a function static and never delete it, so a look lives to
    // the end of the run.
    return new STATE_IMAGE_SET(RAW_STRING(name), false, false, true);
}

// Rectangles are built from 16-bit numbers while the sums here are made in 32 bits. A sum out of
// range stops at the limit instead of wrapping: 40000 becomes 32767, not -25536.
int16_t clamp16(int64_t value)
{
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

int32_t clamp32(int64_t value)
{
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

int16_t tallest(STATE_IMAGE_SET &look, uint32_t flags)
{
    return look.image_for(flags).tallest_piece();
}

} // namespace

// ---------------------------------------------------------------------------------------
// PROGRESS_BAR

PERSISTENT *PROGRESS_BAR::CLASS_INFO::create() const
{
    return new PROGRESS_BAR;
}

const PERSISTANT_CLASS_INFO &PROGRESS_BAR::get_static_class_info()
{
    // Made at the first call and never freed, so the reference stays valid even while other static
    // objects are being destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Only the size changes; the left and top the base class gave are kept. The skin manager must
// already exist, as its instance is dereferenced without a test.
PROGRESS_BAR::PROGRESS_BAR()
{
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    RECTANGLE r = get_rectangle();
    r.width = skin.get_default_control_width();
    r.height = skin.get_default_control_height();
    set_rectangle(r);
}

PROGRESS_BAR::~PROGRESS_BAR() = default;

// Also sizes a POSSESSION_BAR, which overrides label_look but neither this function nor
// handle_event.
STATE_IMAGE_SET &PROGRESS_BAR::empty_look() const
{
    static STATE_IMAGE_SET *look = make_look("progress/empty");
    return *look;
}

STATE_IMAGE_SET &PROGRESS_BAR::full_look() const
{
    static STATE_IMAGE_SET *look = make_look("progress/full");
    return *look;
}

STATE_IMAGE_SET &PROGRESS_BAR::label_look() const
{
    static STATE_IMAGE_SET *look = make_look("progress/label");
    return *look;
}

bool PROGRESS_BAR::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        STATE_IMAGE_SET &look = empty_look();
        // The pictures must be loaded before they are measured. The event still goes on to WIDGET
        // afterwards, which then finds the new size in place.
        look.ensure_loaded();
        RECTANGLE r = get_rectangle();
        look.get_preferred_size(r, get_flags().get_value());
        set_rectangle(r);
    }
    return WIDGET::handle_event(type, event);
}

// The repainting flag is set only for the length of redraw_now, so just a draw made inside that
// call puts the saved ground back. A draw from elsewhere finds the flag clear and, for an
// immediate bar, saves the ground afresh.
void PROGRESS_BAR::refresh()
{
    if (!immediate) {
        invalidate();
        return;
    }
    repainting = 1;
    redraw_now();
    repainting = 0;
}

// The sum is made in 64 bits, so a large amount cannot overflow before it is limited. With a
// maximum of 100, a step of 25 from 90 ends at 100. A value already at or past the maximum is left
// alone, whatever the sign of the amount.
void PROGRESS_BAR::step(int32_t amount)
{
    if (value >= maximum)
        return;
    const int64_t sum = int64_t(value) + amount;
    value = clamp32(sum > maximum ? int64_t(maximum) : sum);
    refresh();
}

// Scales by integer division, which drops the fraction: a value of 1 of 3 over 100 pixels gives
// 33. The stored value may lie outside 0 to the maximum, since set_property does not limit whole
// numbers, so the limits are applied here.
int32_t PROGRESS_BAR::share_of(int32_t width) const
{
    if (maximum == 0 || width <= 0)
        return 0;
    // In 64 bits: a large maximum times the width passes 32.
    const int64_t share = int64_t(value) * width / maximum;
    return static_cast<int32_t>(share < 0 ? 0 : share > width ? width : share);
}

// Must run before anything else is drawn: while saving, it copies what is in the image at that
// moment, and a bar already drawn there would become part of the ground. A bar that is neither
// repainting nor immediate needs no copy.
void PROGRESS_BAR::draw_background(IMAGE_BASE &image)
{
    const RECTANGLE r = get_rectangle();
    if (repainting)
        image.draw_image(r.left, r.top, background, draw_modes::copy, 255);
    else if (immediate)
        background.copy_region(image, r);
}

// Splits the bar's rectangle in two. For a left of 10, a width of 200, a label 40 wide and a gap
// of 5, the label's look covers 45 pixels, the text 40, and the returned area starts at 55 and is
// 155 wide. Without a text the gap is not taken off either.
RECTANGLE PROGRESS_BAR::draw_label(IMAGE_BASE &image)
{
    const RECTANGLE r = get_rectangle();
    if (label.get_text().is_empty())
        return r;
    // A label_width of 0 means the text's own width.
    const int32_t lw = label_width != 0 ? label_width : label.get_width();
    const uint32_t flags = get_flags().get_value();
    label_look().draw(image, RECTANGLE(r.left, r.top, clamp16(lw + gap), r.height), flags);
    const RECTANGLE box(r.left, r.top, clamp16(lw), r.height);
    if (is_enabled()) {
        label.draw(&image, box, true, nullptr);
    } else {
        // The disabled style is applied to the label's own font, so a copy is kept and put back
        // after drawing. Without that the label would stay in the disabled style once the bar is
        // enabled again.
        const FONT_SPEC own = label.get_font();
        label.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::disabled));
        label.draw(&image, box, true, nullptr);
        label.get_font() = own;
    }
    // A label wider than the bar makes this width negative; share_of answers 0 for such a width.
    return RECTANGLE(clamp16(int32_t(r.left) + lw + gap), r.top, clamp16(int32_t(r.width) - lw - gap), r.height);
}

void PROGRESS_BAR::draw(IMAGE_BASE &image)
{
    draw_background(image);
    const RECTANGLE bar = draw_label(image);
    const uint32_t flags = get_flags().get_value();
    STATE_IMAGE_SET &empty = empty_look();
    empty.draw(image, bar, flags);
    RECTANGLE inner = bar;
    // The inner area is asked for in the enabled state whatever the bar's real state, so the
    // filled part keeps its place when the bar is disabled.
    empty.get_client_rectangle(inner, WIDGET_FLAGS::enabled, true);
    const int32_t fill = share_of(inner.width);
    if (fill != 0)
        full_look().draw(image, RECTANGLE(inner.left, inner.top, clamp16(fill), inner.height), flags);
}

bool PROGRESS_BAR::set_property(uint32_t key, const TYPED_VALUE &given)
{
    // The label is offered every key except value_key before the bar looks at it. A key the label
    // accepts never reaches the switch below, so a new key of the bar must not be one the label
    // takes.
    if (key != value_key) {
        bool changed = false;
        if (label.set_property(key, given, changed)) {
            if (changed)
                refresh();
            return true;
        }
    }
    switch (key) {
    case value_key:
    case state_value_key: {
        int32_t next = 0;
        if (given.get_type() == TYPED_VALUE::type_double) {
            // A share of the maximum; one that is no number is none.
            const int32_t share = clamp_to_int32(given.get_double() * maximum);
            // With a maximum of 200, 0.25 gives 50 and 1.5 gives 200. The fraction is turned into
            // a whole value here and now, so the maximum has to be set first; a later change of it
            // does not scale the value again.
            next = share > maximum ? maximum : share;
        } else {
            next = given.get_long();
        }
        if (next != value) {
            value = next;
            refresh();
        }
        return true;
    }
    case maximum_key: {
        const int32_t next = given.get_long();
        if (next != maximum) {
            maximum = next;
            refresh();
        }
        return true;
    }
    case label_width_key: {
        const int16_t next = given.get_short();
        if (next != label_width) {
            label_width = next;
            refresh();
        }
        return true;
    }
    case gap_key: {
        const int16_t next = given.get_short();
        if (next != gap) {
            gap = next;
            refresh();
        }
        return true;
    }
    case immediate_key:
        // No refresh, as nothing visible changes; the new mode counts from the next refresh on.
        immediate = given.get_bool() ? 1 : 0;
        return true;
    default:
        return WIDGET::set_property(key, given);
    }
}

bool PROGRESS_BAR::get_property(uint32_t key, TYPED_VALUE &out) const
{
    switch (key) {
    case value_key:
    case state_value_key:
        out = TYPED_VALUE::construct_long(value);
        return true;
    case maximum_key:
        out = TYPED_VALUE::construct_long(maximum);
        return true;
    case label_width_key:
        out = TYPED_VALUE::construct_short(label_width);
        return true;
    case gap_key:
        out = TYPED_VALUE::construct_short(gap);
        return true;
    case immediate_key:
        out = TYPED_VALUE::construct_bool(immediate != 0);
        return true;
    default:
        // Here the bar's own keys come first and the label second, the reverse of set_property.
        if (label.get_property(key, out))
            return true;
        return WIDGET::get_property(key, out);
    }
}

// ---------------------------------------------------------------------------------------
// POSSESSION_BAR

PERSISTENT *POSSESSION_BAR::CLASS_INFO::create() const
{
    return new POSSESSION_BAR;
}

const PERSISTANT_CLASS_INFO &POSSESSION_BAR::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

POSSESSION_BAR::~POSSESSION_BAR() = default;

STATE_IMAGE_SET &POSSESSION_BAR::label_look() const
{
    static STATE_IMAGE_SET *look = make_look("possession/label");
    return *look;
}

STATE_IMAGE_SET &POSSESSION_BAR::home_look() const
{
    static STATE_IMAGE_SET *look = make_look("possession/home");
    return *look;
}

STATE_IMAGE_SET &POSSESSION_BAR::away_look() const
{
    static STATE_IMAGE_SET *look = make_look("possession/away");
    return *look;
}

STATE_IMAGE_SET &POSSESSION_BAR::well_look() const
{
    static STATE_IMAGE_SET *look = make_look("possession/well");
    return *look;
}

STATE_IMAGE_SET &POSSESSION_BAR::centre_look() const
{
    static STATE_IMAGE_SET *look = make_look("possession/centre");
    return *look;
}

// Runs from draw, not from set_property, so setting both colours before the next redraw costs one
// reload. Both sides are reloaded even when one colour changed.
void POSSESSION_BAR::recolour_looks()
{
    const struct
    {
        STATE_IMAGE_SET &look;
        COLOUR colour;
        uint8_t threshold;
    } sides[] = {{home_look(), home_colour, 178}, {away_look(), away_colour, 150}};
    for (const auto &side : sides) {
        // The old pictures are dropped first, so that ensure_loaded loads them again with the new
        // colour and threshold already set.
        side.look.unload();
        bool changed = false;
        side.look.set_property(recolour_colour_key, TYPED_VALUE::construct_colour(side.colour), changed);
        side.look.set_property(recolour_threshold_key, TYPED_VALUE::construct_unsigned_char(side.threshold), changed);
        side.look.ensure_loaded();
    }
    recolour = 0;
}

// Layers the well, the away part, the home part and the centre mark, each centred on the bar's
// height. For a y of 100, a height of 20 and a well 12 high, the well's top is 100 + 10 - 6 = 104.
void POSSESSION_BAR::draw(IMAGE_BASE &image)
{
    if (recolour)
        recolour_looks();
    draw_background(image);
    if (!label.get_text().is_empty()) {
        label.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
        // Replaces a gap set through gap_key whenever there is a text; it must be set before
        // draw_label, which reads it.
        gap = 5;
    }
    const RECTANGLE bar = draw_label(image);
    const uint32_t flags = get_flags().get_value();
    const int32_t y = get_y();
    const int32_t h = get_height();

    STATE_IMAGE_SET &well = well_look();
    const int32_t well_height = tallest(well, flags);
    const int16_t well_top = clamp16(y + h / 2 - well_height / 2);
    well.draw(image, RECTANGLE(bar.left, well_top, bar.width, clamp16(well_height)), flags);

    // Three pixels in from each end of the well; a well of 6 or less holds no parts.
    const int16_t inner_left = clamp16(int32_t(bar.left) + 3);
    // A width of 106 leaves 100 and a width of 7 leaves 1. The result is never negative, which the
    // shares below rely on.
    const int32_t inner_width = bar.width - 3 > 3 ? bar.width - 6 : 0;
    if (maximum == 0)
        return;
    STATE_IMAGE_SET &away = away_look();
    // The away look's height serves for both parts, so they line up.
    const int32_t part_height = tallest(away, flags);
    const int16_t part_top = clamp16(y + h / 2 - part_height / 2);
    const int32_t home_share = share_of(inner_width);
    // Taken as the remainder, not scaled on its own, so rounding leaves no gap or overlap. With 60
    // of 100 over 100 pixels, home covers the first 60 and away starts at inner_left + 60.
    const int32_t away_share = inner_width - home_share;
    if (away_share != 0)
        away.draw(image,
                  RECTANGLE(clamp16(int32_t(inner_left) + inner_width - away_share), part_top, clamp16(away_share),
                            clamp16(part_height)),
                  flags);
    if (home_share != 0)
        home_look().draw(image, RECTANGLE(inner_left, part_top, clamp16(home_share), clamp16(part_height)), flags);
    // Drawn last so that it lies over the seam of the two parts. It marks the middle of the inner
    // width, not the point where the sides meet, and needs an inner width of at least 2.
    if (inner_width / 2 != 0) {
        STATE_IMAGE_SET &centre = centre_look();
        const int32_t cw = centre.preferred_width(flags);
        centre.draw(image,
                    RECTANGLE(clamp16(int32_t(inner_left) + inner_width / 2 - cw / 2), well_top, clamp16(cw),
                              clamp16(well_height)),
                    flags);
    }
}

bool POSSESSION_BAR::set_property(uint32_t key, const TYPED_VALUE &given)
{
    // Taken before the base class, so the label is never offered these two keys.
    if (key == home_colour_key || key == away_colour_key) {
        COLOUR &field = key == home_colour_key ? home_colour : away_colour;
        const COLOUR next = given.get_colour();
        if (next != field) {
            field = next;
            recolour = 1;
            refresh();
        }
        return true;
    }
    return PROGRESS_BAR::set_property(key, given);
}

bool POSSESSION_BAR::get_property(uint32_t key, TYPED_VALUE &out) const
{
    if (key == home_colour_key) {
        out = TYPED_VALUE::construct_colour(home_colour);
        return true;
    }
    if (key == away_colour_key) {
        out = TYPED_VALUE::construct_colour(away_colour);
        return true;
    }
    return PROGRESS_BAR::get_property(key, out);
}
