// The form pass over the person window: a player abroad picks up the local language, a
// player's temporary ability modifier drifts back toward nothing or, on a few days, swings
// down through unhappiness, form, youth and pressure, and the team-mate he looks up to
// steadies him or not.
#include "managers/morale/morale_manager.h"

#include "competitions/comp.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_language_table.h"
#include "database/persons/playing_data.h"
#include "foundation/exact_cast.h"
#include "foundation/qv_date.h"
#include "managers/morale/morale_values.h"

#include <algorithm>

namespace {

// Reasons that make a player's swings follow his loyalty rather than his character: a
// bigger club (low 0), settling in the country (5), a new challenge (8), a refused
// request to leave (9, 16) and homesickness (17).
constexpr uint32_t restless_reasons =
    0x00000001 | 0x00000020 | 0x00000100 | 0x00000200 | 0x00010000 | 0x00020000;
// The reasons a countryman among the team-mates eases: settling in the country, homesick.
constexpr uint32_t abroad_reasons = 0x00000020 | 0x00020000;
// A bigger club (low 0) does not weigh on a listed player; being kept from leaving (low
// 27) does not on one who has agreed a move. A jaded player (low 20) and one stung by the
// last match (high 18) swing more easily.
constexpr uint32_t bigger_club_bit = 0x00000001;
constexpr uint32_t obstructed_bit = 0x08000000;
constexpr uint32_t jaded_bit = 0x00100000;
constexpr uint32_t match_reaction_bit = 0x00040000;

// Players this well known are looked at every day.
constexpr int16_t daily_reputation = 4750;
// A mentor must be this well known and a candidate this able.
constexpr int16_t mentor_reputation = 4250;
constexpr int16_t mentor_ability = 100;
// The scan for a mentor starts below every score.
constexpr int32_t no_score = -10000;

int32_t non_negative_mod(int32_t value, int32_t divisor)
{
    const int32_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

} // namespace

void MORALE_MANAGER::process_form_window()
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t end = std::min(person_window_end, persons ? persons->get_count() : 0);
    mentor_pool.side = nullptr;
    mentor_pool_kept = true;
    for (int32_t i = person_window_start; i < end; ++i) {
        prefetch_person_ahead(persons, i, end);
        PERSON *person = persons->get_person(i);
        if (!person)
            continue;
        learn_language(person);
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
            swing_form(player);
    }
    mentor_pool_kept = false;
    mentor_pool.side = nullptr;
    mentor_pool.candidates.clear(false, false);
}

void MORALE_MANAGER::learn_language(PERSON *person)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // Most persons already speak their club's language as natives: their own level is
    // asked before the club's nation is looked up.
    if (!actual || actual->get_club_language_level() >= ACTUAL_PERSON::native_level)
        return;
    const TEAM_BASE *team = actual->get_club_team();
    const NATION *nation = team ? team->get_nation() : nullptr;
    LANGUAGE *language = nation ? nation->get_first_language() : nullptr;
    DATABASE *database = get_database();
    if (!language || !database)
        return;
    if (draws().get_number(int32_t(100 - 3.5 * adaptability(actual))) != 0)
        return;
    actual->raise_club_language_level();
    // The first step makes him a speaker; each later one brings his speech on with it.
    // The links leave out a speaker of his own first language.
    PERSON_LANGUAGE_TABLE &links = database->get_person_language_links();
    if (actual->get_club_language_level() == 1)
        links.add_link(actual, language, 1, true);
    else
        links.raise_link(actual, language, 1);
}

