// A running competition's season: its year, its host, its start, the results and stage
// processing that carry it, its completion and the money it pays.
#include "competitions/actual_comp.h"

#include "competitions/average_points.h"
#include "competitions/comp_hosts.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_rules.h"
#include "competitions/host_comp_choice.h"
#include "competitions/match_stats_manager.h"
#include "competitions/national_teams.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_manager.h"
#include "competitions/stage.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/news.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/awards/award_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/team_container_record_manager.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A competition whose class never holds a season, or whose window never opens, would
// otherwise be searched for ever.
constexpr int32_t max_season_cycles = 200;

QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_before(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year();
    return a.get_day_of_year() < b.get_day_of_year();
}

// Day 0 of 1900 stands for no date; get_start_date and get_end_date reset their output first and
// use this to see whether a stage filled it in.
bool is_no_date(const QV_SHORT_DATE &date)
{
    return date.get_day_of_year() == 0 && date.get_year() == 1900;
}

bool is_league_type(uint8_t type_code)
{
    return type_code == comp_types::top_league || type_code == comp_types::lower_league;
}

CLUB_FINANCE_BASE *get_club_finance(TEAM *team)
{
    CLUB *club = team ? team->get_club() : nullptr;
    return club ? club->get_finance() : nullptr;
}

} // namespace

// Searches forward from the current year, one cycle at a time, and leaves the answer in
// season_year. A candidate must be held that year, its window must not have opened before today,
// and the window must not close before the given date; a yearly competition with a late window
// start can be accepted sooner.
void ACTUAL_COMP::set_season_year(const QV_SHORT_DATE &date)
{
    const QV_SHORT_DATE today = get_today();
    // A cycle below one year would never step.
    const int32_t cycle = cycle_years < 1 ? 1 : cycle_years;
    // Moves up to the first year in step with the base: a cycle of 4 from 2002 with today in 2004
    // tries 2004 and 2005, then settles on 2006.
    int32_t year = today.get_year();
    while ((year - cycle_base_year) % cycle != 0)
        ++year;
    const RULE_GROUP_SETTINGS *settings = rule_group ? rule_group->get_settings() : nullptr;
    for (int32_t round = 0;; ++round) {
        if (round >= max_season_cycles) {
            // Giving up leaves season_year at the last candidate tried.
            RAW_STRING text("ACTUAL_COMP::set_season_year - No season could be found for ");
            text.append_text(get_long_name().get_text());
            report_error_string(true, text, 0);
            break;
        }
        season_year = static_cast<uint16_t>(year);
        QV_SHORT_DATE window_start;
        // The 28th exists in every month, so no month or leap year can make this date invalid.
        window_start.set_date(28, window_start_month, static_cast<uint16_t>(year + window_start_year_offset), 0);
        if (!is_held_this_season()) {
            year += cycle;
            continue;
        }
        // A yearly competition opening in month 6 or later takes this year even if its window has
        // already opened, provided the given date is not in a later year or its day of the year is
        // not past the rule group's season start. With a start day of 180, day 40 of the next year
        // still belongs to this season.
        if (window_start.get_month() >= 6 && cycle == 1 &&
            (date.get_year() <= year || (settings && settings->season_start_day >= date.get_day_of_year())))
            break;
        if (is_before(window_start, today)) {
            year += cycle;
            continue;
        }
        QV_SHORT_DATE window_end;
        window_end.set_date(28, window_end_month, static_cast<uint16_t>(year + window_end_year_offset), 0);
        if (is_before(window_end, date)) {
            year += cycle;
            continue;
        }
        break;
    }
}

// Months count from 0 here, so 11 is December; a higher month makes the call fail and leaves the
// day untouched. A window ending in month 1 of 2004 gives 1 March less a day, 29 February.
bool ACTUAL_COMP::get_season_last_day(QV_SHORT_DATE &day) const
{
    if (window_end_month > 11)
        return false;
    // The first day of the month after, less one.
    const int32_t next_month = (window_end_month + 1) % 12;
    const int32_t year = season_year + window_end_year_offset + (window_end_month == 11 ? 1 : 0);
    QV_SHORT_DATE first;
    first.set_date(1, next_month, static_cast<uint16_t>(year), 0);
    day = first.subtract_days(1);
    return true;
}

