// The real player's record: his fields, their stream form, his injuries, bans and booking
// counts, and his answers to the player view.
#include "database/persons/actual_persons.h"

#include "competitions/player_stats_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/booking_count.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"

#include <algorithm>
#include <iterator>

namespace {

// Items kept relative to the player's ability.
constexpr int32_t first_relative_item = 12;
constexpr int32_t last_relative_item = 36;
// This item and the two below lie outside the 12 to 36 range, so they are stored as direct
// figures, which the setters further down keep within 1 to 20.
constexpr int32_t determination_item = 64;
constexpr int32_t work_rate_item = 42;
constexpr int32_t aggression_item = 58;
constexpr uint8_t status_flag_taken = 0x04;

// Takes 32-bit input so that a sum such as a figure plus a delta is bounded before it is narrowed.
// The bounds must themselves fit in 16 bits, with low not above high.
int16_t clamp_figure(int32_t value, int32_t low, int32_t high)
{
    return int16_t(std::clamp(value, low, high));
}

// Divides by 100 in effect and drops the fraction: 7550 gives 75.
int16_t as_percent(int32_t value)
{
    return int16_t(value * 0.0001 * 100);
}

// Falls back to a fixed date in 1900 when there is no database, so callers can do date arithmetic
// without a check of their own.
QV_SHORT_DATE game_date()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE(0, 1900);
}

// The first of his contracts whose employer is the container.
CONTRACT *contract_with_employer(const ACTUAL_PERSON &person, const TEAM_CONTAINER *employer)
{
    // Without this test a null employer would match a contract that has no employer.
    if (!employer)
        return nullptr;
    for (int32_t i = 0; i < person.get_contract_count(); ++i) {
        CONTRACT *contract = person.get_contract(i);
        if (contract && contract->get_employer() == employer)
            return contract;
    }
    return nullptr;
}

bool holds_contract_of_kind(const ACTUAL_PERSON &person, uint8_t kind)
{
    for (int32_t i = 0; i < person.get_contract_count(); ++i) {
        const CONTRACT *contract = person.get_contract(i);
        if (contract && contract->get_kind() == kind)
            return true;
    }
    return false;
}

} // namespace

void PLAYER_CLUB_TOTALS::clear()
{
    std::fill(std::begin(counters), std::end(counters), int16_t(0));
}

// The counters are stored bare, with no count in front, so their number and order are part of the
// stream layout. A failed read leaves the earlier counters already overwritten.
bool PLAYER_CLUB_TOTALS::read(DATA_STREAM &stream)
{
    for (int16_t &counter : counters) {
        if (!stream.read_short(counter))
            return false;
    }
    return true;
}

bool PLAYER_CLUB_TOTALS::write(DATA_STREAM &stream) const
{
    for (const int16_t counter : counters) {
        if (!stream.write_short(counter))
            return false;
    }
    return true;
}

// A league match is counted twice over, in the general counters and in the league ones. Two goals
// in a league match add 2 to four goal counters and 1 to four appearance counters; in any other
// match the four league counters stay as they were.
void PLAYER_CLUB_TOTALS::add_match(int16_t goals, bool league)
{
    counters[club_goals] = int16_t(counters[club_goals] + goals);
    counters[career_goals] = int16_t(counters[career_goals] + goals);
    ++counters[club_appearances];
    ++counters[career_appearances];
    if (!league)
        return;
    counters[club_league_goals] = int16_t(counters[club_league_goals] + goals);
    counters[career_league_goals] = int16_t(counters[career_league_goals] + goals);
    ++counters[club_league_appearances];
    ++counters[career_league_appearances];
}

ACTUAL_PLAYER::ACTUAL_PLAYER() = default;

// Measured on the first call and kept in the static, so later calls just return the stored number.
int32_t ACTUAL_PLAYER::get_record_offset()
{
    static const int32_t offset = measure_record_offset<ACTUAL_PLAYER>();
    return offset;
}

// Both blocks are owned by the player and may be null, which delete accepts.
ACTUAL_PLAYER::~ACTUAL_PLAYER()
{
    delete extra;
    delete club_totals;
}

