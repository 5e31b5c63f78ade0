/*
 * Carries one squad member through a match, from the database person to the figures the simulation
 * plays with. setup_from_person copies the lasting figures, or unpack reads them back from a
 * stream, and setup_for_match then resets the passing state and derives the playing terms from
 * them, so it has to come after one of the two. Relationships, influence, venue and tactical
 * orders are each worked out by a helper that reads what earlier steps left in the members. The
 * smaller methods answer questions about him, keep the links between players consistent at both
 * ends and hand his events to the match's handler.
 */
#include "match/match_player.h"

#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_stadium.h"
#include "match/player_tactics.h"
#include "match/tactics.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Team codes whose sides keep no season figures for the match screen.
constexpr int32_t codes_without_figures[] = {1, 3, 9, 10, 14, 15, 16};
// Marks a figure that was never taken. It is also the lower bound of the clamp in unpack, so the
// mark survives saving and reading.
constexpr int32_t unknown_figure = -1000;
// More than any career's appearances or goals, small enough that sums of a few stay in 32
// bits.
constexpr int32_t most_figure = 100000;
// What a captain named by a human adds to his captaincy score.
constexpr int32_t named_captain_score = 10000000;
// On the scale of marks out of 10, so 65 in the tenths that average_rating holds. The get_stat
// calls here pass it for counts such as goals too.
constexpr double default_rating = 6.5;

} // namespace

// Runs before writing and after reading. It is const so that pack can call it, which means
// playing_data has to be changeable from a const method.
void MATCH_PLAYER::repair_ratings() const
{
    // A rating the position tests cannot read is taken as the lowest real one.
    for (int32_t item = playing_items::goalkeeper; item <= playing_items::central; ++item) {
        // Held as a signed byte, so a stored 200 shows as -56 and becomes 1. Both 0 and 20 pass
        // unchanged, and an empty place therefore keeps its zeros.
        const int8_t rating = playing_data.get_item(item);
        if (rating < 0 || rating > 20)
            playing_data.set_item(item, 1);
    }
}

// Writes untagged fields in a fixed order that unpack has to mirror item for item. The first
// failed write ends the save with false and leaves the stream partly written.
bool MATCH_PLAYER::pack(DATA_STREAM &stream) const
{
    repair_ratings();
    if (!playing_data.pack(stream) || !stream.write_char(team_list_index))
        return false;
    // A field added here needs the same position in the matching array of unpack, and a version
    // test like the one for international_caps if older files are still to be read.
    const int16_t shorts[8] = {condition,           match_fitness,   third_fitness_value, world_reputation,
                               national_reputation, local_reputation, current_ability,    potential_ability};
    for (const int16_t value : shorts)
        if (!stream.write_short(value))
            return false;
    if (!stream.write_char(confidence))
        return false;
    const int32_t longs[5] = {judged_potential, judged_ability, shirt_number, average_rating, recent_form_rating};
    for (const int32_t value : longs)
        if (!stream.write_long(value))
            return false;
    // squad_status and contract_extra_byte may be negative. The casts keep their bits, so -1
    // leaves as byte 255 and -50 as 206.
    if (!stream.write_unsigned_short(position_flags) || !stream.write_unsigned_short(alt_position_flags) ||
        !stream.write_char(is_real_player) || !stream.write_char(static_cast<uint8_t>(squad_status)) ||
        !stream.write_long(match_influence) || !stream.write_long(captaincy_score) ||
        !stream.write_short(contract_happiness) || !stream.write_short(days_since_joined) ||
        !stream.write_short(contract_days) || !stream.write_char(static_cast<uint8_t>(contract_extra_byte)) ||
        !stream.write_char(spare_flag_a) || !stream.write_char(spare_flag_b) || !stream.write_long(spare_value_a) ||
        !stream.write_long(spare_value_b) || !stream.write_char(spare_flag_c) || !stream.write_char(person_flag_byte))
        return false;
    const int32_t totals[8] = {club_total_1,     club_total_0, club_total_3, club_total_4,
                               club_appearances, club_total_5, statistic_2,  statistic_29};
    for (const int32_t value : totals)
        if (!stream.write_long(value))
            return false;
    // The unsigned 64-bit reasons travel as a signed value, and the cast back in unpack restores
    // the same bits.
    if (!stream.write_short(listed_value) || !stream.write_int64(static_cast<int64_t>(unhappiness_reasons)))
        return false;
    // An older stream must not receive the caps: its reader does not expect them and would take
    // everything after them from the wrong position.
    if (MATCH::get_stream_version(stream) >= MATCH::first_version_with_norm &&
        !stream.write_long(international_caps))
        return false;
    return MATCH_PERSON::pack(stream);
}

