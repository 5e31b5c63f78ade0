/*
 * Decides whether a person satisfies a set of search criteria, and edits, copies, saves and loads
 * those criteria. One 64-bit option word says which tests apply, while the nations, regions,
 * ranges, job kind and free text beside it supply the figures those tests compare with.
 * set_criterion keeps the word consistent through the option groups, and matches then walks it
 * section by section, rejecting at the first test that fails. A section whose "any" bit is set is
 * skipped, so its stored figures stay in place without effect. Loading fills a scratch record with
 * read_fields and takes it over through copy_from.
 */
#include "database/persons/person_search_criteria.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "managers/player_valuation.h"

#include <algorithm>
#include <iterator>

namespace so = search_options;

namespace {

// The option groups: within each, one option is normally set. The last group spans the
// two words: including and leaving out injured players.
const uint64_t option_groups[] = {
    0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40,
    0x100 | 0x200,
    0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000,
    0x10000 | 0x20000,
    0x40000 | 0x80000 | 0x100000,
    0x200000 | 0x400000 | 0x800000 | 0x1000000,
    0x2000000 | 0x4000000 | 0x8000000 | 0x10000000,
    0x20000000 | 0x40000000,
    0x80000000ull | so::exclude_injured,
    (0x2ull | 0x4) << 32,
    (0x8ull | 0x10) << 32,
    (0x20ull | 0x40) << 32,
    (0x80ull | 0x100) << 32,
    (0x200ull | 0x400) << 32,
    (0x800ull | 0x1000) << 32,
    (0x2000ull | 0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x100000) << 32,
    (0x200000ull | 0x400000) << 32,
    (0x800000ull | 0x1000000 | 0x2000000) << 32,
};

// These two masks serve twice: set_criterion uses them to see whether a side or main position is
// chosen, and matches uses them to pick the rows of position_tests that belong to the section
// being tested.
constexpr uint64_t side_options = so::side_left | so::side_centre | so::side_right;
constexpr uint64_t main_position_options = 0x1FC000ull << 32;

// Main-position options and the position flag each needs.
const struct {
    uint64_t option;
    // A row with several flags is met by one of them: the centre row accepts 0x100, 0x200 or
    // 0x400, because matches only asks whether the overlap is non-zero.
    uint16_t flags;
} position_tests[] = {
    {0x4000ull << 32, 0x1},   {0x8000ull << 32, 0x2},    {0x10000ull << 32, 0x4},
    {0x20000ull << 32, 0x8},  {0x40000ull << 32, 0x10},  {0x80000ull << 32, 0x20},
    {0x100000ull << 32, 0x40}, {so::side_left, 0x80},     {so::side_centre, 0x100 | 0x200 | 0x400},
    {so::side_right, 0x800},
};

// Answers the first group that overlaps the value, so 0x200 gives 0x100 | 0x200 = 0x300. A value
// with bits from several groups gets just the first of them, which is why set_criterion calls this
// only after is_single_option has accepted the value.
uint64_t group_of(uint64_t value)
{
    for (uint64_t group : option_groups)
        if (group & value)
            return group;
    return 0;
}

// Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only for a single
// bit: 0x8 & 0x7 is 0, but 0xC & 0xB leaves 0x8. The bit must also belong to a group, or there
// would be nothing for it to replace.
bool is_single_option(uint64_t value)
{
    return value != 0 && (value & (value - 1)) == 0 && group_of(value) != 0;
}

// Turns a saved index back into a record, the reverse of index_of. -1 is the normal mark for
// "none" and gives null quietly; a lower index is reported. An index past the table's end, a
// missing table or a record of another type also ends as null, so callers need only handle null.
template <class T> T *record_at(int16_t index, int32_t table_id)
{
    if (index == -1)
        return nullptr;
    if (index < -1) {
        report_array_out_of_bounds();
        return nullptr;
    }
    DATABASE *database = get_database();
    DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index >= table->get_count())
        return nullptr;
    return dynamic_cast<T *>(table->get_record(index));
}

// The stream holds 16-bit indices, so a record must have an index that fits in int16_t to be found
// again; -1 stands for no record.
int16_t index_of(const DATABASE_RECORD *record)
{
    return record ? static_cast<int16_t>(record->get_index()) : -1;
}

