// A wrapped text whose stretches of link markup become hot spots: the rectangles their
// words cover, one per line a stretch spans, each with the stretch's properties (the
// events a click on it sends). The text widget and the titled box ask it which hot spot
// lies under the mouse. EDITABLE_TEXT, the edit box's text, also keeps one cell per
// character for the caret and for hit testing.
#pragma once

#include "foundation/del_array.h"
#include "foundation/multi_line_string.h"
#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"

#include <cstdint>

struct HOT_SPOT
{
    // Relative to the top-left corner of the area the text was wrapped for.
    RECTANGLE rectangle;
    // The wrapped line the hot spot lies on, owned by the line list.
    const STRING *line = nullptr;
    PROPERTY_LIST properties;
};

class HOT_SPOT_LIST : public DEL_STEP_ARRAY<HOT_SPOT *, int32_t, 5>
{
};

class CLICKABLE_TEXT : public MULTI_LINE_STRING
{
public:
    // Takes the text with its markup; the next drawing wraps again.
    void set_text(const RAW_STRING &new_text) override;
    // Lines as MULTI_LINE_STRING makes them, recording the hot spots of the stretches
    // and placing them as the lines are aligned.
    void wrap(const RECTANGLE &box) override;

    int32_t count_hot_spots() const { return hot_spots.get_count(); }
    const HOT_SPOT *get_hot_spot(int32_t index) const;
    // The first hot spot holding the point, for a text drawn in a rectangle whose top-left
    // corner is origin; none when there is none. The answer lasts until the next wrap.
    const HOT_SPOT *find_hot_spot(POINT point, POINT origin) const;

protected:
    bool keeps_link_markup() const override { return true; }
    // Called as a wrap starts, and when each line is done with the rectangle of its next
    // character cell (its x and y running on from line to line) and the line height.
    virtual void begin_wrap() {}
    virtual void line_done(const STRING &line, RECTANGLE &cell, int32_t line_height) {}

private:
    HOT_SPOT_LIST hot_spots;
};

class EDITABLE_TEXT : public CLICKABLE_TEXT
{
public:
    int32_t cell_count() const { return cells.get_count(); }
    // The cell of the character at the index (the last of a line is the caret's place
    // after it); none at or past the count, and a warning as well for a negative index.
    const RECTANGLE *get_cell(int32_t index) const;

protected:
    void begin_wrap() override;
    void line_done(const STRING &line, RECTANGLE &cell, int32_t line_height) override;

private:
    DEL_STEP_ARRAY<RECTANGLE *, int32_t, 32> cells;
};
