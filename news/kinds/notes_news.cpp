/*
 * Reminds a human manager of a note he made on a person and leads him to his notes on that person.
 * setup keeps the person and its own copy of the note and opens the item to an answer; build_text
 * then words the reminder by the note's trigger. The person and the note are streamed in the same
 * order both ways.
 */
#include "news/kinds/notes_news.h"

#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

using transfer_news::read_person;
using transfer_news::write_person;

namespace {

constexpr int8_t link_variant = 0;
// The reminder's answer window: two days.
constexpr uint8_t reminder_window = 2;

} // namespace

void NOTES_NEWS_ITEM::setup(PERSON *new_person, const NOTE &new_note)
{
    person = new_person;
    note.copy(new_note);
    mark_changed();
    set_status(response_optional);
    set_response_window(reminder_window);
}

bool NOTES_NEWS_ITEM::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output = RAW_STRING("Review your notes on <%person#1-long>");
    } else if (part == 1) {
        // Both contract triggers share one wording; a note with any other reminder_kind gets the
        // general sentence about notes.
        const bool contract = note.reminder_kind == contract_end_trigger || note.reminder_kind == contract_trigger;
        output.translate(contract
                             ? "Your secretary has made an entry in your diary indicating that you wanted to "
                               "review <%person#1-long>{s} contract."
                             : "Your secretary has made an entry in your diary indicating that you wanted to "
                               "review your notes on <%person#1-long>.",
                         0);
    } else {
        return false;
    }
    // Runs for the headline and the body alike, since both name person 1; without a person nothing
    // is inserted.
    if (person)
        output.insert_client(1, person, link_variant);
    return true;
}

void NOTES_NEWS_ITEM::button_text(RAW_STRING &output) const
{
    output = RAW_STRING("Review notes");
}

SCREEN *NOTES_NEWS_ITEM::screen_to_open()
{
    return make_news_screen(get_news_screens().notes, person);
}

bool NOTES_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    // The note is written only if the person went through, and the reader expects the same order.
    return write_person(stream, person) && note.write(stream);
}

bool NOTES_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && note.read(stream);
}
