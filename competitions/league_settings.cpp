/*
 * Keeps a league stage's rules, dates and fate actions and copies them to streams and other
 * settings. Save and load follow one field order, and load asks the file version which fields are
 * there; the short form leaves out match dates, prizes, standing codes and actions. The team count
 * sizes the standing code tables, so it has to be set, read or copied before them. Start and end
 * come from the first and last match dates, so these must be in date order. Each fate action adder
 * fills an action and hands it to add_fate_action.
 */
#include "competitions/league_settings.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/reserve_league_info.h"
#include "competitions/stage_fate_action.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

#include <cstring>

namespace {

// A team count the standing-code tables may have.
bool is_orderable_team_count(int32_t count)
{
    return count >= 1 && count <= 50;
}

uint8_t *copy_codes(const uint8_t *codes, int32_t count)
{
    uint8_t *copy = new uint8_t[static_cast<uint32_t>(count)];
    std::memcpy(copy, codes, static_cast<uint32_t>(count));
    return copy;
}

// The earliest (or latest) of the date and the date moved by each of its offsets.
QV_DATE extreme_of(const LEAGUE_DATE &date, bool latest)
{
    // Starting from the unmoved date means a date without offsets is its own extreme, and one
    // whose offsets all lie later is still its own earliest.
    QV_DATE found = date.date;
    for (int32_t i = 0; i < date.offsets.get_count(); ++i) {
        const QV_DATE moved = date.offsets.get(i).apply_to(date.date);
        if (latest ? moved.get_value() > found.get_value() : moved.get_value() < found.get_value())
            found = moved;
    }
    return found;
}

bool read_byte(DATA_STREAM &stream, uint8_t &value)
{
    return stream.read_char(value);
}

} // namespace

// Owns all three tables, so no two pointers may share one. That is why the fallback in
// make_standing_codes copies current again for a missing best or worst.
STANDING_CODES::~STANDING_CODES()
{
    delete[] current;
    delete[] best;
    delete[] worst;
}

LEAGUE_SETTINGS::~LEAGUE_SETTINGS()
{
    delete standing_codes;
    delete second_standing_codes;
    delete playoff_config;
}

// Looks at the first match date alone and does not sort. If that date is a Saturday and one of its
// offsets reaches back to Friday, the Friday is returned. An empty list gives a default
// QV_SHORT_DATE.
void LEAGUE_SETTINGS::get_start_date(QV_SHORT_DATE &out) const
{
    if (match_dates.get_count() == 0) {
        out = QV_SHORT_DATE();
        return;
    }
    out = extreme_of(*match_dates.get(0), false);
}

// The counterpart for the last date, where the latest offset counts: a last round on Saturday with
// an offset of two days ends on Monday.
void LEAGUE_SETTINGS::get_end_date(QV_SHORT_DATE &out) const
{
    if (match_dates.get_count() == 0) {
        out = QV_SHORT_DATE();
        return;
    }
    out = extreme_of(*match_dates.get(match_dates.get_count() - 1), true);
}

// The stored number counts only while a promotion action is in the list. With promotion_places at
// 3 and no such action the answer is 0, though save still writes the 3.
uint8_t LEAGUE_SETTINGS::get_promotion_places() const
{
    for (int32_t i = 0; i < fate_actions.get_count(); ++i)
        if (fate_actions.get(i)->get_type() == fate_action_types::promotion)
            return promotion_places;
    return 0;
}

uint8_t LEAGUE_SETTINGS::get_relegation_places() const
{
    for (int32_t i = 0; i < fate_actions.get_count(); ++i)
        if (fate_actions.get(i)->get_type() == fate_action_types::relegation)
            return relegation_places;
    return 0;
}

