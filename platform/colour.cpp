/*
 * Turns colours into and out of their stored, XML and named forms, and works out shades and
 * legibility. Shades pass through to_hsl and from_hsl with the lightness changed in between;
 * from_hsl drops alpha and cuts fractions off, so a colour may not come back quite as it went in.
 * Legibility rests on the ratio of relative luminances. The name lookups share one table of
 * standard colours, which set_standard_colour changes in place.
 */
#include "platform/colour.h"

#include "foundation/data_stream.h"
#include "foundation/interned_name.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t no_identifier = 0x4E554C4Cu; // 'NULL'

// The colour of each standard colour name, in the names' fixed order; the skin sets the
// last eight.
COLOUR standard_colours[standard_colour_name_count] = {
    colour_white,          colour_black,         colour_red,       colour_green,     colour_blue,
    colour_purple,         colour_grey,          colour_yellow,    colour_cyan,      colour_orange,
    colour_bw4_light_blue, colour_bw4_dark_blue, colour_selection, colour_selection, colour_black,
    colour_black,          colour_black,         colour_white,     colour_grey,      colour_black,
};

// Cuts down instead of rounding, so 0.5 gives 127. The negated test also sends NaN to 0, which a
// plain <= would let through to the cast.
uint8_t channel_from_fraction(double fraction)
{
    const double scaled = fraction * 255.0;
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= 255.0)
        return 255;
    return static_cast<uint8_t>(scaled);
}

} // namespace

bool COLOUR::write(DATA_STREAM &stream) const
{
    const uint16_t packed =
        static_cast<uint16_t>(((get_red() >> 3) << 10) | ((get_green() >> 3) << 5) | (get_blue() >> 3));
    return stream.write_unsigned_short(packed);
}

bool COLOUR::read(DATA_STREAM &stream)
{
    uint16_t packed = 0;
    if (!stream.read_short(packed))
        return false;
    // Moves bits 10-14 down to 3-7, the channel's top five: stored white, 0x7FFF, comes back as
    // 0xFFF8F8F8.
    const uint32_t red = (packed >> 7) & 0xF8u;
    const uint32_t green = (packed >> 2) & 0xF8u;
    const uint32_t blue = (packed << 3) & 0xFFu;
    value = 0xFF000000u | (red << 16) | (green << 8) | blue;
    return true;
}

void COLOUR::write_xml(RAW_STRING &text, uint32_t identifier) const
{
    text.append_text("<colour");
    if (identifier != no_identifier) {
        text.append_text(" id=\"");
        text.append_code_xml(identifier);
        text.append_char('"');
    }
    RAW_STRING channels;
    channels.format(" red=\"%d\" green=\"%d\" blue=\"%d\" alpha=\"%d\"/>", get_red(), get_green(), get_blue(),
                    get_alpha());
    text.append(channels);
}

void COLOUR::assign_property(const TYPED_VALUE &property)
{
    *this = property.get_colour();
}

const COLOUR &COLOUR::from_name(const INTERNED_NAME &name)
{
    // Gives a reference into the table itself, so a caller who keeps it sees a later change by
    // set_standard_colour.
    for (int32_t i = 0; i < standard_colour_name_count; ++i)
        if (name == get_standard_colour_name(i))
            return standard_colours[i];
    return colour_black;
}

bool set_standard_colour(const char *name, COLOUR colour)
{
    for (int32_t i = 0; i < standard_colour_name_count; ++i)
        if (get_standard_colour_name(i).get_name().equals(name)) {
            standard_colours[i] = colour;
            return true;
        }
    return false;
}

const COLOUR &colour_from_name(const INTERNED_NAME &name)
{
    return COLOUR::from_name(name);
}

const COLOUR &colour_from_name(const RAW_STRING &text)
{
    // The standard names are entered on first use; they must be there before a text
    // is looked up among the names.
    get_standard_colour_name(0);
    INTERNED_NAME name;
    if (!INTERNED_NAME::find_name(text, name))
        return colour_black;
    return COLOUR::from_name(name);
}

HSL COLOUR::to_hsl(COLOUR colour)
{
    const double r = colour.get_red() / 255.0;
    const double g = colour.get_green() / 255.0;
    const double b = colour.get_blue() / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    HSL hsl{0.0, 0.0, (max + min) / 2.0};
    if (hsl.lightness <= 0.0)
        return hsl;
    const double delta = max - min;
    // A grey leaves with hue and saturation 0, before the divisions by delta below.
    if (delta <= 0.0)
        return hsl;
    hsl.saturation = hsl.lightness <= 0.5 ? delta / (max + min) : delta / (2.0 - max - min);
    // Each channel's distance from the largest, as a share of the spread: 0 for the largest, 1 for
    // the smallest.
    const double r2 = (max - r) / delta;
    const double g2 = (max - g) / delta;
    const double b2 = (max - b) / delta;
    double sixths;
    // Red is tested before green and green before blue, so a tie goes to the first.
    if (r == max)
        sixths = g == min ? 5.0 + b2 : 1.0 - g2;
    else if (g == max)
        sixths = b == min ? 1.0 + r2 : 3.0 - b2;
    else
        sixths = r == min ? 3.0 + g2 : 5.0 - r2;
    // Hue was counted in sixths of the circle: pure green gives 1 + 1 = 2, so 1/3. Pure red gives
    // 5 + 1 = 6 and so gets hue 1, not 0.
    hsl.hue = sixths / 6.0;
    return hsl;
}

