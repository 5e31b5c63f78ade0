#include "match/match_manager.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/player_selection.h"
#include "foundation/debug_trace.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"

#include <algorithm>
#include <new>
#include <vector>

const FORMATION_TEMPLATE_FILE MATCH_MANAGER::templates[template_count] = {
    {"5-3-2SW_BW4", 53205, 1}, {"5-3-2_BW4", 532, 2},     {"4-4-2_BW4", 442, 3},     {"4-3-3_BW4", 433, 4},
    {"4-2-4_BW4", 424, 5},     {"3-5-2_BW4", 352, 6},     {"4-1-2-1-2_BW4", 41212, 7}, {"4-5-1_BW4", 451, 8},
    {"3-4-3_BW4", 343, 9},     {"3-4-1-2_BW4", 3412, 10}, {"3-4-2-1_BW4", 3421, 11}, {"4-3-2-1_BW4", 4321, 12},
    {"2-3-5_BW4", 235, 0},     {"2-4-4_BW4", 244, 0},     {"2-5-3_BW4", 253, 0},     {"3-2-5_BW4", 325, 0},
    {"3-3-4_BW4", 334, 0},     {"5-2-3_BW4", 523, 0},     {"5-4-1_BW4", 541, 0},
};

namespace {

// The template indexes the rules name.
enum : int32_t {
    t_532sw = 0,
    t_532 = 1,
    t_442 = 2,
    t_433 = 3,
    t_424 = 4,
    t_352 = 5,
    t_41212 = 6,
    t_451 = 7,
    t_343 = 8,
    t_3412 = 9,
    t_3421 = 10,
    t_4321 = 11,
    t_235 = 12,
    t_244 = 13,
    t_253 = 14,
    t_325 = 15,
    t_334 = 16,
    t_523 = 17,
    t_541 = 18,
};

// The formation code of the 4-4-2 that stands in when even its template cannot be read.
constexpr uint8_t built_in_442 = 3;

TEAM *team_record_of(const MATCH_TEAM *side)
{
    return side ? dynamic_cast<TEAM *>(side->team) : nullptr;
}

bool is_club_side(const TEAM_BASE *team_record)
{
    const TEAM_CONTAINER *owner = team_record ? team_record->get_owner() : nullptr;
    return owner && owner->is_club();
}

} // namespace

MATCH_MANAGER::MATCH_MANAGER() : tactics(new TACTICS), set_piece_takers(new TACTIC_ROLES) {}

MATCH_MANAGER::~MATCH_MANAGER() = default;

bool MATCH_MANAGER::pack(DATA_STREAM &stream) const
{
    if (!tactics->pack(stream) || !set_piece_takers->pack(stream) || !stream.write_unsigned_long(control_flags) ||
        !stream.write_long(formation_code) || !stream.write_unsigned_long(selection_flags) ||
        !stream.write_long(attacking_bias))
        return false;
    for (const int8_t attribute : staff_attributes)
        if (!stream.write_char(static_cast<uint8_t>(attribute)))
            return false;
    if (!stream.write_long(captain_id) || !stream.write_long(reserved) || !stream.write_short(national_reputation) ||
        !stream.write_short(local_reputation) || !stream.write_short(world_reputation) ||
        !stream.write_short(current_ability) || !stream.write_short(fifth_value))
        return false;
    for (const int32_t id : leader_ids)
        if (!stream.write_long(id))
            return false;
    for (int32_t slot = 0; slot < squad_slots; ++slot)
        if (!stream.write_short(slot_codes[slot]) || !stream.write_short(second_codes[slot]))
            return false;
    if (!stream.write_short(spare_value) || !stream.write_char(preferred_formation))
        return false;
    return MATCH_PERSON::pack(stream);
}

