// The media story kinds: every row of their table filled, every kind streamed through the
// registry, and what a copy read back keeps and loses.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "database/clubs/reference_records.h"
#include "database/persons/person_data.h"
#include "database/database_table.h"
#include "game_screens/media_response_screen.h"
#include "news/kinds/media_news.h"
#include "news/kinds/media_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// One world is built for the whole suite and every test here shares it, so a test that changes a
// record puts it back before it ends: the ground of teams[2] and the person data of persons[2] are
// both restored.
class MediaNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        fallback = news_text_fixture::add_fallback_stadium(*world);
        world->media_source->display_name = "The Kelbury Courier";
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // The literal texts below depend on these indices: clubs[0] reads as Kelbury, persons[0] as
    // Tomas Venner and persons[4] as Piet Harlan. Reordering the world's records breaks the
    // expected strings.
    static CLUB *club() { return world->clubs[0]; }
    static PERSON *player() { return world->persons[0]; }
    static PERSON *team_mate() { return world->persons[2]; }
    static PERSON *manager() { return world->persons[4]; }

    // Part 0 is the headline and part 1 the body. The build must return true even where the
    // expected text is empty, as for a story outside its kind's range.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // The item written with its type id and rebuilt by the registry.
    template <class KIND> static std::unique_ptr<KIND> copy_of(const KIND &item)
    {
        // The type id goes in first and outside the item's own write, since the reader must know
        // which class to create before any item can read its fields.
        BYTE_STREAM out;
        EXPECT_TRUE(out.write_unsigned_short(item.type_id()));
        EXPECT_TRUE(item.write(out));
        BYTE_STREAM in(1, out.bytes);
        uint16_t id = 0;
        EXPECT_TRUE(in.read_short(id));
        std::unique_ptr<NEWS_ITEM> copy(create_news_item(id));
        EXPECT_NE(copy.get(), nullptr);
        // The pointer is tested before the read, because the expectation above it records a null
        // item but does not stop the function.
        EXPECT_TRUE(copy && copy->read(in));
        // If the registry made some other class the cast gives null, so callers assert the
        // returned pointer before they use it.
        return std::unique_ptr<KIND>(dynamic_cast<KIND *>(copy.release()));
    }

    static NEWS_TEXT_WORLD *world;
    static STADIUM *fallback;
};

NEWS_TEXT_WORLD *MediaNews::world = nullptr;
STADIUM *MediaNews::fallback = nullptr;

} // namespace

TEST_F(MediaNews, EveryRowIsFilledFromTheFixture)
{
    int32_t count = 0;
    const media_texts::MEDIA_TEXT_ROW *rows = media_texts::get_rows(count);
    // Without this an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GT(count, 0);
    const POSITION_MASK positions(1);
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_NE(rows[i].text, nullptr) << i;
        RAW_STRING filled;
        // The template is loaded first and then filled in place. A placeholder carries a kind as
        // well as a number, so club 1, team 1 and stadium 1 are separate marks and each needs its
        // own insert.
        filled.translate(rows[i].text, 0);
        for (int16_t n = 1; n <= 2; ++n) {
            filled.insert_client(n, world->clubs[n - 1], -1);
            filled.insert_client(n, world->teams[n - 1], -1);
            filled.insert_client(n, n == 1 ? world->stadium : fallback, -1);
            filled.insert_string(n, RAW_STRING("a local newspaper"));
        }
        // Persons, positions and numbers run to 3 where the kinds above stop at 2. The numbers
        // inserted are 10, 20 and 30.
        for (int16_t n = 1; n <= 3; ++n) {
            filled.insert_client(n, world->persons[n - 1], -1);
            filled.insert_client(n, &positions, -1);
            filled.insert_number(n, 10 * n);
        }
        const std::string shown = plain(filled);
        // A mark that is still there means the row uses a kind or number these loops do not
        // supply, or is not well formed. Either the row or the loops then have to change.
        EXPECT_FALSE(has_placeholder(shown))
            << rows[i].kind << " story " << rows[i].first_story << ": " << shown;
        EXPECT_FALSE(shown.empty()) << i;
    }
}

