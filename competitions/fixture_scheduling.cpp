// How a fixture enters the calendar: the clashes it meets on its date and the two days
// either side, the fixtures it pushes aside or gives way to, and the blocks of dates that
// international matches reserve for the national sides.
#include "competitions/fixture_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/national_teams.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <memory>

namespace {

// Clash results share one scale with fixture_kind, where the higher number has the stronger claim.
// A fixture goes ahead when its kind is above the result, so 9 and 10 stop fixtures whose kind
// does not exceed them.
constexpr uint8_t friendly_kind = 1;
constexpr uint8_t callup_clash = 9;
constexpr uint8_t hard_clash = 10;
// The number of days looked at around a date: the day itself and two on either side.
constexpr int32_t max_tries = 5;
// A fixture that finds no free day is filed where it stands once the search has run this
// far past the first date tried, or has re-dated this often without getting there.
constexpr int32_t search_limit_days = 2 * 365;
constexpr int32_t search_limit_rounds = 200;
// A block for an international reserves the national side's day before and day after.
constexpr int16_t international_block_margin = 1;

QV_DATE get_clock()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

// Friendlies and friendly tournaments give way by being called off.
bool is_cancelled_not_moved_type(uint8_t type)
{
    return type == comp_types::under_21_and_friendly || type == comp_types::friendly_tournament;
}

bool is_cancelled_not_moved(const ACTUAL_COMP *comp)
{
    return comp && is_cancelled_not_moved_type(comp->get_type_code());
}

uint8_t comp_type_of(const FIXTURE &fixture)
{
    return fixture.competition ? fixture.competition->get_type_code() : 0;
}

// The clock's date n days on, at the clock's slot.
QV_DATE clock_plus(int16_t days)
{
    return get_clock().add_days(days);
}

void set_kick_off(QV_DATE &date, int32_t hhmm)
{
    date.set_date_and_time(hhmm, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
}

// The rule group's time for the weekday of the fixture's date; a fixture of no group keeps
// its kick-off.
void apply_rule_group_kick_off(FIXTURE &fixture)
{
    // Times can differ by weekday, so this has to follow a change of date.
    const RULE_GROUP *group = fixture.get_rule_group();
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    if (settings)
        set_kick_off(fixture.date, settings->get_kick_off_time_for_weekday(fixture.date.get_day_of_week()));
}

bool shares_team(const FIXTURE &a, const FIXTURE &b)
{
    for (const TEAM_BASE *x : {a.home_team, a.away_team})
        for (const TEAM_BASE *y : {b.home_team, b.away_team})
            if (x && x == y)
                return true;
    return false;
}

bool shares_owner(const FIXTURE &a, const FIXTURE &b)
{
    for (const TEAM_BASE *x : {a.home_team, a.away_team})
        for (const TEAM_BASE *y : {b.home_team, b.away_team})
            if (x && y && x->get_owner() && x->get_owner() == y->get_owner())
                return true;
    return false;
}

bool same_kick_off(const FIXTURE &a, const FIXTURE &b)
{
    return a.date.get_time_code() == b.date.get_time_code();
}

// Whether the calendar still holds the fixture on its date (the same sides and
// competition, as remove_fixture matches them).
bool is_still_filed(FIXTURE_MANAGER &calendar, const FIXTURE &fixture)
{
    const DAY_LIST *list = calendar.get_day_list(fixture.date, get_fixture_group_of(fixture));
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const FIXTURE *stored = list->get(i);
        if (stored->home_team == fixture.home_team && stored->away_team == fixture.away_team &&
            stored->competition == fixture.competition)
            return true;
    }
    return false;
}

void report_no_free_date(const FIXTURE &fixture)
{
    RAW_STRING text = "FIXTURE_MANAGER::add_fixture() - No free date for <%comp#1-short>, "
                      "<%team#1-short>v<%team#2-short>; filed on <%date#1-short>.";
    // Numbers count per kind of tag, which is why 1 is used for the competition, a team and the
    // date.
    text.insert_client(1, fixture.competition);
    text.insert_client(1, fixture.home_team);
    text.insert_client(2, fixture.away_team);
    text.insert_client(1, &fixture.date);
    report_error_string(true, text, 0);
}

} // namespace

