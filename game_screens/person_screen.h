// Screen 12, one person: a player's profile, availability and statistics, a member of
// staff's profile, the information page, the history page, the persons of his club under
// the sub-options and what the manager may do to him under Actions. Built in code from
// the game side's reply, which carries what the manager may see of him.
#pragma once

#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_data.h"

#include <cstdint>
#include <memory>

class CONTAINER;
class HUMAN_NON_PLAYER;
class MESSAGE;
class PERSON;
class TABLE;
struct SELECT_SCREEN_INFO;

class PERSON_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 12;

    // The pages, by the sub-option number.
    static constexpr uint32_t profile_page = 0;
    static constexpr uint32_t staff_page = 1;
    static constexpr uint32_t information_page = 2;
    static constexpr uint32_t option_page = 3;
    static constexpr uint32_t history_page = 4;

    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;

    // The statistics pages and the view option.
    static constexpr uint32_t next_stats_action = 0x736E7370u;     // 'snsp'
    static constexpr uint32_t previous_stats_action = 0x73707370u; // 'spsp'
    static constexpr uint32_t view_option_action = 0x76776368u;    // 'vwch'
    static constexpr uint32_t panes_id = 0x70616E73u;              // 'pans'
    static constexpr uint32_t section_key = 0x73656374u;           // 'sect'
    static constexpr uint32_t panel_key = 0x70616E6Cu;             // 'panl'
    static constexpr uint32_t default_panel = 0x70786672u;         // 'pxfr'

    // The panel code is taken and not used.
    PERSON_SCREEN(PERSON *person, uint32_t page, uint32_t panel);
    // The person and the page, as write_request wrote them.
    explicit PERSON_SCREEN(MESSAGE &record);
    ~PERSON_SCREEN() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void build_contents() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    void request_refresh() override;

    // A reply of code 2 after its code. False when it was dropped: for another person or
    // page, sent again for the page the person has, or cut short (which warns); nothing
    // is then marked received or rebuilt, and the data shown stays.
    bool read_reply(MESSAGE &message);

    // The game side: a data request (code 1) of the window's own manager is answered with
    // one reply (code 2); any other request, and one to be dropped, gets none.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // The transfer block of the reply, as the viewer may see it.
    static void send_transfer(MESSAGE &reply, PERSON *person, HUMAN_NON_PLAYER *viewer);

    // The title and subtitle the data gives.
    SCREEN_TITLE make_title() const;
    RAW_STRING make_subtitle() const;
    // The caps part of the subtitle: empty without caps.
    static RAW_STRING caps_text(int32_t caps, int32_t goals);

    PERSON *get_person() const { return actions.get_person(); }
    uint32_t get_page() const { return get_current_sub_option(); }
    bool has_data() const { return data_received; }
    const PERSON_SCREEN_DATA &get_data() const { return *data; }
    PERSON_SCREEN_DATA &get_data() { return *data; }
    const PERSON_ACTIONS &get_actions() const { return actions; }
    int8_t get_stats_page() const { return stats_page; }
    bool is_free_transfer_pending() const { return free_transfer_pending; }

    // The statistics panel of the position group into the container: the screen's second
    // box on the profile page, the screen itself on the staff and history pages.
    void build_statistics_panel(CONTAINER &container);
    // The three history tables into the history panel.
    void build_history_tables(CONTAINER &panel);
    // The statistics the advanced statistics panel shows, ended by 255.
    static const uint8_t *advanced_statistics();

private:
    void set_title_and_subtitle();
    void build_person_menus();
    void build_page();
    void build_profile_page(CONTAINER &panes);
    void build_staff_page(CONTAINER &panes);
    void build_information_page(CONTAINER &panes);
    void build_stats_history_table(CONTAINER &panel);
    void build_injury_history_table(CONTAINER &panel);
    void build_career_history_table(CONTAINER &panel);
    TEAM_BASE *title_team() const;

    PERSON_ACTIONS actions;
    std::unique_ptr<PERSON_SCREEN_DATA> data;
    int8_t stats_page = 0;
    bool data_requested = false;
    bool data_received = false;
    bool free_transfer_pending = false;
    // A page corrected once for the person's kind is not corrected again until the next
    // page is chosen: a person who is neither player nor staff would swing between two
    // pages without end.
    bool page_corrected = false;
};
