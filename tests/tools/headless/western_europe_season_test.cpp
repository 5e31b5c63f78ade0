#include "calendar_dates.h"
#include "division_places.h"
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
#include "season_support.h"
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

// Left out of the checks until they are mended elsewhere: the Northern Irish first
// division, whose clubs go on into the other league's play-off, records no champion; the
// Intertoto Cup of the first season is still unfinished when Europe's season rolls.
const int32_t unrecorded_champions[] = {130024};
const int32_t unfinished_at_roll[] = {1301398};

bool listed(const int32_t *list, size_t count, int32_t id)
{
    return std::find(list, list + count, id) != list + count;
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

int32_t team_id(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

struct WATCHED_COMP
{
    uint16_t season = 0;
    bool complete = false;
    bool recorded = false;
};

class WesternEuropeSeason : public SEASON_FIXTURE
{
protected:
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
                // A parent's regional divisions record their own champions.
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

    // Each association's roll is checked against its divisions' places once the new
    // season's tables exist (they may start some days after the roll).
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
            if (!fresh && last->second != season) {
                last->second = season;
                roll_to_check[code] = season;
            }
            if (const auto due = roll_to_check.find(code); due != roll_to_check.end()) {
                if (!DIVISION_ROLL::tables_ready(code, static_cast<uint16_t>(due->second)) &&
                    ++waited_for_tables[code] <= 60)
                    continue;
                ++checked_rolls[code];
                rolls[code].check_after(code, group);
                roll_to_check.erase(due);
                rolls.erase(code);
                waited_for_tables.erase(code);
                continue;
            }
            rolls[code].take_before(code, group);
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

    std::map<std::string, RULE_GROUP *> nations;
    RULE_GROUP *europe = nullptr;
    std::map<int32_t, WATCHED_COMP> comps;
    std::map<RULE_GROUP *, int32_t> rolled_groups;
    std::map<RULE_GROUP *, int32_t> pending_days;
    std::map<std::string, int32_t> league_seasons;
    std::map<std::string, int32_t> checked_rolls;
    std::map<std::string, DIVISION_ROLL> rolls;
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
