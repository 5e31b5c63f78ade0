// The story markers and memories the media keep on persons and clubs, the level entries of
// the morale rules, and the code tables between morale reasons and a contract's reasons.
#include "managers/media_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"

#include <algorithm>

namespace {

constexpr int8_t complaint_memory_passes = 30;
constexpr int32_t full_level = 100;

// The complaint stories that leave no memory.
bool leaves_memory(uint8_t sub_kind)
{
    return sub_kind != 26 && sub_kind != 27 && sub_kind != 29 && sub_kind != 31 && sub_kind != 36;
}

void add_complaint_memory(ACTUAL_PERSON *person)
{
    RELATIONSHIP memory;
    memory.kind = story_marker_kinds::complaint_memory;
    memory.level = complaint_memory_passes;
    person->add_relationship(memory);
}

// One row ties a reason code to a single bit in one of two masks. get_reason_masks and
// get_reason_code read the same rows in opposite directions.
struct REASON_BIT
{
    uint8_t code;
    // 1 or 2: which of the contract's masks holds the bit.
    uint8_t mask;
    // Unique only together with the mask number: 0x2 is code 1 in mask 1 but code 20 in mask 2.
    uint32_t bit;
};

// In the order the bits are tested when masks are turned back into a code.
constexpr REASON_BIT reason_bits[] = {
    {1, 1, 0x2},         {2, 1, 0x1},         {3, 1, 0x4},         {4, 1, 0x10},        {5, 1, 0x40},
    {6, 1, 0x100},       {7, 1, 0x200},       {8, 1, 0x4000},      {9, 1, 0x8000},      {10, 1, 0x10000},
    {11, 1, 0x40000},    {12, 1, 0x100000},   {13, 1, 0x800000},   {14, 1, 0x1000000},  {15, 1, 0x2000000},
    {16, 1, 0x4000000},  {17, 1, 0x10000000}, {18, 1, 0x20000000}, {19, 1, 0x40000000}, {20, 2, 0x2},
    {21, 2, 0x4},        {22, 2, 0x10},       {23, 2, 0x80},       {24, 2, 0x200},      {25, 2, 0x400},
    {28, 2, 0x800},      {30, 2, 0x1000},     {32, 2, 0x2000},     {33, 2, 0x4000},     {34, 2, 0x8000},
    {35, 2, 0x10000},    {41, 1, 0x8},        {42, 1, 0x2000},     {43, 1, 0x80000},    {44, 1, 0x8000000},
    {45, 2, 0x8},        {50, 2, 0x80000},    {51, 1, 0x20},       {52, 1, 0x20000},    {56, 1, 0x80},
    {61, 1, 0x400000},   {66, 2, 0x100},      {71, 1, 0x1000},     {81, 1, 0x400},      {82, 1, 0x800},
    {83, 1, 0x200000},   {84, 1, 0x80000000}, {85, 2, 0x1},        {86, 2, 0x20},       {87, 2, 0x40},
};

// Reaction code n is entry n - 1; the flags are tested in this order too.
constexpr uint32_t reaction_flags[] = {0x80, 0x100, 0x1, 0x4, 0x8, 0x10, 0x20, 0x40};

// Half an amount, rounded toward zero, moves the contract's happiness within -100..100.
void move_happiness(CONTRACT *contract, int32_t change)
{
    // The sum is taken in int, so it can't wrap before the clamp: 90 and 30 give 120, stored as
    // 100. Halving is left to the callers; the change is applied here in full.
    contract->happiness = static_cast<int8_t>(std::clamp(contract->happiness + change, -100, 100));
}

} // namespace

// The sub-kind travels in the entry's level and the value in its extra. The level is a signed
// byte, so a sub-kind above 127 would read back negative.
void MEDIA_MANAGER::add_person_relationship(PERSON *person, TEAM_BASE *team, uint8_t kind, uint8_t sub_kind,
                                            uint8_t value)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    // Whether he was already in the news is judged before the new entry.
    const RELATIONSHIP_LIST *list = actual->get_relationships();
    // A person without a list counts as having no complaint. Taken after add_relationship, this
    // would find the entry just added and no memory would follow.
    const bool first_complaint = !list || !list->find_kind(story_marker_kinds::complaint);

    RELATIONSHIP entry;
    entry.kind = kind;
    entry.target_type = relationship_targets::team;
    entry.level = static_cast<int8_t>(sub_kind);
    entry.extra = value;
    entry.set_target(team);
    actual->add_relationship(entry);

    // If sub-kind 26 came first it left no memory, and a later 30 leaves none either while the 26
    // is still listed.
    if (kind == story_marker_kinds::complaint && leaves_memory(sub_kind) && first_complaint)
        add_complaint_memory(actual);
}

// Unlike the team version, this doesn't ask whether a complaint is already listed, so each
// complaint whose sub-kind leaves a memory adds one.
void MEDIA_MANAGER::add_person_relationship_to_person(PERSON *person, PERSON *other, uint8_t kind, uint8_t sub_kind)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    RELATIONSHIP entry;
    entry.kind = kind;
    entry.target_type = relationship_targets::person;
    entry.level = static_cast<int8_t>(sub_kind);
    entry.set_target(other);
    actual->add_relationship(entry);
    if (kind == story_marker_kinds::complaint && leaves_memory(sub_kind))
        add_complaint_memory(actual);
}

