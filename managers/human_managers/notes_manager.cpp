/*
 * Stores notes in nested lists, by human, then by person, then by note id, and turns their dated
 * reminders into news items. A client's message is handed to set_note, where an empty text means
 * removal and any other text files a copy of the note. An entry that loses its last note there is
 * removed too, so pointers to entries must be fetched again after a removal. One id counter serves
 * every human and is saved with the notes. The reminders are looked at once a game day, and
 * loading replaces whatever was held before.
 */
#include "managers/human_managers/notes_manager.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "news/kinds/notes_news.h"
#include "news/news.h"

#include <cstdint>
#include <memory>

namespace {

const char *const file_name = "notes_manager";

// The repeat rates of a reminder.
constexpr uint32_t weekly = 0x7765656Bu;      // 'week'
constexpr uint32_t monthly = 0x6D6E7468u;     // 'mnth'
constexpr uint32_t quarterly = 0x336D7468u;   // '3mth'
constexpr uint32_t half_yearly = 0x366D7468u; // '6mth'
constexpr uint32_t yearly = 0x79656172u;      // 'year'

// The least a note takes in a stream: id, two empty-text words, two dates, three codes
// and the reminder byte.
constexpr int32_t least_note_size = 4 + 4 + 4 + 4 + 12 + 1;
// A person reference and a count.
constexpr int32_t least_entry_size = 5 + 2;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The day of the month stays; set_date holds it within the new month.
QV_SHORT_DATE add_months(const QV_SHORT_DATE &date, int32_t months)
{
    int32_t month = date.get_month() + months;
    uint16_t year = date.get_year();
    // Months run from 0 to 11: three months after November (10) make 13, which becomes 1, February
    // of the next year.
    while (month > 11) {
        month -= 12;
        ++year;
    }
    return QV_SHORT_DATE(date.get_day_of_month(), month, year, 0);
}

bool same_person(const PERSON *a, const PERSON *b)
{
    // Null matches nobody, not even another null, so a search for a null person finds no entry.
    return a && b && a->get_index() == b->get_index();
}

// The count less one, as the stream holds it, turned into a count of no more than most;
// false for a count no list has.
bool read_count(DATA_STREAM &stream, int32_t most, int32_t &count)
{
    int16_t stored = 0;
    if (!stream.read_short(stored) || stored < -1)
        return false;
    count = stored + 1;
    return count <= most;
}

// How many elements of at least that size the rest of the file can hold.
int32_t room_for(FILE_STREAM &file, int32_t least_size)
{
    // With 100 bytes left and notes of at least 29 bytes there is room for 3, so a damaged count
    // above that is refused before any note is built.
    const int32_t left = file.get_length() - file.tell();
    return left > 0 ? left / least_size : 0;
}

bool write_count(DATA_STREAM &stream, int32_t count)
{
    // An empty list is written as -1 and a list of three as 2. The stored value is an int16_t, so
    // 32768 is the largest count it can carry.
    return stream.write_short(int16_t(count - 1));
}

bool read_person(DATA_STREAM &stream, PERSON *&person)
{
    DATABASE *database = get_database();
    // A reference that can be read but names no one fails too, so load gives up the file rather
    // than keep a note without its person.
    return database && database->read_person_reference(person, stream) && person;
}

bool write_person(DATA_STREAM &stream, const PERSON *person)
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, 0);
}

} // namespace

int32_t NOTE_LIST::find_note(int32_t id) const
{
    for (int32_t i = 0; i < get_count(); ++i)
        if (get(i)->id == id)
            return i;
    return -1;
}

bool NOTE_LIST::write(DATA_STREAM &stream) const
{
    if (!write_count(stream, get_count()))
        return false;
    for (int32_t i = get_count() - 1; i >= 0; --i)
        if (!get(i)->write(stream))
            return false;
    return true;
}

