// The player morale kinds and their story texts: every row filled, both kinds streamed,
// the body chosen by the player's snapshot, and the frame around it (source, concerned
// players, the manager's response and the screens it opens).
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/player_conflict_screen.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/morale_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// The world is shared by every test of the suite. Tests that take a ground away give it back
// straight after the setup, since later expected texts name Harrow Lane.
class MoraleNews : public testing::Test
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

    static PERSON *player() { return world->persons[0]; }
    static PERSON *manager() { return world->persons[4]; }

    // An unhappy-player item at the first club with a defender's positions.
    static void fill(MEDIA_PLAYER_MORALE_NEWS &item, uint8_t story,
                     const PERSON::PERSON_LIST *players = nullptr)
    {
        // Nation, second club and city are filled whatever the story, so a template that names one
        // finds it. Passing null for players means nobody else is concerned.
        item.setup(world->clubs[0], manager(), player(), world->nations[1], nullptr, world->clubs[1],
                   world->city, 0, story, 0, 0, players);
        // Setup has run by now, so this replaces whatever positions it left. The expected bodies
        // say "full back" because of the defender flag.
        item.positions = POSITION_MASK(position_flags::defender);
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

NEWS_TEXT_WORLD *MoraleNews::world = nullptr;
STADIUM *MoraleNews::fallback = nullptr;

} // namespace

TEST_F(MoraleNews, EveryRowIsFilledFromTheFixtureAndGapsHaveNone)
{
    int32_t count = 0;
    const morale_texts::MORALE_TEXT_ROW *rows = morale_texts::get_rows(count);
    // An empty table would otherwise pass the loop unnoticed.
    ASSERT_GT(count, 0);
    const POSITION_MASK positions(position_flags::midfielder);
    for (int32_t i = 0; i < count; ++i) {
        RAW_STRING filled;
        // Each insert fills the marks of one kind and number, so the order of the calls below does
        // not matter, but leaving one out makes every row that uses it fail.
        filled.translate(rows[i].text, 0);
        for (int16_t n = 1; n <= 2; ++n) {
            filled.insert_client(n, world->clubs[n - 1], -1);
            filled.insert_client(n, world->nations[n - 1], -1);
        }
        for (int16_t n = 1; n <= 3; ++n)
            filled.insert_client(n, world->persons[n - 1], -1);
        // Two templates name a seventh person and a competition, which no item fills.
        filled.insert_client(7, world->persons[3], -1);
        filled.insert_client(1, world->comp, -1);
        filled.insert_client(1, world->city, -1);
        filled.insert_client(1, world->stadium, -1);
        filled.insert_client(1, &positions, -1);
        filled.insert_string(1, RAW_STRING("a local newspaper"));
        const std::string shown = plain(filled);
        EXPECT_FALSE(has_placeholder(shown)) << rows[i].kind << " story " << rows[i].story << ": " << shown;
    }
    // The reasons no story is told of.
    for (const uint16_t kind : {uint16_t(409), uint16_t(410)})
        for (const auto &gap : {std::pair<int, int>{53, 55}, {57, 60}, {62, 65}, {67, 70}, {72, 80}})
            for (int story = gap.first; story <= gap.second; ++story)
                for (int32_t part : {0, 1})
                    EXPECT_EQ(morale_texts::find_text(kind, uint16_t(story), part, 0xFFFFFFFFu), nullptr)
                        << kind << " story " << story;
}

TEST_F(MoraleNews, BothKindsStreamThroughTheRegistryAndBuildTheirTexts)
{
    PERSON::PERSON_LIST others;
    others.add(world->persons[2]);
    MEDIA_PLAYER_MORALE_NEWS unhappy;
    fill(unhappy, 24, &others);
    // These fields are not arguments of setup. They get values other than zero so that the
    // streamed item has something to lose.
    unhappy.talks_possible = 1;
    unhappy.store_answer(1);
    MEDIA_REMOVE_PLAYER_MORALE_NEWS over;
    // persons[2] is both the third person and the one entry in the list of others, so the same
    // record is named twice in one item.
    over.setup(world->clubs[0], manager(), player(), nullptr, world->persons[2], nullptr, nullptr, 0, 86, 0,
               0, &others);
    over.promise_bits = 0x04;
    for (const NEWS_ITEM *item : std::initializer_list<const NEWS_ITEM *>{&unhappy, &over})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_media);
}

