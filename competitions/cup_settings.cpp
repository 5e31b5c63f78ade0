/*
 * Keeps the lists a cup stage runs on and works out start and end dates, schedule entries and
 * promotion or relegation places from them on demand. Loading goes through the same add methods
 * that are open to builders, and the pointer lists own what they are given: an object a list
 * refuses is deleted on the spot. Fate actions are tied to rounds by stage-name id, so a round has
 * to be added before its actions. Saving and loading walk the lists in one fixed order, and a load
 * that fails part-way cuts the lists back to their former lengths.
 */
#include "competitions/cup_settings.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/cup_round.h"
#include "competitions/stage_fate_action.h"
#include "foundation/data_stream.h"

namespace {

// The stage names every two-legged round's schedule entries carry.
constexpr int32_t first_leg_name_id = 3;
constexpr int32_t second_leg_name_id = 4;

// The set-league-fate codes that count a round's places.
constexpr uint8_t promotion_fate = 1;
constexpr uint8_t relegation_fate = 4;

} // namespace

// The chain stops at the first write that fails. unpack reads the same fields in the same order
// and widths, so the two must change together.
bool CUP_TEAM_LEAGUE_LINK::pack(DATA_STREAM &stream) const
{
    return stream.write_short(slot) && stream.write_long(source) && stream.write_char(key);
}

bool CUP_TEAM_LEAGUE_LINK::unpack(DATA_STREAM &stream)
{
    return stream.read_short(slot) && stream.read_long(source) && stream.read_char(key);
}

// Round, tie, then the source of side 0 and of side 1. Swapping the two sources would swap which
// side each feeding winner takes in the tree.
bool CUP_TIE_MAPPING::pack(DATA_STREAM &stream) const
{
    return stream.write_char(destination_round) && stream.write_short(destination_tie) &&
           stream.write_short(source_ties[0]) && stream.write_short(source_ties[1]);
}

bool CUP_TIE_MAPPING::unpack(DATA_STREAM &stream)
{
    return stream.read_char(destination_round) && stream.read_short(destination_tie) &&
           stream.read_short(source_ties[0]) && stream.read_short(source_ties[1]);
}

CUP_SETTINGS::CUP_SETTINGS() = default;

CUP_SETTINGS::~CUP_SETTINGS() = default;

// Null when the list has no element at the index, so callers can pass an index they have not
// checked.
CUP_ROUND *CUP_SETTINGS::get_round(int32_t index) const
{
    CUP_ROUND *const *round = rounds.get_element_address(index);
    return round ? *round : nullptr;
}

// Goes by list order, not by comparing dates: round 0 is taken as the earliest. Day offsets of
// single ties are not counted in, unlike in list_schedule_entries.
void CUP_SETTINGS::get_start_date(QV_SHORT_DATE &out) const
{
    out = rounds.get_count() > 0 ? rounds.get(0)->match_date : QV_SHORT_DATE();
}

void CUP_SETTINGS::get_end_date(QV_SHORT_DATE &out) const
{
    // Without rounds there is no last match date to answer.
    out = rounds.get_count() > 0 ? rounds.get(rounds.get_count() - 1)->match_date : QV_SHORT_DATE();
}

// Adds up tie_count for each round side that an action with this fate points at. For example, a
// final of one tie whose winner codes are 0 and 0, with an action of finish code 0, gives one
// place; a semi-final pair with loser codes 2 and 2 and finish code 2 gives two.
uint8_t CUP_SETTINGS::count_fate_places(uint8_t fate) const
{
    int32_t places = 0;
    for (int32_t a = 0; a < fate_actions.get_count(); ++a) {
        const auto *action = dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(fate_actions.get(a));
        if (!action || action->new_fate != fate)
            continue;
        for (int32_t r = rounds.get_count() - 1; r >= 0; --r) {
            const CUP_ROUND &round = *rounds.get(r);
            for (const int32_t side : {cup_sides::winner, cup_sides::loser}) {
                const CUP_PLACE_CODES &codes = round.get_place_codes(side);
                // Best and worst must both equal the finish code. A winner who can still go out
                // later has a range, such as best 0 and worst 2, and is not counted for either end
                // of it.
                if (codes.best == action->finish_code && codes.worst == action->finish_code)
                    places += round.tie_count;
            }
        }
    }
    return static_cast<uint8_t>(places);
}

