/*
 * Turns a character code or glyph index into a scaled outline and, on request, a coverage map with
 * its position and advance. An entry point arms the memory handler's error exit and then works
 * through render_at, which loads one glyph and scales its points; for a composite it calls
 * assemble, which calls render_at again for each component. Everything passes through the scaler
 * record: its glyph, coverage and matrix are replaced as the recursion runs, so callers take out
 * what they need before the next render. Sizes come from set_transformation, which splits the
 * caller's matrix into pixels per em and a remaining direction matrix; until it is called, points
 * scale to 0. A failure at any depth jumps back to the entry, which releases all of the handler's
 * memory and reports the code.
 */
#include "platform/glyph_scaler.h"

#include "platform/fixed_point.h"
#include "platform/glyph_outline.h"
#include "platform/scaler_memory.h"
#include "platform/scan_converter.h"
#include "platform/sfnt_font.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

// create writes both stamps into the record and destroy compares them, so a record overwritten at
// either stamp is refused instead of being released.
constexpr uint32_t start_stamp_value = 0x47534353u; // "GSCS"
constexpr uint32_t end_stamp_value = 0x47534345u;   // "GSCE"
constexpr int32_t one = 0x10000;

// A composite's components may themselves be composites, up to this many levels below the
// glyph drawn; deeper nesting is taken for a damaged font.
constexpr int32_t most_nesting = 8;
// Outline points beyond a million pixels: no glyph of a drawable size reaches them, and sums
// of a few stay within 32 bits.
constexpr int64_t coordinate_limit = int64_t{1} << 26;
// Phantom points are transformed at 16.16, widened by 10 bits; advances stay below 16,384
// pixels.
constexpr int64_t phantom_limit = int64_t{1} << 20;
constexpr int64_t advance_limit = int64_t{1} << 30;
// The widest and tallest a rendered glyph may be, in ems.
constexpr int64_t most_ems = 16;

// The flags of a component record.
constexpr uint16_t component_word_arguments = 0x0001;
// When this flag is set the two arguments are signed distances in font units; when it is clear
// they are unsigned point numbers to be matched.
constexpr uint16_t component_offsets = 0x0002;
constexpr uint16_t component_round_offsets = 0x0004;
constexpr uint16_t component_one_scale = 0x0008;
constexpr uint16_t component_two_scales = 0x0040;
constexpr uint16_t component_two_by_two = 0x0080;
constexpr uint16_t component_own_metrics = 0x0200;

// The composites being assembled, outermost first: a component naming one of them would
// assemble it again without end.
struct ANCESTRY
{
    // Entries below count are in use. assemble pushes its glyph on entry and pops it once its
    // components are done, so this is the current chain of ancestors, not a list of all glyphs
    // visited.
    int32_t count;
    int32_t glyphs[most_nesting];
};

[[noreturn]] void out_of_bounds(SCALER_MEMORY *memory)
{
    SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
}

// The value arrives in 64 bits so that a sum of 32-bit coordinates is tested before it is
// narrowed; a caller that adds in 32 bits first would defeat the test.
int32_t bounded(SCALER_MEMORY *memory, int64_t value, int64_t limit)
{
    if (value < -limit || value > limit)
        out_of_bounds(memory);
    return static_cast<int32_t>(value);
}

int32_t coordinate(SCALER_MEMORY *memory, int64_t value)
{
    return bounded(memory, value, coordinate_limit);
}

// Works on 26.6 values, 64 to the pixel, with halves going up: 32 becomes 64, -32 becomes 0 and
// -33 becomes -64.
int32_t round_to_pixel(int32_t value)
{
    return (value + 32) & ~63;
}

bool is_identity(const GLYPH_SCALER *scaler)
{
    return scaler->xx == one && scaler->xy == 0 && scaler->yx == 0 && scaler->yy == one;
}

// The matrix is changed through this function so that the identity flag stays in step with it;
// render_at trusts the flag and skips the whole transformation when it is set.
void set_matrix(GLYPH_SCALER *scaler, const SCALER_MATRIX &matrix)
{
    scaler->xx = matrix.xx;
    scaler->xy = matrix.xy;
    scaler->yx = matrix.yx;
    scaler->yy = matrix.yy;
    scaler->identity = is_identity(scaler);
}

SCALER_MATRIX matrix_of(const GLYPH_SCALER *scaler)
{
    return SCALER_MATRIX{scaler->xx, scaler->xy, scaler->yx, scaler->yy};
}

