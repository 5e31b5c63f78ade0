// A manager's application for a job, and his answer in talks with an unhappy player.
#include "managers/edit_sessions/job_talks_edit_sessions.h"

#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/morale/talks_world.h"

#include <gtest/gtest.h>

namespace {

using morale_test::TALKS_WORLD;

constexpr uint32_t wants_bigger_club = 0x01;

// The talks world supplies the team, player, contract, morale manager and news, and the
// constructor puts a human in charge of the same team. Member order matters: w is built before the
// constructor body uses it.
class JobAndTalksSessions : public testing::Test
{
protected:
    JobAndTalksSessions()
    {
        human = new HUMAN_NON_PLAYER;
        w.world.add(table_ids::persons, human, w.world.next_id++);
        human->set_club_team(w.team);
    }

    // His request for talks in the inbox under the serial id.
    MEDIA_PLAYER_MORALE_NEWS *add_request(int32_t serial_id)
    {
        auto *item = new MEDIA_PLAYER_MORALE_NEWS;
        item->set_serial_id(serial_id);
        item->set_status(NEWS_ITEM::response_optional);
        EXPECT_TRUE(human->add_news_item(item, true));
        return item;
    }

    // Links of kind 50 are what an application leaves with a club. Counting them shows repeats
    // too: two applies of one session give 2, not 1.
    int32_t count_applications(TEAM_CONTAINER *club) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < club->get_link_count(); ++i)
            n += club->get_link(i)->kind == 50;
        return n;
    }

    TALKS_WORLD w;
    HUMAN_NON_PLAYER *human = nullptr;
};

} // namespace

TEST_F(JobAndTalksSessions, AnApplicationStandsWithTheClubUnlessAHumanRunsTheTeam)
{
    TEAM *wanted = w.world.add_club(6000, w.world.league);
    auto *their_manager = new ACTUAL_NON_PLAYER;
    w.world.add(table_ids::persons, their_manager, w.world.next_id++);
    // A manager who is not human does not block an application, so the refusal below stays null
    // while he holds the post.
    wanted->set_manager(their_manager);

    APPLY_FOR_JOB_EDIT_SESSION application(human, wanted);
    EXPECT_EQ(application.get_type(), 7);
    EXPECT_EQ(application.owner, human);
    EXPECT_EQ(APPLY_FOR_JOB_EDIT_SESSION::get_refusal(human, wanted), nullptr);
    // The commit and the real apply each leave the link.
    EXPECT_TRUE(application.apply(false));
    EXPECT_TRUE(application.apply(true));
    // This has to stop the test on failure, because the next line reads link 0 and needs it to
    // exist.
    ASSERT_EQ(count_applications(wanted->get_owner()), 2);
    const RELATIONSHIP *link = wanted->get_owner()->get_link(0);
    EXPECT_EQ(link->target_type, relationship_targets::person);
    EXPECT_EQ(link->level, 100);
    EXPECT_EQ(link->extra, 0);
    EXPECT_EQ(link->target, human);

    // Another human takes the job: no more applications.
    auto *rival = new HUMAN_NON_PLAYER;
    w.world.add(table_ids::persons, rival, w.world.next_id++);
    wanted->set_manager(rival);
    // The same session that succeeded twice now fails, so apply looks at who manages the team at
    // that moment and not at what was true when the session was built.
    EXPECT_FALSE(application.apply(true));
    EXPECT_EQ(count_applications(wanted->get_owner()), 2);
    EXPECT_STREQ(APPLY_FOR_JOB_EDIT_SESSION::get_refusal(human, wanted), "Another human manager runs that team.");

    // Either half missing makes apply return false. The first row names a real team, which is why
    // that club's links are counted after the loop.
    const struct
    {
        HUMAN_NON_PLAYER *owner;
        TEAM_BASE *team;
    } refused[] = {{nullptr, w.team}, {human, nullptr}};
    for (const auto &r : refused) {
        APPLY_FOR_JOB_EDIT_SESSION empty(r.owner, r.team);
        EXPECT_FALSE(empty.apply(false));
    }
    EXPECT_EQ(count_applications(w.team->get_owner()), 0);
}

