// How a new match event reads together with the one logged before it: the fixed table of
// rules that drops the new one, renames it, changes the last one in place or replaces the
// last one by an event that tells both. The rules look only at the two events' ids, sides,
// persons, ticks and numbers, at where the ball is and at the handler's own generator.
#include "match/match_event_handler.h"

#include "match/event_id_sets.h"
#include "match/event_type.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"

#include <cstdint>
#include <initializer_list>

namespace {

using event_ids::in_range;
using event_ids::is_one_of;

// A person number counts within one side, so the side is compared too: number 7 of side 0 and
// number 7 of side 1 are two people.
bool same_person(const MATCH_EVENT &a, const MATCH_EVENT &b)
{
    return a.person == b.person && a.side == b.side;
}

// The new entry takes the last one's persons, sides and number.
void take(MATCH_EVENT &entry, const MATCH_EVENT &last)
{
    // The id, tick and text index of the entry stay as they are; the id that goes with the merged
    // event travels back through other_id.
    entry.person = last.person;
    entry.side = last.side;
    entry.other_person = last.other_person;
    entry.other_side = last.other_side;
    entry.number = last.number;
}

// The new entry's person becomes its second, and the last one's person its first.
void shift(MATCH_EVENT &entry, const MATCH_EVENT &last)
{
    // The entry's own person has to move to the second place before the first is overwritten, or
    // it would be lost. The number is not copied here, so rows 29 and 30 copy it themselves while
    // row 11 leaves the entry its own.
    entry.other_person = entry.person;
    entry.other_side = entry.side;
    entry.person = last.person;
    entry.side = last.side;
}

// The rows the table's jumps name.
constexpr int32_t default_row = 42;

} // namespace

// Weighs an id for the same-player rule in combine_with_last: 10, 2, 1 or 0, and -1 for an id that
// takes no part in that rule and goes on to the rows. The id sets do not overlap, so the order of
// the tests does not matter.
int32_t MATCH_EVENT_HANDLER::event_rank(int32_t id)
{
    if (is_one_of(id, {8005, 8010, 8021, 8414, 8536, 8557, 8563}))
        return 10;
    if (is_one_of(id, {8003, 8009, 8016, 8499, 8511}))
        return 2;
    if (is_one_of(id, {8000, 8008, 8013, 8014, 8015, 8401, 8553, 8562, 8603}) || in_range(id, 8538, 8546))
        return 1;
    if (is_one_of(id, {8011, 8012, 8402, 8403, 8530}) || in_range(id, 8017, 8020) || in_range(id, 8573, 8584))
        return 0;
    return -1;
}

// Tells whether the ball is less than 200 from either end of the pitch, whichever side defends it.
// At exactly 200 it does not count as near. Without a match the answer is false, and without a
// stadium the standard length is used.
bool MATCH_EVENT_HANDLER::is_ball_near_goal() const
{
    if (!match)
        return false;
    const int32_t length = match->stadium ? match->stadium->length : MATCH_STADIUM::pitch_length;
    return match->ball_y < 200 || match->ball_y > length - 200;
}

// Turns the person and side stored in an event into a player. Sides beyond 1, persons beyond the
// slots and missing teams give null, so the result must be tested before use, as row 10 does.
const MATCH_PLAYER *MATCH_EVENT_HANDLER::player_at(uint8_t person, uint8_t side) const
{
    if (!match || side > 1 || person >= MATCH_TEAM::player_slots || !match->teams[side])
        return nullptr;
    return match->teams[side]->players[person];
}

void MATCH_EVENT_HANDLER::rename_last(MATCH_EVENT &last, int32_t new_id)
{
    const EVENT_TYPE *type = get_event_type(new_id);
    last.event_id = static_cast<int16_t>(new_id);
    // The text index belongs to the type's own list of texts, so a new id needs a new draw within
    // the new type's count. An unknown type asks for a draw with bound 0.
    last.text_index = static_cast<int16_t>(random.get_number(type ? type->texts.get_count() : 0));
}

