// Screen 47: the hall of fame the machine keeps across games, one row an entry with its
// place, the manager, his club, his nation and his score. The view menu narrows the table
// to one nation; an action from the layout can narrow it to one club. The game side sends
// the whole list and changes nothing; every filter works on the copy held here.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "game_screens/xml_based_screen.h"
#include "managers/awards/hall_of_fame_manager.h"

#include <cstdint>

class MESSAGE;
class POPUP_BUTTON;
struct SELECT_SCREEN_INFO;

class HALL_OF_FAME_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 47;
    static constexpr int32_t list_request = 1;
    static constexpr int32_t list_reply = 2;

    // The layout's widgets.
    static constexpr uint32_t menu_id = 0x686F666Du;  // 'hofm'
    static constexpr uint32_t panel_id = 0x686F6670u; // 'hofp'
    static constexpr uint32_t table_id = 0x686F6674u; // 'hoft'
    // The views, the view action and the nations' sub-menu.
    static constexpr uint32_t all_view = 0x6D69616Cu;     // 'mial'
    static constexpr uint32_t nation_view = 0x6D696E61u;  // 'mina'
    static constexpr uint32_t club_view = 0x6D69636Cu;    // 'micl'
    static constexpr uint32_t view_action = 0x686F6669u;  // 'hofi'
    static constexpr uint32_t nations_menu_id = 0x736D6E61u; // 'smna'

    HALL_OF_FAME_SCREEN();
    // From the history: the view, then the selection text.
    explicit HALL_OF_FAME_SCREEN(MESSAGE &arguments);

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the list; shown once a whole list has come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void build_contents() override {}

    uint32_t get_view() const { return view; }
    const RAW_STRING &get_selection() const { return selection; }
    const DEL_STEP_ARRAY<HALL_OF_FAME_ENTRY *, int32_t, 10> &get_entries() const { return entries; }
    bool has_received() const { return received; }

    // Request 1 answers the whole list; any other code, or a list that cannot be written
    // whole, sends nothing.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void build_view_menu();
    void fill_table();
    bool choose_view(EVENT &event);

    DEL_STEP_ARRAY<HALL_OF_FAME_ENTRY *, int32_t, 10> entries;
    RAW_STRING selection;
    uint32_t view = all_view;
    bool requested = false;
    bool received = false;
};