uint8_t CUP_SETTINGS::get_promotion_places() const
{
    return count_fate_places(promotion_fate);
}

uint8_t CUP_SETTINGS::get_relegation_places() const
{
    return count_fate_places(relegation_fate);
}

// An entry covers the span of a round's offset dates. With offsets -1, 0 and 2 it starts one day
// before the match date and has length 2 - (-1) = 3; without offsets it starts on the match date
// with length 0.
void CUP_SETTINGS::list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp,
                                         STAGE_NAME *parent_name, bool flag)
{
    for (int32_t i = 0; i < rounds.get_count(); ++i) {
        const CUP_ROUND &round = *rounds.get(i);
        const int32_t smallest = round.get_smallest_day_offset();
        auto *entry = new COMP_SCHEDULE_DATE(round.match_date.add_days(static_cast<int16_t>(smallest)));
        entry->comp = comp;
        entry->stage_names[0] = get_stage_name();
        entry->stage_names[1] = round.stage_name;
        entry->stage_names[2] = round.legs == 2 ? find_stage_name_by_id(first_leg_name_id) : nullptr;
        entry->length = static_cast<int16_t>(round.get_largest_day_offset() - smallest);
        entry->date_index = 255;
        entry->kind = schedule_kinds::single_match;
        COMP_SCHEDULE_DATE *second = nullptr;
        if (round.legs == 2) {
            // The copy is taken before the first entry goes to the list, because a refused entry
            // is deleted below and could not be read any more.
            second = new COMP_SCHEDULE_DATE(*entry);
            // Assigns only the date part of the copy, so competition, names and length stay those
            // of the first leg. The gap is counted from the entry's own start, which already
            // includes the smallest offset.
            static_cast<QV_SHORT_DATE &>(*second) = entry->add_days(round.days_between_legs);
            second->stage_names[2] = find_stage_name_by_id(second_leg_name_id);
        }
        // A negative answer means the list did not take the entry, so it is still ours to delete.
        // The second leg is offered either way.
        if (list.add(entry) < 0)
            delete entry;
        if (second && list.add(second) < 0)
            delete second;
    }
}

// With base 0, winner code 0 and three rounds, the losers get 3, 2 and 1, and the winners' worst
// places are 2, 1 and 0. Each winner's worst therefore equals the loser code of the following
// round, and the last winner is settled on 0.
void CUP_SETTINGS::set_round_fate_codes(int32_t base, int32_t winner_code)
{
    const int32_t n = rounds.get_count();
    for (int32_t i = 0; i < n; ++i) {
        CUP_ROUND &round = *rounds.get(i);
        CUP_PLACE_CODES &winner = round.get_place_codes(cup_sides::winner);
        CUP_PLACE_CODES &loser = round.get_place_codes(cup_sides::loser);
        winner.current = static_cast<uint8_t>(winner_code);
        winner.best = static_cast<uint8_t>(winner_code);
        // At worst a winner goes out in the next round.
        winner.worst = static_cast<uint8_t>(i == n - 1 ? winner_code : base + n - i - 1);
        // Losers are out, so all three codes are the same; best equal to worst is what
        // count_fate_places takes for a final place.
        loser.current = static_cast<uint8_t>(base + n - i);
        loser.best = loser.current;
        loser.worst = loser.current;
    }
}

// Rounds without a stage name are passed over, and the first of several rounds that share an id
// wins.
int32_t CUP_SETTINGS::find_round_by_stage_name_id(int32_t stage_name_id) const
{
    for (int32_t i = 0; i < rounds.get_count(); ++i) {
        const STAGE_NAME *name = rounds.get(i)->stage_name;
        if (name && name->get_unique_id() == stage_name_id)
            return i;
    }
    return -1;
}

// Takes ownership of the action: without a matching round it is deleted here. The round count
// returned then is one past the last valid index, so a caller can tell it from a real round.
int32_t CUP_SETTINGS::add_round_action(int32_t stage_name_id, uint8_t side, CUP_FATE_ACTION *action)
{
    const int32_t index = find_round_by_stage_name_id(stage_name_id);
    if (index < 0) {
        delete action;
        return rounds.get_count();
    }
    action->round = static_cast<uint8_t>(index);
    action->side = side;
    action->finish_code = 255;
    add_fate_action(action);
    return index;
}