// The field is cleared before the release, so the scaler does not point at a glyph that is being
// freed.
void give_back_glyph(GLYPH_SCALER *scaler)
{
    GLYPH_OUTLINE *glyph = scaler->glyph;
    scaler->glyph = nullptr;
    GLYPH_OUTLINE::free(glyph);
}

// Zeroing the sizes along with the pointer means that a glyph drawn without a coverage map reports
// an empty one, not the measures of the glyph before it.
void give_back_coverage(GLYPH_SCALER *scaler)
{
    uint8_t *coverage = scaler->coverage;
    scaler->coverage = nullptr;
    scaler->width = scaler->height = scaler->row_bytes = 0;
    SCALER_MEMORY::give_back_buffer(scaler->memory, coverage, scaler_slot_coverage);
}

// Font units to 26.6 for a component's offset, at the whole pixels per em.
int32_t offset_in_pixels(const GLYPH_SCALER *scaler, int32_t pixels_per_em, int32_t value)
{
    const int64_t units = scaler->units_per_em;
    // The product is formed in 64 bits, and half the divisor is added to round. At 16 pixels per
    // em and 2048 units, an offset of 101 gives (103424 + 1024) / 2048 = 51, or 51/64 of a pixel.
    return coordinate(scaler->memory, (int64_t{pixels_per_em} * value * 64 + units / 2) / units);
}

void scale_points(GLYPH_SCALER *scaler, GLYPH_OUTLINE *glyph, uint32_t command, int32_t fractional_x,
                  int32_t fractional_y)
{
    const bool fractional = (command & GLYPH_SCALER::fractional_pen) != 0;
    // The two entries past the outline are the phantom points, which must be scaled with it
    // because the origin and advance are later read from them.
    for (int32_t point = 0; point < glyph->point_count + 2; ++point) {
        int64_t x = POINT_SCALING::scale(scaler->x_scaling, glyph->font_x[point]);
        int64_t y = POINT_SCALING::scale(scaler->y_scaling, glyph->font_y[point]);
        if (fractional) {
            x += fractional_x;
            y -= fractional_y;
        }
        glyph->x[point] = coordinate(scaler->memory, x);
        glyph->y[point] = coordinate(scaler->memory, y);
    }
}

// Declared ahead because assemble and render_at call each other.
void render_at(GLYPH_SCALER *scaler, uint32_t code, int32_t fractional_x, int32_t fractional_y,
               int32_t grey_level, uint32_t command, int32_t depth, ANCESTRY &ancestry);

// A later component appended to the assembled glyph: its points moved by the offsets or so
// that its anchor point meets the assembled glyph's, its contours after the assembled ones.
void append_component(GLYPH_SCALER *scaler, GLYPH_OUTLINE *assembled, const GLYPH_OUTLINE *component,
                      uint16_t flags, int32_t dx, int32_t dy, int32_t anchor, int32_t component_anchor)
{
    SCALER_MEMORY *memory = scaler->memory;
    const int32_t assembled_points = assembled->point_count;
    const int32_t component_points = component->point_count;
    // Both counts stay below the 16-bit limit on their own, so this sum cannot overflow before it
    // is tested.
    const int32_t points = assembled_points + component_points;
    const int32_t assembled_contours = assembled->contour_count > 0 ? assembled->contour_count : 0;
    const int32_t component_contours = component->contour_count > 0 ? component->contour_count : 0;
    const int32_t contours = assembled_contours + component_contours;
    // The points and contours are numbered in 16 bits, the phantom points after them.
    if (points + 2 > GLYPH_OUTLINE::point_limit || contours > 32767)
        out_of_bounds(memory);
    // Without offsets the arguments are point numbers, the first counted in the glyph assembled so
    // far and the second in the component. With the anchors at x 640 and 128, dx is 512 and the
    // whole component moves right by 8 pixels.
    if (!(flags & component_offsets)) {
        if (anchor < 0 || anchor >= assembled_points || component_anchor < 0 ||
            component_anchor >= component_points)
            out_of_bounds(memory);
        dx = coordinate(memory, int64_t{assembled->x[anchor]} - component->x[component_anchor]);
        dy = coordinate(memory, int64_t{assembled->y[anchor]} - component->y[component_anchor]);
    }
    // The totals are passed, not the increase. Growing may replace the arrays, so they are reached
    // through the record afterwards and no array pointer is kept across the call.
    GLYPH_OUTLINE::grow(assembled, points, contours);
    for (int32_t point = 0; point < component_points; ++point) {
        const int32_t at = assembled_points + point;
        assembled->x[at] = coordinate(memory, int64_t{component->x[point]} + dx);
        assembled->y[at] = coordinate(memory, int64_t{component->y[point]} + dy);
        assembled->font_x[at] = component->font_x[point];
        assembled->font_y[at] = component->font_y[point];
        assembled->on_curve[at] = component->on_curve[point];
    }
    for (int32_t contour = 0; contour < component_contours; ++contour) {
        // Contours hold point numbers, which shift by the points already present: after 10
        // assembled points, a component contour running from 0 to 3 becomes 10 to 13.
        assembled->contour_starts[assembled_contours + contour] =
            static_cast<uint16_t>(component->contour_starts[contour] + assembled_points);
        assembled->contour_ends[assembled_contours + contour] =
            static_cast<uint16_t>(component->contour_ends[contour] + assembled_points);
    }
    // The component's phantom points are copied without dx and dy: moving a component does not
    // move the origin or advance it lends to the composite.
    if (flags & component_own_metrics)
        for (int32_t phantom = 0; phantom < 2; ++phantom) {
            assembled->x[points + phantom] = component->x[component_points + phantom];
            assembled->y[points + phantom] = component->y[component_points + phantom];
        }
}

