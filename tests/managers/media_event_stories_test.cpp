// The press on competition wins, injuries and national squads, and the finished
// tournaments the saved game keeps for them.
#include "media_event_world.h"

#include "competitions/fixture.h"
#include "database/persons/injury.h"
#include "database/persons/player_injury.h"
#include "database/persons/relationship.h"
#include "managers/media_story_grades.h"
#include "news/kinds/injury_news.h"
#include "news/kinds/national_squad_news.h"

#include "../foundation/byte_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace media_story_test;

// Checks how a win is classed from the list of past winners, and how far the expected level raises
// or cancels the grade of a surprise.
TEST(MediaWinGrades, WinKindsFromThePastWinners)
{
    TEAM winner;
    TEAM others[6];
    const auto history = [&](std::initializer_list<int32_t> teams) {
        // -1 is the winner, any other number one of the others; the years run back from 2002.
        ARRAY<COMP_WINNER, int16_t> list;
        int16_t year = 2002;
        for (const int32_t t : teams) {
            COMP_WINNER entry;
            entry.team = t < 0 ? static_cast<TEAM_BASE *>(&winner) : &others[t];
            entry.year = year--;
            list.add(entry);
        }
        return list;
    };
    // The list holds earlier wins only, so two in a row plus the new one make 3. Kind 3 gives the
    // year of the last win: five other winners stand before it, so 2002 - 5 = 1997. With four
    // between, the win counts as an ordinary one, just like a first title.
    const struct
    {
        ARRAY<COMP_WINNER, int16_t> list;
        uint8_t kind;
        int16_t number;
    } cases[] = {
        {history({}), 1, 0},
        {history({-1, -1, 0}), 2, 3},
        {history({0, 1, 2, 3, 4, -1}), 3, 1997},
        {history({0, 1, 2, 3, -1}), 1, 0},
        {history({0, 1, 2, 3, 4, 5}), 1, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Neither starting value is expected by any row, so an output left unwritten fails the
        // test.
        uint8_t kind = 0;
        int16_t number = -1;
        media_story_grades::get_win_kind(cases[i].list, &winner, kind, number);
        EXPECT_EQ(kind, cases[i].kind) << i;
        EXPECT_EQ(number, cases[i].number) << i;
    }

    // A title expected two levels above the league is no achievement; four below lifts
    // the surprise by two, held to 4.
    EXPECT_EQ(media_story_grades::get_achievement_grade(1, 2), 0);
    EXPECT_EQ(media_story_grades::get_achievement_grade(1, 1), 1);
    EXPECT_EQ(media_story_grades::get_achievement_grade(1, -4), 3);
    // 3 + 2 would be 5, which is where the limit of 4 takes hold.
    EXPECT_EQ(media_story_grades::get_achievement_grade(3, -4), 4);
    EXPECT_EQ(media_story_grades::get_achievement_grade(4, 8), 0);
}

TEST(MediaWinStory, AWinnerWithoutAManagerGetsNothing)
{
    MEDIA_STORY_WORLD world;
    TEAM *team = world.add_club(6000);
    RUNNING_COMP cup(900, 2, 0);
    // The club was given no manager, and the two calls after it lack a team or a competition. All
    // three must return quietly, since the check comes once at the end.
    world.media.competition_won(team, &cup);
    world.media.competition_won(nullptr, &cup);
    world.media.competition_won(team, nullptr);
    EXPECT_TRUE(world.news.sent.empty());
}

// The injury stories' world: a club whose first team has a human, a player of it and an
// injury type of the severity given.
class INJURY_WORLD : public MEDIA_STORY_WORLD
{
public:
    INJURY_WORLD()
    {
        // Turns each item into a short text as it is sent, so the tests compare strings and need
        // not know the news classes.
        news.describe = [](NEWS_ITEM &item) {
            if (const auto *story = dynamic_cast<MEDIA_INJURY_NEWS *>(&item))
                return "concern " + std::to_string(story->level) + " own " + std::to_string(story->own_club);
            if (const auto *crisis = dynamic_cast<MEDIA_INJURY_CRISIS_NEWS *>(&item))
                return "crisis " + std::to_string(crisis->injured) + " fit " + std::to_string(crisis->fit);
            // Spelled out as a std::string because every return of the lambda must have the same
            // type; a bare literal would not compile.
            return std::string("other");
        };
        first = add_club();
        add_human(first);
        type = new INJURY;
        add(table_ids::injuries, type);
        injury.set_injury(type);
    }

    // The player of that age out for that many days; the clock stands in 2003.
    ACTUAL_PLAYER *injured(int32_t age, int16_t days)
    {
        // The injury is not added to the player. Its days go into the one shared injury, which the
        // test then passes to injury_suffered(), so a second call would overwrite the first
        // player's days.
        ACTUAL_PLAYER *player = add_player(first, 1000, static_cast<uint16_t>(2003 - age));
        injury.days_out = days;
        return player;
    }

    // Counts the markers an injury story leaves among the player's relationships, the lasting
    // trace beside the news itself.
    int32_t memories(ACTUAL_PLAYER *player) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < player->get_relationship_count(); ++i)
            n += player->get_relationship(i)->kind == story_marker_kinds::injury_memory;
        return n;
    }

    // One line for each item sent, in order: the way it was sent, its importance and its text.
    std::vector<std::string> stories() const
    {
        std::vector<std::string> list;
        for (const SENT &sent : news.sent)
            list.push_back(sent.how + " " + std::to_string(sent.importance) + " " + sent.what);
        return list;
    }

    TEAM *first = nullptr;
    INJURY *type = nullptr;
    PLAYER_INJURY injury;
};