NATION *nation_of_team(const TEAM_BASE *team)
{
    return team ? team->get_nation() : nullptr;
}

// The nation a person works in: his club team's, else that of a national post that is not
// a playing one, else his nationality.
NATION *workplace_of(const PERSON *person)
{
    // A club team settles the matter even when it has no nation: the answer is then null, and the
    // national post and the nationality are not tried.
    if (person->get_club_team())
        return nation_of_team(person->get_club_team());
    if (person->get_national_team() && !job_is_player(person->get_national_job()))
        return nation_of_team(person->get_national_team());
    return person->get_nationality();
}

// Whether the word occurs in one of the record's names, ignoring case and accents.
bool names_contain(const STRING_CLIENT *record, const RAW_STRING &word)
{
    // Null is accepted and finds nothing, which lets word_found pass a continent, club or division
    // without checking it first.
    if (!record)
        return false;
    for (const char *format : {"long", "short"}) {
        RAW_STRING name;
        record->get_text(name, format);
        if (name.get_unaccented().contains_words(word, true))
            return true;
    }
    return false;
}

// Looks in the person's own name, then his nationality and its continent, then his club, its
// division, and the team's nation and continent. Someone without a club team can therefore be
// found only by name, nationality or continent; a national post adds no places to look.
bool word_found(const PERSON *person, const RAW_STRING &word)
{
    RAW_STRING name;
    person->get_text(name, "");
    if (name.get_unaccented().contains_words(word, true))
        return true;
    const NATION *nationality = person->get_nationality();
    if (names_contain(nationality, word) || (nationality && names_contain(nationality->get_continent(), word)))
        return true;
    const TEAM_BASE *team = person->get_club_team();
    if (!team)
        return false;
    if (names_contain(team->get_club(), word))
        return true;
    // The division is read through TEAM, not TEAM_BASE, so a team of another type skips this place
    // and the search goes on with its nation.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (side && names_contain(side->get_division(), word))
        return true;
    const NATION *nation = team->get_nation();
    return names_contain(nation, word) || (nation && names_contain(nation->get_continent(), word));
}

// Maps the stored job kind to a test on the job. Kind 8 means no job at all, and a kind above 8
// fits nobody.
bool job_fits(uint8_t job, uint8_t kind)
{
    switch (kind) {
    case 0:
        return job_is_chairman(job);
    case 1:
        return job_is_director(job);
    case 2:
        return job_is_manager(job);
    case 3:
        return job_is_assistant_manager(job);
    case 4:
        return job_is_coach(job);
    case 5:
        return job_is_scout(job);
    case 6:
        return job_is_physio(job);
    case 7:
        return job_is_player(job);
    case 8:
        return job == 0;
    default:
        return false;
    }
}

// A date counts as unset when it equals a default-constructed one.
bool is_set(const QV_SHORT_DATE &date)
{
    return date.get_value() != QV_SHORT_DATE().get_value();
}

} // namespace

void PERSON_SEARCH_CRITERIA::reset()
{
    // These figures matter only once an option switches their section on, since matches accepts
    // everyone while the word equals the defaults.
    criteria = so::defaults;
    last_nationality_option = so::nationality_nation;
    last_workplace_option = so::workplace_nation;
    nationality_nation = nullptr;
    nationality_region = nullptr;
    language_choice = 0;
    workplace_nation = nullptr;
    workplace_region = nullptr;
    job_kind = 4;
    // The span 1 to 20 is the one matches treats as "no demand", so a fresh record asks nothing of
    // attributes or skills.
    std::fill(std::begin(attribute_min), std::end(attribute_min), uint8_t(1));
    std::fill(std::begin(attribute_max), std::end(attribute_max), uint8_t(20));
    std::fill(std::begin(skill_min), std::end(skill_min), uint8_t(1));
    std::fill(std::begin(skill_max), std::end(skill_max), uint8_t(20));
    spare_byte_1 = spare_byte_2 = spare_byte_3 = spare_byte_4 = 0;
    text.clear();
    value_band_min = 1;
    // 99 is above the last real band; matches lowers it to 9, which means no upper bound.
    value_band_max = 99;
    // 0 means no bound at either end of the age range.
    age_min = 0;
    age_max = 0;
}

