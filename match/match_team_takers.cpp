// Who of a side takes a restart, and the order of its kickers in a penalty shoot-out. A
// human-run side takes its takers from the lists of its manager's tactic; every other
// player on the pitch is scored by the kind of restart, his position and his attributes,
// with a little chance, and some restarts name a player at once when his position fits
// the place. Every draw comes from the match's generator, player by player in squad order.
#include "database/persons/person.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactic_roles.h"

#include <algorithm>

namespace {

constexpr uint16_t goalkeeper_bit = 0x1;
constexpr uint16_t back_bits = 0x6;
constexpr uint16_t defensive_midfield_bit = 0x8;
constexpr uint16_t midfield_bits = 0x30;
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t left_bit = 0x80;
constexpr uint16_t centre_bit = 0x200;
constexpr uint16_t right_bit = 0x800;
// These three bits include centre_bit, so a player holding centre_bit always counts as central
// below.
constexpr uint16_t central_bits = 0x700;

// Effective attributes by playing-data index.
constexpr int32_t heading = 15;
constexpr int32_t penalties = 20;
constexpr int32_t throw_ins = 34;
constexpr int32_t corners = 40;
constexpr int32_t free_kicks = 48;

// The set-piece word's throw-in taker bits.
constexpr uint64_t left_throw_taker = uint64_t(1) << 42;
constexpr uint64_t right_throw_taker = uint64_t(1) << 49;

// A list place n scores this less n.
constexpr int32_t listed_score = 1000;
// A goalkeeper the list does not name is still looked at from this free-kick or penalty
// value up.
constexpr int32_t keeper_kick_floor = 15;
constexpr int32_t shoot_out_speed = 30;
constexpr int32_t waiting_spread = 100;
constexpr int32_t waiting_run_flags = 0x10;

bool is_keeper(const MATCH_PLAYER &p)
{
    return (p.position_flags & goalkeeper_bit) != 0;
}
bool is_central(const MATCH_PLAYER &p)
{
    return (p.position_flags & central_bits) != 0;
}
// One central bit is enough to rule a defender out here, so a back with both a left and a central
// bit counts as central, not wide.
bool is_wide_defender(const MATCH_PLAYER &p)
{
    return (p.position_flags & back_bits) && !is_central(p);
}
bool is_central_defender(const MATCH_PLAYER &p)
{
    return (p.position_flags & back_bits) && is_central(p);
}
bool is_central_attacker(const MATCH_PLAYER &p)
{
    return (p.position_flags & attacker_bit) && is_central(p);
}
bool is_defensive_midfielder(const MATCH_PLAYER &p)
{
    return (p.position_flags & defensive_midfield_bit) != 0;
}

int32_t attr(const MATCH_PLAYER &p, int32_t index)
{
    return p.get_effective_attribute(index);
}

// The player's penalty record in this match, three a penalty scored less three a penalty
// taken; a quick match goes by his quick-simulation penalty figure instead.
int32_t penalty_record(const MATCH_PLAYER &p, bool quick)
{
    if (quick)
        return p.penalty_value;
    // Without a statistics record the player counts as neutral. With one, a scored penalty cancels
    // out and a miss costs three: five taken and four scored gives 3 * (4 - 5) = -3.
    if (!p.match_stats)
        return 0;
    return 3 * (int32_t(p.match_stats->penalties_scored) - int32_t(p.match_stats->penalties_taken));
}

} // namespace

