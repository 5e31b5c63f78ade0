/*
 * Judges one player through one coach's eyes and moves the result to and from a stream. setup()
 * drives it: it finds the tenure band and the age category, has rate_player() fill the two graded
 * words, then picks the description from those words, so its steps depend on their order.
 * rate_player() sets the player's value to the coach's team against that team's squad status
 * thresholds, then raises low bands for reasons other than value. Both take the waiting time from
 * get_time_required_for_judgment(), so they agree on who is still new. write() and read() share
 * one field order.
 */
#include "managers/people/coach.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "managers/morale/morale_values.h"
#include "managers/people/report_persons.h"

namespace {

constexpr uint8_t person_index_kind = 0;
// A side smaller than this keeps every player in it.
constexpr int32_t small_squad = 15;

bool write_person(DATA_STREAM &stream, const PERSON *person)
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, person_index_kind);
}

bool read_person(DATA_STREAM &stream, PERSON *&person)
{
    // The pointer is cleared before the database is asked, so without a database the caller is
    // left with none and not with an old person.
    DATABASE *database = get_database();
    person = nullptr;
    return database && database->read_person_reference(person, stream);
}

// The lowest band raised to the second.
void raise_lowest(uint16_t &word)
{
    // Only the lowest band moves. A word in any other band, or with no band at all, passes
    // unchanged, so raising twice has the effect of raising once.
    if (word & COACH::band_1)
        word = static_cast<uint16_t>((word & ~COACH::band_1) | COACH::band_2);
}

// Levels are tested from index 1 to 4 and the first one reached wins, so they must fall from 1 to
// 4; level[0] is not read. The middle band is a parameter because its bit differs between the
// current and the potential word.
uint16_t grade(int32_t value, const int32_t level[5], uint16_t middle_band)
{
    if (value >= level[1])
        return COACH::band_5;
    if (value >= level[2])
        return COACH::band_4;
    if (value >= level[3])
        return middle_band;
    if (value >= level[4])
        return COACH::band_2;
    return COACH::band_1;
}

} // namespace

void COACH::setup(PERSON *new_coach, PERSON *new_player)
{
    coach = new_coach;
    player = new_player;
    int32_t days = 0;
    if (!player) {
        tenure_band = 0;
    } else {
        days = player->get_days_at_club(false);
        // More than 1000 days is not enough without loyalty above 10; such a player is graded by
        // the second test. There an adaptability of 15 asks for 195 - 75 = 120 days before he
        // counts as settled.
        if (days > 1000 && loyalty(player) > 10)
            tenure_band = long_serving;
        else
            tenure_band = days >= 195 - 5 * adaptability(player) ? settled : recently_joined;
    }
    age_category = get_age_category(player);
    rate_player(player, coach);
    // Added after get_age_category() has assigned the field, since that assignment would wipe the
    // bit. Without a player days is 0 and the required time is 180, so the bit is set then too.
    if (days < get_time_required_for_judgment(coach, player))
        age_category |= not_known_long;

    const TEAM_BASE *coach_team = coach ? coach->get_club_team() : nullptr;
    const TEAM_BASE *player_team = player ? player->get_club_team() : nullptr;
    const CLUB *club = coach_team ? coach_team->get_club() : nullptr;
    // The coach's club comes first; the player's serves only when the coach has none.
    if (!club && player_team)
        club = player_team->get_club();
    if (club && player) {
        // A player the coach rates highly is worth a closer look than his record.
        const uint16_t high = band_4 | band_5;
        if ((current_word & high) || (potential_word & high))
            description.describe_player(player, coach);
        else
            description.describe_player_by_record(player, club);
    }

    valid = coach && player ? 1 : 0;
    if (!player) {
        positions = POSITION_MASK();
        return;
    }
    // A player without playing data keeps the mask the record already held.
    const PLAYER *as_player = PERSON::as_player(player);
    if (const PLAYING_DATA *data = as_player ? as_player->get_playing_data() : nullptr)
        positions = data->get_natural_positions();
}

