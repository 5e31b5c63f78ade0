/*
 * Holds one side of a match: its manager, physio and players, the kit, runs and links copied from
 * its team record, and the orders that rank its men by nearness to the ball. A side is first given
 * its persons and record by setup, then reset by prepare_kick_off, which fills the squad list that
 * the later loops walk. During play update_order rebuilds the rankings from the men's positions,
 * and the lookups answer from its last result. Packing and unpacking carry the side through a
 * stream in one fixed field order.
 */
#include "match/match_team.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/relationship.h"
#include "foundation/debug_trace.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_physio.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"

#include <new>
#include <utility>

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t blues[] = {0xFF002060u, 0xFF002080u, 0xFF0030A0u, 0xFF0050D0u,
                              0xFF60C0FFu, 0xFF001040u, 0xFF102060u};
constexpr uint32_t reds[] = {0xFFE00000u, 0xFFB00000u, 0xFF901000u};

// How far the reference point of the order looks ahead along the ball's plot.
constexpr int32_t order_look_ahead = 8;
// The rank of a player the order leaves out.
constexpr uint8_t unranked = 100;

void trace_player_setup(const MATCH_PLAYER &player)
{
    // Every player of every match passes here: the text is made only for a kept trace.
    if (!is_debug_trace_on())
        return;
    RAW_STRING text("Setup ");
    text.append(player.name);
    debug_trace(text);
}

} // namespace

// Compares whole values with the list, so a shade that differs by one step does not count as blue.
bool is_blue_colour(COLOUR colour)
{
    for (const uint32_t blue : blues)
        if (colour.get_value() == blue)
            return true;
    return false;
}

bool is_red_colour(COLOUR colour)
{
    for (const uint32_t red : reds)
        if (colour.get_value() == red)
            return true;
    return false;
}

MATCH_TEAM::~MATCH_TEAM()
{
    delete_persons();
}

// The side owns its manager, physio and the men in players. The squad, the ball order, the takers
// and the single player pointers only refer to those men, so they are all cleared here; otherwise
// they would point at deleted players.
void MATCH_TEAM::delete_persons()
{
    delete manager;
    manager = nullptr;
    delete physio;
    physio = nullptr;
    // Walks by reference, so that the null is written into the table itself.
    for (MATCH_PLAYER *&player : players) {
        delete player;
        player = nullptr;
    }
    for (MATCH_PLAYER *&entry : squad)
        entry = nullptr;
    squad_size = 0;
    for (MATCH_PLAYER *&entry : ball_order_list)
        entry = nullptr;
    ball_order_count = 0;
    deepest_player = most_advanced_player = nearest_chaser = designated_player = nullptr;
    for (MATCH_PLAYER *&taker : shoot_out_takers)
        taker = nullptr;
    shoot_out_taker_count = 0;
}

// Expects the old persons to be deleted already, since it overwrites the pointers. When memory
// runs out it returns false and keeps what it has made so far; delete_persons frees that later.
bool MATCH_TEAM::create_persons()
{
    manager = new (std::nothrow) MATCH_MANAGER;
    if (!manager)
        return false;
    physio = new (std::nothrow) MATCH_PHYSIO;
    if (!physio)
        return false;
    for (MATCH_PLAYER *&player : players) {
        player = new (std::nothrow) MATCH_PLAYER;
        if (!player)
            return false;
    }
    return true;
}

