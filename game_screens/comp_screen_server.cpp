/*
 * Answers a client's request for a competition screen by writing one binary reply, field by field,
 * in an order the client must read back exactly. The entry point gathers the database, calendar,
 * date and human into a source record. The reply builder then reads the competition and view from
 * the request, writes a header shared by the views and hands over to one writer for the chosen
 * view. Writers return false when a write fails, and the entry point then drops the half-built
 * reply, rewinds the request and sends a short refusal instead. Lists either start with a count or
 * end with a marker no real row can begin with, such as an empty team reference or a byte of 255.
 * Changing what is written, or in which order, changes the message format.
 */
#include "game_screens/comp_screen_server.h"

#include "competitions/actual_comp.h"
#include "competitions/average_points.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/comp_records.h"
#include "competitions/comp_manager.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <memory>

namespace {

// The stage name an unnamed league stage goes by in the stage list.
constexpr int32_t league_stage_name_id = 145;
// Marks an absent value in byte fields. It equals -1 cast to an unsigned byte, so an unset signed
// score and an explicit none look the same in the reply.
constexpr uint8_t none_byte = 255;

// Keeps the bit pattern of the signed score: 3 stays 3, while -1 for a score that was never set
// becomes 255, the same as none_byte.
uint8_t score_byte(int8_t value)
{
    return static_cast<uint8_t>(value);
}

const RULE_GROUP *rule_group_of(const ACTUAL_COMP &comp)
{
    return comp.get_rule_group();
}

// A competition without a rule group counts as not national, so callers need no null check of
// their own.
bool is_national_group(const ACTUAL_COMP &comp)
{
    const RULE_GROUP *group = rule_group_of(comp);
    return group && group->get_kind() == rule_group_kinds::nation;
}

bool is_club_international(const ACTUAL_COMP &comp)
{
    const RULE_GROUP *group = rule_group_of(comp);
    return group && group->is_club_international_group();
}

// The team's league when it runs this season, else none.
const COMP *running_league_of(const TEAM_BASE *team)
{
    // The cast gives null both for no team and for a side that is not a TEAM, so either one simply
    // has no league.
    const auto *club_side = dynamic_cast<const TEAM *>(team);
    const COMP *league = club_side ? club_side->get_division() : nullptr;
    return league && league->is_active(true) ? league : nullptr;
}

// Null when there is no history record yet. The reply builder relies on that to turn a history
// request into the stages view.
TEAM_BASE *holders_of(const ACTUAL_COMP &comp)
{
    const COMP_HISTORY *record = comp.get_history();
    return record ? record->teams[COMP_HISTORY::winner] : nullptr;
}

// Writes the competitions that share this one's rule group, each followed by its own child
// competitions. Without a rule group the list is a single count byte of 0.
bool write_comp_groups(MESSAGE &reply, const ACTUAL_COMP &comp)
{
    RULE_GROUP *group = comp.get_rule_group();
    ARRAY<ACTUAL_COMP *, int8_t> *members = group ? &group->get_comps() : nullptr;
    // The count goes first as a byte, so the entries stop at what it can say.
    ARRAY<ACTUAL_COMP *, int16_t> shown;
    // Filtering happens before anything is written because the count leads the list. Inactive
    // members take no place in it, and once the limit is reached further members are dropped.
    for (int32_t i = 0; members && i < members->get_count(); ++i) {
        ACTUAL_COMP *member = members->get(i);
        if (member && member->is_active(true) && shown.get_count() < comp_screen_codes::max_comp_groups)
            shown.add(member);
    }
    if (!reply.write_char(static_cast<uint8_t>(shown.get_count())))
        return false;
    for (int32_t i = 0; i < shown.get_count(); ++i) {
        const ACTUAL_COMP *member = shown.get(i);
        if (!DATABASE::write_comp_reference(member, reply, true))
            return false;
        const auto *parent = member->is_parent() ? dynamic_cast<const PARENT_COMP *>(member) : nullptr;
        // Only a parent competition has children; for others the count is 0. The cap at 255 keeps
        // the number within its byte, so 300 children would be announced and sent as 255.
        const int32_t children = parent ? std::min<int32_t>(parent->get_children().get_count(), 255) : 0;
        if (!reply.write_char(static_cast<uint8_t>(children)))
            return false;
        // Children are not filtered like the members above: the count has already been sent, so
        // each counted child must produce a reference.
        for (int32_t c = 0; c < children; ++c)
            if (!DATABASE::write_comp_reference(parent->get_children().get(c), reply, true))
                return false;
    }
    return true;
}

// The last match of the tie that has been played; -1 none.
int32_t deciding_match(const CUP_TIE &tie)
{
    // Walks the three match slots backwards, so a replay or later leg wins over an earlier one. A
    // slot counts as played only when both sides have goals of 0 or more: with 1-1 in slot 0, 2-0
    // in slot 1 and slot 2 unset, the result is 1.
    for (int32_t slot = 2; slot >= 0; --slot)
        if (tie.results[slot][0].goals >= 0 && tie.results[slot][1].goals >= 0)
            return slot;
    return -1;
}

uint8_t goals_of(const SIDE_RESULT &side)
{
    // An extra-time score replaces the normal one instead of being added to it: goals 1 with
    // extra-time goals 2 is sent as 2. A negative extra-time value means there was none.
    return score_byte(side.extra_time_goals >= 0 ? side.extra_time_goals : side.goals);
}

// Writes the teams that may fill one side of a tie, as a short count and then the rows. With
// show_comps on, each row also carries the team's running league, and a team without one still
// gets an empty reference so that the rows keep the same form.
bool write_side(MESSAGE &reply, bool show_comps, const ARRAY<TEAM *, int16_t> &candidates)
{
    const int32_t count = std::min<int32_t>(candidates.get_count(), comp_screen_codes::max_side_candidates);
    if (!reply.write_short(static_cast<int16_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const TEAM *team = candidates.get(i);
        if (!DATABASE::write_team_reference(team, reply, 0, false))
            return false;
        if (show_comps && !DATABASE::write_comp_reference(running_league_of(team), reply, true))
            return false;
    }
    return true;
}

// Writes one tie: a byte for the sides known, both candidate lists, then the score. A tie with no
// played match ends in a single 255, otherwise eight bytes follow. The two cases can be told apart
// by the first byte, since a played match has goals of 0 or more and so never starts with 255.
bool write_tie(MESSAGE &reply, CUP_STAGE &cup, const CUP_TIE &tie, bool show_comps)
{
    ARRAY<TEAM *, int16_t> home;
    ARRAY<TEAM *, int16_t> away;
    cup.get_side_candidates(tie, 0, home);
    cup.get_side_candidates(tie, 1, away);
    // The value is 2 as soon as the away side has candidates, 1 when only the home side has, and 0
    // when neither does. Both lists are written in all three cases, so an empty side still costs
    // its count of 0.
    const uint8_t sides = away.get_count() > 0 ? 2 : home.get_count() > 0 ? 1 : 0;
    if (!reply.write_char(sides) || !write_side(reply, show_comps, home) ||
        !write_side(reply, show_comps, away))
        return false;
    const int32_t slot = deciding_match(tie);
    if (slot < 0)
        return reply.write_char(none_byte);
    const SIDE_RESULT &h = tie.results[slot][0];
    const SIDE_RESULT &a = tie.results[slot][1];
    // Goals, outcome and shootout goals come from the deciding match, while the carried values
    // belong to the tie itself. Shootout goals of -1 go out as 255.
    return reply.write_char(goals_of(h)) && reply.write_char(goals_of(a)) && reply.write_char(h.outcome) &&
           reply.write_char(a.outcome) && reply.write_char(score_byte(h.shootout_goals)) &&
           reply.write_char(score_byte(a.shootout_goals)) && reply.write_char(tie.sides[0].carried) &&
           reply.write_char(tie.sides[1].carried);
}

// Writes one round of a cup, led by a 0 byte where a table view has a 1, which is how the client
// knows which of the two follows. An undrawn round sends its draw date and no ties; a drawn one
// sends an empty date and its ties.
bool write_cup_round(MESSAGE &reply, ACTUAL_COMP &comp, CUP_STAGE &cup, int32_t round_index)
{
    const CUP_ROUND *round = cup.get_round(round_index);
    // A national cup shows each team's league next to it. The nation's own top and lower leagues
    // are left out, because naming the league there would tell nothing new.
    const bool show_comps =
        is_national_group(comp) && (!comp.get_nation() || (comp.get_type_code() != comp_types::top_league &&
                                                           comp.get_type_code() != comp_types::lower_league));
    const bool show_nations = !show_comps && is_club_international(comp);
    const bool drawn = round && (round->state & cup_round_states::drawn);
    const QV_SHORT_DATE draw_date = round && !drawn ? QV_SHORT_DATE(round->draw_date) : QV_SHORT_DATE();
    if (!reply.write_char(0) || !reply.write_char(show_comps ? 1 : 0) || !reply.write_char(show_nations ? 1 : 0) ||
        !draw_date.pack(reply))
        return false;
    for (int32_t t = 0; round && drawn && t < round->tie_count; ++t) {
        const CUP_TIE *tie = cup.get_tie(round_index, t);
        if (!tie)
            break;
        if (!write_tie(reply, cup, *tie, show_comps))
            return false;
    }
    // Each tie begins with a sides byte of 0, 1 or 2, so 255 in that position ends the list
    // without a count. A missing round sends no ties and arrives here directly.
    return reply.write_char(none_byte);
}

bool is_undrawn_later_cup(const STAGE &stage, int32_t index)
{
    const auto *cup = dynamic_cast<const CUP_STAGE *>(&stage);
    // A cup in first position never counts as later, and one without rounds has nothing to wait
    // for. Both are left to the ordinary finished test in default_stage.
    if (!cup || index == 0 || cup->get_round_count(false) == 0)
        return false;
    const CUP_ROUND *first = cup->get_round(0);
    return first && !(first->state & cup_round_states::drawn);
}

int32_t drawn_round_count(const STAGE &stage)
{
    const auto *cup = dynamic_cast<const CUP_STAGE *>(&stage);
    return cup ? cup->get_round_count(true) : 0;
}

// The stage a screen shows first: the first that is still being played, unless a later cup
// that is not drawn yet comes before it; else the last finished one.
int32_t default_stage(const ACTUAL_COMP &comp)
{
    int32_t last_finished = -1;
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i) {
        const STAGE *stage = comp.get_stage(i);
        if (!stage || stage->is_hidden())
            continue;
        // Stopping here keeps the screen on the last finished stage until the cup is drawn. With
        // stage 0 finished and stage 1 an undrawn cup the loop ends with last_finished at 0, so
        // stage 0 is shown.
        if (is_undrawn_later_cup(*stage, i))
            break;
        if (!stage->is_finished())
            return i;
        last_finished = i;
    }
    // When no visible stage has finished before the loop ends, the first stage is the answer, so a
    // list that is not empty yields a valid index.
    return last_finished < 0 ? 0 : last_finished;
}

// Adds either league positions or running leagues to a fixture row, never both. Positions win,
// although the header of the fixture day may have both flags set, so the reader has to test the
// positions flag first as well.
bool write_fixture_sides(MESSAGE &reply, const FIXTURE &fixture, bool positions, bool comps, ACTUAL_COMP &comp)
{
    if (positions) {
        auto *home = dynamic_cast<TEAM *>(fixture.home_team);
        auto *away = dynamic_cast<TEAM *>(fixture.away_team);
        // Positions exist only for sides that are TEAM objects; any other side sends 255.
        if (!reply.write_char(home ? comp.get_team_position(home) : none_byte) ||
            !reply.write_char(away ? comp.get_team_position(away) : none_byte))
            return false;
    } else if (comps) {
        if (!DATABASE::write_comp_reference(running_league_of(fixture.home_team), reply, true) ||
            !DATABASE::write_comp_reference(running_league_of(fixture.away_team), reply, true))
            return false;
    }
    return true;
}

// Writes one fixture row. Its tail depends on the mode: one byte telling whether the human is
// watching the fixture in mode 1, else six bytes of result. The same mode is sent in the header,
// so the client knows which tail to read.
bool write_match(MESSAGE &reply, const FIXTURE &fixture, uint8_t mode, bool positions, bool comps,
                 ACTUAL_COMP &comp, HUMAN_NON_PLAYER *human)
{
    if (!DATABASE::write_team_reference(fixture.home_team, reply, 0, false) ||
        !DATABASE::write_team_reference(fixture.away_team, reply, 0, false) ||
        !write_fixture_sides(reply, fixture, positions, comps, comp) ||
        !DATABASE::write_record_reference_16(fixture.first_stage_name, reply) ||
        !DATABASE::write_record_reference_16(fixture.second_stage_name, reply) ||
        !DATABASE::write_record_reference_16(fixture.third_stage_name, reply))
        return false;
    // Packs stage and round into one number that rises with both: stage 2, round 3 gives (2 * 50 +
    // 3) * 10 = 1030. Keys of different stages stay apart only while rounds are below 50, as stage
    // 1, round 50 and stage 2, round 0 both give 1000.
    const int32_t key = (int32_t(fixture.stage_index) * 50 + int32_t(fixture.round_number)) * 10;
    // The key must fit a signed short. Stage 65, round 27 works out at 32770 and is sent as 32767
    // instead of wrapping to a negative number.
    if (!reply.write_short(static_cast<int16_t>(std::min<int32_t>(key, INT16_MAX))) ||
        !reply.write_char(fixture.home_carried) || !reply.write_char(fixture.away_carried))
        return false;
    if (mode == 1)
        return reply.write_char(human && human->is_watching_fixture(fixture) ? 1 : 0);
    const auto *result = fixture.is_result() ? static_cast<const RESULT *>(&fixture) : nullptr;
    // A fixture without a result still fills the six bytes, with outcomes of 0 and 255 for the
    // goals, so the following row starts where the client expects it.
    if (!result)
        return reply.write_char(0) && reply.write_char(0) && reply.write_char(none_byte) &&
               reply.write_char(none_byte) && reply.write_char(none_byte) && reply.write_char(none_byte);
    return reply.write_char(result->home.outcome) && reply.write_char(result->away.outcome) &&
           reply.write_char(result->get_goals(0, true, false)) && reply.write_char(result->get_goals(1, true, false)) &&
           reply.write_char(score_byte(result->home.shootout_goals)) &&
           reply.write_char(score_byte(result->away.shootout_goals));
}

// The first match day from the start in the direction; the start is a copy, never the
// game's own date.
bool find_match_day(const COMP_SCREEN_SOURCE &source, const ACTUAL_COMP &comp, QV_SHORT_DATE start, bool forwards,
                    bool played, QV_SHORT_DATE &found)
{
    if (!source.calendar)
        return false;
    std::unique_ptr<FIXTURE_LIST> list(source.calendar->create_next_fixtures_list(
        start, comp_screen_codes::search_years, &comp, nullptr, forwards, played, 1));
    if (!list || list->get_count() == 0)
        return false;
    // The calendar call moves the date it is given to the day it found, so start now holds the
    // match day. When nothing is found, the caller's date is left untouched.
    found = start;
    return true;
}

// Reads the optional tail of a stages request. Each field falls back on its own, so a short
// request still gives a usable set of values, and the result is always true. The fields must be
// read in this order, which is their order in the request.
bool read_view_zero_fields(MESSAGE &request, DATABASE &database, STAGE_NAME *&link_stage, STAGE_NAME *&link_sub,
                           uint8_t &stage, uint8_t &sub, uint8_t &have_list)
{
    // Whatever cannot be read falls back: no names, no choice, no list held.
    if (!database.read_stage_name_reference(link_stage, request))
        link_stage = nullptr;
    if (!database.read_stage_name_reference(link_sub, request))
        link_sub = nullptr;
    if (!request.read_char(stage))
        stage = none_byte;
    if (!request.read_char(sub))
        sub = none_byte;
    if (!request.read_char(have_list))
        have_list = 0;
    return true;
}

} // namespace

