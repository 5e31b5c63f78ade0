/*
 * Stores one staff member's career figures as an untagged run of fields and adds lines to a
 * person's career history. Packing and unpacking name the same fields in the same order, so
 * together they are the definition of the stored layout. Adding a history line touches none of
 * these figures: it goes through the person record manager's history descriptor, and the place of
 * the person's chain is kept on the person himself. That is why adding a line is static and works
 * for anyone who is an actual person, not only for staff.
 */
#include "managers/awards/staff_records.h"

#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/history_references.h"
#include "managers/awards/person_history.h"
#include "managers/awards/person_record_manager.h"

// The operands of && run from left to right, so their order is the layout. Nothing marks where a
// field begins: moving, adding or widening one here needs the same change in unpack, and records
// already saved in the old layout would then be read out of step.
bool STAFF_RECORDS::pack(DATA_STREAM &stream) const
{
    // Of the 170 bytes the plain numbers take 76 and the two nations 4; the other 90 are 3
    // persons, 7 teams and 8 dates. The spare fields are written too, because they hold their
    // positions in the record. The casts on the two job counts keep the bits, so unpack gets the
    // same signed values back.
    return write_record_person(purchase_person, stream) && purchase_date.pack(stream) &&
           stream.write_long(purchase_fee) && stream.write_short(purchase_exchange) &&
           write_record_team(purchase_from, stream) && write_record_team(purchase_to, stream) &&
           write_record_person(sale_person, stream) && sale_date.pack(stream) &&
           stream.write_long(sale_fee) && stream.write_short(sale_exchange) &&
           write_record_team(sale_from, stream) && write_record_team(sale_to, stream) &&
           write_record_team(current_team, stream) && current_start.pack(stream) && spare_date.pack(stream) &&
           write_record_team(longest_team, stream) && longest_start.pack(stream) &&
           longest_end.pack(stream) && write_record_team(shortest_team, stream) &&
           shortest_start.pack(stream) && shortest_end.pack(stream) &&
           write_record_person(spare_person, stream) && stream.write_short(cup_wins) &&
           stream.write_short(league_titles) && stream.write_short(matches) && stream.write_short(wins) &&
           stream.write_short(draws) && stream.write_short(losses) && stream.write_long(goals_for) &&
           stream.write_long(goals_against) && stream.write_short(awards) &&
           stream.write_short(players_bought) && stream.write_short(players_sold) &&
           stream.write_int64(money_spent) && stream.write_int64(money_received) &&
           stream.write_char(static_cast<uint8_t>(club_jobs)) &&
           stream.write_char(static_cast<uint8_t>(national_jobs)) && stream.write_long(year_points) &&
           stream.write_long(club_season_points) && stream.write_long(national_season_points) &&
           write_record_nation(spare_nation_a, stream) && write_record_nation(spare_nation_b, stream) &&
           stream.write_long(month_points) && stream.write_long(month_league_points);
}

// Reads straight into the members. The first read that answers false ends the chain: the fields
// before it are already replaced and those after it keep what they held, so after a false answer
// the object is a mixture and not a usable record.
bool STAFF_RECORDS::unpack(DATA_STREAM &stream)
{
    return read_record_person(purchase_person, stream) && purchase_date.unpack(stream) &&
           stream.read_long(purchase_fee) && stream.read_short(purchase_exchange) &&
           read_record_team(purchase_from, stream) && read_record_team(purchase_to, stream) &&
           read_record_person(sale_person, stream) && sale_date.unpack(stream) &&
           stream.read_long(sale_fee) && stream.read_short(sale_exchange) &&
           read_record_team(sale_from, stream) && read_record_team(sale_to, stream) &&
           read_record_team(current_team, stream) && current_start.unpack(stream) &&
           spare_date.unpack(stream) && read_record_team(longest_team, stream) &&
           longest_start.unpack(stream) && longest_end.unpack(stream) &&
           read_record_team(shortest_team, stream) && shortest_start.unpack(stream) &&
           shortest_end.unpack(stream) && read_record_person(spare_person, stream) &&
           stream.read_short(cup_wins) && stream.read_short(league_titles) && stream.read_short(matches) &&
           stream.read_short(wins) && stream.read_short(draws) && stream.read_short(losses) &&
           stream.read_long(goals_for) && stream.read_long(goals_against) && stream.read_short(awards) &&
           stream.read_short(players_bought) && stream.read_short(players_sold) &&
           stream.read_int64(money_spent) && stream.read_int64(money_received) &&
           stream.read_char(club_jobs) && stream.read_char(national_jobs) && stream.read_long(year_points) &&
           stream.read_long(club_season_points) && stream.read_long(national_season_points) &&
           read_record_nation(spare_nation_a, stream) && read_record_nation(spare_nation_b, stream) &&
           stream.read_long(month_points) && stream.read_long(month_league_points);
}

void STAFF_RECORDS::add_staff_history(PERSON *person, const PERSON_HISTORY &record)
{
    // Only a missing person is reported. The later exits, for someone who is not an actual person
    // or when there is no history to write to, are silent.
    if (!person) {
        report_error(true, "STAFF_RECORDS::add_staff_history() : invalid parameter", 0);
        return;
    }
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    const PERSON_RECORD_MANAGER *manager = get_person_record_manager();
    const HISTORY_FILE_DESC *history = manager ? manager->get_history() : nullptr;
    // The descriptor is null until a game is set up, and the manager itself may not exist yet; in
    // both cases the line is dropped.
    if (!actual || !history)
        return;
    // The first line gives him his chain slot, which then travels with his record.
    int32_t slot = actual->get_person_record_id();
    // The slot must be stored after the append, which may have just assigned it. Storing it
    // earlier would keep the old value, and the person's next line would not join this one.
    history->append_record(slot, record, nullptr);
    actual->set_person_record_id(slot);
}