// The composite of the scaler's current glyph, which becomes the assembled glyph.
void assemble(GLYPH_SCALER *scaler, int32_t glyph_index, int32_t advance_width, int32_t fractional_x,
              int32_t fractional_y, uint32_t command, int32_t depth, ANCESTRY &ancestry)
{
    SCALER_MEMORY *memory = scaler->memory;
    // Tested before the push, as this also keeps the index within the array of ancestors.
    if (ancestry.count >= most_nesting)
        out_of_bounds(memory);
    ancestry.glyphs[ancestry.count++] = glyph_index;

    // The component records, taken aside: the composite's own record is given back when its
    // first component is loaded.
    const GLYPH_OUTLINE *composite = scaler->glyph;
    const int32_t word_count = composite->component_word_count;
    uint16_t *words = static_cast<uint16_t *>(
        SCALER_MEMORY::allocate(memory, static_cast<uint32_t>(word_count) * sizeof(uint16_t)));
    std::memcpy(words, composite->component_words, static_cast<size_t>(word_count) * sizeof(uint16_t));

    // Each component is rendered with its own matrix in the scaler, so the composite's matrix is
    // saved here and put back after each one; render_at applies it later to the assembled whole.
    const SCALER_MATRIX own_matrix = matrix_of(scaler);
    GLYPH_OUTLINE *assembled = nullptr;
    bool own_metrics = false;
    // Starts at the composite's own depth and rises with each component. The first component of
    // the outermost glyph is therefore rendered at depth 0 and has its origin moved to zero, while
    // later ones keep their points as scaled. Nesting is limited by the ancestry count, not by
    // this number.
    int32_t component_depth = depth;
    for (int32_t at = 0; at < word_count; ++component_depth) {
        const uint16_t flags = words[at];
        const int32_t argument_words = (flags & component_word_arguments) ? 2 : 1;
        const int32_t scale_words = (flags & component_one_scale)    ? 1
                                    : (flags & component_two_scales) ? 2
                                    : (flags & component_two_by_two) ? 4
                                                                     : 0;
        // The record's length follows from its flags, so it is checked before any word beyond the
        // flags is read. With word arguments and a two by two scale it takes 2 + 2 + 4 = 8 words.
        if (at + 2 + argument_words + scale_words > word_count)
            out_of_bounds(memory);
        const uint16_t component_glyph = words[at + 1];
        int32_t first = 0;
        int32_t second = 0;
        if (argument_words == 2) {
            first = words[at + 2];
            second = words[at + 3];
            if (flags & component_offsets) {
                first = static_cast<int16_t>(first);
                second = static_cast<int16_t>(second);
            }
        } else {
            // Byte arguments share one word, the first in the high byte. 0xFB05 means -5 and 5 as
            // offsets, but 251 and 5 as point numbers.
            first = words[at + 2] >> 8;
            second = words[at + 2] & 0xFF;
            if (flags & component_offsets) {
                first = static_cast<int8_t>(first);
                second = static_cast<int8_t>(second);
            }
        }
        // 2.14 words widened to 16.16.
        const uint16_t *scale = words + at + 2 + argument_words;
        // The sign must be restored before widening: 0x4000 becomes 65536, which is 1.0, and
        // 0xC000 becomes -65536, which is -1.0.
        const auto widened = [&](int32_t word) { return static_cast<int16_t>(scale[word]) * 4; };
        SCALER_MATRIX matrix{one, 0, 0, one};
        if (scale_words == 1)
            matrix = SCALER_MATRIX{widened(0), 0, 0, widened(0)};
        else if (scale_words == 2)
            matrix = SCALER_MATRIX{widened(0), 0, 0, widened(1)};
        else if (scale_words == 4)
            matrix = SCALER_MATRIX{widened(0), widened(1), widened(2), widened(3)};
        at += 2 + argument_words + scale_words;

        set_matrix(scaler, matrix);
        // The record names a glyph index, so by_glyph_index is forced on whatever way the
        // composite itself was asked for.
        render_at(scaler, component_glyph, fractional_x, fractional_y, 0,
                  (command & 0x9D) | GLYPH_SCALER::keep_outline | GLYPH_SCALER::by_glyph_index,
                  component_depth, ancestry);
        set_matrix(scaler, own_matrix);
        // The glyph is taken out of the scaler because the next render_at starts by freeing
        // whatever the scaler still holds.
        GLYPH_OUTLINE *component = scaler->glyph;
        scaler->glyph = nullptr;

        int32_t dx = 0;
        int32_t dy = 0;
        if (flags & component_offsets) {
            // Offsets are scaled by the pixels per em alone; the component's own scale does not
            // apply to them.
            dx = offset_in_pixels(scaler, scaler->x_pixels_per_em, first);
            dy = offset_in_pixels(scaler, scaler->y_pixels_per_em, second);
            if (flags & component_round_offsets) {
                dx = round_to_pixel(dx);
                dy = round_to_pixel(dy);
            }
        }
        // One flagged component is enough to keep the phantom points. If several are flagged, the
        // last one's stand, since append_component overwrites the earlier ones.
        if (flags & component_own_metrics)
            own_metrics = true;
        if (!assembled) {
            assembled = component;
            // The first component has nothing to be anchored to, so its arguments count only as
            // offsets. Its phantom points are left where they are.
            if (flags & component_offsets)
                for (int32_t point = 0; point < assembled->point_count; ++point) {
                    assembled->x[point] = coordinate(memory, int64_t{assembled->x[point]} + dx);
                    assembled->y[point] = coordinate(memory, int64_t{assembled->y[point]} + dy);
                }
            continue;
        }
        // Held by the scaler while appended, so that a failure's exit finds nothing loose.
        scaler->glyph = component;
        append_component(scaler, assembled, component, flags, dx, dy, first, second);
        scaler->glyph = nullptr;
        GLYPH_OUTLINE::free(component);
    }
    SCALER_MEMORY::release(memory, words);
    // Popped only after the last component, so a glyph may be used twice side by side in a
    // composite but not inside itself.
    --ancestry.count;
    // A composite without a single record has loaded no component, so its own record is still in
    // the scaler and must be given back before an empty glyph takes its place.
    if (!assembled) {
        give_back_glyph(scaler);
        assembled = GLYPH_OUTLINE::make_empty(memory, 0, 0);
    }
    scaler->glyph = assembled;
    // With no component lending its metrics, the composite's own advance width places the phantom
    // points, replacing those left over from the first component.
    if (!own_metrics) {
        const int32_t n = assembled->point_count;
        assembled->x[n] = 0;
        assembled->y[n] = 0;
        assembled->x[n + 1] = offset_in_pixels(scaler, scaler->x_pixels_per_em, advance_width);
        assembled->y[n + 1] = 0;
    }
}