// Nations and regions are copied as pointers, so both records refer to the same ones. read also
// hands over its result through here, so a field left out of this list would be lost on loading as
// well as on copying.
void PERSON_SEARCH_CRITERIA::copy_from(const PERSON_SEARCH_CRITERIA &other)
{
    if (&other == this)
        return;
    criteria = other.criteria;
    last_nationality_option = other.last_nationality_option;
    last_workplace_option = other.last_workplace_option;
    nationality_nation = other.nationality_nation;
    nationality_region = other.nationality_region;
    language_choice = other.language_choice;
    workplace_nation = other.workplace_nation;
    workplace_region = other.workplace_region;
    job_kind = other.job_kind;
    std::copy(std::begin(other.attribute_min), std::end(other.attribute_min), attribute_min);
    std::copy(std::begin(other.attribute_max), std::end(other.attribute_max), attribute_max);
    std::copy(std::begin(other.skill_min), std::end(other.skill_min), skill_min);
    std::copy(std::begin(other.skill_max), std::end(other.skill_max), skill_max);
    spare_byte_1 = other.spare_byte_1;
    spare_byte_2 = other.spare_byte_2;
    spare_byte_3 = other.spare_byte_3;
    spare_byte_4 = other.spare_byte_4;
    text = other.text;
    value_band_min = other.value_band_min;
    value_band_max = other.value_band_max;
    age_min = other.age_min;
    age_max = other.age_max;
}

// The order of the fields is the file format and must stay in step with read_fields, including the
// skill ranges that sit between the second and third spare bytes. The version goes first because
// read checks it before touching the rest. A failed write stops at once and leaves the part
// already written in the stream.
bool PERSON_SEARCH_CRITERIA::write(DATA_STREAM &s) const
{
    if (!s.write_unsigned_short(format_version) || !s.write_int64(static_cast<int64_t>(criteria)) ||
        !s.write_int64(static_cast<int64_t>(last_nationality_option)) ||
        !s.write_int64(static_cast<int64_t>(last_workplace_option)) || !s.write_short(index_of(nationality_nation)) ||
        !s.write_short(index_of(nationality_region)) || !s.write_char(language_choice) ||
        !s.write_short(index_of(workplace_nation)) || !s.write_short(index_of(workplace_region)) ||
        !s.write_char(value_band_min) || !s.write_char(value_band_max) || !s.write_char(job_kind))
        return false;
    for (int32_t i = 0; i < attribute_count; ++i)
        if (!s.write_char(attribute_min[i]) || !s.write_char(attribute_max[i]))
            return false;
    if (!s.write_char(spare_byte_1) || !s.write_char(spare_byte_2))
        return false;
    for (int32_t j = 0; j < skill_count; ++j)
        if (!s.write_char(skill_min[j]) || !s.write_char(skill_max[j]))
            return false;
    return s.write_char(spare_byte_3) && s.write_char(spare_byte_4) && text.pack(s) && s.write_char(age_min) &&
           s.write_char(age_max);
}

bool PERSON_SEARCH_CRITERIA::read(DATA_STREAM &stream)
{
    // Read into a scratch record, so that a damaged file leaves these criteria as they were.
    PERSON_SEARCH_CRITERIA scratch;
    uint16_t version = 0;
    if (!stream.read_short(version)) {
        report_error(true, "PERSON_SEARCH_CRITERIA::read() - Could not read the search criteria.", 0);
        return false;
    }
    // Only the exact version is accepted, since the fields carry no lengths or tags by which
    // another layout could be skipped or adapted.
    if (version != format_version) {
        report_error(true, "PERSON_SEARCH_CRITERIA::read() - The search criteria are of an unknown version.", 0);
        return false;
    }
    if (!scratch.read_fields(stream)) {
        report_error(true, "PERSON_SEARCH_CRITERIA::read() - Could not read the search criteria.", 0);
        return false;
    }
    copy_from(scratch);
    return true;
}

