/*
 * Settles how one side goes into a match: who manages it, which formation it plays, who fills its
 * slots and how strongly it attacks. The setup step takes the person and his staff data, then
 * select_match_squad gathers candidates, filters and rests them, loads or copies a tactic and
 * writes the chosen men into the side's MATCH_PLAYER slots. Tactic positions pass to the selection
 * through slot_codes and second_codes, which the stream carries too. The side's team and
 * opposition must be set before setup, and prepare_for_match reads what setup or unpack left.
 * Random draws come in a fixed order, so moving one changes what follows it.
 */
#include "match/match_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/league_stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/player_selection.h"
#include "foundation/debug_trace.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/valuation/player_rating.h"
#include "managers/virtual_manager.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "platform/host/host.h"
#include "platform/host/host_files.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

// Row positions matter: the t_ indexes below and the kept_formations entries count rows of this
// table. The second figure becomes formation_code. The third agrees with the preferred_formation
// value that makes choose_formation return the row (9 gives 3-4-3, at index 8), and is 0 where no
// preference leads to the row.
const FORMATION_TEMPLATE_FILE MATCH_MANAGER::templates[template_count] = {
    {"5-3-2SW_BW4", 53205, 1}, {"5-3-2_BW4", 532, 2},     {"4-4-2_BW4", 442, 3},     {"4-3-3_BW4", 433, 4},
    {"4-2-4_BW4", 424, 5},     {"3-5-2_BW4", 352, 6},     {"4-1-2-1-2_BW4", 41212, 7}, {"4-5-1_BW4", 451, 8},
    {"3-4-3_BW4", 343, 9},     {"3-4-1-2_BW4", 3412, 10}, {"3-4-2-1_BW4", 3421, 11}, {"4-3-2-1_BW4", 4321, 12},
    {"2-3-5_BW4", 235, 0},     {"2-4-4_BW4", 244, 0},     {"2-5-3_BW4", 253, 0},     {"3-2-5_BW4", 325, 0},
    {"3-3-4_BW4", 334, 0},     {"5-2-3_BW4", 523, 0},     {"5-4-1_BW4", 541, 0},
};

namespace {

const FILE_TYPE formation_file_type(".tac");

// The formation files as last read: a match day loads one for every side it plays, and
// they seldom change. A file is read again once it may no longer be the one that was
// read (another file in its place, its times or size moved, a change too recent to tell
// by its times), and one that was upgraded on the way is read again as it would be.
struct KEPT_FORMATION
{
    // A match with another database folder builds another path, so the kept tactic is then not
    // used for it.
    std::string path;
    // Taken before the file was read, and stored only when a second stamp after the read agreed
    // with it.
    host::FILE_STAMP stamp;
    // Null until a read has been kept. load_formation empties it before reading again, so a failed
    // read leaves no older tactic behind.
    std::unique_ptr<TACTICS> tactics;
};
// One entry for each row of the templates table, read and written with kept_formations_guard held.
KEPT_FORMATION kept_formations[MATCH_MANAGER::template_count];
// Matches played on several threads at once load their formations through the kept ones.
std::mutex kept_formations_guard;

// TACTICS::load of the template's file into tactics. Every part of a tactic a file holds
// comes from the file, so the tactic read before is the one read again.
bool load_formation(TACTICS &tactics, const FOLDER &folder, int32_t chosen)
{
    // The index is used unchecked, both here and for the kept entry, so it must lie from 0 to
    // template_count - 1.
    const FILE_NAME name(MATCH_MANAGER::templates[chosen].file_name);
    // Held over the file read as well as the comparison: a second thread wanting a formation
    // waits, then finds the entry either complete or empty, not half replaced.
    const std::lock_guard<std::mutex> held(kept_formations_guard);
    KEPT_FORMATION &kept = kept_formations[chosen];
    const std::string path = folder.build_path(name, formation_file_type).get_text();
    host::FILE_STAMP before;
    // A file whose stamp cannot be had is still loaded below, but it is not kept, since nothing
    // could later tell whether it had changed.
    const bool stamped = host::get_stamp(path, before);
    if (kept.tactics && stamped && kept.path == path && kept.stamp.same_as(before)) {
        // The side's own TACTICS is assigned from the kept one and not pointed at it, because the
        // side goes on to change its tactic after loading.
        tactics = *kept.tactics;
        return true;
    }
    kept.tactics.reset();
    bool as_stored = false;
    if (!tactics.load(folder, name, &as_stored))
        return false;
    // A file converted from the old form as it loaded has been rewritten: its stamp moved.
    host::FILE_STAMP after;
    // Four things must hold before the tactic is kept: a stamp before the read, that stamp
    // settled, the file read in its stored form, and the same stamp after. If the file changed
    // during the read, the two stamps differ and the next call reads it again.
    if (stamped && before.settled && as_stored && host::get_stamp(path, after) && after.same_as(before)) {
        kept.path = path;
        kept.stamp = before;
        kept.tactics = std::make_unique<TACTICS>(tactics);
    }
    // Success means the tactic was loaded, whether or not it could be kept.
    return true;
}

// The database folder the formation files are read from: found once for the program
// folder and kept, since finding it asks the file system at every step and every side of
// every match loads a formation. A match given its folder reads from that one; a search
// again (anew) replaces the kept folder. kept_given tells whether the kept folder was given.
FOLDER formation_folder(MATCH *match, bool anew, bool &kept_given)
{
    // Stays false for a match's own folder and for a fresh search. load_tactics looks a second
    // time only when this comes back true, so a search just made is not repeated at once.
    kept_given = false;
    if (match && match->has_database_folder())
        return match->get_database_folder();
    // Matches played on several threads at once load their formations.
    static std::mutex guard;
    // Covers the static folder and its two companions. The folder is returned by value, and that
    // copy is made before the lock is released.
    const std::lock_guard<std::mutex> held(guard);
    static std::string kept_program;
    static FOLDER kept;
    static bool kept_found = false;
    const std::string program = host::get_program_folder();
    // A changed program folder counts as a new search, and so does an earlier search that found
    // nothing: a miss is not remembered as an answer.
    if (anew || !kept_found || program != kept_program) {
        kept = match ? match->get_database_folder() : FOLDER(FOLDER::database_folder);
        // A match reaching this point had no folder on entry, so it is asked again after
        // get_database_folder to learn whether one was settled on. Swapping the two lines would
        // record the state from before the search.
        kept_found = match ? match->has_database_folder() : kept.exists();
        kept_program = program;
        return kept;
    }
    kept_given = true;
    return kept;
}

// The template indexes the rules name.
enum : int32_t {
    t_532sw = 0,
    t_532 = 1,
    // The row index of the 4-4-2 is 2, while the built-in 4-4-2 below is asked for by 3, the row's
    // third figure. The two numberings must not be mixed.
    t_442 = 2,
    t_433 = 3,
    t_424 = 4,
    t_352 = 5,
    t_41212 = 6,
    t_451 = 7,
    t_343 = 8,
    t_3412 = 9,
    t_3421 = 10,
    t_4321 = 11,
    t_235 = 12,
    t_244 = 13,
    t_253 = 14,
    t_325 = 15,
    t_334 = 16,
    t_523 = 17,
    t_541 = 18,
};

// The formation code of the 4-4-2 that stands in when even its template cannot be read.
constexpr uint8_t built_in_442 = 3;

// Null for a missing side and also for a side whose record is not a TEAM, so callers have to cope
// with null even when the side exists.
TEAM *team_record_of(const MATCH_TEAM *side)
{
    return side ? dynamic_cast<TEAM *>(side->team) : nullptr;
}

bool is_club_side(const TEAM_BASE *team_record)
{
    // A record without an owner counts as no club, which turns off the club-only steps of the
    // selection, such as borrowing from further teams and resting men.
    const TEAM_CONTAINER *owner = team_record ? team_record->get_owner() : nullptr;
    return owner && owner->is_club();
}

// Streams of data version 13 and older keep the formation code as a text: its digits, or
// a four-character code.
constexpr uint16_t last_text_formation_version = 13;

// Both pack and unpack ask this, so they agree on the layout only if the match has the same data
// version at both ends. Without a match the number form is used.
bool keeps_formation_as_text(const MATCH *match)
{
    return match && match->data_version <= last_text_formation_version;
}

// The competition whose standing stands in for the one of the second-tier continental
// cup's qualifying competition.
constexpr int32_t qualifying_cup_code = 1301398;
constexpr int32_t qualifying_cup_standing_code = 1301396;

int32_t competition_importance(const ACTUAL_COMP *comp)
{
    // No competition weighs 0, which leaves the opponent's reputation as the whole of the base
    // weight.
    if (!comp)
        return 0;
    if (comp->get_unique_id() == qualifying_cup_code) {
        const COMP *standing = find_comp_by_id(qualifying_cup_standing_code);
        // The lookup by id can come back empty; the fixture then weighs as if it had no
        // competition.
        return standing ? standing->get_reputation_level() : 0;
    }
    return comp->get_reputation_level();
}

// A fixture's weight before where and when it is played: its competition's standing and
// the opponent's reputation.
int32_t base_weight(const ACTUAL_COMP *comp, const TEAM *opponent)
{
    // Integer arithmetic: a competition of standing 10 and an opponent of reputation 6000 give
    // 3330 + 2000 = 5330. A missing opponent adds 0.
    return competition_importance(comp) * 333 + (opponent ? opponent->get_reputation() : 0) / 3;
}

// A comparable club weighs most, then a rival.
int32_t weigh_opponent(int32_t weight, const TEAM *own, const TEAM *opponent, bool *important)
{
    // The comparable-club test comes first and returns, so a club that is also a rival is not
    // raised twice: 4000 becomes 7000 for a comparable club and 6000 for a mere rival.
    const TEAM_CONTAINER *own_club = own ? own->get_owner() : nullptr;
    if (own_club && opponent && own_club->is_comparable_club(opponent->get_owner())) {
        // The flag is raised here and not lowered elsewhere in the function, so the caller must
        // start it at false. Null is passed when the caller has no use for it.
        if (important)
            *important = true;
        return weight * 175 / 100;
    }
    if (own && opponent && own->get_rivalry_level(opponent) != 0)
        return weight * 150 / 100;
    return weight;
}

// A club below what is expected of it makes more of every league match.
int32_t standing_term(const ACTUAL_COMP *comp, const TEAM *own)
{
    // Before its season the competition has no stages yet: nothing to stand in.
    const auto *stage = comp && comp->get_stage_list_count() > 0
                            ? dynamic_cast<const LEAGUE_STAGE *>(comp->get_league_stage(0))
                            : nullptr;
    const auto *club = own ? dynamic_cast<const CLUB *>(own->get_owner()) : nullptr;
    // Adds nothing outside a league table of kind 0 or 1, for an owner that is not a club, and for
    // a club whose expectation_standing is zero or above.
    if (!stage || stage->get_table_kind() > 1 || !club || club->expectation_standing >= 0)
        return 0;
    const int32_t b = club->expectation_standing;
    // Squaring drops the sign, so the term raises the weight: a standing of -1 adds 100 and one of
    // -3 adds 900.
    return 100 * b * b;
}

// The rating the club-level selection compares players by judges their ability through
// the manager's eye, and leaves that term out when nobody judges. A side without a
// manager (one sacked, or whose contract ran out, before a successor comes) would then
// choose by fitness and contract alone: a fresh youngster of the youth team before a
// tired international, whatever either can do. Without a judge the players are rated by
// their standing in the nation instead, as the match itself sees a side's players when
// it has no manager.
uint32_t criteria_for_judge(uint32_t criteria, const NON_PLAYER *judge)
{
    // The extra bit goes into the value handed to the selection. The stored selection_flags, which
    // the stream carries, stay as they were chosen.
    return judge ? criteria : criteria | value_criteria::national_reputation;
}

} // namespace