// Splits the pitch width into thirds, as seen by the side taking the restart, which need not be
// this one. The flank is the position bit for that third, while left also tells the halves of the
// middle third apart. Without a match or stadium the answer stays centre and not left.
void MATCH_TEAM::get_restart_flank(uint16_t &flank, bool &left) const
{
    flank = centre_bit;
    left = false;
    if (!match || !match->stadium)
        return;
    const MATCH_TEAM *taking = match->restart_side ? match->restart_side : this;
    const int32_t x = match->restart_x;
    const int32_t w = match->stadium->width;
    const int32_t centre = match->stadium->centre_x;
    // The two branches mirror each other, since left and right swap with the end defended. With a
    // width of 700 the outer thirds are x below 233 and x from 466 up; x = 100 is the left flank
    // for a side defending the low end and the right flank for the other. A spot exactly on the
    // centre line gives left = false either way.
    if (taking->defends_low_end()) {
        if (x < w / 3) {
            flank = left_bit;
            left = true;
        } else if (x >= 2 * w / 3) {
            flank = right_bit;
        } else {
            left = x < centre;
        }
    } else {
        if (x < w / 3) {
            flank = right_bit;
        } else if (x >= 2 * w / 3) {
            flank = left_bit;
            left = true;
        } else {
            left = x > centre;
        }
    }
}

