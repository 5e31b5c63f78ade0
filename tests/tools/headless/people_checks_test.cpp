// The people checks of a headless run over a season start day: Northern Ireland's clubs
// take their first youth intakes, every player who leaves the world is announced while
// he is still in the person table, and the checks find the world sound; a team that
// still lists a removed player fails them.
#include "tools/headless/people_checks.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/message.h"
#include "kernel/process.h"
#include "season_support.h"
#include "tools/headless/headless_game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t northern_ireland = 785;

// Listens at a free id of the process table: every removal it hears of must still find
// the person, a real player, at his index.
class REMOVAL_PROBE : public PROCESS
{
public:
    static constexpr uint8_t free_id = 8;

    REMOVAL_PROBE() : PROCESS(free_id) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        if (kind != process_events::person_removed)
            return;
        ++heard;
        DATABASE *database = get_database();
        PERSON *person = nullptr;
        if (!message || !database || !database->read_person_reference(person, *message) || !person) {
            ++unsound;
            return;
        }
        const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
        if (persons->get_record(person->get_index()) != person || !PERSON::as_actual_player(person))
            ++unsound;
    }

    int32_t heard = 0;
    int32_t unsound = 0;
};

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

class PeopleChecks : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(PeopleChecks, TheFirstIntakesLeaveTheWorldSound)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    // Northern Ireland's season starts on 20 June.
    QV_SHORT_DATE start;
    start.set_date(16, 5, 2002, 0);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    REMOVAL_PROBE probe;
    ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
    watch.finish();

    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    EXPECT_EQ(watch.get_days_checked(), 1);
    EXPECT_GT(watch.get_players_made(), 0);
    EXPECT_EQ(probe.heard, watch.get_players_made());
    EXPECT_EQ(probe.unsound, 0);
    ASSERT_EQ(watch.get_skipped().size(), 1u);
    EXPECT_NE(watch.get_skipped()[0].find("no award process"), std::string::npos);

    // A team that still lists a player who has left the world fails the checks.
    DEL_ARRAY<PERSON *, int32_t> &removed = get_database()->get_removed_persons();
    ASSERT_GT(removed.get_count(), 0);
    auto *team = dynamic_cast<TEAM *>(get_database()->get_table(table_ids::teams)->get_record(0));
    ASSERT_NE(team, nullptr);
    STORED_REFERENCE<PLAYER> stale;
    stale.set(PERSON::as_player(removed.get(removed.get_count() - 1)));
    team->get_players().add(stale);
    watch.finish();
    team->get_players().remove(team->get_players().get_count() - 1, false, true);
    ASSERT_EQ(watch.get_failures().size(), 1u);
    EXPECT_NE(watch.get_failures()[0].find("has left the world"), std::string::npos);
}
