/*
 * Turns a news item about a person into a note, sends it to the notes manager process and later
 * opens the notes on that person. Attaching the person comes first, because the text is built for
 * that person and nothing is sent without one. The first button use with an item fills the note,
 * and a completed send sets the flag that viewing depends on. Both classes also stream themselves,
 * each reader taking the fields in its writer's order.
 */
#include "managers/note.h"

#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/message.h"
#include "kernel/process.h"
#include "news/news_item.h"
#include "news/news_screens.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"

#include <new>

void NOTE::copy(const NOTE &other)
{
    id = other.id;
    text = other.text;
    created = other.created;
    reminder_date = other.reminder_date;
    reminder_kind = other.reminder_kind;
    category = other.category;
    repeat = other.repeat;
    changed = other.changed;
    deleted = other.deleted;
    reminder_active = other.reminder_active;
}

// The chain stops at the first failure, so a false result can leave a partly written note behind.
// The request message carries a note in this same layout, so a change of order here must be
// matched in read().
bool NOTE::write(DATA_STREAM &stream) const
{
    return stream.write_long(id) && text.pack(stream) && created.pack(stream) &&
           reminder_date.pack(stream) && stream.write_unsigned_long(reminder_kind) &&
           stream.write_unsigned_long(category) && stream.write_unsigned_long(repeat) &&
           stream.write_char(reminder_active);
}

bool NOTE::read(DATA_STREAM &stream)
{
    changed = false;
    deleted = false;
    return stream.read_long(id) && text.unpack(stream) && created.unpack(stream) &&
           reminder_date.unpack(stream) && stream.read_unsigned_long(reminder_kind) &&
           stream.read_unsigned_long(category) && stream.read_unsigned_long(repeat) &&
           stream.read_char(reminder_active);
}

void NOTE_ATTACHMENT::attach(PERSON *someone, uint32_t category_code)
{
    if (!someone)
        return;
    person = someone;
    note.category = category_code;
    note.changed = true;
    status = attached_status;
}

void NOTE_ATTACHMENT::fill_note(const NEWS_ITEM &item)
{
    // This comes before the early return so that an item read since the first call still changes
    // the status, although its text is no longer taken.
    if (item.is_read())
        status = plain_status;
    if (initialised)
        return;
    // Taken once: what the item says later never changes the note.
    initialised = 1;
    RAW_STRING body;
    item.build_text(person, body, 1);
    body.strip_link_markup();
    note.text = body;
    note.changed = true;
    // The note takes the item's date, not the day the button was used.
    note.created = QV_SHORT_DATE(item.get_date().get_day_of_year(), item.get_date().get_year());
}

void NOTE_ATTACHMENT::add_to_notes(const NEWS_ITEM *item, SCREEN *screen)
{
    if (item)
        fill_note(*item);
    if (!person || !item || !screen)
        return;
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // NOTES_MANAGER::receive_message reads the body in this order: person, serial id, note. A
    // failure returns before anything is sent and leaves the sent flag as it was.
    if (!database || !screen->begin_message(message, add_note_request) ||
        !database->write_person_reference(person, message, 0) || !message.write_long(item->get_serial_id()) ||
        !note.write(message))
        return;
    screen->send_message(message, process_ids::notes_manager);
    sent = 1;
}

bool NOTE_ATTACHMENT::view_notes(const NEWS_ITEM *item, CONTAINER &container)
{
    if (item)
        fill_note(*item);
    if (!sent)
        return false;
    SCREEN *screen = make_news_screen(get_news_screens().notes, person);
    if (!screen)
        return false;
    container.goto_screen(screen);
    return true;
}

bool NOTE_ATTACHMENT::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    bool ok = database && database->write_person_reference(person, stream, 0);
    // The call stands to the left of && so that it runs even when ok is already false; swapping
    // the operands would skip it.
    ok = note.write(stream) && ok;
    ok = stream.write_char(sent) && ok;
    ok = stream.write_char(initialised) && ok;
    ok = stream.write_char(status) && ok;
    return ok;
}

bool NOTE_ATTACHMENT::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    bool ok = database && database->read_person_reference(person, stream);
    ok = note.read(stream) && ok;
    ok = stream.read_char(sent) && ok;
    ok = stream.read_char(initialised) && ok;
    ok = stream.read_char(status) && ok;
    return ok;
}
