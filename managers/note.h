// A human manager's note about a person, and the note part of the news items and other
// holders that can put one in his notes. The notes manager (process 32) files them.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/string.h"

#include <cstdint>

class CONTAINER;
class DATA_STREAM;
class NEWS_ITEM;
class PERSON;
class SCREEN;

class NOTE
{
public:
    // The default codes: no reminder, the general category, a reminder once.
    static constexpr uint32_t no_reminder = 0x6E6F6E65u; // 'none'
    static constexpr uint32_t general = 0x67656E72u;    // 'genr'
    static constexpr uint32_t once = 0x6F6E6365u;       // 'once'
    // The longest text a note may hold; a longer one sent to the notes is refused.
    static constexpr int32_t longest_text = 4000;
    // The id of a note not yet filed.
    static constexpr int32_t unfiled = -1;

    // An empty note: not filed, no text, both dates 1 January 1900, the default codes.
    NOTE() = default;
    NOTE(const NOTE &) = delete;
    NOTE &operator=(const NOTE &) = delete;

    void copy(const NOTE &other);
    // Id, text, first date, reminder date, the three codes, the reminder byte. Reading
    // clears the two flags that are never stored.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    int32_t id = unfiled;
    STRING text;
    // The day the note was written.
    QV_SHORT_DATE created;
    QV_SHORT_DATE reminder_date;
    // How the notes screens chose the reminder date; 'none' is no reminder.
    uint32_t reminder_kind = no_reminder;
    uint32_t category = general;
    uint32_t repeat = once;
    // Screen state, never stored.
    bool changed = false;
    bool deleted = false;
    // 1 while the reminder is still to fire.
    uint8_t reminder_active = 0;
};

class NOTE_ATTACHMENT
{
public:
    // The status byte once a person is attached; 255 otherwise and once a button has been
    // used on an item that was read.
    static constexpr uint8_t attached_status = 253;
    static constexpr uint8_t plain_status = 255;
    // The screen request that files a note from a news item.
    static constexpr int32_t add_note_request = 1;

    NOTE_ATTACHMENT() = default;
    NOTE_ATTACHMENT(const NOTE_ATTACHMENT &) = delete;
    NOTE_ATTACHMENT &operator=(const NOTE_ATTACHMENT &) = delete;

    // With a person: attaches him with the note's category; without one nothing changes.
    void attach(PERSON *someone, uint32_t category_code);
    // Sends the note, taken from the item the first time, to the notes manager from the
    // screen that shows the item; nothing without a person or an item.
    void add_to_notes(const NEWS_ITEM *item, SCREEN *screen);
    // Opens the manager's notes on the person once the note has been sent; true when a
    // notes screen was opened.
    bool view_notes(const NEWS_ITEM *item, CONTAINER &container);
    // Person, note, sent, initialised, status byte. Every step runs even after one fails;
    // true only when all succeeded.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    PERSON *person = nullptr;
    NOTE note;
    uint8_t sent = 0;
    uint8_t initialised = 0;
    uint8_t status = plain_status;

private:
    void fill_note(const NEWS_ITEM &item);
};
