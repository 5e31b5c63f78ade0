// The press statement news: every row of its table filled, the template chosen by story,
// form, league position and the player's temperament, the set-up's memory for the media's
// daily pass, and the item streamed through the registry.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "database/persons/actual_person.h"
#include "database/persons/relationship.h"
#include "news/kinds/press_statement_news.h"
#include "news/kinds/press_statement_texts.h"
#include "news/news_kinds.h"
#include "screen_framework/screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Checks how press statements are worded, streamed and set up, using one news world shared by the
// suite. fill makes a statement about the first club's first player and then fixes his positions
// and temperament, and text builds the headline (part 0) or the body (part 1). The wording depends
// on the story together with the form code, the league position or the temperament. Set-up can
// also change the world by leaving a memory on the player, so the set-up test uses a different
// player and counts from what it finds.
class PressStatementNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        fallback = news_text_fixture::add_fallback_stadium(*world);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static TEAM_BASE *team() { return world->teams[0]; }
    static PERSON *player() { return world->persons[0]; }
    static PERSON *manager() { return world->persons[4]; }

    // A statement at the first club about its first player, with a defender's positions
    // and a snapshot whose temperament flags are given.
    static void fill(MEDIA_RELEASE_PRESS_STATEMENT_NEWS &item, uint16_t story, uint8_t position_code = 3,
                     uint8_t form_code = 1, bool calm = false, bool professional = false)
    {
        // The snapshot is overwritten after setup, so the flags given here decide the wording and
        // not the player's own temperament. Note the order, position before form: the defaults
        // mean position 3 with average form.
        item.setup(team(), manager(), nullptr, player(), story, position_code, form_code, world->persons[5]);
        item.positions = POSITION_MASK(position_flags::defender);
        item.player_info.calm = calm;
        item.player_info.professional = professional;
    }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static STADIUM *fallback;
};

NEWS_TEXT_WORLD *PressStatementNews::world = nullptr;
STADIUM *PressStatementNews::fallback = nullptr;

} // namespace

TEST_F(PressStatementNews, EveryRowIsFilledFromTheFixtureAndStoriesWithoutRowsHaveNone)
{
    int32_t count = 0;
    const press_statement_texts::PRESS_STATEMENT_TEXT_ROW *rows = press_statement_texts::get_rows(count);
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_GT(count, 0);
    const POSITION_MASK positions(position_flags::midfielder);
    const PLAYER_DESCRIPTION description;
    // Templates are filled directly here, without a news item, so a row is tested even if its
    // story is hard to reach. The numbers inserted are the limits for a template: one team, five
    // persons, two nations, two strings, one stadium, one position and one description. A row that
    // asks for a sixth person or a third nation keeps its marker and fails.
    for (int32_t i = 0; i < count; ++i) {
        RAW_STRING filled;
        filled.translate(rows[i].text, 0);
        filled.insert_client(1, world->teams[0], -1);
        for (int16_t n = 1; n <= 5; ++n)
            filled.insert_client(n, world->persons[n - 1], -1);
        for (int16_t n = 1; n <= 2; ++n) {
            filled.insert_client(n, world->nations[n - 1], -1);
            filled.insert_string(n, RAW_STRING("a local newspaper"));
        }
        filled.insert_client(1, world->stadium, -1);
        filled.insert_client(1, &positions, -1);
        filled.insert_client(1, &description, -1);
        const std::string shown = plain(filled);
        EXPECT_FALSE(has_placeholder(shown)) << "story " << int(rows[i].story) << ": " << shown;
    }
    // Stories 3 to 9 and numbers outside 1-93 have no template, whatever the codes.
    for (const uint16_t story : {0, 3, 6, 9, 94, 255, 256, 65535})
        for (int32_t part : {0, 1})
            EXPECT_EQ(press_statement_texts::find_text(story, 1, 3, part, true, true), nullptr) << story;
}

