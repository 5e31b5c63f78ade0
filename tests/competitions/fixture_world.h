// A small world for the fixture tests: two running competitions, four club sides
// without clubs, three stage names (the lead-in "Group Stage" among them) and two grounds.
#pragma once

#include "comp_fixture.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

// Two competitions, four teams, three stage names and two grounds.
struct FIXTURE_WORLD
{
    DATABASE database;
    TEST_COMP *comps[2];
    TEAM *teams[4];
    STAGE_NAME *stage_names[3];
    STADIUM *grounds[2];

    FIXTURE_WORLD()
    {
        const char *comp_names[] = {"Valdora League", "Brisk Cup"};
        for (int i = 0; i < 2; ++i) {
            comps[i] = new TEST_COMP(100 + i);
            comps[i]->set_long_name(comp_names[i]);
            comps[i]->set_short_name(comp_names[i]);
            database.get_table(table_ids::competitions)->add_record(comps[i]);
        }
        for (TEAM *&team : teams) {
            team = new TEAM;
            database.get_table(table_ids::teams)->add_record(team);
        }
        const struct { const char *text; int32_t id; } names[] = {{"Group Stage", 137}, {"Group A", 40}, {"Second Leg", 60}};
        for (int i = 0; i < 3; ++i) {
            stage_names[i] = new STAGE_NAME(names[i].text, names[i].id);
            database.get_table(table_ids::stage_names)->add_record(stage_names[i]);
        }
        for (STADIUM *&ground : grounds) {
            ground = new STADIUM;
            database.get_table(table_ids::stadiums)->add_record(ground);
        }
    }
};

