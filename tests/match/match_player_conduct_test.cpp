#include "match/match_player.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

class EVENT_LIST : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t, uint8_t, uint8_t, uint8_t, int32_t, uint8_t) override
    {
        ids.push_back(event_id);
        return true;
    }
    std::vector<int32_t> ids;
};

class MatchPlayerConduct : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 221);
        grounds[1] = world->add_ground(world->cities[1], 222);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override { set_up(false); }

    void set_up(bool quick)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(9, 2), false, true);
        ASSERT_TRUE(match->is_usable());
        match->quick_simulation = quick ? 1 : 0;
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        auto list = std::make_unique<EVENT_LIST>();
        events = list.get();
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        match->state_flags = 0x220290;
        match->started = 1;
        match->now = match->clock = 3200;
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->players[entry]; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    EVENT_LIST *events = nullptr;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerConduct::world;
STADIUM *MatchPlayerConduct::grounds[2] = {};
TEAM *MatchPlayerConduct::sides[2] = {};

// The reaction checks by temper: too calm a player never reacts at a level and draws
// nothing for it; a hot one passes on a zero draw, a grudge on a draw below 8.
TEST_F(MatchPlayerConduct, ReactionChecksGoByTemperAndGrudge)
{
    MATCH_PLAYER &p = player(0, 5);
    MATCH_PLAYER &rival = player(1, 5);
    p.grudge_target = &rival;
    const struct
    {
        int32_t temper, kind;
        const MATCH_PLAYER *other;
        int32_t bound, below;  // 0: no draw, always false
    } cases[] = {
        {45, 4, nullptr, 0, 0},      {46, 4, nullptr, 20000000 / (46 * 46), 1},
        {60, 5, nullptr, 0, 0},      {75, 6, nullptr, 0, 0},
        {95, 7, nullptr, 0, 0},      {96, 7, nullptr, 43402, 1},
        {96, 7, &rival, 43402, 8},   {50, 2, nullptr, 60, 11},
        {50, 3, &rival, 60, 8},      {99, 9, nullptr, 0, 0},
    };
    for (const auto &c : cases) {
        p.work_rate_bias = c.temper;
        RANDOM copy = match->random;
        const bool answer = p.check_discipline_reaction(c.kind, c.other);
        const bool expected = c.bound > 0 && copy.get_number(c.bound) < c.below;
        EXPECT_EQ(answer, expected) << c.temper << " " << c.kind;
        EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30)) << c.temper << " " << c.kind;
    }
}

TEST_F(MatchPlayerConduct, FoulsHaveTheirSeveritiesAndAHeaderFoulIsAnElbowOrAPush)
{
    int32_t severity = 0;
    const int32_t severities[] = {103, 103, 150, 115, 107, 200, 400, 500, 350, 250};
    for (int32_t code = 501; code <= 510; ++code) {
        EXPECT_TRUE(MATCH_PLAYER::get_foul_severity(code, severity)) << code;
        EXPECT_EQ(severity, severities[code - 501]) << code;
    }
    for (const int32_t other : {500, 511, 0}) {
        EXPECT_FALSE(MATCH_PLAYER::get_foul_severity(other, severity)) << other;
        EXPECT_EQ(severity, 100) << other;
    }

    MATCH_PLAYER &offender = player(0, 5);
    const MATCH_PLAYER &victim = player(1, 5);
    offender.match_dirtiness = 20;
    offender.work_rate_bias = 100;
    offender.heading_contact = 1;
    std::set<int32_t> chosen;
    for (int32_t i = 0; i < 300; ++i)
        chosen.insert(offender.choose_foul(victim));
    EXPECT_EQ(chosen, (std::set<int32_t>{ME_ELBOW_OPPONENT, ME_PUSH_OPPONENT}));
}

// A shirt tug hurts one time in a hundred at the usual setting, with a severity below 2;
// a setting past a chance's number leaves every foul of the kind hurting.
TEST_F(MatchPlayerConduct, FoulInjuryChancesFollowTheSettingAndNeverFallBelowOneInOne)
{
    MATCH_PLAYER &p = player(0, 5);
    p.decision.action = ME_SHIRT_TUG;
    int32_t chances = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        RANDOM copy = match->random;
        const int32_t severity = p.roll_foul_injury();
        const bool chance = copy.get_number(100) == 0;
        chances += chance ? 1 : 0;
        EXPECT_EQ(severity, chance ? copy.get_number(2) : 0);
        EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30));
    }
    EXPECT_GT(chances, 10);
    EXPECT_LT(chances, 60);
    p.decision.action = ME_TRIP_OPPONENT;
    for (const int32_t setting : {8, 12}) {
        match->injury_setting = setting;
        RANDOM copy = match->random;
        const int32_t severity = p.roll_foul_injury();
        // One in one: the chance draw is 0 and the severity draw follows.
        copy.get_number(1);
        EXPECT_EQ(severity, copy.get_number(10)) << setting;
    }
    p.decision.action = ME_HANDBALL;
    EXPECT_EQ(p.roll_foul_injury(), 0);
}

