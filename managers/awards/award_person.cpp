/*
 * Writes award records to a stream and reads them back, and fills a candidate's record from a
 * living person. People, names, teams and awards travel as table references, so reading needs the
 * database to turn them back into pointers. Shared helpers handle the person and names for both
 * directions, and the full record adds its own fields after them. Fields carry no tags, so each
 * reader must follow its writer's order and widths exactly.
 */
#include "managers/awards/award_person.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "foundation/array.h"
#include "managers/awards/history_file_desc.h"

namespace {

// The team goes by its index, as in every file of the saved game.
constexpr uint8_t team_by_index = 0;

// The person table's index as the award records keep it.
bool read_person_index(DATA_STREAM &stream, PERSON *&person)
{
    DATABASE *database = get_database();
    int32_t index = -1;
    // A failure here leaves the caller's pointer as it was; past this point it is cleared first,
    // so both "none" and a person beyond the table come back as null.
    if (!database || !stream.read_long(index))
        return false;
    person = nullptr;
    if (index == -1)
        return true;
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    // With 500 persons in the table, index 499 is looked up, 500 yields null but still succeeds,
    // and -2 fails the read.
    if (index < 0 || !persons)
        return false;
    // A person who has left the world since the file was written is no reason to refuse
    // the rest of it.
    if (index >= persons->get_count())
        report_array_out_of_bounds();
    else
        person = dynamic_cast<PERSON *>(persons->get_record(index));
    return true;
}

} // namespace

bool pack_award_names(DATA_STREAM &stream, const PERSON *person, const PERSON_NAME *first_name,
                      const PERSON_NAME *second_name, const PERSON_NAME *common_name, const TEAM_BASE *team)
{
    // The chain stops at the first failed write, so a false result can leave part of a record in
    // the stream.
    return DATABASE::write_record_reference_32(person, stream) &&
           DATABASE::write_record_reference_32(first_name, stream) &&
           DATABASE::write_record_reference_32(second_name, stream) &&
           DATABASE::write_record_reference_32(common_name, stream) &&
           DATABASE::write_team_reference(team, stream, team_by_index, false);
}

bool unpack_award_names(DATA_STREAM &stream, PERSON *&person, PERSON_NAME *&first_name,
                        PERSON_NAME *&second_name, PERSON_NAME *&common_name, TEAM_BASE *&team)
{
    DATABASE *database = get_database();
    // Pointers are filled one by one, so after a false result the earlier ones may already hold
    // new values.
    return database && read_person_index(stream, person) &&
           database->read_first_name_reference(first_name, stream) &&
           database->read_second_name_reference(second_name, stream) &&
           database->read_common_name_reference(common_name, stream) &&
           database->read_team_reference(team, stream);
}

bool pack_award_person_reference(DATA_STREAM &stream, const PERSON *person)
{
    return DATABASE::write_record_reference_32(person, stream) && stream.write_char(0);
}

bool unpack_award_person_reference(DATA_STREAM &stream, PERSON *&person)
{
    uint8_t reference_kind = 0;
    // The index is stored before the kind byte, so the person may already be replaced when the
    // kind is refused.
    return read_person_index(stream, person) && stream.read_char(reference_kind) && reference_kind == 0;
}

void AWARD_PERSON::set_person(PERSON *new_person)
{
    if (!new_person)
        return;
    person = new_person;
    first_name = new_person->get_first_name(nullptr);
    second_name = new_person->get_second_name(nullptr);
    common_name = new_person->get_common_name(nullptr);
    team = new_person->get_club_team();
    // Reset first, so that a record used again for someone without a team or squad number does not
    // keep the previous person's.
    contract_number = 0;
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(new_person);
    if (player && team)
        contract_number = player->get_squad_number_for(team, false);
    age = static_cast<int8_t>(new_person->get_age(nullptr));
}

bool AWARD_PERSON::pack(DATA_STREAM &stream) const
{
    // The size adds up as 16 bytes for person and names, 5 for the team, 2 for the award, 1 each
    // for number and age, 18 for the nine sums and 8 reserved: 51.
    return pack_award_names(stream, person, first_name, second_name, common_name, team) &&
           DATABASE::write_record_reference_16(award, stream) && stream.write_char(contract_number) &&
           stream.write_char(static_cast<uint8_t>(age)) && stream.write_short(nation_points) &&
           stream.write_short(continent_points) && stream.write_short(competition_points) &&
           stream.write_short(rating_total) && stream.write_short(matches) &&
           stream.write_short(first_statistic_sum) && stream.write_short(second_statistic_sum) &&
           stream.write_short(third_statistic_sum) && stream.write_short(votes) && stream.write_double(0.0);
}

bool AWARD_PERSON::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Read and dropped; skipping it would leave the stream 8 bytes short of the next record.
    double reserved = 0;
    return database && unpack_award_names(stream, person, first_name, second_name, common_name, team) &&
           database->read_award_reference(award, stream) && stream.read_char(contract_number) &&
           stream.read_char(age) && stream.read_short(nation_points) && stream.read_short(continent_points) &&
           stream.read_short(competition_points) && stream.read_short(rating_total) &&
           stream.read_short(matches) && stream.read_short(first_statistic_sum) &&
           stream.read_short(second_statistic_sum) && stream.read_short(third_statistic_sum) &&
           stream.read_short(votes) && stream.read_double(reserved);
}

int32_t AWARD_PERSON::get_size()
{
    static int32_t size = -1;
    // A blank record serves for measuring, since null references take as many bytes as real ones.
    return HISTORY_FILE_DESC::measure_record_size(AWARD_PERSON(), size);
}
