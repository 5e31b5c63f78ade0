/*
 * Reads and writes injury kinds and turns a kind, with a person, a cause and a number of days,
 * into translated sentences. The type field drives the wording: it indexes the text tables, except
 * that rehabilitation picks its text by unique id instead. The sentences are templates with
 * numbered slots, so a builder first translates a template and then fills its slots. Loading takes
 * the fields in the order saving writes them, and the language entries, which carry only texts,
 * replace the texts of records already in the injuries table.
 */
#include "database/persons/injury.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <iterator>

namespace {

// Indexed by the type itself, so the order is fixed: 0 is the internal injury and 12 the
// rehabilitation.
constexpr const char *type_names[] = {
    "Internal injury", "Foot injury",       "Shin injury",    "Knee injury", "Thigh injury",
    "Groin injury",    "Upper body injury", "Hand injury",    "Arm injury",  "Shoulder injury",
    "Neck injury",     "Head injury",       "Rehabilitation",
};

// Indexed by type as well, but it stops at 11. Its size is the bound get_treatment_text tests, so
// a row added for type 12 would take the rehabilitation kinds away from their choice by unique id.
constexpr const char *treatment_sentences[] = {
    "<%person#1> is currently receiving treatment for an internal injury.",
    "<%person#1> is currently receiving treatment for a foot injury.",
    "<%person#1> is currently receiving treatment for a shin injury.",
    "<%person#1> is currently receiving treatment for a knee injury.",
    "<%person#1> is currently receiving treatment for a thigh injury.",
    "<%person#1> is currently receiving treatment for a groin injury.",
    "<%person#1> is currently receiving treatment for an upper body injury.",
    "<%person#1> is currently receiving treatment for a hand injury.",
    "<%person#1> is currently receiving treatment for an arm injury.",
    "<%person#1> is currently receiving treatment for a shoulder injury.",
    "<%person#1> is currently receiving treatment for a neck injury.",
    "<%person#1> is currently receiving treatment for a head injury.",
};

// The rehabilitation kinds by unique id, first id 78.
constexpr int32_t first_rehabilitation_id = 78;
// Entry 0 belongs to id 78 and the last to id 82.
constexpr const char *rehabilitation_sentences[] = {
    "<%person#1> is currently receiving treatment from a faith healer.",
    "<%person#1> is currently attending physiotherapy.",
    "<%person#1> is currently recuperating from surgery.",
    "<%person#1> is currently attending chemotherapy sessions.",
    "<%person#1> is currently resting while on holiday.",
};
// One entry longer than the sentences above: id 83 has an absence line, which is worded from the
// record's description, but no treatment sentence of its own.
constexpr const char *rehabilitation_absences[] = {
    "Out for about <%string#1> visiting a faith healer.",
    "Out for about <%string#1> attending physiotherapy.",
    "Out for about <%string#1> recuperating from surgery.",
    "Out for about <%string#1> attending sessions of chemotherapy.",
    "On a holiday for about <%string#1>.",
    "Out for about <%string#1> after being <%string#2>.",
};

// The count must be that of the table passed, since the two tables differ in length. Id 80 gives
// position 2; id 77 gives -1 and so null. Id 83 gives position 5, which is null for the five
// sentences but the last of the six absences. Callers must handle the null.
const char *rehabilitation_text(const char *const *texts, int32_t count, int32_t unique_id)
{
    const int32_t position = unique_id - first_rehabilitation_id;
    return position >= 0 && position < count ? texts[position] : nullptr;
}

// The type is tested before the cause: internal and rehabilitation kinds get their line whatever
// the cause, and only the other types are worded by it. Null means there are no words for the
// case.
const char *absence_template(const INJURY &injury, uint8_t cause, int32_t first_goals, int32_t second_goals)
{
    if (injury.type == injury_types::internal)
        return "Out for about <%string#1> with <%string#2>.";
    if (injury.type == injury_types::rehabilitation)
        return rehabilitation_text(rehabilitation_absences, int32_t(std::size(rehabilitation_absences)),
                                   injury.get_unique_id());
    switch (cause) {
    case injury_causes::match:
        // The score is read from the first team's side: 2-1 is its win, 1-2 its defeat, and equal
        // goals fall through to the draw.
        if (first_goals > second_goals)
            return "Out for about <%string#1> with a <%string#2>. Injured during <%team#1-short>{s} "
                   "<%number#1>-<%number#2> win over <%team#2-short> on <%date#1>.";
        if (first_goals < second_goals)
            return "Out for about <%string#1> with a <%string#2>. Injured during <%team#1-short>{s} "
                   "<%number#1>-<%number#2> defeat by <%team#2-short> on <%date#1>.";
        return "Out for about <%string#1> with a <%string#2>. Injured during <%team#1-short>{s} "
               "<%number#1>-<%number#2> draw against <%team#2-short> on <%date#1>.";
    case injury_causes::training:
        return "Out for about <%string#1> with a <%string#2>. Injured in training on <%date#1>.";
    case injury_causes::none:
    case 3:
        return "Out for about <%string#1> with a <%string#2>. Injured on <%date#1>.";
    default:
        return nullptr;
    }
}

} // namespace

