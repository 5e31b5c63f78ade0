/*
 * Copies a player's figures out of the world database and, during a match, out of his match
 * player, then compares and streams that copy. The copy does not follow later changes: set must
 * run again to refresh it. The person reference leads the stream and decides whether the figures
 * follow, so pack and unpack must test it at the same point.
 */
#include "match/ts_player.h"

#include "competitions/player_stats_info.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"

namespace {
// The season's figures, averaged over few matches toward this rating.
constexpr double default_rating = 6.5;
} // namespace

void TS_PLAYER::set_up_figures(PERSON *person)
{
    const PLAYER *player = PERSON::as_player(person);
    const PLAYER_STATS_INFO *stats = player ? player->get_stats_info() : nullptr;
    if (!stats)
        return;
    average_rating =
        stats->get_stat(player_stat_ids::average_rating, stat_categories::overall, default_rating);
    stats->get_recent_ratings_text(recent_ratings);
    const double second = stats->get_stat(player_stat_ids::goals, stat_categories::overall, default_rating);
    // Limited before the cast, because converting a double outside the byte's range is undefined;
    // 300 becomes 255.
    goals = static_cast<uint8_t>(second < 0.0 ? 0.0 : second > 255.0 ? 255.0 : second);
}

void TS_PLAYER::set(PERSON *new_person, const MATCH_PLAYER *match_player)
{
    PLAYER *player = PERSON::as_player(new_person);
    person = player;
    // The person is already cleared here, so a caller must test it before using the figures, which
    // still belong to the previous player.
    if (!player)
        return;
    set_up_figures(player);
    const PLAYING_DATA *data = player->get_playing_data();
    positions = data ? data->get_positions().get_flags() : 0;
    // The condition is kept in ten-thousandths.
    const double percent = player->get_fitness(false) * 0.0001 * 100.0;
    // The cast drops the fraction: a fitness of 8750 gives 87.5 percent and is stored as 87.
    condition = static_cast<uint8_t>(percent < 0.0 ? 0.0 : percent > 255.0 ? 255.0 : percent);
    injured = player->is_injured() ? 1 : 0;
    morale = player->get_form();
    squad_number = player->get_club_squad_number();
    if (match_player) {
        formation_slot = static_cast<uint8_t>(match_player->formation_slot);
        sent_off = match_player->pitch_status == pitch_statuses::sent_off ? 1 : 0;
        // A match player without match statistics counts as not booked.
        booked = match_player->match_stats && match_player->match_stats->yellow_cards != 0 ? 1 : 0;
    } else {
        // Reset explicitly, since the entry may still hold the marks of an earlier call made with
        // a match player.
        formation_slot = 255;
        sent_off = 0;
        booked = 0;
    }
}

bool TS_PLAYER::operator==(const TS_PLAYER &other) const
{
    // The ratings compare exactly, with no tolerance, so the smallest difference makes two entries
    // unequal.
    return person == other.person && average_rating == other.average_rating && positions == other.positions &&
           condition == other.condition && injured == other.injured && recent_ratings.equals(other.recent_ratings) &&
           morale == other.morale && goals == other.goals && formation_slot == other.formation_slot &&
           squad_number == other.squad_number;
}

bool TS_PLAYER::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !database->write_person_reference(person, stream, 0))
        return false;
    // An empty entry is a success and ends after the reference.
    if (!person)
        return true;
    return stream.write_double(average_rating) && stream.write_unsigned_short(positions) &&
           stream.write_char(condition) && stream.write_char(injured) && stream.write_char(sent_off) &&
           stream.write_char(booked) && recent_ratings.pack(stream) && stream.write_char(morale) &&
           stream.write_char(goals) && stream.write_char(formation_slot) && stream.write_char(squad_number);
}

bool TS_PLAYER::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !database->read_person_reference(person, stream))
        return false;
    // Mirrors the early end in pack; reading on would consume bytes of whatever comes next. The
    // other fields keep their former values.
    if (!person)
        return true;
    return stream.read_double(average_rating) && stream.read_short(positions) && stream.read_char(condition) &&
           stream.read_char(injured) && stream.read_char(sent_off) && stream.read_char(booked) &&
           recent_ratings.unpack(stream) && stream.read_char(morale) && stream.read_char(goals) &&
           stream.read_char(formation_slot) && stream.read_char(squad_number);
}
