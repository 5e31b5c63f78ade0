// The end of a competition's season in the club and nation histories: final league places,
// the furthest cup round or group reached, and the highest and lowest league positions.
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"

#include <climits>
#include <set>

namespace {

// A competition without a nation is not a league here, whatever its type code, so a continental
// one played as a table is recorded through the cup histories.
bool is_league_competition(const ACTUAL_COMP &competition)
{
    return competition.get_nation() && (competition.get_type_code() == comp_types::top_league ||
                                        competition.get_type_code() == comp_types::lower_league);
}

// The club or nation of a first team that keeps a history, or none.
TEAM_CONTAINER *history_owner(const TEAM_BASE *team)
{
    // Reserve and other sides are turned away here, so their results never reach the owner's
    // files. The record_state test lets callers use its slots without checking again.
    if (!team || team->get_kind() != TEAM_BASE::first_team)
        return nullptr;
    TEAM_CONTAINER *owner = team->get_owner();
    return owner && owner->record_state ? owner : nullptr;
}

const COMP *comp_at(int32_t index)
{
    // Gives null for a missing database, an index outside the table (a record's unset index is
    // negative) or a record that is not a COMP.
    const DATABASE *database = get_database();
    if (!database || index < 0 || index >= database->get_table(table_ids::competitions)->get_count())
        return nullptr;
    return dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->get_record(index));
}

// The standing of the competition a record names; a record of a competition that is gone
// stands lowest.
int32_t standing_of(int32_t index)
{
    // INT32_MIN makes a vanished competition easy to beat for the highest position and hard to
    // beat for the lowest.
    const COMP *comp = comp_at(index);
    return comp ? comp->get_reputation_level() : INT32_MIN;
}

// A table's teams in their final order.
void sort_for_history(LEAGUE_STAGE &stage)
{
    stage.sort_table(table_kinds::overall, false);
}

} // namespace

// Returns false only for no competition or the two friendly types. True means the competition was
// handled, not that an entry was written: leagues get one line per table row, the rest go to
// record_cup_histories.
bool TEAM_CONTAINER_RECORD_MANAGER::record_competition_history(ACTUAL_COMP *competition)
{
    if (!competition || competition->get_type_code() == comp_types::under_21_and_friendly ||
        competition->get_type_code() == comp_types::friendly_tournament)
        return false;
    if (!is_league_competition(*competition)) {
        record_cup_histories(*competition);
        return true;
    }
    for (int32_t s = 0; s < competition->get_stage_list_count(); ++s) {
        STAGE *stage = competition->get_stage(s);
        auto *league = stage && stage->get_stage_type() == stage_types::league ? dynamic_cast<LEAGUE_STAGE *>(stage)
                                                                                : nullptr;
        // Tables that do not count for records add neither history lines nor position records.
        if (!league || !league->is_record_table())
            continue;
        // Must come before the rows are walked, because the position written below is simply the
        // row's place in that walk.
        sort_for_history(*league);
        for (int32_t i = 0; i < league->get_team_count(); ++i) {
            const LEAGUE_TEAM *row = league->get_row(i);
            TEAM_CONTAINER *owner = row ? history_owner(row->team) : nullptr;
            // Without a history file the lines are skipped, but the position records after the
            // loop are still updated.
            if (!owner || !league_history_desc)
                continue;
            TC_LEAGUE_HISTORY entry;
            entry.comp = competition;
            entry.season_year = competition->get_season_year();
            // Rows count from 0 and places from 1, so the row at i = 0 is stored as position 1.
            entry.position = static_cast<uint8_t>(i + 1);
            entry.table_row = row->overall;
            // Set after the statistics are copied, since that assignment replaces the whole
            // table_row.
            entry.table_row.record = row->team;
            league_history_desc->append_entry(owner->record_state->league_history_slot, entry);
        }
        // The season is over, so the final places may also enter the all-time records.
        update_league_positions(league, true);
    }
    return true;
}

