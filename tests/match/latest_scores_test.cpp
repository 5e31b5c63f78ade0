// The game's match server keeps the day's latest scores: one entry for each cup and one
// for each league record kind, each fixture's goals and incidents as far as the viewers of
// its live match have seen, and the rows and stage scores the latest-scores screen asks for.

#include "match_server_world.h"

#include "../competitions/comp_fixture.h"

#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "match/match_server_game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <vector>

namespace {

class TEST_MATCH_SERVER_GAME : public MATCH_SERVER_GAME
{
public:
    MATCH *create_live_match(const FIXTURE_ID &asked) override
    {
        if (!live_home || asked.get_team_index() != live_home->get_index())
            return nullptr;
        FIXTURE played = MATCH_WORLD::make_fixture(live_comp, live_home, live_away, nullptr);
        auto *match = new MATCH;
        match->setup_from_fixture(played, RANDOM_SEED(31, 77), false, true);
        return match;
    }
    void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &context) override
    {
        SENT_REPLY sent;
        reply.seek(0);
        uint32_t serial = 0, screen = 0;
        reply.read_unsigned_long(sent.client_key);
        reply.read_unsigned_long(serial);
        reply.read_unsigned_long(screen);
        reply.read_long(sent.code);
        const int32_t head = reply.tell();
        sent.body.assign(reply.get_body() + head, reply.get_body() + reply.get_length());
        replies.push_back(sent);
    }

    ACTUAL_COMP *live_comp = nullptr;
    TEAM_BASE *live_home = nullptr;
    TEAM_BASE *live_away = nullptr;
    std::vector<SENT_REPLY> replies;
};

struct GOAL
{
    uint8_t side;
    int8_t slot;
    uint8_t kind;
    uint8_t minute;
    int32_t tick;
};

class LatestScores : public ::testing::Test
{
protected:
    LatestScores()
    {
        for (int i = 0; i < 6; ++i)
            teams[i] = world.add_club_side(world.nations[0], nullptr, 11);
        league_b = world.add_comp(5001);
        cup = world.add_comp(5002);
        world.league->set_kind(2);
        league_b->set_kind(2);
        cup->set_kind(1);
    }

    FIXTURE *add_fixture(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away, uint8_t stage = 0)
    {
        auto *fixture = new FIXTURE(MATCH_WORLD::make_fixture(comp, home, away, nullptr));
        fixture->stage_index = stage;
        fixture->group_index = 255;
        fixtures.add(fixture);
        return fixture;
    }

    void build()
    {
        ARRAY<ACTUAL_COMP *, int16_t> comps;
        comps.add(world.league);
        comps.add(cup);
        comps.add(league_b);
        server.build_latest_scores(fixtures, comps);
    }

    static MATCH_STATS make_stats(ACTUAL_COMP *comp, TEAM_BASE *home, const std::vector<GOAL> &goals)
    {
        MATCH_STATS stats;
        stats.result.competition = comp;
        stats.result.home_team = home;
        for (const GOAL &goal : goals)
            stats.add_incident(goal.side, static_cast<uint8_t>(goal.slot), goal.kind, goal.minute, goal.tick, -1, -1);
        return stats;
    }

    // A request's body, read by the server as it comes after the head.
    SENT_REPLY ask(int32_t code, QVOS_MSG &body, uint32_t client_key = 0)
    {
        body.seek(0);
        SELECT_SCREEN_INFO info;
        info.client_key = client_key;
        info.screen_id = MATCH_SERVER::latest_scores_screen_id;
        info.request_code = code;
        server.replies.clear();
        server.handle_request(body, info);
        return server.replies.empty() ? SENT_REPLY{-1, 0, -1, {}} : server.replies.back();
    }

    SENT_REPLY ask_scores(ACTUAL_COMP *comp, int32_t tick, int16_t first, int16_t last, uint32_t client_key = 0)
    {
        QVOS_MSG body;
        body.write_long(tick);
        world.database.write_comp_reference(comp, body);
        world.database.write_comp_reference(nullptr, body);
        body.write_char(0);
        body.write_short(first);
        body.write_short(last);
        return ask(match_requests::latest_scores, body, client_key);
    }

