// A competition played in the running game: the record with its season's stages,
// entrants, qualified teams, team lists and statistics. Every real competition is a
// class of its rule group that overrides the operations below.
#pragma once

#include "competitions/comp.h"
#include "foundation/del_array.h"

#include <cstdint>

class AVERAGE_POINTS;
class COMP_HISTORY_LIST;
class COMP_SCHEDULE_DATE_LIST;
class COMP_STATS;
class CONTINENTAL_CUP_SEEDING;
class CUP_ROUND;
class FIXTURE;
class FIXTURE_RULES;
class FOLDER;
class HOST_COMP_CHOICE;
class LEAGUE_FIXTURE_LIST;
class NEWS_ITEM_LOOP_ARRAY;
class QV_SHORT_DATE;
class RESULT;
class RULE_GROUP;
class STAGE;
class STAGE_NAME;
class STAGE_SETTINGS;
class TEAM;
class TEAM_BASE;
class TEAM_COMP_STATS;
class TEAM_DIVISION_CHANGE;
struct STAGE_POSITION_DESCRIPTION;

// A team that has qualified into a competition.
struct COMP_QUALIFIED_TEAM
{
    TEAM *team = nullptr;
    // How it qualified.
    uint8_t kind = 0;
    // 0 qualified this season, 1 carried from the last.
    uint8_t age = 0;
};

// A past season's winner of a competition and the year it won.
struct COMP_WINNER
{
    TEAM_BASE *team = nullptr;
    int16_t year = 0;
};

// The competition type codes.
namespace comp_types {
constexpr uint8_t top_league = 0;
constexpr uint8_t lower_league = 1;
constexpr uint8_t national_cup = 2;
constexpr uint8_t league_cup = 3;
constexpr uint8_t other_cup = 4;
constexpr uint8_t super_cup = 5;
constexpr uint8_t world_finals = 6;
constexpr uint8_t world_qualifying = 7;
constexpr uint8_t reserve_league = 8;
constexpr uint8_t under_21_and_friendly = 9;
constexpr uint8_t continental_finals = 10;
constexpr uint8_t continental_qualifying = 11;
constexpr uint8_t unused_tournament = 12;
constexpr uint8_t friendly_tournament = 13;
constexpr uint8_t regional_leagues = 14;
} // namespace comp_types

// The row flags a league keeps for a team whose second team's fate hangs on its own.
namespace second_team_rows {
constexpr uint8_t may_go_down = 0x4;
constexpr uint8_t relegated_above = 0x8;
constexpr uint8_t blocked_from_promotion = 0x10;
constexpr uint8_t relegated_two_above = 0x20;
} // namespace second_team_rows

class ACTUAL_COMP : public COMP
{
public:
    // The start day that switches a competition off for the whole game.
    static constexpr int16_t switched_off = -3;
    // A start day that starts the season at once.
    static constexpr int16_t start_at_once = -1;
    // The stage list is indexed by a signed byte.
    static constexpr int32_t max_stages = 127;
    static constexpr int16_t no_fixture_block = -2;

    ACTUAL_COMP(int32_t unique_id, uint8_t type_code, int8_t league_level);
    ~ACTUAL_COMP() override;

    using COMP::load;
    using COMP::save;

    bool is_active(bool flag) const override;
    bool is_playable_level() const override;
    int8_t get_league_level() const override { return league_level; }
    void set_league_level(int8_t value) { league_level = value; }

