/*
 * Keeps the entries of a scouting list and the requests to have a person watched, and supplies the
 * comparators that order them. An entry is made from a person, given its estimates and stars by
 * set_values, and streamed field by field in a fixed order. The comparators share one frame,
 * ordered, which deals with empty slots, asks a small key function for the difference and breaks
 * ties by name where asked to. Four of them also read sort_view, a variable shared by the whole
 * file, so the two setter functions have to run before a sort that depends on it.
 */
#include "database/persons/scouted_person.h"

#include "competitions/comp.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/raw_string.h"

#include <algorithm>

namespace {

// Without a database the date is a default-constructed one, so entries can still be built before
// the game data exists.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The C library's sort hands a comparator two slot addresses and nothing else, so the viewer's
// choices travel through this variable. It must not change while a sort is running, or the
// comparisons would contradict each other.
struct SORT_VIEW
{
    PERSON *human = nullptr;
    int32_t player_figure = 0;
    int32_t staff_attribute = 0;
    int32_t statistic = 0;
} sort_view;

// The sort passes the address of a slot, and the slot itself holds a pointer to the entry, hence
// the extra level of indirection.
const SCOUTED_PERSON *entry_of(const void *slot)
{
    return *static_cast<SCOUTED_PERSON *const *>(slot);
}

// An empty slot and an entry without a person both give null here, which is why every order built
// on the frame treats them alike.
PERSON *person_of(const void *slot)
{
    const SCOUTED_PERSON *entry = entry_of(slot);
    return entry ? entry->person : nullptr;
}

// Compares with less-than alone instead of subtracting, so large figures cannot overflow. Callers
// that want the larger value first swap the arguments: ascending(3, 5) is -1, while ascending(5,
// 3) is 1.
template <class T> int ascending(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compare_texts(const RAW_STRING &a, const RAW_STRING &b)
{
    const int32_t c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Neither person may be null; the frame checks that first. Both texts are built anew for each
// comparison, so this is the costly part of a sort and runs only on ties.
int compare_names(const PERSON *a, const PERSON *b)
{
    RAW_STRING first;
    RAW_STRING second;
    a->get_text(first, "reversed");
    b->get_text(second, "reversed");
    return compare_texts(first, second);
}

// A text key where a missing text sorts after every present one.
struct TEXT_KEY
{
    bool present = false;
    RAW_STRING text;
};

// Two missing texts are equal here, which leaves the decision to the name fallback.
int compare_text_keys(const TEXT_KEY &a, const TEXT_KEY &b)
{
    if (a.present != b.present)
        return a.present ? -1 : 1;
    return a.present ? compare_texts(a.text, b.text) : 0;
}

// Only a null record counts as missing. A record whose text happens to be empty is still present
// and sorts among the others.
TEXT_KEY name_key(const STRING_CLIENT *record)
{
    TEXT_KEY key;
    if (record) {
        key.present = true;
        record->get_text(key.text, "");
    }
    return key;
}

// The frame of every order: empty entries last, the order's own key, then the names.
template <class KEY> int ordered(const void *a, const void *b, KEY key, bool name_fallback = true)
{
    // The key function runs only after both persons are known to exist, so the keys below use them
    // without a null check. With false below true, a filled slot against an empty one gives -1 and
    // two empty slots give 0.
    PERSON *first = person_of(a);
    PERSON *second = person_of(b);
    if (!first || !second)
        return ascending(first == nullptr, second == nullptr);
    const int c = key(entry_of(a), first, entry_of(b), second);
    // With the fallback off, a tie is returned as 0 and the sort is free to place the two either
    // way round.
    if (c != 0 || !name_fallback)
        return c;
    return compare_names(first, second);
}

// The estimate the estimated-ability order reads: a young player's low estimate is lifted.
int32_t sorting_estimate(const SCOUTED_PERSON *entry, const PERSON *person)
{
    // An estimate of 2000 counts as 3750 for a person of 34 and stays 2000 for one of 35. A real
    // 3750 is read as 3751, so it still ranks above the lifted ones, level with a real 3751.
    const int32_t estimate = entry->ability_estimate;
    if (estimate < 3750 && person->get_age(nullptr) < 35)
        return 3750;
    return estimate == 3750 ? 3751 : estimate;
}

// A key that only some persons have: those without it go after (or before) the others.
template <class T> int optional_key(bool a_has, const T &a, bool b_has, const T &b, bool larger_first, bool missing_first)
{
    // Whether a value is missing is settled before any value is compared, so the placeholder a
    // caller passes for a missing one has no influence. If only a has a value the result is -1, or
    // 1 when missing_first is set.
    if (a_has != b_has)
        return (a_has ? -1 : 1) * (missing_first ? -1 : 1);
    if (!a_has)
        return 0;
    return larger_first ? ascending(b, a) : ascending(a, b);
}

const CONTRACT *contract_of(const PERSON *person)
{
    return person->get_main_contract();
}

} // namespace

// A null person leaves the defaults in place, the added date included.
SCOUTED_PERSON::SCOUTED_PERSON(PERSON *new_person)
{
    if (!new_person)
        return;
    person = new_person;
    date_added = today();
}

// The assignment copies the person pointer, so both entries then refer to the same person.
void SCOUTED_PERSON::copy_values(const SCOUTED_PERSON *other)
{
    if (other && other != this)
        *this = *other;
}

// The bars are tried from the top down and must be exceeded, not just met. Only four and five
// stars also look at the club's reputation. With a reference of 10000 and a reputation of 1000, an
// estimate of 12600 misses the five-star bar of 14750; as an ability it also misses 12750 and gets
// three stars, but as a potential it passes 12500 and gets four. Working in doubles keeps the
// doubled reputation from overflowing.
uint8_t SCOUTED_PERSON::get_star_rating(int32_t a, int32_t e, int32_t p, bool potential)
{
    const double estimate = a;
    const double reference = e;
    const double reputation = p;
    if (estimate > 1.2 * reference && estimate > 2 * reputation + 12750)
        return 5;
    if (estimate > reference && estimate > 2 * reputation + (potential ? 10500 : 10750))
        return 4;
    if (estimate > 0.8 * reference)
        return 3;
    if (estimate > 0.7 * reference)
        return 2;
    if (estimate > 0.6 * reference)
        return 1;
    return 0;
}

// Both ratings are measured against the same reference and reputation, so they can be compared
// with each other. The person, the list mark and the spare byte are left as they were, and the
// flags are replaced, not merged.
void SCOUTED_PERSON::set_values(int32_t ability, int32_t potential, int32_t reference_score, int32_t club_reputation,
                                uint8_t new_flags, const QV_SHORT_DATE *added, const QV_SHORT_DATE *report,
                                const SHORT_FIXTURE *source)
{
    ability_estimate = ability;
    potential_estimate = potential;
    ability_rating = get_star_rating(ability, reference_score, club_reputation, false);
    potential_rating = get_star_rating(potential, reference_score, club_reputation, true);
    flags = new_flags;
    date_added = added ? *added : today();
    report_date = report ? *report : today();
    // Clearing the team alone is enough to hide the match, since the long report of
    // SCOUTED_PERSON_TAG describes one only when both the team and the opponent are set.
    if (source)
        fixture = *source;
    else
        fixture.team = nullptr;
}

// The chain of && fixes the order of the fields and stops at the first failed write. No version
// number is written, so a change in the order or width of a field has to be made in unpack as well
// and makes entries already saved unreadable.
bool SCOUTED_PERSON::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, s, 0) && date_added.pack(s) && s.write_char(flags) &&
           s.write_long(ability_estimate) && s.write_long(potential_estimate) && s.write_char(ability_rating) &&
           s.write_char(potential_rating) && s.write_char(spare_byte) && s.write_char(list_mark) &&
           report_date.pack(s) && fixture.pack(s);
}

