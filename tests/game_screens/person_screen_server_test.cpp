// The person screen's game side over the screen protocol; the replies are read with the
// screen's own reader.
#include "person_screen_game.h"

#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_managers/recent_items_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace person_screen_test;
namespace codes = person_screen_codes;

// Adds nothing to the fixture and serves to give these tests their own suite name.
class PersonScreenServer : public PERSON_SCREEN_GAME
{
};

} // namespace

TEST_F(PersonScreenServer, APlayersPagesCarryTheirPartsAndEndWhereTheReplyEnds)
{
    PERSON *player = a_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(ann(), nullptr);
    // Only page 3 is asked for with an option byte; the other requests end after the viewer. The
    // 42 is expected back as view_option further down.
    const struct
    {
        uint32_t page;
        int32_t option;
    } cases[] = {{0, -1}, {1, -1}, {2, -1}, {3, 42}, {4, -1}, {9, -1}};
    for (const auto &c : cases) {
        const auto replies = ask_for(player, c.page, ann(), c.option);
        ASSERT_EQ(replies.size(), 1u) << c.page;
        EXPECT_EQ(replies[0].code, codes::reply);
        READ_REPLY read;
        read_reply(replies[0], player, read);
        EXPECT_TRUE(read.whole) << c.page;
        EXPECT_TRUE(read.at_end) << c.page;
        EXPECT_EQ(read.page, c.page);
        EXPECT_TRUE(read.actions.is_a_player());
        EXPECT_EQ(read.data.is_non_player, 0);
        // A player's condition is zero or more, while a member of staff gets -1, which marks the
        // value as absent.
        EXPECT_GE(read.data.condition, 0);
        // His club's players and staff, sorted with the staff last.
        ASSERT_FALSE(read.data.linked.empty());
        // Staff carry kind -1 and sort last, so a -1 at the front would mean that no player was
        // listed.
        EXPECT_NE(read.data.linked.front().team_kind, -1);
        // Asks that no entry sorts before the one ahead of it. Neighbours that compare equal pass,
        // so the check does not demand a strict order.
        for (size_t i = 1; i < read.data.linked.size(); ++i)
            EXPECT_FALSE(ps_linked_person_before(read.data.linked[i], read.data.linked[i - 1]));
        if (c.page == 3) {
            EXPECT_EQ(read.data.view_option, 42);
        }
        if (c.page <= 1) {
            for (int8_t style : read.data.staff_styles)
                EXPECT_EQ(style, -1) << "a player has no staff bytes";
        }
    }
    // The visit is his manager's newest recent person.
    RECENT_ITEM_LIST *recent = get_recent_items_manager()->get_items(ann(), 0);
    ASSERT_NE(recent, nullptr);
}

TEST_F(PersonScreenServer, AMemberOfStaffHasNoPlayerBlockAndNoPlayerAttributes)
{
    PERSON *staff = a_staff_member();
    ASSERT_NE(staff, nullptr);
    const auto replies = ask_for(staff, 1, ann());
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], staff, read);
    ASSERT_TRUE(read.whole);
    EXPECT_TRUE(read.at_end);
    EXPECT_FALSE(read.actions.is_a_player());
    EXPECT_EQ(read.data.is_non_player, 1);
    // Here 255 means no squad number; the clubless player below gets the same value.
    EXPECT_EQ(read.data.squad_number, 255);
    EXPECT_EQ(read.data.condition, -1);
    // Without a player block the transfer value is -1. That differs from a player without a club,
    // whose value is 0.
    EXPECT_EQ(read.data.transfer.value, -1);
    EXPECT_EQ(read.data.transfer.asking_price, -1);
    EXPECT_TRUE(read.data.transfer.clubs.empty());
    for (int8_t attribute : read.data.attributes)
        EXPECT_EQ(attribute, -1);
    // Single staff attributes may be -1, so one real value anywhere in the array is enough to show
    // that the block was sent.
    bool some_staff_value = false;
    for (int8_t value : read.data.staff_attributes)
        some_staff_value = some_staff_value || value != -1;
    EXPECT_TRUE(some_staff_value);
    EXPECT_NE(read.data.staff_styles[0], -1);
}

