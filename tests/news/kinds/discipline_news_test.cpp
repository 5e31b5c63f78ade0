// The discipline family: bans, the appeal question and its answers, appeal decisions,
// disputes, fines and the reactions to them; every row filled by its kind, every kind
// streamed through the registry, and the kinds read as their templates filled by hand.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "news_answer.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "database/clubs/reference_records.h"
#include "foundation/class_info.h"
#include "database/persons/player_ban.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "managers/manager_jobs/fine_reason_text.h"
#include "news/kinds/discipline_news.h"
#include "news/kinds/discipline_texts.h"
#include "news/news_kinds.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;
using namespace discipline_texts;

namespace {

// Where an item puts its buttons.
class BUTTON_BOX : public CONTAINER
{
public:
    // Gives the box a class record of its own, with its own four-character code, so that it can be
    // described and created like the other widget classes.
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tbx1"), widget_category, "BUTTON_BOX") {}
        PERSISTENT *create() const override { return new BUTTON_BOX; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Built on the first call and kept for the rest of the run, so the reference handed out
        // stays valid however long a caller holds it.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// Shares one text world and the widget registration across the suite. The fill overloads give each
// kind a complete set of values, and the tests then change just the fields they are about.
class DisciplineNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both registrations are done before any test runs, because the red card test has an item
        // put real button widgets into a container and reads their properties.
        register_toolkit_classes();
        register_widget_classes();
        world = new NEWS_TEXT_WORLD;
        // The adjective used when a ban's scope is a continent, as in "all Ardenian club
        // competitions". The ban cases with a continent scope depend on this exact word.
        world->continent->continentality = "Ardenian";
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static void fill(ACCUMULATIVE_BAN_NEWS &item)
    {
        item.player = world->persons[0];
        item.length = 2;
        item.reason = 0;
        // With reason 0 this reads "after collecting 5 yellow cards", and with reason 1 "after
        // collecting 5 points".
        item.trigger_count = 5;
        // A scope is a kind and an index, and the kind says which records the index belongs to: a
        // nation here, a competition and a continent in the two fills below. Change the two
        // together.
        item.scope.kind = ban_scopes::nation_league;
        item.scope.index = world->nations[0]->get_index();
        item.attachment.attach(world->persons[0], ACCUMULATIVE_BAN_NEWS::discipline_note);
    }
    static void fill(RED_CARD_BAN_NEWS &item)
    {
        item.player = world->persons[0];
        item.length = 3;
        item.scope.kind = ban_scopes::competition;
        item.scope.index = world->comp->get_index();
        // The competition is set on the fixture's name as well as on the fixture. The body names
        // it along with both teams, as in "the Premier League match between Kelbury and Ostvale".
        item.fixture.name.set_comp(world->comp);
        item.fixture.set_comp(world->comp);
        item.fixture.team = world->teams[0];
        item.fixture.opponent = world->teams[1];
        item.may_appeal = 1;
        item.ban_index = 0;
    }
    static void fill(BAN_APPEAL_NEWS &item)
    {
        item.player = world->persons[1];
        item.length = 3;
        // -1 means the ban is counted in matches, so length is used and the text says "3 match
        // ban". Any day count, such as 14, would replace it with "14 day ban".
        item.days = -1;
        // Goes with decision 2, a reduced ban, and is counted in the ban's own unit: 2 matches
        // here, as days is -1.
        item.reduction = 2;
        item.reason = ban_reasons::sending_off;
        item.decision = 2;
        item.scope.kind = ban_scopes::continent;
        item.scope.index = world->continent->get_index();
        item.appeal_class = 3;
        item.marker = 1;
    }
    // After the club and the player come the stage and then the reason, so this is a complaint
    // just filed, stage 0, for reason 2.
    static void fill(PLAYER_DISPUTE_NEWS &item) { item.setup(world->clubs[1], world->persons[1], 0, 2, 1); }
    static void fill(FINE_NEWS &item)
    {
        // Set directly here, whereas FINE_NEWS::setup takes the club from the player, as the fines
        // test checks.
        item.club = world->clubs[0];
        item.player = world->persons[2];
        item.reason = 3;
        item.reaction = 0;
        item.grudging = 1;
        item.attachment.attach(world->persons[2], FINE_NEWS::discipline_note);
    }
    static void fill(BOARD_REACTION_TO_FINE_NEWS &item) { item.set_first_warning(1); }
    static void fill(COACH_REACTION_TO_FINE_NEWS &item)
    {
        item.coach = world->persons[4];
        item.player = world->persons[0];
        item.reaction = 1;
    }

    // Part 0 is the headline and part 1 the body. A failed build is reported but does not stop the
    // test, so the comparison that follows may fail as well.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }
    // Formats a date with the "long" format, so expected sentences can contain a date without this
    // test fixing how dates are written.
    static std::string long_date(const QV_SHORT_DATE &date)
    {
        RAW_STRING output;
        date.get_text(output, "long");
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *DisciplineNews::world = nullptr;

} // namespace

// Visits the text rows family by family, translates each one and fills it the way its kind would,
// then looks for anything left unfilled.
TEST_F(DisciplineNews, EveryRowIsFilledByItsKind)
{
    ACCUMULATIVE_BAN_NEWS accumulated;
    fill(accumulated);
    RED_CARD_BAN_NEWS red;
    fill(red);
    BAN_APPEAL_NEWS appeal;
    fill(appeal);
    PLAYER_DISPUTE_NEWS dispute;
    fill(dispute);
    FINE_NEWS fine;
    fill(fine);
    COACH_REACTION_TO_FINE_NEWS coach;
    fill(coach);
    // The scope rows name every kind of record a scope can.
    const auto scope_fill = [](RAW_STRING &text) {
        text.insert_client(1, world->comp, 0);
        text.insert_client(1, world->nations[0], 0);
        text.insert_client(1, world->continent, -1);
        const QV_SHORT_DATE start(200, 2003);
        text.insert_client(1, &start, -1);
    };
    // The item lambdas capture by reference, so the filled items above must outlive this table.
    // Button rows are plain labels, so their filler does nothing.
    const struct
    {
        int32_t first;
        int32_t last;
        std::function<void(RAW_STRING &)> fill_text;
    } families[] = {
        {accumulative_first, accumulative_last, [&](RAW_STRING &text) { accumulated.fill_text(text); }},
        {scope_first, scope_last, scope_fill},
        {red_card_first, red_card_last, [&](RAW_STRING &text) { red.fill_text(text); }},
        {appeal_first, appeal_last, [&](RAW_STRING &text) { appeal.fill_text(text); }},
        {dispute_first, dispute_last, [&](RAW_STRING &text) { dispute.fill_text(text); }},
        {fine_first, fine_last,
         [&](RAW_STRING &text) {
             // The fine family holds the rows of the coach's reaction too, so both kinds fill the
             // same text one after the other.
             fine.fill_text(text);
             coach.fill_text(text);
         }},
        {buttons_first, buttons_last, [](RAW_STRING &) {}},
    };
    int32_t rows = 0;
    for (const auto &family : families) {
        // The first and last rows of a family are markers without text and stay outside the loop.
        for (int32_t row = family.first + 1; row < family.last; ++row) {
            // Stops the test on a null row, since the pointer is handed to translate straight
            // afterwards.
            ASSERT_NE(get_text(row), nullptr) << row;
            RAW_STRING filled;
            filled.translate(get_text(row), 0);
            family.fill_text(filled);
            const std::string shown = plain(filled);
            EXPECT_FALSE(has_placeholder(shown)) << row << ": " << shown;
            // No percent sign is accepted at all, not even after a digit, so a row that shows a
            // percentage would fail here.
            EXPECT_EQ(shown.find_first_of("%{}"), std::string::npos) << row << ": " << shown;
            ++rows;
        }
    }
    // Seven families with a first and a last marker each make 14. A new family needs an entry in
    // the table and two more here, otherwise the sum no longer meets row_count.
    EXPECT_EQ(rows + 14, int32_t(row_count)) << "every row but the markers";
    EXPECT_EQ(get_text(accumulative_first), nullptr);
    EXPECT_EQ(get_text(row_count), nullptr);
}

TEST_F(DisciplineNews, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    // The pointer keeps its concrete type so that fill finds its overload, while owned takes
    // charge of the item first and deletes it on leaving. The category is passed in because bans
    // and appeals are filed under discipline, and disputes, fines and reactions under messages.
    const auto check = [](auto *item, uint8_t category) {
        std::unique_ptr<NEWS_ITEM> owned(item);
        fill(*item);
        news_text_fixture::check_catalogue_item(*item, category);
    };
    check(new ACCUMULATIVE_BAN_NEWS, NEWS_ITEM::category_discipline);
    check(new RED_CARD_BAN_NEWS, NEWS_ITEM::category_discipline);
    check(new BAN_APPEAL_NEWS, NEWS_ITEM::category_discipline);
    check(new PLAYER_DISPUTE_NEWS, NEWS_ITEM::category_messages);
    check(new FINE_NEWS, NEWS_ITEM::category_messages);
    check(new BOARD_REACTION_TO_FINE_NEWS, NEWS_ITEM::category_messages);
    check(new COACH_REACTION_TO_FINE_NEWS, NEWS_ITEM::category_messages);
}

TEST_F(DisciplineNews, TheNotePartStreamsFirstForBansAndLastForFines)
{
    // A note part begins with the person's reference; the ban kinds write it before the
    // player, the fine after its own nine bytes.
    const auto bytes = [](const NEWS_ITEM &item) {
        BYTE_STREAM out;
        EXPECT_TRUE(item.write_kind_data(out));
        return out.bytes;
    };
    // Writes the attachment by itself, giving the byte run that is then looked for at the start or
    // the end of the kind's whole data.
    const auto note_bytes = [](const NEWS_ITEM_WITH_NOTE &item) {
        BYTE_STREAM out;
        EXPECT_TRUE(item.attachment.write(out));
        return out.bytes;
    };
    ACCUMULATIVE_BAN_NEWS ban;
    fill(ban);
    const std::vector<uint8_t> ban_data = bytes(ban);
    const std::vector<uint8_t> ban_note = note_bytes(ban);
    // Needed before std::equal, which is given no end for the second range and would read past
    // shorter data.
    ASSERT_GT(ban_data.size(), ban_note.size());
    EXPECT_TRUE(std::equal(ban_note.begin(), ban_note.end(), ban_data.begin()));

    FINE_NEWS fine;
    fill(fine);
    const std::vector<uint8_t> fine_data = bytes(fine);
    const std::vector<uint8_t> fine_note = note_bytes(fine);
    ASSERT_GT(fine_data.size(), fine_note.size());
    // Reverse iterators compare the two from their last bytes backwards, so this holds only if the
    // note closes the data.
    EXPECT_TRUE(std::equal(fine_note.rbegin(), fine_note.rend(), fine_data.rbegin()));
    // Rules out the ban layout: the fine's own bytes come first, so its data must not open with
    // the note.
    EXPECT_FALSE(std::equal(fine_note.begin(), fine_note.end(), fine_data.begin()));
}

TEST_F(DisciplineNews, BansReadByLengthReasonScopeAndStart)
{
    const QV_SHORT_DATE start(200, 2003);
    const std::string from = " and will start on " + long_date(start) + ".";
    // Length 1 is spelled "one" and larger lengths are digits. Reason 0 counts yellow cards and
    // reason 1 points, while reason 3 has fixed wording that ignores the trigger count of 5.
    // Reason 7 gives the body no "after" clause. The international and global scopes name no
    // record, hence index -1.
    const struct
    {
        uint8_t reason;
        int8_t length;
        uint8_t scope;
        int32_t index;
        bool dated;
        const char *headline;
        const char *first;
        const char *scope_text;
    } cases[] = {
        {0, 1, ban_scopes::competition, 0, false, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic one match ban after collecting 5 yellow cards.",
         "The ban will apply for Vellarian Premier League matches only"},
        {0, 2, ban_scopes::competition, 0, true, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic 2 match ban after collecting 5 yellow cards.",
         "The ban will apply for Vellarian Premier League matches only"},
        {1, 1, ban_scopes::nation_cups, 0, false, "Venner reaches disciplinary points limit",
         "Tomas Venner has picked up an automatic one match ban after collecting 5 points.",
         "The ban will apply for all Vellarian cup competitions"},
        {1, 3, ban_scopes::nation_league, 0, true, "Venner reaches disciplinary points limit",
         "Tomas Venner has picked up an automatic 3 match ban after collecting 5 points.",
         "The ban will apply for all Vellarian league competitions"},
        {3, 1, ban_scopes::nation, 0, true, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic one match ban after booked in three of his last ten matches.",
         "The ban will apply for all Vellarian domestic competitions"},
        {3, 2, ban_scopes::nation, 0, false, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic 2 match ban after booked in three of his last ten matches.",
         "The ban will apply for all Vellarian domestic competitions"},
        {0, 2, ban_scopes::continent, 0, false, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic 2 match ban after collecting 5 yellow cards.",
         "The ban will apply for all Ardenian club competitions"},
        {0, 2, ban_scopes::continent, 0, true, "Venner reaches yellow cards limit",
         "Tomas Venner has picked up an automatic 2 match ban after collecting 5 yellow cards.",
         "The ban will apply for all Ardenian club competitions"},
        {7, 2, ban_scopes::international, -1, false, "", "Tomas Venner has picked up an automatic 2 match ban.",
         "The ban will apply for all competitions"},
        {7, 2, ban_scopes::global, -1, true, "", "Tomas Venner has picked up an automatic 2 match ban.",
         "The ban will apply for all competitions"},
    };
    for (const auto &c : cases) {
        ACCUMULATIVE_BAN_NEWS item;
        fill(item);
        item.reason = c.reason;
        item.length = c.length;
        item.scope.kind = c.scope;
        item.scope.index = c.index;
        // The item is new in each round, so without this its start date stays at the default and
        // the scope sentence ends in a plain full stop.
        if (c.dated)
            item.start_date = start;
        // The start date is part of the scope sentence: the full stop comes after the date if
        // there is one, and directly after the scope if not.
        const std::string scope = std::string(c.scope_text) + (c.dated ? from : ".");
        EXPECT_EQ(text(item, 0), c.headline) << int(c.reason);
        EXPECT_EQ(text(item, 1), std::string(c.first) + "\n\n" + scope) << int(c.reason) << " " << int(c.scope);
    }
}

TEST_F(DisciplineNews, ARedCardBanAsksWhetherToAppealUntilAnswered)
{
    RED_CARD_BAN_NEWS item;
    fill(item);
    // A single match is written as a word, "one match"; the length of 2 set further down is shown
    // as a digit with the plural.
    item.length = 1;
    EXPECT_EQ(text(item, 0), "Venner banned for one match");
    const std::string body = "Tomas Venner has been given a one match ban after being sent off in the Premier League "
                             "match between Kelbury and Ostvale.\n\nThe ban will apply for Vellarian Premier League "
                             "matches only.";
    EXPECT_EQ(text(item, 1), body);
    item.length = 2;
    EXPECT_EQ(text(item, 0), "Venner banned for 2 matches");

    // While the question is open: the two answers, "Don't Appeal" first, and no note
    // buttons.
    item.set_status(RED_CARD_BAN_NEWS::no_appeal_response);
    BUTTON_BOX box;
    item.add_action_buttons(box);
    // Fatal, because the loop below fetches children 0 and 1 without checking them.
    ASSERT_EQ(box.count_children(), 2);
    const struct
    {
        const char *label;
        int8_t response;
    } expected[] = {{"Don't Appeal", -3}, {"Appeal Against Ban", 1}};
    for (int32_t i = 0; i < 2; ++i) {
        const WIDGET *button = box.get_child(i);
        TYPED_VALUE label;
        TYPED_VALUE click;
        ASSERT_TRUE(button->get_property(code("text"), label));
        ASSERT_TRUE(button->get_property(code("clke"), click));
        EXPECT_EQ(text_of(label.get_string()), expected[i].label);
        // 'asiz' 3 names the horizontal axis: the button takes its label's width.
        EXPECT_TRUE(button->has_flags(WIDGET_FLAGS::automatic_width));
        EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::automatic_height));
        // A button keeps its click as a property list, which is turned back into an event here.
        // The event carries the action code 'nwsr' and, under 'nrsp', the response to be given to
        // the item.
        const EVENT event(click.get_property_list());
        EXPECT_EQ(event.get_type(), code("actn"));
        EXPECT_EQ(event.get_value(code("actn")).get_unsigned_long(), code("nwsr"));
        // The cast matters for -3: where char is unsigned the value would read as 253, and int8_t
        // brings it back to -3.
        EXPECT_EQ(int8_t(event.get_value(code("nrsp")).get_char()), expected[i].response);
    }

