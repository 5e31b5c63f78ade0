// The career news: every kind streamed through the registry, and the wordings that turn on
// the days to a decision, a career's length and goals, the promoted players and the club
// trying to keep a retiring player; old streams of the retirement and promotion kinds.
#include "../../database/world_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/playing_data.h"
#include "database/stored_reference.h"
#include "foundation/random.h"
#include "managers/people/regeneration_records.h"
#include "news/kinds/regeneration_news.h"
#include "news/kinds/transfer_news_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// The suite shares one world. The player is the first person, given defender ratings here, and the
// staff member is the fifth. Tests that give staff a job or a club take it away again at the end,
// because later tests read the same people. Old files are imitated by reread(), which needs no
// stored sample.
class CareerNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        QV_DATE today;
        today.set_date_and_time(0, 1, 6, 2002, 0);
        world->database.set_current_date(today);
        // A defender with his ratings, for the promotion's position.
        defender_data = new PLAYING_DATA;
        // This one rating decides what a promotion says of him: the position flags come out as
        // defender alone and the body calls him "Full back".
        defender_data->set_item(playing_items::defender, 18);
        PERSON::as_actual_player(world->persons[0])->set_playing_data(defender_data);
        world->persons[0]->set_club_job(job_codes::player);
    }
    static void TearDownTestSuite()
    {
        // The ratings belong to the suite and not to the person, so they are taken off him before
        // they are deleted. Otherwise the world would be torn down with a player pointing at freed
        // memory.
        PERSON::as_actual_player(world->persons[0])->set_playing_data(nullptr);
        delete defender_data;
        delete world;
        world = nullptr;
    }

    // Expects success for every part asked for, so a test may compare with an empty body but
    // cannot use this for a part that does not exist.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // The item written now and read back as a news file of that version would hold it:
    // the bytes from the cut on are left out.
    template <class KIND> static std::unique_ptr<KIND> reread(const KIND &item, uint16_t version, size_t cut)
    {
        BYTE_STREAM out;
        EXPECT_TRUE(item.write(out));
        // Cutting from the end imitates an older file only because the newer fields are written
        // last. A field added in the middle of a kind's data could not be taken away like this.
        std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.end() - static_cast<std::ptrdiff_t>(cut));
        auto copy = std::make_unique<KIND>();
        // The version is a global that the reading code looks at, so it is set for this one read
        // and put back. The checks in between do not return early, so the old value is always
        // restored.
        const uint16_t saved = news_stream_version;
        news_stream_version = version;
        BYTE_STREAM in(1, bytes);
        EXPECT_TRUE(copy->read(in));
        // Fails if the reader still asks for less than the shortened data holds, which would mean
        // the cut and the version do not belong together.
        EXPECT_TRUE(in.at_end());
        news_stream_version = saved;
        return copy;
    }

    static PERSON *player() { return world->persons[0]; }
    static PERSON *staff() { return world->persons[4]; }

    static NEWS_TEXT_WORLD *world;
    static PLAYING_DATA *defender_data;
};

NEWS_TEXT_WORLD *CareerNews::world = nullptr;
PLAYING_DATA *CareerNews::defender_data = nullptr;

} // namespace

