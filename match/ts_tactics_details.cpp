/*
 * Takes the match's tactic changes into the working copy, keeps its undo list and answers
 * questions about a slot. Slot figures have two sources: in match mode the side's statistics,
 * reached through get_team_stats() and get_match_player(), otherwise the summaries in
 * working.players. Planned pairs are laid over the match's record, so a man planned off already
 * counts as gone from the pitch. In match mode side must also be 0 or 1, or the figures taken from
 * the statistics come back empty. Reads and writes of a player's tactics first turn the selection
 * slot into a place in the tactic through get_tactic_slot().
 */
#include "match/ts_tactics_details.h"

#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/person.h"
#include "database/persons/position_mask.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "match/match_stats.h"
#include "match/tactic_change.h"
#include "match/team_tactics.h"

namespace {

// The same 255 marks an unused half of a pair and, in formation_slot, a player without a place on
// the pitch.
constexpr uint8_t free_slot = 255;

bool is_selection_slot(uint8_t slot)
{
    return slot < TS_TACTICS_DETAILS::slot_count;
}

// Read as a signed byte, 0-127 stay non-negative and 128-255 turn negative: slot 22 is set, while
// 255 becomes -1 and is not.
bool is_set(uint8_t byte)
{
    return static_cast<int8_t>(byte) >= 0;
}

void report_invalid_change_index()
{
    report_error(true, "Tactics details : process_tactical_change() - Invalid player index", 0);
}

} // namespace

// ---- TS_TACTICS_DETAILS_INFO

TS_TACTICS_DETAILS_INFO &TS_TACTICS_DETAILS_INFO::operator=(const TS_TACTICS_DETAILS_INFO &other)
{
    if (this == &other)
        return *this;
    info = other.info;
    substitutions_counted = other.substitutions_counted;
    edited = other.edited;
    for (int32_t i = 0; i < pair_count; ++i)
        substitutions[i] = other.substitutions[i];
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        TS_PLAYER &target = players[slot];
        const TS_PLAYER &source = other.players[slot];
        // With nobody in the source slot just the person pointer is cleared; the target's other
        // figures for that slot, formation_slot included, keep their earlier values.
        if (!source.person) {
            target.person = nullptr;
            continue;
        }
        // The marks are the match's: the target keeps its own.
        const uint8_t sent_off = target.sent_off;
        const uint8_t booked = target.booked;
        // The whole-record assignment overwrites both marks, so they are read before it and put
        // back after it.
        target = source;
        target.sent_off = sent_off;
        target.booked = booked;
    }
    return *this;
}

// Pairs are compared entry by entry, so the same substitutions held in different entries make two
// states unequal.
bool TS_TACTICS_DETAILS_INFO::operator==(const TS_TACTICS_DETAILS_INFO &other) const
{
    if (info != other.info || substitutions_counted != other.substitutions_counted)
        return false;
    for (int32_t i = 0; i < pair_count; ++i)
        if (substitutions[i] != other.substitutions[i])
            return false;
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        if (players[slot] != other.players[slot])
            return false;
    return true;
}

// With the pairs 14 for 3 and 255 for 7, and the other nine free, the count is 1: the man leaving
// without a replacement uses an entry but no substitution. can_substitute() adds this count to
// substitutions_counted.
int32_t TS_TACTICS_DETAILS_INFO::count_planned_substitutions() const
{
    int32_t count = 0;
    for (const TS_SUBSTITUTION &pair : substitutions)
        if (is_set(pair.brought_on) && is_set(pair.taken_off))
            ++count;
    return count;
}

// ---- TS_TACTICS_DETAILS: changes and undo