// Sorts the stage's own dates first, because the entries rely on the first and last ones and on
// list positions. An empty list adds nothing. The result is either one entry for the whole stage
// or one for each date.
void LEAGUE_SETTINGS::list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp,
                                            STAGE_NAME *parent_name, bool whole_stage)
{
    match_dates.sort_by_date();
    const int32_t count = match_dates.get_count();
    if (count == 0)
        return;
    // Start and end already include the smallest and largest day offsets. With offsets from -1 to
    // 2 the entry starts a day before its date and has a length of 3.
    auto add_entry = [&](const QV_SHORT_DATE &start, const QV_SHORT_DATE &end, uint8_t index) {
        COMP_SCHEDULE_DATE *entry = new COMP_SCHEDULE_DATE(start);
        entry->comp = comp;
        entry->stage_names[0] = parent_name ? parent_name : get_stage_name();
        entry->stage_names[1] = parent_name ? get_stage_name() : nullptr;
        entry->length = static_cast<int16_t>(end.get_days_since(start));
        entry->date_index = index;
        entry->kind = schedule_kinds::league_dates;
        if (list.add(entry) < 0)
            delete entry;
    };
    // Ten dates still give ten entries; an eleventh, or whole_stage, folds them into one from the
    // first date to the last, with 255 as its index in place of a list position.
    if (count > 10 || whole_stage) {
        const LEAGUE_DATE &first = *match_dates.get(0);
        const LEAGUE_DATE &last = *match_dates.get(count - 1);
        add_entry(first.date.add_days(static_cast<int16_t>(first.get_smallest_day_offset())),
                  last.date.add_days(static_cast<int16_t>(last.get_largest_day_offset())), 255);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const LEAGUE_DATE &date = *match_dates.get(i);
        add_entry(date.date.add_days(static_cast<int16_t>(date.get_smallest_day_offset())),
                  date.date.add_days(static_cast<int16_t>(date.get_largest_day_offset())),
                  static_cast<uint8_t>(i));
    }
}

// One presence byte, then current, best and worst for each index in turn rather than table by
// table. Twenty teams make 1 + 20 * 3 = 61 bytes, and a null set just the single 0.
bool LEAGUE_SETTINGS::save_standing_codes(DATA_STREAM &stream, const STANDING_CODES *codes) const
{
    if (!stream.write_char(codes ? 1 : 0))
        return false;
    if (!codes)
        return true;
    for (int32_t i = 0; i < team_count; ++i)
        if (!stream.write_char(codes->current[i]) || !stream.write_char(codes->best[i]) ||
            !stream.write_char(codes->worst[i]))
            return false;
    return true;
}

// Succeeds with codes untouched when the presence byte is 0. If a set is already held and another
// follows in the stream, it fails, so load needs settings without codes.
bool LEAGUE_SETTINGS::load_standing_codes(DATA_STREAM &stream, STANDING_CODES *&codes)
{
    uint8_t present = 0;
    if (!read_byte(stream, present))
        return false;
    if (!present)
        return true;
    // The tables are sized by the count just read: a negative one sizes nothing.
    if (team_count < 0 || codes)
        return false;
    STANDING_CODES *read = new STANDING_CODES;
    read->current = new uint8_t[static_cast<uint32_t>(team_count)]();
    read->best = new uint8_t[static_cast<uint32_t>(team_count)]();
    read->worst = new uint8_t[static_cast<uint32_t>(team_count)]();
    // The new set is handed over only when it is complete; on a short read its destructor frees
    // the three tables.
    for (int32_t i = 0; i < team_count; ++i)
        if (!read_byte(stream, read->current[i]) || !read_byte(stream, read->best[i]) ||
            !read_byte(stream, read->worst[i])) {
            delete read;
            return false;
        }
    codes = read;
    return true;
}