// Leaves its result in the scaler: the outline in pixels, the advance and, if scan conversion is
// asked for, the coverage map. Any glyph and map held before are freed first, even when the call
// then fails to load a glyph.
void render_at(GLYPH_SCALER *scaler, uint32_t code, int32_t fractional_x, int32_t fractional_y,
               int32_t grey_level, uint32_t command, int32_t depth, ANCESTRY &ancestry)
{
    SCALER_MEMORY *memory = scaler->memory;
    if (grey_level > GLYPH_SCALER::most_grey_level)
        SCALER_MEMORY::fail(memory, scaler_bad_grey_level);
    give_back_glyph(scaler);
    give_back_coverage(scaler);

    const int32_t glyph_index = (command & GLYPH_SCALER::by_glyph_index)
                                    ? static_cast<int32_t>(code)
                                    : SFNT_FONT::glyph_for_character(scaler->font, code);
    // If glyph 5 uses 9 and 9 uses 5, the second request for 5 finds it among the ancestors and
    // fails here, before it is loaded.
    for (int32_t level = 0; level < ancestry.count; ++level)
        if (ancestry.glyphs[level] == glyph_index)
            out_of_bounds(memory);
    int32_t advance_width = 0;
    scaler->glyph = SFNT_FONT::load_glyph(scaler->font, glyph_index, advance_width);
    if (!scaler->glyph)
        SCALER_MEMORY::fail(memory, scaler_no_glyph);
    if (scaler->glyph->contour_count < 0)
        assemble(scaler, glyph_index, advance_width, fractional_x, fractional_y, command, depth, ancestry);
    else
        scale_points(scaler, scaler->glyph, command, fractional_x, fractional_y);

    // Read again from the scaler because assemble has put a different record in place of the
    // composite's.
    GLYPH_OUTLINE *glyph = scaler->glyph;
    const int32_t n = glyph->point_count;
    int32_t *x = glyph->x;
    int32_t *y = glyph->y;
    // Done only at depth 0, so that later components keep the positions their offsets and anchors
    // refer to. With the origin at -20 and the advance point at 500, the shift gives 0 and 520,
    // and rounding makes the advance 512, or 8 pixels.
    if (depth == 0) {
        const int32_t origin_x = x[n];
        const int32_t origin_y = y[n];
        for (int32_t point = 0; point < n + 2; ++point) {
            x[point] = coordinate(memory, int64_t{x[point]} - origin_x);
            y[point] = coordinate(memory, int64_t{y[point]} - origin_y);
        }
        // Whole-pixel advances keep the glyphs of a line on the same pixel phase.
        if (!(command & GLYPH_SCALER::fractional_pen)) {
            x[n] = round_to_pixel(x[n]);
            x[n + 1] = x[n] + round_to_pixel(x[n + 1] - x[n]);
        }
    }
    for (int32_t phantom = n; phantom < n + 2; ++phantom) {
        // Called only for the test. Within this limit the product with 1024 below is at most 2 to
        // the 30th, which is what lets it be cast to 32 bits for the matrix.
        bounded(memory, x[phantom], phantom_limit);
        bounded(memory, y[phantom], phantom_limit);
    }
    // Multiplying by 1024 takes 26.6 to 16.16, so the advance keeps its finer fraction through the
    // matrix: 512, or 8 pixels, becomes 524288.
    int64_t phantom_x[2] = {int64_t{x[n]} * 1024, int64_t{x[n + 1]} * 1024};
    int64_t phantom_y[2] = {int64_t{y[n]} * 1024, int64_t{y[n + 1]} * 1024};
    if (!scaler->identity) {
        for (int32_t point = 0; point < n; ++point) {
            // Both old values are copied first, since y needs the x from before the
            // transformation.
            const int32_t px = x[point];
            const int32_t py = y[point];
            x[point] =
                coordinate(memory, int64_t{fixed_multiply(scaler->xx, px)} + fixed_multiply(scaler->xy, py));
            y[point] =
                coordinate(memory, int64_t{fixed_multiply(scaler->yx, px)} + fixed_multiply(scaler->yy, py));
        }
        for (int32_t phantom = 0; phantom < 2; ++phantom) {
            const int32_t px = static_cast<int32_t>(phantom_x[phantom]);
            const int32_t py = static_cast<int32_t>(phantom_y[phantom]);
            phantom_x[phantom] = int64_t{fixed_multiply(scaler->xx, px)} + fixed_multiply(scaler->xy, py);
            phantom_y[phantom] = int64_t{fixed_multiply(scaler->yx, px)} + fixed_multiply(scaler->yy, py);
            x[n + phantom] = coordinate(memory, phantom_x[phantom] >> 10);
            y[n + phantom] = coordinate(memory, phantom_y[phantom] >> 10);
        }
    }
    // Taken from the 16.16 values and not from the points in 26.6, which have lost ten bits by
    // then.
    scaler->advance_x = bounded(memory, phantom_x[1] - phantom_x[0], advance_limit);
    scaler->advance_y = bounded(memory, phantom_y[1] - phantom_y[0], advance_limit);

    // Reset before the early return, so a space or an outline-only request does not report the
    // position of an earlier glyph.
    scaler->left = scaler->top = 0;
    if (!(command & GLYPH_SCALER::scan_convert) || n == 0)
        return;
    // No real glyph spans more than a few ems: one that spans more than sixteen (at a size
    // where the converter's own limit would still take it) is a damaged font's, whose
    // coverage map would be megabytes for every character drawn in it.
    int32_t x_low = x[0], x_high = x[0], y_low = y[0], y_high = y[0];
    for (int32_t point = 1; point < n; ++point) {
        x_low = std::min(x_low, x[point]);
        x_high = std::max(x_high, x[point]);
        y_low = std::min(y_low, y[point]);
        y_high = std::max(y_high, y[point]);
    }
    // Pixels per em can be 0, for instance before a transformation is set, and then count as 1. At
    // 16 pixels per em the limit is 16 * 1024 = 16384, or 256 pixels.
    const int64_t x_em = int64_t{64} * std::max(scaler->x_pixels_per_em, 1);
    const int64_t y_em = int64_t{64} * std::max(scaler->y_pixels_per_em, 1);
    if (int64_t{x_high} - x_low > most_ems * x_em || int64_t{y_high} - y_low > most_ems * y_em)
        out_of_bounds(memory);
    SCAN_CONVERTER *converter =
        SCAN_CONVERTER::create(memory, glyph->contour_count, glyph->contour_starts, glyph->contour_ends, x, y,
                               glyph->on_curve, grey_level, glyph->curve_kind, 0, scaler->curve_tolerance);
    SCAN_CONVERTER::fill(converter);
    // The width is the converter's row length, so width and row_bytes are equal and any padding of
    // a row counts as part of the map.
    scaler->width = converter->row_bytes;
    scaler->height = converter->height;
    scaler->row_bytes = converter->row_bytes;
    scaler->coverage = converter->coverage;
    // Ownership of the map passes to the scaler, and give_back_coverage releases it later; the
    // converter must not keep the pointer when it is freed.
    converter->coverage = nullptr;
    // Measured from the transformed origin and taken down to a whole pixel, also below zero: -70
    // becomes -128. The difference is formed in 64 bits.
    scaler->left = static_cast<int32_t>((int64_t{converter->left_edge} - x[n]) & ~int64_t{63});
    scaler->top = static_cast<int32_t>((int64_t{converter->top_edge} - y[n]) & ~int64_t{63});
    SCAN_CONVERTER::free(converter);
}

