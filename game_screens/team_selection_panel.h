// The tactics screen's team sheet: a row for each of the 23 selection slots of the
// screen's working tactic (its 'deta' property), the eleven on the pitch first, each with
// the slot's button, his marks, his instructions button, his name, the captain's armband
// and the value of the chosen view. Dragging a row's number or name onto another's makes
// two men on the pitch change places, or in a match plans a substitution; dragging the
// armband gives it to another man on the pitch; markers of the tactics pitch can be
// dropped on a row too. It changes only the working copy, taking an undo snapshot first,
// and sends nothing to the game.
#pragma once

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class RAW_STRING;
class TABLE;
class TS_TACTICS_DETAILS;
class WIDGET;

class TEAM_SELECTION_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x74736570u; // 'tsep'
    static constexpr uint32_t table_id = 0x73717462u;   // 'sqtb'
    static constexpr int32_t column_count = 6;
    static constexpr int32_t slot_count = 23;

    // Screen properties read and written.
    static constexpr uint32_t details_key = 0x64657461u;     // 'deta'
    static constexpr uint32_t view_key = 0x70746176u;        // 'ptav'
    static constexpr uint32_t selected_key = 0x70707365u;    // 'ppse'
    static constexpr uint32_t undone_key = 0x70757064u;      // 'pupd'
    static constexpr uint32_t pitch_changed_key = 0x70707063u; // 'pppc'
    static constexpr uint32_t instructions_key = 0x70667069u; // 'pfpi'
    static constexpr uint32_t sheet_drop_key = 0x7073706Cu;  // 'pspl'

    // The kinds of the rows' cells that can be dragged or dropped on.
    static constexpr uint32_t row_kind_key = 0x64696521u; // 'die!'
    static constexpr uint32_t number_row = 0x6F722E2Eu;   // 'or..'
    static constexpr uint32_t name_row = 0x656C7365u;     // 'else'
    static constexpr uint32_t captain_row = 0x72656164u;  // 'read'
    static constexpr uint32_t no_captain_row = 0x74686973u; // 'this'

    // The views of the last column.
    static constexpr uint32_t details_view = 0x76646574u;  // 'vdet'
    static constexpr uint32_t position_view = 0x76706F73u; // 'vpos'
    static constexpr uint32_t rating_view = 0x76726174u;   // 'vrat'

    // The names' and the armband's inks, dark on the light faces of their buttons: the
    // men on the pitch near black (12.8:1), the others dark grey (5.4:1), the armband
    // dark brown on its amber (7.6:1); white, light grey and orange could not be read.
    static constexpr uint32_t on_pitch_colour = 0xFF101010u;   // (16, 16, 16)
    static constexpr uint32_t off_pitch_colour = 0xFF505050u;  // (80, 80, 80)
    static constexpr uint32_t captain_colour = 0xFF502800u;    // (80, 40, 0)
    static constexpr uint32_t booked_colour = 0xFF000000u;     // (0, 0, 0)

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TEAM_SELECTION_PANEL::class_code, widget_category, "TEAM_SELECTION_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TEAM_SELECTION_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' is "team_selection"; 'defp' keeps the defaults; 'stat' takes a saved state.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // The panel has no look of its own.
    void draw(IMAGE_BASE &image) override {}

    // Refills the table from the details; nothing without either.
    void rebuild();
    TS_TACTICS_DETAILS *get_details() const { return details; }
    uint32_t get_view() const { return view; }
    int16_t get_selected_slot() const { return selected_slot; }

    // The heading of the view's column and a slot's value in it, short or long.
    void get_view_heading(RAW_STRING &text, bool short_form) const;
    void get_view_text(uint8_t slot, RAW_STRING &text, bool short_form) const;

private:
    TABLE *get_table() const;
    bool in_match() const;
    bool is_read_only() const;
    void handle_update(const EVENT &event);
    bool handle_player_selected(const EVENT &event);
    bool handle_drop(EVENT &event);
    bool drop_player(int32_t from, uint32_t target_kind, int32_t to);
    bool drop_captain(uint32_t target_kind, int32_t to);
    bool drop_pitch_marker(int32_t position, uint32_t target_kind, int32_t to);
    void follow_selection(int32_t a, int32_t b);
    void select_slot(int32_t slot);
    void text_of(uint32_t key, const char *fallback, RAW_STRING &out) const;

    TS_TACTICS_DETAILS *details = nullptr;
    int16_t selected_slot = -1;
    uint32_t view = details_view;
    PROPERTY_LIST defaults;
};
