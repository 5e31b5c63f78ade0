// Playing cup ties: one match or two legs, replays and play-offs under the three tie
// rules, winners and losers moving on, their places, prizes, fates and news.
#include "cup_stage_world.h"
#include "report_capture.h"
#include "schedule_world.h"

#include "competitions/comp_stats.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/club_finance.h"
#include "database/persons/human_non_player.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/kinds/cup_qualification_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Keeps what it was handed.
class RECORDING_NEWS : public NEWS
{
public:
    // The last four fields depend on the kind of news: amount, prize_kind and opponent are filled
    // for prize money, won_cup for a qualification. For other news they stay at zero or null, so a
    // test has to check kind before it reads them.
    struct SENT
    {
        uint16_t kind;
        TEAM_BASE *team;
        int32_t amount;
        uint8_t prize_kind;
        TEAM_BASE *opponent;
        uint8_t won_cup;
    };

    // The needed values are copied out and the item itself is not kept, so an entry stays readable
    // whatever becomes of the item after the call.
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        // News of a kind not handled below is still recorded, with its kind and team, so count()
        // works for it too.
        SENT entry{item.type_id(), team, 0, 0, nullptr, 0};
        // A pointer dynamic_cast gives null for another class instead of throwing, which lets the
        // two kinds be tried in turn.
        if (const auto *prize = dynamic_cast<const COMP_PRIZE_MONEY_NEWS *>(&item)) {
            entry.amount = prize->amount;
            entry.prize_kind = prize->prize_kind;
            entry.opponent = prize->opponent;
        } else if (const auto *qualified = dynamic_cast<const CUP_QUALIFICATION_NEWS *>(&item)) {
            entry.won_cup = qualified->won_cup;
        }
        sent.push_back(entry);
        return true;
    }

    // Teams are compared by address, so the caller passes the object the cup itself uses. Both
    // conditions must hold: news of the same kind to the opponent does not count.
    int32_t count(uint16_t kind, const TEAM_BASE *team) const
    {
        int32_t found = 0;
        for (const SENT &entry : sent)
            found += entry.kind == kind && entry.team == team ? 1 : 0;
        return found;
    }

    // Kept in order of arrival. Tests rely on this when they compare the sequence of prizes or
    // look at back() for the latest news, and they clear it to count from a later point.
    std::vector<SENT> sent;
};

// A competition that hands over the settings a test prepared and counts what the cup
// tells it.
class TIE_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // The prepared settings are handed out once and the pointer is then cleared, so two stages
    // never share one object. A test that adds a second stage must fill next_settings again first.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        STAGE_SETTINGS *given = next_settings;
        next_settings = nullptr;
        return given;
    }
    // Repeated calls for one team are all kept, so a test can check that a team was reported
    // exactly once and not merely at some time.
    uint8_t on_team_out(TEAM *team) override
    {
        out.push_back(team);
        return 0;
    }
    // The fate alone is recorded; team, children and stage index are ignored. A test must
    // therefore arrange that the number of fates and their values identify the action it means.
    uint8_t set_team_fate(TEAM *team, uint8_t children, int8_t stage_index, uint8_t fate) override
    {
        fates.push_back(fate);
        return 0;
    }

    CUP_SETTINGS *next_settings = nullptr;
    std::vector<TEAM *> out;
    std::vector<uint8_t> fates;
};

