/*
 * Holds the registration dates of a rule set, carries them out when their day comes and answers
 * whether a player may appear. Dates are stored as day offsets from a calendar start shared by all
 * sets, so the reference year has to be right before dates are added. The slot a set gets in the
 * shared registry is the number that marks player and club registrations. Filling comes first,
 * then apply_current_deadline_date, then process_deadline_day as days fire; is_player_eligible
 * reads the rule list and slot number these steps leave.
 */
#include "competitions/fixture_rules.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/comp_manager.h"
#include "competitions/rule_group.h"
#include "competitions/squad_manager.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "game/game.h"
#include "news/kinds/squad_selection_news.h"
#include "news/news.h"

namespace {

// A club's "B Team" and the oldest age it may field.
constexpr int32_t b_team_kind = 3;
constexpr int32_t b_team_oldest = 24;
// Players up to this age may play unregistered where the list allows it.
constexpr int32_t unregistered_youngest_barred = 22;
// An age limit from here on is no limit.
constexpr uint8_t no_age_limit_from = 40;

// The sets that register squads, by registration index; the rule groups own them.
STEP_ARRAY<FIXTURE_RULES *, int8_t, 10> registry;
// These two change together in set_registration_reference_year. Offsets already stored are not
// recomputed when they do.
uint16_t reference_year = 2000;
QV_SHORT_DATE reference_start = get_calendar_year_start(2000);

// An offset that a calendar fires lies from 0 to 719 days after a calendar start.
constexpr int32_t calendar_days = 720;

QV_SHORT_DATE current_day()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// A date before the reference start gives a negative offset, which last_occurrence refuses.
int16_t offset_of(int32_t weekday, int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, weekday);
    return static_cast<int16_t>(date.get_days_since(reference_start));
}

// The last day before today on which the squad manager's calendar fired the offset (on a
// day whose distance from its own year's or the year before's calendar start is the
// offset); false when it never fires.
bool last_occurrence(int32_t offset, const QV_SHORT_DATE &today, QV_SHORT_DATE &out)
{
    if (offset < 0 || offset >= calendar_days)
        return false;
    bool found = false;
    // An offset can reach almost two years on from its calendar start, so starts from two years
    // back are tried as well: offset 700 counted from there may have passed just weeks ago.
    for (int32_t back = 2; back >= 0; --back) {
        const uint16_t year = static_cast<uint16_t>(today.get_year() - back);
        const QV_SHORT_DATE day = get_calendar_year_start(year).add_days(static_cast<int16_t>(offset));
        if (day.get_year() != year && day.get_year() != year + 1)
            continue;
        if (day.get_days_since(today) >= 0)
            continue;
        if (!found || day.get_days_since(out) > 0)
            out = day;
        found = true;
    }
    return found;
}

// Each club whose running main competition plays under the set gets fresh totals.
void give_totals(CLUB &club)
{
    CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO info;
    info.calculate_totals(club);
    SQUAD_SELECTION_PLAYER_VALUES *values = nullptr;
    // info is local, so the club is handed its own copy; with no totals calculated it gets none,
    // stamped with the current date.
    if (const SQUAD_SELECTION_PLAYER_VALUES *made = info.get_total_values()) {
        values = new SQUAD_SELECTION_PLAYER_VALUES;
        values->copy(*made);
    }
    const DATABASE *database = get_database();
    club.set_squad_selection_totals(values, database ? database->get_current_date() : QV_DATE());
}

} // namespace

SQUAD_SELECTION_DEADLINE_DATE::~SQUAD_SELECTION_DEADLINE_DATE()
{
    delete rule_list;
}

FIXTURE_RULES::~FIXTURE_RULES()
{
    // The slot is blanked, not removed, so the indexes of later sets do not shift. The comparison
    // keeps a set from emptying a slot that another set has taken since the registry was cleared.
    if (registration_index != 255 && get_registration(registration_index) == this)
        registry.set(nullptr, registration_index, false);
    delete rule_list;
}

FIXTURE_RULES *FIXTURE_RULES::get_registration(int32_t registration_index)
{
    return registration_index >= 0 && registration_index < registry.get_count() ? registry.get(registration_index)
                                                                               : nullptr;
}

void FIXTURE_RULES::clear_registry()
{
    // Living sets keep their registration_index, and add_deadline_date registers a set only while
    // that is 255, so they do not come back on their own.
    registry.clear(false, true);
}

void FIXTURE_RULES::set_registration_reference_year(uint16_t year)
{
    reference_year = year;
    reference_start = get_calendar_year_start(year);
}

uint16_t FIXTURE_RULES::get_registration_reference_year()
{
    return reference_year;
}