TEST_F(CareerNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    REGENERATION_RETIRING_NEWS retiring;
    retiring.person = player();
    retiring.set_reason(REGENERATION_RETIRING_NEWS::reason_media);
    REGENERATION_RETIRED_NEWS retired;
    retired.setup(player(), world->teams[0], 35, 4000, 300, 40, 0);
    STEP_ARRAY<PERSON *, int32_t, 4> players;
    players.add(world->persons[0]);
    players.add(world->persons[2]);
    REGENERATION_YOUTH_PROMOTION_NEWS promotion;
    // No person is given, as when the regeneration itself promotes a group; the item then works
    // from the list of players.
    promotion.setup(nullptr, players, world->teams[0]);
    REGENERATION_CONSIDERATION_NEWS decision;
    decision.person = player();
    decision.set_decision(REGENERATION_CONSIDERATION_NEWS::stays);
    REGENERATION_CONSIDERING_NEWS considering;
    considering.person = player();
    considering.days_to_decision = 12;
    REGENERATION_DESPERATE_NEWS desperate;
    desperate.person = player();
    desperate.club = world->clubs[0];
    REGENERATION_COACH_BADGE_NEWS badge;
    badge.person = staff();
    badge.badge_mark = 85;
    // The casts give the list one element type, without which the compiler could not deduce it
    // from seven different kinds.
    for (const NEWS_ITEM *item :
         {static_cast<const NEWS_ITEM *>(&retiring), static_cast<const NEWS_ITEM *>(&retired),
          static_cast<const NEWS_ITEM *>(&promotion), static_cast<const NEWS_ITEM *>(&decision),
          static_cast<const NEWS_ITEM *>(&considering), static_cast<const NEWS_ITEM *>(&desperate),
          static_cast<const NEWS_ITEM *>(&badge)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
}

// Above 10 days the wording is weeks, from 4 to 10 about a week, and at 3 or fewer a couple of
// days. A date already gone by, such as -2, falls in the last group. The headline is the same
// throughout.
TEST_F(CareerNews, TheDaysToADecisionPickTheWording)
{
    const struct
    {
        int32_t days;
        const char *when;
    } cases[] = {{11, "a couple of weeks"},
                 {10, "about a week"},
                 {4, "about a week"},
                 {3, "a couple of days"},
                 {-2, "a couple of days"}};
    for (const auto &c : cases) {
        REGENERATION_CONSIDERING_NEWS item;
        item.person = player();
        item.days_to_decision = c.days;
        EXPECT_EQ(text(item, 0), "Venner to consider his retirement.");
        EXPECT_EQ(text(item, 1),
                  std::string("Tomas Venner will consider your proposal and come back to you with a "
                              "final decision in ") +
                      c.when + ".")
            << c.days;
    }
}

TEST_F(CareerNews, ARetirementIsWordedByServiceGoalsAndManagement)
{
    // The rows show which wording wins. With a club, 3650 of service comes before any goals. Then
    // 36 goals in 60 appearances (0.6 a game) make a goal scoring machine, and 35 (0.58) do not.
    // 49 in 49 is a goal a game but too few appearances. 150 goals in 400 are only 0.38 a game,
    // yet the total earns "legend". Without a club, service and goals are ignored and only the
    // management flag changes the text.
    const struct
    {
        bool team;
        int16_t service, appearances, goals;
        uint8_t management;
        const char *body;
    } cases[] = {
        {true, 3650, 400, 300, 0,
         "Long serving Player Tomas Venner of Kelbury has retired from professional football."},
        {true, 100, 60, 36, 0,
         "Kelbury's goal scoring machine Tomas Venner has retired from professional football."},
        {true, 100, 60, 35, 0, "Kelbury's Tomas Venner has retired from professional football."},
        {true, 100, 49, 49, 0, "Kelbury's Tomas Venner has retired from professional football."},
        {true, 100, 400, 150, 0,
         "Tomas Venner, a goal scoring legend at Kelbury, has retired from professional football."},
        {true, 0, 0, 0, 1,
         "Tomas Venner has resigned from his role at Kelbury and retires from football management."},
        {false, 0, 0, 0, 1, "Tomas Venner has retired from football management."},
        {false, 5000, 400, 300, 0, "Tomas Venner has retired from football."},
    };
    for (const auto &c : cases) {
        REGENERATION_RETIRED_NEWS item;
        // A null team is a valid argument here and stands for someone who retires without a club.
        item.setup(player(), c.team ? world->teams[0] : nullptr, 36, c.service, c.appearances, c.goals,
                   c.management);
        EXPECT_EQ(text(item, 0), "Venner retires");
        EXPECT_EQ(text(item, 1), c.body) << c.service << " " << c.appearances << " " << c.goals;
        // The club filter finds the item under the team it names, and under no team when there was
        // none.
        EXPECT_EQ(item.concerns_team(world->teams[0]), c.team);
    }
}

TEST_F(CareerNews, TheManagementFlagTravelsFromVersion24)
{
    REGENERATION_RETIRED_NEWS item;
    item.setup(staff(), world->teams[0], 50, 0, 0, 0, 1);
    // First the uncut item at the current version, to show that the flag and the team survive
    // before the older form is tried.
    const auto current = reread(item, current_news_stream_version, 0);
    EXPECT_EQ(current->management, 1);
    EXPECT_EQ(current->team, world->teams[0]);
    EXPECT_EQ(text(*current, 1), "Piet Harlan has resigned from his role at Kelbury and retires from "
                                 "football management.");
    // An older file has no flag byte: the manager reads as a retired member of the club.
    const auto old = reread(item, 23, 1);
    EXPECT_EQ(old->management, 0);
    // With the flag gone, and no service, appearances or goals to speak of, the choice falls
    // through to the plainest wording for someone with a club.
    EXPECT_EQ(text(*old, 1), "Kelbury's Piet Harlan has retired from professional football.");
}

TEST_F(CareerNews, APromotionNamesItsPlayersAndTheYoungsterSingledOut)
{
    // The regeneration names no person: one youngster is named with his own positions.
    STEP_ARRAY<PERSON *, int32_t, 4> one;
    one.add(player());
    REGENERATION_YOUTH_PROMOTION_NEWS single;
    single.setup(nullptr, one, world->teams[0]);
    // The flags are taken from the youngster when no person is given; his rating of 18 as a
    // defender sets this flag and no other.
    EXPECT_EQ(single.positions.get_flags(), position_flags::defender);
    EXPECT_EQ(text(single, 0), "Venner given chance to shine");
    const std::string body = text(single, 1);
    // Looked at before the full comparison so that an unfilled mark shows up as such in the
    // output.
    EXPECT_EQ(body.find("<%"), std::string::npos) << body;
    EXPECT_EQ(
        body,
        "Full back Tomas Venner has been promoted from the club's academy to the Kelbury squad for your "
        "assessment.");
    EXPECT_TRUE(single.concerns_team(world->teams[0]));
    EXPECT_FALSE(single.concerns_team(world->teams[1]));

    // Several: a list, and the best at 100 or more praised by the first team's assistant.
    auto *assistant = world->persons[5];
    // The assistant is found by his job among the team's coaching staff, so both the job and the
    // entry in the staff list are needed.
    assistant->set_club_job(job_codes::assistant_manager);
    STORED_REFERENCE<NON_PLAYER> listed;
    listed.set(PERSON::as_non_player(assistant));
    world->teams[0]->get_coaching_staff().add(listed);
    PERSON::as_actual_player(world->persons[0])->set_current_ability(120);
    // Abilities of 120, 130 and 130 in list order: the second player beats the first, and the
    // third only equals him and so does not replace him.
    PERSON::as_actual_player(world->persons[2])->set_current_ability(130);
    PERSON::as_actual_player(world->persons[3])->set_current_ability(130);
    STEP_ARRAY<PERSON *, int32_t, 4> three;
    for (int32_t i : {0, 2, 3})
        three.add(world->persons[i]);
    REGENERATION_YOUTH_PROMOTION_NEWS batch;
    batch.setup(nullptr, three, world->teams[0]);
    EXPECT_EQ(batch.youngster, world->persons[2]) << "on equal ability the earlier stays";
    EXPECT_EQ(batch.assistant, assistant);
    const std::string list = text(batch, 1);
    // Compares the end of the body only: the names in the order they were added, then the praise
    // from the assistant for the youngster.
    EXPECT_NE(
        list.find(":\n\nTomas Venner, Corin Maddox, Ivo Staller.\n\nYour assistant manager Rune Okafor has "
                  "singled out Corin Maddox as an exciting player for the future."),
        std::string::npos)
        << list;
    EXPECT_EQ(text(batch, 0).find("get fresh batch of youngsters") != std::string::npos, true);

    // Below 100 nobody is singled out.
    for (int32_t i : {0, 2, 3})
        PERSON::as_actual_player(world->persons[i])->set_current_ability(99);
    REGENERATION_YOUTH_PROMOTION_NEWS plain_batch;
    plain_batch.setup(nullptr, three, world->teams[0]);
    // 99 is the highest ability that still earns no praise.
    EXPECT_EQ(plain_batch.youngster, nullptr);
    // He is still on the staff at this point, which shows that an assistant is named only together
    // with a youngster.
    EXPECT_EQ(plain_batch.assistant, nullptr);
    // The staff list and the assistant's job belong to the shared world, so both are put back for
    // the tests that follow.
    world->teams[0]->get_coaching_staff().clear(false, false);
    assistant->set_club_job(0);
}

TEST_F(CareerNews, AVersion24PromotionHasOnlyItsPersonAndPositions)
{
    STEP_ARRAY<PERSON *, int32_t, 4> two;
    two.add(world->persons[0]);
    two.add(world->persons[2]);
    REGENERATION_YOUTH_PROMOTION_NEWS item;
    item.setup(world->persons[0], two, world->teams[0]);
    // What a version-24 file lacks: the count, the players, the team, youngster and assistant.
    BYTE_STREAM later;
    // Only the length of this stream matters. It holds the fields in the order the comment above
    // gives and so measures how many bytes to cut, whatever a person or a team takes up.
    ASSERT_TRUE(later.write_char(2) && transfer_news::write_person(later, world->persons[0]) &&
                transfer_news::write_person(later, world->persons[2]) &&
                transfer_news::write_team(later, world->teams[0]) &&
                transfer_news::write_person(later, nullptr) && transfer_news::write_person(later, nullptr));
    // Unlike the retirement, whose last addition is already in version 24, a promotion of that
    // version ends after the person and his positions.
    const auto old = reread(item, 24, later.bytes.size());
    EXPECT_EQ(old->person, world->persons[0]);
    EXPECT_EQ(old->positions.get_flags(), position_flags::defender);
    EXPECT_EQ(old->promoted.get_count(), 0);
    EXPECT_EQ(old->team, nullptr);
    // With no team and no youngster read, the marks have nothing to be filled from and stay in the
    // text. The test fixes this result for old files.
    EXPECT_EQ(text(*old, 0), "<%team#1-typeonly> get fresh batch of youngsters");
    const std::string body = text(*old, 1);
    EXPECT_NE(
        body.find(
            " <%person#1> has been promoted from the club's academy to the <%team#1-typeonly> squad for "
            "your assessment."),
        std::string::npos)
        << body;
}

TEST_F(CareerNews, TheClubTryingToKeepAPlayerIsHisOwn)
{
    // A fixed seed, so the set-up draws the same numbers on every run.
    RANDOM random(RANDOM_SEED(1, 2));
    RETIREMENT_CONSIDERATION consideration;
    consideration.person = player()->get_index();
    REGENERATION_DESPERATE_NEWS item;
    item.setup(consideration, random);
    EXPECT_EQ(item.person, player());
    // The consideration was given only the player's index; the club is looked up from the player
    // himself.
    EXPECT_EQ(item.club, world->clubs[0]);
    EXPECT_EQ(text(item, 0), "Venner to consider his retirement.");
    EXPECT_EQ(text(item, 1),
              "Desperate Kelbury attempt to convince Tomas Venner to stay on for at least another season.");
    // The item holds a club while the filter asks with a team, so the answer goes through the club
    // the team belongs to.
    EXPECT_TRUE(item.concerns_team(world->teams[0]));
    // Without a club nothing is said.
    item.club = nullptr;
    EXPECT_EQ(text(item, 1), "");
    EXPECT_EQ(text(item, 0), "Venner to consider his retirement.");
}

TEST_F(CareerNews, AnnouncementsDecisionsAndBadges)
{
    REGENERATION_RETIRING_NEWS retiring;
    // The wording depends on whether the person has a club at the time the text is built, so the
    // staff member is lent one for the first cases.
    staff()->set_club_team(world->teams[0]);
    retiring.person = staff();
    retiring.set_reason(REGENERATION_RETIRING_NEWS::reason_media);
    EXPECT_EQ(text(retiring, 0), "Harlan announces his retirement");
    EXPECT_EQ(text(retiring, 1),
              "Kelbury Wanderers' Piet Harlan has announced he will retire at the end of the "
              "season.\n\nAfter many years in the game he feels it is time to call it a day.");
    retiring.person = player();
    // A reason the item has no sentence for. The announcement stands alone, without the second
    // paragraph.
    retiring.set_reason(64);
    EXPECT_EQ(text(retiring, 1),
              "Kelbury Wanderers' Tomas Venner has announced he will retire at the end of the season.");
    retiring.set_reason(REGENERATION_RETIRING_NEWS::reason_injuries);
    EXPECT_EQ(text(retiring, 1),
              "Kelbury Wanderers' Tomas Venner has announced he will retire at the end of the "
              "season.\n\nContinuing injury problems have caused his zest for the game to ebb.");

    staff()->set_club_team(nullptr);
    // The item still carries the injuries from the case above, yet they are not mentioned: without
    // a club the body is one sentence whatever the reason.
    retiring.person = staff();
    EXPECT_EQ(text(retiring, 1), "Piet Harlan has decided to retire from football.");

    REGENERATION_CONSIDERATION_NEWS decision;
    decision.person = player();
    decision.set_decision(REGENERATION_CONSIDERATION_NEWS::retires);
    EXPECT_EQ(text(decision, 1),
              "After carefully considering his future, Tomas Venner has decided to call it a day "
              "and retire at the end of the season.");
    decision.set_decision(7);
    EXPECT_EQ(text(decision, 1), "");

    // The marks sit on both sides of each limit: 39 is still Bronze and 40 Silver, 79 is still
    // Silver and 80 Gold. A mark of -1 means no badge was awarded.
    const struct
    {
        int16_t mark;
        const char *badge;
    } badges[] = {{-1, ""}, {0, "Bronze"}, {39, "Bronze"}, {40, "Silver"}, {79, "Silver"}, {80, "Gold"}};
    for (const auto &c : badges) {
        REGENERATION_COACH_BADGE_NEWS item;
        item.person = staff();
        item.badge_mark = c.mark;
        std::string body =
            "Piet Harlan indicated to you during training that he has recently become a qualified coach.";
        // The second paragraph is expected only when the row names a badge; the first sentence is
        // the same for every mark.
        if (*c.badge)
            body += std::string("\n\nHe was awarded the ") + c.badge +
                    " FA Coaching badge as an indication of his ability.";
        EXPECT_EQ(text(item, 0), "Harlan qualifies as a coach.");
        EXPECT_EQ(text(item, 1), body) << c.mark;
    }
}
