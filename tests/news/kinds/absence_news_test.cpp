// The absence kinds: streamed through the registry; the wording that turns on the reader's
// club (kept when an inbox is read back), the reason, the length of a leave, the player's
// place in the person table and the club's staff.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/persons/position_mask.h"
#include "news/kinds/absence_news.h"
#include "news/news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Checks the news items for a player's absence and for missed training against exact English texts
// from a small made-up world. An item is filled by setup, may have single fields overridden, is
// filed for a reader through concerns, and is then turned into text, where part 0 is the headline
// and part 1 the body. The reader decides between the club's own wording and the rumour wording,
// so a test that changes reader must file the item again before asking for its text. The tests
// share one world, built before the first of them and deleted after the last, and change items
// rather than the world. Saved items are checked by writing them to bytes and reading those bytes
// into an item made from the type id.
class AbsenceNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Built once for the whole suite, so pointers taken from it stay good across tests and
        // whatever a test changed in it would be seen by later ones.
        world = new NEWS_TEXT_WORLD;
        // The clubs' managers work for their clubs, so each is told as the club's own.
        world->persons[4]->set_club_team(world->teams[0]);
        world->persons[5]->set_club_team(world->teams[1]);
    }
    static void TearDownTestSuite()
    {
        delete world;
        // Cleared so that a later set-up of the suite in the same run does not start from a
        // dangling pointer.
        world = nullptr;
    }

    static PERSON *player() { return world->persons[0]; }
    static PERSON *own_manager() { return world->persons[4]; }
    static PERSON *rival_manager() { return world->persons[5]; }

    // Builds one part of the item and passes it through plain, so the tests compare ordinary
    // strings. A failed build is recorded but does not stop the test; the text comparison then
    // runs on whatever was put in the output.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // An absence of the first club's defender, as the manager sees it.
    static std::unique_ptr<PLAYER_AWOL_NEWS_ITEM> awol(uint8_t reason, int16_t days, PERSON *viewer,
                                                       bool with_nation = true)
    {
        auto item = std::make_unique<PLAYER_AWOL_NEWS_ITEM>();
        item->setup(player(), world->clubs[0], reason, days, world->clubs[1]);
        // Set after setup, so the item carries exactly this position whatever the person's own
        // record holds. The expected bodies speak of the full back.
        item->position.set_flags(position_flags::defender);
        // Cleared after setup to reach the wordings that cannot name a country, such as "failed to
        // return for training" in place of "failed to return to Vellaria".
        if (!with_nation)
            item->nation = nullptr;
        // Comes last because filing for the viewer settles own_club, which picks between the two
        // sets of wording.
        item->concerns(viewer);
        return item;
    }

    // The item written, rebuilt through the registry and read back as an inbox is, then
    // filed for the viewer.
    static std::unique_ptr<NEWS_ITEM> reread(const NEWS_ITEM &item, PERSON *viewer)
    {
        BYTE_STREAM out;
        EXPECT_TRUE(item.write(out));
        // Only the type id links the bytes to a class here, so a kind that is missing from the
        // registry fails in this helper.
        std::unique_ptr<NEWS_ITEM> copy(create_news_item(item.type_id()));
        BYTE_STREAM in(1, out.bytes);
        EXPECT_TRUE(copy && copy->read(in));
        // The reader must use up exactly what the writer produced. In a file of many items, a byte
        // too few or too many would shift everything that follows.
        EXPECT_TRUE(in.at_end());
        // Filing again replaces the answer that came with the stream, so the copy can be given a
        // different reader from the item it was written from.
        copy->concerns(viewer);
        return copy;
    }

    // Static because the suite's set-up and tear-down are static and run without a fixture object.
    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *AbsenceNews::world = nullptr;

} // namespace