// Reads what pack wrote, then bounds the figures that later arithmetic leans on. After a false
// return the player is only partly filled and not fit for play.
bool MATCH_PLAYER::unpack(DATA_STREAM &stream)
{
    if (!playing_data.unpack(stream))
        return false;
    repair_ratings();
    if (!stream.read_char(team_list_index))
        return false;
    // The squad place indexes his per-team-mate tables.
    if (team_list_index >= squad_places) {
        report_error(true, "MATCH_PLAYER::unpack() - The squad place is out of range.", 0);
        return false;
    }
    // Pointers let one loop fill scattered members. Their order is that of the array in pack, and
    // a swap would exchange two figures without any read failing.
    int16_t *const shorts[8] = {&condition,           &match_fitness,    &third_fitness_value, &world_reputation,
                                &national_reputation, &local_reputation, &current_ability,     &potential_ability};
    for (int16_t *value : shorts)
        if (!stream.read_short(*value))
            return false;
    if (!stream.read_char(confidence))
        return false;
    int32_t *const longs[5] = {&judged_potential, &judged_ability, &shirt_number, &average_rating,
                               &recent_form_rating};
    for (int32_t *value : longs)
        if (!stream.read_long(*value))
            return false;
    if (!stream.read_short(position_flags) || !stream.read_short(alt_position_flags) ||
        !stream.read_char(is_real_player) || !stream.read_char(squad_status) || !stream.read_long(match_influence) ||
        !stream.read_long(captaincy_score) || !stream.read_short(contract_happiness) ||
        !stream.read_short(days_since_joined) || !stream.read_short(contract_days) ||
        !stream.read_char(contract_extra_byte) || !stream.read_char(spare_flag_a) || !stream.read_char(spare_flag_b) ||
        !stream.read_long(spare_value_a) || !stream.read_long(spare_value_b) || !stream.read_char(spare_flag_c) ||
        !stream.read_char(person_flag_byte))
        return false;
    int32_t *const totals[8] = {&club_total_1,     &club_total_0, &club_total_3, &club_total_4,
                                &club_appearances, &club_total_5, &statistic_2,  &statistic_29};
    for (int32_t *value : totals)
        if (!stream.read_long(*value))
            return false;
    // A damaged influence would weigh without bound in the captain's blends; an empty
    // place keeps its 0. The ratings are tenths of a mark out of 10.
    match_influence = std::clamp(match_influence, 0, 30);
    average_rating = std::clamp(average_rating, 0, 100);
    recent_form_rating = std::clamp(recent_form_rating, 0, 100);
    // Career counts, -1000 when never taken: held to what a career could reach.
    for (int32_t *value : totals)
        *value = std::clamp(*value, unknown_figure, most_figure);
    // Read into a signed local first, so the member changes only once both reads have succeeded.
    int64_t reasons = 0;
    if (!stream.read_short(listed_value) || !stream.read_int64(reasons))
        return false;
    unhappiness_reasons = static_cast<uint64_t>(reasons);
    const bool with_caps = MATCH::get_stream_version(stream) >= MATCH::first_version_with_norm;
    if (with_caps && !stream.read_long(international_caps))
        return false;
    // The base part closes the record. It has to be read before the fallback below, which takes
    // the caps from person.
    if (!MATCH_PERSON::unpack(stream))
        return false;
    // An older file keeps no caps: the person's as they are now stand in.
    if (!with_caps)
        international_caps = person ? person->get_international_caps() : 0;
    return true;
}

// Takes a person's figures into a squad place, or fills the place with neutral ones when
// new_person is null. The manager, the judgement of ability and the national-side rules are all
// reached through team, and without one they are passed over.
void MATCH_PLAYER::setup_from_person(MATCH *new_match, uint8_t squad_place, PERSON *new_person, uint16_t flags,
                                     uint16_t alt_flags, const TEAM_BASE *team_record)
{
    set_person(new_match, new_person);
    team_list_index = squad_place;
    position_flags = flags;
    alt_position_flags = alt_flags;
    // Cleared before the branches because the code below sets these two only under conditions, and
    // a former occupant's values would otherwise remain.
    listed_value = 0;
    unhappiness_reasons = 0;
    if (!new_person) {
        // -1 means no number. setup_for_match leaves it alone, since it converts only values below
        // -1.
        shirt_number = -1;
        copy_playing_data(nullptr);
        // An empty place counts as fully fit: 10000 is 100 percent, as the division by 100 in
        // setup_for_match shows.
        condition = match_fitness = 10000;
        third_fitness_value = 0;
        // In tenths, so 6.8 out of 10.
        recent_form_rating = average_rating = 68;
        world_reputation = national_reputation = local_reputation = 0;
        current_ability = potential_ability = 0;
        int32_t *const totals[] = {&club_total_1,     &club_total_0, &club_total_3, &club_total_4,
                                   &club_appearances, &club_total_5, &statistic_2,  &statistic_29};
        for (int32_t *total : totals)
            *total = unknown_figure;
        confidence = 0;
        captaincy_score = 0;
        match_influence = 0;
        judged_potential = judged_ability = 0;
        is_real_player = 0;
        squad_status = -1;
        contract_happiness = 0;
        contract_days = days_since_joined = -1;
        contract_extra_byte = -50;
        spare_flag_a = spare_flag_b = spare_flag_c = person_flag_byte = 0;
        spare_value_a = spare_value_b = -1;
        international_caps = 0;
        return;
    }

    const bool national = team && team->national_side;
    const CONTRACT *contract = new_person->get_contract_with(team_record);
    if (contract) {
        contract_happiness = contract->happiness;
        unhappiness_reasons = contract->happiness_reasons;
        const QV_SHORT_DATE *match_date = new_match ? &new_match->date : nullptr;
        // The count is held to 16 bits before the cast: 40,000 days become 32,767, where a bare
        // cast would wrap to -25,536.
        contract_days = static_cast<int16_t>(std::clamp<int32_t>(contract->days_since_start(match_date),
                                                                  INT16_MIN, INT16_MAX));
        days_since_joined = new_person->get_days_at_club(true);
        contract_extra_byte = static_cast<int8_t>(contract->extra_flag);
        // Squad status is taken from the main contract alone. The pointers are compared, so a
        // player here under a different contract gets -1.
        const CONTRACT *main = new_person->get_main_contract();
        squad_status = main && main == contract ? main->get_squad_status() : -1;
    } else {
        contract_happiness = 0;
        contract_days = days_since_joined = -1;
        // No national side keeps a value of its players in place of the contract's byte.
        contract_extra_byte = national ? 0 : -50;
        squad_status = -1;
    }

    spare_flag_a = spare_flag_b = spare_flag_c = 0;
    spare_value_a = spare_value_b = -1;
    person_flag_byte = 0;
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    // Null when the person is not a player. The reputations and abilities below then fall back to
    // 0, and the shirt number comes from his squad place.
    const PLAYER *player = PERSON::as_player(new_person);
    if (player && manager && (manager->selection_flags & 0x400000))
        listed_value = player->get_manager_eleven_value(team_record);

    // Number 13 is left out: places 0 to 11 wear 1 to 12, and place 12 wears 14.
    shirt_number = squad_place < 12 ? squad_place + 1 : squad_place + 2;
    if (player && team_record && TEAM::uses_squad_numbers(team_record)) {
        const CONTRACT *full = contract && contract->get_contract_kind() == contract_kinds::full ? contract : nullptr;
        // Only a full contract supplies a number. A value below -1 is a folded one, so -12 opens
        // to 10. Whatever is still under 1 is replaced by the squad place plus 50, which gives
        // place 3 the number 53.
        int32_t number = full ? full->get_squad_number(true) : 0;
        if (number < -1)
            number = -number - 2;
        shirt_number = number < 1 ? squad_place + 50 : number;
    }

    copy_playing_data(player ? player->get_playing_data() : nullptr);

    // Fitness is read from the actual-player record. A person without one counts as fully fit in
    // the first two figures but takes 0 in the third.
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(new_person);
    condition = actual ? actual->get_fitness(false) : 10000;
    match_fitness = actual ? actual->get_match_fitness(false) : 10000;
    third_fitness_value = actual ? actual->get_average_fitness(false) : 0;

    world_reputation = player ? player->get_world_reputation() : 0;
    // The names differ on the two sides: national_reputation holds the player's home reputation
    // and local_reputation his current one.
    national_reputation = player ? player->get_home_reputation() : 0;
    local_reputation = player ? player->get_current_reputation() : 0;
    current_ability = player ? player->get_current_ability() : 0;
    if (actual && actual->get_ability_modifier() != 0)
        current_ability = static_cast<int16_t>(current_ability + actual->get_ability_modifier());
    potential_ability = player ? player->get_potential_ability() : 0;
    confidence = new_person->get_confidence();
    NON_PLAYER *judge = nullptr;
    if (manager)
        judge = manager->manager_person;
    // The captain a human named outscores everybody.
    captaincy_score = new_person->get_captaincy_value(team_record, judge);
    // Either control flag is enough. The sign test keeps an unset captain_id of -1 from matching a
    // person whose own id is negative.
    if (manager && (manager->control_flags & (manager_controls::human | manager_controls::stored_tactic)) &&
        manager->captain_id >= 0 && manager->captain_id == new_person->get_unique_id())
        captaincy_score += named_captain_score;
    // Raw leadership for now. adjust_influence turns it into a figure from 1 to 30 once his
    // relationships are known.
    match_influence = player ? static_cast<int8_t>(player->get_leadership()) : 0;

    if (judge) {
        judged_potential = judge->judge_player_ability(new_person, 2, national_reputation);
        judged_ability = judge->judge_player_ability(new_person, 1, national_reputation);
    } else {
        // With nobody to judge him, both estimates follow from reputation alone: 5000 gives 100.
        judged_potential = judged_ability = national_reputation / 50;
    }

    is_real_player = 1;
    international_caps = new_person->get_international_caps();
    // This also sets average_rating and recent_form_rating, which the path for a real person sets
    // nowhere else.
    copy_person_statistics(new_person);
}

