// Screen 11, one competition: its stages (league tables, groups and cup rounds with their
// ties), its results and fixtures day by day, and the other views its sub-options offer.
// The view is the screen's current sub-option. Every view is asked of the game side and
// built in code from the reply; the title shows the competition in its colours with its
// holders, hosts or the tournament it qualifies for, and a menu of the other running
// competitions of its rule group sits beside the views.
#pragma once

#include "competitions/comp_schedule_date.h"
#include "foundation/qv_date.h"
#include "game_screens/global_screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class COMP;
class CONTAINER;
class HOST_COMP_CHOICE;
class LEAGUE_STAGE;
class MESSAGE;
class PERSON;
class STAGE_NAME;
class TABLE;
class TEAM_BASE;

// A competition of the rule group and, for a parent competition, its children.
struct GS_COMP
{
    COMP *comp = nullptr;
    std::vector<COMP *> children;
};

// One entry of the stage list: its name and its rounds' or groups' names.
struct CS_MAIN_STAGE
{
    STAGE_NAME *stage_name = nullptr;
    std::vector<STAGE_NAME *> sub_names;
    // As received: -1 a stage without rounds or groups.
    int8_t sub_count = 0;
    uint8_t no_detail = 0;
};

struct CS_FIXTURE_TEAM
{
    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    uint8_t position = 255;
};

// A cup tie or a match of a fixture day.
struct CS_FIXTURE
{
    uint8_t sides = 0;
    std::vector<CS_FIXTURE_TEAM> home;
    std::vector<CS_FIXTURE_TEAM> away;
    uint8_t home_goals = 255;
    uint8_t away_goals = 255;
    uint8_t home_code = 255;
    uint8_t away_code = 255;
    uint8_t home_penalties = 255;
    uint8_t away_penalties = 255;
    uint8_t home_mark = 255;
    uint8_t away_mark = 255;
    STAGE_NAME *stage_name = nullptr;
    STAGE_NAME *round_name = nullptr;
    STAGE_NAME *group_name = nullptr;
    int16_t order_key = 0;
    uint8_t watched = 0;
};

// A past season: its year and its winner, runner-up, third and host (each may be none).
struct CS_COMP_HISTORY
{
    int16_t year = 0;
    TEAM_BASE *winner = nullptr;
    TEAM_BASE *runner_up = nullptr;
    TEAM_BASE *third = nullptr;
    TEAM_BASE *host = nullptr;
};

// A team's points in each of the seasons kept (the latest first) and its games over them.
struct CS_AVERAGE_POINTS_TEAM
{
    static constexpr int32_t max_seasons = 3;
    TEAM_BASE *team = nullptr;
    int16_t points[max_seasons] = {0, 0, 0};
    int16_t games = 0;
};

struct CS_QUAL_TEAM
{
    TEAM_BASE *team = nullptr;
    uint8_t reason = 0;
};

// By reason, then by the name of the team's club or nation.
int compare_qual_teams(const CS_QUAL_TEAM &a, const CS_QUAL_TEAM &b);

struct CS_COMP_TEAM_STATS
{
    TEAM_BASE *team = nullptr;
    int8_t form[5] = {0, 0, 0, 0, 0};
    float value = 0.0f;
};

struct CS_COMP_PLAYER_STATS
{
    PERSON *person = nullptr;
    float value = 0.0f;
    TEAM_BASE *team = nullptr;
};