void TS_TACTICS_DETAILS::process_tactical_change(const TACTIC_CHANGE *change)
{
    if (!change || !is_match_mode())
        return;
    switch (change->kind) {
    case tactic_change_kinds::player_tactics:
        // The cast checks the record against its kind; one whose class does not match is passed
        // over without a report.
        if (const auto *record = dynamic_cast<const PLAYER_TACTICS_CHANGE *>(change)) {
            // The tactic would take a position it does not have as its first one.
            if (record->position >= TACTICS::slot_count)
                report_invalid_change_index();
            else
                working.info.tactic.set_player_tactics(record->position, record->player_tactics);
        }
        break;
    case tactic_change_kinds::team_tactics:
        if (const auto *record = dynamic_cast<const TEAM_TACTICS_CHANGE *>(change))
            working.info.tactic.set_team_tactics(record->team_tactics);
        break;
    case tactic_change_kinds::substitution:
        if (const auto *record = dynamic_cast<const SUBSTITUTION *>(change)) {
            const uint8_t off = record->player_off;
            const uint8_t on = record->player_on;
            // Both bytes index working.players below, so each has to be 0-22. A player_on of 255
            // is therefore reported too and plans nothing.
            if (!is_selection_slot(off) || !is_selection_slot(on)) {
                report_invalid_change_index();
                break;
            }
            TS_SUBSTITUTION *pair = nullptr;
            for (TS_SUBSTITUTION &candidate : working.substitutions)
                if (candidate.brought_on == free_slot && candidate.taken_off == free_slot) {
                    pair = &candidate;
                    break;
                }
            // With all eleven entries in use the change is dropped before any place moves, so the
            // pairs and the formation slots still agree.
            if (!pair)
                break;
            pair->brought_on = on;
            pair->taken_off = off;
            // The man coming on takes the place of the man going off. A substitute who
            // leaves again has a place of his own that is not his squad slot.
            const uint8_t place = working.players[off].formation_slot;
            // The place has been read already, since this line wipes it. If 14 comes on for 3, who
            // stands at place 3, then 3 gets 255 and 14 gets 3; if 15 later replaces 14, he
            // inherits 3 from players[14].
            working.players[off].formation_slot = free_slot;
            // When the man going off has no valid place, a starter's own number serves instead:
            // slot 5 gives place 5. A substitute such as 14 has no such number to fall back on, so
            // the man coming on gets 255.
            working.players[on].formation_slot =
                place < TACTICS::slot_count ? place : off < TACTICS::slot_count ? off : free_slot;
        }
        break;
    case tactic_change_kinds::roles:
        if (const auto *record = dynamic_cast<const TACTIC_ROLES_CHANGE *>(change))
            working.info.roles = record->roles;
        break;
    case tactic_change_kinds::player_injured:
        // The match has taken him off; the copy learns it from the statistics.
        break;
    default:
        report_error(true, "Tactics details : process_tactical_change() - Invalid tactical change type", 0);
        break;
    }
}

void TS_TACTICS_DETAILS::push_undo()
{
    // The assignment leaves the new entry's sent-off and booked marks at their initial values, so
    // the undo list does not carry the working copy's marks.
    auto *entry = new TS_TACTICS_DETAILS_INFO;
    *entry = working;
    // Room is made before the new entry goes in, so a list at the limit loses its oldest state and
    // ends at the limit again.
    if (undo_list.get_count() >= undo_limit)
        undo_list.remove(0, true, true);
    undo_list.add(entry);
}

void TS_TACTICS_DETAILS::push_undo_if_changed()
{
    const int32_t count = undo_list.get_count();
    const TS_TACTICS_DETAILS_INFO *last = count > 0 ? undo_list.get(count - 1) : nullptr;
    // Pushing an equal state would give the user an undo step that changes nothing. With an empty
    // list there is nothing to compare, and the state is pushed.
    if (last && *last == working)
        return;
    push_undo();
}

bool TS_TACTICS_DETAILS::undo()
{
    const int32_t count = undo_list.get_count();
    const TS_TACTICS_DETAILS_INFO *last = count > 0 ? undo_list.get(count - 1) : nullptr;
    if (!last)
        return false;
    // The state is copied out before the entry is removed, because last points at that entry. The
    // edited flag comes back with it, while the working copy's sent-off and booked marks stay as
    // they are.
    working = *last;
    undo_list.remove(count - 1, true, true);
    return true;
}

