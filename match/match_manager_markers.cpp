// The touchline manager's briefing of a played match: who marks whom and who covers the
// opposing runners, the team instructions his staff values and the score call for, each
// player's run, shot and marking options, and every player's role at defending and
// attacking free kicks, corners and throw-ins. A human's side keeps the roles of its
// tactic and only has them counted. The draws come from the match's generator in the
// order of the steps below; a quick match is not briefed at all.
#include "match/match_manager.h"

#include "database/persons/playing_data.h"
#include "foundation/debug_trace.h"
#include "match/manager_sort_orders.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactics.h"
#include "match/team_tactics.h"

#include <algorithm>

namespace {

constexpr uint16_t goalkeeper_bit = 0x1;
constexpr uint16_t sweeper_bit = 0x2;
// Covers the sweeper's bit and the next one, 0x4, so a test for backs takes in the sweeper as
// well.
constexpr uint16_t back_bits = 0x6;
constexpr uint16_t defensive_midfield_bit = 0x8;
constexpr uint16_t midfielder_bit = 0x10;
constexpr uint16_t attacking_midfield_bit = 0x20;
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t midfield_line_bits = 0x38;
constexpr uint16_t defensive_bits = 0xF;
constexpr uint16_t centre_bit = 0x200;
// Joins 0x100, 0x200 and 0x400, the three middle columns, while the flank bits are 0x80 and 0x800
// on either side. A position code carries one line bit and one column bit, as in 0x210 for a
// midfielder in the centre.
constexpr uint16_t central_bits = 0x700;
constexpr uint16_t flank_bits = 0x880;

constexpr int32_t squad_limit = MATCH_TEAM::player_slots;
// The wall, the men back at attacking set pieces and at throw-ins, and those told to
// mark at defending free kicks, are five each.
constexpr int32_t group_size = 5;
constexpr int32_t corner_role_draws = 4;
// A fifth distinct corner role is always left among five; the repeats are still bounded.
constexpr int32_t corner_role_tries = 64;

// Team instruction word options.
namespace team_options {
constexpr uint32_t passing_mixed = 1u << 0;
constexpr uint32_t passing_short = 1u << 1;
constexpr uint32_t passing_direct = 1u << 2;
constexpr uint32_t passing_long = 1u << 3;
constexpr uint32_t tackling_normal = 1u << 9;
constexpr uint32_t tackling_easy = 1u << 10;
constexpr uint32_t tackling_hard = 1u << 11;
constexpr uint32_t stand_off = 1u << 12;
constexpr uint32_t own_half = 1u << 13;
constexpr uint32_t always = 1u << 14;
constexpr uint32_t first_switch_no = 1u << 15;
constexpr uint32_t first_switch_yes = 1u << 16;
constexpr uint32_t second_switch_no = 1u << 17;
constexpr uint32_t second_switch_yes = 1u << 18;
constexpr uint32_t zonal = 1u << 26;
constexpr uint32_t man = 1u << 27;
} // namespace team_options

// Player set-piece word bits.
namespace roles {
constexpr int32_t dfk_default = 0;
constexpr int32_t dfk_stay_forward = 2;
constexpr int32_t dfk_man_mark = 3;
constexpr int32_t dfk_wall = 4;
constexpr int32_t afk_default = 7;
constexpr int32_t afk_stay_back = 8;
constexpr int32_t afk_if_needed = 9;
constexpr int32_t afk_go_forward = 10;
constexpr int32_t dc_default = 15;
constexpr int32_t dc_stay_forward = 17;
constexpr int32_t dc_man_mark = 18;
constexpr int32_t dc_near_post = 19;
constexpr int32_t dc_far_post = 20;
constexpr int32_t ac_default = 24;
constexpr int32_t ac_stay_back = 25;
constexpr int32_t ac_if_needed = 26;
constexpr int32_t ac_go_forward = 27;
// The first of five consecutive bits: a draw of 0 to 4 is added to it, giving roles 28 to 32, so
// these five must stay contiguous.
constexpr int32_t ac_first_drawn = 28;
constexpr int32_t ac_lurk = 34;
constexpr int32_t ac_short_option = 35;
// The throw-in groups, the left one first; the right one's bits lie seven higher.
constexpr int32_t throw_default = 36;
constexpr int32_t throw_stay_back = 37;
constexpr int32_t throw_come_short = 38;
constexpr int32_t throw_lurk = 39;
constexpr int32_t throw_near_post = 40;
constexpr int32_t throw_taker = 42;
// The left group fills bits 36 to 42, so a shift of seven puts the right group directly behind it
// without overlap: the taker's 42 becomes 49.
constexpr int32_t right_throw_offset = 7;
} // namespace roles

// The set-piece word of a computer side's player before he is briefed: every group's
// default.
constexpr uint64_t default_set_pieces = (uint64_t(1) << roles::dfk_default) | (uint64_t(1) << roles::afk_default) |
                                        (uint64_t(1) << roles::dc_default) | (uint64_t(1) << roles::ac_default) |
                                        (uint64_t(1) << roles::throw_default) |
                                        (uint64_t(1) << (roles::throw_default + roles::right_throw_offset));

constexpr uint64_t bit(int32_t number)
{
    return uint64_t(1) << number;
}

bool has(const MATCH_PLAYER &p, uint16_t bits)
{
    return (p.position_flags & bits) != 0;
}
bool is_central(const MATCH_PLAYER &p)
{
    return has(p, central_bits);
}
bool is_central_defender(const MATCH_PLAYER &p)
{
    return has(p, back_bits) && is_central(p);
}
// Attacking by his code or his second code.
bool is_attacking(const MATCH_PLAYER &p)
{
    return ((p.position_flags | p.alt_position_flags) & (attacking_midfield_bit | attacker_bit)) != 0;
}

// Joins the two stored halves into one word, so options can be numbered straight through: option
// 35 is bit 3 of the second half.
uint64_t instruction_word(const MATCH_PLAYER &p)
{
    return p.instructions | (uint64_t(p.instructions2) << 32);
}

// One option of the player instruction word in place of its group's bits.
void choose_instruction(MATCH_PLAYER &p, int32_t first, int32_t last, int32_t option)
{
    uint64_t group = 0;
    for (int32_t number = first; number <= last; ++number)
        group |= bit(number);
    const uint64_t word = (instruction_word(p) & ~group) | bit(option);
    p.instructions = static_cast<uint32_t>(word);
    p.instructions2 = static_cast<uint32_t>(word >> 32);
}

// A set-piece role in place of its group's default; other roles of the group stay.
void give_role(MATCH_PLAYER &p, int32_t default_bit, int32_t role)
{
    p.set_piece_instructions = (p.set_piece_instructions & ~bit(default_bit)) | bit(role);
}

// The left and right weights of a midfield code for the left-most and right-most man.
void side_weights(uint16_t code, int32_t &left, int32_t &right)
{
    left = right = 0;
    switch (code) {
    case 0x88:
    case 0x90:
    case 0xA0:
        left = 15;
        break;
    case 0x108:
    case 0x110:
    case 0x120:
        left = 10;
        right = 1;
        break;
    case 0x208:
    case 0x210:
    case 0x220:
        left = right = 5;
        break;
    case 0x408:
    case 0x410:
    case 0x420:
        left = 1;
        right = 10;
        break;
    case 0x808:
    case 0x810:
    case 0x820:
        right = 15;
        break;
    default:
        break;
    }
}

// The passing style's allowance for the side's nation.
int32_t nation_passing_allowance(int32_t nation_id)
{
    switch (nation_id) {
    case 764:
    case 786:
    case 797:
        return -2;
    case 765:
    case 785:
    case 789:
    case 793:
    case 801:
        return -5;
    case 769:
    case 776:
    case 1649:
    case 1651:
        return 5;
    default:
        return 0;
    }
}

// A working copy of the outfield list, sorted in the order.
struct PLAYER_LIST
{
    MATCH_PLAYER *players[squad_limit] = {};
    int32_t count = 0;

