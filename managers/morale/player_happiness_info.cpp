/*
 * Gathers what the morale texts need to know about one person into a flat record, and moves that
 * record through a stream. The fill goes outward from the person: his personality, age and playing
 * figures, the people he has links to, then his team, his contract there, the league table and the
 * manager. It ends early for a person without a team. Writing and reading share one field order
 * and no field carries a tag, so a change to one must be made in the other at the same place.
 * Club, nation and persons travel as database references, so reading needs a loaded database.
 */
#include "managers/morale/player_happiness_info.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_values.h"

#include <algorithm>

namespace {

// The relationships whose persons the record lists.
namespace listed_kinds {
// These are matched against RELATIONSHIP::kind; fill gives each one its own list.
constexpr uint8_t disliked_team_mate = 16;
constexpr uint8_t star_team_mate_sold = 19;
constexpr uint8_t young_team_mate_sold = 20;
constexpr uint8_t rival_signed = 22;
} // namespace listed_kinds

// The manager's staff attributes for team selection and for tactics.
constexpr int32_t team_selection_attribute = 22;
constexpr int32_t tactics_attribute = 27;
// The league, cup and continental competitions taken together.
constexpr int32_t club_competitions = 6;
// Below this the board's confidence puts the manager under pressure.
constexpr int16_t pressure_confidence = 6500;

// A list holds persons only; a gap in it is left out.
bool write_persons(DATA_STREAM &stream, const std::vector<PERSON *> &persons)
{
    // The count goes out ahead of the references in a single byte, so it is worked out first, gaps
    // excluded, and capped at 255. A list of A, null, B is sent as 2, A, B; one of 300 entries
    // with 2 gaps counts 298 and is cut to 255.
    const DATABASE *database = get_database();
    size_t count = 0;
    for (const PERSON *person : persons)
        count += person != nullptr;
    count = std::min<size_t>(count, 255);
    if (!database || !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    // Two counters are needed: i walks the list with its gaps while written counts what was sent.
    // Stopping on written keeps the number of references equal to the count byte, which the reader
    // relies on to find the next field.
    for (size_t i = 0, written = 0; i < persons.size() && written < count; ++i) {
        if (!persons[i])
            continue;
        if (!database->write_person_reference(persons[i], stream, 0))
            return false;
        ++written;
    }
    return true;
}

// A reference that names no person fails the read and leaves that list empty: the texts
// never name part of a list, nor a gap in it. The fields read before it stay.
bool read_persons(DATA_STREAM &stream, std::vector<PERSON *> &persons)
{
    persons.clear();
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !stream.read_char(count))
        return false;
    // A byte counter is enough, since count is at most 255 and i stops on reaching it without
    // wrapping round.
    for (uint8_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        // The writer sends no gaps, so a null person here means the reference led to nobody.
        // Returning at once leaves the rest of the list unread in the stream, which is why the
        // caller must give up too and not go on to the next field.
        if (!database->read_person_reference(person, stream) || !person) {
            persons.clear();
            return false;
        }
        persons.push_back(person);
    }
    return true;
}

// The persons of his relationships of the kind.
void collect_persons(const PERSON *person, uint8_t kind, std::vector<PERSON *> &persons)
{
    // Starting from an empty list lets fill run again on the same record without doubling the
    // names. Order follows the person's relationships, and somebody linked twice under the same
    // kind is listed twice. The cap of 255 matches the count byte of the stream form.
    persons.clear();
    const int32_t count = person->get_relationship_count();
    for (int32_t i = 0; i < count && persons.size() < 255; ++i) {
        const RELATIONSHIP *link = person->get_relationship(i);
        // The target's type is checked before the target is asked for its person record, because a
        // link can point at something other than a person.
        if (!link || link->kind != kind || link->target_type != relationship_targets::person || !link->target)
            continue;
        if (PERSON *other = link->target->get_person_record())
            persons.push_back(other);
    }
}

// A staff member's national reputation, as a player's for one who plays.
int32_t national_reputation_of(PERSON *person)
{
    // The staff side is asked first, so somebody who has both a staff and a playing side is judged
    // by his staff reputation. With neither the answer is 0.
    if (const NON_PLAYER *staff = PERSON::as_non_player(person))
        return staff->get_current_reputation();
    if (const PLAYER *player = PERSON::as_player(person))
        return player->get_current_reputation();
    return 0;
}

// Brings a statistic into the range of a byte field. The limit comes before the cast because
// converting an out-of-range double to uint8_t is undefined; the fraction is dropped, so 6.9 gives
// 6, -3 gives 0 and 400 gives 255.
uint8_t clamp_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

} // namespace