    // "Don't Appeal" closes the question and lodges nothing; no button is left.
    RED_CARD_BAN_NEWS declined;
    fill(declined);
    declined.set_status(RED_CARD_BAN_NEWS::no_appeal_response);
    // Clears the flags so that changed_flag, checked below, can only have been raised by the
    // answer.
    declined.set_flags(0);
    answer_item(declined, RED_CARD_BAN_NEWS::no_appeal_response, true);
    // The status does not keep the answer that was given: after no_appeal_response it is the
    // general NEWS_ITEM::no_response, and with that the buttons are gone.
    EXPECT_EQ(declined.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(declined.get_response_window(), 2);
    EXPECT_NE(declined.get_flags() & NEWS_ITEM::changed_flag, 0);
    BUTTON_BOX none;
    declined.add_action_buttons(none);
    EXPECT_EQ(none.count_children(), 0);

    // An appeal adds its sentence; applied for show only it lodges nothing.
    RED_CARD_BAN_NEWS appealed;
    fill(appealed);
    appealed.length = 1;
    // The last argument tells whether the answer is really carried out. With false the status and
    // the text still change, to 1 and to the extra sentence.
    answer_item(appealed, RED_CARD_BAN_NEWS::appeal_response, false);
    EXPECT_EQ(appealed.status(), 1);
    EXPECT_EQ(text(appealed, 1), body + "\n\nYou have decided to appeal against this ban.");

    // Closed without an answer: status 2.
    RED_CARD_BAN_NEWS closed;
    fill(closed);
    closed.set_status(RED_CARD_BAN_NEWS::no_appeal_response);
    // Handling the item while the question is open settles it with status 2, distinct from the 1
    // of an appeal, and leaves the same response window of 2 as declining does.
    EXPECT_TRUE(closed.mark_handled(nullptr));
    EXPECT_EQ(closed.status(), 2);
    EXPECT_EQ(closed.get_response_window(), 2);
}

TEST_F(DisciplineNews, ARedCardBanSetUpWarnsInOrder)
{
    // Captured reports outlast a single test, so earlier ones have to be cleared for the exact
    // counts below to hold.
    clear_captured_reports();
    RED_CARD_BAN_NEWS item;
    PLAYER_BAN ban;
    // Each call fails a different check: no ban, no person, a person who is not a player, and a
    // ban without a fixture. Each warning is expected once, so a refused call must stop at its
    // first failed check.
    EXPECT_FALSE(item.setup(world->persons[0], nullptr, 1, 2));
    EXPECT_FALSE(item.setup(nullptr, &ban, 1, 2));
    EXPECT_FALSE(item.setup(world->persons[4], &ban, 1, 2));
    // Person and ban are both acceptable here; a default PLAYER_BAN has no fixture, and that is
    // what turns it down.
    EXPECT_FALSE(item.setup(world->persons[0], &ban, 1, 2));
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::setup - NULL ban. News not set up."), 1);
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::setup - NULL person. News not set up."), 1);
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::setup - PERSON is not ACTUAL_PLAYER."), 1);
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::setup - ban has no fixture set."), 1);
    // The last call passed a real player and still nothing was stored, so setup has to finish its
    // checks before it writes to the item.
    EXPECT_EQ(item.player, nullptr) << "the item is left as it was";

    // A stored person who is not a player: no appeal, and the warning.
    item.player = world->persons[4];
    answer_item(item, RED_CARD_BAN_NEWS::appeal_response, true);
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::process_edit_session - Person is NOT an actual player?"),
              1);