TEST_F(PressStatementNews, StreamsThroughTheRegistryAndACopyKeepsTheSnapshot)
{
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
    // Position 2, form 0 and a professional player all differ from the defaults of fill, so the
    // checks on the copy can't pass merely because an untouched default came back.
    fill(item, 12, 2, 0, false, true);
    item.set_serial_id(31);
    news_text_fixture::check_catalogue_item(item, NEWS_ITEM::category_media);

    BYTE_STREAM out;
    // The type number goes in front of the item's own bytes. Reading has to follow the same order:
    // the number first, which tells create_news_item what class to make, and then read on that
    // object with the rest of the same stream.
    ASSERT_TRUE(out.write_unsigned_short(item.type_id()));
    ASSERT_TRUE(item.write(out));
    BYTE_STREAM in(1, out.bytes);
    uint16_t id = 0;
    ASSERT_TRUE(in.read_short(id));
    std::unique_ptr<NEWS_ITEM> read(create_news_item(id));
    ASSERT_NE(read.get(), nullptr);
    ASSERT_TRUE(read->read(in));
    const auto *copy = dynamic_cast<const MEDIA_RELEASE_PRESS_STATEMENT_NEWS *>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->team, team());
    EXPECT_EQ(copy->player, player());
    EXPECT_EQ(copy->previous_manager, world->persons[5]);
    EXPECT_EQ(copy->story, 12);
    EXPECT_EQ(copy->position_code, 2);
    EXPECT_EQ(copy->form_code, 0);
    EXPECT_EQ(copy->stadium, world->stadium);
    EXPECT_EQ(copy->positions.get_flags(), item.positions.get_flags());
    // The temperament is part of the stream. The copy can therefore word the answer as the first
    // item did, without going back to the player.
    EXPECT_EQ(copy->player_info.professional, 1);
    EXPECT_EQ(copy->player_info.calm, 0);
    EXPECT_EQ(copy->related_record(), team());
    // The professional player's answer, as every reader's copy words it.
    EXPECT_EQ(text(*copy, 1), text(item, 1));
    EXPECT_EQ(text(*copy, 1).substr(0, 43), "Kelbury's Tomas Venner has confessed to a l");
    // Unlike the form stories, a statement opens no screen. Wrapping the call in a unique_ptr
    // frees a screen if one ever does come back and the check fails.
    EXPECT_EQ(std::unique_ptr<SCREEN>(read->screen_to_open()), nullptr);
}

TEST_F(PressStatementNews, PraiseAndCriticismGoByFormAndLeaguePosition)
{
    // The same story and form can read differently by position: story 1 with form 0 gives the
    // "lost without Venner" headline at position 1 and "Inspirational Venner" at 6. Form codes
    // without a wording of their own, such as 3 and 255, share a general headline and are not
    // refused.
    const struct
    {
        uint16_t story;
        uint8_t form;
        uint8_t position;
        const char *headline;
    } cases[] = {
        {1, 0, 1, "Harlan would be lost without Venner"},
        {1, 0, 6, "Inspirational Venner"},
        {1, 2, 5, "Praise for Kelbury Wanderers player"},
        {1, 3, 4, "Harlan pleased with Venner's form."},
        {1, 255, 1, "Harlan pleased with Venner's form."},
        {2, 1, 2, "Kelbury boss blames league form on full back Venner"},
        {2, 9, 6, "Piet Harlan speaks out over disappointing Venner."},
    };
    for (const auto &c : cases) {
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
        // The table lists form before position while fill takes position first, so the two change
        // places here. Both are uint8_t, and the compiler would not notice a mix-up.
        fill(item, c.story, c.position, c.form);
        EXPECT_EQ(text(item, 0), c.headline)
            << c.story << " form " << int(c.form) << " at " << int(c.position);
        EXPECT_FALSE(text(item, 1).empty());
    }

    // Good form at positions 2 and 4 is praised as average form is.
    for (const uint8_t position : {2, 4}) {
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS good;
        fill(good, 1, position, 2);
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS average;
        fill(average, 1, position, 1);
        EXPECT_EQ(text(good, 1), text(average, 1)) << int(position);
    }
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS other;
    // Form 7 has no wording of its own either, and the body falls back to a general one just as
    // the headline does.
    fill(other, 1, 3, 7);
    EXPECT_EQ(text(other, 1), "Kelbury manager Piet Harlan has suggested in today's edition of a local "
                              "newspaper that he is pleased with Tomas Venner's recent performances.");

    // Without a league position the praise and the criticism say nothing; stories 3 to 9
    // are never told.
    for (const uint16_t story : {1, 2})
        for (const uint8_t position : {0, 7}) {
            MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
            // 0 and 7 lie just outside the positions 1 to 6 used above. Story 2 with form 1 does
            // have a headline at position 2, so the silence here comes from the position alone.
            fill(item, story, position, 1);
            EXPECT_EQ(text(item, 0), "") << story << " at " << int(position);
            EXPECT_EQ(text(item, 1), "") << story << " at " << int(position);
        }
    for (uint16_t story = 3; story <= 9; ++story) {
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
        fill(item, story);
        EXPECT_EQ(text(item, 0), "") << story;
        EXPECT_EQ(text(item, 1), "") << story;
    }
}

