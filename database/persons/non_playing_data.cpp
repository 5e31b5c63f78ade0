/*
 * Loads, saves, names, generates and rescales the attribute bytes of staff, all in one array that
 * keeps no record of the scale it is on. The scale therefore fixes the order of calls.
 * generate_attributes, with distance_to choosing its model, reads 1-20 values and treats 0 as a
 * gap to fill. convert_skills_to_relative then overwrites the skills with signed offsets, and
 * normalise_skills works on those offsets.
 */
#include "database/persons/non_playing_data.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/job.h"
#include "foundation/data_stream.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Attributes 14-19 came with the full layout.
constexpr int32_t old_layout_gap_first = 14;
constexpr int32_t old_layout_gap_end = 20;

// These are positions in the attribute array. The end is one past the last skill and equals
// attribute_count, so an array of this size can be indexed directly by attribute.
constexpr int32_t physiotherapy = 26;
constexpr int32_t skill_end = 28;
// Persons drawn from the world when a model staff member is sought.
constexpr int32_t model_draws = 250;
// Where the playing style leans direct.
constexpr int32_t direct_style_continent_id = 14;
constexpr int32_t direct_style_nation_id = 786;
constexpr int32_t fixed_person_id = 2020287;

struct SKILL_NAME
{
    const char *long_name;
    const char *short_name;
};

// The numbering here is separate from the attribute positions: Physiotherapy is number 2 in this
// table but attribute 26 in the array. A number from one must not be used to index the other.
constexpr SKILL_NAME skill_names[12] = {
    {"Coaching Goalkeepers", "CGk"},
    {"Coaching Outfield Players", "Coa"},
    {"Physiotherapy", "Phy"},
    {"Tactical Knowledge", "Tct"},
    {"Working With Youngsters", "Yng"},
    {"Man Management", "Man<COMMENT - man management>"},
    {"Adaptability", "Ada"},
    {"Determination", "Det"},
    {"Judging Player Ability", "Jud"},
    {"Judging Player Potential", "JPt"},
    {"Level of Discipline", "Dis"},
    {"Motivating", "Mot"},
};

// Doubles as the test for a value being present: 0 fails it, and so does a negative offset.
bool in_scale(int32_t value)
{
    return value >= 1 && value <= 20;
}

bool is_ability(int32_t value)
{
    return value >= 1 && value <= 200;
}

bool leans_direct(const NATION *nation)
{
    if (!nation)
        return false;
    const CONTINENT *continent = nation->get_continent();
    return (continent && continent->get_unique_id() == direct_style_continent_id) ||
           nation->get_unique_id() == direct_style_nation_id;
}

bool is_physio_job(uint8_t job)
{
    return job == 12 || job == 13;
}

} // namespace

bool NON_PLAYING_DATA::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                            int32_t index, bool host)
{
    if (database.get_layout_version() >= full_layout_version) {
        if (!stream.read_bytes(attributes, sizeof attributes))
            return false;
    } else {
        // Fourteen bytes land at 0-13 and the next eight at 20-27, so an attribute has the same
        // position whichever layout it came from. A failure in the second read leaves the first
        // fourteen already overwritten.
        if (!stream.read_bytes(attributes, old_layout_gap_first) ||
            !stream.read_bytes(attributes + old_layout_gap_end, attribute_count - old_layout_gap_end))
            return false;
        // Zero marks these six as not given, which lets generate_attributes fill them later.
        std::fill(attributes + old_layout_gap_first, attributes + old_layout_gap_end, int8_t(0));
    }
    // The table is named outright, so the table_id argument has no effect here.
    return load_and_file(stream, database, table_ids::non_playing_data, index, host);
}

bool NON_PLAYING_DATA::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // All 28 bytes are written whatever layout was loaded, so the data reads back correctly only
    // under a layout version of at least full_layout_version.
    return write_type_code(stream, whole, 0) && stream.write_bytes(attributes, sizeof attributes) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool NON_PLAYING_DATA::pack_attributes(DATA_STREAM &stream) const
{
    return stream.write_bytes(attributes, sizeof attributes);
}