bool MATCH_MANAGER::unpack(DATA_STREAM &stream)
{
    if (!tactics->unpack(stream) || !set_piece_takers->unpack(stream) || !stream.read_unsigned_long(control_flags) ||
        !stream.read_long(formation_code) || !stream.read_unsigned_long(selection_flags) ||
        !stream.read_long(attacking_bias))
        return false;
    for (int8_t &attribute : staff_attributes)
        if (!stream.read_char(attribute))
            return false;
    if (!stream.read_long(captain_id) || !stream.read_long(reserved) || !stream.read_short(national_reputation) ||
        !stream.read_short(local_reputation) || !stream.read_short(world_reputation) ||
        !stream.read_short(current_ability) || !stream.read_short(fifth_value))
        return false;
    for (int32_t &id : leader_ids)
        if (!stream.read_long(id))
            return false;
    for (int32_t slot = 0; slot < squad_slots; ++slot)
        if (!stream.read_short(slot_codes[slot]) || !stream.read_short(second_codes[slot]))
            return false;
    if (!stream.read_short(spare_value) || !stream.read_char(preferred_formation))
        return false;
    return MATCH_PERSON::unpack(stream);
}

void MATCH_MANAGER::setup(MATCH *new_match, PERSON *new_person)
{
    match = new_match;
    setting_up = 1;
    control_flags = 0;
    TEAM *team_record = team_record_of(team);
    if (team_record) {
        PERSON *human = nullptr;
        if (team_record->is_human_managed(false, human)) {
            control_flags |= manager_controls::human;
        } else {
            const HUMAN_NON_PLAYER *boss = PERSON::as_human_non_player(team_record->get_manager());
            if (boss && boss->is_away()) {
                control_flags |= manager_controls::assistant_stands_in;
                new_person = team_record->get_assistant_manager();
            }
        }
    }
    set_person(new_match, new_person);

    manager_person = PERSON::as_non_player(new_person);
    if (manager_person) {
        const NON_PLAYING_DATA *data = manager_person->get_staff_data();
        for (int32_t i = 0; i < staff_attribute_count; ++i)
            staff_attributes[i] = data ? data->attributes[i] : 0;
        national_reputation = manager_person->get_home_reputation();
        local_reputation = manager_person->get_current_reputation();
        world_reputation = manager_person->get_world_reputation();
        current_ability = manager_person->get_current_ability();
        fifth_value = manager_person->get_potential_ability();
        const ACTUAL_NON_PLAYER *actual = PERSON::as_actual_non_player(new_person);
        preferred_formation = actual ? actual->get_preferred_formation() : no_preference;
    } else {
        take_stand_in_staff_data(team ? team->team : nullptr);
    }
    natural_bias = attacking_bias;
    select_match_squad();
    spare_value = -1;
}

void MATCH_MANAGER::take_stand_in_staff_data(const TEAM_BASE *team_record)
{
    for (int8_t &attribute : staff_attributes)
        attribute = 0;
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::non_playing_data) : nullptr;
    const int32_t count = table ? table->get_count() : 0;
    if (count > 0) {
        const auto *record = dynamic_cast<const NON_PLAYING_DATA *>(table->get_record(random(count)));
        for (int32_t i = 0; record && i < staff_attribute_count; ++i)
            staff_attributes[i] = record->attributes[i];
    } else {
        // Drawing from an empty table would read a record that is not there.
        report_error(true, "MATCH_MANAGER::setup() - no staff data to stand in for a missing manager", 0);
    }
    national_reputation = local_reputation = world_reputation = 0;
    const auto *team_entry = dynamic_cast<const TEAM *>(team_record);
    const int16_t reputation = team ? team->reputation : (team_entry ? team_entry->get_reputation() : 0);
    current_ability = fifth_value = static_cast<int16_t>(reputation / 50);
    preferred_formation = no_preference;
}