// Eight teams (four of the schedule world and four more, each of its own club with money)
// in a cup of the nation's rule group, played from 1 May 2001.
class CupTies : public SCHEDULE_FIXTURE
{
protected:
    // Builds the cup's surroundings on top of the schedule world. The base SetUp has to run first,
    // because world, group and nation are used straight after it.
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        // These ids are the ones the tests expect on extra matches: 1 and 2 for the first and
        // second replay, 5 for the play-off of a two-legged tie without replays.
        for (int32_t id : {1, 2, 5})
            world->database.get_table(table_ids::stage_names)
                ->add_record(new STAGE_NAME(RAW_STRING("Extra"), id));
        final_name = new STAGE_NAME(RAW_STRING("Final"), 90);
        world->database.get_table(table_ids::stage_names)->add_record(final_name);
        cup = new TIE_COMP(700, comp_types::national_cup);
        cup->set_rule_group(group);
        cup->set_nation(nation);
        world->database.get_table(table_ids::competitions)->add_record(cup);
        for (int32_t i = 0; i < 8; ++i) {
            // The first four teams come from the schedule world, and just the four made here are
            // added to the team table.
            TEAM *team = i < 4 ? world->teams[i] : new TEAM;
            if (i >= 4)
                world->database.get_table(table_ids::teams)->add_record(team);
            auto *club = new CLUB;
            club->set_nation(nation);
            // Each club gets its own finance object starting from 0, so its money after a match is
            // exactly the sum of the prizes paid to it.
            club->set_finance(new CLUB_FINANCE_BASE(0));
            world->database.get_table(table_ids::clubs)->add_record(club);
            // Ownership is recorded on both sides: the team points to its club and the club lists
            // the team. Code that walks in either direction then finds the same pair.
            team->set_owner(club);
            club->get_teams().add(team);
            team->set_kind(0);
            teams.push_back(team);
            own_clubs.push_back(club);
        }
        // Created last, once the world is complete. TearDown removes it first, so the recorder,
        // whose entries point at teams of the world, does not outlive them.
        news.emplace();
    }

    // The vectors hold plain pointers to objects registered in the world's tables, so they are
    // emptied before the base class takes that world down. cup and final_name are not cleared
    // here; the next SetUp assigns them anew.
    void TearDown() override
    {
        news.reset();
        teams.clear();
        own_clubs.clear();
        SCHEDULE_FIXTURE::TearDown();
    }

    // A fresh world for the next case of a table.
    void restart()
    {
        // Every pointer taken before this call (cup, teams, settings, stages, ties, fixtures)
        // belongs to the old world and must not be used after it. A loop over cases has to build
        // its settings and stage again in each pass.
        TearDown();
        SetUp();
    }

    // Rounds of the plans, fixed draws with side 0 first; round r is played on day 120 +
    // 21 r. With stats every team gets a statistics entry.
    CUP_SETTINGS *make_settings(std::initializer_list<ROUND_PLAN> plans)
    {
        // Reuses the plain builder for tie counts, entrants and links to the next round, then
        // replaces its 2003 dates and draw flags with ones that suit the schedule world.
        CUP_SETTINGS *settings = CUP_STAGE_WORLD::make_settings(plans);
        for (int32_t r = 0; r < settings->get_rounds().get_count(); ++r) {
            CUP_ROUND *round = settings->get_round(r);
            // Without chance in the draw, tie t of the first round pairs teams 2t and 2t + 1, with
            // the even one as side 0 and at home first. The tests name teams by index on that
            // ground.
            round->draw_flags = cup_draw_flags::fixed | cup_draw_flags::side_0_first;
            round->draw_date = world->database.get_current_date();
            // Round 0 falls on day 120 (1 May), round 1 on day 141 (22 May) and round 2 on day 162
            // (12 June), counting days from 0. The three weeks between rounds leave room for
            // second legs, replays and play-offs.
            round->match_date =
                make_slot_date(QV_SHORT_DATE(static_cast<int16_t>(120 + 21 * r), 2001), evening);
            round->second_leg_kick_off = 0;
        }
        settings->set_round_fate_codes(0, 0);
        return settings;
    }

    // The stage of the first n teams, in the competition as stage 0, drawn and released;
    // the first with_stats of them (-1 all) have the competition's statistics.
    CUP_STAGE *make_cup(int32_t n, CUP_SETTINGS *settings, int32_t with_stats = -1)
    {
        // Two lists are kept because entering the cup and being counted in its statistics are
        // separate things: with n = 4 and with_stats = 2 all four teams play, but teams 2 and 3
        // have no entry in the cup's own statistics.
        ARRAY<TEAM *, int16_t> list;
        ARRAY<TEAM *, int16_t> counted;
        for (int32_t i = 0; i < n; ++i) {
            list.add(teams[i]);
            if (with_stats < 0 || i < with_stats)
                counted.add(teams[i]);
        }
        cup->setup_team_stats(&counted, -1, 0, 0);
        auto *stage = new CUP_STAGE(0, list, nullptr, false);
        // Must be set before add_stage, since create_stage_settings hands over whatever
        // next_settings holds when it is asked.
        cup->next_settings = settings;
        EXPECT_TRUE(cup->add_stage(stage, false));
        return stage;
    }

    // The stored unplayed fixture of the two teams, either way round.
    FIXTURE *fixture_of(const TEAM *a, const TEAM *b) const
    {
        // The range runs from the first day of 2001 to the last of 2002, wide enough for all
        // rounds and extra matches. Because either order of teams matches, callers check home_team
        // themselves when the ground matters.
        return manager->find_fixture(QV_SHORT_DATE(0, 2001), QV_SHORT_DATE(364, 2002), a, b, cup, true);
    }

    // A result of the fixture with the two outcome codes (home first) and goals.
    static RESULT result_of(const FIXTURE &fixture, uint8_t home, uint8_t away, int8_t home_goals = 1,
                            int8_t away_goals = 1)
    {
        // The outcome codes are set by hand and not worked out from the goals, so the two may
        // disagree on purpose. A second leg won 2-0 that levels the aggregate at 3-3 is passed as
        // drawn for both sides.
        RESULT result;
        result.init_from_fixture(fixture);
        result.home.goals = home_goals;
        result.away.goals = away_goals;
        result.home.outcome = home;
        result.away.outcome = away;
        return result;
    }

    // Plays the stored fixture of the two teams: books it in the calendar and hands it to
    // the stage.
    RESULT play(const TEAM *a, const TEAM *b, uint8_t home, uint8_t away, int8_t home_goals = 1,
                int8_t away_goals = 1)
    {
        const FIXTURE *fixture = fixture_of(a, b);
        EXPECT_TRUE(fixture);
        // An EXPECT does not end the test, so without this return the missing fixture would be
        // dereferenced below. The caller gets an empty result and the test is already marked as
        // failed.
        if (!fixture)
            return RESULT();
        RESULT result = result_of(*fixture, home, away, home_goals, away_goals);
        // The calendar takes the result before the stage does. Processing may create the next
        // match between the same teams, and fixture_of can then find that one because the played
        // match no longer counts as unplayed.
        manager->store_result(result);
        uint8_t first = 0;
        uint8_t second = 0;
        // Results go to stage 0, where make_cup puts its stage. The two bytes the stage may set
        // are dropped; a test that needs them has to call process_match itself.
        cup->get_stage(0)->process_match(result, first, second);
        return result;
    }

    static constexpr uint8_t W = outcomes::won;
    static constexpr uint8_t D = outcomes::drawn;
    static constexpr uint8_t L = outcomes::lost;

    // make_cup, play and fixture_of all work through this pointer, so a test can aim them at
    // another competition by assigning it.
    TIE_COMP *cup = nullptr;
    STAGE_NAME *final_name = nullptr;
    // The index is the team's identity in the tests: it matches the stage's entry index and, in
    // the whole-cup test, the team's strength.
    std::vector<TEAM *> teams;
    // The club of each team, its money starting at 0.
    std::vector<CLUB *> own_clubs;
    std::optional<RECORDING_NEWS> news;
};