// Both objects exist from construction on, which is why the code below uses them without a null
// test.
MATCH_MANAGER::MATCH_MANAGER() : tactics(new TACTICS), set_piece_takers(new TACTIC_ROLES) {}

MATCH_MANAGER::~MATCH_MANAGER() = default;

// The order and width of the writes are the stream's format, and unpack reads in the same order. A
// field added or moved here must be added or moved there too. The first failed write ends the call
// with false, leaving what was already written in the stream.
bool MATCH_MANAGER::pack(DATA_STREAM &stream) const
{
    if (!tactics->pack(stream) || !set_piece_takers->pack(stream) || !stream.write_unsigned_long(control_flags))
        return false;
    // Older data carries the code as digits, so 442 goes out as the text 442; newer data carries
    // it as a long.
    if (keeps_formation_as_text(match)) {
        RAW_STRING text;
        text.assign_number(formation_code);
        if (!text.pack(stream))
            return false;
    } else if (!stream.write_long(formation_code)) {
        return false;
    }
    if (!stream.write_unsigned_long(selection_flags) || !stream.write_long(attacking_bias))
        return false;
    // The cast keeps the bits of a negative attribute: -1 is written as 255 and becomes -1 again
    // in the signed field that unpack reads into.
    for (const int8_t attribute : staff_attributes)
        if (!stream.write_char(static_cast<uint8_t>(attribute)))
            return false;
    if (!stream.write_long(captain_id) || !stream.write_long(reserved) || !stream.write_short(national_reputation) ||
        !stream.write_short(local_reputation) || !stream.write_short(world_reputation) ||
        !stream.write_short(current_ability) || !stream.write_short(fifth_value))
        return false;
    for (const int32_t id : leader_ids)
        if (!stream.write_long(id))
            return false;
    // The two codes alternate slot by slot, and all squad_slots pairs are written even when the
    // match's list is shorter, so the length does not depend on the list size.
    for (int32_t slot = 0; slot < squad_slots; ++slot)
        if (!stream.write_short(slot_codes[slot]) || !stream.write_short(second_codes[slot]))
            return false;
    if (!stream.write_short(spare_value) || !stream.write_char(preferred_formation))
        return false;
    return MATCH_PERSON::pack(stream);
}

// The match must be set before this is called, since its data version decides how the formation
// code is read. A failed read returns false with the fields read so far already overwritten.
bool MATCH_MANAGER::unpack(DATA_STREAM &stream)
{
    if (!tactics->unpack(stream) || !set_piece_takers->unpack(stream) || !stream.read_unsigned_long(control_flags))
        return false;
    if (keeps_formation_as_text(match)) {
        RAW_STRING text;
        if (!text.unpack(stream))
            return false;
        // Takes either form the older text may have, digits or a four-character code, and leaves a
        // number in formation_code.
        formation_code = text.to_number_or_code();
    } else if (!stream.read_long(formation_code)) {
        return false;
    }
    if (!stream.read_unsigned_long(selection_flags) || !stream.read_long(attacking_bias))
        return false;
    for (int8_t &attribute : staff_attributes)
        if (!stream.read_char(attribute))
            return false;
    if (!stream.read_long(captain_id) || !stream.read_long(reserved) || !stream.read_short(national_reputation) ||
        !stream.read_short(local_reputation) || !stream.read_short(world_reputation) ||
        !stream.read_short(current_ability) || !stream.read_short(fifth_value))
        return false;
    for (int32_t &id : leader_ids)
        if (!stream.read_long(id))
            return false;
    for (int32_t slot = 0; slot < squad_slots; ++slot)
        if (!stream.read_short(slot_codes[slot]) || !stream.read_short(second_codes[slot]))
            return false;
    if (!stream.read_short(spare_value) || !stream.read_char(preferred_formation))
        return false;
    // Has to succeed before manager_person is set below, as that pointer is derived from the
    // person the base class restores.
    if (!MATCH_PERSON::unpack(stream))
        return false;
    // As set-up left it: his players' relations to him read it at kick-off.
    manager_person = PERSON::as_non_player(person);
    return true;
}

void MATCH_MANAGER::setup(MATCH *new_match, PERSON *new_person)
{
    match = new_match;
    // While this is 1, choose_formation tempers the attacking bias. It is left at 1 on return, and
    // prepare_for_match clears it as its last step.
    setting_up = 1;
    control_flags = 0;
    TEAM *team_record = team_record_of(team);
    if (team_record) {
        PERSON *human = nullptr;
        if (team_record->is_human_managed(false, human)) {
            control_flags |= manager_controls::human;
        } else {
            // A human who is on holiday or has no window open is away.
            const HUMAN_NON_PLAYER *boss = PERSON::as_human_non_player(team_record->get_manager());
            // Reached when the side did not count as human managed above, yet its manager is a
            // human record: either test then hands the match to the assistant.
            if (boss && (boss->is_away() || !boss->is_present())) {
                control_flags |= manager_controls::assistant_stands_in;
                new_person = team_record->get_assistant_manager();
            }
        }
    }
    // Must follow the exchange above, or the match figure would stand for the absent human while
    // the attributes came from the assistant.
    set_person(new_match, new_person);

    manager_person = PERSON::as_non_player(new_person);
    if (manager_person) {
        const NON_PLAYING_DATA *data = manager_person->get_staff_data();
        for (int32_t i = 0; i < staff_attribute_count; ++i)
            staff_attributes[i] = data ? data->attributes[i] : 0;
        national_reputation = manager_person->get_home_reputation();
        local_reputation = manager_person->get_current_reputation();
        world_reputation = manager_person->get_world_reputation();
        current_ability = manager_person->get_current_ability();
        fifth_value = manager_person->get_potential_ability();
        const ACTUAL_NON_PLAYER *actual = PERSON::as_actual_non_player(new_person);
        // The preference is read from an ACTUAL_NON_PLAYER; another kind of manager gets
        // no_preference, and choose_formation then goes by bias and squad alone.
        preferred_formation = actual ? actual->get_preferred_formation() : no_preference;
    } else {
        // This branch may draw a random record, so a side without a manager uses the generator
        // where a managed side does not.
        take_stand_in_staff_data(team ? team->team : nullptr);
    }
    // Copied before select_match_squad calls update_attacking_bias, so choose_formation can set
    // the bias held on entry beside the current one.
    natural_bias = attacking_bias;
    select_match_squad();
    // The match's stream reads a tactic back with every empty option group filled, so the
    // side takes the field with the tactic its packed copy has: a stored tactic with a
    // group left open, or none at all, would otherwise play another match.
    tactics->normalise_after_reading();
    spare_value = -1;
}