bool NON_PLAYING_DATA::unpack_attributes(DATA_STREAM &stream)
{
    // Reading into a local copy first means a failed read leaves the present attributes untouched,
    // unlike load.
    int8_t read[attribute_count];
    if (!stream.read_bytes(read, sizeof read))
        return false;
    std::copy(read, read + attribute_count, attributes);
    return true;
}

void NON_PLAYING_DATA::set_all_attributes_to_ten()
{
    for (int8_t &attribute : attributes)
        attribute = 10;
}

bool NON_PLAYING_DATA::staff_attribute_name(int32_t skill, RAW_STRING &output, int32_t kind)
{
    if (skill < 0 || skill >= int32_t(std::size(skill_names)))
        return false;
    if (kind == 1)
        output.translate(skill_names[skill].short_name, 0);
    else if (kind == 2)
        output.translate(skill_names[skill].long_name, 0);
    return true;
}

int NON_PLAYING_DATA::compare_staff_attribute_names(int32_t first, int32_t second)
{
    // A number outside the name table leaves its string as constructed, so it is compared as such
    // and not rejected.
    RAW_STRING first_name;
    RAW_STRING second_name;
    staff_attribute_name(first, first_name, 2);
    staff_attribute_name(second, second_name, 2);
    return first_name.compare(second_name);
}

