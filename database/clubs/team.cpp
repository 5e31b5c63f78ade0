/*
 * Holds the behaviour of club and national teams: reading and writing their records, naming,
 * finding managers and grounds, and keeping fixture and squad data. A record is stored in layers,
 * the most derived first: NATIONAL_TEAM fields, then TEAM fields, then TEAM_BASE fields, and load
 * and save must walk them in the same order. Loading leaves references as indices, and resolve
 * turns them into pointers in one or more later passes, so pointers are usable only after that.
 * Most lookups go through the owning container, which gives a side its first team, its name and
 * its colours. A side without an own manager or stadium falls back on that first team.
 */
#include "database/clubs/team.h"

#include "competitions/comp.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/link_properties.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"
#include "foundation/exact_cast.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"

#include <cstring>

namespace {

// The team codes of the team table beside its own class's 0.
constexpr int8_t team_code = 10;
constexpr int8_t national_team_code = 11;

// The database versions at which the stored layouts grew.
constexpr int16_t attached_version = 32;
// Records of versions 32 to 63 hold the attached byte too, but a value above 1 in them is dropped
// to 0; from 64 on the byte is taken as stored.
constexpr int16_t attached_checked_version = 64;
constexpr int16_t unhappy_count_version = 39;
constexpr int16_t fixture_blocks_version = 41;
constexpr int16_t fixture_years_version = 54;
// Records below this version carry one extra staff reference between the manager and the
// continental cup. It has to be read to keep the stream aligned, and the person is moved into the
// coaching staff.
constexpr int16_t staff_field_dropped_version = 56;
// Versions 54 to 61 hold the two fixture years, but the values are read past and thrown away; only
// from 62 on are they kept.
constexpr int16_t fixture_years_kept_version = 62;
constexpr int16_t match_date_version = 65;
constexpr int16_t extra_comp_version = 68;

// Starting value for the first fixture year, higher than real years, so that the first year noted
// replaces it. Its partner, the last year, starts at 0 for the same reason.
constexpr int16_t no_fixture_year_yet = 10000;

constexpr uint32_t team_key = 0x7465616Du; // 'team'

// A person list's entries, after its count; the count is checked against its limit and
// against what the stream still holds before the list grows by it.
template <class T, class I>
bool read_person_indices(ARRAY<STORED_REFERENCE<T>, I> &list, DATA_STREAM &stream, int32_t count,
                         int32_t limit)
{
    // Each entry takes four bytes, so a count of 30 needs 120 bytes left in the stream. The
    // product is formed in 64 bits, so a large count cannot overflow it. A refused count leaves
    // the list as it was.
    if (count < 0 || count > limit || !stream_holds(stream, int64_t(count) * 4))
        return false;
    // The old entries go before the new ones arrive, so anything that must be added beside the
    // stored list has to be added after this call.
    list.clear(false, true);
    list.reserve(count, false);
    for (int32_t i = 0; i < count; ++i) {
        STORED_REFERENCE<T> entry;
        // A failure here leaves the list partly filled; callers pass the failure on and the whole
        // load fails.
        if (!read_reference(entry, stream))
            return false;
        list.add(entry);
    }
    return true;
}

// Writes the entries alone. The caller writes the count first, because its width differs: one byte
// for the staff lists and the second players, two bytes for the players.
template <class T, class I>
bool write_person_indices(const ARRAY<STORED_REFERENCE<T>, I> &list, DATA_STREAM &stream)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_reference(list.get(i), stream))
            return false;
    return true;
}

// Entries that name nothing leave the list, last to first; entries the pass cannot serve
// yet stay as indices.
template <class T, class I>
void resolve_person_list(ARRAY<STORED_REFERENCE<T>, I> &list, DATABASE &database,
                         bool (DATABASE::*resolver)(STORED_REFERENCE<T> &))
{
    // Removing entry i can only disturb positions from i upwards, which this backward walk has
    // already seen, so no entry is skipped.
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        STORED_REFERENCE<T> *entry = list.get_element_address(i);
        // False means the target cannot be looked up yet. The entry keeps its index, and a later
        // resolve pass tries it again.
        if (!(database.*resolver)(*entry))
            continue;
        // Resolved but still without a person: the index named nobody, so the entry is dropped.
        if (!entry->get())
            list.remove(i, false, true);
    }
}

bool is_caretaker_job(uint8_t job)
{
    return job_is_caretaker_manager(job);
}

// A person can hold a club job and a national job at once, so the side's own level decides which
// one counts. The person must not be null.
uint8_t job_at_side(const PERSON *person, bool national)
{
    return national ? person->get_national_job() : person->get_club_job();
}

// Texts of the team-naming tables. A null entry leaves the text as the caller gave it; the
// texts that start with '=' are assigned as they stand, every other one is translated.
struct NAME_FORMS
{
    const char *club;
    const char *nation;
};

// Indexed by team kind, for the "typeonly" format. Some rows still carry the club's name, and
// get_text fills in that placeholder afterwards. Kinds 0 and 9 have no text here.
const char *const typeonly_names[] = {
    nullptr,
    "Reserves",
    "A Team",
    "B Team",
    "<%club#1-short> A",
    "<%club#1-short> B",
    "<%club#1-short> C",
    "<%club#1-short> D",
    "=<%club#1-short> Waiver",
    nullptr,
    "Under 21s",
    "Under 19s",
    "Under 18s",
    "C Team",
    "<%club#1-short> (A)<COMMENT - amateur team>",
    "<%club#1-short> II",
    "<%club#1-short> 2<COMMENT - 2nd team>",
};

