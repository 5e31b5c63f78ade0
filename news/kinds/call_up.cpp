/*
 * Moves a call-up to and from a stream and duplicates it between records. The reader takes the
 * fields in exactly the order the writer puts them, so a change to one needs the same change in
 * the other.
 */
#include "news/kinds/call_up.h"

#include "foundation/data_stream.h"
#include "news/kinds/transfer_news_support.h"

using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;

bool CALL_UP::write(DATA_STREAM &stream) const
{
    // A longer list is cut, not refused: of 130 players the first 127 are written behind a count
    // of 127, which the reader accepts.
    const int32_t count = players.get_count() < player_limit ? players.get_count() : player_limit;
    if (!write_team(stream, national_team) || !write_person(stream, manager) ||
        !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!write_person(stream, players.get(i)))
            return false;
    return national_news::write_opponents(stream, opponents);
}

bool CALL_UP::read(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!read_team(stream, national_team) || !read_person(stream, manager) || !stream.read_char(count) ||
        count > player_limit)
        return false;
    // Players added before a failed read stay in the list.
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        if (!read_person(stream, player))
            return false;
        players.add(player);
    }
    return national_news::read_opponents(stream, opponents);
}

void CALL_UP::copy(const CALL_UP &other)
{
    national_team = other.national_team;
    manager = other.manager;
    // The other record must be a different object, because its lists are read after these are
    // emptied.
    players.clear(false, false);
    for (int32_t i = 0; i < other.players.get_count() && i < player_limit; ++i)
        players.add(other.players.get(i));
    opponents.clear(false, false);
    for (int32_t i = 0; i < other.opponents.get_count() && i < national_news::opponent_limit; ++i)
        opponents.add(other.opponents.get(i));
}