void TS_TACTICS_DETAILS::drop_unavailable_players()
{
    for (int32_t slot = 0; slot < slot_count; ++slot) {
        const int32_t index = working.info.get_selected_player(slot);
        if (index < 0)
            continue;
        const VIRTUAL_PLAYER *player = PERSON::as_virtual_player(find_person_at(index));
        // Clearing the selection index is enough to empty the slot, since is_empty() looks at that
        // and not at the summary in working.players. A person who is not a virtual player is left
        // selected.
        if (player && player->is_unavailable())
            working.info.set_selected_player(slot, -1);
    }
}

void TS_TACTICS_DETAILS::complete_as_shown()
{
    if (!get_captain())
        for (int32_t slot = 0; slot < slot_count; ++slot) {
            const auto s = static_cast<uint8_t>(slot);
            // Slots are tried in ascending order and planned pairs count, so a man planned off is
            // passed over and one planned on can be chosen.
            if (get_selected_person(s) && is_player_on_pitch(s)) {
                set_captain(s);
                break;
            }
        }
    TEAM_TACTICS team;
    working.info.tactic.get_team_tactics(team);
    constexpr uint32_t zonal = uint32_t(1) << 26;
    constexpr uint32_t man = uint32_t(1) << 27;
    // Either bit counts as a choice and is left alone. A word of 5 holds neither, so it gains bit
    // 26 and becomes 67108869.
    if ((uint32_t(team.instructions) & (zonal | man)) == 0) {
        team.instructions |= zonal;
        working.info.tactic.set_team_tactics(team);
    }
}

// ---- Slot figures

bool TS_TACTICS_DETAILS::is_empty(uint8_t slot) const
{
    // The range test comes first so that a slot of 23 or more does not reach the selection lookup.
    return !is_selection_slot(slot) || working.info.get_selected_player(slot) < 0;
}

const MATCH_TEAM_STATS *TS_TACTICS_DETAILS::get_team_stats() const
{
    // A side still at 255 gives null even in match mode, so it does not index past the two sides.
    if (!is_match_mode() || side > 1)
        return nullptr;
    return &match_stats->sides[side];
}

const MATCH_PLAYER_STATS *TS_TACTICS_DETAILS::get_match_player(uint8_t slot) const
{
    const MATCH_TEAM_STATS *team = get_team_stats();
    return team && is_selection_slot(slot) ? &team->players[slot] : nullptr;
}

bool TS_TACTICS_DETAILS::is_planned_on(uint8_t slot) const
{
    // The range test also keeps out 255, which would otherwise match the empty brought_on of a
    // free pair.
    if (!is_match_mode() || !is_selection_slot(slot))
        return false;
    for (const TS_SUBSTITUTION &pair : working.substitutions)
        if (pair.brought_on == slot)
            return true;
    return false;
}

double TS_TACTICS_DETAILS::get_rating(uint8_t slot) const
{
    if (is_empty(slot))
        return -1.0;
    if (is_match_mode()) {
        const MATCH_PLAYER_STATS *player = get_match_player(slot);
        return player ? player->rating : -1.0;
    }
    // Outside match mode a negative lock already implies that there are no match statistics, so
    // this condition amounts to the lock test alone, as used in get_condition().
    return !match_stats && lock_value < 0 ? working.players[slot].average_rating : -1.0;
}

int32_t TS_TACTICS_DETAILS::get_goals(uint8_t slot) const
{
    if (is_empty(slot))
        return -1;
    if (is_match_mode()) {
        const MATCH_PLAYER_STATS *player = get_match_player(slot);
        return player ? player->goals : -1;
    }
    return lock_value < 0 ? working.players[slot].goals : 0;
}

