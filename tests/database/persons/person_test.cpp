#include "database/persons/person.h"

#include "database/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Which casts answer, in the order actual person, actual player, actual non-player,
// player, non-player, human, virtual player, official, retired, client.
std::string casts_of(PERSON *person)
{
    std::string answers;
    for (const bool answered :
         {PERSON::as_actual_person(person) != nullptr, PERSON::as_actual_player(person) != nullptr,
          PERSON::as_actual_non_player(person) != nullptr, PERSON::as_player(person) != nullptr,
          PERSON::as_non_player(person) != nullptr, PERSON::as_human_non_player(person) != nullptr,
          PERSON::as_virtual_player(person) != nullptr, PERSON::as_official(person) != nullptr,
          PERSON::as_retired_person(person) != nullptr, PERSON::as_client_person(person) != nullptr})
        answers += answered ? '1' : '.';
    return answers;
}

} // namespace

TEST(PersonKinds, AnswerTheCastsOfTheirPlaceInTheClassTree)
{
    const struct
    {
        int8_t code;
        const char *casts;
    } cases[] = {
        {1, "1.1.1....."}, {2, "11.1......"}, {3, "11111....."}, {4, "1......1.."}, {5, "........1."},
        {6, "....1....."}, {7, "...1..1..."}, {8, "1..1......"}, {9, "1.1.11...."},
    };
    for (const auto &c : cases) {
        std::unique_ptr<PERSON> person(create_person(c.code));
        ASSERT_TRUE(person) << int(c.code);
        EXPECT_EQ(casts_of(person.get()), c.casts) << "kind " << int(c.code);
        EXPECT_EQ(PERSON::as_person(person.get()), person.get());
        EXPECT_EQ(person->is_human(), c.code == 9) << int(c.code);
    }
    CLIENT_PERSON client;
    EXPECT_EQ(casts_of(&client), ".........1");
    EXPECT_EQ(casts_of(nullptr), "..........");
    EXPECT_EQ(PERSON::as_person(nullptr), nullptr);
}

TEST(PersonKinds, OnlyCodesOneToNineMakeAPerson)
{
    for (const int8_t code : {0, 10, 11, 12, -1, 127})
        EXPECT_EQ(create_person(code), nullptr) << int(code);
}

TEST(PersonKinds, TheCastsReachTheOnePersonPartOfAKindBuiltFromSeveralParts)
{
    std::unique_ptr<PERSON> person(create_person(person_kinds::actual_player_and_non_player));
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person.get());
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person.get());
    ASSERT_TRUE(player && staff);
    EXPECT_EQ(static_cast<PERSON *>(player), person.get());
    EXPECT_EQ(static_cast<PERSON *>(staff), person.get());
    EXPECT_EQ(static_cast<ACTUAL_PERSON *>(player), static_cast<ACTUAL_PERSON *>(staff));
}

TEST(JobCodes, TellManagersByTheRoleAndPlayersByBitZero)
{
    const struct
    {
        uint8_t job;
        bool manager;
        bool player;
    } cases[] = {
        {16, true, false}, {17, true, true},   {18, true, false},  {19, true, true},  {2, false, false},
        {3, false, true},  {14, false, false}, {20, false, false}, {0, false, false}, {1, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(job_is_manager(c.job), c.manager) << int(c.job);
        EXPECT_EQ(job_is_player(c.job), c.player) << int(c.job);
    }
}

TEST(PersonNames, AnInitialIsShortOrHoldsAFullStop)
{
    const struct
    {
        const char *text;
        bool abbreviation;
    } cases[] = {{"", true}, {"J", true}, {"J.", true}, {"St. Ives", true}, {"Jo", false}, {"Aldwyn", false}};
    for (const auto &c : cases) {
        PERSON_NAME name;
        name.set_text(RAW_STRING(c.text));
        EXPECT_EQ(name.is_abbreviation(), c.abbreviation) << c.text;
    }
}

TEST(PersonContracts, AReplacedContractTakesTheOldOnesPlace)
{
    ACTUAL_PLAYER player;
    CONTRACT *loan = new FULL_CONTRACT;
    CONTRACT *first = new FULL_CONTRACT;
    player.add_contract(first);
    player.add_contract(loan);
    CONTRACT *league = new LEAGUE_CONTRACT;
    player.replace_contract(league, first);
    ASSERT_EQ(player.get_contract_count(), 2);
    EXPECT_EQ(player.get_contract(0), league);
    EXPECT_EQ(player.get_contract(1), loan);
    EXPECT_EQ(league->get_contract_kind(), contract_kinds::league);
    // A contract that is not his changes nothing and stays the caller's.
    FULL_CONTRACT stranger;
    FULL_CONTRACT unused;
    player.replace_contract(&unused, &stranger);
    EXPECT_EQ(player.get_contract(0), league);
}