// Gives -1 both for a missing fixture and for one without a third stage name, so a comparison
// fails cleanly in either case.
int32_t stage_name_id(const FIXTURE *fixture)
{
    return fixture && fixture->third_stage_name ? fixture->third_stage_name->get_unique_id() : -1;
}

} // namespace

// ---- two legs

TEST_F(CupTies, AggregateSecondLegCarriesTheGoalsAndALevelTieGoesToAPlayoff)
{
    // With no replays the deciding match carries the name with id 5; with one it carries id 1, as
    // a replay does. The rest of the course is the same for both.
    const struct
    {
        uint8_t replays;
        int32_t name_id;
    } cases[] = {{0, 5}, {1, 1}};
    for (const auto &c : cases) {
        CUP_SETTINGS *settings = make_settings({{1, 2}});
        CUP_ROUND *round = settings->get_round(0);
        round->legs = 2;
        round->replays = c.replays;
        round->second_match_rules = 0x21;
        round->third_match_rules = 0x42;
        // With 0 days given the play-off is expected four days after the second leg, which is
        // checked below.
        round->days_to_playoff = 0;
        round->playoff_kick_off = 2000;
        CUP_STAGE *stage = make_cup(2, settings);
        // The 3-1 is carried into the second leg by team and not by ground: teams[1], now at home,
        // brings 1 and teams[0] brings 3.
        play(teams[0], teams[1], W, L, 3, 1);
        const FIXTURE *second = fixture_of(teams[1], teams[0]);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->home_team, teams[1]);
        EXPECT_EQ(second->home_carried, 1);
        EXPECT_EQ(second->away_carried, 3);
        EXPECT_EQ(second->match_rules, 0x21);
        // Copied before the second leg is played, because second points at a calendar entry that
        // the next call changes.
        const QV_DATE second_date = second->date;
        // Level on aggregate after the second leg: a third match.
        play(teams[1], teams[0], D, D, 2, 0);
        const FIXTURE *playoff = fixture_of(teams[0], teams[1]);
        ASSERT_TRUE(playoff);
        EXPECT_EQ(playoff->home_team, teams[0]);
        EXPECT_EQ(playoff->date.get_days_since(second_date), 4);
        EXPECT_EQ(playoff->date.get_time_code(), 2000);
        EXPECT_EQ(stage_name_id(playoff), c.name_id);
        EXPECT_EQ(playoff->match_rules, 0x42);
        // Bit 0x4 lets a match end drawn. It is clear here, as the play-off must produce a winner.
        EXPECT_EQ(playoff->tie_rule & 0x4, 0);
        // A new match of an aggregate tie starts from nothing.
        EXPECT_EQ(playoff->home_carried, carried_values::none);
        EXPECT_EQ(stage->get_tie(0, 0)->extra_matches, 1);
        // 255 means that no side has won yet; 0 and 1 name the winning side.
        EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 255);
        play(teams[0], teams[1], L, W, 0, 1);
        EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 1);
        // Places count from 0. This is the last round, so the winner gets 0 and the loser 1.
        EXPECT_EQ(stage->get_entry(1)->final_place, 0);
        EXPECT_EQ(stage->get_entry(0)->final_place, 1);
        // The three matches are kept side 0 first.
        EXPECT_EQ(stage->get_tie(0, 0)->results[0][0].goals, 3);
        // The first index is the match, the second the side. teams[0] was away in the second leg,
        // which ended 2-0 for the home team, so its stored goals are 0.
        EXPECT_EQ(stage->get_tie(0, 0)->results[1][0].goals, 0);
        EXPECT_EQ(stage->get_tie(0, 0)->results[2][1].outcome, W);
        restart();
    }
}

TEST_F(CupTies, AggregateWinDecidesAndAMissingSecondLegWaits)
{
    CUP_SETTINGS *settings = make_settings({{2, 4}});
    settings->get_round(0)->legs = 2;
    CUP_STAGE *stage = make_cup(4, settings);
    // Both legs keep the default 1-1 score, level at 2-2 on aggregate, yet side 0 goes through:
    // the stage follows the outcome codes and does not count the goals again.
    play(teams[0], teams[1], W, L);
    play(teams[1], teams[0], L, W);
    EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 0);
    // Makes sure the report counted further down can come from nothing but the removed second leg.
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // The second leg is not in the calendar: the tie waits for it.
    const FIXTURE *first_leg = fixture_of(teams[2], teams[3]);
    ASSERT_TRUE(first_leg);
    // The search starts the day after the first leg. As the teams match in either order, an
    // earlier start could return the first leg itself.
    manager->remove_fixture(*manager->find_fixture(first_leg->date.add_days(1), QV_SHORT_DATE(364, 2002),
                                                   teams[3], teams[2], cup, true));
    play(teams[2], teams[3], W, L);
    EXPECT_EQ(count_captured_reports("CUP_STAGE::process_match() - could not find second fixture"), 1);
    // The tie has moved on to its second leg even though no fixture was found for it, and it stays
    // undecided.
    EXPECT_EQ(stage->get_tie(0, 1)->second_leg, 1);
    EXPECT_EQ(stage->get_tie(0, 1)->winning_side, 255);
}