void MATCH_MANAGER::prepare_for_match(MATCH *new_match, bool home)
{
    setting_up = 1;
    reset_for_match(new_match);
    side = home ? 0 : 1;
    team = new_match->teams[side];
    opposition = new_match->teams[1 - side];
    place(-20, centre_y, 90);
    figure_kind = figure_kinds::manager;

    switch (new_match->substitution_rule) {
    case 9:
        substitutions_left = 7;
        break;
    case 18:
        substitutions_left = 12;
        break;
    case 19:
        substitutions_left = 0;
        break;
    default:
        substitutions_left = new_match->substitution_rule <= 15 ? 3 : 5;
        break;
    }
    const int32_t own = team ? team->reputation : 0;
    const int32_t other = opposition ? opposition->reputation : 0;
    expectation = std::clamp(((home ? 1000 : 0) + own - other) / 1000, -3, 3);

    previous_bias = attacking_bias;
    defend_flag = attack_flag = 0;
    score_pressure = 0;
    injury_review = 0;
    for (int32_t &figure : set_piece_figures)
        figure = 0;
    passing_preference = get_staff_attribute(3);
    for (int32_t i = 0; i < 6; ++i)
        set_piece_counts[i] = i < 4 ? 2 : 1;

    find_captain_on_pitch();
    central_midfield_count = central_defence_count = central_attack_count = 0;
    selection_flags |= 1;

    left_most = right_most = nullptr;
    if (MATCH_STATS *stats = new_match->stats)
        stats->sides[side].manager = person ? person->get_index() : -1;
    for (uint8_t &filled : slot_filled)
        filled = 1;
    previous_formation_code = formation_code;
    setting_up = 0;
}

int32_t MATCH_MANAGER::get_staff_attribute(int32_t index) const
{
    if (index < 0 || index >= staff_attribute_count)
        return 0;
    if (index >= NON_PLAYING_DATA::first_skill)
        return (current_ability + 2 * staff_attributes[index]) / 10;
    return staff_attributes[index];
}

void MATCH_MANAGER::update_attacking_bias()
{
    attacking_bias = 10;
}

void MATCH_MANAGER::set_up_positions() {}

void MATCH_MANAGER::set_up_picked_squad(PERSON **picked)
{
    for (int32_t slot = 0; slot < squad_slots; ++slot)
        picked[slot] = nullptr;
}

int32_t MATCH_MANAGER::filter_available_players(PLAYER *const *candidates, int32_t count, PLAYER **kept,
                                                PLAYER *const *exclusions, int32_t exclusion_count,
                                                int32_t *quality) const
{
    int32_t kept_count = 0;
    int32_t sum = 0;
    int32_t full_count = 0;
    int32_t strong = 0;
    const bool any_age = !match || !match->competition || match->competition_value <= 10;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *candidate = candidates[i];
        if (!candidate)
            continue;
        if (!any_age && candidate->get_age(match ? &match->date : nullptr) <= 15)
            continue;
        const bool full = PERSON::as_actual_player(candidate) != nullptr;
        if (full && candidate->get_fitness(false) < 3000 && !(control_flags & manager_controls::human))
            continue;
        if (std::find(exclusions, exclusions + exclusion_count, candidate) != exclusions + exclusion_count)
            continue;
        kept[kept_count++] = candidate;
        if (full) {
            const int32_t value = (candidate->get_current_reputation() / 50 + candidate->get_consistency() * 10 +
                                   candidate->get_world_reputation() / 50 + candidate->get_current_ability()) /
                                  4;
            sum += value;
            ++full_count;
            if (value > 150)
                ++strong;
        }
    }
    if (quality)
        *quality = full_count > 0 ? sum / full_count + 10 * strong : 0;
    return kept_count;
}

void MATCH_MANAGER::choose_leaders(PLAYER *const *candidates, int32_t count)
{
    for (int32_t k = 1; k <= 3; ++k) {
        PLAYER *best = nullptr;
        int32_t best_value = -10000;
        for (int32_t i = 0; i < count; ++i) {
            PLAYER *candidate = candidates[i];
            if (!candidate || std::find(leaders + 1, leaders + k, candidate) != leaders + k)
                continue;
            const int32_t value = candidate->get_current_reputation() + candidate->get_world_reputation();
            if (value > best_value) {
                best_value = value;
                best = candidate;
            }
        }
        leaders[k] = best;
        leader_ids[k - 1] = best ? best->get_unique_id() : -1;
    }
}

