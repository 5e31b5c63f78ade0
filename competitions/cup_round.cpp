/*
 * Describes the rounds of a cup and writes them into its CUP_SETTINGS. One CUP_ROUND serves as a
 * working round: setters fill in its dates, rules, prizes and fates, then add_to_settings stores a
 * copy and the same object goes on to describe the next round. Plain values carry over to that
 * next round, while the lists of offset and TV dates move into the copy. Dates written for the
 * template year are shifted into the competition's season, and those from the calendar are used as
 * they come. save and load store a round field by field in one fixed order.
 */
#include "competitions/cup_round.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_settings.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
#include "foundation/data_stream.h"

namespace {

// The Saturday the year's dates are counted from, as the competition manager keeps it.
QV_SHORT_DATE reference_date_of(uint16_t year)
{
    // Without a manager the plain calendar start of the year is used, so a round can still be
    // dated.
    const COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_reference_date(year) : get_calendar_year_start(year);
}

// A code of -1 or 255 stands for the current one.
uint8_t code_or(int32_t code, uint8_t current)
{
    // code_or(-1, 7) and code_or(255, 7) both give 7, while code_or(3, 7) gives 3.
    return code == -1 || code == 255 ? current : static_cast<uint8_t>(code);
}

} // namespace

// Numbering continues after the rounds already in the settings: with two stored, this one starts
// at index 2. The settings and the competition are kept as pointers and must outlive the working
// round. A null calendar means the competition manager supplies the template dates.
CUP_ROUND::CUP_ROUND(uint16_t template_year, ACTUAL_COMP &comp, CUP_SETTINGS &settings,
                     const LEAGUE_DATE_CALENDAR *calendar)
    : round_index(static_cast<uint8_t>(settings.get_rounds().get_count())), settings(&settings), comp(&comp),
      calendar(calendar ? calendar : get_comp_manager()),
      template_reference(reference_date_of(template_year)),
      season_reference(reference_date_of(comp.get_season_year()))
{
}

QV_SHORT_DATE CUP_ROUND::move_into_season(const QV_SHORT_DATE &date) const
{
    // Keeps the distance from the reference Saturday instead of the day of the month. A template
    // date 10 days after its reference lands 10 days after the season's reference, so it falls on
    // the same weekday.
    return season_reference.add_days(static_cast<int16_t>(date.get_days_since(template_reference)));
}

int16_t CUP_ROUND::get_kick_off_for_weekday(int32_t weekday) const
{
    const RULE_GROUP *group = comp ? comp->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *rules = group ? group->get_settings() : nullptr;
    if (rules)
        return rules->get_kick_off_time_for_weekday(weekday);
    // A competition without a rule group plays at the times of rules nobody has changed.
    return RULE_GROUP_SETTINGS().get_kick_off_time_for_weekday(weekday);
}

// date and kind are outputs and are to be used only after a true result; a round without a
// calendar or a competition gives false.
bool CUP_ROUND::find_template(int32_t round_id, int32_t match_index, QV_DATE &date, uint8_t &kind) const
{
    return calendar && comp && calendar->get_major_fixture_date(comp, round_id, match_index, date, kind);
}

int32_t CUP_ROUND::get_smallest_day_offset() const
{
    // The first entry replaces the starting 0, so offsets of 3 and 5 give 3. Only an empty list
    // answers 0.
    int32_t smallest = 0;
    for (int32_t i = 0; i < offset_dates.get_count(); ++i)
        if (i == 0 || offset_dates.get(i).day_offset < smallest)
            smallest = offset_dates.get(i).day_offset;
    return smallest;
}

int32_t CUP_ROUND::get_largest_day_offset() const
{
    // Here too the first entry replaces the 0: offsets of -4 and -2 give -2.
    int32_t largest = 0;
    for (int32_t i = 0; i < offset_dates.get_count(); ++i)
        if (i == 0 || offset_dates.get(i).day_offset > largest)
            largest = offset_dates.get(i).day_offset;
    return largest;
}

