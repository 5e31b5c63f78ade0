/*
 * These items report changes to a club's ground. The finance side calls setup where there is one,
 * and build_text later picks template rows from the stored fields and puts in names and figures;
 * part 0 is the headline, part 1 the body, and other parts return false. Most bodies are a single
 * row, but that of announced works is put together from up to three paragraphs: what is built, how
 * long it takes and where the club plays meanwhile. Each pair of write_kind_data and
 * read_kind_data must keep the same field order.
 */
#include "news/kinds/stadium_news.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/raw_string.h"
#include "news/kinds/stadium_texts.h"
#include "news/news_references.h"

using namespace stadium_texts;
using news_references::read_club;
using news_references::read_stadium;

namespace {

constexpr int8_t link_variant = 0;

// A null club or stadium is passed over, so callers need not test first. Both use index 1, so a
// text that names two clubs has to be filled piece by piece, as the announced works do.
void fill(RAW_STRING &text, const CLUB *club, const STADIUM *stadium)
{
    if (club)
        text.insert_client(1, club, link_variant);
    if (stadium)
        text.insert_client(1, stadium, link_variant);
}

// The blank line goes in only between two paragraphs that have text, so an absent one leaves no
// gap at the start, middle or end.
void append_paragraph(RAW_STRING &output, const RAW_STRING &paragraph)
{
    if (paragraph.is_empty())
        return;
    if (!output.is_empty())
        output.append_text("\n\n");
    output.append(paragraph);
}

} // namespace

// ---- the shared form of 605 and 613

bool STADIUM_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The club and ground come first in the saved data; classes that extend this form call it
    // before writing their own fields.
    return DATABASE::write_club_reference(club, stream) && DATABASE::write_record_reference_16(stadium, stream);
}

bool STADIUM_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_stadium(stream, stadium);
}

// ---- a closure for lack of maintenance

void STADIUM_DECAY_NEWS::setup(CLUB *new_club, STADIUM *new_stadium, int32_t new_number, uint8_t new_seated)
{
    // The figure comes before the seated flag in the parameters, but the flag is saved first.
    club = new_club;
    stadium = new_stadium;
    number = new_number;
    seated = new_seated;
}

bool STADIUM_DECAY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, seated ? stand_closed_headline : terracing_closed_headline);
    } else if (part == 1) {
        // Without a ground the terrace row is used whatever seated says. With one, seated 1 and
        // second_capacity 0 gives the north stand, seated 1 and second_capacity 500 part of the
        // west stand, and seated 0 the east terrace. The capacity is read from the ground when the
        // text is built, not saved with the item, so the wording can follow a later change.
        translate_row(output, !stadium                           ? no_ground_terrace
                              : seated && stadium->second_capacity == 0 ? north_stand_closed
                              : seated                                 ? west_stand_part
                                                                       : east_terrace_section);
        output.insert_number(1, number);
    } else {
        return false;
    }
    // Serves headline and body alike; the figure above belongs to the body alone.
    fill(output, club, stadium);
    return true;
}

bool STADIUM_DECAY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return STADIUM_NEWS::write_kind_data(stream) && stream.write_char(seated) && stream.write_long(number);
}

bool STADIUM_DECAY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return STADIUM_NEWS::read_kind_data(stream) && stream.read_char(seated) && stream.read_long(number);
}

// ---- a failed undersoil heating

bool UNDERSOIL_HEATING_FAILURE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The rows are used as they stand: no club, ground or number is put in, and the item saves no
    // fields of its own.
    if (part == 0)
        translate_row(output, heating_headline);
    else if (part == 1)
        translate_row(output, heating);
    else
        return false;
    return true;
}

// ---- works called off

void STADIUM_EXPANSION_CANCELLED_NEWS::setup(uint8_t new_work, uint8_t new_lack_of_funds)
{
    work = new_work;
    lack_of_funds = new_lack_of_funds;
}