// Binds the side to a match and a team record. Both sides must already stand in the match's teams,
// as the side finds its own index and its opponent there. Without a record the ids become -1 and
// the names stay empty.
bool MATCH_TEAM::setup(MATCH *new_match, TEAM_BASE *team_record, bool at_home_ground)
{
    delete_persons();
    if (!create_persons())
        return false;
    match = new_match;
    at_home = at_home_ground ? 1 : 0;
    team = team_record;
    // This is the side's index in the match, 0 or 1, and is separate from at_home, which the
    // caller decides. The opponent is then at 1 - is_away.
    is_away = match->teams[0] != this ? 1 : 0;
    other_side = match->teams[1 - is_away];
    team_id = team_record ? team_record->get_unique_id() : -1;
    const NATION *nation = team_record ? team_record->get_nation() : nullptr;
    nation_id = nation ? nation->get_unique_id() : -1;
    // Cleared first, so that a side set up again without a record does not keep its earlier names.
    long_name.assign_text("");
    short_name.assign_text("");
    if (team_record) {
        team_record->get_text(long_name, "long");
        team_record->get_text(short_name, "short-notype");
    }

    TEAM_CONTAINER *owner = team_record ? team_record->get_owner() : nullptr;
    persons_ready = 1;
    set_up_runs(team_record, match->competition);
    if (team_record)
        take_kit(*team_record);

    // The links to the two sides are set before the manager's own setup runs, so they are in place
    // if it needs them; the physio is handled the same way.
    manager->team = this;
    manager->opposition = other_side;
    manager->setup(match, owner ? owner->get_manager() : nullptr);
    physio->team = this;
    physio->opposition = other_side;
    physio->setup(match);

    if (team_record)
        copy_links(*team_record);
    else
        link_count = 0;
    spare_byte = 10;
    return true;
}

void MATCH_TEAM::set_up_runs(TEAM_BASE *team_record, ACTUAL_COMP *competition)
{
    // Zero stands for every case without figures: no competition, a record that is not a TEAM, or
    // no entry in the statistics.
    losing_run = winning_run = winless_run = unbeaten_run = 0;
    auto *side = dynamic_cast<TEAM *>(team_record);
    COMP_STATS *stats = competition && side ? competition->get_comp_stats_for(side) : nullptr;
    if (!stats)
        return;
    // The record plays in the competition under its own entry, else under its club's or
    // nation's first team.
    TEAM_COMP_STATS *entry = stats->get_team_stats(side, false);
    // The lookup under the first team is a fallback only; a side with its own entry never takes
    // the first team's runs.
    if (!entry) {
        TEAM_CONTAINER *owner = side->get_owner();
        auto *first = owner ? dynamic_cast<TEAM *>(owner->get_team_of_kind(TEAM_BASE::first_team)) : nullptr;
        entry = first ? stats->get_team_stats(first, false) : nullptr;
    }
    if (!entry)
        return;
    losing_run = entry->get_losing_run().length;
    winning_run = entry->get_winning_run().length;
    winless_run = entry->get_winless_run().length;
    unbeaten_run = entry->get_unbeaten_run().length;
}

void MATCH_TEAM::take_kit(const TEAM_BASE &team_record)
{
    kit_foreground = COLOUR(team_record.get_foreground_colour(0));
    kit_background = COLOUR(team_record.get_background_colour(0));
    kit_trim = COLOUR(team_record.get_trim_colour(0));
    // A foreground that would not read on the shirt turns white; a trim that matched
    // either colour takes the old foreground.
    const bool unreadable = (is_blue_colour(kit_foreground) && kit_background.get_value() == black) ||
                            (is_blue_colour(kit_background) && kit_foreground.get_value() == black) ||
                            (is_blue_colour(kit_background) && is_red_colour(kit_foreground)) ||
                            (is_red_colour(kit_background) && is_blue_colour(kit_foreground));
    if (!unreadable)
        return;
    // Must come before the foreground turns white, as the trim takes the old colour. A red
    // foreground on a blue shirt with blue trim ends as a white foreground with red trim.
    if (kit_trim == kit_background || kit_trim == kit_foreground)
        kit_trim = kit_foreground;
    kit_foreground = COLOUR(white);
}

// Copies at most link_limit links from the club or nation that owns the team; of 60 links the
// first 50 are kept.
void MATCH_TEAM::copy_links(const TEAM_BASE &team_record)
{
    TEAM_CONTAINER *owner = team_record.get_owner();
    int32_t n = 0;
    const int32_t count = owner ? owner->get_link_count() : 0;
    for (; n < count && n < link_limit; ++n) {
        // The entry is emptied before the checks, so a link without a target leaves a blank one.
        // Entry n therefore always matches the owner's link n, and blanks are included in the
        // count.
        links[n] = TEAM_LINK();
        const RELATIONSHIP *link = owner->get_link(n);
        if (!link || link->target_type == 0)
            continue;
        links[n].kind = link->kind;
        links[n].target_kind = link->target_type;
        links[n].level = static_cast<uint8_t>(link->level);
        links[n].extra = link->extra;
        // A typed link whose target is gone keeps its kind and level but gets the id -1.
        links[n].target_id = link->target ? link->target->get_unique_id() : -1;
    }
    link_count = static_cast<uint8_t>(n);
}