void MATCH_MANAGER::take_stand_in_staff_data(const TEAM_BASE *team_record)
{
    // Cleared first because both later failures, an empty table and a record of another type,
    // leave the attributes untouched.
    for (int8_t &attribute : staff_attributes)
        attribute = 0;
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::non_playing_data) : nullptr;
    const int32_t count = table ? table->get_count() : 0;
    if (count > 0) {
        const auto *record = dynamic_cast<const NON_PLAYING_DATA *>(table->get_record(random(count)));
        for (int32_t i = 0; record && i < staff_attribute_count; ++i)
            staff_attributes[i] = record->attributes[i];
    } else {
        // Drawing from an empty table would read a record that is not there.
        report_error(true, "MATCH_MANAGER::setup() - no staff data to stand in for a missing manager", 0);
    }
    national_reputation = local_reputation = world_reputation = 0;
    const auto *team_entry = dynamic_cast<const TEAM *>(team_record);
    // The reputation held by the match side is preferred to that of the database record; with
    // neither it is 0. A reputation of 6000 gives a current ability of 120.
    const int16_t reputation = team ? team->reputation : (team_entry ? team_entry->get_reputation() : 0);
    current_ability = fifth_value = static_cast<int16_t>(reputation / 50);
    preferred_formation = no_preference;
}

// Comes after setup or unpack: it reads the staff attributes, the formation code and the men in
// the slots, and sets the counters that the running match works from.
void MATCH_MANAGER::prepare_for_match(MATCH *new_match, bool home)
{
    setting_up = 1;
    MATCH_PERSON::setup(new_match);
    side = home ? 0 : 1;
    team = new_match->teams[side];
    opposition = new_match->teams[1 - side];
    place(-20, centre_y, 90);
    figure_kind = figure_kinds::manager;

    switch (new_match->substitution_rule) {
    case 9:
        substitutions_left = 7;
        break;
    case 18:
        substitutions_left = 12;
        break;
    case 19:
        substitutions_left = 0;
        break;
    default:
        // Reached for rules not named above: 15 and below give 3, 16 and above give 5. Rule 9
        // would fall in the first group but has its own case.
        substitutions_left = new_match->substitution_rule <= 15 ? 3 : 5;
        break;
    }
    const int32_t own = team ? team->reputation : 0;
    const int32_t other = opposition ? opposition->reputation : 0;
    // Whole thousands, cut towards zero and held within -3 to 3. At home, 6500 against 4200 gives
    // 3300, so 3; away, 5000 against 6900 gives -1900, so -1.
    expectation = std::clamp(((home ? 1000 : 0) + own - other) / 1000, -3, 3);

    previous_bias = attacking_bias;
    defend_flag = attack_flag = 0;
    chasing_game = under_pressure = 0;
    score_pressure = 0;
    injury_review = 0;
    for (int32_t &figure : set_piece_figures)
        figure = 0;
    // Goes through get_staff_attribute, which may mix in current_ability, so both must be filled
    // by now.
    passing_preference = get_staff_attribute(3);
    for (int32_t i = 0; i < 6; ++i)
        set_piece_counts[i] = i < 4 ? 2 : 1;

    // The match is normally not started here, so the men in the starting slots are counted rather
    // than those on the pitch.
    find_captain_on_pitch();
    // These counts served the choice of formation before the match. While they stay at 0 they are
    // equal, so choose_formation finds neither midfield short of attack nor defence short of
    // midfield.
    central_midfield_count = central_defence_count = central_attack_count = 0;
    selection_flags |= 1;

    left_most = right_most = nullptr;
    // Records the person's index for the side, with -1 standing for a side without a person.
    if (MATCH_STATS *stats = new_match->stats)
        stats->sides[side].manager = person ? person->get_index() : -1;
    for (uint8_t &filled : slot_filled)
        filled = 1;
    // Both codes agree from here, so no change of formation appears to be pending at the start.
    previous_formation_code = formation_code;
    setting_up = 0;
}

// Attributes from first_skill on are scaled with the manager's ability, the earlier ones are
// returned raw. With ability 120 and a stored skill of 15 the result is (120 + 30) / 10 = 15. An
// index out of range gives 0.
int32_t MATCH_MANAGER::get_staff_attribute(int32_t index) const
{
    if (index < 0 || index >= staff_attribute_count)
        return 0;
    if (index >= NON_PLAYING_DATA::first_skill)
        return (current_ability + 2 * staff_attributes[index]) / 10;
    return staff_attributes[index];
}

// Copies the usable candidates to kept in their own order and returns how many there are. The kept
// array needs room for count entries, since nothing here limits it. Null candidates are skipped,
// so callers may pass lists with gaps.
int32_t MATCH_MANAGER::filter_available_players(PLAYER *const *candidates, int32_t count, PLAYER **kept,
                                                PLAYER *const *exclusions, int32_t exclusion_count, int32_t *quality,
                                                const FIXTURE *fixture) const
{
    const TEAM *team_record = team_record_of(team);
    // Without a fixture the men are judged for this match. rest_players passes the next fixture
    // instead, so the same test answers for that later day.
    if (!fixture && match && match->stats)
        fixture = &match->stats->result;
    const QV_SHORT_DATE day = fixture ? QV_SHORT_DATE(fixture->date) : QV_SHORT_DATE(match ? match->date : QV_DATE());
    int32_t kept_count = 0;
    int32_t sum = 0;
    int32_t full_count = 0;
    int32_t strong = 0;
    // The age limit applies in a competition whose competition_value is above 10, and there a
    // player must be at least 16.
    const bool any_age = !match || !match->competition || match->competition_value <= 10;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *candidate = candidates[i];
        if (!candidate)
            continue;
        if (!any_age && candidate->get_age(match ? &match->date : nullptr) <= 15)
            continue;
        const bool full = PERSON::as_actual_player(candidate) != nullptr;
        // Low fitness removes a man only when he has a full record and no human picks the side: a
        // human's choice stands even if the man is tired.
        if (full && candidate->get_average_fitness(false) < 3000 && !(control_flags & manager_controls::human))
            continue;
        if (exclusions && std::find(exclusions, exclusions + exclusion_count, candidate) != exclusions + exclusion_count)
            continue;
        uint8_t reason = 0;
        // The reason is required by the call but not used here; a refusal of whatever kind drops
        // the player.
        if (!candidate->get_availability(team_record, day, fixture, reason, nullptr))
            continue;
        kept[kept_count++] = candidate;
        if (full) {
            // The four parts are averaged. Reputations of 6000 and 5000, consistency 12 and
            // ability 130 give (120 + 120 + 100 + 130) / 4 = 117.
            const int32_t value = (candidate->get_current_reputation() / 50 + candidate->get_consistency() * 10 +
                                   candidate->get_world_reputation() / 50 + candidate->get_current_ability()) /
                                  4;
            sum += value;
            ++full_count;
            if (value > 150)
                ++strong;
        }
    }
    // The average over full players plus 10 for each one above 150: an average of 130 with three
    // such men gives 160. Generated players do not count, and without a full player the result is
    // 0.
    if (quality)
        *quality = full_count > 0 ? sum / full_count + 10 * strong : 0;
    return kept_count;
}

