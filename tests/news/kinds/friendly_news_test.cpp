// The friendly, message and appointment kinds: streamed through the registry, set up from
// a proposal, and worded by the kind of friendly, the host, the answer and the clash.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "news_answer.h"

#include "competitions/proposed_friendly.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "news/kinds/friendly_news.h"
#include "news/kinds/friendly_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// The tests share one world, built before the first of them and deleted after the last, so a
// change a test made to its teams or persons would carry over into the tests that follow. What a
// test may alter is its own proposal and news items.
class FriendlyNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // Only the second side has a ground.
        world->teams[0]->set_stadium(nullptr);
        // The ground decides the venue cases: a match hosted by Ostvale can name Harrow Lane,
        // while one hosted by Kelbury has no venue to name.
        world->teams[1]->set_stadium(world->stadium);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static TEAM *kelbury() { return world->teams[0]; }
    static TEAM *ostvale() { return world->teams[1]; }

    // Part 0 is the headline and part 1 the body. The check is an EXPECT because gtest's fatal
    // ASSERT forms can't be used in a function that returns a value; after a failure the text is
    // still returned and compared.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }
    static std::string long_date(const QV_SHORT_DATE &date)
    {
        RAW_STRING output;
        date.get_text(output, "long");
        return plain(output);
    }
    // Writes the item and reads the bytes into a fresh one, so what a test then checks has been
    // through the stream. Reaching the end shows that read takes exactly the bytes write produced;
    // a field handled on one side only would leave bytes over or run short.
    template <class KIND> static std::unique_ptr<KIND> reread(const KIND &item)
    {
        BYTE_STREAM out;
        EXPECT_TRUE(item.write(out));
        auto copy = std::make_unique<KIND>();
        BYTE_STREAM in(1, out.bytes);
        EXPECT_TRUE(copy->read(in));
        EXPECT_TRUE(in.at_end());
        return copy;
    }

    // Day of the year, then year. The two dates are five days apart so that a test can tell which
    // one an item took.
    const QV_SHORT_DATE first{190, 2002};
    const QV_SHORT_DATE second{195, 2002};
    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *FriendlyNews::world = nullptr;

} // namespace

