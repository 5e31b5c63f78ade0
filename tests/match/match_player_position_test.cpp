#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_manager.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct POINT
{
    int32_t x;
    int32_t y;
    bool operator==(const POINT &other) const { return x == other.x && y == other.y; }
};

std::ostream &operator<<(std::ostream &out, const POINT &p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

// Two sides in the second half with the ball in play and nobody on it; side `up` attacks
// towards the far goal line, the other side the other way.
class MatchPlayerPosition : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 241);
        grounds[1] = world->add_ground(world->cities[1], 242);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(7, 5), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            // Everybody stands out of the way, level with halfway.
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_distance = 1000;
                p.goal_side = 0;
                p.ball_player = nullptr;
            }
            *manager(side).get_tactics() = TACTICS(3);
            manager(side).get_tactics()->update_positions();
        }
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_MANAGER &manager(int32_t side) { return *match->teams[side]->manager; }

    // The tactic's point for the slot, state and cell, in the pitch frame of the player.
    POINT grid(const MATCH_PLAYER &p, int32_t slot, int32_t state, int32_t column, int32_t row) const
    {
        PLAYER_TACTICS t;
        p.team->manager->get_tactics()->get_player_tactics(slot, t);
        const TACTICS_POSITIONS &e = t.positions[PLAYER_TACTICS::get_position_entry(state, column, row)];
        const POINT own{e.x * 749 / 120, e.y * 1099 / 120};
        return p.attacks_up ? own : POINT{749 - own.x, 1099 - own.y};
    }
    // A point given in the player's own frame (his goal line at 0), on the pitch.
    static POINT on_pitch(const MATCH_PLAYER &p, POINT own)
    {
        return p.attacks_up ? own : POINT{749 - own.x, 1099 - own.y};
    }
    static POINT formation(MATCH_PLAYER &p, POINT ref, int32_t state, uint8_t own_role = 0)
    {
        POINT out{};
        p.get_formation_point(ref.x, ref.y, out.x, out.y, static_cast<uint8_t>(state), own_role);
        return out;
    }
    static POINT tactical(MATCH_PLAYER &p, POINT ref, int32_t state)
    {
        POINT out{};
        p.tactical_position_for(ref.x, ref.y, out.x, out.y, static_cast<uint8_t>(state), 0, 0);
        return out;
    }
    // The centre of a cell of the grid, in the player's own frame.
    static POINT cell_centre(int32_t column, int32_t row) { return {column * 250 + 125, row * 275 + 137}; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerPosition::world;
STADIUM *MatchPlayerPosition::grounds[2] = {};
TEAM *MatchPlayerPosition::sides[2] = {};

// ---- The formation grid ----

// Slot 5 of a 4-4-2 is the left midfielder: across the thirds of the width he stands at
// 17, 34 and 52 of 120 without the ball and at 10, 15 and 30 with it, 36 and 66 of 120
// up the pitch in the second quarter, mirrored for the side attacking the other way.
TEST_F(MatchPlayerPosition, TheFourFourTwoLeftMidfielderStandsWhereItsLayoutPutsHim)
{
    const struct
    {
        int32_t column;
        int32_t state;
        POINT own;
    } cases[] = {
        {0, 0, {106, 329}}, {1, 0, {212, 329}}, {2, 0, {324, 329}},
        {0, 1, {62, 604}},  {1, 1, {93, 604}},  {2, 1, {187, 604}},
    };
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 5);
        ASSERT_EQ(p.formation_slot, 5);
        for (const auto &c : cases)
            EXPECT_EQ(formation(p, on_pitch(p, cell_centre(c.column, 1)), c.state), on_pitch(p, c.own))
                << side << " " << c.column << " " << c.state;
    }
}

// The cell is the reference point's third across and quarter along in the player's own
// frame; the far goal line and touchline fall in the last cells. Before the clock starts
// no row is bent, however much faster the opposing attack is.
TEST_F(MatchPlayerPosition, TheReferencePointPicksTheCellUnbentBeforeKickOff)
{
    match->now = 0;
    manager(0).set_piece_figures[set_piece_figure::attacking_pace] =
        manager(1).set_piece_figures[set_piece_figure::attacking_pace] = 100;
    const struct
    {
        POINT own;
        int32_t column;
        int32_t row;
    } cases[] = {
        {{0, 0}, 0, 0},      {{249, 274}, 0, 0},  {{250, 275}, 1, 1}, {{500, 550}, 2, 2},
        {{749, 1099}, 2, 3}, {{400, 1099}, 1, 3}, {{749, 10}, 2, 0},  {{125, 900}, 0, 3},
    };
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t state = 0; state < 2; ++state)
            for (const auto &c : cases) {
                MATCH_PLAYER &p = player(side, 6);
                EXPECT_EQ(formation(p, on_pitch(p, c.own), state), grid(p, 6, state, c.column, c.row))
                    << side << " " << state << " " << c.own;
            }
}

