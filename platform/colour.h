// The colour value of the whole program: image pixels, drawing arguments, typed
// property values in layouts and skins, and a field of stored records.
#pragma once

#include <cstdint>

class DATA_STREAM;
class INTERNED_NAME;
class RAW_STRING;
class TYPED_VALUE;

// Hue, saturation and lightness, each from 0 to 1 (hue 0 and 1 are both red).
struct HSL
{
    double hue;
    double saturation;
    double lightness;
};

// One unsigned 32-bit value 0xAARRGGBB; alpha 255 is opaque.
class COLOUR
{
public:
    constexpr COLOUR() : value(0xFF000000u) {}
    constexpr explicit COLOUR(uint32_t value) : value(value) {}

    constexpr uint32_t get_value() const { return value; }
    void set_value(uint32_t new_value) { value = new_value; }
    constexpr uint8_t get_alpha() const { return static_cast<uint8_t>(value >> 24); }
    constexpr uint8_t get_red() const { return static_cast<uint8_t>(value >> 16); }
    constexpr uint8_t get_green() const { return static_cast<uint8_t>(value >> 8); }
    constexpr uint8_t get_blue() const { return static_cast<uint8_t>(value); }
    constexpr bool operator==(const COLOUR &other) const { return value == other.value; }
    constexpr bool operator!=(const COLOUR &other) const { return value != other.value; }

    // One unsigned 16-bit RGB555 value: the top five bits of red in bits 10-14, of
    // green in 5-9 and of blue in 0-4; bit 15 is 0 and alpha is not written.
    bool write(DATA_STREAM &stream) const;
    // Reads that form back with alpha 255; each channel's low three bits come back as
    // 0. A failed read leaves the colour as it was and answers false.
    bool read(DATA_STREAM &stream);
    // Appends <colour id="code" red="r" green="g" blue="b" alpha="a"/>; the
    // identifier 'NULL' leaves out the id.
    void write_xml(RAW_STRING &text, uint32_t identifier) const;
    // The colour a property value converts to: a colour gives itself, a text or a
    // symbol the standard colour of that name (black for any other name).
    void assign_property(const TYPED_VALUE &property);

    // The standard colour of a name, compared by name identity; black for any name
    // that is not one of the twenty standard colour names.
    static const COLOUR &from_name(const INTERNED_NAME &name);

    static HSL to_hsl(COLOUR colour);
    // Always opaque.
    static COLOUR from_hsl(const HSL &hsl);
    // A lighter (positive step) or darker shade, for bevelled edges. With turn_back,
    // a step that would run past black or white goes the other way instead.
    static COLOUR adjust_lightness(COLOUR colour, int8_t step, bool turn_back);
    // Moves a's lightness away from b's when the two are too alike to read one on
    // the other; with cap_b, b's lightness is first held to at most 0.8. Both come
    // back opaque.
    static void make_distinct(COLOUR &a, COLOUR &b, bool cap_b);

    // The ratio of the lighter colour's relative luminance to the darker's, each plus
    // 0.05: 1 for equal colours, 21 for black on white. Alpha is not looked at.
    static double contrast(COLOUR a, COLOUR b);
    // The outline a text needs to read on its ground: its own outline (which may be none)
    // when the text already stands out from the ground or from that outline, else black
    // or white, whichever stands out more from the text.
    static COLOUR legible_outline(COLOUR text, COLOUR outline, COLOUR ground);
    // The least contrast counted as legible.
    static constexpr double legible_contrast = 4.5;
    // The text colour itself when it reads on the ground, else the nearest shade of its
    // hue that does: darker on a light ground, lighter on a dark one (black or white at
    // the last). Comes back opaque.
    static COLOUR legible_on(COLOUR text, COLOUR ground);

private:
    uint32_t value;
};

// The standard colour of a name (the name-table form of COLOUR::from_name).
const COLOUR &colour_from_name(const INTERNED_NAME &name);
// The same for a text that may never have been interned: a text that is no name yet
// cannot be one of the standard names, so it gives black without entering the table.
const COLOUR &colour_from_name(const RAW_STRING &text);

// Gives one of the standard colour names another colour, which colours built by that name
// afterwards take; false for a name that is no standard name.
bool set_standard_colour(const char *name, COLOUR colour);

// The predefined colours, all opaque.
inline constexpr COLOUR colour_black{0xFF000000u};
inline constexpr COLOUR colour_white{0xFFFFFFFFu};
inline constexpr COLOUR colour_grey{0xFF808080u};
inline constexpr COLOUR colour_blue_grey{0xFF707090u};
inline constexpr COLOUR colour_dark_grey{0xFF303030u};
inline constexpr COLOUR colour_charcoal{0xFF404040u};
inline constexpr COLOUR colour_light_grey{0xFFC8C8C8u};
inline constexpr COLOUR colour_red{0xFFE00000u};
inline constexpr COLOUR colour_dark_red{0xFFB00000u};
inline constexpr COLOUR colour_brick_red{0xFF901000u};
inline constexpr COLOUR colour_orange{0xFFFF7000u};
inline constexpr COLOUR colour_dark_orange{0xFFE08000u};
inline constexpr COLOUR colour_yellow{0xFFFFF000u};
inline constexpr COLOUR colour_sun_yellow{0xFFFFD000u};
inline constexpr COLOUR colour_amber{0xFFFFC000u};
inline constexpr COLOUR colour_green{0xFF008030u};
inline constexpr COLOUR colour_dark_green{0xFF006030u};
inline constexpr COLOUR colour_bright_green{0xFF00C800u};
inline constexpr COLOUR colour_lime{0xFF00FF00u};
inline constexpr COLOUR colour_blue{0xFF002060u};
inline constexpr COLOUR colour_royal_blue{0xFF002080u};
inline constexpr COLOUR colour_mid_blue{0xFF0030A0u};
inline constexpr COLOUR colour_light_blue{0xFF0050D0u};
inline constexpr COLOUR colour_cyan{0xFF60C0FFu};
inline constexpr COLOUR colour_navy{0xFF001040u};
inline constexpr COLOUR colour_slate_blue{0xFF102060u};
inline constexpr COLOUR colour_purple{0xFF800040u};
inline constexpr COLOUR colour_violet{0xFF600060u};
inline constexpr COLOUR colour_wine{0xFF800020u};
inline constexpr COLOUR colour_brown{0xFF804000u};
inline constexpr COLOUR colour_light_brown{0xFFA05000u};
inline constexpr COLOUR colour_dark_brown{0xFF401000u};
inline constexpr COLOUR colour_pink{0xFFFF9595u};
inline constexpr COLOUR colour_gold{0xFFD9B128u};
inline constexpr COLOUR colour_bw4_light_blue{0xFF009EDFu};
inline constexpr COLOUR colour_bw4_dark_blue{0xFF122C69u};
inline constexpr COLOUR colour_selection{0xFF8888BBu};
inline constexpr COLOUR colour_pitch_icon{0xFF606F30u};
