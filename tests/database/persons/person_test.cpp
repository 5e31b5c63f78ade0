/*
 * Checks what persons answer about themselves without any stream: which casts and kind questions
 * succeed, how job codes, names and contracts behave, and how ages and days at a club are counted.
 * Persons mostly come from create_person by type code, and tables of cases hold the expected
 * answers. The answers that depend on today's date read it from the DATABASE alive in the test, so
 * that object has to exist and be given its date before they are asked. The last tests send
 * process events through the database and watch which persons drop their links to removed records.
 */
#include "database/persons/person.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_name.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "named_person.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

namespace {

// Which casts answer, in the order actual person, actual player, actual non-player,
// player, non-player, human, virtual player, official, retired, client.
std::string casts_of(PERSON *person)
{
    std::string answers;
    // The position of a character carries its meaning, so a cast added or moved here shifts every
    // expected string in the tests. Kind 1, for example, gives "1.1.1.....": actual person, actual
    // non-player and non-player answer, the other seven casts return null.
    for (const bool answered :
         {PERSON::as_actual_person(person) != nullptr, PERSON::as_actual_player(person) != nullptr,
          PERSON::as_actual_non_player(person) != nullptr, PERSON::as_player(person) != nullptr,
          PERSON::as_non_player(person) != nullptr, PERSON::as_human_non_player(person) != nullptr,
          PERSON::as_virtual_player(person) != nullptr, PERSON::as_official(person) != nullptr,
          PERSON::as_retired_person(person) != nullptr, PERSON::as_client_person(person) != nullptr})
        answers += answered ? '1' : '.';
    return answers;
}

// Which kind questions answer true, in the order player, non-player, human, virtual,
// retired, youth, official.
std::string kinds_of(const PERSON &person)
{
    std::string answers;
    for (const bool answered :
         {person.is_player(), person.is_non_player(), person.is_human(), person.is_virtual(),
          person.is_retired(), person.is_youth(), person.is_official()})
        answers += answered ? '1' : '.';
    return answers;
}

} // namespace

TEST(PersonKinds, AnswerTheCastsAndKindQuestionsOfTheirPlaceInTheClassTree)
{
    // The two strings are independent views of a kind and need not agree. Kind 8 counts as a
    // player in both, yet its second cast is a dot, because it is no actual player; its youth
    // answer shows only in the second string. Kind 3 is the one that answers as player and
    // non-player at once.
    const struct
    {
        int8_t code;
        const char *casts;
        const char *kinds;
    } cases[] = {
        {1, "1.1.1.....", ".1....."}, {2, "11.1......", "1......"}, {3, "11111.....", "11....."},
        {4, "1......1..", "......1"}, {5, "........1.", "....1.."}, {6, "....1.....", ".1.1..."},
        {7, "...1..1...", "1..1..."}, {8, "1..1......", "1....1."}, {9, "1.1.11....", ".11...."},
    };
    for (const auto &c : cases) {
        std::unique_ptr<PERSON> person(create_person(c.code));
        ASSERT_TRUE(person) << int(c.code);
        EXPECT_EQ(casts_of(person.get()), c.casts) << "kind " << int(c.code);
        EXPECT_EQ(kinds_of(*person), c.kinds) << "kind " << int(c.code);
        EXPECT_EQ(PERSON::as_person(person.get()), person.get());
        // The kinds' own getters reach the very part the full cast does.
        EXPECT_EQ(PERSON::as_actual_person(person.get()), dynamic_cast<ACTUAL_PERSON *>(person.get()));
        // For a kind without the part both sides are null, so the comparison also proves that the
        // getter does not answer where the full cast fails.
        EXPECT_EQ(PERSON::as_non_player(person.get()), dynamic_cast<NON_PLAYER *>(person.get()));
    }
    // The client person has no code from one to nine, so it is built directly. It is still a
    // PERSON, but every kind question must be false for it.
    CLIENT_PERSON client;
    EXPECT_EQ(casts_of(&client), ".........1");
    EXPECT_EQ(kinds_of(client), ".......");
    // The casts take a null person and give null back, so callers may cast first and test the
    // result once.
    EXPECT_EQ(casts_of(nullptr), "..........");
    EXPECT_EQ(PERSON::as_person(nullptr), nullptr);
}