COLOUR COLOUR::from_hsl(const HSL &hsl)
{
    const double l = hsl.lightness;
    const double s = hsl.saturation;
    // v is the largest channel and m, below, the smallest: lightness 0.25 with saturation 0.5
    // gives 0.375 and 0.125.
    const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (!(v > 0.0))
        return colour_black;
    const double m = 2.0 * l - v;
    const double sv = (v - m) / v;
    const double h = 6.0 * hsl.hue;
    int32_t sextant = 0;
    // Hue 1 stays in the last sextant with f at 1, where down reaches m and gives the same red as
    // hue 0.
    if (h >= 5.0)
        sextant = 5;
    else if (h > 0.0)
        sextant = static_cast<int32_t>(h);
    const double f = h - sextant;
    // v * sv is the spread v - m, so across a sextant up climbs from m to v while down drops from
    // v to m.
    const double t = v * sv * f;
    const double up = m + t;
    const double down = v - t;
    double red, green, blue;
    switch (sextant) {
    case 0:
        red = v, green = up, blue = m;
        break;
    case 1:
        red = down, green = v, blue = m;
        break;
    case 2:
        red = m, green = v, blue = up;
        break;
    case 3:
        red = m, green = down, blue = v;
        break;
    case 4:
        red = up, green = m, blue = v;
        break;
    default:
        red = v, green = m, blue = down;
        break;
    }
    return COLOUR(0xFF000000u | (uint32_t(channel_from_fraction(red)) << 16) |
                  (uint32_t(channel_from_fraction(green)) << 8) | channel_from_fraction(blue));
}

// A step of 5 scales lightness 0.5 by 1.2 to 0.6. Step 0 keeps the alpha; any other step comes
// back opaque. A lightness below 0 ends as black in from_hsl.
COLOUR COLOUR::adjust_lightness(COLOUR colour, int8_t step, bool turn_back)
{
    if (step == 0)
        return colour;
    HSL hsl = to_hsl(colour);
    // Widened first, so that turning back a step of -128 gives 128, which int8_t cannot hold.
    int32_t steps = step;
    if (turn_back && ((steps < 0 && hsl.lightness <= 0.05) || (steps > 0 && hsl.lightness >= 0.95)))
        steps = -steps;
    // Near black a proportional change would do nothing, so the step adds instead.
    if (hsl.lightness > 0.05)
        hsl.lightness = std::min(1.0, hsl.lightness * (1.0 + steps * 0.04));
    else
        hsl.lightness += steps * 0.02;
    return from_hsl(hsl);
}

void COLOUR::make_distinct(COLOUR &a, COLOUR &b, bool cap_b)
{
    HSL hsl_a = to_hsl(a);
    HSL hsl_b = to_hsl(b);
    if (cap_b && hsl_b.lightness > 0.8)
        hsl_b.lightness = 0.8;
    auto near = [](double x, double y) { return x - y < 0.2 && y - x < 0.2; };
    // All three must differ by less than 0.2 for a to move. b's lightness sets the direction: 0.8
    // puts a at 0.6 and 0.3 puts it at 0.5, so the result stays between 0 and 1.
    if (near(hsl_a.hue, hsl_b.hue) && near(hsl_a.saturation, hsl_b.saturation) &&
        near(hsl_a.lightness, hsl_b.lightness))
        hsl_a.lightness = hsl_b.lightness > 0.5 ? hsl_b.lightness - 0.2 : hsl_b.lightness + 0.2;
    a = from_hsl(hsl_a);
    b = from_hsl(hsl_b);
}

namespace {

double channel_luminance(uint8_t channel)
{
    const double c = channel / 255.0;
    // The linear part serves channel values 0 to 10, the power curve 11 and up.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relative_luminance(COLOUR colour)
{
    return 0.2126 * channel_luminance(colour.get_red()) + 0.7152 * channel_luminance(colour.get_green()) +
           0.0722 * channel_luminance(colour.get_blue());
}

} // namespace

double COLOUR::contrast(COLOUR a, COLOUR b)
{
    const double la = relative_luminance(a) + 0.05;
    const double lb = relative_luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

COLOUR COLOUR::legible_on(COLOUR text, COLOUR ground)
{
    const COLOUR opaque(text.get_value() | 0xFF000000u);
    if (contrast(opaque, ground) >= legible_contrast)
        return opaque;
    const COLOUR black(0xFF000000u);
    const COLOUR white(0xFFFFFFFFu);
    // The two contrasts multiply to 21 for any ground, so the larger is at least the square root,
    // about 4.58. That clears legible_contrast, so the black or white returned at the end is
    // legible.
    const bool darker = contrast(black, ground) >= contrast(white, ground);
    HSL shade = to_hsl(opaque);
    // Lightness in hundredths, so that at most a hundred steps are taken.
    for (int32_t step = 0; step < 100; ++step) {
        shade.lightness = darker ? std::max(0.0, shade.lightness - 0.01) : std::min(1.0, shade.lightness + 0.01);
        const COLOUR tried(from_hsl(shade).get_value() | 0xFF000000u);
        if (contrast(tried, ground) >= legible_contrast)
            return tried;
    }
    return darker ? black : white;
}

COLOUR COLOUR::legible_outline(COLOUR text, COLOUR outline, COLOUR ground)
{
    // A transparent outline is none and counts as the ground.
    if (contrast(text, ground) >= legible_contrast ||
        (outline.get_alpha() != 0 && contrast(text, outline) >= legible_contrast))
        return outline;
    const COLOUR black(0xFF000000u);
    const COLOUR white(0xFFFFFFFFu);
    // By the same product of 21, the outline picked here clears legible_contrast against the text.
    return contrast(text, black) >= contrast(text, white) ? black : white;
}