    BAN_APPEAL_NEWS appeal;
    // Person and ban are given and only the third argument is null, which is enough for the NULL
    // person report and a refusal.
    EXPECT_FALSE(appeal.setup(world->persons[0], &ban, nullptr, 1));
    EXPECT_EQ(count_captured_reports("BAN_APPEAL_NEWS::setup - NULL person"), 1);
}

TEST_F(DisciplineNews, AppealDecisionsReadByDecisionAndCount)
{
    // Decision 0 rejects the appeal, 1 lifts the ban and 2 shortens it. The day count, when not
    // -1, decides the unit for both numbers: days 14 with reduction 7 gives "14 day ban" and "7
    // days", and length 3 is not shown. A reduction of 1 is spelled "one" in either unit.
    const struct
    {
        uint8_t decision;
        int16_t days;
        int8_t length;
        int16_t reduction;
        const char *body;
    } cases[] = {
        {0, -1, 3, 0,
         "The FA thinks that you did not have valid grounds for your appeal against the 3 match ban for Aldo Brisk."},
        {0, 14, 3, 0,
         "The FA thinks that you did not have valid grounds for your appeal against the 14 day ban for Aldo Brisk."},
        {1, -1, 3, 0,
         "The FA thinks that you did indeed have valid grounds for your appeal against the 3 match ban for Aldo "
         "Brisk.\n\nThe ban has been rescinded."},
        {2, 14, 3, 1,
         "The FA thinks that you did indeed have valid grounds for your appeal against the 14 day ban for Aldo "
         "Brisk.\n\nThe ban has been reduced by one day."},
        {2, -1, 3, 1,
         "The FA thinks that you did indeed have valid grounds for your appeal against the 3 match ban for Aldo "
         "Brisk.\n\nThe ban has been reduced by one match."},
        {2, 14, 3, 7,
         "The FA thinks that you did indeed have valid grounds for your appeal against the 14 day ban for Aldo "
         "Brisk.\n\nThe ban has been reduced by 7 days."},
        {2, -1, 3, 2,
         "The FA thinks that you did indeed have valid grounds for your appeal against the 3 match ban for Aldo "
         "Brisk.\n\nThe ban has been reduced by 2 matches."},
    };
    for (const auto &c : cases) {
        BAN_APPEAL_NEWS item;
        fill(item);
        item.decision = c.decision;
        item.days = c.days;
        item.length = c.length;
        item.reduction = c.reduction;
        EXPECT_EQ(text(item, 0), "Brisk Ban Appeal");
        EXPECT_EQ(text(item, 1), c.body) << int(c.decision) << " " << c.reduction;
    }
}

TEST_F(DisciplineNews, DisputesReadByStageAndReason)
{
    // Stage 0 is the complaint, 1 its dismissal, 2 its success and 3 its withdrawal. The two stage
    // 0 cases differ only in reason, which changes the clause after "Player Status Committee"; the
    // later stages are given reason 0 and their texts state none.
    const struct
    {
        uint8_t stage;
        uint8_t reason;
        const char *headline;
        const char *body;
    } cases[] = {
        {0, 1, "Brisk attempts to tear up his contract",
         "Aldo Brisk has indicated to the press that he has filed a complaint with the Player Status Committee "
         "after Ostvale blocked his move away from the club.\n\nHe plans to terminate his contract under "
         "the 'Sporting Just Cause' clause in the new transfer regulations."},
        {0, 9, "Brisk attempts to tear up his contract",
         "Aldo Brisk has indicated to the press that he has filed a complaint with the Player Status Committee "
         "after the Ostvale manager's recent verbal attack on him.\n\nHe plans to terminate his contract "
         "under the 'Sporting Just Cause' clause in the new transfer regulations."},
        {1, 0, "Brisk told to remain at Ostvale",
         "The Player Status Committee has after much deliberation dismissed the allegations brought against "
         "Ostvale by Aldo Brisk.\n\nThe player will remain bound under his contract."},
        {2, 0, "Brisk free to leave Ostvale",
         "The Player Status Committee has after much deliberation upheld the allegations brought against Ostvale by "
         "Aldo Brisk.\n\nThe player has been released from his contract."},
        {3, 0, "Brisk withdraws complaint about Ostvale",
         "Aldo Brisk has withdrawn his complaint to the Player Status Comittee, indicating that he is now happy to "
         "remain as a player at Ostvale.\n\nHe apologises for wasting the committee's valuable time."},
    };
    for (const auto &c : cases) {
        PLAYER_DISPUTE_NEWS item;
        // setup supplies all that the texts need, so fill is not used; club and player are the
        // same in each case.
        item.setup(world->clubs[1], world->persons[1], c.stage, c.reason, 0);
        EXPECT_EQ(text(item, 0), c.headline) << int(c.stage);
        EXPECT_EQ(text(item, 1), c.body) << int(c.stage);
    }
    PLAYER_DISPUTE_NEWS item;
    fill(item);
    // concerns also stores its answer in concerned, so that field reflects the latest call. Each
    // check of it therefore has to follow its own call directly.
    EXPECT_TRUE(item.concerns(world->persons[3])) << "a player of the club";
    EXPECT_EQ(item.concerned, 1);
    EXPECT_FALSE(item.concerns(world->persons[0]));
    EXPECT_EQ(item.concerned, 0);
}

TEST_F(DisciplineNews, FinesAndWarningsReadByReactionReasonAndManner)
{
    // The warning flag picks between warning and fine texts, and the reaction between a complaint
    // (0), a protest by the players (1) and acceptance (2). Reaction 5 also reads as accepted,
    // without comment, even with deserved set. Reason 9 gives "for no reason". The first case sets
    // both force_out and leaving, and its body speaks of leaving.
    const struct
    {
        uint8_t warning;
        uint8_t reaction;
        uint8_t reason;
        uint8_t deserved, grudging, force_out, leaving, senior;
        const char *headline;
        const char *body;
    } cases[] = {
        {1, 0, 3, 0, 1, 1, 1, 0, "Corin Maddox feels warning was harsh",
         "Corin Maddox is shocked that you issued him with an official warning for violent behaviour.\n\nHe "
         "believes that you are victimising him because he is leaving the club."},
        {1, 0, 4, 0, 0, 0, 0, 0, "Corin Maddox feels warning was harsh",
         "Corin Maddox feels your official warning for poor performance was unfair."},
        {1, 1, 1, 0, 0, 0, 0, 0, "Players protest over Corin Maddox's warning",
         "Several team members have commented that they feel that the official warning given to Corin Maddox for "
         "unprofessional behaviour was unfair."},
        {1, 2, 1, 0, 1, 0, 0, 1, "Corin Maddox accepts his warning",
         "Corin Maddox has grudgingly accepted his warning about his unprofessional behaviour.\n\nHe believes "
         "however that as a senior squad member he should be given special treatment by the manager."},
        {1, 2, 3, 0, 0, 0, 0, 0, "Corin Maddox accepts his warning",
         "Corin Maddox has accepted his warning without comment."},
        {0, 0, 2, 0, 0, 1, 0, 0, "Corin Maddox feels fine was unfair",
         "Corin Maddox is shocked that you have fined him for dismissal in prior match. He believes that this fine "
         "is totally undeserved and feels you are trying to force him out of the club."},
        {0, 1, 9, 0, 0, 0, 0, 0, "Players protest over Corin Maddox's fine",
         "The fine you imposed on Corin Maddox for no reason appears to have caused some unrest amongst his fellow "
         "players."},
        {0, 2, 3, 0, 1, 0, 0, 0, "Corin Maddox accepts his fine",
         "Corin Maddox has grudgingly accepted that he deserved his fine for his violent conduct. He has indicated "
         "however that he believes his agressive nature is an important part of his game."},
        {0, 2, 4, 1, 0, 0, 0, 0, "Corin Maddox accepts his fine",
         "Corin Maddox has apologised for his poor performance in his previous match and admits that he deserved "
         "his fine. He has said that he will try to motivate himself more for future matches."},
        {0, 5, 4, 1, 0, 0, 0, 0, "Corin Maddox accepts his fine", "Corin Maddox has accepted his fine without comment."},
    };
    for (const auto &c : cases) {
        FINE_NEWS item;
        fill(item);
        // All eight fields are written in each round, as fill leaves grudging at 1 and reason at
        // 3, which would otherwise colour cases that do not want them.
        item.warning = c.warning;
        item.reaction = c.reaction;
        item.reason = c.reason;
        item.deserved = c.deserved;
        item.grudging = c.grudging;
        item.force_out = c.force_out;
        item.leaving = c.leaving;
        item.senior = c.senior;
        EXPECT_EQ(text(item, 0), c.headline) << c.body;
        EXPECT_EQ(text(item, 1), c.body);
    }

    // The set-up keeps the player's club, takes the warning from the request and attaches
    // the note.
    FINE_NEWS item;
    // The 1 and the 2 after the player are reason and reaction, as the body shows: unprofessional
    // behaviour, and a warning that he accepts.
    item.setup(world->persons[2], 1, 2, 1, 1);
    // No club is passed to setup, so this one was taken from the player.
    EXPECT_EQ(item.club, world->clubs[0]);
    EXPECT_EQ(item.warning, 1);
    EXPECT_EQ(item.attachment.person, world->persons[2]);
    EXPECT_EQ(text(item, 1), "Corin Maddox has acknowledged that his unprofessional behaviour is unacceptable and "
                             "that he deserved a warning.\n\nHe has indicated a willingness to improve his "
                             "behaviour in future.");

    BOARD_REACTION_TO_FINE_NEWS board;
    // The headline is the same whichever warning it is, so it can be read before set_first_warning
    // is called; the flag set to 0 next chooses the body of a repeated warning.
    EXPECT_EQ(text(board, 0), "The board make concerns known");
    board.set_first_warning(0);
    EXPECT_EQ(text(board, 1), "The board are upset that you haven't heeded their warning about your excessive "
                              "fining of players. If you continue to disregard our feelings on this matter we may "
                              "be forced to look for a new manager.");
    COACH_REACTION_TO_FINE_NEWS coach;
    fill(coach);
    // fill chose reaction 1; with 0 the coach takes the view that the player cannot handle the
    // pressure.
    coach.reaction = 0;
    EXPECT_EQ(text(coach, 0), "Piet Harlan thinks Tomas Venner can't handle the pressure");

    RAW_STRING reason;
    // With true the reason begins with a capital, as it would standing alone. Inside the fine
    // sentence above, reason 2 appears in lower case as "dismissal in prior match".
    FINE_REASON_TEXT(2, reason, true);
    EXPECT_EQ(text_of(reason), "Dismissal in prior match");
}