// The entry's exit: armed in the entry's own frame, which the jump returns to.
#define ARM_SCALER_EXIT(memory, error)                                                                       \
    do {                                                                                                     \
        const int code = setjmp((memory)->error_exit);                                                       \
        if (code != 0) {                                                                                     \
            SCALER_MEMORY::release_all(memory);                                                              \
            (error) = code;                                                                                  \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)

// An entry called without a scaler has no handler whose exit it could take.
bool held(const GLYPH_SCALER *scaler, int32_t &error)
{
    if (scaler)
        return true;
    SCALER_MEMORY::report_missing_handler("GLYPH_SCALER");
    error = scaler_called_without_handler;
    return false;
}

} // namespace

// Prepares the factor 64 * pixels_per_em / units_per_em and picks the cheapest way to apply it. At
// 12 pixels and 2048 units, 768/2048 reduces to 3/8 and a shift by 3 does it; at 1000 units it
// reduces to 96/125 and needs a division. units_per_em must be positive, since both loops end on a
// set bit in it.
POINT_SCALING POINT_SCALING::make(SCALER_MEMORY *memory, int32_t pixels_per_em, int32_t units_per_em)
{
    POINT_SCALING scaling{};
    int32_t a = pixels_per_em * 64;
    int32_t b = units_per_em;
    while (a % 2 == 0 && b % 2 == 0) {
        a /= 2;
        b /= 2;
    }
    scaling.numerator = a;
    scaling.denominator = b;
    scaling.addend = b / 2;
    scaling.factor = fixed_divide(memory, a, b);
    // Up to 32767 the product with a 16-bit font coordinate, plus the addend, fits in 32 bits. A
    // larger numerator goes through the 16.16 factor instead.
    if (a < -32767 || a > 32767) {
        scaling.method = by_fixed_point;
        return scaling;
    }
    int32_t shift = 0;
    while (!((b >> shift) & 1))
        ++shift;
    scaling.shift = shift;
    // A power of two has a single set bit, so clearing the lowest leaves 0, and the shift found
    // above is then its logarithm.
    scaling.method = (b & (b - 1)) == 0 ? by_shift : by_division;
    return scaling;
}

