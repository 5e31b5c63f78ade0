// An English season played by the game's own match day hands out its honours: the
// champions' people get their title lines, the promoted and relegated clubs' people their
// moves, the national cup's finalists theirs, and the clubs' reputations follow.
#include "tools/headless/headless_game.h"
#include "game/game.h"

#include "calendar_dates.h"
#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/qv_date.h"
#include "managers/awards/person_history.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

class HonoursSeason : public SEASON_FIXTURE
{
};

// The person's lines of the kind for the competition.
std::vector<PERSON_HISTORY> lines_of(const PERSON *person, int8_t kind, const COMP *comp)
{
    std::vector<PERSON_HISTORY> lines;
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> list(actual ? actual->get_history_list() : nullptr);
    for (int32_t i = 0; list && i < list->get_count(); ++i)
        if (list->get(i)->kind == kind && list->get(i)->comp == comp)
            lines.push_back(*list->get(i));
    return lines;
}

// The persons holding a line of the kind for the team in the competition.
std::vector<const PERSON *> holders_of(const TEAM *team, int8_t kind, const COMP *comp)
{
    std::vector<const PERSON *> holders;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        for (const PERSON_HISTORY &line : person ? lines_of(person, kind, comp) : std::vector<PERSON_HISTORY>())
            if (line.team_a == team)
                holders.push_back(person);
    }
    return holders;
}

TEAM *placed(int32_t comp_id, int32_t place)
{
    const COMP_HISTORY *record = running(comp_id) ? running(comp_id)->get_history() : nullptr;
    return record ? dynamic_cast<TEAM *>(record->teams[place]) : nullptr;
}

} // namespace

