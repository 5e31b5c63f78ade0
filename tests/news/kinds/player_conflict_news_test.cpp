// The player conflict kind and its story texts: every row filled, the template chosen by
// conflict kind, grievance and the dispute's history, the set-up's answer gate, the
// answered body, the stream (old versions included) and the answer screen it opens.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "database/clubs/team_container.h"
#include "game_screens/player_conflict_screen.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/player_conflict_news.h"
#include "news/kinds/player_conflict_texts.h"
#include "news/kinds/transfer_news_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

using CONFLICT_NEWS = MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS;

// The single bit of mask_1 that find_grievance takes as underachievement. The grievance test sets
// all the bits below it at once, 0x3FFFFFFF, and gets no complaint.
constexpr uint32_t underachieving = 0x40000000u;

// One world serves the whole suite. The items are built by each test, so status, answers and
// serial numbers do not carry over between them.
class PlayerConflictNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        news_text_fixture::add_fallback_stadium(*world);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Venner of Kelbury Wanderers and his manager Harlan; Maddox the second person.
    static void fill(CONFLICT_NEWS &item, uint16_t kind, uint32_t mask_1, uint32_t mask_2, uint16_t history)
    {
        // The conflict stage is fixed at 4, a value the set-up and stream tests look for. The
        // set-up also reads the status the item already has, so a test of the answer gate must
        // call set_status before this.
        item.setup(world->persons[0], world->clubs[0], world->persons[4], world->persons[2], kind, mask_1,
                   mask_2, 4, history);
    }

    // Part 0 is the headline and part 1 the body. An item with nothing to tell must still build
    // successfully, giving an empty string, as the cases of kind 2 require.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *PlayerConflictNews::world = nullptr;

} // namespace

TEST_F(PlayerConflictNews, EveryRowIsFilledFromTheFixtureAndOtherKindsHaveNone)
{
    using namespace player_conflict_texts;
    int32_t count = 0;
    const PLAYER_CONFLICT_TEXT_ROW *rows = get_rows(count);
    // An empty table would let the loop below pass without checking a single row, so it has to
    // fail here.
    ASSERT_GT(count, 0);
    const POSITION_MASK positions(position_flags::midfielder);
    for (int32_t i = 0; i < count; ++i) {
        RAW_STRING filled;
        filled.translate(rows[i].text, 0);
        // Each row gets the club, three persons and a position whether it uses them or not. A
        // placeholder still left therefore asks for something outside that set.
        filled.insert_client(1, world->clubs[0], -1);
        for (int16_t n = 1; n <= 3; ++n)
            filled.insert_client(n, world->persons[n - 1], -1);
        filled.insert_client(1, &positions, -1);
        const std::string shown = plain(filled);
        EXPECT_FALSE(has_placeholder(shown)) << int(rows[i].conflict_kind) << " row " << i << ": " << shown;
    }
    // Every kind the manager or the player can take has a headline for every grievance.
    const GRIEVANCE all[] = {underachievement, rival_signing,  replacement_rumours,
                             too_many_rivals,  too_few_rivals, key_player_sold,
                             youngster_sold,   speculation,    no_complaint};
    // The history is 0 here, which shows that finding a headline does not depend on what was said
    // before.
    for (uint16_t kind : {1, 3, 4, 5, 6, 7, 8, 9})
        for (GRIEVANCE grievance : all)
            EXPECT_NE(find_text(kind, grievance, 0, 0), nullptr) << kind << " " << grievance;
    // Kind 2 and kinds outside 1-9 have none, whatever the history.
    for (uint16_t kind : {0, 2, 10, 401, 65535})
        for (GRIEVANCE grievance : all)
            for (int32_t part : {0, 1})
                EXPECT_EQ(find_text(kind, grievance, part, 0xFFFF), nullptr) << kind;
}