void TEAM_CONTAINER_RECORD_MANAGER::record_cup_histories(ACTUAL_COMP &competition)
{
    // A team gets one line per competition and season: its furthest stage, so the stages
    // are walked from the last.
    std::set<const TEAM_BASE *> recorded;
    auto append = [&](const TEAM_BASE *team, TC_CUP_HISTORY &entry) {
        // The team is marked even when it has no owner with a history or there is no file, so
        // earlier stages do not look at it again.
        recorded.insert(team);
        TEAM_CONTAINER *owner = history_owner(team);
        if (owner && cup_history_desc)
            cup_history_desc->append_entry(owner->record_state->cup_history_slot, entry);
    };
    for (int32_t s = competition.get_stage_list_count() - 1; s >= 0; --s) {
        STAGE *stage = competition.get_stage(s);
        if (!stage)
            continue;
        const uint8_t kind = stage->get_stage_type();
        if (kind == stage_types::league || kind == stage_types::group) {
            auto *groups = kind == stage_types::group ? dynamic_cast<GROUP_STAGE *>(stage) : nullptr;
            // A league stage is treated as a single table, so one loop serves both it and the
            // groups.
            const int32_t tables = groups ? groups->get_group_count() : 1;
            for (int32_t g = 0; g < tables; ++g) {
                LEAGUE_STAGE *table = groups ? groups->get_group(g) : dynamic_cast<LEAGUE_STAGE *>(stage);
                if (!table)
                    continue;
                sort_for_history(*table);
                for (int32_t i = 0; i < table->get_team_count(); ++i) {
                    const LEAGUE_TEAM *row = table->get_row(i);
                    // Teams already written from a later stage are skipped. A side that came
                    // through a group and then lost in a cup stage keeps only the cup line.
                    if (!row || !row->team || row->team->get_kind() != TEAM_BASE::first_team ||
                        recorded.count(row->team))
                        continue;
                    TC_CUP_HISTORY entry;
                    entry.comp = &competition;
                    entry.season_year = competition.get_season_year();
                    entry.group_fate = static_cast<uint8_t>(row->fate);
                    entry.round_result = TC_CUP_HISTORY::not_used;
                    entry.stage_name = stage->get_stage_name();
                    // A group's own name becomes the round name; a plain league stage has no
                    // second name.
                    entry.round_name = groups ? table->get_stage_name() : nullptr;
                    append(row->team, entry);
                }
            }
        } else if (kind == stage_types::cup) {
            auto *cup = dynamic_cast<CUP_STAGE *>(stage);
            for (int32_t e = 0; cup && e < cup->get_entry_count(); ++e) {
                const CUP_TEAM_ENTRY *slot = cup->get_entry(e);
                if (!slot || !slot->team || slot->team->get_kind() != TEAM_BASE::first_team ||
                    recorded.count(slot->team))
                    continue;
                // A place code that belongs to no round leaves the team to an earlier stage.
                const int32_t r = cup->find_round_of_place(slot->final_place);
                // A negative index means no round was found. The team is not marked as recorded
                // then, so the walk can still find it in an earlier stage.
                const CUP_ROUND *round = r >= 0 ? cup->get_round(r) : nullptr;
                if (!round)
                    continue;
                TC_CUP_HISTORY entry;
                entry.comp = &competition;
                entry.season_year = competition.get_season_year();
                entry.group_fate = TC_CUP_HISTORY::not_used;
                // Only the winner's code counts as a win. If that code were 12, a final_place of
                // 12 gives won_round and any other code of the same round lost_in_round.
                entry.round_result = slot->final_place == round->get_place_codes(cup_sides::winner).current
                                         ? TC_CUP_HISTORY::won_round
                                         : TC_CUP_HISTORY::lost_in_round;
                entry.stage_name = stage->get_stage_name();
                entry.round_name = round->stage_name;
                append(slot->team, entry);
            }
        }
    }
}