    MATCH_WORLD world;
    TEAM *teams[6] = {};
    TEST_COMP *league_b = nullptr;
    TEST_COMP *cup = nullptr;
    DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> fixtures;
    TEST_MATCH_SERVER_GAME server;
};

// One row of request 9's reply, as a screen reads it.
struct ROW
{
    int16_t number = 0;
    uint8_t kind = 0;
    uint8_t goals[2] = {};
    uint8_t live = 0;
    // Kind 1: each side's incident kind, minute and further minutes.
    uint8_t incident_kinds[2] = {};
    int16_t minutes[2] = {};
    std::vector<int16_t> further[2];
};

struct SCORES
{
    std::vector<ROW> rows;
    int16_t count = -1;
    bool read = false;
};

SCORES read_scores(DATABASE &database, const SENT_REPLY &reply)
{
    SCORES scores;
    QVOS_MSG message;
    reply.fill(message);
    QV_DATE date;
    uint8_t flag = 0;
    COMP *comp = nullptr;
    if (!date.unpack(message) || !message.read_char(flag) || !database.read_comp_reference(comp, message))
        return scores;
    for (int32_t guard = 0; guard < 200; ++guard) {
        ROW row;
        if (!message.read_short(row.number))
            return scores;
        if (row.number == -1) {
            scores.read = message.read_short(scores.count);
            return scores;
        }
        if (!message.read_char(row.kind))
            return scores;
        if (row.kind == 0) {
            TEAM_BASE *home = nullptr;
            TEAM_BASE *away = nullptr;
            if (!database.read_team_reference(home, message) || !database.read_team_reference(away, message) ||
                !message.read_char(row.goals[0]) || !message.read_char(row.goals[1]) || !message.read_char(row.live))
                return scores;
        } else if (row.kind == 1) {
            for (int side = 0; side < 2; ++side) {
                if (!message.read_char(row.incident_kinds[side]))
                    return scores;
                if (row.incident_kinds[side] == 0)
                    continue;
                PERSON *player = nullptr;
                if (!database.read_person_reference(player, message) || !message.read_short(row.minutes[side]))
                    return scores;
                for (int16_t minute = 0; message.read_short(minute) && minute != -1;)
                    row.further[side].push_back(minute);
            }
        }
        scores.rows.push_back(row);
    }
    return scores;
}

} // namespace

TEST_F(LatestScores, LeaguesOfOneRecordKindShareAnEntryAndEveryCupHasItsOwn)
{
    add_fixture(world.league, teams[0], teams[1]);
    add_fixture(cup, teams[2], teams[3]);
    add_fixture(league_b, teams[4], teams[5]);
    build();

    const LATEST_SCORES_LIST &entries = server.get_latest_scores();
    ASSERT_EQ(entries.get_count(), 2);
    EXPECT_EQ(entries.get(0)->competition, world.league);
    EXPECT_EQ(entries.get(0)->fixtures.get_count(), 2);
    EXPECT_EQ(entries.get(0)->fixtures.get(1)->sides[0].team, teams[4]);
    EXPECT_EQ(entries.get(1)->competition, cup);
    EXPECT_EQ(server.find_entry(league_b), entries.get(0));

    // A second cup is not grouped with the first.
    TEST_COMP *other_cup = world.add_comp(5003);
    other_cup->set_kind(1);
    EXPECT_EQ(server.find_entry(other_cup), nullptr);

    // Asking for either league gives the shared entry's rows.
    const SCORES by_first = read_scores(world.database, ask_scores(world.league, -1, 0, 0));
    const SCORES by_second = read_scores(world.database, ask_scores(league_b, -1, 0, 0));
    ASSERT_TRUE(by_first.read);
    EXPECT_EQ(by_first.count, 4);
    EXPECT_EQ(by_second.count, 4);
    EXPECT_EQ(by_second.rows.size(), 2u);
}

