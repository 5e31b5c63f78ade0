// The scout's, physio's and diary's news: every kind streamed through the registry, the
// wording of a search's area, the shared layout of progress and end, the set-up warnings,
// the reminder's two wordings and its button, and a physio report without a player.
#include "../../database/world_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/reference_records.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "game_screens/notes_screen.h"
#include "news/kinds/notes_news.h"
#include "news/kinds/staff_report_news.h"
#include "news/kinds/scout_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Keeps the type ids and recipients of what it was handed.
class SCOUT_NEWS_RECORDER : public NEWS
{
public:
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        // Notes the type id and not the item's address, so the checks made afterwards do not
        // depend on how long the sender keeps the item.
        sent.push_back({item.type_id(), human, importance});
        return true;
    }

    struct SENT
    {
        uint16_t type_id;
        HUMAN_NON_PLAYER *human;
        uint8_t importance;
    };
    std::vector<SENT> sent;
};

// The world and its region are shared by all tests here, which mostly read them and build their
// own searches, tags and items. The scout is a staff member who also stands in as the physio. The
// last test needs a news process and makes its own, so none exists for the others.
class ScoutNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // A long name that differs from the short "Ostmark", so that a headline and a body using
        // the wrong one of the two can be told apart.
        world->nations[1]->long_name = "Republic of Ostmark";
        region = world_fixture::record_at<REGION>(world->database, table_ids::regions, 0);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static PERSON *scout() { return world->persons[4]; }
    static PERSON *player() { return world->persons[0]; }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static REGION *region;
};

NEWS_TEXT_WORLD *ScoutNews::world = nullptr;
REGION *ScoutNews::region = nullptr;

} // namespace