// Indexed by team kind, one column for clubs and one for nations. Kinds that have no national
// wording read "Unknown Team" in the nation column, whereas the long table leaves such cells null.
const NAME_FORMS short_names[] = {
    {nullptr, nullptr},
    {"<%club#1-short> Reserves", "=Unknown Team"},
    {"<%club#1-short> A", "=Unknown Team"},
    {"<%club#1-short> B", "<%nation#1-short> B<e.g.Scotland B>"},
    {"<%club#1-short> A", "=Unknown Team"},
    {"<%club#1-short> B", "=Unknown Team"},
    {"<%club#1-short> C", "=Unknown Team"},
    {"<%club#1-short> D", "=Unknown Team"},
    {"=<%club#1-short> Waiver", "=Unknown Team"},
    {nullptr, "<%nation#1-short> Under 23s"},
    {"<%club#1-short> Under 21s", "<%nation#1-short> Under 21s"},
    {"<%club#1-short> Under 19s", "<%nation#1-short> Under 19s"},
    {"<%club#1-short> Under 18s", "<%nation#1-short> Under 18s"},
    {"<%club#1-short> C", "=Unknown Team"},
    {"<%club#1-short> (A)<COMMENT - amateur team>", "=Unknown Team"},
    {"<%club#1-short> II", "=Unknown Team"},
    {"<%club#1-short> 2<COMMENT - second team>", "=Unknown Team"},
};

// Same indexing as the short table. A null cell makes set_form return false, and the output then
// keeps whatever the caller had in it.
const NAME_FORMS long_names[] = {
    {nullptr, nullptr},
    {"<%club#1-long> Reserves", nullptr},
    {"<%club#1-long> A", nullptr},
    {"<%club#1-long> B", "<%nation#1-long> B<e.g.Scotland B>"},
    {"<%club#1-long> Superdraft A", nullptr},
    {"<%club#1-long> Superdraft B", nullptr},
    {"<%club#1-long> Superdraft C", nullptr},
    {"<%club#1-long> Superdraft D", nullptr},
    {nullptr, nullptr},
    {nullptr, "<%nation#1-long> Under 23s"},
    {"<%club#1-long> Under 21s", "<%nation#1-long> Under 21s"},
    {"<%club#1-long> Under 19s", "<%nation#1-long> Under 19s"},
    {"<%club#1-long> Under 18s", "<%nation#1-long> Under 18s"},
    {"<%club#1-long> C", nullptr},
    {"<%club#1-long> (A)<COMMENT - amateur team>", nullptr},
    {"<%club#1-short> II", nullptr},
    {"<%club#1-short> 2", nullptr},
};

// Length of the three naming tables and of the list in get_squad_name. A new kind needs a row in
// all four before this number goes up, since the range checks rely on it alone.
constexpr int32_t named_kind_count = 17;

// Returns false and leaves the output alone for a null form. "=Unknown Team" is stored as "Unknown
// Team" without translation, while "Reserves" goes through translate.
bool set_form(RAW_STRING &output, const char *form)
{
    if (!form)
        return false;
    if (form[0] == '=')
        output = form + 1;
    else
        output.translate(form, 0);
    return true;
}

bool contains(const char *format, const char *word)
{
    return std::strstr(format, word) != nullptr;
}

} // namespace

// The national flag is derived from the owner, so a side made without an owner starts as a club
// side until set_national is called.
TEAM_BASE::TEAM_BASE(int32_t kind, TEAM_CONTAINER *owner, uint8_t attached)
    : owner(owner), kind(kind), national(owner && owner->is_nation() ? 1 : 0), attached(attached)
{
}

void TEAM_BASE::init()
{
    owner = nullptr;
    stored_owner = -1;
    // No owner and no pending index count as resolved, so resolve leaves the object alone and save
    // writes -1.
    owner_resolved = true;
    kind = first_team;
    national = 0;
    attached = 0;
    human_marker = 0;
}

// Dropping the stored index and marking the owner resolved keeps a later resolve pass from
// replacing this owner with the one named in the file.
void TEAM_BASE::set_owner(TEAM_CONTAINER *value)
{
    owner = value;
    stored_owner = -1;
    owner_resolved = true;
}

bool TEAM_BASE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                     bool host)
{
    const int16_t version = database.get_layout_version();
    int8_t stored_kind = 0;
    if (!stream.read_char(stored_kind) || !stream.read_char(national))
        return false;
    // The kind is stored as a single signed byte, though it is held in a wider field.
    kind = stored_kind;
    attached = 0;
    if (version >= attached_version && !stream.read_char(attached))
        return false;
    if (version < attached_checked_version && attached > 1)
        attached = 0;
    if (!stream.read_long(stored_owner))
        return false;
    // The owner exists only as an index until resolve runs. Until then the name, colour and
    // first-team lookups behave as they do for a side with no owner.
    owner = nullptr;
    owner_resolved = false;
    human_marker = 0;
    // The record is filed under the teams table whatever table_id the caller passed.
    return load_and_file(stream, database, table_ids::teams, index, host);
}

// Returns true even when the owner cannot be found yet. In that case owner_resolved stays false
// and the stored index is kept, so the next pass tries again.
bool TEAM_BASE::resolve(bool whole, DATABASE &database, bool host)
{
    if (owner_resolved)
        return true;
    // Clubs and nations have separate index ranges, so the national flag, already read by load,
    // decides which table stored_owner refers to.
    if (national) {
        STORED_REFERENCE<NATION> field;
        field.set_stored_index(stored_owner);
        if (!database.resolve_nation(field))
            return true;
        owner = field.get();
    } else {
        STORED_REFERENCE<CLUB> field;
        field.set_stored_index(stored_owner);
        if (!database.resolve_club(field))
            return true;
        owner = field.get();
    }
    stored_owner = -1;
    owner_resolved = true;
    return true;
}