// Out of possession a side whose defence is slower than the opposing attack (with its
// manager's margin) drops a row for 15 of difference and two for 30, but one only when
// its manager is positive, it leads on aggregate, or level with away goals counting it
// has the better away tally; a team instruction or a restart keeps the row.
TEST_F(MatchPlayerPosition, ASlowDefenceDropsDeeperUnlessItNeedNot)
{
    const struct
    {
        int32_t defence, attack, margin, mentality;
        int8_t goals, other_goals, carried, other_carried;
        uint8_t at_home, away_goals;
        uint32_t instructions, state;
        int32_t row;
    } cases[] = {
        {100, 100, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 3},  {100, 114, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 3},
        {100, 115, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 2},  {100, 129, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 2},
        {100, 130, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 1},  {100, 200, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 1},
        {100, 100, 30, 5, 0, 0, 0, 0, 1, 0, 0, 0x220290, 1}, {130, 100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0x220290, 3},
        {100, 130, 0, 6, 0, 0, 0, 0, 1, 0, 0, 0x220290, 2},  {100, 130, 0, 5, 1, 0, 0, 0, 1, 0, 0, 0x220290, 2},
        {100, 130, 0, 5, 0, 1, 1, 0, 1, 0, 0, 0x220290, 1},  {100, 130, 0, 5, 0, 0, 1, 0, 1, 0, 0, 0x220290, 2},
        // Level at 2-2: two goals at home against the other side's one away.
        {100, 130, 0, 5, 2, 1, 0, 1, 1, 1, 0, 0x220290, 2},  {100, 130, 0, 5, 2, 1, 0, 1, 1, 0, 0, 0x220290, 1},
        {100, 130, 0, 5, 1, 0, 0, 1, 1, 1, 0, 0x220290, 1},  {100, 130, 0, 5, 0, 0, 0, 0, 1, 0, 0x10000, 0x220290, 3},
        {100, 130, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0x220090, 3},
    };
    const int32_t own = up;
    const int32_t other = 1 - up;
    MATCH_PLAYER &p = player(own, 6);
    for (const auto &c : cases) {
        manager(own).set_piece_figures[set_piece_figure::defensive_pace] = c.defence;
        manager(other).set_piece_figures[set_piece_figure::attacking_pace] = c.attack;
        manager(own).set_piece_figures[set_piece_figure::pressure] = c.margin;
        manager(own).attacking_bias = c.mentality;
        match->teams[own]->goals = c.goals;
        match->teams[other]->goals = c.other_goals;
        match->teams[own]->carried_goals = c.carried;
        match->teams[other]->carried_goals = c.other_carried;
        match->teams[own]->at_home = c.at_home;
        match->teams[other]->at_home = static_cast<uint8_t>(1 - c.at_home);
        match->rule_flags = c.away_goals ? match_rules::away_goals_after_normal_time : 0;
        p.team_instructions = c.instructions;
        match->state_flags = c.state;
        EXPECT_EQ(formation(p, cell_centre(1, 3), 0), grid(p, 6, 0, 1, c.row))
            << c.defence << " " << c.attack << " " << c.margin << " " << c.mentality << " " << int(c.goals);
    }
}

// With the ball a side pushes a row up when its manager is at 19 or 20 or chases the
// game, except from the top row and during a restart; otherwise, in a match of version
// 103 or later, a man told to make forward runs often pushes on from the third row up.
TEST_F(MatchPlayerPosition, ASideOnTheBallPushesUpARow)
{
    const struct
    {
        int32_t mentality;
        uint8_t chasing;
        uint32_t state;
        uint16_t version;
        uint32_t instructions2;
        int32_t row, bent;
    } cases[] = {
        {19, 0, 0x220290, 105, 0, 0, 1},    {20, 0, 0x220290, 105, 0, 2, 3},    {20, 0, 0x220290, 105, 0, 3, 3},
        {18, 0, 0x220290, 105, 0, 0, 0},    {10, 1, 0x220290, 105, 0, 1, 2},    {19, 0, 0x220090, 105, 0, 0, 0},
        {10, 1, 0x220090, 105, 0, 1, 1},    {10, 0, 0x220290, 105, 0x20, 2, 3}, {10, 0, 0x220290, 105, 0x20, 1, 1},
        {10, 0, 0x220290, 102, 0x20, 2, 2}, {10, 0, 0x220090, 105, 0x20, 2, 2},
    };
    MATCH_PLAYER &p = player(up, 6);
    for (const auto &c : cases) {
        manager(up).attacking_bias = c.mentality;
        manager(up).chasing_game = c.chasing;
        match->state_flags = c.state;
        match->data_version = c.version;
        p.instructions2 = c.instructions2;
        EXPECT_EQ(formation(p, cell_centre(1, c.row), 1), grid(p, 6, 1, 1, c.bent))
            << c.mentality << " " << int(c.chasing) << " " << c.state << " " << c.version << " " << c.row;
    }
}