int32_t TS_TACTICS_DETAILS::get_condition(uint8_t slot) const
{
    if (is_empty(slot))
        return 0;
    if (is_match_mode()) {
        const MATCH_PLAYER_STATS *player = get_match_player(slot);
        return player ? player->condition : 0;
    }
    return lock_value < 0 ? working.players[slot].condition : 0;
}

bool TS_TACTICS_DETAILS::is_injured(uint8_t slot) const
{
    if (is_empty(slot))
        return false;
    if (is_match_mode()) {
        const MATCH_PLAYER_STATS *player = get_match_player(slot);
        return player && player->minute_injured != 0;
    }
    return !match_stats && lock_value < 0 && working.players[slot].injured != 0;
}

bool TS_TACTICS_DETAILS::is_sent_off(uint8_t slot) const
{
    // The minute exists in the match statistics alone; outside match mode get_match_player() gives
    // null and the answer is false.
    const MATCH_PLAYER_STATS *player = is_empty(slot) ? nullptr : get_match_player(slot);
    return player && player->minute_sent_off != 0;
}

bool TS_TACTICS_DETAILS::is_booked(uint8_t slot) const
{
    const MATCH_PLAYER_STATS *player = is_empty(slot) ? nullptr : get_match_player(slot);
    return player && player->yellow_cards != 0;
}

uint8_t TS_TACTICS_DETAILS::get_squad_number(uint8_t slot) const
{
    // Unlike the figures above, this tests the range but not whether the slot is filled, so 255
    // stands for a bad slot or missing match figures.
    if (!is_selection_slot(slot))
        return 255;
    if (is_match_mode()) {
        const MATCH_PLAYER_STATS *player = get_match_player(slot);
        return player ? player->squad_number : 255;
    }
    return working.players[slot].squad_number;
}

uint8_t TS_TACTICS_DETAILS::get_minute_injured(uint8_t slot) const
{
    const MATCH_PLAYER_STATS *player = get_match_player(slot);
    return player ? player->minute_injured : 0;
}

uint8_t TS_TACTICS_DETAILS::get_minute_sent_off(uint8_t slot) const
{
    const MATCH_PLAYER_STATS *player = get_match_player(slot);
    return player ? player->minute_sent_off : 0;
}

uint8_t TS_TACTICS_DETAILS::get_minute_taken_off(uint8_t slot) const
{
    if (!is_match_mode())
        return 0;
    const MATCH_PLAYER_STATS *player = get_match_player(slot);
    // A change the match has made takes precedence over a planned one: taken off in minute 63
    // gives 63, planned off gives 255, neither gives 0. Callers can thus test for non-zero to
    // cover both, as injured_players_replaced() does.
    if (player && player->minute_taken_off != 0)
        return player->minute_taken_off;
    return find_planned_substitution(slot) >= 0 ? 255 : 0;
}

uint8_t TS_TACTICS_DETAILS::get_minute_brought_on(uint8_t slot) const
{
    if (!is_match_mode())
        return 0;
    const MATCH_PLAYER_STATS *player = get_match_player(slot);
    // Coming on and going off are answered separately: a man brought on in minute 60 and now
    // planned off gives 60 here and 255 from get_minute_taken_off().
    if (player && player->minute_brought_on > 0)
        return player->minute_brought_on;
    return is_planned_on(slot) ? 255 : 0;
}

bool TS_TACTICS_DETAILS::has_been_taken_off(uint8_t slot) const
{
    if (!is_match_mode())
        return false;
    const MATCH_PLAYER_STATS *player = get_match_player(slot);
    // Agrees with get_minute_taken_off() being non-zero; keep the two in step.
    return (player && player->minute_taken_off != 0) || find_planned_substitution(slot) >= 0;
}

int32_t TS_TACTICS_DETAILS::get_formation_slot(uint8_t slot) const
{
    if (!is_selection_slot(slot))
        return -1;
    if (is_match_mode()) {
        const uint8_t place = working.players[slot].formation_slot;
        // Any value outside 0-10, the free mark 255 included, becomes -1, so callers need test
        // only the sign.
        return place < TACTICS::slot_count ? place : -1;
    }
    return slot < TACTICS::slot_count ? slot : -1;
}