    virtual void on_host_chosen() {}
    // Builds the season's stages; every competition class has its own.
    virtual void create_first_stages(bool start) = 0;
    virtual void adjust_season_window() {}
    virtual STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) { return nullptr; }
    virtual void on_stage_finished(STAGE *stage) {}
    virtual void add_round_dates() {}
    // Only a top division (level 0, type 0) earns television money, by its reputation.
    virtual int32_t get_tv_money(TEAM *team);
    // A league of a nation: (places - final place) times its reputation's rate per place.
    virtual int32_t get_merit_money(uint8_t final_place, uint8_t places);
    virtual bool save_extra(DATA_STREAM &stream) const { return true; }
    virtual bool load_extra(DATA_STREAM &stream) { return true; }
    virtual int8_t get_team_count_change() const { return 0; }
    virtual bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) { return false; }
    virtual bool records_champion() const { return true; }
    virtual void apply_contract_clause_events() {}
    virtual bool is_held_this_season() const { return true; }
    virtual void add_real_results(STAGE *stage, LEAGUE_FIXTURE_LIST &fixtures) {}
    virtual bool check_team_list(ARRAY<TEAM *, int16_t> &teams) { return true; }
    // The first stage's; false without stages.
    virtual bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                          int16_t *count);
    virtual uint8_t get_min_rest_days() const { return 3; }
    // The team has left the competition: its fixture block for it ends tomorrow, and the
    // manager of a national side that left a qualifying or continental competition is judged.
    virtual uint8_t on_team_out(TEAM *team);
    // Daily: the stages still running take their daily step. Otherwise the stages that took
    // results finish their phase, and a competition now complete runs its season end.
    virtual void process_stages(bool daily);
    // Every stage that is there, is no proxy and has taken a result since the last pass.
    virtual void end_stages();
    virtual void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) {}
    // With positions, whether that many leading places are decided; otherwise whether
    // every stage there is has finished (the linked competition too when followed).
    virtual bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark);
    // A stage of its own (not a proxy) has not finished.
    bool has_unfinished_stage() const;
    // The league or group stage at the index gives the fate; other stages give none (0).
    virtual uint8_t set_team_fate(TEAM *team, uint8_t unused, int8_t stage_index, uint8_t fate);
    // Every team with statistics takes this competition as its last and its current place
    // as its last position.
    virtual void record_final_positions();
    virtual bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) { return false; }
    virtual bool get_start_date(QV_SHORT_DATE &out, int8_t stage_index);
    virtual bool get_end_date(QV_SHORT_DATE &out, int8_t stage_index);
    virtual void on_friendly_clash(FIXTURE *cancelled, FIXTURE *displacing, TEAM **teams) {}
    // 255: no fixed group.
    virtual uint8_t get_draw_section(TEAM *team) { return 255; }
    // The season's state in the competition's own file "comp_<unique id>" (".dat") of the
    // folder. A failed load keeps what it read so far and answers false.
    virtual bool load(const FOLDER &folder);
    virtual bool save(const FOLDER &folder) const;
    virtual RULE_GROUP *get_rule_group() const { return rule_group; }
    virtual ACTUAL_COMP *get_parent() const { return nullptr; }
    // Which latest-scores list shows the competition: 1 a nation's competition that is not
    // a league, 2 a club international one, 3 a friendly or under-21 match without a rule
    // group, else 0.
    uint8_t get_scores_category() const;
    // Played in regional groups: a child of a competition that shares its teams out.
    bool is_regional() const { return get_parent() != nullptr; }
    virtual int16_t count_unlisted_entrants(uint8_t &list_empty) const;
    virtual uint8_t get_squad_limit() const;
    virtual COMP_STATS *get_comp_stats_for(TEAM *team) const { return stats; }
    virtual COMP_STATS *get_comp_stats() const { return stats; }
    virtual void set_start_day(int16_t day);
    // Every team with statistics but the given one, into the list (the team list when
    // none is given).
    virtual void list_other_teams(TEAM *team, ARRAY<TEAM *, int16_t> *list);
    // The first league or group stage's promotions and relegations.
    virtual int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &moves);
    virtual bool pauses_for_world_finals() const { return false; }
    virtual bool load_parent_link(DATA_STREAM &stream) { return true; }
    virtual bool save_parent_link(DATA_STREAM &stream) const { return true; }
    virtual uint8_t choose_host();
    // Stages, predictions, fixture blocks, the stages' start, television money and the
    // registration deadline.
    virtual void start_season(bool new_game);
    // A league of a nation whose own rules use squad numbers has its clubs numbered three
    // weeks before its start.
    void schedule_squad_numbers();
    // The first held season whose window has not passed the date.
    virtual void set_season_year(const QV_SHORT_DATE &date);
    // Clears the season: the statistics' entries, the extra list, the flags and every
    // stage go; qualified teams of this season are carried, those carried already go.
    virtual void reset_season();
    virtual uint8_t mark_second_teams() { return 0; }
    virtual void set_row_flags(TEAM *team, uint8_t bits, bool set) {}

    // Sets the stage's competition and runs its set-up. With automatic placing a proxy
    // is appended and a real stage goes before the first proxy (each proxy's index one
    // up); without it the stage goes to its own index. False, with a warning and the stage
    // still the caller's, when the list is full or the index is outside it.
    bool add_stage(STAGE *stage, bool automatic);
    // A result of one of the stages: the stage books it. Ignored for stage 255, an index
    // beyond the list and an empty entry.
    uint8_t process_result(RESULT &result) override;
    // The entrants ordered by reputation take the predicted places.
    void predict_positions();
    // A statistics entry per team of the list (the first stage's without one); with a
    // middle reputation, empty entries fill up to the places, their reputations stepping
    // from the first to the middle and on to the last.
    void setup_team_stats(ARRAY<TEAM *, int16_t> *list, int16_t middle, int16_t first, int16_t last);
    void setup_finals_team_fixture_blocs();
    void pay_tv_money();
    void pay_merit_money();
    static int32_t get_merit_money_at_rate(int32_t rate, uint8_t final_place, uint8_t places);
    void pay_stage_prize(TEAM *team, int32_t amount, STAGE *stage);
    // Appends a proxy of the source stage's kind named by the stage name of that id (none
    // for -1), and the stage learns that this competition shows it. League and cup stages
    // and group stages have a proxy; any other source is refused with a warning.
    bool add_virtual_stage(STAGE *source, int32_t stage_name_id);
    // None for an index outside the list and for an empty entry.
    STAGE *get_stage(int32_t index) const;
    // The stage at the index when it is of that kind, else none.
    STAGE *get_league_stage(int32_t index) const;
    STAGE *get_cup_stage(int32_t index) const;
    STAGE *get_group_stage(int32_t index) const;
    int8_t get_stage_list_count() const { return stages.get_count(); }
    // Friendly and finals tournaments take a fixture-block id the first time.
    void set_stage_count(int8_t count);
    int8_t get_stage_count() const { return stage_count; }

    // None when there is none, or with shown_only when the choice is not to be shown.
    HOST_COMP_CHOICE *get_host_choice(bool shown_only) const;
    void set_host_choice(const HOST_COMP_CHOICE &choice);
    void set_linked_comp(int32_t unique_id);
    // The host nations of the host choice on the continent (by unique id) and, with a region
    // id other than -1, in that region too; a nation without a region passes the region
    // test. The co-host counts only when the host nation lies on some continent. 0 without
    // a host choice or a host nation.
    int32_t count_hosts_in_continent(int32_t continent_id, int32_t region_id) const;
    ACTUAL_COMP *get_linked_comp() const { return linked_comp; }

    // Without duplicates nothing is added when the team is there with the same age.
    void add_qualified_team(TEAM *team, uint8_t kind, uint8_t age, bool allow_duplicates);
    bool is_qualified(TEAM *team) const;
    bool has_qualifier_not_of_kind_3() const;
    void clear_qualified_teams() { qualified_teams.clear(true, true); }
    const ARRAY<COMP_QUALIFIED_TEAM *, int16_t> &get_qualified_teams() const { return qualified_teams; }
    void add_to_extra_team_list(TEAM *team) { extra_team_list.add(team); }
    // A copy of the fixture kept with the competition.
    RESULT *add_result(const FIXTURE &fixture);
    const ARRAY<RESULT *, int16_t> &get_results() const { return results; }
    ARRAY<TEAM *, int16_t> &get_team_list() { return team_list; }
    ARRAY<TEAM *, int16_t> &get_extra_team_list() { return extra_team_list; }

    // A league stage settled the team's fate; its second team's league adjusts its rows.
    void on_team_promoted(TEAM *team);
    void on_team_relegated(TEAM *team);
    void on_team_place_secured(TEAM *team);
    // The notices' memory of the last team each handled names teams of one game only.
    static void forget_second_team_notices();

    // The rule group's set at the index (-1: the competition's own); none without a rule
    // group or for an index outside its sets.
    FIXTURE_RULES *get_fixture_rules(int32_t index) const;
    uint8_t get_registration_flag() const;
    void set_fixture_rules_index(int8_t index) { fixture_rules_index = index; }
    // The rule group's discipline set its matches count under; -1 none.
    int8_t get_discipline_rules_index() const { return discipline_rules_index; }
    void set_discipline_rules_index(int8_t index) { discipline_rules_index = index; }
    // The cup stage at the index takes the team into its first free slot; its statistics entry, made when missing,
    // gets the team's reputation. None, with a warning, when that stage is no cup stage.
    TEAM_COMP_STATS *add_team_to_cup_stage(TEAM *team, int32_t stage_index);
    // Day start_day of the season's start year; no date while start_day is 0 or less.
    QV_SHORT_DATE get_start_marker_date() const;
    // The day the competition gets its stages: the start marker's date, or 1 January 1900
    // when it keeps none.
    QV_SHORT_DATE get_schedule_date() const;
    // A qualified team of a kind other than 3 is listed.
    bool has_qualified_teams() const { return has_qualifier_not_of_kind_3(); }
    // Bit 1: third place is "Minor Premiers"; bit 2: the competition is seeded.
    uint8_t get_option_flags() const { return option_flags; }
    // The statistics, made empty the first time.
    COMP_STATS *setup_comp_stats();
    // The points averaged over seasons, made the first time; a second call keeps the
    // table and its settings.
    AVERAGE_POINTS *create_average_points(uint8_t seasons, uint8_t first_stage, uint8_t last_stage);
    AVERAGE_POINTS *get_average_points() const { return average_points; }

    // Choosing a competition's entrants from the team table, walked in its order. Each
    // appends to the list and answers how many it appended; -1 leaves a filter out.
    int16_t select_comp_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> &list, int32_t maximum, int32_t nation_id,
                              bool first_teams_only, int32_t last_comp_id, bool skip_listed);
    // n of the competition's teams at random (every one for n below 1); none for the list
    // only counts them.
    int16_t pick_random_comp_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> *list, int32_t n, bool first_teams_only);
    int16_t select_regional_league_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> &list);
    // Entry stage -1: any.
    int16_t select_continental_cup_teams(int32_t comp_id, int32_t entry_stage, ARRAY<TEAM *, int16_t> &list);
    // Lowest place -1: every place. By last place, best first.
    int16_t select_teams_by_last_place(int32_t comp_id, int32_t lowest, int32_t highest,
                                       ARRAY<TEAM *, int16_t> &list, bool first_teams_only);
    // The strongest m of the competition's first teams, a little shuffled, go to the extra
    // team list and the n below them to the list.
    int16_t pick_strongest_teams(int32_t comp_id, int32_t n, int32_t m, ARRAY<TEAM *, int16_t> &list);
    // Keeps every team's first entry and no more than maximum entries.
    static void remove_duplicates_and_truncate(ARRAY<TEAM *, int16_t> &list, int32_t maximum);
    // One round-date template with the competition manager, in the competition's own cycle.
    // The league levels (255 from the top, -1 to the bottom) are the ones kept free of it.
    void add_round_date(int16_t time, int32_t weekday, int32_t day, int32_t month, uint16_t year, int32_t round_id,
                        int32_t part, uint8_t venue_code, int32_t first_level, int32_t last_level);
    // The same in a cycle of its own, keeping no league level free.
    void add_round_date_with_cycle(int16_t first_year, int32_t cycle, int16_t time, int32_t weekday, int32_t day,
                                   int32_t month, uint16_t year, int32_t round_id, int32_t part, uint8_t venue_code);
    // The year the templates that follow are written in.
    void set_fixture_template_year(uint16_t year);
    // Hands the competition's places in the target to the statistics; places is what
    // remains to be handed.
    bool claim_continental_places(ACTUAL_COMP *target, int32_t &places, ARRAY<TEAM *, int16_t> *chosen);
    // True when the league's places can be taken now.
    bool arrange_european_playoffs(int32_t upper, int32_t lower, int32_t third, int32_t ready);

    // The stage of that name, and in it the group or round of the second name (none for a
    // league stage; the round index is 255 then). Cup rounds are searched from the last.
    bool find_stage_by_names(const STAGE_NAME *stage_name, const STAGE_NAME *second_name, int8_t &stage_index,
                             uint8_t &round_index);
    // The team's place in the league tables of the season, the last table it has played in
    // preferred; 255 and no stage when no table holds it.
    uint8_t find_team_position(TEAM *team, STAGE **stage);
    // The teams finishing before, at and after the place; false without position
    // descriptions.
    bool count_teams_around_place(uint8_t place, int16_t *before, int16_t *at, int16_t *after);
    uint8_t count_promotion_places();
    uint8_t count_relegation_places();
    // The team's current, predicted and best possible place; 255 without an entry.
    uint8_t get_team_position(TEAM *team) const;
    uint8_t get_team_predicted_position(TEAM *team) const;
    uint8_t get_team_best_position(TEAM *team) const;
    // Which third of the season today lies in: 1, 2 or 3.
    uint8_t get_season_phase();
    // 0 a nation's own, 1 a nation's other competitions, 2 club-international, 3 national
    // sides' friendlies and tournaments without a rule group.
    uint8_t get_competition_scope() const;
    // The verdict on a national side's tournament for its manager's review; 0 outside the
    // national sides' tournaments, 255 without an entry.
    uint8_t rate_national_tournament(TEAM *team);
    // The season's dates, each stage's match days and stretches, then the parent's.
    void list_schedule(COMP_SCHEDULE_DATE_LIST &list);
    uint8_t get_cup_place_mode() const { return cup_place_mode; }
    void set_cup_place_mode(uint8_t value) { cup_place_mode = value; }

    uint8_t get_type_code() const { return type_code; }
    int16_t get_start_day() const { return start_day; }
    int8_t get_start_year_offset() const { return start_year_offset; }
    void set_start_year_offset(int8_t value) { start_year_offset = value; }
    uint16_t get_season_year() const { return season_year; }
    // The last day of the season's window (the end of its last month); false when the
    // competition has no window.
    bool get_season_last_day(QV_SHORT_DATE &day) const;
    void set_season_year_value(uint16_t value) { season_year = value; }
    int8_t get_cycle_years() const { return cycle_years; }
    uint16_t get_cycle_base_year() const { return cycle_base_year; }
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    int16_t get_fixture_block_id() const { return fixture_block_id; }
    uint8_t is_results_pending() const { return results_pending; }
    void set_results_pending(uint8_t value) { results_pending = value; }
    // The completion mark holds 1 once the completion test has found the season over and
    // season_closed once the season's closing (champion record, merit money) has run, so
    // that it runs once a season; both count as complete.
    static constexpr uint8_t season_closed = 2;
    uint8_t is_complete_flag() const { return complete ? 1 : 0; }
    bool is_season_closed() const { return complete == season_closed; }
    void set_complete(uint8_t value) { complete = value; }
    // Set once the season's places have gone to the continent's seeding.
    uint8_t is_seeding_done() const { return seeding_done; }
    // The competition's continent; a nation's own competitions carry none of their own,
    // so theirs is the nation's.
    const CONTINENT *get_home_continent() const;
    // The seeding that the rule group of the competition's continent holds, or none.
    CONTINENTAL_CUP_SEEDING *get_continent_seeding() const;
    uint8_t get_counts_entrants() const { return counts_entrants; }
    void set_counts_entrants(uint8_t value) { counts_entrants = value; }
    NEWS_ITEM_LOOP_ARRAY *get_news() const { return news; }
    // Every finished season, oldest first, from the competition history; none without one.
    // The caller owns the list.
    COMP_HISTORY_LIST *get_history_list() const;
    // The past seasons' winners, the most recent first; false when the history cannot be
    // read. Seasons without a recorded winner are left out.
    bool get_winners_history(ARRAY<COMP_WINNER, int16_t> &winners) const;