// A competition with a nation keeps its host choice as it is; one without asks the host table. The
// hook at the end runs in both cases, and also when no host was found.
uint8_t ACTUAL_COMP::choose_host()
{
    if (!get_nation()) {
        const COMP_MANAGER *manager = get_comp_manager();
        COMP_HOSTS *hosts = manager ? manager->get_comp_hosts() : nullptr;
        HOST_COMP_CHOICE choice;
        choice.show = 1;
        if (hosts && hosts->get_host(this, choice))
            set_host_choice(choice);
    }
    on_host_chosen();
    return 0;
}

// The order matters: the stages must exist before the predictions, which take the first stage's
// teams into the statistics, and the statistics must be filled before the finals blocks and the
// television money, which both go through their entries.
void ACTUAL_COMP::start_season(bool new_game)
{
    adjust_season_window();
    create_first_stages(new_game);
    if (is_parent() || stage_count != 0)
        predict_positions();
    if ((type_code == comp_types::world_finals || type_code == comp_types::continental_finals ||
         type_code == comp_types::unused_tournament || type_code == comp_types::friendly_tournament) &&
        stage_count != 0)
        setup_finals_team_fixture_blocs();
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (stage && !stage->is_virtual())
            stage->start();
    }
    pay_tv_money();
    schedule_squad_numbers();
}

// Applies to a national league whose fixture rules use squad numbers and whose start is known. A
// start 30 days away gives a date 9 days from now; one 20 days away would give yesterday, so the
// date becomes 4 days from now.
void ACTUAL_COMP::schedule_squad_numbers()
{
    const FIXTURE_RULES *rules = get_fixture_rules(-1);
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    QV_SHORT_DATE start;
    if (!get_nation() || (type_code != comp_types::top_league && type_code != comp_types::lower_league) || !rules ||
        !rules->uses_squad_numbers() || !manager || !database || !get_start_date(start, -1))
        return;
    // Three weeks before the start, but never sooner than four days from now.
    QV_SHORT_DATE date = start.subtract_days(21);
    const QV_SHORT_DATE earliest = QV_SHORT_DATE(database->get_current_date()).add_days(4);
    if (date.get_days_since(earliest) < 0)
        date = earliest;
    manager->get_squad_manager()->add_squad_numbers_date(this, date);
}

// Ranks the teams by strength, which setup_team_stats takes from reputation, and deals them out
// over the places from the top. A place can hold several teams: if place 0 has a count of 2, the
// two strongest are both predicted at 0 and the third goes to place 1.
void ACTUAL_COMP::predict_positions()
{
    setup_team_stats(nullptr, -1, -1, -1);
    if (!stats)
        return;
    const int32_t places = count_places();
    if (stats->get_count() < places || places == 0)
        return;
    std::vector<TEAM_COMP_STATS *> order;
    for (int32_t i = 0; i < stats->get_count(); ++i)
        if (TEAM_COMP_STATS *entry = stats->get_entry(i))
            order.push_back(entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const TEAM_COMP_STATS *a, const TEAM_COMP_STATS *b) { return a->strength > b->strength; });
    size_t next = 0;
    STAGE_POSITION_DESCRIPTION description;
    for (int32_t place = 0; place < 255 && next < order.size(); ++place) {
        if (!get_position_description(static_cast<uint8_t>(place), &description, nullptr))
            break;
        for (int32_t n = 0; n < description.count && next < order.size(); ++n)
            stats->set_team_position(order[next++], position_kinds::predicted, static_cast<uint8_t>(place));
    }
}

// Adds up the teams over the places: three places with counts 1, 1 and 2 make 4. The first call
// passes no description and asks just for the number of places.
int32_t ACTUAL_COMP::count_places()
{
    int16_t places = 0;
    if (!get_position_description(0, nullptr, &places))
        return 0;
    int32_t total = 0;
    STAGE_POSITION_DESCRIPTION description;
    for (int32_t place = 0; place < places && place < 255; ++place)
        if (get_position_description(static_cast<uint8_t>(place), &description, nullptr))
            total += description.count;
    return total;
}