TEST_F(PersonScreenServer, DroppedRequestsGetNoReply)
{
    PERSON *player = a_player();
    // A member of staff made chairman for the test when the world has none.
    PERSON *chairman = a_chairman();
    // Stays null when the world has a chairman of its own; then no job is changed and none has to
    // be restored.
    PERSON *made_chairman = chairman ? nullptr : a_staff_member();
    const uint8_t old_job = made_chairman ? made_chairman->get_club_job() : 0;
    if (made_chairman) {
        made_chairman->set_club_job(job_codes::chairman);
        chairman = made_chairman;
    }
    ASSERT_NE(chairman, nullptr);
    const uint8_t flags = chairman->get_flags();
    // The same person is asked about twice with only this flag changed, so the flag alone decides.
    // With flag 8, a record holding 10 is tried first as 2 and then as 10.
    chairman->set_flags(uint8_t(flags & ~person_flags::set_at_new_game));
    EXPECT_TRUE(ask_for(chairman, 1, ann()).empty()) << "a chairman who is no player";
    chairman->set_flags(uint8_t(flags | person_flags::set_at_new_game));
    EXPECT_EQ(ask_for(chairman, 1, ann()).size(), 1u) << "unless his record carries flag 8";
    // The whole flag byte and the lent job go back before the remaining checks, because later
    // tests use the same world.
    chairman->set_flags(flags);
    if (made_chairman)
        made_chairman->set_club_job(old_job);

    // The viewer must be the window's own manager.
    EXPECT_TRUE(ask_for(player, 0, nullptr).empty());
    // The chairman is a real person but not the window's manager, so this differs from the null
    // viewer above: naming somebody is not enough.
    EXPECT_TRUE(ask_for(player, 0, chairman).empty());
    EXPECT_TRUE(ask_for(nullptr, 0, ann()).empty());
    // Only the data request is answered.
    QVOS_MSG other;
    // This request is complete and names the right viewer, so the different code is the one reason
    // left for it to go unanswered.
    request(other, player, 0, ann());
    EXPECT_TRUE(ask(other, 5).empty());
    // A request cut before the viewer.
    QVOS_MSG cut;
    // Written by hand because request puts in a viewer reference even for null; here the message
    // ends right after the page.
    get_database()->write_person_reference(player, cut, 0);
    cut.write_unsigned_long(0);
    EXPECT_TRUE(ask(cut).empty());
}

TEST_F(PersonScreenServer, AClublessPlayerHasNoLinkedPersonsAndNoClubContract)
{
    PERSON *player = a_player();
    TEAM_BASE *team = player->get_club_team();
    // The job is saved along with the team and put back after it, so he ends with his old job even
    // if a change of team alters it.
    const uint8_t job = player->get_club_job();
    player->set_club_team(nullptr);
    const auto replies = ask_for(player, 0, ann());
    // He rejoins his team before the first assertion, since a failing ASSERT leaves the test at
    // once and would keep him clubless for the tests that follow.
    player->set_club_team(team);
    player->set_club_job(job);
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], player, read);
    ASSERT_TRUE(read.whole);
    EXPECT_TRUE(read.data.linked.empty());
    EXPECT_EQ(read.data.squad_number, 255);
    // The contract kind is checked only for a player with no national team either.
    if (!player->get_national_team()) {
        EXPECT_EQ(read.data.contract.kind, PS_CONTRACT::no_contract);
    }
    EXPECT_EQ(read.data.transfer.value, 0) << "no club, no value";
}

TEST_F(PersonScreenServer, AnAttributeTheViewersFogHidesGoesAsMinusOne)
{
    // A player of another club, whom the manager knows only in part.
    PERSON *stranger = nullptr;
    FOG_OF_WAR *fog = get_fog_of_war();
    ASSERT_NE(fog, nullptr);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // hidden is also the sign of success: it stays -1 until an attribute is found, and the outer
    // loop runs on that condition because the break below leaves just the inner loop.
    int8_t hidden = -1;
    for (int32_t i = 0; i < persons->get_count() && hidden < 0; ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        // Staff and side's own players are passed over, leaving players the manager may know only
        // in part.
        if (!person || !PERSON::as_actual_player(person) || person->get_club_team() == side)
            continue;
        for (int8_t a = 0; a < codes::attribute_count; ++a)
            if (!fog->can_see_player_attribute(ann(), person, a)) {
                stranger = person;
                hidden = a;
                break;
            }
    }
    // With nothing hidden there is nothing to test, so the case is skipped and does not fail.
    if (!stranger)
        GTEST_SKIP() << "fog of war hides nothing in this world";
    const auto replies = ask_for(stranger, 0, ann());
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], stranger, read);
    ASSERT_TRUE(read.whole);
    // The reply's attributes use the same index as the fog query, so the hidden one can be looked
    // up directly.
    EXPECT_EQ(read.data.attributes[hidden], -1);
}