TEST(PersonKinds, OnlyCodesOneToNineMakeAPerson)
{
    // The list takes the neighbours on both sides of the valid range, a negative code and the
    // largest int8_t. An unknown code gives null rather than a default kind, so a caller has to
    // check the result before using it.
    for (const int8_t code : {0, 10, 11, 12, -1, 127})
        EXPECT_EQ(create_person(code), nullptr) << int(code);
}

TEST(PersonKinds, TheCastsReachTheOnePersonPartOfAKindBuiltFromSeveralParts)
{
    std::unique_ptr<PERSON> person(create_person(person_kinds::actual_player_and_non_player));
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person.get());
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person.get());
    ASSERT_TRUE(player && staff);
    // With two separate PERSON parts these addresses would differ, and an index or flag set
    // through the player side would be missing on the staff side. Comparing after the upcast
    // matters, since the player and staff pointers themselves may point at different places in the
    // object.
    EXPECT_EQ(static_cast<PERSON *>(player), person.get());
    EXPECT_EQ(static_cast<PERSON *>(staff), person.get());
    EXPECT_EQ(static_cast<ACTUAL_PERSON *>(player), static_cast<ACTUAL_PERSON *>(staff));
}

TEST(JobCodes, TellManagersByTheRoleAndPlayersByBitZero)
{
    // The two questions are independent: 17 is a manager and, with bit zero set, also a player,
    // while 16 is only a manager and 3 only a player. 14 and 20 lie outside the manager codes 16
    // to 19, and 0 is neither.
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
    // Either condition is enough. "St. Ives" is long but holds a full stop, "J" has none but is a
    // single character, and the empty name counts as short. "Jo" shows that two letters without a
    // stop are already a full name.
    const struct
    {
        const char *text;
        bool abbreviation;
    } cases[] = {{"", true}, {"J", true}, {"J.", true}, {"St. Ives", true}, {"Jo", false}, {"Aldwyn", false}};
    for (const auto &c : cases) {
        PERSON_NAME name;
        name.set_text(RAW_STRING(c.text));
        EXPECT_EQ(name.is_abbreviated(), c.abbreviation) << c.text;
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
    // The new contract goes into slot 0, where the old one stood, instead of to the end. The count
    // stays at two and the other contract keeps its index.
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

TEST(PersonAnswers, PersonsWithoutRealDataGiveTheBaseAnswers)
{
    for (const int8_t code :
         {person_kinds::retired_person, person_kinds::virtual_non_player, person_kinds::virtual_player}) {
        std::unique_ptr<PERSON> person(create_person(code));
        // The date of someone without real data is the default one, day 0 of 1900, which is 1
        // January since days of the year count from zero.
        const QV_SHORT_DATE birth = person->get_date_of_birth();
        EXPECT_EQ(birth.get_day_of_year(), 0) << int(code);
        EXPECT_EQ(birth.get_year(), 1900) << int(code);
        EXPECT_EQ(person->get_nationality(), nullptr);
        EXPECT_EQ(person->get_club_team(), nullptr);
        // No DATABASE exists in this test, so the null date must not lead to a lookup of the
        // game's date here, unlike for a real player.
        EXPECT_EQ(person->get_age(nullptr), 0);
        EXPECT_EQ(person->get_days_at_club(false), 400) << int(code);
        EXPECT_EQ(person->get_days_at_club(true), 400) << int(code);
        EXPECT_EQ(person->get_language_level(nullptr, false), 5);
        EXPECT_EQ(person->get_squad_status_at(nullptr), 0);
        EXPECT_EQ(person->get_value_to_club(0x40, 0x5982, nullptr, nullptr, nullptr, -1, 0), 0);
        for (const uint8_t attribute :
             {person->get_attribute_1(), person->get_attribute_2(), person->get_attribute_3(),
              person->get_attribute_4(), person->get_attribute_5(), person->get_attribute_6(),
              person->get_attribute_7(), person->get_kind_attribute()})
            EXPECT_EQ(attribute, 0) << int(code);
        // Setting an attribute he cannot hold changes nothing.
        person->set_attribute_1(12);
        EXPECT_EQ(person->get_attribute_1(), 0);
    }

    const struct
    {
        int8_t code;
        const char *label;
    } labels[] = {{person_kinds::retired_person, "Retired player"},
                  {person_kinds::virtual_non_player, "Virtual non player"},
                  {person_kinds::virtual_player, "Virtual non player"},
                  {person_kinds::actual_player, "(was)"}};
    for (const auto &c : labels) {
        std::unique_ptr<PERSON> person(create_person(c.code));
        // The label starts with a known text so that a kind that leaves it alone can be told from
        // one that writes to it. The actual player is the kind expected to leave it.
        RAW_STRING label("(was)");
        person->get_label_text(label);
        EXPECT_STREQ(label.get_text(), c.label) << int(c.code);
    }
}

TEST(PersonAnswers, ARealPersonWithoutAContractAtTheTeamHasSquadStatusSeven)
{
    // These are the kinds that answer the actual person cast. The remaining codes 5, 6 and 7 give
    // 0 to the same question, so 7 and 0 must not be treated as the same answer.
    for (const int8_t code : {1, 2, 3, 4, 8, 9}) {
        std::unique_ptr<PERSON> person(create_person(code));
        EXPECT_EQ(person->get_squad_status_at(nullptr), 7) << int(code);
    }
}

TEST(PersonAnswers, ALinkOpensThePersonAndAsksForHisActions)
{
    std::unique_ptr<PERSON> person(create_person(person_kinds::actual_player));
    // The index has to be set before the properties are asked for, because the link names the
    // person by this number and not by a pointer.
    person->set_index(42);
    PROPERTY_LIST properties;
    ASSERT_TRUE(person->get_link_properties(properties, 0));
    ASSERT_EQ(properties.get_count(), 2);

    const struct
    {
        uint32_t key;
        uint32_t action;
    } events[] = {{0x636C6B65u /* clke */, 0x4C494E4Bu /* LINK */},
                  {0x636F6E78u /* conx */, 0x47455441u /* GETA */}};
    // Each key is four characters packed into 32 bits, the first in the highest byte. Both events
    // have the same shape and differ only in the action they carry, and the person's index is read
    // as a signed long, unlike the other values.
    for (const auto &e : events) {
        const PROPERTY_LIST &event = properties.get_value(e.key).get_property_list();
        EXPECT_EQ(event.get_value(0x65766964u /* evid */).get_unsigned_long(), 0x6163746Eu /* actn */);
        EXPECT_EQ(event.get_value(0x6163746Eu /* actn */).get_unsigned_long(), e.action);
        EXPECT_EQ(event.get_value(0x70657273u /* pers */).get_long(), 42);
        EXPECT_EQ(event.get_value(0x65767467u /* evtg */).get_unsigned_long(), 0x7363726Eu /* scrn */);
    }
}

TEST(PersonAnswers, AgeChangesOnTheBirthdayOfTheCalendar)
{
    DATABASE database;
    // Days count from one but months from zero, so date(29, 1, 1980) is 29 February and date(19,
    // 6, 1980) is 19 July.
    const auto date = [](int day, int month, uint16_t year) {
        QV_SHORT_DATE d;
        d.set_date(day, month, year, 0);
        return d;
    };
    // Comparing days of the year would go wrong after February. Someone born on 1 March 1980 has
    // day 60, and 1 March 1998 is day 59, which would make him 17 on his 18th birthday. A birthday
    // on 29 February is reached on 1 March in a common year.
    const struct
    {
        QV_SHORT_DATE born;
        QV_SHORT_DATE on;
        uint8_t age;
    } cases[] = {
        {date(19, 6, 1980), date(18, 6, 1999), 18}, // the day before his 19th birthday
        {date(19, 6, 1980), date(19, 6, 1999), 19},
        {date(1, 2, 1980), date(1, 2, 1998), 18}, // 1 March: day 60 of a leap year, 59 after
        {date(1, 2, 1980), date(28, 1, 1998), 17},
        {date(29, 1, 1980), date(28, 1, 1981), 0}, // 29 February
        {date(29, 1, 1980), date(1, 2, 1981), 1},
        {date(29, 1, 1980), date(29, 1, 1984), 4},
        {date(2, 0, 1980), date(1, 0, 1990), 9},
        {date(2, 0, 1980), date(2, 0, 1990), 10},
        {date(5, 3, 2001), date(4, 3, 2001), 0}, // not born yet
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER player;
        player.set_date_of_birth(c.born);
        EXPECT_EQ(player.get_age(&c.on), c.age) << c.born.get_year() << "/" << c.born.get_day_of_year()
                                                << " on " << c.on.get_year() << "/" << c.on.get_day_of_year();
    }

    // Every pair of days of leap and common years, days outside their year among them: the
    // age is the years between less one while the month and the day of the month come before
    // the birthday's.
    const uint16_t years[] = {1980, 1981, 2000, 2100};
    ACTUAL_PLAYER walked;
    for (const uint16_t born_year : years)
        for (const uint16_t on_year : years) {
            for (int16_t born_day = -1; born_day <= 367; ++born_day)
                for (int16_t on_day = -1; on_day <= 367; ++on_day) {
                    const QV_SHORT_DATE born(born_day, born_year);
                    const QV_SHORT_DATE on(on_day, on_year);
                    // The subtraction is signed because the walk also pairs a birth with an
                    // earlier year: born in 2100 and asked in 1980 gives -120, which the clamp
                    // below turns into 0.
                    int32_t expected = int32_t(on_year) - born_year;
                    if (on.get_month() < born.get_month() ||
                        (on.get_month() == born.get_month() && on.get_day_of_month() < born.get_day_of_month()))
                        --expected;
                    walked.set_date_of_birth(born);
                    // The age is held in eight bits, hence the upper limit of 255, though the
                    // widest gap here is 120 years. An ASSERT stops at the first wrong pair, where
                    // an EXPECT could print a message for each of about two million.
                    ASSERT_EQ(walked.get_age(&on), std::clamp(expected, 0, 255))
                        << born_year << "/" << born_day << " on " << on_year << "/" << on_day;
                }
        }

    // Without a date, the game's date.
    ACTUAL_PLAYER player;
    player.set_date_of_birth(date(19, 6, 1980));
    QV_DATE today;
    today.set_date_and_time(1500, 19, 6, 2003, 0);
    database.set_current_date(today);
    // The player was never handed the database, so the null date makes him find the current one
    // himself. The game's date is exactly his birthday, so the full 23 years count.
    EXPECT_EQ(player.get_age(nullptr), 23);
}

TEST(PersonAnswers, DaysAtTheClubCountToTheGameDateAndSaturate)
{
    DATABASE database;
    QV_DATE today;
    today.set_date_and_time(1500, 1, 2, 2004, 0); // 1 March 2004
    database.set_current_date(today);
    // The result is a 16-bit number and stops at its limits instead of wrapping. From 1900 to 2004
    // is about 38,000 days, above 32767, and a joining date in 2100 lies about 35,000 days ahead,
    // below -32768. For 1 March 2003 the count is 306 days to the year's end plus 60, which is
    // 366.
    const struct
    {
        QV_SHORT_DATE joined;
        int16_t exact;
        int16_t approximate;
    } cases[] = {
        {QV_SHORT_DATE(0, 2004), 60, 60},    // 1 January, a leap year
        {QV_SHORT_DATE(59, 2003), 366, 366}, // 1 March a year before
        {QV_SHORT_DATE(), 32767, 32767},     // never set: 1 January 1900
        {QV_SHORT_DATE(0, 2100), -32768, -32768},
    };
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER staff;
        staff.set_club_team_date(c.joined);
        EXPECT_EQ(staff.get_days_at_club(false), c.exact) << c.joined.get_year();
        EXPECT_EQ(staff.get_days_at_club(true), c.approximate) << c.joined.get_year();
    }
}

TEST(PersonAnswers, ThePersonRemovedBroadcastMakesEveryPersonForgetRemovedRecords)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    auto *first = new NAMED_PERSON("Ab", nullptr, nullptr);
    auto *second = new NAMED_PERSON("Cd", nullptr, nullptr);
    // Slot 1 stays empty, so the walk over the persons has to pass a gap to reach the second one.
    persons->set_record(first, 0, true);
    persons->set_record(second, 2, true);

    // An event of another kind must not start the walk, even with persons in the table.
    database.receive_process_event(process_events::clock_tick, nullptr);
    EXPECT_EQ(first->relation_purges + first->link_purges, 0);

    // Nothing names a removed record: there is nothing to forget, and no one is asked.
    database.receive_process_event(process_events::person_removed, nullptr);
    EXPECT_EQ(first->relation_purges + first->link_purges, 0);

    // A record that leaves its table while a link may name it.
    auto gone = std::make_unique<DATABASE_RECORD>();
    // The record is never put in a table. Going from a valid index to -1 is what marks it as
    // removed while the object itself still lives.
    gone->set_index(5);
    gone->set_index(-1);
    database.receive_process_event(process_events::person_removed, nullptr);
    for (const NAMED_PERSON *person : {first, second}) {
        EXPECT_EQ(person->relation_purges, 1);
        EXPECT_EQ(person->link_purges, 1);
    }
    // Once it is gone, nothing can name it.
    gone.reset();
    // The counter staying at 1 shows that destroying the record also ended the need for a walk;
    // otherwise each later broadcast would ask every person again.
    database.receive_process_event(process_events::person_removed, nullptr);
    EXPECT_EQ(first->relation_purges, 1);
}