// Nothing is reset at the start: a field whose branch is skipped keeps what it held, so the
// defaults in the class show through only on a fresh record. The person's own values come before
// the team is looked up, since the function returns there when he has none.
void PLAYER_HAPPINESS_INFO::fill(PERSON *person, const PERSON *viewer)
{
    if (!person)
        return;
    nationality = person->get_nationality();
    // The paired flags leave a middle band: values 6 to 14 set neither of the two. These getters
    // answer with the kept character when this person is the one being looked at, while
    // determination is read straight from the person.
    professional = professionalism(person) >= 15;
    unprofessional = professionalism(person) <= 5;
    ambitious = ambition(person) >= 15;
    unambitious = ambition(person) <= 5;
    loyal = loyalty(person) >= 15;
    disloyal = loyalty(person) <= 5;
    // Three values must agree here: professionalism of 9 or less, temperament of 5 or less and
    // pressure of at least 6. It therefore never goes together with low_pressure, but always comes
    // with hot_headed.
    restless = professionalism(person) < 10 && temperament(person) < 6 && pressure(person) > 5;
    hot_headed = temperament(person) <= 5;
    low_pressure = pressure(person) < 6;
    determined = determination(person) >= 15;
    calm = temperament(person) >= 15;
    retiring = person->get_flags() & 1;
    leaving = person->has_agreed_move();
    const int32_t age = person->get_age(nullptr);
    const PLAYER *player = PERSON::as_player(person);
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(person);
    is_player = actual != nullptr;
    if (player) {
        // Goalkeepers age later. A keeper counts as old from 36 and young up to 24, an outfield
        // player as old from 34 and young up to 22. Anyone without a playing side is old from 61
        // and young up to 34.
        const bool keeper = player->get_goalkeeper_rating() >= 15;
        old = age > (keeper ? 35 : 33);
        young = age < (keeper ? 25 : 23);
    } else {
        old = age > 60;
        young = age <= 34;
    }
    if (actual) {
        national_reputation = actual->get_current_reputation();
        long_injury = actual->is_injured() && actual->get_longest_absence() > 7;
        season_under_way = actual->has_team_season_started();
        underpaid = actual->is_underpaid();
        // Without a statistics record the form figure, average rating, appearances and discipline
        // rate are left alone.
        if (const PLAYER_STATS_INFO *stats = actual->get_stats_info()) {
            form_figure = clamp_byte(stats->get_form_value());
            average_rating = static_cast<float>(stats->get_recent_form());
            league_appearances =
                clamp_byte(stats->get_stat(player_stat_ids::total_appearances, stat_categories::league, 0));
            club_appearances =
                clamp_byte(stats->get_stat(player_stat_ids::total_appearances, club_competitions, 0));
            // A red card weighs as much as two yellows. One red and three yellows in 20 matches
            // make 5 / 20, a rate of 0.25.
            const double cards =
                2 * stats->get_stat(player_stat_ids::red_cards, stat_categories::overall, 0) +
                stats->get_stat(player_stat_ids::yellow_cards, stat_categories::overall, 0);
            const double games =
                stats->get_stat(player_stat_ids::total_appearances, stat_categories::overall, 0);
            // Only a record with both bookings and matches has a rate.
            discipline_rate = cards != 0 && games != 0 ? cards / games : 0.0;
        }
    } else {
        // The field starts at 1, so it has to be cleared for somebody who has no ACTUAL_PLAYER
        // side.
        season_under_way = 0;
    }
    // The lists are taken before the team check, so a person without a team still has them.
    collect_persons(person, listed_kinds::disliked_team_mate, disliked_team_mates);
    collect_persons(person, listed_kinds::star_team_mate_sold, stars_sold);
    collect_persons(person, listed_kinds::young_team_mate_sold, youngsters_sold);
    collect_persons(person, listed_kinds::rival_signed, rivals_signed);

    // The cast gives null both for no team at all and for a club team that is not a TEAM; either
    // way the team, contract, league, manager and viewer fields below are not touched.
    TEAM *team = dynamic_cast<TEAM *>(person->get_club_team());
    if (!team)
        return;
    club = team->get_club();
    team_reputation = team->get_reputation();
    // With both values between 1 and 20, the limit for a new arrival lies between 71 and 109 days:
    // loyalty 15 and pressure 5 give 100. Someone past that limit but not yet beyond 180 days is
    // neither new nor settled, and a long-serving person is settled as well.
    const int32_t days = person->get_days_at_club(true);
    new_arrival = days < loyalty(person) - pressure(person) + 90;
    settled = !new_arrival && days > 180;
    long_serving = !new_arrival && days > 600;
    above_his_club = actual && actual->get_home_reputation() > team_reputation;
    if (const CONTRACT *contract = person->get_contract_with(team)) {
        happiness = contract->happiness;
        reasons_low = contract->get_happiness_low();
        reasons_high = contract->get_happiness_high();
        status = static_cast<uint8_t>(contract->contract_band);
        // The masked bits are turned into 0 or 1, so the stream and the texts see plain flags and
        // not the bit's own value.
        listed = (contract->transfer_status & 1) != 0;
        status_bit_8 = (contract->transfer_status & 8) != 0;
        status_bit_2 = (contract->transfer_status & 2) != 0;
        appearances = static_cast<uint8_t>(consecutive_appearances(contract));
        // A contract without an end date never runs out, so only a player who feels no
        // pressure at all worries about it.
        const int32_t worry = 180 - 5 * pressure(person);
        const DATABASE *database = get_database();
        const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
        // An end date in the same year as a default-made date is taken as no end date. Otherwise
        // the days left are held against the worry limit, which shrinks as pressure grows: at
        // pressure 10 it is 180 - 50 = 130, so 129 days left sets the flag and 130 does not.
        if (contract->get_end_date().get_year() == QV_SHORT_DATE().get_year())
            contract_ending = worry > 0;
        else
            contract_ending = contract->days_until_end(&today) < worry;
    }
    considering_offer = person->find_contract_offer(team, false) != nullptr;

    if (auto *league = dynamic_cast<ACTUAL_COMP *>(team->get_division())) {
        COMP_STATS *stats = league->get_comp_stats();
        if (const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr) {
            // Positions count only from the ninth league match on. Until then both stay at 255 on
            // a fresh record, which readers must take as no position known and not as a place in
            // the table.
            if (entry->games > 8) {
                predicted_position = entry->positions[position_kinds::predicted];
                current_position = entry->positions[position_kinds::current];
            }
            losing_run = static_cast<uint8_t>(std::clamp(entry->get_losing_run().length, 0, 255));
            matches_played = static_cast<uint8_t>(std::max<int32_t>(entry->games, 0));
        }
    }
    if (club)
        under_achievement = static_cast<uint8_t>(club->expectation_standing);

    // Both weakness flags are cleared first because they are set only for a manager with a staff
    // side.
    PERSON *manager = team->get_manager();
    no_manager = manager == nullptr;
    manager_weak_at_tactics = 0;
    manager_weak_at_selection = 0;
    if (manager) {
        const int32_t manager_reputation = national_reputation_of(manager);
        // The band is lopsided. For a team reputation of 5000 the manager is above the club from
        // 5751 and below it only from 3749 down; between the two neither flag is set.
        manager_above_club = manager_reputation > team_reputation + 750;
        manager_below_club = manager_reputation < team_reputation - 1250;
        manager_settled = manager->get_days_at_club(true) > 90;
        if (const NON_PLAYER *staff = PERSON::as_non_player(manager)) {
            // The demand on the manager grows with the team's reputation, one point per thousand
            // on top of 6. At 7500 the product 7.5 is cut to 7, so 13 is expected and an attribute
            // of 12 counts as weak.
            const int32_t expected = int32_t(team_reputation * 0.001) + 6;
            manager_weak_at_tactics = staff->get_attribute(tactics_attribute) < expected;
            manager_weak_at_selection = staff->get_attribute(team_selection_attribute) < expected;
        }
    }
    // A club without a job record keeps the defaults.
    const MANAGER_MANAGER *jobs = get_manager_manager();
    if (const MANAGER_DETAILS *record = jobs && club ? jobs->get_details(club) : nullptr)
        manager_under_pressure = record->board.confidence < pressure_confidence;
    // The viewer is tested for null first: with no viewer and no manager the two pointers would be
    // equal, and the texts would address nobody as his manager.
    viewer_is_his_manager = viewer && viewer == manager;
    viewer_at_his_club = viewer && viewer->get_club() == person->get_club();
}

