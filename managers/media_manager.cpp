#include "managers/media_manager.h"

#include "competitions/fixture_name.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"

#include <algorithm>

namespace {

// A player's complaint story, and the memory that keeps the press on it.
constexpr uint8_t complaint_story_kind = 39;
constexpr uint8_t complaint_memory_kind = 85;
constexpr int8_t complaint_memory_passes = 30;

// The complaint stories that leave no memory.
bool leaves_memory(uint8_t sub_kind)
{
    return sub_kind != 26 && sub_kind != 27 && sub_kind != 29 && sub_kind != 31 && sub_kind != 36;
}

} // namespace

MEDIA_MANAGER *get_media_manager()
{
    return dynamic_cast<MEDIA_MANAGER *>(PROCESS_TABLE::find_process(process_ids::media_manager));
}

void MEDIA_MANAGER::add_person_relationship(PERSON *person, TEAM_BASE *team, uint8_t kind, uint8_t sub_kind,
                                            uint8_t value)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    // Whether he was already in the news is judged before the new entry.
    const RELATIONSHIP_LIST *list = actual->get_relationships();
    const bool first_complaint = !list || !list->find_kind(complaint_story_kind);

    RELATIONSHIP entry;
    entry.kind = kind;
    entry.target_type = relationship_targets::team;
    entry.level = static_cast<int8_t>(sub_kind);
    entry.extra = value;
    entry.set_target(team);
    actual->add_relationship(entry);

    if (kind == complaint_story_kind && leaves_memory(sub_kind) && first_complaint) {
        RELATIONSHIP memory;
        memory.kind = complaint_memory_kind;
        memory.level = complaint_memory_passes;
        actual->add_relationship(memory);
    }
}

void MEDIA_MANAGER::remove_person_relationship(PERSON *person, int32_t index)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (actual && index >= 0 && index < actual->get_relationship_count())
        actual->remove_relationship(index);
}

int32_t MEDIA_MANAGER::raise_grievance(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return 0;
    constexpr int32_t full = 100;
    RELATIONSHIP *entry = nullptr;
    for (int32_t i = 0; i < actual->get_relationship_count() && !entry; ++i) {
        RELATIONSHIP *candidate = actual->get_relationship(i);
        if (candidate && candidate->kind == kind)
            entry = candidate;
    }
    int32_t value = std::clamp(amount, 0, full);
    if (entry) {
        value = std::clamp(entry->level + amount, 0, full);
        entry->level = static_cast<int8_t>(value);
    } else {
        RELATIONSHIP made;
        made.kind = kind;
        made.level = static_cast<int8_t>(value);
        if (!actual->add_relationship(made))
            return 0;
    }
    if (contract)
        contract->happiness = static_cast<int8_t>(std::clamp(contract->happiness - amount / 2, -100, 100));
    return value;
}

void MEDIA_MANAGER::describe_speaker(uint8_t source_kind, PERSON *person, TEAM_BASE *team, MEDIA_SOURCE *source,
                                     RAW_STRING &output)
{
    // One phrase per source kind: nobody, the rival, the two former figures, the pundit,
    // the media source, and the favoured and disliked managers, who read as the rival.
    const char *const phrases[] = {"a local newspaper",
                                   "<%team#1> manager <%person#1>",
                                   "former player <%person#1>",
                                   "former manager <%person#1>",
                                   "media pundit <%person#1>",
                                   "<%media_source#1>",
                                   "<%team#1> manager <%person#1>",
                                   "<%team#1> manager <%person#1>"};
    output.translate(source_kind < 8 ? phrases[source_kind] : phrases[0], 0);
    constexpr int8_t link_variant = 0;
    if (person)
        output.insert_client(1, person, link_variant);
    if (team)
        output.insert_client(1, team, link_variant);
    if (source)
        output.insert_client(1, source, link_variant);
}

void MEDIA_MANAGER::get_poll_text(int8_t percentage, PERSON *player, RAW_STRING &output, bool own_decision)
{
    const char *text;
    if (percentage >= 95)
        text = "An overwhelming <%number#1> percent of fans back <%person#1-surname>{s} bid for first team "
               "football.";
    else if (percentage >= 76)
        text = own_decision ? "The vast majority of the fans disagree with your decision to leave "
                              "<%person#1-surname> out of the first team."
                            : "The vast majority of the fans disagree with the managers decision to leave "
                              "<%person#1-surname> out of the first team.";
    else if (percentage >= 61)
        text = "<%person#1-surname> received good backing from the fans with <%number#1> percent wanting him "
               "to play in the first team.";
    else if (percentage >= 51)
        text = "Just over half of the fans polled think <%person#1-surname> should be part of the first "
               "team.";
    else if (percentage >= 41)
        text = "Just under half of the fans polled think <%person#1-surname> should be part of the first "
               "team.";
    else if (percentage >= 26)
        text = "<%person#1-surname>{s} bid for first team football received some support from the fans polled "
               "but not enough to add any serious pressure onto the management.";
    else if (percentage >= 11)
        text = "<%person#1-surname>{s} bid for first team football received only a <%number#1> percent "
               "backing from the fans.";
    else if (percentage >= 2)
        text = "Only <%number#1> percent of fans feel <%person#1-surname> deserves a first team spot.";
    else
        text = "Remarkably not one single fan wanted <%person#1-surname> in the first team.";
    output.translate(text, 0);
    if (player)
        output.insert_client(1, player, 0);
    output.insert_number(1, percentage);
}

void MEDIA_MANAGER::get_scoreline_text(TEAM_BASE *team1, TEAM_BASE *team2, int8_t goals1, int8_t goals2,
                                       const FIXTURE_NAME *fixture_name, RAW_STRING &output)
{
    RAW_STRING name;
    if (fixture_name)
        fixture_name->get_text(name, "");
    const bool named = !name.is_empty();
    const char *text;
    if (goals1 > goals2)
        text = named ? "<%team#1-short>{s} <%number#1> - <%number#2> <%fixture_name#1> win over <%team#2-short>"
                     : "<%team#1-short>{s} <%number#1> - <%number#2> win over <%team#2-short>";
    else if (goals1 < goals2)
        text = named ? "<%team#1-short>{s} <%number#2> - <%number#1> <%fixture_name#1> defeat at the hands of "
                       "<%team#2-short>"
                     : "<%team#1-short>{s} <%number#2> - <%number#1> defeat at the hands of <%team#2-short>";
    else
        text = named ? "<%team#1-short>{s} <%number#1> - <%number#2> <%fixture_name#1> draw against <%team#2-short>"
                     : "<%team#1-short>{s} <%number#1> - <%number#2> draw against <%team#2-short>";
    output.translate(text, 0);
    constexpr int8_t link_variant = 0;
    if (team1)
        output.insert_client(1, team1, link_variant);
    if (team2)
        output.insert_client(2, team2, link_variant);
    output.insert_number(1, goals1);
    output.insert_number(2, goals2);
    if (named)
        output.insert_client(1, fixture_name);
}