// Reads what write puts after the version, in the same order. It fills this record as it goes, so
// a failure halfway leaves a mixture; read calls it on a scratch record for that reason.
bool PERSON_SEARCH_CRITERIA::read_fields(DATA_STREAM &s)
{
    int64_t words[3] = {};
    int16_t indices[4] = {};
    if (!s.read_int64(words[0]) || !s.read_int64(words[1]) || !s.read_int64(words[2]) ||
        !s.read_short(indices[0]) || !s.read_short(indices[1]) || !s.read_char(language_choice) ||
        !s.read_short(indices[2]) || !s.read_short(indices[3]) || !s.read_char(value_band_min) ||
        !s.read_char(value_band_max) || !s.read_char(job_kind))
        return false;
    criteria = static_cast<uint64_t>(words[0]);
    last_nationality_option = static_cast<uint64_t>(words[1]);
    last_workplace_option = static_cast<uint64_t>(words[2]);
    // The nation and region tables must be loaded by now, because the indices are looked up at
    // once. One that cannot be resolved becomes null without failing the read.
    nationality_nation = record_at<NATION>(indices[0], table_ids::nations);
    nationality_region = record_at<REGION>(indices[1], table_ids::regions);
    workplace_nation = record_at<NATION>(indices[2], table_ids::nations);
    workplace_region = record_at<REGION>(indices[3], table_ids::regions);
    for (int32_t i = 0; i < attribute_count; ++i)
        if (!s.read_char(attribute_min[i]) || !s.read_char(attribute_max[i]))
            return false;
    if (!s.read_char(spare_byte_1) || !s.read_char(spare_byte_2))
        return false;
    for (int32_t j = 0; j < skill_count; ++j)
        if (!s.read_char(skill_min[j]) || !s.read_char(skill_max[j]))
            return false;
    return s.read_char(spare_byte_3) && s.read_char(spare_byte_4) && text.unpack(s) && s.read_char(age_min) &&
           s.read_char(age_max);
}

// Works in two ways. A single option replaces the others of its group; a value with several bits
// is merged into the word. The nation is only a first suggestion for the nationality or workplace
// options, and is ignored where a nation or region is already held.
bool PERSON_SEARCH_CRITERIA::set_criterion(uint64_t value, NATION *nation)
{
    const uint64_t before = criteria;
    uint64_t option = value;
    // The two "last" values stand for whichever nationality or workplace option was chosen most
    // recently, so they are translated before anything else looks at the option.
    if (option == so::nationality_last)
        option = last_nationality_option;
    else if (option == so::workplace_last)
        option = last_workplace_option;

    bool changed = false;
    if (is_single_option(option)) {
        if (option & (so::nationality_may_work | so::nationality_link_114502 | so::nationality_nation |
                      so::nationality_region))
            last_nationality_option = option;
        if (option & (so::workplace_nation | so::workplace_region))
            last_workplace_option = option;
        // An earlier choice is kept, so switching the option off and on again brings back the same
        // nation. Replacing it takes set_nationality_nation.
        if (option == so::nationality_nation && !nationality_nation)
            nationality_nation = nation;
        if (option == so::nationality_region && !nationality_region && nation)
            nationality_region = nation->get_region();
        if (option == so::workplace_nation && !workplace_nation)
            workplace_nation = nation;
        if (option == so::workplace_region && !workplace_region && nation)
            workplace_region = nation->get_region();
        // Clearing the whole group first keeps its options exclusive: with 0x100 set, choosing
        // 0x200 clears 0x300 and leaves 0x200.
        criteria = (criteria & ~group_of(option)) | option;
        changed = criteria != before;
    }
    // Also reached when a single option was already the one set; the OR then adds nothing and only
    // the two "any" bits below are brought into line.
    if (!changed) {
        // Several bits at once select several positions.
        criteria |= option;
        // The "any" bit must be off while a side is chosen, because matches skips the side test as
        // long as it is set; with no side left it comes back on. The main positions follow the
        // same rule.
        if (criteria & side_options)
            criteria &= ~so::side_any;
        else
            criteria |= so::side_any;
        if (criteria & main_position_options)
            criteria &= ~so::position_any;
        else
            criteria |= so::position_any;
    }
    // Comes last so that it overrides whatever the merging above made of the word. Only the word
    // is reset: nations, ranges and text stay as they were, unlike in reset.
    if (value == so::defaults)
        criteria = so::defaults;
    // The answer speaks for the option word alone; a nation or region filled in above does not
    // count as a change.
    return criteria != before;
}