TEST_F(PlayerConflictNews, TheGrievanceIsTheFirstComplaintInOrder)
{
    using namespace player_conflict_texts;
    // Several cases set more than one bit to fix the order. For example, 0x01 with 0x80 is a rival
    // signing, although 0x80 alone is speculation, and 0x14 is too many rivals because 0x04 is
    // asked before 0x10. The bit 0x08 counts as no complaint.
    const struct
    {
        uint32_t mask_1;
        uint32_t mask_2;
        GRIEVANCE grievance;
    } cases[] = {
        {underachieving, 0x01, underachievement},
        {0, 0x01 | 0x80, rival_signing},
        {0, 0x06, replacement_rumours},
        {0, 0x14, too_many_rivals},
        {0, 0x10, too_few_rivals},
        {0, 0xE0, key_player_sold},
        {0, 0xC0, youngster_sold},
        {0, 0x80, speculation},
        {0, 0x08, no_complaint},
        {0x3FFFFFFF, 0xFFFFFF00u, no_complaint},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_grievance(c.mask_1, c.mask_2), c.grievance) << std::hex << c.mask_1 << " " << c.mask_2;
}

TEST_F(PlayerConflictNews, TheTextsFollowKindGrievanceAndHistory)
{
    const struct
    {
        uint16_t kind;
        uint32_t mask_1;
        uint32_t mask_2;
        // Bits of what was said earlier. The manager's answers are 1 for a dismissal, 4 for a
        // slating and 8 for understanding; the player's replies are 128 for a slating and 256 for
        // an apology. Where several are set, the order of asking decides: 1, 4 and 8 together give
        // the reply to a dismissal.
        uint16_t history;
        const char *headline;
        // Only the opening words are compared, enough to tell one template from another. An empty
        // string means that there must be no body at all.
        const char *body_start;
    } cases[] = {
        // Underachievement wins over a rival signing set with it.
        {1, underachieving, 0x01, 0, "Harlan unconcerned over Venner's outburst",
         "Kelbury boss Piet Harlan spoke to journalists outside the club's ground and revealed"},
        {1, 0, 0x01, 0, "Harlan dismisses Venner's concerns", "Speaking to a local paper, Kelbury boss"},
        // The position is the player's own, taken as the text is built.
        {3, 0, 0x04, 0, "Harlan blasts Venner",
         "Kelbury boss Piet Harlan has revealed in his regular newspaper column that he can't understand"},
        // Without a complaint the slating has the speculation headline and no body.
        {3, 0, 0, 0, "Harlan hits back over Venner's concerns", ""},
        // The player's slating is asked before his apology.
        {5, underachieving, 0, 128 | 256, "Harlan ends conflict with Venner",
         "Speaking to a local radio station, Kelbury boss Piet Harlan has revealed that he was "
         "disappointed with Tomas Venner's recent comments"},
        {5, 0, 0x80, 0, "Harlan ends conflict with Venner", ""},
        // The player's reply: a dismissal is asked first, then a slating, then understanding.
        {9, underachieving, 0, 1 | 4 | 8, "Venner hits back at his manager",
         "Kelbury player Tomas Venner has reportedly slammed his manager Piet Harlan"},
        {9, underachieving, 0, 4 | 8, "Venner hits back at his manager",
         "At a hastily arranged press conference Kelbury player Tomas Venner came out"},
        {8, underachieving, 0, 8, "Venner's apology to his manager",
         "Speaking to a local radio station, Kelbury player Tomas Venner has publicly apologised"},
        // No answer of the manager's in the history: a headline and no body.
        {8, underachieving, 0, 128 | 256 | 16, "Venner's apology to his manager", ""},
        // Kind 2 and kinds outside 1-9 tell nothing.
        {2, underachieving, 0, 0xFFFF, "", ""},
        {12, 0, 0x01, 0xFFFF, "", ""},
    };
    for (const auto &c : cases) {
        CONFLICT_NEWS item;
        fill(item, c.kind, c.mask_1, c.mask_2, c.history);
        EXPECT_EQ(text(item, 0), c.headline) << c.kind << " " << c.history;
        const std::string body = text(item, 1);
        EXPECT_EQ(body.substr(0, std::string(c.body_start).size()), c.body_start)
            << c.kind << " " << c.history;
        // An empty expected start would match any body in the comparison above, so the emptiness
        // is checked on its own.
        EXPECT_EQ(body.empty(), std::string(c.body_start).empty()) << c.kind << " " << c.history;
        EXPECT_FALSE(has_placeholder(body)) << body;
    }
}