// The reads must keep the order in which save writes: name, its code, type, description, its code,
// then the host's figures. A failed read returns at once and leaves the fields read so far
// changed.
bool INJURY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    if (!name.unpack(stream) || !stream.read_char(name_grammar_code) || !stream.read_char(type))
        return false;
    // Cleared before the version test, so a record loaded from an older layout ends with an empty
    // description instead of keeping a previous one.
    description.clear();
    description_grammar_code = 0;
    if (database.get_layout_version() >= description_version &&
        (!description.unpack(stream) || !stream.read_char(description_grammar_code)))
        return false;
    // Zeroed first because without the host flag nothing is read for them. The flag must match the
    // one used in saving, or the reads that follow start at the wrong place.
    rarity = 0;
    base_days = 0;
    extra_days = 0;
    light_training_percent = 0;
    can_recur = 0;
    occasion = 0;
    if (host && (!stream.read_char(rarity) || !stream.read_short(base_days) ||
                 !stream.read_short(extra_days) || !stream.read_char(light_training_percent) ||
                 !stream.read_char(can_recur) || !stream.read_char(occasion)))
        return false;
    // The injuries table is named here outright; the table_id passed in is not used.
    return load_and_file(stream, database, table_ids::injuries, index, host);
}

// The type code goes out first, yet load begins at the name. The description is written without a
// version test, so this output suits only a reader whose layout version is at least 47.
bool INJURY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !name.pack(stream) || !stream.write_char(name_grammar_code) ||
        !stream.write_char(uint8_t(type)) || !description.pack(stream) ||
        !stream.write_char(description_grammar_code))
        return false;
    if (host && (!stream.write_char(rarity) || !stream.write_short(base_days) ||
                 !stream.write_short(extra_days) || !stream.write_char(uint8_t(light_training_percent)) ||
                 !stream.write_char(can_recur) || !stream.write_char(occasion)))
        return false;
    return DATABASE_RECORD::save(stream, false, host);
}

uint8_t INJURY::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return name_grammar_code;
}

// The entry is read whole into locals before any record is touched, so one that breaks off halfway
// leaves the injury with its old texts.
bool INJURY::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    RAW_STRING read_name;
    RAW_STRING read_description;
    uint8_t read_name_code = 0;
    uint8_t read_description_code = 0;
    if (!stream.read_long(unique_id) || !read_name.unpack(stream) || !stream.read_char(read_name_code) ||
        !read_description.unpack(stream) || !stream.read_char(read_description_code))
        return false;
    const DATABASE_TABLE *table = database.get_table(table_ids::injuries);
    INJURY *injury = table ? dynamic_cast<INJURY *>(table->find_by_id(unique_id)) : nullptr;
    // An unknown id is still a success: its fields have been consumed, so the stream stands at the
    // next entry.
    if (injury) {
        injury->name = read_name;
        injury->name_grammar_code = read_name_code;
        injury->description = read_description;
        injury->description_grammar_code = read_description_code;
    }
    return true;
}