// Reads the fields in exactly the order save writes them; a change to one needs the same change in
// the other. On failure it returns at once, and the fields read so far keep their new values, so a
// record that failed to load is part old and part new.
bool ACTUAL_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    const int16_t version = database.get_layout_version();
    uint8_t transient = 0;
    if (!stream.read_short(current_reputation) || !stream.read_short(home_reputation) ||
        !stream.read_short(world_reputation) || !stream.read_short(current_ability) ||
        !stream.read_short(potential_ability) || !read_reference(playing_data, stream) ||
        !stream.read_long(reference_value) || !stream.read_long(transfer_value) || !stream.read_char(form) ||
        !stream.read_char(morale_base) || !stream.read_short(match_fitness) || !stream.read_short(fatigue) ||
        !stream.read_short(physical_fitness) || !stream.read_char(transient) ||
        !stream.read_short(international_appearances) || !stream.read_short(international_match_number) ||
        !stream.read_char(byte_d))
        return false;
    set_transient_byte(transient);
    // Fields added by later layouts are read just when the stream is new enough to hold them.
    // Reading one from an older stream would shift everything after it.
    if (version >= extra_values_version &&
        (!stream.read_char(byte_c) || !stream.read_short(value_e) || !stream.read_short(value_f)))
        return false;
    if (version >= ability_modifier_version && !stream.read_char(ability_modifier))
        return false;
    if (version >= asking_price_version && !stream.read_long(asking_price))
        return false;
    if (version >= club_totals_version) {
        // A presence byte comes before the totals, so a player without them costs one byte in the
        // stream.
        uint8_t present = 0;
        if (!stream.read_char(present))
            return false;
        if (present != 0 && !get_club_totals(true)->read(stream))
            return false;
    }
    if (version >= value_g_version && !stream.read_long(value_g))
        return false;

    uint8_t has_extra = 0;
    if (!stream.read_char(has_extra))
        return false;
    // The old block goes first, so a record loaded a second time neither leaks it nor mixes its
    // injuries and bans with the new ones.
    delete extra;
    extra = nullptr;
    if (has_extra != 0 && !get_or_make_extra().read(stream, database))
        return false;
    if (!load_booking_counts(stream, database) || !training.load(stream, database) ||
        !stream.read_char(status_flags))
        return false;
    // The byte is read for every version, which keeps the stream in step, but its content is
    // discarded for older layouts.
    if (version < status_flags_version)
        status_flags = 0;
    if (!whole)
        return true;
    // The base parts follow in a fixed order, each with whole set to false because this method
    // does the chaining itself.
    return ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

// Writes the newest layout without version tests, so the optional fields load checks for are all
// present. The type code goes first and load does not read it back: the stream must already be
// past it when load starts.
bool ACTUAL_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, person_kinds::actual_player) || !stream.write_short(current_reputation) ||
        !stream.write_short(home_reputation) || !stream.write_short(world_reputation) ||
        !stream.write_short(current_ability) || !stream.write_short(potential_ability) ||
        !write_reference(playing_data, stream) || !stream.write_long(reference_value) ||
        !stream.write_long(transfer_value) || !stream.write_char(uint8_t(form)) ||
        !stream.write_char(uint8_t(morale_base)) || !stream.write_short(match_fitness) ||
        !stream.write_short(fatigue) || !stream.write_short(physical_fitness) ||
        !stream.write_char(get_transient_byte()) || !stream.write_unsigned_short(international_appearances) ||
        !stream.write_unsigned_short(international_match_number) || !stream.write_char(byte_d) ||
        !stream.write_char(byte_c) || !stream.write_short(value_e) || !stream.write_short(value_f) ||
        !stream.write_char(uint8_t(ability_modifier)) || !stream.write_long(asking_price) ||
        !stream.write_char(club_totals ? 1 : 0) || (club_totals && !club_totals->write(stream)) ||
        !stream.write_long(value_g) || !stream.write_char(extra ? 1 : 0) || (extra && !extra->write(stream)) ||
        !save_booking_counts(stream) || !training.save(stream) || !stream.write_char(status_flags))
        return false;
    if (!whole)
        return true;
    return ACTUAL_PERSON::save(stream, false, host) && PLAYER::save(stream, false, host) &&
           PERSON::save(stream, false, host);
}