TEST_F(AbsenceNews, BothKindsStreamThroughTheRegistryWithTheirTexts)
{
    // One reason for each family of wording: a blocked move, a wish to leave, a return and an
    // overstayed leave. Reasons 3 and 5 share the return wording and are covered by the table of
    // cases further down.
    for (uint8_t reason : {0, 1, 2, 4}) {
        // The temporary item lives until the end of this full expression, so the reference stays
        // valid throughout the check.
        news_text_fixture::check_catalogue_item(*awol(reason, 10, own_manager()), NEWS_ITEM::category_transfers);
    }
    PLAYER_MISSED_TRAINING_NEWS_ITEM missed;
    missed.setup(player(), world->clubs[0]);
    missed.discipline_level = 1;
    news_text_fixture::check_catalogue_item(missed, NEWS_ITEM::category_transfers);
    // setup was given only a player and a club, so the manager has to come from the club and the
    // attachment from the player.
    EXPECT_EQ(missed.manager, own_manager());
    EXPECT_EQ(missed.attachment.person, player());
    EXPECT_EQ(missed.attachment.status, NOTE_ATTACHMENT::attached_status);

    // Each answers for the teams of the clubs it names.
    const auto blocked = awol(0, 30, own_manager());
    // The blocked move names two clubs, the player's own and the one he wanted to join, so it
    // answers for both teams but not for a third. Missed training names just the player's club.
    EXPECT_TRUE(blocked->concerns_team(world->teams[0]));
    EXPECT_TRUE(blocked->concerns_team(world->teams[1]));
    EXPECT_FALSE(blocked->concerns_team(world->teams[2]));
    EXPECT_TRUE(missed.concerns_team(world->teams[0]));
    EXPECT_FALSE(missed.concerns_team(world->teams[1]));
}

TEST_F(AbsenceNews, TheOwnClubHearsFromItsStaffARivalReadsRumoursAlsoAfterAReload)
{
    const auto own = awol(1, 30, own_manager());
    const auto rival = awol(1, 30, rival_manager());
    // The two items differ only in their viewer, so the flag shows that concerns alone decides it.
    EXPECT_EQ(own->own_club, 1);
    EXPECT_EQ(rival->own_club, 0);
    const std::string own_body = "Tomas Venner has failed to report for training today.\n\nHis agent stated that "
                                 "the full back has no desire to play Kelbury and is seeking to move "
                                 "immediately.";
    const std::string rival_body = "Kelbury's Tomas Venner failed to report for training today.\n\nHis "
                                   "agent stated that he will no longer be available to play for the club and "
                                   "desires a move immediately.";
    EXPECT_EQ(text(*own, 1), own_body);
    EXPECT_EQ(text(*rival, 1), rival_body);
    // Read back from the saved inbox, each copy is filed for its reader again.
    EXPECT_EQ(text(*reread(*own, own_manager()), 1), own_body);
    // Crossing the readers proves that a fresh filing wins over the stored flag: an item saved as
    // the club's own becomes a rumour for the rival, and the next line checks the opposite
    // direction.
    EXPECT_EQ(text(*reread(*own, rival_manager()), 1), rival_body);
    EXPECT_EQ(text(*reread(*rival, own_manager()), 1), own_body);

    PLAYER_MISSED_TRAINING_NEWS_ITEM missed;
    missed.setup(player(), world->clubs[0]);
    // This item was written without ever being filed, so the wording rests wholly on the filing
    // done inside reread.
    EXPECT_EQ(text(*reread(missed, own_manager()), 0), "Venner absent from training");
    EXPECT_EQ(text(*reread(missed, rival_manager()), 0), "Venner rumoured to have missed training");
}

