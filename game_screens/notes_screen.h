// Screen 44: the human manager's notes on one person. He keeps dated notes of a kind, each
// with an optional reminder (a date of his own, the end of the person's contract or of its
// protection, or the end of the season) that may repeat. The screen edits a copy of the
// notes and sends the changed and deleted ones back in one save. The game side answers the
// screen's two requests for the requesting window's own manager only: the person's notes
// with the dates a reminder may follow, and the save.
#pragma once

#include "foundation/qv_date.h"
#include "game_screens/xml_based_screen.h"
#include "managers/human_managers/notes_manager.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TABLE;
struct SELECT_SCREEN_INFO;

class NOTES_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 44;
    // The requests: the notes and dates, and the save; the reply to the first.
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t data_reply = 2;

    // The reply's items.
    static constexpr uint32_t season_end_tag = 0x61656F73u;     // 'aeos'
    static constexpr uint32_t contract_end_tag = 0x61656F63u;   // 'aeoc'
    static constexpr uint32_t protection_end_tag = 0x61656370u; // 'aecp'
    static constexpr uint32_t notes_tag = 0x616C6E74u;          // 'alnt'
    // A reply holds each item once; one that goes on is read no further.
    static constexpr int32_t most_items = 16;

    // What sets a reminder's date: none, a date of his own, or one of the reply's dates.
    static constexpr uint32_t no_trigger = NOTE::no_reminder;
    static constexpr uint32_t chosen_date_trigger = 0x73647465u; // 'sdte'
    static constexpr uint32_t contract_end_trigger = contract_end_tag;
    static constexpr uint32_t protection_end_trigger = protection_end_tag;
    static constexpr uint32_t season_end_trigger = season_end_tag;
    // The kinds of note; the filter's "every kind".
    static constexpr uint32_t general_type = NOTE::general;
    static constexpr uint32_t contract_type = 0x63747274u;  // 'ctrt'
    static constexpr uint32_t discipline_type = 0x64697370u; // 'disp'
    static constexpr uint32_t injury_type = 0x696E6A72u;    // 'injr'
    static constexpr uint32_t match_type = 0x6D746368u;     // 'mtch'
    static constexpr uint32_t training_type = 0x7472616Eu;  // 'tran'
    static constexpr uint32_t all_types = 0x616C6C20u;      // 'all '
    // The repeat rates.
    static constexpr uint32_t repeat_once = NOTE::once;
    static constexpr uint32_t repeat_weekly = 0x7765656Bu;    // 'week'
    static constexpr uint32_t repeat_monthly = 0x6D6E7468u;   // 'mnth'
    static constexpr uint32_t repeat_quarterly = 0x336D7468u; // '3mth'
    static constexpr uint32_t repeat_half_yearly = 0x366D7468u; // '6mth'
    static constexpr uint32_t repeat_yearly = 0x79656172u;    // 'year'

    // The layout's widgets.
    static constexpr uint32_t heading_id = 0x73646C62u;     // 'sdlb'
    static constexpr uint32_t table_id = 0x68697374u;       // 'hist'
    static constexpr uint32_t filter_id = 0x68736674u;      // 'hsft'
    static constexpr uint32_t delete_id = 0x64656C65u;      // 'dele'
    static constexpr uint32_t details_id = 0x6E746474u;     // 'ntdt'
    static constexpr uint32_t text_id = 0x6E747874u;        // 'ntxt'
    static constexpr uint32_t note_box_id = 0x6E6F7465u;    // 'note'
    static constexpr uint32_t created_id = 0x63727465u;     // 'crte'
    static constexpr uint32_t type_id = 0x63617465u;        // 'cate'
    static constexpr uint32_t trigger_id = 0x73647470u;     // 'sdtp'
    static constexpr uint32_t reminder_id = 0x726D6474u;    // 'rmdt'
    static constexpr uint32_t repeat_id = 0x72707472u;      // 'rptr'
    static constexpr uint32_t new_note_id = 0x63726E74u;    // 'crnt'
    static constexpr uint32_t undo_id = 0x756E646Fu;        // 'undo'
    static constexpr uint32_t cancel_id = 0x63616E63u;      // 'canc'
    static constexpr uint32_t confirm_id = 0x636F6E66u;     // 'conf'

    // The actions.
    static constexpr uint32_t new_note_action = new_note_id;
    static constexpr uint32_t type_action = type_id;
    static constexpr uint32_t trigger_action = trigger_id;
    static constexpr uint32_t reminder_action = reminder_id;
    static constexpr uint32_t date_chosen_action = 0x736C6474u; // 'sldt'
    static constexpr uint32_t repeat_action = repeat_id;
    static constexpr uint32_t filter_action = filter_id;
    static constexpr uint32_t row_action = 0x6874736Cu;      // 'htsl'
    static constexpr uint32_t delete_action = delete_id;
    static constexpr uint32_t undo_action = undo_id;
    static constexpr uint32_t confirm_action = confirm_id;
    static constexpr uint32_t cancel_action = cancel_id;
    static constexpr uint32_t discard_action = 0x63636366u;  // 'cccf'
    // The text editor's change.
    static constexpr uint32_t text_changed_type = 0x766C6474u; // 'vldt'

    // The colours of the table.
    static constexpr uint32_t first_column_colour = 0xFF60C0FFu;
    static constexpr uint32_t reminder_colour = 0xFF60C0FFu;
    static constexpr uint32_t inactive_colour = 0xFF808080u;

    explicit NOTES_SCREEN(PERSON *person);
    // The screen its history saved: the person. One that cannot be read has none.
    explicit NOTES_SCREEN(MESSAGE &arguments);

    PERSON *get_person() const { return person; }
    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the notes; the screen shows at once.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The names of the kinds, triggers and repeat rates; a kind not listed is general, a
    // rate without a name (once) is empty.
    static RAW_STRING type_name(uint32_t type);
    static RAW_STRING trigger_name(uint32_t trigger);
    static RAW_STRING repeat_name(uint32_t repeat);
    // The days a chosen rate moves a reminder still on its note's first day; 0 for none.
    static int16_t repeat_days(uint32_t repeat);
    static bool is_no_date(const QV_SHORT_DATE &date);
    // The question both notes screens ask before their changes are dropped; Yes raises the
    // action.
    static void ask_to_discard_changes(uint32_t yes_action);

    const NOTE_LIST &get_notes() const { return notes; }
    const NOTE &get_edited() const { return edited; }
    int32_t get_selected() const { return selected; }
    bool is_dirty() const { return dirty; }
    bool is_leaving() const { return leaving; }
    uint32_t get_filter() const { return filter; }
    const QV_SHORT_DATE &get_season_end() const { return season_end; }
    const QV_SHORT_DATE &get_contract_end() const { return contract_end; }
    const QV_SHORT_DATE &get_protection_end() const { return protection_end; }

    // One request, positioned after its code. A request that names another manager than
    // the window's own, or that does not read whole, changes and sends nothing.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    bool passes_filter(const NOTE &note) const;
    // The note at the index; an empty one stands in outside the list.
    const NOTE &note_at(int32_t index) const;
    void select_from(int32_t index);
    void commit_edited();
    void build_view();
    void fill_popups();
    void build_table();
    void build_row(TABLE &table, int32_t row, int32_t index);
    void rebuild_selected_row();
    void build_details();
    void build_delete_button();
    void refresh_buttons();
    void refresh_reminder();
    void start_new_note();
    void choose_trigger(uint32_t trigger);
    void choose_repeat(uint32_t repeat);
    void pick_row(EVENT &event);
    void delete_selected_rows();
    void save();
    void ask_to_discard();
    void leave();

    PERSON *person = nullptr;
    QV_SHORT_DATE season_end{0, 1900};
    QV_SHORT_DATE contract_end{0, 1900};
    QV_SHORT_DATE protection_end{0, 1900};
    NOTE_LIST notes;
    NOTE edited;
    int32_t selected = -1;
    int32_t last_row = -1;
    uint32_t filter = all_types;
    bool requested = false;
    bool built = false;
    bool view_built = false;
    bool dirty = false;
    bool leaving = false;
};