// Tries the rule on ranks first and falls back to the rows when it does not apply. A pair it
// settles never reaches the table: 8021 followed within 8 ticks by the same player's 8000 is
// dropped here (rank 1 against 10), so row 39 sees that pair just for another player or a later
// tick.
MATCH_EVENT_HANDLER::MERGE_ANSWER MATCH_EVENT_HANDLER::combine_with_last(MATCH_EVENT &entry, MATCH_EVENT &last,
                                                                        int32_t &other_id)
{
    // The same player twice in quick succession: the lesser report goes, or the two make
    // the last one again with the second person the new one brought.
    const int32_t last_rank = event_rank(last.event_id);
    const int32_t rank = event_rank(entry.event_id);
    // Read as a signed byte, 255, the mark for no person, becomes -1 and fails the test; without
    // this, two events that name nobody could pass as the same player's.
    if (static_cast<int8_t>(entry.person) >= 0 && same_person(entry, last) && entry.tick - last.tick < 8 &&
        rank >= 0 && last_rank >= 0) {
        // For example, a last 8005 (rank 10) followed by 8003 (rank 2) drops the 8003.
        if (rank < last_rank)
            return MERGE_ANSWER::drop;
        // Two reports of the top rank both stand, and the rows are not asked either.
        if (rank == 10 && last_rank == 10)
            return MERGE_ANSWER::none;
        // An empty second person is filled from the last event, so the merged one does not lose a
        // name that was already logged. One the entry brought itself is kept.
        if (entry.other_person == 255) {
            entry.other_person = last.other_person;
            entry.other_side = last.other_side;
        }
        other_id = last.event_id;
        return MERGE_ANSWER::replace;
    }
    return combine_by_rows(entry, last, other_id);
}