// A read that fails halfway leaves the fields before it already overwritten, so an entry is usable
// only when this returns true. The stars come from the stream and are not worked out again.
bool SCOUTED_PERSON::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(person, s) && date_added.unpack(s) && s.read_char(flags) &&
           s.read_long(ability_estimate) && s.read_long(potential_estimate) && s.read_char(ability_rating) &&
           s.read_char(potential_rating) && s.read_char(spare_byte) && s.read_char(list_mark) &&
           report_date.unpack(s) && fixture.unpack(s);
}

// The names in parentheses are the parameters, which hide the members of the same name. The stage
// starts at its default of 0.
SPECIFICALLY_SCOUTED_PERSON::SPECIFICALLY_SCOUTED_PERSON(PERSON *person, CLUB *club, const QV_SHORT_DATE *date)
    : person(person), club(club), request_date(date ? *date : today())
{
}

// Person, club, date and stage go out in the order unpack reads them back, again without a version
// number.
bool SPECIFICALLY_SCOUTED_PERSON::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, s, 0) && DATABASE::write_club_reference(club, s) &&
           request_date.pack(s) && s.write_char(stage);
}

bool SPECIFICALLY_SCOUTED_PERSON::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(person, s) && database->read_club_reference(club, s) &&
           request_date.unpack(s) && s.read_char(stage);
}