// While a free kick is being taken in midfield an outfield man stands no further back
// than 400 behind the ball; one already nearer stays, and the keeper, the end rows and
// the side on the ball are left alone.
TEST_F(MatchPlayerPosition, AtAFreeKickNobodyHangsFarBehindTheBall)
{
    match->state_flags = 0x221290;
    MATCH_PLAYER &back = player(up, 2);
    MATCH_PLAYER &keeper = player(up, 0);
    back.position_flags = 0x404;
    keeper.position_flags = 0x1;
    const struct
    {
        MATCH_PLAYER *p;
        int32_t ref_y, state, row;
        bool held;
    } cases[] = {
        {&back, 824, 0, 2, true}, {&back, 500, 0, 1, true},    {&back, 560, 0, 2, false},
        {&back, 900, 0, 3, false}, {&back, 824, 1, 2, false}, {&keeper, 824, 0, 2, false},
    };
    for (const auto &c : cases) {
        const POINT g = grid(*c.p, c.p->formation_slot, c.state, 1, c.row);
        const POINT expected{g.x, c.held ? c.ref_y - 400 : g.y};
        EXPECT_EQ(formation(*c.p, {375, c.ref_y}, c.state), expected) << c.p->formation_slot << " " << c.ref_y;
        if (c.held) {
            EXPECT_GT(expected.y, g.y) << "only ever forward";
        }
    }
    match->state_flags = 0x220290;
    EXPECT_EQ(formation(back, {375, 824}, 0), grid(back, back.formation_slot, 0, 1, 2));
}

// A central attacker on the ball side's attack takes his lane's point when the ball
// player is out wide, then 40 towards the ball's flank, and 40 more when the ball player
// is himself a central attacker in the lane nearest that flank.
TEST_F(MatchPlayerPosition, ACentralAttackerLeansTowardsTheBallsFlank)
{
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 9);
        MATCH_PLAYER &b = player(side, 10);
        p.position_flags = 0x240;
        p.ball_player = &b;
        // Across as the attackers see it, mirrored about the centre spot.
        const auto across = [&](int32_t own_x) { return p.attacks_up ? own_x : 750 - own_x; };
        const struct
        {
            uint16_t lane;
            int32_t ball_x;
            uint16_t ball_flags;
            int32_t row;
            int32_t x;
        } cases[] = {
            {0x140, 100, 0x010, 2, 295}, {0x140, 100, 0x140, 2, 255}, {0x140, 100, 0x440, 2, 295},
            {0x140, 650, 0x010, 3, 375}, {0x140, 650, 0x440, 3, 415}, {0x240, 100, 0x010, 2, 335},
            {0x440, 650, 0x440, 2, 495}, {0x440, 650, 0x010, 1, -1},  {0x240, 300, 0x010, 2, -1},
        };
        for (const auto &c : cases) {
            p.attacking_position_flags = c.lane;
            b.place_at(across(c.ball_x), 550, 0);
            b.position_flags = c.ball_flags;
            const POINT g = grid(p, 9, 1, 1, c.row);
            const POINT expected{c.x < 0 ? g.x : across(c.x), g.y};
            EXPECT_EQ(formation(p, on_pitch(p, cell_centre(1, c.row)), 1), expected)
                << side << " " << c.lane << " " << c.ball_x << " " << c.ball_flags << " " << c.row;
        }
        // A man not in a central lane stays on his grid.
        p.position_flags = 0x840;
        p.attacking_position_flags = 0x140;
        b.place_at(across(100), 550, 0);
        EXPECT_EQ(formation(p, on_pitch(p, cell_centre(1, 2)), 1), grid(p, 9, 1, 1, 2)) << side;
    }
}