TEST_F(MoraleNews, TheSnapshotPicksTheBody)
{
    // The body draws on three things outside the snapshot: the ground, the club and the position.
    // The line break and the two spaces after it belong to the expected text.
    const char *const candid =
        "In a candid interview with a local newspaper, Tomas Venner has conceded that he is "
        "becoming increasingly disenchanted with life at Harrow Lane.\n  The Kelbury full back "
        "stated that the recent disharmony amongst the players was the main reason behind his "
        "unhappiness.";
    const char *const contract_24 =
        "Kelbury player Tomas Venner has told his manager that he is unhappy about not "
        "being offered an improved contract to match his current importance to the team.";
    const struct
    {
        uint8_t story;
        // Lambdas that capture nothing convert to plain function pointers, which lets each row
        // carry its own change to the snapshot.
        void (*flags)(PLAYER_HAPPINESS_INFO &);
        const char *body;
    } cases[] = {
        // The first condition wins: a restless player due his first professional contract.
        {1,
         [](PLAYER_HAPPINESS_INFO &p) {
             p.restless = 1;
             p.first_contract_due = 1;
         },
         "In an interview with a local newspaper, Tomas Venner has revealed his desire to sign a "
         "professional "
         "contract for Kelbury."},
        {18,
         [](PLAYER_HAPPINESS_INFO &p) {
             // Story 18 is tried twice. Unprofessional with happiness at -40 gives the candid
             // interview, and -15 with no flag gives the milder line about harmony.
             p.unprofessional = 1;
             p.happiness = -40;
         },
         candid},
        {18, [](PLAYER_HAPPINESS_INFO &p) { p.happiness = -15; },
         "Kelbury player Tomas Venner has revealed he is concerned by the lack of harmony within the club."},
        {24, [](PLAYER_HAPPINESS_INFO &p) {}, contract_24},
        {24,
         [](PLAYER_HAPPINESS_INFO &p) {
             // Three flags and a happiness of -90 are set, yet the body must equal that of the
             // untouched snapshot in the row above: story 24 does not turn on any of these values.
             p.professional = 1;
             p.restless = 1;
             p.old = 1;
             p.happiness = -90;
         },
         contract_24},
    };
    for (const auto &c : cases) {
        MEDIA_PLAYER_MORALE_NEWS item;
        fill(item, c.story);
        // A blank snapshot replaces the one from setup, so the chosen body depends on the row's
        // flags and not on the persons in the world.
        item.player_info = PLAYER_HAPPINESS_INFO();
        c.flags(item.player_info);
        EXPECT_EQ(text(item, 1), c.body) << int(c.story);
    }
}

TEST_F(MoraleNews, StoryEightSpeaksOfTheTransferListWhileHeIsOnIt)
{
    // A player of the second club under a full contract with it.
    PERSON *listed = world->persons[3];
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(world->clubs[1]);
    // The contract is added to a person of the shared world and is not taken off again, so tests
    // that run later see persons[3] employed by clubs[1].
    PERSON::as_actual_person(listed)->add_contract(contract);
    MEDIA_PLAYER_MORALE_NEWS item;
    item.setup(world->clubs[1], world->persons[5], listed, nullptr, nullptr, nullptr, nullptr, 1, 8, 0, 0,
               nullptr);
    item.positions = POSITION_MASK(position_flags::defender);
    EXPECT_EQ(text(item, 0), "Staller unhappy with role");
    // The item is not set up again. Its body follows the contract's transfer status at the time
    // the text is built, so the same item tells two different stories before and after the change
    // below.
    contract->transfer_status = transfer_status_flags::listed;
    EXPECT_EQ(text(item, 1).substr(0, 76),
              "Ostvale full back Ivo Staller has publicly indicaated that he is unhappy at ");
    contract->transfer_status = transfer_status_flags::not_listed;
    EXPECT_EQ(text(item, 1), "Full back Ivo Staller has announced that he is unhappy because he wants a more "
                             "influential role in the Ostvale first team.");
}