TEST_F(FriendlyNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    PROPOSED_FRIENDLY_MATCH match;
    match.organiser = kelbury();
    match.set_opponent(ostvale());
    match.set_dates({first});
    FRIENDLY_INVITATION_NEWS invitation;
    invitation.setup(match, 0);
    FRIENDLY_INVITATION_DECISION_NEWS decision;
    decision.setup(match, 0, true);
    FRIENDLY_CANCELLATION_NEWS cancellation;
    // No clashing sides are given to setup here, so slots 2 and 3, which the cancellation body
    // names as the clash, are filled by hand below.
    cancellation.setup(friendly_kinds::match, nullptr, world->nations[1], kelbury(), ostvale(), nullptr);
    cancellation.teams[2] = world->teams[2];
    cancellation.teams[3] = world->teams[3];
    // The casts give the braced list a single element type; with three unrelated pointer types the
    // loop could not deduce one.
    for (const NEWS_ITEM *item : {static_cast<const NEWS_ITEM *>(&invitation),
                                  static_cast<const NEWS_ITEM *>(&decision),
                                  static_cast<const NEWS_ITEM *>(&cancellation)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_competitions);
    HUMAN_MESSAGE_NEWS message;
    message.setup(world->persons[4], RAW_STRING("Pre-season"), RAW_STRING("Fancy a game in July?"));
    MANAGER_APPOINTMENT_NEWS appointment;
    appointment.manager = world->persons[5];
    appointment.team = ostvale();
    for (const NEWS_ITEM *item :
         {static_cast<const NEWS_ITEM *>(&message), static_cast<const NEWS_ITEM *>(&appointment)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
    EXPECT_EQ(text(appointment, 0), "Ostvale appoint Rune Okafor as manager");
}

TEST_F(FriendlyNews, ATourInvitationIsAMatchOnTheInvitedSidesOwnDateAtItsGround)
{
    PROPOSED_FRIENDLY_TOUR tour;
    tour.organiser = kelbury();
    // The order matters: the index passed to setup picks the invited side, and for a tour also the
    // date at the same place. Index 1 therefore means Ostvale on the second date.
    tour.set_invited_teams({world->teams[2], ostvale()});
    tour.set_dates({first, second});
    FRIENDLY_INVITATION_NEWS item;
    item.setup(tour, 1);
    EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
    const auto copy = reread(item);
    // The proposal is a tour, but what one invited side is offered is a single match, and the item
    // keeps that kind.
    EXPECT_EQ(copy->kind, friendly_kinds::match);
    EXPECT_EQ(copy->hosts, 0);
    EXPECT_EQ(copy->venue, world->stadium);
    // Both dates are kept: the side's own match date, day 195, and the tour's first date, day 190.
    // The body uses the former.
    EXPECT_EQ(copy->date.get_days_since(second), 0);
    EXPECT_EQ(copy->first_date.get_days_since(first), 0);
    // The headline puts the host first. Here the invited side hosts, so Ostvale leads; in the
    // match offer further down the organiser hosts and Kelbury leads.
    EXPECT_EQ(text(*copy, 0), "Ostvale - Kelbury friendly proposal");
    EXPECT_EQ(text(*copy, 1),
              "Kelbury have challenged Ostvale to a friendly match at Harrow Lane on " + long_date(second) + ".");

    // The organiser hosting a match at a ground he lacks.
    PROPOSED_FRIENDLY_MATCH match;
    match.organiser = kelbury();
    match.set_opponent(ostvale());
    match.set_dates({first});
    FRIENDLY_INVITATION_NEWS offer;
    offer.setup(match, 0);
    // With a null venue the body leaves out the words naming a ground instead of failing or
    // printing an empty name.
    EXPECT_EQ(offer.venue, nullptr);
    EXPECT_EQ(text(offer, 0), "Kelbury - Ostvale friendly proposal");
    const std::string body = "Kelbury have offered Ostvale a friendly match on " + long_date(first) + ".";
    EXPECT_EQ(text(offer, 1), body);
    // The manager's answer follows the offer.
    answer_item(offer, FRIENDLY_INVITATION_NEWS::accept_response, false);
    EXPECT_EQ(text(offer, 1), body + "\n\nOstvale have accepted the invitation.");
    // Answering the same item again replaces the earlier answer: the body gains one sentence for
    // the latest response, not one for each.
    answer_item(offer, FRIENDLY_INVITATION_NEWS::reject_response, false);
    EXPECT_EQ(text(offer, 1), body + "\n\nOstvale have declined the invitation.");
}

TEST_F(FriendlyNews, ATournamentInvitationHasNoGroundAndTheOrganiserHosts)
{
    const std::unique_ptr<PROPOSED_FRIENDLY> cup = create_proposed_friendly(friendly_kinds::cup);
    cup->organiser = ostvale();
    cup->set_name(RAW_STRING("Summer Shield"));
    cup->set_invited_teams({kelbury(), world->teams[2], world->teams[3]});
    // Three sides are invited but there is one date, which the invitation gives as the start of
    // the tournament.
    cup->set_dates({first});
    FRIENDLY_INVITATION_NEWS item;
    item.setup(*cup, 0);
    const auto copy = reread(item);
    EXPECT_EQ(copy->hosts, 1);
    // Ostvale hosts and does have a ground, so the null venue comes from the kind of friendly and
    // not from a missing stadium.
    EXPECT_EQ(copy->venue, nullptr);
    EXPECT_EQ(text(*copy, 0), "Ostvale friendly competition invitation");
    EXPECT_EQ(text(*copy, 1),
              "Ostvale have invited Kelbury to the Summer Shield tournament starting on " + long_date(first) + ".");

    // The answer waits for the organiser to fill the place again.
    FRIENDLY_INVITATION_DECISION_NEWS decision;
    // The last argument is the side's answer, false for a refusal. The index again picks the
    // invited side, 0 being Kelbury.
    decision.setup(*cup, 0, false);
    EXPECT_EQ(decision.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(text(decision, 0), "Kelbury reject friendly competition proposal");
    EXPECT_EQ(text(decision, 1), "Kelbury have declined the invitation from Ostvale to the Summer Shield friendly "
                                 "competition starting on the " +
                                     long_date(first) + ".");
}

TEST_F(FriendlyNews, ACancellationNamesTheClashingFixtureOnlyWhenBothItsSidesAreKnown)
{
    // The first two rows differ only in the away side of the clash, so the change in the body
    // comes from that alone. The tour row lacks that side as well, yet still blames other
    // fixtures, because the tour wording names no sides.
    const struct
    {
        bool tour;
        TEAM_BASE *clash_away;
        const char *headline;
        const char *body;
    } cases[] = {
        {false, world->teams[3], "Kelbury - Ostvale friendly cancelled",
         "The friendly match between Kelbury and Ostvale has been cancelled due to a clash with the Harrowby - "
         "Marsh Town fixture."},
        {false, nullptr, "Kelbury - Ostvale friendly cancelled",
         "The friendly match between Kelbury and Ostvale has been cancelled."},
        {true, nullptr, "Kelbury tour cancelled",
         "Kelbury's tour of Ostmark has been cancelled due to a clash with other fixtures."},
    };
    for (const auto &c : cases) {
        FRIENDLY_CANCELLATION_NEWS item;
        // The nation is given for a tour only; it supplies the Ostmark in the tour's body.
        item.setup(c.tour ? friendly_kinds::tour : friendly_kinds::match, nullptr,
                   c.tour ? world->nations[1] : nullptr, kelbury(), ostvale(), nullptr);
        // The home side of the clash is set in each row, so a null away side leaves the pair half
        // known, which must read the same as no clash for a match.
        item.teams[2] = world->teams[2];
        item.teams[3] = c.clash_away;
        const auto copy = reread(item);
        // The body goes into the failure message because the two match rows share a headline.
        EXPECT_EQ(text(*copy, 0), c.headline) << c.body;
        EXPECT_EQ(text(*copy, 1), c.body);
    }
}

TEST_F(FriendlyNews, AMessageShowsTheSendersWordsAsPlainText)
{
    HUMAN_MESSAGE_NEWS item;
    // Spelled out character by character because a hex escape in a string literal takes as many
    // hex digits as follow: "\x01click" would be read as \x01c and then "lick". The body's \x01
    // can stay in a literal, since the "!" after it is no hex digit.
    const char forged[] = {'\x01', 'c', 'l', 'i', 'c', 'k', '\x02', ' ', '<', '%', 'p', 'e', 'r', 's', 'o', 'n',
                           '#', '1', '>', ' ', '<', '%', 's', 't', 'r', 'i', 'n', 'g', '#', '1', '>', '\0'};
    item.setup(world->persons[4], RAW_STRING(forged), RAW_STRING("Meet at <%club#1> {s}\x01!"));
    // Read straight after setup, before any text is built: the control characters are dropped when
    // the message is stored, while the tags stay as typed.
    EXPECT_EQ(item.subject.get_text(), std::string("click <%person#1> <%string#1>"));
    const auto copy = reread(item);
    // The tags must come out letter for letter. If the sender's words were expanded like the
    // item's own template, they would turn into names or vanish.
    EXPECT_EQ(text(*copy, 0), "Message from Piet Harlan: click <%person#1> <%string#1>");
    EXPECT_EQ(text(*copy, 1), "Meet at <%club#1> {s}!");
}