void MORALE_MANAGER::swing_form(ACTUAL_PLAYER *player)
{
    if (player->is_virtual() || !player->get_club_team())
        return;
    TEAM_BASE *first_team = player->get_contract_first_team();
    CONTRACT *contract = first_team ? player->get_contract_with(first_team) : nullptr;
    if (!contract)
        return;
    if (contract->happiness_reasons == 0 && is_outside_play(first_team))
        return;

    // His days: three a year keyed by his id, every day while his league runs or he is
    // well known.
    const DATABASE *database = get_database();
    const int32_t today = database ? database->get_current_date().get_day_of_year() : 0;
    const int32_t id = player->get_unique_id();
    const int32_t d0 = non_negative_mod(id, 365);
    const int32_t d1 = (d0 + 120) % 365;
    const int32_t d2 = (d1 + 120) % 365;
    auto *team = exact_or_dynamic_cast<TEAM>(first_team);
    const COMP *division = team ? team->get_division() : nullptr;
    const bool league_running = division && division->is_active(true);
    if (today != d0 && today != d1 && today != d2 && !league_running &&
        player->get_current_reputation() < daily_reputation && non_negative_mod(id, 7) + today != 0)
        return;

    const int32_t mood = player->get_form();
    const int32_t p = professionalism(player);
    if (draws().get_number(p / 4 + 2) != 0) {
        recover_form(player);
        return;
    }

    // Only a swing asks who his mentor is; the choice draws nothing, so the usual pass
    // is spared the scan of the squad.
    PERSON *mentor = choose_mentor(player, first_team, contract);
    const uint32_t low = contract->get_happiness_low();
    const uint32_t high = contract->get_happiness_high();
    if ((low & jaded_bit) && draws().get_number(pressure(player) + 5) == 0)
        player->adjust_ability_modifier(-draws().get_number(5));
    if (player->get_ability_modifier() >= -14 && draws().get_number(20) == 0 && draws().get_number(p) == 0) {
        const PLAYER_STATS_INFO *stats = player->get_stats_info();
        if (!stats)
            return;
        if (int8_t(stats->get_form_value()) > draws().get_number(20) + 35)
            player->adjust_ability_modifier(-draws().get_number(20));
    }

    // The chance of a swing: the lower h, the likelier.
    int32_t h = get_swing_chance(player, contract);
    const int32_t l = loyalty(player);
    const int32_t pr = pressure(player);
    const bool listed = player->is_transfer_listed();

    // A mentor of his own country matters most to a player who has not settled abroad.
    const bool countryman = mentor && mentor->get_nationality() == player->get_nationality();
    const int32_t age = player->get_age(nullptr);
    if (mentor) {
        int32_t m = (low & abroad_reasons) && countryman ? l : std::max(1, int32_t(l * 0.25));
        if (age > 23 || player->get_current_reputation() > mentor_reputation)
            m = draws().get_number(m);
        h += m;
    }

    // A youngster played too often in a row.
    if (player->get_home_reputation() < 3750 && age < 19) {
        int32_t o = int32_t(pr * 0.25 + 3);
        if (age < 17)
            o -= 3;
        else if (age == 17)
            o -= 1;
        o = std::max(o, 0);
        if (consecutive_appearances(contract) > o)
            player->adjust_ability_modifier(-draws().get_number(std::max(7 - o, 2)));
    }

    h = finish_swing_chance(player, contract, h);

    if (contract->happiness_reasons != 0 && draws().get_number(mood) == 0) {
        const int32_t count = CONTRACT::count_happiness_reasons(low, high);
        const uint64_t held = contract->happiness_reasons;
        int32_t seen = 0;
        for (int32_t bit = 0; bit < 64 && seen < count; ++bit) {
            const uint64_t mask = uint64_t(1) << bit;
            if (!(held & mask))
                continue;
            ++seen;
            const uint32_t bit_low = uint32_t(mask);
            const uint32_t bit_high = uint32_t(mask >> 32);
            if ((bit_low & bigger_club_bit) && listed)
                continue;
            if ((bit_low & obstructed_bit) && player->has_agreed_move())
                continue;
            const int32_t t = (bit_low & abroad_reasons) && countryman ? 5 * l : 0;
            const int32_t calm = draws().get_number(contract->happiness + 3 * p + 2 * l + t + 100);
            if (calm < draws().get_number(6 * CONTRACT::get_happiness_reason_weight(bit_low, bit_high)))
                player->adjust_ability_modifier(-draws().get_number(5));
        }
    }

    if (job_is_player(player->get_club_job()) && draws().get_number(h) == 0)
        player->adjust_ability_modifier(-draws().get_number(8));
}

