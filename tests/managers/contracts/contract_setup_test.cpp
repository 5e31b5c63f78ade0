// A new game's contracts: open joining dates, contracts about to end or started long ago
// get dates drawn from the game's seed, and a boy's contract runs on; a generated world's
// club players begin under the contracts it gave them.
#include "contract_world.h"

#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_builder.h"
#include "tools/world_builder/world_manifest.h"

#include <gtest/gtest.h>

#include <map>

using namespace contract_test;

namespace {

// The world's dates after the set-up, for a world started today: a player with no joining
// date, one whose contract ends in 30 days and began in 1975, and a boy of 16.
struct SET_UP
{
    QV_SHORT_DATE joined;
    QV_SHORT_DATE ending_end;
    QV_SHORT_DATE ending_start;
    QV_SHORT_DATE boy_end;
};

SET_UP set_up_world()
{
    CONTRACT_WORLD world;
    QV_DATE start = world.database.get_current_date();
    world.database.set_game_start_date(start);
    OFFER_PLAYER *newcomer = world.add_player(24);
    newcomer->set_club_team_date(QV_SHORT_DATE(0, 1900));
    OFFER_PLAYER *ending = world.add_player(28, 2, 1000, 30);
    ending->set_club_team_date(world.today().subtract_days(1000));
    ending->get_main_contract()->start_date = QV_SHORT_DATE(100, 1975);
    OFFER_PLAYER *boy = world.add_player(16, 6, 100, 30);
    boy->set_club_team_date(world.today().subtract_days(100));
    world.contracts.setup_new_game();
    return {newcomer->get_club_team_date(), ending->get_main_contract()->get_end_date(),
            ending->get_main_contract()->get_start_date(), boy->get_main_contract()->get_end_date()};
}

} // namespace

TEST(ContractSetup, OpenAndPastDatesAreDrawnFromTheGamesSeed)
{
    const SET_UP first = set_up_world();
    CONTRACT_WORLD clock;
    const QV_SHORT_DATE today = clock.today();
    const int32_t joined_days = today.get_days_since(first.joined);
    EXPECT_GE(joined_days, 300);
    EXPECT_LE(joined_days, 899);
    // Without transfer rules contracts end and begin in June.
    EXPECT_EQ(first.ending_end.get_month(), 5);
    EXPECT_GE(first.ending_end.get_year(), today.get_year() + 1);
    EXPECT_LE(first.ending_end.get_year(), today.get_year() + 5);
    EXPECT_LE(first.ending_end.get_day_of_month(), 28);
    EXPECT_EQ(first.ending_start.get_month(), 5);
    EXPECT_GE(first.ending_start.get_year(), today.get_year() - 5);
    EXPECT_LE(first.ending_start.get_year(), today.get_year() - 1);
    // Still 16 three months on: no end date.
    EXPECT_EQ(first.boy_end.get_year(), 1900);

    // One world and one start: the same game.
    const SET_UP again = set_up_world();
    EXPECT_EQ(again.joined.get_value(), first.joined.get_value());
    EXPECT_EQ(again.ending_end.get_value(), first.ending_end.get_value());
    EXPECT_EQ(again.ending_start.get_value(), first.ending_start.get_value());
}

namespace {

// A club player's contract as the world gives it.
struct WORLD_TERMS
{
    int32_t club;
    uint32_t end;
    int32_t wage;
};

// The club players' contracts of a built world, by the player's unique id.
std::map<int32_t, WORLD_TERMS> world_terms(const WORLD_BUILDER::OPTIONS &options)
{
    std::map<int32_t, WORLD_TERMS> terms;
    DATABASE built;
    if (!WORLD_BUILDER(options).build(built))
        return terms;
    const DATABASE_TABLE *persons = built.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
        if (actual && person->is_player() && person->get_club_team() && actual->get_contract_count() == 1) {
            const CONTRACT *contract = actual->get_contract(0);
            terms[person->get_unique_id()] = {contract->get_employer()->get_unique_id(),
                                              contract->get_end_date().get_value(), contract->weekly_wage};
        }
    }
    return terms;
}

} // namespace

// On the first morning of a game begun on the world's first day every club player is
// under the contract the world gave him: with his club, until the world's end date, at
// the world's wage. His squad status is the game's own by then: every computer club has
// reviewed its squad.
TEST(ContractSetup, TheWorldsClubPlayersBeginUnderTheContractsTheWorldGaveThem)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    // Built before the game's database takes its place among the processes.
    const std::map<int32_t, WORLD_TERMS> terms = world_terms(options);
    ASSERT_GT(terms.size(), 2000u);
    GENERATED_WORLD world(options);
    ASSERT_TRUE(world.written);

    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england =
        dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(world_ids::england));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    const QV_SHORT_DATE first_day(0, 2002);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 1}}, &first_day)) << driver.get_failure();

    const DATABASE *database = get_database();
    const QV_SHORT_DATE today(database->get_current_date());
    ASSERT_EQ(today.get_value(), first_day.get_value());
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    int32_t players = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        const auto given = person ? terms.find(person->get_unique_id()) : terms.end();
        if (!club || !person->is_player() || given == terms.end() || person->get_nationality() != england)
            continue;
        ++players;
        const CONTRACT *contract = person->get_main_contract();
        ASSERT_NE(contract, nullptr) << person->get_unique_id();
        EXPECT_EQ(contract->get_kind(), contract_kinds::full);
        ASSERT_NE(contract->get_employer(), nullptr) << person->get_unique_id();
        EXPECT_EQ(contract->get_employer()->get_unique_id(), given->second.club) << person->get_unique_id();
        // The one who begins on loan plays for the club that borrowed him.
        if (!person->get_latest_loan_or_trial_contract()) {
            EXPECT_EQ(contract->get_employer(), club) << person->get_unique_id();
        }
        EXPECT_EQ(contract->weekly_wage, given->second.wage) << person->get_unique_id();
        // A boy's contract runs to the youth side's age limit instead.
        if (person->get_age(&today) > 16) {
            EXPECT_EQ(contract->get_end_date().get_value(), given->second.end) << person->get_unique_id();
        }
        EXPECT_EQ(contract->get_start_date().get_value(), person->get_club_team_date().get_value());
    }
    EXPECT_GT(players, 1000);
}
