#include "match/ts_player.h"

#include "competitions/player_stats_info.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/player.h"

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
    statistic_2 = static_cast<uint8_t>(second < 0.0 ? 0.0 : second > 255.0 ? 255.0 : second);
}

void TS_PLAYER::set(PERSON *new_person)
{
    PLAYER *player = PERSON::as_player(new_person);
    person = player;
    if (!player)
        return;
    set_up_figures(player);
    injured = player->is_injured() ? 1 : 0;
    formation_slot = 255;
    sent_off = 0;
    booked = 0;
}

bool TS_PLAYER::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !database->write_person_reference(person, stream, 0))
        return false;
    if (!person)
        return true;
    return stream.write_double(average_rating) && stream.write_unsigned_short(positions) &&
           stream.write_char(condition) && stream.write_char(injured) && stream.write_char(sent_off) &&
           stream.write_char(booked) && recent_ratings.pack(stream) && stream.write_char(morale) &&
           stream.write_char(statistic_2) && stream.write_char(formation_slot) && stream.write_char(squad_number);
}

bool TS_PLAYER::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !database->read_person_reference(person, stream))
        return false;
    if (!person)
        return true;
    return stream.read_double(average_rating) && stream.read_short(positions) && stream.read_char(condition) &&
           stream.read_char(injured) && stream.read_char(sent_off) && stream.read_char(booked) &&
           recent_ratings.unpack(stream) && stream.read_char(morale) && stream.read_char(statistic_2) &&
           stream.read_char(formation_slot) && stream.read_char(squad_number);
}