TEST_F(MediaNews, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    MEDIA_BIG_NAME_PURCHASE_NEWS signing;
    // The last argument goes with waiting for a reply: false in the items here, true in the
    // response test, where the status becomes needs_response.
    signing.setup(club(), manager(), player(), team_mate(), 30, 1, false);
    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS leaves;
    leaves.setup(club(), manager(), player(), team_mate(), 41, 25, false);
    MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS rumour;
    // The rumour takes two clubs: clubs[1] with its own man persons[5], and the player's club. The
    // first one matters later, as related_record is expected to give teams[1].
    rumour.setup(world->clubs[1], club(), world->persons[5], player(), 91, 4, false);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS leave;
    leave.setup(club(), manager(), player(), 111, 0, false);
    MEDIA_PLAYER_CONTRACT_NEWS contract;
    contract.setup(club(), manager(), player(), 122, 0, false);
    MEDIA_POLL_NEWS poll;
    poll.setup(world->teams[0], player(), world->teams[1], 124, 63, 30, 7, 8, false);
    for (const NEWS_ITEM *item :
         std::initializer_list<const NEWS_ITEM *>{&signing, &leaves, &rumour, &leave, &contract, &poll})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_media);
}

TEST_F(MediaNews, TextsReadAsTheirTemplatesFilled)
{
    MEDIA_BIG_NAME_PURCHASE_NEWS signing;
    signing.setup(club(), manager(), player(), nullptr, 30, 1, false);
    // The snapshot is changed after setup, so the wording checked below rests on a value the test
    // fixes itself.
    signing.player_info.above_his_club = 1;
    EXPECT_EQ(text(signing, 0), "Kelbury fans welcome Venner signing");
    // The supporters' words name the club's first team by its nickname.
    EXPECT_EQ(
        text(signing, 1),
        "There were scenes of unadulterated joy at Kelbury as fans expressed their delight at the signing of "
        "star player Tomas Venner.\n\nThe chairman of the club's supporters' association said Venner's "
        "arrival "
        "could prove to be Wanderers' most significant of recent times");

    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS leaves;
    leaves.setup(club(), manager(), player(), nullptr, 41, 0, false);
    EXPECT_EQ(text(leaves, 0), "Harrow Lane boss sad to see Tomas Venner leave");
    // The first 72 characters end exactly at "expressed"; the rest of the body is left unchecked.
    EXPECT_EQ(text(leaves, 1).substr(0, 72),
              "Speaking to a local newspaper, Kelbury manager Piet Harlan has expressed");

    MEDIA_POLL_NEWS poll;
    // The shares are passed as yes, no, undecided and add up to 100. The body uses 63 twice, in
    // the sentence about backing and in the result line.
    poll.setup(world->teams[0], player(), world->teams[1], 124, 63, 30, 7, 0, false);
    EXPECT_EQ(text(poll, 0), "Should Tomas Venner be in the first team?");
    EXPECT_EQ(
        text(poll, 1),
        "Following Kelbury player Tomas Venner's plea for first-team football, a local newspaper conducted a "
        "poll to get the fans' view on whether Venner should be part of Wanderers' first-team plans.\n\n"
        "Venner received good backing from the fans with 63 percent wanting him to play in the first "
        "team.\n\n"
        "The full result was: Yes: 63% - No: 30% - Undecided: 7%\n");
    // The malformed other-team placeholder of story 125 is mended.
    poll.story = 125;
    // The text is built afresh from the item's fields on each call, so assigning another story is
    // enough to switch templates without a second setup. Ostvale here comes from teams[1].
    EXPECT_NE(text(poll, 1).find("recent win over Ostvale, Kelbury fans"), std::string::npos)
        << text(poll, 1);
}