// Takes the first stage's teams when no list is given, and sets each strength to the team's
// reputation. The three numbers shape filler entries for places still without a team; a middle of
// -1 turns the fillers off.
void ACTUAL_COMP::setup_team_stats(ARRAY<TEAM *, int16_t> *list, int16_t middle, int16_t first, int16_t last)
{
    if (!setup_comp_stats())
        return;
    ARRAY<TEAM *, int16_t> stage_teams;
    if (!list) {
        STAGE *stage = stages.get_count() > 0 ? stages.get(0) : nullptr;
        if (!stage)
            return;
        stage->get_teams(stage_teams);
        list = &stage_teams;
    }
    for (int32_t i = 0; i < list->get_count(); ++i) {
        TEAM *team = list->get(i);
        if (TEAM_COMP_STATS *entry = team ? stats->get_team_stats(team, true) : nullptr)
            entry->strength = team->get_reputation();
    }
    const int32_t entries = stats->get_count();
    const int32_t places = count_places();
    if (entries >= places || middle == -1)
        return;
    const int32_t added = places - entries;
    // At least 1, since a single missing team would give 0 and a division by zero.
    const int32_t half = std::max(1, added / 2);
    int32_t reputation = first;
    for (int32_t i = 0; i < added; ++i) {
        // Fillers have no team. Their strengths run from the first value to the middle and on
        // towards the last: with 4 to add and 8000, 6000 and 2000 as first, middle and last, half
        // is 2 and they get 8000, 7000, 6000 and 4000.
        TEAM_COMP_STATS *entry = stats->add_team_stats(nullptr);
        if (!entry)
            break;
        entry->strength = static_cast<int16_t>(reputation);
        reputation += i < half ? (middle - first) / half : (last - middle) / half;
    }
}

// Puts a fixture block on each team, from some days before the tournament to the day after it:
// world finals from 10 June to 10 July block 5 June to 11 July. The block carries
// fixture_block_id, by which on_team_out finds it to cut it short.
void ACTUAL_COMP::setup_finals_team_fixture_blocs()
{
    if (stages.get_count() == 0)
        return;
    QV_SHORT_DATE first;
    QV_SHORT_DATE last;
    if (!get_start_date(first, -1) || !get_end_date(last, -1)) {
        report_error(true,
                     "ACTUAL_COMP::setup_finals_team_fixture_blocs - No start or end date. Comp not set up properly?",
                     0);
        return;
    }
    int16_t lead = 3;
    if (type_code == comp_types::world_finals || type_code == comp_types::continental_finals)
        lead = 5;
    else if (type_code == comp_types::under_21_and_friendly || type_code == comp_types::friendly_tournament)
        lead = 1;
    // The selection date is booked with the real start, so this comes before the start is moved
    // back by the lead.
    if (type_code == comp_types::world_finals || type_code == comp_types::continental_finals)
        if (COMP_MANAGER *manager = get_comp_manager())
            manager->get_national_teams()->add_finals_selection_date(this, first);
    first = first.subtract_days(lead);
    last = last.add_days(1);
    if (!stats)
        setup_team_stats(nullptr, -1, -1, -1);
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (entry && entry->team)
            add_fixture_block(entry->team, first, last, fixture_block_kinds::finals, fixture_block_id, type_code);
    }
}

// A stage already built answers for itself; for one still to come, temporary settings are made,
// asked and deleted here. -1 means the first stage, and a stage without a date makes the call
// fail.
bool ACTUAL_COMP::get_start_date(QV_SHORT_DATE &out, int8_t stage_index)
{
    const int32_t index = stage_index == -1 ? 0 : stage_index;
    out = QV_SHORT_DATE();
    if (index < 0)
        return false;
    if (STAGE *stage = index < stages.get_count() ? stages.get(index) : nullptr) {
        stage->get_start_date(out);
        return !is_no_date(out);
    }
    int16_t team_count = 0;
    STAGE_SETTINGS *settings = create_stage_settings(static_cast<int8_t>(index), team_count);
    if (!settings)
        return false;
    settings->get_start_date(out);
    delete settings;
    return !is_no_date(out);
}