int32_t POINT_SCALING::scale(const POINT_SCALING &scaling, int32_t value)
{
    const int32_t product = scaling.numerator * value;
    switch (scaling.method) {
    case by_shift:
        // The shift rounds halves upwards: with 3/8, a value of 4 gives 16 >> 3 = 2 and -4 gives
        // -8 >> 3 = -1.
        return (scaling.addend + product) >> scaling.shift;
    case by_division:
        // Division truncates towards zero, so the magnitude is rounded and the sign put back: with
        // 96/125, 10 gives 8 and -10 gives -8.
        return product >= 0 ? (scaling.addend + product) / scaling.denominator
                            : -((scaling.addend - product) / scaling.denominator);
    default:
        return fixed_multiply(scaling.factor, value);
    }
}

GLYPH_SCALER *GLYPH_SCALER::create(SCALER_MEMORY *memory, SFNT_FONT *font, int32_t &error)
{
    error = 0;
    if (!memory) {
        error = scaler_no_memory_handler;
        return nullptr;
    }
    // Written out here because the macro returns no value. It must be armed before the first call
    // that can fail, the null font test included.
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        error = code;
        return nullptr;
    }
    if (!font)
        SCALER_MEMORY::fail(memory, scaler_no_glyph);
    GLYPH_SCALER *scaler = static_cast<GLYPH_SCALER *>(SCALER_MEMORY::allocate(memory, sizeof(GLYPH_SCALER)));
    *scaler = GLYPH_SCALER{};
    scaler->start_stamp = start_stamp_value;
    scaler->end_stamp = end_stamp_value;
    scaler->memory = memory;
    scaler->font = font;
    scaler->units_per_em = SFNT_FONT::units_per_em(font);
    // Until a transformation is set every point scales to 0.
    scaler->x_scaling = POINT_SCALING::make(memory, 0, scaler->units_per_em);
    scaler->y_scaling = scaler->x_scaling;
    font->preferred_platform = -1;
    font->preferred_encoding = -1;
    return scaler;
}