// The number of slots in use: the match's list size, cut to the size of the table, and 0 without a
// match.
int32_t MATCH_TEAM::get_player_slot_count() const
{
    const int32_t size = match ? match->list_size : 0;
    return size < player_slots ? size : player_slots;
}

// The slot must hold a player. The squad is indexed by slot while its size counts men, and the
// later loops stop at that size, so the men have to fill the slots from 0 upwards.
void MATCH_TEAM::add_to_squad(int32_t slot, bool home)
{
    MATCH_PLAYER *player = players[slot];
    squad[slot] = player;
    ++squad_size;
    player->setup_for_match(match, static_cast<uint8_t>(slot), home);
    trace_player_setup(*player);
}

// Clears all that belongs to one match and sets every man up again. It keeps the persons made by
// setup, so it can run without creating them anew.
void MATCH_TEAM::prepare_kick_off(MATCH *new_match)
{
    match = new_match;
    is_away = match->teams[0] != this ? 1 : 0;
    other_side = match->teams[1 - is_away];
    const bool home = is_away == 0;

    players_on_pitch = 11;
    designated_player = nullptr;
    nearest_chaser = nullptr;
    chaser_count = 0;
    in_possession = 0;
    incident_flag = 0;
    for (MATCH_PLAYER *&taker : shoot_out_takers)
        taker = nullptr;
    shoot_out_taker_count = 0;
    next_shoot_out_taker = 0;
    for (GOAL_LOG_ENTRY &entry : goal_log)
        entry = GOAL_LOG_ENTRY();
    for (uint8_t &goals_then : period_goals)
        goals_then = 255;
    shoot_out_kicks_left = 5;

    debug_trace("Setup Team Basics");
    // Comes before the players, because the captain's slot is read from the manager below.
    if (manager)
        manager->prepare_for_match(match, home);
    debug_trace("Setup Team Manager");
    if (physio)
        physio->prepare_for_match(match, home);
    debug_trace("Setup Team Physio");

    squad_size = 0;
    for (MATCH_PLAYER *&entry : squad)
        entry = nullptr;
    const int32_t slots = get_player_slot_count();
    // The captain is set up first: the others' set-up reads his values.
    const int32_t captain = manager ? manager->captain_slot : -1;
    // A slot outside the list or without a player means that there is no captain, and the men are
    // simply taken in slot order.
    const bool has_captain = captain >= 0 && captain < slots && players[captain];
    if (has_captain)
        add_to_squad(captain, home);
    // The captain is skipped here, or he would be set up and counted twice. With the captain in
    // slot 7 the order is 7, 0, 1 and so on to 6, then 8.
    for (int32_t slot = 0; slot < slots; ++slot)
        if (players[slot] && !(has_captain && slot == captain))
            add_to_squad(slot, home);

    deepest_player = most_advanced_player = nullptr;
    forward_count = 0;
    goal_side_count = 0;
    for (MATCH_PLAYER *&entry : ball_order_list)
        entry = nullptr;
    ball_order_count = 0;
    rating_total = 0;
    pressure_count = 0;
    defensive_line_y = 0;
    last_loss_tick = -1;
    set_piece_wall_value = 0;

    // Side 0 and side 1 each have their own block of statistics; the pointer is null when the
    // match keeps none.
    team_stats = match->stats ? &match->stats->sides[is_away] : nullptr;
    // Runs after the squad is filled, since there must be men to place.
    if (!match->is_quick_simulation()) {
        place_for_kick_off();
        debug_trace("Moved players to kick off pos");
    }
    for (int32_t &strength : quick_strengths)
        strength = 0;
    quick_strength = 0;
}

// The side that attacks towards high y has its own goal at y 0.
bool MATCH_TEAM::defends_low_end() const
{
    return match && match->attacking_high_team == this;
}