// Gives the best scorer among the players who qualify, or null when there is none. In a shoot-out
// it looks at no list and no restart spot; otherwise each player passes three steps in turn: he
// may be skipped, be named at once, or be given a score to compare.
MATCH_PLAYER *MATCH_TEAM::choose_set_piece_taker(bool shoot_out)
{
    if (!match)
        return nullptr;
    const bool quick = match->is_quick_simulation();
    MATCH_PLAYER *chosen = nullptr;
    int32_t best = 0;
    const auto consider = [&chosen, &best](MATCH_PLAYER *player, int32_t f) {
        // The first candidate is accepted whatever his score, because scores can be negative and
        // best starts at 0. After that only a strictly higher score wins, so a tie goes to the
        // player earlier in the squad.
        if (!chosen || f > best) {
            chosen = player;
            best = f;
        }
    };

    if (shoot_out) {
        for (MATCH_PLAYER *player : squad) {
            // The flag keeps out players already lined up, which lets line_up_shoot_out call this
            // repeatedly and get a new kicker each time.
            if (!player || !player->takes_part() || player->shoot_out_flag)
                continue;
            const int32_t skill = attr(*player, penalties);
            // Chance adds from -5 to 4. An outfield player with skill 16 and one miss so far
            // scores 16 - 3 plus chance, so 8 to 17; a goalkeeper with the same skill starts from
            // 8 instead of 16.
            consider(player, (is_keeper(*player) ? skill / 2 : skill) + penalty_record(*player, quick) + roll(10) - 5);
        }
        return chosen;
    }

    uint16_t flank = centre_bit;
    bool left = false;
    get_restart_flank(flank, left);
    const int32_t kind = match->restart_kind;
    const int32_t spot_x = match->restart_x;
    const int32_t spot_y = match->restart_y;

    // The human list the kind reads, -1 none.
    int8_t list_kind = -1;
    switch (kind) {
    case restart_kinds::corner:
    case 10:
        list_kind = left ? set_piece_kinds::corner_left : set_piece_kinds::corner_right;
        break;
    case restart_kinds::throw_in_into_area:
        list_kind = left ? set_piece_kinds::throw_in_left : set_piece_kinds::throw_in_right;
        break;
    case restart_kinds::penalty:
        list_kind = set_piece_kinds::penalty;
        break;
    case 7:
    case 8:
    case 9:
    case 12:
        list_kind = left ? set_piece_kinds::free_kick_left : set_piece_kinds::free_kick_right;
        break;
    default:
        break;
    }
    const TACTIC_ROLES *lists = nullptr;
    if (manager && (manager->control_flags & (manager_controls::human | manager_controls::stored_tactic)))
        lists = manager->get_set_piece_takers();
    // A kind with no list of its own drops the lists altogether, so the lookup below is never made
    // with -1 and the side is treated as having none.
    if (list_kind < 0)
        lists = nullptr;
    const bool listed = lists != nullptr;
    const bool penalty_phase = match->is_penalty();
    // Scaled(g): g by 75 to 124 per cent, one draw.
    const auto scaled = [this](int32_t g) { return g * (roll(50) + 75) / 100; };

    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->is_on_pitch())
            continue;
        const MATCH_PLAYER &p = *player;
        const bool keeper = is_keeper(p);
        // In the middle third the flank is centre_bit, which no wide defender can hold, so there
        // the tests that pair on_flank with is_wide_defender fail for everyone.
        const bool on_flank = (p.position_flags & flank) != 0;
        int16_t place = -1;
        if (listed && p.get_person())
            place = lists->find_set_piece_taker(list_kind, p.get_person()->get_index());
        // A player without a person record keeps place -1, and so counts as unlisted whenever a
        // list is in use. When no list is in use, both found and unlisted are false.
        const bool found = place >= 0;
        const bool unlisted = listed && !found;

        bool skipped = false;
        bool at_once = false;
        // Skipping comes before any scoring, so a skipped player uses up no draw. Moving this
        // below the scoring would shift the results of every later player.
        switch (kind) {
        case restart_kinds::corner:
        case 10:
        case restart_kinds::quick_throw_in:
        case restart_kinds::throw_in:
        case restart_kinds::throw_in_into_area:
        case 11:
        case 14:
            skipped = keeper;
            break;
        case restart_kinds::penalty:
            // Only a goalkeeper missing from a list in use can be skipped here; with no list he
            // stays a candidate, at a third of his skill.
            skipped = unlisted && keeper && attr(p, penalties) < keeper_kick_floor;
            break;
        case 7:
            skipped = unlisted && keeper && attr(p, free_kicks) < keeper_kick_floor;
            break;
        case 8:
        case 9:
            // Stricter than kind 7: a side without a list never uses its goalkeeper, and even one
            // named on the list must reach the floor.
            skipped = keeper && (!listed || attr(p, free_kicks) < keeper_kick_floor);
            break;
        case 12:
        case 13:
            skipped = keeper;
            break;
        default:
            break;
        }
        if (skipped)
            continue;

        // The first player in squad order who fits ends the search, even if someone before him
        // already has a high score. Those before him have used their draws; those after him make
        // none.
        switch (kind) {
        case restart_kinds::quick_throw_in:
        case restart_kinds::throw_in:
            at_once = on_flank && (is_defensive_midfielder(p) || is_wide_defender(p));
            break;
        case restart_kinds::throw_in_into_area:
            // The instruction bits count only without a list and only in the outer thirds; from
            // the middle third neither comparison can hold.
            at_once = !listed && ((flank == left_bit && (p.set_piece_instructions & left_throw_taker)) ||
                                  (flank == right_bit && (p.set_piece_instructions & right_throw_taker)));
            break;
        case restart_kinds::goal_kick:
        case 15:
            at_once = keeper;
            break;
        case 12:
            at_once = !listed && on_flank && (is_defensive_midfielder(p) || is_wide_defender(p));
            break;
        case 13:
            at_once = on_flank && is_wide_defender(p);
            break;
        default:
            break;
        }
        if (at_once)
            return player;

        int32_t f = 0;
        if (found) {
            // The first place scores 1000 and the fourth 997, far apart from the attribute scores
            // but close to each other.
            f = listed_score - place;
        } else {
            const auto distance = [&p, spot_x, spot_y] { return p.get_restart_distance(spot_x, spot_y); };
            switch (kind) {
            case restart_kinds::corner:
            case 10:
                // Heading counts against the taker, which leaves good headers free for the cross.
                // Corners 16 and heading 12 give 4, or -6 for a central attacker.
                f = attr(p, corners) - attr(p, heading) - (is_central_attacker(p) ? 10 : 0);
                if (unlisted)
                    f = scaled(f);
                break;
            case restart_kinds::quick_throw_in:
            case restart_kinds::throw_in:
            case restart_kinds::goal_kick:
            case 15:
            case 12:
                // Nearness decides: 30 away scores 170, and a player more than 200 away goes
                // negative but can still be chosen.
                f = 200 - distance();
                break;
            case restart_kinds::throw_in_into_area: {
                const bool fits = on_flank && (is_defensive_midfielder(p) || is_wide_defender(p) ||
                                               (p.position_flags & midfield_bits));
                // Without a list, a fitting player with throwing 5 scores 15 and loses to a
                // non-fitting one with 16. A non-fitting player at 15 or below scores minus his
                // distance, so he matters mainly when nobody better is there. With a list in use,
                // an unlisted player gets a draw and distance plays no part.
                const int32_t throwing = attr(p, throw_ins);
                if (unlisted)
                    f = roll(10) + throwing - 5 + (fits ? 10 : 0);
                else if (fits)
                    f = throwing + 10;
                else if (throwing > 15)
                    f = throwing;
                else
                    f = -distance();
                break;
            }
            case restart_kinds::penalty: {
                const int32_t skill = attr(p, penalties);
                f = (keeper ? skill / 3 : skill) + penalty_record(p, quick);
                if (unlisted)
                    f = scaled(f);
                break;
            }
            case 7:
                f = keeper ? attr(p, free_kicks) / 3 : attr(p, free_kicks);
                if (unlisted)
                    f = scaled(f);
                break;
            case 8:
                // One point of free-kick skill outweighs five of distance: skill 12 from 40 away
                // gives 60 - 40 = 20.
                f = 5 * attr(p, free_kicks) - distance();
                if (unlisted)
                    f = scaled(f);
                break;
            case 9:
                f = attr(p, free_kicks) + attr(p, corners) - attr(p, heading);
                if (unlisted)
                    f = scaled(f);
                break;
            case 11:
            case 13:
            case 14:
                // The 800 extra points put a central defender ahead of anyone else unless he is
                // about 800 further from the spot.
                f = (is_central_defender(p) ? 1000 : 200) - distance();
                break;
            default:
                f = roll(100);
                break;
            }
        }
        // Listed players get this -5 to 4 as well, so neighbours on a list can change places; in a
        // penalty phase the list order stands. It is drawn after any draw made in the scoring
        // above.
        if (!penalty_phase)
            f += roll(10) - 5;
        consider(player, f);
    }
    return chosen;
}

