// The contract kinds that follow a contract's talks and its end: a person's decision with
// the contract's length and value, the club lists and reminders of contracts running out,
// an expired contract's month-to-month sentence and the clauses a club's fate sets off.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "text_helpers.h"

#include "database/clubs/team.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/stored_reference.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/contract_offer_screen.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_decision_news.h"
#include "news/kinds/contract_expiry_news.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A market that records the contract answers and releases the news asks of it.
class RECORDING_MARKET : public TRANSFER_MANAGER
{
public:
    // Each override notes a bare word and ignores its arguments, so a test sees which request
    // came, how often and in what order, but not for whom. Offer states and contracts are left for
    // the tests to check on the objects themselves.
    void release_on_free_transfer(PERSON *person) override { calls.push_back("release"); }
    void accept_contract_offer(PERSON *person, CONTRACT_OFFER *offer) override { calls.push_back("accept"); }
    void reject_contract_offer(PERSON *person, CONTRACT_OFFER *offer) override { calls.push_back("reject"); }

    // One entry per request in arrival order. Comparing the whole vector with a one-element list
    // also proves that nothing was asked twice.
    std::vector<std::string> calls;
};

// A news screen's response container: it keeps the screen handed up to it.
class SCREEN_CONTAINER : public CONTAINER
{
public:
    // Gives the container its own class id within the widget category. create() hands back a raw
    // new object, so the caller owns the result.
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsc2"), widget_category, "SCREEN_CONTAINER") {}
        PERSISTENT *create() const override { return new SCREEN_CONTAINER; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Built on the first call and kept for the rest of the run, so all containers of this
        // class return the same description object.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    // News items show a screen by raising a goto event on the container they were given. This
    // override catches that one type and reports any other as unhandled by returning false.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != WIDGET::goto_type)
            return false;
        // The event carries the screen as an untyped pointer, so the cast relies on goto events
        // holding nothing but a SCREEN under screen_key. reset() takes ownership and deletes a
        // screen kept from an earlier event.
        shown.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }

    // Owns the last screen received. A raw pointer taken from it is good only until the next goto
    // event or the end of the container.
    std::unique_ptr<SCREEN> shown;
};

// The labels of the buttons an item adds, in order, and the answer each carries (-1 none).
std::vector<std::pair<std::string, int32_t>> buttons_of(NEWS_ITEM &item)
{
    // A fresh container for each call means the children counted below are exactly the buttons
    // this item adds in its present status.
    SCREEN_CONTAINER container;
    item.add_action_buttons(container);
    std::vector<std::pair<std::string, int32_t>> labels;
    for (int32_t i = 0; i < container.count_children(); ++i) {
        const WIDGET *button = container.get_child(i);
        TYPED_VALUE text;
        TYPED_VALUE click;
        button->get_property(code("text"), text);
        button->get_property(code("clke"), click);
        // The click property holds a nested property list. Rebuilding an event from it allows the
        // button's answer to be read without a click being simulated.
        const EVENT event(click.get_property_list());
        const bool has_answer = event.has_property(code("nrsp"));
        // A button without an answer gives -1 here, which keeps it apart from answer codes such as
        // 7 and 11. Such a button works through an action handled by the item instead.
        labels.emplace_back(text_of(text.get_string()), has_answer ? event.get_value(code("nrsp")).get_long() : -1);
    }
    return labels;
}

class ContractNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both registrations come before the world and before any test builds widgets or screens,
        // because those are looked up through their registered classes.
        register_toolkit_classes();
        register_widget_classes();
        // One world serves all the tests of the suite. A test that changes its date, managers,
        // contracts or squads has to put them back before it ends, or later tests start from
        // altered data.
        world = new NEWS_TEXT_WORLD;
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Part 0 is the headline and part 1 the body; a null viewer stands for a reader with no part
    // in the story. A failed build is reported but does not stop the test, so a case where no text
    // is expected must call build_text directly.
    static std::string text(const NEWS_ITEM &item, int32_t part, const PERSON *viewer = nullptr)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(viewer, output, part));
        return plain(output);
    }
    // Expected sums go through the game's own CASH formatting, so the tests pin the amount and the
    // chosen format without spelling out a currency or its separators.
    static std::string cash(int32_t amount, const char *format = "long-roundlarge")
    {
        RAW_STRING shown;
        CASH(amount).get_text(shown, format);
        return shown.get_text();
    }
    static std::string date(const QV_SHORT_DATE &day)
    {
        RAW_STRING shown;
        day.get_text(shown, "long");
        return shown.get_text();
    }

    // Kelbury's Tomas Venner, 1 July 2002 to 1 July 2007 at 20,000 a week.
    static void fill(CONTRACT_DECISION_NEWS &item)
    {
        item.person = world->persons[0];
        item.team = world->teams[0];
        item.manager = world->persons[4];
        // Months count from zero in this constructor, so 6 is July. The same holds for all the
        // four-argument dates in these tests.
        item.start_date = QV_SHORT_DATE(1, 6, 2002, 0);
        item.end_date = QV_SHORT_DATE(1, 6, 2007, 0);
        item.weekly_wage = 20000;
        item.contract_flag = 1;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *ContractNews::world = nullptr;

} // namespace