// Rebuilds what the side knows about its men's places: the deepest and the furthest forward, the
// defensive line, the order of nearness to the ball and the chasers. One pass over the squad
// gathers the men, a sort orders them, and a last pass numbers them, so the stages cannot be
// swapped.
void MATCH_TEAM::update_order()
{
    if (!match)
        return;
    deepest_player = most_advanced_player = nullptr;
    forward_count = 0;
    goal_side_count = 0;

    // The ball's present spot is the reference, unless the ball is moving on a plot and nobody is
    // holding it.
    int32_t reference_x = match->ball_x;
    int32_t reference_y = match->ball_y;
    const MATCH_BALL *ball = match->balls[0];
    const MATCH_PLAYER *holder = match->ball_player;
    const bool shielded = holder && holder->is_holding_ball();
    if (ball && match->now <= ball->get_plot_end_tick() && !shielded) {
        // Looks 8 ticks ahead but not past the end of the plot: at tick 100 a plot ending at 200
        // is read at 108, and one ending at 105 is read at 105.
        int32_t tick = match->now + order_look_ahead;
        if (tick > ball->get_plot_end_tick())
            tick = ball->get_plot_end_tick();
        int32_t height = 0;
        int32_t pace = 0;
        ball->get_position_at(reference_x, reference_y, height, pace, tick);
    }

    const bool low_end = defends_low_end();
    const bool old_treatment_rule = match->data_version < treatment_skip_version;
    int32_t line_sum = 0;
    int32_t defenders = 0;
    ball_order_count = 0;
    // Each man's distance to the reference point, by his place in the order. His own
    // ball distance stays his distance to the ball itself.
    int32_t order_distance[pitch_places] = {};
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch())
            continue;
        const bool being_treated = player->current.action == player_actions::get_treatment_off_field;
        // Under the older data versions a man being treated still counts towards the line, the
        // forwards and the deepest man, though he gets no place in the order.
        if (being_treated && !old_treatment_rule)
            continue;
        // A reference into the match's table: the first goalkeeper met fills an empty entry, and
        // one already chosen is left alone.
        MATCH_PLAYER *&keeper = match->goalkeepers[is_away];
        if (!keeper && player->is_goalkeeper())
            keeper = player;
        const int32_t reference_distance = get_distance(player->x, player->y, reference_x, reference_y);
        const uint16_t flags = player->position_flags;
        // Needs bit 0x4, must lack bit 0x2, and needs at least one of the three bits in 0x700.
        const bool line_defender = (flags & 0x4) && !(flags & 0x2) && (flags & 0x700);
        if (line_defender && player->is_in_own_half()) {
            // The line is the average y of these men: at 200, 240 and 250 it is 690 / 3 = 230. If
            // there are none, the deepest outfield player gives it.
            line_sum += player->y;
            ++defenders;
        }
        if (being_treated) {
            player->ball_order = unranked;
        } else if (ball_order_count < pitch_places) {
            order_distance[ball_order_count] = reference_distance;
            ball_order_list[ball_order_count++] = player;
            // Only a provisional place in squad order; the numbering after the sort replaces it.
            player->ball_order = static_cast<uint8_t>(ball_order_count);
        }
        // From here on only outfield players count, or the goalkeeper would nearly always be the
        // deepest man.
        if (player->is_goalkeeper())
            continue;
        if (player->forward_flag)
            ++forward_count;
        if (player->goal_side)
            ++goal_side_count;
        // For the side defending the low end a smaller y is deeper, so y 120 beats y 300; for the
        // other side it is the reverse. The comparison is strict, so of two level men the first in
        // the squad is kept.
        const bool deeper = !deepest_player || (low_end ? player->y < deepest_player->y : player->y > deepest_player->y);
        if (deeper)
            deepest_player = player;
        const bool further = !most_advanced_player ||
                             (low_end ? player->y > most_advanced_player->y : player->y < most_advanced_player->y);
        if (further)
            most_advanced_player = player;
    }
    // With no outfield player left the line stays where it was.
    if (defenders > 0)
        defensive_line_y = line_sum / defenders;
    else if (deepest_player)
        defensive_line_y = deepest_player->y;

    // The player on the ball leads the order; the rest are sorted after him.
    int32_t start = 0;
    // Searches only when the man on the ball belongs to this side.
    for (int32_t i = 0; i < ball_order_count && match->ball_player && match->ball_player->team == this; ++i)
        if (ball_order_list[i] == match->ball_player) {
            ball_order_list[i] = ball_order_list[0];
            ball_order_list[0] = match->ball_player;
            // The distances move with the men, because the sort reads both arrays by the same
            // index.
            std::swap(order_distance[i], order_distance[0]);
            // Fences off the first place, so the sort cannot move the man on the ball even when
            // team-mates are nearer to the reference point.
            start = 1;
            break;
        }
    // Each man moves back past only those strictly further than him, so players at equal
    // distances keep their squad order.
    for (int32_t i = start + 1; i < ball_order_count; ++i) {
        // An insertion sort. Distances 30, 10, 20 become 10, 30, 20 and then 10, 20, 30; if the
        // man at 30 has the ball, he stays first and the others follow as 10, 20.
        MATCH_PLAYER *const moved = ball_order_list[i];
        const int32_t moved_distance = order_distance[i];
        int32_t at = i;
        for (; at > start && order_distance[at - 1] > moved_distance; --at) {
            ball_order_list[at] = ball_order_list[at - 1];
            order_distance[at] = order_distance[at - 1];
        }
        ball_order_list[at] = moved;
        order_distance[at] = moved_distance;
    }

    nearest_chaser = nullptr;
    chaser_count = 0;
    for (int32_t i = 0; i < ball_order_count; ++i) {
        MATCH_PLAYER *player = ball_order_list[i];
        // Places count from 1, so the man at index 0 gets place 1.
        player->ball_order = static_cast<uint8_t>(i + 1);
        if (player->chase_flag && !player->is_goalkeeper()) {
            // Chasers are numbered 1, 2, 3 in the sorted order, which makes the first one met the
            // nearest. Goalkeepers are left out even with the flag set.
            player->chaser_number = static_cast<uint8_t>(++chaser_count);
            if (!nearest_chaser)
                nearest_chaser = player;
        } else {
            player->chaser_number = unranked;
        }
    }
    // Runs last because it reads the finished order. When the ball is loose or with this side it
    // gets null and only clears the old places.
    rank_by_nearness_to(holder && holder->team != this ? holder : nullptr);
}