bool TS_TACTICS_DETAILS::is_player_on_pitch(uint8_t slot) const
{
    if (!is_selection_slot(slot)) {
        report_error(true, "TS_TACTICS_DETAILS::is_player_on_pitch - invalid index, ignore.", 0);
        return false;
    }
    if (!is_match_mode())
        return slot < TACTICS::slot_count;
    const MATCH_TEAM_STATS *team = get_team_stats();
    // The match's own answer is the starting point; without team figures it is false, and a
    // planned pair can still put the man on.
    bool on = team && team->is_on_pitch(slot);
    for (const TS_SUBSTITUTION &pair : working.substitutions) {
        // Going off settles the answer whichever pair comes first. With 14 for 3 and then 15 for
        // 14, slot 3 is off, 14 is first put on and then off, and 15 is on.
        if (pair.taken_off == slot)
            return false;
        if (pair.brought_on == slot)
            on = true;
    }
    return on;
}

int32_t TS_TACTICS_DETAILS::find_planned_substitution(uint8_t slot) const
{
    if (!is_match_mode() || !is_selection_slot(slot))
        return -1;
    // An entry that takes a man off without a replacement is found too, so the caller has to check
    // brought_on before using it as a slot.
    for (int32_t i = 0; i < TS_TACTICS_DETAILS_INFO::pair_count; ++i)
        if (working.substitutions[i].taken_off == slot)
            return i;
    return -1;
}

// ---- Slot texts and the captain

void TS_TACTICS_DETAILS::get_position_text(uint8_t slot, RAW_STRING &text, bool long_form) const
{
    text.clear();
    if (is_empty(slot))
        return;
    POSITION_MASK(working.players[slot].positions).get_text(text, long_form ? "long" : "short");
}

void TS_TACTICS_DETAILS::get_person_text(uint8_t slot, RAW_STRING &text, const char *format) const
{
    if (!is_selection_slot(slot)) {
        text.clear();
        return;
    }
    get_person_text(working.info.get_selected_player(slot), text, format);
}

void TS_TACTICS_DETAILS::get_person_text(int32_t person_index, RAW_STRING &text, const char *format) const
{
    text.clear();
    const PERSON *person = find_person_at(person_index);
    if (!person)
        return;
    // The format surname yields the tag body %person#1-surname; a null or empty format yields
    // %person#1 without the hyphen.
    text.assign_text("<%person#1");
    if (format && *format) {
        text.append_char('-');
        text.append_text(format);
    }
    text.append_char('>');
    // The number has to match the one in the tag, which is how the text finds its person.
    text.insert_client(1, person);
}

void TS_TACTICS_DETAILS::get_morale_text(uint8_t slot, RAW_STRING &text) const
{
    if (get_selected_person(slot))
        morale_level_text(working.players[slot].morale, text);
    else
        text.translate("Unknown", 0);
}

void TS_TACTICS_DETAILS::get_tactic_position_text(uint8_t slot, RAW_STRING &text, const char *format) const
{
    int32_t shown = slot;
    // The range is tested first because is_player_on_pitch() reports an error for a bad slot. A
    // substitute 14 now at place 3 shows the text of position 3; on the bench he passes 14 itself.
    if (is_selection_slot(slot) && is_player_on_pitch(slot) && get_formation_slot(slot) >= 0)
        shown = get_formation_slot(slot);
    STRING position;
    working.info.tactic.get_position_string(shown, position, format);
    text = position;
}

PERSON *TS_TACTICS_DETAILS::get_selected_person(uint8_t slot) const
{
    return is_empty(slot) ? nullptr : find_person_at(working.info.get_selected_player(slot));
}

PERSON *TS_TACTICS_DETAILS::get_captain() const
{
    const int32_t captain = working.info.roles.captain;
    // The role can still hold the index of a man who has since lost his slot, so the selection is
    // searched before he is named.
    if (captain < 0 || working.info.find_selected_player(captain) < 0)
        return nullptr;
    return find_person_at(captain);
}