TEST_F(MoraleNews, TheFrameAroundTheStory)
{
    // No ground at the club: the stand-in one is named, never the raw placeholder.
    STADIUM *own = world->teams[0]->get_stadium();
    // Setup stores the stadium pointer in the item, so the ground has to be missing only while
    // setup runs. It is back before any text is built.
    world->teams[0]->set_stadium(nullptr);
    MEDIA_PLAYER_MORALE_NEWS grounded;
    fill(grounded, 18);
    world->teams[0]->set_stadium(own);
    EXPECT_EQ(grounded.stadium, fallback);
    grounded.player_info.happiness = -40;
    EXPECT_NE(text(grounded, 1).find("life at Unknown Stadium."), std::string::npos) << text(grounded, 1);

    // Four concerned players: three named, and the number.
    PERSON::PERSON_LIST four;
    // persons[1] to persons[4] go in, in that order. The first three are named and the fourth,
    // Piet Harlan, shows up only in the word "Four".
    for (int32_t i = 1; i <= 4; ++i)
        four.add(world->persons[i]);
    MEDIA_PLAYER_MORALE_NEWS crowd;
    fill(crowd, 24, &four);
    const std::string body = text(crowd, 1);
    const std::string ending =
        "\n\nFour other players including Aldo Brisk, Corin Maddox and Ivo Staller are also "
        "said to be concerned at this news.";
    // This must stop the test if it fails: with a shorter body the unsigned subtraction below
    // would wrap round to a huge offset and substr would throw.
    ASSERT_GE(body.size(), ending.size());
    EXPECT_EQ(body.substr(body.size() - ending.size()), ending) << body;

    // Story 86 of 410 names the signing when there is one, else the manager; one satisfied
    // player; the promise the talks gave.
    PERSON::PERSON_LIST one;
    one.add(world->persons[1]);
    MEDIA_REMOVE_PLAYER_MORALE_NEWS over;
    over.setup(world->clubs[0], manager(), player(), nullptr, nullptr, nullptr, nullptr, 0, 86, 0, 0, &one);
    // The bit alone does not print the promise. With status 1 the line about staying at the club
    // appears; further down the status is no_response and the line is gone, though the bit is
    // still set.
    over.promise_bits = 0x01;
    over.set_status(1);
    EXPECT_EQ(text(over, 1),
              "Kelbury's Tomas Venner has told a local newspaper that after a meeting with his "
              "manager Piet Harlan, he no longer has any issues with the club's transfer policy."
              "\n\nAldo Brisk is also satisfied.\n\nYou told him he's staying at the club");
    // The third person was null at setup, so the first text spoke of the manager. Filling the
    // field is enough to change the next text to the signing.
    over.third_person = world->persons[2];
    over.set_status(NEWS_ITEM::no_response);
    EXPECT_EQ(text(over, 1),
              "Kelbury's Tomas Venner has told a local newspaper that following the signing of Corin "
              "Maddox, he no longer has any issues with the club's transfer policy.\n\nAldo Brisk is "
              "also satisfied.");
}

TEST_F(MoraleNews, TheResponse)
{
    MEDIA_PLAYER_MORALE_NEWS item;
    // The 0x1 after the story number is what the talks screen is later expected to return from
    // get_mask_1.
    item.setup(world->clubs[0], manager(), player(), nullptr, nullptr, nullptr, nullptr, 1, 24, 0x1, 0,
               nullptr);
    item.set_serial_id(91);
    // Talks and a public answer both possible: the talks come first.
    item.talks_possible = 1;
    item.answers_possible = 1;
    item.set_status(NEWS_ITEM::response_optional);
    RAW_STRING label;
    // The label is checked with both replies possible, so it has to agree with the screen opened
    // next, which is the talks.
    item.button_text(label);
    EXPECT_EQ(plain(label), "Talk To Player");
    {
        const std::unique_ptr<SCREEN> screen(item.screen_to_open());
        const auto *talks = dynamic_cast<HOLD_TALKS_SCREEN *>(screen.get());
        ASSERT_NE(talks, nullptr);
        EXPECT_EQ(talks->get_team(), world->teams[0]);
        EXPECT_EQ(talks->get_player(), player());
        EXPECT_EQ(talks->get_mask_1(), 1u);
        EXPECT_EQ(talks->get_news_serial_id(), 91);
    }
    // The two fields are looked at on every call, so clearing one moves the same item on to the
    // next screen without another setup: talks, then conflict, then none.
    item.talks_possible = 0;
    {
        const std::unique_ptr<SCREEN> screen(item.screen_to_open());
        const auto *conflict = dynamic_cast<PLAYER_CONFLICT_SCREEN *>(screen.get());
        ASSERT_NE(conflict, nullptr);
        EXPECT_EQ(conflict->get_mode(), 1);
    }
    item.answers_possible = 0;
    // With neither reply possible there is no screen at all, and callers have to be ready for
    // null.
    EXPECT_EQ(std::unique_ptr<SCREEN>(item.screen_to_open()), nullptr);

    // The answer ends the body once given.
    item.talks_possible = 1;
    // Taken before any answer is stored, as the base that both later texts are compared with.
    const std::string before = text(item, 1);
    // Storing an answer also moves the status from response_optional to 1, so the item no longer
    // counts as open.
    item.store_answer(1);
    EXPECT_EQ(item.status(), 1);
    EXPECT_EQ(item.get_response_window(), 2);
    EXPECT_EQ(text(item, 1), before + "\n\nYou told him he's staying at the club\n");
    // An answer the talks do not word adds nothing.
    item.store_answer(5);
    EXPECT_EQ(text(item, 1), before);
}