// Fills leaders 1 to 3 and their ids; entry 0 belongs to the captain and is set by
// select_match_squad. rest_players reads these entries, so this has to run before it.
void MATCH_MANAGER::choose_leaders(PLAYER *const *candidates, int32_t count)
{
    // Each candidate's standing is read once for the three picks: a generated player's
    // reputations come from his full player, which may have to be made again.
    std::vector<int32_t> standing(size_t(std::max(count, 0)), 0);
    for (int32_t i = 0; i < count; ++i)
        if (const PLAYER *candidate = candidates[i])
            standing[size_t(i)] = candidate->get_current_reputation() + candidate->get_world_reputation();
    for (int32_t k = 1; k <= 3; ++k) {
        PLAYER *best = nullptr;
        int32_t best_value = -10000;
        for (int32_t i = 0; i < count; ++i) {
            PLAYER *candidate = candidates[i];
            // The search covers the places filled so far in this call: nothing for the first pick,
            // one man for the second, two for the third. Leaders left from an earlier call are not
            // looked at.
            if (!candidate || std::find(leaders + 1, leaders + k, candidate) != leaders + k)
                continue;
            const int32_t value = standing[size_t(i)];
            // A strict comparison, so of two equals the earlier candidate wins and the result
            // depends on the list's order.
            if (value > best_value) {
                best_value = value;
                best = candidate;
            }
        }
        // With fewer than three candidates the remaining places become null with id -1.
        leaders[k] = best;
        leader_ids[k - 1] = best ? best->get_unique_id() : -1;
    }
}

// Rates the candidates with the same criteria as the team selection and returns the highest, or
// null for an empty list. No check is made here that he will be among the chosen men.
PLAYER *MATCH_MANAGER::choose_captain(PLAYER *const *candidates, int32_t count)
{
    TEAM *team_record = team_record_of(team);
    PLAYER *best = nullptr;
    int32_t best_value = 0;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *candidate = candidates[i];
        if (!candidate)
            continue;
        int32_t value = candidate->get_value_to_club(0, criteria_for_judge(selection_flags, manager_person),
                                                     team_record, manager_person, nullptr, -1, 0, 0, 0, 0, 0);
        // A manager's attribute is set against the player's id modulo 20. With attribute 12, an id
        // giving 15 has up to 5 points added or taken and an id giving 12 has none. The draw is
        // made only in the first case, so the number of draws depends on both men.
        if (manager_person && manager_person->get_staff_data() &&
            manager_person->get_attribute(22) < candidate->get_unique_id() % 20)
            value += random_between(-5, 5);
        // Taking the first man unconditionally allows for ratings at or below 0; after him a tie
        // keeps the earlier candidate.
        if (!best || value > best_value) {
            best = candidate;
            best_value = value;
        }
    }
    return best;
}

// Recomputes the captain's slot and the influence of the others. Without a team, or with nobody to
// count, the slot stays -1 and the influence 0.
void MATCH_MANAGER::find_captain_on_pitch()
{
    captain_slot = -1;
    team_influence = 0;
    if (!team)
        return;
    const int32_t counted_slots = std::min<int32_t>(match ? match->list_size : formation_slots, squad_slots);
    int32_t sum = 0;
    int32_t best_value = 0;
    for (int32_t slot = 0; slot < counted_slots; ++slot) {
        const MATCH_PLAYER *player = team->players[slot];
        // An empty squad place still has its MATCH_PLAYER, but one without a person, and must not
        // become captain.
        if (!player || !player->get_person())
            continue;
        // Before the start, the starting slots count; afterwards it is whoever is on the pitch, so
        // a substitute can take over and a man sent off drops out.
        const bool counted = match && match->started ? player->is_on_pitch() : slot < formation_slots;
        if (!counted)
            continue;
        sum += player->match_influence;
        if (captain_slot < 0 || player->captaincy_score > best_value) {
            captain_slot = static_cast<int8_t>(slot);
            best_value = player->captaincy_score;
        }
    }
    // The captain's own share is taken out before scaling: a sum of 165 with a captain of 15 gives
    // 15.
    if (captain_slot >= 0)
        team_influence = (sum - team->players[captain_slot]->match_influence) / 10;
}

// Returns an index into templates, not a formation code. The rules are tried from the most
// attacking to the most careful and the first that fits wins, so their order is part of the
// result.
int32_t MATCH_MANAGER::choose_formation()
{
    int32_t bias = attacking_bias;
    if (attack_flag)
        bias += 10;
    if (defend_flag)
        bias -= 10;
    // Draws the bias towards 10 at set-up and in the first period: 20 becomes 17, 10 stays 10 and
    // 0 becomes 3. An explicit order to attack or defend skips this and keeps its full shift of
    // 10.
    if (!attack_flag && !defend_flag && (setting_up || (match && match->get_period_number() == 1)))
        bias = (bias * 70 + 300) / 100;
    const int32_t staff_byte = staff_attributes[0];
    // Drawn before the first return, so the call uses the generator equally whichever formation
    // comes out.
    const bool willing = random(staff_byte) != 0;
    // Before the start 90 minutes count as left. An attribute is a signed byte, so half of it is
    // at most 63, and 63 + 10 is still short of 90: the late rules below cannot apply until the
    // match runs.
    const int32_t left = match && match->started ? match->get_minutes_remaining() : 90;

    const bool chasing = get_aggregate_deficit() > 0 || is_behind_on_away_goals();
    const bool late = willing && chasing;
    // Half the attribute sets how early the manager gambles. A value of 16 gives 8, so a rule with
    // s + 2 applies in the last 10 minutes and one with s + 10 in the last 18.
    const int32_t s = staff_byte / 2;
    const bool attacking = !defend_flag;

    // These two preferences are honoured ahead of the state of the game; an order to defend is
    // what sets them aside.
    if (attacking && preferred_formation == 9)
        return t_343;
    if (attacking && preferred_formation == 5)
        return t_424;
    // The all-out shapes need a high bias, a willing manager, a side that is behind and little
    // time. With these met, a bias of 30 gives 2-3-5, 29 gives 2-4-4 and 28 gives 2-5-3.
    if (bias > 29 && late && s + 2 >= left)
        return t_235;
    if (bias > 28 && late && s + 2 >= left)
        return t_244;
    if (bias > 27 && late && s + 2 >= left)
        return t_253;
    if (attacking) {
        // Placed after the three boldest shapes: a manager with one of these preferences gives it
        // up only for those.
        switch (preferred_formation) {
        case 4:
            return t_433;
        case 10:
            return t_3412;
        case 11:
            return t_3421;
        case 12:
            return t_4321;
        default:
            break;
        }
    }
    if (bias > 26 && late && s + 2 >= left)
        return t_325;
    if (bias > 25 && late && s + 3 >= left)
        return t_334;
    // From here being behind is no longer asked for. A bold enough, willing manager attacks late
    // even when level or ahead.
    if (bias > 22 && willing && s + 5 >= left)
        return t_343;
    if (bias > 18 && willing && s + 10 >= left)
        return t_424;
    // The man's stored personal_random decides, not a new draw, so the same value leads to the
    // same shape each time this rule is reached.
    if (bias > 16 && willing && s + 10 >= left)
        return personal_random % 4 == 0 ? t_523 : t_433;
    // Stands ahead of the bias test below, so this preference holds for a fairly attacking side as
    // well, unless a late rule has already applied.
    if (preferred_formation == 8)
        return t_451;
    const int32_t own_players = team ? team->players_on_pitch : 11;
    const int32_t other_players = opposition ? opposition->players_on_pitch : 11;
    // A bias of 3 or less can still pass on natural_bias when the side is not short of men: a bias
    // of 2 needs a natural bias of at least 11.
    if (bias > 3 || (natural_bias >= 13 - bias && own_players >= other_players)) {
        switch (preferred_formation) {
        case 1:
            return t_532sw;
        case 2:
            return t_532;
        case 3:
            return t_442;
        case 6:
            return t_352;
        case 7:
            return t_41212;
        default:
            break;
        }
        if (bias > 17 && central_midfield_count < central_attack_count)
            return t_433;
        // A squad with at least as many central defenders as central midfielders plays three
        // centre men at the back for one personal_random value in four.
        if (central_defence_count >= central_midfield_count && personal_random % 4 == 0)
            return t_532;
        return t_442;
    }
    // The careful end of the rules: 4-5-1 when central defenders are fewer than midfielders,
    // otherwise 5-4-1 for one personal_random value in three.
    if (central_defence_count < central_midfield_count || personal_random % 3 != 0)
        return t_451;
    return t_541;
}