TEST(MatchPlayerInjuries, KindsZeroAndTwelveNeverFitACause)
{
    const struct
    {
        int32_t cause;
        std::vector<int32_t> kinds;
    } cases[] = {
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {0, {3, 4, 5, 6, 7, 8, 10}},
        {ME_OBSTRUCT, {6, 7, 8, 9, 10, 11}},        {ME_TRIP_OPPONENT, {1, 2, 3, 4, 5, 6, 8, 9}},
        {ME_HEAD_BUTT, {11}},                        {ME_KICK_OPPONENT, {2, 3}},
        {ME_BLOCK_TACKLE, {1, 2, 3, 6}},             {ME_CORNER, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto &c : cases) {
        std::vector<int32_t> fitting;
        for (int32_t kind = 0; kind <= 12; ++kind)
            if (MATCH_PLAYER::injury_fits_cause(c.cause, -1, kind))
                fitting.push_back(kind);
        EXPECT_EQ(fitting, c.kinds) << c.cause;
    }
}

// The drawn e decides how he is hurt: down for a moment after a knock, for three minutes
// to be treated, or for three minutes to be carried or helped off (the worst two bands);
// the kind always fits the cause. Every band lays him down: he stops being the pass's
// receiver, and his manager is to look at him at the next review.
TEST_F(MatchPlayerConduct, AnInjurysBandDecidesItsKindAndPause)
{
    struct SEEN
    {
        int32_t severity_kind;
        int32_t pause;
        bool seen = false;
    };
    // e = 0, 1, 2-4, 5-10, above 10.
    SEEN bands[5] = {{1, 960}, {2, 960}, {3, 960}, {4, 960}, {0, 40}};
    const int32_t cause = ME_TRIP_OPPONENT;
    for (uint32_t seed = 1; seed < 4000; ++seed) {
        match->random.set_seed(RANDOM_SEED(17, seed));
        RANDOM copy = match->random;
        int32_t kind = 0;
        while (!MATCH_PLAYER::injury_fits_cause(cause, -1, kind))
            kind = copy.get_number(13);
        const int32_t drawn = copy.get_number(100);
        const int32_t e = std::max(0, drawn - copy.get_number(100));
        const int32_t band = e == 0 ? 0 : e == 1 ? 1 : e <= 4 ? 2 : e <= 10 ? 3 : 4;
        if (bands[band].seen)
            continue;
        MATCH_PLAYER &p = player(0, 7);
        p.pitch_status = pitch_statuses::on_pitch;
        p.spotlight = 0;
        p.next_decision_tick = 0;
        const int32_t records = match->injury_count;
        match->set_intended_receiver(&p, match->now + 20);
        match->waiting_player = nullptr;
        ASSERT_NE(p.team->manager, nullptr);
        p.team->manager->injury_review = 0;
        p.suffer_injury(100, &player(1, 7), cause, -1);
        EXPECT_EQ(p.injury_severity, bands[band].severity_kind) << e;
        EXPECT_EQ(p.spotlight, 1) << e;
        EXPECT_EQ(p.pitch_status, pitch_statuses::injured_on_pitch) << e;
        // The match waits for him, and he leaves the ground as his injury's kind says:
        // up by himself after a knock, treated beside the pitch or, a keeper's kind,
        // where he lies.
        EXPECT_EQ(match->waiting_player, &p) << e;
        EXPECT_EQ(p.exit_kind, bands[band].severity_kind) << e;
        EXPECT_EQ(p.exit_done, 0) << e;
        EXPECT_EQ(p.team->manager->injury_review, 1) << e;
        // Down on the pitch he is no longer the man the ball was played to, or
        // nobody would go for it until he got up.
        EXPECT_EQ(match->expected_receiver, nullptr) << e;
        EXPECT_EQ(p.is_intended_receiver, 0) << e;
        EXPECT_EQ(match->expected_reception_tick, -1) << e;
        EXPECT_GE(p.next_decision_tick, match->now) << e;
        EXPECT_LE(p.next_decision_tick, match->now + bands[band].pause) << e;
        for (int32_t i = records; i < match->injury_count; ++i)
            EXPECT_EQ(match->injuries[i].injury, kind) << e;
        bands[band].seen = true;
    }
    for (const SEEN &band : bands)
        EXPECT_TRUE(band.seen) << band.severity_kind;
    // Lying hurt he is not hurt again.
    MATCH_PLAYER &down = player(0, 7);
    down.pitch_status = pitch_statuses::injured_on_pitch;
    RANDOM copy = match->random;
    down.suffer_injury(100, nullptr, cause, -1);
    EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30));
}