class COMP_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 11;

    // Actions and links.
    static constexpr uint32_t choose_date_action = 0x66646174u;   // 'fdat'
    static constexpr uint32_t return_date_action = 0x66647472u;   // 'fdtr'
    static constexpr uint32_t next_date_action = 0x6E646174u;     // 'ndat'
    static constexpr uint32_t previous_date_action = 0x70646174u; // 'pdat'
    static constexpr uint32_t league_view_action = 0x6C677677u;   // 'lgvw'
    static constexpr uint32_t comp_link = 0x6C636D70u;            // 'lcmp'
    static constexpr uint32_t team_stat_link = 0x74737474u;       // 'tstt'
    static constexpr uint32_t player_stat_link = 0x70737474u;     // 'pstt'
    static constexpr uint32_t stage_link = 0x73746167u;           // 'stag'
    static constexpr uint32_t stage_popup_id = 0x73746775u;       // 'stgu'
    static constexpr uint32_t comp_key = 0x636F6D70u;             // 'comp'
    static constexpr uint32_t help_key = 0x65686C70u;             // 'ehlp'
    // Choose date's value of the return button.
    static constexpr int32_t return_value = -17;

    COMP_SCREEN(COMP *comp, COMP_SCREEN *earlier, STAGE_NAME *link_stage, STAGE_NAME *link_sub);
    // The recreation record write_request wrote; what cannot be read keeps the defaults.
    explicit COMP_SCREEN(MESSAGE &record);
    ~COMP_SCREEN() override;

    bool handle_action(uint32_t action, EVENT &event) override;
    SCREEN *follow_link(const SCREEN_LINK &link) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void build_contents() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    void request_refresh() override;

    // The view request's fields after the request header; false when the view sends none.
    bool write_view_request(MESSAGE &message);
    // A reply of code 2 after its header; false when it was read no further than its view.
    bool read_reply(MESSAGE &message);
    void choose_date(int32_t value);

    // The stages view (view 0).
    void read_comp_stage_list(MESSAGE &message);
    void read_comp_stage_view(MESSAGE &message);
    void build_comp_stages_view(CONTAINER &container);
    // The fixture day (views 1 and 2).
    void read_comp_fixture_day(MESSAGE &message);
    void build_comp_fixtures_view(uint8_t mode);
    void fill_comp_fixtures_panel(uint8_t mode);

    // Past winners (view 3), average points (4), qualified or seeded teams (5) and the
    // schedule (11).
    void read_comp_history(MESSAGE &message);
    void read_comp_average_points(MESSAGE &message);
    void read_comp_qualified_teams(MESSAGE &message);
    void read_comp_schedule(MESSAGE &message);
    void build_comp_history_view(CONTAINER &container);
    void build_comp_average_points_view(CONTAINER &container);
    void build_comp_qualified_view(CONTAINER &container);
    void build_comp_schedule_view(CONTAINER &container);
    // Team (view 8) and player (view 9) statistics.
    void read_comp_team_stats(MESSAGE &message);
    void read_comp_player_stats(MESSAGE &message);
    void build_comp_team_stats_view(CONTAINER &container);
    void build_comp_player_stats_view(CONTAINER &container);

    // The label of a stage kind (0-5), plural for the menu; empty for any other.
    static RAW_STRING stage_kind_label(uint8_t kind, bool plural);

    COMP *get_comp() const { return comp; }
    uint8_t get_available_views() const { return available_views; }
    const std::vector<GS_COMP> &get_comp_groups() const { return comp_groups; }
    int32_t get_shown_view() const { return shown_view; }
    uint8_t get_stage_kind() const { return stage_kind; }
    TEAM_BASE *get_holders() const { return holders; }
    COMP *get_title_comp() const { return title_comp; }
    int16_t get_title_year() const { return title_year; }
    uint8_t get_selected_stage() const { return selected_stage; }
    uint8_t get_selected_sub() const { return selected_sub; }
    uint8_t get_stage_view_kind() const { return stage_view_kind; }
    bool has_stage_list() const { return have_stage_list != 0; }
    const std::vector<CS_MAIN_STAGE> &get_stages() const { return stages; }
    uint8_t is_scheduled() const { return scheduled; }
    const QV_SHORT_DATE &get_schedule_date() const { return schedule_date; }
    LEAGUE_STAGE *get_league_stage() const { return league_stage.get(); }
    uint8_t get_league_view() const { return league_view; }
    const std::vector<CS_FIXTURE> &get_round_ties() const { return round_ties; }
    const QV_SHORT_DATE &get_draw_date() const { return draw_date; }
    const QV_SHORT_DATE &get_fixture_date() const { return fixture_date; }
    const QV_SHORT_DATE &get_neighbour_date(int32_t index) const { return neighbour_dates[index & 3]; }
    uint8_t get_date_flags() const { return date_flags; }
    const std::vector<CS_FIXTURE> &get_fixtures() const { return fixtures; }
    uint8_t get_search_forward() const { return search_forward; }
    uint8_t get_team_stat_kind() const { return team_stat_kind; }
    uint8_t get_player_stat_kind() const { return player_stat_kind; }
    uint8_t get_shown_team_stat_kind() const { return shown_team_stat_kind; }
    uint8_t get_shown_player_stat_kind() const { return shown_player_stat_kind; }
    const std::vector<CS_COMP_HISTORY> &get_history() const { return history; }
    uint8_t get_average_points_years() const { return average_points_years; }
    const std::vector<CS_AVERAGE_POINTS_TEAM> &get_average_points() const { return average_points; }
    const std::vector<CS_QUAL_TEAM> &get_qualified_teams() const { return qualified_teams; }
    const COMP_SCHEDULE_DATE_LIST &get_schedule() const { return schedule; }
    const std::vector<CS_COMP_TEAM_STATS> &get_team_stats() const { return team_stats; }
    const std::vector<CS_COMP_PLAYER_STATS> &get_player_stats() const { return player_stats; }
    bool has_data() const { return data_received != 0; }
    bool is_not_shown() const { return not_shown != 0; }
    const STAGE_NAME *get_link_stage_name() const { return link_stage_name; }
    const STAGE_NAME *get_link_sub_name() const { return link_sub_name; }
    const HOST_COMP_CHOICE &get_host_choice() const { return *host_choice; }