TEST_F(ContractNews, TheContractValueIsWholeWeeksTimesTheWageRoundedDown)
{
    CONTRACT_DECISION_NEWS item;
    fill(item);
    // Five years of 365 days are 1825, and 29 February 2004 falls inside the term, which makes
    // 1826. Divided by 7 that is 260 weeks with 6 days left over, and the spare days earn nothing.
    EXPECT_EQ(item.get_length_days(), 1826);
    EXPECT_EQ(item.get_years(), 5);
    // 260 whole weeks: 5,200,000, shown as 5,000,000.
    EXPECT_EQ(item.get_value(), 5000000);

    // The rows straddle the edges of the rounding: 999,999 stays as it is, 2,999,999 drops to
    // 2,500,000 in half-million steps, and from 3,000,000 on the step is a whole million, so
    // 3,500,000 + 250,000 = 3,750,000 is shown as 3,000,000.
    const struct
    {
        int32_t wage;
        int32_t extra;
        int64_t shown;
    } cases[] = {
        {2750000, 0, 2500000}, {1000000, 0, 1000000}, {999999, 0, 999999}, {1000000, 1, 1000000},
        {2999999, 0, 2500000}, {3000000, 0, 3000000}, {3500000, 250000, 3000000},
    };
    // This constructor takes a day of the year and a year. Days 100 to 107 are exactly one week,
    // so the unrounded value is simply the wage plus the extra sum.
    item.start_date = QV_SHORT_DATE(100, 2003);
    item.end_date = QV_SHORT_DATE(107, 2003);
    for (const auto &c : cases) {
        item.weekly_wage = c.wage;
        item.extra_sum = c.extra;
        EXPECT_EQ(item.get_value(), c.shown) << c.wage << " + " << c.extra;
    }
    // Twenty years at 3,000,000 a week pass 32 bits before the rounding.
    item.start_date = QV_SHORT_DATE(0, 2003);
    // The span is 7305 days, five of them leap days, or 1043 whole weeks. At 3,000,000 each that
    // is 3,129,000,000, above the 32-bit limit of 2,147,483,647.
    item.end_date = QV_SHORT_DATE(0, 2023);
    item.weekly_wage = 3000000;
    item.extra_sum = 0;
    // The cast to 64 bits has to come before the multiplication, otherwise the expected value
    // itself would overflow. Dividing and then multiplying by 1,000,000 in integers is what rounds
    // down.
    EXPECT_EQ(item.get_value(), int64_t(item.get_length_days() / 7) * 3000000 / 1000000 * 1000000);
    EXPECT_GT(item.get_value(), int64_t(INT32_MAX));
}