// The order of the writes is the file format, so load has to change with it. No version number is
// written here; load gets it from get_comp_file_version.
bool LEAGUE_SETTINGS::save(DATA_STREAM &stream) const
{
    if (!stream.write_short(static_cast<int16_t>(match_rules)) || !stream.write_char(meetings) ||
        !stream.write_char(static_cast<uint8_t>(team_count)) ||
        !stream.write_short(static_cast<int16_t>(flags)))
        return false;
    const uint8_t bytes[] = {fixture_kind,       substitution_rule,   fixed_round_order,
                             linked_stage_index, linked_stage_mode,   matches_per_team,
                             split_position,     fixtures_at_setup,   broadcast_code,
                             first_phase,        fixture_rules_index, tv_final_dates_left_out};
    for (const uint8_t value : bytes)
        if (!stream.write_char(value))
            return false;
    if (!stream.write_unsigned_long(win_prize) || !stream.write_unsigned_long(draw_prize))
        return false;
    const uint8_t counts[] = {promotion_places,   upper_playoff_places, lower_playoff_places,
                              relegation_places,  win_points,           extra_time_win_points,
                              penalty_win_points, draw_points,          loss_points,
                              table_record_mode};
    for (const uint8_t value : counts)
        if (!stream.write_char(value))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(tie_rules.get_count())))
        return false;
    for (int32_t i = 0; i < tie_rules.get_count(); ++i)
        if (!stream.write_char(tie_rules.get(i)))
            return false;
    if (!match_dates.pack(stream) || !stream.write_char(static_cast<uint8_t>(tv_dates.get_count())))
        return false;
    for (int32_t i = 0; i < tv_dates.get_count(); ++i) {
        const LEAGUE_TV_DATE &tv = *tv_dates.get(i);
        if (!stream.write_short(tv.round_weekday) || !stream.write_char(static_cast<uint8_t>(tv.matches)) ||
            !stream.write_short(tv.kick_off) || !stream.write_short(tv.target_weekday) ||
            !stream.write_char(tv.broadcast_code) || !stream.write_char(tv.pick_mode))
            return false;
    }
    if (!save_standing_codes(stream, standing_codes) || !save_standing_codes(stream, second_standing_codes))
        return false;
    if (!stream.write_char(static_cast<uint8_t>(fate_actions.get_count())))
        return false;
    for (int32_t i = 0; i < fate_actions.get_count(); ++i) {
        const LEAGUE_FATE_ACTION *action = fate_actions.get(i);
        if (!stream.write_char(action->get_type()) || !action->pack(stream))
            return false;
    }
    if (!stream.write_char(playoff_config ? 1 : 0))
        return false;
    if (playoff_config) {
        // The two bytes 6 and 7 were added after 8 and 9 and are kept at the end.
        for (const int32_t i : {0, 1, 2, 3, 4, 5, 8, 9, 6, 7})
            if (!stream.write_char(playoff_config->bytes[i]))
                return false;
    }
    return STAGE_SETTINGS::save(stream);
}