TEST_F(LatestScores, GoalsAreGroupedByScorerOwnGoalsGoToTheOtherSideAndLateGoalsCountOnlyInTheFullScore)
{
    add_fixture(world.league, teams[0], teams[1]);
    build();
    const MATCH_STATS stats = make_stats(world.league, teams[0],
                                         {{0, 3, 1, 10, 1000},
                                          {0, 4, 4, 20, 2000},
                                          {1, 5, 2, 30, 3000},
                                          {0, 3, 1, 60, 6000},
                                          {1, 7, 1, 93, 9300},
                                          {1, 7, 9, 94, 9400}});
    server.add_final_score(stats);
    const LATEST_SCORE_INFO &info = *server.get_latest_scores().get(0)->fixtures.get(0);
    EXPECT_EQ(info.state, latest_score_states::final_score);
    EXPECT_EQ(info.viewer_tick, LATEST_SCORE_INFO::final_viewer_tick);
    // Home: the scorer with his second minute, the own goal, then the card; away: the
    // late goal (the kind above 8 is left out).
    ASSERT_EQ(info.sides[0].incidents.get_count(), 3);
    ASSERT_EQ(info.sides[1].incidents.get_count(), 1);
    const LATEST_SCORE_INCIDENT &scorer = *info.sides[0].incidents.get(0);
    EXPECT_EQ(scorer.minute, 10);
    ASSERT_EQ(scorer.further_minutes.get_count(), 1);
    EXPECT_EQ(scorer.further_minutes.get(0), 60);
    EXPECT_EQ(info.sides[0].incidents.get(1)->kind, 2);
    EXPECT_EQ(info.sides[0].incidents.get(2)->kind, 4);

    EXPECT_EQ(info.count_goals(0, -1, true), 3);
    EXPECT_EQ(info.count_goals(0, 5000, true), 2);
    EXPECT_EQ(info.count_goals(1, -1, true), 1);
    EXPECT_EQ(info.count_goals(1, -1, false), 0);

    const SCORES scores = read_scores(world.database, ask_scores(world.league, -1, 0, 0));
    ASSERT_TRUE(scores.read);
    ASSERT_EQ(scores.rows.size(), 4u);
    EXPECT_EQ(scores.rows[0].goals[0], 3);
    EXPECT_EQ(scores.rows[0].goals[1], 1);
    EXPECT_EQ(scores.rows[1].incident_kinds[0], 1);
    EXPECT_EQ(scores.rows[1].minutes[0], 10);
    EXPECT_EQ(scores.rows[1].further[0], std::vector<int16_t>{60});
    EXPECT_EQ(scores.rows[1].incident_kinds[1], 1);
    EXPECT_EQ(scores.rows[1].minutes[1], 93);
    EXPECT_EQ(scores.rows[2].incident_kinds[0], 2);
    EXPECT_EQ(scores.rows[2].incident_kinds[1], 0);
    EXPECT_EQ(scores.rows[3].incident_kinds[0], 4);
    // Four rows written and the spare number after the last.
    EXPECT_EQ(scores.count, 5);
}