// Here -1 means the last planned stage. A stage that gives no date hands the question to the one
// before it, so a dateless third stage falls back on the second.
bool ACTUAL_COMP::get_end_date(QV_SHORT_DATE &out, int8_t stage_index)
{
    int32_t index = stage_index;
    if (index == -1)
        index = stage_count > 0 ? stage_count - 1 : 0;
    out = QV_SHORT_DATE();
    if (index < 0)
        return false;
    if (STAGE *stage = index < stages.get_count() ? stages.get(index) : nullptr) {
        stage->get_end_date(out);
    } else {
        int16_t team_count = 0;
        STAGE_SETTINGS *settings = create_stage_settings(static_cast<int8_t>(index), team_count);
        if (!settings)
            return false;
        settings->get_end_date(out);
        delete settings;
    }
    if (!is_no_date(out))
        return true;
    // The index passed down is 0 or more, so it can't be taken for the -1 that means the last
    // stage.
    return index >= 1 && get_end_date(out, static_cast<int8_t>(index - 1));
}

// Books one played match at once; what follows from it, such as a finished stage or a closed
// season, waits for process_stages.
uint8_t ACTUAL_COMP::process_result(RESULT &result)
{
    const int32_t index = result.stage_index;
    // A league the season's build left resting keeps its last table: a fixture of that
    // season played after the build neither books into it nor decides its title.
    if (index == 255 || index >= stages.get_count() || !is_active(true))
        return 0;
    // An empty entry of the list has nobody to book the result.
    STAGE *stage = stages.get(index);
    if (!stage)
        return 0;
    results_pending = 1;
    uint8_t first = 0;
    uint8_t second = 0;
    // The stage goes first because it fills in the two sides' points, which the average table and
    // the statistics then use.
    stage->process_match(result, first, second);
    if (average_points)
        average_points->process_result(result, first, second);
    // The statistics book the match with the points the stage gave.
    if (stats)
        if (const auto match = read_result_match_stats(result))
            stats->process_result(*match, first, second);
    return 0;
}

// Works in two modes. The daily one steps each stage that has changed or is unfinished and stops
// there. The other settles what the booked results led to: finished stages first, then the notice
// to the parent, then the close of the season.
void ACTUAL_COMP::process_stages(bool daily)
{
    if (daily) {
        for (int32_t i = 0; i < stages.get_count(); ++i) {
            STAGE *stage = stages.get(i);
            if (stage && !stage->is_virtual() && (stage->get_table_changed() || stage->get_state(false) != 2))
                stage->daily_step();
        }
        return;
    }
    // Comes before the loop and the pending test, as it can raise the flags they read.
    mark_finished_without_result();
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (!stage || stage->is_virtual() || !stage->get_table_changed())
            continue;
        if (stage->get_state(true) != 0) {
            if (average_points)
                average_points->apply_fates(*this, *stage);
            on_stage_finished(stage);
            hand_settled_places_to_seeding();
        }
        stage->set_table_changed(0);
    }
    if (results_pending) {
        // A child tells its parent once the stages it has are over, however many it was
        // planned to have: the parent may be the one that builds the rest.
        auto *child = is_child() ? dynamic_cast<CHILD_COMP *>(this) : nullptr;
        PARENT_COMP *parent = child ? child->get_parent_comp() : nullptr;
        if (parent && is_complete(false, false, -1, true))
            parent->child_season_complete(child);
        // A result booked after the season closed pays and records nothing a second time.
        if (complete != season_closed && is_complete(true, false, -1, true))
            complete_season();
    }
    // A close that was held back is not lost: mark_finished_without_result raises the flag again
    // on the next call that is not daily.
    results_pending = 0;
}

