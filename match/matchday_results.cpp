// The match day's results: every played match of the batch handed to the other managers
// in one fixed order, so that each sees the day's results in the same sequence and later
// ones can rely on what earlier ones did (the competitions' tables before the finances,
// the finances before the media), and the match day's own share of a result.

#include "match/matchday_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "managers/contracts/contract_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "database/persons/person_data.h"
#include "database/record_lookup.h"
#include "game/game.h"
#include "managers/people/injury_manager.h"
#include "competitions/match_stats_manager.h"
#include "competitions/fixture_reference.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/finance/finance_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/media_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/team_container_record_manager.h"
#include "match/match.h"
#include "match/match_server_game.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>

namespace {

// A staff member's reputations are kept between these.
constexpr int32_t lowest_staff_reputation = 1;
constexpr int32_t highest_staff_reputation = 10000;
// How a player's happiness takes his new standing: a fall above this margin over his
// own expectations costs little, a rise near them is resented most.
constexpr int32_t happiness_margin = 25;
constexpr int32_t wide_happiness_margin = 75;

// A staff member's three values by reader number 1 to 3.
int16_t staff_value(const ACTUAL_NON_PLAYER &staff, int32_t reader)
{
    return reader == 1 ? staff.get_world_reputation() : reader == 2 ? staff.get_home_reputation()
                                                                   : staff.get_current_reputation();
}

void set_staff_value(ACTUAL_NON_PLAYER &staff, int32_t reader, int32_t value)
{
    const auto kept = static_cast<int16_t>(std::clamp(value, lowest_staff_reputation, highest_staff_reputation));
    if (reader == 1)
        staff.set_world_reputation(kept);
    else if (reader == 2)
        staff.set_home_reputation(kept);
    else
        staff.set_current_reputation(kept);
}

// The block's values come in the order second, third, first.
constexpr int32_t reader_of_slot[3] = {2, 3, 1};

void move_staff(PERSON *person, const int32_t change[3], int32_t divisor)
{
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    if (!staff)
        return;
    for (int32_t slot = 0; slot < 3; ++slot) {
        const int32_t reader = reader_of_slot[slot];
        set_staff_value(*staff, reader, staff_value(*staff, reader) + change[slot] / divisor);
    }
}

// A signed byte of the player's personal data: what he expects of himself.
int32_t personal_value_of(const PERSON &person)
{
    const PERSON_DATA *data = person.get_person_data();
    return data ? static_cast<int8_t>(data->get_extra()) : 0;
}

void react_to_standing(ACTUAL_PLAYER &player, int16_t new_value)
{
    CONTRACT *contract = player.get_main_contract();
    const int32_t current = player.get_home_reputation();
    if (!contract || new_value == current)
        return;
    const int32_t expected = 2 * personal_value_of(player);
    int32_t happiness = contract->happiness;
    if (current > new_value) {
        happiness += new_value > expected + happiness_margin ? 1 : 3;
    } else if (new_value > expected - happiness_margin) {
        happiness -= 3;
    } else if (new_value > expected - wide_happiness_margin) {
        happiness -= 1;
    }
    contract->happiness = static_cast<int8_t>(std::clamp(happiness, -100, 100));
}

void apply_side(MATCH_TEAM_STATS &side, TEAM_BASE *team_base)
{
    TEAM *team = dynamic_cast<TEAM *>(team_base);
    if (!team)
        return;
    if (side.new_team_reputation != 0)
        team->set_reputation(side.new_team_reputation);

    if (ACTUAL_NON_PLAYER *manager = PERSON::as_actual_non_player(find_person_at(side.manager))) {
        int32_t change[3] = {};
        for (int32_t slot = 0; slot < 3; ++slot) {
            if (side.manager_reputations[slot] == 0)
                continue;
            const int32_t reader = reader_of_slot[slot];
            change[slot] = side.manager_reputations[slot] - staff_value(*manager, reader);
            set_staff_value(*manager, reader, staff_value(*manager, reader) + change[slot]);
        }
        move_staff(team->get_assistant_manager(), change, 3);
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &staff = team->get_coaching_staff();
        for (int32_t i = 0; i < staff.get_count(); ++i)
            move_staff(staff.get(i).get(), change, 6);
    }

    for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
        const MATCH_PLAYER_STATS &entry = side.players[i];
        if (i >= 11 && !entry.named)
            continue;
        ACTUAL_PLAYER *player = PERSON::as_actual_player(find_person_at(entry.person));
        if (!player)
            continue;
        // A value of 0 is one the match did not set: the player keeps his.
        if (entry.new_reputations[0] != 0)
            react_to_standing(*player, entry.new_reputations[0]);
        if (entry.new_reputations[0] != 0)
            player->set_home_reputation(entry.new_reputations[0]);
        if (entry.new_reputations[1] != 0)
            player->set_current_reputation(entry.new_reputations[1]);
        if (entry.new_reputations[2] != 0)
            player->set_world_reputation(entry.new_reputations[2]);
    }
}

} // namespace