TEST_F(MoraleNews, AVersion17StreamHasNoAnswerAndNoFirstTeam)
{
    MEDIA_PLAYER_MORALE_NEWS item;
    fill(item, 24);
    item.talks_possible = 1;
    // A stored answer other than zero, so the 0 expected in the copy shows that the old stream
    // carried none.
    item.store_answer(3);
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // What a version 17 writer left out: the answer byte and the first team.
    BYTE_STREAM tail;
    // The two fields are written to a stream of their own just to learn how many bytes they take.
    // Cutting that many off the end is right only while write puts them last; a field added after
    // them needs this test changed.
    ASSERT_TRUE(tail.write_char(item.answer));
    ASSERT_TRUE(transfer_news::write_team(tail, item.first_team));
    std::vector<uint8_t> old(out.bytes.begin(),
                             out.bytes.end() - static_cast<std::ptrdiff_t>(tail.bytes.size()));
    // The version is a global that other reads use too. It is put back before the result is
    // asserted, because a failing ASSERT leaves the function at once and would keep 17 in force.
    const uint16_t saved_version = news_stream_version;
    news_stream_version = 17;
    BYTE_STREAM in(1, old);
    MEDIA_PLAYER_MORALE_NEWS copy;
    const bool read = copy.read(in);
    news_stream_version = saved_version;
    ASSERT_TRUE(read);
    // The reader must stop exactly at the cut. Bytes left over would mean it had skipped a field
    // that version 17 does have.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.answer, 0);
    EXPECT_EQ(copy.first_team, nullptr);
    // This field lies before the cut and must survive, and it is also what makes the copy open the
    // talks screen below.
    EXPECT_EQ(copy.talks_possible, 1);
    const std::unique_ptr<SCREEN> screen(copy.screen_to_open());
    ASSERT_NE(dynamic_cast<HOLD_TALKS_SCREEN *>(screen.get()), nullptr);
    // The screen still opens, but with no team, so it has to cope with a null one when the item
    // comes from an old stream.
    EXPECT_EQ(dynamic_cast<HOLD_TALKS_SCREEN *>(screen.get())->get_team(), nullptr);
}

// At a club without a manager the texts leave his name out rather than show its
// placeholder: "his manager" stands alone, the name by itself reads "the manager" (capital
// where a sentence begins), its possessive "the manager's"; every story of both kinds.
TEST_F(MoraleNews, AClubWithoutAManagerLeavesHisNameOutOfTheStory)
{
    // Builds an item whose manager is null and sets three snapshot flags by hand, so the wording
    // is chosen by the arguments and not by the person's own attributes.
    const auto unhappy = [](uint8_t story, bool restless, bool professional) {
        auto item = std::make_unique<MEDIA_PLAYER_MORALE_NEWS>();
        item->setup(world->clubs[0], nullptr, player(), world->nations[1], nullptr, world->clubs[1], world->city, 0,
                    story, 0, 0, nullptr);
        item->positions = POSITION_MASK(position_flags::defender);
        item->player_info.restless = restless ? 1 : 0;
        item->player_info.professional = professional ? 1 : 0;
        item->player_info.ambitious = 0;
        return item;
    };
    // The two flags pick different openings of story 1, one with the name standing alone and one
    // where it follows "his manager".
    EXPECT_EQ(text(*unhappy(1, true, false), 1).substr(0, 45), "In a meeting with the manager, Kelbury full b");
    EXPECT_EQ(text(*unhappy(1, false, true), 1).substr(0, 60),
              "During a private meeting with his manager, Kelbury full back");
    MEDIA_REMOVE_PLAYER_MORALE_NEWS over;
    // Story 61 opens with the name, so it checks the capital letter.
    over.setup(world->clubs[0], nullptr, player(), nullptr, nullptr, nullptr, nullptr, 0, 61, 0, 0, nullptr);
    EXPECT_EQ(text(over, 1).substr(0, 45), "The manager today told assembled reporters th");
    // The range includes the stories that have no text. For those the build must still return
    // true, and the searches below pass on an empty string.
    for (int story = 1; story <= 87; ++story)
        for (const bool restless : {false, true})
            for (int32_t part : {0, 1}) {
                // One of the two flags is always set and the other clear, so both openings of a
                // story that depends on them are visited.
                const std::string shown = text(*unhappy(uint8_t(story), restless, !restless), part);
                EXPECT_EQ(shown.find("<%person#2"), std::string::npos) << story << ": " << shown;
                // These two searches look for the joins that a careless replacement would leave:
                // the word doubled after "his manager", or "the manager" put straight after "his".
                EXPECT_EQ(shown.find("manager manager"), std::string::npos) << story << ": " << shown;
                EXPECT_EQ(shown.find("his the"), std::string::npos) << story << ": " << shown;
                MEDIA_REMOVE_PLAYER_MORALE_NEWS resolved;
                resolved.setup(world->clubs[0], nullptr, player(), nullptr, nullptr, nullptr, nullptr, 0,
                               uint8_t(story), 0, 0, nullptr);
                EXPECT_EQ(text(resolved, part).find("<%person#2"), std::string::npos) << story;
            }
}
