// The tactics screen's pitch: the formation of the screen's working tactic (its 'deta'
// property) as markers on a fixed grid of 31 cells, the goalkeeper's and six lines of five,
// each run drawn as an arrow. A left drag moves a player to another cell (changing places
// with the one there), a right or shifted drag sets the cell he runs to, a right or
// shifted click takes his run away, and rows of the team selection table dropped on a
// marker bring that player to the position or give him the armband. Read-only details
// take nothing.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "platform/colour.h"
#include "widgets/pitch.h"
#include "widgets/pitch_icon.h"

#include <cstdint>

class EVENT;
class TS_TACTICS_DETAILS;

class PITCH_WITH_TACTICS : public PITCH_WITH_PLAYERS
{
public:
    static constexpr uint32_t class_code = 0x70747774u;  // 'ptwt'
    static constexpr uint32_t details_key = 0x64657461u; // 'deta'
    // Screen properties written: the slot picked, a run changed, a place changed.
    static constexpr uint32_t picked_slot_key = 0x70707365u;   // 'ppse'
    static constexpr uint32_t run_changed_key = 0x70707263u;   // 'pprc'
    static constexpr uint32_t place_changed_key = 0x70707063u; // 'pppc'
    // Screen properties watched besides the details: a drop on the team sheet, an undo.
    static constexpr uint32_t sheet_drop_key = 0x7073706Cu; // 'pspl'
    static constexpr uint32_t undone_key = 0x70757064u;     // 'pupd'
    static constexpr uint32_t refresh_type = 0x65746368u;   // 'etch'
    // The drag record of a marker.
    static constexpr uint32_t kind_key = 0x6B696E64u;      // 'kind'
    static constexpr uint32_t marker_kind = 0x74616370u;   // 'tacp'
    static constexpr uint32_t id_key = 0x69642020u;        // 'id  '
    static constexpr uint32_t icon_key = 0x69636F6Eu;      // 'icon'
    static constexpr uint32_t cell_key = 0x70696E67u;      // 'ping'
    // What a team sheet row carries: its kind, and 'id  ' its slot.
    static constexpr uint32_t row_kind_key = 0x64696521u;  // 'die!'
    static constexpr uint32_t number_row = 0x6F722E2Eu;    // 'or..'
    static constexpr uint32_t name_row = 0x656C7365u;      // 'else'
    static constexpr uint32_t captain_row = 0x72656164u;   // 'read'

    static constexpr int32_t marker_count = 31;
    // Within this many pixels a drop or a hovered run takes the nearest marker.
    static constexpr int32_t near_pixels = 40;
    // An empty cell stands here, off the pitch, unless a drag is going on.
    static constexpr double parked = 12000.0;
    static constexpr uint8_t empty_opacity = 25;
    static constexpr uint8_t injured_opacity = 100;
    // The kit sets of the markers: the side's, the goalkeeper's, a faint one for empty
    // cells and injured men.
    static constexpr int32_t side_kit = 0;
    static constexpr int32_t goalkeeper_kit = 1;
    static constexpr int32_t faint_kit = 2;
    static constexpr COLOUR run_colour{0xFFC8C8C8u};        // (200, 200, 200)
    static constexpr COLOUR dragged_run_colour{0xFFD9B128u}; // (217, 177, 40)
    static constexpr COLOUR preview_colour{0xFFFFF000u};    // (255, 240, 0)

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PITCH_WITH_TACTICS::class_code, widget_category, "PITCH_WITH_TACTICS") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PITCH_WITH_TACTICS();

    bool handle_event(uint32_t type, EVENT &event) override;
    // The markers relabelled first when asked, then the pitch and its markers, then the
    // runs and the run being dragged.
    void draw(IMAGE_BASE &image) override;
    // 'hint' is what the last hover found to say, not the base's name of the man under
    // the pointer.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Takes the details (none empties the pitch): the side's colours and the 31 markers.
    void set_details(TS_TACTICS_DETAILS *new_details);
    TS_TACTICS_DETAILS *get_details() const { return details; }
    // Each marker to its cell's point, labelled by whoever stands there; empty cells
    // faint, and parked off the pitch unless a drag is going on.
    void refresh_markers();

    // The match point of a cell, its columns closer to the touch lines when its line is
    // spread.
    PITCH_POSITION get_position_point(uint16_t flags) const;
    // The marker of a cell, -1 none; the cell of a marker, 0 none.
    int32_t find_marker(uint16_t flags) const;
    uint16_t get_marker_flags(int32_t marker) const;
    bool is_previewing() const { return preview_started; }
    bool has_preview_target() const { return preview_target_set; }

    // The points of a run from one cell to another, the end straight along the pitch when
    // both stand in one column.
    void get_run_points(uint16_t from, uint16_t to, PITCH_POSITION &start, PITCH_POSITION &end) const;

    // A run's line drawn 12 pixels short of each end on each axis (the end only when it
    // stands on a position), and the two barbs of its head: 8 long, pi/8 off the line.
    static void shorten_arrow(POINT &from, POINT &to, bool shorten_end);
    static void get_arrowhead(POINT from, POINT to, POINT &left, POINT &right);

private:
    bool is_editable() const;
    int32_t marker_under(const EVENT &event, bool near) const;
    bool handle_click(EVENT &event);
    bool handle_double_click(EVENT &event);
    bool start_drag(EVENT &event);
    bool track_run_drag(EVENT &event);
    bool handle_drop(EVENT &event);
    bool show_hint(EVENT &event);
    void handle_update(const EVENT &event);
    void clear_preview();
    void draw_runs(IMAGE_BASE &image);
    void draw_arrow(IMAGE_BASE &image, const PITCH_POSITION &start, const PITCH_POSITION &end, bool shorten_end,
                    COLOUR colour);
    static void set_changed(uint32_t key);

    TS_TACTICS_DETAILS *details = nullptr;
    uint16_t markers[marker_count] = {};
    bool preview_started = false;
    bool preview_target_set = false;
    PITCH_POSITION preview_start;
    PITCH_POSITION preview_target;
    int16_t dragged_position = -1;
    uint8_t hovered_position = 255;
    bool refresh_needed = true;
    RAW_STRING hint;
};
