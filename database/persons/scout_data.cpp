/*
 * Sets, grows and saves a scout's ratings for one area, and keeps all his records in an owning
 * list. create_data turns his age, staff attributes and three random draws into starting ratings,
 * and grow_knowledge later raises them from the outcome of a search. Both end in a clamp to the
 * rating scale. The draws come from one generator held here, which is reseeded between uses unless
 * a seed has been set from outside. Each pack and unpack pair must go through its fields in the
 * same order, since nothing in the stream names a field.
 */
#include "database/persons/scout_data.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/number_clamp.h"
#include "foundation/random.h"

#include <algorithm>
#include <memory>

namespace {

// Empty until get_scouting_random is first called, and again after reset_scouting_random.
std::unique_ptr<RANDOM> scouting_random;
// A seed set from outside holds until it is set again; otherwise every use of the
// scouting generator starts afresh from the game's seeded source.
bool scouting_seed_set = false;

// Takes a 32-bit value so that a sum is clamped before it is narrowed: 195 plus 10 gives 200 on
// the rating scale, while 250 plus 10 narrowed first would wrap to 4.
uint8_t bounded(int32_t value, uint8_t low, uint8_t high)
{
    return static_cast<uint8_t>(std::clamp<int32_t>(value, low, high));
}

// An age term: the age times the factor, truncated, held within the bounds.
int32_t age_term(uint8_t age, float factor, uint8_t low, uint8_t high)
{
    // With age 35 and factor 0.5 the product 17.5 becomes 17, and bounds of 5 and 15 then bring it
    // down to 15.
    const int32_t term = clamp_to_int32(double(age) * double(factor));
    // The bounds are put in order first because std::clamp is undefined when the lower one exceeds
    // the upper, so a caller may pass them either way round.
    return std::clamp<int32_t>(term, std::min(low, high), std::max(low, high));
}

// A rating and its gain, formed in 16 bits and kept within the rating scale.
uint8_t rating_sum(int32_t value)
{
    return bounded(static_cast<int16_t>(value), SCOUT_DATA::lowest_rating, SCOUT_DATA::highest_rating);
}

} // namespace

// A caller who needs several draws from one sequence must keep the reference, as create_data does:
// without a set seed, a second call reseeds the generator and starts the sequence again.
RANDOM &get_scouting_random()
{
    // Drawn on from one use to the next, the generator would carry one game's draws into
    // the game loaded or made after it, and a loaded game would scout otherwise than the
    // saved one.
    if (!scouting_random)
        scouting_random = std::make_unique<RANDOM>();
    else if (!scouting_seed_set)
        scouting_random->set_seed(RANDOM().get_seed());
    return *scouting_random;
}

void set_scouting_random_seed(const RANDOM_SEED &seed)
{
    // The call makes the generator if there is none. Any reseeding it does on the way is replaced
    // by the seed given here.
    get_scouting_random().set_seed(seed);
    scouting_seed_set = true;
}

void reset_scouting_random()
{
    // References handed out earlier dangle after this, so none may be kept across a reset.
    scouting_random.reset();
}

bool SCOUT_DATA::create_data(NATION *new_nation, REGION *new_region, uint8_t base_standing, uint8_t base_search,
                             uint8_t base_report, float factor_standing, float factor_search, float factor_report,
                             uint8_t min_standing, uint8_t max_standing, uint8_t min_search, uint8_t max_search,
                             uint8_t min_report, uint8_t max_report)
{
    if (!scout) {
        report_error(true, "SCOUT_DATA::create_data - No scout passed.", 0);
        return false;
    }
    if (!new_nation && !new_region) {
        report_error(true, "SCOUT_DATA::create_data - No nation and no region for which to create data.", 0);
        return false;
    }
    nation = new_nation;
    region = new_region;
    if (nation && region) {
        report_error(true, "SCOUT_DATA::create_data - Both nation and region set, which is confusing. ", 0);
        return false;
    }
    const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(scout);
    if (!staff) {
        report_error(true, "SCOUT_DATA::create_data - Scout is not actual non player..", 0);
        return false;
    }
    const uint8_t age = scout->get_age(nullptr);
    const int32_t s = age_term(age, factor_standing, min_standing, max_standing);
    const int32_t k = age_term(age, factor_search, min_search, max_search);
    const int32_t r = age_term(age, factor_report, min_report, max_report);

    // The generator is touched only after the checks above, so a refused call uses up no draws.
    // Under a set seed the results repeat only while the draws keep their order: search, standing,
    // report.
    RANDOM &random = get_scouting_random();
    const int32_t r1 = random.get_number(30);
    const int32_t r2 = random.get_number(30);
    const int32_t r3 = random.get_number(30);

    // Ten is the neutral attribute and 15 the neutral draw. A base of 50, an age term of 20,
    // judging values of 15 and 12 and a draw of 10 give 50 + 20 + 5 + 2 - 5 = 72.
    search_rating = rating_sum(base_search + k + (staff->get_judging_ability() - 10) +
                               (staff->get_judging_potential() - 10) + (r1 - 15));
    // Each reputation counts by its distance from 5000, one point per 500: 7600 adds 5, the
    // fraction of 5.2 being dropped.
    standing_rating = rating_sum(base_standing + s +
                                 clamp_to_int32(0.002 * (staff->get_current_reputation() - 5000)) +
                                 clamp_to_int32(0.002 * (staff->get_home_reputation() - 5000)) + (r2 - 15));
    report_rating = rating_sum(base_report + r + (staff->get_attribute_2() - 10) +
                               (staff->get_kind_attribute() - 10) + (r3 - 15));
    return true;
}