// Like the other builders below, this fills in the action's own fields before the hand-over and
// does not touch it afterwards, since add_round_action may already have deleted it.
int32_t CUP_SETTINGS::add_round_qualification(int32_t stage_name_id, uint8_t side,
                                              const NEXT_STAGE_INFO &next_stage)
{
    auto *action = new CUP_FATE_ACTION_QUALIFICATION;
    action->next_stage = next_stage;
    return add_round_action(stage_name_id, side, action);
}

int32_t CUP_SETTINGS::add_round_set_league_fate(int32_t stage_name_id, uint8_t side, int32_t comp_id,
                                                uint8_t through_children, uint8_t stage_index,
                                                uint8_t new_fate)
{
    auto *action = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    action->target = STAGE_FATE_ACTION::find_comp(comp_id);
    action->through_children = through_children;
    action->stage_index = stage_index;
    action->new_fate = new_fate;
    return add_round_action(stage_name_id, side, action);
}

int32_t CUP_SETTINGS::add_round_add_cup_team(int32_t stage_name_id, uint8_t side, int32_t comp_id,
                                             uint8_t stage_index)
{
    auto *action = new CUP_FATE_ACTION_ADD_CUP_TEAM;
    action->target = STAGE_FATE_ACTION::find_comp(comp_id);
    action->stage_index = stage_index;
    return add_round_action(stage_name_id, side, action);
}

int32_t CUP_SETTINGS::add_round_set_continental_cup(int32_t stage_name_id, uint8_t side, int32_t comp_id)
{
    auto *action = new CUP_FATE_ACTION_SET_CONTINENTAL_CUP;
    action->continental_comp = STAGE_FATE_ACTION::find_comp(comp_id);
    return add_round_action(stage_name_id, side, action);
}

int32_t CUP_SETTINGS::add_round_comp_qualification(int32_t stage_name_id, uint8_t side, int32_t comp_id,
                                                   uint8_t key)
{
    auto *action = new CUP_FATE_ACTION_COMP_QUALIFICATION;
    action->target = STAGE_FATE_ACTION::find_comp(comp_id);
    action->entry_key = key;
    return add_round_action(stage_name_id, side, action);
}

// After false the pointer is dead, which is why load_lists returns at once without deleting the
// round a second time.
bool CUP_SETTINGS::add_round(CUP_ROUND *round)
{
    if (rounds.add(round) >= 0)
        return true;
    delete round;
    return false;
}

bool CUP_SETTINGS::add_fate_action(CUP_FATE_ACTION *action)
{
    if (fate_actions.add(action) >= 0)
        return true;
    delete action;
    return false;
}

bool CUP_SETTINGS::add_team_link(const CUP_TEAM_LEAGUE_LINK &link)
{
    return team_links.add(link) >= 0;
}

bool CUP_SETTINGS::add_tie_mapping(const CUP_TIE_MAPPING &mapping)
{
    return tie_mappings.add(mapping) >= 0;
}

bool CUP_SETTINGS::add_fate_override(CUP_FATE_OVERRIDE *override_record)
{
    if (fate_overrides.add(override_record) >= 0)
        return true;
    delete override_record;
    return false;
}

// Rounds, overrides and actions have a byte for their count, links and mappings 16 bits, as
// load_lists expects. The base class part comes last.
bool CUP_SETTINGS::save(DATA_STREAM &stream) const
{
    if (!stream.write_short(team_count) || !stream.write_char(static_cast<uint8_t>(rounds.get_count())))
        return false;
    for (int32_t i = 0; i < rounds.get_count(); ++i)
        if (!rounds.get(i)->save(stream))
            return false;
    if (!stream.write_short(team_links.get_count()))
        return false;
    for (int32_t i = 0; i < team_links.get_count(); ++i)
        if (!team_links.get_element_address(i)->pack(stream))
            return false;
    if (!stream.write_short(tie_mappings.get_count()))
        return false;
    for (int32_t i = 0; i < tie_mappings.get_count(); ++i)
        if (!tie_mappings.get_element_address(i)->pack(stream))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(fate_overrides.get_count())))
        return false;
    for (int32_t i = 0; i < fate_overrides.get_count(); ++i) {
        const CUP_FATE_OVERRIDE &record = *fate_overrides.get(i);
        // Best is written before worst, although the record declares them the other way round.
        // load_lists uses this same order, and a change on one side alone would swap the two
        // codes.
        for (const uint8_t value :
             {record.round_index, record.side, record.current, record.best, record.worst})
            if (!stream.write_char(value))
                return false;
    }
    if (!stream.write_char(linked_stage_index) ||
        !stream.write_char(static_cast<uint8_t>(fate_actions.get_count())))
        return false;
    for (int32_t i = 0; i < fate_actions.get_count(); ++i) {
        const CUP_FATE_ACTION *action = fate_actions.get(i);
        // The type goes first so that the reader knows which kind of action to make before it
        // unpacks the fields.
        if (!stream.write_char(action->get_type()) || !action->pack(stream))
            return false;
    }
    return STAGE_SETTINGS::save(stream);
}

