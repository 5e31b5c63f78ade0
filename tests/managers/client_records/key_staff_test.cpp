// A team's key staff list: built in its fixed order on the game side, streamed, and
// rebuilt on the screen side in the same order.
#include "managers/client_records/key_staff.h"

#include "../finance/finance_world.h"

#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/message.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A job code handed to hire in the same way as the job_codes values, with no side, since the post
// belongs to the club as a whole.
constexpr uint8_t director = 6;

// Reduces a list to its person pointers, so one vector comparison checks both length and order. It
// also works after a round trip, because the persons read are expected to be the very objects of
// this world.
std::vector<PERSON *> persons_of(const KEY_STAFF_LIST &list)
{
    std::vector<PERSON *> found;
    for (int32_t i = 0; i < list.get_count(); ++i)
        found.push_back(list.get(i)->person);
    return found;
}

class KeyStaff : public testing::Test
{
protected:
    KeyStaff()
    {
        club = world.add_club(3000, 1000000);
        first = dynamic_cast<TEAM *>(club->get_teams().get(0));
    }

    // The owner may be a club or a nation, and side is null for board posts. The person enters the
    // persons table under a fresh id, which lets a streamed entry lead back to the same object.
    ACTUAL_NON_PLAYER *hire(TEAM_CONTAINER *owner, uint8_t job, TEAM_BASE *side)
    {
        auto *person = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, person, world.next_id++);
        EXPECT_TRUE(owner->add_person(person, job, side, nullptr, 255));
        return person;
    }

    // Hands back a new list that the caller must delete. The at_end check makes sure the reader
    // took in every byte the writer produced.
    static KEY_STAFF_LIST *round_trip(const KEY_STAFF_LIST &list)
    {
        QVOS_MSG message;
        EXPECT_TRUE(list.pack(message));
        message.seek(0);
        auto *read = new KEY_STAFF_LIST;
        EXPECT_TRUE(read->unpack(message));
        EXPECT_TRUE(message.at_end());
        return read;
    }

    finance_test::FINANCE_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
};

} // namespace

TEST_F(KeyStaff, TheOrderReadEqualsTheOrderBuilt)
{
    // Hired out of order: the list puts the board first and the scouts last, and the
    // assistant before the coach hired ahead of him.
    ACTUAL_NON_PLAYER *scout = hire(club, job_codes::scout, first);
    ACTUAL_NON_PLAYER *coach = hire(club, job_codes::coach, first);
    ACTUAL_NON_PLAYER *physio = hire(club, job_codes::physiotherapist, first);
    ACTUAL_NON_PLAYER *assistant = hire(club, job_codes::assistant_manager, first);
    ACTUAL_NON_PLAYER *manager = hire(club, job_codes::manager, first);
    ACTUAL_NON_PLAYER *board = hire(club, director, nullptr);
    ACTUAL_NON_PLAYER *chairman = hire(club, job_codes::chairman, nullptr);
    // The expected order is nearly the reverse of the hiring order, so a list that merely kept the
    // order of hiring would fail.
    const std::vector<PERSON *> expected = {chairman, board, manager, assistant, coach, physio, scout};

    KEY_STAFF_LIST list;
    ASSERT_TRUE(list.fill(first));
    ASSERT_EQ(persons_of(list), expected);
    // Counting from 0, the chairman, the director and the manager come before the assistant, which
    // puts him at index 3.
    EXPECT_EQ(list.get(3)->job, job_codes::assistant_manager);
    KEY_STAFF_LIST *read = round_trip(list);
    EXPECT_EQ(persons_of(*read), expected);
    for (int32_t i = 0; i < read->get_count(); ++i) {
        // Matching persons alone would not show that the rest of an entry travelled, so the job
        // and the number of ratings are compared as well.
        EXPECT_EQ(read->get(i)->job, list.get(i)->job) << i;
        EXPECT_EQ(read->get(i)->ratings.get_count(), KEY_STAFF_ENTRY::rating_count) << i;
    }
    delete read;

    // A national side lists its manager and staff, never a club's board or scouts.
    auto *national = new TEAM(TEAM_BASE::first_team, world.nation, 1);
    world.nation->get_teams().add(national);
    world.add(table_ids::teams, national, world.next_id++);
    ACTUAL_NON_PLAYER *national_coach = hire(world.nation, job_codes::coach, national);
    ACTUAL_NON_PLAYER *national_manager = hire(world.nation, job_codes::manager, national);
    // The list still holds the club's seven entries here; expecting exactly two shows that fill
    // replaces what was there.
    ASSERT_TRUE(list.fill(national));
    EXPECT_EQ(persons_of(list), (std::vector<PERSON *>{national_manager, national_coach}));
}

