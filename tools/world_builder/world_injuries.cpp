// The world's injury catalogue: a handful of illnesses, one or more injuries of every body
// area, and the special treatments and absences. The news of an injury words the
// illnesses (ids 1 to 4) and the absences (78 to 83) by their ids, so those ids are fixed;
// the others take any free id. The table is kept in order of id, and the injury process
// finds the illnesses that spread at places 1 to 3 and the three courses of treatment at
// places 78 to 80: so every id from 0 to 83 is taken, each at the place of its number.
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "tools/world_builder/world_build_state.h"

namespace {

// One line of the catalogue, filled by position from the braces below, so the order of the fields
// is part of the data. Swapping rarity with base_days, or base_days with extra_days, would still
// compile, since the present values fit either type, and would quietly give each injury the wrong
// figures.
struct INJURY_ROW
{
    // The record is filed under this number, not under the row's position in the array; the sixth
    // row, for example, is Bruised Foot with id 10.
    int32_t id;
    const char *name;
    // Worded as a phrase with its article where it needs one ("A broken toe", but "Shin splints"),
    // while name is the bare title.
    const char *description;
    // Either one of the injury_types constants or a plain body-area number. As the rows use them,
    // the numbers rise from the foot (1) through knee (3), thigh (4) and ribs (6) to the head
    // (11).
    int8_t area;
    // Runs from 15 for a dead leg to 255, the most a uint8_t holds; every rehabilitation row has
    // that top value. A larger constant in a row would not compile, as braces refuse a narrowing.
    uint8_t rarity;
    // In days, kept apart from extra_days and copied to the record without being added: torn knee
    // ligaments carry 120 here and 90 there.
    int16_t base_days;
    int16_t extra_days;
    // From 40 for the finger and thumb injuries to 100, which the holiday alone has.
    int8_t light_training_percent;
    // Used as a flag, 0 or 1. The illnesses and the rehabilitation rows all have 0; most strains
    // and ligament injuries have 1.
    uint8_t can_recur;
};

// The rows are not in order of id: 10 to 22 stand between 4 and 5. That does no harm, because each
// row states its own id, but each number from 0 to 83 must appear exactly once. Dropping id 40,
// for instance, would leave 83 records and move Faith Healing from place 78 to 77. A new injury
// therefore goes on at 84, and an unwanted one is better reworded than removed.
const INJURY_ROW injury_rows[] = {
    {0, "Stomach Bug", "A stomach bug", injury_types::internal, 80, 2, 3, 50, 0},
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
    {5, "Tonsillitis", "Tonsillitis", injury_types::internal, 150, 4, 6, 50, 0},
    {6, "Glandular Fever", "Glandular fever", injury_types::internal, 250, 21, 21, 60, 0},
    {7, "Chest Infection", "A chest infection", injury_types::internal, 140, 5, 7, 50, 0},
    {8, "Appendicitis", "Appendicitis", injury_types::internal, 220, 21, 14, 50, 0},
    {9, "Hernia", "A hernia", 5, 160, 28, 14, 60, 1},
    {23, "Sprained Ankle", "A sprained ankle", 1, 25, 7, 10, 50, 1},
    {24, "Achilles Tendinitis", "Achilles tendinitis", 2, 60, 14, 21, 50, 1},
    {25, "Ankle Ligament Damage", "Ankle ligament damage", 1, 90, 28, 21, 60, 1},
    {26, "Broken Ankle", "A broken ankle", 1, 180, 60, 30, 60, 1},
    {27, "Cartilage Damage", "Knee cartilage damage", 3, 120, 35, 28, 60, 1},
    {28, "Torn Cruciate Ligament", "A torn cruciate ligament", 3, 230, 150, 60, 70, 1},
    {29, "Knee Tendinitis", "Knee tendinitis", 3, 80, 10, 14, 50, 1},
    {30, "Hamstring Strain", "A hamstring strain", 4, 20, 7, 14, 50, 1},
    {31, "Torn Hamstring", "A torn hamstring", 4, 70, 21, 21, 60, 1},
    {32, "Ruptured Achilles", "A ruptured Achilles tendon", 2, 240, 120, 60, 70, 1},
    {33, "Dead Leg", "A dead leg", 4, 15, 2, 4, 50, 0},
    {34, "Calf Strain", "A calf strain", 2, 25, 7, 10, 50, 1},
    {35, "Torn Calf Muscle", "A torn calf muscle", 2, 80, 21, 14, 60, 1},
    {36, "Stress Fracture", "A stress fracture of the foot", 1, 130, 35, 21, 60, 1},
    {37, "Broken Leg", "A broken leg", 2, 220, 90, 45, 70, 1},
    {38, "Hip Injury", "A hip injury", 5, 120, 21, 21, 60, 1},
    {39, "Pulled Groin", "A pulled groin", 5, 40, 10, 10, 50, 1},
    {40, "Bruised Ribs", "Bruised ribs", 6, 40, 5, 7, 50, 0},
    {41, "Winded", "A winding", 6, 30, 1, 2, 50, 0},
    {42, "Back Spasms", "Back spasms", 10, 50, 4, 7, 50, 1},
    {43, "Slipped Disc", "A slipped disc", 10, 180, 42, 28, 60, 1},
    {44, "Whiplash", "Whiplash", 10, 120, 7, 10, 50, 0},
    {45, "Fractured Skull", "A fractured skull", 11, 250, 60, 30, 70, 1},
    {46, "Metatarsal Fracture", "A metatarsal fracture", 1, 110, 42, 21, 60, 1},
    {47, "Shoulder Impingement", "A shoulder impingement", 9, 140, 10, 14, 50, 1},
    {48, "Broken Wrist", "A broken wrist", 8, 130, 35, 14, 50, 0},
    {49, "Sprained Wrist", "A sprained wrist", 8, 60, 7, 7, 50, 0},
    {50, "Dislocated Finger", "A dislocated finger", 7, 70, 7, 7, 40, 0},
    {51, "Broken Thumb", "A broken thumb", 7, 90, 21, 10, 40, 0},
    {52, "Elbow Ligament Damage", "Elbow ligament damage", 8, 160, 21, 14, 50, 0},
    {53, "Shoulder Ligament Damage", "Shoulder ligament damage", 9, 150, 35, 21, 60, 1},
    {54, "Broken Collarbone", "A broken collarbone", 9, 170, 42, 21, 60, 0},
    {55, "Stiff Neck", "A stiff neck", 10, 60, 2, 4, 50, 0},
    {56, "Broken Nose", "A broken nose", 11, 90, 7, 10, 50, 0},
    {57, "Gashed Head", "A gashed head", 11, 60, 3, 5, 50, 0},
    {58, "Eye Injury", "An eye injury", 11, 150, 10, 14, 50, 0},
    {59, "Broken Jaw", "A broken jaw", 11, 180, 28, 14, 60, 0},
    {60, "Knee Ligament Strain", "A knee ligament strain", 3, 70, 14, 21, 50, 1},
    {61, "Bruised Knee", "A bruised knee", 3, 25, 3, 7, 50, 0},
    {62, "Thigh Bruise", "A bruised thigh", 4, 25, 3, 5, 50, 0},
    {63, "Torn Thigh Muscle", "A torn thigh muscle", 4, 90, 21, 21, 60, 1},
    {64, "Quadriceps Strain", "A quadriceps strain", 4, 35, 10, 10, 50, 1},
    {65, "Hip Flexor Strain", "A hip flexor strain", 5, 60, 10, 14, 50, 1},
    {66, "Pelvic Strain", "A pelvic strain", 5, 110, 14, 14, 50, 1},
    {67, "Sore Foot", "A sore foot", 1, 30, 2, 4, 50, 0},
    {68, "Blistered Foot", "A blistered foot", 1, 35, 1, 3, 50, 0},
    {69, "Heel Bruise", "A bruised heel", 1, 45, 5, 7, 50, 0},
    {70, "Torn Foot Ligament", "A torn foot ligament", 1, 140, 28, 21, 60, 1},
    {71, "Shin Bruise", "A bruised shin", 2, 25, 2, 5, 50, 0},
    {72, "Broken Shin", "A broken shin bone", 2, 200, 60, 30, 60, 0},
    {73, "Broken Rib", "A broken rib", 6, 120, 28, 14, 60, 0},
    {74, "Torn Chest Muscle", "A torn chest muscle", 6, 130, 21, 14, 50, 1},
    {75, "Lower Back Strain", "A lower back strain", 10, 45, 7, 10, 50, 1},
    {76, "Sore Back", "A sore back", 10, 40, 3, 7, 50, 0},
    {77, "Facial Injury", "A facial injury", 11, 100, 5, 7, 60, 0},
    {78, "Faith Healing", "A course of faith healing", injury_types::rehabilitation, 255, 14, 14, 50, 0},
    {79, "Initial Physiotherapy", "An initial physiotherapy course", injury_types::rehabilitation, 255, 21, 14, 50, 0},
    {80, "Surgery", "Surgery followed by physiotherapy", injury_types::rehabilitation, 255, 60, 30, 60, 0},
    {81, "Radiotherapy", "A course of radiotherapy", injury_types::rehabilitation, 255, 90, 30, 60, 0},
    {82, "Holiday", "A holiday", injury_types::rehabilitation, 255, 7, 7, 100, 0},
    {83, "Unfit", "Declared unfit", injury_types::rehabilitation, 255, 14, 14, 50, 0},
};

} // namespace

// Turns each row into a record and files it under the row's fixed id, where other builders ask
// next_id for a free one; those ids must therefore still be free in the injuries table when this
// runs. Unlike the builders for single nations, it does not test the preset, so the catalogue is
// filed whenever it is called.
bool WORLD_BUILD_STATE::build_injuries()
{
    for (const INJURY_ROW &row : injury_rows) {
        INJURY *injury = new INJURY;
        injury->name = row.name;
        injury->description = row.description;
        // The row's area becomes the record's type, so body areas and the injury_types constants
        // share one range of numbers; a new area needs a number that none of those constants uses.
        injury->type = row.area;
        injury->rarity = row.rarity;
        injury->base_days = row.base_days;
        injury->extra_days = row.extra_days;
        injury->light_training_percent = row.light_training_percent;
        injury->can_recur = row.can_recur;
        // The first row that cannot be filed ends the build with false. The rows before it stay
        // filed, since nothing here takes them back.
        if (!file(table_ids::injuries, injury, row.id))
            return false;
    }
    return true;
}
