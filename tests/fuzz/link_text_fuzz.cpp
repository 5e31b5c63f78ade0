// Running text with link markup from outside (a news item, a peer's name in a message),
// wrapped as the edit box's text: the first byte gives the box's width and whether lines
// wrap, the rest is the text.
//
// Beyond not crashing: every line has a cell per character and one after it; every hot
// spot lies on a line and within the box's lines; no more hot spots than the text has
// characters and lines.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/outline_font.h"
#include "widgets/clickable_text.h"

#include <algorithm>

namespace {

// Characters of three widths, so that wraps fall in many places; lines 10 high.
class NARROW_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 8; }
    int16_t line_height() const override { return 10; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override
    {
        int32_t width = 0;
        for (int32_t i = 0; i < text.get_length(); ++i)
            width += 2 + text.get_char(i) % 3;
        return int16_t(std::min(width, 32767));
    }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
};

constexpr int32_t font_number = 9;
constexpr size_t most_bytes = 4000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static NARROW_FONT font;
    FONT_TABLE::set_font(font_number, &font);
    if (size == 0)
        return 0;
    const int16_t width = int16_t(data[0] >> 1);
    const bool multi_line = data[0] & 1;
    const size_t length = std::min(size - 1, most_bytes);

    EDITABLE_TEXT text;
    text.get_font().font = font_number;
    text.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::top | TEXT_ALIGN_FLAGS::left));
    bool changed = false;
    text.set_property(0x6D6C7469u, TYPED_VALUE::construct_bool(multi_line), changed); // 'mlti'
    text.set_text(RAW_STRING(reinterpret_cast<const char *>(data + 1), int32_t(length)));
    text.wrap(RECTANGLE(0, 0, width, 100));

    int64_t cells = 0;
    for (int32_t i = 0; i < text.get_line_count(); ++i)
        cells += text.get_line(i)->get_length() + 1;
    fuzz::check(text.cell_count() == cells, "a cell for every character and one after each line");
    fuzz::check(text.get_line_count() <= int64_t(length) + 1, "no more lines than breaks and words");
    fuzz::check(text.count_hot_spots() <= int64_t(length) + text.get_line_count(),
                "no more hot spots than characters and lines");
    for (int32_t i = 0; i < text.count_hot_spots(); ++i) {
        const HOT_SPOT *spot = text.get_hot_spot(i);
        fuzz::check(spot->line != nullptr, "a hot spot lies on a line");
        fuzz::check(spot->rectangle.top >= 0 && spot->rectangle.top / 10 < text.get_line_count(),
                    "a hot spot lies within the lines");
    }
    FONT_TABLE::set_font(font_number, nullptr);
    return 0;
}