bool PLAYER_HAPPINESS_INFO::write(DATA_STREAM &stream) const
{
    // This order differs from the order of declaration in the class and must match the pointer
    // table in read entry for entry. The values are all single bytes, so a swapped pair would
    // still read without an error and land in the wrong flags.
    const uint8_t first[] = {new_arrival, long_serving, settled,      above_his_club, low_pressure, ambitious,
                             restless,    unambitious,  professional, unprofessional, hot_headed,   loyal,
                             disloyal,    is_player,    old,          young};
    for (uint8_t value : first)
        if (!stream.write_char(value))
            return false;
    // The chain runs left to right and stops at the first failure, so the order of the conditions
    // is the order in the stream. What was written before a failure stays there.
    if (!stream.write_short(happiness) || !stream.write_char(status) || !stream.write_char(listed) ||
        !stream.write_char(status_bit_8) || !stream.write_char(status_bit_2) ||
        !stream.write_short(national_reputation) || !stream.write_char(leaving) ||
        !stream.write_char(retiring) || !stream.write_char(contract_ending) ||
        !stream.write_short(team_reputation) || !stream.write_char(manager_under_pressure) ||
        !stream.write_char(manager_above_club) || !stream.write_char(appearances) ||
        !stream.write_char(season_under_way) || !DATABASE::write_club_reference(club, stream) ||
        !stream.write_char(manager_weak_at_tactics) || !stream.write_char(manager_weak_at_selection) ||
        !stream.write_char(underpaid) || !stream.write_char(current_position) ||
        !stream.write_char(predicted_position) || !stream.write_char(losing_run) ||
        !stream.write_char(long_injury) || !stream.write_char(form_figure) ||
        !DATABASE::write_record_reference_16(nationality, stream) || !stream.write_char(determined) ||
        !stream.write_char(calm))
        return false;
    if (!write_persons(stream, disliked_team_mates) || !write_persons(stream, stars_sold) ||
        !write_persons(stream, youngsters_sold) || !write_persons(stream, rivals_signed))
        return false;
    // The two reason masks travel as one 64-bit number with the high mask in the upper half. It is
    // widened before the shift, since moving a 32-bit value by 32 is undefined. High 1 and low 2
    // become 0x100000002.
    return stream.write_char(viewer_is_his_manager) &&
           stream.write_int64(static_cast<int64_t>(uint64_t(reasons_high) << 32 | reasons_low)) &&
           stream.write_char(manager_settled) && stream.write_char(manager_below_club) &&
           stream.write_float(average_rating) && stream.write_double(discipline_rate) &&
           stream.write_char(matches_played) && stream.write_char(league_appearances) &&
           stream.write_char(viewer_at_his_club) && stream.write_char(club_appearances) &&
           stream.write_char(under_achievement) && stream.write_char(considering_offer) &&
           stream.write_char(first_contract_due) && stream.write_char(no_manager);
}