// The first day of 1900 stands for no date in both requests and replies. It must stay in step with
// is_no_fixture_date, which tests for the same year and day.
QV_SHORT_DATE no_fixture_date()
{
    return QV_SHORT_DATE(1, 1900);
}

bool is_no_fixture_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 1;
}

// Sums up the structure of a competition in one number for the header. Only cup rounds gives 0 for
// a single round and 1 for more; only leagues gives 3 for one and 4 for several; a single stage of
// another sort gives 5; a mixture or an empty list gives 2.
uint8_t comp_stage_kind(const ACTUAL_COMP &comp)
{
    int32_t leagues = 0;
    int32_t rounds = 0;
    int32_t others = 0;
    const int32_t count = comp.get_stage_list_count();
    if (count == 0)
        return 2;
    for (int32_t i = 0; i < count; ++i) {
        const STAGE *stage = comp.get_stage(i);
        if (!stage)
            continue;
        if (comp.get_league_stage(i))
            ++leagues;
        else if (const auto *cup = dynamic_cast<const CUP_STAGE *>(comp.get_cup_stage(i)))
            rounds += cup->get_round_count(true);
        else
            ++others;
    }
    if (leagues == 0 && others == 0 && rounds > 0)
        return rounds == 1 ? 0 : 1;
    if (rounds == 0 && others == 0)
        return leagues == 1 ? 3 : 4;
    if (leagues == 0 && rounds == 0)
        return others == 1 ? 5 : 2;
    return 2;
}