// A man covering a team-mate takes that man's grid while he is on the pitch or lying
// hurt on it (his own with own_role); once the team-mate is sent off the cover ends at
// the next look-up, his own flags and mark are kept aside again and he covers whoever
// fits the gap now: a central defender while one is in play, himself on his own grid
// when nobody is.
TEST_F(MatchPlayerPosition, ACoverEndsWhenTheManCoveredLeavesThePlay)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &q = player(up, 3);
    MATCH_PLAYER &mark = player(1 - up, 9);
    const uint16_t own_flags = p.position_flags;
    p.covered_teammate = &q;
    q.covered_by = &p;
    p.saved_position_flags = own_flags;
    p.saved_marker_target = &mark;
    p.position_flags = q.position_flags;
    p.assigned_marker_target = nullptr;
    const POINT ref = cell_centre(0, 1);

    for (const uint8_t status : {pitch_statuses::on_pitch, pitch_statuses::injured_on_pitch}) {
        q.pitch_status = status;
        EXPECT_EQ(formation(p, ref, 0), grid(p, 3, 0, 0, 1)) << int(status);
        EXPECT_EQ(formation(p, ref, 0, 1), grid(p, 6, 0, 0, 1)) << int(status);
        EXPECT_EQ(p.covered_teammate, &q);
    }
    q.pitch_status = pitch_statuses::sent_off;
    formation(p, ref, 0);
    EXPECT_EQ(q.covered_by, nullptr);
    MATCH_PLAYER *cover = p.covered_teammate;
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(cover, &p);
    EXPECT_TRUE((cover->position_flags & 0x6) && (cover->position_flags & 0x700)) << cover->position_flags;
    EXPECT_EQ(cover->covered_by, &p);
    EXPECT_EQ(p.saved_position_flags, own_flags);
    EXPECT_EQ(p.saved_marker_target, &mark);
    EXPECT_EQ(p.position_flags, cover->position_flags);

    // With every other outfield man out of the play nobody fits: he covers himself.
    for (int32_t i = 1; i < 11; ++i)
        if (i != 6)
            player(up, i).pitch_status = pitch_statuses::sent_off;
    formation(p, ref, 0);
    EXPECT_EQ(cover->covered_by, nullptr);
    EXPECT_EQ(p.covered_teammate, &p);
    EXPECT_EQ(p.position_flags, own_flags);
    EXPECT_EQ(p.assigned_marker_target, &mark);
    EXPECT_EQ(formation(p, ref, 0), grid(p, 6, 0, 0, 1));
}

// ---- The tactical position ----

// Every outfield position keeps 60 from both goal lines and stays on the pitch, for
// reference points all over it, with and without the ball; a keeper's is neither jittered
// nor clamped: it draws nothing and may stand on his line.
TEST_F(MatchPlayerPosition, OutfieldPositionsKeepOffTheGoalLinesAndTheKeepersIsExact)
{
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 1; i < 11; ++i)
            for (int32_t state = 0; state < 2; ++state)
                for (int32_t rx = 0; rx <= 749; rx += 149)
                    for (int32_t ry = 0; ry <= 1099; ry += 157) {
                        const POINT t = tactical(player(side, i), {rx, ry}, state);
                        ASSERT_TRUE(t.y >= 60 && t.y <= 1039 && t.x >= 0 && t.x <= 749)
                            << side << " " << i << " " << state << " " << rx << " " << ry << " " << t;
                    }

    MATCH_PLAYER &keeper = player(up, 0);
    keeper.position_flags = 0x1;
    keeper.place_at(375, 5, 0);
    const POINT ref{375, 100};
    RANDOM before = match->random;
    const POINT first = tactical(keeper, ref, 0);
    EXPECT_EQ(match->random.get_number(1000000), before.get_number(1000000)) << "no draw";
    EXPECT_EQ(tactical(keeper, ref, 0), first);
    EXPECT_LT(first.y, 60);
}

// While a keeper holds the ball the outfield shape gathers round the middle: without the
// ball a forward goes three quarters of the way from the centre to his grid's x, and
// that position is jittered but not clamped.
TEST_F(MatchPlayerPosition, WhileAKeeperHoldsTheBallTheShapeGathersRoundTheMiddle)
{
    MATCH_PLAYER &keeper = player(1 - up, 0);
    match->ball_player = &keeper;
    keeper.ball_in_hands = 1;
    MATCH_PLAYER &p = player(up, 9);
    p.position_flags = 0x140;
    match->restart_x = 200;
    const POINT g = formation(p, {200, 550}, 1);
    const POINT middle{(375 + 3 * g.x) / 4, std::max((3 * 550 + 4 * g.y) / 8, 350)};
    for (int32_t round = 0; round < 20; ++round) {
        const POINT t = tactical(p, {375, 900}, 0);
        EXPECT_TRUE(t.x >= middle.x - 20 && t.x < middle.x + 20) << t << " " << middle;
        EXPECT_TRUE(t.y >= middle.y - 20 && t.y < middle.y + 20) << t << " " << middle;
    }
}