TEST_F(AbsenceNews, TheAbsenceIsWordedByItsReasonAndLength)
{
    // Rows pair neighbouring values to pin the limit at seven days: with reason 4, a known nation
    // and the own club, 6 days gives the missed flight and 7 gives a player with no intention of
    // returning. The nation and own columns then switch one condition at a time.
    const struct
    {
        uint8_t reason;
        int16_t days;
        bool nation;
        bool own;
        const char *headline;
        // Only the beginning of the body, long enough to tell the variants apart; the rest is not
        // compared.
        const char *body_start;
    } cases[] = {
        // A leave of absence: under a week the flight was missed, from a week on he stays away.
        {4, 6, true, true, "Venner fails to return from leave",
         "Tomas Venner has failed to return to Vellaria after his leave of absence.\n\nHis agent sent a fax "
         "informing the club that the full back has simply missed his flight and will be returning to Kelbury in the next couple of days."},
        {4, 7, true, true, "Venner fails to return from leave",
         "Tomas Venner has failed to return to Vellaria after his leave of absence.\n\nHis agent has contacted "
         "Piet Harlan and indicated that the player has no intention of returning in the immediate future."},
        {4, 7, false, true, "Venner fails to return from leave",
         "Tomas Venner has failed to return for training after his leave of absence."},
        {4, 6, true, false, "Venner fails to return from leave",
         "Kelbury's Tomas Venner has failed to return to Vellaria after his leave of absence.\n\nIt is "
         "rumoured that his agent has contacted the club and indicated that the player has simply missed his "
         "flight"},
        {4, 6, false, false, "Venner fails to return from leave",
         "Kelbury's Tomas Venner has failed to return to the club after his leave of absence."},
        {4, 7, true, false, "Venner fails to return from leave",
         "Kelbury's Tomas Venner has yet to return to Vellaria despite the end of his leave of absence."},
        {4, 7, false, false, "Venner fails to return from leave",
         "Kelbury's Tomas Venner has not yet returned to training after the end of his leave of "
         "absence.\n\nThe full back's agent"},
        // A blocked move names the club he wanted to join; reasons 3 and 5 read as a return.
        {0, 30, true, true, "Venner in transfer row",
         "Tomas Venner has failed to return to training after his move to Ostvale was blocked."},
        {0, 30, true, false, "Venner in transfer row",
         "Kelbury's Tomas Venner missed training today after being denied a move to Ostvale."},
        {2, 0, true, true, "Venner returns to Kelbury",
         "Tomas Venner decided to report for training today and indicated a willingness to play for the club "
         "again.\n\nUnfortunately his return has caused some unrest among his team-mates."},
        {3, 0, true, true, "Venner returns to Kelbury", "Tomas Venner decided to report for training today"},
        {5, 0, true, false, "Venner returns to Kelbury",
         "Kelbury's Tomas Venner decided to report for training today and indicated a willingness to play "
         "for the club again.\n\nIt is rumoured that his return has caused some unrest amongst his team-mates."},
    };
    for (const auto &c : cases) {
        const auto item = awol(c.reason, c.days, c.own ? own_manager() : rival_manager(), c.nation);
        // The reason is cast to int because a uint8_t would be printed as a character in the
        // failure message.
        EXPECT_EQ(text(*item, 0), c.headline) << int(c.reason) << " " << c.days;
        const std::string body = text(*item, 1);
        // substr cuts at the end of a body shorter than expected, so such a body shows up as a
        // plain mismatch and not as an exception.
        EXPECT_EQ(body.substr(0, std::string(c.body_start).size()), c.body_start) << int(c.reason) << " " << c.days;
        // Looks at the whole body, which covers the tail that the prefix comparison leaves out.
        EXPECT_FALSE(news_text_fixture::has_placeholder(body)) << body;
    }
}