// Stops at the first read that fails, leaving the fields read so far in place, so a false result
// means half-filled settings. Tie rules, TV dates and fate actions are added to what the lists
// already hold, which calls for fresh settings.
bool LEAGUE_SETTINGS::load(DATA_STREAM &stream)
{
    const int32_t version = get_comp_file_version();
    int16_t rules = 0;
    if (!stream.read_short(rules) || !read_byte(stream, meetings) || !stream.read_char(team_count))
        return false;
    match_rules = static_cast<uint16_t>(rules);
    // Files before version 5 hold the flags in one byte, so their upper eight bits come out as 0.
    // Reading a short there would swallow the fixture_kind byte and shift all that follows.
    if (version < 5) {
        uint8_t small_flags = 0;
        if (!read_byte(stream, small_flags))
            return false;
        flags = small_flags;
    } else if (!stream.read_short(flags)) {
        return false;
    }
    uint8_t *bytes[] = {&fixture_kind,       &substitution_rule,   &fixed_round_order,
                        &linked_stage_index, &linked_stage_mode,   &matches_per_team,
                        &split_position,     &fixtures_at_setup,   &broadcast_code,
                        &first_phase,        &fixture_rules_index, &tv_final_dates_left_out};
    for (uint8_t *value : bytes)
        if (!read_byte(stream, *value))
            return false;
    if (!stream.read_unsigned_long(win_prize) || !stream.read_unsigned_long(draw_prize))
        return false;
    uint8_t *counts[] = {&promotion_places, &upper_playoff_places,  &lower_playoff_places, &relegation_places,
                         &win_points,       &extra_time_win_points, &penalty_win_points,   &draw_points};
    for (uint8_t *value : counts)
        if (!read_byte(stream, *value))
            return false;
    // Save writes loss_points and table_record_mode straight after draw_points, but older files
    // lack them. A version 5 file goes from draw_points to the tie rule count: loss_points becomes
    // 0 and table_record_mode keeps the value it had. Versions 6 to 9 have the first only.
    loss_points = 0;
    if (version >= 6 && !read_byte(stream, loss_points))
        return false;
    if (version >= 10 && !read_byte(stream, table_record_mode))
        return false;
    uint8_t count = 0;
    if (!read_byte(stream, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t rule = 0;
        if (!read_byte(stream, rule) || !add_tie_rule(rule))
            return false;
    }
    if (!match_dates.unpack(stream) || !read_byte(stream, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TV_DATE tv;
        if (!stream.read_short(tv.round_weekday) || !stream.read_char(tv.matches) ||
            !stream.read_short(tv.kick_off) || !stream.read_short(tv.target_weekday) ||
            !read_byte(stream, tv.broadcast_code) || !read_byte(stream, tv.pick_mode) ||
            !add_tv_date(tv.round_weekday, tv.matches, tv.kick_off, tv.target_weekday, tv.broadcast_code,
                         tv.pick_mode))
            return false;
    }
    if (!load_standing_codes(stream, standing_codes) || !load_standing_codes(stream, second_standing_codes))
        return false;
    if (!read_byte(stream, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        STAGE_FATE_ACTION *made = read_fate_action(stream);
        // A cup kind is no action a league can hold.
        LEAGUE_FATE_ACTION *action = dynamic_cast<LEAGUE_FATE_ACTION *>(made);
        if (!action) {
            delete made;
            return false;
        }
        if (!add_fate_action(action))
            return false;
    }
    uint8_t present = 0;
    if (!read_byte(stream, present))
        return false;
    if (present) {
        PLAYOFF_CONFIG *config = new PLAYOFF_CONFIG;
        // Must follow the order used in save, where byte 6 comes after byte 9. A config held
        // before is replaced only once all ten bytes are in.
        for (const int32_t i : {0, 1, 2, 3, 4, 5, 8, 9, 6, 7})
            if (!read_byte(stream, config->bytes[i])) {
                delete config;
                return false;
            }
        delete playoff_config;
        playoff_config = config;
    }
    home_side_mode = 2;
    return STAGE_SETTINGS::load(stream);
}

// Carries the rules, points and places but no match dates, TV dates, prizes, standing codes, fate
// actions or play-off config. Its twelve bytes are a different selection from those in save, so
// neither form can be read by the other's reader.
bool LEAGUE_SETTINGS::write_short_form(DATA_STREAM &stream) const
{
    if (!stream.write_short(static_cast<int16_t>(match_rules)) || !stream.write_char(meetings) ||
        !stream.write_char(static_cast<uint8_t>(team_count)) ||
        !stream.write_short(static_cast<int16_t>(flags)))
        return false;
    const uint8_t bytes[] = {matches_per_team,      split_position,       first_phase,       promotion_places,
                             upper_playoff_places,  lower_playoff_places, relegation_places, win_points,
                             extra_time_win_points, penalty_win_points,   draw_points,       loss_points};
    for (const uint8_t value : bytes)
        if (!stream.write_char(value))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(tie_rules.get_count())))
        return false;
    for (int32_t i = 0; i < tie_rules.get_count(); ++i)
        if (!stream.write_char(tie_rules.get(i)))
            return false;
    return STAGE_SETTINGS::save(stream);
}

// Has no version tests: flags is read as a short and loss_points is expected in every case, so a
// change to write_short_form must be matched here at once.
bool LEAGUE_SETTINGS::read_short_form(DATA_STREAM &stream)
{
    int16_t rules = 0;
    if (!stream.read_short(rules) || !read_byte(stream, meetings) || !stream.read_char(team_count) ||
        !stream.read_short(flags))
        return false;
    match_rules = static_cast<uint16_t>(rules);
    uint8_t *bytes[] = {&matches_per_team,      &split_position,       &first_phase,       &promotion_places,
                        &upper_playoff_places,  &lower_playoff_places, &relegation_places, &win_points,
                        &extra_time_win_points, &penalty_win_points,   &draw_points,       &loss_points};
    for (uint8_t *value : bytes)
        if (!read_byte(stream, *value))
            return false;
    uint8_t count = 0;
    if (!read_byte(stream, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t rule = 0;
        if (!read_byte(stream, rule) || !add_tie_rule(rule))
            return false;
    }
    // The short form has no prizes, so they are cleared rather than left at whatever the settings
    // held.
    win_prize = 0;
    draw_prize = 0;
    return STAGE_SETTINGS::load(stream);
}

LEAGUE_SETTINGS &LEAGUE_SETTINGS::operator=(const LEAGUE_SETTINGS &other)
{
    // Needed for more than speed: on self-assignment the code tables would be deleted before being
    // copied, and the loops below would chase lists that grow with each pass.
    if (&other == this)
        return *this;
    set_stage_name_record(other.get_stage_name());
    match_rules = other.match_rules;
    meetings = other.meetings;
    team_count = other.team_count;
    flags = other.flags;
    fixture_kind = other.fixture_kind;
    substitution_rule = other.substitution_rule;
    fixed_round_order = other.fixed_round_order;
    linked_stage_index = other.linked_stage_index;
    linked_stage_mode = other.linked_stage_mode;
    matches_per_team = other.matches_per_team;
    split_position = other.split_position;
    fixtures_at_setup = other.fixtures_at_setup;
    broadcast_code = other.broadcast_code;
    first_phase = other.first_phase;
    fixture_rules_index = other.fixture_rules_index;
    tv_final_dates_left_out = other.tv_final_dates_left_out;
    win_prize = other.win_prize;
    draw_prize = other.draw_prize;
    promotion_places = other.promotion_places;
    upper_playoff_places = other.upper_playoff_places;
    lower_playoff_places = other.lower_playoff_places;
    relegation_places = other.relegation_places;
    win_points = other.win_points;
    extra_time_win_points = other.extra_time_win_points;
    penalty_win_points = other.penalty_win_points;
    draw_points = other.draw_points;
    loss_points = other.loss_points;
    // The tables are sized by the team count, which has just been copied with them.
    delete standing_codes;
    standing_codes = nullptr;
    delete second_standing_codes;
    second_standing_codes = nullptr;
    // make_standing_codes sizes its copies by this object's team_count, now equal to the other's.
    // A count of 0 or less makes no set, which also keeps a negative count from turning into a
    // huge unsigned size.
    if (other.standing_codes && team_count > 0)
        standing_codes = make_standing_codes(other.standing_codes->current, other.standing_codes->best,
                                             other.standing_codes->worst);
    if (other.second_standing_codes && team_count > 0)
        second_standing_codes =
            make_standing_codes(other.second_standing_codes->current, other.second_standing_codes->best,
                                other.second_standing_codes->worst);
    for (int32_t i = 0; i < other.tie_rules.get_count(); ++i)
        add_tie_rule(other.tie_rules.get(i));
    for (int32_t i = 0; i < other.tv_dates.get_count(); ++i) {
        const LEAGUE_TV_DATE &tv = *other.tv_dates.get(i);
        add_tv_date(tv.round_weekday, tv.matches, tv.kick_off, tv.target_weekday, tv.broadcast_code,
                    tv.pick_mode);
    }
    for (int32_t i = 0; i < other.match_dates.get_count(); ++i)
        add_match_date(new LEAGUE_DATE(*other.match_dates.get(i)));
    for (int32_t i = 0; i < other.fate_actions.get_count(); ++i) {
        const LEAGUE_FATE_ACTION *from = other.fate_actions.get(i);
        const uint8_t type = from->get_type();
        // Only types from promotion to team_points_deducted reach create_fate_action. Any other
        // type, or a made action that is not a league one, leaves copy null, and that action is
        // reported and left out.
        STAGE_FATE_ACTION *made =
            type >= fate_action_types::promotion && type <= fate_action_types::team_points_deducted
                ? create_fate_action(type)
                : nullptr;
        LEAGUE_FATE_ACTION *copy = dynamic_cast<LEAGUE_FATE_ACTION *>(made);
        if (!copy) {
            delete made;
            report_error(true, "LEAGUE_SETTINGS::operator= - invalid league fate action", 0);
            continue;
        }
        copy->copy_from(*from);
        add_fate_action(copy);
    }
    return *this;
}

bool LEAGUE_SETTINGS::add_tie_rule(uint8_t rule)
{
    return tie_rules.add(rule) >= 0;
}

// The result of insert is not looked at, so a full list is refused beforehand: the 127th rule
// still goes in at the front, the 128th does not.
bool LEAGUE_SETTINGS::add_tie_rule_first(uint8_t rule)
{
    if (tie_rules.get_count() >= 127) {
        report_error(true, "LEAGUE_SETTINGS::add_tie_rule_first() - The tie rule list is full.", 0);
        return false;
    }
    tie_rules.insert(rule, 0);
    return true;
}

bool LEAGUE_SETTINGS::add_tv_date(int16_t round_weekday, int8_t matches, int16_t kick_off,
                                  int16_t target_weekday, uint8_t broadcast, uint8_t pick_mode)
{
    LEAGUE_TV_DATE *tv =
        new LEAGUE_TV_DATE{round_weekday, matches, kick_off, target_weekday, broadcast, pick_mode};
    if (tv_dates.add(tv) >= 0)
        return true;
    delete tv;
    return false;
}

bool LEAGUE_SETTINGS::add_match_date(LEAGUE_DATE *date)
{
    return match_dates.add_date(date);
}

// Takes ownership whatever the outcome, since a refused action is deleted here. Callers must not
// delete it or touch it after a false result.
bool LEAGUE_SETTINGS::add_fate_action(LEAGUE_FATE_ACTION *action)
{
    if (fate_actions.add(action) >= 0)
        return true;
    delete action;
    return false;
}

// A null best or worst is filled from current, so the codes then read the same in both. current
// itself must not be null; set_fixture_orders and its twin test that before they call.
STANDING_CODES *LEAGUE_SETTINGS::make_standing_codes(const uint8_t *current, const uint8_t *best,
                                                     const uint8_t *worst) const
{
    STANDING_CODES *codes = new STANDING_CODES;
    codes->current = copy_codes(current, team_count);
    codes->best = copy_codes(best ? best : current, team_count);
    codes->worst = copy_codes(worst ? worst : current, team_count);
    return codes;
}

// The first set given stays: a later call does nothing, as does a null current or a team count
// outside 1 to 50. team_count must therefore be set before, and each table must hold at least that
// many bytes.
void LEAGUE_SETTINGS::set_fixture_orders(const uint8_t *current, const uint8_t *best, const uint8_t *worst)
{
    if (standing_codes || !current || !is_orderable_team_count(team_count))
        return;
    standing_codes = make_standing_codes(current, best, worst);
}

// The same conditions apply to the second set, which does not depend on the first being present.
void LEAGUE_SETTINGS::set_second_fixture_orders(const uint8_t *current, const uint8_t *best,
                                                const uint8_t *worst)
{
    if (second_standing_codes || !current || !is_orderable_team_count(team_count))
        return;
    second_standing_codes = make_standing_codes(current, best, worst);
}

// Takes ownership of config and frees the one held before; null clears it. The test keeps a
// pointer that is already held from being deleted. The match dates are sorted in either case, so
// positions in the list may change.
void LEAGUE_SETTINGS::set_playoff_config(PLAYOFF_CONFIG *config)
{
    if (config != playoff_config) {
        delete playoff_config;
        playoff_config = config;
    }
    match_dates.sort_by_date();
}

void LEAGUE_SETTINGS::add_promotion(int32_t destination_id)
{
    auto *action = new LEAGUE_FATE_ACTION_PROMOTION;
    action->set(destination_id);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_relegation(int32_t destination_id)
{
    auto *action = new LEAGUE_FATE_ACTION_RELEGATION;
    action->set(destination_id);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_qualification(uint8_t fate_code, const NEXT_STAGE_INFO &next_stage)
{
    auto *action = new LEAGUE_FATE_ACTION_QUALIFICATION;
    action->set(fate_code, next_stage);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_qualification_offset(uint8_t fate_code, const NEXT_STAGE_INFO &next_stage,
                                               uint8_t offset)
{
    auto *action = new LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET;
    // set wants the offset ahead of the next stage, the reverse of this method's parameters.
    action->set(fate_code, offset, next_stage);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_position_qualification(uint8_t first, uint8_t last,
                                                 const NEXT_STAGE_INFO &next_stage)
{
    auto *action = new LEAGUE_FATE_ACTION_POSITION_QUALIFICATION;
    action->set(first, last, next_stage);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_set_league_fate(uint8_t fate_code, int32_t comp_id, uint8_t through_children,
                                          uint8_t stage_index, uint8_t new_fate)
{
    auto *action = new LEAGUE_FATE_ACTION_SET_LEAGUE_FATE;
    action->set(fate_code, comp_id, through_children, stage_index, new_fate);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_set_continental_cup(uint8_t first, uint8_t last, int32_t comp_id)
{
    auto *action = new LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP;
    action->set(first, last, comp_id);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_insert_into_cup(uint8_t position, int32_t comp_id, uint8_t stage_index)
{
    auto *action = new LEAGUE_FATE_ACTION_INSERT_INTO_CUP;
    action->set(position, comp_id, stage_index);
    add_fate_action(action);
}

// position is signed here, unlike in add_insert_into_cup, so a negative value can be passed on to
// the action.
void LEAGUE_SETTINGS::add_add_cup_team(int8_t position, int32_t comp_id, uint8_t stage_index)
{
    auto *action = new LEAGUE_FATE_ACTION_ADD_CUP_TEAM;
    action->set(position, comp_id, stage_index);
    add_fate_action(action);
}

void LEAGUE_SETTINGS::add_comp_qualification(uint8_t fate_code, int32_t comp_id)
{
    auto *action = new LEAGUE_FATE_ACTION_COMP_QUALIFICATION;
    action->set(fate_code, comp_id);
    add_fate_action(action);
}

// Adds to the dates already held rather than replacing them, and leaves source unchanged. A
// date_move_flag of 0 or 255 moves each copy; with any other value the dates are copied as they
// are.
void LEAGUE_SETTINGS::copy_reserve_dates(const LEAGUE_SETTINGS &source, const RESERVE_LEAGUE_INFO &info)
{
    const bool move = info.date_move_flag == 0 || info.date_move_flag == 255;
    for (int32_t i = 0; i < source.match_dates.get_count(); ++i) {
        LEAGUE_DATE *copy = new LEAGUE_DATE(*source.match_dates.get(i));
        if (move) {
            // Reserves play the evening before the senior side, and never at the weekend.
            const int32_t weekday = copy->date.get_day_of_week();
            const int16_t back = weekday == 1 ? 2 : 1;
            // Only the base date and its kick-off change, the latter to the 20:00 slot. Offsets
            // held by the copy are not touched and so apply to the moved date.
            copy->date = make_slot_date(copy->date.subtract_days(back), get_kick_off_slot(2000));
        }
        add_match_date(copy);
    }
}