void CUP_ROUND::set_draw_date(int32_t hhmm, int32_t day, int32_t month, uint16_t year, int32_t weekday)
{
    QV_DATE date;
    date.set_date_and_time(hhmm, day, month, year, weekday);
    // The kick-off time is turned into a slot and joined to the shifted day, because the shift
    // works on whole days.
    draw_date = make_slot_date(move_into_season(date), get_kick_off_slot(hhmm));
}

void CUP_ROUND::set_draw_date_after_round(int32_t hhmm, int32_t stage_name_id, int32_t days)
{
    if (!settings)
        return;
    const auto &rounds = settings->get_rounds();
    const CUP_ROUND *found = nullptr;
    // Searches from the newest round back, so a stage name used twice means its latest round, and
    // -1 means the round added last. If none matches, the draw date stays as it was.
    for (int32_t i = rounds.get_count() - 1; i >= 0 && !found; --i) {
        const CUP_ROUND *round = rounds.get(i);
        if (stage_name_id == -1 || (round->stage_name && round->stage_name->get_unique_id() == stage_name_id))
            found = round;
    }
    if (!found)
        return;
    // The draw follows the round's last leg.
    const int32_t after = (found->legs == 2 ? found->days_between_legs : 0) + days;
    // The stored round's date is used directly; moving it with move_into_season would shift it a
    // second time.
    draw_date =
        make_slot_date(found->match_date.add_days(static_cast<int16_t>(after)), get_kick_off_slot(hhmm));
}

void CUP_ROUND::set_match_date(int32_t hhmm, int32_t day, int32_t month, uint16_t year, int32_t weekday,
                               bool from_today)
{
    // A time of -1 takes the usual kick-off of the weekday, from the rule group when there is one.
    const int32_t time = hhmm == -1 ? get_kick_off_for_weekday(weekday) : hhmm;
    QV_SHORT_DATE date;
    // Counting from today ignores day, month and year, and the date needs no shift into the
    // season.
    if (from_today) {
        const DATABASE *database = get_database();
        // The weekday is looked for from two days ahead on. On a Friday, a request for Saturday
        // starts at Sunday and so lands eight days away, not on the next day.
        date = (database ? database->get_current_date() : QV_DATE()).add_days(2);
        // A weekday the week does not have would never be reached: the day stays.
        if (weekday >= 1 && weekday <= 7)
            date.move_to_weekday_on_or_after(weekday);
    } else {
        QV_DATE template_date;
        template_date.set_date_and_time(time, day, month, year, weekday);
        date = move_into_season(template_date);
    }
    match_date = make_slot_date(date, get_kick_off_slot(time));
}

void CUP_ROUND::set_match_dates_from_template(int32_t round_id, int32_t match_index, int32_t second_round_id,
                                              int32_t second_match_index)
{
    QV_DATE first;
    uint8_t kind = 0;
    // Without a first date nothing at all is changed, so values set earlier stay in force.
    if (!find_template(round_id, match_index, first, kind))
        return;
    match_date = first;
    // A kind of 0 leaves the venue code that was set before.
    if (kind != 0)
        venue_code = kind;
    QV_DATE second;
    uint8_t second_kind = 0;
    // A missing second date is no failure: the first leg is already set, and the leg gap and
    // second kick-off keep their former values.
    if (second_round_id == -1 || !find_template(second_round_id, second_match_index, second, second_kind))
        return;
    // The gap is held in one byte, so the second date has to fall 0 to 255 days after the first.
    // The number of legs is not touched here and has to be set separately.
    days_between_legs = static_cast<uint8_t>(second.get_days_since(first));
    second_leg_kick_off = get_slot_kick_off(second.get_slot());
}

void CUP_ROUND::set_replay_dates_from_template(int32_t round_id)
{
    // Match indexes 3 and 4 of the round are looked up as the two dates.
    set_match_dates_from_template(round_id, 3, round_id, 4);
}