TEST_F(LatestScores, ALiveFixtureShowsOnlyWhatItsViewersHaveSeenUntilItsScoreIsFinal)
{
    add_fixture(world.league, teams[0], teams[1]);
    build();
    server.live_comp = world.league;
    server.live_home = teams[0];
    server.live_away = teams[1];
    LATEST_SCORE_INFO &info = *server.get_latest_scores().get(0)->fixtures.get(0);
    EXPECT_EQ(info.state, latest_score_states::not_played);

    FIXTURE_ID id(0x7e90a01u, teams[0]->get_index());
    MATCH_SESSION *session = server.open_session(id, false);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(info.state, latest_score_states::live);

    // The result played in advance fills the incidents but neither state nor viewer tick.
    MATCH match;
    FIXTURE played = MATCH_WORLD::make_fixture(world.league, teams[0], teams[1], nullptr);
    match.setup_from_fixture(played, RANDOM_SEED(31, 77), false, true);
    ASSERT_NE(match.stats, nullptr);
    *match.stats = make_stats(world.league, teams[0], {{0, 3, 1, 10, 1000}, {0, 4, 4, 20, 2000}, {1, 5, 1, 60, 6000}});
    server.add_pre_played_result(match);
    EXPECT_EQ(info.state, latest_score_states::live);
    EXPECT_EQ(info.viewer_tick, -1);
    EXPECT_EQ(info.sides[0].incidents.get_count(), 2);

    // Nobody has watched yet: nothing of the result shows.
    session->viewer_tick = 0;
    SCORES scores = read_scores(world.database, ask_scores(world.league, -1, 0, 0));
    ASSERT_TRUE(scores.read);
    ASSERT_EQ(scores.rows.size(), 2u);
    EXPECT_EQ(scores.rows[0].goals[0], 0);
    EXPECT_EQ(scores.rows[1].kind, 2);

    // The viewers at tick 1500: the first goal, then a row saying more is to come.
    session->viewer_tick = 1500;
    scores = read_scores(world.database, ask_scores(world.league, -1, 0, 0));
    ASSERT_EQ(scores.rows.size(), 3u);
    EXPECT_EQ(scores.rows[0].goals[0], 1);
    EXPECT_EQ(scores.rows[0].goals[1], 0);
    EXPECT_EQ(scores.rows[1].incident_kinds[0], 1);
    EXPECT_EQ(scores.rows[1].incident_kinds[1], 0);
    EXPECT_EQ(scores.rows[2].kind, 2);
    EXPECT_EQ(info.viewer_tick, 1500);

    // A request asking for a later tick than the viewers' sees no further.
    scores = read_scores(world.database, ask_scores(world.league, 9000, 0, 0));
    EXPECT_EQ(scores.rows[0].goals[1], 0);

    server.add_final_score(*match.stats);
    EXPECT_EQ(info.state, latest_score_states::final_score);
    scores = read_scores(world.database, ask_scores(world.league, 9000, 0, 0));
    EXPECT_EQ(scores.rows[0].goals[0], 1);
    EXPECT_EQ(scores.rows[0].goals[1], 1);
    EXPECT_EQ(scores.rows.back().kind, 1);
}