// A person must pass each section that is switched on. Most tests for players let staff through,
// and the skill test lets through anyone who is not staff. The call is not const in effect:
// crossed age bounds and value bands are put right in the stored criteria.
bool PERSON_SEARCH_CRITERIA::matches(PERSON *p, PERSON *human)
{
    if (!p)
        return false;
    // Tested before the human is looked at, so an untouched search accepts everyone even without a
    // human; stored ranges and text are not consulted.
    if (criteria == so::defaults)
        return true;
    // The human's own nation is the yardstick for the nationality, language and workplace tests;
    // without one, nobody matches a search that has been changed.
    NATION *reference = reference_nation(human, nullptr);
    if (!human || !reference)
        return false;
    PLAYER *player = PERSON::as_player(p);
    NON_PLAYER *staff = PERSON::as_non_player(p);

    // Nationality.
    if (!(criteria & so::nationality_any)) {
        if ((criteria & so::nationality_reference) && p->is_foreign_to_nation(reference, false))
            return false;
        if (criteria & so::nationality_may_work) {
            const NATION *own = p->get_nationality();
            // A nationality with status 2 is admitted whatever the reference nation is. Otherwise
            // the reference nation must treat the main nationality, or one of the others, as
            // domestic.
            bool admitted = own && own->domestic_status == 2;
            if (!admitted && own)
                admitted = reference->treats_as_domestic(own);
            if (!admitted) {
                PERSON::NATION_LIST others;
                p->list_other_nationalities(&others);
                for (int32_t i = 0; i < others.get_count() && !admitted; ++i)
                    admitted = reference->treats_as_domestic(others.get(i));
            }
            if (!admitted)
                return false;
        }
        if ((criteria & so::nationality_link_114502) && !p->has_nationality_114502())
            return false;
        if ((criteria & so::nationality_nation) && p->is_foreign_to_nation(nationality_nation, false))
            return false;
        if ((criteria & so::nationality_region) && !p->is_from_region(nationality_region))
            return false;
        const TEAM_BASE *national = human->get_national_team();
        if (national && player && national->get_nation()) {
            const NATION *team_nation = national->get_nation();
            // Applies only when the search asks for the very nation whose team the human holds.
            // Belonging to that nation is then not enough: the player must also be able to join
            // this national squad.
            const bool asks = ((criteria & so::nationality_reference) && reference == team_nation) ||
                              ((criteria & so::nationality_nation) && nationality_nation == team_nation);
            if (asks && !player->can_join_national_squad(national))
                return false;
        }
    }

    // Age.
    if (!(criteria & so::age_any)) {
        // A maximum of 0 is no bound, so it never pulls the minimum down.
        if (age_max > 0 && age_max < age_min)
            age_min = age_max;
        const uint8_t age = p->get_age(nullptr);
        if (age_min > 0 && age < age_min)
            return false;
        if (age_max > 0 && age > std::max(age_max, age_min))
            return false;
    }

    // Language.
    if (!(criteria & so::language_any)) {
        const LANGUAGE *language = nullptr;
        bool missing_passes = false;
        if (language_choice == 1)
            language = reference->get_first_language();
        else if (language_choice == 2 || language_choice == 3) {
            language = language_choice == 2 ? reference->get_second_language() : reference->get_third_language();
            missing_passes = true;
        }
        // A level of at least 4 is needed. If the reference nation has no second or third
        // language, choices 2 and 3 let everyone pass; a missing first language, or a choice
        // outside 1 to 3, leaves nothing to compare and fails everyone.
        if (language ? p->get_language_level(language, false) < 4 : !missing_passes)
            return false;
    }

    // Place of work.
    if (!(criteria & so::workplace_any)) {
        const NATION *works_in = workplace_of(p);
        if ((criteria & so::workplace_reference) && works_in != reference)
            return false;
        // Someone whose place of work has no nation counts as abroad here, though he fails the
        // reference and region tests.
        if ((criteria & so::workplace_abroad) && works_in == reference)
            return false;
        if ((criteria & so::workplace_nation) && works_in != workplace_nation)
            return false;
        if ((criteria & so::workplace_region) && (!works_in || works_in->get_region() != workplace_region))
            return false;
    }

    // Value.
    if (!(criteria & so::value_any) && (criteria & so::value_bands)) {
        // The swap must come before the cap at 9: 12 and 3 become 3 and 12, then 3 and 9, which
        // asks for a value of at least 1000000 with no upper bound. Staff have no value tested and
        // pass.
        if (value_band_min > value_band_max)
            std::swap(value_band_min, value_band_max);
        value_band_min = std::min<uint8_t>(value_band_min, 9);
        value_band_max = std::min<uint8_t>(value_band_max, 9);
        if (player) {
            const int32_t value = player->get_value();
            if (value_band_min < 9 && value < get_value_band_figure(value_band_min))
                return false;
            if (value_band_max < 9 && value > get_value_band_figure(value_band_max))
                return false;
        }
    }

    // Transfer status.
    if (!(criteria & so::transfer_any) && player) {
        if ((criteria & so::transfer_listed) && !player->is_transfer_listed())
            return false;
        if ((criteria & so::loan_listed) && !player->is_loan_listed())
            return false;
    }

    // Contract.
    if (!(criteria & so::contract_any)) {
        const CONTRACT *contract = p->get_main_contract();
        // Someone without a contract passes here, as does one whose contract has no end date.
        if ((criteria & so::contract_undated) && contract && is_set(contract->get_end_date()))
            return false;
        if (criteria & so::contract_ending) {
            if (!p->get_club_team() || !contract || !is_set(contract->get_end_date()))
                return false;
            const DATABASE *database = get_database();
            const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
            // An end date 364 days ahead still counts as ending; 365 days ahead does not.
            if (contract->get_end_date().get_days_since(today) > 364)
                return false;
        }
        if ((criteria & so::contract_unprotected) && (!contract || contract->is_protected(p)))
            return false;
    }

    // A player without playing data gets no flags, so he fails as soon as one position or side is
    // asked for.
    const uint16_t flags = player && player->get_playing_data() ? player->get_playing_data()->get_positions().get_flags() : 0;
    // Main positions, players only; side positions fail anyone who is not a player.
    if (!(criteria & so::position_any) && player)
        for (const auto &test : position_tests)
            if ((test.option & main_position_options & criteria) && !(flags & test.flags))
                return false;
    if (!(criteria & so::side_any))
        for (const auto &test : position_tests)
            if ((test.option & side_options & criteria) && !(flags & test.flags))
                return false;

    // Job.
    if (!(criteria & so::job_any)) {
        // The club job counts first. Without a club team, a national post that is not a playing
        // one takes its place, and when the search asks for kind 8 the person is treated as having
        // no job.
        uint8_t job = p->get_club_job();
        if (!p->get_club_team()) {
            if (p->get_national_team() && !job_is_player(p->get_national_job()))
                job = p->get_national_job();
            else if (job_kind == 8)
                job = 0;
        }
        if (!job_fits(job, job_kind))
            return false;
    }

    // Injured players.
    if (!(criteria & so::include_injured) && player && player->get_injury_state() != 0)
        return false;

    // Within reach of the human's club.
    if (!(criteria & so::interest_any) && (criteria & so::interest_in_reach)) {
        const TEAM *team = dynamic_cast<const TEAM *>(human->get_club_team());
        CLUB *club = team ? team->get_club() : nullptr;
        if (!team)
            return false;
        // A club with reputation 3000 reaches persons with world reputation up to 8000.
        const int32_t reach = team->get_reputation() + 5000;
        if (player) {
            if (reach < player->get_world_reputation())
                return false;
            // Fit is judged more mildly than for staff: a player is dropped only below -5000,
            // staff below 0. The second argument changes when the search is for loan-listed
            // players.
            if (player->get_squad_fit(club, !(criteria & so::loan_listed), 0) < -5000)
                return false;
        } else if (staff) {
            if (reach < staff->get_world_reputation())
                return false;
            if (evaluate_person_for_club(p, club, team, nullptr, 0, 0) < 0)
                return false;
        }
    }

    // Free words: each must be found in one of the places.
    if (!(criteria & so::text_any) && !text.is_empty()) {
        // The parser keeps the place in the text between calls. Each chunk may be found in a
        // different place, so one word can match the name and the next the club.
        WORD_PARSER parser;
        while (text.next_chunk(parser))
            if (!word_found(p, parser.get_chunk()))
                return false;
    }

    if (!(criteria & so::attributes_any) && player)
        for (int32_t i = 0; i < attribute_count; ++i) {
            // A full range is skipped without reading the attribute, so even a value outside 1 to
            // 20 passes. A range of 15 to 20 rejects 14.
            if (attribute_min[i] <= 1 && attribute_max[i] >= 20)
                continue;
            const uint8_t value = player->get_attribute(i);
            if (value < attribute_min[i] || value > attribute_max[i])
                return false;
        }

    if (!(criteria & so::skills_any) && staff)
        for (int32_t j = 0; j < skill_count; ++j) {
            if (skill_min[j] <= 1 && skill_max[j] >= 20)
                continue;
            const int8_t value = staff->get_staff_skill(j);
            if (value < skill_min[j] || value > skill_max[j])
                return false;
        }
    return true;
}

