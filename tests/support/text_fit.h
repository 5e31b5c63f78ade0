// Which texts of a widget tree do not show whole: a caption (a plain label or a button's
// label) or a text wider or taller than its box, and any of them whose box runs out of the
// part of the window its containers show, which shows only part of its words with nothing
// to say so. Each fault says whether the text ends in an ellipsis and whether a hint
// shows when the pointer rests on it, which together make a shortened text readable.
#pragma once

#include "text_helpers.h"

#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "game_panels/bars/bar_popup_buttons.h"
#include "widgets/boxes.h"
#include "widgets/composite_button.h"
#include "widgets/container.h"
#include "widgets/label.h"
#include "widgets/scrolling_box.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <cstdint>
#include <string>
#include <vector>

struct TEXT_FIT_FAULT
{
    std::string text;
    std::string what;
    RECTANGLE box;
    // Shortened with an ellipsis where it is cut.
    bool shortened = false;
    // With a hint to show when the pointer rests on it: the whole text, or what a short
    // caption stands for.
    bool hinted = false;
};

namespace text_fit_detail {

inline bool inside(const RECTANGLE &inner, const RECTANGLE &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           int32_t(inner.left) + inner.width <= int32_t(outer.left) + outer.width &&
           int32_t(inner.top) + inner.height <= int32_t(outer.top) + outer.height;
}

inline RECTANGLE intersect(const RECTANGLE &a, const RECTANGLE &b)
{
    const int32_t left = std::max<int32_t>(a.left, b.left);
    const int32_t top = std::max<int32_t>(a.top, b.top);
    const int32_t right = std::min<int32_t>(int32_t(a.left) + a.width, int32_t(b.left) + b.width);
    const int32_t bottom = std::min<int32_t>(int32_t(a.top) + a.height, int32_t(b.top) + b.height);
    return RECTANGLE(int16_t(left), int16_t(top), int16_t(std::max(0, right - left)), int16_t(std::max(0, bottom - top)));
}

inline void describe(const WIDGET &widget, const std::string &text, const char *what, bool shortened,
                     std::vector<TEXT_FIT_FAULT> &out)
{
    TYPED_VALUE hint;
    const bool hinted = widget.get_property(WIDGET::hint_key, hint) && hint.get_type() != TYPED_VALUE::type_nothing;
    out.push_back(TEXT_FIT_FAULT{text, what, widget.get_rectangle(), shortened, hinted});
}

// The caption's own fit; the text it shows when it has one.
inline bool caption_of(WIDGET &widget, std::string &text, std::vector<TEXT_FIT_FAULT> &out)
{
    if (auto *label = dynamic_cast<LABEL *>(&widget)) {
        text = text_of(label->get_text());
        if (text.empty())
            return false;
        const bool scales = (label->get_alignment().get_value() & TEXT_ALIGN_FLAGS::can_scale) != 0;
        if (!scales && get_text_width(label->get_text(), label->get_font(), false) > label->get_width())
            describe(widget, text, "a label wider than its box", true, out);
        return true;
    }
    // The title bar's drop-down button draws no caption.
    if (dynamic_cast<BW3_TITLEBAR_POPUP_BUTTON *>(&widget))
        return false;
    if (auto *button = dynamic_cast<LABELLED_BUTTON *>(&widget)) {
        MULTI_LINE_STRING &label = button->get_label();
        text = text_of(label.get_text());
        if (text.empty())
            return false;
        RECTANGLE box;
        button->get_label_rectangle(box);
        if (label.is_cut(box))
            describe(widget, text, "a button's caption with more lines than its box", true, out);
        else
            for (int32_t i = 0; i < label.get_line_count(); ++i)
                if (const STRING *line = label.get_line(i);
                    line && get_text_width(*line, label.get_font(), false) > box.width) {
                    describe(widget, text, "a button's caption wider than its box", true, out);
                    break;
                }
        return true;
    }
    if (auto *box = dynamic_cast<TITLED_BOX *>(&widget)) {
        RAW_STRING whole(box->get_title().get_text());
        whole.strip_link_markup();
        text = text_of(whole);
        if (text.empty())
            return false;
        if (box->is_title_shortened())
            describe(widget, text, "a box's title wider than its frame", true, out);
        return true;
    }
    if (auto *shown = dynamic_cast<TEXT *>(&widget)) {
        RAW_STRING whole(shown->get_text().get_text());
        whole.strip_link_markup();
        text = text_of(whole);
        if (text.empty())
            return false;
        if (shown->get_text().is_cut(shown->get_rectangle()))
            describe(widget, text, "a text with more lines than its box", true, out);
        return true;
    }
    return false;
}

inline bool inside_across(const RECTANGLE &inner, const RECTANGLE &outer)
{
    return inner.left >= outer.left && int32_t(inner.left) + inner.width <= int32_t(outer.left) + outer.width;
}

// Under a table or a scrolling box the rows run on below by design, a scroll bar bringing
// the rest, but nothing scrolls across: a cell or a box cut at the side stays cut.
inline void walk(CONTAINER &parent, const RECTANGLE &area, bool scrolled, std::vector<TEXT_FIT_FAULT> &out)
{
    for (int32_t i = 0; i < parent.count_children(); ++i) {
        WIDGET *child = parent.get_child(i);
        if (!child || !child->is_shown())
            continue;
        const RECTANGLE box = child->get_rectangle();
        const bool shown_whole = scrolled ? inside_across(box, area) : inside(box, area);
        std::string text;
        if (caption_of(*child, text, out) && !shown_whole)
            describe(*child, text, "a text its containers cut off", false, out);
        if (auto *container = dynamic_cast<CONTAINER *>(child)) {
            const bool scrolls = dynamic_cast<TABLE *>(child) || dynamic_cast<SCROLLING_BOX *>(child);
            if (scrolls && !shown_whole && box.width > 0 && box.height > 0)
                out.push_back(TEXT_FIT_FAULT{"", "a table or scrolling box its containers cut off", box, false, false});
            walk(*container, intersect(area, box), scrolled || scrolls, out);
        }
    }
}

} // namespace text_fit_detail