private:
    void set_defaults();
    void set_title_and_subtitle();
    void fill_comp_menu();
    void build_comp_stages_header(CONTAINER &header, RAW_STRING &title);
    void build_league_view_popup(CONTAINER &header);
    void build_stage_popup(CONTAINER &header, RAW_STRING &title);
    void build_ties_table(CONTAINER &container);
    bool read_tie(MESSAGE &message, CS_FIXTURE &tie, bool show_comps);
    CONTAINER *find_fixtures_panel() const;

    COMP *comp = nullptr;
    uint8_t available_views = 0;
    std::vector<GS_COMP> comp_groups;
    int32_t shown_view = -1;
    STAGE_NAME *link_stage_name = nullptr;
    STAGE_NAME *link_sub_name = nullptr;
    uint16_t season_year = 0;
    uint8_t season_across_years = 0;
    uint8_t comp_flags = 0;
    uint8_t stage_kind = 0;
    TEAM_BASE *holders = nullptr;
    std::unique_ptr<HOST_COMP_CHOICE> host_choice;
    COMP *title_comp = nullptr;
    int16_t title_year = 0;
    uint8_t selected_stage = 255;
    uint8_t selected_sub = 255;
    uint8_t stage_view_international = 0;
    uint8_t stage_view_kind = 0;
    uint8_t have_stage_list = 0;
    std::vector<CS_MAIN_STAGE> stages;
    uint8_t scheduled = 0;
    QV_SHORT_DATE schedule_date;
    uint8_t team_stat_kind = 3;
    uint8_t player_stat_kind = 17;
    std::unique_ptr<LEAGUE_STAGE> league_stage;
    uint8_t league_view = 0;
    uint8_t show_positions = 0;
    uint8_t show_comps = 0;
    uint8_t show_nations = 0;
    std::vector<CS_FIXTURE> round_ties;
    QV_SHORT_DATE draw_date;
    QV_SHORT_DATE fixture_date;
    // Previous, earlier, next and later match days.
    QV_SHORT_DATE neighbour_dates[4];
    std::vector<CS_FIXTURE> fixtures;
    uint8_t search_forward = 0;
    uint8_t date_flags = 0;
    uint8_t data_received = 0;
    // The game answered that it shows nothing of the competition.
    uint8_t not_shown = 0;
    uint8_t requested = 0;
    uint8_t shown_team_stat_kind = 3;
    uint8_t shown_player_stat_kind = 17;
    std::vector<CS_COMP_HISTORY> history;
    uint8_t average_points_years = 0;
    std::vector<CS_AVERAGE_POINTS_TEAM> average_points;
    std::vector<CS_QUAL_TEAM> qualified_teams;
    COMP_SCHEDULE_DATE_LIST schedule;
    std::vector<CS_COMP_TEAM_STATS> team_stats;
    std::vector<CS_COMP_PLAYER_STATS> player_stats;
};