bool TEAM_BASE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // A team saved before its owner was resolved writes back the index it was loaded with, so the
    // link survives. A resolved owner writes its current index, or -1 when there is none or it has
    // no valid index.
    int32_t owner_index = stored_owner;
    if (owner_resolved)
        owner_index = owner && owner->get_index() >= 0 ? owner->get_index() : -1;
    return write_type_code(stream, whole, 0) && stream.write_char(static_cast<uint8_t>(kind & 0xFF)) &&
           stream.write_char(national) && stream.write_char(attached) && stream.write_long(owner_index) &&
           DATABASE_RECORD::save(stream, false, host);
}

// Picks the text for a format without filling in names; the placeholder #1 is filled by get_text.
// For a club side of kind 10 and the format "short" it gives "<%club#1-short> Under 21s", for a
// national side "<%nation#1-short> Under 21s". The result is false when no text was set, and
// short_name tells the caller which form of the owner's name was used.
bool TEAM_BASE::set_name_template(RAW_STRING &output, const char *format, bool &short_name) const
{
    // The first-team case is answered before the tables are touched; any other kind outside 0 to
    // 16 must not index them.
    const bool in_table = kind >= 0 && kind < named_kind_count;
    if (contains(format, "typeonly")) {
        short_name = true;
        if (kind == first_team)
            return set_form(output, national ? "=<%nation#1-short>" : "=<%club#1-short>");
        return in_table && set_form(output, typeonly_names[kind]);
    }
    if (contains(format, "short")) {
        short_name = true;
        if (kind == first_team || contains(format, "notype"))
            return set_form(output, national ? "=<%nation#1-short>" : "=<%club#1-short>");
        return in_table && set_form(output, national ? short_names[kind].nation : short_names[kind].club);
    }
    // This test has to come before the plain "nickname" one, because the longer word contains the
    // shorter and would match there first.
    if (contains(format, "nickname_no_the_english_only")) {
        short_name = true;
        return set_form(output, national ? "=<%nation#1-short>" : "=<%club#1-nickname_no_the_english_only>");
    }
    if (contains(format, "nickname")) {
        short_name = true;
        return set_form(output, national ? "=<%nation#1-short>" : "=<%club#1-nickname>");
    }
    short_name = false;
    if (kind == first_team || contains(format, "notype"))
        return set_form(output, national ? "=<%nation#1-long>" : "=<%club#1-long>");
    return in_table && set_form(output, national ? long_names[kind].nation : long_names[kind].club);
}

// Asks the owner for its own name only to get the returned grammar code; the text itself is thrown
// away. An owner that cannot supply text gives 0.
uint8_t TEAM_BASE::get_owner_grammar_code(bool short_name) const
{
    const auto *client = dynamic_cast<const STRING_CLIENT *>(owner);
    if (!client)
        return 0;
    RAW_STRING ignored;
    return client->get_text(ignored, short_name ? "short" : "long");
}

uint8_t TEAM_BASE::get_text(RAW_STRING &output, const char *format) const
{
    if (!format)
        format = "";
    // The limited form applies only to a plain long name. A format that also asks for a type,
    // short form or nickname goes the usual way below.
    if (contains(format, "long_limited_length") && !contains(format, "typeonly") &&
        !contains(format, "short") && !contains(format, "nickname")) {
        // Only a first team's name may give way to its short form: the other sides would
        // lose the suffix that tells them apart.
        output = "<%team#1-long>";
        // The name must be filled in before it is measured, otherwise the length would be that of
        // the placeholder. A name of 20 characters stays long, and one of 21 gives way to the
        // short form.
        output.insert_client(1, this);
        if (output.get_length() > 20 && kind == first_team) {
            output = "<%team#1-short-notype>";
            output.insert_client(1, this);
            return get_owner_grammar_code(true);
        }
        return get_owner_grammar_code(false);
    }
    // The result of set_name_template is not needed: when no text was set, the output still holds
    // the caller's text, and the owner is inserted into that.
    bool short_name = false;
    set_name_template(output, format, short_name);
    if (const auto *client = dynamic_cast<const STRING_CLIENT *>(owner))
        output.insert_client(1, client);
    return get_owner_grammar_code(short_name);
}

bool TEAM_BASE::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    set_record_link_properties(properties, team_key, get_index());
    return true;
}

CLUB *TEAM_BASE::get_club() const
{
    return national ? nullptr : exact_or_dynamic_cast<CLUB>(owner);
}

NATION *TEAM_BASE::get_nation() const
{
    if (national)
        return exact_or_dynamic_cast<NATION>(owner);
    const CLUB *club = get_club();
    return club ? club->get_nation() : nullptr;
}

// Where the side actually plays, which can differ from the club's registered nation: the city of
// the first team's stadium decides, and the club's nation stands in when the stadium, city or its
// nation is missing.
NATION *TEAM_BASE::get_based_nation() const
{
    if (national)
        return dynamic_cast<NATION *>(owner);
    const CLUB *club = get_club();
    if (!club)
        return nullptr;
    const auto *first = dynamic_cast<const TEAM *>(club->get_first_team());
    const CITY *city = first ? first->get_city() : nullptr;
    NATION *based = city ? city->get_nation() : nullptr;
    return based ? based : club->get_nation();
}

// The nation whose competition the club plays in, taken from its main competition. It falls back
// on the club's own nation when there is no such competition or the competition has no nation.
NATION *TEAM_BASE::get_league_nation() const
{
    if (national)
        return dynamic_cast<NATION *>(owner);
    const CLUB *club = get_club();
    if (!club)
        return nullptr;
    const COMP *comp = club->get_main_comp();
    NATION *nation = comp ? comp->get_nation() : nullptr;
    return nation ? nation : club->get_nation();
}