void MATCH_TEAM::rank_by_nearness_to(const MATCH_PLAYER *man)
{
    // Each man's place in the side's order of nearness to the opponent on the ball: the
    // first of them is the one to go to him. Men at equal distances keep their squad order;
    // with nobody of theirs on the ball, or for a man out of the order, it is unset.
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i])
            squad[i]->ball_player_order = 255;
    if (!man)
        return;
    int32_t distance[pitch_places] = {};
    for (int32_t i = 0; i < ball_order_count; ++i)
        distance[i] = get_distance(ball_order_list[i]->x, ball_order_list[i]->y, man->x, man->y);
    // Counts for each man how many come before him and leaves the ball order untouched. Distances
    // 50, 30, 30 for squad entries 0, 1 and 2 give the places 3, 1 and 2.
    for (int32_t i = 0; i < ball_order_count; ++i) {
        MATCH_PLAYER *player = ball_order_list[i];
        int32_t place = 1;
        for (int32_t j = 0; j < ball_order_count; ++j) {
            const MATCH_PLAYER *other = ball_order_list[j];
            if (distance[j] < distance[i] ||
                (distance[j] == distance[i] && other->team_list_index < player->team_list_index))
                ++place;
        }
        player->ball_player_order = static_cast<uint8_t>(place);
    }
}

// Answers from the last update_order without measuring again. When this side has the ball, the
// first in the order is the man on it, not necessarily the closest to its reference point.
MATCH_PLAYER *MATCH_TEAM::get_nearest_player(bool chaser_wanted) const
{
    if (chaser_wanted)
        return nearest_chaser;
    return ball_order_count > 0 ? ball_order_list[0] : nullptr;
}

MATCH_LINESMAN *MATCH_TEAM::get_linesman() const
{
    if (!match)
        return nullptr;
    // The linesman is chosen by the end this side defends, so the answer changes when the sides
    // change ends.
    return match->linesmen[defends_low_end() ? 1 : 0];
}