// Chooses and loads a formation, then copies its positions into the slot codes. With initial set
// it also gives the bench its codes; without it the bench codes stay as they are.
void MATCH_MANAGER::load_tactics(bool initial)
{
    // Saved before the new code is written, so that the comparison below can tell a real change
    // from a reload of the same shape.
    previous_formation_code = formation_code;
    int32_t chosen = choose_formation();
    bool kept = false;
    FOLDER folder = formation_folder(match, false, kept);
    bool loaded = load_formation(*tactics, folder, chosen);
    if (!loaded && kept && !folder.exists()) {
        // The kept folder may be gone since: it is looked for again before the file counts
        // as missing.
        folder = formation_folder(match, true, kept);
        loaded = load_formation(*tactics, folder, chosen);
    }
    if (!loaded) {
        report_error(true, "MATCH_MANAGER::load_tactics() - could not load tactics", 0);
        // The index is replaced along with the tactic, so formation_code below describes the
        // formation that is played and not the one that failed to load.
        chosen = fallback_template;
        if (!load_formation(*tactics, folder, chosen)) {
            // Without even this file the side still plays a 4-4-2: the formation's
            // positions are built in.
            *tactics = TACTICS(built_in_442);
            tactics->update_positions();
        }
    }
    formation_code = templates[chosen].code;
    // The tick moves only when the code differs; loading the same formation again does not count
    // as a change.
    if (formation_code != previous_formation_code && match)
        last_change_tick = match->now;

    const int32_t list_size = std::min<int32_t>(match ? match->list_size : formation_slots, squad_slots);
    take_formation_codes();
    for (int32_t slot = formation_slots; initial && slot < list_size; ++slot) {
        const int32_t r = random(10);
        // Both numbers are drawn for each bench slot, including the slot that uses only the
        // second, which keeps the later draws in step.
        const int32_t v = random(10);
        second_codes[slot] = 0;
        // Slot 12 takes code 1, the goalkeeper's, when the list is longer than 14; in a shorter
        // list this happens when the second draw is 0.
        if (slot == 12 && (list_size > 14 || v == 0)) {
            slot_codes[slot] = 1;
            continue;
        }
        // Attacking bias moves the shares of codes 4, 16 and 64 (defender, midfielder, attacker).
        // At bias 0 draws below 5 give a defender, 5 to 7 a midfielder, the rest an attacker. At
        // bias 20, d is -4: only 0 gives a defender and 1 to 3 a midfielder.
        const int32_t d = attacking_bias / -5;
        slot_codes[slot] = static_cast<int16_t>(r < d + 5 ? 4 : r < d + 8 ? 16 : 64);
    }
}

PERSON *MATCH_MANAGER::person_at_captain_index() const
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The field is a position in the persons table, not a unique id, so it is checked against the
    // table's size. Out of range or another type of record means no captain.
    if (!persons || captain_person_index < 0 || captain_person_index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(captain_person_index));
}

// Reports only: the caller empties the slot itself. The person is used without a null test, so it
// must be a filled slot's man.
void MATCH_MANAGER::report_duplicate(PERSON *twice, int32_t later_slot) const
{
    RAW_STRING text;
    text.assign_text("MATCH_MANAGER::select_match_squad() - ");
    RAW_STRING name;
    twice->get_text(name, "long");
    text.append(name);
    text.append_text(" is picked twice for ");
    if (team)
        text.append(team->long_name);
    text.append_text("; squad slot ");
    RAW_STRING number;
    number.assign_number(later_slot);
    text.append(number);
    text.append_text(" is left empty");
    report_error_string(true, text, 0);
}

FIXTURE *find_next_unplayed_fixture(COMP_MANAGER *fixtures, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                                    const TEAM_BASE *team)
{
    // Missing fixtures or a missing team also give null, which select_match_squad reads as nothing
    // to play in the period.
    if (!fixtures || !team)
        return nullptr;
    return fixtures->find_fixture(from, to, team, nullptr, nullptr, true);
}

int32_t MATCH_MANAGER::get_aggregate_deficit() const
{
    if (!team || !opposition)
        return 0;
    // Positive when the side is behind over both matches. Negative carried goals count as 0. A
    // side that lost the first match 2-1 and now leads 1-0 has 0 + 2 - 1 - 1 = 0.
    return opposition->goals + std::max<int32_t>(opposition->carried_goals, 0) - team->goals -
           std::max<int32_t>(team->carried_goals, 0);
}

bool MATCH_MANAGER::is_behind_on_away_goals() const
{
    if (!team || !opposition || get_aggregate_deficit() != 0 || !team->counts_away_goals())
        return false;
    // The side at home today played away before, so its away goals are the carried ones, while the
    // visitors' are today's. After 1-1 away and 2-2 at home the home side has 1 against 2 and is
    // behind.
    const int32_t own_away = team->at_home ? std::max<int32_t>(team->carried_goals, 0) : team->goals;
    const int32_t other_away =
        opposition->at_home ? std::max<int32_t>(opposition->carried_goals, 0) : opposition->goals;
    return own_away < other_away;
}

int32_t MATCH_MANAGER::weigh_this_match(bool &important) const
{
    const TEAM *team_record = team_record_of(team);
    const TEAM *opponent_record = team_record_of(opposition);
    int32_t weight = base_weight(match ? match->competition : nullptr, opponent_record);
    // An away match weighs a fifth more: 5330 becomes 6396. The raises are applied one after
    // another, so they multiply.
    if (!team || !team->at_home)
        weight = weight * 120 / 100;
    weight = weigh_opponent(weight, team_record, opponent_record, &important);
    const int32_t kind = match && match->stats ? match->stats->result.fixture_kind : 0;
    if (kind == 7 || kind == 10)
        important = true;
    // Two goals behind does not raise the weight; one goal, or level and behind on away goals,
    // does.
    if (get_aggregate_deficit() == 1 || is_behind_on_away_goals())
        weight = weight * 150 / 100;
    // Added after the percentages, so the league standing counts the same at home, away or against
    // a rival.
    return weight + standing_term(match ? match->competition : nullptr, team_record);
}

int32_t MATCH_MANAGER::weigh_next_fixture(const FIXTURE &next) const
{
    const TEAM *team_record = team_record_of(team);
    // If the side is not the fixture's home team it is taken to be the away team.
    const TEAM_BASE *other_team = next.home_team == team_record ? next.away_team : next.home_team;
    const auto *opponent_record = dynamic_cast<const TEAM *>(other_team);
    int32_t weight = base_weight(next.competition, opponent_record);

    // Away from his own ground a trip abroad weighs more than one at home.
    const STADIUM *own_ground = team_record ? team_record->get_stadium() : nullptr;
    const STADIUM *venue = next.venue;
    // A fixture without a venue is taken to be played at the home team's ground.
    if (!venue) {
        const auto *home_record = dynamic_cast<const TEAM *>(next.home_team);
        venue = home_record ? home_record->get_stadium() : nullptr;
    }
    // The ground is compared, not the home team: a match elsewhere weighs more even for the
    // nominal home side. Abroad it is 120 per cent, within the nation 110.
    if (venue != own_ground) {
        const NATION *own_nation = team_record ? team_record->get_nation() : nullptr;
        weight = weight * ((venue ? venue->get_nation() : nullptr) == own_nation ? 110 : 120) / 100;
    }
    weight = weigh_opponent(weight, team_record, opponent_record, nullptr);

    const int32_t this_kind = match && match->stats ? match->stats->result.fixture_kind : 0;
    if ((next.fixture_kind == 6 || next.fixture_kind == 7) && next.fixture_kind > this_kind) {
        // The predicted position scales the weight: 2 triples it, 6 leaves it alone and 12 halves
        // it. A position that cannot be told halves it too.
        const int32_t position = match ? match->get_predicted_position(team_record, next.competition) : -1;
        weight = position > 0 ? weight * 6 / position : weight / 2;
    }

    // The sooner the next fixture, the more it weighs.
    static constexpr int32_t by_days[8] = {100, 136, 124, 112, 100, 88, 76, 64};
    const int32_t days = match ? QV_SHORT_DATE(next.date).get_days_since(QV_SHORT_DATE(match->date)) : 0;
    // One day off raises the weight to 136 per cent, four days leave it and seven cut it to 64.
    // Entry 0 of the table is a filler, since days below 1 skip the scaling.
    if (days >= 1 && days <= 7)
        weight = weight * by_days[days] / 100;
    return weight + standing_term(next.competition, team_record);
}

int32_t MATCH_MANAGER::choose_rest_mode(int32_t next_weight, int32_t weight, int32_t quality, int32_t kept,
                                        int32_t current)
{
    // Lower modes rest more men, and the strictest rule is tried first. With weights 6500 against
    // 3000 and quality 155, 36 men give mode 0 and 30 men give mode 1; at quality 130 the same
    // match gives mode 2. When no rule fits, the mode already chosen stands.
    if (next_weight > 2 * weight && quality > 150 && weight < 5000 && kept > 35)
        return 0;
    if (next_weight > 140 * weight / 100 && quality > 140 && weight < 7000 && kept > 28)
        return 1;
    if (next_weight > 110 * weight / 100 && quality > 120 && weight < 9000)
        return 2;
    return current;
}