// Kinds 4 to 7 are the four draft sides and give 0, kind 8, the waiver side, gives 1, and other
// kinds give -1.
int8_t TEAM_BASE::get_draft_kind() const
{
    if (kind >= 4 && kind <= 7)
        return 0;
    return kind == 8 ? 1 : -1;
}

void TEAM_BASE::get_squad_name(int32_t team_kind, RAW_STRING &output)
{
    static const char *const names[] = {
        "Senior Squad",
        "Reserve Squad",
        "A Team",
        "B Team",
        "Superdraft A Team",
        "Superdraft B Team",
        "Superdraft C Team",
        "Superdraft D Team",
        nullptr,
        "U23 Squad",
        "U21 Squad",
        "U19 Squad",
        "U18 Squad",
        "C Team",
        "Amateur Team",
        "2nd Team",
        "2nd Team",
    };
    // Kind 8 and kinds outside the list leave the output untouched, so the caller should pass in
    // text that is acceptable as it stands.
    if (team_kind >= 0 && team_kind < named_kind_count && names[team_kind])
        output.translate(names[team_kind], 0);
}

// Codes other than 0, 9 and 10 leave the output unchanged.
void TEAM_BASE::get_squad_type_label(int32_t code, RAW_STRING &output, bool short_form)
{
    if (code == 0)
        output.translate(short_form ? "Main" : "Main Team", 0);
    else if (code == 9)
        output.translate(short_form ? "U23" : "U23 Squad", 0);
    else if (code == 10)
        output.translate(short_form ? "U21" : "U21 Squad", 0);
}

int32_t TEAM_BASE::compare_teams_by_container_name(const TEAM_BASE *a, const TEAM_BASE *b)
{
    const auto *first = a ? dynamic_cast<const STRING_CLIENT *>(a->owner) : nullptr;
    const auto *second = b ? dynamic_cast<const STRING_CLIENT *>(b->owner) : nullptr;
    // A side without a name sorts before one with a name: first missing and second present gives 0
    // - 1 = -1. Two nameless sides compare equal.
    if (!first || !second)
        return (first ? 1 : 0) - (second ? 1 : 0);
    RAW_STRING first_name;
    RAW_STRING second_name;
    first->get_text(first_name, "short");
    second->get_text(second_name, "short");
    return first_name.compare(second_name);
}

int32_t TEAM_BASE::get_kit_count() const
{
    return owner ? owner->get_kits().get_count() : 0;
}

uint32_t TEAM_BASE::get_foreground_colour(int32_t n) const
{
    // The fallbacks use 0, 1 and 2 for the foreground, background and trim, so a side without an
    // owner still gets three defined colours.
    return owner ? owner->get_first_colour(n) : TEAM_CONTAINER::get_default_colour(0);
}

uint32_t TEAM_BASE::get_background_colour(int32_t n) const
{
    return owner ? owner->get_second_colour(n) : TEAM_CONTAINER::get_default_colour(1);
}

uint32_t TEAM_BASE::get_trim_colour(int32_t n) const
{
    return owner ? owner->get_third_colour(n) : TEAM_CONTAINER::get_default_colour(2);
}

TEAM::~TEAM()
{
    // The blocks are allocated with new in load and belong to the team, hence the first flag is
    // true here, while the lists of references are cleared with false.
    fixture_blocks.clear(true, true);
}

// With host set, it reads the TEAM fields in exactly the order save writes them; with whole set,
// it then lets TEAM_BASE read its part. NATIONAL_TEAM passes whole as false and calls the base
// itself, so the base part is read once. A false return can leave the object half filled.
bool TEAM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    if (host) {
        const int16_t version = database.get_layout_version();
        if (!stream.read_char(last_position) || !stream.read_short(reputation) ||
            !read_reference(division, stream) || !read_reference(last_division, stream) ||
            !read_reference(stadium, stream) || !read_reference(manager, stream))
            return false;
        // Stored reputations of zero or below are raised to 1, so a loaded team has a positive
        // reputation.
        if (reputation < 1)
            reputation = 1;
        // Held aside because the coaching staff list is read further on, and reading it clears the
        // list; adding the person now would lose him.
        STORED_REFERENCE<NON_PLAYER> older_staff;
        if (version < staff_field_dropped_version && !read_reference(older_staff, stream))
            return false;
        if (!read_reference(continental_cup, stream) || !stream.read_char(continental_cup_stage) ||
            !stream.read_char(flag_byte) || !read_reference(continental_place, stream) ||
            !stream.read_char(continental_place_stage))
            return false;
        first_fixture_year = no_fixture_year_yet;
        last_fixture_year = 0;
        if (version >= fixture_years_version) {
            if (!stream.read_short(first_fixture_year) || !stream.read_short(last_fixture_year))
                return false;
            // Older files counted the years differently: the calendar recounts them.
            if (version < fixture_years_kept_version) {
                first_fixture_year = no_fixture_year_yet;
                last_fixture_year = 0;
            }
        }
        int16_t match_day = 0;
        uint16_t match_year = 0;
        if (version >= match_date_version &&
            (!stream.read_short(match_day) || !stream.read_short(match_year)))
            return false;
        match_date = QV_SHORT_DATE(match_day, match_year);

        uint8_t physio_count = 0;
        int16_t player_count = 0;
        uint8_t coach_count = 0;
        uint8_t second_count = 0;
        // Each count sits directly before its own list. The second players' count is one byte and
        // could reach 255, but more than 127 is refused; the players' count is a signed short, so
        // the limit there only leaves negative values to reject.
        if (!stream.read_char(physio_count) ||
            !read_person_indices(physio_staff, stream, physio_count, staff_list_limit) ||
            !stream.read_short(player_count) ||
            !read_person_indices(players, stream, player_count, INT16_MAX) ||
            !stream.read_char(coach_count) ||
            !read_person_indices(coaching_staff, stream, coach_count, staff_list_limit) ||
            !stream.read_char(second_count) ||
            !read_person_indices(second_players, stream, second_count, 127))
            return false;
        // An index of -1 means the older field named nobody. Otherwise the person joins the end of
        // the coaching staff, and a list that is already full fails the load.
        if (version < staff_field_dropped_version && index_to_write(older_staff) != -1) {
            if (coaching_staff.get_count() >= staff_list_limit)
                return false;
            coaching_staff.add(older_staff);
        }

        unhappy_player_count = 0;
        if (version >= unhappy_count_version && !stream.read_char(unhappy_player_count))
            return false;
        // Emptied even for versions without stored blocks, so loading over a used object keeps no
        // old ones.
        fixture_blocks.clear(true, true);
        if (version >= fixture_blocks_version) {
            int16_t block_count = 0;
            // Two dates of four bytes, the key and the kind.
            if (!stream.read_short(block_count) || block_count < 0 ||
                !stream_holds(stream, int64_t(block_count) * 11))
                return false;
            for (int32_t i = 0; i < block_count; ++i) {
                auto *block = new TEAM_FIXTURE_BLOCK;
                if (!block->start_date.unpack(stream) || !block->end_date.unpack(stream) ||
                    !stream.read_short(block->key) || !stream.read_char(block->kind)) {
                    // This block has not joined the list yet, so nothing else would free it. Those
                    // added before it belong to the list and go with it.
                    delete block;
                    return false;
                }
                fixture_blocks.add(block);
            }
        }
        // Records older than version 68 have no such reference and must not keep one from an
        // earlier load.
        extra_comp.set(nullptr);
        if (version >= extra_comp_version && !read_reference(extra_comp, stream))
            return false;
    }
    return !whole || TEAM_BASE::load(stream, false, database, table_id, index, host);
}