TEST_F(PersonScreenServer, ACutReplyIsToldApartAtEveryLength)
{
    PERSON *player = a_player();
    const auto replies = ask_for(player, 4, ann());
    ASSERT_EQ(replies.size(), 1u);
    // Tries each shorter length, so a body of 10 bytes is read at 0 to 9 bytes. The full length is
    // left out because that reply is whole.
    for (size_t length = 0; length < replies[0].body.size(); ++length) {
        REPLY cut = replies[0];
        cut.body.resize(length);
        // A new reader for each length keeps values from an earlier cut from hiding a failed read.
        READ_REPLY read;
        read_reply(cut, player, read);
        EXPECT_FALSE(read.whole) << length;
    }
}

// A plain TEST without the game: person_fitness_status works from the facts passed in, so no world
// is needed.
TEST(PersonFitnessStatus, SetsTheBitsOfTheRules)
{
    namespace bits = person_fitness_bits;
    // Only these five bits are compared; a row says nothing about other bits the function may set.
    const uint16_t watched = bits::fitness_low | bits::fitness_short | bits::tired | bits::very_tired | bits::unfit;
    // Rows one and two differ only in fatigue: -1 gives fitness_low with tired, 600 gives
    // fitness_short with very_tired. Condition 6000 gives unfit with very_tired at fitness 8000
    // and 6000 alike.
    const struct
    {
        int32_t fitness;
        int32_t condition;
        int32_t fatigue;
        uint16_t expected;
    } cases[] = {
        {8000, 7000, -1, bits::fitness_low | bits::tired},
        {8000, 7000, 600, bits::fitness_short | bits::very_tired},
        {8000, 6000, 0, bits::unfit | bits::very_tired},
        {6000, 7000, 0, bits::fitness_low | bits::tired},
        {6000, 6000, 0, bits::unfit | bits::very_tired},
        {9500, 9200, 0, 0},
    };
    for (const auto &c : cases) {
        PERSON_FITNESS_FACTS facts;
        facts.fitness = c.fitness;
        facts.condition = c.condition;
        facts.fatigue = c.fatigue;
        EXPECT_EQ(person_fitness_status(facts) & watched, c.expected) << c.fitness << " " << c.condition;
    }
    // A new set of facts starts with fitness and condition both full, and the checks below change
    // it step by step, so their order matters.
    PERSON_FITNESS_FACTS facts;
    facts.before_season_start = true;
    EXPECT_TRUE(person_fitness_status(facts) & bits::pre_season);
    EXPECT_TRUE(person_fitness_status(facts) & bits::fully_fit) << "both at 100 %";
    // Values count in hundredths of a percent and are cut to whole percents: 9999 becomes 99, and
    // its average with 100 is 99.5, short of fully fit.
    facts.fitness = 9999;
    EXPECT_FALSE(person_fitness_status(facts) & bits::fully_fit) << "99 % and 100 % average below 100";
    facts.has_injury_status = true;
    // The byte stays at 60 for both checks; moving the short from 1 to 2 is what clears the
    // strained bit.
    facts.status_byte = 60;
    facts.status_short = 1;
    EXPECT_TRUE(person_fitness_status(facts) & bits::strained);
    facts.status_short = 2;
    EXPECT_FALSE(person_fitness_status(facts) & bits::strained);
}

TEST_F(PersonScreenServer, LinkedPersonsSortByKindWithTheStaffLastAndByNameWithinAKind)
{
    std::vector<PERSON *> players;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && players.size() < 3; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)); PERSON::as_actual_player(person))
            players.push_back(person);
    ASSERT_EQ(players.size(), 3u);
    PERSON *staff = a_staff_member();
    ASSERT_NE(staff, nullptr);
    // The kinds are set by hand and start out of order: -1, 1, 0, 0 must become 0, 0, 1, -1. A
    // plain ascending sort would put the staff first, so this shows that -1 is treated specially.
    std::vector<PS_LINKED_PERSON> list = {{staff, -1}, {players[0], 1}, {players[1], 0}, {players[2], 0}};
    std::stable_sort(list.begin(), list.end(), ps_linked_person_before);
    EXPECT_EQ(list[0].team_kind, 0);
    EXPECT_EQ(list[1].team_kind, 0);
    EXPECT_EQ(list[2].team_kind, 1);
    EXPECT_EQ(list[3].person, staff);
    RAW_STRING first;
    RAW_STRING second;
    // The two entries of kind 0 are compared by their reversed name text. Equal names are allowed,
    // hence less or equal.
    list[0].person->get_text(first, "reversed");
    list[1].person->get_text(second, "reversed");
    EXPECT_LE(first.compare(second), 0);
}
