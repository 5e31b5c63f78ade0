/*
 * Keeps one rule set's transfer windows, limits, loan rules, drafts and work permit rules, and
 * answers from them when a move may happen, whether an offer breaks a limit and how a signing
 * rates. setup_for_year rebuilds the lists and has to run before the questions, since the season's
 * own start and end come from a window too. Windows are held as day counts and as date templates,
 * tied to a template year. The limit checks find a rule for the team's competition, count the
 * club's players against it and hand back a code with the restriction that refused; the fill
 * methods put such figures into an offer's info.
 */
#include "competitions/transfer_rules.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/find_comp.h"
#include "competitions/rule_group.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfer_offer_info.h"

namespace {

// The template year and its calendar start, shared by every set of rules.
uint16_t template_year = 2000;
// This start must belong to template_year: day counts in windows and drafts are measured from it.
// set_transfer_template_year changes the two together.
QV_SHORT_DATE template_year_start = get_calendar_year_start(2000);

} // namespace

// Both end days belong to the window. With start 30 and end 60, day 60 is in and 61 is out; with
// start 340 and end 20 the window runs over the year's end, so 350 and 10 are in and 100 is out.
// Equal days take the second branch and let every day through.
bool TRANSFER_WINDOW::contains_day(int16_t day) const
{
    if (start_day < end_day)
        return day >= start_day && day <= end_day;
    return day >= start_day || day <= end_day;
}

QV_SHORT_DATE TRANSFER_DATE_TEMPLATE::in_year(int32_t years_on) const
{
    QV_SHORT_DATE date;
    date.set_date(day, month, static_cast<uint16_t>(year + years_on), weekday);
    return date;
}

// A window holds its dates twice. When either template has no day, the day counts are laid on the
// calendar start of the year; otherwise both templates are shifted by the same number of years,
// which keeps a closing in the year after the opening where it was.
void TRANSFER_WINDOW::get_dates(uint16_t year, QV_SHORT_DATE &first, QV_SHORT_DATE &last) const
{
    if (opens.day == 0 || closes.day == 0) {
        const QV_SHORT_DATE start = get_calendar_year_start(year);
        first = start.add_days(start_day);
        last = (start_day < end_day ? start : get_calendar_year_start(static_cast<uint16_t>(year + 1)))
                   .add_days(end_day);
        return;
    }
    // With a template year of 2000 and 2024 asked for, 24 years are added: a window from 2000 to
    // 2001 becomes one from 2024 to 2025.
    const int32_t years_on = int32_t(year) - template_year;
    first = opens.in_year(years_on);
    last = closes.in_year(years_on);
    if (last.is_before(first))
        last = closes.in_year(years_on + 1);
}

namespace {

bool same_template(const TRANSFER_DATE_TEMPLATE &a, const TRANSFER_DATE_TEMPLATE &b)
{
    return a.weekday == b.weekday && a.day == b.day && a.month == b.month && a.year == b.year;
}

} // namespace

// Answers whether the window is open on the date and gives its dates, or those of the next opening
// when it is closed. The last answer is kept in the window and reused while the date, the window's
// days and templates and the shared template year are the same. Anything new that work_out_dates
// comes to depend on has to join this comparison, or stale dates come back.
bool TRANSFER_WINDOW::find_dates(const QV_SHORT_DATE &date, QV_SHORT_DATE &first, QV_SHORT_DATE &last) const
{
    FOUND_DATES &kept = found;
    if (!kept.known || kept.day != date.get_day_of_year() || kept.year != date.get_year() ||
        kept.start_day != start_day || kept.end_day != end_day || !same_template(kept.opens, opens) ||
        !same_template(kept.closes, closes) || kept.template_year != template_year) {
        kept.known = true;
        kept.day = date.get_day_of_year();
        kept.year = date.get_year();
        kept.start_day = start_day;
        kept.end_day = end_day;
        kept.opens = opens;
        kept.closes = closes;
        kept.template_year = template_year;
        kept.open = work_out_dates(date, kept.first, kept.last, kept.given);
    }
    if (kept.given) {
        first = kept.first;
        last = kept.last;
    }
    return kept.open;
}

// For a date in 2024 the windows of 2022 to 2025 are tried. The first that holds the date, end
// days included, ends the search; until then the earliest opening after the date is remembered,
// which is what a false result hands back.
bool TRANSFER_WINDOW::work_out_dates(const QV_SHORT_DATE &date, QV_SHORT_DATE &first, QV_SHORT_DATE &last,
                                     bool &given) const
{
    // A window of one year may open late in the year before the date's and one of the
    // year after may not open before the date's year ends: four years hold every opening
    // that matters, in order. A date no opening follows gives neither date.
    given = false;
    for (int32_t year = date.get_year() - 2; year <= date.get_year() + 1; ++year) {
        QV_SHORT_DATE from, to;
        get_dates(static_cast<uint16_t>(year), from, to);
        if (!from.is_after(date) && !to.is_before(date)) {
            first = from;
            last = to;
            given = true;
            return true;
        }
        if (from.is_after(date) && (!given || from.is_before(first))) {
            first = from;
            last = to;
            given = true;
        }
    }
    return false;
}

// The order matters. The lists are emptied before setup_rules fills them, year is set first
// because date_to_day reads it, and the season's start and end follow because they are taken from
// the close season window just added. The market is told once the rules are complete.
void TRANSFER_RULES::setup_for_year(uint16_t season_year)
{
    windows.clear(true, false);
    transfer_limits.clear(true, false);
    loan_rules.clear(true, false);
    drafts.clear(true, false);
    work_permit_rules.clear(true, false);
    year = season_year;
    setup_rules(season_year);
    if (rule_group) {
        rule_group->set_season_start(get_season_start_date(season_year));
        rule_group->set_season_end(get_season_end_date(season_year));
    }
    if (TRANSFER_MANAGER *market = get_transfer_manager())
        market->update_deadline_days(this);
}