TEST_F(PlayerConflictNews, TheSetupKeepsTheFollowUpAndOpensAnAnswerOnlyToAnOpenCopy)
{
    const struct
    {
        uint16_t kind;
        uint32_t mask_2;
        // The status is an input as well as a result: the set-up may close a copy that was open to
        // an answer, but must not open one that was not.
        uint8_t status_before;
        uint8_t status_after;
        // The value depends on the kind alone: 128 for kind 9, 256 for kind 8 and 0 for kind 1,
        // whatever the grievance or status. These are the history bits for the player's slating
        // and his apology.
        uint16_t follow_up;
    } cases[] = {
        // A reply sent to the manager concerned, with answers open for the grievance.
        {9, 0x01, NEWS_ITEM::response_optional, NEWS_ITEM::response_optional, 128},
        {8, 0x80, NEWS_ITEM::response_optional, NEWS_ITEM::response_optional, 256},
        // No grievance an answer suits: the copy is closed.
        {8, 0x08, NEWS_ITEM::response_optional, NEWS_ITEM::no_response, 256},
        // A copy sent with 255 never asks, whatever the grievance.
        {9, 0x01, NEWS_ITEM::no_response, NEWS_ITEM::no_response, 128},
        {1, 0x01, NEWS_ITEM::no_response, NEWS_ITEM::no_response, 0},
    };
    for (const auto &c : cases) {
        CONFLICT_NEWS item;
        item.set_status(c.status_before);
        // Starting from 0 shows who sets the window. It becomes 2 for a copy that arrived open,
        // even when the set-up then closes it for lack of a suitable grievance, and stays 0 for
        // the others.
        item.set_response_window(0);
        fill(item, c.kind, 0, c.mask_2, 1);
        EXPECT_EQ(item.status(), c.status_after) << c.kind << " " << c.mask_2;
        EXPECT_EQ(item.follow_up, c.follow_up) << c.kind;
        EXPECT_EQ(item.get_response_window(), c.status_before == NEWS_ITEM::response_optional ? 2 : 0);
    }
    CONFLICT_NEWS item;
    fill(item, 9, 0, 0x01, 1);
    // The first team is not passed in; the set-up takes it from the club, and it then becomes the
    // item's related record.
    EXPECT_EQ(item.first_team, world->clubs[0]->get_first_team());
    EXPECT_EQ(item.related_record(), item.first_team);
    EXPECT_EQ(item.conflict_stage, 4);
    CONFLICT_NEWS clubless;
    // Without a club there is no team to look up, so the set-up must leave first_team null. The
    // manager and the second person are null here too.
    clubless.setup(world->persons[0], nullptr, nullptr, nullptr, 9, 0, 0x01, 0, 1);
    EXPECT_EQ(clubless.first_team, nullptr);
}

TEST_F(PlayerConflictNews, AnAnsweredItemEndsWithTheMoraleManagersSentence)
{
    CONFLICT_NEWS item;
    item.set_status(NEWS_ITEM::response_optional);
    fill(item, 9, 0, 0x01, 1);
    // Both texts are kept from before the answer, because the answer may only add to the body and
    // must leave the headline alone.
    const std::string before = text(item, 1);
    const std::string headline = text(item, 0);
    item.store_answer(0x20);
    EXPECT_EQ(item.status(), 1);
    EXPECT_EQ(item.get_response_window(), 2);
    EXPECT_NE(item.get_flags() & NEWS_ITEM::changed_flag, 0);
    RAW_STRING sentence;
    MORALE_MANAGER::get_answer_summary(0x20, sentence, 0, 0x01, world->persons[0]);
    // The sentence is requested with the same answer bits, masks and player as the item has, so
    // its wording is not repeated in this test. If there is none, the body must stay as it was,
    // without a trailing blank line.
    const std::string expected = sentence.is_empty() ? before : before + "\n\n" + plain(sentence);
    EXPECT_EQ(text(item, 1), expected);
    EXPECT_EQ(text(item, 0), headline);
}