bool STADIUM_EXPANSION_CANCELLED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The range test relies on the numbering in ground_works: 1 to 4 and 6 count as works on the
    // ground. Other values take the training rows, where lack_of_funds makes no difference. For
    // example, work 1 with lack_of_funds 1 is shelved, with 0 it is blocked.
    const bool ground = (work >= ground_works::more_seats && work <= ground_works::purchase) ||
                        work == ground_works::undersoil_heating;
    if (part == 0)
        translate_row(output, !ground ? training_cancelled_headline : lack_of_funds ? shelved_headline : blocked_headline);
    else if (part == 1)
        translate_row(output, !ground ? training_cancelled : lack_of_funds ? shelved : blocked);
    else
        return false;
    return true;
}

bool STADIUM_EXPANSION_CANCELLED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_char(work) && stream.write_char(lack_of_funds);
}

bool STADIUM_EXPANSION_CANCELLED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return stream.read_char(work) && stream.read_char(lack_of_funds);
}

// ---- works announced

void STADIUM_EXPANSION_STARTED_NEWS::setup(CLUB *new_club, uint8_t new_work, int32_t new_size, int32_t new_months,
                                           STADIUM *new_temporary, int32_t new_capacity_reduced)
{
    club = new_club;
    work = new_work;
    size = new_size;
    months = new_months;
    temporary = new_temporary;
    // Only the low byte is kept, and build_text asks no more of it than whether it is zero.
    capacity_reduced = static_cast<uint8_t>(new_capacity_reduced);
    // Taken from the club now and saved with the item, so the text keeps naming this ground if the
    // club later has another.
    stadium = club ? club->get_stadium() : nullptr;
}

bool STADIUM_EXPANSION_STARTED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        switch (work) {
        case ground_works::purchase:
            translate_row(output, purchase_headline);
            break;
        case ground_works::sale:
            translate_row(output, sale_headline);
            break;
        case ground_works::undersoil_heating:
            translate_row(output, heating_plans_headline);
            break;
        case ground_works::training_upgrade:
            translate_row(output, training_upgrade_headline);
            break;
        case ground_works::covered_stadium:
            translate_row(output, plans_headline);
            break;
        // Takes the works that add or convert places, and any value without a headline of its own.
        default:
            translate_row(output, expansion_plans_headline);
        }
        fill(output, club, stadium);
        return true;
    }
    if (part != 1)
        return false;
    // append_paragraph looks at whether output is empty to decide on a blank line, so old text
    // must go first.
    output.clear();
    // What is built.
    int32_t row = -1;
    switch (work) {
    case ground_works::more_seats:
        row = more_seats;
        break;
    case ground_works::more_standing:
        row = more_standing;
        break;
    case ground_works::seats_for_standing:
        row = install_seats;
        break;
    case ground_works::purchase:
        row = purchase_plans;
        break;
    case ground_works::sale:
        row = stadium ? sale_plans : sale_plans_no_ground;
        break;
    case ground_works::undersoil_heating:
        row = heating_plans;
        break;
    case ground_works::training_upgrade:
        row = training_plans;
        break;
    case ground_works::covered_stadium:
        row = covered_plans;
        break;
    // Works without a row here keep -1, and the body then opens with the duration.
    default:
        break;
    }
    if (row >= 0) {
        // Filled as a string of its own before it is joined, so the club named here cannot mix
        // with the ground's owner named in the last paragraph.
        RAW_STRING paragraph;
        translate_row(paragraph, row);
        paragraph.insert_number(1, size);
        fill(paragraph, club, stadium);
        append_paragraph(output, paragraph);
    }
    // How long it takes.
    const bool expansion = size != 0;
    RAW_STRING duration;
    if (months > 1)
        translate_row(duration, expansion ? expansion_months : improvement_months);
    else if (months == 1)
        translate_row(duration, expansion ? expansion_month : improvement_month);
    else
        translate_row(duration, expansion ? expansion_short : improvement_short);
    duration.insert_number(1, months);
    append_paragraph(output, duration);
    // Where the club plays meanwhile.
    RAW_STRING meanwhile;
    // A temporary ground takes precedence over a reduced capacity. With neither, this paragraph
    // stays empty and is not appended.
    if (temporary) {
        const CLUB *owner = temporary->get_owner();
        // Sharing needs an owner other than the club itself; a ground with no owner, or the club's
        // own, is a relocation.
        translate_row(meanwhile, owner && owner != club ? ground_share : relocate);
        fill(meanwhile, owner, temporary);
    } else if (capacity_reduced) {
        // The closed part is worked out from the size, so the same item names the same part each
        // time it is shown and nothing more is saved. Size 2000 leaves 2 over when divided by 3
        // and gives the south; 3000 divides by 3 and is even, so north; 1005 divides by 3 but is
        // odd, so west.
        translate_row(meanwhile, size % 3 != 0 ? south_part_closed : size % 2 == 0 ? north_part_closed
                                                                                    : west_part_closed);
    }
    append_paragraph(output, meanwhile);
    return true;
}