// The template year comes first, since add_window turns dates into day counts from it. The close
// season is dated 2001, the year after the first window opens, and 255 for both levels leaves the
// windows open to every division.
void TRANSFER_RULES::setup_default()
{
    set_transfer_template_year(2000);
    add_window(3, 6, 5, 2000, 6, 30, 8, 2000, 1, 255, 255);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, 255, 255);
    add_close_season(3, 6, 5, 2001, 7, 19, 7, 2001);
    default_flag = 1;
}

void TRANSFER_RULES::set_transfer_template_year(uint16_t year)
{
    if (year == template_year)
        return;
    template_year = year;
    template_year_start = get_calendar_year_start(year);
}

uint16_t TRANSFER_RULES::get_transfer_template_year()
{
    return template_year;
}

// Takes off as many whole cycles as bring the count under 365: one for counts from 365 up to 364
// plus a cycle, two for the next stretch of that length.
int16_t TRANSFER_RULES::bring_into_cycle(int32_t count)
{
    if (count >= 365)
        count -= cycle_days * (1 + (count - 365) / cycle_days);
    // A calendar that starts after 1 January gives the first days of January negative
    // counts; they belong to the end of the cycle.
    if (count < 0) {
        // The remainder keeps the sign of the count in C++, so -3 stays -3 and a cycle has to be
        // added to land three days before the end.
        count %= cycle_days;
        if (count < 0)
            count += cycle_days;
    }
    return static_cast<int16_t>(count);
}

// A date with a weekday is placed in the year it names and measured from the template year's
// start. A plain date is moved with the rules' year and measured from the start of the calendar
// year it lands in: with a template year of 2000, rules for 2024 and a date in 2001, both the date
// and its base are of 2025.
int16_t TRANSFER_RULES::date_to_day(int32_t weekday, int32_t day, int32_t month, uint16_t date_year) const
{
    QV_SHORT_DATE date;
    if (weekday != 0) {
        date.set_date(day, month, date_year, weekday);
        return bring_into_cycle(date.get_days_since(template_year_start));
    }
    const uint16_t shifted = static_cast<uint16_t>(date_year + (year - template_year));
    date.set_date(day, month, shifted, 0);
    return bring_into_cycle(date.get_days_since(get_calendar_year_start(shifted)));
}

// The count is laid on the template year's start, so the result is a date of the template calendar
// and not of the season being played.
QV_SHORT_DATE TRANSFER_RULES::day_to_date(int16_t day)
{
    return template_year_start.add_days(day);
}

// Stores the day counts, which contains_day and the season dates read, beside the templates that
// get_dates prefers. The counts depend on the template year and on the rules' year at this moment,
// so both must be set before. A window the list does not take is deleted here.
void TRANSFER_RULES::add_window(int32_t start_weekday, int32_t start_day, int32_t start_month,
                                uint16_t start_year, int32_t end_weekday, int32_t end_day, int32_t end_month,
                                uint16_t end_year, uint8_t window_kind, uint8_t first_level,
                                uint8_t last_level)
{
    auto *window = new TRANSFER_WINDOW;
    window->start_day = date_to_day(start_weekday, start_day, start_month, start_year);
    window->end_day = date_to_day(end_weekday, end_day, end_month, end_year);
    window->opens = {static_cast<int8_t>(start_weekday), static_cast<int8_t>(start_day),
                     static_cast<int8_t>(start_month), start_year};
    window->closes = {static_cast<int8_t>(end_weekday), static_cast<int8_t>(end_day),
                      static_cast<int8_t>(end_month), end_year};
    window->template_year = template_year;
    window->window_kind = window_kind;
    window->first_level = first_level;
    window->last_level = last_level;
    if (windows.add(window) < 0)
        delete window;
}

// A close season is an ordinary window of its own kind. get_next_transfer_date passes over it, so
// it opens no market; it gives the season's bounds instead.
void TRANSFER_RULES::add_close_season(int32_t start_weekday, int32_t start_day, int32_t start_month,
                                      uint16_t start_year, int32_t end_weekday, int32_t end_day,
                                      int32_t end_month, uint16_t end_year)
{
    add_window(start_weekday, start_day, start_month, start_year, end_weekday, end_day, end_month, end_year,
               window_kinds::close_season, 255, 255);
}

const TRANSFER_WINDOW *TRANSFER_RULES::find_close_season() const
{
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const TRANSFER_WINDOW *window = windows.get(i);
        if (window && window->window_kind == window_kinds::close_season)
            return window;
    }
    return nullptr;
}

// The season starts the day after the close season: an end day of 200 gives day 201 of the
// calendar year. Only the day counts are used here, not the templates.
QV_SHORT_DATE TRANSFER_RULES::get_season_start_date(uint16_t season_year) const
{
    const TRANSFER_WINDOW *close = find_close_season();
    if (!close) {
        QV_SHORT_DATE date;
        date.set_date(20, 7, season_year, 0);
        return date;
    }
    return get_calendar_year_start(season_year).add_days(static_cast<int16_t>(close->end_day + 1));
}

// The season ends the day before the close season starts. Season 2024 with a close season from day
// 150 to 200 ends on day 149 of 2025; with one from day 340 to 40, which runs over the year's end,
// it ends on day 339 of 2024.
QV_SHORT_DATE TRANSFER_RULES::get_season_end_date(uint16_t season_year) const
{
    const TRANSFER_WINDOW *close = find_close_season();
    if (!close) {
        QV_SHORT_DATE date;
        date.set_date(20, 4, static_cast<uint16_t>(season_year + 1), 0);
        return date;
    }
    // A close season inside one calendar year ends a season that began the year before.
    const uint16_t base =
        close->start_day < close->end_day ? static_cast<uint16_t>(season_year + 1) : season_year;
    return get_calendar_year_start(base).add_days(static_cast<int16_t>(close->start_day - 1));
}

// Worked out at the first call and kept, with 255 meaning not yet known. The fifteenth day after
// the start decides, so a close season that begins on the last days of month 4 counts as month 5,
// which is also the answer without a close season.
uint8_t TRANSFER_RULES::get_close_season_month()
{
    if (close_season_month != 255)
        return close_season_month;
    const TRANSFER_WINDOW *close = find_close_season();
    close_season_month =
        close ? static_cast<uint8_t>(day_to_date(static_cast<int16_t>(close->start_day + 15)).get_month())
              : 5;
    return close_season_month;
}