int32_t COACH::get_time_required_for_judgment(PERSON *judge, PERSON *rated)
{
    if (!judge) {
        report_error(true, "COACH::get_time_required_for_judgment() - Invalid Coach", 0);
        return unknown_time_required;
    }
    if (!rated) {
        report_error(true, "COACH::get_time_required_for_judgment() - Invalid Player", 0);
        return unknown_time_required;
    }
    const PLAYER *as_player = PERSON::as_player(rated);
    const int32_t current = as_player ? as_player->get_current_ability() : 0;
    const int32_t potential = as_player ? as_player->get_potential_ability() : 0;
    // An outstanding talent is plain at once.
    if (current > 160 || (current > 100 && potential > 160))
        return 0;
    const NON_PLAYER *staff = PERSON::as_non_player(judge);
    const int32_t ability = staff ? staff->get_current_ability() : 0;
    int32_t base = 10;
    if (ability > 140)
        base = 5;
    else if (ability <= 80)
        base = 15;
    // A loan player is judged after 5, 10 or 15 days by the coach's ability, without the spread
    // added below.
    if (as_player && as_player->is_on_loan())
        return base;
    // The sum of both ids gives the same pair the same wait at each call, which setup() and
    // rate_player() rely on. It is taken in 64 bits so that two large ids cannot overflow. For ids
    // adding up to 100 and a base of 10 the wait is 30 + 10 + 30 = 70 days.
    const int64_t ids = int64_t(judge->get_unique_id()) + rated->get_unique_id();
    return static_cast<int32_t>(ids % 35) + base + 30;
}

uint8_t COACH::get_age_category(PERSON *rated)
{
    const PLAYER *as_player = PERSON::as_player(rated);
    if (!rated)
        return 0;
    // A player peaks the later the less his position asks of his legs.
    int32_t peak = 28;
    if (as_player && as_player->get_goalkeeper_rating() >= 15)
        peak = 33;
    else if (as_player &&
             (as_player->get_defender_rating() >= 15 || as_player->get_defensive_midfielder_rating() >= 15))
        peak = 31;
    else if (as_player &&
             (as_player->get_midfielder_rating() >= 15 || as_player->get_attacking_midfielder_rating() >= 15))
        peak = 29;
    const int32_t age = rated->get_age(nullptr);
    // The product is cut to a whole number: 28 * 1.15 gives 32, so an outfield player with the
    // lowest peak is a veteran at 33, and a peak of 29 gives 33, so at 34. For peaks of 31 and 33
    // the limit of 34 bites first, making them veterans at 35.
    if (age > static_cast<int32_t>(peak * 1.15) || age > 34)
        return veteran_age;
    if (age < 18)
        return youth_age;
    // Ages 18 to 23 share their bit with the mark setup() adds for a player not yet known long
    // enough, so the bit alone does not tell the two apart.
    if (age < 24)
        return not_known_long;
    if (rated->get_international_caps() > 0 && as_player && as_player->get_current_reputation() > 6000)
        return international_age;
    return established_age;
}

