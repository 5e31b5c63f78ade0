// What a played match leaves on its players: their condition at the whistle, fatigue,
// match fitness, and the injuries they took on the pitch.
#include "managers/people/injury_manager.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player_injury.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t starters = 11;
// Match injuries this light are knocks the player runs off.
constexpr int32_t harmless_severity = 10;
constexpr int32_t hand_kind = 7;
// A player who plays every few days cannot be more than three weeks ahead on fitness.
constexpr int16_t most_fitness_days_ahead = 21;
constexpr int32_t fitness_per_minute = 12;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

ACTUAL_PLAYER *actual_player_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::persons) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    auto *person = dynamic_cast<PERSON *>(table->get_record(index));
    return person ? person->get_actual_player() : nullptr;
}

int32_t severity_class(int32_t severity)
{
    return severity < 35 ? 1 : severity < 70 ? 2 : 3;
}

} // namespace

void INJURY_MANAGER::process_match(const MATCH *match, const RESULT *result)
{
    if (!match || !result || !match->stats)
        return;
    seed_for_match(*match, *result);
    const MATCH_STATS &stats = *match->stats;
    const DATABASE *database = get_database();
    // The days a new game runs before its start leave no fatigue.
    const bool before_start =
        database && QV_SHORT_DATE(database->get_game_start_date()).is_after(QV_SHORT_DATE(database->get_current_date()));
    const uint8_t length = uint8_t(std::clamp<int32_t>(stats.final_minute, 0, 255));
    TEAM_BASE *const sides[2] = {result->home_team, result->away_team};
    const int32_t slots = std::min<int32_t>(std::max<int32_t>(match->list_size, 0), MATCH_TEAM_STATS::player_count);
    for (int32_t side = 0; side < 2; ++side) {
        TEAM_BASE *team = sides[side];
        if (!team)
            continue;
        for (int32_t slot = 0; slot < slots; ++slot) {
            const MATCH_PLAYER_STATS &record = stats.sides[side].players[slot];
            ACTUAL_PLAYER *player = actual_player_at(record.person);
            if (!player)
                continue;
            // Taken off, sent off or carried off: the first exit that happened.
            uint8_t leaving = record.minute_taken_off ? record.minute_taken_off
                              : record.minute_sent_off ? record.minute_sent_off
                              : record.minute_injured  ? record.minute_injured
                                                       : length;
            uint8_t minutes = 0;
            if (slot < starters)
                minutes = leaving;
            else if (record.minute_brought_on != 0)
                minutes = uint8_t(leaving - record.minute_brought_on);
            if (minutes == 0)
                continue;
            int32_t load = 0;
            if (!before_start) {
                load = (100 - record.condition) / 2 + minutes;
                const int32_t kind = team->get_kind();
                const bool club_friendly = match->competition_kind == competition_categories::friendly &&
                                           result->home_team && !result->home_team->is_national();
                if ((kind != 0 && kind != 2) || club_friendly)
                    load /= 2;
            }
            apply_match_load(player, record.condition * 100, load, minutes);

            // His worst injury of the match, the later one of two as bad.
            const MATCH_INJURY *worst = nullptr;
            for (int32_t i = 0; i < MATCH::injury_slots; ++i) {
                const MATCH_INJURY &entry = match->injuries[i];
                if (entry.player == record.person && entry.player >= 0 &&
                    (!worst || entry.severity >= worst->severity))
                    worst = &entry;
            }
            if (!worst || worst->severity <= harmless_severity)
                continue;
            if (worst->injury == hand_kind && player->get_goalkeeper_rating() < 15)
                continue;
            const int32_t index = choose_injury(worst->injury, severity_class(worst->severity), player);
            if (index < 0)
                continue;
            if (result->competition)
                injure_player(player, index, result, team);
            else
                injure_player(player, index);
        }
    }
}

void INJURY_MANAGER::seed_for_match(const MATCH &match, const RESULT &result)
{
    // The match's own pair, its day and its sides: a game loaded in the middle of a day
    // draws for its matches what the unbroken game drew, whatever the daily pass and the
    // day's earlier matches took from the generator before the save.
    const uint32_t pair = match.seed.first * RANDOM_SEED::modulus + match.seed.second;
    const uint32_t home = result.home_team ? uint32_t(result.home_team->get_index()) : 0xFFFFu;
    const uint32_t away = result.away_team ? uint32_t(result.away_team->get_index()) : 0xFFFFu;
    random.set_seed(mix_random_seed(pair ^ uint32_t(process_ids::injury_manager), today().get_value(),
                                    (home << 16) ^ away));
}

void INJURY_MANAGER::apply_match_load(ACTUAL_PLAYER *player, int32_t condition, int32_t load, int32_t minutes)
{
    if (!player)
        return;
    // Brought up to today first, so that the catch-up does not work on the condition he
    // ended the match with.
    player->update_condition();
    player->set_fitness(condition);
    const int32_t fatigue = player->get_fatigue();
    if (fatigue < -1000) {
        player->adjust_fatigue(int32_t(std::trunc((fatigue * 0.0035 - 2.5) * load)));
    } else {
        const int32_t resistance = player->get_work_rate() + player->get_stamina() + player->get_attribute_5();
        if (fatigue < 1200 - resistance)
            player->adjust_fatigue(load);
        else if (fatigue < 1250)
            player->adjust_fatigue(random.get_number(load));
    }
    INJURY_STATUS *status = player->find_injury_status();
    if (!status)
        return;
    const QV_SHORT_DATE now = today();
    const int16_t days = int16_t(minutes / 10);
    if (status->get_fitness_date().is_after(now)) {
        QV_SHORT_DATE date = status->get_fitness_date().add_days(days);
        const QV_SHORT_DATE latest = now.add_days(most_fitness_days_ahead);
        if (date.is_after(latest))
            date = latest;
        status->set_fitness_date(date);
    } else {
        status->set_fitness_date(now.add_days(days));
    }
    player->adjust_match_fitness(fitness_per_minute * minutes);
    status->reset_load(uint8_t(std::clamp(minutes, 0, 255)));
}