namespace {

// Work permits are decided by the EU test in the nations of this continent.
constexpr int32_t eu_continent_id = 3;
// The division level of a buying team's side without a team, and of a team without a
// competition.
constexpr int32_t level_without_team = 10;
// Level 0 is the top and larger numbers lie lower, so a window with a last level of 3 is closed to
// a team without a competition and to a missing team alike.
constexpr int32_t level_without_comp = 100;

QV_DATE today()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

// The date plus a count of days that may pass the 16-bit range of one step.
QV_DATE add_long_days(QV_DATE date, int64_t days)
{
    // 40,000 days go as one step of 32,767 and one of 7,233. A count of zero or less returns the
    // date as it came.
    while (days > 0) {
        const int16_t step = static_cast<int16_t>(days > INT16_MAX ? INT16_MAX : days);
        date = date.add_days(step);
        days -= step;
    }
    return date;
}

// A team that is no TEAM, or a TEAM without a division, has no competition; find_limit then
// considers just the rules for any competition.
const COMP *team_comp(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

int32_t team_level(const TEAM_BASE *team)
{
    const COMP *comp = team_comp(team);
    return comp ? comp->get_league_level() : level_without_comp;
}

CLUB *team_club(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

const COMP *parent_of(const COMP *comp)
{
    const auto *actual = dynamic_cast<const ACTUAL_COMP *>(comp);
    return actual ? actual->get_parent() : nullptr;
}

int32_t comp_id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : any_comp;
}

// The id a rule keeps: a competition the world does not hold gives a rule for any.
int32_t rule_comp_id(int32_t comp_id)
{
    return comp_id != any_comp && find_comp_by_id(comp_id) ? comp_id : any_comp;
}

bool is_player(const PERSON *person)
{
    return dynamic_cast<const PLAYER *>(person) != nullptr;
}

int32_t player_not_eu_at_club(PLAYER *player, const CLUB *club)
{
    return player_not_local_in_club_nation(player, club);
}

bool counts_not_eu(PLAYER *player, const CLUB *club)
{
    return player_not_eu_at_club(player, club) != 0;
}

bool counts_on_loan(PLAYER *player, const CLUB *club)
{
    return player_on_loan_at_club(player, club) != 0;
}

bool counts_foreign(PLAYER *player, const CLUB *club)
{
    return player->is_foreign_to_nation(club->get_nation(), true);
}

bool counts_discovery(PLAYER *player, const CLUB *club)
{
    return player->is_eligible_under_rule(squad_rule_kinds::discovery_players, nullptr, 0) != 0;
}

int32_t count_club(const CLUB *club, bool (*test)(PLAYER *player, const CLUB *club))
{
    return club ? club->count_players_matching(test) : 0;
}

void write_restriction(SQUAD_SELECTION_RULE *restriction, uint8_t kind, int32_t limit)
{
    if (!restriction)
        return;
    restriction->kind = kind;
    restriction->direction = SQUAD_SELECTION_RULE::at_most;
    restriction->limit = limit;
}

// current_values runs in step with the restrictions, entry by entry, so a value is added just when
// the rule was taken; otherwise later values would stand beside the wrong rule.
void add_restriction(TRANSFER_OFFER_INFO &info, uint8_t kind, int32_t limit, int32_t current)
{
    if (info.restrictions.add_rule(kind, limit, SQUAD_SELECTION_RULE::at_most))
        info.current_values.add(current);
}

// The loan contract under which the player is away at another club, when he is.
const CONTRACT *away_on_loan(const PERSON *person)
{
    // Asked of every player the market weighs a move for: a player of the world answers
    // through his own getter.
    const PLAYER *player = PERSON::as_player(const_cast<PERSON *>(person));
    if (!player || !player->get_club_team() || !player->is_on_loan())
        return nullptr;
    const CONTRACT *contract = player->get_latest_loan_or_trial_contract();
    const auto *loan = dynamic_cast<const LOAN_CONTRACT *>(contract);
    // A loan marked from_starting_loan does not hold the player back, so its end date is not used
    // as the day he becomes free.
    if (!loan || (loan->loan_setting & LOAN_CONTRACT::from_starting_loan))
        return nullptr;
    return contract;
}

} // namespace

// Counted from the start of the template year and, unlike a window's days, not brought into the
// cycle: a date in the following year keeps its larger count. The template year has to be set
// before.
void TRANSFER_DRAFT_RULE::set_first_day(int32_t weekday, int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, weekday);
    first_day = static_cast<int16_t>(date.get_days_since(TRANSFER_RULES::day_to_date(0)));
}

void TRANSFER_DRAFT_RULE::set_second_day(int32_t weekday, int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, weekday);
    second_day = static_cast<int16_t>(date.get_days_since(TRANSFER_RULES::day_to_date(0)));
}

// unpack reads the fields in this same order and width; a change here has to be made there too, or
// existing data is misread.
bool TRANSFER_DRAFT_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_long(comp_id) && stream.write_unsigned_short(first_value) &&
           stream.write_short(first_day) && stream.write_unsigned_short(second_value) &&
           stream.write_short(second_day) && stream.write_char(first_byte) && stream.write_char(second_byte);
}

bool TRANSFER_DRAFT_RULE::unpack(DATA_STREAM &stream)
{
    return stream.read_long(comp_id) && stream.read_short(first_value) && stream.read_short(first_day) &&
           stream.read_short(second_value) && stream.read_short(second_day) && stream.read_char(first_byte) &&
           stream.read_char(second_byte);
}

// find_loan_length_rule takes the first match in list order, so a rule for class 1, which fits
// everyone, hides the rules added after it.
void TRANSFER_RULES::add_loan_length_rule(uint16_t lengths, uint8_t player_class)
{
    auto *rule = new LOAN_RULE;
    rule->kind = loan_rule_kinds::lengths;
    rule->value = player_class;
    rule->lengths = lengths;
    if (loan_rules.add(rule) < 0)
        delete rule;
}