// Walks the numbered rows from 1 until one gives an answer. A row that does not apply breaks to
// the next; many rows that know the last id but not the new one jump ahead instead, so the order
// of the rows is part of the rules. other_id is set for rename and replace, and left untouched for
// drop and none.
MATCH_EVENT_HANDLER::MERGE_ANSWER MATCH_EVENT_HANDLER::combine_by_rows(MATCH_EVENT &entry, MATCH_EVENT &last,
                                                                      int32_t &other_id)
{
    const int32_t n = entry.event_id;
    const int32_t l = last.event_id;
    // Worked out before any row runs, because take and shift overwrite the entry's side.
    const bool own_side = entry.side == last.side;
    const auto replace = [&](int32_t id) {
        other_id = id;
        return MERGE_ANSWER::replace;
    };
    const auto rename = [&](int32_t id) {
        other_id = id;
        return MERGE_ANSWER::rename;
    };
    // Here the entry keeps nothing of its own persons, sides and number; rows that call replace
    // directly keep the entry's as they stand or arrange them first.
    const auto take_and_replace = [&](int32_t id) {
        take(entry, last);
        return replace(id);
    };
    // Row 16 sends a last 8510 on to row 30's test as if it were 8030.
    bool as_8030 = false;
    int32_t row = 1;
    // Every row moves forward or jumps forward, so the walk ends within the table.
    while (row <= 49) {
        switch (row) {
        case 1:
            if (n == 8066) {
                if (l == 8068)
                    return MERGE_ANSWER::drop;
                row = 5;
                continue;
            }
            break;
        case 2:
            if (n == 8067) {
                if (l == 8069)
                    return MERGE_ANSWER::drop;
                row = 5;
                continue;
            }
            break;
        case 3:
            if (l == 8065 && (n == 8142 || n == 8441))
                return replace(n);
            break;
        case 4:
            if (l == 8044 || l == 8046) {
                if (n == 8082)
                    return rename(8092);
                row = 5;
                continue;
            }
            break;
        case 5:
            if (l == 8061 && n == 8682 && own_side)
                return replace(8605);
            break;
        case 6:
            if (l == 8062) {
                const bool near = n == 8031 && is_ball_near_goal();
                // Both bounds are exclusive, so 8071 to 8125 match.
                if ((n > 8070 && n < 8126) || near) {
                    // The last event is changed in place although the answer is none, so none does
                    // not mean that the last event is untouched.
                    rename_last(last, 8604);
                    return MERGE_ANSWER::none;
                }
                row = n == 8031 ? 8 : 7;
                continue;
            }
            break;
        case 7:
            if (l == 8000 && n > 8070 && n < 8126) {
                rename_last(last, 8603);
                return MERGE_ANSWER::none;
            }
            break;
        case 8:
            if (l == 8004) {
                if (n == 8003)
                    return take_and_replace(8511);
                row = default_row;
                continue;
            }
            break;
        case 9:
            if (l == 8041) {
                // The replacement keeps the new event's persons and number, as nothing is taken
                // from the last one.
                if (n == 8093)
                    return random.get_number(3) == 0 ? replace(8600) : MERGE_ANSWER::none;
                row = default_row;
                continue;
            }
            break;
        case 10:
            // A pair that fails here is not finished: a last id in this range is tested again in
            // rows 24, 34, 41 and, for some ids, 49.
            if (in_range(l, 8225, 8400) && is_one_of(n, {8682, 8510, 8032, 8031}) && !own_side &&
                is_ball_near_goal()) {
                const MATCH_PLAYER *player = player_at(last.person, last.side);
                if (player && player->is_in_own_end())
                    return rename(8568);
            }
            break;
        case 11:
            if (l == 8047) {
                if (n == 8682) {
                    if (!own_side && is_ball_near_goal()) {
                        shift(entry, last);
                        return replace(8567);
                    }
                    return MERGE_ANSWER::none;
                }
                row = default_row;
                continue;
            }
            break;
        case 12:
        case 13:
        case 14: {
            // The three rows share one shape and differ in the last id and the result: 8465 gives
            // 8512, 8463 gives 8513, and 8166 or 8167 gives 8514.
            const bool applies = row == 12 ? l == 8465 : row == 13 ? l == 8463 : (l == 8166 || l == 8167);
            if (applies) {
                if (n == 8682) {
                    if (same_person(entry, last))
                        return take_and_replace(row == 12 ? 8512 : row == 13 ? 8513 : 8514);
                    return MERGE_ANSWER::none;
                }
                row = default_row;
                continue;
            }
            break;
        }
        case 15:
            // Must stand before row 16, which sends a last 8510 straight to row 30 and so past any
            // row between.
            if ((l == 8510 || l == 8049) && n == 8682 && same_person(entry, last))
                return take_and_replace(8682);
            break;
        case 16:
            if (l == 8510) {
                if (n == 8001)
                    return take_and_replace(8510);
                // If row 30 does not apply either, the walk goes on from 31 with the real id 8510,
                // which is how row 36 can still match it with an 8053.
                as_8030 = true;
                row = 30;
                continue;
            }
            break;
        case 17:
            if (l == 8001) {
                if (n == 8682)
                    return take_and_replace(8682);
                row = default_row;
                continue;
            }
            break;
        case 18:
            if (l == 8467) {
                // The draw comes before the comparison of persons, so it uses up a number even
                // when the persons differ. Swapping the tests would shift the later results of the
                // handler's generator; the same holds in rows 20, 29, 30 and 34.
                if (in_range(n, 8070, 8126) && random.get_number(3) == 0 && same_person(entry, last))
                    return take_and_replace(n);
                row = 40;
                continue;
            }
            break;
        case 19:
            if (l == 8007) {
                if ((n == 8004 || n == 8003) && same_person(entry, last))
                    return take_and_replace(n);
                if ((n == 8005 || n == 8414) && same_person(entry, last))
                    return take_and_replace(n);
                if (n == 8004 || n == 8003)
                    return MERGE_ANSWER::none;
                row = default_row;
                continue;
            }
            break;
        case 20:
            if (l == 8013) {
                if (n == 8010) {
                    // The second persons must agree, or one of them must be missing (255), for the
                    // two events to be told as one.
                    if (random.get_number(2) != 0 && same_person(entry, last) &&
                        ((entry.other_person == last.other_person && entry.other_side == last.other_side) ||
                         entry.other_person == 255 || last.other_person == 255))
                        return take_and_replace(8010);
                    return MERGE_ANSWER::none;
                }
                row = default_row;
                continue;
            }
            break;
        case 21:
            if (l == 8003) {
                if (n == 8093)
                    return random.get_number(2) != 0 ? take_and_replace(8003) : MERGE_ANSWER::none;
                row = default_row;
                continue;
            }
            break;
        case 22:
            if (is_one_of(l, {8034, 8035, 8528}) && n == 8682 && same_person(entry, last))
                return take_and_replace(l);
            break;
        case 23:
        case 25:
        case 26:
        case 35:
        case 37: {
            struct PAIR
            {
                int32_t row, last, next, replacement;
            };
            static constexpr PAIR pairs[] = {
                {23, 8029, 8047, 8515}, {25, 8032, 8047, 8047}, {26, 8682, 8048, 8048},
                {35, 8527, 8082, 8527}, {37, 8000, 8093, 8093},
            };
            for (const PAIR &pair : pairs)
                if (pair.row == row && l == pair.last) {
                    if (n == pair.next)
                        return take_and_replace(pair.replacement);
                    row = default_row;
                    // This leaves just the loop over the pairs. A continue at this place would
                    // move on to the next pair, so the jump is made after the loop, by the test on
                    // default_row. For example, a last 8029 followed by 8047 gives 8515, while
                    // 8029 followed by 8682 goes to row 42.
                    break;
                }
            if (row == default_row)
                continue;
            break;
        }
        case 24:
            // The new event comes from the last one's second person, and the last event is told
            // again with its own details.
            if (in_range(l, 8225, 8400) && n == 8682 && entry.person == last.other_person &&
                entry.side == last.other_side)
                return take_and_replace(l);
            break;
        case 27:
        case 28:
            if (l == (row == 27 ? 8068 : 8069)) {
                if (n == 8053)
                    return random.get_number(3) != 0 ? take_and_replace(row == 27 ? 8516 : 8517) : MERGE_ANSWER::none;
                row = default_row;
                continue;
            }
            break;
        case 29:
            if (l == 8064) {
                if (n == 8682) {
                    // With the draw at zero or both events on one side, 8064 stands with the last
                    // event's details. Otherwise the new person becomes the second one of an 8518.
                    if (random.get_number(2) == 0 || own_side)
                        return take_and_replace(8064);
                    shift(entry, last);
                    entry.number = last.number;
                    return replace(8518);
                }
                row = default_row;
                continue;
            }
            break;
        case 30:
            if ((l == 8030 || as_8030) && n == 8682 && random.get_number(5) != 0 && own_side &&
                entry.person != last.person) {
                shift(entry, last);
                entry.number = last.number;
                return replace(8519);
            }
            break;
        case 31:
        case 32:
        case 33: {
            const int32_t wanted = row == 31 ? 8520 : row == 32 ? 8522 : 8524;
            if (l == wanted) {
                // The result is the id after the last one: 8520 becomes 8521, 8522 becomes 8523
                // and 8524 becomes 8525.
                if (n == 8032 || n == 8031)
                    return take_and_replace(wanted + 1);
                row = default_row;
                continue;
            }
            break;
        }
        case 34:
            if (in_range(l, 8225, 8400)) {
                // The two events name the same pair of persons the other way round, and both carry
                // a number from 1 to 20. The sides are not compared.
                if (in_range(n, 8225, 8400) && in_range(entry.number, 1, 20) && in_range(last.number, 1, 20) &&
                    entry.person == last.other_person && entry.other_person == last.person)
                    return take_and_replace(8526);
                // The range test must come before the draw, since it keeps the bound between 21
                // (for number 1) and 2 (for number 20). A larger number makes the bound smaller.
                if (n == 8007 && in_range(last.number, 1, 20) && random.get_number(22 - last.number) != 0 &&
                    entry.person == last.other_person && entry.side == last.other_side)
                    return take_and_replace(l);
            }
            break;
        case 36:
            if (is_one_of(l, {8510, 8049, 8050}) && n == 8053)
                return take_and_replace(8529);
            break;
        case 38:
            // 8225 also lies in the range of row 41, so the jump leads there and not to
            // default_row.
            if (l == 8225) {
                if (is_one_of(n, {8034, 8035, 8528}))
                    return rename(8531);
                row = 41;
                continue;
            }
            break;
        case 39:
            if (l == 8021) {
                if (n == 8000)
                    return rename(8530);
                row = default_row;
                continue;
            }
            break;
        case 40:
            // A last 8467 arrives here from row 18. With a new 8320, for example, it passes on to
            // row 42, which renames to 8537 for the same person and otherwise answers none.
            if (l == 8467) {
                if (n == 8034 || n == 8528)
                    return rename(8531);
                row = default_row;
                continue;
            }
            break;
        case 41:
            if (in_range(l, 8225, 8400)) {
                if (n == 8048) {
                    if (own_side)
                        return rename(8535);
                    row = 43;
                    continue;
                }
                row = default_row;
                continue;
            }
            break;
        case 42:
            if (l == 8467 && in_range(n, 8310, 8400))
                return same_person(entry, last) ? rename(8537) : MERGE_ANSWER::none;
            break;
        case 43:
            if (in_range(l, 8538, 8543) && n == 8048)
                return rename(8535);
            break;
        case 44:
            if (l == 8048) {
                if (n == 8054 && !own_side)
                    return take_and_replace(8549);
                // From here on, several rows end the walk once the last id is theirs, whether or
                // not the new one fits.
                return MERGE_ANSWER::none;
            }
            break;
        case 45:
            if (l == 8528) {
                if (n == 8053)
                    return take_and_replace(8529);
                return MERGE_ANSWER::none;
            }
            break;
        case 46: {
            const auto is_group = [](int32_t id) { return id == 8011 || id == 8012 || in_range(id, 8014, 8019); };
            // The result 8553 is not in the group itself, so an event renamed here does not merge
            // again through this row.
            if (is_group(l) && is_group(n) && random.get_number(2) != 0)
                return rename(8553);
            break;
        }
        case 47:
            if (l == 8558) {
                if (n == 8004 && same_person(entry, last))
                    return replace(8558);
                return MERGE_ANSWER::none;
            }
            break;
        case 48:
            if (is_one_of(l, {8064, 8496, 8497}) && n == 8682)
                return take_and_replace(l);
            break;
        case 49:
            // For example, a last 8380 and an 8682 from the same side, by someone other than its
            // second person, pass through rows 41 and 42 and end here as 8380 with the last
            // event's details.
            if (l == 8051 || l == 8064 || in_range(l, 8377, 8388) || l == 8400) {
                if (n == 8682 || n == 8007)
                    return take_and_replace(l);
                return MERGE_ANSWER::none;
            }
            break;
        default:
            break;
        }
        // Reached through break; the jumps use continue to skip it, so they land on exactly the
        // row they name.
        ++row;
    }
    return MERGE_ANSWER::none;
}