// The first differing key decides, so 31 December 2001 comes before 1 January 2002 because the
// year is compared before the day of the year. Zero means that all five keys agree or that both
// slots are empty.
int SPECIFICALLY_SCOUTED_PERSON::compare(const void *a, const void *b)
{
    const auto *first = *static_cast<const SPECIFICALLY_SCOUTED_PERSON *const *>(a);
    const auto *second = *static_cast<const SPECIFICALLY_SCOUTED_PERSON *const *>(b);
    if (!first || !second)
        return first ? -1 : second ? 1 : 0;
    // A missing person or club gets -1, which places it ahead of records with an index of zero or
    // more.
    const auto index_of = [](const DATABASE_RECORD *record) { return record ? record->get_index() : -1; };
    const int32_t keys[][2] = {
        {first->request_date.get_year(), second->request_date.get_year()},
        {first->request_date.get_day_of_year(), second->request_date.get_day_of_year()},
        {index_of(first->person), index_of(second->person)},
        {index_of(first->club), index_of(second->club)},
        {first->stage, second->stage},
    };
    for (const auto &key : keys)
        if (key[0] != key[1])
            return key[0] < key[1] ? -1 : 1;
    return 0;
}

// The statistic is left alone. The human's pointer is kept as it is, so that person has to outlive
// every later sort by division.
void set_scouted_person_sort_view(PERSON *human, int32_t player_figure, int32_t staff_attribute)
{
    sort_view.human = human;
    sort_view.player_figure = player_figure;
    sort_view.staff_attribute = staff_attribute;
}

void set_scouted_person_sort_statistic(int32_t statistic)
{
    sort_view.statistic = statistic;
}

namespace {

// The figure the statistics order compares: from the player's overall record, a counter
// or a derived figure; the figures with no meaning of their own there are -1.
double statistic_sort_value(const PLAYER_STATS_INFO &stats, int32_t statistic)
{
    // A player who has a statistics object but no overall record counts as 0 here, so he still
    // comes before persons without statistics. Figures from counter_count up to team_league_points
    // all give -1, so such players tie and fall back on their names.
    const PLAYER_STATS *overall = stats.get_category_stats(stat_categories::overall);
    if (!overall)
        return 0;
    if (statistic < player_stat_ids::counter_count)
        return overall->get_value(statistic);
    if (statistic <= player_stat_ids::team_league_points)
        return -1;
    return overall->get_derived_value(statistic);
}

// Players with statistics by a figure of them, larger first, everyone else after them.
template <class FIGURE> int by_statistics(const void *a, const void *b, FIGURE figure)
{
    // A person who is no player has no statistics either and goes to the end with the players who
    // lack them. The figure is called only on statistics that exist.
    return ordered(a, b, [figure](const SCOUTED_PERSON *, PERSON *x, const SCOUTED_PERSON *, PERSON *y) {
        const PLAYER *first = PERSON::as_player(x);
        const PLAYER *second = PERSON::as_player(y);
        const PLAYER_STATS_INFO *first_stats = first ? first->get_stats_info() : nullptr;
        const PLAYER_STATS_INFO *second_stats = second ? second->get_stats_info() : nullptr;
        return optional_key(first_stats != nullptr, first_stats ? figure(*first_stats) : 0.0,
                            second_stats != nullptr, second_stats ? figure(*second_stats) : 0.0, true, false);
    });
}

} // namespace

