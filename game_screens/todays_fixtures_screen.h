// Screen 13, the day's fixtures on a match day: one competition at a time in the layout's
// fixtures panel ('cfpn'), titled in the competition's colours, the day's others in a menu
// grouped by the kind of their rule group. Continue walks the competitions the manager
// has not seen yet and only goes on with the game when none is left. Its data come from
// the match-day manager, not the screen server.
#pragma once

#include "foundation/del_array.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class COMP;
class COMPETITION_FIXTURES_PANEL;
class MENU_ITEM_SOURCE;
class MESSAGE;

// A competition with fixtures today and the kind of its rule group (255 without one).
struct COMP_INFO
{
    static constexpr uint8_t no_group = 255;

    COMP *competition = nullptr;
    uint8_t group_code = no_group;
};

// The day's competitions in their menu's order: by group code with 255 last, then by
// their nations' names where both have a nation and the names differ, then by sort weight,
// higher first. Entries equal in all three keep their order (the sorts are stable).
int compare_comp_infos(const COMP_INFO &a, const COMP_INFO &b);
// The fixtures panel's kind of display for the competition of the entry.
uint8_t get_fixture_display_kind(const COMP_INFO &info);

class TODAYS_FIXTURES_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 13;
    static constexpr uint8_t matchday_process = 14;
    static constexpr int32_t competitions_request = 0;
    static constexpr int32_t next_competition_request = 1;
    static constexpr int32_t competitions_reply = 3;
    static constexpr int32_t competition_reply = 4;
    static constexpr uint32_t fixtures_panel_id = 0x6366706Eu; // 'cfpn'
    static constexpr uint32_t continue_action = 0x434F4E54u;   // 'CONT'
    static constexpr uint32_t menu_action = 0x6C6E636Du;       // 'lncm'
    static constexpr uint32_t entry_key = 0x696E6478u;         // 'indx'

    static constexpr uint8_t nothing_requested = 0;
    static constexpr uint8_t competitions_requested = 1;
    static constexpr uint8_t ready = 2;

    using COMPS_LIST = DEL_STEP_ARRAY<COMP_INFO *, int16_t, 20>;

    TODAYS_FIXTURES_SCREEN() : XML_BASED_SCREEN(screen_id) {}
    // From the history or the factory: the competition shown, then (when there was one)
    // the display kind.
    explicit TODAYS_FIXTURES_SCREEN(MESSAGE &arguments);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'date': today's date, which tells one day's screen from another's in the history.
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void get_layout_name(TYPED_VALUE &value) const override;

    void show_competition();
    void fill_competition_menu(MENU_ITEM_SOURCE &menu);
    void show_title();
    void request_competitions();
    void request_next_competition();

    COMP *get_current_competition() const { return current; }
    uint8_t get_display_kind() const { return display_kind; }
    uint8_t get_data_state() const { return data_state; }
    const COMPS_LIST &get_competitions() const { return competitions; }

private:
    void read_competitions(MESSAGE &message);
    void read_competition(MESSAGE &message);
    // Looked up once; none when the layout holds no fixtures panel.
    COMPETITION_FIXTURES_PANEL *get_fixtures_panel();
    void show_in_panel(uint8_t kind);

    COMP *current = nullptr;
    uint8_t display_kind = 0;
    COMPS_LIST competitions;
    COMPETITION_FIXTURES_PANEL *fixtures_panel = nullptr;
    bool panel_looked_up = false;
    uint8_t data_state = nothing_requested;
};