TEST_F(PlayerConflictNews, StreamsThroughTheRegistryAndReadsOldVersions)
{
    CONFLICT_NEWS item;
    item.set_serial_id(31);
    item.set_status(NEWS_ITEM::response_optional);
    fill(item, 8, underachieving, 0x01, 4);
    // A value other than 0, so that finding 0 in the version 18 copy proves the field was not
    // read.
    item.store_answer(0x40);
    news_text_fixture::check_catalogue_item(item, NEWS_ITEM::category_media);

    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // What a version 18 writer left out: the answer bits and the first team.
    BYTE_STREAM tail;
    ASSERT_TRUE(tail.write_unsigned_short(item.answer_bits));
    ASSERT_TRUE(transfer_news::write_team(tail, item.first_team));
    const std::vector<uint8_t> old(out.bytes.begin(),
                                   out.bytes.end() - static_cast<std::ptrdiff_t>(tail.bytes.size()));
    const uint16_t saved_version = news_stream_version;
    news_stream_version = 18;
    BYTE_STREAM in(1, old);
    CONFLICT_NEWS copy;
    const bool read = copy.read(in);
    // The version is restored before the result is asserted. A failing ASSERT leaves the test at
    // once and would leave version 18 in force for the tests after it.
    news_stream_version = saved_version;
    ASSERT_TRUE(read);
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.answer_bits, 0);
    // The first team stays null although the club is read: an old item does not look it up again.
    EXPECT_EQ(copy.first_team, nullptr);
    EXPECT_EQ(copy.club, world->clubs[0]);
    EXPECT_EQ(copy.second_person, world->persons[2]);
    EXPECT_EQ(copy.mask_1, underachieving);
    EXPECT_EQ(copy.mask_2, 0x01u);
    EXPECT_EQ(copy.conflict_stage, 4);
    EXPECT_EQ(copy.conflict_history, 4);
    EXPECT_EQ(copy.follow_up, 256);
    // The headline needs neither of the two absent fields, so the old copy must tell the same one
    // as the full item.
    EXPECT_EQ(text(copy, 0), text(item, 0));
}

TEST_F(PlayerConflictNews, TheButtonOpensTheConflictScreenForAnAnswerToTheReply)
{
    // Kinds 8 and 9 are the player's two replies, and the screen must differ only in the follow-up
    // it receives.
    for (uint16_t kind : {8, 9}) {
        CONFLICT_NEWS item;
        item.set_serial_id(77);
        item.set_status(NEWS_ITEM::response_optional);
        fill(item, kind, underachieving, 0x20, 1);
        RAW_STRING label;
        item.button_text(label);
        EXPECT_EQ(plain(label), "Issue Reponse");
        // The caller owns the screen. The cast pointer below borrows it and is null if a screen of
        // another class was opened.
        const std::unique_ptr<SCREEN> screen(item.screen_to_open());
        const auto *conflict = dynamic_cast<PLAYER_CONFLICT_SCREEN *>(screen.get());
        ASSERT_NE(conflict, nullptr);
        EXPECT_EQ(conflict->get_team(), world->clubs[0]->get_first_team());
        EXPECT_EQ(conflict->get_player(), world->persons[0]);
        EXPECT_EQ(conflict->get_mask_1(), underachieving);
        EXPECT_EQ(conflict->get_mask_2(), 0x20u);
        EXPECT_EQ(conflict->get_news_serial_id(), 77);
        EXPECT_EQ(conflict->get_mode(), 3);
        // The follow-up computed by the set-up reaches the screen unchanged, 128 for kind 9 and
        // 256 for kind 8.
        EXPECT_EQ(conflict->get_follow_up(), kind == 9 ? 128u : 256u);
    }
}