TEST_F(LatestScores, TheWatchedMatchCountsToItsScreensTickAndAGoalHeldBackReachesTheStageScoresLater)
{
    add_fixture(world.league, teams[0], teams[1]);
    build();
    server.live_comp = world.league;
    server.live_home = teams[0];
    server.live_away = teams[1];
    MATCH_SESSION *session = server.open_session(FIXTURE_ID(0x7e90a01u, teams[0]->get_index()), false);
    ASSERT_NE(session, nullptr);
    MATCH match;
    FIXTURE played = MATCH_WORLD::make_fixture(world.league, teams[0], teams[1], nullptr);
    match.setup_from_fixture(played, RANDOM_SEED(31, 77), false, true);
    ASSERT_NE(match.stats, nullptr);
    *match.stats = make_stats(world.league, teams[0], {{0, 3, 1, 10, 1000}, {1, 5, 1, 60, 6000}});
    server.add_pre_played_result(match);
    constexpr uint32_t watcher = 7;
    constexpr uint32_t elsewhere = 8;
    SELECT_SCREEN_INFO screen;
    screen.client_key = watcher;
    ASSERT_NE(session->add_client(screen, 1), nullptr);

    // The stage scores as a screen reads them: the tick handed back and each home side's
    // goals.
    const auto ask_stage = [&](int32_t now, int32_t previous, uint32_t key, int32_t &stamp) {
        QVOS_MSG body;
        body.write_long(now);
        body.write_char(0);
        body.write_long(previous);
        world.database.write_comp_reference(world.league, body);
        body.write_char(0);
        body.write_char(255);
        QVOS_MSG message;
        ask(match_requests::stage_scores, body, key).fill(message);
        std::vector<std::vector<int>> written;
        if (!message.read_long(stamp))
            return written;
        for (int guard = 0; guard < 10; ++guard) {
            TEAM_BASE *home = nullptr;
            TEAM_BASE *away = nullptr;
            uint8_t goals[4] = {};
            if (!world.database.read_team_reference(home, message) || !home ||
                !world.database.read_team_reference(away, message))
                break;
            for (uint8_t &goal : goals)
                message.read_char(goal);
            written.push_back({goals[2], goals[3]});
        }
        return written;
    };

    // Her screen stands at 1200, the goal of tick 1000 on it, while the viewers last told
    // 900: both pages show it to her; a screen not watching sees what the viewers have.
    session->viewer_tick = 900;
    int32_t stamp = 0;
    std::vector<std::vector<int>> written = ask_stage(1200, 900, watcher, stamp);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::vector<int>{1, 0}));
    EXPECT_EQ(stamp, 1200);
    SCORES scores = read_scores(world.database, ask_scores(world.league, 1200, 0, 0, watcher));
    ASSERT_TRUE(scores.read);
    EXPECT_EQ(scores.rows[0].goals[0], 1);
    scores = read_scores(world.database, ask_scores(world.league, 1200, 0, 0, elsewhere));
    EXPECT_EQ(scores.rows[0].goals[0], 0);

    // The other screen was sent the score at 900: the tick it gets back is that one, so
    // that once the viewers pass the goal the fixture is written again, not left out as
    // unchanged since 1200.
    written = ask_stage(1200, -1, elsewhere, stamp);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::vector<int>{0, 0}));
    EXPECT_EQ(stamp, 900);
    session->viewer_tick = 1500;
    written = ask_stage(1600, stamp, elsewhere, stamp);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::vector<int>{1, 0}));
    EXPECT_EQ(stamp, 1500);
    // Nothing new up to the viewers' tick: left out.
    EXPECT_TRUE(ask_stage(1700, stamp, elsewhere, stamp).empty());
}

TEST_F(LatestScores, RowsOutsideTheAskedRangeAreCountedButNotWritten)
{
    for (int i = 0; i < 20; ++i)
        add_fixture(world.league, teams[i % 2], teams[2 + i % 4]);
    build();
    // Each fixture without incidents takes its row and one spare number.
    SCORES scores = read_scores(world.database, ask_scores(world.league, -1, 0, 0));
    ASSERT_TRUE(scores.read);
    EXPECT_EQ(scores.count, 40);
    ASSERT_EQ(scores.rows.size(), 16u);
    EXPECT_EQ(scores.rows.front().number, 0);
    EXPECT_EQ(scores.rows.back().number, 30);

    scores = read_scores(world.database, ask_scores(world.league, -1, 5, 8));
    ASSERT_EQ(scores.rows.size(), 2u);
    EXPECT_EQ(scores.rows[0].number, 6);
    EXPECT_EQ(scores.rows[1].number, 8);
    EXPECT_EQ(scores.count, 40);
}

TEST_F(LatestScores, RequestsThatCannotBeAnsweredGetNoReply)
{
    // No latest scores yet.
    EXPECT_EQ(ask_scores(world.league, -1, 0, 0).code, -1);
    add_fixture(world.league, teams[0], teams[1]);
    build();
    // A competition with no entry; a request cut short.
    TEST_COMP *not_today = world.add_comp(5004);
    not_today->set_kind(1);
    EXPECT_EQ(ask_scores(not_today, -1, 0, 0).code, -1);
    QVOS_MSG cut;
    cut.write_long(-1);
    EXPECT_EQ(ask(match_requests::latest_scores, cut).code, -1);
    // Stage scores without a competition.
    QVOS_MSG stage;
    stage.write_long(-1);
    stage.write_char(0);
    stage.write_long(-1);
    world.database.write_comp_reference(nullptr, stage);
    stage.write_char(0);
    stage.write_char(255);
    EXPECT_EQ(ask(match_requests::stage_scores, stage).code, -1);
    EXPECT_EQ(ask_scores(world.league, -1, 0, 0).code, latest_scores_replies::latest_scores);
}