// Draws on one of three sources: the international record for a national side, season statistics
// for a club match, and the general average where neither gives ratings. The totals start as
// unknown, so whatever a branch does not supply stays at -1000. The parameter hides the member of
// the same name.
void MATCH_PLAYER::copy_person_statistics(PERSON *person)
{
    int32_t *const totals[] = {&club_total_1,     &club_total_0, &club_total_3, &club_total_4,
                               &club_appearances, &club_total_5, &statistic_2,  &statistic_29};
    for (int32_t *total : totals)
        *total = unknown_figure;
    const PLAYER *player = PERSON::as_player(person);
    // This branch brings goals and caps only and does not return, so a national side goes on to
    // take its ratings from the general average at the end.
    if (team && team->national_side) {
        if (player) {
            club_total_1 = person->get_international_goals();
            club_appearances = person->get_international_caps();
        }
    } else if (const PLAYER_STATS_INFO *stats = player && !is_friendly_match() ? player->get_stats_info() : nullptr) {
        if (const ACTUAL_PLAYER *actual = PERSON::as_actual_player(person)) {
            // The two arrays pair up by position and have to be edited together. Index 2 belongs
            // to club_appearances, the one target without a number in its name.
            const int8_t indexes[] = {1, 0, 3, 4, 2, 5};
            int32_t *const club_totals[] = {&club_total_1, &club_total_0,     &club_total_3,
                                            &club_total_4, &club_appearances, &club_total_5};
            for (int32_t i = 0; i < 6; ++i)
                *club_totals[i] = actual->get_club_total(indexes[i]);
        }
        statistic_2 = static_cast<int32_t>(stats->get_stat(player_stat_ids::goals, stat_categories::overall,
                                                           default_rating));
        statistic_29 = static_cast<int32_t>(
            stats->get_stat(player_stat_ids::total_appearances, stat_categories::overall, default_rating));
        // The tenths are cut, not rounded: 6.87 becomes 68.
        average_rating = static_cast<int32_t>(
            10.0 * stats->get_stat(player_stat_ids::average_rating, stat_categories::overall, default_rating));
        recent_form_rating = static_cast<int32_t>(10.0 * stats->get_recent_form());
        return;
    }
    // Where no rating can be had, both are the competition's default.
    const PLAYER_STATS_MANAGER *ratings = get_player_stats_manager();
    const bool quick = match && match->quick_simulation != 0;
    // Taken in hundredths and then cut to tenths, so an average of 6.5 passes through 650 to 65.
    // unrated_average has to be in hundredths as well.
    const int32_t v = ratings ? static_cast<int32_t>(ratings->get_average_rating(quick) * 100.0)
                              : MATCH::unrated_average;
    average_rating = recent_form_rating = v / 10;
}