    PLAYER_LIST() = default;
    // Copies what is left after the first skip players, in their present order. This is how each
    // step hands its unused men to the next one; a skip at or beyond the count gives an empty
    // list.
    PLAYER_LIST(const PLAYER_LIST &from, int32_t skip)
    {
        for (int32_t i = std::max(skip, 0); i < from.count; ++i)
            players[count++] = from.players[i];
    }
    void add(MATCH_PLAYER *player)
    {
        if (count < squad_limit)
            players[count++] = player;
    }
    // Sorts only a window of the list when asked to. The start is clamped and the length cut to
    // what the list holds, so the default length means everything from the start onwards.
    void sort(PLAYER_ORDER order, int32_t first = 0, int32_t how_many = squad_limit)
    {
        first = std::clamp(first, 0, count);
        sort_players(players + first, std::min(how_many, count - first), order);
    }
};

void trace(const char *text)
{
    debug_trace(text);
}

} // namespace

// Being ahead is answered by asking the opposing manager whether he is behind, so the rule is kept
// in one place. Without an opposing manager the answer is no.
bool MATCH_MANAGER::is_ahead_on_away_goals() const
{
    return opposition && opposition->manager && opposition->manager->is_behind_on_away_goals();
}

// The tactic is the source when there is one; the member is only the fallback for a side without a
// tactic. Options set on the tactic therefore show up here at once, before the member has been
// refreshed.
uint32_t MATCH_MANAGER::get_team_instruction_word() const
{
    if (!tactics)
        return team_instructions;
    TEAM_TACTICS words;
    tactics->get_team_tactics(words);
    return words.instructions;
}