// Replaces the current list. Each entry is a kind byte followed by that kind's own data, and a
// count above booking_count_limit is refused before anything is created.
bool ACTUAL_PLAYER::load_booking_counts(DATA_STREAM &stream, DATABASE &database)
{
    clear_booking_counts();
    uint8_t count = 0;
    if (!stream.read_char(count) || count > booking_count_limit)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        if (!stream.read_char(kind))
            return false;
        // Kind none stands for an empty slot: a null is added to the list, so the entries after it
        // keep their positions.
        PLAYER_BOOKING_COUNT *entry = nullptr;
        if (kind != booking_count_kinds::none) {
            // A count of a kind there is none of cannot be passed over: its length is
            // unknown.
            entry = create_booking_count(kind);
            if (!entry)
                return false;
        }
        // The entry joins the list before its data is read. If the read then fails, the list
        // already holds it and nothing is deleted here; if the add itself fails, it must be
        // deleted by hand.
        if (booking_counts.add(entry) < 0) {
            delete entry;
            return false;
        }
        if (entry && !entry->read(stream, database))
            return false;
    }
    return true;
}

bool ACTUAL_PLAYER::save_booking_counts(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(booking_counts.get_count())))
        return false;
    for (int32_t i = 0; i < booking_counts.get_count(); ++i) {
        const PLAYER_BOOKING_COUNT *entry = booking_counts.get(i);
        if (!stream.write_char(entry ? entry->get_kind() : booking_count_kinds::none) ||
            (entry && !entry->write(stream)))
            return false;
    }
    return true;
}

// Works on references that load has filled, so it belongs after load. The extra block is optional
// and has its own references to settle.
bool ACTUAL_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_playing_data(playing_data);
    if (extra)
        extra->resolve(database);
    if (!whole)
        return true;
    return ACTUAL_PERSON::resolve(whole, database, host);
}

// Copies the plain figures but moves the extra block and the booking counts. Afterwards the other
// record has neither injuries, bans nor booking counts, which is why it is taken by non-const
// reference.
void ACTUAL_PLAYER::take_player_part(ACTUAL_PLAYER &other)
{
    // Taking from himself would delete the very extra block and booking counts that are about to
    // be moved.
    if (&other == this)
        return;
    physical_fitness = other.physical_fitness;
    match_fitness = other.match_fitness;
    fatigue = other.fatigue;
    current_reputation = other.current_reputation;
    home_reputation = other.home_reputation;
    world_reputation = other.world_reputation;
    current_ability = other.current_ability;
    potential_ability = other.potential_ability;
    reference_value = other.reference_value;
    transfer_value = other.transfer_value;
    asking_price = other.asking_price;
    form = other.form;
    morale_base = other.morale_base;
    international_appearances = other.international_appearances;
    international_match_number = other.international_match_number;
    byte_d = other.byte_d;
    statistics_entry = other.statistics_entry;
    playing_data = other.playing_data;
    delete extra;
    extra = other.extra;
    other.extra = nullptr;
    clear_booking_counts();
    for (int32_t i = 0; i < other.booking_counts.get_count(); ++i)
        booking_counts.add(other.booking_counts.get(i));
    // The entries now belong to this player, so the other list is emptied with a first argument of
    // false, unlike in clear_booking_counts, where the entries go too.
    other.booking_counts.clear(false, true);
}

// If the other person is not an ACTUAL_PLAYER nothing is copied, not even the part common to all
// persons.
void ACTUAL_PLAYER::copy_from(ACTUAL_PERSON &other)
{
    ACTUAL_PLAYER *player = dynamic_cast<ACTUAL_PLAYER *>(&other);
    if (!player)
        return;
    take_player_part(*player);
    ACTUAL_PERSON::copy_from(other);
}

void ACTUAL_PLAYER::clear_booking_counts()
{
    booking_counts.clear(true, true);
}

uint8_t ACTUAL_PLAYER::get_data_value(int32_t item) const
{
    const PLAYING_DATA *data = playing_data.get();
    if (!data)
        return 0;
    const int8_t stored = data->get_item(item);
    // Items 12 to 36 are stored relative to ability and must be converted before display. Others
    // are returned as stored, so a negative one wraps: -1 comes back as 255.
    if (item < first_relative_item || item > last_relative_item)
        return uint8_t(stored);
    return get_skill_display_value(stored);
}