int32_t MORALE_MANAGER::get_swing_chance(const ACTUAL_PLAYER *player, const CONTRACT *contract)
{
    const int32_t s = player->get_current_ability() + player->get_ability_modifier();
    const int32_t p = professionalism(player);
    const int32_t l = loyalty(player);
    const int32_t pr = pressure(player);
    const int32_t d = determination(player);
    const int32_t id = player->get_unique_id();
    const int32_t id20 = non_negative_mod(id, 20);
    const int32_t id15 = non_negative_mod(id, 15);
    // A player who wants away swings by his loyalty and professionalism, the others by
    // how they stand up to pressure.
    if (!player->is_transfer_listed() && (contract->get_happiness_low() & restless_reasons)) {
        if (s < p + 80)
            return int32_t((l + 2 * p + id20 + 10) * 2.5);
        if (s > p + 125)
            return p + l + id15 + 5;
        return (2 * p + l + id20 + 5) * 2;
    }
    if (s < p + 80)
        return int32_t((id20 + p + pr + d + 10) * 2.5);
    if (s > p + 140)
        return p + pr + d + id15 + 5;
    return (p + pr + d + id20 + 5) * 2;
}

int32_t MORALE_MANAGER::finish_swing_chance(const ACTUAL_PLAYER *player, const CONTRACT *contract, int32_t h)
{
    const int32_t pr = pressure(player);
    if ((contract->get_happiness_high() & match_reaction_bit) && h > 25 - pr)
        h = std::max(1, h + pr - 25);
    // Goalkeepers and defenders are steadier.
    if (player->get_goalkeeper_rating() > 14)
        return 2 * h + 10;
    if (player->get_defender_rating() > 14)
        return int32_t(1.25 * h + 5);
    return h;
}

void MORALE_MANAGER::recover_form(ACTUAL_PLAYER *player)
{
    const int32_t modifier = player->get_ability_modifier();
    if (modifier == 0)
        return;
    const int32_t mood = player->get_form();
    // An injured player back in light training loses whatever he had gained or lost.
    const bool injured = player->get_injury_state() == 2;
    if (modifier < 0 && !injured) {
        const int32_t l = draws().get_number(mood + 5);
        if (l > draws().get_number(40))
            if (const int32_t r = draws().get_number(l / 5 + 2))
                player->set_ability_modifier(std::min(modifier + r, 0));
        return;
    }
    const int32_t l = draws().get_number(20 - mood);
    if (l > draws().get_number(40))
        if (const int32_t r = draws().get_number(l / 5 + 2))
            player->set_ability_modifier(std::max(modifier - r, 0));
}