bool STADIUM_EXPANSION_STARTED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // This class does not derive from STADIUM_NEWS, so it writes the club and ground itself.
    // capacity_reduced goes out as a long although setup keeps just a byte of it, and the reader
    // must match that width.
    return DATABASE::write_club_reference(club, stream) && DATABASE::write_record_reference_16(stadium, stream) &&
           stream.write_char(work) && stream.write_long(size) && stream.write_long(months) &&
           DATABASE::write_record_reference_16(temporary, stream) && stream.write_long(capacity_reduced);
}

bool STADIUM_EXPANSION_STARTED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_stadium(stream, stadium) && stream.read_char(work) &&
           stream.read_long(size) && stream.read_long(months) && read_stadium(stream, temporary) &&
           stream.read_long(capacity_reduced);
}

// ---- works finished

void STADIUM_EXPANSION_COMPLETED_NEWS::setup(CLUB *new_club, uint8_t new_work, int32_t new_size)
{
    club = new_club;
    work = new_work;
    size = new_size;
    // The ground the club has when setup runs; without a club there is none, and the rows for a
    // missing ground can apply.
    stadium = club ? club->get_stadium() : nullptr;
}

bool STADIUM_EXPANSION_COMPLETED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        switch (work) {
        case ground_works::purchase:
            translate_row(output, purchase_done_headline);
            break;
        case ground_works::sale:
            translate_row(output, shock_sale_headline);
            break;
        case ground_works::undersoil_heating:
            translate_row(output, heating_installed_headline);
            break;
        case ground_works::training_upgrade:
            translate_row(output, training_upgraded_headline);
            break;
        case ground_works::covered_stadium:
            translate_row(output, refit_headline);
            break;
        case ground_works::new_stadium:
            translate_row(output, relocation_headline);
            break;
        // Covers added seats, added standing, converted standing and any value not listed above.
        default:
            translate_row(output, expansion_done_headline);
        }
    } else if (part == 1) {
        switch (work) {
        case ground_works::more_seats:
            translate_row(output, stadium ? seats_added : seats_added_no_ground);
            break;
        case ground_works::more_standing:
            translate_row(output, terracing_extended);
            break;
        case ground_works::seats_for_standing:
            translate_row(output, seats_installed);
            break;
        case ground_works::purchase:
            translate_row(output, stadium ? purchased : purchased_no_ground);
            break;
        case ground_works::sale:
            translate_row(output, sold);
            break;
        case ground_works::undersoil_heating:
            translate_row(output, heating_installed);
            break;
        case ground_works::covered_stadium:
            translate_row(output, covered_done);
            break;
        case ground_works::new_stadium:
            translate_row(output, moved);
            break;
        // Both training works end here, together with any unknown value.
        default:
            translate_row(output, training_done);
        }
        // Put in for every kind of work, whichever row was chosen; the headline gets no number.
        output.insert_number(1, size);
    } else {
        return false;
    }
    fill(output, club, stadium);
    return true;
}

bool STADIUM_EXPANSION_COMPLETED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The shared club and ground go first, then the two fields of this class; the reader follows
    // the same order.
    return STADIUM_NEWS::write_kind_data(stream) && stream.write_char(work) && stream.write_long(size);
}

bool STADIUM_EXPANSION_COMPLETED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return STADIUM_NEWS::read_kind_data(stream) && stream.read_char(work) && stream.read_long(size);
}