// Turns a stored bonus into a figure from 1 to 20 that rises with current ability; one point of
// bonus weighs as much as two of ability. With ability 100 and bonus 10, base is 120 * 0.05 + 10 =
// 16, and 16 * 2.6 / 3 + 0.5 is about 14.37, so the answer is 14. The added 0.5 makes the final
// cast round to nearest.
uint8_t ACTUAL_PLAYER::get_skill_display_value(int8_t bonus) const
{
    const double base = (current_ability + 2.0 * bonus) * 0.05 + 10.0;
    const double value = base * (0.1 * base + 1.0) / 3.0 + 0.5;
    if (value >= 20.0)
        return 20;
    if (value <= 1.0)
        return 1;
    return uint8_t(value);
}

// A player without a club team is worth 0 here, though transfer_value keeps its stored figure.
int32_t ACTUAL_PLAYER::get_value() const
{
    return get_club_team() ? transfer_value : 0;
}

// The value -1 is a request to work the figure out afresh from his club and the hint; any other
// number is stored unchanged.
void ACTUAL_PLAYER::set_value(int32_t value)
{
    if (value != -1) {
        transfer_value = value;
        return;
    }
    transfer_value = get_transfer_value(get_club(), true, get_value_hint());
}

// Each division drops its own remainder before the sum. World reputation 6000, potential 150 and
// current ability 120 give 40 + 50 + 40 = 130.
int32_t ACTUAL_PLAYER::get_value_hint() const
{
    return world_reputation / 150 + potential_ability / 3 + current_ability / 3;
}

bool ACTUAL_PLAYER::is_injured() const
{
    return get_injury_count() > 0;
}

// Compares the full length of each injury, counted from its start and not from today. Without
// injuries the answer is -1.
int16_t ACTUAL_PLAYER::get_longest_recovery() const
{
    int32_t longest = -1;
    for (int32_t i = 0; i < get_injury_count(); ++i)
        longest = std::max<int32_t>(longest, get_injury(i)->days_out);
    return int16_t(longest);
}

// Unlike get_longest_recovery, this counts the days still left from the game date. It too gives -1
// without injuries, and it is capped so that the cast to 16 bits cannot wrap.
int16_t ACTUAL_PLAYER::get_longest_absence() const
{
    const QV_SHORT_DATE today = game_date();
    int32_t longest = -1;
    for (int32_t i = 0; i < get_injury_count(); ++i)
        longest = std::max(longest, get_injury(i)->get_days_left(&today));
    return int16_t(std::min<int32_t>(longest, INT16_MAX));
}

// Looks at the first injury alone. With light_training_day 10 and days_out 15, days 0 to 9 give 2,
// days 10 to 14 give 1, and from day 15 the answer is 0, the same as for no injury.
uint8_t ACTUAL_PLAYER::get_injury_state() const
{
    catch_up();
    const PLAYER_INJURY *injury = get_injury(0);
    if (!injury)
        return 0;
    const int32_t days = game_date().get_approx_days_since(injury->injury_date);
    if (days < injury->light_training_day)
        return 2;
    return days < injury->days_out ? 1 : 0;
}

// The answer 255 means there is no club team or no contract with its owner.
uint8_t ACTUAL_PLAYER::get_club_squad_number() const
{
    const TEAM_BASE *team = get_club_team();
    const CONTRACT *contract = contract_with_employer(*this, team ? team->get_owner() : nullptr);
    return contract ? uint8_t(contract->get_squad_number(false)) : 255;
}

// The club side is tried before the national side, so it wins if both have the same owner. A null
// owner, or one that matches neither, gives -1.
int32_t ACTUAL_PLAYER::get_side_kind_for(const TEAM_CONTAINER *owner) const
{
    const TEAM_BASE *club_side = get_club_team();
    if (owner && club_side && club_side->get_owner() == owner)
        return club_side->get_kind();
    const TEAM_BASE *national_side = get_national_team();
    if (owner && national_side && national_side->get_owner() == owner)
        return national_side->get_kind();
    return -1;
}

bool ACTUAL_PLAYER::is_transfer_listed() const
{
    const CONTRACT *contract = get_main_contract();
    return contract &&
           (contract->transfer_status & (transfer_status_flags::listed | transfer_status_flags::listed_by_request));
}

bool ACTUAL_PLAYER::is_loan_listed() const
{
    const CONTRACT *contract = get_main_contract();
    return contract && (contract->transfer_status & transfer_status_flags::available_for_loan);
}