void TRANSFER_RULES::add_same_division_loan_ban(uint8_t flag, int32_t comp_id)
{
    auto *rule = new LOAN_RULE;
    rule->kind = loan_rule_kinds::same_division_ban;
    rule->value = flag;
    rule->comp_id = rule_comp_id(comp_id);
    if (loan_rules.add(rule) < 0)
        delete rule;
}

void TRANSFER_RULES::add_loan_limit(uint8_t limit_kind, uint8_t limit, int32_t comp_id)
{
    auto *rule = new LOAN_RULE;
    rule->kind = loan_rule_kinds::limit;
    rule->value = limit_kind;
    rule->limit = limit;
    rule->comp_id = rule_comp_id(comp_id);
    if (loan_rules.add(rule) < 0)
        delete rule;
}

void TRANSFER_RULES::add_transfer_limit(uint8_t type, uint8_t limit, int32_t comp_id)
{
    auto *rule = new TRANSFER_RULE;
    rule->type = type;
    rule->limit = limit;
    rule->comp_id = rule_comp_id(comp_id);
    if (transfer_limits.add(rule) < 0)
        delete rule;
}

// The key picks the rule. A delay of 0 puts the decision 14 days ahead and 1 puts it 30 ahead. The
// rule added first has a special part: rate_transfer measures players by it.
void TRANSFER_RULES::add_work_permit_rule(uint8_t key, uint8_t delay, uint8_t measure, int32_t threshold,
                                          int32_t extra)
{
    auto *rule = new WORK_PERMIT_RULES{key, delay, measure, threshold, extra};
    if (work_permit_rules.add(rule) < 0)
        delete rule;
}

void TRANSFER_RULES::add_draft(const TRANSFER_DRAFT_RULE &draft)
{
    auto *rule = new TRANSFER_DRAFT_RULE(draft);
    if (drafts.add(rule) < 0)
        delete rule;
}

bool TRANSFER_RULES::window_applies(const TRANSFER_WINDOW &window, const TEAM_BASE *team,
                                    const PERSON *person) const
{
    // The level is asked only of a window that limits it or of the kinds that read it.
    const bool limited = window.first_level != 255 || window.last_level != 255;
    const bool by_level = window.window_kind == window_kinds::from_abroad_or_upward ||
                          window.window_kind == window_kinds::from_abroad_to_top;
    const int32_t level = (limited || by_level) && team ? team_level(team) : level_without_team;
    // With a first level of 1 and a last of 2, levels 1 and 2 pass while 0 and 3 do not. 255
    // switches off the bound on its side.
    if (window.first_level != 255 && level < window.first_level)
        return false;
    if (window.last_level != 255 && level > window.last_level)
        return false;
    // Only the kinds for moves from abroad ask where the player comes from.
    const TEAM_BASE *selling = nullptr;
    const auto from_abroad = [&] {
        // Besides answering, this sets selling, which the upward case below reads; a false answer
        // means that selling is not null. A person without a club counts as coming from abroad.
        selling = person ? person->get_club_team() : nullptr;
        return !selling || selling->get_nation() != (team ? team->get_nation() : nullptr);
    };
    switch (window.window_kind) {
    case window_kinds::general:
    case window_kinds::any_move:
        return true;
    case window_kinds::from_abroad_or_upward:
        // Upward means to a smaller level number: within one nation, a buyer at level 0 may take
        // from level 1, but a buyer at level 1 may not take from level 1 or 0.
        return from_abroad() || level < team_level(selling);
    case window_kinds::from_abroad_to_top:
        return from_abroad() && level == 0;
    default:
        return false;
    }
}

// Starts from the given date or today, pushes it past a loan that is still running, then looks for
// a fitting window. An open one returns that day at once; otherwise the nearest opening is sought.
// The reason tells what caused the wait: 0 nothing, 4 the loan, 1 the windows, 2 the loan and the
// windows.
QV_DATE TRANSFER_RULES::get_next_transfer_date(const TEAM_BASE *team, const PERSON *person,
                                               const QV_DATE *from, uint8_t *reason) const
{
    const QV_DATE start = from ? *from : today();
    uint8_t why = 0;
    QV_DATE candidate = start;
    // A player away on loan can join a third club only once the loan is over.
    if (const CONTRACT *loan = away_on_loan(person);
        loan && team && team->get_club() != loan->get_employer()) {
        const QV_SHORT_DATE free_day = loan->get_end_date().add_days(1);
        if (candidate.get_days_since(free_day) < 0) {
            candidate.assign_short_date(free_day);
            why = 4;
        }
    }
    int32_t counted = 0;
    int32_t best = -1;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const TRANSFER_WINDOW *window = windows.get(i);
        if (!window || window->window_kind == window_kinds::close_season)
            continue;
        // Counted before the window is tested, so that rules with no transfer window, where a move
        // may happen any day, can be told from rules whose windows turn this move down.
        ++counted;
        if (!window_applies(*window, team, person))
            continue;
        QV_SHORT_DATE first, last;
        if (window->find_dates(candidate, first, last)) {
            if (reason)
                *reason = why;
            return candidate;
        }
        // Measured from the candidate, not from today, so the wait for the window comes on top of
        // the wait for the loan.
        const int32_t distance = first.get_days_since(candidate);
        if (distance > 0 && (best < 0 || distance < best))
            best = distance;
    }
    if (reason)
        *reason = best >= 0 ? (why == 4 ? 2 : 1) : why;
    if (counted == 0)
        return candidate;
    if (best < 0)
        return today();
    return add_long_days(candidate, best);
}

// The first open window in list order gives the end. Without an open window the answer is 30 days
// from now.
QV_DATE TRANSFER_RULES::get_open_window_end(const TEAM_BASE *team, const PERSON *person) const
{
    const QV_DATE now = today();
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const TRANSFER_WINDOW *window = windows.get(i);
        QV_SHORT_DATE first, last;
        if (window && window_applies(*window, team, person) && window->find_dates(now, first, last))
            return add_long_days(now, last.get_days_since(now));
    }
    return now.add_days(30);
}