bool SCOUT_DATA::grow_knowledge(int32_t players_found, int32_t days)
{
    if (players_found < 0 || days < 0)
        return false;
    // A search of no days has no rate. The ratio is then 0 and so is the days term, so nothing is
    // gained, yet the call still succeeds.
    const double ratio = days > 0 ? double(players_found) / double(days) : 0.0;
    // A busy search must never read as a loss of knowledge, so each gain stays a small
    // positive number whatever the ratio.
    const auto gain = [](double value) { return std::clamp(clamp_to_int32(value), 0, 127); };
    // Each part is truncated on its own before they are added. For 45 players in 30 days the days
    // term is 1 (from 1.5) and the ratio 1.5, so search gains 1 + 2 = 3 and the other two ratings
    // gain 1 + 3 = 4.
    const int32_t days_term = clamp_to_int32(0.05 * days);
    const int32_t gain_search = gain(double(days_term) + double(clamp_to_int32(1.8 * ratio)));
    const int32_t gain_other = gain(double(days_term) + double(clamp_to_int32(2.0 * ratio)));
    search_rating = bounded(search_rating + gain_search, lowest_rating, highest_rating);
    standing_rating = bounded(standing_rating + gain_other, lowest_rating, highest_rating);
    report_rating = bounded(report_rating + gain_other, lowest_rating, highest_rating);
    return true;
}

bool SCOUT_DATA::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The chain stops at the first write that fails, and unpack reads in this same order.
    return database && database->write_person_reference(scout, stream, 0) &&
           DATABASE::write_record_reference_16(region, stream) && DATABASE::write_record_reference_16(nation, stream) &&
           stream.write_char(search_rating) && stream.write_char(standing_rating) && stream.write_char(report_rating);
}

bool SCOUT_DATA::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(scout, stream) &&
           database->read_region_reference(region, stream) && database->read_nation_reference(nation, stream) &&
           stream.read_char(search_rating) && stream.read_char(standing_rating) && stream.read_char(report_rating);
}

void SCOUT_ATTRIBUTES::add_data(SCOUT_DATA *record)
{
    if (record)
        data_list.add(record);
}

SCOUT_DATA *SCOUT_ATTRIBUTES::find_nation_data(const NATION *nation) const
{
    // A record made for a region has a null nation, so without this test a null argument would
    // match it.
    if (!nation)
        return nullptr;
    for (int32_t i = 0; i < data_list.get_count(); ++i)
        if (data_list.get(i)->nation == nation)
            return data_list.get(i);
    return nullptr;
}

SCOUT_DATA *SCOUT_ATTRIBUTES::find_region_data(const REGION *region) const
{
    if (!region)
        return nullptr;
    for (int32_t i = 0; i < data_list.get_count(); ++i)
        if (data_list.get(i)->region == region)
            return data_list.get(i);
    return nullptr;
}

bool SCOUT_ATTRIBUTES::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !database->write_person_reference(scout, stream, 0) || !date.pack(stream) ||
        !stream.write_short(data_list.get_count()))
        return false;
    for (int32_t i = 0; i < data_list.get_count(); ++i)
        if (!data_list.get(i)->pack(stream))
            return false;
    return true;
}

bool SCOUT_ATTRIBUTES::unpack(DATA_STREAM &stream)
{
    data_list.clear(true, false);
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !database->read_person_reference(scout, stream) || !date.unpack(stream) ||
        !stream.read_short(count) || count < 0)
        return false;
    // Each record reads at least eight bytes, so a count the stream cannot hold fails at the
    // first missing record without anything made for the rest.
    for (int16_t i = 0; i < count; ++i) {
        // Made without a scout, whom the record reads from its own data. The unique_ptr frees it
        // if that read fails; on success the list takes it over.
        auto record = std::make_unique<SCOUT_DATA>(nullptr);
        if (!record->unpack(stream))
            return false;
        data_list.add(record.release());
    }
    return true;
}