bool TS_TACTICS_DETAILS::set_captain(uint8_t slot)
{
    if (!get_selected_person(slot))
        return false;
    const int32_t index = working.info.get_selected_player(slot);
    if (working.info.roles.captain == index)
        return false;
    // The role stores the person index and not the slot, so the captaincy stays with the man if
    // his slot changes.
    working.info.roles.captain = index;
    return true;
}

// ---- The working tactic

int32_t TS_TACTICS_DETAILS::get_tactic_slot(uint8_t slot) const
{
    // The player-tactics methods below take the result as a place in the tactic and refuse on -1.
    // During a match slot 14 standing at place 3 reads and edits the tactics of place 3; before
    // it, 14 gives -1.
    if (is_match_mode())
        return get_formation_slot(slot);
    return slot < TACTICS::slot_count ? slot : -1;
}

bool TS_TACTICS_DETAILS::get_player_tactics(uint8_t slot, PLAYER_TACTICS &player_tactics) const
{
    const int32_t place = get_tactic_slot(slot);
    if (place < 0)
        return false;
    working.info.tactic.get_player_tactics(place, player_tactics);
    return true;
}

bool TS_TACTICS_DETAILS::set_player_tactics(uint8_t slot, const PLAYER_TACTICS &player_tactics)
{
    const int32_t place = get_tactic_slot(slot);
    if (place < 0)
        return false;
    working.info.tactic.set_player_tactics(place, player_tactics);
    return true;
}

bool TS_TACTICS_DETAILS::has_player_instruction(uint8_t slot, uint64_t mask) const
{
    const int32_t place = get_tactic_slot(slot);
    // The sign is tested first so that -1 is not passed to the tactic as a place.
    return place >= 0 && working.info.tactic.has_player_instruction(place, mask);
}

bool TS_TACTICS_DETAILS::has_set_piece_instruction(uint8_t slot, uint64_t mask) const
{
    const int32_t place = get_tactic_slot(slot);
    return place >= 0 && working.info.tactic.has_set_piece_instruction(place, mask);
}

void TS_TACTICS_DETAILS::split_position_flags(uint16_t flags, uint16_t &row, uint16_t &column)
{
    split_position_code(flags, row, column);
    // The goalkeeper bit overrides whatever the split gave, even when other bits are set beside
    // it.
    if (flags & position_bits::goalkeeper) {
        row = position_bits::goalkeeper;
        column = position_bits::centre;
    }
}

int32_t TS_TACTICS_DETAILS::find_position(uint16_t flags) const
{
    const uint8_t slot = working.info.tactic.find_slot_by_position(flags);
    return slot == TACTICS::no_slot ? -1 : slot;
}

uint16_t TS_TACTICS_DETAILS::get_run(uint16_t flags) const
{
    const int32_t slot = find_position(flags);
    // A cell where nobody stands answers with itself, which reads the same as a position that
    // makes no run.
    if (slot < 0)
        return flags;
    const uint16_t own = working.info.tactic.get_position_flags(slot);
    const uint16_t natural = working.info.tactic.get_natural_position_flags(slot);
    return natural == 0 ? own : natural;
}

bool TS_TACTICS_DETAILS::set_run(uint16_t from, uint16_t to)
{
    const int32_t slot = find_position(from);
    if (slot < 0)
        return false;
    const uint16_t own = working.info.tactic.get_position_flags(slot);
    const uint16_t wanted = to == own ? own : to;
    // get_run() turns a stored 0 into the cell itself, so clearing a run that is not there counts
    // as no change. From cell A without a run, asking for A returns false, asking for B stores B,
    // and asking for A again stores 0.
    if (get_run(own) == wanted)
        return false;
    // Clearing writes 0, the tactic's own mark for "the same as the current cell".
    return working.info.tactic.set_natural_position(own, wanted == own ? 0 : wanted);
}