// Null data sets every item to 0, so nothing of a former occupant remains. The central defender
// mark lies outside the numbered items and needs its own copy.
void MATCH_PLAYER::copy_playing_data(const PLAYING_DATA *data)
{
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        playing_data.set_item(item, data ? data->get_item(item) : 0);
    playing_data.set_central_defender(data && data->is_central_defender());
}

// Without a match he counts as not in a friendly, which lets copy_person_statistics use the season
// figures.
bool MATCH_PLAYER::is_friendly_match() const
{
    return match && match->competition_kind == competition_categories::friendly;
}

// Meant to run once on freshly copied or read figures: current_ability and match_influence are
// worked out from their own former values, so a second run would blend and shift them again.
void MATCH_PLAYER::setup_for_match(MATCH *new_match, uint8_t squad_place, bool first_side)
{
    setup(new_match);
    figure_kind = figure_kinds::player;
    side = first_side ? 0 : 1;
    team = new_match->teams[side];
    opposition = new_match->teams[1 - side];
    shares_surname = 0;
    // The smaller of list size and slot count bounds the scan. It covers both sides but marks only
    // this player, as a namesake gets his mark from his own set-up. Surnames must therefore be in
    // place for both squads beforehand.
    const int32_t places = std::min<int32_t>(new_match->list_size, MATCH_TEAM::player_slots);
    for (const MATCH_TEAM *any : new_match->teams)
        for (int32_t place = 0; any && person && place < places; ++place) {
            const MATCH_PLAYER *other = any->players[place];
            if (other && other != this && other->person && other->surname.equals(surname))
                shares_surname = 1;
        }

    team_list_index = squad_place;
    // Places 0 to 10 start, and a starter's formation slot equals his place. Substitutes get -1,
    // which stands for no slot in the tactics.
    const bool starts = squad_place < 11;
    formation_slot = starts ? static_cast<int8_t>(squad_place) : -1;
    covered_teammate = covered_by = saved_marker_target = nullptr;
    saved_position_flags = 0;
    attacking_position_flags = defending_position_flags = 0;
    rating_tally = 0;
    actions_since_possession = 0;
    contact_tick_1 = contact_tick_2 = 0;
    // A number that is still folded is opened as in setup_from_person: -12 gives 10, while -1
    // stays.
    if (shirt_number < -1)
        shirt_number = -2 - shirt_number;
    spotlight = 0;
    spotlight_tick = -1000;
    update_attack_direction();

    // Unless selection flag 0x1 is set, the manager's ability takes a fifth of the weight: a
    // player of 100 under a manager of 150 becomes (150 + 400) / 5 = 110. form_term below uses the
    // blended figure.
    MATCH_MANAGER *manager = team ? team->manager : nullptr;
    if (manager && !(manager->selection_flags & 0x1))
        current_ability = static_cast<int16_t>((manager->current_ability + 4 * current_ability) / 5);
    // Rises with ability and falls with missing match fitness: ability 150 at fitness 8000 gives
    // 60 - 10 + 120 = 170.
    form_term = static_cast<int16_t>(current_ability * 40 / 100 - (10000 - match_fitness) / 200 + 120);

    // Consistency decides whether he has an off day; the third draw only when he may.
    const int32_t consistency = playing_data.get_item(consistency_byte);
    // At consistency 20 the draws range over 20 and 7, so the first seldom loses; at 5 they range
    // over 5 and 22, and an off day is likely. Put inside one comparison, the two calls would run
    // in an order C++ leaves unspecified.
    const int32_t a = random(consistency);
    const int32_t b = random(27 - consistency);
    inconsistency = a < b ? random(80) : 0;

    // Compares ids from team and opposition, so those must be assigned by now, and
    // adjust_influence further down reads the results.
    set_relationship_values();
    // A derby takes 50, the rivalry comes off as well, and both kinds of link the opposing side
    // has to him are added. A derby with rivalry 20 and a single link of 10 gives -60.
    standing = new_match->derby ? -50 : 0;
    if (opposition) {
        standing -= opposition->rivalry;
        standing += get_side_relation(*opposition, 1) + get_side_relation(*opposition, 2);
    }

    last_action.set(255, 255, 255, 0, 255, 255, 255, 255);
    decision = DECISION();
    current = DECISION();

    // Play tracks condition a hundred times finer, so that small exertions register: 9500 becomes
    // 950,000, and settle_statistics divides by 10,000 to get back to 95 percent.
    condition_fine = condition * 100;
    action_imposed = 0;
    imposed_tick = -1;
    previous_possession_tick = -1000;
    lapse_tick = -1000;
    pitch_status = starts ? pitch_statuses::on_pitch : pitch_statuses::on_bench;
    tactical_position_valid = 0;
    tactical_position_x = tactical_position_y = -1;
    ball_player_valid = 0;
    injury_flag_a = injury_flag_b = 0;
    injury_severity = -1;
    // Thousandths of a mark, so a starter begins at 6.0 and a substitute at 6.25. The record below
    // rounds to whole marks, and both appear there as 6.
    rating_points = starts ? 6000 : 6250;
    may_decide_early = 1;
    on_ball_flags = 1;
    next_decision_tick = 0;
    zone_column = zone_row = zone_slot = -1;
    possession_tick = -1;
    ball_in_hands = dropped_ball = heading_contact = 0;
    pressure = 0;
    opponents_near = opponents_closing = opponents_goal_side = 0;
    for (MATCH_PLAYER *&closing : closing_opponents)
        closing = nullptr;
    hindrance = 0;
    nearest_opponent = grudge_target = ball_player = passer = nullptr;
    ball_order = ball_player_order = 255;
    goal_side = pressure_valid = 0;
    possession_score = 0;
    through_on_goal = through_on_goal_raw = 0;
    marker_count = 0;
    marked_player = set_piece_marker = set_piece_mark = first_marker = marking_target = assigned_marker_target =
        nullptr;
    mark_search_tick = -1000;
    // -1 means he has no place in these orders. wall_rank has to be reset before
    // apply_player_instructions runs, because a set-piece bit is derived from it there.
    int32_t *const ranks[] = {&wall_rank,
                              &corner_stay_back_rank,
                              &free_kick_stay_back_rank,
                              &throw_left_stay_back_rank,
                              &throw_right_stay_back_rank,
                              &throw_left_come_short_rank,
                              &throw_right_come_short_rank};
    for (int32_t *rank : ranks)
        *rank = -1;
    own_side_in_possession = has_ball = is_intended_receiver = 0;
    event_word = 0;
    for (int32_t &passes : passes_to)
        passes = 0;
    pass_partners[0] = nullptr;
    chase_flag = 0;
    chaser_number = 100;
    shoot_out_flag = 0;
    form_figures[0] = form_figures[1] = 0;
    // His record's fatigue, long idle towards -1,500 and jaded towards 1,500: far from
    // level either way, a man is off balance in a quick match.
    const PLAYER *record = PERSON::as_player(person);
    balance_figure = record ? record->get_fatigue() : 0;

    // Cleared first, so a match without statistics, or a squad place beyond the table, leaves
    // match_stats null. is_booked and settle_statistics test for that.
    match_stats = nullptr;
    team_stats = nullptr;
    if (MATCH_STATS *stats = new_match->stats) {
        team_stats = &stats->sides[side];
        if (squad_place < MATCH_TEAM_STATS::player_count) {
            match_stats = &team_stats->players[squad_place];
            match_stats->person = person ? person->get_index() : -1;
            // The number is narrowed to a byte, so the -1 of an empty place is stored as 255.
            match_stats->squad_number = static_cast<uint8_t>(shirt_number);
            match_stats->rating = static_cast<uint8_t>((rating_points + 500) / 1000);
            match_stats->condition = static_cast<int8_t>(condition / 100);
        }
    }

    adjust_influence();
    compute_venue_term();
    unfamiliarity = unfamiliarity_minutes = unfamiliarity_tick = 0;
    rating_byte = 0;
    // Confidence 10 gives 0 and each point less adds 10, so 4 gives 60. Above 10 the term turns
    // negative.
    confidence_term = (10 - confidence) * 10;
    captain_effect = 0;
    nerves = 0;
    // Substitutes are passed over and keep the position flags they already had.
    if (starts)
        apply_player_instructions();
    compute_match_attributes(0);
    work_rate_bias = 2 * (25 - led_person_byte_18);
    for (int32_t &counter : team_counters)
        counter = 0;
    // Asked after the instructions have settled the starters' position flags. The match then holds
    // one goalkeeper for each side index.
    if (new_match->is_quick_simulation() && starts && is_goalkeeper())
        new_match->goalkeepers[side] = this;
}

