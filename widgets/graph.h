// Line graphs of small whole numbers on a unit grid: an x and a y axis each spanning a
// range of signed byte values (either may run backwards), a grey line at every unit,
// numbered axes, two titles, and a coloured line for each series. The screens fill a graph
// through its operations.
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/rectangle_base.h"
#include "foundation/string.h"
#include "platform/colour.h"
#include "widgets/container.h"
#include "widgets/font_spec.h"

#include <cstdint>

using GRAPH_POINT = COORDINATE_BASE<int16_t, int32_t>;

class GRAPH_SERIES
{
public:
    explicit GRAPH_SERIES(COLOUR colour) : colour(colour) {}

    // False when the series holds as many points as its index can count.
    bool add_point(int8_t x, int8_t y);
    int8_t count_points() const { return points.get_count(); }
    GRAPH_POINT get_point(int32_t index) const { return *points.get(index); }
    COLOUR get_colour() const { return colour; }

private:
    DEL_STEP_ARRAY<GRAPH_POINT *, int8_t, 40> points;
    COLOUR colour;
};

class GRAPH : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x67727068u;    // 'grph'
    static constexpr uint32_t x_title_key = 0x78746974u;   // 'xtit'
    static constexpr uint32_t y_title_key = 0x79746974u;   // 'ytit'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(GRAPH::class_code, widget_category, "GRAPH") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The numbers and titles in the skin's small text.
    GRAPH();
    ~GRAPH() override;

    // Nothing at all while either range is empty.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void clear_series();
    // False, adding nothing, when the graph holds as many series as its index can count.
    bool add_series(COLOUR colour);
    // To the last series, a yellow one made first when there is none; false when refused.
    bool add_point(int8_t x, int8_t y);
    void set_range(int8_t x_first, int8_t x_last, int8_t y_top, int8_t y_bottom);

    int8_t count_series() const { return series.get_count(); }
    const GRAPH_SERIES *get_series(int32_t index) const { return series.get(index); }
    // Where the last draw put the plot.
    const RECTANGLE &get_plot() const { return plot; }
    const FONT_SPEC &get_text_look() const { return text_look; }
    // The pixel column and row of a value on the last draw's plot.
    int32_t column_of(int32_t v) const;
    int32_t row_of(int32_t v) const;

private:
    void draw_text(IMAGE_BASE &image, const RAW_STRING &text, const RECTANGLE &box) const;

    DEL_STEP_ARRAY<GRAPH_SERIES *, int8_t, 10> series;
    int8_t x_first = 0;
    int8_t y_bottom = 0;
    int8_t x_last = 0;
    int8_t y_top = 0;
    STRING x_title;
    STRING y_title;
    FONT_SPEC text_look;
    RECTANGLE plot;
};