bool NOTE_LIST::read(DATA_STREAM &stream, int32_t most)
{
    int32_t count = 0;
    if (!read_count(stream, most, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto note = std::make_unique<NOTE>();
        // A list over the limit fails the read and is not cut short. The note in hand is freed,
        // while those already added stay for the caller to discard.
        if (!note->read(stream) || get_count() >= longest_list)
            return false;
        add(note.release());
    }
    return true;
}

int32_t PERSON_NOTES_LIST::find_person(const PERSON *person) const
{
    for (int32_t i = get_count() - 1; i >= 0; --i)
        if (same_person(get(i)->person, person))
            return i;
    return -1;
}

int32_t HUMAN_NOTES_LIST::find_person(const PERSON *human) const
{
    for (int32_t i = get_count() - 1; i >= 0; --i)
        if (same_person(get(i)->human, human))
            return i;
    return -1;
}

void HUMAN_NOTES::set_note(PERSON *person, const NOTE &note)
{
    const int32_t place = find_person(person);
    PERSON_NOTES *entry = place >= 0 ? get(place) : nullptr;
    if (!entry) {
        // In a full list a person without an entry gets none and the note is not stored; persons
        // already listed are not affected by this limit.
        if (get_count() >= longest_list)
            return;
        entry = new PERSON_NOTES;
        entry->person = person;
        add(entry);
    }
    // The old version goes before the limit is tested, so a note can still be changed when the
    // person's list is full.
    if (const int32_t old = entry->find_note(note.id); old >= 0)
        entry->remove(old, true, true);
    if (entry->get_count() >= NOTE_LIST::longest_list)
        return;
    // The list owns its own copy, so the caller may pass a local note. It must not pass the stored
    // note itself, which has just been removed from the list.
    auto *copy = new NOTE;
    copy->copy(note);
    entry->add(copy);
}

bool HUMAN_NOTES::remove_note(const PERSON *person, const NOTE &note)
{
    // The answer tells whether the person had an entry, not whether the id was found in it.
    const int32_t place = find_person(person);
    if (place < 0)
        return false;
    PERSON_NOTES *entry = get(place);
    if (const int32_t old = entry->find_note(note.id); old >= 0)
        entry->remove(old, true, true);
    // An entry with no notes is not kept, so a pointer to it must not be used after this call.
    if (entry->get_count() == 0)
        remove(place, true, true);
    return true;
}

int32_t NOTES_MANAGER::tick()
{
    // Runs on every tick; the date test inside keeps the real work to once a game day.
    check_reminders();
    return tick_results::go_on;
}

void NOTES_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    SELECT_SCREEN_INFO info;
    if (!read_request_header(message, source, connection, info) || info.request_code != set_note_message)
        return;
    const GAME *game = get_game();
    DATABASE *database = get_database();
    // The owner of the note is found from the client that sent the message; the message itself
    // names only the person the note is about.
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(info) : nullptr;
    if (!human || !database)
        return;
    // The message comes from a peer: it must name a person, read whole, and keep its text
    // within what a note may hold.
    PERSON *person = nullptr;
    int32_t serial_id = 0;
    NOTE note;
    // The fields come in a fixed order: person, serial id, note. Nothing is stored or marked until
    // the whole condition has passed.
    if (!database->read_person_reference(person, message) || !person || !message.read_long(serial_id) ||
        !note.read(message) || note.text.get_length() > NOTE::longest_text)
        return;
    // A note is changed or removed only among the sender's own notes: set_note looks its
    // id up under his entry alone.
    set_note(human, person, note);
    // The result of set_note is not looked at, so the news item is marked read even when the note
    // was refused.
    if (NEWS *news = get_news())
        news->mark_read(human, serial_id, nullptr);
}

bool NOTES_MANAGER::set_note(PERSON *human, PERSON *person, const NOTE &note)
{
    if (!human || !person)
        return false;
    const int32_t place = notes.find_person(human);
    HUMAN_NOTES *entry = place >= 0 ? notes.get(place) : nullptr;
    // Removal is settled before any entry can be created, so removing a note that does not exist
    // leaves no empty entry behind.
    if (note.text.is_empty()) {
        if (!entry)
            return false;
        // The answer is taken first because the human's entry may go in the next step and must not
        // be touched afterwards.
        const bool removed = entry->remove_note(person, note);
        if (entry->get_count() == 0)
            notes.remove(place, true, true);
        return removed;
    }
    // Ids are never used twice: past the last one there is none left to give.
    if (note.id == NOTE::unfiled && last_note_id == INT32_MAX)
        return false;
    // The entry is made only after the id test above, so a note refused for want of an id does not
    // leave an empty entry.
    if (!entry) {
        if (notes.get_count() >= HUMAN_NOTES_LIST::longest_list)
            return false;
        entry = new HUMAN_NOTES;
        entry->human = human;
        notes.add(entry);
    }
    // The id and the reminder flag are set on a copy: the caller's note stays as it was, and the
    // stored one can be replaced without losing the source.
    NOTE working;
    working.copy(note);
    if (working.id == NOTE::unfiled) {
        // With the counter at 41 an unfiled note becomes 42. A note arriving as 50 then moves the
        // counter to 50 and the next unfiled one gets 51; one arriving as 30 leaves it alone.
        working.id = ++last_note_id;
    } else if (working.id > last_note_id) {
        // An id the client chose is taken as given; the ids handed out later go past it,
        // so that no later note takes its place.
        last_note_id = working.id;
    }
    // A reminder dated today is still to fire; one dated before today never does.
    working.reminder_active =
        working.reminder_kind != NOTE::no_reminder && !working.reminder_date.is_before(today()) ? 1 : 0;
    entry->set_note(person, working);
    return true;
}