TEST_F(MediaNews, ACopyKeepsOnlyWhatTheKindStreams)
{
    // Kind 403 streams no source kind: a copy names "a local newspaper" whoever was found.
    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS leaves;
    leaves.setup(club(), manager(), player(), nullptr, 42, 0, false);
    // Source 5 together with a person prints that person's display name. The original therefore
    // reads differently from its copy, and the lost byte shows in the text as well as in the
    // field.
    leaves.source_kind = 5;
    leaves.media_source = world->media_source;
    EXPECT_NE(text(leaves, 1).find("has told The Kelbury Courier that"), std::string::npos);
    const auto leaves_copy = copy_of(leaves);
    ASSERT_TRUE(leaves_copy);
    EXPECT_EQ(leaves_copy->source_kind, 0);
    EXPECT_NE(text(*leaves_copy, 1).find("has told a local newspaper that"), std::string::npos);

    // Kind 400 keeps the source kind but not the likes-manager byte: story 32 then goes by
    // the player's snapshot alone.
    MEDIA_BIG_NAME_PURCHASE_NEWS signing;
    signing.setup(club(), manager(), player(), nullptr, 32, 1, false);
    signing.likes_manager = 1;
    signing.player_info.determined = 1;
    // Two entries, not in the order of the world's persons, so the comparison after the copy would
    // notice a lost, added or swapped one.
    signing.team_mate_info.rivals_signed = {team_mate(), player()};
    // A negative value, so that reading the field back without its sign would fail.
    signing.team_mate_info.happiness = -60;
    EXPECT_EQ(text(signing, 1).substr(0, 50), "Tomas Venner has said that he has been bowled over");
    const auto signing_copy = copy_of(signing);
    ASSERT_TRUE(signing_copy);
    EXPECT_EQ(signing_copy->likes_manager, 0);
    // The snapshots travel whole, their person lists included.
    EXPECT_EQ(signing_copy->player_info.determined, 1);
    // An empty list has to read back as empty, or the fields after it in the stream would be read
    // from the wrong place.
    EXPECT_TRUE(signing_copy->player_info.stars_sold.empty());
    // The lists hold pointers, so equality means the copy found the same person records again and
    // did not make new ones.
    EXPECT_EQ(signing_copy->team_mate_info.rivals_signed, signing.team_mate_info.rivals_signed);
    EXPECT_EQ(signing_copy->team_mate_info.happiness, -60);
    EXPECT_EQ(signing_copy->manager_concerned, 1);
    // Story 32 is the same in both items, yet the opening differs: with likes_manager at 1 the
    // player speaks, while at 0, with determined still 1, the piece opens with the newspaper.
    EXPECT_EQ(text(*signing_copy, 1).substr(0, 52), "Speaking in today's edition of a local newspaper, Ke");

    // A professional team-mate is named by his own position, as the text is built.
    MEDIA_BIG_NAME_PURCHASE_NEWS welcomed;
    welcomed.setup(club(), manager(), player(), team_mate(), 31, 1, false);
    welcomed.team_mate_info.professional = 1;
    const std::string words = text(welcomed, 1);
    // Searching for the opening of a mark catches an unfilled one of any kind or number.
    EXPECT_EQ(words.find("<%"), std::string::npos) << words;
    EXPECT_NE(words.find("has welcomed the news that the club has signed Tomas Venner"), std::string::npos) << words;
}

TEST_F(MediaNews, ASourceThatNeedsAPersonReadsALocalNewspaper)
{
    // Kinds 0 to 8 and the far-off 200 all have to give the same phrase when no person is passed.
    // That includes 5, which names the person below when there is one.
    for (uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 200}) {
        RAW_STRING phrase;
        media_news::source_phrase(kind, nullptr, phrase);
        // The byte is cast because a uint8_t would print as a character in the failure message.
        EXPECT_EQ(plain(phrase), "a local newspaper") << int(kind);
    }
    RAW_STRING phrase;
    media_news::source_phrase(5, world->media_source, phrase);
    EXPECT_EQ(plain(phrase), "The Kelbury Courier");
}