bool ACTUAL_PLAYER::is_on_loan() const
{
    return get_club_team() && holds_contract_of_kind(*this, contract_kinds::loan);
}

// Has three answers, so it must not be read as a plain yes or no: 255 without a club team, 1 when
// a loan contract carries the length code tested below, otherwise 0. The kind is tested before the
// cast because the code exists on LOAN_CONTRACT.
uint8_t ACTUAL_PLAYER::is_unavailable_for_transfer() const
{
    if (!get_club_team())
        return 255;
    for (int32_t i = 0; i < get_contract_count(); ++i) {
        const CONTRACT *contract = get_contract(i);
        if (contract && contract->get_kind() == contract_kinds::loan &&
            static_cast<const LOAN_CONTRACT *>(contract)->loan_length_code == 4096)
            return 1;
    }
    return 0;
}

bool ACTUAL_PLAYER::is_on_trial() const
{
    return get_club_team() && holds_contract_of_kind(*this, contract_kinds::trial);
}

uint8_t ACTUAL_PLAYER::get_squad_number_for(const TEAM_BASE *side, bool raw) const
{
    const CONTRACT *contract = contract_with_employer(*this, side ? side->get_owner() : nullptr);
    return contract ? uint8_t(contract->get_squad_number(raw)) : 255;
}

// Does nothing if he has no contract with the owner of the side.
void ACTUAL_PLAYER::set_squad_number_for(const TEAM_BASE *side, int8_t value)
{
    if (CONTRACT *contract = contract_with_employer(*this, side ? side->get_owner() : nullptr))
        contract->squad_number = value;
}

bool ACTUAL_PLAYER::is_central_defender() const
{
    const PLAYING_DATA *data = playing_data.get();
    return data && data->is_central_defender();
}

int16_t ACTUAL_PLAYER::get_fitness(bool percent) const
{
    // Runs before the field is read, as in the other fitness getters, so that whatever it updates
    // shows in the answer.
    catch_up();
    return percent ? as_percent(physical_fitness) : physical_fitness;
}

int16_t ACTUAL_PLAYER::get_match_fitness(bool percent) const
{
    catch_up();
    return percent ? as_percent(match_fitness) : match_fitness;
}

int16_t ACTUAL_PLAYER::get_fatigue() const
{
    catch_up();
    return fatigue;
}

// Uses find_injury_status, which creates nothing. A result of 0 can also mean that no status is
// held.
int16_t ACTUAL_PLAYER::get_days_since_last_match() const
{
    catch_up();
    const INJURY_STATUS *status = find_injury_status();
    return status ? status->days_since_match : 0;
}

// The percent form halves and scales in one step: 8010 and 9040 add up to 17050, which gives 85,
// against 8525 in the plain form.
int16_t ACTUAL_PLAYER::get_average_fitness(bool percent) const
{
    catch_up();
    const int32_t sum = int32_t(physical_fitness) + match_fitness;
    return percent ? int16_t(sum * 0.00005 * 100) : int16_t(sum / 2);
}

void ACTUAL_PLAYER::set_current_ability(int16_t value)
{
    current_ability = clamp_figure(value, 0, full_fitness);
}

void ACTUAL_PLAYER::set_potential_ability(int16_t value)
{
    potential_ability = clamp_figure(value, 0, full_fitness);
}

void ACTUAL_PLAYER::set_home_reputation(int16_t value)
{
    home_reputation = clamp_figure(value, 0, full_fitness);
}

void ACTUAL_PLAYER::set_world_reputation(int16_t value)
{
    world_reputation = clamp_figure(value, 0, full_fitness);
}

void ACTUAL_PLAYER::set_current_reputation(int16_t value)
{
    current_reputation = clamp_figure(value, 0, full_fitness);
}

void ACTUAL_PLAYER::set_form(uint8_t value)
{
    form = int8_t(std::min<int32_t>(value, 20));
}

// A missing table, an index out of range or a record of another type clears the reference instead
// of leaving the old one.
void ACTUAL_PLAYER::set_playing_data_index(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::playing_data) : nullptr;
    PLAYING_DATA *record = nullptr;
    if (table && index >= 0 && index < table->get_count())
        record = dynamic_cast<PLAYING_DATA *>(table->get_record(index));
    playing_data.set(record);
}

