// Which texts of a widget tree read too faintly against what is drawn behind them: each
// shown label's, button caption's or text box's ink against the ground of its box as the window drew it, the colour most of
// the box's pixels have (the letters cover the lesser part), by the relative luminance of
// the two and the usual (L1 + 0.05) / (L2 + 0.05) ratio. A greyed label is left out: it
// says that it cannot be used, not what it reads. So is what a dialog's dimming sheet
// covers: the sheet halves it to say that only the dialog is in use (black body text on
// the light ground reads 3.8:1 beneath it); the dialog's own texts are measured.
#pragma once

#include "text_helpers.h"

#include "foundation/raw_string.h"
#include "game_panels/bars/bar_popup_buttons.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "widgets/composite_button.h"
#include "widgets/container.h"
#include "widgets/label.h"
#include "widgets/modal_sheet.h"
#include "widgets/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TEXT_CONTRAST_FAULT
{
    std::string text;
    RECTANGLE box;
    uint32_t ink = 0;
    uint32_t ground = 0;
    double ratio = 0.0;
};

namespace text_contrast_detail {

inline double channel(uint32_t value)
{
    const double c = double(value & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(uint32_t rgb)
{
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// The colour most pixels of the area have; 0 with no pixel to read.
inline uint32_t ground_of(const uint32_t *pixels, int16_t stride, const RECTANGLE &area)
{
    std::map<uint32_t, int32_t> counts;
    for (int32_t y = area.top; y < int32_t(area.top) + area.height; ++y)
        for (int32_t x = area.left; x < int32_t(area.left) + area.width; ++x)
            ++counts[pixels[int64_t(y) * stride + x] & 0x00FFFFFFu];
    uint32_t found = 0;
    int32_t most = 0;
    for (const auto &[colour, count] : counts)
        if (count > most) {
            most = count;
            found = colour;
        }
    return found;
}

// The text a widget draws, its ink and the box it is drawn in: a label's, a button's
// caption inside its borders, a text box's words. False for a widget that draws none.
inline bool shown_text(WIDGET &widget, std::string &text, uint32_t &ink, RECTANGLE &box)
{
    if (auto *label = dynamic_cast<LABEL *>(&widget)) {
        text = text_of(label->get_text());
        ink = label->get_font().colour.get_value();
        box = label->get_rectangle();
    } else if (dynamic_cast<BW3_TITLEBAR_POPUP_BUTTON *>(&widget)) {
        // The title bar's drop-down button draws no caption.
        return false;
    } else if (auto *button = dynamic_cast<LABELLED_BUTTON *>(&widget)) {
        text = text_of(button->get_label().get_text());
        ink = button->get_label().get_font().colour.get_value();
        button->get_label_rectangle(box);
    } else if (auto *shown = dynamic_cast<TEXT *>(&widget)) {
        RAW_STRING words(shown->get_text().get_text());
        words.strip_link_markup();
        text = text_of(words);
        ink = shown->get_text().get_font().colour.get_value();
        box = shown->get_rectangle();
    } else {
        return false;
    }
    ink &= 0x00FFFFFFu;
    return !text.empty();
}

// The first child drawn in full view: the last shown dimming sheet, under which every
// earlier child lies halved in brightness and out of use while a dialog is open, else
// the first child.
inline int32_t first_in_view(CONTAINER &parent)
{
    for (int32_t i = parent.count_children() - 1; i > 0; --i)
        if (auto *sheet = dynamic_cast<MODAL_SHEET *>(parent.get_child(i)); sheet && sheet->is_shown() && sheet->is_dark())
            return i;
    return 0;
}

inline void walk(CONTAINER &parent, const uint32_t *pixels, int16_t stride, int16_t width, int16_t height,
                 double least, std::vector<TEXT_CONTRAST_FAULT> &out)
{
    for (int32_t i = first_in_view(parent); i < parent.count_children(); ++i) {
        WIDGET *child = parent.get_child(i);
        if (!child || !child->is_shown() || !child->is_enabled())
            continue;
        std::string text;
        uint32_t ink = 0;
        RECTANGLE box;
        if (shown_text(*child, text, ink, box)) {
            const int32_t left = std::max<int32_t>(box.left, 0);
            const int32_t top = std::max<int32_t>(box.top, 0);
            const int32_t right = std::min<int32_t>(int32_t(box.left) + box.width, width);
            const int32_t bottom = std::min<int32_t>(int32_t(box.top) + box.height, height);
            if (right > left && bottom > top) {
                const uint32_t ground = ground_of(
                    pixels, stride,
                    RECTANGLE(int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)));
                const double a = luminance(ink);
                const double b = luminance(ground);
                const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
                if (ratio < least)
                    out.push_back(TEXT_CONTRAST_FAULT{text, box, ink, ground, ratio});
            }
        }
        if (auto *container = dynamic_cast<CONTAINER *>(child))
            walk(*container, pixels, stride, width, height, least, out);
    }
}

} // namespace text_contrast_detail

// Every shown label of the tree under root whose ink reads below the ratio against the
// ground the surface shows behind it.
inline std::vector<TEXT_CONTRAST_FAULT> find_faint_texts(CONTAINER &root, IMAGE_BASE &surface, double least = 4.5)
{
    std::vector<TEXT_CONTRAST_FAULT> out;
    const int16_t width = surface.get_width();
    const int16_t height = surface.get_height();
    int16_t stride = 0;
    const uint32_t *pixels = surface.lock(RECTANGLE(0, 0, width, height), lock_modes::read, stride);
    if (pixels)
        text_contrast_detail::walk(root, pixels, stride, width, height, least, out);
    surface.unlock();
    return out;
}