void MATCHDAY_MANAGER::apply_match_effects(MATCH_STATS &stats)
{
    apply_side(stats.sides[0], stats.result.home_team);
    apply_side(stats.sides[1], stats.result.away_team);
}

bool MATCHDAY_MANAGER::finish_from_session(RESULT &entry, MATCH_STATS &stats)
{
    MATCH_SERVER_GAME *server = get_match_server_game();
    if (!server)
        return false;
    FIXTURE_ID id;
    entry.get_id(id);
    MATCH_SESSION *session = server->find_session(id);
    MATCH *match = session ? session->get_match() : nullptr;
    if (!match || !match->stats)
        return false;
    const std::unique_ptr<MATCH> kick_off(session->unpack_start_message());
    if (!(match->state_flags & match_states::finished))
        match->run(run_modes::run_through, 0, 0, 0, -1);
    server->add_final_score(*match->stats);
    COMP_MANAGER *comps = get_comp_manager();
    if (MATCH_STATS_MANAGER *store = comps ? comps->get_match_stats_manager() : nullptr)
        store->store_match_stats(*match, *match->stats, kick_off.get());
    if (INJURY_MANAGER *injuries = get_injury_manager())
        injuries->process_match(match, &match->stats->result);
    entry = match->stats->result;
    entry.stats_key = match->stats->get_match_number();
    stats = *match->stats;
    server->remove_session(session);
    ++played_count;
    return true;
}

void MATCHDAY_MANAGER::process_results()
{
    const RESULTS_SCOPE measured(*this);
    results_processed = 1;
    for (int32_t i = 0; i < interests.get_count(); ++i)
        interests.get(i)->seen = 0;

    COMP_MANAGER *comps = get_comp_manager();
    // The count is read again at every step: a watched fixture played here appends its
    // result, which is processed in this same loop.
    for (int32_t i = 0; i < results.get_count(); ++i) {
        RESULT *entry = results.get(i);
        MATCH_STATS stats;
        // A watched fixture is finished from its live session, from the same seed and the
        // same changes as its viewers saw; without one it is played here.
        if (!finish_from_session(*entry, stats)) {
            if (entry->stats_key < 0) {
                play_fixture(*entry, false, false);
                continue;
            }
            if (!entry->load_match_stats(stats))
                continue;
        }
        const QV_SHORT_DATE day = entry->date;
        if (TEAM *home = dynamic_cast<TEAM *>(entry->home_team))
            home->set_match_date(day);
        if (TEAM *away = dynamic_cast<TEAM *>(entry->away_team))
            away->set_match_date(day);

        if (comps)
            comps->process_match(stats);
        // The transfers count the permits and clauses; then the contracts, scouting, and
        // the awards score its players; then the finances book the gate.
        if (TRANSFER_MANAGER *transfers = get_transfer_manager())
            transfers->process_match(stats);
        if (CONTRACT_MANAGER *contracts = get_contract_manager())
            contracts->process_match(stats);
        if (SCOUT_MANAGER *scouting = get_scout_manager())
            scouting->process_match(&stats);
        if (AWARD_MANAGER *awards = get_award_manager())
            awards->process_match(&stats);
        if (FINANCE_MANAGER *finances = get_finance_manager())
            finances->process_match_income(*entry, &stats);
        apply_match_effects(stats);
        if (MEDIA_MANAGER *media = get_media_manager())
            media->process_match(stats);
        if (MORALE_MANAGER *morale = get_morale_manager())
            morale->process_match_result(stats);
        if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
            records->process_match(stats);
        if (MANAGER_MANAGER *jobs = get_manager_manager())
            jobs->process_match_result(stats);
        if (PERSON_RECORD_MANAGER *person_records = get_person_record_manager())
            person_records->process_match(&stats);
    }

    for (int32_t i = 0; i < day_comps.get_count(); ++i)
        day_comps.get(i)->end_stages();
    viewed_fixtures.clear(true, false);
}

void MATCHDAY_MANAGER::finish_batch()
{
    if (!day_fixtures)
        return;
    // Every fixture still pending is played now, without pacing; a watched one becomes
    // an unplayed result that result processing plays.
    while (next_fixture < day_fixtures->get_count()) {
        if (!held_match_pending())
            set_up_ahead();
        RESULT *result = nullptr;
        if (take_ahead(result))
            continue;
        const FIXTURE *fixture = day_fixtures->get(next_fixture);
        ++next_fixture;
        if (fixture)
            play_fixture(*fixture, true, false);
    }
    process_results();
    delete day_fixtures;
    day_fixtures = nullptr;
    GAME *game = get_game();
    if (game && game->is_game_in_progress())
        game->end_progress();
    if (game)
        game->end_match_day(window_end.get_value() == QV_DATE().get_value() ? nullptr : &window_end);
}