// Two texts are built apart and joined at the end: what the person is undergoing, then the
// estimate of his return.
void INJURY::get_treatment_text(const PERSON *person, RAW_STRING &output, int32_t days_left) const
{
    const char *sentence = "<%person#1> is currently not in training. He came in with a note from his Mum "
                           "excusing him from any physical exertion today.";
    // Covers types 0 to 11. Type 12 goes on to the choice by unique id, and a type outside both
    // keeps the note from his Mum.
    if (type >= 0 && type < int8_t(std::size(treatment_sentences)))
        sentence = treatment_sentences[type];
    else if (type == injury_types::rehabilitation) {
        const char *by_id = rehabilitation_text(
            rehabilitation_sentences, int32_t(std::size(rehabilitation_sentences)), get_unique_id());
        sentence = by_id ? by_id : "<%person#1> is currently recovering from injury.";
    }
    output.translate(sentence, 0);
    if (person)
        output.insert_client(1, person);

    // Whole weeks, rounded down, plus one, so even 0 days counts as one week. 6 days give 1
    // (around a week), 7 give 2 and 20 give 3 (a number of weeks). 21 give 4 and 48 give 7, both
    // around a month because 7 / 4 is 1. 49 give 8, which is at least 2 months.
    const int32_t weeks = days_left / 7 + 1;
    RAW_STRING fitness;
    if (weeks <= 1) {
        fitness.translate("He will be fully fit in around a week.", 0);
    } else if (weeks <= 3) {
        fitness.translate("He is not expected to be fully fit for <%number#1> weeks", 0);
        fitness.insert_number(1, weeks);
    } else if (weeks / 4 <= 1) {
        fitness.translate("He is not expected to be fully fit for around a month.", 0);
    } else {
        fitness.translate("He is not expected to be fully fit for at least <%number#1> months.", 0);
        fitness.insert_number(1, weeks / 4);
    }
    output.append(fitness);
}

// The bounds are tested on the full int32_t, so a negative or too large type gets the general word
// and never reaches the table.
void get_injury_type_text(int32_t type, RAW_STRING &output)
{
    output.translate(type >= 0 && type < int32_t(std::size(type_names)) ? type_names[type] : "Injury", 0);
}

// The cause chooses the template in absence_template and again the values filled in below, so a
// new cause needs both places changed.
void get_injury_absence_text(RAW_STRING &output, const INJURY *injury, bool full, uint8_t cause,
                             const QV_SHORT_DATE *injury_date, int32_t days_left, const TEAM_BASE *first_team,
                             const TEAM_BASE *second_team, int32_t first_goals, int32_t second_goals)
{
    output.clear();
    if (!injury)
        return;
    // The duration is worded before the short form branches off, because both forms put it in slot
    // 1.
    RAW_STRING duration;
    QV_SHORT_DATE::get_duration_text(days_left, duration);
    if (!full) {
        output.translate("<%string#1>", 0);
        output.insert_string(1, duration);
        return;
    }
    const char *line = absence_template(*injury, cause, first_goals, second_goals);
    // The output was cleared at the top, so leaving here hands back an empty text and not the
    // caller's old one.
    if (!line)
        return;
    output.translate(line, 0);
    // Lower-cased in a copy, since the record is const and its own description must keep its
    // capitals.
    RAW_STRING description = injury->description;
    description.make_lower(-1);
    output.insert_string(1, duration);
    output.insert_string(2, description);

    // Without a date a default-made one stands in, so the slot is still filled.
    const QV_SHORT_DATE date = injury_date ? *injury_date : QV_SHORT_DATE();
    // The values follow the cause, not the template: an internal injury from a match is given
    // teams, score and date too, though its line has no slots for them. Either team may be null
    // and is then left out.
    if (cause == injury_causes::match) {
        if (first_team)
            output.insert_client(1, first_team);
        if (second_team)
            output.insert_client(2, second_team);
        output.insert_number(1, first_goals);
        output.insert_number(2, second_goals);
        output.insert_client_ref(1, date);
    } else if (injury->type != injury_types::rehabilitation) {
        output.insert_client_ref(1, date);
    }
}

// The id comes first because the reader finds the record by it; a change of order here must be
// made in read_language_entry too.
bool INJURY::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && name.pack(stream) && stream.write_char(name_grammar_code) &&
           description.pack(stream) && stream.write_char(description_grammar_code);
}