TEST_F(LatestScores, StageScoresLeaveOutFixturesWhoseScoreDidNotChange)
{
    add_fixture(world.league, teams[0], teams[1]);
    add_fixture(world.league, teams[2], teams[3]);
    add_fixture(world.league, teams[4], teams[5], 1);
    build();
    server.add_final_score(make_stats(world.league, teams[0], {{0, 3, 1, 10, 1000}, {0, 3, 1, 95, 9500}}));
    server.add_final_score(make_stats(world.league, teams[2], {{1, 2, 1, 70, 7000}}));
    server.add_final_score(make_stats(world.league, teams[4], {{1, 2, 1, 70, 7000}}));

    auto ask_stage = [&](int32_t now, int32_t previous) {
        QVOS_MSG body;
        body.write_long(now);
        body.write_char(0);
        body.write_long(previous);
        world.database.write_comp_reference(world.league, body);
        body.write_char(0);
        body.write_char(255);
        const SENT_REPLY reply = ask(match_requests::stage_scores, body);
        EXPECT_EQ(reply.code, latest_scores_replies::stage_scores);
        QVOS_MSG message;
        reply.fill(message);
        int32_t tick = 0;
        message.read_long(tick);
        EXPECT_EQ(tick, now);
        std::vector<std::vector<int>> written;
        for (int guard = 0; guard < 10; ++guard) {
            TEAM_BASE *home = nullptr;
            TEAM_BASE *away = nullptr;
            if (!world.database.read_team_reference(home, message) || !home)
                break;
            uint8_t goals[4] = {};
            world.database.read_team_reference(away, message);
            for (uint8_t &goal : goals)
                message.read_char(goal);
            written.push_back({home->get_index(), goals[0], goals[1], goals[2], goals[3]});
        }
        return written;
    };

    // Between 5000 and 8000 only the second fixture's score moved; the third is of
    // another stage.
    std::vector<std::vector<int>> written = ask_stage(8000, 5000);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::vector<int>{teams[2]->get_index(), 0, 1, 0, 1}));
    // Every fixture of the stage; the goal after minute 90 only in the full score.
    written = ask_stage(-1, -1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], (std::vector<int>{teams[0]->get_index(), 1, 0, 2, 0}));
}