TEST_F(CupTies, SeriesNeedsTwoWinsAndAHomeDrawCountsAsAHomeWin)
{
    // Outcomes are given home first, and the second leg is played at side 1's ground. In the third
    // case W, L therefore means a win for side 0 and then one for side 1, which leaves the series
    // at one each.
    const struct
    {
        uint8_t first_home, first_away, second_home, second_away;
        // 255: a play-off follows, which the first leg's away side wins.
        uint8_t winner_after_two;
    } cases[] = {
        {W, L, L, W, 0},   // side 0 wins both
        {D, D, D, D, 255}, // a home draw each
        {W, L, W, L, 255}, // one win each
        {L, W, W, L, 1},   // side 1 wins both
    };
    for (const auto &c : cases) {
        CUP_SETTINGS *settings = make_settings({{1, 2}});
        settings->get_round(0)->legs = 2;
        settings->get_round(0)->tie_rule = 1;
        CUP_STAGE *stage = make_cup(2, settings);
        play(teams[0], teams[1], c.first_home, c.first_away);
        play(teams[1], teams[0], c.second_home, c.second_away);
        // This pointer is read again after the play-off. It stays good because the stage lives
        // until restart().
        const CUP_TIE *tie = stage->get_tie(0, 0);
        EXPECT_EQ(tie->winning_side, c.winner_after_two);
        if (c.winner_after_two == 255) {
            EXPECT_EQ(tie->extra_matches, 1);
            const FIXTURE *playoff = fixture_of(teams[0], teams[1]);
            ASSERT_TRUE(playoff);
            EXPECT_EQ(playoff->home_team, teams[0]);
            play(teams[0], teams[1], L, W);
            EXPECT_EQ(tie->winning_side, 1);
            // Side 1 had one win from the two legs, and its away win in the play-off is the
            // second, so the series ends on two wins here as well.
            EXPECT_EQ(tie->sides[1].carried, carried_values::won_two);
        } else {
            EXPECT_EQ(tie->sides[c.winner_after_two].carried, carried_values::won_two);
        }
        restart();
    }
}

TEST_F(CupTies, PointsSeriesGoesThroughOnSixAndAPlayoffTieGoesAway)
{
    CUP_SETTINGS *settings = make_settings({{2, 4}});
    settings->get_round(0)->legs = 2;
    // Rule 2 gives 3 points for a win and 1 for a draw, and the total is what the tie carries from
    // match to match.
    settings->get_round(0)->tie_rule = 2;
    CUP_STAGE *stage = make_cup(4, settings);
    // 3 + 3: through, though the other side carries none.
    play(teams[0], teams[1], W, L);
    const FIXTURE *second = fixture_of(teams[1], teams[0]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->home_carried, carried_values::none);
    EXPECT_EQ(second->away_carried, 3);
    play(teams[1], teams[0], L, W);
    EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 0);
    EXPECT_EQ(stage->get_tie(0, 0)->sides[0].carried, 6);

    // 3 + 1: a play-off at the second leg's home side, which draws it; level totals go to
    // the play-off's away side.
    play(teams[2], teams[3], W, L);
    play(teams[3], teams[2], D, D);
    const FIXTURE *playoff = fixture_of(teams[3], teams[2]);
    ASSERT_TRUE(playoff);
    EXPECT_EQ(playoff->home_team, teams[3]);
    EXPECT_EQ(playoff->home_carried, 0);
    // Side 0 (teams[2]) has 3 from its home win and 1 from the draw, 4 together, and is the away
    // side in the play-off.
    EXPECT_EQ(playoff->away_carried, 4);
    // A home win that only draws level on points.
    RESULT level = result_of(*playoff, W, L);
    // With 1 carried, the home win makes 1 + 3 = 4, level with the 4 of teams[2]. Level totals go
    // to the away side, so side 0 is the winner although it lost the match.
    level.home_carried = 1;
    uint8_t first = 0;
    uint8_t second_flag = 0;
    // Called on the stage directly, because play() would build a fresh result from the fixture and
    // lose the changed carried value.
    stage->process_match(level, first, second_flag);
    EXPECT_EQ(stage->get_tie(0, 1)->winning_side, 0);
}

// ---- replays

TEST_F(CupTies, ReplaysFollowTheReplayByte)
{
    // With one replay the first replay may itself end drawn; with two it may not. The test hands
    // in a draw either way and expects a second replay in both cases.
    const struct
    {
        uint8_t replays;
        bool first_replay_may_draw;
    } cases[] = {{1, true}, {2, false}};
    for (const auto &c : cases) {
        CUP_SETTINGS *settings = make_settings({{1, 2}});
        CUP_ROUND *round = settings->get_round(0);
        round->replays = c.replays;
        // With 0 days between the matches the replay is expected four days after the drawn match,
        // at the kick-off time given on the next line.
        round->days_between_legs = 0;
        round->second_leg_kick_off = 1945;
        round->second_match_rules = 0x21;
        round->third_match_rules = 0x42;
        CUP_STAGE *stage = make_cup(2, settings);
        const RESULT first = play(teams[0], teams[1], D, D);
        const FIXTURE *replay = fixture_of(teams[1], teams[0]);
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->home_team, teams[1]);
        EXPECT_EQ(replay->date.get_days_since(first.date), 4);
        EXPECT_EQ(replay->date.get_time_code(), 1945);
        EXPECT_EQ(stage_name_id(replay), 1);
        EXPECT_EQ(replay->match_rules, 0x21);
        EXPECT_EQ((replay->tie_rule & 0x4) != 0, c.first_replay_may_draw);
        const QV_DATE replay_date = replay->date;
        // The second replay starts from the first's date, which is free once the first is
        // off the calendar.
        RESULT drawn = result_of(*replay, D, D);
        // Order matters here: the result is built from the fixture first, then the fixture is
        // removed to free its date, and the stage is told last, so that the second replay can land
        // on the same day. replay must not be read after this.
        manager->remove_fixture(*replay);
        uint8_t a = 0;
        uint8_t b = 0;
        stage->process_match(drawn, a, b);
        const FIXTURE *second_replay = fixture_of(teams[0], teams[1]);
        ASSERT_TRUE(second_replay);
        EXPECT_EQ(second_replay->home_team, teams[0]);
        EXPECT_EQ(stage_name_id(second_replay), 2);
        EXPECT_EQ(second_replay->date.get_days_since(replay_date), 0);
        EXPECT_EQ(second_replay->match_rules, 0x42);
        EXPECT_EQ(second_replay->tie_rule & 0x4, 0);
        // A draw there (it may not end so) and a fourth result change nothing more.
        RESULT third = result_of(*second_replay, D, D);
        stage->process_match(third, a, b);
        // The counter rises with every drawn match handed in: 1 after the first match, 2 after the
        // first replay, 3 after the second. At 3 no further match follows, and the next result
        // leaves both winner and counter alone.
        EXPECT_EQ(stage->get_tie(0, 0)->extra_matches, 3);
        RESULT fourth = result_of(*second_replay, W, L);
        stage->process_match(fourth, a, b);
        EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 255);
        EXPECT_EQ(stage->get_tie(0, 0)->extra_matches, 3);
        restart();
    }
}