bool FIXTURE_RULES::add_deadline_date(uint8_t places, int8_t changes, int32_t weekday, int32_t day, int32_t month,
                                      uint16_t year, uint8_t date_flags, SQUAD_SELECTION_RULES *rules)
{
    auto *date = new SQUAD_SELECTION_DEADLINE_DATE;
    date->places = places;
    date->changes = changes;
    date->flags = date_flags;
    // The date owns the rules from here on, also when the array refuses it: deleting the date
    // frees them, so the caller must not use them after a false return.
    date->rule_list = rules;
    date->day_offset = offset_of(weekday, day, month, year);
    const int32_t before = deadline_dates.get_count();
    deadline_dates.add(date);
    if (deadline_dates.get_count() == before) {
        delete date;
        return false;
    }
    if (registration_index == 255) {
        const int32_t next = registry.get_count();
        registry.add(this);
        // The index is set only if the registry took the set; otherwise it stays 255 and
        // is_player_eligible asks for no registration.
        if (registry.get_count() > next)
            registration_index = static_cast<uint8_t>(next);
    }
    return true;
}

void FIXTURE_RULES::add_registration_range(uint8_t value, int32_t start_weekday, int32_t start_day,
                                           int32_t start_month, uint16_t start_year, int32_t end_weekday,
                                           int32_t end_day, int32_t end_month, uint16_t end_year)
{
    REGISTRATION_DATE_RANGE range;
    range.value = value;
    range.start_offset = offset_of(start_weekday, start_day, start_month, start_year);
    range.end_offset = offset_of(end_weekday, end_day, end_month, end_year);
    ranges.add(range);
}

// take_rules_of copies a date's rules, so deleting the dates leaves the rules in force intact.
void FIXTURE_RULES::clear_for_refill()
{
    deadline_dates.clear(true, false);
    ranges.clear(false, false);
}

void FIXTURE_RULES::apply_current_deadline_date()
{
    // Without a world there is no today to place the dates against.
    if (!get_database())
        return;
    const QV_SHORT_DATE today = current_day();
    // The shared reference year stays at today's year afterwards, so a set filled later counts
    // from it unless the year is set again first.
    set_registration_reference_year(today.get_year());
    const SQUAD_SELECTION_DEADLINE_DATE *current = nullptr;
    QV_SHORT_DATE current_day_seen;
    for (int32_t i = 0; i < deadline_dates.get_count(); ++i) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = deadline_dates.get(i);
        QV_SHORT_DATE day;
        if (!(date->flags & SQUAD_SELECTION_DEADLINE_DATE::rules_take_over) ||
            !last_occurrence(date->day_offset, today, day))
            continue;
        // Of the dates whose rules take over, the one that fired last wins; on the same day it is
        // the one added first.
        if (!current || day.get_days_since(current_day_seen) > 0) {
            current = date;
            current_day_seen = day;
        }
    }
    // A set whose dates never come round on the calendar takes the latest of them.
    for (int32_t i = 0; !current && i < deadline_dates.get_count(); ++i) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = deadline_dates.get(i);
        if (!(date->flags & SQUAD_SELECTION_DEADLINE_DATE::rules_take_over))
            continue;
        // Earlier entries lack the flag, so comparing with later ones is enough. Offsets 730 and
        // 800 both lie outside the calendar; of these 800 is taken.
        const SQUAD_SELECTION_DEADLINE_DATE *latest = date;
        for (int32_t j = i + 1; j < deadline_dates.get_count(); ++j) {
            const SQUAD_SELECTION_DEADLINE_DATE *other = deadline_dates.get(j);
            if ((other->flags & SQUAD_SELECTION_DEADLINE_DATE::rules_take_over) &&
                other->day_offset > latest->day_offset)
                latest = other;
        }
        current = latest;
    }
    if (current) {
        take_rules_of(*current);
        totals = (current->flags & SQUAD_SELECTION_DEADLINE_DATE::keep_totals) ? 1 : 0;
    }
    if (!keeps_totals() || !rule_list)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const auto *comp = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_main_comp()) : nullptr;
        if (comp && comp->is_active(true) && comp->get_fixture_rules(-1) == this)
            give_totals(*club);
    }
}

void FIXTURE_RULES::take_rules_of(const SQUAD_SELECTION_DEADLINE_DATE &date)
{
    if (!date.rule_list) {
        set_rule_list(nullptr);
        return;
    }
    // The list is copied because both the date and the set delete their own; sharing one pointer
    // would free it twice.
    if (!rule_list)
        rule_list = new SQUAD_SELECTION_RULES;
    rule_list->copy(*date.rule_list);
}

// Dates sharing an offset are applied in the order they were added, so the last one with
// rules_take_over decides the rules. The position goes along because the group looks up the teams
// by it.
void FIXTURE_RULES::process_deadline_day(int32_t day_offset, RULE_GROUP *group)
{
    for (int32_t i = 0; i < deadline_dates.get_count(); ++i) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = deadline_dates.get(i);
        if (date && date->day_offset == day_offset)
            apply_deadline_date(i, *date, group);
    }
}