// Sorts his stored relations into four pairs: own club in 0 and 1, opposing club in 2 and 3, own
// manager in 4 and 5, opposing manager in 6 and 7. The odd slot of a pair is the dislike. A slot
// without a matching relation stays 0, which adjust_influence reads as no feeling.
void MATCH_PLAYER::set_relationship_values()
{
    for (int32_t &value : relationship_values)
        value = 0;
    // A missing club answers -1. It cannot match anything, because the loop below skips relations
    // with a negative id.
    const auto club_id = [](const MATCH_TEAM *side) {
        const TEAM_CONTAINER *club = side && side->team ? side->team->get_owner() : nullptr;
        return club ? club->get_unique_id() : -1;
    };
    // The manager's id as the match keeps it, so that a match read back relates its
    // players to him as the one set up did.
    const auto manager_id = [](const MATCH_TEAM *side) -> int32_t {
        if (!side || !side->manager || !side->manager->manager_person)
            return -1;
        return side->manager->person_id;
    };
    const int32_t own_club = club_id(team);
    const int32_t opposing_club = club_id(opposition);
    const int32_t own_manager = manager_id(team);
    const int32_t opposing_manager = manager_id(opposition);
    // Later entries overwrite earlier ones.
    for (int32_t i = 0; i < relationship_count && i < relation_limit; ++i) {
        const FIGURE_RELATION &relation = relations[i];
        // Only the low byte counts, and it is read as signed: 236 gives -20.
        const int32_t value = static_cast<int8_t>(relation.value);
        if (relation.other_id < 0)
            continue;
        // Kinds 3 and 4 concern clubs and kinds 1 and 2 managers, the even number being the
        // dislike in both.
        if (relation.kind == 3 || relation.kind == 4) {
            const int32_t dislike = relation.kind == 4 ? 1 : 0;
            // The own side is tested first, so if both sides belong to one club the relation
            // counts towards his own.
            if (relation.other_id == own_club)
                relationship_values[dislike] = value;
            else if (relation.other_id == opposing_club)
                relationship_values[2 + dislike] = value;
        } else if (relation.kind == 1 || relation.kind == 2) {
            const int32_t dislike = relation.kind == 2 ? 1 : 0;
            if (relation.other_id == own_manager)
                relationship_values[4 + dislike] = value;
            else if (relation.other_id == opposing_manager)
                relationship_values[6 + dislike] = value;
        }
    }
}

// Looks the other way from set_relationship_values: this is the side's list of persons, searched
// for him. The first matching link wins here, whereas the last one does there. No link, or a
// person without an id, gives 0.
int32_t MATCH_PLAYER::get_side_relation(const MATCH_TEAM &holder, uint8_t kind) const
{
    for (int32_t i = 0; i < holder.link_count && i < MATCH_TEAM::link_limit; ++i)
        if (holder.links[i].kind == kind && person_id >= 0 && holder.links[i].target_id == person_id)
            return static_cast<int8_t>(holder.links[i].level);
    return 0;
}

