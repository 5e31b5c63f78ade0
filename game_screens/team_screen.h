// Screen 10: the club screen of a team. A squad registration or squad numbers item opens
// it with itself attached as the request the screen is to answer. The screen holds no
// game data: every tab's data comes in its replies, and the game's side of it lives in
// team_screen_server.cpp.
#pragma once

#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "game_screens/global_screen.h"
#include "game_screens/team_screen_rows.h"

#include <cstdint>
#include <memory>
#include <optional>

class CLUB;
class DATA_STREAM_CLIENT;
class MESSAGE;
class NATION;
class NEWS_ITEM;
class SQUAD_AVAILABILITY_REPORT;
class SQUAD_FILTER;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class TEAM_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 10;

    // The tabs, each the view code of its data.
    static constexpr uint32_t squad_view = 0x73716172u;     // 'sqar'
    static constexpr uint32_t staff_view = 0x6B737466u;     // 'kstf'
    static constexpr uint32_t finances_view = 0x666E6172u;  // 'fnar'
    static constexpr uint32_t fixtures_view = 0x66786172u;  // 'fxar'
    static constexpr uint32_t transfers_view = 0x74726172u; // 'trar'
    static constexpr uint32_t shortlist_view = 0x6E736172u; // 'nsar'

    struct request_codes
    {
        static constexpr int32_t get_data = 0;
        static constexpr int32_t take_control = 2;
        static constexpr int32_t apply_for_job = 3;
        static constexpr int32_t confirm_registration = 4;
        static constexpr int32_t add_club_to_offer = 5;
        static constexpr int32_t choose_friendly_opponent = 6;
        static constexpr int32_t return_to_friendly = 7;
        static constexpr int32_t confirm_numbers = 8;
        static constexpr int32_t choose_favourite_club = 9;
        static constexpr int32_t save_tactic_as = 10;
        static constexpr int32_t rename_tactic = 11;
        static constexpr int32_t delete_tactic = 12;
        static constexpr int32_t select_tactic = 13;
        static constexpr int32_t confirm_selection = 15;
        static constexpr int32_t clear_selection = 16;
        static constexpr int32_t pick_team = 17;
        static constexpr int32_t undo_selection = 18;
    };
    static constexpr int32_t club_data_reply = 1;
    static constexpr int32_t tactics_reply = 14;
    static constexpr int32_t refresh_reply = 19;
    // A saved tactic's name, in characters: the tactic screens show no longer one.
    static constexpr int32_t longest_tactic_name = 30;

    // The status flags: the actions the reply lets the screen offer.
    struct status_flags
    {
        static constexpr uint8_t registration = 0x01;
        static constexpr uint8_t offer_to_club = 0x02;
        static constexpr uint8_t friendly_dates = 0x04;
        static constexpr uint8_t squad_numbers = 0x08;
        static constexpr uint8_t friendly_opponent = 0x10;
        static constexpr uint8_t job_open = 0x20;
        static constexpr uint8_t take_control = 0x40;
        static constexpr uint8_t favourite_club = 0x80;
    };

    // The news item is the request the screen answers, or none.
    TEAM_SCREEN(TEAM_BASE *team, NEWS_ITEM *request);
    // A club's or a nation's first team, which the game finds.
    explicit TEAM_SCREEN(CLUB *club);
    explicit TEAM_SCREEN(NATION *nation);
    ~TEAM_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    // The pending request, or none.
    NEWS_ITEM *get_request() const { return request; }

    // A change of the team selection that the squad panel asks for: persons are table
    // indexes (-1 none), places the selection's place indexes.
    struct SELECTION_CHANGE
    {
        enum KIND : uint8_t
        {
            place,
            swap_places,
            swap_players
        };
        KIND kind = place;
        int32_t first = -1;
        int32_t second = -1;
    };
    // Each keeps the change as the pending one, replacing any earlier.
    void place_player(int32_t person, int32_t place);
    void swap_places(int32_t place, int32_t other_place);
    // Nothing when the two are the same.
    void swap_players(int32_t person, int32_t other_person);
    const std::optional<SELECTION_CHANGE> &get_pending_change() const { return pending_change; }

    // The current tab's data request: the common part, then the tab's values; the
    // selection change and registration change go back to none once it is sent.
    void request_refresh() override;
    // A request of the common part alone (the action requests).
    bool send_request(int32_t code);
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;

    // The game side of every request of the screen, the message after the request code.
    // Nothing is sent for a request whose common part cannot be read or names no team,
    // for a team without a nation, and for a national side whose nation has no continent.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The squad columns of a view: preset 0 is the sort column alone; in squad numbers
    // mode the number column is added. Views without a preset give no columns.
    static void get_view_columns(uint8_t view, bool national, uint8_t mode, TS_SQUAD_FIELD sort_column,
                                 TS_SQUAD_FIELDS &columns);

    uint32_t get_tab() const { return get_current_sub_option(); }
    void set_tab(uint32_t tab) { set_current_sub_option(tab); }
    uint8_t get_mode() const { return mode; }
    uint8_t get_status_flags() const { return status; }
    bool is_own_team() const { return own_team != 0; }
    PERSON *get_offered_player() const { return offered_player; }
    int8_t get_league_position() const { return league_position; }
    const FIXTURE_NAME &get_league_name() const { return league_name; }
    const FIXTURE_ID &get_last_match() const { return last_match; }
    const TS_LINKED_TEAMS &get_linked_teams() const { return linked_teams; }
    const TS_SQUAD_ROWS &get_squad_rows() const { return squad_rows; }
    const TS_SQUAD_ROWS &get_shortlist_rows() const { return shortlist_rows; }
    const TS_SQUAD_FIELDS &get_squad_columns() const { return squad_columns; }
    TS_SQUAD_FIELDS &get_squad_columns() { return squad_columns; }
    TS_SQUAD_FIELDS &get_shortlist_columns() { return shortlist_columns; }
    const TEAM_SELECTION &get_selection() const { return selection; }
    const TEAM_SELECTIONS &get_saved_tactics() const { return saved_tactics; }
    int16_t get_current_tactic() const { return current_tactic; }
    uint8_t get_substitutes() const { return substitutes; }
    bool is_selection_editable() const { return selection_editable != 0; }
    const TS_SQUAD_NUMBERS &get_squad_numbers() const { return squad_numbers; }
    const TS_TRANSFERS &get_offers() const { return offers; }
    const TS_TRANSFERS &get_completed_transfers() const { return completed; }
    const DEL_STEP_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t, 6> &get_draft_allocations() const { return drafts; }
    uint16_t get_season_shown() const { return season_shown; }
    uint16_t get_current_season() const { return current_season; }
    bool is_data_received() const { return data_received != 0; }
    DATA_STREAM_CLIENT *get_tab_data() const { return tab_data.get(); }
    const SQUAD_AVAILABILITY_REPORT *get_availability_report() const { return availability_report.get(); }
    // The registration counts: maximum squad, replacements allowed, selected, replacements
    // made, minimum; the first 255 without a registration.
    const uint8_t *get_registration_counts() const { return registration_counts; }

    // The pending changes the next squad request carries.
    void set_selection_change(int32_t from, int32_t to, uint8_t place);
    void set_registration_change(int32_t change) { registration_change = change; }
    void set_squad_number_change(int32_t person, uint8_t number);
    void set_transfer_view(uint8_t kind, uint16_t season);
    void set_availability_wanted(bool wanted) { availability_wanted = wanted ? 1 : 0; }

