// The small invented world of the person record tests: the world fixture's clubs and
// persons, two more staff members and a player who is no actual person, the person
// record process with its history pair in the temporary folder, and a game date.
#pragma once

#include "../../database/world_fixture.h"
#include "../../foundation/file_fixture.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_person.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_history.h"
#include "managers/awards/person_record_manager.h"
#include "managers/awards/staff_records.h"
#include "report_capture.h"

#include <memory>
#include <vector>

class PERSON_RECORDS_WORLD : public FILE_FIXTURE
{
protected:
    // Persons 0 a player, 1, 3 and 4 staff members, 2 an official, 5 a virtual player.
    static constexpr int32_t player = 0;
    static constexpr int32_t virtual_player = 5;

    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        int32_t unique_id = 200;
        for (const int8_t kind :
             {person_kinds::actual_non_player, person_kinds::actual_non_player, person_kinds::virtual_player})
            world_fixture::put(database, table_ids::persons, create_person(kind), ++unique_id);
        set_date(100, 2003);
        manager.setup_new_game();
    }

    void TearDown() override
    {
        manager.clear();
        FILE_FIXTURE::TearDown();
    }

    void set_date(int16_t day_of_year, uint16_t year)
    {
        QV_DATE date;
        date.assign_short_date(QV_SHORT_DATE(day_of_year, year));
        database.set_current_date(date);
    }

    PERSON *person(int32_t index) const
    {
        return world_fixture::record_at<PERSON>(database, table_ids::persons, index);
    }
    ACTUAL_NON_PLAYER *staff(int32_t index) const { return PERSON::as_actual_non_player(person(index)); }
    TEAM *team(int32_t index) const
    {
        return world_fixture::record_at<TEAM>(database, table_ids::teams, index);
    }

    // The person's history lines, in chain order; empty when he has none.
    std::vector<PERSON_HISTORY> history_of(int32_t index) const
    {
        std::vector<PERSON_HISTORY> lines;
        const ACTUAL_PERSON *actual = PERSON::as_actual_person(person(index));
        std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> list(actual ? actual->get_history_list()
                                                                          : nullptr);
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            lines.push_back(*list->get(i));
        return lines;
    }

    DATABASE database;
    PERSON_RECORD_MANAGER manager;
};