// Shifts raw leadership by his contentment, his feelings for manager and club, and the side's
// links to him. Within each pair a dislike shuts out the liking. Dislikes are divided by p16, so a
// higher value softens them: leadership 15, happiness 50 and a manager dislike of 60 with p16 at
// 10 give 15 + 2 - 6 = 11.
void MATCH_PLAYER::adjust_influence()
{
    // A person record may answer 0; it counts as 1 here.
    const int32_t p16 = std::max(get_person_byte(16), 1);
    const int32_t *r = relationship_values;
    // Whole-number division, so up to 24 points either way change nothing and 50 adds 2.
    match_influence += contract_happiness / 25;
    if (r[5] != 0)
        match_influence -= r[5] / p16;
    else if (r[4] != 0)
        match_influence += r[4] / 25 + 1;
    if (r[1] != 0)
        match_influence -= r[1] / p16;
    else if (r[0] != 0)
        match_influence += r[0] / 25 + 1;
    if (team) {
        // The side's dislike weighs half as much as his own would, but its liking weighs more: 30
        // adds 30 / 15 + 2 = 4, where a liking of 30 for his manager adds 2.
        const int32_t dislike = get_side_relation(*team, 2);
        const int32_t like = get_side_relation(*team, 1);
        if (dislike != 0)
            match_influence -= (dislike / p16) / 2;
        else if (like != 0)
            match_influence += like / 15 + 2;
    }
    // The upper bound is the one unpack uses. The lower is 1, so after set-up even a widely
    // disliked player keeps some influence.
    match_influence = std::clamp(match_influence, 1, 30);
}

// Works out how the ground weighs on him, lower being better, with home sides getting negative
// values. The quick simulation uses steps of reputation, the full match a formula picked by the
// match's data version.
void MATCH_PLAYER::compute_venue_term()
{
    const int32_t own = team ? team->reputation : 0;
    const int32_t opposing = opposition ? opposition->reputation : 0;
    const bool home = team && team->at_home;
    const int32_t p15 = get_person_byte(15);
    if (match && match->is_quick_simulation()) {
        // The steps are tried from the top and the first that holds decides. With 6000 against
        // 6500, a home side misses the first and passes the second, 6000 > 5750, for -20. Away,
        // 6000 fails 7750 and 7250, then 7500 > 6500 gives 10.
        if (home)
            venue_term = own > opposing + 2750   ? -30
                         : own > opposing - 750  ? -20
                         : own > opposing - 1250 ? -15
                         : own > opposing - 1750 ? -10
                         : own > opposing - 2750 ? -5
                                                 : -3;
        else
            venue_term = own > opposing + 1250 ? 0 : own > opposing + 750 ? 5 : own + 1500 > opposing ? 10 : 20;
        return;
    }
    const int32_t version = match ? match->data_version : MATCH::data_version_now;
    // Byte 15 and confidence both ease the burden of playing away: p15 at 20 and confidence 10
    // give 60 - 10 = 50.
    const int32_t away_term = 3 * (40 - p15) - confidence * confidence / 10;
    // Below version 103 confidence plays no part away; version 103 brings it in; from 104 on the
    // crowd counts too. Changing an early branch would alter how matches of that version play.
    if (version < 103) {
        venue_term = home ? -40 : 3 * (40 - p15);
        return;
    }
    if (version < 104) {
        venue_term = home ? -40 : away_term;
        return;
    }
    const MATCH_STADIUM *ground = match ? match->stadium : nullptr;
    const int32_t first = ground ? ground->home_attendance : 0;
    // The following of his own side, picked by side index, while first holds the home following
    // for either side.
    const int32_t crowd = ground ? (side == 0 ? ground->home_attendance : ground->away_attendance) : 0;
    const int32_t attendance = ground ? ground->home_attendance + ground->away_attendance : 0;
    const int32_t capacity = ground ? ground->capacity : 0;
    if (home) {
        // An empty or unmeasured ground has no crowd to lift the side.
        const int64_t lift = attendance > 0 && capacity > 0
                                 ? int64_t(crowd) * (crowd / 1000 + 50) / attendance * first / capacity
                                 : 0;
        // With 30,000 home and 10,000 away supporters in a ground for 50,000, the crowd gives
        // 30,000 * 80 / 40,000 = 60, scaled by 30,000 / 50,000 to 36, so the term is -76.
        // Multiplying before each division keeps the fractions from being lost early.
        venue_term = static_cast<int32_t>(-40 - lift);
    } else if (opposition && opposition->at_home) {
        // His supporters' share of the crowd in percent: 10,000 of 40,000 take off 25, so p15 at
        // 20 and confidence 10 leave 60 - 25 - 10 = 25. The floor of 0 means that support can
        // cancel the burden but not turn it into a lift.
        const int32_t crowd_part = attendance > 0 ? crowd * 100 / attendance : 0;
        venue_term = std::max(0, 3 * (40 - p15) - crowd_part - confidence * confidence / 10);
    }
}