TEST_F(KeyStaff, AContractTravelsWithItsTermsAndNoContractWithTheDefaults)
{
    ACTUAL_NON_PLAYER *manager = hire(club, job_codes::manager, first);
    ACTUAL_NON_PLAYER *coach = hire(club, job_codes::coach, first);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club);
    contract->weekly_wage = 4500;
    contract->full_time = 1;
    contract->end_date = QV_SHORT_DATE(30, 5, 2005, 0);
    manager->add_contract(contract);
    // This flag is what the entry reports as board_ratings: 1 for the manager, 0 for the coach,
    // who is hired without it.
    manager->set_flags(person_flags::set_at_new_game);

    KEY_STAFF_LIST list;
    ASSERT_TRUE(list.fill(first));
    KEY_STAFF_LIST *read = round_trip(list);
    // Stops the test before get(0) and get(1) if the count is wrong. Both entries are references
    // into the list, which is why it is deleted only at the end.
    ASSERT_EQ(read->get_count(), 2);
    const KEY_STAFF_ENTRY &hired = *read->get(0);
    EXPECT_EQ(hired.wage, 4500);
    // The contract's full_time value of 1 arrives as contract_kind 1, while 0 stands for no
    // contract at all.
    EXPECT_EQ(hired.contract_kind, 1);
    EXPECT_EQ(hired.contract_end.get_year(), 2005);
    EXPECT_EQ(hired.board_ratings, 1);
    const KEY_STAFF_ENTRY &unsigned_coach = *read->get(1);
    EXPECT_EQ(unsigned_coach.person, coach);
    EXPECT_EQ(unsigned_coach.wage, 0);
    EXPECT_EQ(unsigned_coach.contract_kind, 0);
    EXPECT_EQ(unsigned_coach.board_ratings, 0);
    // The end date an entry carries when there is no contract; it is compared by year and by day
    // of the year.
    const QV_SHORT_DATE none(1, 0, 1900, 0);
    EXPECT_EQ(unsigned_coach.contract_end.get_year(), none.get_year());
    EXPECT_EQ(unsigned_coach.contract_end.get_day_of_year(), none.get_day_of_year());
    delete read;
}

TEST_F(KeyStaff, ListsOfEveryLengthTheCountByteHoldsComeBack)
{
    KEY_STAFF_LIST empty;
    QVOS_MSG message;
    ASSERT_TRUE(empty.pack(message));
    ASSERT_EQ(message.get_length(), 1);
    // An empty list is this one byte, which is -1 when taken as signed, so it must not be read as
    // a count of 255.
    EXPECT_EQ(message.get_body()[0], 0xFF);
    message.seek(0);
    KEY_STAFF_LIST read;
    // The entry put in beforehand must be gone after reading, so even an empty stream has to clear
    // the list.
    read.add(new KEY_STAFF_ENTRY);
    ASSERT_TRUE(read.unpack(message));
    EXPECT_EQ(read.get_count(), 0);

    // Past 128 entries the count byte reads as negative when taken as signed.
    for (const int32_t count : {1, 129, KEY_STAFF_LIST::max_entries}) {
        KEY_STAFF_LIST list;
        for (int32_t i = 0; i < count; ++i) {
            auto *entry = new KEY_STAFF_ENTRY;
            // Each wage equals its index, so the last entry must come back with count - 1, for
            // example 128 in a list of 129.
            entry->wage = i;
            list.add(entry);
        }
        KEY_STAFF_LIST *back = round_trip(list);
        ASSERT_EQ(back->get_count(), count);
        EXPECT_EQ(back->get(count - 1)->wage, count - 1);
        delete back;
    }
    KEY_STAFF_LIST too_long;
    // The <= makes the list one entry longer than the limit, and pack has to refuse it instead of
    // writing a count that does not fit.
    for (int32_t i = 0; i <= KEY_STAFF_LIST::max_entries; ++i)
        too_long.add(new KEY_STAFF_ENTRY);
    QVOS_MSG refused;
    EXPECT_FALSE(too_long.pack(refused));
}

TEST_F(KeyStaff, ACutStreamKeepsTheEntriesReadAndTooManyRatingsFail)
{
    KEY_STAFF_LIST list;
    for (int32_t i = 0; i < 3; ++i) {
        auto *entry = new KEY_STAFF_ENTRY;
        entry->wage = 100 + i;
        list.add(entry);
    }
    QVOS_MSG whole;
    ASSERT_TRUE(list.pack(whole));
    QVOS_MSG cut;
    // Entries are written from the last to the first, so the missing byte belongs to the one with
    // wage 100. Reading takes 102, then 101 in front of it, and fails on 100, which leaves 101 at
    // index 0 and 102 at index 1.
    cut.write_bytes(whole.get_body(), whole.get_length() - 1);
    cut.seek(0);
    KEY_STAFF_LIST read;
    EXPECT_FALSE(read.unpack(cut));
    // The last two were written first.
    ASSERT_EQ(read.get_count(), 2);
    EXPECT_EQ(read.get(0)->wage, 101);
    EXPECT_EQ(read.get(1)->wage, 102);

    KEY_STAFF_ENTRY rated;
    // Adds one rating more than rating_count. Packing still succeeds, so the limit is enforced
    // when the entry is read.
    for (int32_t i = 0; i <= KEY_STAFF_ENTRY::rating_count; ++i)
        rated.ratings.add(static_cast<uint8_t>(i));
    QVOS_MSG message;
    ASSERT_TRUE(rated.pack(message));
    message.seek(0);
    KEY_STAFF_ENTRY back;
    EXPECT_FALSE(back.unpack(message));
}