// Every shown text of the tree under root that does not show whole, inside the window's
// width and height.
inline std::vector<TEXT_FIT_FAULT> find_unfit_texts(CONTAINER &root, int16_t width, int16_t height)
{
    std::vector<TEXT_FIT_FAULT> out;
    text_fit_detail::walk(root, RECTANGLE(0, 0, width, height), false, out);
    return out;
}

namespace text_fit_detail {

// Whether the widget shows a text of its own: a caption or a text with words.
inline bool shows_text(WIDGET &widget)
{
    if (auto *label = dynamic_cast<LABEL *>(&widget))
        return !label->get_text().is_empty();
    if (dynamic_cast<BW3_TITLEBAR_POPUP_BUTTON *>(&widget))
        return false;
    if (auto *button = dynamic_cast<LABELLED_BUTTON *>(&widget))
        return !button->get_label().get_text().is_empty();
    if (auto *shown = dynamic_cast<TEXT *>(&widget))
        return !shown->get_text().get_text().is_empty();
    return false;
}

inline std::string text_shown_by(WIDGET &widget)
{
    std::vector<TEXT_FIT_FAULT> ignored;
    std::string text;
    caption_of(widget, text, ignored);
    return text;
}

inline bool overlap(const RECTANGLE &a, const RECTANGLE &b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < int32_t(b.left) + b.width &&
           b.left < int32_t(a.left) + a.width && a.top < int32_t(b.top) + b.height &&
           b.top < int32_t(a.top) + a.height;
}

inline void walk_overlaps(CONTAINER &parent, std::vector<TEXT_FIT_FAULT> &out)
{
    std::vector<WIDGET *> texts;
    for (int32_t i = 0; i < parent.count_children(); ++i) {
        WIDGET *child = parent.get_child(i);
        if (!child || !child->is_shown())
            continue;
        if (shows_text(*child))
            texts.push_back(child);
        if (auto *container = dynamic_cast<CONTAINER *>(child))
            walk_overlaps(*container, out);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i]->get_rectangle(), texts[j]->get_rectangle()))
                out.push_back(TEXT_FIT_FAULT{text_shown_by(*texts[i]) + "\" over \"" + text_shown_by(*texts[j]),
                                             "two texts side by side over each other",
                                             texts[i]->get_rectangle(), false, false});
}

} // namespace text_fit_detail

// Every pair of shown sibling widgets of the tree under root whose texts' boxes overlap, so
// that one is drawn over the other.
inline std::vector<TEXT_FIT_FAULT> find_overlapping_texts(CONTAINER &root)
{
    std::vector<TEXT_FIT_FAULT> out;
    text_fit_detail::walk_overlaps(root, out);
    return out;
}