// Mentality moves a man's depth: level 10 leaves it, 20 moves it a tenth of the way to
// the line he attacks, 1 nine hundredths towards his own. The draws are replayed so the
// jitter is the same each time.
TEST_F(MatchPlayerPosition, MentalityMovesDepthTowardsALine)
{
    MATCH_PLAYER &p = player(up, 9);
    p.position_flags = p.defending_position_flags = p.attacking_position_flags = 0x240;
    match->teams[up]->deepest_player = &player(up, 2);
    manager(up).attacking_bias = 20;
    const POINT ref = cell_centre(1, 1);
    const int32_t gy = formation(p, ref, 1).y;
    const RANDOM start = match->random;
    const auto depth = [&](uint32_t bits) {
        match->random = start;
        p.instructions = bits;
        return tactical(p, ref, 1).y;
    };
    const int32_t level_10 = depth(0x100000);
    const struct
    {
        uint32_t bits;
        int32_t y;
    } cases[] = {
        {0x100000, gy},
        {0x800000, (90 * gy + 10 * 1099) / 100},
        {0, (90 * gy + 10 * 1099) / 100},
        {0x40000, 91 * gy / 100},
        {0x80000, 95 * gy / 100},
        {0x200000, (95 * gy + 5 * 1099) / 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(depth(c.bits) - level_10, c.y - gy) << c.bits;
}

// A side on the counter-attack sends its midfielders and forwards to their grid for the
// attacked goal line; a wide full-back goes with them only when the ball is within 15 x
// his mentality (20) of that line, and a central defender stays.
TEST_F(MatchPlayerPosition, ACounterAttackSendsMenToTheGridForTheAttackedLine)
{
    const auto position_for = [&](MATCH_PLAYER &p, int32_t ref_y, bool counter) {
        match->random = RANDOM(RANDOM_SEED(3, 3));
        match->teams[up]->counter_attacking = counter ? 1 : 0;
        return tactical(p, {300, ref_y}, 1);
    };
    const struct
    {
        int32_t entry;
        int32_t ref_y;
        bool to_line;
        uint16_t flags;
    } cases[] = {{9, 400, true, 0x140}, {7, 400, true, 0x110}, {3, 850, true, 0x084},
                 {3, 700, false, 0x084}, {1, 400, false, 0x104}};
    match->teams[up]->deepest_player = &player(up, 2);
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(up, c.entry);
        p.instructions = 0;
        p.position_flags = p.defending_position_flags = p.attacking_position_flags = c.flags;
        const POINT expected = position_for(p, c.to_line ? 1099 : c.ref_y, false);
        EXPECT_EQ(position_for(p, c.ref_y, true), expected) << c.entry << " " << c.ref_y;
    }
    EXPECT_NE(position_for(player(up, 9), 400, false), position_for(player(up, 9), 1099, false));
}

// A side keeps the ball through its own restart whoever the match last booked with it; a
// keeper sees no possession while an opponent is the last to have kicked it.
TEST_F(MatchPlayerPosition, ASidesViewOfPossession)
{
    MATCH_TEAM *own = match->teams[up];
    MATCH_TEAM *other = match->teams[1 - up];
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &p = player(up, 6);
    match->ball_pace = 500;
    const struct
    {
        MATCH_PLAYER *p;
        uint32_t state;
        MATCH_TEAM *restart_side, *possession_side;
        MATCH_PLAYER *last_kicker;
        uint8_t result;
    } cases[] = {
        {&p, 0x220090, own, other, nullptr, 1},
        {&p, 0x220090, other, own, nullptr, 1},
        {&p, 0x220290, own, other, nullptr, 0},
        {&p, 0x220290, nullptr, other, nullptr, 0},
        {&keeper, 0x220290, nullptr, own, &player(1 - up, 9), 0},
        {&keeper, 0x220290, nullptr, own, &player(up, 9), 1},
        {&keeper, 0x220090, own, other, &player(1 - up, 9), 1},
    };
    for (const auto &c : cases) {
        match->state_flags = c.state;
        match->restart_side = c.restart_side;
        match->possession_side = c.possession_side;
        match->last_passer = c.last_kicker;
        // The anticipation roll may see nothing to change: the ball is quick and nobody
        // is on it.
        EXPECT_EQ(c.p->update_own_side_in_possession(), c.result) << c.p->formation_slot << " " << c.state;
        EXPECT_EQ(c.p->own_side_in_possession, c.result);
    }
}

// The stay-back rank is the corner one at corners, the left or right throw-in one by
// the spot as he attacks (a left throw up to half of centre x going up, beyond three
// quarters of it going down), else the free-kick one.
TEST_F(MatchPlayerPosition, TheStayBackRankFollowsTheRestart)
{
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 3);
        p.corner_stay_back_rank = 1;
        p.throw_left_stay_back_rank = 2;
        p.throw_right_stay_back_rank = 3;
        p.free_kick_stay_back_rank = 4;
        const bool going_up = p.attacks_up != 0;
        const struct
        {
            int32_t kind;
            int32_t spot_x;
            int32_t rank;
        } cases[] = {
            {1, 0, 1},   {9, 700, 1},  {10, 300, 1}, {3, 100, going_up ? 2 : 3}, {4, 186, going_up ? 2 : 3},
            {3, 187, 3}, {4, 281, 3},  {3, 282, going_up ? 3 : 2}, {2, 100, 4}, {7, 100, 4}, {6, 100, 4},
        };
        for (const auto &c : cases) {
            match->restart_kind = c.kind;
            match->restart_x = c.spot_x;
            EXPECT_EQ(p.get_stay_back_rank(), c.rank) << side << " " << c.kind << " " << c.spot_x;
        }
    }
}

