#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/team_division_change.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char *const western_codes[] = {"ENG", "SCO", "WAL", "IRL", "NIR", "FRA",
                                     "BEL", "NED", "ITA", "GER", "ESP", "POR"};

// The competition no league of a nation holds: clubs that left the leagues wait there.
constexpr int32_t non_league_pool = 1301432;

// A played division's clubs in its first season and in the seasons after, as the
// associations' rules set them at every level the automatic set-up plays.
struct DIVISION_COUNT
{
    const char *code;
    int32_t id;
    int32_t first_season;
    int32_t later;
};

const DIVISION_COUNT division_counts[] = {
    {"ENG", 11, 20, 20},         {"ENG", 12, 24, 24},         {"ENG", 13, 24, 24},
    {"ENG", 14, 24, 24},         {"ENG", 109201, 22, 22},     {"SCO", 45, 12, 12},
    {"SCO", 46, 10, 10},         {"SCO", 47, 10, 10},         {"SCO", 48, 10, 10},
    {"WAL", 130672, 18, 18},     {"IRL", 129372, 10, 10},     {"IRL", 129373, 12, 12},
    {"NIR", 130023, 12, 16},     {"NIR", 130024, 8, 10},      {"FRA", 16, 20, 20},
    {"FRA", 17, 20, 20},         {"FRA", 18, 20, 20},         {"BEL", 1, 18, 18},
    {"BEL", 2, 18, 18},          {"NED", 29, 18, 18},         {"NED", 30, 18, 18},
    {"ITA", 32, 18, 18},         {"ITA", 33, 20, 20},         {"ITA", 34, 18, 18},
    {"ITA", 35, 18, 18},         {"ITA", 36, 18, 18},         {"ITA", 37, 18, 18},
    {"ITA", 38, 18, 18},         {"GER", 22, 18, 18},         {"GER", 23, 18, 18},
    {"GER", 26, 17, 18},         {"GER", 27, 19, 18},         {"ESP", 67, 20, 20},
    {"ESP", 68, 22, 22},         {"POR", 60, 18, 18},         {"POR", 61, 18, 18},
};

// Left out of the checks until they are mended elsewhere: the Northern Irish first
// division, whose clubs go on into the other league's play-off, records no champion; the
// Intertoto Cup of the first season is still unfinished when Europe's season rolls.
const int32_t unrecorded_champions[] = {130024};
const int32_t unfinished_at_roll[] = {1301398};

// The only warnings a season may report, each at most so many times (a part of its text).
struct EXPECTED_WARNING
{
    const char *text;
    int32_t most;
};

const EXPECTED_WARNING expected_warnings[] = {
    // The other continents' and the world-wide groups are set up without rules of their own.
    {"RULE_GROUP_MANAGER::create_rule_groups() - rule groups without rules:", 1},
    // A European place of a nation whose season is not played cannot be held for it.
    {"EUR_SEEDING::set_continental_cup() - team should have active rule group", 450},
    // So the European cups lack entries and wait for the next season.
    {"entries instead of", 8},
    // Cups short of entrants fill up from the pool: the Northern Irish cup once six clubs of
    // the division below the leagues have gone up; the Italian cup's first season finds 30
    // of its 32 (not traced yet).
    {"entrants found.", 4},
};

// Each warning the season reported, with its count, is one of the expected ones and no
// more often than expected.
void check_warnings(const std::vector<std::string> &reports)
{
    std::map<std::string, int32_t> counts;
    for (const std::string &report : reports)
        ++counts[report];
    std::map<const EXPECTED_WARNING *, int32_t> per_entry;
    for (const auto &[text, count] : counts) {
        const EXPECTED_WARNING *found = nullptr;
        for (const EXPECTED_WARNING &expected : expected_warnings)
            if (!found && text.find(expected.text) != std::string::npos)
                found = &expected;
        if (!found) {
            ADD_FAILURE() << "unexpected warning, " << count << " times: " << text;
            continue;
        }
        per_entry[found] += count;
    }
    for (const auto &[expected, count] : per_entry)
        EXPECT_LE(count, expected->most) << expected->text;
}