void add_fixture_block(TEAM_BASE *team, const QV_SHORT_DATE &start, const QV_SHORT_DATE &end, uint8_t kind,
                       int16_t block_id, uint8_t comp_type)
{
    auto *side = dynamic_cast<TEAM *>(team);
    if (!side)
        return;
    auto *block = new TEAM_FIXTURE_BLOCK;
    block->start_date = start;
    block->end_date = end;
    block->key = block_id;
    block->kind = kind;
    block->comp_type = comp_type;
    // A block the list refuses is dropped without a word to the caller, as is one for a team that
    // is not a TEAM.
    if (side->get_fixture_blocks().add(block) < 0)
        delete block;
}

bool FIXTURE_MANAGER::add_fixture(FIXTURE *fixture, int32_t tries)
{
    return schedule_fixture(fixture, tries, nullptr);
}

// Takes over the fixture whatever the result: it may be gone even after true, so callers who need
// the final date pass filed_on and keep a clone. Rounds repeat until the fixture outranks what it
// meets, finds another weekday, is called off or reaches a search limit. Once it is filed, the
// fixtures it outranked are moved in turn.
bool FIXTURE_MANAGER::schedule_fixture(FIXTURE *fixture, int32_t tries, QV_DATE *filed_on)
{
    if (!fixture)
        return false;
    if (!fixture->competition || !fixture->home_team || !fixture->away_team) {
        report_error(true, "FIXTURE_MANAGER::add_fixture() - A fixture without a competition or a team was refused.",
                     0);
        delete fixture;
        return false;
    }
    FIXTURE_LIST clashes;
    FIXTURE_BLOCK_LIST blocks;
    QV_DATE first_tried;
    // Re-dating is a loop, not a call of itself: a side without a free day must not take
    // the stack with it.
    for (int32_t round = 0;; ++round) {
        // clashes holds clones that this call owns, while blocks points at blocks belonging to the
        // teams, so the two are cleared differently.
        clashes.clear(true, false);
        blocks.clear(false, false);
        fixture->drop_generic_stage_name();
        const QV_DATE clock = get_clock();
        // A fixture dated today or earlier goes to tomorrow, and the search limit is counted from
        // that corrected date.
        if (fixture->date.get_days_since(clock) <= 0)
            fixture->date = clock_plus(1);
        if (round == 0)
            first_tried = fixture->date;
        bool free = false;
        const uint8_t highest = check_clashes(*fixture, &clashes, tries, &blocks, &free);
        // free stays true when no team clash, closed date, block or result was met on the days
        // looked at, which leaves a shared ground or call-ups as the trouble. Another weekday is
        // then tried before the fixture is moved further.
        if (highest != 0 && free && try_alternative_weekday(fixture, clashes, filed_on))
            return true;
        // Equal kinds do not push each other: kind 3 pushes a stored 2 aside but gives way to a
        // stored 3.
        if (highest < fixture->fixture_kind)
            break;
        if (is_cancelled_not_moved(fixture->competition)) {
            fixture->competition->on_friendly_clash(fixture, clashes.get_count() > 0 ? clashes.get(0) : nullptr,
                                                    nullptr);
            delete fixture;
            return false;
        }
        if (fixture->date.get_days_since(first_tried) > search_limit_days || round >= search_limit_rounds) {
            report_no_free_date(*fixture);
            // With both lists emptied, nothing is pushed aside for a fixture filed this way.
            clashes.clear(true, false);
            blocks.clear(false, false);
            break;
        }
        // The returned number sets how far the next check looks, so a date accepted with three
        // days looked at is not refused over the outer two.
        tries = find_new_date(*fixture, clashes.get_count() > 0 ? clashes.get(0) : nullptr);
    }

    if (filed_on)
        *filed_on = fixture->date;
    if (!insert_fixture(fixture))
        return false;
    // The blocks go on the stored fixture before anything else is scheduled: scheduling
    // may turn the swap calendar to another year and take the stored fixture with it, so
    // from here on a copy stands for it.
    add_fixture_blocks(*fixture);
    // The clone comes after add_fixture_blocks so that it carries the block id written there.
    const std::unique_ptr<FIXTURE> filed(fixture->clone());
    fixture = filed.get();
    if (fixture->is_full_international()) {
        if (COMP_MANAGER *manager = get_comp_manager()) {
            manager->get_national_teams()->add_under21_fixture(*fixture);
            manager->get_friendly_manager()->record_international(*fixture);
        }
    }
    for (int32_t i = 0; i < clashes.get_count(); ++i) {
        FIXTURE *pushed = clashes.get(i);
        const int16_t pushed_block = pushed->get_block_id();
        bool own_block = false;
        for (int32_t b = 0; b < blocks.get_count(); ++b)
            own_block = own_block || blocks.get(b)->key == pushed_block;
        // Fixtures of a block met on the way are left to resolve_block_clash; moving them here as
        // well would treat them twice.
        if (own_block)
            continue;
        // Moving an earlier fixture of the list may have pushed this one on already: it
        // is then no longer on its date and is not filed a second time.
        if (!is_still_filed(*this, *pushed))
            continue;
        remove_fixture(*pushed);
        if (is_cancelled_not_moved(pushed->competition)) {
            pushed->competition->on_friendly_clash(pushed, fixture, nullptr);
            continue;
        }
        // clashes owns pushed, while schedule_fixture takes over what it is given, so a second
        // clone is moved. Its kind is lower than the fixture's and in this loop it can push aside
        // just still lower ones, so the chain ends.
        FIXTURE *moved = pushed->clone();
        const int32_t moved_tries = find_new_date(*moved, fixture);
        // schedule_fixture may delete moved, so the news works from a copy that gets the filed
        // date through the pointer.
        std::unique_ptr<FIXTURE> news_copy(moved->clone());
        if (schedule_fixture(moved, moved_tries, &news_copy->date))
            add_rearrangement_news(*news_copy, fixture, nullptr);
    }
    for (int32_t b = 0; b < blocks.get_count(); ++b)
        resolve_block_clash(blocks.get(b), *fixture);
    return true;
}