TEST(PersonAnswers, APersonForgetsALinkToARecordNamedWhileRemovedAtTheNextRemoval)
{
    // A person linked to a record outside every table, and to a club side that leaves its
    // table after he joined it: the walk after a removal drops both.
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    auto *player = new ACTUAL_PLAYER;
    persons->set_record(player, 0, true);
    // This person never gets an index, so he counts as removed from the start. The need for a walk
    // arises when the relation names him, not from a change of index.
    ACTUAL_NON_PLAYER outside;
    player->raise_relation_kind1(&outside, 3);
    ASSERT_EQ(player->get_relationship_count(), 1);
    database.receive_process_event(process_events::person_removed, nullptr);
    EXPECT_EQ(player->get_relationship_count(), 0);

    TEAM side;
    side.set_index(4);
    player->set_club_team(&side);
    database.receive_process_event(process_events::person_removed, nullptr);
    // The side still has index 4, so the broadcast must leave this link alone: only links to
    // records without a place are dropped.
    EXPECT_EQ(player->get_club_team(), &side);
    // The link is taken away by the next broadcast, and the event for a removed person serves for
    // a club side too. The side has to outlive that broadcast, since the player points to it until
    // then.
    side.set_index(-1);
    database.receive_process_event(process_events::person_removed, nullptr);
    EXPECT_EQ(player->get_club_team(), nullptr);
}