namespace scouted_person_order {

int compare_players_by_stat(const void *a, const void *b)
{
    return by_statistics(a, b, [](const PLAYER_STATS_INFO &stats) {
        return statistic_sort_value(stats, sort_view.statistic);
    });
}

// This reads the form kept in the statistics, whereas by_form asks the player himself, so here a
// player without statistics goes to the end.
int compare_players_by_form(const void *a, const void *b)
{
    return by_statistics(a, b, [](const PLAYER_STATS_INFO &stats) { return double(stats.get_form_value()); });
}


using ENTRY = const SCOUTED_PERSON *;

// A key that is always equal leaves the whole decision to the name comparison in the frame.
int by_name(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *, ENTRY, PERSON *) { return 0; });
}

int by_person_index(const void *a, const void *b)
{
    return ordered(
        a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) { return ascending(x->get_index(), y->get_index()); }, false);
}

int by_mark(const void *a, const void *b)
{
    // Marked entries by their marks, larger first; unmarked ones after all of them.
    return ordered(a, b, [](ENTRY x, PERSON *, ENTRY y, PERSON *) {
        // The value for no mark is 255, which would lead the list if it were compared as a number,
        // so it is treated as missing: marks 3, 255 and 7 come out as 7, 3, 255.
        return optional_key(x->list_mark != SCOUTED_PERSON::no_mark, x->list_mark,
                            y->list_mark != SCOUTED_PERSON::no_mark, y->list_mark, true, false);
    });
}

// Only the better of the two ratings counts, so stars of 2 and 5 tie with stars of 5 and 1 and the
// names decide.
int by_best_rating(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY x, PERSON *, ENTRY y, PERSON *) {
        return ascending(std::max(y->ability_rating, y->potential_rating),
                         std::max(x->ability_rating, x->potential_rating));
    });
}

int by_ability(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY x, PERSON *, ENTRY y, PERSON *) {
        return ascending(y->ability_rating, x->ability_rating);
    });
}

int by_potential(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY x, PERSON *, ENTRY y, PERSON *) {
        return ascending(y->potential_rating, x->potential_rating);
    });
}

int by_estimated_ability(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY x, PERSON *p, ENTRY y, PERSON *q) {
        return ascending(sorting_estimate(y, q), sorting_estimate(x, p));
    });
}

int by_club(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const auto club = [](PERSON *p) { return p->get_club_team() ? p->get_club_team()->get_club() : nullptr; };
        return compare_text_keys(name_key(club(x)), name_key(club(y)));
    });
}

int by_employer(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const auto employer = [](PERSON *p) { return contract_of(p) ? contract_of(p)->get_employer() : nullptr; };
        return compare_text_keys(name_key(employer(x)), name_key(employer(y)));
    });
}

// The club comes first. The nation stands in only for someone who holds a national job other than
// player, so a national player without a club has no text here and goes to the end.
int by_club_or_nation(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const auto owner = [](PERSON *p) -> const STRING_CLIENT * {
            if (p->get_club_team() && p->get_club_team()->get_club())
                return p->get_club_team()->get_club();
            if (p->get_national_team() && !job_is_player(p->get_national_job()))
                return p->get_national_team()->get_nation();
            return nullptr;
        };
        return compare_text_keys(name_key(owner(x)), name_key(owner(y)));
    });
}

int by_nation(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        return compare_text_keys(name_key(x->get_nationality()), name_key(y->get_nationality()));
    });
}

// Only divisions in the nation of the viewer's own club count as divisions. Without a viewer or
// his club there is no home nation, and everybody is ordered by nation name instead.
int by_division(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const NATION *home = nullptr;
        if (sort_view.human && sort_view.human->get_club_team())
            home = sort_view.human->get_club_team()->get_nation();
        const auto division = [home](PERSON *p) -> const COMP * {
            const TEAM *team = dynamic_cast<const TEAM *>(p->get_club_team());
            const COMP *comp = team ? team->get_division() : nullptr;
            return comp && home && comp->get_nation() == home ? comp : nullptr;
        };
        const COMP *first = division(x);
        const COMP *second = division(y);
        // Persons with a home division come first, by its reputation level, larger first. The
        // nation names are reached only when neither has one, which keeps the order consistent
        // across the two groups.
        if (first || second)
            return optional_key(first != nullptr, first ? first->get_reputation_level() : 0,
                                second != nullptr, second ? second->get_reputation_level() : 0, true, false);
        const auto nation = [](PERSON *p) -> const NATION * {
            if (p->get_club_team() && p->get_club_team()->get_nation())
                return p->get_club_team()->get_nation();
            return p->get_nationality();
        };
        return compare_text_keys(name_key(nation(x)), name_key(nation(y)));
    });
}