TEST_F(ContractNews, ASetUpTakesTheOfferAndDrawsItsWordingFromTheGame)
{
    QV_DATE today;
    // 15 March 2003, as the month counts from zero. The date must be set before setup(), which
    // reads it both for the start date and for the wording.
    today.set_date(15, 2, 2003, 0);
    world->database.set_current_date(today);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(world->clubs[0]);
    contract->weekly_wage = 20000;
    // 1 July 2001 lies before 2002 on purpose, so that setup() has to replace it. The end date is
    // left alone and must come through unchanged.
    contract->start_date = QV_SHORT_DATE(1, 6, 2001, 0);
    contract->end_date = QV_SHORT_DATE(1, 6, 2006, 0);
    CONTRACT_OFFER offer;
    offer.init(contract);
    offer.offer_data = std::make_unique<CONTRACT_OFFER_DATA>();
    offer.offer_data->club = world->clubs[0];
    // An open outcome is what makes the item wait for the club: setup() turns it into the waiting
    // mark and the needs_response status checked below.
    offer.offer_data->outcome = CONTRACT_DECISION_NEWS::open;

    CONTRACT_DECISION_NEWS first;
    ASSERT_TRUE(first.setup(world->persons[0], &offer));
    // A start before 2002 is the game date.
    EXPECT_EQ(first.start_date.get_value(), QV_SHORT_DATE(today).get_value());
    EXPECT_EQ(first.end_date.get_value(), contract->end_date.get_value());
    // The test sets neither side nor manager on the item; setup() finds both by way of the offer's
    // club.
    EXPECT_EQ(first.team, world->teams[0]);
    EXPECT_EQ(first.manager, world->persons[4]);
    EXPECT_EQ(first.waiting, 1);
    EXPECT_EQ(first.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(first.reason_code, 0);
    // Three wordings exist, numbered 0 to 2. The test fixes the range and the repeatability but
    // not which one is drawn.
    EXPECT_LT(first.variant, 3);
    // The same person on the same day of the same game gets the same wording.
    for (int32_t i = 0; i < 5; ++i) {
        // Each round uses a new item, so an equal variant can't come from a value left over in the
        // object. A draw that moved on with each call would fail here.
        CONTRACT_DECISION_NEWS again;
        ASSERT_TRUE(again.setup(world->persons[0], &offer));
        EXPECT_EQ(again.variant, first.variant);
    }
    CONTRACT_DECISION_NEWS none;
    // Without an offer there is nothing to report, and setup() says so by returning false rather
    // than producing an empty item.
    EXPECT_FALSE(none.setup(world->persons[0], nullptr));
    // Puts the shared database back to a default date so that later tests don't run in March 2003.
    world->database.set_current_date(QV_DATE());
}

TEST_F(ContractNews, TheDecisionReadsByStateVariantAndViewer)
{
    // This is the rounded value of the contract made by fill(): 5,200,000 cut to 5,000,000.
    // Changing the dates or the wage there changes this figure too.
    const std::string value = cash(5000000);
    // State 2 is an accepted offer, 3 a rejected one and 4 one still open to talks. For the rows
    // without reasons, 500 modulo 3 is 2: variant 0 is below it and reads "agreed to sign", while
    // variant 2 is not and reads "agreed to join".
    const struct
    {
        const char *name;
        uint8_t state;
        uint8_t variant;
        uint8_t renewal;
        // Matters to the rejection texts here: 1 gives the sentence about speculation over his
        // future, 2 the one that puts his future in doubt.
        uint8_t ending;
        // A bit mask of the reasons for staying. Bits can be combined, as in 0x4 | 0x100000, which
        // joins two reasons in one sentence; zero selects the wordings without reasons.
        uint32_t stay;
        bool manager_views;
        const char *headline;
        std::string body;
    } cases[] = {
        {"renewal, variant 2", 2, 2, 1, 0, 0x4, false, "Kelbury tie up Venner contract",
         "Kelbury have sealed a new deal that will keep a delighted Tomas Venner at the club for a further 5 "
         "years."},
        {"renewal, variant 1", 2, 1, 1, 0, 0x8, false, "Venner signs new 5 year Kelbury deal",
         "Kelbury's Tomas Venner has put pen to paper on a lucrative 5 year contract worth " + value +
             ".\n\nVenner stated that his love for the club was the main reason behind him signing the new deal."},
        {"two reasons", 2, 0, 0, 0, 0x4 | 0x100000, true, "Venner accepts contract offer",
         "Tomas Venner has signed a new contract with Kelbury.\n\nHe stated his love for the club and revealed "
         "his admiration for manager Piet Harlan."},
        // Without reasons the wording turns on the variant against the person's unique id
        // (500) modulo 3.
        {"no reasons, dear, variant below", 2, 0, 0, 0, 0, false, "Venner accepts Kelbury offer",
         "Tomas Venner has agreed to sign a lucrative 5 year contract at Kelbury worth " + value + "."},
        {"no reasons, dear", 2, 2, 0, 0, 0, false, "Venner accepts Kelbury offer",
         "Tomas Venner has agreed to join Kelbury on a 5 year contract worth " + value + "."},
        {"rejected, seen by the manager", 3, 0, 0, 1, 0, true, "Venner rejects contract offer",
         "Tomas Venner has rejected Kelbury's offer of a new contract."},
        {"rejected, seen by others", 3, 0, 0, 1, 0, false, "Venner rejects Kelbury offer",
         "Tomas Venner has increased speculation about his future by rejecting Kelbury's offer of a new "
         "contract."},
        {"rejected, a year left", 3, 0, 0, 2, 0, false, "Venner rejects Kelbury offer",
         "Tomas Venner's future at Kelbury is in doubt after he rejected their latest contract offer."},
        {"open", 4, 0, 0, 0, 0, false, "Venner rejects Kelbury offer",
         "Tomas Venner has rejected Kelbury's offer of a new contract.\n\nHowever, he is willing to negotiate "
         "the terms."},
    };
    for (const auto &c : cases) {
        CONTRACT_DECISION_NEWS item;
        fill(item);
        item.offer_state = c.state;
        item.variant = c.variant;
        item.renewal = c.renewal;
        item.contract_ending = c.ending;
        item.stay_flags = c.stay;
        // The viewer is compared with the manager that fill() stored in the item. He reads
        // "contract offer" where others read the club's name, since the offer was his own club's.
        const PERSON *viewer = c.manager_views ? world->persons[4] : nullptr;
        EXPECT_EQ(text(item, 0, viewer), c.headline) << c.name;
        EXPECT_EQ(text(item, 1, viewer), c.body) << c.name;
    }

    // A one-year renewal says so.
    CONTRACT_DECISION_NEWS year;
    fill(year);
    year.offer_state = 2;
    year.variant = 2;
    year.renewal = 1;
    year.stay_flags = 0x4;
    // 1 July 2002 to 1 July 2003 comes to one year, where the text must drop the number and say "a
    // further year".
    year.end_date = QV_SHORT_DATE(1, 6, 2003, 0);
    EXPECT_EQ(text(year, 1),
              "Kelbury have sealed a new deal that will keep a delighted Tomas Venner at the club for a further "
              "year.");

    // Talks the manager ended, or a new offer he made.
    CONTRACT_DECISION_NEWS open;
    fill(open);
    open.offer_state = 4;
    // The status adds a closing sentence to the open text, while the state still picks the
    // sentences before it. That lets the same item be given the next status without being built
    // again.
    open.set_status(CONTRACT_DECISION_NEWS::talks_ended);
    EXPECT_EQ(text(open, 1), "Tomas Venner has rejected Kelbury's offer of a new contract.\n\nHowever, he is "
                             "willing to negotiate the terms.\n\nKelbury have withdrawn from contract talks.");
    open.set_status(CONTRACT_DECISION_NEWS::new_offer_made);
    EXPECT_EQ(text(open, 1), "Tomas Venner has rejected Kelbury's offer of a new contract.\n\nHowever, he is "
                             "willing to negotiate the terms.\n\nKelbury have made a new offer.");
    // Any other state has no texts.
    open.offer_state = 1;
    // Called directly because the build is expected to fail here, which the text() helper would
    // report as an error.
    RAW_STRING nothing;
    EXPECT_FALSE(open.build_text(nullptr, nothing, 0));
}

TEST_F(ContractNews, AClubListGroupsItsPlayersBySide)
{
    CONTRACT_EXPIRES_SOON_NEWS item;
    item.team = world->teams[0];
    item.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
    // A side must be added before its players: add_team() opens a group at the current end of the
    // player list, and add_player() only appends to that list.
    item.add_team(world->teams[0]);
    for (int32_t i : {0, 1, 2})
        item.add_player(world->persons[i]);
    // A side without listed players gets no heading.
    item.add_team(world->teams[2]);
    // The groups now begin at players 0, 3 and 3. The second and third share a start, so the
    // second is empty and its heading is left out.
    item.add_team(world->teams[1]);
    item.add_player(world->persons[3]);
    item.add_player(world->persons[5]);
    const std::string opening = "Contracts for the following Kelbury players expire in the next 12 months:";
    const std::string both_groups = opening +
                                    "\n\nKelbury Wanderers\nTomas Venner, Aldo Brisk, Corin Maddox."
                                    "\n\nOstvale Rovers\nIvo Staller, Rune Okafor.";
    EXPECT_EQ(text(item, 0), "Kelbury players in last year of contract");
    EXPECT_EQ(text(item, 1), both_groups);

    // Streamed and read back; a news file of version 21 has no side list.
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    {
        BYTE_STREAM in(1, out.bytes);
        CONTRACT_EXPIRES_SOON_NEWS copy;
        ASSERT_TRUE(copy.read(in));
        // Reaching the end exactly shows that read() takes as many bytes as write() produced. A
        // mismatch would shift everything stored after this item in a longer stream.
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(text(copy, 1), both_groups);
    }
    std::vector<uint8_t> old_bytes = out.bytes;
    // Three side references and the end of the list (5 bytes each), the count and three
    // indices.
    old_bytes.resize(old_bytes.size() - (4 * 5 + 1 + 3));
    BYTE_STREAM old_in(1, old_bytes);
    CONTRACT_EXPIRES_SOON_NEWS old;
    // The version is a global that read() consults, so it is set just before the read and restored
    // straight after. The check between them is a non-fatal one, so the restore runs even when the
    // read fails.
    news_stream_version = 21;
    EXPECT_TRUE(old.read(old_in));
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(old_in.at_end());
    // The players themselves are stored ahead of the side list and survive. With no sides to group
    // them under, the body stops after the opening sentence.
    EXPECT_EQ(old.get_player_count(), 5);
    EXPECT_EQ(text(old, 1), opening);

    // A first index beyond the list ends the grouping without reading past it.
    std::vector<uint8_t> bad = out.bytes;
    // The last byte of the stream is the third side's first index. Turning 3 into 200 points it
    // far past the five listed players.
    bad[bad.size() - 1] = 200;
    BYTE_STREAM bad_in(1, bad);
    CONTRACT_EXPIRES_SOON_NEWS damaged;
    // The damaged index doesn't make the read fail. It is the text building that has to check the
    // range, and it keeps the groups before the bad one.
    ASSERT_TRUE(damaged.read(bad_in));
    EXPECT_EQ(text(damaged, 1), opening + "\n\nKelbury Wanderers\nTomas Venner, Aldo Brisk, Corin Maddox.");

    // One listed player is named in the opening sentence and the headline.
    CONTRACT_EXPIRES_SOON_NEWS one;
    one.team = world->teams[0];
    one.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
    one.add_team(world->teams[0]);
    one.add_player(world->persons[2]);
    EXPECT_EQ(text(one, 0), "Maddox's contract");
    // With one player the heading of his side still follows, but the list of names under it is
    // left out because the opening sentence has named him.
    EXPECT_EQ(text(one, 1),
              "The contract for Kelbury's Corin Maddox will expire in the next 12 months.\n\nKelbury Wanderers\n");
}

TEST_F(ContractNews, AClubListHoldsAtMost101Players)
{
    CONTRACT_EXPIRES_SOON_NEWS item;
    item.team = world->teams[0];
    item.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
    item.add_team(world->teams[0]);
    int32_t added = 0;
    // Four people are used over and over, so repeated players count like any others. Of the 120
    // attempts the first 101 succeed and the other 19 return false.
    for (int32_t i = 0; i < 120; ++i)
        added += item.add_player(world->persons[i % 4]) ? 1 : 0;
    EXPECT_EQ(added, 101);
    EXPECT_EQ(item.get_player_count(), 101);
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    BYTE_STREAM in(1, out.bytes);
    CONTRACT_EXPIRES_SOON_NEWS copy;
    ASSERT_TRUE(copy.read(in));
    EXPECT_EQ(copy.get_player_count(), 101);

    // A stream listing a 102nd player is none the game wrote: it is refused.
    CONTRACT_EXPIRES_SOON_NEWS head;
    head.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
    BYTE_STREAM forged;
    ASSERT_TRUE(head.write(forged));
    // head wrote its empty lists: drop them and list 102 players instead.
    forged.bytes.resize(forged.bytes.size() - (5 + 5 + 1));
    BYTE_STREAM player_ref;
    // The database writes the reference, so the forged entries have the same form as those of a
    // real stream and differ only in their number.
    world->database.write_person_reference(world->persons[0], player_ref, 0);
    for (int32_t i = 0; i < 102; ++i)
        forged.bytes.insert(forged.bytes.end(), player_ref.bytes.begin(), player_ref.bytes.end());
    BYTE_STREAM forged_in(1, forged.bytes);
    CONTRACT_EXPIRES_SOON_NEWS refused;
    EXPECT_FALSE(refused.read(forged_in));
}

TEST_F(ContractNews, RemindersAndExpiryAnswersReadAsTheirStatus)
{
    const char *const reminders[] = {"next week", "next month", "in three months time", "in six months time",
                                     "in twelve months time"};
    // The reminder kinds run from 1 to 5 while the array starts at 0, hence the "when - 1" below.
    // Kind 2, for example, reads "next month".
    for (uint8_t when = 1; when <= 5; ++when) {
        CONTRACT_EXPIRES_SOON_NEWS item;
        item.person = world->persons[1];
        item.team = world->teams[1];
        item.when = when;
        EXPECT_EQ(text(item, 0), "Brisk's contract");
        EXPECT_EQ(text(item, 1), std::string("Aldo Brisk's contract is due to expire ") + reminders[when - 1] + ".");
    }

    const std::string out_of_contract = "Kelbury's Corin Maddox is now out of contract.";
    const std::string month_to_month =
        "\n\nIf none is offered, he will remain on a month to month contract until he decides to leave or is "
        "released by the club.";
    // The month-to-month sentence belongs to each status in which the club has or had a choice. A
    // kept or released player gets a further sentence after it, and no_response drops both.
    const struct
    {
        uint8_t status;
        std::string body;
    } answers[] = {
        {NEWS_ITEM::response_optional, out_of_contract + month_to_month},
        {CONTRACT_EXPIRES_NEWS::kept, out_of_contract + month_to_month +
                                          "\n\nMaddox has been kept at the club for the time being."},
        {CONTRACT_EXPIRES_NEWS::released, out_of_contract + month_to_month + "\n\nMaddox has been released."},
        {NEWS_ITEM::no_response, out_of_contract},
    };
    for (const auto &a : answers) {
        CONTRACT_EXPIRES_NEWS item;
        item.person = world->persons[2];
        item.team = world->teams[0];
        item.set_status(a.status);
        EXPECT_EQ(text(item, 0), "Maddox's contract expires");
        EXPECT_EQ(text(item, 1), a.body) << int(a.status);
    }
    // A player who stays waits for the club's choice; one who leaves does not.
    CONTRACT_EXPIRES_NEWS stays;
    // The last two arguments decide between the cases: 0, 0 leaves the club a choice, 1, 1 means
    // he goes at once.
    stays.setup(world->persons[2], nullptr, 0, 0);
    EXPECT_EQ(stays.status(), NEWS_ITEM::response_optional);
    CONTRACT_EXPIRES_NEWS leaves;
    leaves.setup(world->persons[2], nullptr, 1, 1);
    EXPECT_EQ(leaves.status(), NEWS_ITEM::no_response);
    // setup() was given no contract to take a club from, so the side is filled in by hand before
    // the texts that name it are built.
    leaves.team = world->teams[0];
    EXPECT_EQ(text(leaves, 0), "Maddox leaves club");
    EXPECT_EQ(text(leaves, 1), "Kelbury's Corin Maddox is now out of contract and the club have decided not to "
                               "retain him.\n\nHe has been released from the club and is now available upon a "
                               "free transfer.");
}

TEST_F(ContractNews, AClauseListKeepsFortyPlayersAndTheirLowestAndHighestValues)
{
    CONTRACT_CLAUSE_ACTIVATED_NEWS item;
    item.setup(world->teams[0], CONTRACT_CLAUSE_ACTIVATED_NEWS::pay_rise, world->comp);
    item.add_player_value(world->persons[0], 10);
    item.add_player_value(world->persons[1], 25);
    item.add_player_value(world->persons[2], 5);
    // The values 10, 25 and 5 arrive unsorted, so the lowest must move down after the highest has
    // moved up. A lowest that started at 0 would stay there and fail this check.
    EXPECT_EQ(item.lowest_value, 5);
    EXPECT_EQ(item.highest_value, 25);
    EXPECT_EQ(text(item, 0), "Kelbury player contract changes");
    EXPECT_EQ(text(item, 1), "The following players have had their salary increased due to the club winning "
                             "promotion to the Premier League :-\n\nTomas Venner, Aldo Brisk, Corin Maddox.");

    // One player: his own value fills the fee or the percentage.
    const struct
    {
        uint8_t type;
        int32_t value;
        std::string headline;
        std::string body;
    } singles[] = {
        {CONTRACT_CLAUSE_ACTIVATED_NEWS::relegation_release, 1500000, "Venner release clause activated",
         "Tomas Venner can now leave Kelbury for a transfer fee of " + cash(1500000) +
             " due to the club being relegated to the Premier League"},
        {CONTRACT_CLAUSE_ACTIVATED_NEWS::pay_rise, 15, "Venner wage increase",
         "Tomas Venner has been given an automatic 15% pay rise as a result of Kelbury winning promotion to the "
         "Premier League"},
        {CONTRACT_CLAUSE_ACTIVATED_NEWS::pay_cut, 10, "Venner wage decrease",
         "Tomas Venner's salary has dropped by 10% as a result of Kelbury being relegated from the Premier "
         "League"},
    };
    for (const auto &c : singles) {
        CONTRACT_CLAUSE_ACTIVATED_NEWS single;
        single.setup(world->teams[0], c.type, world->comp);
        single.add_player_value(world->persons[0], c.value);
        EXPECT_EQ(text(single, 0), c.headline);
        EXPECT_EQ(text(single, 1), c.body);
    }

    // A 41st player is ignored; a stream listing 45 keeps 40 and is read to its end.
    CONTRACT_CLAUSE_ACTIVATED_NEWS full;
    full.setup(world->teams[0], CONTRACT_CLAUSE_ACTIVATED_NEWS::pay_cut, world->comp);
    // The 41st call carries 99 where the others carry 10. The highest value staying at 10 shows
    // that a refused player leaves no trace in the bounds either.
    for (int32_t i = 0; i < 41; ++i)
        full.add_player_value(world->persons[i % 4], i == 40 ? 99 : 10);
    EXPECT_EQ(full.get_player_count(), 40);
    EXPECT_EQ(full.highest_value, 10);
    BYTE_STREAM out;
    ASSERT_TRUE(full.write(out));
    // The stream ends with a count byte followed by 40 references of 5 bytes, so the count sits
    // 201 bytes before the end. The check on the next line confirms this layout before the byte is
    // overwritten.
    const size_t count_at = out.bytes.size() - 40 * 5 - 1;
    ASSERT_EQ(out.bytes[count_at], 40);
    out.bytes[count_at] = 45;
    // Copied out first because a vector may not insert a range of its own elements: growing it
    // could move the storage the iterators point into.
    const std::vector<uint8_t> last_player(out.bytes.end() - 5, out.bytes.end());
    for (int32_t i = 0; i < 5; ++i)
        out.bytes.insert(out.bytes.end(), last_player.begin(), last_player.end());
    BYTE_STREAM in(1, out.bytes);
    CONTRACT_CLAUSE_ACTIVATED_NEWS read;
    ASSERT_TRUE(read.read(in));
    // The five surplus references must be read and dropped, not left behind, or whatever follows
    // the item in a stream would be read from the wrong place.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(read.get_player_count(), 40);
}

TEST_F(ContractNews, AnExpiredContractOffersReleaseOrANewContract)
{
    // The item is never handed this market, yet its requests have to arrive here. Keep it alive
    // for as long as the item may act.
    RECORDING_MARKET market;
    CONTRACT_EXPIRES_NEWS item;
    item.setup(world->persons[2], nullptr, 0, 0);
    item.team = world->teams[0];
    using LABELS = std::vector<std::pair<std::string, int32_t>>;
    // Neither button carries an answer code, hence the two -1. Their clicks arrive at the item as
    // actions, which the calls below send directly.
    EXPECT_EQ(buttons_of(item), (LABELS{{"Release From Club", -1}, {"Offer Contract", -1}}));

    SCREEN_CONTAINER container;
    // "Release From Club" only asks; its yes releases him.
    EXPECT_TRUE(item.handle_action(container, ACTION_EVENT(CONTRACT_EXPIRES_NEWS::release_action)));
    // The first step must change neither the market nor the status, so that backing out of the
    // question leaves the item open.
    EXPECT_TRUE(market.calls.empty());
    EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
    EXPECT_TRUE(item.handle_action(container, ACTION_EVENT(CONTRACT_EXPIRES_NEWS::offer_contract_action)));
    // The container keeps ownership; this pointer only looks at the screen. The cast also proves
    // that the item opened a contract offer screen and not some other one.
    const auto *screen = dynamic_cast<const CONTRACT_OFFER_SCREEN *>(container.shown.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->get_screen_id(), 20u);
    EXPECT_EQ(screen->get_team(), world->teams[0]);
    EXPECT_EQ(screen->get_person(), world->persons[2]);
    EXPECT_EQ(screen->get_mode(), 0);
    // The confirming action is the one that does the work: it asks the market for the release and
    // closes the item, after which no buttons are offered.
    EXPECT_TRUE(item.handle_action(container, ACTION_EVENT(CONTRACT_EXPIRES_NEWS::confirm_release_action)));
    EXPECT_EQ(market.calls, std::vector<std::string>{"release"});
    EXPECT_EQ(item.status(), CONTRACT_EXPIRES_NEWS::released);
    EXPECT_TRUE(buttons_of(item).empty());
}

TEST_F(ContractNews, AJobOfferFollowsItsContractOffer)
{
    RECORDING_MARKET market;
    ACTUAL_PERSON *manager = PERSON::as_actual_person(world->persons[4]);
    ASSERT_NE(manager, nullptr);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(world->clubs[1]);
    auto *offer = new CONTRACT_OFFER;
    offer->init(contract);
    // The offer has to be on the manager's own list before the news is set up, since the item
    // follows that offer's state from here on.
    ASSERT_TRUE(manager->add_contract_offer(offer));

    HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS item;
    // The last argument says whether an answer is still awaited: 1 gives needs_response, while 0,
    // used further down, gives no_response and the text in the third person.
    item.setup(manager, contract, 1);
    EXPECT_EQ(item.team, world->teams[1]);
    EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
    using LABELS = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(buttons_of(item), (LABELS{{"Reject Offer", 7}, {"Accept Offer", 11}}));
    EXPECT_EQ(text(item, 0), "Ostvale approach Harlan");
    EXPECT_EQ(text(item, 1), "You have been offered the job of manager by Ostvale.");

    // The offer's state closes the question as it stands.
    const struct
    {
        // Pairs of offer state and the status that recheck() must arrive at. State 3 gives 7 and
        // state 2 gives 11, the same codes the reject and accept buttons carry.
        uint8_t state;
        uint8_t status;
    } states[] = {{1, 254}, {3, 7}, {2, 11}, {9, 255}};
    for (const auto &c : states) {
        offer->set_state(c.state);
        // A new item for each state keeps the rows independent and leaves the first item
        // unanswered for the steps after the loop.
        HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS copy;
        copy.setup(manager, contract, 1);
        copy.recheck(nullptr);
        EXPECT_EQ(copy.status(), c.status) << int(c.state);
    }

    // The loop left the offer in state 9, so it is put back to 1, the state of an offer still
    // waiting, before the answer is given.
    offer->set_state(1);
    item.respond(HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::accepted, true);
    EXPECT_EQ(offer->get_state(), 2);
    // Answering has two effects that must agree: the offer's state moves to 2 and the market is
    // told once to accept.
    EXPECT_EQ(market.calls, std::vector<std::string>{"accept"});
    EXPECT_EQ(text(item, 1), "You have been offered the job of manager by Ostvale.\n\nThe job offer was accepted.");

    // The news screen's buttons carry his answer in a news session.
    const struct
    {
        uint8_t response;
        uint8_t state;
        const char *call;
    } answers[] = {{HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::accepted, 2, "accept"},
                   {HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::rejected, 3, "reject"}};
    for (const auto &c : answers) {
        offer->set_state(1);
        // The recorder still holds the previous answer. Without clearing it the comparison with a
        // single call would fail.
        market.calls.clear();
        HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS answered;
        answered.setup(manager, contract, 1);
        // The session names its item by serial number and type, and carries the same answer code
        // as the button. process_edit_session() must end in the same state and market call as a
        // direct respond().
        NEWS_EDIT_SESSION session(answered.get_serial_id(), answered.type_id(), c.response);
        answered.process_edit_session(session, true);
        EXPECT_EQ(answered.status(), c.response);
        EXPECT_EQ(offer->get_state(), c.state) << int(c.response);
        EXPECT_EQ(market.calls, std::vector<std::string>{c.call});
    }

    // The time runs out: the offer is turned down.
    offer->set_state(1);
    market.calls.clear();
    HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS late;
    late.setup(manager, contract, 0);
    EXPECT_EQ(late.status(), NEWS_ITEM::no_response);
    // mark_handled() returns true because it found an open offer to reject. It changes the offer,
    // tells the market and gives the item the rejected status, so the text gains its closing
    // sentence.
    EXPECT_TRUE(late.mark_handled(nullptr));
    EXPECT_EQ(offer->get_state(), 3);
    EXPECT_EQ(late.status(), HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::rejected);
    EXPECT_EQ(market.calls, std::vector<std::string>{"reject"});
    EXPECT_EQ(text(late, 1), "Piet Harlan has been offered the manager's job at Ostvale.\n\nThe job offer was "
                             "rejected.");

    // Takes the offer off the shared manager again, and at the same time sets up the last check:
    // with no offer on his list the same call has to return false.
    manager->remove_contract_offer(offer);
    EXPECT_FALSE(late.mark_handled(nullptr)) << "no offer left to turn down";
}

TEST_F(ContractNews, AClubListTakesTheSquadsFullContractsEndingWithinAYear)
{
    QV_DATE today;
    // The game date is 1 March 2003, so the list covers contracts ending up to about March 2004.
    today.set_date(1, 2, 2003, 0);
    world->database.set_current_date(today);
    TEAM *side = world->teams[0];
    ACTUAL_PERSON *ending = PERSON::as_actual_person(world->persons[0]);
    ACTUAL_PERSON *later = PERSON::as_actual_person(world->persons[2]);
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(later, nullptr);
    auto *soon = new FULL_CONTRACT;
    soon->set_employer(world->clubs[0]);
    // Ends on 1 December 2003, nine months away and inside the year. The other contract runs to 1
    // July 2005 and must be left out although its player is in the same squad.
    soon->end_date = QV_SHORT_DATE(1, 11, 2003, 0);
    ending->add_contract(soon);
    auto *long_one = new FULL_CONTRACT;
    long_one->set_employer(world->clubs[0]);
    long_one->end_date = QV_SHORT_DATE(1, 6, 2005, 0);
    later->add_contract(long_one);
    // Remembered so that the clean-up can remove just the entries added here and leave the squad
    // as it was.
    const int16_t squad_before = side->get_players().get_count();
    for (PERSON *player : {world->persons[0], world->persons[2]}) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(dynamic_cast<PLAYER *>(player));
        side->get_players().add(entry);
    }

    CONTRACT_EXPIRES_SOON_NEWS item;
    ASSERT_TRUE(item.setup_club_list(world->clubs[0]));
    EXPECT_EQ(item.when, CONTRACT_EXPIRES_SOON_NEWS::club_list);
    EXPECT_EQ(item.team, side);
    // A club list concerns a side and not one person, so the person stays null and the players are
    // found in the list instead.
    EXPECT_EQ(item.person, nullptr);
    EXPECT_EQ(item.get_player_count(), 1);
    EXPECT_EQ(item.get_player(0), world->persons[0]);
    // All the club's sides are entered, including those with nobody listed; it is the text that
    // later leaves out the empty ones.
    EXPECT_EQ(item.get_team_count(), world->clubs[0]->get_team_count());
    EXPECT_EQ(text(item, 1),
              "The contract for Kelbury's Tomas Venner will expire in the next 12 months.\n\nKelbury Wanderers\n");

    // Nobody's contract ends soon: no list.
    soon->end_date = QV_SHORT_DATE(1, 6, 2006, 0);
    CONTRACT_EXPIRES_SOON_NEWS empty;
    EXPECT_FALSE(empty.setup_club_list(world->clubs[0]));
    CONTRACT_EXPIRES_SOON_NEWS no_club;
    EXPECT_FALSE(no_club.setup_club_list(nullptr));

    // The added entries stand at the end of the squad, so removing from the back until the old
    // count is reached takes out exactly those.
    while (side->get_players().get_count() > squad_before)
        side->get_players().remove(side->get_players().get_count() - 1, false, true);
    ending->remove_contract(soon);
    later->remove_contract(long_one);
    world->database.set_current_date(QV_DATE());
}