// Writes the stages with the names of their rounds or groups. Each entry opens with a 1 and the
// closing 0 stands where the next 1 would be, so no count is needed up front.
bool write_comp_stage_list(MESSAGE &reply, const ACTUAL_COMP &comp, const DATABASE &database)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i) {
        const STAGE *stage = comp.get_stage(i);
        // A hidden or missing stage still gets its two opening bytes. Skipping it altogether would
        // shift the later entries, and the client's positions would no longer match the stage
        // indexes used in the stage view.
        const bool no_detail = !stage || stage->is_hidden();
        if (!reply.write_char(1) || !reply.write_char(no_detail ? 1 : 0))
            return false;
        if (no_detail)
            continue;
        const STAGE_NAME *name = stage->get_stage_name();
        if (!name && stage->is_league())
            name = dynamic_cast<const STAGE_NAME *>(
                find_record_by_unique_id(*database.get_table(table_ids::stage_names), league_stage_name_id));
        if (!DATABASE::write_record_reference_16(name, reply))
            return false;
        if (const auto *cup = dynamic_cast<const CUP_STAGE *>(stage)) {
            // The cap of 127 keeps a real count away from 255, which in this position means a
            // stage with neither rounds nor groups.
            const int32_t rounds = std::min<int32_t>(cup->get_round_count(true), 127);
            if (!reply.write_char(static_cast<uint8_t>(rounds)))
                return false;
            for (int32_t r = 0; r < rounds; ++r) {
                const CUP_ROUND *round = cup->get_round(r);
                if (!DATABASE::write_record_reference_16(round ? round->stage_name : nullptr, reply))
                    return false;
            }
        } else if (const auto *groups = dynamic_cast<const GROUP_STAGE *>(stage)) {
            const int32_t count = std::min<int32_t>(groups->get_group_count(), 127);
            if (!reply.write_char(static_cast<uint8_t>(count)))
                return false;
            for (int32_t g = 0; g < count; ++g) {
                const LEAGUE_STAGE *group = groups->get_group(g);
                if (!DATABASE::write_record_reference_16(group ? group->get_stage_name() : nullptr, reply))
                    return false;
            }
        } else if (!reply.write_char(none_byte)) {
            return false;
        }
    }
    return reply.write_char(0);
}