bool listed(const int32_t *list, size_t count, int32_t id)
{
    return std::find(list, list + count, id) != list + count;
}

ACTUAL_COMP *running(int32_t id)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    return comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
}

bool is_league(const ACTUAL_COMP *comp)
{
    return comp->get_type_code() == comp_types::top_league || comp->get_type_code() == comp_types::lower_league;
}

// Complete as the season's roll asks it: a league whose clubs go on into another's
// play-off is over once its own table is.
bool is_over(ACTUAL_COMP *comp)
{
    return comp->is_complete_flag() || comp->is_complete(true, false, -1, true);
}

int32_t id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

// The played division a club is in, its parent's when it plays in a regional part of one.
int32_t team_id(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

int32_t division_of(const TEAM *team)
{
    auto *division = dynamic_cast<ACTUAL_COMP *>(team->get_division());
    if (division && division->get_parent())
        return division->get_parent()->get_unique_id();
    return id_of(team->get_division());
}

int32_t division_or_parent(const COMP *comp)
{
    auto *actual = dynamic_cast<const ACTUAL_COMP *>(comp);
    return actual && actual->get_parent() ? actual->get_parent()->get_unique_id() : id_of(comp);
}

// The first teams of a nation by the division they are in (none: -1).
std::map<TEAM *, int32_t> divisions_of_nation(const NATION *nation)
{
    std::map<TEAM *, int32_t> found;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_nation() == nation)
            found[team] = division_of(team);
    }
    return found;
}

int32_t first_teams_in(int32_t id)
{
    int32_t count = 0;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        count += team && team->get_kind() == TEAM_BASE::first_team && id_of(team->get_division()) == id;
    }
    return count;
}

// What one association's season looked like just before its roll.
struct BEFORE_ROLL
{
    bool taken = false;
    std::map<TEAM *, int32_t> divisions;
    // Team, division joined (its parent when it has one).
    std::vector<std::pair<TEAM *, int32_t>> moves;
    std::set<int32_t> leagues;
};

struct WATCHED_COMP
{
    uint16_t season = 0;
    bool complete = false;
    bool recorded = false;
};

class WesternEuropeSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 7;
        options.size = 0;
        return options;
    }

    // The twelve nations' groups and Europe's club group.
    void find_groups()
    {
        RULE_GROUP_MANAGER *manager = get_rule_group_manager();
        for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
            RULE_GROUP *group = manager->get_group(i);
            if (group->get_kind() == rule_group_kinds::europe)
                europe = group;
            const NATION *nation = group->get_nation();
            if (group->get_kind() != rule_group_kinds::nation || !nation)
                continue;
            for (const char *code : western_codes)
                if (nation->three_letter_code.equals(code))
                    nations[code] = group;
        }
    }

    std::vector<RULE_GROUP *> watched_groups() const
    {
        std::vector<RULE_GROUP *> groups;
        for (const auto &[code, group] : nations)
            groups.push_back(group);
        if (europe)
            groups.push_back(europe);
        return groups;
    }

    // A competition's season ends complete before the group's roll resets it for the next
    // (a roll leaves an unfinished one as it was), and a played one records its winner.
    void watch_completion()
    {
        for (RULE_GROUP *group : watched_groups()) {
            std::vector<ACTUAL_COMP *> unchanged;
            bool rolled = false;
            for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
                ACTUAL_COMP *comp = group->get_comps().get(i);
                if (!comp || !comp->is_active(true))
                    continue;
                auto [entry, fresh] = comps.try_emplace(comp->get_unique_id());
                if (!fresh && entry->second.season != comp->get_season_year()) {
                    EXPECT_TRUE(entry->second.complete)
                        << "competition " << comp->get_unique_id() << " of " << group->get_code().get_text()
                        << " left its season " << entry->second.season << " unfinished";
                    rolled = true;
                    entry->second.complete = false;
                    entry->second.recorded = false;
                } else if (!fresh && !entry->second.complete) {
                    unchanged.push_back(comp);
                }
                entry->second.season = comp->get_season_year();
                if (!entry->second.complete && is_over(comp))
                    entry->second.complete = true;
                // A division played in regional parts has no single champion (Spain's third
                // level sends up four promotion-group winners, the others each part's best):
                // its parts record their own.
                if (!entry->second.recorded && comp->is_complete_flag()) {
                    entry->second.recorded = true;
                    if (comp->get_stage_list_count() > 0 && !comp->is_parent() &&
                        !listed(unrecorded_champions, std::size(unrecorded_champions), comp->get_unique_id())) {
                        const COMP_HISTORY *history = comp->get_history();
                        EXPECT_TRUE(history && history->teams[COMP_HISTORY::winner])
                            << "competition " << comp->get_unique_id() << " has no winner in its history";
                    }
                }
            }
            if (!rolled)
                continue;
            ++rolled_groups[group];
            for (ACTUAL_COMP *comp : unchanged)
                if (!is_over(comp) && !listed(unfinished_at_roll, std::size(unfinished_at_roll), comp->get_unique_id()))
                    ADD_FAILURE() << "competition " << comp->get_unique_id() << " of " << group->get_code().get_text()
                                  << " was not complete at the roll of its season " << comp->get_season_year();
        }
    }

    // Every fixture of the day before yesterday has been settled.
    void watch_fixtures()
    {
        COMP_MANAGER *manager = get_comp_manager();
        const QV_DATE now = get_database()->get_current_date();
        QV_DATE from;
        from.set_date_and_time(0, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        from = from.subtract_days(2);
        const QV_DATE to = from.add_days(1);
        std::unique_ptr<FIXTURE_LIST> left(manager->collect_fixtures(from, to, true, nullptr, nullptr, true, -1, -1));
        for (int32_t i = 0; left && i < left->get_count(); ++i) {
            const FIXTURE *fixture = left->get(i);
            if (!fixture || fixture->is_result() || fixture->date.get_value() >= to.get_value())
                continue;
            ++unsettled;
            if (unsettled <= 10)
                ADD_FAILURE() << "unsettled fixture of competition " << id_of(fixture->competition) << " on "
                              << fixture->date.get_day_of_month() << "/" << fixture->date.get_month() + 1 << "/"
                              << fixture->date.get_year() << " between " << team_id(fixture->home_team) << " and "
                              << team_id(fixture->away_team);
        }
    }

    void watch_rolls()
    {
        for (RULE_GROUP *group : watched_groups()) {
            const RULE_GROUP_SETTINGS *settings = group->get_settings();
            int32_t &days = pending_days[group];
            days = settings && settings->roll_pending ? days + 1 : 0;
            EXPECT_LE(days, 60) << group->get_code().get_text() << " waits for its roll";
        }
    }

    // While every league of an association is complete, what the roll will do.
    void take_before_roll(const std::string &code, RULE_GROUP *group)
    {
        BEFORE_ROLL before;
        for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
            ACTUAL_COMP *comp = group->get_comps().get(i);
            if (!comp || !comp->is_active(true) || !is_league(comp))
                continue;
            if (!is_over(comp))
                return;
            before.leagues.insert(comp->get_unique_id());
            ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
            comp->list_moves(moves);
            for (int32_t m = 0; m < moves.get_count(); ++m) {
                const TEAM_DIVISION_CHANGE *move = moves.get(m);
                if (move->team)
                    before.moves.emplace_back(move->team, division_or_parent(move->to));
                delete move;
            }
        }
        before.taken = true;
        before.divisions = divisions_of_nation(group->get_nation());
        rolls[code] = before;
    }

    // After the roll every division holds its count, exactly the decided clubs moved,
    // the rest of the vacancies came from divisions not played or the pool, and no club
    // is lost or in two tables.
    void check_roll(const std::string &code, RULE_GROUP *group, int32_t season)
    {
        const BEFORE_ROLL &before = rolls[code];
        ASSERT_TRUE(before.taken) << code << " rolled before its leagues completed";
        ++checked_rolls[code];
        for (const DIVISION_COUNT &count : division_counts) {
            if (code != count.code)
                continue;
            const int32_t wanted = season == first_season[code] ? count.first_season : count.later;
            ACTUAL_COMP *comp = running(count.id);
            ASSERT_NE(comp, nullptr) << count.id;
            auto *table = comp->get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(0)) : nullptr;
            ASSERT_NE(table, nullptr) << code << " " << count.id << " has no table in " << season;
            EXPECT_EQ(table->get_team_count(), wanted) << code << " " << count.id << " in " << season;
            EXPECT_EQ(first_teams_in(count.id), wanted) << code << " " << count.id << " in " << season;
        }
        const std::map<TEAM *, int32_t> after = divisions_of_nation(group->get_nation());
        std::map<TEAM *, int32_t> decided;
        for (const auto &[team, joined] : before.moves)
            decided[team] = joined;
        for (const auto &[team, was] : before.divisions) {
            const auto now = after.find(team);
            ASSERT_NE(now, after.end()) << code << " lost team " << team->get_unique_id();
            const int32_t joined = division_of(team);
            const auto move = decided.find(team);
            if (move != decided.end()) {
                EXPECT_EQ(joined, move->second) << code << " team " << team->get_unique_id() << " from " << was;
                continue;
            }
            if (before.leagues.count(was)) {
                EXPECT_EQ(now->second, was) << code << " team " << team->get_unique_id() << " moved undecided";
            } else if (before.leagues.count(joined)) {
                // A vacancy filled from a division not played, or from the pool.
                EXPECT_TRUE(!running(was) || !running(was)->is_active(true) || was == non_league_pool)
                    << code << " team " << team->get_unique_id() << " came up from " << was;
            }
            if (was >= 0) {
                EXPECT_GE(now->second, 0) << code << " team " << team->get_unique_id() << " lost its division";
            }
        }
        std::set<const TEAM_BASE *> seen;
        for (const int32_t id : before.leagues) {
            auto *table = running(id)->get_stage_list_count() > 0
                              ? dynamic_cast<LEAGUE_STAGE *>(running(id)->get_stage(0))
                              : nullptr;
            for (int32_t r = 0; table && r < table->get_team_count(); ++r) {
                const TEAM_BASE *team = table->get_row(r)->team;
                EXPECT_TRUE(seen.insert(team).second) << code << " team " << team_id(team) << " in two tables";
            }
        }
    }

    static bool tables_ready(const std::string &code)
    {
        for (const DIVISION_COUNT &count : division_counts)
            if (code == count.code && (!running(count.id) || running(count.id)->get_stage_list_count() == 0))
                return false;
        return true;
    }

    void watch_leagues()
    {
        for (const auto &[code, group] : nations) {
            ACTUAL_COMP *top = nullptr;
            for (int32_t i = 0; !top && i < group->get_comps().get_count(); ++i) {
                ACTUAL_COMP *comp = group->get_comps().get(i);
                if (comp && comp->is_active(true) && is_league(comp))
                    top = comp;
            }
            if (!top)
                continue;
            const int32_t season = top->get_season_year();
            auto [last, fresh] = league_seasons.try_emplace(code, season);
            if (fresh)
                first_season[code] = season;
            if (!fresh && last->second != season) {
                last->second = season;
                roll_to_check[code] = season;
            }
            // The new season's tables may start some days after the roll.
            if (const auto due = roll_to_check.find(code); due != roll_to_check.end()) {
                if (!tables_ready(code) && ++waited_for_tables[code] <= 60)
                    continue;
                check_roll(code, group, due->second);
                roll_to_check.erase(due);
                rolls.erase(code);
                waited_for_tables.erase(code);
                continue;
            }
            take_before_roll(code, group);
        }
    }

    EUR_SEEDING *seeding() const
    {
        return europe ? dynamic_cast<EUR_SEEDING *>(europe->get_continental_seeding()) : nullptr;
    }

    std::map<std::string, float> coefficients() const
    {
        std::map<std::string, float> found;
        for (const auto &[code, group] : nations)
            if (const EURO_NATION *entry = seeding() ? seeding()->find_nation_entry(group->get_nation()) : nullptr)
                found[code] = entry->coefficient;
        return found;
    }

    // Each nation whose season has handed out its places has as many clubs in the
    // Champions League as its places there give, the holder's included. (The entry stages
    // move on as the qualifying rounds are played, so only the totals are compared.)
    void check_european_entries() const
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        const ACTUAL_COMP *champions_league = european->get_comp(0);
        ASSERT_NE(champions_league, nullptr);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const auto &[code, group] : nations) {
            const EURO_NATION *entry = european->find_nation_entry(group->get_nation());
            ASSERT_NE(entry, nullptr) << code;
            // Ireland's calendar season is still running.
            if (code == "IRL")
                continue;
            int32_t places = 0;
            for (const uint8_t count : entry->champions_league_places)
                places += count;
            int32_t entered = 0;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
                entered += team && team->get_nation() == group->get_nation() &&
                           team->get_continental_cup() == champions_league;
            }
            EXPECT_GT(places, 0) << code;
            EXPECT_EQ(entered, places) << code;
        }
    }

    GENERATED_WORLD world{world_options()};
    std::map<std::string, RULE_GROUP *> nations;
    RULE_GROUP *europe = nullptr;
    std::map<int32_t, WATCHED_COMP> comps;
    std::map<RULE_GROUP *, int32_t> rolled_groups;
    std::map<RULE_GROUP *, int32_t> pending_days;
    std::map<std::string, int32_t> league_seasons;
    std::map<std::string, int32_t> first_season;
    std::map<std::string, int32_t> checked_rolls;
    std::map<std::string, BEFORE_ROLL> rolls;
    std::map<std::string, int32_t> roll_to_check;
    std::map<std::string, int32_t> waited_for_tables;
    int32_t unsettled = 0;
};

} // namespace