// Counts the opponents who stay forward, so for corners and free kicks it reads the other
// manager's counts, which his own briefing fills. For a throw-in into the area it uses the central
// attackers this side counted among its opponents.
int32_t MATCH_MANAGER::get_forwards_left_up() const
{
    const int32_t kind = match ? match->restart_kind : 0;
    const MATCH_MANAGER *other = opposition ? opposition->manager : nullptr;
    if (kind == restart_kinds::corner || kind == 9 || kind == 10)
        return other ? other->set_piece_counts[set_piece_count::corner_forward] : 0;
    if (kind == restart_kinds::throw_in_into_area)
        return opposing_central_attackers;
    return other ? other->set_piece_counts[set_piece_count::free_kick_forward] : 0;
}

int32_t MATCH_MANAGER::get_players_back() const
{
    const int32_t kind = match ? match->restart_kind : 0;
    if (kind == restart_kinds::corner || kind == 9 || kind == 10)
        return set_piece_counts[set_piece_count::corner_back];
    if (kind == restart_kinds::throw_in_into_area && match->restart_side) {
        // The stadium's own centre line is preferred, with the general constant as fallback. The
        // comparison is mirrored when the restarting side is not the side in possession, and a
        // ball exactly on the middle line counts as right in both cases.
        const int32_t middle = match->stadium ? match->stadium->centre_x : centre_x;
        const bool left = match->restart_side == match->possession_side ? match->restart_x < middle
                                                                        : match->restart_x > middle;
        return set_piece_counts[left ? set_piece_count::left_throw_back : set_piece_count::right_throw_back];
    }
    return set_piece_counts[set_piece_count::free_kick_back];
}

// Starts from six, moves by two for every man of difference and adds one when defending. Ten men
// against eleven with the second switch on gives 6 + 2 * (11 - 10 - 1) = 6; eleven against eleven
// with the switch off and defending gives 7.
int32_t MATCH_MANAGER::get_extra_cover_need() const
{
    const int32_t own = team ? team->players_on_pitch : 0;
    const int32_t other = opposition ? opposition->players_on_pitch : 0;
    const int32_t switch_yes = (get_team_instruction_word() & team_options::second_switch_yes) ? 1 : 0;
    return 6 + 2 * (other - own - switch_yes) + (defend_flag ? 1 : 0);
}