// Settles which stage and round or group to show, echoes that choice, then writes a cup round or a
// table. A link by name is tried first, then the numbers from the request, then the default stage.
// The client must take the echoed numbers, as they may differ from those it asked for.
bool write_comp_stage_view(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t stage, uint8_t sub,
                           const STAGE_NAME *link_stage, const STAGE_NAME *link_sub)
{
    const int32_t count = comp.get_stage_list_count();
    if (link_stage || link_sub) {
        int8_t found_stage = -1;
        uint8_t found_sub = none_byte;
        // The index is signed here so that a failed search can be seen as negative before the cast
        // to an unsigned byte. If the names lead nowhere, the requested numbers stay in force.
        if (comp.find_stage_by_names(link_stage, link_sub, found_stage, found_sub) && found_stage >= 0) {
            stage = static_cast<uint8_t>(found_stage);
            sub = found_sub;
        }
    }
    // The byte is read unsigned: a stage beyond the list takes the default.
    if (stage >= count)
        stage = none_byte;
    if (stage != none_byte) {
        const STAGE *chosen = comp.get_stage(stage);
        if (const auto *groups = dynamic_cast<const GROUP_STAGE *>(chosen)) {
            // An unknown group becomes 255, which later selects no table, while an unknown cup
            // round falls back to round 0. A cup with two drawn rounds therefore accepts 0 and 1
            // and turns 2 into 0.
            if (sub >= groups->get_group_count())
                sub = none_byte;
        } else if (chosen && chosen->is_cup()) {
            if (sub >= drawn_round_count(*chosen))
                sub = 0;
        }
    } else if (count > 0) {
        stage = static_cast<uint8_t>(default_stage(comp));
        const STAGE *chosen = comp.get_stage(stage);
        // By default a cup opens on its latest drawn round: three drawn rounds give index 2. With
        // none drawn, the max keeps the index at 0 instead of letting -1 turn into 255.
        sub = chosen && chosen->is_cup() ? static_cast<uint8_t>(std::max(drawn_round_count(*chosen) - 1, 0)) : 0;
    }
    if (!reply.write_char(stage) || !reply.write_char(sub))
        return false;
    // Reached with a stage beyond the list only when the list is empty, since the default has
    // otherwise supplied a real index. The 0 tells the client that no view follows.
    if (stage >= count)
        return reply.write_char(0);
    if (!reply.write_char(1) || !reply.write_char(is_club_international(comp) ? 1 : 0))
        return false;
    STAGE *chosen = comp.get_stage(stage);
    LEAGUE_STAGE *table = nullptr;
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(chosen))
        table = sub < groups->get_group_count() ? groups->get_group(sub) : nullptr;
    else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(chosen))
        table = league;
    else if (auto *cup = dynamic_cast<CUP_STAGE *>(chosen)) {
        // This count takes in undrawn rounds, unlike the limit applied to the index above. A cup
        // that has not been drawn at all thus still shows round 0, with its draw date.
        if (sub < cup->get_round_count(false))
            return write_cup_round(reply, comp, *cup, sub);
        return true;
    }
    // With no group chosen, or a stage that has no table, the reply ends after the bytes already
    // written and still counts as a success.
    if (!table)
        return true;
    // Sorting comes before packing, as the rows are sent in the table's current order. It changes
    // the competition's own table, which is why the competition is not const here.
    table->sort_table(0, false);
    return reply.write_char(1) && table->pack_table(reply);
}

