// A football pitch. PITCH paints grass stripes and every marking of a full-size pitch
// into a picture it keeps, and copies that picture to the screen. PITCH_WITH_PLAYERS
// fits such a pitch to its rectangle from the pitch's real size, shows the ball, the
// players and the officials on it at match coordinates, lets the user pick one by a
// click or the Tab key, and can show a match clock in its corner.
//
// Markings are measured in yards (the scale s is pixels per yard); match coordinates
// in tenths of a yard, x across the pitch and y along it.
#pragma once

#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "widgets/container.h"
#include "widgets/font_spec.h"
#include "widgets/pitch_icon.h"

#include <cstdint>
#include <memory>

class EVENT;
class RAW_STRING;

class PITCH : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x70746368u;       // 'ptch'
    static constexpr uint32_t line_colour_key = 0x70746C63u;  // 'ptlc'
    static constexpr uint32_t vertical_key = 0x76657274u;     // 'vert'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PITCH::class_code, widget_category, "PITCH") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PITCH() = default;

    // The kept picture, rendered first when there is none, with its corner B pixels
    // above and left of the pitch lines.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Grass and markings into the kept picture, unless it has the right size already and
    // force is false. A rectangle too small for its margins keeps no picture.
    virtual void render_pitch(bool force);

    bool is_vertical() const { return (vertical & 1) != 0; }
    float get_scale() const { return scale; }
    int16_t get_line_width() const { return line_width; }
    COLOUR get_line_colour() const { return line_colour; }
    int16_t get_border() const { return border; }
    int16_t get_margin_left() const { return margin_left; }
    int16_t get_margin_top() const { return margin_top; }
    int16_t get_margin_right() const { return margin_right; }
    int16_t get_margin_bottom() const { return margin_bottom; }
    const IMAGE &get_cache() const { return cache; }
    void set_line_width(int16_t width) { line_width = width; }

protected:
    void paint_grass(bool goals_top_and_bottom, int16_t w, int16_t h);
    void draw_markings();
    void discard_cache();

    uint8_t vertical = 0;
    float scale = 6.0f;
    int16_t line_width = 2;
    COLOUR line_colour = colour_white;
    int16_t margin_left = 30;
    int16_t margin_top = 30;
    int16_t margin_right = 30;
    int16_t margin_bottom = 30;
    // Tenths of a yard.
    double goal_depth = 18.0;
    int16_t border = 10;
    IMAGE cache;
};