// Copies his orders from the manager's tactics by formation slot. Without tactics or a valid slot
// he keeps the positions he has. Unfamiliarity is computed on both paths, and only once the
// positions are settled.
void MATCH_PLAYER::apply_player_instructions()
{
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const TACTICS *tactics = manager ? manager->get_tactics() : nullptr;
    if (!tactics || formation_slot < 0 || formation_slot >= TACTICS::slot_count) {
        compute_unfamiliarity();
        return;
    }
    const PLAYER_TACTICS &taken = tactics->get_player_tactics(formation_slot);
    position_flags = taken.position_flags;
    alt_position_flags = taken.alt_position_flags;
    attacking_position_flags = defending_position_flags = position_flags;
    if (alt_position_flags != 0 && alt_position_flags != position_flags) {
        const int32_t first = get_line_index(position_flags);
        const int32_t second = get_line_index(alt_position_flags);
        if (second > first) {
            attacking_position_flags = alt_position_flags;
            defending_position_flags = position_flags;
        } else if (second < first) {
            defending_position_flags = alt_position_flags;
        }
    }
    // The 64-bit order word is split in two: the cast keeps bits 0 to 31, and the shift brings
    // bits 32 to 63 into instructions2.
    instructions = static_cast<uint32_t>(taken.instructions);
    instructions2 = static_cast<uint32_t>(taken.instructions >> 32);
    set_piece_instructions = taken.set_piece_instructions;
    // Bit 0x10 is made to follow wall_rank whatever the tactics say, so the two cannot disagree.
    // When called from setup_for_match the rank is -1 and the bit is cleared.
    if (wall_rank != -1)
        set_piece_instructions |= 0x10;
    else
        set_piece_instructions &= ~uint64_t(0x10);
    team_instructions = manager->team_instructions;
    team_set_piece_instructions = manager->team_set_piece_instructions;
    team_set_piece_instructions2 = manager->team_set_piece_instructions2;
    compute_unfamiliarity();
}

int32_t MATCH_PLAYER::estimate_reach_distance(int32_t spot_x, int32_t spot_y, int32_t ticks) const
{
    return get_distance(x, y, spot_x, spot_y);
}

// Keeps a copy of the match's answer, so it has to be called again when attacking_high_team
// changes. Without a match or a team the result is 0.
void MATCH_PLAYER::update_attack_direction()
{
    attacks_up = match && team && match->attacking_high_team == team ? 1 : 0;
}

// ---- The quick simulation's side of the player

void MATCH_PLAYER::set_quick_figures()
{
    // These figures rest on ability alone, 150 giving 150 for shooting and 15 for either side of a
    // penalty, so current_ability must be final before this runs.
    shooting = current_ability;
    penalty_value = current_ability / 10;
    penalty_saving = current_ability / 10;
    injury_risk = 5;
    // Each minute's card draw books the man it picks at a draw below this by more than a
    // thirtieth of a draw below 1,000, and sends him off when a draw below it beats that
    // draw outright: at 6 a match sees some 3.8 yellow cards and 0.15 red, as a league
    // does, where 5 gave 3.1 and 0.12.
    discipline_risk = 6;
    steadiness[0] = steadiness[1] = 10;
    spirit = 0;
}

// Needs bit 0x40 together with at least one bit of 0x700, and looks at the main position only.
bool MATCH_PLAYER::is_front_line() const
{
    return (position_flags & 0x40) && (position_flags & 0x700);
}

// One bit is enough, 0x20 or 0x40, and it may come from the alternative position, so this is wider
// than is_front_line.
bool MATCH_PLAYER::is_attacking() const
{
    return ((position_flags | alt_position_flags) & 0x60) != 0;
}

// Read from the statistics record, so without one he counts as not booked.
bool MATCH_PLAYER::is_booked() const
{
    return match_stats && match_stats->yellow_cards > 0;
}

// Worked out on demand: while pressure_valid is set the stored figure is returned, so a change
// around him shows only after that flag has been cleared.
int32_t MATCH_PLAYER::get_pressure()
{
    if (!pressure_valid)
        assess_pressure();
    return pressure;
}

// Applies to the full simulation only. The tick is stamped once the match has accepted him, so
// when the list is full he keeps his former imposed_tick, though action_imposed has been cleared
// by then.
void MATCH_PLAYER::list_for_action()
{
    if (!match || match->is_quick_simulation())
        return;
    action_imposed = 0;
    if (!match->add_imposed_player(this)) {
        report_error(true, "MATCH_PLAYER::list_for_action() - The list of players is full", 0);
        return;
    }
    imposed_tick = match->now;
}

void MATCH_PLAYER::unlist_for_action()
{
    if (match)
        match->remove_imposed_player(this);
}

void MATCH_PLAYER::settle_statistics()
{
    // The record keeps his condition in percent as the match leaves it: every 80 ticks of
    // play, when he leaves the pitch and at the whistle that ends the play. A man still at
    // play gets his present figure; once he is off, the play is over or the shoot-out has
    // begun the record stands, since the walk off lets him recover before the sides are
    // rated and his club takes the record as the condition he ends the match in.
    constexpr uint32_t play_over =
        match_states::finished | match_states::abandoned | match_states::over | match_states::shoot_out;
    if (!match_stats || !match || !is_on_pitch() || (match->state_flags & play_over))
        return;
    // Exertion not yet charged is taken off first: 950,000 less 20,000 is recorded as 93.
    match_stats->condition = static_cast<int8_t>((condition_fine - pending_exertion) / 10000);
}


// Answers 255 unless his main contract is with the club that owns this team, so a player whose
// main employer is another club gets 255 too.
uint8_t MATCH_PLAYER::get_contract_kind(PERSON *person) const
{
    constexpr uint8_t no_kind = 255;
    if (!PERSON::as_player(person) || !team || !team->team)
        return no_kind;
    const CONTRACT *contract = person->get_main_contract();
    const TEAM_CONTAINER *club = team->team->get_owner();
    if (!contract || !club || contract->get_employer() != club)
        return no_kind;
    return contract->get_contract_kind();
}

