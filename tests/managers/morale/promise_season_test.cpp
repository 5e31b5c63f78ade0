// A human manager's promises through the dates of a season, played without a screen: the
// test association's season ends on 20 May and starts on 20 August, and its dates are of
// the year after the game's, so the steps fire on their days of the year.
#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "platform/dynlib.h"
#include "tiny_world.h"
#include "tools/world_builder/world_manifest.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The test association has no competitions; its season turns on 1 March and its dates
// are those of transfer rules without a close season.
RULE_GROUP_SETTINGS *tst_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 2);
    return settings;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *, uint8_t) {}

void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

// The media take the markers the promises leave but do not walk the clock: their passes
// would count the complaint's memory down before the test could see it.
class MARKERS_ONLY_MEDIA : public MEDIA_MANAGER
{
public:
    void receive_process_event(int32_t, MESSAGE *) override {}
};

class PromiseSeason : public testing::Test
{
protected:
    void SetUp() override
    {
        DYNLIB::register_table({world_ids::test_nation_code, tst_entry_points, 4});
        ASSERT_TRUE(world.written);
    }
    void TearDown() override { DYNLIB::release_registrations(); }

    // The player's entries as kind/strength, in order.
    std::string entries() const
    {
        std::string text;
        for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = player->get_relationship(i);
            text += (text.empty() ? "" : " ") + std::to_string(entry->kind) + "/" + std::to_string(entry->level);
        }
        return text;
    }

    // To noon of the date.
    void run_to(HEADLESS_GAME &driver, const QV_SHORT_DATE &date)
    {
        const QV_SHORT_DATE today(get_database()->get_current_date());
        ASSERT_TRUE(driver.continue_days(date.get_days_since(today))) << driver.get_failure();
        ASSERT_EQ(get_database()->get_current_date().get_value(), at(date, 1200).get_value());
    }

    // A club of the test nation, run by a human, with a player of its own who was made
    // four promises.
    void add_player_with_promises(NATION *nation)
    {
        DATABASE *database = get_database();
        const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
        for (int32_t i = 0; !team && i < clubs->get_count(); ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            if (club && club->get_nation() == nation)
                team = dynamic_cast<TEAM *>(club->get_first_team());
        }
        ASSERT_NE(team, nullptr);
        human = enrol_new_human(*humans);
        ASSERT_NE(human, nullptr);
        human->set_club_team(team);
        team->set_manager(human);

        player = new ACTUAL_PLAYER;
        RANDOM random(RANDOM_SEED(1, 77));
        player->set_default_data(random);
        ASSERT_TRUE(database->add_person(player));
        contract = create_contract(contract_kinds::full);
        contract->set_employer(team->get_owner());
        contract->set_squad_status(2);
        // A contract that runs beyond the test: one without an end date is reviewed every
        // fortnight and, once the broken promise leaves him unhappy, he would be let go.
        contract->end_date = day(30, 6, 2006);
        player->add_contract(contract);
        player->set_club_team(team);
        player->set_club_job(1);
        STORED_REFERENCE<PLAYER> listed;
        listed.set(player);
        team->get_players().add(listed);
        for (const uint8_t kind : {60, 61, 62, 63}) {
            RELATIONSHIP promise;
            promise.kind = kind;
            promise.target_type = relationship_targets::team;
            promise.level = static_cast<int8_t>(kind == promise_kinds::form_contract ? 5 : 0);
            promise.set_target(team);
            ASSERT_TRUE(player->add_relationship(promise));
        }
    }

    TINY_WORLD world;
    std::optional<HUMAN_NON_PLAYERS> humans;
    std::optional<MARKERS_ONLY_MEDIA> media;
    TEAM *team = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

TEST_F(PromiseSeason, PromisesAreRecalledAndJudgedOnTheDaysOfTheSeasonsEndAndStart)
{
    HEADLESS_GAME driver(world.program.string());
    const QV_SHORT_DATE start = day(15, 4, 2002);
    ASSERT_TRUE(driver.create_new_game({{world_ids::test_nation_code, true, -1}}, &start)) << driver.get_failure();
    humans.emplace();
    media.emplace();
    ASSERT_NE(get_morale_manager(), nullptr);
    NATION *nation = nullptr;
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; !nation && i < nations->get_count(); ++i) {
        auto *candidate = dynamic_cast<NATION *>(nations->get_record(i));
        if (candidate && candidate->three_letter_code.equals(world_ids::test_nation_code))
            nation = candidate;
    }
    ASSERT_NE(nation, nullptr);
    const RULE_GROUP *group = nation->get_rule_group();
    ASSERT_NE(group, nullptr);
    // The season of 2002-03: its dates are of other years than the days they fire on.
    const QV_SHORT_DATE end = group->get_season_end();
    const QV_SHORT_DATE season_start = group->get_season_start();
    ASSERT_EQ(end.get_value(), day(20, 5, 2003).get_value());
    ASSERT_EQ(season_start.get_value(), day(20, 8, 2002).get_value());
    ASSERT_NO_FATAL_FAILURE(add_player_with_promises(nation));
    ASSERT_EQ(entries(), "60/0 61/5 62/0 63/0");

    // 30 days before the season's end: the first-team promise falls due.
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(20, 4, 2002)));
    EXPECT_EQ(entries(), "60/0 61/5 62/0 63/0");
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(21, 4, 2002)));
    EXPECT_EQ(entries(), "60/0 61/5 62/0 63/0 39/39 85/30");

    // The season's end: it is broken.
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(20, 5, 2002)));
    EXPECT_EQ(contract->get_happiness_low() & 0x8, 0u);
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(21, 5, 2002)));
    EXPECT_EQ(entries(), "60/0 61/5 62/0 39/39 85/30 39/47 2/50");
    EXPECT_EQ(contract->get_happiness_low() & 0x8, 0x8u);
    // Temperament 10: a dislike of his manager of at least 50.
    EXPECT_GE(player->get_relation_level_kind2(human), 50);

    // 30 days before the next season: the sale and the contract fall due.
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(20, 7, 2002)));
    EXPECT_EQ(entries(), "60/0 61/5 62/0 39/39 85/30 39/47 2/50");
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(22, 7, 2002)));
    EXPECT_EQ(entries(), "60/0 61/5 62/0 39/39 85/30 39/47 2/50 39/37 39/38");

    // The season's start: both are broken; the promise for good form runs on.
    ASSERT_NO_FATAL_FAILURE(run_to(driver, day(21, 8, 2002)));
    EXPECT_EQ(entries(), "61/5 39/39 85/30 39/47 2/50 39/37 39/38 39/46 39/48");
}

} // namespace
