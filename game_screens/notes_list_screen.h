// Screen 51: every person the human manager keeps notes on, with the day of his latest
// note, their number, the person's club and position. A row's count opens the person's
// notes; chosen rows are marked for deletion and their notes go when the list is
// confirmed. The game side answers the list for the requesting window's own manager and
// deletes his notes on the persons the save names.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class CLUB;
class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

// One person with notes, as the list shows him.
struct NOTE_DATA
{
    PERSON *person = nullptr;
    CLUB *club = nullptr;
    RAW_STRING position;
    int16_t count = 0;
    QV_SHORT_DATE last_updated{0, 1900};
    bool deleted = false;
};

class NOTES_LIST_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 51;
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t data_reply = 2;

    // The layout's widgets and the actions.
    static constexpr uint32_t table_id = 0x6C697374u;  // 'list'
    static constexpr uint32_t delete_id = 0x64656C65u; // 'dele'
    static constexpr uint32_t undo_id = 0x756E646Fu;   // 'undo'
    static constexpr uint32_t cancel_id = 0x63616E63u; // 'canc'
    static constexpr uint32_t confirm_id = 0x636F6E66u; // 'conf'
    static constexpr uint32_t delete_action = 0x64656C6Eu; // 'deln'
    static constexpr uint32_t undo_action = undo_id;
    static constexpr uint32_t open_notes_action = 0x726D6474u; // 'rmdt'
    static constexpr uint32_t confirm_action = confirm_id;
    static constexpr uint32_t cancel_action = cancel_id;
    static constexpr uint32_t discard_action = 0x63636366u; // 'cccf'
    static constexpr uint32_t person_key = 0x706C7972u;     // 'plyr'
    static constexpr uint32_t first_column_colour = 0xFF60C0FFu;

    NOTES_LIST_SCREEN();
    // Built from the history: the list takes no arguments.
    explicit NOTES_LIST_SCREEN(MESSAGE &arguments);

    void get_layout_name(TYPED_VALUE &value) const override;
    // The first call asks for the list; the screen shows at once.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    const DEL_STEP_ARRAY<NOTE_DATA *, int16_t, 5> &get_entries() const { return entries; }
    bool has_received() const { return received; }
    bool is_dirty() const { return dirty; }
    bool is_leaving() const { return leaving; }

    // One request, positioned after its code; a window without a manager, or a request
    // that does not read whole, changes and sends nothing.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void build_table();
    void build_delete_button();
    void refresh_buttons();
    void mark_selected_rows();
    void save();
    void ask_to_discard();
    void leave();

    DEL_STEP_ARRAY<NOTE_DATA *, int16_t, 5> entries;
    bool requested = false;
    bool received = false;
    bool leaving = false;
    bool dirty = false;
};
