// The owner of the competition side of a running game: the fixture calendar it extends,
// the competition-side managers, the competitions' round-date templates and the calendar
// of the major dates those templates fall on in this year and the next. The rule-group
// manager holds it for the whole game and hands it the clock; everything else reaches it
// through that process.
#pragma once

#include "competitions/fixture_manager.h"
#include "competitions/league_date_builder.h"
#include "competitions/major_fixture_date.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>
#include <memory>

class ACTUAL_COMP;
class COMP;
class COMP_HISTORY;
class COMP_HISTORY_LIST;
class COMP_HOSTS;
class DATA_STREAM;
class DISCIPLINE;
class FILE_LLIST_OFFSETS;
class FOLDER;
class FRIENDLY_MANAGER;
class HISTORY_FILE_DESC;
class MATCH_STATS;
class MATCH_STATS_MANAGER;
class NATIONAL_TEAMS;
class PLAYER_STATS_MANAGER;
class RESERVES;
class RESULT;
class RULE_GROUP;
class SQUAD_MANAGER;
class STADIUM_MANAGER;
class TEAM_BASE;

class COMP_MANAGER : public FIXTURE_MANAGER, public LEAGUE_DATE_CALENDAR
{
public:
    static constexpr int32_t under_21_comp_id = 114554;
    // Two years of day slots, a leap year's worth each.
    static constexpr int32_t calendar_days = 2 * 366;

    COMP_MANAGER();
    ~COMP_MANAGER() override;

    // The friendly manager's competitions, then one under-21 competition.
    void add_built_in_comps(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading);
    void setup_new_game();
    void process_clock_tick();
    void process_result(RESULT &result);
    // The competition side of a played match: its result booked as process_result books
    // it.
    void process_match(MATCH_STATS &stats);
    // Every proxy stage of an active competition is made known to the real stage it
    // stands for.
    void link_proxy_stages();
    // The end of a nation's season: false, moving nobody, while one of the group's running
    // leagues has not finished; otherwise every promotion and relegation of the group is
    // carried out and the parent competitions share their teams out again.
    bool process_season_end(RULE_GROUP *group);
    // The moves the group's running leagues list, taken one upper league at a time; a
    // league over a division that is not played is filled up from below.
    void apply_division_changes(RULE_GROUP *group);
    // Brings up to n first teams into the league: from its extra list when that is long
    // enough, else the best-reputed of the source division and its children in the
    // league's nation, then of the group's levels below that are not played, nearest
    // first, then from the pool of unattached clubs or, without one, from the nation's
    // clubs that play in no league. The league stays short when they run out.
    void fill_league(int32_t n, ACTUAL_COMP *league, COMP *source);

    // "comp_man" (".dat") with the templates, then each member manager's own files; the
    // first that fails stops the rest. The load runs the members in an order of its own.
    bool save(const FOLDER &folder);
    bool load(const FOLDER &folder);

    // The competition history: every competition's current season stays in the world's
    // history table, every older one lies in the competition's chain of the history file
    // pair "comp_history" in the game's temporary folder.
    // A finished season: the current record goes into the chain and takes the new season.
    void add_comp_history(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up, TEAM_BASE *third,
                          TEAM_BASE *host_team);
    // Every season of the competition, oldest first and the current one last; none when it
    // has none. The caller owns the list.
    COMP_HISTORY_LIST *read_comp_history(const COMP *comp) const;
    // A new game's world may hold many seasons of a competition: the latest stays current
    // and the others go into the chains, so the table keeps one record per competition.
    void archive_comp_histories();
    // Appends to the chain of the competition's history index, which a first append sets.
    // With the chain's offsets given the index file is left to the caller.
    void append_comp_history_record(int32_t &history_index, const COMP_HISTORY &record,
                                    FILE_LLIST_OFFSETS *offsets) const;
    void append_comp_history_records(int32_t &history_index, const ARRAY<COMP_HISTORY *, int32_t> &records) const;
    const HISTORY_FILE_DESC &get_history_file() const { return *history_file; }