// A second yellow card: the event and the incident, then leaving undoes his mark and his
// cover, empties his zone cell and the keeper's slot, and sends a new taker to the spot.
TEST_F(MatchPlayerConduct, ASecondBookingSendsHimOffAndLeavingKeepsEveryListStraight)
{
    ASSERT_NE(match->teams[0]->get_goalkeeper(), nullptr);
    MATCH_PLAYER &keeper = *match->teams[0]->get_goalkeeper();
    match->goalkeepers[0] = &keeper;
    MATCH_PLAYER &marked = player(1, 9);
    MATCH_PLAYER &covered = player(0, 3);
    keeper.current.action = ME_MOVE_TO_MARK_PLAYER;
    keeper.marked_player = &marked;
    marked.marker_count = 1;
    marked.first_marker = &keeper;
    keeper.covered_teammate = &covered;
    covered.covered_by = &keeper;
    keeper.saved_position_flags = 0x1;
    keeper.position_flags = 0x1 | 0x2;
    keeper.place(375, 50, 0);
    keeper.update_zone_cell();
    ASSERT_GE(keeper.zone_slot, 0);
    const MATCH_ZONE *cell = match->get_zone(keeper.zone_column, keeper.zone_row);
    ASSERT_NE(cell, nullptr);
    match->set_piece_taker = &keeper;
    match->restart_x = 300;
    match->restart_y = 200;
    const int32_t dismissals = match->teams[0]->players_on_pitch;

    uint8_t keeper_flag = 0;
    keeper.book(20, &keeper_flag);
    EXPECT_EQ(keeper.pitch_status, pitch_statuses::on_pitch);
    EXPECT_EQ(keeper_flag, 0);
    EXPECT_EQ(events->ids, std::vector<int32_t>{8185});
    keeper.book(30, &keeper_flag);
    EXPECT_EQ(keeper_flag, 1);
    EXPECT_EQ(keeper.pitch_status, pitch_statuses::sent_off);
    EXPECT_EQ(keeper.match_stats->red_cards, 1);
    EXPECT_EQ(match->teams[0]->players_on_pitch, dismissals - 1);
    EXPECT_EQ(events->ids, (std::vector<int32_t>{8185, 8183}));
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < match->stats->incident_count; ++i)
        kinds.push_back(match->stats->incidents[i].kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{14, 5}));
    // The match report has its line for the sending-off.
    ASSERT_EQ(match->key_incident_line_count, 1);
    EXPECT_EQ(match->key_incident_lines[0].kind, 5);
    EXPECT_EQ(match->key_incident_lines[0].player, keeper.team_list_index);
    EXPECT_EQ(keeper.current.action, ME_LEAVE_PITCH);
    EXPECT_EQ(marked.marker_count, 0);
    EXPECT_EQ(marked.first_marker, nullptr);
    EXPECT_EQ(covered.covered_by, nullptr);
    EXPECT_EQ(keeper.covered_teammate, nullptr);
    EXPECT_EQ(keeper.position_flags, 0x1);
    EXPECT_EQ(keeper.zone_slot, -1);
    EXPECT_EQ(keeper.zone_column, -1);
    EXPECT_EQ(cell->occupant_counts[0], 0);
    EXPECT_EQ(match->goalkeepers[0], nullptr);
    ASSERT_NE(match->set_piece_taker, nullptr);
    EXPECT_NE(match->set_piece_taker, &keeper);
    int32_t target_x = 0, target_y = 0;
    match->set_piece_taker->get_plot_end(target_x, target_y);
    EXPECT_EQ(target_x, 300);
    EXPECT_EQ(target_y, 200);
}