// Returns the level of the first link of that kind to the figure. A result of 0 also means no such
// link or no figure.
int32_t MATCH_TEAM::get_link_level(uint8_t kind, const MATCH_PERSON *figure) const
{
    if (!figure)
        return 0;
    for (int32_t i = 0; i < link_count && i < link_limit; ++i)
        if (links[i].kind == kind && links[i].target_id == figure->person_id)
            return links[i].level;
    return 0;
}

int32_t MATCH_TEAM::get_favoured_level(const MATCH_PERSON *figure) const
{
    return get_link_level(1, figure);
}

int32_t MATCH_TEAM::get_disliked_level(const MATCH_PERSON *figure) const
{
    return get_link_level(2, figure);
}

// Without a stadium the middle of the standard pitch width is used.
int32_t MATCH_TEAM::get_centre_x() const
{
    return match && match->stadium ? match->stadium->centre_x : MATCH_STADIUM::pitch_width / 2;
}

// The opposite end to the one it defends: the full length for the side defending y 0, and 0 for
// the other.
int32_t MATCH_TEAM::get_attacked_goal_y() const
{
    const int32_t length = match && match->stadium ? match->stadium->length : MATCH_STADIUM::pitch_length;
    return defends_low_end() ? length : 0;
}

// Negative slots are refused first, so men who hold no slot are never found through one. The
// search covers the whole squad and does not ask whether the man is on the pitch.
MATCH_PLAYER *MATCH_TEAM::find_player_in_slot(int32_t tactic_slot) const
{
    if (tactic_slot < 0 || tactic_slot >= pitch_places)
        return nullptr;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->formation_slot == tactic_slot)
            return squad[i];
    return nullptr;
}

// Either of the two bits 0x4 and 0x8 is enough.
bool MATCH_TEAM::counts_away_goals() const
{
    return match && (match->rule_flags & 0xC) != 0;
}

// Folds the position and direction of every man in the squad, on the pitch or not, into one
// number, so two copies of a match can be compared cheaply. A man at x 300, y 200 facing 90 adds
// 300 ^ 200 ^ 90 = 446. Different numbers prove a difference; equal ones do not prove that the
// positions agree.
int32_t MATCH_TEAM::get_position_checksum() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (const MATCH_PLAYER *player = squad[i])
            sum ^= player->x ^ player->y ^ player->direction;
    return sum;
}

// Compares the men by their own estimate of the distance to the spot within the given ticks, not
// by the plain distance. The man taking a set piece is passed over, and null means that nobody
// qualifies.
MATCH_PLAYER *MATCH_TEAM::find_player_nearest_to(int32_t spot_x, int32_t spot_y, int32_t ticks) const
{
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    const MATCH_PLAYER *excluded = match ? match->set_piece_taker : nullptr;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch() || player->is_doing_action_479() || player == excluded)
            continue;
        const int32_t distance = player->estimate_reach_distance(spot_x, spot_y, ticks);
        // The first candidate is taken whatever his distance, so best needs no large starting
        // value. On a tie the earlier man in the squad stays.
        if (!nearest || distance < best) {
            nearest = player;
            best = distance;
        }
    }
    return nearest;
}

// Measures from where each man's plot puts him at the given tick, not from where he stands now.
// The man on the ball is left out, so the result is somebody else.
MATCH_PLAYER *MATCH_TEAM::nearest_player_to_point_at(int32_t spot_x, int32_t spot_y, int32_t tick) const
{
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    const MATCH_PLAYER *holder = match ? match->ball_player : nullptr;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch() || player->is_doing_action_479() || player == holder)
            continue;
        // The values start from the man's present state, and the plot is then asked for the given
        // tick.
        int32_t at_x = player->x, at_y = player->y, at_speed = 0, exertion = 0;
        uint8_t code = 0;
        int16_t facing = player->direction;
        player->get_plot_state(at_x, at_y, code, facing, at_speed, exertion, tick);
        const int32_t distance = get_distance(at_x, at_y, spot_x, spot_y);
        if (!nearest || distance < best) {
            nearest = player;
            best = distance;
        }
    }
    return nearest;
}