void MATCH_MANAGER::setup_markers()
{
    // Leaves before anything is changed, so a quick match draws no numbers here and keeps whatever
    // figures and roles were set before.
    if (!match || match->is_quick_simulation() || !team || !opposition)
        return;
    const bool human = (control_flags & (manager_controls::human | manager_controls::stored_tactic)) != 0;
    const int32_t bias = std::clamp(attacking_bias, 1, 20);
    // Runs from 20 for the most cautious side down to 1 for the boldest. The clamp on the bias
    // keeps it from reaching zero, since the option thresholds below divide by it.
    const int32_t divisor = 21 - bias;

    // 1-2: the captain, the own players on the pitch and the outfield list.
    find_captain_on_pitch();
    // These counts are built up by increments and the two side men by comparison, so all of them
    // must start afresh or a second briefing would add to the first.
    own_central_defenders = opposing_central_attackers = 0;
    set_piece_counts[set_piece_count::corner_forward] = set_piece_counts[set_piece_count::free_kick_forward] = 0;
    left_most = right_most = nullptr;
    PLAYER_LIST outfield;
    int32_t on_pitch = 0;
    bool sweeper = false;
    int32_t best_left = 0;
    int32_t best_right = 0;
    for (MATCH_PLAYER *player : team->squad) {
        if (!player || !player->is_on_pitch())
            continue;
        ++on_pitch;
        if (is_central_defender(*player)) {
            ++own_central_defenders;
            if (has(*player, sweeper_bit))
                sweeper = true;
        }
        if (!has(*player, goalkeeper_bit))
            outfield.add(player);
        // Cleared for every man on the pitch, because the pairing below reaches only as many as
        // the shorter list holds and the rest must not keep an old opponent.
        player->set_piece_mark = nullptr;
        int32_t left = 0;
        int32_t right = 0;
        side_weights(player->position_flags, left, right);
        // The comparison is strict and starts from zero: of equal weights the first in squad order
        // stays, and with no midfielder on that side the pointer remains null.
        if (left > best_left) {
            best_left = left;
            left_most = player;
        }
        if (right > best_right) {
            best_right = right;
            right_most = player;
        }
    }

    // 3: the opposing players, their central attackers and runners.
    PLAYER_LIST opponents;
    MATCH_PLAYER *runners[2] = {};
    int32_t runner_count = 0;
    for (MATCH_PLAYER *player : opposition->squad) {
        if (!player || !player->is_on_pitch())
            continue;
        const uint16_t code = player->position_flags;
        const uint16_t second = player->alt_position_flags;
        // An attacking midfielder whose second code is a central attacker counts as an attacker
        // and is also a runner. The plain central attackers are in the else branch, so nobody is
        // counted twice. Only the first two runners in squad order are kept, though all of them
        // enter the count.
        if ((code & attacking_midfield_bit) && (second & attacker_bit) && (second & central_bits)) {
            ++opposing_central_attackers;
            if (runner_count < 2)
                runners[runner_count++] = player;
        } else if ((code & attacker_bit) && (code & central_bits)) {
            ++opposing_central_attackers;
        }
        if (!human && (code & (midfielder_bit | attacking_midfield_bit)) &&
            ((code & centre_bit) || (second & (attacking_midfield_bit | attacker_bit)))) {
            const int32_t free_role = player->playing_data.get_item(playing_items::free_role);
            if (free_role > 8 && free_role + player->match_dribbling + player->match_passing +
                                         player->match_creativity + player->match_flair >
                                     60)
                choose_instruction(*player, 34, 35, 35);
        }
        if (!(code & goalkeeper_bit))
            opponents.add(player);
        // He is paired again below, or nobody of this side marks him any more.
        player->set_piece_marker = nullptr;
    }

    // 4: marking pairs by strength in the air.
    outfield.sort(compare_aerial);
    opponents.sort(compare_aerial);
    // Both lists are in the same order, so the best man in the air meets the opponents' best, the
    // second the second, and so on. With ten outfield men against nine, the tenth is left without
    // a mark. Both directions of the pair are written together and have to stay in step.
    for (int32_t i = 0; i < std::min(outfield.count, opponents.count); ++i) {
        outfield.players[i]->set_piece_mark = opponents.players[i];
        opponents.players[i]->set_piece_marker = outfield.players[i];
    }

    // 5: a computer's marking style and team instructions.
    const int32_t c = own_central_defenders;
    const int32_t o = opposing_central_attackers;
    if (!human) {
        const int32_t b7 = get_staff_attribute(7);
        // With level numbers style 2 needs a staff value above 10, and when outnumbered above 19.
        // With a spare man and a value of at most 17 the numbers decide: three defenders against
        // one attacker give style 3, two against one style 4, three against two style 1.
        if (c <= o)
            marking_style = b7 > (c == o ? 10 : 19) ? 2 : 1;
        else if (b7 > 17)
            marking_style = 2;
        else if (c > o + 1)
            marking_style = 3;
        else if (c == 2 && o == 1)
            marking_style = 4;
        else
            marking_style = 1;

        if (TACTICS *own = tactics.get()) {
            using namespace team_options;
            const bool derby = match->derby != 0;
            // A derby raises the tackling by one step on either scale: easy becomes normal in a
            // friendly between clubs, normal becomes hard in any other match.
            if (match->competition_kind == competition_categories::friendly && !team->national_side)
                own->set_team_instruction(derby ? tackling_normal : tackling_easy);
            else
                own->set_team_instruction(derby ? tackling_hard : tackling_normal);
            const int32_t b10 = get_staff_attribute(10);
            // Values of 15 and more press always, 8 to 14 in the own half, and 7 or less stand
            // off.
            own->set_team_instruction(b10 > 14 ? always : b10 > 7 ? own_half : stand_off);
            own->set_team_instruction(b7 > 10 ? man : zonal);
            const int32_t their_pace = opposition->manager
                                           ? opposition->manager->set_piece_figures[set_piece_figure::attacking_pace]
                                           : 0;
            // Uses this side's defensive pace from before the reset further down, so this has to
            // run ahead of that loop. Their 60 against our 40 gives d = 4, and the first switch is
            // then turned on only by a staff value above 14. A sweeper keeps it off whatever the
            // value.
            const int32_t d =
                std::clamp((their_pace - set_piece_figures[set_piece_figure::defensive_pace]) / 5, -9, 9);
            own->set_team_instruction(sweeper || get_staff_attribute(8) <= d + 10 ? first_switch_no
                                                                                  : first_switch_yes);
            // The square makes the number of opposing central attackers weigh quickly. With a bias
            // of 10, two of them give 5 - 4 = 1 and the switch stays off, three give 5 - 9 = -4
            // and it goes on; when defending, the extra five lift that back to 1 and it stays off.
            const bool second_yes = bias / 2 + (defend_flag ? 5 : 0) - o * o < 0 ||
                                    (get_staff_attribute(0) > 15 && expectation < 1);
            own->set_team_instruction(second_yes ? second_switch_yes : second_switch_no);
            const int32_t b3 = get_staff_attribute(3);
            // The allowance shifts all three thresholds together. At 0 the limits are 8, 15 and
            // 19; at -5 they fall to 3, 10 and 14, so the same staff value leads to longer
            // passing.
            const int32_t a = nation_passing_allowance(team->nation_id);
            own->set_team_instruction(b3 > a + 19   ? passing_long
                                      : b3 > a + 15 ? passing_direct
                                      : b3 > a + 8  ? passing_mixed
                                                    : passing_short);
        }
    }
    // Read back only after the choices above, so the member and the copies handed to the players
    // in the next loop carry the new options. A human's side simply picks up what its tactic says.
    team_instructions = get_team_instruction_word();

    // 6-7: every own player's options, cover and load figures.
    trace("Initialised setup_markers");
    // The loop below only adds to these figures, so they are zeroed here, after the pace
    // comparison has used the old ones.
    for (int32_t &figure : set_piece_figures)
        figure = 0;
    int32_t cover_count = 0;
    const int32_t minutes_left = match->get_minutes_remaining();
    for (MATCH_PLAYER *player : team->squad) {
        if (!player || !player->is_on_pitch())
            continue;
        MATCH_PLAYER &p = *player;
        p.team_instructions = team_instructions;
        const bool outfield_player = !has(p, goalkeeper_bit);
        const bool flank = has(p, flank_bits);
        if (!human) {
            if (has(p, back_bits)) {
                // Styles 1 to 3 give every back the same option. Style 4 splits them: the flank
                // backs get 15 and the central ones 16.
                const int32_t option = marking_style == 1   ? 16
                                       : marking_style == 2 ? 17
                                       : marking_style == 3 ? 15
                                                            : (flank ? 15 : 16);
                choose_instruction(p, 15, 17, option);
            } else {
                choose_instruction(p, 15, 17, 15);
            }
            if ((has(p, attacking_midfield_bit | attacker_bit) || (has(p, midfielder_bit) && flank)) &&
                get_staff_attribute(10) > 15)
                choose_instruction(p, 7, 10, 7);
            if (outfield_player) {
                // Scales with the bias: pace 12 and dribbling 10 give 120 / 10 = 12 at a bias of
                // 11, but 120 / 3 = 40 at 18, which passes the limit of 31. A man who is neither
                // attacking nor on the flank keeps half of that, a central defender a quarter, so
                // both stay on 38 here.
                int32_t h = p.pace * p.match_dribbling / divisor;
                if (!is_attacking(p) && !flank)
                    h = is_central_defender(p) ? h / 4 : h / 2;
                choose_instruction(p, 38, 39, h < 31 ? 38 : 39);
                // The value is squared, so good shooters stand out: at a divisor of 10, 17 gives
                // 28 and keeps option 5, while 18 gives 32 and gets option 6.
                choose_instruction(p, 5, 6, p.match_long_shots * p.match_long_shots / divisor < 31 ? 5 : 6);
                // A central defender keeps the option he already has in this group, unless his
                // side is chasing with fewer than five minutes left; then he is judged like the
                // others.
                if (!is_central_defender(p) || (attack_flag && minutes_left < 5)) {
                    const int32_t movement = p.get_effective_attribute(playing_items::movement);
                    choose_instruction(p, 36, 37, p.stamina * movement / divisor < 31 ? 36 : 37);
                }
            }
        }

        // The first two central holding or central midfielders in squad order take the runners
        // found above; everyone else picks his own target. The count is tested before it is used
        // as an index, which keeps it inside the two places.
        if (has(p, defensive_midfield_bit | midfielder_bit) && is_central(p) && cover_count < 2)
            p.assigned_marker_target = runners[cover_count++];
        else
            p.assigned_marker_target = p.choose_marking_target();

        const int32_t J = p.match_jumping;
        // Stamina corrected by half the distance of the acceleration from 10: stamina 12 with
        // acceleration 16 gives 15. The division drops the fraction towards zero, so an
        // acceleration of 9 costs nothing.
        const int32_t R = p.stamina + (p.acceleration - 10) / 2;
        int32_t *const figures = set_piece_figures;
        using namespace set_piece_figure;
        // Every man is loaded by the first branch that fits him, so the order matters: central men
        // come before the broader tests for backs and attackers. A central midfielder with no
        // attacking code, J = 14 and R = 12, adds 7 to both heights, 6 to the attacking pace and 3
        // to the defensive pace.
        if (has(p, attacker_bit) && is_central(p)) {
            figures[attacking_height] += J;
            figures[attacking_pace] += R;
        } else if (has(p, midfield_line_bits) && is_central(p)) {
            if (has(p, midfielder_bit | attacking_midfield_bit)) {
                figures[attacking_height] += J / 2;
                figures[attacking_pace] += R / 2;
            }
            if (!is_attacking(p)) {
                figures[defensive_height] += J / 2;
                figures[defensive_pace] += R / 4;
            }
        } else if (has(p, defensive_midfield_bit) && flank) {
            figures[defensive_height] += J / 4;
            figures[defensive_pace] += R;
            figures[attacking_pace] += R;
        } else if (has(p, back_bits)) {
            figures[defensive_height] += is_central(p) ? J : J / 2;
            figures[defensive_pace] += R;
        } else if (has(p, attacking_midfield_bit | attacker_bit)) {
            figures[attacking_height] += J / 2;
            figures[attacking_pace] += R;
        } else if (has(p, midfielder_bit) && flank) {
            figures[attacking_pace] += 2 * R / 3;
        }

        // Starts a computer's player from the defaults, so roles of an earlier briefing cannot
        // linger under give_role, which clears nothing but the default. A human's player keeps his
        // word.
        if (!human)
            p.set_piece_instructions = default_set_pieces;
        // -1 means no place in that order. It has to be written before the ranks are given below,
        // also for a human's side, whose counting sets only the ranks its tactic asks for.
        p.wall_rank = p.corner_stay_back_rank = p.free_kick_stay_back_rank = -1;
        p.throw_left_stay_back_rank = p.throw_right_stay_back_rank = -1;
        p.throw_left_come_short_rank = p.throw_right_come_short_rank = -1;
    }
    trace("Done covering players");

    // 8: the totals.
    {
        using namespace set_piece_figure;
        set_piece_figures[total_height] = set_piece_figures[defensive_height] + set_piece_figures[attacking_height];
        set_piece_figures[total_pace] = set_piece_figures[defensive_pace] + set_piece_figures[attacking_pace];
    }

    // The totals above are wanted for both kinds of side, while all that follows draws and hands
    // out roles, which a human's tactic has already settled.
    if (human) {
        count_human_roles();
        return;
    }

    // 10: how many stay forward and how many back.
    set_piece_figures[set_piece_figure::pressure] = -get_staff_attribute(8) - attacking_bias;
    const int32_t deficit = get_aggregate_deficit();
    const bool behind = deficit > 0 || is_behind_on_away_goals();
    const bool ahead = deficit < 0 || is_ahead_on_away_goals();
    // F men stay forward and K stay back, 1 and 2 unless the score and the two flags say
    // otherwise. Chasing with no minutes left gives 3 and 0, protecting a lead 0 and 4. Without
    // either flag only a lead matters: K becomes 3, and F drops to 0 at a bias of 8 or less.
    int32_t F = 1;
    int32_t K = 2;
    if (attack_flag) {
        if (behind && minutes_left == 0) {
            F = 3;
            K = 0;
        } else if (behind || minutes_left >= 6) {
            F = 2;
            K = 1;
        } else {
            F = 2;
            K = 2;
        }
    } else if (!defend_flag) {
        if (ahead) {
            F = bias > 8 ? 1 : 0;
            K = 3;
        }
    } else if (ahead) {
        F = 0;
        K = 4;
    } else if (behind) {
        F = 2;
        K = 2;
    } else {
        F = 1;
        K = 3;
    }
    set_piece_counts[set_piece_count::corner_back] = set_piece_counts[set_piece_count::free_kick_back] = K;
    // F is only the plan at this point; both forward counts are taken again in the last step from
    // the men who really got the role. K stands as it is.
    set_piece_counts[set_piece_count::corner_forward] = set_piece_counts[set_piece_count::free_kick_forward] = F;
    trace("Adjusted player instructions");

    // 11-12: throw-ins on either side.
    for (int32_t right = 0; right < 2; ++right) {
        const int32_t offset = right ? roles::right_throw_offset : 0;
        const int32_t fallback = roles::throw_default + offset;
        PLAYER_LIST list(outfield, 0);
        list.sort(right ? compare_right_throw_taker : compare_left_throw_taker);
        if (list.count > 0)
            give_role(*list.players[0], fallback, roles::throw_taker + offset);
        PLAYER_LIST rest(list, 1);
        rest.sort(right ? compare_right_throw_receiver : compare_left_throw_receiver);
        // The goalkeeper is in on_pitch but not in the list. With eleven men three come short; of
        // the nine left after the taker that leaves six, five of them back and one for the near
        // post. With eight men or fewer nobody comes short.
        const int32_t short_places = std::clamp(on_pitch - 8, 0, rest.count);
        for (int32_t i = 0; i < short_places; ++i) {
            give_role(*rest.players[i], fallback, roles::throw_come_short + offset);
            (right ? rest.players[i]->throw_right_come_short_rank : rest.players[i]->throw_left_come_short_rank) =
                i + 1;
        }
        PLAYER_LIST back(rest, short_places);
        // Sorted twice on purpose: the first order decides which five stay back, the second only
        // arranges those five among themselves. Sorting everyone by the second order would choose
        // other men.
        back.sort(compare_throw_back);
        const int32_t backs = std::min(group_size, back.count);
        back.sort(compare_aerial_throw, 0, backs);
        for (int32_t i = 0; i < backs; ++i) {
            give_role(*back.players[i], fallback, roles::throw_stay_back + offset);
            (right ? back.players[i]->throw_right_stay_back_rank : back.players[i]->throw_left_stay_back_rank) =
                group_size - i;
        }
        PLAYER_LIST forward(back, backs);
        forward.sort(compare_aerial);
        if (forward.count > 0)
            give_role(*forward.players[0], fallback, roles::throw_near_post + offset);
        PLAYER_LIST lurkers(forward, 1);
        lurkers.sort(compare_throw_lurker);
        if (lurkers.count > 0)
            give_role(*lurkers.players[0], fallback, roles::throw_lurk + offset);
        trace(right ? "Done right side throws" : "Done left side throws");
    }

    // 13: five back at attacking set pieces, if needed.
    PLAYER_LIST backs(outfield, 0);
    backs.sort(compare_corner_stay_back);
    const int32_t back_count = std::min(group_size, backs.count);
    for (int32_t i = 0; i < back_count; ++i) {
        MATCH_PLAYER &p = *backs.players[i];
        // Free kicks and corners each have a default bit of their own, and both must go before the
        // new roles are set, or a man would hold a role and the default side by side.
        p.set_piece_instructions &= ~(bit(roles::afk_default) | bit(roles::ac_default));
        p.set_piece_instructions |= bit(roles::afk_if_needed) | bit(roles::ac_if_needed);
        p.corner_stay_back_rank = p.free_kick_stay_back_rank = i + 1;
        p.throw_left_stay_back_rank = p.throw_right_stay_back_rank = i + 1;
    }
    PLAYER_LIST attackers(backs, back_count);
    attackers.sort(compare_attacking_set_piece);
    trace("Done back at corners");

    // 14: the rest go forward, four of them to drawn corner roles.
    bool drawn[5] = {};
    for (int32_t k = 0; k < attackers.count; ++k) {
        MATCH_PLAYER &p = *attackers.players[k];
        // The corner default is removed for everyone here and put back only in the last branch,
        // for a man whom no draw has given a corner role.
        p.set_piece_instructions &= ~(bit(roles::afk_default) | bit(roles::ac_default));
        p.set_piece_instructions |= bit(roles::afk_go_forward);
        if (k < corner_role_draws) {
            int32_t role = -1;
            for (int32_t tries = 0; tries < corner_role_tries && role < 0; ++tries) {
                const int32_t d = random(5);
                if (d >= 0 && d < 5 && !drawn[d])
                    role = d;
            }
            // Reached only when all bounded tries hit roles already taken; the lowest free one is
            // used then. At most four of the five are ever marked, so a role is always found and
            // the index below is valid.
            for (int32_t d = 0; role < 0 && d < 5; ++d)
                if (!drawn[d])
                    role = d;
            drawn[role] = true;
            p.set_piece_instructions |= bit(roles::ac_first_drawn + role);
        } else if (random(100) < p.match_long_shots) {
            p.set_piece_instructions |= bit(roles::ac_lurk);
        } else if (random(100) < p.match_crossing) {
            p.set_piece_instructions |= bit(roles::ac_short_option);
        } else if (random(20) < bias) {
            p.set_piece_instructions |= bit(roles::ac_go_forward);
        } else {
            p.set_piece_instructions |= bit(roles::ac_default);
        }
        trace("Attacking set pieces");
    }

    // 15-16: the wall, then markers and men left forward at defending free kicks.
    PLAYER_LIST wall(outfield, 0);
    wall.sort(compare_wall);
    const int32_t wall_count = std::min(group_size, wall.count);
    for (int32_t i = 0; i < wall_count; ++i) {
        give_role(*wall.players[i], roles::dfk_default, roles::dfk_wall);
        wall.players[i]->wall_rank = i;
    }
    trace("Setup Wall");
    // Begins behind the wall, so of ten outfield men five stand in it and the other five are told
    // to mark.
    PLAYER_LIST others(wall, wall_count);
    others.sort(compare_attacking_set_piece);
    for (int32_t l = 0; l < others.count; ++l) {
        MATCH_PLAYER &p = *others.players[l];
        if (l < group_size)
            give_role(p, roles::dfk_default, roles::dfk_man_mark);
        else if (!has(p, defensive_bits) && p.acceleration + bias > random(20))
            give_role(p, roles::dfk_default, roles::dfk_stay_forward);
    }
    trace("Setup remaining players");

    // 17: everyone's roles at defending corners and free kicks.
    PLAYER_LIST all(outfield, 0);
    all.sort(compare_attacking_set_piece);
    int32_t &corner_forward = set_piece_counts[set_piece_count::corner_forward];
    int32_t &free_kick_forward = set_piece_counts[set_piece_count::free_kick_forward];
    // Recounted from the men who get the role, because a side short of players may not reach the
    // planned number.
    corner_forward = free_kick_forward = 0;
    for (int32_t l = 0; l < all.count; ++l) {
        MATCH_PLAYER &p = *all.players[l];
        // With ten outfield men and F = 1, places 0 to 6 mark, 7 takes the far post, 8 the near
        // post and 9 stays forward. With nine men nobody reaches place 9 and the forward count
        // ends at 0.
        if (l < 8 - F) {
            give_role(p, roles::dc_default, roles::dc_man_mark);
        } else if (l == 8 - F) {
            give_role(p, roles::dc_default, roles::dc_far_post);
        } else if (l == 9 - F) {
            give_role(p, roles::dc_default, roles::dc_near_post);
        } else {
            give_role(p, roles::dc_default, roles::dc_stay_forward);
            ++corner_forward;
        }
        // The posts are not needed at free kicks, so the limit lies two places higher than for the
        // corner markers: with F = 2, places 0 to 7 mark and 8 and 9 stay forward.
        if (l < 10 - F) {
            give_role(p, roles::dfk_default, roles::dfk_man_mark);
        } else {
            give_role(p, roles::dfk_default, roles::dfk_stay_forward);
            ++free_kick_forward;
        }
        trace("Setup other stuff");
    }
}