// Builds the kicking order by asking for the best remaining kicker once per place, with fresh
// chance each time. Neither the count nor the players' flags are reset here, so a second call
// would add to the first order.
void MATCH_TEAM::line_up_shoot_out()
{
    // A quick simulation needs only the order; the walk to the waiting spot and the ready tick are
    // left out.
    const bool full = match && !match->is_quick_simulation();
    if (full && match->stadium) {
        waiting_x = match->stadium->centre_x;
        waiting_y = match->stadium->centre_y;
    }
    for (int32_t round = 0; round < pitch_places; ++round) {
        MATCH_PLAYER *taker = choose_set_piece_taker(true);
        if (!taker || shoot_out_taker_count >= pitch_places)
            continue;
        shoot_out_takers[shoot_out_taker_count++] = taker;
        // Must be set before the next round, or the same player could be chosen again.
        taker->shoot_out_flag = 1;
        if (!full)
            continue;
        // Each kicker gets his own spot around the waiting point, x drawn before y, so that they
        // do not all head for one place.
        const int32_t at_x = waiting_x + taker->random_between(-waiting_spread, waiting_spread);
        const int32_t at_y = waiting_y + taker->random_between(-waiting_spread, waiting_spread);
        const int32_t end = taker->plot_path(at_x, at_y, shoot_out_speed, waiting_run_flags, -1, 0);
        // Keeps the latest arrival, so the tick ends up at the moment the last kicker is in place
        // and is never moved earlier.
        match->shoot_out_ready_tick = std::max(match->shoot_out_ready_tick, end);
    }
}