// ---- moving on

TEST_F(CupTies, WinnersMoveOnLosersLeaveWithTheirPlacesAndPrizes)
{
    // A local object that teams[0] merely points to, so the link is cleared at the end of the
    // test, before the object goes out of scope.
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(teams[0]);
    teams[0]->set_manager(&human);
    teams[3]->set_national(true);
    CUP_SETTINGS *settings = make_settings({{2, 4}, {1, 0}});
    CUP_ROUND *first_round = settings->get_round(0);
    // Both sides get the 100 for taking part, then 50 or 20 by outcome: 150 for the winner and 120
    // for the loser.
    first_round->both_prize = 100;
    first_round->winner_prize = 50;
    first_round->loser_prize = 20;
    settings->get_round(1)->stage_name = final_name;
    settings->get_round(1)->tie_rule = 1;
    settings->get_round(1)->winner_prize = 0;
    CUP_STAGE *stage = make_cup(4, settings);
    COMP_STATS *stats = cup->get_comp_stats();
    // Returns current, best possible and worst possible position, in that order, for one team.
    const auto codes = [&](int32_t i) {
        const TEAM_COMP_STATS *entry = stats->get_team_stats(teams[i], false);
        return std::vector<int>{entry->positions[position_kinds::current],
                                entry->positions[position_kinds::best_possible],
                                entry->positions[position_kinds::worst_possible]};
    };
    stage->start();
    // Before any match a team can still win (0), while its worst case is to lose in the first of
    // two rounds (2).
    EXPECT_EQ(codes(3), (std::vector<int>{2, 0, 2}));
    EXPECT_TRUE(cup->out.empty());

    play(teams[0], teams[1], W, L);
    EXPECT_EQ(stage->get_tie(1, 0)->sides[0].team, 0);
    // Having reached the final, teams[0] can no longer finish below 1. The loser's three codes all
    // close on 2, as nothing is left open for it.
    EXPECT_EQ(codes(0), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(codes(1), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(cup->out, (std::vector<TEAM *>{teams[1]}));
    EXPECT_EQ(stage->get_entry(0)->final_place, 255);
    EXPECT_EQ(stage->get_entry(1)->final_place, 2);
    EXPECT_EQ(own_clubs[0]->get_finance()->get_money(), 150);
    EXPECT_EQ(own_clubs[1]->get_finance()->get_money(), 120);
    // Each row is team, amount, prize kind and opponent, with -1 for no opponent. The order is
    // checked too: first the shared prize for each side, then the winner's, then the loser's, and
    // just the last two name an opponent.
    std::vector<std::vector<int>> prizes;
    for (const auto &sent : news->sent)
        if (sent.kind == COMP_PRIZE_MONEY_NEWS::kind)
            prizes.push_back({sent.team == teams[0] ? 0 : 1, sent.amount, sent.prize_kind,
                              sent.opponent == teams[0]   ? 0
                              : sent.opponent == teams[1] ? 1
                                                          : -1});
    EXPECT_EQ(prizes, (std::vector<std::vector<int>>{
                          {0, 100, 3, -1}, {1, 100, 3, -1}, {0, 50, 4, 1}, {1, 20, 5, 0}}));
    // Only the human-managed winner hears it goes through, once.
    EXPECT_EQ(news->count(CUP_QUALIFICATION_NEWS::kind, teams[0]), 1);
    EXPECT_EQ(news->count(CUP_QUALIFICATION_NEWS::kind, teams[1]), 0);

    // The national side earns nothing and no news of money.
    news->sent.clear();
    play(teams[2], teams[3], L, W);
    EXPECT_EQ(own_clubs[3]->get_finance()->get_money(), 0);
    EXPECT_EQ(news->count(COMP_PRIZE_MONEY_NEWS::kind, teams[3]), 0);
    // One item for the shared prize and one for the loser's.
    EXPECT_EQ(news->count(COMP_PRIZE_MONEY_NEWS::kind, teams[2]), 2);
    EXPECT_EQ(stage->get_state(false), 0);

    // The final was made once both finalists were known. Asking whether a result wins the
    // cup leaves the result as it was.
    const FIXTURE *final = fixture_of(teams[0], teams[3]);
    ASSERT_TRUE(final);
    // The home side is given the win, so the title question must be answered with yes for
    // whichever finalist is at home and with no for the other.
    RESULT asked = result_of(*final, W, L);
    EXPECT_TRUE(stage->result_clinches_title(static_cast<TEAM *>(final->home_team), asked));
    EXPECT_FALSE(stage->result_clinches_title(static_cast<TEAM *>(final->away_team), asked));
    EXPECT_EQ(asked.home_carried, carried_values::none);
    EXPECT_EQ(asked.away_carried, carried_values::none);
    // The same win moved back to round 0, which is not the last round, so it cannot decide the cup
    // even for the team that won it.
    RESULT earlier = result_of(*final, W, L);
    earlier.round_number = 0;
    earlier.home_team = teams[0];
    earlier.away_team = teams[1];
    EXPECT_FALSE(stage->result_clinches_title(teams[0], earlier));

    // The outcomes are turned according to who is at home, so teams[0] wins the final on either
    // ground. Both are worked out before the match is played and the fixture changes.
    play(teams[0], teams[3], final->home_team == teams[0] ? W : L, final->home_team == teams[0] ? L : W);
    EXPECT_EQ(stage->get_entry(0)->final_place, 0);
    EXPECT_EQ(stage->get_entry(3)->final_place, 1);
    EXPECT_EQ(codes(0), (std::vector<int>{0, 0, 0}));
    // The cup winner is reported out as well, once, when the final has ended its part in the
    // competition.
    EXPECT_EQ(std::count(cup->out.begin(), cup->out.end(), teams[0]), 1);
    // The recorder was cleared after the first tie, so this one item is the news of the final.
    ASSERT_EQ(news->count(CUP_QUALIFICATION_NEWS::kind, teams[0]), 1);
    EXPECT_EQ(news->sent.back().won_cup, 1);
    EXPECT_EQ(news->count(COMP_PRIZE_MONEY_NEWS::kind, teams[0]), 0);
    // Finished only once every round is released, and for good then.
    settings->get_round(1)->state &= static_cast<uint8_t>(~cup_round_states::released);
    EXPECT_EQ(stage->get_state(false), 0);
    settings->get_round(1)->state |= cup_round_states::released;
    EXPECT_EQ(stage->get_state(false), 2);
    settings->get_round(1)->state &= static_cast<uint8_t>(~cup_round_states::released);
    // State 2 is kept once reached: taking the released flag away again does not bring the stage
    // back to 0.
    EXPECT_EQ(stage->get_state(false), 2);
    teams[0]->set_manager(nullptr);
}

TEST_F(CupTies, FateActionsOfTheRoundsSides)
{
    auto *running = new TIE_COMP(701, comp_types::top_league);
    auto *resting = new TIE_COMP(702, comp_types::top_league);
    auto *other_cup = new TIE_COMP(703, comp_types::national_cup);
    for (TIE_COMP *comp : {running, resting, static_cast<TIE_COMP *>(other_cup)})
        world->database.get_table(table_ids::competitions)->add_record(comp);
    resting->set_start_day(ACTUAL_COMP::switched_off);
    ARRAY<TEAM *, int16_t> open_slots;
    // A null team is a free place, which the add-team action below can fill with the loser.
    open_slots.add(nullptr);
    ASSERT_TRUE(other_cup->add_stage(new CUP_STAGE(0, open_slots, nullptr, false), false));
    // Links set up beforehand so that the actions have something to change: the loser's division
    // is a league that is not running, and the winner already has a continental cup to be taken
    // away.
    teams[1]->set_division(resting);
    teams[0]->set_continental_cup(running);

    CUP_SETTINGS *settings = make_settings({{1, 2}});
    auto *fate = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    fate->round = 0;
    // Side 0 stands for the tie's winner, 1 for its loser and 2 for both.
    fate->side = 0;
    fate->target = running;
    fate->new_fate = 3;
    settings->add_fate_action(fate);
    // To a league not running: only a league competition lists the team, and only for fate 1.
    auto *listed = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    listed->round = 0;
    listed->side = 1;
    listed->target = resting;
    listed->new_fate = 1;
    settings->add_fate_action(listed);
    auto *entered = new CUP_FATE_ACTION_ADD_CUP_TEAM;
    entered->round = 0;
    entered->side = 1;
    entered->target = other_cup;
    settings->add_fate_action(entered);
    // No target is given, and the winner ends up with no continental cup.
    auto *continental = new CUP_FATE_ACTION_SET_CONTINENTAL_CUP;
    continental->round = 0;
    continental->side = 0;
    settings->add_fate_action(continental);
    // Two actions into the same competition record each team once; one without a target
    // does nothing.
    for (COMP *target :
         {static_cast<COMP *>(running), static_cast<COMP *>(running), static_cast<COMP *>(nullptr)}) {
        auto *qualified = new CUP_FATE_ACTION_COMP_QUALIFICATION;
        qualified->round = 0;
        qualified->side = 2;
        qualified->target = target;
        qualified->entry_key = 4;
        settings->add_fate_action(qualified);
    }
    // A place condition the loser does not meet.
    auto *conditional = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    conditional->round = 0;
    conditional->side = 1;
    conditional->finish_code = 7;
    conditional->target = running;
    settings->add_fate_action(conditional);
    make_cup(2, settings);
    play(teams[0], teams[1], W, L);

    // A single fate of 3 shows two things at once: the winner's action ran, and the conditional
    // one for the loser, aimed at the same league, did not.
    EXPECT_EQ(running->fates, (std::vector<uint8_t>{3}));
    // The loser's league is not running, but this cup is a national cup and not a league
    // competition, so it lists nobody.
    EXPECT_EQ(cup->get_extra_team_list().get_count(), 0);
    auto *cup_stage = dynamic_cast<CUP_STAGE *>(other_cup->get_stage(0));
    ASSERT_TRUE(cup_stage);
    EXPECT_TRUE(cup_stage->find_team_entry(teams[1]));
    EXPECT_EQ(teams[0]->get_continental_cup(), nullptr);
    // Three actions with side 2 leave two records, one for each team: the second repeats the first
    // and the third has no target.
    ASSERT_EQ(running->get_qualified_teams().get_count(), 2);
    EXPECT_EQ(running->get_qualified_teams().get(0)->kind, 2);
    // The action's entry_key arrives in the record's age field.
    EXPECT_EQ(running->get_qualified_teams().get(0)->age, 4);

    // The same cup run by a league competition lists the loser for the league to come.
    restart();
    auto *league_cup = new TIE_COMP(704, comp_types::lower_league);
    auto *later = new TIE_COMP(705, comp_types::top_league);
    world->database.get_table(table_ids::competitions)->add_record(league_cup);
    world->database.get_table(table_ids::competitions)->add_record(later);
    league_cup->set_rule_group(group);
    league_cup->set_nation(nation);
    later->set_start_day(ACTUAL_COMP::switched_off);
    teams[1]->set_division(later);
    CUP_SETTINGS *league_settings = make_settings({{1, 2}});
    auto *again = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    again->round = 0;
    again->side = 1;
    again->target = later;
    again->new_fate = 1;
    league_settings->add_fate_action(again);
    // From here make_cup and play use the league competition. It was given the same rule group and
    // nation as the cup from SetUp.
    cup = league_cup;
    make_cup(2, league_settings);
    play(teams[0], teams[1], W, L);
    ASSERT_EQ(league_cup->get_extra_team_list().get_count(), 1);
    EXPECT_EQ(league_cup->get_extra_team_list().get(0), teams[1]);
}

TEST_F(CupTies, TeamsForTheNextStageAndOverriddenPlaces)
{
    CUP_SETTINGS *settings = make_settings({{2, 4}, {1, 0}});
    // Each row sends the teams of one side of one round to a next stage. For stage 12 the row with
    // round 3 lies past the two rounds and stops the search, so the row after it does not list the
    // winners a second time. Stage 13 is still found, as rows for other stages are passed over.
    const struct
    {
        uint8_t round, side;
        int32_t next;
    } actions[] = {{0, 0, 10}, {0, 1, 11}, {0, 2, 12}, {3, 0, 12}, {0, 0, 12}, {1, 0, 13}};
    for (const auto &a : actions) {
        auto *action = new CUP_FATE_ACTION_QUALIFICATION;
        action->round = a.round;
        action->side = a.side;
        action->next_stage = NEXT_STAGE_INFO(a.next);
        settings->add_fate_action(action);
    }
    // Replaces the position codes a first-round winner would otherwise get: 5 as current, 3 as
    // best and 9 as worst.
    auto *override_record = new CUP_FATE_OVERRIDE;
    override_record->round_index = 0;
    override_record->side = 0;
    override_record->current = 5;
    override_record->worst = 9;
    override_record->best = 3;
    settings->add_fate_override(override_record);
    // Teams 2 and 3 count in a linked competition's statistics.
    auto *linked = new TIE_COMP(706, comp_types::top_league);
    world->database.get_table(table_ids::competitions)->add_record(linked);
    ARRAY<TEAM *, int16_t> elsewhere;
    elsewhere.add(teams[2]);
    elsewhere.add(teams[3]);
    linked->setup_team_stats(&elsewhere, -1, 0, 0);
    // Just teams 0 and 1 are counted in the cup's own statistics. Teams 2 and 3 can be found
    // through the linked competition alone, which has to be added before their tie is played.
    CUP_STAGE *stage = make_cup(4, settings, 2);
    stage->get_linked_comps().add(linked);
    play(teams[0], teams[1], L, W);

    const auto listed = [&](int32_t next) {
        ARRAY<TEAM *, int16_t> list;
        const int32_t count = stage->get_teams_for_next_stage(NEXT_STAGE_INFO(next), list);
        std::vector<TEAM *> found;
        for (int32_t i = 0; i < list.get_count(); ++i)
            found.push_back(list.get(i));
        EXPECT_EQ(count, static_cast<int32_t>(found.size()));
        return found;
    };
    // An undecided tie counts as won by side 1.
    EXPECT_EQ(listed(10), (std::vector<TEAM *>{teams[1], teams[3]}));
    EXPECT_EQ(listed(11), (std::vector<TEAM *>{teams[0], teams[3]}));
    // Both sides of each tie, side 0's first; the action for a round past the last ends it.
    EXPECT_EQ(listed(12), (std::vector<TEAM *>{teams[0], teams[1], teams[2], teams[3]}));
    // A side still waiting for its team is an empty place.
    EXPECT_EQ(listed(13), (std::vector<TEAM *>{nullptr}));

    // A winner counted elsewhere takes the override's codes and, not out, stays in.
    const TEAM_COMP_STATS *entry = linked->get_comp_stats()->get_team_stats(teams[2], false);
    ASSERT_TRUE(entry);
    play(teams[2], teams[3], W, L);
    EXPECT_EQ(entry->positions[position_kinds::current], 5);
    EXPECT_EQ(entry->positions[position_kinds::best_possible], 3);
    EXPECT_EQ(entry->positions[position_kinds::worst_possible], 9);
    // The loser has no override and keeps what it had.
    EXPECT_EQ(linked->get_comp_stats()->get_team_stats(teams[3], false)->positions[position_kinds::current],
              255);
    EXPECT_EQ(std::count(cup->out.begin(), cup->out.end(), teams[2]), 0);
    EXPECT_EQ(std::count(cup->out.begin(), cup->out.end(), teams[1]), 0);
    // Of the three, the beaten team alone is reported out; both first-round winners still have the
    // final to play.
    EXPECT_EQ(std::count(cup->out.begin(), cup->out.end(), teams[0]), 1);
}

TEST_F(CupTies, LinkedStageTakesEveryResultWithoutGoingRound)
{
    CUP_SETTINGS *settings = make_settings({{1, 2}});
    CUP_STAGE *stage = make_cup(2, settings);
    CUP_SETTINGS *second_settings = make_settings({{1, 2}});
    ARRAY<TEAM *, int16_t> list;
    list.add(teams[0]);
    list.add(teams[1]);
    auto *mirror = new CUP_STAGE(1, list, nullptr, false);
    // Set again for the second stage, because the first one used up the pointer.
    cup->next_settings = second_settings;
    ASSERT_TRUE(cup->add_stage(mirror, false));
    const FIXTURE *fixture = fixture_of(teams[0], teams[1]);
    ASSERT_TRUE(fixture);
    const RESULT result = result_of(*fixture, W, L);
    // Index 255 links to nothing. The first two cases must leave the mirror undecided; in the
    // third the stages point at each other, and the result has to reach the mirror without being
    // passed round for ever.
    const struct
    {
        uint8_t own, mirrored;
        uint8_t mirror_decided;
    } cases[] = {
        {0, 255, 255}, // to itself
        {2, 255, 255}, // beyond the stages
        {1, 0, 0},     // there and back
    };
    for (const auto &c : cases) {
        settings->linked_stage_index = c.own;
        second_settings->linked_stage_index = c.mirrored;
        for (CUP_STAGE *each : {stage, mirror}) {
            // The ties are put back by hand so that every case starts undecided in the same world;
            // a restart would throw away both stages and the fixture.
            each->get_tie(0, 0)->winning_side = 255;
            each->get_tie(0, 0)->extra_matches = 0;
        }
        // process_match takes a result it may change, so each case works on its own copy.
        RESULT copy = result;
        uint8_t a = 0;
        uint8_t b = 0;
        stage->process_match(copy, a, b);
        EXPECT_EQ(stage->get_tie(0, 0)->winning_side, 0) << int(c.own);
        EXPECT_EQ(mirror->get_tie(0, 0)->winning_side, c.mirror_decided) << int(c.own);
    }
}

// ---- a whole cup

TEST_F(CupTies, EightTeamsPlayToTheFinalAcrossASaveAndLoad)
{
    CUP_SETTINGS *settings = make_settings({{4, 8}, {2, 0}, {1, 0}});
    settings->get_round(1)->legs = 2;
    settings->get_round(2)->stage_name = final_name;
    make_cup(8, settings);
    // A lower index is the better team. A team that is not in the list gets 99 and so loses to any
    // that is.
    const auto rank = [&](const TEAM_BASE *team) {
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i] == team)
                return static_cast<int32_t>(i);
        return 99;
    };
    // The better-ranked side wins every match 2-0, its aggregate with it.
    const auto play_next = [&]() {
        QV_DATE from;
        from.assign_short_date(QV_SHORT_DATE(0, 2001));
        QV_DATE to;
        to.assign_short_date(QV_SHORT_DATE(364, 2002));
        std::unique_ptr<FIXTURE_LIST> list(
            manager->collect_fixtures(from, to, true, cup, nullptr, true, -1, -1));
        if (!list || list->get_count() == 0)
            return false;
        RESULT result;
        result.init_from_fixture(*list->get(0));
        const bool home_better = rank(result.home_team) < rank(result.away_team);
        result.home.goals = home_better ? 2 : 0;
        result.away.goals = home_better ? 0 : 2;
        // A value below 0 marks a match without an aggregate. Otherwise the goals of this match
        // are added: a better side that brings 2-0 from the first leg and wins 2-0 away ends on
        // 4-0.
        if (result.home.aggregate_goals >= 0) {
            result.home.aggregate_goals =
                static_cast<int8_t>(result.home.aggregate_goals + result.home.goals);
            result.away.aggregate_goals =
                static_cast<int8_t>(result.away.aggregate_goals + result.away.goals);
        }
        // Has to follow the goals and aggregates, since it works out the outcomes from them.
        result.decide_outcome();
        // The date is moved to the match day before the result is handed in. The result goes
        // through the manager and not straight to the stage, so the whole route from calendar to
        // cup is tested.
        set_today(result.date, 1);
        manager->process_result(result);
        return true;
    };
    int32_t played = 0;
    while (played < 5 && play_next())
        ++played;
    // Four first-round ties and the first match of the semi-final round, so the save catches a
    // two-legged round partly played.
    EXPECT_EQ(played, 5);
    // Halfway: the competition goes to its file and comes back from it.
    fs::create_directories(root / "save");
    ASSERT_TRUE(cup->save(folder_at(root / "save")));
    ASSERT_TRUE(cup->load(folder_at(root / "save")));
    // Fetched after the load and not kept from make_cup, because the competition has just been
    // read back from its file.
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->get_state(false), 0);
    // The limit of 20 ends the loop even if fixtures kept being made; the count below would then
    // fail instead of the test hanging.
    while (played < 20 && play_next())
        ++played;
    // Four first-round ties, two of two legs and the final.
    EXPECT_EQ(played, 9);
    EXPECT_EQ(stage->get_state(false), 2);
    // The fixed draw leaves 0, 2, 4 and 6, then 0 and 4, then 0. Places follow from the round of
    // the defeat: team 4 lost the final (1), team 2 the semi-final (2) and team 1 the first round
    // (3).
    EXPECT_EQ(stage->get_entry(0)->final_place, 0);
    EXPECT_EQ(stage->get_entry(1)->final_place, 3);
    EXPECT_EQ(stage->get_entry(2)->final_place, 2);
    EXPECT_EQ(stage->get_entry(4)->final_place, 1);
}