// A quick match plans no walk off and books its exits as incidents: a dismissal (5) and an
// injured man (status 3, incident 6); a plain substitution is no incident.
TEST_F(MatchPlayerConduct, QuickExitsAddTheirIncidentsWithoutAWalk)
{
    set_up(true);
    const struct
    {
        uint8_t reason, status;
        std::vector<int32_t> kinds;
    } cases[] = {
        {pitch_statuses::sent_off, pitch_statuses::sent_off, {5}},
        {pitch_statuses::off_injured, pitch_statuses::off_injured, {6}},
        {pitch_statuses::substituted, pitch_statuses::substituted, {}},
        {pitch_statuses::substituted_injured, pitch_statuses::substituted, {6}},
    };
    int32_t entry = 2;
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(1, entry++);
        const int32_t before = match->stats->incident_count;
        p.leave_match(c.reason, -1, 0);
        EXPECT_EQ(p.pitch_status, c.status) << int(c.reason);
        EXPECT_NE(p.current.action, ME_LEAVE_PITCH) << int(c.reason);
        std::vector<int32_t> kinds;
        for (int32_t i = before; i < match->stats->incident_count; ++i)
            kinds.push_back(match->stats->incidents[i].kind);
        EXPECT_EQ(kinds, c.kinds) << int(c.reason);
        EXPECT_LE(p.match_stats->condition, 100) << int(c.reason);
    }
    // A quick match writes no report lines of its own.
    EXPECT_EQ(match->key_incident_line_count, 0);
    EXPECT_TRUE(events->ids.empty());
}

// Swings beyond 10 draw and may move confidence, held to 1-20; smaller ones move only the
// rating.
TEST_F(MatchPlayerConduct, RatingSwingsMoveConfidenceWithinItsRange)
{
    MATCH_PLAYER &p = player(0, 8);
    p.rating_points = 6000;
    p.confidence = 10;
    for (const int32_t points : {10, -10, 5}) {
        RANDOM copy = match->random;
        p.add_rating(points);
        EXPECT_EQ(p.confidence, 10);
        EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30)) << points;
    }
    EXPECT_EQ(p.rating_points, 6005);
    EXPECT_EQ(p.match_stats->rating, 6);

    // With a confidence base far above the swing's, a gain never raises him; with one
    // that makes every draw pass, +300 raises him 1 to 3 and a huge swing stops at 20.
    MATCH_MANAGER &manager = *match->teams[0]->manager;
    manager.confidence_base = -9999;
    p.add_rating(300);
    EXPECT_GE(p.confidence, 11);
    EXPECT_LE(p.confidence, 13);
    EXPECT_EQ(p.confidence_term, 100 - 10 * p.confidence);
    p.add_rating(100000);
    EXPECT_EQ(p.confidence, 20);
    manager.confidence_base = 9999;
    p.add_rating(-100000);
    EXPECT_EQ(p.confidence, 1);
    EXPECT_EQ(p.match_stats->rating, 6);
}

// After the match each player who played gets new reputations a tenth of the way to what
// his display earns, by no more than the caps; a substitute left on the bench gets none.
TEST_F(MatchPlayerConduct, RatingTheTeamsMovesEachPlayersReputationsWithinTheirCaps)
{
    match->state_flags = 0x4220200 | match_states::finished;
    match->period_end_minute = 90;
    const int16_t reputations[] = {500, 6999, 7000, 9990};
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t entry = 0; entry < match->list_size; ++entry) {
            MATCH_PLAYER &p = player(side, entry);
            p.world_reputation = p.national_reputation = p.local_reputation = reputations[entry % 4];
            p.rating_points = entry % 2 ? 9500 : 3000;
            p.match_stats->new_reputations[0] = 0;
        }
    // Rated while the match goes on, nobody's reputations move; at its end once.
    match->state_flags &= ~match_states::finished;
    match->rate_teams();
    EXPECT_EQ(player(0, 0).match_stats->new_reputations[0], 0);
    match->state_flags |= match_states::finished;
    match->rate_teams();
    RANDOM copy = match->random;
    match->rate_teams();
    EXPECT_EQ(match->random.get_number(1 << 30), copy.get_number(1 << 30));
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t entry = 0; entry < match->list_size; ++entry) {
            const MATCH_PLAYER &p = player(side, entry);
            const int16_t *fresh = p.match_stats->new_reputations;
            if (entry >= 11) {
                EXPECT_EQ(fresh[0], 0) << entry;
                continue;
            }
            const int32_t r = reputations[entry % 4];
            const int32_t cap = r / 1000 > 6 ? r / 1000 + 16 : 22;
            const int32_t second_cap = cap - 1;
            EXPECT_NE(fresh[0], r) << side << " " << entry;
            EXPECT_LE(std::abs(fresh[0] - r), cap) << entry;
            EXPECT_LE(std::abs(fresh[1] - r), second_cap) << entry;
            EXPECT_LE(std::abs(fresh[2] - r), cap) << entry;
            EXPECT_EQ(fresh[0] > r, p.rating_points > 6800) << entry;
            for (int32_t i = 0; i < 3; ++i) {
                EXPECT_GE(fresh[i], 1);
                EXPECT_LE(fresh[i], 10000);
            }
        }
}

} // namespace
