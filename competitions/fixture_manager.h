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

    // The calendar holding the fixture's date takes it, without a clash check.
    void insert_fixture(FIXTURE *fixture);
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
    FIXTURE_LIST *create_next_fixtures_list(QV_SHORT_DATE &date, int32_t year_span, const ACTUAL_COMP *comp,
                                            const TEAM_BASE *team, bool forwards, bool played, int32_t maximum);
    FIXTURE_LIST *get_team_fixtures(const TEAM_BASE *team, uint16_t season_year, QV_DATE &from, QV_DATE &to);
    // The stored fixture itself, or none.
    FIXTURE *find_fixture(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to, const TEAM_BASE *team,
                          const TEAM_BASE *opponent, const ACTUAL_COMP *comp, bool unplayed_only);
    FIXTURE *find_fixture_by_id(const FIXTURE_ID &id);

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

    std::unique_ptr<DAY_LIST[]> lists;
    int32_t group_count = 0;
    uint16_t year = 0;
    uint8_t root_flag = 1;
    FIXTURE_MANAGER *other = nullptr;
    DEL_STEP_ARRAY<FIXTURE_REARRANGED_NEWS *, int16_t, 10> pending_news;
};