class PITCH_WITH_PLAYERS : public PITCH
{
public:
    static constexpr uint32_t class_code = 0x70747770u; // 'ptwp'
    static constexpr uint32_t length_key = 0x706C656Eu;         // 'plen'
    static constexpr uint32_t width_key = 0x70776964u;          // 'pwid'
    static constexpr uint32_t person_radius_key = 0x70707264u;  // 'pprd'
    static constexpr uint32_t number_font_key = 0x7070666Eu;    // 'ppfn'
    static constexpr uint32_t number_style_key = 0x70707374u;   // 'ppst'
    static constexpr uint32_t number_size_key = 0x7070737Au;    // 'ppsz'
    static constexpr uint32_t minutes_key = 0x6D696E75u;        // 'minu'
    static constexpr uint32_t seconds_key = 0x73656373u;        // 'secs'
    static constexpr uint32_t select_key = 0x736C6374u;         // 'slct'
    static constexpr uint32_t selection_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t target_first_key = 0x65767466u;   // 'evtf'
    static constexpr uint32_t target_key = event_codes::target_key;
    static constexpr int32_t kit_count = 6;
    // Persons and the ball stay small enough for the circle drawing and for pictures of
    // a sane size, whatever radius the pitch is given.
    static constexpr int16_t max_icon_radius = 126;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PITCH_WITH_PLAYERS::class_code, widget_category, "PITCH_WITH_PLAYERS") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // A mouse target that takes the focus; the numbers in the skin's small control text.
    PITCH_WITH_PLAYERS();
    ~PITCH_WITH_PLAYERS() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    // A new size asks for the pitch to be fitted again; a move alone carries the pitch
    // lines and the icons along.
    void set_rectangle(const RECTANGLE &rectangle) override;
    // The pitch, the icons from the last to the first (the first ends on top), the clock.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // Where the pitch lines lie now, for a pitch built on this one.
    virtual void pitch_area_changed(const RECTANGLE &area) {}

    // Indices are those of the icon list; -1 is none or a failure.
    int16_t add_ball();
    int16_t add_player(const RAW_STRING &number, const RAW_STRING *name, int32_t kit, void *data);
    int16_t add_official(int32_t kind, const RAW_STRING *name, void *data);
    void remove_all_icons();
    int16_t count_icons() const;
    PITCH_ICON *get_icon(int32_t index) const;
    void set_icon_position(int32_t index, const PITCH_POSITION &position, int32_t heading);
    // Player icons only.
    void set_icon_kit(int32_t index, int32_t kit);
    void set_icon_number(int32_t index, const RAW_STRING &text);
    void set_icon_flags(int32_t index, uint32_t bits);
    void clear_icon_flags(int32_t index, uint32_t bits);
    bool test_icon_flags(int32_t index, uint32_t bits) const;
    // A player's kit, 2 for other icons.
    int32_t get_icon_kit(int32_t index) const;
    // Person icons only.
    void set_icon_draw_mode(int32_t index, int32_t mode);
    void set_icon_alpha(int32_t index, uint8_t alpha);
    void set_kit_colours(int32_t set, COLOUR fill, COLOUR ring, COLOUR text);
    // Each of the three a finite number above 0, else refused with a warning.
    void set_pitch_dimensions(double length, double width, double depth);
    int16_t icon_at(POINT point) const;
    // By the larger of the horizontal and vertical distances to an icon's centre; -1 as
    // the maximum takes any distance.
    int16_t nearest_icon(POINT point, int32_t maximum) const;
    void select_icon(int32_t index);
    // Values beyond the 16-bit screen are held at its edges.
    POINT match_to_screen(const PITCH_POSITION &position) const;
    void fit_to_size();

    COLOUR get_kit_colour(int32_t set, int32_t which) const;
    const FONT_SPEC &get_text_look() const { return text_look; }
    int16_t get_person_radius() const { return person_radius; }
    // The model pitch, in tenths of a yard.
    double get_model_length() const { return length; }
    double get_model_width() const { return width; }
    int16_t get_ball_radius() const { return ball_radius; }
    double get_units_scale() const { return units; }
    int16_t get_pitch_left() const { return pitch_left; }
    int16_t get_pitch_top() const { return pitch_top; }
    int16_t get_pitch_bottom() const { return pitch_bottom; }
    int16_t get_selected() const { return selected; }
    int16_t get_hovered() const { return hovered; }
    int16_t get_ball() const { return ball; }
    bool needs_layout() const { return layout_needed != 0; }
    bool is_frozen() const { return frozen != 0; }
    int16_t get_minutes() const { return minutes; }
    int8_t get_seconds() const { return seconds; }
    // Where the clock is drawn.
    RECTANGLE get_clock_box() const;

private:
    void ask_for_layout();
    // The icon at the index, or the out-of-bounds warning and none.
    PITCH_ICON *icon_or_warn(int32_t index) const;
    PLAYER_ICON *player_or_warn(int32_t index) const;
    int16_t add_icon(PITCH_ICON *icon);

    std::unique_ptr<PITCH_ICON_LIST> icons;
    int16_t hovered = -1;
    int16_t ball = -1;
    int16_t selected = -1;
    COLOUR kits[kit_count][3] = {};
    int16_t person_radius = 2;
    int16_t ball_radius = 1;
    double length = 1100.0;
    double width = 750.0;
    // Tenths of a yard.
    double icon_radius = 6.0;
    double border_units = 80.0;
    uint8_t layout_needed = 1;
    int16_t pitch_left = 0;
    int16_t pitch_top = 0;
    int16_t pitch_bottom = 0;
    // Pixels per tenth of a yard.
    double units = 0.0;
    FONT_SPEC text_look;
    std::unique_ptr<EVENT> selection_event;
    int16_t minutes = -1;
    int8_t seconds = -1;
    uint8_t frozen = 0;
};