void CUP_ROUND::add_offset_dates_from_template(int32_t round_id, int32_t match_index,
                                               std::initializer_list<int32_t> further)
{
    QV_DATE first;
    uint8_t kind = 0;
    if (!find_template(round_id, match_index, first, kind))
        return;
    match_date = first;
    // Unlike in set_match_dates_from_template, a kind of 0 replaces the venue code too.
    venue_code = kind;
    // The first date is listed as offset 0, and the others are measured from it. A first match on
    // a Saturday and a further one on the Monday after give the offsets 0 and 2. The list is not
    // cleared first, so a second call adds to it.
    offset_dates.add(OFFSET_DATE{venue_code, 0, get_slot_kick_off(first.get_slot())});
    for (const int32_t index : further) {
        QV_DATE date;
        // The first index that is -1 or has no date ends the list; later indexes are not tried,
        // and the dates added before it stay.
        if (index == -1 || !find_template(round_id, index, date, kind))
            return;
        // The offset is a signed byte, so a further date can lie at most 128 days before or 127
        // days after the first.
        offset_dates.add(OFFSET_DATE{kind, static_cast<int8_t>(date.get_days_since(first)),
                                     get_slot_kick_off(date.get_slot())});
    }
}

void CUP_ROUND::set_stage_name(int32_t stage_name_id)
{
    stage_name = stage_name_id == -1 ? nullptr : find_stage_name_by_id(stage_name_id);
}

void CUP_ROUND::set_prize_money(int32_t winner, int32_t loser, int32_t both)
{
    winner_prize = winner;
    loser_prize = loser;
    both_prize = both;
}

void CUP_ROUND::add_team_league_link(int16_t slot, int32_t source_stage_name_id, uint8_t key)
{
    // The link goes straight into the settings and does not wait for add_to_settings.
    if (settings)
        settings->add_team_link(CUP_TEAM_LEAGUE_LINK(slot, source_stage_name_id, key));
}

void CUP_ROUND::add_tie_mapping(int16_t destination_tie, int16_t source_tie_0, int16_t source_tie_1)
{
    if (!settings)
        return;
    // The number of rounds stored so far is the index this round will get, so the mapping must be
    // added before add_to_settings. With two rounds stored it carries index 2; called afterwards,
    // it would carry 3 and belong to the next round.
    const auto round = static_cast<uint8_t>(settings->get_rounds().get_count());
    settings->add_tie_mapping(CUP_TIE_MAPPING(round, destination_tie, source_tie_0, source_tie_1));
}

void CUP_ROUND::add_offset_date(int8_t day_offset, int16_t hhmm, uint8_t venue)
{
    offset_dates.add(OFFSET_DATE{venue, day_offset, hhmm});
}

void CUP_ROUND::add_tv_date(uint8_t first, int16_t time, int16_t value, uint8_t second, uint8_t third)
{
    auto *date = new CUP_TV_DATE{first, time, value, second, third};
    // The list takes the record over only when add succeeds, so a failed add deletes it here.
    if (tv_dates.add(date) < 0)
        delete date;
}

void CUP_ROUND::set_fate_codes(int32_t side, int32_t current, int32_t worst, int32_t best)
{
    // The side is used as an index into place_codes, so other values are turned away first.
    if (side != cup_sides::winner && side != cup_sides::loser)
        return;
    CUP_PLACE_CODES &codes = place_codes[side];
    // The current code is set first because the other two may fall back to it: current 4, worst -1
    // and best 2 are stored as 4, 4 and 2.
    codes.current = static_cast<uint8_t>(current);
    codes.worst = code_or(worst, codes.current);
    codes.best = code_or(best, codes.current);
}

void CUP_ROUND::add_fate_override(uint8_t side, int32_t current, int32_t worst, int32_t best)
{
    if (!settings)
        return;
    auto *record = new CUP_FATE_OVERRIDE;
    // As in add_tie_mapping, the index is that of the round still being described, so the call
    // belongs before add_to_settings.
    record->round_index = static_cast<uint8_t>(settings->get_rounds().get_count());
    record->side = side;
    record->current = static_cast<uint8_t>(current);
    record->worst = code_or(worst, record->current);
    record->best = code_or(best, record->current);
    settings->add_fate_override(record);
}