PLAYER *MATCH_MANAGER::choose_captain(PLAYER *const *candidates, int32_t count)
{
    TEAM *team_record = team_record_of(team);
    PLAYER *best = nullptr;
    int32_t best_value = 0;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *candidate = candidates[i];
        if (!candidate)
            continue;
        int32_t value = candidate->get_value_to_club(0, selection_flags, team_record, manager_person, nullptr, -1, 0,
                                                     0, 0, 0, 0);
        if (manager_person && manager_person->get_staff_data() &&
            manager_person->get_attribute(22) < candidate->get_unique_id() % 20)
            value += random_between(-5, 5);
        if (!best || value > best_value) {
            best = candidate;
            best_value = value;
        }
    }
    return best;
}

void MATCH_MANAGER::find_captain_on_pitch()
{
    captain_slot = -1;
    team_influence = 0;
    if (!team)
        return;
    const int32_t counted_slots = std::min<int32_t>(match ? match->list_size : formation_slots, squad_slots);
    int32_t sum = 0;
    int32_t best_value = 0;
    for (int32_t slot = 0; slot < counted_slots; ++slot) {
        const MATCH_PLAYER *player = team->players[slot];
        if (!player || !player->get_person())
            continue;
        const bool counted = match && match->started ? player->is_on_pitch() : slot < formation_slots;
        if (!counted)
            continue;
        sum += player->match_influence;
        if (captain_slot < 0 || player->captaincy_score > best_value) {
            captain_slot = static_cast<int8_t>(slot);
            best_value = player->captaincy_score;
        }
    }
    if (captain_slot >= 0)
        team_influence = (sum - team->players[captain_slot]->match_influence) / 10;
}

int32_t MATCH_MANAGER::choose_formation()
{
    int32_t bias = attacking_bias;
    if (attack_flag)
        bias += 10;
    if (defend_flag)
        bias -= 10;
    if (!attack_flag && !defend_flag && (setting_up || (match && match->get_period_number() == 1)))
        bias = (bias * 70 + 300) / 100;
    const int32_t staff_byte = staff_attributes[0];
    const bool willing = random(staff_byte) != 0;
    const int32_t left = match && match->started ? match->get_minutes_remaining() : 90;

    bool chasing = false;
    if (team && opposition) {
        const int32_t own_first = std::max<int32_t>(team->carried_goals, 0);
        const int32_t other_first = std::max<int32_t>(opposition->carried_goals, 0);
        const int32_t own_total = team->goals + own_first;
        const int32_t other_total = opposition->goals + other_first;
        const int32_t own_away = team->at_home ? own_first : team->goals;
        const int32_t other_away = opposition->at_home ? other_first : opposition->goals;
        chasing = own_total < other_total ||
                  (own_total == other_total && team->counts_away_goals() && own_away < other_away);
    }
    const bool late = willing && chasing;
    const int32_t s = staff_byte / 2;
    const bool attacking = !defend_flag;

    if (attacking && preferred_formation == 9)
        return t_343;
    if (attacking && preferred_formation == 5)
        return t_424;
    if (bias > 29 && late && s + 2 >= left)
        return t_235;
    if (bias > 28 && late && s + 2 >= left)
        return t_244;
    if (bias > 27 && late && s + 2 >= left)
        return t_253;
    if (attacking) {
        switch (preferred_formation) {
        case 4:
            return t_433;
        case 10:
            return t_3412;
        case 11:
            return t_3421;
        case 12:
            return t_4321;
        default:
            break;
        }
    }
    if (bias > 26 && late && s + 2 >= left)
        return t_325;
    if (bias > 25 && late && s + 3 >= left)
        return t_334;
    if (bias > 22 && willing && s + 5 >= left)
        return t_343;
    if (bias > 18 && willing && s + 10 >= left)
        return t_424;
    if (bias > 16 && willing && s + 10 >= left)
        return personal_random % 4 == 0 ? t_523 : t_433;
    if (preferred_formation == 8)
        return t_451;
    const int32_t own_players = team ? team->players_on_pitch : 11;
    const int32_t other_players = opposition ? opposition->players_on_pitch : 11;
    if (bias > 3 || (natural_bias >= 13 - bias && own_players >= other_players)) {
        switch (preferred_formation) {
        case 1:
            return t_532sw;
        case 2:
            return t_532;
        case 3:
            return t_442;
        case 6:
            return t_352;
        case 7:
            return t_41212;
        default:
            break;
        }
        if (bias > 17 && central_midfield_count < central_attack_count)
            return t_433;
        if (central_defence_count >= central_midfield_count && personal_random % 4 == 0)
            return t_532;
        return t_442;
    }
    if (central_defence_count < central_midfield_count || personal_random % 3 != 0)
        return t_451;
    return t_541;
}