// Returns the highest kind met, or stops at the first day that already blocks the fixture, in
// which case clashes and free cover just the days seen so far. tries sets how many days are looked
// at: for the 10th, 1 means the 10th, 3 adds the 9th and 11th, 5 the 8th and 12th.
uint8_t FIXTURE_MANAGER::check_clashes(FIXTURE &fixture, FIXTURE_LIST *clashes, int32_t tries,
                                       FIXTURE_BLOCK_LIST *blocks, bool *free)
{
    bool all_free = true;
    uint8_t groups[fixture_groups::limit];
    const int32_t count = get_fixture_groups(groups, nullptr, &fixture, nullptr);
    const struct { int16_t shift; int32_t apart; } try_days[max_tries] = {{0, 0}, {-1, 1}, {1, 1}, {-2, 2}, {2, 2}};
    uint8_t highest = 0;
    const int32_t n = tries < max_tries ? tries : max_tries;
    for (int32_t i = 0; i < n; ++i) {
        const QV_DATE date = fixture.date.add_days(try_days[i].shift);
        bool try_free = true;
        const uint8_t found = check_date(date, try_days[i].apart, fixture, clashes, groups, count, blocks, &try_free);
        all_free = all_free && try_free;
        if (found > highest) {
            highest = found;
            if (found >= fixture.fixture_kind) {
                if (free)
                    *free = all_free;
                return found;
            }
        }
    }
    if (highest < fixture.fixture_kind && has_callup_conflict(fixture, tries)) {
        if (free)
            *free = all_free;
        return callup_clash;
    }
    // No clash at all gives free false: the flag asks for another weekday, and there is nothing to
    // avoid.
    if (highest == 0)
        all_free = false;
    if (free)
        *free = all_free;
    return highest;
}