// Copies the plain values only. The date lists are moved by add_to_settings, and the settings,
// competition, calendar and reference dates stay with the working round. A new plain field must be
// listed here, or stored rounds keep its default.
void CUP_ROUND::copy_fields_to(CUP_ROUND &copy) const
{
    copy.round_index = round_index;
    copy.draw_date = draw_date;
    copy.match_date = match_date;
    copy.stage_name = stage_name;
    copy.draw_flags = draw_flags;
    copy.first_match_rules = first_match_rules;
    copy.tie_rule = tie_rule;
    copy.fixture_kind = fixture_kind;
    copy.team_count = team_count;
    copy.tie_count = tie_count;
    copy.new_entrants = new_entrants;
    copy.first_entrant = first_entrant;
    copy.second_match_rules = second_match_rules;
    copy.third_match_rules = third_match_rules;
    copy.venue_code = venue_code;
    copy.replays = replays;
    copy.legs = legs;
    copy.days_between_legs = days_between_legs;
    copy.second_leg_kick_off = second_leg_kick_off;
    copy.days_to_playoff = days_to_playoff;
    copy.playoff_kick_off = playoff_kick_off;
    copy.substitution_rule = substitution_rule;
    copy.winner_prize = winner_prize;
    copy.loser_prize = loser_prize;
    copy.both_prize = both_prize;
    copy.state = state;
    copy.next_round_winner = next_round_winner;
    copy.next_round_loser = next_round_loser;
    copy.broadcast_code = broadcast_code;
    copy.fixture_rules_index = fixture_rules_index;
    copy.place_codes[0] = place_codes[0];
    copy.place_codes[1] = place_codes[1];
}

int32_t CUP_ROUND::add_to_settings()
{
    if (!settings)
        return 0;
    auto *copy = new CUP_ROUND;
    copy_fields_to(*copy);
    // The dates move: the copy owns them and the next round starts without any.
    for (int32_t i = 0; i < offset_dates.get_count(); ++i)
        copy->offset_dates.add(offset_dates.get(i));
    // The first argument is false because the entries now belong to the copy; for the TV dates
    // below, deleting them would leave the copy with dangling pointers.
    offset_dates.clear(false, true);
    for (int32_t i = 0; i < tv_dates.get_count(); ++i)
        if (copy->tv_dates.add(tv_dates.get(i)) < 0)
            delete tv_dates.get(i);
    tv_dates.clear(false, true);
    // Bit 0x20 of the match rules needs bit 0x1 with it.
    if (copy->first_match_rules & 0x20)
        copy->first_match_rules |= 0x1;
    // Turns the two markers into stored values: for round index 2, following_round becomes 3 and
    // no_round becomes none. An explicit index passes unchanged.
    auto next_of = [&](uint8_t next) -> uint8_t {
        if (next == following_round)
            return static_cast<uint8_t>(round_index + 1);
        return next == no_round ? none : next;
    };
    // Only the copy is resolved. The working round keeps its marker, so following_round is worked
    // out afresh for the next round, giving 4 after 3.
    copy->next_round_winner = next_of(copy->next_round_winner);
    copy->next_round_loser = next_of(copy->next_round_loser);
    // The index rises only when the settings accept the round, which keeps it in step with the
    // number of rounds stored.
    if (settings->add_round(copy))
        ++round_index;
    return settings->get_rounds().get_count();
}

