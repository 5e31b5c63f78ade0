// Process 32: the human managers' notes on persons. For now it keeps the notes filed from
// news items for the run of the game: one list per manager, each note under its person.
#pragma once

#include "kernel/process.h"
#include "managers/note.h"

#include <cstdint>
#include <memory>
#include <vector>

class HUMAN_NON_PLAYER;
class MESSAGE;
class NEWS;
class PERSON;

class NOTES_MANAGER : public PROCESS
{
public:
    // The screen request that files a note from a news item: the person, the item's serial
    // id and the note.
    static constexpr int32_t add_note_request = NOTE_ATTACHMENT::add_note_request;

    NOTES_MANAGER() : PROCESS(process_ids::notes_manager) {}

    void clear() override { entries.clear(); }
    int32_t tick() override { return tick_results::go_on; }
    // A request from a window whose game has a human manager for it; anything else, or a
    // request that does not read whole, is dropped.
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;
    // The day's first clock tick sends the reminders that have come due.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Files the note under the person in the manager's notes: a note not yet filed gets
    // the next id, its reminder armed only when it has a trigger and its date lies ahead;
    // a note without text removes the person's note of that id instead.
    void file_note(HUMAN_NON_PLAYER *human, PERSON *person, const NOTE &note);
    // The manager's note of that id under the person, or none.
    const NOTE *find_note(const HUMAN_NON_PLAYER *human, const PERSON *person, int32_t id) const;
    int32_t get_note_count() const { return int32_t(entries.size()); }
    // Every armed note whose reminder day is today or past goes to its manager as a
    // reminder item; a note to be reminded of once is disarmed, a repeating one moves its
    // reminder on a week, one, three or six months or a year (an unknown rate disarms it).
    void send_reminders(NEWS &news, const QV_SHORT_DATE &today);

private:
    struct ENTRY
    {
        HUMAN_NON_PLAYER *human = nullptr;
        PERSON *person = nullptr;
        NOTE note;
    };

    std::vector<std::unique_ptr<ENTRY>> entries;
    int32_t next_id = 0;
};