TEST_F(HonoursSeason, TheSeasonsHonoursReachThePeopleOfTheClubs)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 1}}, nullptr)) << driver.get_failure();
    // Quick-simulated, as an automatic set-up's game is: the honours are what is looked at.
    driver.get_game().set_enable_match_engine(0);
    const std::vector<TEAM *> premier = teams_of(11);
    const std::vector<TEAM *> first = teams_of(12);
    ASSERT_FALSE(premier.empty());
    ASSERT_FALSE(first.empty());
    std::map<const TEAM *, int32_t> reputations;
    for (const auto *league : {&premier, &first})
        for (const TEAM *team : *league)
            reputations[team] = team->get_owner()->get_reputation();

    // The leagues and the cup are decided by the end of May.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    QV_DATE season_start;
    season_start.assign_short_date(day(1, 8, 2002));
    const QV_DATE today = get_database()->get_current_date();

    TEAM *champion = placed(11, COMP_HISTORY::winner);
    ASSERT_NE(champion, nullptr);
    PERSON *boss = champion->get_manager();
    ASSERT_NE(boss, nullptr);
    const std::vector<PERSON_HISTORY> title = lines_of(boss, person_history_kinds::league_champions, running(11));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].team_a, champion);
    EXPECT_GT(title[0].date.get_days_since(season_start), 0);
    EXPECT_GE(today.get_days_since(title[0].date), 0);
    int32_t title_players = 0;
    for (int32_t p = 0; p < champion->get_players().get_count(); ++p) {
        const std::vector<PERSON_HISTORY> own =
            lines_of(champion->get_players().get(p).get(), person_history_kinds::league_champions, running(11));
        title_players += own.empty() ? 0 : 1;
        for (const PERSON_HISTORY &line : own)
            EXPECT_EQ(line.date.get_value(), title[0].date.get_value());
    }
    EXPECT_GE(title_players, 11);

    // Each finalist's line went to its people at the final, dated that day: its manager now
    // holds one unless he came after it.
    const auto joined_after = [](const PERSON *person, const PERSON_HISTORY &line) {
        return QV_SHORT_DATE(person->get_club_team_date()).is_after(QV_SHORT_DATE(line.date));
    };
    // A club without a manager is in the hands of a man standing in (his assistant), who
    // may have been at the club long before he took charge: when is not known.
    const auto stands_in = [](const TEAM *team, const PERSON *person) {
        const CONTRACT *contract = person->get_contract_with(team);
        return !contract || contract->get_job() != job_codes::manager;
    };
    for (const auto &[place, kind] : {std::pair{COMP_HISTORY::winner, person_history_kinds::cup_winners},
                                      std::pair{COMP_HISTORY::runner_up, person_history_kinds::cup_runners_up}}) {
        TEAM *finalist = placed(1301426, place);
        ASSERT_NE(finalist, nullptr) << place;
        EXPECT_LE(finalist->get_owner()->get_reputation(), 10000);
        ASSERT_NE(finalist->get_manager(), nullptr) << place;
        const std::vector<const PERSON *> holders = holders_of(finalist, kind, running(1301426));
        ASSERT_FALSE(holders.empty()) << place;
        const PERSON_HISTORY line = lines_of(holders[0], kind, running(1301426)).at(0);
        const size_t held = lines_of(finalist->get_manager(), kind, running(1301426)).size();
        if (stands_in(finalist, finalist->get_manager())) {
            EXPECT_LE(held, 1u) << place;
        } else {
            EXPECT_EQ(held, joined_after(finalist->get_manager(), line) ? 0u : 1u) << place;
        }
    }
    // The beaten finalist went through every round before the final, each line held by the
    // man then in charge, and was settled there; its manager may have gone out of the cup
    // with another club before he came, or come after the last round it went through.
    const TEAM *finalist = placed(1301426, COMP_HISTORY::runner_up);
    const PERSON *beaten = finalist->get_manager();
    bool went_through = false;
    QV_SHORT_DATE last_through;
    for (const PERSON *holder : holders_of(finalist, person_history_kinds::cup_through, running(1301426)))
        for (const PERSON_HISTORY &line : lines_of(holder, person_history_kinds::cup_through, running(1301426)))
            if (line.team_a == finalist && (!went_through || QV_SHORT_DATE(line.date).is_after(last_through))) {
                went_through = true;
                last_through = QV_SHORT_DATE(line.date);
            }
    ASSERT_TRUE(went_through);
    const bool beaten_stands_in = stands_in(finalist, beaten);
    if (!beaten_stands_in) {
        // Only his lines with this club count: he may have gone through rounds with another.
        bool through_with_finalist = false;
        for (const PERSON_HISTORY &line : lines_of(beaten, person_history_kinds::cup_through, running(1301426)))
            through_with_finalist = through_with_finalist || line.team_a == finalist;
        EXPECT_EQ(!through_with_finalist, QV_SHORT_DATE(beaten->get_club_team_date()).is_after(last_through));
    }
    // It was settled there once, by the man then in charge.
    const std::vector<const PERSON *> settlers = holders_of(finalist, person_history_kinds::cup_out, running(1301426));
    ASSERT_FALSE(settlers.empty());
    int32_t settled = 0;
    for (const PERSON_HISTORY &line : lines_of(beaten, person_history_kinds::cup_out, running(1301426)))
        settled += line.team_a == finalist ? 1 : 0;
    for (const PERSON_HISTORY &line : lines_of(settlers[0], person_history_kinds::cup_out, running(1301426)))
        if (line.team_a == finalist) {
            if (beaten_stands_in) {
                EXPECT_LE(settled, 1);
            } else {
                EXPECT_EQ(settled, joined_after(beaten, line) ? 0 : 1);
            }
        }

    // The moves take effect on 20 June; the lines went to the managers in charge when the
    // moves were decided, which may be weeks before the season's end: a board may have
    // replaced a relegated side's man since.
    std::map<const TEAM *, const PERSON *> managers;
    for (const auto *league : {&premier, &first})
        for (const TEAM *team : *league)
            managers[team] = team->get_manager();
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    const auto expect_one_holder = [&](const TEAM *team, int8_t kind, const COMP *comp) {
        const std::vector<const PERSON *> holders = holders_of(team, kind, comp);
        ASSERT_EQ(holders.size(), 1u) << team->get_unique_id();
        const std::vector<PERSON_HISTORY> line = lines_of(holders[0], kind, comp);
        ASSERT_EQ(line.size(), 1u) << team->get_unique_id();
        EXPECT_GT(line[0].date.get_days_since(season_start), 0) << team->get_unique_id();
        EXPECT_GE(today.get_days_since(line[0].date), 0) << team->get_unique_id();
    };
    int32_t relegated = 0;
    for (const TEAM *team : premier) {
        if (league_of(team) != 12)
            continue;
        ++relegated;
        if (managers[team])
            expect_one_holder(team, person_history_kinds::relegation, running(11));
        EXPECT_GE(team->get_owner()->get_reputation(), 750);
        // A relegated side that won the cup may stand higher than it began.
        if (team != placed(1301426, COMP_HISTORY::winner)) {
            EXPECT_LT(team->get_owner()->get_reputation(), reputations[team]) << team->get_unique_id();
        }
    }
    int32_t promoted = 0;
    for (const TEAM *team : first) {
        if (league_of(team) != 11)
            continue;
        ++promoted;
        if (managers[team])
            expect_one_holder(team, person_history_kinds::promotion, running(12));
        EXPECT_GT(team->get_owner()->get_reputation(), reputations[team]) << team->get_unique_id();
    }
    EXPECT_EQ(relegated, 3);
    EXPECT_EQ(promoted, 3);
}