    // Round-date templates and the major-date calendar.
    QV_SHORT_DATE get_reference_date(uint16_t year) const;
    // Nothing happens when that year is cached already.
    void set_reference_year(uint16_t year) { cache_reference_year(year); }
    // Measured from the reference date cached when it is called.
    void add_major_fixture_date(int16_t first_year, uint8_t cycle, int16_t time, int32_t weekday,
                                int32_t day_of_month, int32_t month, uint16_t year, ACTUAL_COMP *comp,
                                int32_t round_id, int32_t match_index, uint8_t kind, uint8_t min_level,
                                uint8_t max_level);
    // The date and kick-off slot of the competition's round and match in its season year.
    bool get_major_fixture_date(ACTUAL_COMP *comp, int32_t round_id, int32_t match_index, QV_DATE &date,
                                uint8_t &kind) const override;
    bool is_date_reserved(const QV_DATE &date, ACTUAL_COMP *comp, int32_t window, uint8_t mode) const override;
    // Copies of the templates between the two dates whose competition has no nation or the
    // given one; none when there are none. The caller owns the list.
    MAJOR_FIXTURE_DATE_LIST *get_major_fixture_dates(const QV_DATE &from, const QV_DATE &to,
                                                     const NATION *nation) const;
    static bool fixture_meets_major_dates(const FIXTURE &fixture, const MAJOR_FIXTURE_DATE_LIST *list);
    void build_major_date_calendar(uint16_t year);
    // By competition id, round id and match index; list order among equal keys.
    void sort_major_fixture_dates();

    const MAJOR_FIXTURE_DATE_LIST &get_major_fixture_date_list() const { return templates; }
    uint16_t get_calendar_base_year() const { return calendar_base_year; }
    // The templates on a day of the calendar's two years; none outside them.
    const ARRAY<MAJOR_FIXTURE_DATE *, int16_t> *get_calendar_day(const QV_SHORT_DATE &date) const;
    uint16_t get_reference_year() const { return reference_year; }

    MATCH_STATS_MANAGER *get_match_stats_manager() const { return match_stats_manager; }
    PLAYER_STATS_MANAGER *get_player_stats_manager() const { return player_stats_manager; }
    COMP_HOSTS *get_comp_hosts() const { return comp_hosts; }
    STADIUM_MANAGER *get_stadium_manager() const { return stadium_manager; }
    RESERVES *get_reserves() const { return reserves; }
    SQUAD_MANAGER *get_squad_manager() const { return squad_manager; }
    NATIONAL_TEAMS *get_national_teams() const { return national_teams; }
    FRIENDLY_MANAGER *get_friendly_manager() const { return friendly_manager; }
    DISCIPLINE *get_discipline() const { return discipline; }

private:
    using CALENDAR_DAY = STEP_ARRAY<MAJOR_FIXTURE_DATE *, int16_t, 4>;

    void cache_reference_year(uint16_t year) const;
    bool write_file(DATA_STREAM &stream) const;
    bool read_file(DATA_STREAM &stream);
    // The level bounds are not kept in the file: the competitions give them again.
    void restore_level_bounds();
    bool day_reserves(const CALENDAR_DAY &day, const ACTUAL_COMP &comp, uint8_t mode) const;
    const CALENDAR_DAY *find_calendar_day(const QV_SHORT_DATE &date) const;

    MATCH_STATS_MANAGER *match_stats_manager = nullptr;
    PLAYER_STATS_MANAGER *player_stats_manager = nullptr;
    COMP_HOSTS *comp_hosts = nullptr;
    STADIUM_MANAGER *stadium_manager = nullptr;
    RESERVES *reserves = nullptr;
    SQUAD_MANAGER *squad_manager = nullptr;
    NATIONAL_TEAMS *national_teams = nullptr;
    FRIENDLY_MANAGER *friendly_manager = nullptr;
    DISCIPLINE *discipline = nullptr;
    HISTORY_FILE_DESC *history_file = nullptr;
    // A cache that every request for a round's date moves to that season's year, so it is
    // kept even through the queries.
    mutable QV_SHORT_DATE reference_date;
    mutable uint16_t reference_year = 0;
    MAJOR_FIXTURE_DATE_LIST templates;
    // The calendar's days refer to templates of the list; they own nothing.
    std::unique_ptr<CALENDAR_DAY[]> calendar;
    uint16_t calendar_base_year = 0;
};

// The current game's competition manager, or none.
COMP_MANAGER *get_comp_manager();