QV_DATE TRANSFER_RULES::get_next_close_season_date(const TEAM_BASE *team, bool chain, const PERSON *person,
                                                   bool flag) const
{
    const QV_DATE now = today();
    bool found = false;
    QV_DATE soonest;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        const TRANSFER_WINDOW *window = windows.get(i);
        if (!window || window->window_kind != window_kinds::close_season)
            continue;
        // The close season that began today, else the next one to begin.
        QV_SHORT_DATE first = now, last = now;
        // A close season that began before today is already running, so the search goes on from
        // the day after its last day. If it runs from the 1st to the 30th and today is the 10th,
        // the second call gives the following one; one that begins today is kept.
        if (window->find_dates(now, first, last) && first.is_before(now))
            window->find_dates(last.add_days(1), first, last);
        if (first.is_before(now))
            continue;
        const QV_DATE begins = add_long_days(now, first.get_days_since(now));
        if (!found || begins.get_days_since(soonest) < 0)
            soonest = begins;
        found = true;
    }
    if (!found)
        return now;
    // Both switches are needed to go on from the close season to the first day the team may sign.
    // fill_offer_info sets them for the buyer; for the seller it clears flag and gets the bare
    // start of the close season.
    if (chain && flag)
        return get_next_transfer_date(team, person, &soonest, nullptr);
    return soonest;
}

bool TRANSFER_RULES::has_general_window() const
{
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        if (windows.get(i) && windows.get(i)->window_kind == window_kinds::general)
            return true;
    }
    return false;
}

// Class 1 takes everyone, even a null person. Classes 2 and 3 divide people without overlap: under
// rules for 2024 a player of 23 is in class 2 until the end of 2024 and in class 3 from 2025 on,
// while a player of 24 is in class 3 throughout.
bool TRANSFER_RULES::player_in_loan_class(const PERSON *person, uint8_t player_class) const
{
    if (player_class == 1)
        return true;
    if (!person || (player_class != 2 && player_class != 3))
        return false;
    const QV_DATE now = today();
    const bool season_over = now.get_year() > year;
    const int32_t age = person->get_age(nullptr);
    if (player_class == 2)
        return !season_over && age < 24;
    return season_over || age > 23;
}

const LOAN_RULE *TRANSFER_RULES::find_loan_length_rule(const PERSON *person) const
{
    for (int32_t i = 0; i < loan_rules.get_count(); ++i) {
        const LOAN_RULE *rule = loan_rules.get(i);
        if (rule && rule->kind == loan_rule_kinds::lengths && player_in_loan_class(person, rule->value))
            return rule;
    }
    return nullptr;
}

// The 7 used without a rule is repeated in fill_offer_info; the two have to stay equal.
uint16_t TRANSFER_RULES::get_loan_lengths(const PERSON *person) const
{
    const LOAN_RULE *rule = find_loan_length_rule(person);
    return rule ? rule->lengths : 7;
}

void TRANSFER_RULES::get_loan_length_message(uint8_t player_class, RAW_STRING &output)
{
    if (player_class == 1)
        output.translate("Any loan deal for this player must be till the end of the season.", 0);
    else if (player_class == 2)
        output.translate("Any loan deal for this young player must be till the end of the season.", 0);
    else if (player_class == 3)
        output.translate("Any loan deal for this player must be a maximum of 3 months.", 0);
}

// Two passes, so that a rule naming the team's competition or its parent wins over one for any
// competition, wherever they stand in the list. Between the competition and its parent the list
// order decides.
const TRANSFER_RULE *TRANSFER_RULES::find_limit(uint8_t type, const COMP *comp) const
{
    const int32_t own = comp_id_of(comp);
    const COMP *parent = parent_of(comp);
    const int32_t parent_id = parent ? parent->get_unique_id() : any_comp;
    for (int32_t i = 0; comp && i < transfer_limits.get_count(); ++i) {
        const TRANSFER_RULE *rule = transfer_limits.get(i);
        // The any_comp test is needed because a competition without a parent leaves parent_id at
        // any_comp, and a general rule would then match here already, ahead of a specific one
        // further on.
        if (rule && rule->type == type && rule->comp_id != any_comp &&
            (rule->comp_id == own || rule->comp_id == parent_id))
            return rule;
    }
    for (int32_t i = 0; i < transfer_limits.get_count(); ++i) {
        const TRANSFER_RULE *rule = transfer_limits.get(i);
        if (rule && rule->type == type && rule->comp_id == any_comp)
            return rule;
    }
    return nullptr;
}

const TRANSFER_RULE *TRANSFER_RULES::find_non_eu_limit(const COMP *comp) const
{
    return find_limit(transfer_limit_types::non_eu_players, comp);
}

const TRANSFER_RULE *TRANSFER_RULES::find_foreign_limit(const COMP *comp) const
{
    return find_limit(transfer_limit_types::foreign_players, comp);
}

const TRANSFER_RULE *TRANSFER_RULES::find_contract_clause_rule() const
{
    for (int32_t i = 0; i < transfer_limits.get_count(); ++i) {
        const TRANSFER_RULE *rule = transfer_limits.get(i);
        if (rule && rule->type == transfer_limit_types::contract_clause)
            return rule;
    }
    return nullptr;
}

// Unlike find_limit, this looks at neither the parent nor, for a named competition, the rules for
// any: the id has to match exactly. A null competition asks for the rule for any.
const LOAN_RULE *TRANSFER_RULES::find_loan_limit(uint8_t limit_kind, const COMP *comp) const
{
    for (int32_t i = 0; i < loan_rules.get_count(); ++i) {
        const LOAN_RULE *rule = loan_rules.get(i);
        if (rule && rule->kind == loan_rule_kinds::limit && rule->value == limit_kind &&
            rule->comp_id == comp_id_of(comp))
            return rule;
    }
    return nullptr;
}

const LOAN_RULE *TRANSFER_RULES::find_same_division_ban(const COMP *comp) const
{
    for (int32_t i = 0; comp && i < loan_rules.get_count(); ++i) {
        const LOAN_RULE *rule = loan_rules.get(i);
        if (rule && rule->kind == loan_rule_kinds::same_division_ban && rule->value == 1 &&
            rule->comp_id == comp->get_unique_id())
            return rule;
    }
    return nullptr;
}