TEST_F(ContractNews, AReminderStaysOpenWhileTheClubMayStillOfferAContract)
{
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    // Takes ownership of the created person for the length of the test. The side's manager is put
    // back before this goes out of scope, so the shared world keeps no pointer to a destroyed
    // object.
    const std::unique_ptr<PERSON> owned_human(human);
    ACTUAL_PERSON *player = PERSON::as_actual_person(world->persons[0]);
    ASSERT_NE(player, nullptr);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(world->clubs[0]);
    player->add_contract(contract);
    world->teams[0]->set_manager(human);

    // Builds a new one-month reminder for each question and returns its status after one recheck.
    // The reminder begins as response_optional, so a different result comes from the recheck and
    // not from setup().
    const auto status_after_recheck = [&](PERSON *person, HUMAN_NON_PLAYER *asking) {
        CONTRACT_EXPIRES_SOON_NEWS item;
        item.setup(person, contract, 2);
        EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
        item.recheck(asking);
        return item.status();
    };
    // The base case: he still has the contract, the asking person manages the club and no offer is
    // under way. Each later case changes one of these conditions and must close the reminder.
    EXPECT_EQ(status_after_recheck(world->persons[0], human), NEWS_ITEM::response_optional);
    EXPECT_EQ(status_after_recheck(world->persons[0], nullptr), NEWS_ITEM::no_response);
    EXPECT_EQ(status_after_recheck(nullptr, human), NEWS_ITEM::no_response);
    // He works for another club by now.
    EXPECT_EQ(status_after_recheck(world->persons[1], human), NEWS_ITEM::no_response);
    // An offer from the club waits for his answer.
    auto *offered = new FULL_CONTRACT;
    offered->set_employer(world->clubs[0]);
    auto *offer = new CONTRACT_OFFER;
    offer->init(offered);
    ASSERT_TRUE(player->add_contract_offer(offer));
    EXPECT_EQ(status_after_recheck(world->persons[0], human), NEWS_ITEM::no_response);
    // The offer is withdrawn so that the next case depends on the committed session alone; with
    // both present, either could have closed the reminder.
    player->remove_contract_offer(offer);
    // The manager has committed an offer on the contract screen.
    auto *session = new CONTRACT_OFFER_EDIT_SESSION;
    // The session is matched to the reminder through its side and person, and its action must be
    // an offer. All three are set before the human receives it.
    session->get_context().team = world->teams[0];
    session->get_context().person = world->persons[0];
    session->set_action(CONTRACT_OFFER_EDIT_SESSION::offer_action);
    human->add_committed_session(session);
    EXPECT_EQ(status_after_recheck(world->persons[0], human), NEWS_ITEM::no_response);

    // Restores the side's regular manager while the temporary one still exists, then takes the
    // test contract off the shared player.
    world->teams[0]->set_manager(world->persons[4]);
    player->remove_contract(contract);
}