int32_t MATCH_MANAGER::rest_players(const FIXTURE &next, int32_t weight, PLAYER **candidates, int32_t count)
{
    // Position masks of the places picked for the next fixture. The lengths of the three lists,
    // 15, 8 and 3, are repeated in slot_count below and must change with them.
    static constexpr uint16_t rest_slots_0[] = {1, 2052, 132, 516, 516, 516, 2064, 144, 528, 528, 528, 64, 64, 64, 64};
    static constexpr uint16_t rest_slots_1[] = {4, 4, 516, 16, 16, 528, 64, 64};
    static constexpr uint16_t rest_slots_2[] = {4, 16, 64};
    const uint16_t *slots = rotation_mode == 0 ? rest_slots_0 : rotation_mode == 1 ? rest_slots_1 : rest_slots_2;
    const int32_t slot_count = rotation_mode == 0 ? 15 : rotation_mode == 1 ? 8 : 3;

    TEAM *team_record = team_record_of(team);
    // Mode 3 rests nobody. The lists were already picked above, where it would fall to the
    // shortest one, so this test is what keeps it out.
    if (!team_record || rotation_mode < 0 || rotation_mode > 2)
        return count;
    auto &players = team_record->get_players();
    std::vector<PLAYER *> own;
    for (int32_t i = 0; i < players.get_count(); ++i)
        own.push_back(players.get(i).get());
    std::vector<PLAYER *> pool(own.size(), nullptr);
    // Availability is asked for the next fixture: a man who will miss that one is not worth saving
    // for it and stays a candidate today.
    int32_t pool_count =
        filter_available_players(own.data(), int32_t(own.size()), pool.data(), nullptr, 0, nullptr, &next);
    pool.resize(pool_count);
    if (weight > 8000) {
        // In a match that matters this much the fit leaders play.
        std::erase_if(pool, [this](const PLAYER *player) {
            // Taken out of the pool means not rested: a leader among the three, with average
            // fitness above 95, remains in today's list.
            return player->get_average_fitness(true) > 95 && std::find(leaders + 1, leaders + 4, player) != leaders + 4;
        });
        pool_count = int32_t(pool.size());
    }
    std::vector<PLAYER *> rested(slot_count, nullptr);
    const uint32_t flags = match && match->no_rivalry_fixture ? 0x850082 : 0xA50082;
    // Picks the men for the next fixture's places as if it were played now. Those are the ones
    // kept out of today's match.
    select_best_players_for_positions(pool.data(), static_cast<uint16_t>(pool_count), slots,
                                      static_cast<uint8_t>(slot_count), 0, rested.data(),
                                      criteria_for_judge(flags, manager_person), team_record, nullptr,
                                      manager_person, 0, nullptr, nullptr, nullptr, 0);
    int32_t left = 0;
    // Closes the gaps in place and keeps the order. Entries past the returned count are leftovers,
    // so the caller must cut its list to it.
    for (int32_t i = 0; i < count; ++i)
        if (std::find(rested.begin(), rested.end(), candidates[i]) == rested.end())
            candidates[left++] = candidates[i];
    return left;
}

void MATCH_MANAGER::assign_bench_codes(uint32_t covered, int32_t squad_size)
{
    const int32_t end = std::min<int32_t>(squad_size, squad_slots);
    for (int32_t slot = formation_slots; slot < end; ++slot) {
        // Drawn for every slot: the draws are part of the match's replayed sequence.
        const int32_t r = random(10);
        int32_t code = 0;
        // Gives missing lines first, in the order keeper, defender, midfielder, attacker. With
        // nothing covered and a bias of 10 the first four bench slots get 1, 4, 16 and 64. Above
        // 17 no defender is forced, below 4 no attacker; the draw then shares out the remaining
        // slots.
        if (!(covered & 1))
            code = 1;
        else if (!(covered & 4) && attacking_bias <= 17)
            code = 4;
        else if (!(covered & 16))
            code = 16;
        else if ((covered & 64) || attacking_bias < 4) {
            const int32_t d = attacking_bias / -5;
            code = r < d + 5 ? 4 : r < d + 8 ? 16 : 64;
        } else
            code = 64;
        // Marks the line as covered, so the next slot moves on to another one.
        covered |= static_cast<uint32_t>(code);
        slot_codes[slot] = static_cast<int16_t>(code);
        second_codes[slot] = 0;
    }
}

void MATCH_MANAGER::take_formation_codes()
{
    // Covers the starting slots alone; bench codes come from assign_bench_codes or load_tactics.
    for (int32_t slot = 0; slot < formation_slots; ++slot) {
        PLAYER_TACTICS slot_tactics;
        tactics->get_player_tactics(slot, slot_tactics);
        slot_codes[slot] = static_cast<int16_t>(slot_tactics.position_flags);
        second_codes[slot] = static_cast<int16_t>(slot_tactics.alt_position_flags);
    }
}

bool MATCH_MANAGER::copy_team_tactics(const TEAM_BASE *team_record)
{
    const TACTICS_MANAGER *manager = get_tactics_manager();
    const TACTICS *stored = manager ? manager->get_team_tactics(team_record) : nullptr;
    const TACTIC_ROLES *stored_roles = manager ? manager->get_team_roles(team_record) : nullptr;
    // The tactic and the roles are taken together or not at all, so a false return leaves both as
    // they were.
    if (!stored || !stored_roles)
        return false;
    *tactics = *stored;
    *set_piece_takers = *stored_roles;
    return true;
}

bool MATCH_MANAGER::set_up_positions(const TEAM_BASE *team_record)
{
    if (!copy_team_tactics(team_record))
        return false;
    const int32_t squad_size = std::min<int32_t>(match ? match->list_size : formation_slots, squad_slots);
    take_formation_codes();
    assign_bench_codes(0, squad_size);
    return true;
}

int32_t MATCH_MANAGER::set_up_picked_squad(const TEAM_BASE *team_record, int32_t n, PERSON **players,
                                           uint16_t *flags, uint16_t *roles)
{
    // Without a stored tactic the slot codes keep their earlier values, while the stored squad is
    // still read.
    const bool copied = copy_team_tactics(team_record);
    const TACTICS_MANAGER *manager = get_tactics_manager();
    const int32_t end = std::clamp<int32_t>(n, 0, squad_slots);
    uint32_t covered = 0;
    int32_t found = 0;
    for (int32_t slot = 0; slot < end; ++slot) {
        // Codes are set before the slot's man is looked at, because select_match_squad fills an
        // empty slot by its code.
        if (slot < formation_slots && copied) {
            PLAYER_TACTICS slot_tactics;
            tactics->get_player_tactics(slot, slot_tactics);
            slot_codes[slot] = static_cast<int16_t>(tactics->get_position_flags(slot));
            second_codes[slot] = static_cast<int16_t>(slot_tactics.alt_position_flags);
        }
        PERSON *picked = manager ? manager->get_squad_player(team_record, slot) : nullptr;
        if (!picked)
            continue;
        // A stored sheet may name a player in two places (one sent from a client, or read
        // back): he plays in the first of them only.
        bool again = false;
        // Compares against the caller's array, including slots this call left alone, so the array
        // must come in filled with nulls.
        for (int32_t earlier = 0; earlier < slot && !again; ++earlier)
            again = players[earlier] == picked;
        if (again)
            continue;
        players[slot] = picked;
        ++found;
        if (slot < formation_slots) {
            flags[slot] = static_cast<uint16_t>(slot_codes[slot]);
            roles[slot] = static_cast<uint16_t>(second_codes[slot]);
            continue;
        }
        // The bench already covers the line the player is rated for.
        const PLAYER *player = PERSON::as_player(picked);
        if (!player || !player->get_playing_data())
            continue;
        // One line for each bench man, the first that fits: a man rated 20 in both defence and
        // midfield covers defence only. A keeper needs 16, the outfield lines exactly 20.
        if (player->get_goalkeeper_rating() >= 16)
            covered |= 1;
        else if (player->get_defender_rating() == 20)
            covered |= 4;
        else if (player->get_midfielder_rating() == 20)
            covered |= 16;
        else if (player->get_attacker_rating() == 20)
            covered |= 64;
    }
    if (end > formation_slots)
        assign_bench_codes(covered, end);
    return found;
}

void MATCH_MANAGER::pick_squad(TEAM_BASE *team_record)
{
    if (VIRTUAL_MANAGER *computer_managers = get_virtual_manager())
        computer_managers->pick_squad(team_record, nullptr);
}