void MATCH_MANAGER::load_tactics(bool initial)
{
    previous_formation_code = formation_code;
    int32_t chosen = choose_formation();
    const FOLDER folder(FOLDER::database_folder);
    if (!tactics->load(folder, FILE_NAME(templates[chosen].file_name))) {
        report_error(true, "MATCH_MANAGER::load_tactics() - could not load tactics", 0);
        chosen = fallback_template;
        if (!tactics->load(folder, FILE_NAME(templates[chosen].file_name))) {
            // Without even this file the side still plays a 4-4-2: the formation's
            // positions are built in.
            *tactics = TACTICS(built_in_442);
            tactics->update_positions();
        }
    }
    formation_code = templates[chosen].code;
    if (formation_code != previous_formation_code && match)
        last_change_tick = match->now;

    const int32_t list_size = std::min<int32_t>(match ? match->list_size : formation_slots, squad_slots);
    for (int32_t slot = 0; slot < list_size; ++slot) {
        if (slot < formation_slots) {
            PLAYER_TACTICS slot_tactics;
            tactics->get_player_tactics(slot, slot_tactics);
            slot_codes[slot] = static_cast<int16_t>(slot_tactics.position_flags);
            second_codes[slot] = static_cast<int16_t>(slot_tactics.alt_position_flags);
            continue;
        }
        if (!initial)
            continue;
        const int32_t r = random(10);
        const int32_t v = random(10);
        second_codes[slot] = 0;
        if (slot == 12 && (list_size > 14 || v == 0)) {
            slot_codes[slot] = 1;
            continue;
        }
        const int32_t d = attacking_bias / -5;
        slot_codes[slot] = static_cast<int16_t>(r < d + 5 ? 4 : r < d + 8 ? 16 : 64);
    }
}

void MATCH_MANAGER::report_duplicate(PERSON *twice, int32_t later_slot) const
{
    RAW_STRING text;
    text.assign_text("MATCH_MANAGER::select_match_squad() - ");
    RAW_STRING name;
    twice->get_text(name, "long");
    text.append(name);
    text.append_text(" is picked twice for ");
    if (team)
        text.append(team->long_name);
    text.append_text("; squad slot ");
    RAW_STRING number;
    number.assign_number(later_slot);
    text.append(number);
    text.append_text(" is left empty");
    report_error_string(true, text, 0);
}