// Like the setters that follow, this stores the figure unchecked and leaves the option word alone;
// the figure takes effect only when set_criterion has switched its section on.
bool PERSON_SEARCH_CRITERIA::set_job_kind(uint8_t kind)
{
    job_kind = kind;
    return true;
}

bool PERSON_SEARCH_CRITERIA::set_language_choice(uint8_t choice)
{
    language_choice = choice;
    return true;
}

bool PERSON_SEARCH_CRITERIA::set_workplace_nation(NATION *nation)
{
    workplace_nation = nation;
    return true;
}

bool PERSON_SEARCH_CRITERIA::set_workplace_region(REGION *region)
{
    workplace_region = region;
    return true;
}

bool PERSON_SEARCH_CRITERIA::set_nationality_nation(NATION *nation)
{
    nationality_nation = nation;
    return true;
}

bool PERSON_SEARCH_CRITERIA::set_nationality_region(REGION *region)
{
    nationality_region = region;
    return true;
}

// The order of the two bands is not checked here, since matches swaps them when they are crossed.
bool PERSON_SEARCH_CRITERIA::set_value_bands(uint8_t minimum, uint8_t maximum)
{
    value_band_min = minimum;
    value_band_max = maximum;
    return true;
}

// Hands out a reference into the range arrays, so the caller can change the minimum through it.
// The index is clamped to the array: -1 gives the first entry, one past the end gives the last.
uint8_t &PERSON_SEARCH_CRITERIA::get_range_minimum(int32_t index, bool staff)
{
    if (staff)
        return skill_min[std::clamp(index, 0, skill_count - 1)];
    return attribute_min[std::clamp(index, 0, attribute_count - 1)];
}