// Writes the fixtures or results of one match day, with the dates of up to two match days on
// either side for paging. The date is both input and output: it is first limited by today and then
// moved to the day actually found.
bool write_comp_fixture_day(MESSAGE &reply, ACTUAL_COMP &comp, QV_SHORT_DATE &date, uint8_t mode,
                            uint8_t search_forward, const COMP_SCREEN_SOURCE &source)
{
    const bool fixtures = mode == 1;
    const QV_SHORT_DATE &today = source.today;
    // Fixtures cannot start before today and results cannot start after it. If today is day 100, a
    // fixtures request for day 90 starts at 100, while a results request for day 90 is left alone.
    if (is_no_fixture_date(date) || (fixtures && date.is_before(today)) || (!fixtures && date.is_after(today)))
        date = today;
    const bool forwards = search_forward != 0;
    std::unique_ptr<FIXTURE_LIST> day;
    if (source.calendar) {
        // The search moves the cursor, so date changes only once a match day has been found.
        QV_SHORT_DATE cursor = date;
        day.reset(source.calendar->create_next_fixtures_list(cursor, comp_screen_codes::search_years, &comp, nullptr,
                                                             forwards, !fixtures, -1));
        if (day && day->get_count() > 0)
            date = cursor;
    }
    // A day without matches is answered with a 0 and the no-fixture date, and nothing else
    // follows.
    if (!day || day->get_count() == 0)
        return reply.write_char(0) && no_fixture_date().pack(reply);
    const bool positions = comp.get_nation() && (comp.get_type_code() == comp_types::top_league ||
                                                 comp.get_type_code() == comp_types::lower_league);
    const bool comps = is_national_group(comp);
    const bool nations = !comps && is_club_international(comp);
    if (!reply.write_char(1) || !date.pack(reply) || !reply.write_char(positions ? 1 : 0) ||
        !reply.write_char(comps ? 1 : 0) || !reply.write_char(nations ? 1 : 0) || !reply.write_char(mode))
        return false;
    const bool played = !fixtures;
    // The slots hold the previous match day, the one before it, the next one and the one after
    // that. Slots with no match day keep the no-fixture date, so four dates are always sent.
    QV_SHORT_DATE neighbours[4] = {no_fixture_date(), no_fixture_date(), no_fixture_date(), no_fixture_date()};
    uint8_t flags = 0;
    // The flag bits do not follow the slot order: 1 and 4 stand for the two earlier days, 2 and 8
    // for the two later ones. With match days on 10, 17 and 24 and 17 on show, slots 0 and 2 hold
    // 10 and 24 and the flags are 1 + 2 = 3.
    if (find_match_day(source, comp, date.subtract_days(1), false, played, neighbours[0]))
        flags |= 1;
    // The second search starts a day beyond the first hit; starting on the hit itself would find
    // the same match day again. The later side below works the same way with days added.
    const QV_SHORT_DATE before = (flags & 1) ? neighbours[0] : date.subtract_days(1);
    if (find_match_day(source, comp, before.subtract_days(1), false, played, neighbours[1]))
        flags |= 4;
    if (find_match_day(source, comp, date.add_days(1), true, played, neighbours[2]))
        flags |= 2;
    const QV_SHORT_DATE after = (flags & 2) ? neighbours[2] : date.add_days(1);
    if (find_match_day(source, comp, after.add_days(1), true, played, neighbours[3]))
        flags |= 8;
    for (const QV_SHORT_DATE &neighbour : neighbours)
        if (!neighbour.pack(reply))
            return false;
    if (!reply.write_char(flags))
        return false;
    for (int32_t i = 0; i < day->get_count(); ++i)
        if (!write_match(reply, *day->get(i), mode, positions, comps, comp, source.human))
            return false;
    // Rows begin with the home team, so an empty team reference in that place ends the list.
    return DATABASE::write_team_reference(nullptr, reply, 0, false);
}