void COACH::rate_player(PERSON *rated, PERSON *judge)
{
    potential_word = 0;
    current_word = 0;
    const int32_t required = get_time_required_for_judgment(judge, rated);
    const int32_t days = rated ? rated->get_days_at_club(false) : 0;
    // Set before the team is looked up, so these bits survive the early return without a team.
    if (days < required) {
        current_word |= current_new;
        potential_word |= potential_new;
    }
    TEAM_BASE *team = judge ? judge->get_club_team() : nullptr;
    if (!team) {
        report_error(true, "COACH::rate_player() - Invalid p_team", 0);
        return;
    }
    const PLAYER *as_player = PERSON::as_player(rated);
    if (!as_player)
        return;
    NON_PLAYER *staff = PERSON::as_non_player(judge);

    const int32_t age = rated->get_age(nullptr);
    // The younger criteria last to 26, or to 30 for a goalkeeper rated 20.
    const uint32_t criteria =
        age < 27 || (as_player->get_goalkeeper_rating() == 20 && age < 31) ? younger_criteria : older_criteria;
    const int32_t value = as_player->get_value_to_club(0, criteria, team, staff, nullptr, -1, 0, 0, 0, 0, 0);
    int32_t potential = age < 24 ? as_player->get_value_to_club(0, potential_criteria, team, staff, nullptr, -1,
                                                                 0, 0, 0, 0, 0)
                                 : 0;
    // What a player must be worth for each squad status at the side.
    TEAM *side = dynamic_cast<TEAM *>(team);
    int32_t level[5] = {};
    for (int32_t k = 1; side && k <= 4; ++k)
        level[k] = side->get_squad_status_threshold(k, staff);

    current_word |= grade(value, level, current_band_3);
    // Under 24 the potential is never taken as less than the present value, so the potential band
    // cannot start below the current one.
    if (age < 24 && potential < value)
        potential = value;
    if (age > 24) {
        // The whole word is replaced and holds no band, so the raises further down leave it alone.
        potential_word = potential_past_age;
    } else if (potential >= level[4]) {
        uint16_t band = grade(potential, level, potential_band_3);
        // Only a newcomer or a youngster is given time to grow into the lowest squad place.
        if (band == band_2)
            band = days < 710 || age < 21 ? potential_band_3 : band_2;
        // A potential between level[4] and level[3] is band 2. At 22 years and 300 days at the
        // club it becomes band 3; at 22 years and 800 days it stays.
        potential_word |= band;
    } else {
        potential_word |= days < 1200 && age < 20 ? band_2 : band_1;
    }

    // The manager's choice of a first-team player tempers the coach's verdict; a coach of
    // character says so.
    const int32_t status = rated->get_squad_status_at(team);
    const int32_t coach_determination = judge ? determination(judge) : 0;
    const int32_t coach_pressure = judge ? pressure(judge) : 0;
    if (status == 1 || status == 2) {
        // The band is tested before it is raised, as the raise removes the bit. The overrated mark
        // therefore comes only with a player lifted from band 1 to band 2.
        if (current_word & band_1) {
            raise_lowest(current_word);
            if (coach_determination > 10 && coach_pressure > 10)
                current_word |= current_overrated;
        }
        raise_lowest(potential_word);
    } else if (status == 3 && (coach_determination < 10 || coach_pressure < 10)) {
        raise_lowest(current_word);
        raise_lowest(potential_word);
    }

    const CONTRACT *contract = rated->get_main_contract();
    if (rated->get_club_team() == team && contract && contract->status_standing > 0) {
        if (age >= 23 && age <= 37)
            raise_lowest(current_word);
        raise_lowest(potential_word);
    }

    if (as_player->is_transfer_listed())
        current_word |= current_listed;
    // The loan mark sits in the potential word; get_report_text() looks at it before anything
    // else.
    if (as_player->is_on_loan())
        potential_word |= potential_on_loan;

    if (side && side->get_players().get_count() < small_squad) {
        raise_lowest(current_word);
        raise_lowest(potential_word);
    }
}

bool COACH::write(DATA_STREAM &stream) const
{
    // A person taken out of the world since is stored as none, the report then not valid,
    // as it reads back.
    const PERSON *stored_player = stored_report_person(player);
    const PERSON *stored_coach = stored_report_person(coach);
    const uint8_t stored_valid = stored_player && stored_coach ? valid : 0;
    // Player first, then coach, then the fields in the order read() takes them. The chain stops at
    // the first failed write, so nothing follows a field that did not go out.
    return write_person(stream, stored_player) && write_person(stream, stored_coach) && stream.write_char(tenure_band) &&
           stream.write_char(age_category) && stream.write_unsigned_short(potential_word) &&
           stream.write_unsigned_short(current_word) && stream.write_short(first_value) &&
           stream.write_short(second_value) && stream.write_char(leaving) && stream.write_char(absent) &&
           stream.write_short(third_value) && stream.write_char(stored_valid) &&
           stream.write_int64(static_cast<int64_t>(description.get_flags())) &&
           stream.write_unsigned_short(positions.get_flags());
}

bool COACH::read(DATA_STREAM &stream, bool with_positions)
{
    // The phrase flags travel as a signed 64-bit number and are cast back below, which keeps their
    // bits.
    int64_t phrases = 0;
    if (!read_person(stream, player) || !read_person(stream, coach) || !stream.read_char(tenure_band) ||
        !stream.read_char(age_category) || !stream.read_short(potential_word) || !stream.read_short(current_word) ||
        !stream.read_short(first_value) || !stream.read_short(second_value) || !stream.read_char(leaving) ||
        !stream.read_char(absent) || !stream.read_short(third_value) || !stream.read_char(valid) ||
        !stream.read_int64(phrases))
        return false;
    description = PLAYER_DESCRIPTION(static_cast<uint64_t>(phrases));
    // A player removed since the report was filed left a retired person (or the staff
    // record a playing coach carries on in) at his index: the report names nobody there
    // and is no longer valid, and the rest of the saved game loads on.
    if (player && !PERSON::as_player(player))
        player = nullptr;
    if (coach && !PERSON::as_non_player(coach))
        coach = nullptr;
    if (!player || !coach)
        valid = 0;
    // Placed after the checks on the persons, so the older form gets them as well.
    if (!with_positions)
        return true;
    uint16_t flags = 0;
    if (!stream.read_short(flags))
        return false;
    positions.set_flags(flags);
    return true;
}