// Can be run more than once: references that cannot be found yet keep their index and are tried
// again, and their failure is not reported in the result. The member pointer tells the shared list
// helper which kind of person to look up.
bool TEAM::resolve(bool whole, DATABASE &database, bool host)
{
    if (host) {
        database.resolve_comp(division);
        database.resolve_comp(last_division);
        database.resolve_comp(extra_comp);
        database.resolve_comp(continental_cup);
        database.resolve_comp(continental_place);
        database.resolve_stadium(stadium);
        database.resolve_non_player(manager);
        resolve_person_list(physio_staff, database, &DATABASE::resolve_non_player);
        resolve_person_list(players, database, &DATABASE::resolve_player);
        resolve_person_list(coaching_staff, database, &DATABASE::resolve_non_player);
        resolve_person_list(second_players, database, &DATABASE::resolve_player);
    }
    return !whole || TEAM_BASE::resolve(false, database, host);
}

// Writes every field of the newest layout without looking at a version, so a file made from it
// must be marked with a layout version of at least 68 to be read back correctly. A field added
// here needs its matching, version-guarded read at the same place in load.
bool TEAM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, team_code))
        return false;
    if (host) {
        if (!stream.write_char(last_position) || !stream.write_short(reputation) ||
            !write_reference(division, stream) || !write_reference(last_division, stream) ||
            !write_reference(stadium, stream) || !write_reference(manager, stream) ||
            !write_reference(continental_cup, stream) || !stream.write_char(continental_cup_stage) ||
            !stream.write_char(flag_byte) || !write_reference(continental_place, stream) ||
            !stream.write_char(continental_place_stage) || !stream.write_short(first_fixture_year) ||
            !stream.write_short(last_fixture_year) || !stream.write_short(match_date.get_day_of_year()) ||
            !stream.write_unsigned_short(match_date.get_year()))
            return false;
        // The two staff counts and the second players' count are cut to one byte, so these lists
        // have to stay within the limits load accepts.
        if (!stream.write_char(static_cast<uint8_t>(physio_staff.get_count())) ||
            !write_person_indices(physio_staff, stream) || !stream.write_short(players.get_count()) ||
            !write_person_indices(players, stream) ||
            !stream.write_char(static_cast<uint8_t>(coaching_staff.get_count())) ||
            !write_person_indices(coaching_staff, stream) ||
            !stream.write_char(static_cast<uint8_t>(second_players.get_count())) ||
            !write_person_indices(second_players, stream) || !stream.write_char(unhappy_player_count) ||
            !stream.write_short(fixture_blocks.get_count()))
            return false;
        for (int32_t i = 0; i < fixture_blocks.get_count(); ++i) {
            const TEAM_FIXTURE_BLOCK *block = fixture_blocks.get(i);
            if (!block->start_date.pack(stream) || !block->end_date.pack(stream) ||
                !stream.write_short(block->key) || !stream.write_char(block->kind))
                return false;
        }
        if (!write_reference(extra_comp, stream))
            return false;
    }
    return !whole || TEAM_BASE::save(stream, false, host);
}

// Prepares a side made during play rather than loaded. The id comes from the owner or the counter,
// then the owner, kind and national flag are set, and competition links, manager and fixture years
// go back to their starting values. The player and staff lists and the fixture blocks are not
// touched, so they should be empty beforehand.
void TEAM::setup_new_side(DATABASE &database, TEAM_CONTAINER *new_owner, int32_t new_kind,
                          uint8_t new_attached, STADIUM *new_stadium)
{
    if (new_kind == first_team && new_owner) {
        // A first team shares its owner's id and uses none from the counter. A first team without
        // an owner takes a counter id like any other side.
        set_unique_id(new_owner->get_unique_id());
    } else {
        // The database's counter lies above every id a load has read, so a new side never
        // takes the id of a side in the world or of one made before the last start.
        const int32_t id = database.get_next_unique_id();
        set_unique_id(id);
        // Moved on at once so the next side gets a different id: a counter at 5000 gives this side
        // 5000 and is left at 5001.
        database.set_next_unique_id(id + 1);
    }
    set_owner(new_owner);
    set_kind(new_kind);
    set_national(new_owner && new_owner->is_nation());
    set_attached(new_attached);
    stadium.set(new_stadium);
    division.set(nullptr);
    last_division.set(nullptr);
    extra_comp.set(nullptr);
    last_position = 0;
    manager.set(nullptr);
    continental_cup.set(nullptr);
    continental_cup_stage = 0;
    continental_place.set(nullptr);
    continental_place_stage = 0;
    unhappy_player_count = 0;
    reputation = 100;
    run_time_words[0] = -1;
    run_time_words[1] = 0;
    first_fixture_year = no_fixture_year_yet;
    last_fixture_year = 0;
}