bool NON_PLAYING_DATA::generate_attributes(const ACTUAL_NON_PLAYER &person, RANDOM &random)
{
    // Judged on what the file gave, before the playing style is drawn: a staff member the
    // file knows nothing about is given nothing from a model.
    const bool any_given =
        std::any_of(attributes, attributes + attribute_count, [](int8_t a) { return a != 0; });

    // With get_number(n) giving 0 to n-1, as its use for table indices implies, the direct branch
    // yields 0 to 20 and the other 1 to 11. A 0 drawn here still counts as a gap in the filling
    // below.
    if (attributes[3] == 0) {
        if (leans_direct(person.get_nationality())) {
            // The first draw has its own statement because C++ leaves open which operand of an
            // expression is evaluated first. Two calls in one expression could swap their draws.
            const int32_t down = random.get_number(14);
            attributes[3] = int8_t(13 - down + random.get_number(8));
        } else {
            const int32_t down = random.get_number(5);
            attributes[3] = int8_t(5 - down + random.get_number(7));
        }
    }

    if (any_given) {
        const ACTUAL_NON_PLAYER *model = nullptr;
        int32_t best = 0;
        const DATABASE *database = get_database();
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        // An empty table has nobody to draw. The draws take nothing from the candidates, so
        // all are drawn first and each candidate's record is asked for ahead of its turn:
        // the comparisons wait on memory.
        const int32_t person_count = persons ? persons->get_count() : 0;
        if (person_count > 0) {
            constexpr int32_t ahead = 8;
            int32_t indices[model_draws];
            for (int32_t &index : indices)
                index = random.get_number(person_count);
            for (int32_t draw = 0; draw < std::min(ahead, model_draws); ++draw)
                __builtin_prefetch(persons->get_record(indices[draw]));
            for (int32_t draw = 0; draw < model_draws; ++draw) {
                if (draw + ahead < model_draws)
                    __builtin_prefetch(persons->get_record(indices[draw + ahead]));
                // Half way, the record is in hand and its skills are asked for.
                if (draw + ahead / 2 < model_draws)
                    if (const ACTUAL_NON_PLAYER *next =
                            PERSON::as_actual_non_player(persons->get_person(indices[draw + ahead / 2])))
                        __builtin_prefetch(next->get_staff_data());
                const ACTUAL_NON_PLAYER *candidate =
                    PERSON::as_actual_non_player(persons->get_person(indices[draw]));
                if (!candidate || !is_ability(candidate->get_current_ability()))
                    continue;
                const int32_t distance = distance_to(person, *candidate);
                // The strict comparison keeps the earliest drawn of equally close candidates. The
                // same person may be drawn more than once, which changes nothing.
                if (!model || distance < best) {
                    model = candidate;
                    best = distance;
                }
            }
        }

        const int32_t ability = person.get_current_ability();
        if (model) {
            // An ability outside 1-200 is replaced by a draw of 1 to 100 for the comparison with
            // the model. The fallback formula below still uses the stored ability.
            const int32_t own = is_ability(ability) ? ability : random.get_number(100) + 1;
            const int32_t model_ability =
                is_ability(model->get_current_ability()) ? model->get_current_ability() : own;
            const NON_PLAYING_DATA *model_data = model->get_staff_data();
            for (int32_t i = 0; i < attribute_count; ++i) {
                if (in_scale(attributes[i]))
                    continue;
                const int32_t m = model_data ? model_data->attributes[i] : 0;
                // The model's value moves one point for each ten points of ability between the
                // two, plus a spread of -3 to 2. With a model value of 12, own ability 140 and
                // model ability 110, the result is 12 + 3 - 3 to 12 + 3 + 2, so 12 to 17. The
                // division drops fractions, so a gap under ten points adds nothing.
                int32_t value = in_scale(m) ? m + (own - model_ability) / 10 + random.get_number(6) - 3
                                            : ability / 10 - 3 + random.get_number(6);
                // Low results are redrawn as 1 to 8 instead of being set to 1, so weak staff do
                // not all end up with the same value. High ones are simply capped at 20.
                if (value < 1)
                    value = random.get_number(8) + 1;
                else if (value > 20)
                    value = 20;
                attributes[i] = int8_t(value);
            }
        } else {
            for (int32_t i = 0; i < attribute_count; ++i) {
                if (in_scale(attributes[i]))
                    continue;
                int32_t value = ability / 10 - 3 + random.get_number(7);
                if (value < 1)
                    value = random.get_number(8) + 1;
                else if (value > 20)
                    value = 20;
                attributes[i] = int8_t(value);
            }
        }
    }

    // The job shapes the skills: a scout or physio has little use for coaching, and
    // only a physio treats anyone.
    const uint8_t job = person.get_club_job();
    const bool scout = job == 14 || job == 15;
    const bool coach = job == 2 || job == 3 || job == 28 || job == 29;
    const bool physio = is_physio_job(job);
    // The limit only decides whether to redraw; range and offset decide the new value, from offset
    // to offset + range - 1. So at_least(22, 5, 5, 4) turns anything below 5 into 4 to 8, which
    // can still be under the limit.
    const auto at_most = [&](int32_t index, int32_t limit, int32_t range, int32_t offset) {
        if (attributes[index] > limit)
            attributes[index] = int8_t(random.get_number(range) + offset);
    };
    const auto at_least = [&](int32_t index, int32_t limit, int32_t range, int32_t offset) {
        if (attributes[index] < limit)
            attributes[index] = int8_t(random.get_number(range) + offset);
    };
    // About one in a hundred keeps his skills unshaped. Staff with nothing given also come through
    // here, so some of their zeros become real values.
    if ((scout || coach || physio) && random.get_number(100) != 0) {
        if (scout) {
            attributes[1] = 1;
            attributes[physiotherapy] = 1;
            at_least(22, 5, 5, 4);
            at_least(23, 4, 5, 3);
            at_most(20, 8, 8, 1);
            at_most(21, 8, 8, 1);
            at_most(2, 5, 5, 1);
            at_most(3, 5, 5, 1);
            at_most(7, 5, 5, 1);
        } else if (coach) {
            attributes[1] = 1;
            attributes[physiotherapy] = 1;
        } else {
            attributes[1] = 1;
            at_least(physiotherapy, 5, 10, 4);
            for (const int32_t index : {20, 21, 2, 3, 22, 23})
                at_most(index, 5, 5, 1);
            at_most(7, 5, 5, 1);
        }
    }

    // This comes last so that neither the filling nor the job rules can overwrite the two values.
    if (person.get_unique_id() == fixed_person_id) {
        attributes[3] = 7;
        attributes[0] = 17;
    }
    return true;
}