TEST_F(PressStatementNews, ThePlayersAnswerGoesByHisTemperament)
{
    // Calm wins over professional; a player who is neither takes the last wording.
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS calm;
    // Both flags are set on purpose: only then does the text show which of them is looked at
    // first.
    fill(calm, 10, 3, 1, true, true);
    EXPECT_EQ(text(calm, 0), "Venner's the best around");
    EXPECT_EQ(text(calm, 1),
              "Speaking to a journalist from a local newspaper, Kelbury's Tomas Venner declared "
              "that there was no way his manager could fail to be impressed by his recent "
              "performances.");
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS professional;
    fill(professional, 10, 3, 1, false, true);
    EXPECT_EQ(text(professional, 0), "Venner happy with improvement");
    EXPECT_EQ(text(professional, 1).substr(0, 48), "In an interview for a local newspaper, Kelbury's");
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS neither;
    fill(neither, 10);
    // This headline is the same as the professional's, so only the body below tells the two
    // wordings apart.
    EXPECT_EQ(text(neither, 0), "Venner happy with improvement");
    EXPECT_EQ(text(neither, 1), "Speaking at Kelbury Wanderers' training ground yesterday, Tomas Venner said "
                                "that he was happy with the performances he'd been turning in recently.");
}

TEST_F(PressStatementNews, TheMendedTemplatesFillTheTeamAndThePlayer)
{
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS criticism;
    fill(criticism, 2, 5, 0);
    EXPECT_EQ(text(criticism, 1).substr(0, 129),
              "Kelbury's poor run of form has persuaded manager Piet Harlan to crack "
              "down on those who he feels have been letting the side down.");
    // The comparison above covers just the opening words; this one looks for unfilled markers in
    // the whole body.
    EXPECT_FALSE(has_placeholder(text(criticism, 1))) << text(criticism, 1);

    MEDIA_RELEASE_PRESS_STATEMENT_NEWS answer;
    fill(answer, 17, 3, 1, true);
    EXPECT_NE(text(answer, 1).find("Kelbury Wanderers' full back, Tomas Venner, has reluctantly admitted"),
              std::string::npos)
        << text(answer, 1);
    EXPECT_FALSE(has_placeholder(text(answer, 1))) << text(answer, 1);
}

TEST_F(PressStatementNews, TheSetUp)
{
    // Answers to criticism or praise leave the press a memory of the player; others do not.
    ACTUAL_PERSON *him = PERSON::as_actual_person(world->persons[1]);
    ASSERT_NE(him, nullptr);
    // Counts the player's links of kind 85 and checks the contents of each one on every call. A
    // person may have no relationship list at all, which counts as 0 and not as an error.
    const auto memories = [him] {
        const RELATIONSHIP_LIST *list = him->get_relationships();
        int32_t found = 0;
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            const RELATIONSHIP link = list->get(i);
            if (link.kind == 85) {
                EXPECT_EQ(link.level, 60);
                EXPECT_EQ(link.extra, 0);
                EXPECT_EQ(link.target_type, 0);
                EXPECT_EQ(link.target, nullptr);
                ++found;
            }
        }
        return found;
    };
    // Counting starts from whatever the player already has, so links from the world's own set-up
    // do not upset the totals.
    const int32_t before = memories();
    // The totals build up over the cases. Stories 11, 12, 14 and 22 add one link each, so the last
    // count is four above the start. Repeats are not merged: 11 followed by 12 leaves two links on
    // the same player.
    const struct
    {
        uint16_t story;
        int32_t added;
    } cases[] = {{10, 0}, {11, 1}, {12, 1}, {14, 1}, {15, 0}, {22, 1}, {23, 0}};
    int32_t expected = before;
    for (const auto &c : cases) {
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
        // setup is called directly because fill is tied to the first club's player. The item is
        // gone at the end of each round, but the link stays, as it belongs to the person.
        item.setup(world->teams[1], world->persons[5], nullptr, world->persons[1], c.story, 3, 1, nullptr);
        expected += c.added;
        EXPECT_EQ(memories(), expected) << c.story;
    }

    // A team without a ground names the stand-in one; the source is named in the body.
    STADIUM *own = world->teams[0]->get_stadium();
    world->teams[0]->set_stadium(nullptr);
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS fans;
    fill(fans, 26);
    world->teams[0]->set_stadium(own);
    EXPECT_EQ(fans.stadium, fallback);
    EXPECT_EQ(fans.team_nation, world->nations[0]);
    EXPECT_EQ(fans.manager_concerned, 0);
    EXPECT_NE(text(fans, 1).find("claim fans of the Unknown Stadium club."), std::string::npos)
        << text(fans, 1);
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS letters;
    fill(letters, 29);
    EXPECT_NE(text(letters, 1).find("the letters page of a local newspaper"), std::string::npos);
    EXPECT_NE(text(letters, 1).find("full back Venner"), std::string::npos) << text(letters, 1);
    EXPECT_EQ(text(letters, 0), "Wanderers fans put pen to paper for Venner");
}
