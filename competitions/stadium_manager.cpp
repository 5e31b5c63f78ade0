#include "competitions/stadium_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/side_manager_file.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

namespace {

// A ground that a dated change replaces: its temporary ground from the change's first
// date, the new ground from its second.
STADIUM *get_ground_by_date(STADIUM *ground, const QV_SHORT_DATE &date)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *changes = database ? database->get_table(table_ids::stadium_changes) : nullptr;
    for (int32_t i = 0; ground && changes && i < changes->get_count(); ++i) {
        const auto *change = dynamic_cast<const STADIUM_CHANGE *>(changes->get_record(i));
        if (!change || change->old_stadium.get() != ground)
            continue;
        if (date.get_days_since(change->start_date) < 0)
            return ground;
        if (date.get_days_since(change->end_date) < 0)
            return change->temporary_stadium.get();
        STADIUM *replacement = change->new_stadium.get();
        return replacement ? replacement : ground;
    }
    return ground;
}

STADIUM *get_home_ground(const FIXTURE &fixture)
{
    const auto *home = dynamic_cast<const TEAM *>(fixture.home_team);
    return home ? get_ground_by_date(home->get_stadium(), fixture.date) : nullptr;
}

} // namespace

void STADIUM_MANAGER::choose_fixture_venue(FIXTURE *fixture, uint8_t venue_code)
{
    if (!fixture)
        return;
    fixture->venue = nullptr;
    if (venue_code == venue_codes::competition_choice) {
        if (fixture->competition && fixture->competition->choose_venue(fixture, venue_code))
            return;
        if (venue_code == venue_codes::competition_choice)
            venue_code = venue_codes::home_ground;
    }
    if (venue_code == venue_codes::host_stadium) {
        fixture->venue = fixture->competition ? fixture->competition->get_host_stadium() : nullptr;
        return;
    }
    fixture->venue = get_home_ground(*fixture);
}

bool STADIUM_MANAGER::load(const FOLDER &folder)
{
    return load_header_file(folder, "stadium", ".bwt", 1, "STADIUM_MANAGER::load() - cannot open save file");
}

bool STADIUM_MANAGER::save(const FOLDER &folder) const
{
    return save_header_file(folder, "stadium", ".bwt", 1, "STADIUM_MANAGER::save() - cannot open save file");
}