bool write_comp_history(MESSAGE &reply, const ACTUAL_COMP &comp)
{
    // The list is owned here and freed on return. A missing list sends only the closing year of 0.
    std::unique_ptr<COMP_HISTORY_LIST> history(comp.get_history_list());
    // The competition's history runs oldest first; the screen lists the latest first. A
    // year of 0 would end the list, so such a record is not sent.
    for (int32_t i = history ? history->get_count() - 1 : -1; i >= 0; --i) {
        const COMP_HISTORY *record = history->get(i);
        if (!record || record->year == 0)
            continue;
        if (!reply.write_short(record->year))
            return false;
        for (const TEAM_BASE *team : record->teams)
            if (!DATABASE::write_team_reference(team, reply, 0, false))
                return false;
    }
    return reply.write_short(0);
}

// Writes the average-points table: number of seasons, number of teams, then per team its points
// for each season and the total of matches. Without such a table both numbers are 0, which reads
// as an empty one.
bool write_comp_average_points(MESSAGE &reply, ACTUAL_COMP &comp)
{
    AVERAGE_POINTS *points = comp.get_average_points();
    if (!points)
        return reply.write_char(0) && reply.write_char(0);
    points->sort_by_average();
    const ARRAY<AP_TEAM *, int16_t> &teams = points->get_teams();
    const uint8_t seasons = points->get_seasons();
    const int32_t count = std::min<int32_t>(teams.get_count(), AVERAGE_POINTS::max_entries);
    if (!reply.write_char(seasons) || !reply.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const AP_TEAM *team = teams.get(i);
        if (!DATABASE::write_team_reference(team ? team->team : nullptr, reply, 0, false))
            return false;
        int32_t games = 0;
        for (int32_t s = 0; s < seasons; ++s) {
            // A team with fewer recorded years than the table has seasons is filled up with zeros,
            // so the rows keep one width. With 3 seasons and two recorded years of 38 matches
            // each, the row has two real point values, a 0 and a total of 76.
            const bool kept = team && static_cast<size_t>(s) < team->years.size();
            if (!reply.write_short(kept ? team->years[size_t(s)].points : 0))
                return false;
            games += kept ? team->years[size_t(s)].matches : 0;
        }
        if (!reply.write_short(static_cast<int16_t>(std::min<int32_t>(games, INT16_MAX))))
            return false;
    }
    return true;
}

bool write_comp_qualified_teams(MESSAGE &reply, const ACTUAL_COMP &comp)
{
    const ARRAY<COMP_QUALIFIED_TEAM *, int16_t> &teams = comp.get_qualified_teams();
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = teams.get(i);
        // No team would end the list there.
        if (!entry || !entry->team)
            continue;
        if (!DATABASE::write_team_reference(entry->team, reply, 0, false) || !reply.write_char(entry->kind))
            return false;
    }
    return DATABASE::write_team_reference(nullptr, reply, 0, false);
}

bool write_comp_schedule(MESSAGE &reply, ACTUAL_COMP &comp)
{
    COMP_SCHEDULE_DATE_LIST list;
    comp.list_schedule(list);
    const int32_t count = list.get_count();
    if (!reply.write_short(static_cast<int16_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const COMP_SCHEDULE_DATE *entry = list.get(i);
        if (!entry || !entry->pack(reply))
            break;
    }
    return true;
}

// Writes the chosen team statistic as rows closed by an empty team reference. False can also mean
// that the list was cut at the size limit; the closing reference has then been written already, so
// what was sent so far can still be read.
bool write_comp_team_stats(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t kind)
{
    // A kind out of range is replaced by the default, and the kind really used goes out first so
    // the client can label and decode the rows.
    if (kind < 1 || kind > comp_screen_codes::last_stat_kind)
        kind = comp_screen_codes::default_team_stat_kind;
    COMP_STATS *stats = comp.get_comp_stats();
    if (stats)
        stats->sort_team_stats(kind);
    if (!reply.write_char(kind))
        return false;
    // Kinds 3, 4 and 5 send overall, home and away form as a fixed run of bytes; other kinds send
    // one float. The client has to make the same distinction from the kind it receives.
    const bool form = kind >= 3 && kind <= 5;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        // The size is tested before a row is begun, so no row is cut in half. The reply may pass
        // the limit by the last row and the closing reference, and the limit must leave room for
        // them.
        if (reply.get_length() > comp_screen_codes::stats_reply_limit) {
            DATABASE::write_team_reference(nullptr, reply, 0, false);
            return false;
        }
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        // A placeholder has no team, and a team that has not played has nothing to show.
        if (!entry || !entry->team || entry->games <= 0)
            continue;
        if (!DATABASE::write_team_reference(entry->team, reply, 0, false))
            return false;
        if (form) {
            const int8_t *bytes = kind == 3 ? entry->form : kind == 4 ? entry->home_form : entry->away_form;
            for (int32_t f = 0; f < form_length; ++f)
                if (!reply.write_char(bytes[f]))
                    return false;
        } else if (!reply.write_float(TEAM_COMP_STATS::get_category_value(entry, kind))) {
            return false;
        }
    }
    return DATABASE::write_team_reference(nullptr, reply, 0, false);
}