// Fills the same figures as copy_person_statistics by somewhat different rules: teams with certain
// codes get none, appearances come from the season statistics, and a player without an
// actual-player record has -1 in the club totals, not -1000.
void MATCH_PLAYER::set_up_season_figures(PERSON *person)
{
    int32_t *const further[] = {&club_appearances, &club_total_1, &club_total_0, &club_total_5,
                                &club_total_4,     &club_total_3, &statistic_2,  &statistic_29};
    for (int32_t *figure : further)
        *figure = unknown_figure;
    const TEAM_BASE *team_record = team ? team->team : nullptr;
    // Without a team record the code is -1, which is not in the list, so he is not shut out on
    // that ground.
    const int32_t code = team_record ? team_record->get_kind() : -1;
    bool coded_out = false;
    for (const int32_t without : codes_without_figures)
        coded_out = coded_out || code == without;
    const PLAYER *player = PERSON::as_player(person);
    const bool friendly = match && match->competition_kind == competition_categories::friendly;
    if (player && !coded_out && !friendly) {
        if (team && team->national_side) {
            club_total_1 = person->get_international_goals();
            club_appearances = person->get_international_caps();
        } else if (const PLAYER_STATS_INFO *stats = player->get_stats_info()) {
            const auto season_figure = [stats](int32_t statistic) {
                return stats->get_stat(statistic, stat_categories::overall, default_rating);
            };
            average_rating = static_cast<int32_t>(season_figure(player_stat_ids::average_rating) * 10.0);
            recent_form_rating = static_cast<int32_t>(stats->get_recent_form() * 10.0);
            club_appearances = stats->get_club_appearances();
            const ACTUAL_PLAYER *actual = PERSON::as_actual_player(person);
            // Goals, then the further club totals; -1 where the player keeps none.
            const int8_t indexes[] = {1, 0, 5, 4, 3};
            // Pairs with the indexes above by position. The order differs from
            // copy_person_statistics, but each total gets the same index in both. Index 2 is
            // absent because the appearances were taken above.
            int32_t *const totals[] = {&club_total_1, &club_total_0, &club_total_5, &club_total_4, &club_total_3};
            for (int32_t i = 0; i < 5; ++i)
                *totals[i] = actual ? actual->get_club_total(indexes[i]) : -1;
            statistic_2 = static_cast<int32_t>(season_figure(player_stat_ids::goals));
            statistic_29 = static_cast<int32_t>(season_figure(player_stat_ids::total_appearances));
            return;
        }
    }
    const PLAYER_STATS_MANAGER *ratings = get_player_stats_manager();
    const bool quick = match && match->quick_simulation != 0;
    const int32_t v = ratings ? static_cast<int32_t>(ratings->get_average_rating(quick) * 100.0)
                              : MATCH::unrated_average;
    average_rating = recent_form_rating = v / 10;
}

// Gives false and raises nothing when there is no match, its events are off or it has no handler,
// so callers need no test of their own. Otherwise the handler's answer is passed on.
bool MATCH_PLAYER::raise_event(int32_t event_id, int32_t first, int32_t second)
{
    if (!match || !match->events_on || !match->get_event_handler())
        return false;
    // No second person, on the other side: a text that names one names that side's first.
    return match->get_event_handler()->raise_event(event_id, team_list_index, side, 255,
                                                   static_cast<uint8_t>(1 - side), first, second);
}

// The other player is named by his own place and side, so he may be a team-mate as well as an
// opponent.
bool MATCH_PLAYER::raise_event_with(int32_t event_id, const MATCH_PLAYER &other, int32_t first,
                                    int32_t second)
{
    if (!match || !match->events_on || !match->get_event_handler())
        return false;
    return match->get_event_handler()->raise_event(event_id, team_list_index, side, other.team_list_index,
                                                   other.side, first, second);
}

// The ids do not follow the order of the codes, 504 giving 8170 and 505 giving 8179, so a table is
// needed. A code it does not list, such as 512, gives 8169.
int32_t MATCH_PLAYER::get_foul_event(int32_t code)
{
    struct FOUL_EVENT
    {
        int32_t code, event_id;
    };
    static constexpr FOUL_EVENT events[] = {{501, 8171}, {502, 8172}, {503, 8173}, {504, 8170},
                                            {505, 8179}, {506, 8421}, {507, 8417}, {508, 8419},
                                            {509, 8420}, {510, 8418}, {511, 8459}, {513, 8180}};
    for (const FOUL_EVENT &entry : events)
        if (entry.code == code)
            return entry.event_id;
    return 8169;
}

// Undoes his links at both ends, so that no other player goes on counting him or pointing to him.
// Whether he was marking is read from current, so this has to run before current is replaced by
// the next decision.
void MATCH_PLAYER::drop_action_target()
{
    if (marked_player && is_marking_code(current)) {
        MATCH_PLAYER &marked = *marked_player;
        marked.marker_count = std::max(marked.marker_count - 1, 0);
        // Cleared only when it names him. Other markers still counted are not moved up into his
        // place.
        if (marked.first_marker == this)
            marked.first_marker = nullptr;
    }
    marked_player = nullptr;
    // A team-mate who is by now covered by somebody else keeps that link.
    if (covered_teammate && covered_teammate->covered_by == this)
        covered_teammate->covered_by = nullptr;
    covered_teammate = nullptr;
}

// His entries become null while the count and the other positions stay as they are, so readers of
// the list must expect gaps. The search goes on after a match, which also removes a second entry.
void MATCH_PLAYER::leave_phase_list()
{
    if (!match)
        return;
    for (int32_t i = 0; i < match->phase_player_count && i < MATCH::phase_list_size; ++i)
        if (match->phase_players[i] == this)
            match->phase_players[i] = nullptr;
}

// Measured along the pitch only: within 450 units on either side of the line he defends, the limit
// included.
bool MATCH_PLAYER::is_near_own_goal_line(int32_t at_x, int32_t at_y) const
{
    return std::abs(at_y - get_defended_goal_line()) <= 450;
}

// The same 450-unit band as is_near_own_goal_line, but at the end he attacks.
bool MATCH_PLAYER::allows_quick_throw_in(int32_t at_x, int32_t at_y) const
{
    return std::abs(at_y - get_attacked_goal_line()) <= 450;
}