void FIXTURE_RULES::apply_deadline_date(int32_t position, const SQUAD_SELECTION_DEADLINE_DATE &date,
                                        RULE_GROUP *group)
{
    const int8_t number = static_cast<int8_t>(registration_index);
    const DATABASE *database = get_database();
    // Clearing comes before the clubs below get their links; the other way round it would wipe the
    // new ones. It runs over all players and clubs, not just those named for the date.
    if (date.flags & SQUAD_SELECTION_DEADLINE_DATE::clear_first) {
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        for (int32_t i = 0; persons && i < persons->get_count(); ++i)
            if (auto *player = dynamic_cast<PLAYER *>(persons->get_record(i)))
                player->remove_registration_links(nullptr, number, -1);
        const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
        for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
            if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
                club->remove_numbered_link(number);
    }
    if (date.flags & SQUAD_SELECTION_DEADLINE_DATE::rules_take_over)
        take_rules_of(date);
    totals = (date.flags & SQUAD_SELECTION_DEADLINE_DATE::keep_totals) ? 1 : 0;
    ARRAY<SQUAD_SELECTION_TEAM, int16_t> list;
    // By now the rules and the totals setting have taken effect, even when no team is named for
    // the date.
    if (!group || !group->get_squad_selection_teams(index, static_cast<uint8_t>(position), &list))
        return;
    const GAME *game = get_game();
    const bool in_progress = game && game->is_game_in_progress();
    SQUAD_MANAGER *squads = get_comp_manager() ? get_comp_manager()->get_squad_manager() : nullptr;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const SQUAD_SELECTION_TEAM entry = list.get(i);
        CLUB *club = entry.team ? entry.team->get_club() : nullptr;
        if (!club)
            continue;
        if (date.flags & SQUAD_SELECTION_DEADLINE_DATE::keep_totals)
            give_totals(*club);
        else
            club->remove_squad_selection_totals();
        if (date.flags & SQUAD_SELECTION_DEADLINE_DATE::totals_only)
            continue;
        club->add_numbered_link(number);
        // Outside a running game a date that releases players stops here: the club has its link
        // and totals, but no squad is registered and nobody is released.
        if (!in_progress && (date.flags & (SQUAD_SELECTION_DEADLINE_DATE::release_rest |
                                           SQUAD_SELECTION_DEADLINE_DATE::release_to_draft)))
            continue;
        if (entry.selection_code == 0)
            continue;
        // A human manager gets news instead of an automatic squad, and the club is passed over
        // even if the news could not be set up.
        if (HUMAN_NON_PLAYER *manager = PERSON::as_human_non_player(club->get_manager())) {
            SQUAD_SELECTION_NEWS news;
            if (news.setup(entry, date, *this))
                if (NEWS *process = get_news())
                    process->send_news_to_human(news, manager, NEWS::ordinary_importance);
            continue;
        }
        if (!squads)
            continue;
        // Registration has to come first, since the release goes by who is registered under the
        // number.
        squads->register_squad(club, date.places, date.changes, number, 0, date.rule_list);
        squads->release_unregistered_players(club, date.flags, number);
    }
}

void FIXTURE_RULES::set_rule_list(SQUAD_SELECTION_RULES *rules)
{
    // Passing the held list again must do nothing, or it would be deleted and then kept.
    if (rules == rule_list)
        return;
    delete rule_list;
    rule_list = rules;
}

bool FIXTURE_RULES::is_registered(const PLAYER *player, const TEAM_BASE *team) const
{
    RELATIONSHIP link;
    return player->find_relationship(team ? team->get_club() : nullptr, static_cast<int8_t>(registration_index), link);
}

// The checks run one by one and the first that fails decides. Without a competition the trial and
// age limit checks are skipped, while the B team and registration checks still apply.
bool FIXTURE_RULES::is_player_eligible(const PLAYER *player, const TEAM_BASE *team,
                                       const ACTUAL_COMP *comp) const
{
    if (!player)
        return false;
    const int32_t age = player->get_age(nullptr);
    if ((flags & no_trial_players) && comp && comp->get_type_code() != comp_types::under_21_and_friendly &&
        comp->get_type_code() != comp_types::friendly_tournament && player->is_on_trial())
        return false;
    if ((flags & b_team_age_limit) && team && team->get_kind() == b_team_kind && age > b_team_oldest)
        return false;
    const uint8_t options = rule_list ? rule_list->get_options() : 0;
    // Three things make registration unnecessary: no slot number, a list that needs none, or the
    // under 22 option with a player of 21 or less; at 22 he has to be registered.
    if (registration_index != 255 && !(options & SQUAD_SELECTION_RULES::no_registration_needed) &&
        !((options & SQUAD_SELECTION_RULES::under_22_play_unregistered) &&
          age < unregistered_youngest_barred) &&
        !is_registered(player, team))
        return false;
    if (comp) {
        const uint8_t limit = comp->get_age_limit();
        // A limit of 21 lets a player of 21 in and keeps one of 22 out. Limits from 40 count as
        // none, and a list with an over-age rule lifts the check altogether.
        if (limit < no_age_limit_from && !(rule_list && rule_list->has_over_age_rule()) && age > limit)
            return false;
    }
    return true;
}
