// The screen's record of a human manager: written by the game, read back by the screen,
// and his news list kept sorted by serial id.
#include "managers/client_records/client_human.h"

#include "../finance/finance_world.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "report_capture.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An empty item of the first kind that is built, numbered.
NEWS_ITEM *news_item(int32_t serial_id)
{
    // Walks the kind table by index and skips rows that are null or have no make function, so the
    // item's concrete kind depends on the table's order. Null comes back only when no row can
    // build; the callers pass the result on without testing it.
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW *row = get_news_kind_row(i);
        if (row && row->make) {
            NEWS_ITEM *item = row->make();
            item->set_serial_id(serial_id);
            return item;
        }
    }
    return nullptr;
}

// Keeps the record's own order and does not sort, so comparing the result with an expected vector
// checks the order, the count and the absence of duplicates together.
std::vector<int32_t> news_ids(const CLIENT_HUMAN &human)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < human.get_news_count(); ++i)
        ids.push_back(human.get_news(i)->get_serial_id());
    return ids;
}

// Copies the written bytes from an offset to the message's length, so a test can skip a leading
// part whose encoding it does not want to spell out. The offset must not exceed the length.
std::vector<uint8_t> bytes_of(const MESSAGE &message, int32_t from = 0)
{
    return std::vector<uint8_t>(message.get_body() + from, message.get_body() + message.get_length());
}

// Each test starts with a club, a nation's first team and a human registered in the persons table
// but holding no job. A test that needs a club team or a national team on the record has to give
// him that job itself.
class ClientHuman : public testing::Test
{
protected:
    ClientHuman()
    {
        club = world.add_club(3000, 1000000);
        national = add_team(world.nation);
        human = new HUMAN_NON_PLAYER;
        world.add(table_ids::persons, human, world.next_id++);
    }

    TEAM *add_team(TEAM_CONTAINER *owner)
    {
        // The type is chosen before the team is added, while the owner's list still shows whether
        // it is empty. The nation's first call therefore yields a first team, and its later calls,
        // like those for the club that already has one, yield type 1.
        auto *team = new TEAM(owner->get_teams().get_count() == 0 ? TEAM_BASE::first_team : 1, owner, 1);
        owner->get_teams().add(team);
        world.add(table_ids::teams, team, world.next_id++);
        return team;
    }

    TEAM *first_team() const { return dynamic_cast<TEAM *>(club->get_teams().get(0)); }

    // The manager as the game writes him, read back on the screen side.
    bool round_trip(CLIENT_HUMAN &read)
    {
        // Writing leaves the position at the end, hence the seek back to 0 before reading. The
        // at_end check catches a reader and writer that disagree on the layout even when every
        // field looks plausible. The result of unpack is returned, so a caller can assert on it.
        QVOS_MSG message;
        EXPECT_TRUE(write_client_human(message, human));
        message.seek(0);
        const bool done = read.unpack(message);
        EXPECT_TRUE(message.at_end());
        return done;
    }

    finance_test::FINANCE_WORLD world;
    CLUB *club = nullptr;
    TEAM *national = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
};

} // namespace

TEST_F(ClientHuman, NewsArrivingOutOfOrderEndsSortedAndARepeatedIdReplaces)
{
    CLIENT_HUMAN record;
    EXPECT_EQ(record.get_last_news_id(), -1);
    EXPECT_EQ(record.get_news_count(), 0);
    EXPECT_EQ(record.find_news(5), nullptr);
    // The order covers the different places for an insertion: 2 and 1 go to the front, 9 to the
    // end, 7 between 5 and 9, and 8 between 7 and 9.
    for (int32_t id : {5, 2, 9, 7, 1, 8})
        record.add_news(news_item(id));
    EXPECT_EQ(news_ids(record), (std::vector<int32_t>{1, 2, 5, 7, 8, 9}));
    EXPECT_EQ(record.get_last_news_id(), 9);

    // A second item numbered 7 takes the place of the first. The list stays at six entries, lookup
    // by id gives the new pointer, and its index is 3 because 1, 2 and 5 come before it.
    NEWS_ITEM *again = news_item(7);
    record.add_news(again);
    EXPECT_EQ(news_ids(record), (std::vector<int32_t>{1, 2, 5, 7, 8, 9}));
    EXPECT_EQ(record.find_news(7), again);
    EXPECT_EQ(record.find_news_index(again), 3);

    // The first unread and the first awaiting an answer are of the listed items only.
    for (int32_t i = 0; i < record.get_news_count(); ++i)
        record.get_news(i)->set_flags(NEWS_ITEM::listed_flag | NEWS_ITEM::read_flag);
    EXPECT_EQ(record.get_first_unread(), nullptr);
    EXPECT_EQ(record.get_first_awaiting_response(), nullptr);
    // Item 2 now has no flags, so it is both unread and awaiting an answer, yet it is passed over
    // because it is not listed. Item 8 is listed without the read flag and becomes the first
    // unread. Item 9 is still listed and read, so it can only be the first awaiting an answer.
    record.find_news(2)->set_flags(0);
    record.find_news(2)->set_status(NEWS_ITEM::needs_response);
    record.find_news(8)->set_flags(NEWS_ITEM::listed_flag);
    record.find_news(9)->set_status(NEWS_ITEM::needs_response);
    EXPECT_EQ(record.get_first_unread(), record.find_news(8));
    EXPECT_EQ(record.get_first_awaiting_response(), record.find_news(9));

    // A newer record takes the news over; the older one is left without.
    CLIENT_HUMAN newer;
    newer.adopt(record);
    EXPECT_EQ(record.get_news_count(), 0);
    EXPECT_EQ(news_ids(newer), (std::vector<int32_t>{1, 2, 5, 7, 8, 9}));

    // Earlier reports are cleared so that the count of 3 belongs to the next three calls. Each
    // asks for an index just past the end: 0 in the emptied news list, 6 where the valid indexes
    // are 0 to 5, and 0 with no other teams. Each returns null and reports once.
    clear_captured_reports();
    EXPECT_EQ(record.get_news(0), nullptr);
    EXPECT_EQ(newer.get_news(6), nullptr);
    EXPECT_EQ(newer.get_other_team(0), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 3);
}