// Leaves alone a season that is closed, has results waiting, or has planned stages still to be
// built. Otherwise each stage that is not virtual must be finished, and the last of them is marked
// as changed so that process_stages runs its finish.
void ACTUAL_COMP::mark_finished_without_result()
{
    // A league table kept open after its last match, until the continent's cups of the
    // season have ended, finishes on a day without a result of its own: its last stage's
    // finish and the season's completion then run as on a day of results.
    if (complete == season_closed || results_pending || stages.get_count() == 0 ||
        stages.get_count() < stage_count)
        return;
    STAGE *last = nullptr;
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (!stage || stage->is_virtual())
            continue;
        if (!stage->is_finished())
            return;
        last = stage;
    }
    if (!last)
        return;
    // A season found over whose closing waited for its hand-over to the seeding has had
    // its last finish processed already; only the closing is tried again.
    if (!complete)
        last->set_table_changed(1);
    results_pending = 1;
}

// Tells whether the season is over or, given a number of positions, whether that many top places
// are settled. A full check that passes moves the mark from 0 to 1; complete_season later sets it
// to season_closed. With accept_mark an earlier mark is enough while no stage is unfinished;
// without it the stages are checked again.
bool ACTUAL_COMP::is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark)
{
    // With no stage built yet, the loop below would find nothing unfinished, so a season that has
    // yet to start must be ruled out here.
    if (stages.get_count() == 0 && start_day != start_at_once) {
        const QV_SHORT_DATE start(start_day, static_cast<uint16_t>(season_year + start_year_offset));
        if (is_before(get_today(), start))
            return false;
    }
    if (positions != -1 && stats) {
        stats->sort_by_position(position_kinds::current);
        // A place is settled when the best and worst a team can still reach are the same: a team
        // among those asked for that can end anywhere from 3 to 5 makes the answer no. With fewer
        // entries than asked, those present decide.
        for (int32_t i = 0; i < positions && i < stats->get_count(); ++i) {
            const TEAM_COMP_STATS *entry = stats->get_entry(i);
            const uint8_t best = entry->positions[position_kinds::best_possible];
            if (best == TEAM_COMP_STATS::no_position || best != entry->positions[position_kinds::worst_possible])
                return false;
        }
        if (get_nation() && is_league_type(type_code))
            record_final_positions();
        return true;
    }
    // A stage built after the mark was set (a play-off the table waited for) is played
    // before the season counts as complete again.
    if (complete && accept_mark && !has_unfinished_stage())
        return follow_link && linked_comp ? linked_comp->is_complete(all_stages, false, -1, true) : true;
    if (all_stages && stages.get_count() < stage_count)
        return false;
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (stage && !stage->is_virtual() && stage->get_state(false) != 2)
            return false;
    }
    if (!complete)
        complete = 1;
    // Runs on each full check that passes, so it can happen more than once in a season.
    if (get_nation() && is_league_type(type_code)) {
        record_final_positions();
        apply_contract_clause_events();
    }
    // The link is followed one step: the linked competition is told not to follow its own, so two
    // that point at each other can't call back and forth without end.
    return follow_link && linked_comp ? linked_comp->is_complete(all_stages, false, -1, true) : true;
}

bool ACTUAL_COMP::has_unfinished_stage() const
{
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        const STAGE *stage = stages.get(i);
        if (stage && !stage->is_virtual() && !stage->is_finished())
            return true;
    }
    return false;
}

const CONTINENT *ACTUAL_COMP::get_home_continent() const
{
    const NATION *nation = get_nation();
    return get_continent() ? get_continent() : (nation ? nation->get_continent() : nullptr);
}

CONTINENTAL_CUP_SEEDING *ACTUAL_COMP::get_continent_seeding() const
{
    const CONTINENT *own = get_home_continent();
    const RULE_GROUP *group = own ? own->rule_group : nullptr;
    return group ? group->get_continental_seeding() : nullptr;
}

void ACTUAL_COMP::hand_settled_places_to_seeding()
{
    // A national league's continental places are known once its first twelve places are
    // settled, before the last rounds are played.
    CONTINENTAL_CUP_SEEDING *seeding = get_continent_seeding();
    const RULE_GROUP *group = get_rule_group();
    if (!seeding || seeding_done || !group || group->get_kind() != rule_group_kinds::nation ||
        !get_nation() || !is_league_type(type_code) || !is_complete(true, false, 12, true))
        return;
    seeding->competition_finished(this);
    // Places can be settled with rounds left, so the hand-over may be made several times; it
    // counts as done once the full check passes, and complete_season then skips its own.
    if (is_complete(true, false, -1, false))
        seeding_done = 1;
}