// Changes the team's side of the link only. The person's own team link and contract are not
// touched here; release_manager is the one that undoes both sides.
void TEAM::set_manager(PERSON *person)
{
    manager.set(PERSON::as_non_player(person));
}

// An appointed manager comes first. Without one, a first team gives its caretaker from the
// coaching staff, or null; another side gives whoever runs the first team, found by calling this
// same method on it.
PERSON *TEAM::get_manager() const
{
    if (NON_PLAYER *appointed = manager.get())
        return appointed;
    if (get_kind() == first_team) {
        for (int32_t i = 0; i < coaching_staff.get_count(); ++i) {
            PERSON *person = coaching_staff.get(i).get();
            if (person && is_caretaker_job(job_at_side(person, is_national())))
                return person;
        }
        return nullptr;
    }
    const TEAM_CONTAINER *container = get_owner();
    const TEAM *first = container ? dynamic_cast<const TEAM *>(container->get_first_team()) : nullptr;
    if (!first)
        return nullptr;
    // A human manager may have named someone else, or nobody, to pick this side.
    PERSON *first_manager = first->get_manager();
    if (HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(first_manager)) {
        // Stays null when the human has put nobody in charge of this side, and null is then the
        // answer.
        PERSON *controller = nullptr;
        human->get_team_controller(this, controller);
        return controller;
    }
    return first_manager;
}

// found receives the container's manager even when the result is false, so callers must test the
// result and not the pointer. With accept_any, any human manager is enough; without it he must
// also be active and run this very side.
bool TEAM::is_human_managed(bool accept_any, PERSON *&found) const
{
    const TEAM_CONTAINER *container = get_owner();
    found = container ? container->get_manager() : nullptr;
    // Asked of every player's side by the daily contract pass: a manager of the game's
    // own says he is no human before the cast would search his kinds.
    auto *human = found && found->is_human() ? dynamic_cast<HUMAN_NON_PLAYER *>(found) : nullptr;
    if (!human)
        return false;
    if (accept_any)
        return true;
    // Another side counts only when he picks it himself.
    PERSON *controller = nullptr;
    return human->is_active() && (get_kind() == first_team || human->get_team_controller(this, controller));
}

// Counts the entries that are actual players, which can be fewer than the length of the list,
// since other kinds of entry do not count.
int32_t TEAM::count_real_players() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < players.get_count(); ++i)
        if (PERSON::as_actual_player(players.get(i).get()))
            ++count;
    return count;
}

// Breaks both ends of the link: the contract with this team, the person's team pointer and finally
// the team's own reference. The reference is cleared last because the steps before it work on the
// person it names.
void TEAM::release_manager()
{
    PERSON *person = manager.get();
    if (!person)
        return;
    if (CONTRACT *contract = person->get_contract_with(this))
        person->remove_contract(contract);
    // A human keeps his own links; what tied him to this club goes with the post.
    if (person->is_human())
        if (ACTUAL_PERSON *real = PERSON::as_actual_person(person))
            real->remove_club_surroundings();
    if (is_national())
        person->set_national_team(nullptr);
    else
        person->set_club_team(nullptr);
    manager.set(nullptr);
}

// Goes through the container, so that removal is handled there and not just by emptying this list.
// Without an owner nothing is released.
void TEAM::release_all_players()
{
    TEAM_CONTAINER *container = get_owner();
    if (!container)
        return;
    for (int32_t i = players.get_count() - 1; i >= 0; --i) {
        // One removal can take more than one entry out of the list. If six players become four
        // after the first call, the next i is 4, now past the end, and has to be skipped.
        if (i >= players.get_count())
            continue;
        if (PERSON *player = players.get(i).get())
            container->remove_person(player, 1, this, true);
    }
}

// Layout: the competition reference, then three lists, each a two-byte count followed by two-byte
// years. Lists of 2, 0 and 1 years take 12 bytes after the reference. read_honours_entry expects
// exactly this order.
bool TEAM::write_honours_entry(COMP *comp, const ARRAY<int16_t, int16_t> (&years)[3], DATA_STREAM &stream,
                               const DATABASE &database)
{
    if (!database.write_comp_reference(comp, stream))
        return false;
    for (const ARRAY<int16_t, int16_t> &list : years) {
        if (!stream.write_short(list.get_count()))
            return false;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (!stream.write_short(list.get(i)))
                return false;
    }
    return true;
}

bool TEAM::read_honours_entry(COMP *&comp, ARRAY<int16_t, int16_t> (&years)[3], DATA_STREAM &stream,
                              DATABASE &database)
{
    if (!database.read_comp_reference(comp, stream))
        return false;
    for (ARRAY<int16_t, int16_t> &list : years) {
        int16_t count = 0;
        // Two bytes per year: a count of 10 is accepted only if 20 bytes are left. This stops a
        // damaged count before the list is cleared and filled.
        if (!stream.read_short(count) || count < 0 || !stream_holds(stream, int64_t(count) * 2))
            return false;
        list.clear(false, true);
        for (int32_t i = 0; i < count; ++i) {
            int16_t year = 0;
            if (!stream.read_short(year))
                return false;
            list.add(year);
        }
    }
    return true;
}