void GLYPH_SCALER::set_transformation(GLYPH_SCALER *scaler, bool set_up_hinting, int32_t x_dpi, int32_t y_dpi,
                                      const SCALER_MATRIX *matrix, bool use_embedded_bitmaps, int32_t &error)
{
    error = 0;
    if (!held(scaler, error))
        return;
    SCALER_MEMORY *memory = scaler->memory;
    ARM_SCALER_EXIT(memory, error);
    if (!matrix)
        SCALER_MEMORY::fail(memory, scaler_no_matrix);
    // A resolution whose 16.16 pixels per point would not fit 32 bits is as unusable as none.
    constexpr int32_t most_dpi = 0x7FFFFFFF / 65536 * 72;
    if (x_dpi <= 0 || y_dpi <= 0 || x_dpi > most_dpi || y_dpi > most_dpi)
        SCALER_MEMORY::fail(memory, scaler_bad_resolution);
    const int32_t units = scaler->units_per_em;
    // The columns of the matrix are the images of the x and y axes, and their lengths are the
    // sizes in points. A plain 12-point matrix at 96 dpi gives 12 * 96 / 72, which comes to 16
    // pixels per em after rounding.
    const int32_t x_length = vector_length(memory, matrix->xx, matrix->yx);
    const int32_t y_length = vector_length(memory, matrix->xy, matrix->yy);
    const int32_t x_resolution = static_cast<int32_t>(int64_t{x_dpi} * 65536 / 72);
    const int32_t y_resolution = static_cast<int32_t>(int64_t{y_dpi} * 65536 / 72);
    scaler->x_pixels_per_em_fixed = fixed_multiply(x_length, x_resolution);
    scaler->y_pixels_per_em_fixed = fixed_multiply(y_length, y_resolution);
    scaler->x_scale = fixed_divide(memory, scaler->x_pixels_per_em_fixed, units * 65536);
    scaler->y_scale = fixed_divide(memory, scaler->y_pixels_per_em_fixed, units * 65536);

    // The bounds are those for which rounding to whole pixels gives 1 to 32767; adding 0x8000 to
    // the upper one just reaches the largest 32-bit value.
    const auto usable = [](int32_t pixels_per_em) {
        return pixels_per_em >= 0x8000 && pixels_per_em <= 0x7FFF7FFF;
    };
    if (!usable(scaler->x_pixels_per_em_fixed) || !usable(scaler->y_pixels_per_em_fixed)) {
        // An unusable size is not an error: the zero matrix collapses each glyph to a point with
        // no advance. Taking this branch also avoids dividing by a length of zero.
        set_matrix(scaler, SCALER_MATRIX{0, 0, 0, 0});
    } else {
        // Dividing each column by its length leaves only direction and slant, as the size is
        // already in the pixels per em. Upright text ends up with the identity here and skips the
        // per-point transformation.
        set_matrix(scaler, SCALER_MATRIX{fixed_divide(memory, matrix->xx, x_length),
                                         fixed_divide(memory, matrix->xy, y_length),
                                         fixed_divide(memory, matrix->yx, x_length),
                                         fixed_divide(memory, matrix->yy, y_length)});
    }
    scaler->x_pixels_per_em = static_cast<int32_t>((int64_t{scaler->x_pixels_per_em_fixed} + 0x8000) >> 16);
    scaler->y_pixels_per_em = static_cast<int32_t>((int64_t{scaler->y_pixels_per_em_fixed} + 0x8000) >> 16);
    // Points use the whole pixels per em while x_scale and y_scale keep the fraction, so at 10.4
    // pixels outlines are drawn at 10 but the ascender and descender follow 10.4.
    scaler->x_scaling = POINT_SCALING::make(memory, scaler->x_pixels_per_em, units);
    scaler->y_scaling = POINT_SCALING::make(memory, scaler->y_pixels_per_em, units);
    const int32_t smaller =
        scaler->x_pixels_per_em < scaler->y_pixels_per_em ? scaler->x_pixels_per_em : scaler->y_pixels_per_em;
    // Half a font unit in 26.6 pixels, cut to a whole number: with 2048 units, 100 pixels per em
    // gives 6400 / 4096 = 1 and 16 gives 0.
    scaler->curve_tolerance = static_cast<int32_t>(int64_t{smaller} * 64 / (2 * units));

    const SFNT_FONT *font = scaler->font;
    scaler->metrics_valid = font->hhea.present;
    scaler->ascender = scaler->descender = 0;
    if (scaler->metrics_valid) {
        scaler->ascender = fixed_multiply(font->hhea.ascender * 65536, scaler->y_scale);
        scaler->descender = fixed_multiply(font->hhea.descender * 65536, scaler->y_scale);
        if (!scaler->identity) {
            // Only the vertical part of the matrix is applied, so for turned text these are the
            // heights along the y axis.
            scaler->ascender = fixed_multiply(scaler->yy, scaler->ascender);
            scaler->descender = fixed_multiply(scaler->yy, scaler->descender);
        }
    }
}