// A man on the ball must clear it under pressure near his own goal (half his Technique
// within 450 of the line), a keeper under any pressure away from the far end, a defender
// beyond a small limit short of the far end, and anyone in the last line (within 300 of
// his goal, or a defender on the line) at the least pressure; never at a restart.
TEST_F(MatchPlayerPosition, WhoMustClearTheBall)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_TEAM &own = *match->teams[up];
    own.defensive_line_y = 500;
    own.deepest_player = &player(up, 1);
    p.match_technique = 12;
    const struct
    {
        uint16_t flags;
        int32_t at_y;
        int32_t pressure;
        uint32_t state;
        bool clear;
    } cases[] = {
        {0x0110, 250, 1, 0x220290, true},   {0x0110, 400, 6, 0x220290, false}, {0x0110, 400, 7, 0x220290, true},
        {0x0110, 250, 9, 0x220090, false},  {0x0001, 700, 1, 0x220290, true},  {0x0001, 850, 1, 0x220290, false},
        {0x0084, 600, 11, 0x220290, true},  {0x0084, 600, 10, 0x220290, false}, {0x0084, 700, 30, 0x220290, false},
        {0x0104, 600, 6, 0x220290, true},   {0x0104, 600, 5, 0x220290, false}, {0x0084, 540, 1, 0x220290, true},
        {0x0084, 580, 2, 0x220290, false},  {0x0140, 600, 20, 0x220290, false},
    };
    for (const auto &c : cases) {
        p.position_flags = c.flags;
        p.alt_position_flags = 0;
        p.place_at(300, c.at_y, 0);
        p.pressure = c.pressure;
        p.pressure_valid = 1;
        match->state_flags = c.state;
        EXPECT_EQ(p.must_clear_ball(), c.clear) << c.flags << " " << c.at_y << " " << c.pressure;
    }
}

// ---- Going at goal ----

class MatchPlayerThrough : public MatchPlayerPosition
{
protected:
    void SetUp() override
    {
        MatchPlayerPosition::SetUp();
        if (HasFatalFailure())
            return;
        // The defenders stand deep in the attackers' half, their keeper on his line.
        for (int32_t i = 1; i < 11; ++i)
            defender(i).place_at(40 + 60 * i, own_y(100), 0);
        defender(0).place_at(375, own_y(1095), 0);
        match->ball_x = 375;
        match->ball_y = own_y(700);
    }
    MATCH_PLAYER &attacker() { return player(up, 9); }
    MATCH_PLAYER &defender(int32_t entry) { return player(1 - up, entry); }
    // The attackers attack towards the far goal line.
    int32_t own_y(int32_t y) const { return y; }
    void order_defence()
    {
        match->teams[1 - up]->update_order();
        for (MATCH_PLAYER *p : {&attacker(), &defender(4)})
            p->pressure_valid = 0;
    }
};

// He is through when he is level with the last defender, the goal within 60 degrees of
// the pitch's length, more than 120 away and in his view, and nobody can get back; a
// defender level with him nearer the middle can, unless he is the man left out.
TEST_F(MatchPlayerThrough, ThroughOnGoalTakesAllItsConditions)
{
    MATCH_PLAYER &a = attacker();
    const struct
    {
        POINT at;
        int16_t facing;
        POINT last;
        bool through;
    } cases[] = {
        {{375, 700}, 0, {475, 700}, true},  {{375, 978}, 0, {475, 978}, true},
        {{375, 979}, 0, {475, 979}, false}, {{100, 1000}, 0, {50, 1000}, false},
        {{375, 700}, 180, {475, 700}, false}, {{100, 900}, 0, {375, 900}, false},
        {{375, 700}, 0, {475, 900}, false},
    };
    for (const auto &c : cases) {
        a.place_at(c.at.x, c.at.y, c.facing);
        defender(4).place_at(c.last.x, c.last.y, 0);
        order_defence();
        ASSERT_EQ(match->teams[1 - up]->deepest_player, &defender(4));
        EXPECT_EQ(a.is_through_on_goal(0, nullptr, false, false), c.through) << c.at << " " << c.facing;
    }
    // Left out, the man nearer the middle does not count.
    a.place_at(100, 900, 0);
    defender(4).place_at(375, 900, 0);
    order_defence();
    EXPECT_TRUE(a.is_through_on_goal(0, &defender(4), false, false));
    EXPECT_TRUE(defender(4).is_denying_chance(a));
    EXPECT_FALSE(defender(5).is_denying_chance(a));
}

