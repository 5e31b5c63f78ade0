// Process 32: every human manager's private notes on persons. Each manager's notes are
// kept per person, each note with its text, category and a reminder that may repeat; the
// notes go into the saved game's file "notes_manager", and once a game day each manager is
// reminded of the notes whose reminder has come due.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"
#include "managers/note.h"

#include <cstdint>

class DATA_STREAM;
class FOLDER;
class MESSAGE;
class PERSON;

// A list of notes, exchanged with the notes screens in its stream form: the count less one
// (signed 16-bit), then the notes from the last to the first.
class NOTE_LIST : public DEL_STEP_ARRAY<NOTE *, int16_t, 5>
{
public:
    // The place of the note of that id, -1 when none.
    int32_t find_note(int32_t id) const;
    bool write(DATA_STREAM &stream) const;
    // Appends what it reads; false for a count above most.
    bool read(DATA_STREAM &stream, int32_t most = longest_list);

    // A 16-bit count holds no more.
    static constexpr int32_t longest_list = 32767;
};

// A manager's notes about one person.
class PERSON_NOTES : public NOTE_LIST
{
public:
    PERSON *person = nullptr;
};

class PERSON_NOTES_LIST : public DEL_STEP_ARRAY<PERSON_NOTES *, int16_t, 5>
{
public:
    static constexpr int32_t longest_list = NOTE_LIST::longest_list;
    // The place of the person's entry, searched from the last; persons are matched by
    // their place in the person table. -1 when none.
    int32_t find_person(const PERSON *person) const;
};

// One manager's notes, person by person.
class HUMAN_NOTES : public PERSON_NOTES_LIST
{
public:
    // Stores a copy of the note as the person's last, in place of his note of that id.
    void set_note(PERSON *person, const NOTE &note);
    // Removes the person's note of that id, and his entry when it is left empty. False
    // when the person has no notes.
    bool remove_note(const PERSON *person, const NOTE &note);

    PERSON *human = nullptr;
};

class HUMAN_NOTES_LIST : public DEL_STEP_ARRAY<HUMAN_NOTES *, int16_t, 5>
{
public:
    static constexpr int32_t longest_list = NOTE_LIST::longest_list;
    int32_t find_person(const PERSON *human) const;
};

class NOTES_MANAGER : public PROCESS
{
public:
    // The screen message that sets a note: the person, the serial id of the news item it
    // was taken from and the note.
    static constexpr int32_t set_note_message = NOTE_ATTACHMENT::add_note_request;
    static constexpr int16_t file_version = 1;

    NOTES_MANAGER() : PROCESS(process_ids::notes_manager) {}

    void clear() override { notes.clear(true, true); }
    // The daily reminder check.
    int32_t tick() override;
    // A note set on a window of a client with a human manager; anything else, or a
    // message that does not read whole, is dropped.
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;

    // Stores the note about the person among the manager's notes; a new note (id -1) gets
    // the next number. A note without text removes the person's note of that id instead:
    // false when there was nothing to remove.
    bool set_note(PERSON *human, PERSON *person, const NOTE &note);
    // Sets each changed note, the last first, and removes each deleted one.
    bool update_notes(PERSON *human, PERSON *person, const NOTE_LIST &changed_notes,
                      const NOTE_LIST &deleted_notes);
    // False when the manager has no notes on the person.
    bool delete_person_notes(PERSON *human, PERSON *person);
    HUMAN_NOTES *get_human_notes(const PERSON *human) const;
    bool get_person_notes(const PERSON *human, const PERSON *person, PERSON_NOTES *&out) const;
    // The manager's notes go but his (empty) entry stays.
    void clear_human_notes(const PERSON *human);
    // A new game checks from its own first day.
    void reset_check_date();
    // Sends every due reminder of the day and moves a repeating one on; nothing before
    // the next check date.
    void check_reminders();
    // Moves the reminder on by the note's rate; an unknown rate leaves the note as it is.
    static void reschedule_reminder(NOTE &note);

    // A missing file warns and leaves the store empty; a damaged one fails.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    const HUMAN_NOTES_LIST &get_notes() const { return notes; }
    int32_t get_last_note_id() const { return last_note_id; }
    const QV_SHORT_DATE &get_next_check() const { return next_check; }

private:
    HUMAN_NOTES_LIST notes;
    QV_SHORT_DATE next_check;
    int32_t last_note_id = 0;
};

// The notes process, or none while it does not exist.
NOTES_MANAGER *get_notes_manager();