TEST_F(AbsenceNews, TheHeadlineTurnsOnThePlayersPlaceInThePersonTable)
{
    // A manager serves as the absent person here; setup takes any PERSON, and his index supplies
    // the selector.
    PERSON *manager = world->persons[4];
    PLAYER_AWOL_NEWS_ITEM item;
    item.setup(manager, world->clubs[0], 0, 30, nullptr);
    // The selector starts as the person's table index, so the same person gets the same headline
    // for a given reason each time.
    EXPECT_EQ(item.headline_selector, manager->get_index());
    const struct
    {
        // The results fit a remainder by three: 4 leaves 1, 0 and -3 leave 0, and 2 leaves 2. In
        // C++ -1 leaves -1, which matches neither 0 nor 1, so it shares the last headline with 2.
        int32_t selector;
        const char *blocked;
        const char *leaving;
    } cases[] = {{4, "Harlan misses training", "Harlan goes AWOL"},
                 {0, "Harlan in transfer row", "Harlan misses training"},
                 {2, "Harlan goes AWOL", "Harlan goes AWOL"},
                 {-1, "Harlan goes AWOL", "Harlan goes AWOL"},
                 {-3, "Harlan in transfer row", "Harlan misses training"}};
    for (const auto &c : cases) {
        // Written straight into the item, so the negative and chosen values can be tried without
        // needing persons at those places in the table.
        item.headline_selector = c.selector;
        item.reason = 0;
        EXPECT_EQ(text(item, 0), c.blocked) << c.selector;
        item.reason = 1;
        EXPECT_EQ(text(item, 0), c.leaving) << c.selector;
    }
    PLAYER_AWOL_NEWS_ITEM nobody;
    // With no player and no clubs, setup must still complete and leave defined values: the
    // reserved selector, no position flags and an empty attachment.
    nobody.setup(nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(nobody.headline_selector, PLAYER_AWOL_NEWS_ITEM::no_player_selector);
    EXPECT_EQ(nobody.position.get_flags(), 0);
    EXPECT_EQ(nobody.attachment.person, nullptr);
}

TEST_F(AbsenceNews, MissedTrainingIsReportedByTheAssistantOrTheChiefCoach)
{
    PLAYER_MISSED_TRAINING_NEWS_ITEM item;
    item.setup(player(), world->clubs[0]);
    // The table relies on there being no named reporter, which is what brings in "Your chief
    // coach"; with one set, the own-club texts would all differ.
    ASSERT_EQ(item.reporter, nullptr);
    const struct
    {
        // Changes both sides of the story. For other readers 0 is a rumour of lost patience, 1 a
        // fine of two weeks' wages and 7 a fine of one; 7 stands for a value that is neither 0 nor
        // 1.
        int32_t level;
        const char *own;
        const char *other_headline;
        const char *other;
    } cases[] = {
        {0, "Your chief coach has reported that Tomas Venner failed to turn up for training today.",
         "Venner rumoured to have missed training",
         "Kelbury manager Piet Harlan is rumoured to be losing patience with Tomas Venner's lax attitude towards "
         "training."},
        {1, "Your chief coach has reported that Tomas Venner was absent from training today.",
         "Venner disciplined by club",
         "Kelbury manager Piet Harlan has taken the hardline with Tomas Venner fining him two weeks wages for his "
         "absence from training."},
        {7, "Your chief coach has reported that Tomas Venner failed to report for training today.",
         "Venner disciplined by club",
         "Kelbury manager Piet Harlan has taken the hardline with Tomas Venner fining him one weeks wages for his "
         "absence from training."},
    };
    for (const auto &c : cases) {
        item.discipline_level = c.level;
        // The same item is reused for both readers and all levels, so it is filed again before
        // each change of side; otherwise it would keep the rival's wording from the previous
        // round.
        item.concerns(own_manager());
        EXPECT_EQ(text(item, 1), c.own) << c.level;
        item.concerns(rival_manager());
        EXPECT_EQ(text(item, 0), c.other_headline) << c.level;
        EXPECT_EQ(text(item, 1), c.other) << c.level;
    }
    // With an assistant he reports by name; without a manager the board is losing patience.
    item.reporter = world->persons[5];
    // Level 0 again, but the named reporter changes the verb as well as the subject: "didn't turn
    // up" in place of "failed to turn up".
    item.discipline_level = 0;
    item.concerns(own_manager());
    EXPECT_EQ(text(item, 1), "Rune Okafor has reported that Tomas Venner didn't turn up for training today.");
    item.manager = nullptr;
    item.concerns(rival_manager());
    EXPECT_EQ(text(item, 1),
              "The Kelbury board is rumoured to be losing patience with Tomas Venner's lax attitude towards training.");
}

// Read back from a saved news file, an item keeps the wording it was filed with, whoever
// runs the club by then: the inbox's owner may have moved on since. An item of a file from
// before the flag was kept has none, and is asked again.
TEST_F(AbsenceNews, AnInboxReadBackKeepsTheOwnClubWordingItWasFiledWith)
{
    PLAYER_MISSED_TRAINING_NEWS_ITEM missed;
    missed.setup(player(), world->clubs[0]);
    missed.concerns(own_manager());
    const std::unique_ptr<PLAYER_AWOL_NEWS_ITEM> absent = awol(1, 30, own_manager());
    // The casts give both pointers the common base type that the braced list needs. The list owns
    // nothing; the items stay with absent and missed.
    for (NEWS_ITEM *item : {static_cast<NEWS_ITEM *>(absent.get()), static_cast<NEWS_ITEM *>(&missed)}) {
        BYTE_STREAM own;
        ASSERT_TRUE(item->write(own));
        // Taken while the item is still filed for its own club, since the next filing changes the
        // wording.
        const std::string own_headline = text(*item, 0);
        // The stream of the same item told as a rumour differs in the flag's byte alone.
        item->concerns(rival_manager());
        BYTE_STREAM rumour;
        ASSERT_TRUE(item->write(rumour));
        // Equal lengths let the two streams be compared byte by byte with one index.
        ASSERT_EQ(own.bytes.size(), rumour.bytes.size());
        // The stream's size means "not found yet". The loop runs while that holds, so it stops at
        // the first difference, and two identical streams leave the size in place for the check
        // below to catch.
        size_t flag = own.bytes.size();
        for (size_t i = 0; i < own.bytes.size() && flag == own.bytes.size(); ++i)
            if (own.bytes[i] != rumour.bytes[i])
                flag = i;
        ASSERT_LT(flag, own.bytes.size()) << item->type_id();
        item->concerns(own_manager());

        std::unique_ptr<NEWS_ITEM> copy(create_news_item(item->type_id()));
        BYTE_STREAM in(1, own.bytes);
        ASSERT_TRUE(copy && copy->read(in));
        EXPECT_TRUE(in.at_end());
        // The copy is deliberately not filed through concerns, so its headline can come only from
        // the flag in the stream.
        EXPECT_TRUE(copy->streams_kept_answer());
        EXPECT_EQ(text(*copy, 0), own_headline);

        std::vector<uint8_t> older = own.bytes;
        // Taking out the flag's byte yields the layout used before the flag was stored, one byte
        // shorter and otherwise the same.
        older.erase(older.begin() + std::ptrdiff_t(flag));
        // The version is a global that the reader consults, so it has to be lowered before read,
        // to the last number without the flag.
        news_stream_version = PLAYER_AWOL_NEWS_ITEM::own_club_version - 1;
        std::unique_ptr<NEWS_ITEM> old(create_news_item(item->type_id()));
        BYTE_STREAM old_in(1, older);
        // The result is kept and asserted later because a failing ASSERT returns at once, which
        // would leave the lowered version in force for the tests that follow.
        const bool read = old && old->read(old_in);
        news_stream_version = current_news_stream_version;
        ASSERT_TRUE(read) << item->type_id();
        // Shows that the reader skipped the missing flag; had it taken a byte for it, the later
        // fields would have shifted and the stream run short.
        EXPECT_TRUE(old_in.at_end());
        // False tells the caller that the wording was not stored, so the item has to be filed for
        // a reader again.
        EXPECT_FALSE(old->streams_kept_answer());
    }
}