TEST(MediaInjuryStories, AgeRulesAreTriedInTurnWithTheirMargins)
{
    INJURY_WORLD world;
    // 38, out 300 days: the 37 rule's draw below 300 must beat 32, the 34 rule's 52, the
    // 32 rule's 102.
    ACTUAL_PLAYER *veteran = world.injured(38, 300);
    // Each draw falls just short or well short of its own limit: 10 against 32, 50 against 52 and
    // 99 against 102. All three rules are therefore tried and none speaks.
    world.media.script = {10, 50, 99};
    world.media.injury_suffered(veteran, -1, -1, &world.injury);
    // Only the first three bounds belong to the age rules; later steps may draw as well.
    const std::vector<int32_t> age_draws(world.media.bounds.begin(), world.media.bounds.begin() + 3);
    EXPECT_EQ(age_draws, (std::vector<int32_t>{300, 300, 300}));
    EXPECT_TRUE(world.news.sent.empty());
    EXPECT_EQ(world.memories(veteran), 0);

    // The 34 rule speaks when its draw clears 90 - 38.
    world.media.bounds.clear();
    // 10 fails the first rule again and 53 beats 52, so the second rule speaks and the third is
    // not needed. The bounds are cleared, while the news list is still empty from the first half.
    world.media.script = {10, 53};
    world.media.injury_suffered(veteran, -1, -1, &world.injury);
    ASSERT_GE(world.stories().size(), 2u);
    // The club's own human and the interested ones get separate items, told apart by the own-club
    // flag.
    EXPECT_EQ(world.stories()[0], "club -1 concern 2 own 1");
    EXPECT_EQ(world.stories()[1], "interested 5 concern 2 own 0");
    EXPECT_EQ(world.memories(veteran), 1);
}

TEST(MediaInjuryStories, AYoungPlayerNeedsMoreThan300Days)
{
    // The same draw of 0 is scripted for both lengths, so the one extra day makes the difference.
    for (const int16_t days : {300, 301}) {
        INJURY_WORLD world;
        ACTUAL_PLAYER *player = world.injured(25, days);
        world.media.script = {0};
        world.media.injury_suffered(player, -1, -1, &world.injury);
        // The empty check comes first so that a silent run does not index an empty list.
        const bool told = !world.news.sent.empty() && world.news.sent[0].what == "concern 1 own 1";
        EXPECT_EQ(told, days == 301) << days;
        EXPECT_EQ(world.memories(player), days == 301 ? 1 : 0) << days;
    }
}

TEST(MediaInjuryStories, ARecurringInjuryDrawsBelowItsSeverity)
{
    const struct
    {
        int16_t severity;
        int32_t recurrence;
        int32_t bound;
    } cases[] = {{195, 0, 5}, {300, 0, 5}, {100, 0, 100}, {100, 3, 33}, {195, 9, 0}};
    // The expected bounds fit 200 less the severity, held to at least 5, then divided by the
    // recurrence when there is one. 100 gives 100, and with recurrence 3 it gives 33 in whole
    // numbers; 300 is held at 5; 195 with recurrence 9 gives 5 / 9 = 0.
    for (const auto &c : cases) {
        INJURY_WORLD world;
        world.type->base_days = c.severity;
        ACTUAL_PLAYER *player = world.injured(26, 10);
        INJURY_STATUS *status = player->get_injury_status();
        // Matches the 4 passed to injury_suffered() below, which marks this as the injury that
        // keeps coming back. The other tests pass -1 there.
        status->recurring_injury = 4;
        status->recurring_level = 2;
        world.media.script = {0, 1};
        world.media.injury_suffered(player, c.recurrence, 4, &world.injury);
        ASSERT_GE(world.media.bounds.size(), 2u);
        EXPECT_EQ(world.media.bounds[0], c.bound) << c.severity << " " << c.recurrence;
        // The recurring level of 2 set above, plus 10.
        EXPECT_EQ(world.media.bounds[1], 12) << "the count + 10";
        ASSERT_FALSE(world.news.sent.empty());
        EXPECT_EQ(world.news.sent[0].what, "concern 3 own 1");
        EXPECT_EQ(world.memories(player), 1);
    }
}

