/*
 * Drives a relationship list through direct calls: links are added or raised, looked up by kind
 * and target, removed in groups, streamed and finally resolved against the database tables. A link
 * names its target both by pointer and by type and index; the index is what travels in the stream,
 * and resolve_list turns it into a pointer again. Many checks go by position, so they also rely on
 * new links being appended and on the remaining links keeping their order after a removal.
 */
#include "database/persons/relationship.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/light_persons.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Level, extra and target keep whatever the RELATIONSHIP constructor gives them; tests that need
// other values set them afterwards.
RELATIONSHIP link_of(uint8_t kind, uint8_t target_type, int32_t target_index)
{
    RELATIONSHIP link;
    link.kind = kind;
    link.target_type = target_type;
    link.target_index = target_index;
    return link;
}

} // namespace

TEST(Relationships, RaisingALinkKeepsOneEntryAtTheHigherLevel)
{
    CLIENT_PERSON friend_of_his;
    RELATIONSHIP_LIST list;
    // Level 5 creates the entry and level 3 then finds it, so both passes must end with one entry
    // at 5: a lower level never pulls a link down.
    for (const int8_t level : {5, 3}) {
        ASSERT_TRUE(list.raise_link(1, &friend_of_his, level));
        EXPECT_EQ(list.get_count(), 1);
        EXPECT_EQ(list.get_level(1, &friend_of_his), 5);
    }
    list.raise_link(1, &friend_of_his, 8);
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(list.get(0).level, 8);
    EXPECT_EQ(list.get(0).target_type, relationship_targets::person);

    // Another kind to the same person, and a club, are links of their own.
    CLUB club;
    list.raise_link(2, &friend_of_his, 1);
    list.raise_link(3, &club, 4);
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(list.get(2).target_type, relationship_targets::club);
    // Both removals are narrow. The club link of kind 3 goes first, then kind 1, while kind 2
    // stays although it points at the same person.
    list.remove_favourite_club(&club);
    list.remove_link(1, &friend_of_his);
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(list.get(0).kind, 2);
}

TEST(Relationships, LeavingAClubDropsOnlyTheLinksAboutIt)
{
    // The counter is wider than the kind itself, because a uint8_t would wrap from 255 to 0 and
    // the loop would never end.
    for (int32_t kind = 1; kind <= 255; ++kind) {
        // Put the other way round, the kinds dropped are 16 to 20, 30 to 43, 60 to 66, 80 to 82
        // and 85 to 88.
        const bool kept = kind <= 15 || (kind >= 21 && kind <= 29) || (kind >= 44 && kind <= 59) ||
                          (kind >= 67 && kind <= 79) || kind == 83 || kind == 84 || kind >= 89;
        RELATIONSHIP_LIST list;
        list.add(link_of(uint8_t(kind), 0, -1));
        // A second link of a kept kind stands right behind the tested one, so a removal that skips
        // or swallows the next entry is noticed.
        list.add(link_of(3, 0, -1));
        list.remove_club_surroundings();
        EXPECT_EQ(list.get_count(), kept ? 2 : 1) << "kind " << kind;
        EXPECT_EQ(list.get(list.get_count() - 1).kind, 3);
    }
}

TEST(Relationships, PersonFlagsTakeTheFirstLinkOfTheGroupAsked)
{
    CLIENT_PERSON him;
    CLIENT_PERSON other;
    RELATIONSHIP_LIST list;
    for (const uint8_t kind : {62, 65}) {
        RELATIONSHIP link = link_of(kind, relationship_targets::person, -1);
        // The index stays at -1, so the flag lookups have to match the person by his pointer.
        link.set_target(&him);
        list.add(link);
    }
    RELATIONSHIP towards_other = link_of(60, relationship_targets::person, -1);
    towards_other.set_target(&other);
    list.add(towards_other);

    EXPECT_EQ(list.test_person_flags(0x2, &him), 0x20);
    EXPECT_EQ(list.test_person_flags(0x1, &him), 0);
    EXPECT_EQ(list.test_person_flags(0x100, &other), 0x04);
    EXPECT_EQ(list.test_person_flags(0x14, &him), 0);
    // The full set for him is 0x20 | 0x08, while mask 0x2 above picked out 0x20 alone. The link to
    // the other person adds nothing to it.
    EXPECT_EQ(list.get_person_flags(&him), 0x28);
    EXPECT_EQ(list.get_person_flags(&other), 0x04);
}