uint8_t FIXTURE_MANAGER::check_date(const QV_DATE &date, int32_t days_apart, FIXTURE &fixture,
                                    FIXTURE_LIST *clashes, const uint8_t *groups, int32_t group_count,
                                    FIXTURE_BLOCK_LIST *blocks, bool *free)
{
    bool local_free = true;
    bool &is_free = free ? *free : local_free;
    is_free = true;
    // Closed dates and team blocks are tested for the day itself alone; on neighbouring days just
    // the stored fixtures matter.
    if (days_apart == 0) {
        const RULE_GROUP *group = fixture.competition ? fixture.competition->get_rule_group() : nullptr;
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        if (settings && !settings->is_fixture_date_allowed(date)) {
            is_free = false;
            return hard_clash;
        }
        for (TEAM_BASE *side : {fixture.home_team, fixture.away_team}) {
            bool hard = false;
            // A soft block, one held by friendlies, takes free away but lets the scan go on.
            if (find_team_block_clash(side, &fixture, date, blocks, hard, -1)) {
                is_free = false;
                if (hard)
                    return hard_clash;
            }
        }
    }
    uint8_t highest = 0;
    for (int32_t g = 0; g < group_count; ++g) {
        const DAY_LIST *list = get_day_list(date, groups[g]);
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            const FIXTURE *stored = list->get(i);
            const bool team = is_team_clash(*stored, fixture, days_apart);
            const bool stadium = is_stadium_clash(*stored, fixture, days_apart);
            if (!team && !stadium)
                continue;
            // A played match cannot be moved, so it gives a hard clash whatever its kind.
            if (stored->is_result()) {
                is_free = false;
                return hard_clash;
            }
            // A clash over the ground alone leaves free standing, which is what lets
            // schedule_fixture try another weekday.
            if (team)
                is_free = false;
            // A stronger stored fixture ends the scan and is not listed, so clashes holds fixtures
            // of equal or lower kind.
            if (fixture.fixture_kind < stored->fixture_kind)
                return stored->fixture_kind;
            // Cloned because the stored fixture may be removed, or its year turned out, while the
            // list is in use.
            if (clashes)
                clashes->add(stored->clone());
            if (stored->fixture_kind > highest)
                highest = stored->fixture_kind;
        }
    }
    return highest;
}

bool FIXTURE_MANAGER::find_team_block_clash(TEAM_BASE *team, FIXTURE *fixture, const QV_SHORT_DATE &date,
                                            FIXTURE_BLOCK_LIST *blocks, bool &hard, int32_t required_id)
{
    if (!team) {
        // A competition that stops for the world finals is held back by its nation's
        // finals block.
        const ACTUAL_COMP *comp = fixture ? fixture->competition : nullptr;
        const NATION *nation = comp ? comp->get_nation() : nullptr;
        if (!nation || !comp->pauses_for_world_finals())
            return false;
        team = nation->get_first_team();
        if (!team)
            return false;
        // From here just the block with this key counts. Without a fixture the own-block and
        // friendly exceptions below do not apply, so a find is a hard clash.
        required_id = 6;
        fixture = nullptr;
    }
    // The day alone: a kick-off slot would carry the date past a block's last day.
    const QV_SHORT_DATE day(date.get_day_of_year(), date.get_year());
    const auto *side = dynamic_cast<const TEAM *>(team);
    TEAM_FIXTURE_BLOCK *block = side ? side->find_fixture_block_at(day) : nullptr;
    if (!block)
        return false;
    if (required_id != -1 && block->key != required_id)
        return false;
    if (fixture && block->key == fixture->get_block_id())
        return false;
    // A competitive fixture meets a block of friendlies softly: the block is not put on the list,
    // and the caller may carry on. A friendly meets the same block as a hard clash.
    if (fixture && is_cancelled_not_moved_type(block->comp_type) && fixture->fixture_kind > friendly_kind) {
        hard = false;
        return true;
    }
    if (blocks)
        blocks->add(block);
    hard = true;
    return true;
}

// days_apart runs from 0 to 2 in the calls from check_clashes. On the same day a shared team
// clashes, friendly or not. On neighbouring days a friendly on either side is let through, while
// matches of two different competitions clash.
bool FIXTURE_MANAGER::is_team_clash(const FIXTURE &stored, const FIXTURE &fixture, int32_t days_apart)
{
    if (shares_team(stored, fixture)) {
        if (days_apart == 0)
            return true;
        if (stored.fixture_kind == friendly_kind || fixture.fixture_kind == friendly_kind)
            return false;
        if (stored.competition == fixture.competition) {
            const ACTUAL_COMP *comp = fixture.competition;
            if (days_apart >= 2 && comp && comp->get_host_choice(false))
                return false;
            const int32_t rest = comp ? comp->get_min_rest_days() : 3;
            // With three rest days, two days apart is a clash (3 > 2); with two it is not. Three
            // is also used when there is no competition.
            return rest > days_apart;
        }
        return true;
    }
    // Teams of one owner disturb each other just when they kick off at the same time on the same
    // day.
    if (shares_owner(stored, fixture))
        return days_apart == 0 && same_kick_off(stored, fixture);
    return false;
}