// Writes player rows of person, value and team, closed by an empty person reference. Unlike the
// team list it does not send back the kind used, and without statistics the closing reference is
// all there is.
bool write_comp_player_stats(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t kind, const DATABASE &database)
{
    COMP_STATS *stats = comp.get_comp_stats();
    if (!stats)
        return database.write_person_reference(nullptr, reply, 0);
    if (kind < 1 || kind > comp_screen_codes::last_stat_kind)
        kind = comp_screen_codes::default_player_stat_kind;
    stats->sort_person_stats(kind);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    int32_t sent = 0;
    // The limit counts rows sent, not entries looked at, so players skipped below do not use up
    // places in the list.
    for (int32_t i = 0; i < stats->get_person_count() && sent < comp_screen_codes::max_player_rows; ++i) {
        if (reply.get_length() > comp_screen_codes::stats_reply_limit) {
            database.write_person_reference(nullptr, reply, 0);
            return false;
        }
        const PERSON_COMP_STATS *entry = stats->get_person_entry(i);
        const auto *person =
            entry && persons ? dynamic_cast<const PERSON *>(persons->find_by_id(entry->person_id)) : nullptr;
        // A player no longer in the world would be sent as no person, which ends the list
        // there and loses every row after it.
        if (!person)
            continue;
        if (!database.write_person_reference(person, reply, 0) ||
            !reply.write_float(stats->get_person_category_value(entry, kind)) ||
            !DATABASE::write_team_reference(database.find_team_by_unique_id(entry->team_id), reply, 0, false))
            return false;
        ++sent;
    }
    return database.write_person_reference(nullptr, reply, 0);
}