bool NOTES_MANAGER::update_notes(PERSON *human, PERSON *person, const NOTE_LIST &changed_notes,
                                 const NOTE_LIST &deleted_notes)
{
    // Changes are made before deletions, so a note named in both lists ends up deleted.
    for (int32_t i = changed_notes.get_count() - 1; i >= 0; --i)
        set_note(human, person, *changed_notes.get(i));
    for (int32_t i = 0; i < deleted_notes.get_count(); ++i) {
        // The place is looked up again for each note, because the entry disappears with its last
        // note and may already be gone.
        const int32_t place = notes.find_person(human);
        if (HUMAN_NOTES *entry = place >= 0 ? notes.get(place) : nullptr) {
            entry->remove_note(person, *deleted_notes.get(i));
            if (entry->get_count() == 0)
                notes.remove(place, true, true);
        }
    }
    return true;
}

bool NOTES_MANAGER::delete_person_notes(PERSON *human, PERSON *person)
{
    PERSON_NOTES *found = nullptr;
    if (!get_person_notes(human, person, found))
        return false;
    // One note at a time, so the emptied entries go as set_note removes them.
    while (get_person_notes(human, person, found) && found->get_count() > 0) {
        // A copy is needed because its text is blanked and the stored note goes during the call.
        // The loop asks for found again each time, as the last removal takes that entry away too.
        NOTE first;
        first.copy(*found->get(0));
        // The empty text makes set_note remove, and the id kept in the copy tells it which note.
        first.text = "";
        set_note(human, person, first);
    }
    return true;
}

HUMAN_NOTES *NOTES_MANAGER::get_human_notes(const PERSON *human) const
{
    const int32_t place = notes.find_person(human);
    return place >= 0 ? notes.get(place) : nullptr;
}

bool NOTES_MANAGER::get_person_notes(const PERSON *human, const PERSON *person, PERSON_NOTES *&out) const
{
    const HUMAN_NOTES *entry = get_human_notes(human);
    const int32_t place = entry ? entry->find_person(person) : -1;
    // out is overwritten even on failure, with null. The entry still belongs to the lists, so the
    // caller must not delete it.
    out = place >= 0 ? entry->get(place) : nullptr;
    return out != nullptr;
}

void NOTES_MANAGER::clear_human_notes(const PERSON *human)
{
    // Only the persons under the human go. His own entry stays empty; save writes it with no
    // persons and load accepts that.
    if (HUMAN_NOTES *entry = get_human_notes(human))
        entry->clear(true, true);
}

void NOTES_MANAGER::reset_check_date()
{
    // Needed when the game date moves back: next_check would otherwise lie ahead and hold up every
    // check until that day came. The next tick then checks at once.
    next_check = today();
}

void NOTES_MANAGER::check_reminders()
{
    const QV_SHORT_DATE now = today();
    if (now.is_before(next_check))
        return;
    // Later ticks of the same day now stop at the test above. A reminder set for the 10th after
    // that day's check is not lost: on the 11th its date is no longer ahead, and it fires then.
    next_check = now.add_days(1);
    NEWS *news = get_news();
    for (int32_t h = notes.get_count() - 1; h >= 0; --h) {
        HUMAN_NOTES *human_notes = notes.get(h);
        auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(human_notes->human);
        for (int32_t p = human_notes->get_count() - 1; p >= 0; --p) {
            PERSON_NOTES *person_notes = human_notes->get(p);
            for (int32_t n = person_notes->get_count() - 1; n >= 0; --n) {
                NOTE &note = *person_notes->get(n);
                if (!note.reminder_active || now.is_before(note.reminder_date))
                    continue;
                // Without a news process nothing is sent, yet the reminder is still switched off
                // or moved on below.
                if (news) {
                    NOTES_NEWS_ITEM item;
                    item.setup(person_notes->person, note);
                    news->send_news_to_human(item, human, NEWS::ordinary_importance);
                }
                // Only the reminder ends here; the note itself stays until it is removed.
                if (note.repeat == NOTE::once)
                    note.reminder_active = 0;
                else
                    reschedule_reminder(note);
            }
        }
    }
}