int8_t ACTUAL_PLAYER::get_contract_satisfaction() const
{
    const CONTRACT *contract = get_main_contract();
    return contract ? contract->status_standing : 0;
}

// Reading uses up one bit: flags of 0x07 are returned as 0x07 and left as 0x03, so a second call
// no longer sees 0x04.
uint8_t ACTUAL_PLAYER::take_status_flags()
{
    const uint8_t flags = status_flags;
    status_flags = uint8_t(status_flags & ~status_flag_taken);
    return flags;
}

uint8_t ACTUAL_PLAYER::get_kind_attribute() const
{
    const PLAYING_DATA *data = playing_data.get();
    return data ? uint8_t(data->get_item(determination_item)) : 0;
}

void ACTUAL_PLAYER::set_kind_attribute(uint8_t value)
{
    if (PLAYING_DATA *data = playing_data.get())
        data->set_item(determination_item, int8_t(std::clamp<int32_t>(value, 1, 20)));
}

// Moves one step up and stops at 20. The clamp also repairs stored values out of range, so -5
// becomes 1.
void ACTUAL_PLAYER::raise_work_rate()
{
    PLAYING_DATA *data = playing_data.get();
    if (!data)
        return;
    int32_t value = data->get_item(work_rate_item);
    if (value < 20)
        ++value;
    data->set_item(work_rate_item, int8_t(std::clamp(value, 1, 20)));
}

void ACTUAL_PLAYER::set_work_rate(int32_t value)
{
    if (PLAYING_DATA *data = playing_data.get())
        data->set_item(work_rate_item, int8_t(std::clamp(value, 1, 20)));
}

// Moves one step down and stops at 1: 15 becomes 14, 1 stays, and anything lower is brought up to
// 1.
void ACTUAL_PLAYER::lower_aggression()
{
    PLAYING_DATA *data = playing_data.get();
    if (!data)
        return;
    int32_t value = data->get_item(aggression_item);
    if (value < 1)
        value = 1;
    else if (value > 1)
        --value;
    data->set_item(aggression_item, int8_t(std::clamp(value, 1, 20)));
}

// A rise is held to the room left below potential and to 30 percent of current ability, a fall to
// that 30 percent. With current 105 and potential 125 the limit is 31, so 50 becomes 20 and -50
// becomes -31.
void ACTUAL_PLAYER::set_ability_modifier(int32_t value)
{
    const int32_t limit = int32_t(0.3 * current_ability);
    if (value > 0)
        value = std::min({value, potential_ability - current_ability, limit});
    // Tested separately, not as an else: when potential is below current ability, the step above
    // turns a rise into a negative number, which must be held to the limit as well.
    if (value < 0)
        value = std::max(value, -limit);
    ability_modifier = int8_t(std::clamp<int32_t>(value, INT8_MIN, INT8_MAX));
}

void ACTUAL_PLAYER::adjust_ability_modifier(int32_t delta)
{
    set_ability_modifier(ability_modifier + delta);
}

// Can bring the figure down to 0, whereas set_match_fitness stops at 1.
void ACTUAL_PLAYER::adjust_match_fitness(int32_t delta)
{
    match_fitness = clamp_figure(match_fitness + delta, 0, full_fitness);
}

// Fatigue may go below zero; its range is the same on both sides.
void ACTUAL_PLAYER::adjust_fatigue(int32_t delta)
{
    fatigue = clamp_figure(fatigue + delta, -fatigue_limit, fatigue_limit);
}

void ACTUAL_PLAYER::set_fitness(int32_t value)
{
    physical_fitness = clamp_figure(value, 1, full_fitness);
}

void ACTUAL_PLAYER::set_match_fitness(int32_t value)
{
    match_fitness = clamp_figure(value, 1, full_fitness);
}

uint8_t ACTUAL_PLAYER::get_flagged_loan_state() const
{
    // A player with a club team answers 0 whatever his loan: his contracts' length codes
    // are not read here (is_unavailable_for_transfer reads them).
    return get_club_team() ? 0 : 255;
}

// Prefers the entry already attached and otherwise asks the manager, which needs a non-const
// player, hence the cast. The result is null when there is no manager, and it is not stored here.
const PLAYER_STATS_INFO *ACTUAL_PLAYER::get_stats_info() const
{
    if (statistics_entry)
        return statistics_entry;
    PLAYER_STATS_MANAGER *manager = get_player_stats_manager();
    return manager ? manager->ensure_player_stats(const_cast<ACTUAL_PLAYER *>(this)) : nullptr;
}