bool write_comp_screen_reply(MESSAGE &request, MESSAGE &reply, const COMP_SCREEN_SOURCE &source)
{
    using namespace comp_screen_views;
    // Without a database no reference can be read or written, so this check has to precede
    // everything else.
    if (!source.database)
        return false;
    DATABASE &database = *source.database;
    COMP *record = nullptr;
    uint32_t view = 0;
    if (!database.read_comp_reference(record, request) || !request.read_unsigned_long(view))
        return false;
    // Only a running competition is answered for; a plain record or a stale reference
    // gets nothing.
    auto *comp = dynamic_cast<ACTUAL_COMP *>(record);
    if (!comp || !comp->is_active(true) || comp->is_hidden_from_screens())
        return false;

    // The option byte is passed on to the client whole; its bit of value 2 also decides below
    // between seeded and qualified teams.
    const uint8_t flags = comp->get_option_flags();
    // Works out which optional views exist and redirects a request for one that does not to the
    // stages view. This must be done before the header is written, because the header reports the
    // view actually sent.
    uint8_t available = 0;
    if (comp->get_average_points())
        available |= comp_screen_available::average_points;
    else if (view == average_points)
        view = stages;
    if (comp->get_comp_stats())
        available |= comp_screen_available::statistics;
    else if (view == team_stats || view == player_stats)
        view = stages;
    // Seeded and qualified teams are exclusive: when the flag is set, only seeded teams are
    // reported as available, and a qualifiers request keeps its view without asking
    // has_qualified_teams.
    if (flags & 2)
        available |= comp_screen_available::seeded_teams;
    else if (comp->has_qualified_teams())
        available |= comp_screen_available::qualified_teams;
    else if (view == qualifiers)
        view = stages;
    TEAM_BASE *holders = holders_of(*comp);
    if (view == history && !holders)
        view = stages;

    const ACTUAL_COMP *title_comp = nullptr;
    int16_t title_year = 0;
    // Finals of these two types name themselves as the title competition, with their own season.
    // Others name their linked competition, if there is one, and give a year only when its season
    // is later: 2026 against 2025 sends 2026, while 2025 against 2025 sends 0.
    if (comp->get_type_code() == comp_types::world_finals || comp->get_type_code() == comp_types::continental_finals) {
        title_comp = comp;
        title_year = static_cast<int16_t>(comp->get_season_year());
    } else if ((title_comp = comp->get_linked_comp())) {
        title_year = title_comp->get_season_year() > comp->get_season_year()
                         ? static_cast<int16_t>(title_comp->get_season_year())
                         : 0;
    }
    // Starts as a default choice, so something is packed even when the competition has no host
    // choice and the header keeps its form.
    HOST_COMP_CHOICE hosts;
    if (const HOST_COMP_CHOICE *choice = comp->get_host_choice(true))
        hosts = *choice;
    const RULE_GROUP *group = comp->get_rule_group();
    // The header is the same for each view and comes before any view data. The client needs its
    // view field first to know how to read the rest.
    if (!DATABASE::write_comp_reference(comp, reply, true) || !reply.write_unsigned_long(view) ||
        !reply.write_char(available) || !reply.write_unsigned_short(comp->get_season_year()) ||
        !reply.write_char(group && group->is_season_across_years() ? 1 : 0) || !reply.write_char(flags) ||
        !reply.write_char(comp_stage_kind(*comp)) || !DATABASE::write_team_reference(holders, reply, 0, false) ||
        !DATABASE::write_comp_reference(title_comp, reply, true) || !reply.write_short(title_year) ||
        !hosts.pack(reply) || !write_comp_groups(reply, *comp))
        return false;

    switch (view) {
    case stages: {
        // The leading byte tells whether stages exist. With none, a 0 and the schedule date
        // replace the whole stage view.
        if (comp->get_stage_list_count() == 0)
            return reply.write_char(0) && comp->get_schedule_date().pack(reply);
        STAGE_NAME *link_stage = nullptr;
        STAGE_NAME *link_sub = nullptr;
        uint8_t stage = none_byte;
        uint8_t sub = none_byte;
        uint8_t have_list = 0;
        read_view_zero_fields(request, database, link_stage, link_sub, stage, sub, have_list);
        if (!reply.write_char(1) || !reply.write_char(have_list == 0 ? 1 : 0))
            return false;
        // The stage list is sent only when the client does not hold it already; the byte before it
        // says which case applies.
        if (have_list == 0 && !write_comp_stage_list(reply, *comp, database))
            return false;
        return write_comp_stage_view(reply, *comp, stage, sub, link_stage, link_sub);
    }
    case results:
    case fixtures: {
        QV_SHORT_DATE date = no_fixture_date();
        // Unless the request says otherwise, fixtures are searched forwards in time and results
        // backwards. An unreadable date becomes the no-fixture date, which the day writer turns
        // into today.
        uint8_t forward = view == fixtures ? 1 : 0;
        if (!date.unpack(request))
            date = no_fixture_date();
        if (!request.read_char(forward))
            forward = view == fixtures ? 1 : 0;
        return write_comp_fixture_day(reply, *comp, date, view == results ? 0 : 1, forward, source);
    }
    case history:
        return write_comp_history(reply, *comp);
    case average_points:
        return write_comp_average_points(reply, *comp);
    case qualifiers:
        return write_comp_qualified_teams(reply, *comp);
    case schedule:
        return write_comp_schedule(reply, *comp);
    case team_stats:
    case player_stats: {
        uint8_t kind = 0;
        if (!request.read_char(kind))
            kind = 0;
        // A list cut at the size limit is still a whole reply.
        if (view == team_stats)
            write_comp_team_stats(reply, *comp, kind);
        else
            write_comp_player_stats(reply, *comp, kind, database);
        return true;
    }
    // An unknown view gets the header alone and still counts as answered.
    default:
        return true;
    }
}

void comp_screen_server(MESSAGE &request, const SELECT_SCREEN_INFO &record)
{
    // Requests with another code are left alone, without any reply.
    if (record.request_code != comp_screen_codes::request)
        return;
    GAME *game = get_game();
    COMP_SCREEN_SOURCE source;
    source.database = get_database();
    source.calendar = get_comp_manager();
    // A copy of today: the calendar's walk must never be handed the game's own date.
    if (source.database)
        source.today = QV_SHORT_DATE(source.database->get_current_date());
    source.human = game ? game->get_human_for_client(record) : nullptr;
    // The server named in the record does the sending, with the game itself as fallback. If there
    // is neither, nothing can be sent and no reply is built.
    PROCESS *server = record.server ? record.server : game;
    if (!server)
        return;
    // Remembers where the request's fields begin, because a failed attempt will have read past the
    // competition reference that the refusal needs.
    const int32_t start = request.tell();
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, comp_screen_codes::reply, record))
        return;
    // The reply goes out only when complete. After a failure it may hold part of a header or view,
    // so the refusal is built in a new message instead of being added to this one.
    if (write_comp_screen_reply(request, reply, source)) {
        server->send(reply, process_ids::screen_client_manager, record.connection);
        return;
    }
    // Without going back to the start, the refusal would read its competition reference from the
    // middle of the request.
    request.seek(start);
    QVOS_MSG refusal;
    if (source.database && SCREEN_SERVER::start_reply(refusal, comp_screen_codes::not_shown, record) &&
        write_comp_not_shown_reply(request, refusal, *source.database))
        server->send(refusal, process_ids::screen_client_manager, record.connection);
}

// Names the competition that cannot be shown so the client can match the refusal to its request.
// If the reference cannot be read, an empty one is sent, so the refusal still has its full form.
bool write_comp_not_shown_reply(MESSAGE &request, MESSAGE &reply, DATABASE &database)
{
    COMP *record = nullptr;
    if (!database.read_comp_reference(record, request))
        record = nullptr;
    return DATABASE::write_comp_reference(record, reply, true);
}