bool FIXTURE_MANAGER::is_stadium_clash(const FIXTURE &stored, const FIXTURE &fixture, int32_t days_apart)
{
    if (!stored.venue || !fixture.venue || !STADIUM::is_same_ground(stored.venue, fixture.venue) || days_apart != 0)
        return false;
    // Within one competition, or between two friendlies, a ground can be used twice a day at
    // different times; otherwise one match takes it for the whole day.
    const bool friendlies = stored.fixture_kind == friendly_kind && fixture.fixture_kind == friendly_kind;
    if (!friendlies && stored.competition != fixture.competition)
        return true;
    return same_kick_off(stored, fixture);
}

bool FIXTURE_MANAGER::has_callup_conflict(const FIXTURE &fixture, int32_t tries)
{
    const ACTUAL_COMP *comp = fixture.competition;
    if (!comp || !comp->get_nation())
        return false;
    const uint8_t type = comp->get_type_code();
    // This relies on the order of the type codes: those up to super_cup, plus regional_leagues,
    // are checked.
    if (type > comp_types::super_cup && type != comp_types::regional_leagues)
        return false;
    for (const TEAM_BASE *side : {fixture.home_team, fixture.away_team}) {
        const CLUB *club = side ? side->get_club() : nullptr;
        // Three or more call-ups around the date are a conflict, two are not; just first teams are
        // looked at.
        if (club && side->get_kind() == TEAM_BASE::first_team && club->count_callups_around(fixture.date, tries) > 2)
            return true;
    }
    return false;
}

bool FIXTURE_MANAGER::try_alternative_weekday(FIXTURE *fixture, FIXTURE_LIST &clashes)
{
    return try_alternative_weekday(fixture, clashes, nullptr);
}

bool FIXTURE_MANAGER::try_alternative_weekday(FIXTURE *fixture, FIXTURE_LIST &clashes, QV_DATE *filed_on)
{
    // The one clash has to be of equal kind: a weaker one would be pushed aside instead, and
    // check_date does not list a stronger one.
    if (clashes.get_count() != 1 || clashes.get(0)->fixture_kind < fixture->fixture_kind)
        return false;
    // Sunday first; weekdays run 1 Sunday to 7 Saturday.
    static const int32_t alternatives[7][2] = {{7, 6}, {1, 3}, {4, 5}, {3, 5}, {4, 6}, {7, 1}, {1, 6}};
    const int32_t weekday = fixture->date.get_day_of_week();
    if (weekday < 1 || weekday > 7)
        return false;
    const QV_DATE first = fixture->date;
    const QV_DATE earliest = clock_plus(3);
    // The first row belongs to Sunday and holds 7 and 6, so a Sunday match tries Saturday and then
    // Friday.
    for (const int32_t alternative : alternatives[weekday - 1]) {
        // Both weekdays are measured from the original date, not from the attempt before.
        fixture->date = first;
        fixture->date.move_to_nearest_weekday(alternative);
        apply_rule_group_kick_off(*fixture);
        if (fixture->date.get_value() < earliest.get_value())
            continue;
        // The day must be entirely free: a result above 0 is refused even if the fixture could
        // push the other aside.
        if (check_clashes(*fixture, nullptr, max_tries, nullptr, nullptr) != 0)
            continue;
        const FIXTURE *displacing = clashes.get(0);
        const bool reserve_news = comp_type_of(*fixture) != comp_types::reserve_league &&
                                  comp_type_of(*displacing) == comp_types::reserve_league;
        std::unique_ptr<FIXTURE> news_copy(fixture->clone());
        // From this call on the fixture is handed over, so true is returned whatever came of it
        // and the caller must not touch it again.
        if (schedule_fixture(fixture, max_tries, &news_copy->date)) {
            if (filed_on)
                *filed_on = news_copy->date;
            if (reserve_news)
                add_rearrangement_news(*news_copy, displacing, nullptr);
        }
        return true;
    }
    // The clashes were found at the first date, so that is where the fixture goes on from.
    fixture->date = first;
    return false;
}

