// Process 7: keeps the human managers' edit sessions in order. A session is attached to
// its human manager while a screen edits it; committing runs its provisional effect and
// queues it; the queues are applied for real, in commit order, when game time next starts
// running. Sessions of no human manager wait in the manager's own queue until the next
// clock tick. The queues are kept with the game in "edit_session_man".
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>
#include <vector>

class EDIT_SESSION;
class FOLDER;
class HUMAN_NON_PLAYER;
class TEAM_BASE;

using EDIT_SESSION_LIST = STEP_ARRAY<EDIT_SESSION *, int16_t, 10>;

class EDIT_SESSION_MANAGER : public PROCESS
{
public:
    EDIT_SESSION_MANAGER();
    ~EDIT_SESSION_MANAGER() override;

    // The own queue's sessions point into the closed game: they go with it unapplied.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Appended to his open sessions, the session his; false, nothing done, for a null.
    bool add_edit_session(HUMAN_NON_PLAYER *human, EDIT_SESSION *session);
    // The first matching session (type id, then the kind's own key match) among his open
    // or his committed sessions; null for no human or no match.
    EDIT_SESSION *find_edit_session(HUMAN_NON_PLAYER *human, int16_t type, int32_t key1, int32_t key2) const;
    EDIT_SESSION *find_committed_edit_session(HUMAN_NON_PLAYER *human, int16_t type, int32_t key1,
                                              int32_t key2) const;
    // A new list of his committed sessions of the type, in queue order, or null when he
    // has none. The caller deletes the list, never the sessions.
    EDIT_SESSION_LIST *get_committed_edit_sessions(HUMAN_NON_PLAYER *human, int16_t type) const;
    // Out of his lists, the others keeping their order, and deleted.
    void discard_edit_session(HUMAN_NON_PLAYER *human, EDIT_SESSION *session);
    // Runs the provisional effect and queues the session: at the end of its owner's
    // queue, or in the place of an equal queued session when replace equal is set (that
    // one deleted unapplied), or in the own queue. Always true.
    bool commit_edit_session(EDIT_SESSION *session, bool replace_equal, bool keep, bool to_own_queue);
    // The factory: an empty session of the kind, without owner; null for a type id that
    // names no kind the factory builds.
    static EDIT_SESSION *create_edit_session(int16_t type);
    // A kind built outside this folder enters its maker; null takes it out again. Answers
    // the maker it replaced. Ids outside 0-24, and 13, which names no kind, are refused.
    using KIND_MAKER = EDIT_SESSION *(*)();
    static KIND_MAKER set_kind_maker(int16_t type, KIND_MAKER maker);
    // Kinds that keep nothing in a saved game: their sessions are left out of the file.
    static bool is_streamed_kind(int16_t type);
    // The human has left a club or a national side, or the game: his open and committed
    // sessions (and those of his in the own queue) were made for what he no longer runs,
    // and are deleted unapplied. With job search kept, his applications for a job and
    // his answers to a job offer stay. Asked while sessions are being applied, the drop
    // waits until the queue has been applied; a session applied meanwhile checks again
    // that its owner may still make it.
    void drop_human_sessions(HUMAN_NON_PLAYER *human, bool keep_job_search);

    // The shared access rule of every kind whose key names a team: the team must be one
    // the human manages, a side of his club or of his nation. Null when he may; else the
    // text the screen shows, and no session is made.
    static const char *get_team_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);

    // "edit_session_man" ".dat": the committed sessions of each human manager in the
    // registry's order, then the own queue, each as its type id, its owner and its data.
    // The humans' registry must be loaded first.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    int16_t get_own_queue_count() const { return static_cast<int16_t>(own_queue.get_count()); }
    EDIT_SESSION *get_own_queue_session(int32_t index) const { return own_queue.get(index); }

private:
    struct WAITING_DROP
    {
        HUMAN_NON_PLAYER *human = nullptr;
        bool keep_job_search = false;
    };

    void start_game_time();
    void apply_own_queue();
    void drop_now(HUMAN_NON_PLAYER *human, bool keep_job_search);
    void run_waiting_drops();

    // Above 0 while sessions are being applied for real: a drop asked then waits.
    int32_t applying = 0;
    std::vector<WAITING_DROP> waiting_drops;

    // No operation turns it off; with it off, a commit would apply at once.
    bool deferred_processing = true;
    DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> own_queue;
};

// The edit-session manager, or null while it does not exist.
EDIT_SESSION_MANAGER *get_edit_session_manager();