TEST_F(ClientHuman, AManagerWithNeitherTeamWritesTwoNonesAndTheTerminatorAlone)
{
    // The two bytes differ so that their order shows in the stream: 0x0102 is expected as 0x02 and
    // then 0x01. Equal bytes, or a value below 256, would hide a swap or a lost high byte.
    human->unread_count = 0x0102;
    human->continue_ready = 1;
    human->client_id = HUMAN_NON_PLAYER::local_client;
    // The person's reference is written on its own just to learn its length. The byte comparison
    // then starts after it and does not depend on how a person is encoded.
    QVOS_MSG person;
    world.database.write_person_reference(human, person, 0);
    QVOS_MSG message;
    ASSERT_TRUE(write_client_human(message, human));
    // A missing team is four 0xFF bytes, and the same four bytes end the list of other teams.
    // After the person come 8 bytes for the two teams, 6 for the state and 4 for the terminator,
    // 18 in all.
    const std::vector<uint8_t> none = {0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<uint8_t> expected = none;
    expected.insert(expected.end(), none.begin(), none.end());
    // Awaiting, unread, inactive, ready, continue flag.
    for (uint8_t byte : {0x00, 0x02, 0x01, 0x00, 0x01, 0x00})
        expected.push_back(byte);
    expected.insert(expected.end(), none.begin(), none.end());
    EXPECT_EQ(bytes_of(message, person.get_length()), expected);

    CLIENT_HUMAN read;
    ASSERT_TRUE(round_trip(read));
    EXPECT_EQ(read.person, human->get_index());
    EXPECT_EQ(read.club_team, nullptr);
    EXPECT_EQ(read.national_team, nullptr);
    EXPECT_EQ(read.unread, 0x0102);
    EXPECT_EQ(read.ready, 1);
    EXPECT_EQ(read.get_other_team_count(), 0);
    // With no team to take colours from, get_colours reports false, so a caller must check the
    // result before using the three values.
    uint32_t colours[3] = {1, 2, 3};
    EXPECT_FALSE(read.get_colours(colours[0], colours[1], colours[2]));

    // Away, or bound to no client, he is inactive.
    human->client_id = HUMAN_NON_PLAYER::absent_client;
    // The same record is read into again, so inactive has to be overwritten by the new stream: it
    // was 0 for the local client and becomes 1 here.
    ASSERT_TRUE(round_trip(read));
    EXPECT_EQ(read.inactive, 1);
}

TEST_F(ClientHuman, OtherTeamsAreThoseAfterTheFirstOfHisClubAndHisNation)
{
    ASSERT_TRUE(club->add_person(human, job_codes::manager, first_team(), nullptr, 255));
    CLIENT_HUMAN read;
    ASSERT_TRUE(round_trip(read));
    EXPECT_EQ(read.club_team, first_team());
    // A club with only its first team sends no other teams.
    EXPECT_EQ(read.get_other_team_count(), 0);
    uint32_t foreground = 0, background = 0, trim = 0;
    // Only two colours are taken from the team, at index 0 of each set. The trim repeats the
    // foreground.
    ASSERT_TRUE(read.get_colours(foreground, background, trim));
    EXPECT_EQ(foreground, first_team()->get_foreground_colour(0));
    EXPECT_EQ(background, first_team()->get_background_colour(0));
    EXPECT_EQ(trim, foreground);

    // Both sides join the club after its first team, so they count as other teams, while the
    // nation's second team does the same on its side. The expected order is the club's teams in
    // list order, then the nation's.
    TEAM *reserves = add_team(club);
    TEAM *youth = add_team(club);
    TEAM *under_21 = add_team(world.nation);
    ASSERT_TRUE(world.nation->add_person(human, job_codes::manager, national, nullptr, 255));
    ASSERT_TRUE(round_trip(read));
    EXPECT_EQ(read.national_team, national);
    ASSERT_EQ(read.get_other_team_count(), 3);
    EXPECT_EQ(read.get_other_team(0), reserves);
    EXPECT_EQ(read.get_other_team(1), youth);
    EXPECT_EQ(read.get_other_team(2), under_21);
}

TEST_F(ClientHuman, AStreamNamingNoOneOrCutShortFailsKeepingWhatWasRead)
{
    ASSERT_TRUE(club->add_person(human, job_codes::manager, first_team(), nullptr, 255));
    add_team(club);
    QVOS_MSG whole;
    write_client_human(whole, human);
    // Cut inside the terminator: the other team read stays.
    QVOS_MSG cut;
    // The terminator is four bytes long, so dropping two leaves half of it. Reading gets through
    // the club team and the one other team before it fails, and those fields stay filled. A caller
    // therefore has to go by the result of unpack, not by whether the record looks populated.
    cut.write_bytes(whole.get_body(), whole.get_length() - 2);
    cut.seek(0);
    CLIENT_HUMAN read;
    EXPECT_FALSE(read.unpack(cut));
    EXPECT_EQ(read.club_team, first_team());
    EXPECT_EQ(read.get_other_team_count(), 1);

    // Writing a null human succeeds and still produces a message. The refusal comes on the reading
    // side, where person stays at -1.
    QVOS_MSG nobody;
    ASSERT_TRUE(write_client_human(nobody, nullptr));
    nobody.seek(0);
    CLIENT_HUMAN unnamed;
    EXPECT_FALSE(unnamed.unpack(nobody));
    EXPECT_EQ(unnamed.person, -1);
}

TEST_F(ClientHuman, MenusAreCountedAndTheRecentMenuHasPeopleAndTeams)
{
    // Allocated on the heap so that it can be deleted while the newer record still shares its
    // menu.
    CLIENT_HUMAN *older = new CLIENT_HUMAN;
    MENU_ITEM_SOURCE *menu = older->get_menu();
    ASSERT_NE(menu, nullptr);
    // One reference is the record's own and the other is handed to the caller of get_menu, who
    // must release it.
    EXPECT_EQ(menu->get_reference_count(), 2);
    EXPECT_EQ(menu->get_value(MENU_ITEM::id_key).get_unsigned_long(), 0x4E554C4Cu);
    {
        CLIENT_HUMAN newer;
        // Unlike the news, the menu is shared on adoption: the newer record adds a reference,
        // making 3, and the older one keeps its own until it is deleted, which brings the count
        // back to 2.
        newer.adopt(*older);
        EXPECT_EQ(menu->get_reference_count(), 3);
        delete older;
        MENU_ITEM_SOURCE *shared = newer.get_menu();
        EXPECT_EQ(shared, menu);
        shared->release();
        EXPECT_EQ(menu->get_reference_count(), 2);
    }
    // The newer record gave up its reference when it left the scope, so the one left is the
    // caller's from the first get_menu. The release that follows must be the last use of the
    // pointer.
    EXPECT_EQ(menu->get_reference_count(), 1);
    menu->release();

    CLIENT_HUMAN record;
    MENU_ITEM_SOURCE *recent = record.get_recent_menu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(record.get_recent_menu(), recent);
    // The menu is built once and kept: the second call returned the same object but added another
    // reference. The record's one and the two given out make 3, which is why two releases are
    // needed at the end.
    EXPECT_EQ(recent->get_reference_count(), 3);
    EXPECT_EQ(recent->get_value(0x65766964u).get_unsigned_long(), 0x6163746Eu); // 'evid' 'actn'
    EXPECT_EQ(recent->get_value(0x65767467u).get_unsigned_long(), 0x7363726Eu); // 'evtg' 'scrn'
    EXPECT_EQ(recent->get_value(0x6163746Eu).get_unsigned_long(), 0x4C494E4Bu); // 'actn' 'LINK'
    ASSERT_EQ(recent->count_items(), 2);
    EXPECT_STREQ(recent->get_item(0)->get_value(MENU_ITEM::text_key).get_string().get_text(), "People");
    EXPECT_STREQ(recent->get_item(1)->get_value(MENU_ITEM::text_key).get_string().get_text(), "Teams");
    EXPECT_EQ(recent->get_item(1)->get_value(MENU_ITEM::id_key).get_unsigned_long(), CLIENT_HUMAN::recent_teams);
    recent->release();
    recent->release();
}