// A foul on a man already marked through on goal denies him a chance wherever he is.
TEST_F(MatchPlayerThrough, AManMarkedThroughIsDeniedAChanceWherever)
{
    MATCH_PLAYER &a = attacker();
    a.place_at(375, 300, 180);
    order_defence();
    EXPECT_FALSE(defender(4).is_denying_chance(a));
    a.through_on_goal = 1;
    EXPECT_TRUE(defender(4).is_denying_chance(a));
}

// The first judgement allows for the ball, his pace and the few defenders goal-side;
// the second only for how far the ball is past the last defender: a man level with him
// nearer the middle can still get back on the second.
TEST_F(MatchPlayerThrough, TheKeptJudgementsOfThroughOnGoal)
{
    MATCH_PLAYER &a = attacker();
    a.pace = 10;
    a.place_at(100, 900, 0);
    match->ball_x = 100;
    match->ball_y = 900;
    for (const int32_t last_x : {375, 700}) {
        defender(4).place_at(last_x, 900, 0);
        order_defence();
        a.update_through_on_goal();
        EXPECT_EQ(a.through_on_goal_raw, 1) << last_x;
        EXPECT_EQ(a.through_on_goal, last_x == 700 ? 1 : 0) << last_x;
    }
}

// An opponent in the way stops a run unless his next decision is more than 8 ticks off;
// a run that ends off the pitch answers 1.
TEST_F(MatchPlayerThrough, ARunsLaneAndItsEnd)
{
    MATCH_PLAYER &a = attacker();
    MATCH_PLAYER &r = defender(4);
    a.pace = 1;
    a.match_dribbling = 1;
    a.place_at(375, 100, 0);
    r.place_at(375, 160, 180);
    MATCH_TEAM &other = *match->teams[1 - up];
    other.ball_order_list[0] = &r;
    other.ball_order_count = 1;
    r.ball_distance = 60;
    const struct
    {
        int32_t wait;
        uint8_t early;
        int32_t answer;
    } cases[] = {{9, 0, 0}, {8, 0, 2}, {1, 0, 2}, {30, 1, 2}};
    for (const auto &c : cases) {
        r.next_decision_tick = match->now + 1 + c.wait;
        r.may_decide_early = c.early;
        EXPECT_EQ(a.check_run_path(0, nullptr, false, 600), c.answer) << c.wait << " " << int(c.early);
        EXPECT_EQ(a.check_run_path(0, &r, false, 600), 0) << c.wait;
    }
    other.ball_order_count = 0;
    a.place_at(375, 1000, 0);
    EXPECT_EQ(a.check_run_path(-1, nullptr, false, 100), 1);
    EXPECT_EQ(a.check_run_path(180, nullptr, false, 100), 0);
}

// A trick freezes an opponent close by for under 8 ticks and earns 50 rating points each
// time; one beyond 96 of the ball is never touched.
TEST_F(MatchPlayerThrough, ATrickWrongFootsTheMenCloseBy)
{
    MATCH_PLAYER &a = attacker();
    MATCH_PLAYER &close = defender(4);
    MATCH_PLAYER &far = defender(5);
    a.place_at(375, 500, 0);
    a.run_direction = 0;
    close.place_at(375, 510, 180);
    far.place_at(375, 600, 180);
    MATCH_TEAM &other = *match->teams[1 - up];
    other.ball_order_list[0] = &close;
    other.ball_order_list[1] = &far;
    other.ball_order_count = 2;
    close.ball_distance = 10;
    far.ball_distance = 97;
    int32_t frozen = 0;
    for (int32_t round = 0; round < 40; ++round) {
        // A rating swing may move his confidence and values: they are set again each time.
        a.match_technique = a.match_dribbling = a.match_flair = 20;
        a.confidence = 20;
        close.set_next_decision(match->now - 5, false);
        far.set_next_decision(match->now - 5, false);
        const int32_t rating = a.rating_points;
        a.wrong_foot_opponents();
        if (close.may_decide_early == 0) {
            ++frozen;
            EXPECT_GE(close.next_decision_tick, match->now);
            EXPECT_LT(close.next_decision_tick, match->now + 8);
            EXPECT_EQ(a.rating_points, rating + 50);
        } else {
            EXPECT_EQ(a.rating_points, rating);
        }
        EXPECT_EQ(far.may_decide_early, 1);
    }
    EXPECT_GT(frozen, 20);
}