// Changes the fixture's date in place and returns how many days schedule_fixture is to check
// around it. The fixture must be off the calendar meanwhile, or it would meet itself.
int32_t FIXTURE_MANAGER::find_new_date(FIXTURE &fixture, const FIXTURE *clashing)
{
    const QV_DATE clock = get_clock();
    if (clashing) {
        // Two days apart, one day further makes three: against a match on the 10th, one on the
        // 12th goes to the 13th. If that does not hold with all five days, 1 is returned so the
        // next round looks at the new day alone.
        const int32_t apart = fixture.date.get_days_since(clashing->date);
        if (apart == 2 || apart == -2) {
            fixture.date = fixture.date.add_days(static_cast<int16_t>(apart > 0 ? 1 : -1));
            apply_rule_group_kick_off(fixture);
            if (fixture.date.get_days_since(clock) > 0 &&
                check_clashes(fixture, nullptr, max_tries, nullptr, nullptr) < fixture.fixture_kind)
                return max_tries;
            return 1;
        }
    }
    // Midweek first, then the weekend, then what is left.
    static const int32_t weekdays[] = {4, 3, 7, 1, 5, 2, 6};
    const QV_DATE start = fixture.date;
    const QV_DATE earliest = clock_plus(3);
    // The tries to add the fixture with on the first free date found, none (0) when the
    // search finds none; with a last day given, no date after it is taken.
    const auto search = [&](const QV_SHORT_DATE *last_day) -> int32_t {
        // Nearness comes before rest: a date up to 30 days on is taken even if just three days
        // pass the check, before the search widens to 60.
        for (const int16_t span : {int16_t(30), int16_t(60)}) {
            // The search may go back a week, though not closer than four days to the clock. Moving
            // to the nearest weekday can take off up to three days, so the candidate is checked
            // against the earliest day once more.
            QV_DATE from = start.subtract_days(7);
            const QV_DATE soonest = clock_plus(4);
            if (from.get_value() < soonest.get_value())
                from = soonest;
            const QV_DATE until = start.add_days(span);
            for (const int32_t pass_tries : {5, 3})
                for (const int32_t weekday : weekdays)
                    for (QV_DATE day = from; day.get_value() < until.get_value(); day = day.add_days(7)) {
                        QV_DATE candidate = day;
                        candidate.move_to_nearest_weekday(weekday);
                        if (candidate.get_value() < earliest.get_value() ||
                            candidate.get_value() > until.get_value() ||
                            (last_day && QV_SHORT_DATE(candidate).get_days_since(*last_day) > 0))
                            continue;
                        fixture.date = candidate;
                        apply_rule_group_kick_off(fixture);
                        // Below the fixture's own kind is enough: weaker fixtures on that date are
                        // pushed aside when it is filed.
                        if (check_clashes(fixture, nullptr, pass_tries, nullptr, nullptr) < fixture.fixture_kind)
                            return pass_tries;
                    }
        }
        return 0;
    };
    // A league match is first looked for a date inside its season, so that a table ends
    // within it; only when the season holds no free date does the search go past its end.
    QV_SHORT_DATE last_day;
    const uint8_t type = comp_type_of(fixture);
    // A start already past the season's last day cannot be bounded by it, so the search then runs
    // without a last day.
    const bool bounded = (type == comp_types::top_league || type == comp_types::lower_league) &&
                         fixture.competition->get_season_last_day(last_day) &&
                         QV_SHORT_DATE(start).get_days_since(last_day) <= 0;
    if (bounded)
        if (const int32_t tries = search(&last_day))
            return tries;
    if (const int32_t tries = search(nullptr))
        return tries;
    // The date is left at the last candidate tried, so the next round of schedule_fixture usually
    // starts from further on and the search advances until its limit.
    return 3;
}