// The first match in list order wins, and entries not yet resolved to a person are passed over.
// Job 20 or 26 is looked for at the side's own level, club or national.
PERSON *TEAM::get_assistant_manager() const
{
    for (int32_t i = 0; i < coaching_staff.get_count(); ++i) {
        PERSON *person = coaching_staff.get(i).get();
        if (!person)
            continue;
        const uint8_t job = job_at_side(person, is_national());
        if (job == 20 || job == 26)
            return person;
    }
    return nullptr;
}

STADIUM *TEAM::get_stadium() const
{
    if (STADIUM *own = stadium.get())
        return own;
    const TEAM_CONTAINER *container = get_owner();
    const TEAM *first = container ? dynamic_cast<const TEAM *>(container->get_first_team()) : nullptr;
    // Reads the first team's field directly instead of calling get_stadium on it, so the lookup
    // stops after one step. A first team with no stadium gives null.
    return first && first != this ? first->stadium.get() : nullptr;
}

CITY *TEAM::get_city() const
{
    const STADIUM *ground = get_stadium();
    return ground ? ground->get_city() : nullptr;
}

// Other sides are rated by their first team rather than by their own reputation; 0 means there is
// no first team to ask.
int16_t TEAM::get_senior_reputation() const
{
    if (get_kind() == first_team)
        return reputation;
    const TEAM_CONTAINER *container = get_owner();
    const TEAM *first = container ? dynamic_cast<const TEAM *>(container->get_first_team()) : nullptr;
    return first ? first->reputation : 0;
}

int32_t TEAM::get_reputation_points() const
{
    const double r = reputation;
    double points = 0;
    if (r > 9000)
        points = 3 * r + 7500;
    else if (r > 7000)
        points = 4.75 * r - 8250;
    else if (r > 5000)
        points = 2.5 * r + 7500;
    else if (r > 3000)
        points = 5 * r - 5000;
    else
        points = 1.6 * r + 5000;
    return static_cast<int32_t>(points);
}

int32_t TEAM::get_age_limit() const
{
    switch (get_kind()) {
    case 9:
        return 23;
    case 10:
        return 21;
    case 11:
    case 13:
        return 19;
    case 12:
        return 18;
    default:
        // High enough to act as no limit for the kinds that are not tied to an age.
        return 100;
    }
}

// Neighbours follow the order of the container's list. The last side has no next one and the first
// no previous one, and a side missing from the list gets null from both methods.
TEAM *TEAM::get_next_team() const
{
    TEAM_CONTAINER *container = get_owner();
    if (!container)
        return nullptr;
    ARRAY<TEAM_BASE *, int8_t> &teams = container->get_teams();
    for (int32_t i = 0; i + 1 < teams.get_count(); ++i)
        if (teams.get(i) == this)
            return dynamic_cast<TEAM *>(teams.get(i + 1));
    return nullptr;
}

TEAM *TEAM::get_previous_team() const
{
    TEAM_CONTAINER *container = get_owner();
    if (!container)
        return nullptr;
    ARRAY<TEAM_BASE *, int8_t> &teams = container->get_teams();
    for (int32_t i = 1; i < teams.get_count(); ++i)
        if (teams.get(i) == this)
            return dynamic_cast<TEAM *>(teams.get(i - 1));
    return nullptr;
}

void TEAM::set_continental_cup_place(COMP *comp, uint8_t stage)
{
    continental_place.set(comp);
    continental_place_stage = stage;
}

// Widens the range of years to include this one. On a fresh team, with 10000 and 0, noting 2020
// sets both ends to 2020; noting 2022 afterwards moves only the last year.
void TEAM::note_fixture_year(int16_t year)
{
    if (year < first_fixture_year)
        first_fixture_year = year;
    if (year > last_fixture_year)
        last_fixture_year = year;
}

bool TEAM::plays_today(const QV_SHORT_DATE &today) const
{
    return match_date.get_day_of_year() == today.get_day_of_year() &&
           match_date.get_year() == today.get_year();
}

// Searches from the end, so if two blocks share a key, the one added later is returned. The
// pointer stays owned by the team and is no longer valid once the block is removed.
TEAM_FIXTURE_BLOCK *TEAM::find_fixture_block(int16_t key) const
{
    for (int32_t i = fixture_blocks.get_count() - 1; i >= 0; --i)
        if (fixture_blocks.get(i)->key == key)
            return fixture_blocks.get(i);
    return nullptr;
}

// Both end dates count as part of the block, so a block of a single day matches that day. Where
// blocks overlap, the one added later wins.
TEAM_FIXTURE_BLOCK *TEAM::find_fixture_block_at(const QV_SHORT_DATE &date) const
{
    for (int32_t i = fixture_blocks.get_count() - 1; i >= 0; --i) {
        TEAM_FIXTURE_BLOCK *block = fixture_blocks.get(i);
        if (block->start_date.get_value() <= date.get_value() &&
            block->end_date.get_value() >= date.get_value())
            return block;
    }
    return nullptr;
}

// Takes out the same block that find_fixture_block would return for the key, and deletes it. Only
// one goes per call, so an earlier block with the same key becomes the one found next.
void TEAM::remove_fixture_block(int16_t key)
{
    for (int32_t i = fixture_blocks.get_count() - 1; i >= 0; --i)
        if (fixture_blocks.get(i)->key == key) {
            fixture_blocks.remove(i, true, true);
            return;
        }
}

// Does not check for an existing link to the competition. With two links, find_comp_stats returns
// the older one, and remove_comp_stats_link takes that one out first.
void TEAM::add_comp_stats_link(COMP *comp, TEAM_COMP_STATS *stats)
{
    TEAM_COMP_STATS_LINK link;
    link.comp = comp;
    link.stats = stats;
    comp_stats_links.add(link);
}