bool PLAYER_HAPPINESS_INFO::read(DATA_STREAM &stream)
{
    // Pointers to the fields, in the order write sends their values.
    uint8_t *const first[] = {&new_arrival,  &long_serving,   &settled,    &above_his_club,
                              &low_pressure, &ambitious,      &restless,   &unambitious,
                              &professional, &unprofessional, &hot_headed, &loyal,
                              &disloyal,     &is_player,      &old,        &young};
    for (uint8_t *value : first)
        if (!stream.read_char(*value))
            return false;
    // The club, nation and person references below are resolved through the database, so without
    // one the read fails here, with the first sixteen flags already taken from the stream.
    DATABASE *database = get_database();
    if (!database)
        return false;
    // Widths must match write as well as order: a short read as a byte would shift everything
    // after it. On failure the fields read so far keep their new values, so a record whose read
    // returned false is a mix of old and new.
    if (!stream.read_short(happiness) || !stream.read_char(status) || !stream.read_char(listed) ||
        !stream.read_char(status_bit_8) || !stream.read_char(status_bit_2) ||
        !stream.read_short(national_reputation) || !stream.read_char(leaving) ||
        !stream.read_char(retiring) || !stream.read_char(contract_ending) ||
        !stream.read_short(team_reputation) || !stream.read_char(manager_under_pressure) ||
        !stream.read_char(manager_above_club) || !stream.read_char(appearances) ||
        !stream.read_char(season_under_way) || !database->read_club_reference(club, stream) ||
        !stream.read_char(manager_weak_at_tactics) || !stream.read_char(manager_weak_at_selection) ||
        !stream.read_char(underpaid) || !stream.read_char(current_position) ||
        !stream.read_char(predicted_position) || !stream.read_char(losing_run) ||
        !stream.read_char(long_injury) || !stream.read_char(form_figure) ||
        !database->read_nation_reference(nationality, stream) || !stream.read_char(determined) ||
        !stream.read_char(calm))
        return false;
    if (!read_persons(stream, disliked_team_mates) || !read_persons(stream, stars_sold) ||
        !read_persons(stream, youngsters_sold) || !read_persons(stream, rivals_signed))
        return false;
    int64_t reasons = 0;
    if (!stream.read_char(viewer_is_his_manager) || !stream.read_int64(reasons))
        return false;
    // Undoes the packing in write: the cast keeps the lower 32 bits and the shift brings down the
    // upper ones. Going through uint64_t keeps the sign out of it when high bit 31 is set.
    reasons_low = static_cast<uint32_t>(uint64_t(reasons));
    reasons_high = static_cast<uint32_t>(uint64_t(reasons) >> 32);
    return stream.read_char(manager_settled) && stream.read_char(manager_below_club) &&
           stream.read_float(average_rating) && stream.read_double(discipline_rate) &&
           stream.read_char(matches_played) && stream.read_char(league_appearances) &&
           stream.read_char(viewer_at_his_club) && stream.read_char(club_appearances) &&
           stream.read_char(under_achievement) && stream.read_char(considering_offer) &&
           stream.read_char(first_contract_due) && stream.read_char(no_manager);
}