// Runs the checks in a fixed order and stops at the first that fails, so the restriction describes
// that one. The squad limits are asked just for the buying side. A closed window returns 1 as
// well, but writes no restriction. refusal is set on failure and otherwise left alone.
int32_t TRANSFER_RULES::check_offer(const TRANSFER_OFFER &offer, const TEAM_BASE *team, uint8_t &refusal,
                                    SQUAD_SELECTION_RULE &restriction) const
{
    int32_t result = 0;
    if (team && team == offer.get_buying_team()) {
        result = check_discovery_limits(team, &restriction);
        if (result == 0)
            result = check_foreign_limits(&offer, team, nullptr, &restriction);
    }
    if (result == 0 && offer.get_kind() == offer_kinds::loan)
        result = check_loan_limits(offer.get_buying_team(), team, offer.get_person(), &restriction);
    if (result == 0 && !is_window_open_for(offer, team))
        result = 1;
    if (result != 0)
        refusal = transfer_limit_refusal;
    return result;
}

bool TRANSFER_RULES::is_window_open_for(const TRANSFER_OFFER &offer, const TEAM_BASE *team) const
{
    // Only a deal whose day the windows set waits for them; the moves into the team are
    // the person's for the buyer and those of the players given in exchange for the other.
    if (!team || offer.get_transfer_date_type() != transfer_date_types::next_available)
        return true;
    const QV_DATE now = today();
    const auto open = [&](const PERSON *person) {
        return !person || get_next_transfer_date(team, person, &now, nullptr).get_days_since(now) <= 0;
    };
    if (team == offer.get_buying_team())
        return open(offer.get_person());
    for (int32_t i = 0; i < offer.get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer.get_exchange(i); exchange && !open(exchange->person))
            return false;
    return true;
}

// The signing under consideration is added to both counts: with a limit of 2, a count of one lets
// it through and a count of two refuses it. The result is 2 for the season's signings and 1 for
// the places in the squad.
int32_t TRANSFER_RULES::check_discovery_limits(const TEAM_BASE *team, SQUAD_SELECTION_RULE *restriction) const
{
    const CLUB *club = team_club(team);
    const COMP *comp = team_comp(team);
    if (const TRANSFER_RULE *rule = find_limit(transfer_limit_types::discovery_signings, comp)) {
        const int32_t signed_up =
            club ? club->get_season_count(transfer_info_kinds::discovery_players_in_season) : 0;
        if (signed_up + 1 > rule->limit) {
            write_restriction(restriction, squad_rule_kinds::discovery_signings, rule->limit);
            return 2;
        }
    }
    if (const TRANSFER_RULE *rule = find_limit(transfer_limit_types::discovery_players, comp)) {
        if (count_club(club, counts_discovery) + 1 > rule->limit) {
            write_restriction(restriction, squad_rule_kinds::discovery_players, rule->limit);
            return 1;
        }
    }
    return 0;
}

int32_t TRANSFER_RULES::check_foreign_limits(const TRANSFER_OFFER *offer, const TEAM_BASE *team,
                                             const PERSON *person, SQUAD_SELECTION_RULE *restriction) const
{
    // Past this test the offer's person, or the person asked about, is a player and so not null;
    // the loops below read the incoming entries without checking them.
    if ((offer && !is_player(offer->get_person())) || (!offer && !is_player(person)) || !team)
        return 0;
    // The players coming in: the offer's player for the buying side, the players given
    // in exchange for the selling side, or the person asked about.
    const PERSON *incoming[128] = {};
    int32_t count = 0;
    if (!offer) {
        incoming[count++] = person;
    } else if (offer->get_buying_team() == team) {
        incoming[count++] = offer->get_person();
    } else {
        for (int32_t i = 0; i < offer->get_exchange_count() && count < 128; ++i)
            if (const EXCHANGED_PERSON *exchanged = offer->get_exchange(i))
                if (exchanged->person)
                    incoming[count++] = exchanged->person;
    }
    const NATION *nation = team->get_nation();
    const CLUB *club = team_club(team);
    const COMP *comp = team_comp(team);
    if (const TRANSFER_RULE *rule = find_non_eu_limit(comp)) {
        int32_t arriving = 0;
        for (int32_t i = 0; i < count; ++i)
            arriving += incoming[i]->counts_as_local_in(nation) ? 0 : 1;
        // A squad already over its limit may still take a player who does not count towards it.
        // With a limit of 3 and 3 in the squad, one who does count makes 4 and is refused.
        if (arriving > 0 && arriving + count_club(club, counts_not_eu) > rule->limit) {
            write_restriction(restriction, squad_rule_kinds::non_eu_in_squad, rule->limit);
            return 1;
        }
    }
    if (const TRANSFER_RULE *rule = find_foreign_limit(comp)) {
        int32_t arriving = 0;
        for (int32_t i = 0; i < count; ++i)
            arriving += incoming[i]->is_foreign_to_nation(nation, true) ? 1 : 0;
        if (arriving > 0 && arriving + count_club(club, counts_foreign) > rule->limit) {
            write_restriction(restriction, squad_rule_kinds::foreign_in_squad, rule->limit);
            return 1;
        }
    }
    return 0;
}

// A team that is not the one receiving the loan is under no limit here. rate_loan passes its team
// for both sides to get past this test.
int32_t TRANSFER_RULES::check_loan_limits(const TEAM_BASE *buying_team, const TEAM_BASE *team,
                                          const PERSON *person, SQUAD_SELECTION_RULE *restriction) const
{
    if (!team || buying_team != team)
        return 0;
    const CLUB *club = team_club(team);
    if (const LOAN_RULE *rule = find_loan_limit(loan_rule_kinds::season_signings, nullptr)) {
        const int32_t taken = club ? club->get_season_count(transfer_info_kinds::loans_in_season) : 0;
        // The count does not include the new loan, hence the equal sign: with a limit of 4, a
        // fifth loan is refused.
        if (taken >= rule->limit) {
            write_restriction(restriction, squad_rule_kinds::loan_signings, rule->limit);
            return 2;
        }
    }
    const COMP *comp = team_comp(team);
    // Without a competition the search is skipped, because find_loan_limit would read null as a
    // request for the general rule.
    if (const LOAN_RULE *rule = comp ? find_loan_limit(loan_rule_kinds::players_on_loan, comp) : nullptr) {
        if (count_club(club, counts_on_loan) >= rule->limit) {
            write_restriction(restriction, squad_rule_kinds::loan_players, rule->limit);
            return 2;
        }
    }
    const TEAM_BASE *lender = person ? person->get_club_team() : nullptr;
    if (comp && lender && team_comp(lender) == comp && find_same_division_ban(comp)) {
        write_restriction(restriction, squad_rule_kinds::same_division_loans, 0);
        return 2;
    }
    return 0;
}