void GLYPH_SCALER::render_glyph(GLYPH_SCALER *scaler, uint32_t code, int32_t fractional_x,
                                int32_t fractional_y, int32_t grey_level, uint32_t command, int32_t &error)
{
    error = 0;
    if (!held(scaler, error))
        return;
    SCALER_MEMORY *memory = scaler->memory;
    ARM_SCALER_EXIT(memory, error);
    if (!SCALER_MEMORY::is_ready(memory))
        SCALER_MEMORY::fail(memory, scaler_handler_failed);
    ANCESTRY ancestry{};
    render_at(scaler, code, fractional_x, fractional_y, grey_level, command, 0, ancestry);
    // Must be read before the outline is given back, which happens below unless the caller asked
    // to keep it.
    scaler->glyph_index = scaler->glyph->glyph_index;
    if (!(command & keep_outline))
        give_back_glyph(scaler);
}

// Frees the outline and the map but leaves the scaler and its transformation in place, ready for
// the next render_glyph.
void GLYPH_SCALER::release_glyph(GLYPH_SCALER *scaler, int32_t level, int32_t &error)
{
    error = 0;
    if (!held(scaler, error))
        return;
    SCALER_MEMORY *memory = scaler->memory;
    ARM_SCALER_EXIT(memory, error);
    give_back_glyph(scaler);
    give_back_coverage(scaler);
}

void GLYPH_SCALER::destroy(GLYPH_SCALER *scaler, int32_t &error)
{
    error = 0;
    // Unlike the other entries, a null scaler is accepted here without an error.
    if (!scaler)
        return;
    SCALER_MEMORY *memory = scaler->memory;
    ARM_SCALER_EXIT(memory, error);
    // Checked before anything is released, so a damaged record's pointers are not handed to the
    // memory handler.
    if (scaler->start_stamp != start_stamp_value || scaler->end_stamp != end_stamp_value)
        SCALER_MEMORY::fail(memory, scaler_damaged_scaler);
    give_back_glyph(scaler);
    give_back_coverage(scaler);
    SCALER_MEMORY::release_buffers(memory);
    // The record goes last, because the calls above still read its fields; the handler was copied
    // to a local for the same reason. The font is not released here.
    SCALER_MEMORY::release(memory, scaler);
}