void MATCH_MANAGER::count_human_roles()
{
    // The briefing leaves for a human's side before it sets the pressure figure, so it is cleared
    // here together with all counts, which the loop below raises again from zero.
    set_piece_figures[set_piece_figure::pressure] = 0;
    for (int32_t &count : set_piece_counts)
        count = 0;
    int32_t walls = 0;
    int32_t short_left = 0;
    int32_t short_right = 0;
    // The players numbered so far, for Stay Back's swap with an earlier If Needed.
    MATCH_PLAYER *numbered[squad_limit] = {};
    int32_t numbered_count = 0;
    // A Stay Back man takes the number of every earlier If Needed man numbered before him.
    const auto put_ahead = [&numbered, &numbered_count](MATCH_PLAYER &p, int32_t MATCH_PLAYER::*rank,
                                                         int32_t if_needed_bit, const uint64_t *words) {
        // Example: two If Needed men hold 1 and 2 when a Stay Back man arrives as 3. He swaps with
        // the first and has 1, the first has 3, and the second's 2 is no longer lower, so he keeps
        // it. The numbers stay distinct and the Stay Back men end up in front.
        for (int32_t i = 0; i < numbered_count; ++i) {
            MATCH_PLAYER &q = *numbered[i];
            if ((words[i] & bit(if_needed_bit)) && q.*rank >= 0 && q.*rank < p.*rank)
                std::swap(q.*rank, p.*rank);
        }
    };
    uint64_t words[squad_limit] = {};
    for (MATCH_PLAYER *player : team->squad) {
        if (!player || !player->is_on_pitch() || numbered_count >= squad_limit)
            continue;
        MATCH_PLAYER &p = *player;
        PLAYER_TACTICS slot;
        uint64_t word = 0;
        // The roles come from the tactic's slot and not from the player's own word. Without a
        // tactic, or with a slot outside its range, the word stays 0 and the man gets no rank and
        // raises no count.
        if (tactics && p.formation_slot >= 0 && p.formation_slot < TACTICS::slot_count) {
            tactics->get_player_tactics(p.formation_slot, slot);
            word = slot.set_piece_instructions;
        }
        // Either bit earns one number, and a man with both is still counted once. The rank is the
        // count after raising it, so the first man gets 1.
        if (word & (bit(roles::ac_stay_back) | bit(roles::ac_if_needed))) {
            p.corner_stay_back_rank = ++set_piece_counts[set_piece_count::corner_back];
            if (word & bit(roles::ac_stay_back))
                put_ahead(p, &MATCH_PLAYER::corner_stay_back_rank, roles::ac_if_needed, words);
        }
        if (word & (bit(roles::afk_stay_back) | bit(roles::afk_if_needed))) {
            p.free_kick_stay_back_rank = ++set_piece_counts[set_piece_count::free_kick_back];
            if (word & bit(roles::afk_stay_back))
                put_ahead(p, &MATCH_PLAYER::free_kick_stay_back_rank, roles::afk_if_needed, words);
        }
        if (word & bit(roles::throw_stay_back))
            p.throw_left_stay_back_rank = ++set_piece_counts[set_piece_count::left_throw_back];
        if (word & bit(roles::throw_stay_back + roles::right_throw_offset))
            p.throw_right_stay_back_rank = ++set_piece_counts[set_piece_count::right_throw_back];
        // Men who stay forward are only counted, not ranked; the opposing manager reads these two
        // numbers in get_forwards_left_up.
        if (word & bit(roles::dc_stay_forward))
            ++set_piece_counts[set_piece_count::corner_forward];
        if (word & bit(roles::dfk_stay_forward))
            ++set_piece_counts[set_piece_count::free_kick_forward];
        if (word & bit(roles::dfk_wall))
            p.wall_rank = ++walls;
        // The short men and the wall are numbered with local counters, so only the ranks outlive
        // this call, unlike the men back, whose totals are kept as well.
        if (word & bit(roles::throw_come_short))
            p.throw_left_come_short_rank = ++short_left;
        if (word & bit(roles::throw_come_short + roles::right_throw_offset))
            p.throw_right_come_short_rank = ++short_right;
        // Both arrays share one index, and the man is entered only after his own swaps, so
        // put_ahead compares him with earlier men and never with himself.
        words[numbered_count] = word;
        numbered[numbered_count++] = player;
    }
    for (MATCH_PLAYER *player : team->squad)
        if (player && player->is_on_pitch())
            player->take_slot_position();
}
