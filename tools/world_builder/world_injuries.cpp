// The world's injury catalogue: a handful of illnesses, one or more injuries of every body
// area, and the special treatments and absences. The news of an injury words the
// illnesses (ids 1 to 4) and the absences (78 to 83) by their ids, so those ids are fixed;
// the others take any free id.
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "tools/world_builder/world_build_state.h"

namespace {

struct INJURY_ROW
{
    int32_t id;
    const char *name;
    const char *description;
    int8_t area;
    uint8_t rarity;
    int16_t base_days;
    int16_t extra_days;
    int8_t light_training_percent;
    uint8_t can_recur;
};

const INJURY_ROW injury_rows[] = {
    {1, "Cold", "A heavy cold", injury_types::internal, 20, 2, 4, 50, 0},
    {2, "Flu", "A bout of flu", injury_types::internal, 40, 5, 7, 60, 0},
    {3, "Virus", "A stomach virus", injury_types::internal, 60, 3, 6, 50, 0},
    {4, "Food Poisoning", "Food poisoning", injury_types::internal, 120, 2, 5, 50, 0},
    {10, "Bruised Foot", "A bruised foot", 1, 30, 3, 7, 50, 0},
    {11, "Broken Toe", "A broken toe", 1, 90, 14, 14, 60, 0},
    {12, "Shin Splints", "Shin splints", 2, 50, 7, 14, 50, 1},
    {13, "Twisted Knee", "A twisted knee", 3, 40, 7, 14, 60, 1},
    {14, "Torn Knee Ligaments", "Torn knee ligaments", 3, 200, 120, 90, 70, 1},
    {15, "Thigh Strain", "A thigh strain", 4, 25, 7, 14, 50, 1},
    {16, "Groin Strain", "A groin strain", 5, 30, 10, 14, 50, 1},
    {17, "Cracked Ribs", "Cracked ribs", 6, 90, 21, 14, 60, 0},
    {18, "Broken Finger", "A broken finger", 7, 80, 14, 10, 40, 0},
    {19, "Broken Arm", "A broken arm", 8, 150, 42, 21, 50, 0},
    {20, "Dislocated Shoulder", "A dislocated shoulder", 9, 120, 28, 21, 60, 1},
    {21, "Neck Strain", "A neck strain", 10, 70, 5, 10, 50, 0},
    {22, "Concussion", "Concussion", 11, 80, 7, 7, 70, 0},
    {78, "Faith Healing", "A course of faith healing", injury_types::rehabilitation, 255, 14, 14, 50, 0},
    {79, "Initial Physiotherapy", "An initial physiotherapy course", injury_types::rehabilitation, 255, 21, 14, 50, 0},
    {80, "Surgery", "Surgery followed by physiotherapy", injury_types::rehabilitation, 255, 60, 30, 60, 0},
    {81, "Radiotherapy", "A course of radiotherapy", injury_types::rehabilitation, 255, 90, 30, 60, 0},
    {82, "Holiday", "A holiday", injury_types::rehabilitation, 255, 7, 7, 100, 0},
    {83, "Unfit", "Declared unfit", injury_types::rehabilitation, 255, 14, 14, 50, 0},
};

} // namespace

bool WORLD_BUILD_STATE::build_injuries()
{
    for (const INJURY_ROW &row : injury_rows) {
        INJURY *injury = new INJURY;
        injury->name = row.name;
        injury->description = row.description;
        injury->type = row.area;
        injury->rarity = row.rarity;
        injury->base_days = row.base_days;
        injury->extra_days = row.extra_days;
        injury->light_training_percent = row.light_training_percent;
        injury->can_recur = row.can_recur;
        if (!file(table_ids::injuries, injury, row.id))
            return false;
    }
    return true;
}