// A given nation wins, even when there is no human; otherwise the human's club, his national team
// and his nationality are tried in that order.
NATION *PERSON_SEARCH_CRITERIA::reference_nation(PERSON *human, NATION *given)
{
    if (given || !human)
        return given;
    if (NATION *nation = nation_of_team(human->get_club_team()))
        return nation;
    if (NATION *nation = nation_of_team(human->get_national_team()))
        return nation;
    return human->get_nationality();
}

// Unlike reference_nation, this does not fall back on the nationality: a human with neither a club
// team nor a national team gets no region.
REGION *PERSON_SEARCH_CRITERIA::reference_region(PERSON *human, NATION *given)
{
    if (given)
        return given->get_region();
    if (!human)
        return nullptr;
    if (NATION *nation = nation_of_team(human->get_club_team()))
        return nation->get_region();
    if (NATION *nation = nation_of_team(human->get_national_team()))
        return nation->get_region();
    return nullptr;
}

// Bands 0 to 8 index the table, so band 3 is 1000000. Band 9 and above answer the largest int32_t,
// which works as "no limit" for a maximum only; matches therefore leaves out the minimum test at
// band 9.
int32_t PERSON_SEARCH_CRITERIA::get_value_band_figure(uint8_t band)
{
    static const int32_t figures[] = {100000, 250000, 500000, 1000000, 2000000, 5000000, 10000000, 15000000, 20000000};
    return band < 9 ? figures[band] : INT32_MAX;
}