void MEDIA_MANAGER::remove_person_relationship(PERSON *person, int32_t index)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (actual && index >= 0 && index < actual->get_relationship_count())
        actual->remove_relationship(index);
}

bool MEDIA_MANAGER::has_relationship_kind(PERSON *person, uint8_t kind)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    const RELATIONSHIP_LIST *list = actual ? actual->get_relationships() : nullptr;
    return list && list->find_kind(kind);
}

bool MEDIA_MANAGER::has_memory_85(PERSON *person)
{
    return has_relationship_kind(person, story_marker_kinds::complaint_memory);
}

bool MEDIA_MANAGER::has_memory_87(PERSON *person)
{
    return has_relationship_kind(person, story_marker_kinds::shortlist_memory);
}

bool MEDIA_MANAGER::club_has_link_kind(TEAM_BASE *team, uint8_t kind)
{
    TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    // Testing club in the loop condition lets a missing team or owner fall through to false.
    for (int32_t i = 0; club && i < club->get_link_count(); ++i) {
        const RELATIONSHIP *link = club->get_link(i);
        if (link && link->kind == kind)
            return true;
    }
    return false;
}

// Takes the amount off the level and lifts the contract's happiness by half of it. An amount of 10
// on a level of 30 gives 5 more happiness, level 20, and clears reason bit 0x80000 of the second
// mask.
int32_t MEDIA_MANAGER::lower_relationship_level(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual || kind == 0 || amount == 0 || !contract)
        return 0;
    for (int32_t i = 0; i < actual->get_relationship_count(); ++i) {
        RELATIONSHIP *entry = actual->get_relationship(i);
        if (!entry || entry->kind != kind)
            continue;
        // Done before the level is judged, so an entry about to be removed still moves happiness;
        // an amount of 5 gives 2, and 1 gives nothing.
        move_happiness(contract, amount / 2);
        const int32_t level = entry->level - amount;
        if (level < 1) {
            actual->remove_relationship(i);
            return 0;
        }
        // A negative amount pushes the level up; the cap keeps it within a signed byte.
        entry->level = static_cast<int8_t>(std::min(level, 127));
        if (level > 99)
            return 0;
        contract->clear_unhappiness_reasons(0, 0x80000);
    }
    return 0;
}

// Happiness falls by half the amount, and only the first entry of the kind changes. An amount of
// 15 on a level of 90 costs 7 happiness and stops at 100, which is returned.
int32_t MEDIA_MANAGER::raise_relationship_level(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual || kind == 0 || amount == 0 || !contract)
        return 0;
    for (int32_t i = 0; i < actual->get_relationship_count(); ++i) {
        RELATIONSHIP *entry = actual->get_relationship(i);
        if (!entry || entry->kind != kind)
            continue;
        move_happiness(contract, -(amount / 2));
        const int32_t level = std::clamp(entry->level + amount, 0, full_level);
        entry->level = static_cast<int8_t>(level);
        return level;
    }
    // A level is 0-100 whatever the amount; a new entry stores what it answers.
    const int32_t level = std::clamp(amount, 0, full_level);
    // Happiness is left alone when the entry is new, and a false from add_relationship turns the
    // answer into 0.
    RELATIONSHIP made;
    made.kind = kind;
    made.level = static_cast<int8_t>(level);
    return actual->add_relationship(made) ? level : 0;
}

// Both masks are cleared first, so an unknown code leaves them 0. A known one sets one bit in one
// mask, as code 22 sets 0x10 in mask_2.
void MEDIA_MANAGER::get_reason_masks(uint8_t reason_code, uint32_t &mask_1, uint32_t &mask_2)
{
    mask_1 = 0;
    mask_2 = 0;
    for (const REASON_BIT &entry : reason_bits)
        if (entry.code == reason_code) {
            (entry.mask == 1 ? mask_1 : mask_2) = entry.bit;
            return;
        }
}

// Several bits come down to one code, that of the first matching row: mask_1 of 0x3 gives code 1,
// as the 0x2 row stands before the 0x1 row. 0 means no listed bit is set.
uint8_t MEDIA_MANAGER::get_reason_code(uint32_t mask_1, uint32_t mask_2)
{
    for (const REASON_BIT &entry : reason_bits)
        if (((entry.mask == 1 ? mask_1 : mask_2) & entry.bit) != 0)
            return entry.code;
    return 0;
}

// Code 3 gives entry 2, flag 0x1; 0 and codes above 8 give 0 instead of reading outside the table.
uint32_t MEDIA_MANAGER::get_reaction_flags(uint8_t reaction_code)
{
    constexpr int32_t count = sizeof(reaction_flags) / sizeof(reaction_flags[0]);
    return reaction_code >= 1 && reaction_code <= count ? reaction_flags[reaction_code - 1] : 0;
}

// The earliest flag in the table wins, not the lowest: 0x81 gives 1 for 0x80, not 3 for 0x1.
uint8_t MEDIA_MANAGER::get_reaction_code(uint32_t flags)
{
    constexpr int32_t count = sizeof(reaction_flags) / sizeof(reaction_flags[0]);
    for (int32_t i = 0; i < count; ++i)
        if (flags & reaction_flags[i])
            return static_cast<uint8_t>(i + 1);
    return 0;
}

void MEDIA_MANAGER::init_relationship_entry(RELATIONSHIP &entry)
{
    entry = RELATIONSHIP();
    entry.kind = 255;
}