void NON_PLAYING_DATA::convert_skills_to_relative(int16_t current_ability)
{
    for (int32_t i = first_skill; i < skill_end; ++i) {
        // Attribute 15 at ability 120 gives 150 - 120 = 30, stored as 15. Halving after the clamp
        // keeps the result within -100 to 100, which fits the signed byte. Running this twice
        // would treat the offsets as 1-20 values and spoil them.
        const int32_t value = std::clamp<int32_t>(10 * attributes[i] - current_ability, -200, 200);
        attributes[i] = int8_t(value / 2);
    }
}

int32_t NON_PLAYING_DATA::distance_to(const ACTUAL_NON_PLAYER &person, const ACTUAL_NON_PLAYER &other) const
{
    // Forty points of ability weigh 100, the same as one attribute the other lacks. A candidate
    // without staff data is charged for all 28, or 2800, but can still be chosen if nobody closer
    // is drawn.
    int32_t distance = int32_t(2.5 * std::abs(person.get_current_ability() - other.get_current_ability()));
    const NON_PLAYING_DATA *theirs = other.get_staff_data();
    for (int32_t i = 0; i < attribute_count; ++i) {
        const int32_t value = theirs ? theirs->attributes[i] : 0;
        if (!in_scale(value))
            distance += 100;
        else if (in_scale(attributes[i]))
            distance += 16 * std::abs(attributes[i] - value);
    }
    return distance;
}

void NON_PLAYING_DATA::normalise_skills(const ACTUAL_NON_PLAYER &person)
{
    // Sixteen bits leave room for a shifted value to pass the signed byte's range before it is
    // clamped.
    int16_t values[attribute_count];
    std::copy(attributes, attributes + attribute_count, values);
    const bool physio = is_physio_job(person.get_club_job()) || is_physio_job(person.get_national_job());

    for (int32_t pass = 0; pass < 2; ++pass) {
        // The centre is taken from the skills near it; physiotherapy, once it stands out,
        // is left where it is.
        bool selected[skill_end] = {};
        bool physio_aside = false;
        int32_t sum = 0;
        int32_t count = 0;
        // The band widens by ten until at least six of the eight skills fall inside, so the
        // division below never meets a zero count. It must end, because a signed byte is at most
        // 128 from zero and a threshold of 130 admits everything.
        for (int32_t threshold = 40; count < 6; threshold += 10) {
            sum = 0;
            count = 0;
            for (int32_t i = first_skill; i < skill_end; ++i) {
                selected[i] = std::abs(values[i]) <= threshold;
                if (selected[i]) {
                    sum += values[i];
                    ++count;
                } else if (i == physiotherapy) {
                    physio_aside = true;
                }
            }
        }
        // Moves the mean of the selected skills to about -5: eight skills summing to 120 average
        // 15, so each drops by 20.
        const int32_t shift = -5 - sum / count;
        for (int32_t i = first_skill; i < skill_end; ++i) {
            if ((i == physiotherapy && physio_aside) || !selected[i])
                continue;
            values[i] = int16_t(std::clamp<int32_t>(values[i] + shift, -125, 125));
        }
        // The limits are applied again in each pass because recentring would undo them. Seven
        // skills at -80 would be shifted up by 75 to -5, and this brings them back to -80.
        if (physio)
            for (int32_t i = first_skill; i < skill_end; ++i) {
                if (i == physiotherapy)
                    values[i] = std::max<int16_t>(values[i], 0);
                else
                    values[i] = std::min<int16_t>(values[i], -80);
            }
    }
    // The clamp to 125 either way makes this narrowing lossless, and attributes below first_skill
    // return unchanged.
    for (int32_t i = 0; i < attribute_count; ++i)
        attributes[i] = int8_t(values[i]);
}
