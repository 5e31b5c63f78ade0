// The calendar of every fixture and result of the game, filed by year, day of the year
// and fixture group. Two years are held in memory (the root's and its swap calendar's);
// every year is also a file of its own in this run's temporary folder, written when a
// calendar turns away from it and at every save, read when a calendar turns to it.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "news/kinds/fixture_rearranged_news.h"

#include <cstdint>
#include <memory>

class ACTUAL_COMP;
class CONTINENT;
class FIXTURE;
class FIXTURE_ID;
class FOLDER;
class NATION;
class RESULT;
class TEAM_BASE;
class TEAM_CONTAINER;
struct TEAM_FIXTURE_BLOCK;

// One column of the calendar: the international group (kind 0) or a club group.
struct FIXTURE_GROUP
{
    uint8_t kind = 0;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
};

namespace fixture_groups {
constexpr uint8_t none = 255;
// A signed 8-bit count: at most 127 groups.
constexpr int32_t limit = 127;
} // namespace fixture_groups

// The program-wide group table, rebuilt by the rule groups at every start. 255 when the
// table is full.
uint8_t find_or_add_fixture_group(uint8_t kind, NATION *nation, CONTINENT *continent);
int32_t get_fixture_group_count();
const FIXTURE_GROUP *get_fixture_group(int32_t index);
uint8_t get_international_fixture_group();
uint8_t get_worldwide_club_fixture_group();
// The group a fixture is filed in: its rule group's for two club sides, else the
// international group.
uint8_t get_fixture_group_of(const FIXTURE &fixture);

using FIXTURE_LIST = DEL_STEP_ARRAY<FIXTURE *, int16_t, 100>;
using DAY_LIST = DEL_STEP_ARRAY<FIXTURE *, int16_t, 5>;
// Blocks found in the way of a fixture; the teams own them.
using FIXTURE_BLOCK_LIST = STEP_ARRAY<TEAM_FIXTURE_BLOCK *, int16_t, 4>;
// Stored fixtures of the calendar, not copies.
using STORED_FIXTURE_LIST = STEP_ARRAY<FIXTURE *, int16_t, 10>;

namespace fixture_block_kinds {
constexpr uint8_t finals = 1;
constexpr uint8_t friendly_tour = 2;
constexpr uint8_t international = 3;
} // namespace fixture_block_kinds

// Appended to the team's blocks; nothing for no team.
void add_fixture_block(TEAM_BASE *team, const QV_SHORT_DATE &start, const QV_SHORT_DATE &end, uint8_t kind,
                       int16_t block_id, uint8_t comp_type);

class FIXTURE_MANAGER
{
public:
    static constexpr int32_t day_count = 366;

    // Without a root it is the root, and a new root starts a new group table: a second
    // game in one run must not match groups by the nations of the old world.
    explicit FIXTURE_MANAGER(FIXTURE_MANAGER *root = nullptr);
    ~FIXTURE_MANAGER();
    FIXTURE_MANAGER(const FIXTURE_MANAGER &) = delete;
    FIXTURE_MANAGER &operator=(const FIXTURE_MANAGER &) = delete;