// Closes the season in a fixed order: seeding, media, champion, records, awards, merit money,
// manager reviews and last the closed mark. The early return leaves that mark unset, so a later
// process_stages call tries again.
void ACTUAL_COMP::complete_season()
{
    CONTINENTAL_CUP_SEEDING *seeding = get_continent_seeding();
    const RULE_GROUP *group = get_rule_group();
    if (seeding && !seeding_done && group &&
        (group->get_kind() == rule_group_kinds::nation || group->is_club_international_group())) {
        seeding->competition_finished(this);
        // The season's records wait for the season that was handed over to be complete.
        if (!is_complete(true, false, -1, false))
            return;
        seeding_done = 1;
    }
    tell_media_of_finish();
    if (records_champion())
        record_champion();
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        records->record_competition_history(this);
    // The season's awards are judged on the clubs as they played it, before a roll moves
    // them between divisions.
    if (AWARD_MANAGER *awards = get_award_manager())
        awards->process_competition_end(this);
    pay_merit_money();
    // A finals tournament decides the fate of every national manager who took part.
    if (type_code == comp_types::world_finals || type_code == comp_types::continental_finals)
        if (MANAGER_MANAGER *jobs = get_manager_manager())
            jobs->review_national_managers(this);
    complete = season_closed;
}

// Releases a team that has gone out: its block now ends tomorrow instead of with the tournament. A
// team without a block of this competition is left as it is, and its manager isn't reviewed here
// either.
uint8_t ACTUAL_COMP::on_team_out(TEAM *team)
{
    TEAM_FIXTURE_BLOCK *block = team && fixture_block_id >= 0 ? team->find_fixture_block(fixture_block_id) : nullptr;
    const DATABASE *database = get_database();
    if (!block || !database)
        return 0;
    const QV_SHORT_DATE tomorrow = QV_SHORT_DATE(database->get_current_date()).add_days(1);
    if (!team->is_national()) {
        block->end_date = tomorrow;
        return 0;
    }
    // The side's call-up is held to the end of its tournament: both are cut short.
    if (auto *side = dynamic_cast<NATIONAL_TEAM *>(team);
        side && side->locked_until.get_value() == block->end_date.get_value()) {
        // Equal dates show that the call-up runs to the end of this block; a lock with another end
        // is left alone, and so is the block.
        side->locked_until = tomorrow;
        block->end_date = tomorrow;
    }
    if (type_code == comp_types::world_qualifying || type_code == comp_types::continental_finals ||
        type_code == comp_types::continental_qualifying)
        if (MANAGER_MANAGER *jobs = get_manager_manager())
            jobs->review_national_manager(this, team);
    return 0;
}

void ACTUAL_COMP::tell_media_of_finish()
{
    MEDIA_MANAGER *media = get_media_manager();
    if (!media)
        return;
    // The finals tournaments of national sides are the major ones the press remember.
    if (type_code == comp_types::world_finals || type_code == comp_types::continental_finals)
        media->add_finished_major_tournament(this);
    // Told before the season's winner joins the history, which holds the past editions.
    TEAM *first = nullptr;
    TEAM *second = nullptr;
    TEAM *third = nullptr;
    if (get_top_three(first, second, third) || (stats && stats->get_top_three(first, second, third)))
        media->competition_won(first, this);
}

void ACTUAL_COMP::record_champion()
{
    // Qualifying rounds, friendlies and tournaments of national sides leave no champion.
    switch (type_code) {
    case comp_types::world_qualifying:
    case comp_types::under_21_and_friendly:
    case comp_types::continental_finals:
    case comp_types::continental_qualifying:
    case comp_types::friendly_tournament:
        return;
    default:
        break;
    }
    if (!stats)
        return;
    TEAM *first = nullptr;
    TEAM *second = nullptr;
    TEAM *third = nullptr;
    if (!get_top_three(first, second, third) && !stats->get_top_three(first, second, third))
        return;
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return;
    const NATION *host = host_choice ? host_choice->host : nullptr;
    TEAM_BASE *host_team = host ? host->get_first_team() : nullptr;
    const DATABASE *database = get_database();
    // The calendar year of the finish, not season_year: a season of 2004 that ends in May 2005 is
    // stored under 2005.
    const int16_t year = database ? static_cast<int16_t>(database->get_current_date().get_year()) : 0;
    manager->add_comp_history(this, year, first, second, third, host_team);
}