// Finds the man whose meeting point with the ball lies nearest the spot; how far he has to run to
// it plays no part.
MATCH_PLAYER *MATCH_TEAM::find_player_to_intercept(int32_t spot_x, int32_t spot_y,
                                                   int32_t *distance_out) const
{
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    const MATCH_PLAYER *excluded = match ? match->set_piece_taker : nullptr;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch() || player->is_doing_action_479() || player == excluded)
            continue;
        int32_t meet_x = 0;
        int32_t meet_y = 0;
        int32_t meet_height = 0;
        // A result of -1 means that he cannot meet the ball, so he is no candidate.
        if (player->find_interception_point(meet_x, meet_y, meet_height, MATCH_PLAYER::dead_ball_meeting_flags) == -1)
            continue;
        const int32_t distance = get_distance(meet_x, meet_y, spot_x, spot_y);
        if (!nearest || distance < best) {
            nearest = player;
            best = distance;
        }
    }
    // The distance is written only when a man was found; otherwise the caller's value stays as it
    // was.
    if (nearest && distance_out)
        *distance_out = best;
    return nearest;
}

// Estimates where across the pitch the side's attack is centred. Men close to their own goal are
// ignored, as they say little about it.
int32_t MATCH_TEAM::get_attack_centre_x() const
{
    const int32_t centre = get_centre_x();
    const int32_t length = match && match->stadium ? match->stadium->length : MATCH_STADIUM::pitch_length;
    const bool low_end = defends_low_end();
    int32_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        const MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch())
            continue;
        // The same depth is cut off at either end: on a length of 1200, y 0 to 449 for the side at
        // the low end and y 750 upwards for the other.
        const bool near_own_goal = low_end ? player->y < 450 : player->y > length - 451;
        if (near_own_goal)
            continue;
        // Uses the point halfway between where he is and where his path ends: x 300 and end 500
        // count as 400.
        sum += (player->x + player->end_x) / 2;
        ++count;
    }
    if (count == 0)
        return centre;
    // Draws the average halfway back to the middle: an average of 500 with the centre at 400 gives
    // 450.
    return (sum / count + centre) / 2;
}

// This loop and those like it below touch only men on the pitch; the bench and those who have gone
// off keep their state.
void MATCH_TEAM::prepare_players_all()
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->prepare_for_kick_off();
}

void MATCH_TEAM::set_attack_direction_all()
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->update_attack_direction();
}

void MATCH_TEAM::update_reference_all()
{
    // Read once, so every man is updated against the same ball position.
    const int32_t ball_y = match ? match->ball_y : 0;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->periodic_upkeep(ball_y);
}

void MATCH_TEAM::refresh_positions_all()
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->refresh_position_flags();
}

void MATCH_TEAM::recover_condition_all(int32_t ticks, bool book)
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->recover_condition(ticks, book);
}

void MATCH_TEAM::change_ratings_all(int32_t value)
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch())
            squad[i]->add_rating(value);
}

void MATCH_TEAM::refresh_players()
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i] && squad[i]->is_on_pitch()) {
            // Each man moves first, so that his zone cell is worked out from the new position.
            squad[i]->move_step();
            squad[i]->update_zone_cell();
        }
}

// Gives the full change to one man and weaker shares to the rest. A value of 80 changes the
// subject by 80, team-mates on the pitch by 80 / 2 + 50 = 90 and the others by 80 / 6 + 83 = 96.
// With a null subject nobody gets the full value.
void MATCH_TEAM::spread_percentage(int32_t value, const MATCH_PLAYER *subject)
{
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player)
            continue;
        if (player == subject)
            player->change_figure_percentage(value);
        else if (player->is_on_pitch())
            player->change_figure_percentage(value / 2 + 50);
        else
            player->change_figure_percentage(value / 6 + 83);
    }
}

// Covers the whole squad, including men off the pitch, so that no incident or covering job is left
// over.
void MATCH_TEAM::clear_player_states()
{
    designated_player = nullptr;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i)
        if (squad[i]) {
            squad[i]->reset_incident();
            squad[i]->clear_incident();
            // A man doing a team-mate's job goes back to his own position and man.
            squad[i]->release_cover();
        }
}