// Writes into the side's slots the men who play. A human's stored squad is used and its holes
// filled; otherwise candidates are filtered, some rested, the formation settled and the places
// filled by rating. Without a team or a match nothing happens.
void MATCH_MANAGER::select_match_squad()
{
    if (!team || !match)
        return;
    // Picking the squad changes no player's data: the generated players' full forms,
    // asked for again and again, are checked against their templates once.
    const VIRTUAL_MANAGER::STEADY_DATA steady;
    TEAM *team_record = team_record_of(team);
    const TEAM *opponent_record = team_record_of(opposition);
    const int32_t list_size = std::min<int32_t>(match->list_size, squad_slots);
    national = team_record && team_record->is_national() ? 1 : 0;
    const bool club_side = is_club_side(team_record);
    const bool first_team = team_record && team_record->get_kind() == TEAM_BASE::first_team;
    const bool non_first_team = club_side && !first_team;
    const int32_t own_reputation = team_record ? team_record->get_reputation() : 0;
    const int32_t gap = own_reputation - (opponent_record ? opponent_record->get_reputation() : 0);
    const int32_t fixture_kind = match->stats ? match->stats->result.fixture_kind : 0;
    const bool no_rivalry = match->no_rivalry_fixture != 0;
    const QV_SHORT_DATE match_day(match->date);
    COMP_MANAGER *fixtures = get_comp_manager();

    // Comes before the formation and bench codes are worked out, since both depend on the bias.
    update_attacking_bias();

    // The team's players, then those of the club's further teams that have no fixture of
    // their own within two days, when the opponent is of another club. A man may play for
    // more than one of the club's teams (a draft league's waiver side holds the men of its
    // Superdraft sides): he is a candidate once, at his first place.
    std::vector<PLAYER *> candidates;
    const auto is_candidate = [&candidates](const PLAYER *player) {
        return std::find(candidates.begin(), candidates.end(), player) != candidates.end();
    };
    const auto add_players_of = [&candidates, &is_candidate](TEAM *side, bool own) {
        auto &players = side->get_players();
        // The team's own list is added unchecked, the others' only if new. Null entries can get in
        // and are dropped by filter_available_players.
        for (int32_t i = 0; i < players.get_count(); ++i)
            if (PLAYER *player = players.get(i).get(); own || !is_candidate(player))
                candidates.push_back(player);
    };
    if (team_record) {
        add_players_of(team_record, true);
        const TEAM_CONTAINER *other_club = opponent_record ? opponent_record->get_owner() : nullptr;
        if (club_side && other_club != team_record->get_owner()) {
            // Bounds the walk through the club's teams, so a chain that leads back into itself
            // still ends.
            int32_t guard = 0;
            for (TEAM *further = team_record->get_next_team(); further && guard < 256;
                 further = further->get_next_team(), ++guard)
                if (!find_next_unplayed_fixture(fixtures, match_day, match_day.add_days(2), further))
                    add_players_of(further, false);
        }
    }

    PLAYER *chosen[squad_slots] = {};
    const bool human = (control_flags & manager_controls::human) != 0;
    PERSON *boss = team_record ? team_record->get_manager() : nullptr;
    const HUMAN_NON_PLAYER *away_boss = PERSON::as_human_non_player(boss);
    // Leaves away_boss set only for a human who is away or not present; one who is there is
    // cleared.
    if (away_boss && !away_boss->is_away() && away_boss->is_present())
        away_boss = nullptr;
    // An absent human's options count for the first team alone. Bit 0x80 lets the assistant pick,
    // bit 0x40 has him field the stored tactic.
    const uint8_t away_options =
        team_record && first_team && away_boss && team_record->is_human_managed(true)
            ? static_cast<uint8_t>(away_boss->away_options)
            : 0;

    if (human) {
        rotation_mode = 3;
        selection_flags = national ? 8332 : 270474;
        // Drawn whether or not the tests below need it. The other draw, added to 3000, is made
        // only if the tests before it fail.
        const int32_t margin = random_between(-4000, 2000);
        if (no_rivalry && non_first_team)
            selection_flags |= 0x20100;
        else if ((fixture_kind == 1 || fixture_kind == 8) && gap > margin)
            selection_flags |= 0x100;
        else if (gap > 3000 + random(3000))
            selection_flags |= club_side ? 0x10100 : 0x100;
        else if (club_side)
            selection_flags |= 0x10000;
        if ((match->competition_kind == competition_categories::friendly && club_side) || no_rivalry) {
            selection_flags |= 0x8000000;
            // Exclusive or turns the bit over: it is cleared where a club branch above set it, and
            // set where the branch taken did not.
            selection_flags ^= 0x10000;
        }
        PERSON *picked[squad_slots] = {};
        uint16_t picked_flags[squad_slots] = {};
        uint16_t picked_roles[squad_slots] = {};
        set_up_picked_squad(team_record, list_size, picked, picked_flags, picked_roles);
        std::vector<PLAYER *> picked_players;
        for (int32_t slot = 0; slot < list_size; ++slot)
            picked_players.push_back(PERSON::as_player(picked[slot]));
        std::vector<PLAYER *> picked_kept(picked_players.size(), nullptr);
        const int32_t picked_count = filter_available_players(picked_players.data(), int32_t(picked_players.size()),
                                                              picked_kept.data(), nullptr, 0, nullptr);
        // The filter returns a list without gaps, so the men are looked up to put each back in the
        // slot he was picked for.
        for (int32_t slot = 0; slot < list_size; ++slot)
            if (picked_players[slot] &&
                std::find(picked_kept.begin(), picked_kept.end(), picked_players[slot]) != picked_kept.end())
                chosen[slot] = picked_players[slot];
        int32_t empty_starting = 0;
        int32_t empty_bench = 0;
        for (int32_t slot = 0; slot < list_size; ++slot)
            if (!chosen[slot])
                ++(slot < formation_slots ? empty_starting : empty_bench);
        // Holes are filled when a starter is missing or at most 15 bench places are empty; a
        // human's almost empty bench with a full starting side is left alone.
        if (picked_count < list_size && (empty_starting > 0 || empty_bench <= 15)) {
            // The club-level selection fills the empty slots from those not yet chosen.
            std::vector<PLAYER *> pool;
            for (PLAYER *candidate : candidates)
                if (std::find(chosen, chosen + list_size, candidate) == chosen + list_size)
                    pool.push_back(candidate);
            std::vector<PLAYER *> pool_kept(pool.size(), nullptr);
            const int32_t pool_count =
                filter_available_players(pool.data(), int32_t(pool.size()), pool_kept.data(), nullptr, 0, nullptr);
            std::vector<uint16_t> masks;
            std::vector<uint16_t> seconds;
            std::vector<int32_t> empty_slots;
            // Slots are gathered in rising order, so the starting holes come before the bench
            // holes. The two counts passed to the selection rely on that.
            for (int32_t slot = 0; slot < list_size; ++slot)
                if (!chosen[slot]) {
                    empty_slots.push_back(slot);
                    masks.push_back(static_cast<uint16_t>(slot_codes[slot]));
                    seconds.push_back(static_cast<uint16_t>(second_codes[slot]));
                }
            std::vector<PLAYER *> filled(empty_slots.size(), nullptr);
            select_best_players_for_positions(pool_kept.data(), static_cast<uint16_t>(pool_count), masks.data(),
                                              static_cast<uint8_t>(empty_starting),
                                              static_cast<uint8_t>(empty_bench), filled.data(),
                                              criteria_for_judge(selection_flags, manager_person),
                                              team_record, nullptr, manager_person, 0, seconds.data(), nullptr,
                                              nullptr, 0);
            // The k-th man found belongs to the k-th hole; a null result leaves the slot empty.
            for (size_t k = 0; k < empty_slots.size(); ++k)
                chosen[empty_slots[k]] = filled[k];
        }
        PERSON *captain = person_at_captain_index();
        leaders[0] = PERSON::as_player(captain);
        captain_id = captain ? captain->get_unique_id() : -1;
        for (int32_t &id : leader_ids)
            id = -1;
    } else {
        rotation_mode = 3;
        // A club's other team may call up first-team players short of match practice when
        // the first team has no match soon and no human runs the club.
        bool outside_players = false;
        const TEAM_CONTAINER *owner = team_record ? team_record->get_owner() : nullptr;
        auto *first = non_first_team ? dynamic_cast<TEAM *>(owner->get_team(0)) : nullptr;
        if (first && first != team_record && !first->is_human_managed(true)) {
            const FIXTURE *result = match->stats ? &match->stats->result : nullptr;
            const bool free_for_7 = !find_next_unplayed_fixture(fixtures, match_day, match_day.add_days(7), first);
            // A week without a fixture includes the two days, so the second search is made only
            // when the first found one.
            const bool free_for_2 =
                free_for_7 || !find_next_unplayed_fixture(fixtures, match_day, match_day.add_days(2), first);
            auto &players = first->get_players();
            for (int32_t i = 0; i < players.get_count(); ++i) {
                PLAYER *player = players.get(i).get();
                if (!player)
                    continue;
                const int32_t practice = player->get_match_fitness(true);
                uint8_t reason = 0;
                // The shorter of practice a man is, the less free time is asked: 95 and above is
                // not called up, 85 to 94 needs seven free days and 84 or below needs two.
                if (practice >= 95 || player->get_consistency() <= 3 || !(practice > 84 ? free_for_7 : free_for_2) ||
                    is_candidate(player) || !player->get_availability(team_record, match_day, result, reason, nullptr))
                    continue;
                candidates.push_back(player);
                outside_players = true;
            }
        }
        std::vector<PLAYER *> kept(candidates.size(), nullptr);
        int32_t quality = 0;
        int32_t kept_count = filter_available_players(candidates.data(), int32_t(candidates.size()), kept.data(),
                                                      nullptr, 0, &quality);
        // A first estimate from the squad's size and strength. choose_rest_mode may replace it
        // once the next fixture is known.
        if (!no_rivalry) {
            if (match->competition_kind == competition_categories::friendly) {
                if (kept_count > 30 && strength_cut >= 5)
                    rotation_mode = 1;
                else if (kept_count > 22 && (gap > -3000 || own_reputation > 5000))
                    rotation_mode = 2;
            } else if (kept_count > 30 && strength_cut > 10 && quality > 120) {
                rotation_mode = 1;
            } else if (kept_count > 25 && strength_cut > 5 && quality > 75) {
                rotation_mode = 2;
            }
        }
        choose_leaders(kept.data(), kept_count);

        // How much this match matters against the team's next one.
        int32_t weight = 0;
        bool important = false;
        const FIXTURE *next = nullptr;
        // The next fixture is looked up from the day after the match, and only for a club side of
        // reputation 6000 or more with quality above 100. Otherwise no one is rested.
        if (!no_rivalry && own_reputation > 5999 && match->competition && club_side && quality > 100)
            next = find_next_unplayed_fixture(fixtures, match_day.add_days(1), match_day.add_days(7), team_record);
        if (next) {
            weight = weigh_this_match(important);
            rotation_mode = choose_rest_mode(weigh_next_fixture(*next), weight, quality, kept_count, rotation_mode);
        }
        // Without a next fixture the mode set above takes nobody out, but it still steers the
        // selection flags below, where the weight is then 0.
        if (next && club_side && rotation_mode < 3)
            kept_count = rest_players(*next, weight, kept.data(), kept_count);
        kept.resize(kept_count);

        selection_flags = national ? 565388 : 827530;
        if (away_options & 0x80) {
            selection_flags |= 0x400000;
            control_flags |= manager_controls::assistant_picks;
        }
        const int32_t margin = random_between(-4000, 2000);
        if (no_rivalry && non_first_team) {
            selection_flags |= 0x20100;
            selection_flags ^= 0x80000;
        } else if ((fixture_kind == 1 || fixture_kind == 8) && gap > margin) {
            selection_flags |= 0x100;
        } else if (gap > 4500) {
            selection_flags |= club_side ? 0x10100 : 0x100;
        } else if (rotation_mode != 3 && weight < 7500) {
            selection_flags |= 0x100;
            // The bit is part of both starting values above, so turning it over here clears it.
            selection_flags ^= 0x80000;
        } else if (club_side) {
            selection_flags |= 0x10000;
        }
        if (important)
            selection_flags |= 0x800000;
        if ((match->competition_kind == competition_categories::friendly && club_side) || no_rivalry ||
            outside_players) {
            selection_flags |= 0x8000000;
            selection_flags ^= 0x10000;
        }
        selection_flags |= 0x4000000;

        // Counted after resting and before load_tactics, whose formation rules read them. A man
        // rated above 14 in several lines counts in each of them.
        central_midfield_count = central_defence_count = central_attack_count = 0;
        for (const PLAYER *candidate : kept) {
            if (candidate->get_central_rating() <= 14)
                continue;
            if (candidate->get_defender_rating() > 14)
                ++central_defence_count;
            if (candidate->get_midfielder_rating() > 14)
                ++central_midfield_count;
            if (candidate->get_attacker_rating() > 14)
                ++central_attack_count;
        }

        // An away human may have his assistant field the club's stored tactic.
        if ((away_options & 0x40) && set_up_positions(team_record))
            control_flags |= manager_controls::stored_tactic;
        else
            load_tactics(true);

        // The captain is rated as the selection rates every candidate, and nothing between
        // them changes a player: the two share what of a rating no slot changes.
        KEPT_RATING_STARTS kept_starts;
        PLAYER *captain = nullptr;
        // With the stored tactic the captain set for the team is used; otherwise one is chosen
        // from those still in the list after resting.
        if (control_flags & (manager_controls::human | manager_controls::stored_tactic))
            captain = PERSON::as_player(person_at_captain_index());
        else
            captain = choose_captain(kept.data(), kept_count);
        leaders[0] = captain;
        captain_id = captain ? captain->get_unique_id() : -1;

        uint16_t masks[squad_slots] = {};
        uint16_t seconds[squad_slots] = {};
        for (int32_t slot = 0; slot < list_size; ++slot) {
            masks[slot] = static_cast<uint16_t>(slot_codes[slot]);
            seconds[slot] = static_cast<uint16_t>(second_codes[slot]);
        }
        const int32_t starting = std::min(list_size, formation_slots);
        // Starting slots come first in the masks and the bench after them, as the two counts say.
        // Both lists must keep this order.
        select_best_players_for_positions(kept.data(), static_cast<uint16_t>(kept_count), masks,
                                          static_cast<uint8_t>(starting), static_cast<uint8_t>(list_size - starting),
                                          chosen, criteria_for_judge(selection_flags, manager_person), team_record,
                                          nullptr, manager_person, 0, seconds,
                                          nullptr, nullptr, 0);

        // The same person in two slots would take the pitch twice: the first slot keeps
        // him and the later one is left empty.
        for (int32_t later = 1; later < list_size; ++later)
            for (int32_t earlier = 0; chosen[later] && earlier < later; ++earlier)
                if (chosen[earlier] == chosen[later]) {
                    report_duplicate(chosen[later], later);
                    chosen[later] = nullptr;
                }
    }

    if (match->competition)
        match->assign_squad_numbers(team_record);

    // The trace is composed only when it is kept: each line names a record.
    const bool tracing = is_debug_trace_on();
    RAW_STRING trace;
    if (tracing) {
        trace.assign_text("<%team#1-short> <%number#1>");
        trace.insert_client(1, team_record);
        trace.insert_number(1, formation_code);
        debug_trace(trace);
    }

    player_count = 0;
    int32_t eleven = 0;
    // Empty slots are set up as well, with a null person, so a man left from before does not stay
    // in one.
    for (int32_t slot = 0; slot < list_size; ++slot) {
        PERSON *person_in_slot = chosen[slot];
        MATCH_PLAYER *player = team->players[slot];
        player->team = team;
        player->setup_from_person(match, static_cast<uint8_t>(slot), person_in_slot,
                                  static_cast<uint16_t>(slot_codes[slot]), static_cast<uint16_t>(second_codes[slot]),
                                  team_record);
        if (!person_in_slot)
            continue;
        if (tracing) {
            trace.assign_text("<%number#1> <%person#1 - long>");
            trace.insert_number(1, player->shirt_number);
            trace.insert_client(1, person_in_slot);
            debug_trace(trace);
        }
        // Counts the players over the whole list, while eleven counts filled starting slots, which
        // decide the step after the loop.
        if (PERSON::as_player(person_in_slot))
            ++player_count;
        if (slot < formation_slots)
            ++eleven;
    }
    // A fully played match with a hole in the starting slots has the computer managers pick a
    // squad for the team; a quick simulation goes on without that.
    if (!match->is_quick_simulation() && eleven < formation_slots)
        pick_squad(team_record);
}

int32_t MATCH_MANAGER::get_counter_attack_threshold() const
{
    if (!team || !opposition)
        return 6;
    // Two points for each man of difference: with ten against eleven it is 8, or 9 under pressure,
    // and with eleven against ten it is 4.
    return 6 + 2 * (opposition->players_on_pitch - team->players_on_pitch) + (under_pressure ? 1 : 0);
}
