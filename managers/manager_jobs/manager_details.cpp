/*
 * Keeps a club's job record: seeds it from the reputations of club and manager, shifts its
 * confidence figures, grades the manager and streams the record to and from storage. The board and
 * the supporters each have a confidence block of the same shape, seeded alike and then adjusted
 * separately. The grading methods store nothing and read the club's present manager and league, so
 * their answers follow the club as it stands at the call. Writing and reading must list the fields
 * in one order, as the stream carries no field names.
 */
#include "managers/manager_jobs/manager_details.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/data_stream.h"

#include <algorithm>

namespace {

// The sum arrives as 32 bits, so a short cannot wrap before it is limited; the bounds themselves
// must fit in 16 bits.
int16_t clamp_to(int32_t value, int32_t low, int32_t high)
{
    return static_cast<int16_t>(std::clamp(value, low, high));
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

void CONFIDENCE_BLOCK::adjust(int16_t amount, int32_t factor)
{
    int16_t *component = nullptr;
    switch (factor) {
    case 1:
        component = &results;
        break;
    case 2:
        component = &component_2;
        break;
    case 3:
        component = &component_3;
        break;
    case 4:
        component = &transfers;
        break;
    default:
        // Leaves before the overall figure is touched, so an unknown factor cannot move confidence
        // without a component.
        return;
    }
    // The two figures are limited separately, so confidence is not the sum of its components: at
    // 9900 an amount of 300 stops at 10000, while a component at 0 still gains the full 300.
    confidence = clamp_to(confidence + amount, 0, 10000);
    *component = clamp_to(*component + amount, -10000, 10000);
}

bool CONFIDENCE_BLOCK::write(DATA_STREAM &stream) const
{
    // Transfers goes out before results, in the order read() takes them back; the block fills 15
    // of the record's 56 bytes.
    return stream.write_short(confidence) && stream.write_short(transfers) && stream.write_short(results) &&
           stream.write_short(component_2) && stream.write_short(component_3) && stream.write_short(finances) &&
           stream.write_char(static_cast<uint8_t>(expectation_kind)) && stream.write_char(reserved) &&
           stream.write_char(static_cast<uint8_t>(expected_position));
}

bool CONFIDENCE_BLOCK::read(DATA_STREAM &stream)
{
    return stream.read_short(confidence) && stream.read_short(transfers) && stream.read_short(results) &&
           stream.read_short(component_2) && stream.read_short(component_3) && stream.read_short(finances) &&
           stream.read_char(expectation_kind) && stream.read_char(reserved) && stream.read_char(expected_position);
}

// Each bound belongs to the level below it: 6500 is level 4 and 6501 level 5.
int32_t get_job_security_level(int16_t confidence)
{
    if (confidence > 9500)
        return 7;
    if (confidence > 8500)
        return 6;
    if (confidence > 6500)
        return 5;
    if (confidence > 4275)
        return 4;
    if (confidence > 3500)
        return 3;
    if (confidence > 3000)
        return 2;
    return 1;
}

MANAGER_DETAILS::MANAGER_DETAILS(CLUB *new_club) : club(new_club)
{
    if (!club)
        return;
    seed_confidences();
    set_club_figures();
    update_new_manager();
}

void MANAGER_DETAILS::init_from_club(CLUB *new_club)
{
    club = new_club;
    if (!club || club->is_league_body())
        return;
    // Both blocks go back to 5000 first, because seeding writes nothing for a club without a
    // manager and old figures would otherwise stay.
    board.reset();
    supporters.reset();
    predicted_position = -1;
    reserved_short = -1;
    seed_confidences();
    previous_manager = -1;
    previous_departure = 0;
    overtook_expectation = bad_position = final_warning = just_sacked = new_manager = 0;
    season_figure = 0;
    set_club_figures();
    set_season_expectations();
    update_new_manager();
}

// A club starts trusting its manager by how his name measures up to the club: never below
// 5750, never above 9500.
void MANAGER_DETAILS::seed_confidences()
{
    PERSON *person = club ? club->get_manager() : nullptr;
    const ACTUAL_NON_PLAYER *manager = person ? person->get_actual_non_player() : nullptr;
    if (!manager)
        return;
    const double r = club->get_reputation();
    double m = manager->get_home_reputation();
    // The manager counts for at least three quarters of the club's reputation, which softens the
    // start of a little-known one.
    if (0.75 * r > m)
        m = 0.75 * r;
    double d = 0.5 * r + 2500;
    if (d == 0)
        d = 1.5 * m;
    if (d < 500)
        d = 500;
    // A club of 6000 with a manager of 3000 lifts him to 4500 and divides by 5500, giving 6136. A
    // manager of 5000 at a club of 2000 works out at 10714 and is held to 9500.
    const double s = std::clamp(7500 * m / d, 5750.0, 9500.0);
    board.confidence = supporters.confidence = static_cast<int16_t>(s);
}

void MANAGER_DETAILS::set_club_figures()
{
    const double r = club ? club->get_reputation() : 0;
    // A quarter of the reputation squared: 6000 gives 9,000,000.
    season_figure_limit = club ? static_cast<int32_t>(r * r * 0.25) : default_season_figure_limit;
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    finance_status = finance ? finance->get_financial_state() : 0;
}

// A manager settles in over a year, or two when his name is not a small one for the club.
void MANAGER_DETAILS::update_new_manager()
{
    const PERSON *manager = club ? club->get_manager() : nullptr;
    if (!manager) {
        new_manager = 0;
        return;
    }
    const int32_t days = manager->get_days_at_club(false);
    // From day 365 a manager of class 1 is no longer new; the other classes stay new through day
    // 729.
    new_manager = days < 365 || (get_comparative_manager_reputation() != 1 && days < 730) ? 1 : 0;
}

void MANAGER_DETAILS::grant_more_time()
{
    // The floor comes after the addition: 3000 becomes 4750 and is lifted to 6500, while 6000
    // simply becomes 7750.
    board.confidence = std::max<int16_t>(clamp_to(board.confidence + 1750, 0, 10000), 6500);
}

void MANAGER_DETAILS::lift_final_warning()
{
    final_warning = 0;
    // Only raises: a board already above 4275 keeps its figure, and one lifted to exactly 4275
    // stands at security level 3.
    board.confidence = std::max<int16_t>(board.confidence, 4275);
}

int32_t MANAGER_DETAILS::get_comparative_manager_reputation() const
{
    const int32_t r = club ? club->get_reputation() : 0;
    // The test for a positive reputation also guards the division below.
    const auto *manager = club && r > 0 ? dynamic_cast<const NON_PLAYER *>(club->get_manager()) : nullptr;
    if (!manager)
        return 2;
    const int32_t local = manager->get_current_reputation();
    const int32_t national = manager->get_home_reputation();
    // The manager's current reputation in ten-thousandths of the club's: 8000 at a club of 6000
    // gives 13333. That is class 4 only with a home reputation above 7750; at 7000 he drops to
    // class 3.
    const int32_t q = local * 10000 / r;
    if (q > 13250 && national > 7750)
        return 4;
    if (q > 12500 && national > 6250)
        return 3;
    if (q < 6250 && r > 3250 && national < 4250)
        return 1;
    return 2;
}

// Judges whoever manages the club now, so record_departure() has to ask before it removes the
// departing manager.
int32_t MANAGER_DETAILS::get_tenure_class() const
{
    const PERSON *manager = club ? club->get_manager() : nullptr;
    if (!manager)
        return 3;
    const int32_t days = manager->get_days_at_club(false);
    if (days < 14)
        return 1;
    if (days < 90)
        return 2;
    return days > 1750 ? 4 : 3;
}

int32_t MANAGER_DETAILS::get_expected_performance(float points_per_game, float weight) const
{
    float p = points_per_game;
    float w = weight;
    // A weight of 0 discards the points passed in as well, and both factors are taken from the
    // league table. Without an active league or an entry in it the verdict is the neutral 1.
    if (weight == 0) {
        auto *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        auto *league = club ? dynamic_cast<ACTUAL_COMP *>(club->get_division()) : nullptr;
        COMP_STATS *stats = league && league->is_active(true) ? league->get_comp_stats() : nullptr;
        const TEAM_COMP_STATS *entry = team && stats ? stats->get_team_stats(team, false) : nullptr;
        if (!entry)
            return 1;
        p = TEAM_COMP_STATS::get_category_value(entry, 3);
        const int32_t figure = league->get_reputation_level();
        // Weighs the team against 500 a level of its league. A team of 6000 at level 10 gets 1.2,
        // so a value of 5.5 is judged as 6.6, as expected; at level 15 it gets 0.8 and 4.4, worse
        // than expected. Level 0 takes a fixed weight, which also avoids dividing by zero.
        w = figure == 0 ? 0.95f : std::clamp(team->get_reputation() / (500.0f * figure), 0.75f, 1.25f);
    }
    const float judged = p * w;
    if (judged > 10)
        return 2;
    return judged < 6.25f ? 0 : 1;
}

bool MANAGER_DETAILS::is_manager_expensive_to_sack(const CLUB *club, const PERSON *manager)
{
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    const TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    const CONTRACT *contract = finance && manager && team ? manager->get_contract_with(team) : nullptr;
    if (!contract)
        return false;
    const QV_SHORT_DATE now = today();
    // Wages still owed, counted in whole weeks; the product is made in 64 bits so that a long,
    // rich contract cannot overflow it.
    const int64_t remaining = static_cast<int64_t>(contract->weekly_wage) * (contract->days_until_end(&now) / 7);
    int32_t rate = 100;
    switch (finance->get_financial_state()) {
    case 0:
        rate = 500;
        break;
    case 1:
        rate = 750;
        break;
    case 2:
        rate = 1000;
        break;
    case -1:
        rate = 250;
        break;
    default:
        break;
    }
    const int64_t limit = static_cast<int64_t>(club->get_reputation()) * rate;
    // A wage of 40000 with 700 days left comes to 4,000,000. For a club of reputation 5000 that is
    // expensive in state 1, where the limit is 3,750,000, but not in state 2, where it is
    // 5,000,000. The fixed 50000 keeps a small contract from counting as expensive at a club whose
    // own limit is tiny.
    return remaining > limit && remaining > 50000;
}

bool MANAGER_DETAILS::write(DATA_STREAM &stream) const
{
    // The club is stored as its table index, -1 for none, since a pointer means nothing in a later
    // run.
    return stream.write_long(club ? club->get_index() : -1) && stream.write_char(static_cast<uint8_t>(predicted_position)) &&
           stream.write_short(reserved_short) && board.write(stream) && supporters.write(stream) &&
           stream.write_long(previous_manager) && stream.write_char(previous_departure) &&
           stream.write_char(overtook_expectation) && stream.write_char(bad_position) &&
           stream.write_char(final_warning) && stream.write_char(just_sacked) && stream.write_char(new_manager) &&
           stream.write_long(season_figure) && stream.write_long(season_figure_limit) &&
           stream.write_char(static_cast<uint8_t>(finance_status));
}

bool MANAGER_DETAILS::read(DATA_STREAM &stream, const DATABASE_TABLE *clubs)
{
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    // A null table leaves the record without a club, but the fields after the index are still
    // read.
    club = clubs ? dynamic_cast<CLUB *>(clubs->get_record(index)) : nullptr;
    if (!stream.read_char(predicted_position) || !stream.read_short(reserved_short) || !board.read(stream) ||
        !supporters.read(stream) || !stream.read_long(previous_manager) || !stream.read_char(previous_departure))
        return false;
    // A record cut short among the flags and figures at its end keeps what it read.
    stream.read_char(overtook_expectation) && stream.read_char(bad_position) && stream.read_char(final_warning) &&
        stream.read_char(just_sacked) && stream.read_char(new_manager) && stream.read_long(season_figure) &&
        stream.read_long(season_figure_limit) && stream.read_char(finance_status);
    // The chain above stops at its first failed read, and the members after that point keep the
    // values they had before the call.
    return true;
}