void TEAM::remove_comp_stats_link(COMP *comp)
{
    for (int32_t i = 0; i < comp_stats_links.get_count(); ++i)
        if (comp_stats_links.get(i).comp == comp) {
            comp_stats_links.remove(i, false, true);
            return;
        }
}

TEAM_COMP_STATS *TEAM::find_comp_stats(COMP *comp) const
{
    for (int32_t i = 0; i < comp_stats_links.get_count(); ++i)
        if (comp_stats_links.get(i).comp == comp)
            return comp_stats_links.get(i).stats;
    return nullptr;
}

namespace {

// The sort functions hand over the address of an array element, and the elements are themselves
// team pointers, so one more step is needed to reach the team.
const TEAM *side_at(const void *element)
{
    return *static_cast<const TEAM *const *>(element);
}

// Compares instead of subtracting, since a difference of two large ids might not fit into an int.
int compare_numbers(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int TEAM::compare_by_reputation_ascending(const void *a, const void *b)
{
    return compare_numbers(side_at(a)->reputation, side_at(b)->reputation);
}

int TEAM::compare_by_reputation_descending(const void *a, const void *b)
{
    return compare_numbers(side_at(b)->reputation, side_at(a)->reputation);
}

int TEAM::compare_by_last_position(const void *a, const void *b)
{
    return compare_numbers(side_at(a)->last_position, side_at(b)->last_position);
}

int TEAM::compare_by_city(const void *a, const void *b)
{
    const CITY *first = side_at(a)->get_city();
    const CITY *second = side_at(b)->get_city();
    // Sides without a city go to the end: first missing and second present gives 1 - 0 = 1. Two
    // such sides compare equal, and sides in the same city end up next to each other.
    if (!first || !second)
        return (first ? 0 : 1) - (second ? 0 : 1);
    return compare_numbers(first->get_unique_id(), second->get_unique_id());
}

bool NATIONAL_TEAM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    const int16_t version = database.get_layout_version();
    // Set before reading, because older versions lack one or both of these bytes and the fields
    // would otherwise keep their previous values.
    squad_locked = 0;
    spare_byte = 0;
    if (host && (!squad_date.unpack(stream) || !locked_until.unpack(stream) || !stream.read_char(squad_size) ||
                 !stream.read_char(refill_below) ||
                 (version >= squad_locked_version && !stream.read_char(squad_locked)) ||
                 (version >= spare_byte_version && !stream.read_char(spare_byte))))
        return false;
    if (!whole)
        return true;
    // whole is passed as false so that each layer reads its own fields only. With true, TEAM::load
    // would read the TEAM_BASE part as well, and it would then be read twice.
    return TEAM::load(stream, false, database, table_id, index, host) &&
           TEAM_BASE::load(stream, false, database, table_id, index, host);
}

// The national part has no references of its own, so there is work only when the whole record is
// asked for.
bool NATIONAL_TEAM::resolve(bool whole, DATABASE &database, bool host)
{
    return !whole || (TEAM::resolve(false, database, host) && TEAM_BASE::resolve(false, database, host));
}

bool NATIONAL_TEAM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The type code only with the record as a whole, as every record writes it, so that
    // a part saved alone loads back alone.
    if (!write_type_code(stream, whole, national_team_code))
        return false;
    if (host && (!squad_date.pack(stream) || !locked_until.pack(stream) || !stream.write_char(squad_size) ||
                 !stream.write_char(refill_below) || !stream.write_char(squad_locked) ||
                 !stream.write_char(spare_byte)))
        return false;
    return !whole || (TEAM::save(stream, false, host) && TEAM_BASE::save(stream, false, host));
}

// Frees each player from the national side before emptying the list, so nobody keeps pointing to a
// squad he has left.
void NATIONAL_TEAM::release_squad()
{
    auto &squad = get_players();
    for (int32_t i = squad.get_count() - 1; i >= 0; --i) {
        PLAYER *player = squad.get(i).get();
        if (!player)
            continue;
        const uint8_t job = player->get_national_job();
        // Someone who both plays for and works on the staff of the national side loses just the
        // player part of his job and stays linked through the staff part. Everyone else is cut off
        // from the team completely.
        if (job_has_staff_role(job))
            player->set_national_job(static_cast<uint8_t>(job & ~job_codes::player));
        else
            player->set_national_team(nullptr);
    }
    squad.clear(false, true);
}

// Gives the selection screen's rules the squad limit and, as the matching value, the current
// number of players. The two are added as a pair, so neither should be added without the other.
bool NATIONAL_TEAM::add_squad_rules(SQUAD_SELECTION_RULES &rules, SQUAD_SELECTION_PLAYER_VALUES &values)
{
    rules.add_rule(SQUAD_SELECTION_RULES::squad_size_rule, squad_size, -1);
    values.add_value(get_players().get_count());
    return true;
}

// Two separate conditions: room in the squad, checked only on request, and the lock. With a limit
// of 23, 22 players pass the first check and 23 do not. The cast is there only because get_players
// is not const; nothing is changed.
bool NATIONAL_TEAM::can_change_squad(bool check_size) const
{
    if (check_size && const_cast<NATIONAL_TEAM *>(this)->get_players().get_count() >= squad_size)
        return false;
    if (!squad_locked)
        return true;
    const DATABASE *database = get_database();
    // The last locked day still counts as locked. With a lock until the 10th, the difference on
    // the 10th is 0 and changes are refused; on the 11th it is 1 and they are allowed. Without a
    // database there is no date to compare, and a locked squad stays closed.
    return database && database->get_current_date().get_days_since(locked_until) > 0;
}