// Somebody without playing data has an empty text, which is compared like any other and not moved
// to the end by a rule of its own.
int by_position(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const auto text = [](PERSON *p) {
            RAW_STRING output;
            const PLAYER *player = PERSON::as_player(p);
            if (player && player->get_playing_data())
                player->get_playing_data()->get_positions().get_text(output, "alpha");
            return output;
        };
        return compare_texts(text(x), text(y));
    });
}

// The national job is used only when there is no club team, so a person employed by both sorts by
// his club job.
int by_job(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const auto job = [](PERSON *p) -> int32_t {
            if (!p->get_club_team() && p->get_national_team() && !job_is_player(p->get_national_job()))
                return p->get_national_job();
            return p->get_club_job();
        };
        return ascending(job(x), job(y));
    });
}

int by_age(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        return ascending(y->get_age(nullptr), x->get_age(nullptr));
    });
}

// Players by a figure, larger first, everyone else after them.
template <class FIGURE> int by_player_value(const void *a, const void *b, FIGURE figure, bool name_fallback)
{
    // The figures are converted to 64-bit integers, so one with a fraction would lose it before
    // the comparison.
    return ordered(
        a, b,
        [figure](ENTRY, PERSON *x, ENTRY, PERSON *y) {
            const PLAYER *first = PERSON::as_player(x);
            const PLAYER *second = PERSON::as_player(y);
            return optional_key(first != nullptr, first ? int64_t(figure(first)) : 0, second != nullptr,
                                second ? int64_t(figure(second)) : 0, true, false);
        },
        name_fallback);
}

int by_player_figure(const void *a, const void *b)
{
    return by_player_value(a, b, [](const PLAYER *p) { return p->get_value(); }, false);
}

int by_chosen_player_figure(const void *a, const void *b)
{
    return by_player_value(a, b, [](const PLAYER *p) { return p->get_attribute(sort_view.player_figure); }, true);
}

int by_chosen_staff_attribute(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const NON_PLAYER *first = PERSON::as_non_player(x);
        const NON_PLAYER *second = PERSON::as_non_player(y);
        return optional_key(first != nullptr, first ? first->get_staff_skill(sort_view.staff_attribute) : 0,
                            second != nullptr, second ? second->get_staff_skill(sort_view.staff_attribute) : 0,
                            true, false);
    });
}

int by_caps(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        return ascending(y->get_international_caps(), x->get_international_caps());
    });
}

int by_goals(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        return ascending(y->get_international_goals(), x->get_international_goals());
    });
}

int by_injury_state(const void *a, const void *b)
{
    return by_player_value(a, b, [](const PLAYER *p) { return p->get_injury_state(); }, true);
}

int by_form(const void *a, const void *b)
{
    return by_player_value(a, b, [](const PLAYER *p) { return p->get_form(); }, true);
}

// Persons without a contract lead the list, then the lowest wage: no contract, 200, 900.
int by_contract_wage(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const CONTRACT *first = contract_of(x);
        const CONTRACT *second = contract_of(y);
        return optional_key(first != nullptr, first ? first->weekly_wage : 0, second != nullptr,
                            second ? second->weekly_wage : 0, false, true);
    });
}

// The order runs from no contract to the earliest end date to the latest. The zero given for a
// missing contract is never compared, because optional_key settles that case first.
int by_contract_end(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        const CONTRACT *first = contract_of(x);
        const CONTRACT *second = contract_of(y);
        return optional_key(first != nullptr, first ? first->get_end_date().get_value() : 0u, second != nullptr,
                            second ? second->get_end_date().get_value() : 0u, false, true);
    });
}

int by_nothing(const void *, const void *)
{
    return 0;
}

int by_transfer_offers(const void *a, const void *b)
{
    return ordered(a, b, [](ENTRY, PERSON *x, ENTRY, PERSON *y) {
        return ascending(y->get_transfer_offer_count(), x->get_transfer_offer_count());
    });
}

} // namespace scouted_person_order