void FIXTURE_MANAGER::add_fixture_blocks(FIXTURE &fixture)
{
    const uint8_t type = comp_type_of(fixture);
    if (type == comp_types::world_finals || type == comp_types::continental_finals ||
        type == comp_types::unused_tournament || type == comp_types::friendly_tournament)
        return;
    // A fixture that already has a block id gets no second pair of blocks.
    if (fixture.get_block_id() >= 0)
        return;
    // A match on the 10th reserves the 9th to the 11th.
    const QV_SHORT_DATE start = fixture.date.subtract_days(international_block_margin);
    const QV_SHORT_DATE end = fixture.date.add_days(international_block_margin);
    bool taken = false;
    for (TEAM_BASE *side : {fixture.home_team, fixture.away_team}) {
        if (!side || !side->is_national())
            continue;
        // The id is taken when the first national side turns up and shared by both sides, so a
        // match between clubs uses none up.
        if (!taken) {
            fixture.block_id = take_next_fixture_block_id();
            taken = true;
        }
        add_fixture_block(side, start, end, fixture_block_kinds::international, fixture.block_id, type);
    }
}

void FIXTURE_MANAGER::get_block_fixtures(const TEAM_FIXTURE_BLOCK *block, STORED_FIXTURE_LIST &found)
{
    if (!block)
        return;
    // The end date is included. found receives pointers into the calendar, not clones, so they
    // last as long as the day lists do.
    for (QV_SHORT_DATE day = block->start_date; day.get_days_since(block->end_date) <= 0; day = day.add_days(1))
        collect_block_fixtures_on(day, block->key, found);
}

void FIXTURE_MANAGER::collect_block_fixtures_on(const QV_SHORT_DATE &day, int16_t block_id,
                                                STORED_FIXTURE_LIST &found)
{
    for (int32_t g = 0; g < get_fixture_group_count(); ++g) {
        DAY_LIST *list = get_day_list(day, static_cast<uint8_t>(g));
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            if (list->get(i)->get_block_id() == block_id)
                found.add(list->get(i));
    }
}

const FIXTURE *FIXTURE_MANAGER::find_held_block_fixture(const QV_SHORT_DATE &day, int16_t block_id)
{
    // Only the years held now: turning the swap calendar here would re-read a year file.
    FIXTURE_MANAGER *holder = year == day.get_year() ? this : (other && other->year == day.get_year() ? other : nullptr);
    // A year that is not held gives none, as does a holder without lists, so none does not prove
    // that the block has no match.
    const int16_t index = day.get_day_of_year();
    if (!holder || !holder->lists || index < 0 || index >= day_count)
        return nullptr;
    for (int32_t g = 0; g < holder->group_count; ++g) {
        const DAY_LIST &list = holder->list_at(index, g);
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.get(i)->get_block_id() == block_id)
                return list.get(i);
    }
    return nullptr;
}

// The type is worked out again from the block's kind: a fixed one for tours, the competition with
// the same block id for finals, and the match itself for internationals. Where nothing is found
// the type stays as it was.
void FIXTURE_MANAGER::restore_block_comp_types()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t t = 0; teams && t < teams->get_count(); ++t) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(t));
        if (!team)
            continue;
        auto &blocks = team->get_fixture_blocks();
        for (int32_t b = 0; b < blocks.get_count(); ++b) {
            TEAM_FIXTURE_BLOCK *block = blocks.get(b);
            if (block->kind == fixture_block_kinds::friendly_tour) {
                block->comp_type = comp_types::under_21_and_friendly;
            } else if (block->kind == fixture_block_kinds::finals) {
                for (int32_t c = 0; comps && c < comps->get_count(); ++c) {
                    const auto *comp = dynamic_cast<const ACTUAL_COMP *>(comps->get_record(c));
                    if (comp && comp->get_fixture_block_id() == block->key) {
                        block->comp_type = comp->get_type_code();
                        break;
                    }
                }
            } else if (block->kind == fixture_block_kinds::international) {
                // The match lies one day after the block's start, because add_fixture_blocks
                // opened the block one day early.
                const FIXTURE *match = find_held_block_fixture(block->start_date.add_days(international_block_margin),
                                                               block->key);
                if (match)
                    block->comp_type = comp_type_of(*match);
            }
        }
    }
}

