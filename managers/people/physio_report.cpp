/*
 * Turns a physio's findings on a player, held as flag bits, into a headline and a body text, and
 * carries the report through a data stream. The setup names the two persons and marks the report
 * valid only when both are there. Writing and reading go through the same fields in the same
 * order, so a change to one needs the same change in the other. The text is chosen from the flags
 * alone, and building it changes nothing in the report.
 */
#include "managers/people/physio_report.h"

#include "database/database.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

constexpr uint8_t person_index_kind = 0;
constexpr int8_t link_variant = 0;

// Number 1 is the player here, but the physio in the body texts below, where 2 and 3 both stand
// for the player.
constexpr const char *headline = "Physio report on <%person#1>";
constexpr const char *no_contact = "<%person#1> indicates that he has not had enough contact with <%person#2> to be "
                                   "able to make a judgement as to his general fitness.";
constexpr const char *prone_athlete = "In his report, physio <%person#1> indicates that he believes <%person#2> to be "
                                      "a fine athlete who is unfortunately rather prone to injuries.";
constexpr const char *prone_unfit = "In his report, physio <%person#1> states his belief that <%person#2>{s} "
                                    "difficulty in sustaining his fitness leaves him somewhat prone to injuries.";
constexpr const char *prone = "In his report, physio <%person#1> has indicated that he believes <%person#2> is "
                              "somewhat prone to injury.";
constexpr const char *robust = "In his report, physio <%person#1> has indicated that he believes <%person#2> will "
                               "rarely succumb to injury.";
constexpr const char *no_concerns = "<%person#1> has indicated in his report that he has no immediate concerns "
                                    "regarding <%person#2>{s} fitness.";
constexpr const char *professional_approach = "He also mentions that <%person#3>{s} professional approach to his "
                                              "health should help minimise injuries in the future.";
constexpr const char *lax_approach = "He believes that this injury problem is not helped by <%person#3>{s} lax "
                                     "approach to his health and diet.";

} // namespace

void PHYSIO_REPORT::setup(PERSON *new_physio, PERSON *new_player)
{
    physio = new_physio;
    player = new_player;
    has_player = player ? 1 : 0;
    injury = nullptr;
    // The day counts become -1, where a newly made report holds 0. The age class and the flags are
    // not touched.
    days_left = -1;
    days_total = -1;
    valid = physio && player ? 1 : 0;
}

bool PHYSIO_REPORT::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The chain stops at the first step that fails, so a false result can leave part of a report
    // in the stream. Without a database nothing is written.
    return database && stream.write_char(valid) && stream.write_char(has_player) && stream.write_char(age_class) &&
           stream.write_unsigned_long(flags) && stream.write_char(reserved) && stream.write_long(days_left) &&
           stream.write_long(days_total) && database->write_person_reference(physio, stream, person_index_kind) &&
           database->write_person_reference(player, stream, person_index_kind) &&
           DATABASE::write_record_reference_16(injury, stream);
}

bool PHYSIO_REPORT::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Cleared before the first read, so that an early failure leaves no person or injury of an
    // earlier report behind. The plain fields keep whatever was read up to the failure.
    physio = nullptr;
    player = nullptr;
    injury = nullptr;
    return database && stream.read_char(valid) && stream.read_char(has_player) && stream.read_char(age_class) &&
           stream.read_unsigned_long(flags) && stream.read_char(reserved) && stream.read_long(days_left) &&
           stream.read_long(days_total) && database->read_person_reference(physio, stream) &&
           database->read_person_reference(player, stream) && database->read_injury_reference(injury, stream) &&
           // None stays none; anyone else must still be a staff member and a player.
           (!physio || PERSON::as_actual_non_player(physio)) && (!player || PERSON::as_actual_player(player));
}

bool PHYSIO_REPORT::get_text(RAW_STRING &output, int32_t variant) const
{
    if (variant == 0) {
        output.translate(headline, 0);
        if (player)
            output.insert_client(1, player, link_variant);
        return true;
    }
    // For a variant other than 0 and 1 the output is left untouched.
    if (variant != 1)
        return false;
    const bool is_prone = (flags & injury_prone) != 0;
    const bool no_judgement = (flags & too_little_contact) != 0;
    // The order of the tests decides between flags set together: too little contact hides every
    // other finding, and fine athlete goes before poor fitness. Flags 0x22 give the prone athlete
    // text, 0x42 the unfit one, and 0x32 only the lack of contact. No bit for no concerns is
    // tested, as that text is what remains.
    const char *key = no_concerns;
    if (no_judgement)
        key = no_contact;
    else if (is_prone && (flags & fine_athlete))
        key = prone_athlete;
    else if (is_prone && (flags & poor_fitness))
        key = prone_unfit;
    else if (is_prone)
        key = prone;
    else if (flags & rarely_injured)
        key = robust;
    output.translate(key, 0);
    // Professionalism is mentioned only for a player not called prone, a lax approach only for one
    // who is: 0x408 adds the first paragraph, 0x802 the second, 0x402 none.
    const char *second = nullptr;
    if (!no_judgement && !is_prone && (flags & professional))
        second = professional_approach;
    else if (is_prone && !no_judgement && (flags & lax))
        second = lax_approach;
    // The paragraph has to join the output before the persons are inserted below, because its own
    // placeholder, number 3, is filled there.
    if (second) {
        RAW_STRING paragraph;
        paragraph.translate(second, 0);
        output.append_text("\n\n");
        output.append(paragraph);
    }
    if (physio)
        output.insert_client(1, physio, link_variant);
    if (player) {
        output.insert_client(2, player, link_variant);
        output.insert_client(3, player, link_variant);
    }
    return true;
}