// ---- What the decisions on the ball share ----

// A pace roll is below Pace itself, the others below their value plus 2.
TEST_F(MatchPlayerPosition, RollsStayBelowTheirBounds)
{
    MATCH_PLAYER &p = player(up, 6);
    p.pace = 1;
    p.balance = 0;
    p.match_jumping = 0;
    for (int32_t i = 0; i < 200; ++i) {
        ASSERT_EQ(p.roll_pace(), 0);
        ASSERT_LT(p.roll_balance(), 2);
        ASSERT_LT(p.roll_jumping(), 2);
    }
}

// The angle is tight wide of the area near the line and across the area, never inside
// the goal area.
TEST_F(MatchPlayerPosition, TightAnglesOfShooting)
{
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 9);
        const struct
        {
            int32_t across;
            int32_t from_line;
            bool tight;
        } cases[] = {{95, 10, false}, {150, 20, true},  {150, 150, false}, {230, 250, true},
                     {230, 300, false}, {0, 100, false}, {-150, 100, true}, {130, 60, true}};
        for (const auto &c : cases) {
            p.place_at(375 + c.across, p.attacks_up ? 1099 - c.from_line : c.from_line, 0);
            EXPECT_EQ(p.is_at_tight_angle(), c.tight) << side << " " << c.across << " " << c.from_line;
        }
    }
}

// The goal mouth counts the team-mates in the cells on the attacked goal line, not the
// player himself, with their jumping; a lane counts each cell under it once and stops
// at the first point off the pitch.
TEST_F(MatchPlayerPosition, ZoneCounts)
{
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &mate = player(up, 10);
    MATCH_PLAYER &opponent = player(1 - up, 6);
    const int32_t line_y = 1099 - 5;
    p.place_at(375, line_y, 0);
    mate.place_at(400, line_y, 0);
    opponent.place_at(380, line_y, 0);
    mate.match_jumping = 13;
    int32_t jumping = -1;
    EXPECT_EQ(p.count_teammates_in_goal_mouth(&jumping), 1);
    EXPECT_EQ(jumping, 13);
    EXPECT_EQ(mate.count_teammates_in_goal_mouth(nullptr), 1);
    EXPECT_EQ(p.count_teammates_in_area(nullptr), 1);
    mate.place_at(375, 1099 - 400, 0);
    EXPECT_EQ(p.count_teammates_in_goal_mouth(&jumping), 0);
    EXPECT_EQ(jumping, 0);

    // Cells 150 square: the points 200 and 300 along fall in one.
    match->zone_size_x = match->zone_size_y = 150;
    p.place_at(100, 100, 0);
    player(1 - up, 7).place_at(100, 320, 0);
    player(1 - up, 8).place_at(120, 200, 0);
    EXPECT_EQ(p.count_opponents_in_lane(0), 2) << "the cell of the second and third point, once";
    p.place_at(100, 950, 0);
    player(1 - up, 7).place_at(100, 1060, 0);
    player(1 - up, 8).place_at(100, 1090, 0);
    EXPECT_EQ(p.count_opponents_in_lane(0), 2) << "the first point's cell only";
    p.place_at(100, 700, 0);
    EXPECT_EQ(p.count_opponents_in_lane(0), 0) << "nobody under the lane";
}

// A curled shot goes for the post and foot whose value is strictly the best of the four;
// two equal candidates leave none.
TEST_F(MatchPlayerPosition, TheCurlTargetIsTheStrictBest)
{
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &keeper = player(1 - up, 0);
    p.match_left_foot = 15;
    p.match_right_foot = 12;
    keeper.place_at(375, 1095, 180);
    match->goalkeepers[1 - up] = &keeper;
    const struct
    {
        POINT at;
        int16_t facing;
        bool found;
        int32_t x;
        uint8_t left;
    } cases[] = {
        {{250, 900}, 45, true, 335, 0}, {{250, 900}, 60, false, 0, 0},
        {{500, 900}, 310, true, 415, 1}, {{500, 900}, 300, false, 0, 0},
        {{250, 900}, 200, false, 0, 0},
    };
    for (const auto &c : cases) {
        p.place_at(c.at.x, c.at.y, c.facing);
        int32_t x = 0;
        uint8_t left = 9;
        EXPECT_EQ(p.find_curl_target(x, left), c.found) << c.at << " " << c.facing;
        if (c.found) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(left, c.left);
        }
    }
}

} // namespace