TEST_F(MediaNews, StadiumsPollsAndStoriesOutsideTheTable)
{
    // A club whose first team has no ground stores the stand-in one.
    STADIUM *own = world->teams[2]->get_stadium();
    // The ground is taken away just for the setup call. The item stores its stadium pointer then,
    // so the team can have its own back before the checks.
    world->teams[2]->set_stadium(nullptr);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS leave;
    leave.setup(world->clubs[2], nullptr, player(), 116, 0, false);
    world->teams[2]->set_stadium(own);
    ASSERT_NE(leave.stadium, nullptr);
    EXPECT_EQ(leave.stadium->get_unique_id(), media_news::fallback_stadium_id);

    // Negative percentages are not stored.
    MEDIA_POLL_NEWS poll;
    // -5 and -1 are stored as 0 while 60 is kept as it is, so the three shares need not add up to
    // 100.
    poll.setup(world->teams[0], player(), world->teams[1], 123, -5, 60, -1, 0, false);
    EXPECT_EQ(poll.yes_percentage, 0);
    EXPECT_EQ(poll.no_percentage, 60);
    EXPECT_EQ(poll.undecided_percentage, 0);
    // The poll's setup is given teams and no manager, so it has to find him itself; for teams[0]
    // that is persons[4].
    EXPECT_EQ(poll.manager, manager());

    // Outside a kind's stories: its default (403 to 406) or nothing (400, 407).
    MEDIA_BIG_NAME_PURCHASE_NEWS signing;
    signing.setup(club(), manager(), player(), nullptr, 36, 1, false);
    // Story 122 is a good one for the contract kind in the streaming test but not for the poll.
    // Story ranges belong to a kind, and a number alone does not say whether a text exists.
    poll.story = 122;
    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS leaves;
    leaves.setup(club(), manager(), player(), nullptr, 7, 0, false);
    MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS rumour;
    rumour.setup(world->clubs[1], club(), world->persons[5], player(), 104, 0, false);
    leave.story = 119;
    MEDIA_PLAYER_CONTRACT_NEWS contract;
    contract.setup(club(), manager(), player(), 0, 0, false);
    const struct
    {
        const NEWS_ITEM *item;
        const char *headline;
    } cases[] = {
        {&signing, ""},
        {&poll, ""},
        {&leaves, "Kelbury fans' message to Tomas Venner"},
        {&rumour, "Okafor's target 'unrealistic'"},
        {&leave, "Venner requests leave"},
        {&contract, "Tomas Venner wants new contract"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text(*c.item, 0), c.headline) << c.item->type_id();
        // An empty expected headline demands an empty body too, and any other headline demands a
        // body with words. For "Venner requests leave" the right side is false, so an empty body
        // fails.
        EXPECT_EQ(text(*c.item, 1).empty(), *c.headline == 0) << c.item->type_id();
    }
}