TEST_F(JobAndTalksSessions, TheResponseByteIsTheLowestRecognisedAnswer)
{
    // The lowest recognised bit wins, and 0x02 is not one of them: 0x06 skips it and gives 2 for
    // 0x04, while 0xC0 gives 6 for 0x40 and ignores 0x80. Index 0 therefore covers no choice, 0x02
    // alone and bits above the byte such as 0x100.
    const struct
    {
        uint32_t choice;
        uint8_t index;
    } cases[] = {{0x01, 1}, {0x02, 0}, {0x04, 2}, {0x06, 2}, {0x08, 3}, {0x10, 4},
                 {0x20, 5}, {0x40, 6}, {0x80, 7}, {0xC0, 6}, {0x100, 0}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(HOLD_TALKS_EDIT_SESSION::response_index_from_bit(c.choice), c.index) << c.choice;
}

TEST_F(JobAndTalksSessions, TheAnswerMarksTheRequestAndTheRealApplyHoldsTheTalks)
{
    w.contract->happiness_reasons = wants_bigger_club;
    // Set before the session is built, because the constructor takes the transfer status from the
    // contract.
    w.contract->transfer_status = 0x05;
    MEDIA_PLAYER_MORALE_NEWS *request = add_request(31);
    HOLD_TALKS_EDIT_SESSION session(w.team, w.player, wants_bigger_club, 0, 31);
    session.owner = human;
    EXPECT_EQ(session.get_type(), 14);
    EXPECT_EQ(session.get_key1(), w.team->get_index());
    EXPECT_EQ(session.get_key2(), w.player->get_index());
    EXPECT_EQ(session.transfer_status, 0x05);
    EXPECT_EQ(session.talk_subject, MORALE_MANAGER::get_talks_answers(w.player, w.team));
    EXPECT_EQ(session.choice, 0u);

    session.choice = 0x02;
    // Emptied here so that anything found in it afterwards can only come from the apply.
    w.morale.asked.clear();
    // The commit only marks the request. Choice 0x02 has response index 0, so the answer stays 0
    // although the status and the window change.
    EXPECT_TRUE(session.apply(false));
    EXPECT_EQ(request->status(), 1);
    EXPECT_EQ(request->get_response_window(), 2);
    EXPECT_EQ(request->answer, 0);
    EXPECT_TRUE(w.morale.asked.empty());
    EXPECT_TRUE(w.news.handed.empty());

    session.choice = 0x01;
    // The real apply writes the answer again, now 1 for choice 0x01, and goes on to hold the
    // talks.
    EXPECT_TRUE(session.apply(true));
    EXPECT_EQ(request->answer, 1);
    EXPECT_FALSE(w.news.handed.empty()) << "the talks were held";
}

TEST_F(JobAndTalksSessions, ARequestGoneFromTheInboxMarksNothingAndHoldsNoTalks)
{
    w.contract->happiness_reasons = wants_bigger_club;
    add_request(1);
    HOLD_TALKS_EDIT_SESSION session(w.team, w.player, wants_bigger_club, 0, 1);
    session.owner = human;
    session.choice = 0x01;
    // Fifty later items push the request out of the ring.
    for (int32_t serial = 2; serial <= 51; ++serial)
        add_request(serial)->set_status(NEWS_ITEM::no_response);
    // Without this the test could pass for the wrong reason, with the request still there to be
    // found.
    ASSERT_EQ(human->find_news_item(1), nullptr);
    w.morale.asked.clear();
    // A vanished request is not a failure: both applies return true and simply do nothing.
    EXPECT_TRUE(session.apply(false));
    EXPECT_TRUE(session.apply(true));
    EXPECT_TRUE(w.morale.asked.empty());
    EXPECT_TRUE(w.news.handed.empty());
    // No later item may be marked in place of the lost one.
    for (int32_t i = 0; i < human->get_news_count(); ++i)
        EXPECT_NE(human->get_news_item(i)->status(), 1);
}

TEST_F(JobAndTalksSessions, OnlyHisOwnPlayersAndRequestsMayBeAnswered)
{
    add_request(40);
    TEAM *other = w.world.add_club(5000, w.world.league);
    ACTUAL_PLAYER *theirs = w.world.add_player(other);
    EXPECT_EQ(HOLD_TALKS_EDIT_SESSION::get_refusal(human, w.team, w.player, 40), nullptr);
    // Request 40 exists, so only the player's club can cause this refusal. The next check keeps
    // his own player and changes the serial id, so only the missing request can cause that one.
    EXPECT_STREQ(HOLD_TALKS_EDIT_SESSION::get_refusal(human, other, theirs, 40),
                 "You can only hold talks with a player of your club.");
    EXPECT_STREQ(HOLD_TALKS_EDIT_SESSION::get_refusal(human, w.team, w.player, 41),
                 "There is no request for talks to answer.");
}

TEST_F(JobAndTalksSessions, BothKindsWriteAndReadBackUnchanged)
{
    // The two reason words are joined into one 64-bit value with the second as the high half: 0x40
    // and 0x80000001 read back as 0x0000004080000001. The top bit of the low word would spoil the
    // high half if it were sign-extended.
    HOLD_TALKS_EDIT_SESSION talks(w.team, w.player, 0x80000001u, 0x40u, 77);
    talks.choice = 0x10;
    talks.talk_subject = 0x24;
    talks.outcome_flags = 0x08;
    talks.transfer_status = 0x22;
    BYTE_STREAM out;
    ASSERT_TRUE(talks.write(out));
    // The total is 35 bytes, the 8 being the joined reasons. Fixing the size catches a format
    // change that write and read both follow and that the comparison below would miss.
    EXPECT_EQ(out.bytes.size(), 5u + 5u + 1u + 4u + 4u + 8u + 4u + 4u);
    BYTE_STREAM in(1, out.bytes);
    HOLD_TALKS_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.player, w.player);
    EXPECT_EQ(back.team, w.team);
    EXPECT_EQ(back.transfer_status, 0x22);
    EXPECT_EQ(back.talk_subject, 0x24u);
    EXPECT_EQ(back.choice, 0x10u);
    EXPECT_EQ(back.unhappiness_reasons, 0x0000004080000001ull);
    EXPECT_EQ(back.outcome_flags, 0x08u);
    EXPECT_EQ(back.news_serial, 77);

    APPLY_FOR_JOB_EDIT_SESSION application(human, w.team);
    BYTE_STREAM job_out;
    ASSERT_TRUE(application.write(job_out));
    BYTE_STREAM job_in(1, job_out.bytes);
    APPLY_FOR_JOB_EDIT_SESSION job_back;
    ASSERT_TRUE(job_back.read(job_in));
    EXPECT_EQ(job_back.team, w.team);
}