TEST_F(LatestScores, AStageTableGoesBeforeItsScoresOnlyForALeagueTableOfARunningCompetition)
{
    // Stage 0 a league of the first four teams, 1 a cup, 2 two groups of two in list order.
    ARRAY<TEAM *, int16_t> four;
    for (int i = 0; i < 4; ++i)
        four.add(teams[i]);
    auto *league = new LEAGUE_STAGE(0, four, nullptr);
    ASSERT_TRUE(world.league->add_stage(league, false));
    ASSERT_TRUE(world.league->add_stage(new TEST_STAGE(stage_types::cup, 1), false));
    auto *groups = new GROUP_STAGE(2, four, nullptr);
    auto *settings = new GROUP_SETTINGS;
    settings->group_count = 2;
    settings->draw_kind = draw_kinds::list_order;
    settings->naming_kind = 255;
    for (int32_t g = 0; g < 2; ++g) {
        auto *rules = new LEAGUE_SETTINGS;
        rules->team_count = 2;
        rules->fixtures_at_setup = 0;
        settings->set_group_settings(g, rules);
    }
    groups->set_group_settings(settings);
    ASSERT_TRUE(world.league->add_stage(groups, true));
    ASSERT_EQ(groups->get_group_count(), 2);
    add_fixture(world.league, teams[0], teams[1], 0);
    add_fixture(world.league, teams[2], teams[3], 2);
    fixtures.get(1)->group_index = 1;
    build();
    server.add_final_score(make_stats(world.league, teams[0], {{0, 3, 1, 10, 1000}}));

    const auto table_of = [](const LEAGUE_STAGE &stage) {
        QVOS_MSG bytes;
        EXPECT_TRUE(stage.pack_table(bytes));
        return std::vector<uint8_t>(bytes.get_body(), bytes.get_body() + bytes.get_length());
    };
    const auto ask_table = [&](uint8_t table_flag, uint8_t stage, uint8_t group) {
        QVOS_MSG body;
        body.write_long(-1);
        body.write_char(table_flag);
        body.write_long(-1);
        world.database.write_comp_reference(world.league, body);
        body.write_char(stage);
        body.write_char(group);
        ask(match_requests::stage_scores, body);
        return server.replies;
    };
    struct CASE
    {
        const char *what;
        uint8_t table_flag, stage, group;
        const LEAGUE_STAGE *table;
        bool scores;
    };
    const CASE cases[] = {
        {"the league stage", 1, 0, 255, league, true},
        {"a group of the group stage", 1, 2, 1, groups->get_group(1), true},
        {"no table asked", 0, 7, 255, nullptr, true},
        {"a cup stage", 1, 1, 0, nullptr, false},
        {"a group beyond the groups", 1, 2, 2, nullptr, false},
        {"the group stage without a group", 1, 2, 255, nullptr, false},
        {"a stage beyond the list", 1, 3, 255, nullptr, false},
    };
    for (const CASE &c : cases) {
        const std::vector<SENT_REPLY> replies = ask_table(c.table_flag, c.stage, c.group);
        size_t at = 0;
        if (c.table) {
            ASSERT_GT(replies.size(), at) << c.what;
            EXPECT_EQ(replies[at].code, latest_scores_replies::stage_table) << c.what;
            EXPECT_EQ(replies[at].body, table_of(*c.table)) << c.what;
            ++at;
        }
        if (c.scores) {
            ASSERT_GT(replies.size(), at) << c.what;
            EXPECT_EQ(replies[at].code, latest_scores_replies::stage_scores) << c.what;
            ++at;
        }
        EXPECT_EQ(replies.size(), at) << c.what;
    }
    // The league's table as sent: no settings, then its four rows.
    const std::vector<uint8_t> shown = table_of(*league);
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[1], 4);

    // A live session of a league fixture tells its screens a table can be shown.
    server.live_comp = world.league;
    server.live_home = teams[0];
    server.live_away = teams[1];
    MATCH_SESSION *session = server.open_session(FIXTURE_ID(0x7e90a01u, teams[0]->get_index()), false);
    ASSERT_NE(session, nullptr);
    ASSERT_NE(session->get_match(), nullptr);
    RESULT &result = session->get_match()->stats->result;
    const struct
    {
        uint8_t stage, group, flag;
    } flags[] = {{0, 255, 1}, {2, 0, 1}, {1, 0, 0}, {2, 255, 0}, {255, 255, 0}};
    for (const auto &f : flags) {
        result.stage_index = f.stage;
        result.group_index = f.group;
        EXPECT_EQ(server.get_league_table_flag(session), f.flag) << int(f.stage) << "/" << int(f.group);
    }
    result.stage_index = 0;
    result.group_index = 255;

    // A competition switched off for the game keeps no table to show.
    world.league->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(server.get_league_table_flag(session), 0);
    EXPECT_TRUE(ask_table(1, 0, 255).empty());
    EXPECT_EQ(MATCH_SERVER_GAME::get_league_stage(world.league, 0, 255), nullptr);
}

TEST_F(LatestScores, TheMatchesFolderIsMadeInTheProgramsFolder)
{
    const std::filesystem::path matches = std::filesystem::path(FOLDER(FOLDER::program_folder).get_path()) / "matches";
    std::filesystem::remove_all(matches);
    FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(MATCH_SERVER_GAME::get_matches_folder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(matches));
    EXPECT_EQ(std::filesystem::path(folder.get_path()), matches);
    // Found again when it exists.
    EXPECT_TRUE(MATCH_SERVER_GAME::get_matches_folder(folder));
}