TEST_F(ScoutNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    PERSON_SEARCH search(PERSON_SEARCH::scout_search, nullptr);
    search.scout = scout();
    search.nation = world->nations[1];
    search.add_person(player());
    SCOUT_SEARCH_START_NEWS start;
    start.setup(&search);
    // The progress report is filled in by hand, field by field, while the start and the end are
    // taken from the search.
    SCOUT_SEARCH_UPDATE_NEWS update;
    update.scout = scout();
    update.youth_scouting = 1;
    update.players_found = 4;
    SCOUT_SEARCH_END_NEWS end;
    end.setup(&search);
    SCOUTED_PERSON_TAG player_tag;
    player_tag.player = player();
    player_tag.scout = scout();
    player_tag.club = world->clubs[0];
    SCOUT_PLAYER_REPORT_NEWS player_report;
    player_report.setup(&player_tag);
    SCOUTED_CLUB_TAG club_tag;
    club_tag.club = world->clubs[1];
    club_tag.scout = scout();
    SCOUT_CLUB_REPORT_NEWS club_report;
    club_report.setup(&club_tag);
    NOTE note;
    note.text = "Watch his contract.";
    NOTES_NEWS_ITEM reminder;
    reminder.setup(player(), note);
    for (const NEWS_ITEM *item :
         {static_cast<const NEWS_ITEM *>(&start), static_cast<const NEWS_ITEM *>(&update),
          static_cast<const NEWS_ITEM *>(&end), static_cast<const NEWS_ITEM *>(&player_report),
          static_cast<const NEWS_ITEM *>(&club_report), static_cast<const NEWS_ITEM *>(&reminder)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
    // Kept out of the list above because this kind is filed under transfers and the others under
    // messages.
    PHYSIO_REPORT_NEWS_ITEM physio;
    physio.setup(scout(), player());
    news_text_fixture::check_catalogue_item(physio, NEWS_ITEM::category_transfers);
}

TEST_F(ScoutNews, TheSearchAreaIsNamedShortInHeadlinesAndLongInBodies)
{
    // The rows also fix the order in which an area is chosen. A nation hides a region set beside
    // it, and a search with both the youth and the opponent flag is named after the youth players.
    // A search with none of them leaves the area blank but still gets its texts.
    const struct
    {
        const char *label;
        bool nation, with_region, youth, opponents;
        const char *start_headline, *start_area, *end_headline;
    } cases[] = {
        {"nation", true, false, false, false, "Ostmark search", "Republic of Ostmark",
         "Scout Piet Harlan finishes scouting Ostmark"},
        // The nation is tried before the region.
        {"nation and region", true, true, false, false, "Ostmark search", "Republic of Ostmark",
         "Scout Piet Harlan finishes scouting Ostmark"},
        {"youth", false, false, true, true, "Youth search", "for youth players",
         "Scout Piet Harlan finishes scouting youth players"},
        {"next opponent", false, false, false, true, "Next opponent search", "your next opponent",
         "Scout Piet Harlan finishes scouting opponents"},
        {"nothing", false, false, false, false, " search", "", "Scout Piet Harlan finishes scouting "},
    };
    for (const auto &c : cases) {
        PERSON_SEARCH search(PERSON_SEARCH::scout_search, nullptr);
        search.scout = scout();
        search.nation = c.nation ? world->nations[1] : nullptr;
        // Never set without a nation in these rows, so it only shows that the nation wins.
        search.region = c.with_region ? region : nullptr;
        search.youth_scouting = c.youth;
        search.opponent_scouting = c.opponents;
        // Three people in the search become the "3 suitable players" of the end report; the start
        // report does not mention a number.
        for (int32_t i = 0; i < 3; ++i)
            search.add_person(world->persons[i]);
        SCOUT_SEARCH_START_NEWS start;
        start.setup(&search);
        SCOUT_SEARCH_END_NEWS end;
        end.setup(&search);
        // Both items come from the same search, so any difference in the area's name lies in how
        // each one words it.
        EXPECT_EQ(text(start, 0), c.start_headline) << c.label;
        EXPECT_EQ(text(start, 1),
                  std::string("Your scout Piet Harlan has started a comprehensive player search in ") +
                      c.start_area + ". He will report back to you on what he finds as soon as possible.")
            << c.label;
        EXPECT_EQ(text(end, 0), c.end_headline) << c.label;
        EXPECT_EQ(text(end, 1),
                  std::string("After finding 3 suitable players, scout Piet Harlan has finished "
                              "scouting ") +
                      c.start_area + ".")
            << c.label;
    }
}

TEST_F(ScoutNews, ProgressAndEndShareTheirStreamLayout)
{
    SCOUT_SEARCH_END_NEWS end;
    end.scout = scout();
    end.club = world->clubs[1];
    end.players_found = 17;
    BYTE_STREAM out;
    ASSERT_TRUE(end.write(out));
    SCOUT_SEARCH_UPDATE_NEWS update;
    // Progress reads the bytes an end report wrote. That works only while both keep the same
    // fields in the same order, so a field added to one has to be added to the other.
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(update.read(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(update.players_found, 17);
    // The club and the number found both arrive in their places, so the fields agree in meaning
    // and not just in length.
    EXPECT_EQ(update.club, world->clubs[1]);
    EXPECT_EQ(text(update, 0), "Scout Piet Harlan progress update");
    // The body ends in a blank.
    EXPECT_EQ(text(update, 1),
              "Scout Piet Harlan has found 17 suitable players so far in his Ostvale Rovers search. ");
    SCOUT_SEARCH_END_NEWS again;
    // The same bytes read back into their own kind, as a check that the sharing costs the end
    // report nothing.
    BYTE_STREAM back(1, out.bytes);
    ASSERT_TRUE(again.read(back));
    EXPECT_EQ(again.players_found, 17);
    // The club a search watched is the team the club filter finds it under.
    EXPECT_TRUE(again.concerns_team(world->teams[1]));
    EXPECT_FALSE(again.concerns_team(world->teams[0]));
}

TEST_F(ScoutNews, SetupsWarnAndTakeNothingWithoutAScoutSearchOrATag)
{
    // The shortlist has a scout and a person like a proper search, so the only ground for refusing
    // it is its kind.
    PERSON_SEARCH shortlist(PERSON_SEARCH::shortlist, nullptr);
    shortlist.scout = scout();
    shortlist.add_person(player());
    const struct
    {
        const PERSON_SEARCH *search;
        const char *start_warning, *end_warning;
    } cases[] = {
        {nullptr, "SCOUT_SEARCH_START_NEWS::setup - No search passed.",
         "SCOUT_SEARCH_END_NEWS::setup - No search passed."},
        {&shortlist, "SCOUT_SEARCH_START_NEWS::setup - Search is not a scout search.",
         "SCOUT_SEARCH_END_NEWS::setup - Search is not a scout search."},
    };
    for (const auto &c : cases) {
        // Cleared for each row, because every warning is expected exactly once.
        clear_captured_reports();
        SCOUT_SEARCH_START_NEWS start;
        start.setup(c.search);
        SCOUT_SEARCH_END_NEWS end;
        end.setup(c.search);
        EXPECT_EQ(count_captured_reports(c.start_warning), 1) << c.start_warning;
        EXPECT_EQ(count_captured_reports(c.end_warning), 1) << c.end_warning;
        // For the second row the search did have a scout, so a null here shows that the set-up
        // stops before it copies anything.
        EXPECT_EQ(start.scout, nullptr);
        EXPECT_EQ(end.scout, nullptr);
        EXPECT_EQ(end.players_found, 0);
    }

    clear_captured_reports();
    SCOUT_PLAYER_REPORT_NEWS report;
    report.setup(nullptr);
    EXPECT_EQ(count_captured_reports("SCOUT_PLAYER_REPORT_NEWS::setup - Invalid tag."), 1);
    EXPECT_EQ(report.attachment.person, nullptr);
    // A report notes its player under the scouting code, and its club finds it.
    SCOUTED_PERSON_TAG tag;
    tag.player = player();
    tag.scout = scout();
    tag.club = world->clubs[0];
    // The same item that refused a null tag is set up again, so a refusal leaves it fit for use.
    report.setup(&tag);
    EXPECT_EQ(report.scout, scout());
    EXPECT_EQ(report.attachment.person, player());
    EXPECT_EQ(report.attachment.note.category, SCOUT_PLAYER_REPORT_NEWS::scouting_note);
    // The tag names a club and the filter asks with a team; the report answers for the club's own
    // team and not for the other.
    EXPECT_TRUE(report.concerns_team(world->teams[0]));
    EXPECT_FALSE(report.concerns_team(world->teams[1]));
    // A club report without a tag stays empty, silently.
    clear_captured_reports();
    SCOUT_CLUB_REPORT_NEWS club_report;
    club_report.setup(nullptr);
    EXPECT_EQ(club_report.scout, nullptr);
    EXPECT_EQ(count_captured_reports("SCOUT_CLUB_REPORT_NEWS"), 0);
}

TEST_F(ScoutNews, AReminderSpeaksOfTheContractOrTheNotesAndOpensTheNotes)
{
    // Both contract triggers give the same body, and a note without a reminder speaks of the notes
    // instead. The headline does not depend on the trigger.
    const struct
    {
        uint32_t reminder_kind;
        const char *body;
    } cases[] = {
        {NOTES_NEWS_ITEM::contract_end_trigger,
         "Your secretary has made an entry in your diary indicating that you "
         "wanted to review Tomas Venner's contract."},
        {NOTES_NEWS_ITEM::contract_trigger,
         "Your secretary has made an entry in your diary indicating that you "
         "wanted to review Tomas Venner's contract."},
        {NOTE::no_reminder,
         "Your secretary has made an entry in your diary indicating that you wanted to review "
         "your notes on Tomas Venner."},
    };
    for (const auto &c : cases) {
        NOTE note;
        note.reminder_kind = c.reminder_kind;
        NOTES_NEWS_ITEM item;
        // The flags are cleared first so that the changed flag found below can only have been set
        // by the set-up.
        item.set_flags(0);
        item.setup(player(), note);
        EXPECT_EQ(text(item, 0), "Review your notes on Tomas Venner");
        EXPECT_EQ(text(item, 1), c.body);
        EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
        EXPECT_EQ(item.get_response_window(), 2);
        EXPECT_EQ(item.get_flags() & NEWS_ITEM::changed_flag, NEWS_ITEM::changed_flag);
        EXPECT_EQ(item.note.reminder_kind, c.reminder_kind);
    }
    NOTES_NEWS_ITEM item;
    // The button and the screen need the person alone, so this item skips the set-up and has no
    // note.
    item.person = player();
    RAW_STRING label;
    item.button_text(label);
    EXPECT_STREQ(label.get_text(), "Review notes");
    // The caller owns the screen it is given, so it is held in a pointer that deletes it even when
    // a check below ends the test.
    const std::unique_ptr<SCREEN> screen(item.screen_to_open());
    const auto *notes = dynamic_cast<const NOTES_SCREEN *>(screen.get());
    // The cast gives null for any other kind of screen, and the test has to stop here before the
    // pointer is used.
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->get_person(), player());
}

TEST_F(ScoutNews, APhysioReportWithoutAPlayerNotesNothing)
{
    PHYSIO_REPORT_NEWS_ITEM item;
    item.setup(scout(), nullptr);
    EXPECT_EQ(item.attachment.person, nullptr);
    EXPECT_EQ(item.attachment.status, NOTE_ATTACHMENT::plain_status);
    EXPECT_EQ(item.report.valid, 0);
    EXPECT_EQ(item.report.has_player, 0);
    // Filing a report that has no player is allowed and does nothing: the sent mark stays at 0.
    item.attachment.add_to_notes(&item, nullptr);
    EXPECT_EQ(item.attachment.sent, 0);
    // With no name to add, the headline ends after the blank.
    EXPECT_EQ(text(item, 0), "Physio report on ");

    // With his player, whom he has not known long enough to judge; the item concerns anyone
    // it is filed for.
    PHYSIO_REPORT_NEWS_ITEM full;
    full.setup(scout(), player());
    EXPECT_EQ(full.attachment.person, player());
    EXPECT_EQ(full.attachment.note.category, PHYSIO_REPORT_NEWS_ITEM::report_note);
    // Unlike the items above, which look for a team they name, this one accepts even a null
    // recipient.
    EXPECT_TRUE(full.concerns(nullptr));
    EXPECT_EQ(full.value_16(), 0);
    EXPECT_EQ(text(full, 0), "Physio report on Tomas Venner");
    EXPECT_EQ(text(full, 1), "Piet Harlan indicates that he has not had enough contact with Tomas Venner to be "
                             "able to make a judgement as to his general fitness.");
    // A player who is no longer a player reads back as none: the report names nobody.
    BYTE_STREAM out;
    PHYSIO_REPORT_DATA swapped;
    // The two people are given the other way round, so the staff member takes the player's place
    // in the data.
    swapped.build(player(), scout());
    ASSERT_TRUE(swapped.pack(out));
    BYTE_STREAM in(1, out.bytes);
    PHYSIO_REPORT_DATA read;
    // The read itself succeeds. A person who is no player is not a broken stream, so the news that
    // follows in a file can still be read.
    EXPECT_TRUE(read.unpack(in));
    EXPECT_EQ(read.player, nullptr);
    EXPECT_EQ(read.valid, 0);
}

TEST_F(ScoutNews, TheScoutsNewsGoesToHisManagerWhileThereIsANewsProcess)
{
    const std::unique_ptr<HUMAN_NON_PLAYER> owner(
        dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player)));
    HUMAN_NON_PLAYER *manager = owner.get();
    ASSERT_NE(manager, nullptr);
    {
        // The recorder is never handed to send_scout_news(), which finds the current news process
        // by itself. The braces end the recorder's life, so the calls after them run without one.
        SCOUT_NEWS_RECORDER news;
        send_scout_news(new SCOUT_SEARCH_START_NEWS, manager);
        send_scout_news(new SCOUT_CLUB_REPORT_NEWS, manager);
        // Stops the test if a send was missed, since the lines below index into the list.
        ASSERT_EQ(news.sent.size(), 2u);
        EXPECT_EQ(news.sent[0].type_id, SCOUT_SEARCH_START_NEWS::kind);
        EXPECT_EQ(news.sent[1].type_id, SCOUT_CLUB_REPORT_NEWS::kind);
        EXPECT_EQ(news.sent[0].human, manager);
        // The importance is not passed in; send_scout_news() chooses the ordinary one.
        EXPECT_EQ(news.sent[0].importance, NEWS::ordinary_importance);
    }
    // Without one the item is only let go.
    send_scout_news(new SCOUT_SEARCH_END_NEWS, manager);
    // A null item is accepted too and nothing is done with it.
    send_scout_news(nullptr, manager);
}
