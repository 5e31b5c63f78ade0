/*
 * Keeps the notes human managers hold about people and turns due reminders into news. A request
 * message is decoded into a note and passed to filing, which adds, replaces or removes entries and
 * decides whether the reminder is armed. A clock tick walks the same entries, sends news for armed
 * reminders that are due, and then moves the date on or disarms them.
 */
#include "managers/notes_manager.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "news/kinds/notes_news.h"
#include "news/news.h"
#include "news/news_item.h"

namespace {

// The repetition codes of a reminder.
constexpr uint32_t weekly = 0x7765656Bu;      // 'week'
constexpr uint32_t monthly = 0x6D6E7468u;     // 'mnth'
constexpr uint32_t quarterly = 0x336D7468u;   // '3mth'
constexpr uint32_t half_yearly = 0x366D7468u; // '6mth'
constexpr uint32_t yearly = 0x79656172u;      // 'year'

QV_SHORT_DATE add_months(const QV_SHORT_DATE &date, int32_t months)
{
    // Whole years are carried out of the month sum: month 11 plus 3 is 14, which gives month 2 of
    // the following year.
    const int32_t month = date.get_month() + months;
    return QV_SHORT_DATE(date.get_day_of_month(), month % 12, uint16_t(date.get_year() + month / 12), 0);
}

// False when the rate is not one that repeats.
bool move_on(NOTE &note)
{
    switch (note.repetition) {
    case weekly: note.reminder_date = note.reminder_date.add_days(7); return true;
    case monthly: note.reminder_date = add_months(note.reminder_date, 1); return true;
    case quarterly: note.reminder_date = add_months(note.reminder_date, 3); return true;
    case half_yearly: note.reminder_date = add_months(note.reminder_date, 6); return true;
    case yearly: note.reminder_date = add_months(note.reminder_date, 12); return true;
    default: return false;
    }
}

} // namespace

void NOTES_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    SELECT_SCREEN_INFO info;
    if (!read_request_header(message, source, connection, info) || info.request_code != add_note_request)
        return;
    const GAME *game = get_game();
    DATABASE *database = get_database();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(info) : nullptr;
    if (!human || !database)
        return;
    PERSON *person = nullptr;
    int32_t serial_id = 0;
    NOTE note;
    // The fields are read in the order the sender wrote them. A message that fails part way or
    // yields no person files nothing.
    if (!database->read_person_reference(person, message) || !message.read_long(serial_id) ||
        !note.read(message) || !person)
        return;
    file_note(human, person, note);
    // The note is already filed here, so an item that is not found only skips the marking.
    if (NEWS_ITEM *item = human->find_news_item(serial_id))
        human->mark_news_item_read(item);
}

void NOTES_MANAGER::file_note(HUMAN_NON_PLAYER *human, PERSON *person, const NOTE &note)
{
    if (!human || !person)
        return;
    const auto same = [&](const ENTRY &entry, bool any_id) {
        return entry.human == human && entry.person == person && (any_id || entry.note.id == note.id);
    };
    // Empty text means delete: with an id it removes that one note, with the unfiled id every note
    // this manager has on the person.
    if (note.text.is_empty()) {
        // Walking backwards keeps an erase from shifting entries that are still to be checked.
        for (size_t i = entries.size(); i-- > 0;) {
            if (same(*entries[i], note.id == NOTE::unfiled))
                entries.erase(entries.begin() + int64_t(i));
        }
        return;
    }
    ENTRY *entry = nullptr;
    // An unfiled note matches nothing here, so it becomes a new entry and gets its id below.
    for (const auto &candidate : entries) {
        if (note.id != NOTE::unfiled && same(*candidate, false))
            entry = candidate.get();
    }
    if (!entry) {
        entries.push_back(std::make_unique<ENTRY>());
        entry = entries.back().get();
        entry->human = human;
        entry->person = person;
    }
    entry->note.copy(note);
    if (note.id == NOTE::unfiled)
        entry->note.id = next_id++;
    // A reminder whose day has passed is never armed; today's still is.
    const DATABASE *database = get_database();
    const bool due_ahead =
        database && entry->note.reminder_date.get_days_since(database->get_current_date()) >= 0;
    // Replaces the value copied from the sender. Without a database the reminder is left unarmed.
    entry->note.reminder = entry->note.trigger != NOTE::no_trigger && due_ahead ? 1 : 0;
    entry->note.changed = false;
}

// The result points into the stored entry, so it must not be kept past a file_note call that
// erases that entry.
const NOTE *NOTES_MANAGER::find_note(const HUMAN_NON_PLAYER *human, const PERSON *person, int32_t id) const
{
    for (const auto &entry : entries) {
        if (entry->human == human && entry->person == person && entry->note.id == id)
            return &entry->note;
    }
    return nullptr;
}

void NOTES_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    int16_t time_code = -1;
    if (kind != process_events::clock_tick || !message || !message->read_short(time_code) || time_code != 0)
        return;
    const DATABASE *database = get_database();
    if (NEWS *news = get_news(); news && database)
        send_reminders(*news, QV_SHORT_DATE(database->get_current_date()));
}

void NOTES_MANAGER::send_reminders(NEWS &news, const QV_SHORT_DATE &today)
{
    for (const auto &entry : entries) {
        NOTE &note = entry->note;
        if (note.reminder != 1 || today.is_before(note.reminder_date))
            continue;
        NOTES_NEWS_ITEM item;
        item.setup(entry->person, note);
        news.send_news_to_human(item, entry->human, NEWS::ordinary_importance);
        // The next date counts from the old reminder date, not from today. A weekly reminder due
        // on the 1st but first handled on the 15th moves to the 8th, stays armed and fires again
        // on the next call.
        if (!move_on(note))
            note.reminder = 0;
        note.changed = true;
    }
}