TEST(MediaInjuryStories, ACrisisTakesMoreThanSevenInjuredAndALuckyDraw)
{
    // Eight injured of ten: a crisis only when 7 + the draw below 4 stays under 8.
    const struct
    {
        int32_t below_4;
        int32_t below_50;
        bool crisis;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    // 7 + 0 is under 8 and makes a crisis; 7 + 1 is not. The draw below 50 must also come up 0, so
    // the third row fails on that alone.
    for (const auto &c : cases) {
        INJURY_WORLD world;
        ACTUAL_PLAYER *player = world.injured(26, 10);
        // Nine more beside the player make a squad of ten.
        for (int32_t i = 0; i < 9; ++i)
            world.add_player(world.first);
        const DATABASE_TABLE *persons = world.database.get_table(table_ids::persons);
        int32_t hurt = 0;
        // The persons table also holds the club's human, whom the cast passes over. The loop stops
        // at eight hurt, which leaves two fit.
        for (int32_t i = 0; i < persons->get_count() && hurt < 8; ++i)
            if (auto *member = dynamic_cast<ACTUAL_PLAYER *>(persons->get_record(i))) {
                // Each member gets an injury object of his own, dated today with 30 days to run,
                // so he counts as injured on the day of the check.
                auto *own = new PLAYER_INJURY;
                own->set_injury(world.type);
                own->days_out = 30;
                own->injury_date = QV_SHORT_DATE(world.database.get_current_date());
                ASSERT_TRUE(member->add_injury(own));
                ++hurt;
            }
        // The age step draws nothing for a 26-year-old out 10 days.
        world.media.script = {c.below_4, c.below_50};
        world.media.injury_suffered(player, -1, -1, &world.injury);
        const std::vector<std::string> stories = world.stories();
        // The crisis story is looked for at the end of the list, after anything the earlier steps
        // may have sent.
        EXPECT_EQ(!stories.empty() && stories.back() == "interested 6 crisis 8 fit 2", c.crisis)
            << c.below_4 << " " << c.below_50;
        EXPECT_EQ(world.memories(player), 0) << "a crisis leaves no memory";
    }
}

// National squads: a human national manager who also runs a club side, and the club's
// players in his squad.
class SQUAD_WORLD : public MEDIA_STORY_WORLD
{
public:
    // Puts one human in charge of both sides, which is what gives him club players to favour.
    // Call-up notices are written as one group for each entry: the players' ids in the order
    // given, then the number of opponents.
    SQUAD_WORLD()
    {
        national = add_side(nation, TEAM::first_team, 7000);
        club_side = add_club(5000);
        boss = add_human(club_side);
        // He is at his desk: only a present human runs a national side.
        boss->client_id = 0;
        national->set_manager(boss);
        news.describe = [](NEWS_ITEM &item) {
            if (const auto *biased = dynamic_cast<MEDIA_BIASED_SQUAD_SELECTION *>(&item))
                return "biased " + std::to_string(biased->club_players) + " addressed " +
                       std::to_string(biased->addressed_to_manager);
            if (const auto *called = dynamic_cast<PLAYER_IN_NATIONAL_SQUAD_NEWS *>(&item)) {
                std::string text = "called";
                for (int32_t i = 0; i < called->call_ups.get_count(); ++i) {
                    const CALL_UP *call_up = called->call_ups.get(i);
                    text += " |";
                    for (int32_t p = 0; p < call_up->players.get_count(); ++p)
                        text += " " + std::to_string(call_up->players.get(p)->get_unique_id());
                    text += " vs " + std::to_string(call_up->opponents.get_count());
                }
                return text;
            }
            return std::string("other");
        };
    }

    // A player of the club side named in the national squad.
    ACTUAL_PLAYER *call_up(TEAM *club, int16_t reputation)
    {
        // The player stays with his club; the national squad receives only a reference to him, so
        // he can be counted as a club player and a squad member at once.
        ACTUAL_PLAYER *player = add_player(club, reputation);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        national->get_players().add(entry);
        return player;
    }

    TEAM *national = nullptr;
    TEAM *club_side = nullptr;
    HUMAN_NON_PLAYER *boss = nullptr;
};

TEST(MediaSquadStories, MoreThanTenOfHisOwnPlayersIsBias)
{
    SQUAD_WORLD world;
    for (int32_t i = 0; i < 10; ++i)
        world.call_up(world.club_side, 1000);
    // Ten is still allowed. The empty list also means that the two items below can come only from
    // the second check.
    world.media.check_biased_selection(world.national, nullptr, nullptr);
    EXPECT_TRUE(world.news.sent.empty());
    world.call_up(world.club_side, 1000);
    world.media.check_biased_selection(world.national, nullptr, nullptr);
    ASSERT_EQ(world.news.sent.size(), 2u);
    // The first item is addressed to the manager himself, the second tells his team and the
    // interested humans about him.
    EXPECT_EQ(world.news.sent[0].how, "team");
    EXPECT_EQ(world.news.sent[0].what, "biased 11 addressed 1");
    EXPECT_EQ(world.news.sent[1].how, "team+interested");
    EXPECT_EQ(world.news.sent[1].importance, 7);
    EXPECT_EQ(world.news.sent[1].what, "biased 11 addressed 0");
}

TEST(MediaSquadStories, EachHumanHearsOfHisOwnPlayersStrongestFirst)
{
    SQUAD_WORLD world;
    NATION *other = world.add_nation();
    TEAM *other_side = world.add_side(other, TEAM::first_team, 6000);
    TEAM *idle_club = world.add_club(3000);
    world.add_human(idle_club);
    // The weaker man is called up first, so the expected order, 6000 before 2000, can come only
    // from sorting by reputation.
    ACTUAL_PLAYER *weaker = world.call_up(world.club_side, 2000);
    ACTUAL_PLAYER *stronger = world.call_up(world.club_side, 6000);
    // The best player of all belongs to a club without a human. He must neither cause a notice nor
    // appear in the one sent to the club side.
    world.call_up(world.add_club(3000), 9000);

    FIXTURE fixture;
    fixture.home_team = world.national;
    fixture.away_team = other_side;
    fixture.date = world.database.get_current_date();
    // The list holds pointers, so the fixture has to outlive the call that reads it.
    ARRAY<const FIXTURE *, int32_t> fixtures;
    fixtures.add(&fixture);
    RUNNING_COMP qualifying(950, 7, 0);
    world.media.report_call_ups(fixtures, &qualifying);
    // One notice, to the club side's human; the human whose club supplies nobody gets none.
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].to, world.club_side);
    EXPECT_EQ(world.news.sent[0].what, "called | " + std::to_string(stronger->get_unique_id()) + " " +
                                           std::to_string(weaker->get_unique_id()) + " vs 0");
}

