// A working copy of a side's tactic as a client's tactics screen sends it with an apply
// during a live match, turned into the changes the match would take. The input is a side
// byte (its low bit: the home or the away side of the seeded match), then the copy's
// TACTICS_INFO in its stream form and its 11 substitution entries, two bytes each; an
// input that ends early leaves the rest of the entries empty. The live session has its
// match at kick-off; nothing is handed to it.
//
// Beyond not crashing: every change is stamped with the match's tick and the side; a
// position change names a position 0-10 and a cell of the grid; a substitution takes a
// man in play (or gone off hurt) off for a man on the bench, both of the side's list, no
// man twice, and no more of them than the side has left; a removal takes off a man in
// play; the roles name only men of the side's list.
#include "fuzz_support.h"

#include "../match/match_server_world.h"

#include "database/persons/person.h"
#include "game_screens/tactic_server.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "match/ts_substitution.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

struct HARNESS
{
    SEEDED_MATCH_SERVER server;
    TACTIC_SERVER tactics;
    MATCH_SESSION *live = nullptr;

    HARNESS() { live = server.open_session(server.fixture, false); }
};

bool is_listed(const MATCH &match, const MATCH_TEAM &side, int32_t person)
{
    const int32_t listed = std::min<int32_t>(match.list_size, MATCH_TEAM::player_slots);
    for (int32_t place = 0; place < listed; ++place)
        if (side.players[place] && side.players[place]->get_person() &&
            side.players[place]->get_person()->get_index() == person)
            return true;
    return false;
}

bool names_cell(uint16_t flags)
{
    if (flags == position_bits::goalkeeper)
        return true;
    const uint16_t line = flags & 0x7E;
    const uint16_t across = flags & position_bits::sides;
    return flags == (line | across) && line && !(line & (line - 1)) && across && !(across & (across - 1));
}

void check_changes(const MATCH &match, uint8_t side, const TACTIC_CHANGE_LIST &changes)
{
    const MATCH_TEAM &team = *match.teams[side];
    const int32_t listed = std::min<int32_t>(match.list_size, MATCH_TEAM::player_slots);
    std::set<uint8_t> moved;
    int32_t substitutions = 0;
    for (int32_t i = 0; i < changes.get_count(); ++i) {
        const TACTIC_CHANGE *record = changes.get(i);
        fuzz::check(record != nullptr, "the list holds records");
        fuzz::check(record->tick == match.now && record->side == side, "a change is stamped with the tick and side");
        switch (record->kind) {
        case tactic_change_kinds::player_tactics: {
            const auto *change = static_cast<const PLAYER_TACTICS_CHANGE *>(record);
            fuzz::check(change->position < TACTICS::slot_count, "a position change names a position");
            fuzz::check(names_cell(change->player_tactics.position_flags), "a position stands in a grid cell");
            break;
        }
        case tactic_change_kinds::substitution: {
            const auto *change = static_cast<const SUBSTITUTION *>(record);
            fuzz::check(change->player_off < listed && change->player_on < listed, "both men are of the list");
            const MATCH_PLAYER *off = team.players[change->player_off];
            const MATCH_PLAYER *on = team.players[change->player_on];
            fuzz::check(off && on && on->pitch_status == pitch_statuses::on_bench &&
                            (off->is_in_play() || off->pitch_status == pitch_statuses::off_injured),
                        "a man in play goes off for a man on the bench");
            fuzz::check(moved.insert(change->player_off).second && moved.insert(change->player_on).second,
                        "no man is changed twice");
            ++substitutions;
            break;
        }
        case tactic_change_kinds::player_injured: {
            const uint8_t player = static_cast<const PLAYER_INJURED *>(record)->player;
            fuzz::check(player < listed && team.players[player] && team.players[player]->is_in_play(),
                        "a removal takes off a man in play");
            fuzz::check(moved.insert(player).second, "no man is changed twice");
            break;
        }
        case tactic_change_kinds::roles: {
            const TACTIC_ROLES &roles = static_cast<const TACTIC_ROLES_CHANGE *>(record)->roles;
            fuzz::check(roles.captain == -1 || is_listed(match, team, roles.captain), "the captain is of the list");
            for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind)
                for (int16_t n = 0; n < roles.get_set_piece_taker_count(kind); ++n)
                    fuzz::check(is_listed(match, team, roles.get_set_piece_taker_index(kind, n)),
                                "every taker is of the list");
            break;
        }
        case tactic_change_kinds::team_tactics:
            break;
        default:
            fuzz::check(false, "only the five kinds are made");
        }
    }
    fuzz::check(substitutions <= team.manager->substitutions_left, "no more substitutions than are left");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    // Gone before the statics its match made (the engine keeps pools of its own).
    static HARNESS &harness = *[] {
        static HARNESS *made = nullptr;
        made = new HARNESS;
        std::atexit([] { delete made; });
        return made;
    }();
    fuzz::check(harness.live != nullptr, "the seeded match makes a live session");
    const MATCH *match = harness.live->get_match();
    fuzz::check(match != nullptr && match->stats != nullptr, "the live session has its match");

    fuzz::BYTES_STREAM input(data, size);
    uint8_t side = 0;
    TACTICS_INFO info;
    if (!input.read_char(side) || !info.unpack(input))
        return 0;
    side &= 1;
    TS_SUBSTITUTION entries[TACTIC_SERVER::substitution_count];
    for (TS_SUBSTITUTION &entry : entries)
        if (!entry.unpack(input))
            break;

    TACTIC_CHANGE_LIST changes;
    harness.tactics.build_tactic_changes(info, entries, harness.live, harness.server.sides[side], changes);
    check_changes(*match, side, changes);
    return 0;
}