TEST_F(MediaNews, StoriesThatAwaitAResponseOpenTheMediaResponseScreen)
{
    MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS rumour;
    rumour.setup(world->clubs[1], club(), world->persons[5], player(), 94, 6, true);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS leave;
    leave.setup(club(), manager(), player(), 110, 0, true);
    for (NEWS_ITEM *item : std::initializer_list<NEWS_ITEM *>{&rumour, &leave}) {
        item->set_serial_id(77);
        EXPECT_EQ(item->status(), NEWS_ITEM::needs_response);
        EXPECT_EQ(item->get_response_window(), 2);
        RAW_STRING label;
        item->button_text(label);
        EXPECT_EQ(plain(label), "Respond");
        // The caller owns the screen that screen_to_open returns, hence the unique_ptr.
        const std::unique_ptr<SCREEN> screen(item->screen_to_open());
        const auto *response = dynamic_cast<MEDIA_RESPONSE_SCREEN *>(screen.get());
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->get_news_type_id(), item->type_id());
        EXPECT_EQ(response->get_news_serial_id(), 77);
        EXPECT_EQ(response->get_player(), player());
        // The window running out closes the item.
        item->set_flags(0);
        EXPECT_TRUE(item->mark_handled(nullptr));
        EXPECT_EQ(item->status(), NEWS_ITEM::no_response);
        EXPECT_NE(item->get_flags() & NEWS_ITEM::changed_flag, 0);
    }
    EXPECT_EQ(rumour.related_record(), world->teams[1]);
    // The temporary unique_ptr lives until the end of the full expression, so the screen still
    // exists while its flags are read. The 6 is the value given to the rumour's setup.
    EXPECT_EQ(dynamic_cast<MEDIA_RESPONSE_SCREEN *>(std::unique_ptr<SCREEN>(rumour.screen_to_open()).get())
                  ->get_story_flags(),
              6u);
    // Other stories ask for nothing.
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS granted;
    granted.setup(club(), manager(), player(), 111, 0, false);
    EXPECT_EQ(granted.status(), NEWS_ITEM::no_response);
}

TEST_F(MediaNews, TheSnapshotTakesThePersonalityFlagsAtTheirThresholds)
{
    // Attributes: 2 ambition, 3 loyalty, 4 pressure, 5 professionalism, 7 temperament.
    const struct
    {
        // Rows 0 and 1 fix the upper edge: 15 sets professional, ambitious, loyal and calm, and 14
        // sets none of them. Row 2 fixes the lower one: 5 sets unprofessional and disloyal.
        int8_t ambition, loyalty, pressure, professionalism, temperament;
        bool professional, unprofessional, ambitious, loyal, disloyal, restless, calm;
    } cases[] = {
        {15, 15, 10, 15, 15, true, false, true, true, false, false, true},
        {14, 14, 10, 14, 14, false, false, false, false, false, false, false},
        {5, 5, 6, 5, 5, false, true, false, false, true, true, false},
        // Restless needs pressure above 5 and professionalism below 10.
        {10, 10, 5, 9, 5, false, false, false, false, false, false, false},
        {10, 6, 6, 10, 5, false, false, false, false, false, false, false},
    };
    PERSON *person = world->persons[2];
    PERSON_DATA data;
    // The data is a local object lent to a person who outlives this test, so it must be detached
    // again at the end or the shared world would keep a dangling pointer.
    person->set_person_data(&data);
    for (const auto &c : cases) {
        data.set_attribute(2, c.ambition);
        data.set_attribute(3, c.loyalty);
        data.set_attribute(4, c.pressure);
        data.set_attribute(5, c.professionalism);
        data.set_attribute(7, c.temperament);
        // A new snapshot for each row, so no flag can carry over from the row before.
        PLAYER_HAPPINESS_INFO info;
        info.fill(person, nullptr);
        // The row number comes from the distance between addresses, which works because c is a
        // reference into the array; a copy would give a meaningless number.
        const int row = int(&c - cases);
        EXPECT_EQ(info.professional != 0, c.professional) << row;
        EXPECT_EQ(info.unprofessional != 0, c.unprofessional) << row;
        EXPECT_EQ(info.ambitious != 0, c.ambitious) << row;
        EXPECT_EQ(info.loyal != 0, c.loyal) << row;
        EXPECT_EQ(info.disloyal != 0, c.disloyal) << row;
        EXPECT_EQ(info.restless != 0, c.restless) << row;
        EXPECT_EQ(info.calm != 0, c.calm) << row;
        EXPECT_EQ(info.club, world->clubs[0]) << row;
    }
    person->set_person_data(nullptr);
}