void FIXTURE_MANAGER::resolve_block_clash(const TEAM_FIXTURE_BLOCK *block, FIXTURE &fixture)
{
    if (!block)
        return;
    // Day by day: a block that runs into a year the swap calendar does not hold would turn
    // it, and take the fixtures already found with it.
    FIXTURE *first = nullptr;
    for (QV_SHORT_DATE day = block->start_date; !first && day.get_days_since(block->end_date) <= 0;
         day = day.add_days(1)) {
        STORED_FIXTURE_LIST found;
        collect_block_fixtures_on(day, block->key, found);
        first = found.get_count() > 0 ? found.get(0) : nullptr;
    }
    if (!first || !first->competition)
        return;
    // The order depends on the kind: away, home and national side for a tour, home and away for an
    // international. Other kinds pass three empty places.
    TEAM *teams[3] = {nullptr, nullptr, nullptr};
    if (block->kind == fixture_block_kinds::friendly_tour) {
        teams[0] = dynamic_cast<TEAM *>(first->away_team);
        teams[1] = dynamic_cast<TEAM *>(first->home_team);
        // The home side's nation, through its national side.
        const NATION *nation = first->home_team ? first->home_team->get_nation() : nullptr;
        teams[2] = nation ? dynamic_cast<TEAM *>(nation->get_first_team()) : nullptr;
    } else if (block->kind == fixture_block_kinds::international) {
        teams[0] = dynamic_cast<TEAM *>(first->home_team);
        teams[1] = dynamic_cast<TEAM *>(first->away_team);
    }
    first->competition->on_friendly_clash(first, &fixture, teams);
}

void FIXTURE_MANAGER::remove_block_fixtures(const TEAM_FIXTURE_BLOCK *block)
{
    if (!block)
        return;
    // Each day's fixtures go before the calendar is asked for the next day.
    for (QV_SHORT_DATE day = block->start_date; day.get_days_since(block->end_date) <= 0; day = day.add_days(1)) {
        STORED_FIXTURE_LIST found;
        collect_block_fixtures_on(day, block->key, found);
        for (int32_t i = 0; i < found.get_count(); ++i)
            remove_fixture(*found.get(i));
    }
}

void FIXTURE_MANAGER::move_fixtures_for_callups(TEAM_CONTAINER *container, const QV_SHORT_DATE &date)
{
    TEAM_BASE *team = container ? container->get_first_team() : nullptr;
    if (!team)
        return;
    // Players leave for a call-up as early as they are counted: two days either side.
    QV_DATE from;
    // A call-up on the 10th covers the 8th to the 12th.
    from.assign_short_date(date.subtract_days(2));
    QV_DATE to;
    to.assign_short_date(date.add_days(2));
    std::unique_ptr<FIXTURE_LIST> fixtures(collect_fixtures(from, to, false, nullptr, team, true, -1, -1));
    for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
        const FIXTURE *fixture = fixtures->get(i);
        const ACTUAL_COMP *comp = fixture->competition;
        if (!comp || !comp->get_nation() || is_cancelled_not_moved(comp))
            continue;
        // The same types as in has_callup_conflict; if the two differed, a match could be moved
        // for call-ups and then filed without that check.
        const uint8_t type = comp->get_type_code();
        if (type > comp_types::super_cup && type != comp_types::regional_leagues)
            continue;
        remove_fixture(*fixture);
        FIXTURE *moved = fixture->clone();
        // With no clashing fixture given, the two-day shortcut is skipped and the wide search
        // runs.
        const int32_t tries = find_new_date(*moved, nullptr);
        std::unique_ptr<FIXTURE> news_copy(moved->clone());
        if (schedule_fixture(moved, tries, &news_copy->date))
            add_rearrangement_news(*news_copy, nullptr, &date);
    }
}

void FIXTURE_MANAGER::add_rearrangement_news(const FIXTURE &moved, const FIXTURE *displacing,
                                             const QV_SHORT_DATE *date)
{
    // A match moved several times while its news is pending keeps one item: just the date is
    // brought up to date, while what displaced it stays as first noted.
    for (int32_t i = 0; i < pending_news.get_count(); ++i) {
        FIXTURE_REARRANGED_NEWS *news = pending_news.get(i);
        if (news->home_team == moved.home_team && news->away_team == moved.away_team &&
            news->fixture_name.get_comp() == moved.competition) {
            news->date = moved.date;
            return;
        }
    }
    auto *news = new FIXTURE_REARRANGED_NEWS;
    news->set_fixtures(moved, displacing, date ? *date : QV_SHORT_DATE());
    if (pending_news.add(news) < 0)
        delete news;
}