// Values are written without tags, so load must read them in the same order and widths; a field
// added to one has to be added to the other. The first failed write ends the call with the stream
// partly written.
bool CUP_ROUND::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(round_index) || !draw_date.pack(stream) || !match_date.pack(stream) ||
        !DATABASE::write_record_reference_16(stage_name, stream) ||
        !stream.write_unsigned_short(draw_flags) || !stream.write_unsigned_short(first_match_rules) ||
        !stream.write_char(tie_rule) || !stream.write_char(fixture_kind))
        return false;
    for (const int16_t value :
         {team_count, tie_count, new_entrants, first_entrant, second_match_rules, third_match_rules})
        if (!stream.write_short(value))
            return false;
    if (!stream.write_char(venue_code) || !stream.write_char(replays) || !stream.write_char(legs) ||
        !stream.write_short(days_between_legs) || !stream.write_short(second_leg_kick_off) ||
        !stream.write_char(days_to_playoff) || !stream.write_short(playoff_kick_off) ||
        !stream.write_char(substitution_rule) || !stream.write_long(winner_prize) ||
        !stream.write_long(loser_prize) || !stream.write_long(both_prize) || !stream.write_char(state))
        return false;
    const CUP_PLACE_CODES &winner = place_codes[0];
    const CUP_PLACE_CODES &loser = place_codes[1];
    for (const uint8_t value :
         {next_round_winner, winner.current, winner.best, winner.worst, next_round_loser, loser.current,
          loser.best, loser.worst, broadcast_code, fixture_rules_index})
        if (!stream.write_char(value))
            return false;
    // Both list counts are written as one byte, so a round can store at most 255 entries of each
    // kind.
    if (!stream.write_char(static_cast<uint8_t>(offset_dates.get_count())))
        return false;
    for (int32_t i = 0; i < offset_dates.get_count(); ++i)
        if (!offset_dates.get(i).pack(stream))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(tv_dates.get_count())))
        return false;
    for (int32_t i = 0; i < tv_dates.get_count(); ++i) {
        const CUP_TV_DATE &tv = *tv_dates.get(i);
        if (!stream.write_char(tv.first) || !stream.write_short(tv.time) || !stream.write_short(tv.value) ||
            !stream.write_char(tv.second) || !stream.write_char(tv.third))
            return false;
    }
    return true;
}

// Meant for a fresh round: the date lists are added to, not replaced. After a false result, the
// fields read so far keep their new values.
bool CUP_ROUND::load(DATA_STREAM &stream)
{
    if (!stream.read_char(round_index) || !draw_date.unpack(stream) || !match_date.unpack(stream))
        return false;
    DATABASE *database = get_database();
    if (database) {
        if (!database->read_stage_name_reference(stage_name, stream))
            return false;
    } else {
        // Without a database the stage name cannot be looked up, but its 16 bits still have to be
        // read so that the next field starts at the right place.
        int16_t ignored = 0;
        stage_name = nullptr;
        if (!stream.read_short(ignored))
            return false;
    }
    // Files before version 3 hold the draw flags in one byte, later ones in two. Reading the wrong
    // width would displace all the fields after it.
    if (get_comp_file_version() < 3) {
        uint8_t flags = 0;
        if (!stream.read_char(flags))
            return false;
        draw_flags = flags;
    } else if (!stream.read_short(draw_flags)) {
        return false;
    }
    if (!stream.read_short(first_match_rules) || !stream.read_char(tie_rule) ||
        !stream.read_char(fixture_kind))
        return false;
    for (int16_t *value :
         {&team_count, &tie_count, &new_entrants, &first_entrant, &second_match_rules, &third_match_rules})
        if (!stream.read_short(*value))
            return false;
    if (!stream.read_char(venue_code) || !stream.read_char(replays) || !stream.read_char(legs) ||
        !stream.read_short(days_between_legs) || !stream.read_short(second_leg_kick_off) ||
        !stream.read_char(days_to_playoff) || !stream.read_short(playoff_kick_off) ||
        !stream.read_char(substitution_rule) || !stream.read_long(winner_prize) ||
        !stream.read_long(loser_prize) || !stream.read_long(both_prize) || !stream.read_char(state))
        return false;
    CUP_PLACE_CODES &winner = place_codes[0];
    CUP_PLACE_CODES &loser = place_codes[1];
    for (uint8_t *value :
         {&next_round_winner, &winner.current, &winner.best, &winner.worst, &next_round_loser, &loser.current,
          &loser.best, &loser.worst, &broadcast_code, &fixture_rules_index})
        if (!stream.read_char(*value))
            return false;
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        OFFSET_DATE offset;
        if (!offset.unpack(stream) || offset_dates.add(offset) < 0)
            return false;
    }
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // Read into a local record first, so a stream that ends early leaves nothing allocated to
        // clean up.
        CUP_TV_DATE tv;
        if (!stream.read_char(tv.first) || !stream.read_short(tv.time) || !stream.read_short(tv.value) ||
            !stream.read_char(tv.second) || !stream.read_char(tv.third))
            return false;
        auto *date = new CUP_TV_DATE(tv);
        if (tv_dates.add(date) < 0) {
            delete date;
            return false;
        }
    }
    return true;
}