// Counts from the old reminder date, not from today, so a weekly reminder keeps its weekday even
// when the check ran late.
void NOTES_MANAGER::reschedule_reminder(NOTE &note)
{
    switch (note.repeat) {
    case weekly:
        note.reminder_date = note.reminder_date.add_days(7);
        break;
    case monthly:
        note.reminder_date = add_months(note.reminder_date, 1);
        break;
    case quarterly:
        note.reminder_date = add_months(note.reminder_date, 3);
        break;
    case half_yearly:
        note.reminder_date = add_months(note.reminder_date, 6);
        break;
    case yearly:
        note.reminder_date = add_months(note.reminder_date, 12);
        break;
    default:
        return;
    }
    note.changed = true;
}

bool NOTES_MANAGER::load(const FOLDER &folder)
{
    // What a game held before never survives into the loaded one.
    notes.clear(true, true);
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version,
                   0)) {
        // A missing file does not fail the load: the error is reported and the game goes on with
        // no notes.
        report_error(true, "NOTES_MANAGER::load() - Could not open data to file.", 0);
        return true;
    }
    uint32_t last_id = 0;
    int32_t humans = 0;
    // The room is measured before the count is read, so the count's own two bytes are included and
    // the limit is slightly loose, never too tight. Once ok turns false, no loop reads any
    // further.
    bool ok = file.read_unsigned_long(last_id) && read_count(file, room_for(file, least_entry_size), humans);
    for (int32_t h = 0; ok && h < humans; ++h) {
        // Each entry joins its parent only when everything under it has been read; until then the
        // unique_ptr frees it on failure.
        auto human_notes = std::make_unique<HUMAN_NOTES>();
        int32_t persons = 0;
        ok = read_person(file, human_notes->human) &&
             read_count(file, room_for(file, least_entry_size), persons);
        for (int32_t p = 0; ok && p < persons; ++p) {
            auto person_notes = std::make_unique<PERSON_NOTES>();
            ok = read_person(file, person_notes->person) &&
                 person_notes->read(file, room_for(file, least_note_size));
            if (ok)
                human_notes->add(person_notes.release());
        }
        if (ok)
            notes.add(human_notes.release());
    }
    file.close();
    if (!ok) {
        // Humans read in full before the failure go as well, so a load gives either all the notes
        // or none.
        notes.clear(true, true);
        report_error(true, "NOTES_MANAGER::load() - Could not read data from file.", 0);
        return false;
    }
    // Taken over only after a complete read, so a failed one leaves the counter alone. Without the
    // saved value, new notes could be given ids that loaded notes already use.
    last_note_id = int32_t(last_id);
    return true;
}

bool NOTES_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "NOTES_MANAGER::save() - Could not open data to file.", 0);
        return false;
    }
    // The last id and the count of humans come first, then for each human his reference and count
    // of persons, then for each person the reference and notes. load depends on this order.
    bool ok = file.write_unsigned_long(uint32_t(last_note_id)) && write_count(file, notes.get_count());
    for (int32_t h = notes.get_count() - 1; ok && h >= 0; --h) {
        const HUMAN_NOTES *human_notes = notes.get(h);
        ok = write_person(file, human_notes->human) && write_count(file, human_notes->get_count());
        for (int32_t p = human_notes->get_count() - 1; ok && p >= 0; --p) {
            const PERSON_NOTES *person_notes = human_notes->get(p);
            ok = write_person(file, person_notes->person) && person_notes->write(file);
        }
    }
    // close stands first so that it runs even after a failed write, and a failure to close also
    // makes the save fail.
    return file.close() && ok;
}

NOTES_MANAGER *get_notes_manager()
{
    // Looked up afresh on each call; null when the process is not found or is of another type.
    return dynamic_cast<NOTES_MANAGER *>(PROCESS_TABLE::find_process(process_ids::notes_manager));
}
