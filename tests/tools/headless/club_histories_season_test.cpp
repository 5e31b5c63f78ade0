// A played season in the club histories: Austria's two divisions and its cup, played to
// the eve of the roll, give every club its league place, the cup winner its honour and
// the promoted and relegated clubs their moves; a saved and loaded game answers the same
// lists.
#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "rules/aut_leagues.h"
#include "season_support.h"

#include "../../foundation/byte_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

class ClubHistoriesSeason : public SEASON_FIXTURE
{
};

// Whether the club's honours hold an event of the kind for the competition.
bool has_event(const TEAM *team, uint8_t kind, const COMP *comp)
{
    // The manager hands the list over to the caller, so the pointer frees it on either return.
    // Honours are kept for the team's owner, the club, and not for the side itself, hence the step
    // through get_owner.
    std::unique_ptr<TEAM_HISTORY_LIST> events(get_team_container_record_manager()->get_team_history_list(
        team->get_owner()));
    // A null list ends the loop at once and reads the same as an empty one: no such event.
    for (int32_t i = 0; events && i < events->get_count(); ++i)
        if (events->get(i)->kind == kind && events->get(i)->comp == comp)
            return true;
    return false;
}

// Every club's four lists and its competitions, by the club's place in the table, in
// their stream forms.
std::map<int32_t, std::vector<uint8_t>> all_lists()
{
    TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
    // Keyed by table index and filled with packed bytes, not pointers, so that maps taken from two
    // different games can be compared.
    std::map<int32_t, std::vector<uint8_t>> lists;
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<TEAM_CONTAINER *>(clubs->get_record(i));
        BYTE_STREAM stream;
        // Takes ownership of the list and deletes it once written. The count goes first, with -1
        // for a null list, so that a missing list and an empty one (0) give different bytes.
        const auto pack = [&stream](const auto *list) {
            stream.write_long(list ? list->get_count() : -1);
            for (int32_t j = 0; list && j < list->get_count(); ++j)
                list->get(j)->pack(stream);
            delete list;
        };
        pack(manager->get_team_history_list(club));
        pack(manager->get_league_history_list(club));
        pack(manager->get_cup_history_list(club));
        // Unlike the three lists above, this one is made here and filled by the manager; it has to
        // come from new because pack deletes it.
        auto *records = new RECORDS_HISTORY_LIST;
        manager->get_records_history_list(club, *records);
        pack(records);
        // Both calls below fill this one list, league competitions first. It stays on the stack,
        // does not go through pack, and is written as bare ids.
        HISTORY_COMP_LIST comps;
        manager->get_league_history_comps(club, comps);
        manager->get_cup_history_comps(club, comps);
        for (int32_t j = 0; j < comps.get_count(); ++j)
            stream.write_long(comps.get(j)->get_unique_id());
        // A club with nothing to list still writes its four counts, 16 bytes at four bytes each.
        // The threshold leaves such clubs out, so the size of the map tells how many clubs have
        // something recorded.
        if (stream.bytes.size() > 20)
            lists[i] = stream.bytes;
    }
    return lists;
}

} // namespace

TEST_F(ClubHistoriesSeason, ASeasonFillsTheClubHistoriesAndALoadedGameListsThemAlike)
{
    ASSERT_TRUE(world.written);
    // Declared outside the block so that it outlives the first game, which is gone before the
    // second is made; all_lists reads whichever game the global accessors reach.
    std::map<int32_t, std::vector<uint8_t>> before;
    {
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        ASSERT_TRUE(start_alone(driver, aut_ids::nation, "AUT", 1)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2003)))) << driver.get_failure();
        TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
        ASSERT_NE(manager, nullptr);

        // Each club of each division has its one final place, and no live one beside it.
        int32_t promoted = 0;
        // These two counts prove that the fate checks in the loop ran at all: a table without a
        // promoted or relegated row would otherwise pass unnoticed.
        int32_t relegated = 0;
        for (const int32_t id : {aut_ids::top_division, aut_ids::second_division}) {
            ACTUAL_COMP *league = running(id);
            LEAGUE_STAGE *table = table_of(id);
            ASSERT_TRUE(league && table) << id;
            // Final places, fates and the winner are read below from the running competition, so
            // the season must be closed but not yet rolled into the next.
            ASSERT_TRUE(league->is_season_closed()) << id << driver.describe();
            for (int32_t i = 0; i < table->get_team_count(); ++i) {
                const LEAGUE_TEAM *row = table->get_row(i);
                std::unique_ptr<LEAGUE_HISTORY_LIST> places(manager->get_league_history_list(row->team->get_owner()));
                int32_t found = 0;
                for (int32_t j = 0; places && j < places->get_count(); ++j) {
                    const TC_LEAGUE_HISTORY &place = *places->get(j);
                    // Places in other competitions are passed over. A second entry for this
                    // league, of whatever season, makes found 2 and fails the check after the
                    // loop.
                    if (place.comp == league) {
                        ++found;
                        // Rows count from 0 and places from 1: the club in row 0 must have
                        // position 1.
                        EXPECT_EQ(place.position, row->index + 1) << id;
                        EXPECT_EQ(place.season_year, league->get_season_year()) << id;
                    }
                }
                EXPECT_EQ(found, 1) << id << " " << i;
                // A fate counts just in the division it is expected from: promotion out of the
                // second, relegation out of the top one.
                if (row->fate == row_fates::promoted && id == aut_ids::second_division) {
                    ++promoted;
                    EXPECT_TRUE(has_event(row->team, TEAM_CONTAINER_HISTORY::promotion, league)) << i;
                }
                if (row->fate == row_fates::relegated && id == aut_ids::top_division) {
                    ++relegated;
                    EXPECT_TRUE(has_event(row->team, TEAM_CONTAINER_HISTORY::relegation, league)) << i;
                }
            }
            const COMP_HISTORY *history = league->get_history();
            ASSERT_TRUE(history && history->teams[COMP_HISTORY::winner]) << id;
            EXPECT_TRUE(has_event(dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]),
                                  TEAM_CONTAINER_HISTORY::league_champions, league))
                << id;
        }
        EXPECT_GE(promoted, 1);
        EXPECT_GE(relegated, 1);

        // The cup's winner and beaten finalist have their honours.
        ACTUAL_COMP *cup = running(aut_ids::cup);
        ASSERT_NE(cup, nullptr);
        const COMP_HISTORY *history = cup->get_history();
        // Asserted, not expected, because both entries are dereferenced in the checks that follow.
        ASSERT_TRUE(history && history->teams[COMP_HISTORY::winner] && history->teams[COMP_HISTORY::runner_up]);
        EXPECT_TRUE(has_event(dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]),
                              TEAM_CONTAINER_HISTORY::cup_winners, cup));
        EXPECT_TRUE(has_event(dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::runner_up]),
                              TEAM_CONTAINER_HISTORY::cup_runners_up, cup));

        // Taken right before the save with no day played between, so it describes the very state
        // the file holds.
        before = all_lists();
        // Keeps the last comparison from passing on two empty or nearly empty maps.
        EXPECT_GE(before.size(), 20u);
        ASSERT_TRUE(driver.save("histories")) << driver.get_failure();
    }

    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load("histories")) << again.get_failure();
    // Equality covers the keys as well as the bytes, so a club listed in one game and absent from
    // the other fails too. EXPECT_TRUE keeps a failure from printing the byte vectors.
    EXPECT_TRUE(all_lists() == before);
}