namespace {

// A human-run team hears of the money the competition pays it.
void send_prize_news(TEAM *team, int32_t amount, const ACTUAL_COMP *comp, const STAGE *stage, uint8_t kind)
{
    NEWS *news = get_news();
    if (!news || !team || !news->is_human_team(team))
        return;
    COMP_PRIZE_MONEY_NEWS item;
    item.setup(team, amount, comp, stage, kind, nullptr);
    news->send_news_to_team(item, team);
}

} // namespace

// Goes by the competition's reputation, for a top league at level 0: 7800 gives 3000000 and 4999
// gives nothing. The amount doesn't depend on the team.
int32_t ACTUAL_COMP::get_tv_money(TEAM *team)
{
    if (league_level != 0 || type_code != comp_types::top_league)
        return 0;
    const int32_t reputation = get_club_scale_reputation();
    if (reputation >= 9000)
        return 6000000;
    if (reputation >= 7500)
        return 3000000;
    if (reputation >= 5000)
        return 1000000;
    return 0;
}

// Paid at the start of the season, while merit money comes at its close. Entries without a club's
// finance, fillers among them, are passed over.
void ACTUAL_COMP::pay_tv_money()
{
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        TEAM *team = stats->get_entry(i)->team;
        CLUB_FINANCE_BASE *finance = get_club_finance(team);
        if (!finance)
            continue;
        if (const int32_t amount = get_tv_money(team)) {
            finance->receive_tv_revenue(amount);
            send_prize_news(team, amount, this, nullptr, COMP_PRIZE_MONEY_NEWS::tv_rights);
        }
    }
}

// Each place is worth one rate more than the place below it. Places count from 0: at reputation
// 6500 with 20 places, first gets 20 * 80000 = 1600000 and last, place 19, gets 80000. Below 3000
// the rate is 0.
int32_t ACTUAL_COMP::get_merit_money(uint8_t final_place, uint8_t places)
{
    if (!get_nation() || !is_league_type(type_code))
        return 0;
    const int32_t reputation = get_club_scale_reputation();
    int32_t rate = 0;
    if (reputation >= 8000)
        rate = 200000;
    else if (reputation >= 6000)
        rate = 80000;
    else if (reputation >= 4000)
        rate = 30000;
    else if (reputation >= 3000)
        rate = 5000;
    return get_merit_money_at_rate(rate, final_place, places);
}

// A place number at or past the number of places gives zero or less, which pay_merit_money doesn't
// pay out.
int32_t ACTUAL_COMP::get_merit_money_at_rate(int32_t rate, uint8_t final_place, uint8_t places)
{
    return (static_cast<int32_t>(places) - final_place) * rate;
}

void ACTUAL_COMP::pay_merit_money()
{
    if (!stats)
        return;
    int16_t places = 0;
    // Stays 0 when no places are described, and then no amount comes out above zero.
    get_position_description(0, nullptr, &places);
    for (int32_t i = 0; i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        CLUB_FINANCE_BASE *finance = get_club_finance(entry->team);
        if (!finance)
            continue;
        const int32_t amount =
            get_merit_money(entry->positions[position_kinds::current], static_cast<uint8_t>(places));
        if (amount > 0) {
            finance->receive_prize_money(amount);
            send_prize_news(entry->team, amount, this, nullptr, COMP_PRIZE_MONEY_NEWS::final_position);
        }
    }
}

// The stage goes into the news, unlike with television and merit money, which pass none. A team
// without a club's finance gets neither money nor news.
void ACTUAL_COMP::pay_stage_prize(TEAM *team, int32_t amount, STAGE *stage)
{
    if (CLUB_FINANCE_BASE *finance = get_club_finance(team)) {
        finance->receive_prize_money(amount);
        send_prize_news(team, amount, this, stage, COMP_PRIZE_MONEY_NEWS::stage_won);
    }
}