TEST_F(WesternEuropeSeason, TwelveAssociationsPlayASeasonTogetherAndRollWithTheirClubsMoved)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    HEADLESS_GAME::AUTO_SETUP setup;
    for (const char *code : western_codes)
        setup.foreground += std::string(setup.foreground.empty() ? "" : " ") + code;
    setup.match_engine = false;
    setup.transfers = false;
    setup.auto_save = "OFF";
    ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
    find_groups();
    ASSERT_EQ(nations.size(), 12u);
    ASSERT_NE(europe, nullptr);

    const std::map<std::string, float> first_coefficients = coefficients();
    ASSERT_EQ(first_coefficients.size(), 12u);
    const QV_SHORT_DATE end = day(1, 8, 2003);
    while (end.get_days_since(get_database()->get_current_date()) > 0 && !HasFatalFailure()) {
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        watch_rolls();
        watch_fixtures();
        watch_completion();
        watch_leagues();
    }
    EXPECT_EQ(unsettled, 0);
    check_warnings(driver.get_reports());
    // The coefficients moved on on 30 June.
    const std::map<std::string, float> later_coefficients = coefficients();
    for (const auto &[code, coefficient] : first_coefficients)
        EXPECT_NE(later_coefficients.at(code), coefficient) << code;
    check_european_entries();
    // Every association has rolled once, and Europe's competitions have started again.
    for (const char *code : western_codes)
        EXPECT_EQ(checked_rolls[code], 1) << code;
    EXPECT_GT(rolled_groups[europe], 0);
    EXPECT_GT(driver.get_settled_count(), 0);
}
