#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/comp_lookups.h"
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

// Left out of the checks: the Intertoto Cup of the first
// season is still unfinished when Europe's season rolls.
const int32_t unfinished_at_roll[] = {1301398};

// The only warnings a season may report, each at most so many times (a part of its text;
// with a competition, the text follows that competition's name).
struct EXPECTED_WARNING
{
    const char *text;
    int32_t most;
    int32_t comp = 0;
};

const EXPECTED_WARNING expected_warnings[] = {
    // The Champions League's first group stage draws its pots by entry stage, which do not
    // come one team per group.
    {"GROUP_STAGE::draw_seeded_halves - The groups and pots do not fit two halves", 1},
    // Cups short of entrants fill up from the pool: the Northern Irish cup once six clubs of
    // the division below the leagues have gone up (set up at the roll of 20 June).
    {" - only ", 1, 130026},
    // The test's program folder holds no chat defaults, so the chat lists stay empty.
    {"IRC_MANAGER::load_lists() - No default chat servers and channels found.", 1},
};

bool is_expected(const std::string &report, const EXPECTED_WARNING &expected)
{
    if (!expected.comp)
        return report.find(expected.text) != std::string::npos;
    const ACTUAL_COMP *comp = running(expected.comp);
    const std::string named = comp ? std::string(comp->get_long_name().get_text()) + expected.text : "";
    return comp && report.find(named) != std::string::npos;
}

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
            if (!found && is_expected(text, expected))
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
                // A division played in regional parts has no single champion (Spain's third
                // level sends up four promotion-group winners, the others each part's best):
                // its parts record their own.
                if (!entry->second.recorded && comp->is_complete_flag()) {
                    entry->second.recorded = true;
                    if (comp->get_stage_list_count() > 0 && !comp->is_parent()) {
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

    // The places each nation's rank gives it, the nation of unique id 778 taking no rank.
    void check_place_table() const
    {
        const struct
        {
            int32_t last_rank;
            uint8_t champions_league[4];
            uint8_t uefa_cup[2];
        } by_rank[] = {
            {2, {2, 2, 0, 0}, {3, 0}},  {3, {2, 1, 0, 0}, {4, 0}},  {4, {2, 1, 0, 0}, {3, 0}},
            {5, {2, 1, 0, 0}, {3, 1}},  {7, {1, 1, 0, 0}, {4, 0}},  {8, {1, 1, 0, 0}, {1, 2}},
            {9, {1, 0, 1, 0}, {1, 1}},  {11, {0, 1, 1, 0}, {1, 1}}, {12, {0, 1, 1, 0}, {1, 2}},
            {14, {0, 1, 1, 0}, {1, 1}}, {15, {0, 1, 0, 0}, {1, 2}}, {16, {0, 0, 1, 0}, {1, 2}},
            {20, {0, 0, 1, 0}, {0, 3}}, {28, {0, 0, 1, 0}, {0, 2}}, {47, {0, 0, 0, 1}, {0, 2}},
        };
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        std::map<const NATION *, int32_t> ranks;
        int32_t rank = 0;
        for (int32_t i = 0; i < european->get_nations().get_count(); ++i)
            if (const EURO_NATION *entry = european->get_nations().get(i);
                entry && entry->nation && entry->nation->get_unique_id() != 778)
                ranks[entry->nation] = rank++;
        for (const auto &[code, group] : nations) {
            const EURO_NATION *entry = european->find_nation_entry(group->get_nation());
            ASSERT_NE(entry, nullptr) << code;
            ASSERT_EQ(ranks.count(entry->nation), 1u) << code;
            const int32_t r = ranks[entry->nation];
            for (const auto &row : by_rank) {
                if (r > row.last_rank)
                    continue;
                EXPECT_EQ(places(entry->champions_league_places, 4), places(row.champions_league, 4))
                    << code << " rank " << r;
                EXPECT_EQ(places(entry->uefa_cup_places, 2), places(row.uefa_cup, 2)) << code << " rank " << r;
                break;
            }
        }
    }

    // Before the allocation each nation's finished league (Ireland's calendar season is
    // still running) has handed its Champions League places to its first clubs.
    void check_handed_over_places() const
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        for (const auto &[code, group] : nations) {
            if (code == "IRL")
                continue;
            const EURO_NATION *entry = european->find_nation_entry(group->get_nation());
            ASSERT_NE(entry, nullptr) << code;
            // A league still playing hands its places over when it ends.
            const ACTUAL_COMP *league = group->find_comp_by_type(comp_types::top_league);
            if (!league || !league->is_complete_flag())
                continue;
            const std::vector<TEAM *> table = final_table(group);
            ASSERT_FALSE(table.empty()) << code;
            const size_t count = std::min<size_t>(entry->get_place_count(european->get_comp(0)), table.size());
            std::vector<int32_t> qualified, first;
            for (size_t i = 0; i < table.size(); ++i) {
                if (table[i]->get_continental_place() == european->get_comp(0))
                    qualified.push_back(table[i]->get_unique_id());
                if (i < count)
                    first.push_back(table[i]->get_unique_id());
            }
            EXPECT_EQ(qualified, first) << code;
        }
    }

    // Before the UEFA Cup starts, each nation (but Ireland) has its clubs in Europe as its
    // places give them: the Champions League's holder first, then its league's clubs by
    // final position, the better places to the better clubs. A Champions League short of
    // entries is not played and holds no club.
    void check_european_entries() const
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        ACTUAL_COMP *champions_league = european->get_comp(0);
        ACTUAL_COMP *uefa_cup = european->get_comp(1);
        ASSERT_NE(champions_league, nullptr);
        ASSERT_NE(uefa_cup, nullptr);
        const bool champions_league_played = champions_league->get_stage_list_count() > 0;
        const TEAM *champions = holder(champions_league);
        const TEAM *uefa_holder = holder(uefa_cup);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const auto &[code, group] : nations) {
            if (code == "IRL")
                continue;
            const NATION *nation = group->get_nation();
            // The places as the allocation gave them, before the coefficients moved on;
            // a nation whose places were held for it then is left out.
            const auto allocated = allocated_places.find(code);
            if (allocated == allocated_places.end())
                continue;
            const EURO_NATION *entry = &allocated->second;
            const std::vector<TEAM *> table = final_table(group);
            // The Champions League's clubs as the allocation entered them, before the
            // qualifying rounds put some out.
            const auto entrants = allocated_champions.find(code);
            const STAGED in_champions_league = entrants != allocated_champions.end() ? entrants->second : STAGED{};
            STAGED in_uefa_cup;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->get_nation() != nation)
                    continue;
                if (team->get_continental_cup() == uefa_cup)
                    in_uefa_cup.emplace_back(team->get_continental_cup_stage(), team->get_unique_id());
                else if (team == uefa_holder && team->get_continental_place() == uefa_cup)
                    in_uefa_cup.emplace_back(0, team->get_unique_id());
            }

            std::vector<const TEAM *> champions_order;
            if (champions && champions->get_nation() == nation)
                champions_order.push_back(champions);
            for (const TEAM *team : table)
                if (team != champions)
                    champions_order.push_back(team);
            const STAGED champions_places = staged(champions_order, entry->champions_league_places, 4);
            EXPECT_EQ(sorted(in_champions_league), champions_league_played ? champions_places : STAGED{}) << code;

            // The UEFA Cup fills the nation's places stage by stage: its holder's, one for
            // each cup (its winner's, or its runner-up's when the winner is placed
            // already), and the rest with the league's next clubs in their order.
            std::multiset<int32_t> stages;
            for (const auto &[stage, id] : in_uefa_cup)
                stages.insert(stage);
            std::multiset<int32_t> stage_places;
            for (int32_t stage = 0; stage < 2; ++stage)
                for (int32_t n = 0; n < entry->uefa_cup_places[stage]; ++n)
                    stage_places.insert(stage);
            EXPECT_EQ(stages, stage_places) << code;

            std::set<int32_t> placed, by_cups;
            for (const auto &[stage, id] : champions_places)
                placed.insert(id);
            int32_t cups = 0;
            for (const uint8_t type : {comp_types::national_cup, comp_types::league_cup}) {
                const ACTUAL_COMP *cup = group->find_comp_by_type(type);
                const COMP_HISTORY *history = cup ? cup->get_history() : nullptr;
                cups += history ? 1 : 0;
                for (const int32_t n : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
                    if (history && history->teams[n])
                        by_cups.insert(history->teams[n]->get_unique_id());
            }
            if (uefa_holder && uefa_holder->get_nation() == nation)
                by_cups.insert(uefa_holder->get_unique_id());
            std::set<int32_t> entered;
            for (const auto &[stage, id] : in_uefa_cup)
                entered.insert(id);
            std::vector<int32_t> from_league, next_in_league;
            for (const TEAM *team : table)
                if (entered.count(team->get_unique_id()) && !by_cups.count(team->get_unique_id()))
                    from_league.push_back(team->get_unique_id());
            // A club whose kept-place mark (stage 255) is set is passed over.
            for (const TEAM *team : table)
                if (next_in_league.size() < from_league.size() && !placed.count(team->get_unique_id()) &&
                    !by_cups.count(team->get_unique_id()) && team->get_continental_place_stage() != 255)
                    next_in_league.push_back(team->get_unique_id());
            EXPECT_EQ(from_league, next_in_league) << code << describe(table);
            EXPECT_LE(entered.size() - from_league.size(), static_cast<size_t>(cups + 1)) << code;
        }
    }

    // The day after the allocation: each nation's places as it used them, unless some
    // were held back for the nation.
    void keep_allocated_places()
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const auto &[code, group] : nations)
            if (const EURO_NATION *entry = european->find_nation_entry(group->get_nation());
                entry && entry->pending_count == 0) {
                allocated_places[code] = *entry;
                STAGED &entrants = allocated_champions[code];
                for (int32_t i = 0; i < teams->get_count(); ++i)
                    if (const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
                        team && team->get_nation() == group->get_nation() &&
                        team->get_continental_cup() == european->get_comp(0))
                        entrants.emplace_back(team->get_continental_cup_stage(), team->get_unique_id());
            }
    }

    // The day after the allocation every European cup has as many entries, its clubs and
    // the places held for nations yet to name them, as the nations have places, stage by
    // stage; the Champions League's and the Intertoto Cup's fill every stage's capacity.
    void check_cup_entries() const
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        const TEAM *uefa_holder = holder(european->get_comp(1));
        const std::vector<int32_t> capacities[] = {{16, 18, 19, 18}, {}, {8, 12, 40}};
        for (int32_t c = 0; c < 3; ++c) {
            const ACTUAL_COMP *cup = european->get_comp(c);
            ASSERT_NE(cup, nullptr) << c;
            const int32_t stages = c == 0 ? 4 : c == 1 ? 2 : 3;
            std::vector<int32_t> entries(stages), places(stages);
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
                if (team && team->get_continental_cup() == cup && team->get_continental_cup_stage() < stages)
                    ++entries[team->get_continental_cup_stage()];
            }
            // The UEFA Cup's holder keeps a place the cup enters it in.
            if (c == 1 && uefa_holder && uefa_holder->get_continental_place() == cup &&
                uefa_holder->get_continental_place_stage() == 255)
                ++entries[0];
            for (int32_t i = 0; i < european->get_pending_places().get_count(); ++i)
                if (const FUTURE_EURO_TEAM *held = european->get_pending_places().get(i);
                    held && held->comp == cup && held->stage < stages)
                    ++entries[held->stage];
            for (int32_t i = 0; i < european->get_nations().get_count(); ++i) {
                const EURO_NATION *entry = european->get_nations().get(i);
                const uint8_t *own = c == 0   ? entry->champions_league_places
                                     : c == 1 ? entry->uefa_cup_places
                                              : entry->intertoto_cup_places;
                for (int32_t stage = 0; stage < stages; ++stage)
                    places[stage] += own[stage];
            }
            EXPECT_EQ(entries, places) << "competition " << cup->get_unique_id();
            if (!capacities[c].empty()) {
                EXPECT_EQ(entries, capacities[c]) << "competition " << cup->get_unique_id();
            }
        }
    }

    // The day after the allocation each nation has the Intertoto Cup places its rank among
    // the nations gave it on 30 June of the first season (the nations of unique ids 778 and
    // 793 take no rank; those of 771 and 776 take none either that year and get one place
    // at each stage), a place beyond a full stage moved on to the next; and a nation that
    // placed its clubs itself has them entered from its league's next clubs in their order
    // after those in the Champions League and the UEFA Cup, the better clubs entering the
    // later rounds.
    void check_intertoto_entries() const
    {
        EUR_SEEDING *european = seeding();
        ASSERT_NE(european, nullptr);
        const ACTUAL_COMP *intertoto = european->get_comp(2);
        ASSERT_NE(intertoto, nullptr);
        std::map<const NATION *, std::vector<int32_t>> expected;
        int32_t k = 0;
        int32_t capacity[3] = {8, 12, 40};
        for (int32_t i = 0; i < european->get_nations().get_count(); ++i) {
            const EURO_NATION *entry = european->get_nations().get(i);
            if (!entry || !entry->nation)
                continue;
            const int32_t id = entry->nation->get_unique_id();
            std::vector<int32_t> by_rank = {0, 0, 0};
            if (id == 771 || id == 776) {
                by_rank = {1, 1, 1};
            } else if (id != 778 && id != 793) {
                by_rank = k <= 7    ? std::vector<int32_t>{1, 1, 0}
                          : k <= 9  ? std::vector<int32_t>{0, 2, 0}
                          : k <= 17 ? std::vector<int32_t>{0, 0, 2}
                          : k <= 41 ? std::vector<int32_t>{0, 0, 1}
                                    : std::vector<int32_t>{0, 0, 0};
                ++k;
            }
            for (int32_t stage = 0; stage < 3; ++stage) {
                const int32_t taken = std::min(by_rank[stage], capacity[stage]);
                capacity[stage] -= taken;
                if (stage < 2)
                    by_rank[stage + 1] += by_rank[stage] - taken;
                by_rank[stage] = taken;
            }
            expected[entry->nation] = by_rank;
        }
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const auto &[code, group] : nations) {
            const NATION *nation = group->get_nation();
            const EURO_NATION *entry = european->find_nation_entry(nation);
            ASSERT_NE(entry, nullptr) << code;
            EXPECT_EQ(places(entry->intertoto_cup_places, 3), expected[nation]) << code;
            if (code == "IRL" || entry->pending_count > 0)
                continue;
            STAGED entered;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
                if (team && team->get_nation() == nation && team->get_continental_cup() == intertoto)
                    entered.emplace_back(team->get_continental_cup_stage(), team->get_unique_id());
            }
            std::vector<const TEAM *> order;
            for (const TEAM *team : final_table(group)) {
                const COMP *cup = team->get_continental_cup();
                if ((cup && cup != intertoto) || team->get_continental_place_stage() == 255)
                    continue;
                order.push_back(team);
            }
            EXPECT_EQ(sorted(entered), staged(order, entry->intertoto_cup_places, 3))
                << code << describe(final_table(group));
        }
    }

    // Each club of a table with its European entry and place.
    static std::string describe(const std::vector<TEAM *> &table)
    {
        std::string text;
        for (const TEAM *team : table) {
            const COMP *cup = team->get_continental_cup();
            const COMP *place = team->get_continental_place();
            text += "\n  " + std::to_string(team->get_last_position()) + " " + std::to_string(team->get_unique_id()) +
                    " in " + std::to_string(cup ? cup->get_unique_id() : -1) + "/" +
                    std::to_string(team->get_continental_cup_stage()) + " place " +
                    std::to_string(place ? place->get_unique_id() : -1) + "/" +
                    std::to_string(team->get_continental_place_stage());
        }
        return text;
    }

    // (entry stage, unique id) pairs.
    using STAGED = std::vector<std::pair<int32_t, int32_t>>;

    // The clubs in the order they take the places, the places stage by stage.
    static STAGED staged(const std::vector<const TEAM *> &order, const uint8_t *counts, int32_t stages)
    {
        STAGED found;
        size_t next = 0;
        for (int32_t stage = 0; stage < stages; ++stage)
            for (int32_t n = 0; n < counts[stage] && next < order.size(); ++n)
                found.emplace_back(stage, order[next++]->get_unique_id());
        return sorted(found);
    }

    static STAGED sorted(STAGED list)
    {
        std::sort(list.begin(), list.end());
        return list;
    }

    static std::vector<int32_t> places(const uint8_t *counts, int32_t stages)
    {
        return std::vector<int32_t>(counts, counts + stages);
    }

    static const TEAM *holder(const ACTUAL_COMP *comp)
    {
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
    }

    // The clubs of the nation's top league in the order they last finished there.
    static std::vector<TEAM *> final_table(RULE_GROUP *group)
    {
        const ACTUAL_COMP *league = group->find_comp_by_type(comp_types::top_league);
        std::vector<TEAM *> table;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; league && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && team->get_last_division() == league)
                table.push_back(team);
        }
        std::stable_sort(table.begin(), table.end(),
                         [](const TEAM *a, const TEAM *b) { return a->get_last_position() < b->get_last_position(); });
        return table;
    }

    std::map<std::string, RULE_GROUP *> nations;
    RULE_GROUP *europe = nullptr;
    std::map<int32_t, WATCHED_COMP> comps;
    std::map<RULE_GROUP *, int32_t> rolled_groups;
    std::map<RULE_GROUP *, int32_t> pending_days;
    std::map<std::string, int32_t> league_seasons;
    std::map<std::string, int32_t> checked_rolls;
    std::map<std::string, DIVISION_ROLL> rolls;
    std::map<std::string, EURO_NATION> allocated_places;
    std::map<std::string, std::vector<std::pair<int32_t, int32_t>>> allocated_champions;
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
        const int32_t to_go = end.get_days_since(get_database()->get_current_date());
        if (to_go == day(1, 8, 2003).get_days_since(day(14, 6, 2003)))
            check_handed_over_places();
        if (to_go == day(1, 8, 2003).get_days_since(day(16, 6, 2003))) {
            keep_allocated_places();
            check_cup_entries();
            check_intertoto_entries();
        }
        if (to_go == 1)
            check_european_entries();
    }
    EXPECT_EQ(unsettled, 0);
    check_warnings(driver.get_reports());
    // The coefficients moved on on 30 June.
    const std::map<std::string, float> later_coefficients = coefficients();
    for (const auto &[code, coefficient] : first_coefficients)
        EXPECT_NE(later_coefficients.at(code), coefficient) << code;
    check_place_table();
    // Every association has rolled once, and Europe's competitions have started again.
    for (const char *code : western_codes)
        EXPECT_EQ(checked_rolls[code], 1) << code;
    EXPECT_GT(rolled_groups[europe], 0);
    EXPECT_GT(driver.get_settled_count(), 0);
}