// Writes the side in the exact order in which unpack reads it; the stream has no field names, so a
// field added or moved here must change there too. It stops at the first failed write.
bool MATCH_TEAM::pack(DATA_STREAM &stream) const
{
    if (!manager || !physio || !DATABASE::write_team_reference(team, stream, 2, false) || !manager->pack(stream) ||
        !stream.write_char(static_cast<uint8_t>(carried_goals)) || !stream.write_long(fixture_side_value) ||
        !stream.write_char(national_side) || !physio->pack(stream))
        return false;
    // The background goes before the foreground, and unpack lists its colours in the same order.
    const COLOUR colours[6] = {kit_background, kit_foreground, kit_trim, second_colours[0], second_colours[1],
                               spare_colour};
    for (const COLOUR &colour : colours)
        if (!colour.write(stream))
            return false;
    if (!long_name.pack(stream) || !short_name.pack(stream) || !stream.write_short(reputation) ||
        !stream.write_char(at_home) || !stream.write_long(nation_id) || !stream.write_char(persons_ready) ||
        !stream.write_char(static_cast<uint8_t>(rivalry)) || !stream.write_long(losing_run) ||
        !stream.write_long(winning_run) || !stream.write_long(winless_run) || !stream.write_long(unbeaten_run) ||
        !stream.write_char(link_count))
        return false;
    for (int32_t i = 0; i < link_count && i < link_limit; ++i) {
        const TEAM_LINK &link = links[i];
        if (!stream.write_char(link.extra) || !stream.write_char(link.level) || !stream.write_char(link.target_kind) ||
            !stream.write_char(link.kind) || !stream.write_long(link.target_id))
            return false;
    }
    // The number of players is not written. Both ends take it from their match's list size, which
    // must therefore agree before a side is unpacked.
    const int32_t slots = get_player_slot_count();
    for (int32_t slot = 0; slot < slots; ++slot)
        if (!players[slot] || !players[slot]->pack(stream))
            return false;
    return stream.write_char(spare_byte) && stream.write_long(team_id);
}

// Reads back what pack wrote. The match must be set beforehand, since without it no player slots
// are read. A false result leaves the side partly overwritten, so the caller cannot go on using it
// as it was before.
bool MATCH_TEAM::unpack(DATA_STREAM &stream)
{
    if (!manager || !physio) {
        delete_persons();
        if (!create_persons())
            return false;
        // Persons made here have not been through setup, so their links to the side and the match
        // are set by hand.
        manager->team = this;
        manager->match = match;
        physio->team = this;
        physio->match = match;
    }
    DATABASE *database = get_database();
    if (!database || !database->read_team_reference(team, stream) || !manager->unpack(stream) ||
        !stream.read_char(carried_goals) || !stream.read_long(fixture_side_value) ||
        !stream.read_char(national_side) || !physio->unpack(stream))
        return false;
    COLOUR *const colours[6] = {&kit_background,    &kit_foreground,    &kit_trim,
                                &second_colours[0], &second_colours[1], &spare_colour};
    for (COLOUR *colour : colours)
        if (!colour->read(stream))
            return false;
    // Read into a local first, so that link_count never holds a number larger than the table.
    uint8_t count = 0;
    if (!long_name.unpack(stream) || !short_name.unpack(stream) || !stream.read_short(reputation) ||
        !stream.read_char(at_home) || !stream.read_long(nation_id) || !stream.read_char(persons_ready) ||
        !stream.read_char(rivalry) || !stream.read_long(losing_run) || !stream.read_long(winning_run) ||
        !stream.read_long(winless_run) || !stream.read_long(unbeaten_run) || !stream.read_char(count))
        return false;
    // The table holds fifty links; a longer list is a damaged stream.
    if (count > link_limit)
        return false;
    link_count = count;
    for (int32_t i = 0; i < link_count; ++i) {
        TEAM_LINK &link = links[i];
        if (!stream.read_char(link.extra) || !stream.read_char(link.level) || !stream.read_char(link.target_kind) ||
            !stream.read_char(link.kind) || !stream.read_long(link.target_id))
            return false;
    }
    // Depends on the match's list size, as in pack; a different size would shift every read after
    // this point.
    const int32_t slots = get_player_slot_count();
    for (int32_t slot = 0; slot < slots; ++slot)
        if (!players[slot]->unpack(stream))
            return false;
    return stream.read_char(spare_byte) && stream.read_long(team_id);
}
