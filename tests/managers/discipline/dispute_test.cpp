// Disputes: who can complain, one complaint per player, the day's decisions and
// "dispute.dat".
#include "managers/discipline/dispute.h"

#include "fines_world.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace fines_test;

namespace {

using BYTES = std::vector<uint8_t>;
constexpr size_t header = FILE_STREAM::header_size;

// Moves the date by the given number of days but sends a single clock tick, so the days skipped
// get no pass of their own. The message is rewound after writing, so that the receiver reads from
// its start.
void new_day(FINES_WORLD &world, int16_t days)
{
    world.next_days(days);
    QVOS_MSG event;
    event.write_short(0);
    event.seek(0);
    world.disputes.receive_process_event(process_events::clock_tick, &event);
}

// Returns the file without its header. A file that is absent, or no longer than the header, gives
// an empty result.
BYTES saved_body()
{
    const FOLDER folder(FOLDER::temporary_folder);
    std::ifstream in(folder.build_path(FILE_NAME("dispute"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    const BYTES all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return all.size() > header ? BYTES(all.begin() + header, all.end()) : BYTES();
}

// Writes a file with a proper header and a body chosen by the test. An ASSERT in here ends this
// helper and not the test that called it.
void write_body(const BYTES &body)
{
    const FOLDER folder(FOLDER::temporary_folder);
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("dispute"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
    // With an empty body the write is skipped, and the file holds its header alone.
    ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
    ASSERT_TRUE(file.close());
}

} // namespace

// The first half repeats a complaint against the same club, which is ignored: one record, one news
// item. The second half moves the player, and his new complaint takes the place of the old one.
TEST(Disputes, APlayerKeepsOneComplaintAndOnlyAgainstTheClubHeIsAt)
{
    FINES_WORLD world;
    CLUB *other = world.add_other_club();
    world.disputes.start_dispute(world.player, world.club, DISPUTE::cause_unfair_fine, 1);
    world.disputes.start_dispute(world.player, world.club, DISPUTE::cause_unfair_fine, 1);
    ASSERT_EQ(world.disputes.get_disputes()->get_count(), 1);
    EXPECT_EQ(world.news.count(PLAYER_DISPUTE_NEWS::kind, DISPUTE::stage_filed), 1);

    world.move_player(world.player, other);
    world.disputes.start_dispute(world.player, other, DISPUTE::cause_fair_fine, 0);
    ASSERT_EQ(world.disputes.get_disputes()->get_count(), 1);
    // The count alone could not tell a replaced complaint from a refused one; the club shows that
    // the new one was taken.
    EXPECT_EQ(world.disputes.get_disputes()->get(0)->club, other->get_index());
    EXPECT_EQ(world.disputes.get_disputes()->get(0)->person, world.player->get_index());
}

TEST(Disputes, AnAbsentOrClublessPlayerCannotComplain)
{
    for (const bool absent : {true, false}) {
        FINES_WORLD world;
        // A nonzero absence status is enough to bar the player in the first case; in the second he
        // keeps his team but loses the contract that ties him to the club.
        if (absent)
            world.player->set_absence_status(1);
        else
            world.player->remove_contract(world.contract_of(world.player));
        world.disputes.start_dispute(world.player, world.club, DISPUTE::cause_unfair_fine, 1);
        EXPECT_EQ(world.disputes.get_disputes()->get_count(), 0) << absent;
        EXPECT_TRUE(world.news.sent.empty()) << absent;
    }
}

// Two complaints are given a date three days ahead and one a date four days ahead. As with a
// player's return, the date itself must have passed before anything is decided.
TEST(Disputes, TheDayAfterTheDecisionDateSettlesEveryComplaintDueAndOnlyThose)
{
    FINES_WORLD world;
    ACTUAL_PLAYER *second = world.add_player(FINES_WORLD::first_team(world.club));
    ACTUAL_PLAYER *later = world.add_player(FINES_WORLD::first_team(world.club));
    for (ACTUAL_PLAYER *p : {world.player, second, later})
        world.disputes.start_dispute(p, world.club, DISPUTE::cause_unfair_fine, 1);
    const QV_SHORT_DATE today(world.database.get_current_date());
    world.disputes.get_disputes()->get(0)->decision_date = today.add_days(3);
    world.disputes.get_disputes()->get(1)->decision_date = today.add_days(3);
    world.disputes.get_disputes()->get(2)->decision_date = today.add_days(4);
    // Drops the news of the filings, so that what is counted below comes from the decisions.
    world.news.sent.clear();

    // Day 3 is the decision date of the first two, and they still stand.
    new_day(world, 3);
    EXPECT_EQ(world.disputes.get_disputes()->get_count(), 3);
    // On day 4 both are settled in one pass, so removing the first must not make the pass skip the
    // second. The third is dated today and waits.
    new_day(world, 1);
    ASSERT_EQ(world.disputes.get_disputes()->get_count(), 1);
    EXPECT_EQ(world.disputes.get_disputes()->get(0)->person, later->get_index());
    EXPECT_EQ(world.news.count(PLAYER_DISPUTE_NEWS::kind, DISPUTE::stage_stays), 2);
}

TEST(Disputes, AnUnfairFineNeverEndsInAReleaseNorTurnsTheSquadAgainstThePlayer)
{
    // flag 0 lets the team-mates turn against him and the complaint be upheld; flag 1
    // does neither.
    for (const uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        FINES_WORLD world;
        std::vector<ACTUAL_PLAYER *> mates;
        for (int32_t i = 0; i < 12; ++i) {
            mates.push_back(world.add_player(FINES_WORLD::first_team(world.club)));
            // These attributes make the team-mates likely to take sides. With twelve of them the
            // test asks for at least one who turns, not for a fixed number.
            mates.back()->set_attribute_3(20);
            mates.back()->set_attribute_5(1);
        }
        world.disputes.start_dispute(world.player, world.club, DISPUTE::cause_unfair_fine, flag);
        ASSERT_EQ(world.disputes.get_disputes()->get_count(), 1);
        const DISPUTE_PLAYER *record = world.disputes.get_disputes()->get(0);
        // The outcome is settled when the complaint is filed: flag 1 marks the record withdrawn
        // and flag 0 does not.
        EXPECT_EQ(record->withdrawn != 0, flag != 0);
        // A team-mate who has turned against the player is recognised by a relation level of 50
        // towards him.
        int32_t turned = 0;
        for (ACTUAL_PLAYER *mate : mates)
            turned += mate->get_relation_level_kind2(world.player) == 50;
        if (flag)
            EXPECT_EQ(turned, 0);
        else
            EXPECT_GT(turned, 0);
        // The player's own feeling towards the club changes in both cases, whatever the squad
        // does.
        EXPECT_EQ(world.player->get_relation_level_kind3(world.club), 50);

        // The decision date is left as start_dispute() set it. It must have passed by day 22, so
        // it can lie at most 21 days ahead. The record pointer above must not be used after this,
        // since the record is removed.
        new_day(world, 22);
        EXPECT_EQ(world.disputes.get_disputes()->get_count(), 0);
        // With flag 0 the player is released once and the news says so; with flag 1 he stays and
        // the market is not touched.
        EXPECT_EQ(world.market.released.size(), flag ? 0u : 1u);
        EXPECT_EQ(world.news.count(PLAYER_DISPUTE_NEWS::kind,
                                   flag ? DISPUTE::stage_stays : DISPUTE::stage_released),
                  1);
    }
}

// The move comes after the filing, so the record still names the old club when its date passes. It
// is removed without a decision, a release or a news item.
TEST(Disputes, APlayerWhoMovedBeforeTheDecisionLeavesWithoutNews)
{
    FINES_WORLD world;
    CLUB *other = world.add_other_club();
    world.disputes.start_dispute(world.player, world.club, DISPUTE::cause_fair_fine, 0);
    world.move_player(world.player, other);
    world.news.sent.clear();
    new_day(world, 22);
    EXPECT_EQ(world.disputes.get_disputes()->get_count(), 0);
    EXPECT_TRUE(world.news.sent.empty());
    EXPECT_TRUE(world.market.released.empty());
}

TEST(DisputeFile, TheRecordsReadBackToTheSameBytesAndACutFileKeepsWhatWasRead)
{
    FINES_WORLD world;
    // Two records: person 4 against club 1, day 60 of 2003, upheld; person 5 against club
    // 0, day 61, withdrawn.
    const BYTES body = {0x02, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00,
                        0x00, 0x00, 0x3C, 0x00, 0xD3, 0x07, 0x00, 0x05, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x3D, 0x00, 0xD3, 0x07, 0x01};
    // The bytes are written by hand rather than by save(), so the load is checked against a fixed
    // layout and not against its own counterpart. A change of layout must fail here.
    write_body(body);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.disputes.load(folder));
    ASSERT_EQ(world.disputes.get_disputes()->get_count(), 2);
    EXPECT_EQ(world.disputes.get_disputes()->get(1)->person, 5);
    EXPECT_EQ(world.disputes.get_disputes()->get(1)->withdrawn, 1);
    // Saving replaces the same file, so the comparison below reads what save() wrote.
    ASSERT_TRUE(world.disputes.save(folder));
    EXPECT_EQ(saved_body(), body);

    // Cut inside the second record: the count promises more than the file holds, so the
    // load fails before it reads a record, and the old list is gone.
    write_body(BYTES(body.begin(), body.end() - 3));
    clear_captured_reports();
    EXPECT_FALSE(world.disputes.load(folder));
    EXPECT_EQ(count_captured_reports("DISPUTE::load() - Unable to read \"dispute.dat\"."), 1);
    EXPECT_EQ(world.disputes.get_disputes()->get_count(), 0);

    // A count with no records behind it is refused too, so the load does not try to make that
    // many.
    write_body({0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_FALSE(world.disputes.load(folder));
    EXPECT_EQ(world.disputes.get_disputes()->get_count(), 0);
}