protected:
    void reset();
    bool write_common_part(MESSAGE &message) const;
    bool read_squad_block(MESSAGE &message);
    bool read_transfer_block(MESSAGE &message);
    bool read_shortlist_block(MESSAGE &message);
    bool read_tactics_blocks(MESSAGE &message, bool names);
    SQUAD_FILTER *get_squad_filter();

    TEAM_BASE *team = nullptr;
    NEWS_ITEM *request = nullptr;
    uint8_t mode = 0;
    int32_t registration_value = -1;
    uint8_t registration_round = 0;
    uint8_t registration_counts[5] = {255, 0, 0, 0, 0};
    SQUAD_SELECTION_RULES registration_rules;
    uint8_t first_broken_rule = 255;
    SQUAD_SELECTION_PLAYER_VALUES registration_values;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    int8_t league_position = -1;
    FIXTURE_NAME league_name;
    TS_LINKED_TEAMS linked_teams;
    uint8_t status = 0;
    uint8_t own_team = 0;
    PERSON *offered_player = nullptr;
    FIXTURE_ID last_match;
    uint8_t availability_wanted = 0;
    std::unique_ptr<SQUAD_AVAILABILITY_REPORT> availability_report;
    uint8_t selection_editable = 0;
    int32_t numbers_value = -1;
    uint8_t numbers_kind = 255;
    uint8_t squad_view_number = 0;
    TS_SQUAD_ROWS squad_rows;
    TS_SQUAD_FIELD sort_column{1, 0};
    uint8_t direction = 1;
    uint8_t columns_changed = 1;
    TS_SQUAD_FIELDS squad_columns;
    TS_TRANSFERS offers;
    TS_TRANSFERS completed;
    uint8_t transfer_kind = 1;
    uint16_t season_shown = 0;
    uint16_t current_season = 0;
    uint16_t first_season = 0;
    uint8_t season_across_years = 0;
    uint8_t draft_pick_count = 0;
    DEL_STEP_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t, 6> drafts;
    uint8_t shortlist_view_number = 3;
    uint8_t shortlist_direction = 1;
    uint8_t shortlist_columns_changed = 1;
    TS_SQUAD_ROWS shortlist_rows;
    TS_SQUAD_FIELDS shortlist_columns;
    TEAM_SELECTION selection;
    TEAM_SELECTIONS saved_tactics;
    int16_t current_tactic = 0;
    uint8_t substitutes = 0;
    TS_SQUAD_NUMBERS squad_numbers;
    int32_t selection_from = -100;
    int32_t selection_to = -100;
    uint8_t selection_place = 255;
    int32_t registration_change = -1;
    int32_t squad_number_change = -1;
    uint8_t squad_number = 255;
    uint8_t data_requested = 0;
    uint8_t data_received = 0;
    std::unique_ptr<DATA_STREAM_CLIENT> tab_data;
    std::unique_ptr<SQUAD_FILTER> squad_filter;

private:
    std::optional<SELECTION_CHANGE> pending_change;
};