TEST(Relationships, TeamLinksAreCountedAndListedWithTheirCodes)
{
    TEAM_BASE first;
    TEAM_BASE second;
    RELATIONSHIP_LIST list;
    // A link that is no team link comes first, so position 0 in get_team_link is the second entry
    // of the list: positions count team links only.
    list.add(link_of(10, 0, -1));
    list.add_team_link(&first, 3, 1);
    list.add_team_link(&second, 2, 0);
    EXPECT_EQ(list.count_team_links(), 2);
    EXPECT_TRUE(list.has_kind_10());
    uint8_t code = 0;
    EXPECT_EQ(list.get_team_link(0, code), &first);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(list.get_team_link(1, code), &second);
    EXPECT_EQ(code, 16);
    EXPECT_EQ(list.get_team_link(2, code), nullptr);
}

TEST(Relationships, NumberedClubLinksAreSetOncePerNumberAndEnded)
{
    CLUB first;
    CLUB second;
    RELATIONSHIP_LIST list;
    list.set_numbered_club_link(&first, 1, 25);
    list.set_numbered_club_link(&first, 2, 26);
    // Number 1 already belongs to the first club, so this replaces that link in place. The first
    // club keeps its link under number 2, which leaves two entries.
    list.set_numbered_club_link(&second, 1, 28);
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get(0).kind, 28);
    EXPECT_EQ(list.get(0).target, &second);

    list.end_numbered_club_links(&first, 1, 0); // not his club under that number
    EXPECT_EQ(list.get(0).kind, 28);
    // A null club matches whichever club holds the number. With 0 as the last argument the link
    // stays and its kind goes from 28 to 27; with -1, as below, the link is removed.
    list.end_numbered_club_links(nullptr, 1, 0);
    EXPECT_EQ(list.get(0).kind, 27);
    list.end_numbered_club_links(&first, 2, -1);
    EXPECT_EQ(list.get_count(), 1);
}

TEST(Relationships, AListStreamsItsCountThenEachLink)
{
    RELATIONSHIP link = link_of(8, relationship_targets::nation, 0x0102);
    link.level = -3;
    link.extra = 9;
    RELATIONSHIP_LIST list;
    list.add(link);
    BYTE_STREAM stream;
    ASSERT_TRUE(list.write_list(stream));
    // Count 1, target type 2, kind 8, level -3 as 0xFD, extra 9, then the index 0x0102 in four
    // bytes with the lowest first.
    const std::vector<uint8_t> expected = {1, 2, 8, 0xFD, 9, 0x02, 0x01, 0x00, 0x00};
    EXPECT_EQ(stream.bytes, expected);

    RELATIONSHIP_LIST back;
    ASSERT_TRUE(back.read_list(stream));
    ASSERT_EQ(back.get_count(), 1);
    EXPECT_EQ(back.get(0).kind, 8);
    EXPECT_EQ(back.get(0).level, -3);
    EXPECT_EQ(back.get(0).target_index, 0x0102);

    BYTE_STREAM empty;
    ASSERT_TRUE(RELATIONSHIP_LIST().write_list(empty));
    EXPECT_EQ(empty.bytes, std::vector<uint8_t>{0});
    RELATIONSHIP_LIST none;
    EXPECT_TRUE(none.read_list(empty));
    EXPECT_EQ(none.get_count(), 0);

    // More links than the list can index, and a cut list, fail the read.
    for (const std::vector<uint8_t> &bad :
         {std::vector<uint8_t>{128}, std::vector<uint8_t>{2, 1, 1, 0, 0, 0xFF}}) {
        // 128 is one more than a signed byte can hold. The second stream promises two links but
        // ends inside the first one, with a single byte of its four-byte index.
        BYTE_STREAM stream_in(1, bad);
        RELATIONSHIP_LIST refused;
        EXPECT_FALSE(refused.read_list(stream_in)) << int(bad[0]);
    }
}

TEST(Relationships, ResolvingDropsOnlyLinksWhoseTableTargetIsMissing)
{
    DATABASE database;
    CLUB *club = new CLUB;
    database.get_table(table_ids::clubs)->set_record(club, 0, true);
    RELATIONSHIP_LIST list;
    list.add(link_of(3, relationship_targets::club, 0));    // kept
    list.add(link_of(4, relationship_targets::club, 5));    // beyond the table
    list.add(link_of(1, relationship_targets::person, -1)); // no target
    list.add(link_of(10, 0, -1));                           // no table: kept
    list.add(link_of(16, 9, 7));                            // no table: kept
    list.add(link_of(8, relationship_targets::nation, -4)); // negative: warned
    clear_captured_reports();
    list.resolve_list(database);
    // Six links go in and three stay, in their old order. Index 5 and index -1 are dropped without
    // an out-of-bounds report; only -4 causes one.
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(list.get(0).target, club);
    EXPECT_EQ(list.get(1).kind, 10);
    EXPECT_EQ(list.get(2).kind, 16);
    EXPECT_EQ(list.get(2).target_index, 7);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}