// Loans are counted just where the rule that check_loan_limits reads exists; elsewhere the season
// count is not raised.
void TRANSFER_RULES::count_loan_signing(CLUB &club, const TRANSFER_OFFER *offer) const
{
    if (find_loan_limit(loan_rule_kinds::season_signings, nullptr))
        club.raise_season_count(transfer_info_kinds::loans_in_season);
}

// The competition of the club's first team decides whether a limit applies; without one the
// signing is not counted.
void TRANSFER_RULES::count_discovery_signing(CLUB &club, const TRANSFER_OFFER &offer) const
{
    const TEAM_BASE *first = club.get_team_count() > 0 ? club.get_team(0) : nullptr;
    if (offer.is_discovery_signing() &&
        find_limit(transfer_limit_types::discovery_signings, team_comp(first)))
        club.raise_season_count(transfer_info_kinds::discovery_players_in_season);
}

// Puts the loan terms, the buyer's loan limits and the possible dates into the info. The
// restrictions and their current values are emptied together, which keeps them in step for
// add_restriction.
void TRANSFER_RULES::fill_offer_info(TRANSFER_OFFER_INFO &info, const TEAM_BASE *selling_team,
                                     const CLUB *selling_club) const
{
    const LOAN_RULE *lengths = find_loan_length_rule(info.person);
    info.loan_lengths = lengths ? lengths->lengths : 7;
    info.loan_class = lengths ? lengths->value : 0;
    info.restrictions.copy(SQUAD_SELECTION_RULES());
    info.current_values.clear(false, false);
    const TEAM_BASE *buyer = info.buying_team;
    const CLUB *club = team_club(buyer);
    const COMP *comp = team_comp(buyer);
    if (buyer) {
        // The competition's own loan limits show here, though the checks at signing look
        // only at those for every competition.
        if (const LOAN_RULE *rule = find_loan_limit(loan_rule_kinds::season_signings, comp))
            add_restriction(info, squad_rule_kinds::loan_signings, rule->limit,
                            club ? club->get_season_count(transfer_info_kinds::loans_in_season) : 0);
        if (const LOAN_RULE *rule = find_loan_limit(loan_rule_kinds::players_on_loan, comp))
            add_restriction(info, squad_rule_kinds::loan_players, rule->limit,
                            count_club(club, counts_on_loan));
        if (comp && selling_team && team_comp(selling_team) == comp && find_same_division_ban(comp))
            add_restriction(info, squad_rule_kinds::same_division_loans, 0, 0);
    }
    const QV_DATE now = today();
    info.transfer_date = get_next_transfer_date(buyer, info.person, &now, &info.date_reason);
    info.date_when = info.transfer_date.get_value() == now.get_value() ? 1 : 2;
    info.date_flags = 0;
    if (find_close_season()) {
        info.close_season_transfer_date = get_next_close_season_date(buyer, true, info.person, true);
        info.date_flags |= TRANSFER_OFFER_INFO::after_close_season;
        if (selling_team && selling_club) {
            info.selling_close_season_date =
                get_next_close_season_date(selling_team, true, info.person, false);
            info.date_flags |= TRANSFER_OFFER_INFO::selling_close_season;
        }
    }
    const auto *running = dynamic_cast<const ACTUAL_COMP *>(comp);
    info.in_running_lower_league = running && running->is_active(true) && running->get_league_level() > 0;
}

// Begins from empty lists too, so the loan limits put there by fill_offer_info do not survive this
// call. Each limit added goes in with its current count; nothing is refused here.
void TRANSFER_RULES::fill_offer_restrictions(TRANSFER_OFFER_INFO &info)
{
    info.restrictions.copy(SQUAD_SELECTION_RULES());
    info.current_values.clear(false, false);
    info.close_season_month = get_close_season_month();
    const int32_t a = info.close_season_month;
    const int32_t c = today().get_month();
    // Months are compared around the year. With a close season in month 5, month 3 gives (5 - 3 +
    // 12) % 12 = 2 and is ahead, as is month 5 itself; month 7 gives 10, then 2 the other way, and
    // is behind; month 10 gives 7 and 5 and is far.
    if ((a - c + 12) % 12 < 3)
        info.period_code = TRANSFER_OFFER_INFO::close_season_ahead;
    else if ((c - a + 12) % 12 < 3)
        info.period_code = TRANSFER_OFFER_INFO::close_season_behind;
    else
        info.period_code = TRANSFER_OFFER_INFO::close_season_far;
    const TEAM_BASE *buyer = info.buying_team;
    const CLUB *club = team_club(buyer);
    const COMP *comp = team_comp(buyer);
    const TEAM_BASE *seller = info.person ? info.person->get_club_team() : nullptr;
    // A player already at the buying club is no new signing, so the discovery limits are left out
    // for him.
    if (seller != buyer) {
        if (const TRANSFER_RULE *rule = find_limit(transfer_limit_types::discovery_signings, comp))
            add_restriction(info, squad_rule_kinds::discovery_signings, rule->limit,
                            club ? club->get_season_count(transfer_info_kinds::discovery_players_in_season)
                                 : 0);
        if (const TRANSFER_RULE *rule = find_limit(transfer_limit_types::discovery_players, comp))
            add_restriction(info, squad_rule_kinds::discovery_players, rule->limit,
                            count_club(club, counts_discovery));
    }
    if (const TRANSFER_RULE *rule = find_non_eu_limit(comp))
        add_restriction(info, squad_rule_kinds::non_eu_in_squad, rule->limit,
                        count_club(club, counts_not_eu));
    if (const TRANSFER_RULE *rule = find_foreign_limit(comp))
        add_restriction(info, squad_rule_kinds::foreign_in_squad, rule->limit,
                        count_club(club, counts_foreign));
}