    void lay_out(uint16_t year);
    void set_year(uint16_t year);
    void tick();
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder);

    // The calendar holding the fixture's date takes it, without a clash check; false
    // when it has nowhere to file it (the fixture is then deleted).
    bool insert_fixture(FIXTURE *fixture);
    bool remove_fixture(const FIXTURE &fixture);
    bool store_result(const RESULT &result);
    bool cancel_fixture(const FIXTURE &fixture);
    DAY_LIST *get_day_list(const QV_SHORT_DATE &date, uint8_t group);

    int32_t get_fixture_groups(uint8_t *groups, const TEAM_BASE *team, const FIXTURE *fixture,
                               const ACTUAL_COMP *comp) const;
    // Clones in calendar order (day, group, list), or none when nothing matched.
    FIXTURE_LIST *collect_fixtures(const QV_DATE &from, const QV_DATE &to, bool by_kick_off, const ACTUAL_COMP *comp,
                                   const TEAM_BASE *team, bool unplayed_only, int32_t stage_index,
                                   int32_t group_index);
    // Copies of every unplayed fixture of every competition and team whose kick-off lies
    // from `from` through `to`, date and slot, both ends included; none when none does.
    FIXTURE_LIST *get_unplayed_fixtures(const QV_DATE &from, const QV_DATE &to)
    {
        return collect_fixtures(from, to, true, nullptr, nullptr, true, -1, -1);
    }
    FIXTURE_LIST *create_next_fixtures_list(QV_SHORT_DATE &date, int32_t year_span, const ACTUAL_COMP *comp,
                                            const TEAM_BASE *team, bool forwards, bool played, int32_t maximum);
    FIXTURE_LIST *get_team_fixtures(const TEAM_BASE *team, uint16_t season_year, QV_DATE &from, QV_DATE &to);
    // The stored fixture itself, or none.
    FIXTURE *find_fixture(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to, const TEAM_BASE *team,
                          const TEAM_BASE *opponent, const ACTUAL_COMP *comp, bool unplayed_only);
    FIXTURE *find_fixture_by_id(const FIXTURE_ID &id);

    // Scheduling. add_fixture takes the fixture over whatever it answers: true when it
    // was filed (perhaps on another date), false when it was cancelled or refused.
    bool add_fixture(FIXTURE *fixture, int32_t tries);
    // The highest clashing kind over the tries: 0 none, 9 a call-up conflict, 10 a hard
    // clash. free stays true only when every clash was at the ground alone.
    uint8_t check_clashes(FIXTURE &fixture, FIXTURE_LIST *clashes, int32_t tries, FIXTURE_BLOCK_LIST *blocks,
                          bool *free);
    uint8_t check_date(const QV_DATE &date, int32_t days_apart, FIXTURE &fixture, FIXTURE_LIST *clashes,
                       const uint8_t *groups, int32_t group_count, FIXTURE_BLOCK_LIST *blocks, bool *free);
    bool find_team_block_clash(TEAM_BASE *team, FIXTURE *fixture, const QV_SHORT_DATE &date,
                               FIXTURE_BLOCK_LIST *blocks, bool &hard, int32_t required_id);
    static bool is_team_clash(const FIXTURE &stored, const FIXTURE &fixture, int32_t days_apart);
    static bool is_stadium_clash(const FIXTURE &stored, const FIXTURE &fixture, int32_t days_apart);
    static bool has_callup_conflict(const FIXTURE &fixture, int32_t tries);
    // Takes the fixture over when it answers true.
    bool try_alternative_weekday(FIXTURE *fixture, FIXTURE_LIST &clashes);
    // Moves the fixture and answers the tries to add it with.
    int32_t find_new_date(FIXTURE &fixture, const FIXTURE *clashing);
    void add_fixture_blocks(FIXTURE &fixture);
    // Stored fixtures, good only while the calendar holds their years: asking it for
    // another year may turn the swap calendar away from them.
    void get_block_fixtures(const TEAM_FIXTURE_BLOCK *block, STORED_FIXTURE_LIST &found);
    void resolve_block_clash(const TEAM_FIXTURE_BLOCK *block, FIXTURE &fixture);
    void remove_block_fixtures(const TEAM_FIXTURE_BLOCK *block);
    void move_fixtures_for_callups(TEAM_CONTAINER *container, const QV_SHORT_DATE &date);
    void add_rearrangement_news(const FIXTURE &moved, const FIXTURE *displacing, const QV_SHORT_DATE *date);

    uint16_t get_year() const { return year; }
    bool is_root() const { return root_flag != 0; }
    FIXTURE_MANAGER *get_other() const { return other; }
    // News of moved fixtures, owned here until delivery at the next tick or save.
    DEL_STEP_ARRAY<FIXTURE_REARRANGED_NEWS *, int16_t, 10> &get_pending_news() { return pending_news; }

private:
    FIXTURE_MANAGER *get_holder(uint16_t wanted_year);
    DAY_LIST &list_at(int32_t day, int32_t group) { return lists[day * group_count + group]; }
    void delete_fixtures();
    bool write_year_file() const;
    void read_year_file();
    void deliver_news();
    // add_fixture and try_alternative_weekday, telling the caller the date the fixture
    // was filed on.
    bool schedule_fixture(FIXTURE *fixture, int32_t tries, QV_DATE *filed_on);
    bool try_alternative_weekday(FIXTURE *fixture, FIXTURE_LIST &clashes, QV_DATE *filed_on);
    void collect_block_fixtures_on(const QV_SHORT_DATE &day, int16_t block_id, STORED_FIXTURE_LIST &found);
    // The teams' blocks come back from a load without the type of the competition they
    // were made for; it is worked out again from the block's kind, its competition or its
    // match in the years the calendar holds.
    void restore_block_comp_types();
    const FIXTURE *find_held_block_fixture(const QV_SHORT_DATE &day, int16_t block_id);

    std::unique_ptr<DAY_LIST[]> lists;
    int32_t group_count = 0;
    uint16_t year = 0;
    uint8_t root_flag = 1;
    FIXTURE_MANAGER *other = nullptr;
    DEL_STEP_ARRAY<FIXTURE_REARRANGED_NEWS *, int16_t, 10> pending_news;
};