void MATCH_MANAGER::select_match_squad()
{
    if (!team || !match)
        return;
    TEAM *team_record = team_record_of(team);
    const TEAM *opponent_record = team_record_of(opposition);
    const int32_t list_size = std::min<int32_t>(match->list_size, squad_slots);
    national = team_record && team_record->is_national() ? 1 : 0;
    const bool club_side = is_club_side(team_record);
    const bool non_first_team = club_side && team_record->get_kind() != TEAM_BASE::first_team;
    const int32_t own_reputation = team_record ? team_record->get_reputation() : 0;
    const int32_t gap = own_reputation - (opponent_record ? opponent_record->get_reputation() : 0);
    const int32_t fixture_kind = match->stats ? match->stats->result.fixture_kind : 0;
    const bool no_rivalry = match->no_rivalry_fixture != 0;

    update_attacking_bias();

    PLAYER *chosen[squad_slots] = {};
    std::vector<PLAYER *> candidates;
    if (team_record) {
        auto &players = team_record->get_players();
        for (int32_t i = 0; i < players.get_count(); ++i)
            candidates.push_back(players.get(i).get());
    }
    std::vector<PLAYER *> kept(candidates.size(), nullptr);
    int32_t quality = 0;
    const bool human = (control_flags & manager_controls::human) != 0;

    if (human) {
        rotation_mode = 3;
        selection_flags = national ? 8332 : 270474;
        const int32_t margin = random_between(-4000, 2000);
        if (no_rivalry && non_first_team)
            selection_flags |= 0x20100;
        else if ((fixture_kind == 1 || fixture_kind == 8) && gap > margin)
            selection_flags |= 0x100;
        else if (gap > 3000 + random(3000))
            selection_flags |= club_side ? 0x10100 : 0x100;
        else if (club_side)
            selection_flags |= 0x10000;
        if ((match->competition_kind == competition_categories::friendly && club_side) || no_rivalry) {
            selection_flags |= 0x8000000;
            selection_flags ^= 0x10000;
        }
        set_up_positions();
        PERSON *picked[squad_slots] = {};
        set_up_picked_squad(picked);
        std::vector<PLAYER *> picked_players;
        for (int32_t slot = 0; slot < list_size; ++slot)
            picked_players.push_back(PERSON::as_player(picked[slot]));
        std::vector<PLAYER *> picked_kept(picked_players.size(), nullptr);
        const int32_t picked_count = filter_available_players(picked_players.data(), int32_t(picked_players.size()),
                                                              picked_kept.data(), nullptr, 0, nullptr);
        for (int32_t slot = 0; slot < list_size; ++slot)
            if (picked_players[slot] &&
                std::find(picked_kept.begin(), picked_kept.end(), picked_players[slot]) != picked_kept.end())
                chosen[slot] = picked_players[slot];
        if (picked_count < list_size) {
            // The club-level selection fills the empty slots from those not yet chosen.
            std::vector<PLAYER *> pool;
            for (PLAYER *candidate : candidates)
                if (std::find(chosen, chosen + list_size, candidate) == chosen + list_size)
                    pool.push_back(candidate);
            std::vector<PLAYER *> pool_kept(pool.size(), nullptr);
            const int32_t pool_count =
                filter_available_players(pool.data(), int32_t(pool.size()), pool_kept.data(), nullptr, 0, nullptr);
            std::vector<uint16_t> masks;
            std::vector<uint16_t> seconds;
            std::vector<int32_t> empty_slots;
            for (int32_t slot = 0; slot < list_size; ++slot)
                if (!chosen[slot]) {
                    empty_slots.push_back(slot);
                    masks.push_back(static_cast<uint16_t>(slot_codes[slot]));
                    seconds.push_back(static_cast<uint16_t>(second_codes[slot]));
                }
            int32_t empty_starting = 0;
            for (int32_t slot : empty_slots)
                if (slot < formation_slots)
                    ++empty_starting;
            std::vector<PLAYER *> filled(empty_slots.size(), nullptr);
            select_best_players_for_positions(pool_kept.data(), static_cast<uint16_t>(pool_count), masks.data(),
                                              static_cast<uint8_t>(empty_starting),
                                              static_cast<uint8_t>(empty_slots.size() - empty_starting),
                                              filled.data(), selection_flags, team_record, nullptr, manager_person, 0,
                                              seconds.data(), nullptr, nullptr, 0);
            for (size_t k = 0; k < empty_slots.size(); ++k)
                chosen[empty_slots[k]] = filled[k];
        }
        DATABASE *database = get_database();
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        PERSON *captain = persons && captain_person_index >= 0 && captain_person_index < persons->get_count()
                              ? dynamic_cast<PERSON *>(persons->get_record(captain_person_index))
                              : nullptr;
        leaders[0] = PERSON::as_player(captain);
        captain_id = captain ? captain->get_unique_id() : -1;
        for (int32_t &id : leader_ids)
            id = -1;
    } else {
        rotation_mode = 3;
        const int32_t kept_count = filter_available_players(candidates.data(), int32_t(candidates.size()),
                                                            kept.data(), nullptr, 0, &quality);
        kept.resize(kept_count);
        if (!no_rivalry) {
            if (match->competition_kind == competition_categories::friendly) {
                if (kept_count > 30 && strength_cut >= 5)
                    rotation_mode = 1;
                else if (kept_count > 22 && (gap > -3000 || own_reputation > 5000))
                    rotation_mode = 2;
            } else if (kept_count > 30 && strength_cut > 10 && quality > 120) {
                rotation_mode = 1;
            } else if (kept_count > 25 && strength_cut > 5 && quality > 75) {
                rotation_mode = 2;
            }
        }
        choose_leaders(kept.data(), kept_count);

        selection_flags = national ? 565388 : 827530;
        const int32_t margin = random_between(-4000, 2000);
        if (no_rivalry && non_first_team) {
            selection_flags |= 0x20100;
            selection_flags ^= 0x80000;
        } else if ((fixture_kind == 1 || fixture_kind == 8) && gap > margin) {
            selection_flags |= 0x100;
        } else if (gap > 4500) {
            selection_flags |= club_side ? 0x10100 : 0x100;
        } else if (rotation_mode != 3) {
            // This match's weight is 0 without the importance test.
            selection_flags |= 0x100;
            selection_flags ^= 0x80000;
        } else if (club_side) {
            selection_flags |= 0x10000;
        }
        if ((match->competition_kind == competition_categories::friendly && club_side) || no_rivalry) {
            selection_flags |= 0x8000000;
            selection_flags ^= 0x10000;
        }
        selection_flags |= 0x4000000;

        central_midfield_count = central_defence_count = central_attack_count = 0;
        for (const PLAYER *candidate : kept) {
            if (candidate->get_central_rating() <= 14)
                continue;
            if (candidate->get_defender_rating() > 14)
                ++central_defence_count;
            if (candidate->get_midfielder_rating() > 14)
                ++central_midfield_count;
            if (candidate->get_attacker_rating() > 14)
                ++central_attack_count;
        }

        load_tactics(true);

        PLAYER *captain = choose_captain(kept.data(), kept_count);
        leaders[0] = captain;
        captain_id = captain ? captain->get_unique_id() : -1;

        uint16_t masks[squad_slots] = {};
        uint16_t seconds[squad_slots] = {};
        for (int32_t slot = 0; slot < list_size; ++slot) {
            masks[slot] = static_cast<uint16_t>(slot_codes[slot]);
            seconds[slot] = static_cast<uint16_t>(second_codes[slot]);
        }
        const int32_t starting = std::min(list_size, formation_slots);
        select_best_players_for_positions(kept.data(), static_cast<uint16_t>(kept_count), masks,
                                          static_cast<uint8_t>(starting), static_cast<uint8_t>(list_size - starting),
                                          chosen, selection_flags, team_record, nullptr, manager_person, 0, seconds,
                                          nullptr, nullptr, 0);

        // The same person in two slots would take the pitch twice: the first slot keeps
        // him and the later one is left empty.
        for (int32_t later = 1; later < list_size; ++later)
            for (int32_t earlier = 0; chosen[later] && earlier < later; ++earlier)
                if (chosen[earlier] == chosen[later]) {
                    report_duplicate(chosen[later], later);
                    chosen[later] = nullptr;
                }
    }

    if (match->competition)
        match->assign_squad_numbers(team_record, static_cast<uint8_t>(list_size));

    player_count = 0;
    int32_t eleven = 0;
    for (int32_t slot = 0; slot < list_size; ++slot) {
        PERSON *person_in_slot = chosen[slot];
        team->players[slot]->setup_from_person(match, static_cast<uint8_t>(slot), person_in_slot,
                                               static_cast<uint16_t>(slot_codes[slot]),
                                               static_cast<uint16_t>(second_codes[slot]), team_record);
        if (PERSON::as_player(person_in_slot))
            ++player_count;
        if (person_in_slot && slot < formation_slots)
            ++eleven;
    }
    if (!match->is_quick_simulation() && eleven < formation_slots)
        pick_squad();
}