const NATION *TRANSFER_RULES::get_rules_nation() const
{
    return rule_group ? rule_group->get_nation() : nullptr;
}

// Without a nation or permit rules no permit is asked for. On the continent with id 3 a person who
// counts as local in the nation needs none; elsewhere the foreign-player test decides.
bool TRANSFER_RULES::needs_work_permit(const PERSON *person) const
{
    const NATION *nation = get_rules_nation();
    if (!person || !nation || work_permit_rules.get_count() == 0)
        return false;
    const CONTINENT *continent = nation->get_continent();
    if (continent && continent->get_unique_id() == eu_continent_id)
        return !person->counts_as_local_in(nation);
    return person->is_foreign_to_nation(nation, true);
}

const WORK_PERMIT_RULES *TRANSFER_RULES::find_work_permit_rule(uint8_t key) const
{
    for (int32_t i = 0; i < work_permit_rules.get_count(); ++i) {
        if (work_permit_rules.get(i) && work_permit_rules.get(i)->key == key)
            return work_permit_rules.get(i);
    }
    return nullptr;
}

bool TRANSFER_RULES::set_work_permit_decision(WORK_PERMIT_APPLICATION &application, uint8_t key) const
{
    const WORK_PERMIT_RULES *rule = find_work_permit_rule(key);
    if (!rule)
        return false;
    const QV_DATE now = today();
    QV_DATE decision = now.add_days(rule->delay == 0 ? 14 : rule->delay == 1 ? 30 : 0);
    decision.set_date_and_time(1100, decision.get_day_of_month(), decision.get_month(), decision.get_year(),
                               0);
    // A delay other than 0 or 1 adds no days, so the time set above may already have passed today;
    // the decision then moves to tomorrow and so lies after now.
    if (decision.get_value() <= now.get_value())
        decision = decision.add_days(1);
    application.decision_date = decision;
    application.key = rule->key;
    application.delay = rule->delay;
    application.measure = rule->measure;
    application.threshold = rule->threshold;
    application.extra = rule->extra;
    return true;
}

namespace {

// The measures a player is judged by: his recent international record, a flat yes, his
// value, the contract offer's value and the pending application's.
int32_t measured_value(const PERSON *person, uint8_t measure, bool &known)
{
    const auto *player = dynamic_cast<const PLAYER *>(person);
    known = true;
    if (measure == 0) {
        // No record keeps a player's call-ups over sixteen weeks: the measure is 0, known
        // for an actual player.
        known = dynamic_cast<const ACTUAL_PLAYER *>(player) != nullptr;
        return 0;
    }
    // known has to be tested beside the value: an unmeasured person gives 0 too, which would meet
    // a threshold of 0.
    if (measure == 2 && dynamic_cast<const ACTUAL_PLAYER *>(player))
        return player->get_value();
    known = false;
    return 0;
}

} // namespace

// Judges the player without an offer: measure 1 is met outright, whereas check_work_permit
// compares the offer's value for it. A key without a rule is not met.
bool TRANSFER_RULES::meets_work_permit_rule(const PERSON *person, uint8_t key) const
{
    const WORK_PERMIT_RULES *rule = find_work_permit_rule(key);
    if (!rule)
        return false;
    if (rule->measure == 1)
        return true;
    if (rule->measure != 0 && rule->measure != 2)
        return false;
    bool known = false;
    const int32_t value = measured_value(person, rule->measure, known);
    return known && value >= rule->threshold;
}

// True also covers the case where no permit is needed. Once one is needed, a key without a rule
// refuses.
bool TRANSFER_RULES::check_work_permit(const PERSON *person, const CONTRACT_OFFER *offer, uint8_t key) const
{
    if (!get_rules_nation() || work_permit_rules.get_count() == 0 || !needs_work_permit(person))
        return true;
    const WORK_PERMIT_RULES *rule = find_work_permit_rule(key);
    if (!rule)
        return false;
    switch (rule->measure) {
    case 0: {
        // A person who is not a real player is not measured by his record.
        bool known = false;
        const int32_t value = measured_value(person, 0, known);
        return !known || value >= rule->threshold;
    }
    case 2: {
        bool known = false;
        const int32_t value = measured_value(person, 2, known);
        return known && value >= rule->threshold;
    }
    case 1:
        return offer && offer->work_value >= rule->threshold;
    default:
        // The transfer market keeps no pending applications to measure.
        return false;
    }
}

// 80 is a move that needs no permit, 60 one where the player meets the permit rule, and 255 one
// that is ruled out. Reading rule 0 is possible because an empty rule list has already returned
// 80.
uint8_t TRANSFER_RULES::rate_transfer(const PERSON *person, const TEAM_BASE *team, int32_t value) const
{
    if (check_discovery_limits(team, nullptr) != 0 ||
        check_foreign_limits(nullptr, team, person, nullptr) != 0)
        return 255;
    if (!get_rules_nation() || work_permit_rules.get_count() == 0 || !needs_work_permit(person))
        return 80;
    // Measured against the first rule of the list.
    return meets_work_permit_rule(person, work_permit_rules.get(0)->key) ? 60 : 255;
}

// A player who would need a permit is rated 255 without being measured, so a loan never gets the
// 60 that a transfer can. The lender is read from the person, as the team stands for the borrowing
// side.
uint8_t TRANSFER_RULES::rate_loan(const PERSON *person, const TEAM_BASE *team) const
{
    if (check_loan_limits(team, team, person, nullptr) != 0 ||
        check_foreign_limits(nullptr, team, person, nullptr) != 0)
        return 255;
    if (!get_rules_nation() || work_permit_rules.get_count() == 0 || !needs_work_permit(person))
        return 80;
    return 255;
}