TEST(MediaFinishedTournaments, TheListTravelsByCompetitionAndUnknownOnesAreDropped)
{
    MEDIA_STORY_WORLD world;
    auto *kept = new RUNNING_COMP(4100, 6, 0);
    // Only this one enters the competitions table. The other is known to the media alone, so its
    // id is written but finds no match on loading.
    world.add(table_ids::competitions, kept);
    auto *gone = new RUNNING_COMP(4200, 10, 0);
    world.media.add_finished_major_tournament(kept);
    world.media.add_finished_major_tournament(gone);
    BYTE_STREAM stream;
    ASSERT_TRUE(world.media.write_finished_tournaments(stream));
    const int32_t kept_id = kept->get_unique_id();
    // The count, then each id (little-endian here) and countdown.
    const std::vector<uint8_t> expected = {
        2, uint8_t(kept_id), uint8_t(kept_id >> 8), uint8_t(kept_id >> 16), uint8_t(kept_id >> 24), 30,
        0x68, 0x10, 0, 0, 30,
    };
    // Eleven bytes: one for the count and five for each entry. 0x68, 0x10 is 4200 with the low
    // byte first, so a competition outside the table is still saved.
    EXPECT_EQ(stream.bytes, expected);

    SCRIPTED_MEDIA loaded;
    // Writing leaves the stream at its end, so it must go back to the start before it is read.
    stream.seek(0);
    ASSERT_TRUE(loaded.read_finished_tournaments(stream));
    ASSERT_EQ(loaded.get_finished_tournament_count(), 1) << "4200 is no competition of the world";

    // A cut stream changes nothing.
    BYTE_STREAM cut;
    // Seven bytes hold the count of 2, the whole first entry and one byte of the second. The read
    // fails part way, and the good first entry must not be kept from it.
    cut.bytes.assign(expected.begin(), expected.begin() + 7);
    EXPECT_FALSE(loaded.read_finished_tournaments(cut));
    EXPECT_EQ(loaded.get_finished_tournament_count(), 1);
    // Never put in the world's table, so the test frees it, and only after the list that points to
    // it has been written.
    delete gone;
}

} // namespace