// Loading appends, so the lengths from before the call mark where the new elements begin. On
// failure only those behind the marks are dropped.
bool CUP_SETTINGS::load(DATA_STREAM &stream)
{
    const int32_t rounds_kept = rounds.get_count();
    const int32_t actions_kept = fate_actions.get_count();
    const int32_t links_kept = team_links.get_count();
    const int32_t mappings_kept = tie_mappings.get_count();
    const int32_t overrides_kept = fate_overrides.get_count();
    if (load_lists(stream))
        return true;
    drop_beyond(rounds_kept, actions_kept, links_kept, mappings_kept, overrides_kept);
    return false;
}

bool CUP_SETTINGS::load_lists(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_short(team_count) || !stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *round = new CUP_ROUND;
        if (!round->load(stream)) {
            delete round;
            return false;
        }
        if (!add_round(round))
            return false;
    }
    // A count below zero is a damaged file, not an empty list.
    int16_t long_count = 0;
    if (!stream.read_short(long_count) || long_count < 0)
        return false;
    for (int32_t i = 0; i < long_count; ++i) {
        CUP_TEAM_LEAGUE_LINK link;
        if (!link.unpack(stream) || !add_team_link(link))
            return false;
    }
    if (!stream.read_short(long_count) || long_count < 0)
        return false;
    for (int32_t i = 0; i < long_count; ++i) {
        CUP_TIE_MAPPING mapping;
        if (!mapping.unpack(stream) || !add_tie_mapping(mapping))
            return false;
    }
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CUP_FATE_OVERRIDE record;
        for (uint8_t *value :
             {&record.round_index, &record.side, &record.current, &record.best, &record.worst})
            if (!stream.read_char(*value))
                return false;
        if (!add_fate_override(new CUP_FATE_OVERRIDE(record)))
            return false;
    }
    // Files before version 9 do not hold this byte. They get 255, no linked stage, and the stream
    // position stays right for the action count that follows.
    linked_stage_index = 255;
    if (get_comp_file_version() >= 9 && !stream.read_char(linked_stage_index))
        return false;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        STAGE_FATE_ACTION *made = read_fate_action(stream);
        // A league kind is no action a cup can hold.
        auto *action = dynamic_cast<CUP_FATE_ACTION *>(made);
        // Covers both a failed read, which gives null, and an action of another kind. Deleting
        // null does nothing, so one branch serves for both.
        if (!action) {
            delete made;
            return false;
        }
        if (!add_fate_action(action))
            return false;
    }
    return STAGE_SETTINGS::load(stream);
}

// The ranges include both ends: with 3 rounds kept out of 5, indexes 3 to 4 go. Where nothing was
// added the range runs from 3 to 2 and is empty.
void CUP_SETTINGS::drop_beyond(int32_t rounds_kept, int32_t actions_kept, int32_t links_kept,
                               int32_t mappings_kept, int32_t overrides_kept)
{
    rounds.remove_range(rounds_kept, rounds.get_count() - 1, true);
    fate_actions.remove_range(actions_kept, fate_actions.get_count() - 1, true);
    team_links.remove_range(links_kept, team_links.get_count() - 1, false);
    tie_mappings.remove_range(mappings_kept, tie_mappings.get_count() - 1, false);
    fate_overrides.remove_range(overrides_kept, fate_overrides.get_count() - 1, true);
}