protected:
    // The winners the top three give go into the competition history: at the season's end
    // while records_champion() holds, else when the competition's own stages decide.
    void record_champion();
    // Held every so many years, counted from the base year.
    void set_season_cycle(int8_t years, uint16_t base_year)
    {
        cycle_years = years;
        cycle_base_year = base_year;
    }

    int8_t fixture_rules_index = 0;
    int8_t discipline_rules_index = 0;
    uint8_t option_flags = 0;
    uint8_t window_start_month = 255;
    int8_t window_start_year_offset = -1;
    uint8_t window_end_month = 255;
    int8_t window_end_year_offset = -1;

private:
    // Tests give a competition the fixture-block id that only a saved competition brings
    // to the types that do not take one themselves.
    friend class ACTUAL_COMP_TEST_ACCESS;

    bool insert_stage(STAGE *stage, int32_t position);
    // Every stage finished with no result pending (a table that waited for the continent's
    // cups, or a closing that waited for the seeding): the last stage's finish and the
    // completion run at the next processing.
    void mark_finished_without_result();
    // A national league whose stage has just finished gives its continent's seeding its
    // places once they are settled.
    void hand_settled_places_to_seeding();
    void complete_season();
    // The press hear of the season's winner and of a finished major tournament.
    void tell_media_of_finish();
    bool write_file(DATA_STREAM &stream) const;
    bool read_file(DATA_STREAM &stream, int32_t version);
    bool read_stages(DATA_STREAM &stream);
    int32_t count_places();
    static bool second_team_notice(TEAM *team, const TEAM *&last, ACTUAL_COMP *&league);

    DEL_ARRAY<STAGE *, int8_t> stages;
    uint16_t season_year = 0;
    RULE_GROUP *rule_group = nullptr;
    COMP_STATS *stats = nullptr;
    uint8_t complete = 0;
    int8_t cycle_years = 1;
    uint16_t cycle_base_year = 1999;
    uint8_t results_pending = 0;
    uint8_t type_code;
    AVERAGE_POINTS *average_points = nullptr;
    int16_t start_day = start_at_once;
    int8_t start_year_offset = 0;
    uint8_t reserved_byte = 0;
    int8_t league_level;
    uint8_t cup_place_mode;
    HOST_COMP_CHOICE *host_choice = nullptr;
    ACTUAL_COMP *linked_comp = nullptr;
    uint8_t counts_entrants = 1;
    STEP_ARRAY<TEAM *, int16_t, 10> team_list;
    STEP_ARRAY<TEAM *, int16_t, 10> extra_team_list;
    uint8_t seeding_done = 0;
    int16_t fixture_block_id = no_fixture_block;
    int8_t stage_count = 0;
    DEL_STEP_ARRAY<COMP_QUALIFIED_TEAM *, int16_t, 20> qualified_teams;
    DEL_STEP_ARRAY<RESULT *, int16_t, 10> results;
    NEWS_ITEM_LOOP_ARRAY *news;
};

// A new empty stage of the kind a competition file names by its stage code. Known is false
// for a code no stage kind has; an empty entry (code 7) is known and gives none.
STAGE *create_stage_for_file(uint8_t code, bool &known);

// The calendar's next fixture-block id; each call takes one.
int16_t take_next_fixture_block_id();
// The id the next call takes; the calendar stores it with the game.
int16_t peek_next_fixture_block_id();
void set_next_fixture_block_id(int16_t id);