int16_t ACTUAL_PLAYER::get_club_total(int8_t index) const
{
    if (!club_totals || index < 0 || index >= PLAYER_CLUB_TOTALS::count)
        return 0;
    return club_totals->counters[index];
}

// The player keeps ownership of the result. With create false it may be null, so callers must
// check.
PLAYER_CLUB_TOTALS *ACTUAL_PLAYER::get_club_totals(bool create)
{
    if (!club_totals && create)
        club_totals = new PLAYER_CLUB_TOTALS;
    return club_totals;
}

// Pairs with drop_extra_if_empty: the block exists while it has something to hold. A reference
// from here must not be kept across calls that add or remove injuries or bans, as those can delete
// the block.
EXTRA_PLAYING_DATA &ACTUAL_PLAYER::get_or_make_extra()
{
    if (!extra)
        extra = new EXTRA_PLAYING_DATA;
    return *extra;
}

void ACTUAL_PLAYER::drop_extra_if_empty()
{
    if (extra && extra->is_empty()) {
        delete extra;
        extra = nullptr;
    }
}

PLAYER_INJURY *ACTUAL_PLAYER::get_injury(int32_t i) const
{
    return extra ? extra->get_injury(i) : nullptr;
}

int32_t ACTUAL_PLAYER::get_injury_count() const
{
    return extra ? extra->get_injury_count() : 0;
}

bool ACTUAL_PLAYER::add_injury(PLAYER_INJURY *injury)
{
    const bool added = get_or_make_extra().add_injury(injury);
    // If the injury was refused, the block made a moment ago may be empty and is dropped again.
    drop_extra_if_empty();
    return added;
}

bool ACTUAL_PLAYER::remove_injury(int32_t i)
{
    const bool removed = extra && extra->remove_injury(i);
    drop_extra_if_empty();
    return removed;
}

// Creates the extra block if needed; use find_injury_status for a lookup that leaves the record
// unchanged.
INJURY_STATUS *ACTUAL_PLAYER::get_injury_status()
{
    return get_or_make_extra().get_injury_status();
}

INJURY_STATUS *ACTUAL_PLAYER::find_injury_status() const
{
    return extra ? extra->find_injury_status() : nullptr;
}

PLAYER_BAN *ACTUAL_PLAYER::get_ban(int32_t i) const
{
    return extra ? extra->get_ban(i) : nullptr;
}

int32_t ACTUAL_PLAYER::get_ban_count() const
{
    return extra ? extra->get_ban_count() : 0;
}

int32_t ACTUAL_PLAYER::get_ban_index(const PLAYER_BAN *ban) const
{
    return extra ? extra->find_ban(ban) : -1;
}

bool ACTUAL_PLAYER::add_ban(PLAYER_BAN *ban)
{
    const bool added = get_or_make_extra().add_ban(ban);
    drop_extra_if_empty();
    return added;
}

bool ACTUAL_PLAYER::remove_ban(PLAYER_BAN *ban)
{
    const bool removed = get_or_make_extra().remove_ban(ban);
    drop_extra_if_empty();
    return removed;
}

// Returns the first entry for the rule and skips the empty slots that loading can leave in the
// list.
PLAYER_BOOKING_COUNT *ACTUAL_PLAYER::get_booking_count(uint8_t rule) const
{
    for (int32_t i = 0; i < booking_counts.get_count(); ++i) {
        PLAYER_BOOKING_COUNT *entry = booking_counts.get(i);
        if (entry && entry->rule == rule)
            return entry;
    }
    return nullptr;
}

PLAYER_BOOKING_COUNT *ACTUAL_PLAYER::get_booking_count_at(int32_t i) const
{
    return booking_counts.get(i);
}

// The limit is the one load_booking_counts enforces, so a list filled through here can be loaded
// again. On true the list takes over the entry; on false it stays with the caller.
bool ACTUAL_PLAYER::add_booking_count(PLAYER_BOOKING_COUNT *count)
{
    return count && booking_counts.get_count() < booking_count_limit && booking_counts.add(count) >= 0;
}