// Offers each row's place to the highest and lowest records of its owner. It does not sort the
// table itself: the places come from row->index, so the caller must have it in order. Returns true
// even when there is nothing to update.
bool TEAM_CONTAINER_RECORD_MANAGER::update_league_positions(LEAGUE_STAGE *stage, bool all_time)
{
    ACTUAL_COMP *competition = stage ? stage->get_comp() : nullptr;
    if (!competition)
        return true;
    // The rule group's season year goes before the competition's own, which is used only when
    // there is no group.
    const RULE_GROUP *group = competition->get_rule_group();
    const int16_t year =
        static_cast<int16_t>(group ? group->get_season_year() : competition->get_season_year());
    for (int32_t i = 0; i < stage->get_team_count(); ++i) {
        const LEAGUE_TEAM *row = stage->get_row(i);
        TEAM_CONTAINER *owner = row && row->team ? row->team->get_owner() : nullptr;
        // A team that has not played yet holds a place that means nothing, so it sets no record.
        if (!owner || row->overall.played == 0)
            continue;
        // update_league_position dereferences the season and all-time records without a check, so
        // they have to exist by now.
        ensure_records(*owner);
        const auto position = static_cast<uint8_t>(row->index + 1);
        // Kind 1 is the highest position and kind 2 the lowest, as update_league_position reads
        // them.
        for (const uint8_t kind : {uint8_t(1), uint8_t(2)})
            if (is_record_kind_kept(kind, owner, 0))
                update_league_position(*owner, *row->team, kind, position, *competition, year, all_time);
    }
    return true;
}

// Tests one place against the season's record and, if all_time is set, the all-time record. The
// three small lambdas pick the highest or lowest fields, so the same rules serve both kinds.
void TEAM_CONTAINER_RECORD_MANAGER::update_league_position(TEAM_CONTAINER &container, const TEAM_BASE &team,
                                                           uint8_t kind, uint8_t position, const COMP &competition,
                                                           int16_t year, bool all_time)
{
    const bool highest = kind == 1;
    const int32_t index = competition.get_index();
    const int32_t standing = competition.get_reputation_level();
    auto position_of = [&](TCR_RECORDS &r) -> uint8_t & {
        return highest ? r.highest_league_position : r.lowest_league_position;
    };
    auto comp_of = [&](TCR_RECORDS &r) -> int32_t & {
        return highest ? r.highest_league_position_comp : r.lowest_league_position_comp;
    };
    auto year_of = [&](TCR_RECORDS &r) -> int16_t & {
        return highest ? r.highest_league_position_year : r.lowest_league_position_year;
    };
    // Higher is a better (for the lowest: a worse) finish: a place in a league of higher
    // standing beats any place in a lower one; within one competition the place decides.
    // Two different competitions of the same standing keep the record that is there.
    auto beats = [&](TCR_RECORDS &r) {
        // A negative competition index marks a record not set yet, which any place beats.
        if (comp_of(r) < 0)
            return true;
        const int32_t held = standing_of(comp_of(r));
        if (highest ? held < standing : standing < held)
            return true;
        // Past this point the competition is the same one, so the two places can be compared.
        if (comp_of(r) != index || held != standing)
            return false;
        // The smaller number is the better place: with 4 recorded, a 2 replaces the highest record
        // and a 6 the lowest. An equal place changes nothing, so the earlier year stays.
        const uint8_t recorded = position_of(r);
        return highest ? recorded > position : recorded < position;
    };
    TCR_RECORDS &season = *container.season_records;
    if (beats(season)) {
        position_of(season) = position;
        comp_of(season) = index;
        // The season's record carries no year; only the all-time one stores it.
        year_of(season) = 0;
    }
    if (!all_time)
        return;
    TCR_RECORDS &ever = *container.all_time_records;
    // Tested apart from the season's record: a place can be the best of this season and still fall
    // short of the all-time one.
    if (!beats(ever))
        return;
    position_of(ever) = position;
    comp_of(ever) = index;
    year_of(ever) = year;
    const TEAM *side = dynamic_cast<const TEAM *>(&team);
    const bool announced = team.is_national() || (side && side->is_human_managed(false));
    // News is queued only for national sides and teams under a human manager, and only once five
    // seasons are counted. Before that the record is still changed, but silently.
    if (announced && container.record_state && container.record_state->seasons_counted >= 5)
        queue_record_news_once(&team, kind);
}