PERSON *MORALE_MANAGER::choose_mentor(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract)
{
    PLAYER_STATS_MANAGER *statistics = get_player_stats_manager();
    auto *side = exact_or_dynamic_cast<TEAM>(team);
    // Without his contract no team-mate qualifies.
    if (!statistics || !player || !side || !contract)
        return nullptr;
    const int32_t id = player->get_unique_id();
    const int32_t id6 = non_negative_mod(id, 6);
    if (loyalty(player) < id6 + 6 || ambition(player) > 15 - id6 ||
        player->get_days_at_club(true) < non_negative_mod(id, 28) + 14 ||
        side->get_kind() != TEAM::first_team)
        return nullptr;

    const double league_average = statistics->get_average_rating(false);
    const NATION *own_nation = player->get_nationality();
    const bool abroad = own_nation && own_nation != side->get_nation();
    const PLAYING_DATA *own_data = player->get_playing_data();
    const uint16_t own_positions = own_data ? own_data->get_natural_positions().get_flags() : 0;
    const int32_t team_reputation = side->get_reputation();
    PERSON *best = nullptr;
    int32_t best_score = no_score;
    const int8_t status = contract->get_squad_status();
    const int32_t status_score = status == 1 ? 750 : status == 2 ? 300 : status == 3 ? 150 : 0;
    int32_t countryman_score = 0;
    if (abroad) {
        if (contract->get_happiness_low() & abroad_reasons)
            countryman_score = 1750;
        else if (player->get_days_at_club(true) > 349 || player->get_age(nullptr) > 23)
            countryman_score = 125;
        else
            countryman_score = 250;
    }
    ARRAY<MENTOR_CANDIDATE, int16_t> &candidates = get_mentor_candidates(side, team_reputation, league_average);
    for (int32_t i = 0; i < candidates.get_count(); ++i) {
        MENTOR_CANDIDATE &c = *candidates.get_element_address(i);
        // The tests that rule a team-mate out read nothing but the two of them, so the cheap
        // ones come first; his statistics, which asking may make, are asked only of one who
        // passed them all.
        const int32_t cid = c.unique_id;
        if (c.player == player || non_negative_mod(id + cid, 3) == 0 || player->get_relation_level_kind2(c.player) > 0)
            continue;
        if (!c.steady && own_data && c.has_positions && own_positions == c.positions)
            continue;
        if (!c.form_known) {
            c.form_known = true;
            c.form_score = get_mentor_form_score(c.player, league_average);
        }
        if (c.form_score < 0)
            continue;

        int32_t score = c.own_score + c.form_score;
        if (player->get_relation_level_kind1(c.player) > 0)
            score += 1250;
        score += non_negative_mod(id + cid, 500);
        score += status_score;
        if (abroad && c.nationality == own_nation)
            score += countryman_score;
        if (score > best_score) {
            best_score = score;
            best = c.player;
        }
    }
    return best;
}

ARRAY<MORALE_MANAGER::MENTOR_CANDIDATE, int16_t> &MORALE_MANAGER::get_mentor_candidates(TEAM *side,
                                                                                      int32_t team_reputation,
                                                                                      double league_average)
{
    if (mentor_pool_kept && mentor_pool.side == side && mentor_pool.team_reputation == team_reputation &&
        mentor_pool.league_average == league_average)
        return mentor_pool.candidates;
    mentor_pool.side = side;
    mentor_pool.team_reputation = team_reputation;
    mentor_pool.league_average = league_average;
    mentor_pool.candidates.clear(false, false);
    const auto &squad = side->get_players();
    // The team-mates lie anywhere in memory: each is asked for before the first is read.
    for (int32_t i = 0; i < squad.get_count(); ++i)
        __builtin_prefetch(squad.get(i).get());
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        ACTUAL_PLAYER *c = PERSON::as_actual_player(squad.get(i).get());
        if (!c || c->is_virtual() || !c->get_club_team() || c->get_current_reputation() <= mentor_reputation ||
            c->get_current_reputation() <= team_reputation - 750 || c->get_current_ability() <= mentor_ability ||
            c->is_transfer_listed())
            continue;
        MENTOR_CANDIDATE entry;
        entry.player = c;
        entry.nationality = c->get_nationality();
        entry.unique_id = c->get_unique_id();
        entry.steady = pressure(c) > 10;
        if (const PLAYING_DATA *data = c->get_playing_data()) {
            entry.has_positions = true;
            entry.positions = data->get_natural_positions().get_flags();
        }
        int32_t score = c->get_current_reputation();
        if (c->get_leadership() == 20)
            score += 75;
        else if (c->get_leadership() > 15)
            score += 50;
        if (professionalism(c) > 15)
            score += 250;
        else if (professionalism(c) < 6)
            score -= 100;
        entry.own_score = score;
        mentor_pool.candidates.add(entry);
    }
    return mentor_pool.candidates;
}

int32_t MORALE_MANAGER::get_mentor_form_score(ACTUAL_PLAYER *candidate, double league_average)
{
    const PLAYER_STATS_INFO *stats = candidate->get_stats_info();
    if (!stats)
        return -1;
    // A team-mate in form this season: his league rating against the league's.
    if (stats->get_stat(player_stat_ids::total_appearances, stat_categories::league, league_average) <= 5)
        return 0;
    const double rating = stats->get_stat(player_stat_ids::average_rating, stat_categories::league, league_average);
    return rating > league_average + 0.2 ? 500 : rating > league_average + 0.1 ? 250 : 0;
}
