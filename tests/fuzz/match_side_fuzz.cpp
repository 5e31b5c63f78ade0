// One side of a match, or its ground, as a stored or sent match carries them: the first
// byte chooses (odd a side, even the ground), the second gives the match's list size for a
// side and its data version for the ground (odd 103, even 105), the rest is the stream.
//
// Beyond not crashing: a side read holds no more links or relations than its tables, a
// ground read has a pitch, and what either writes reads again.
#include "fuzz_support.h"
#include "match_side_world.h"

#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"

namespace {

void check_side(const MATCH &match, fuzz::BYTES_STREAM &input)
{
    MATCH_TEAM side;
    side.match = const_cast<MATCH *>(&match);
    if (!side.unpack(input))
        return;
    fuzz::check(side.link_count <= MATCH_TEAM::link_limit, "a side read holds at most fifty links");
    for (int32_t slot = 0; slot < match.list_size && slot < MATCH_TEAM::player_slots; ++slot)
        fuzz::check(side.players[slot]->relationship_count <= MATCH_PERSON::relation_limit,
                    "a player read holds at most fifty relations");
    fuzz::BYTES_STREAM written;
    if (!side.pack(written))
        return;
    MATCH_TEAM again;
    again.match = side.match;
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(again.unpack(reread), "what a side wrote reads");
}

void check_ground(const MATCH &match, fuzz::BYTES_STREAM &input)
{
    MATCH_STADIUM stadium;
    stadium.match = const_cast<MATCH *>(&match);
    if (!stadium.unpack(input))
        return;
    fuzz::check(stadium.length > 0 && stadium.width > 0, "a ground read has a pitch");
    fuzz::BYTES_STREAM written;
    fuzz::check(stadium.pack(written), "a ground read writes");
    MATCH_STADIUM again;
    again.match = stadium.match;
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(again.unpack(reread), "what a ground wrote reads");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 2)
        return 0;
    DATABASE database;
    fuzz::build_match_side_world(database);
    MATCH match;
    fuzz::BYTES_STREAM input(data + 2, size - 2);
    if (data[0] & 1) {
        match.list_size = static_cast<uint8_t>(data[1] % (MATCH_TEAM::player_slots + 1));
        check_side(match, input);
    } else {
        match.data_version = data[1] & 1 ? 103 : MATCH::data_version_now;
        check_ground(match, input);
    }
    return 0;
}
