// Process 11, the news process, through which every manager of the game hands news to the
// human managers. A reporting manager builds an item on its own stack, sends it with a
// target and destroys it; the news process numbers the item once, streams it with its type
// id and files a private copy rebuilt from that stream in each recipient's inbox, stamped
// with the game date. It tells the recipients' windows (-993), keeps the questions that
// wait for an answer and closes them when their time runs out, raises the attention that
// stops the clock for the humans, and keeps the inboxes in "news" (".dat").
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>

class COMP;
class DATA_STREAM;
class FOLDER;
class HUMAN_NON_PLAYER;
class MESSAGE;
class NATION;
class NEWS_ITEM;
class PERSON;
class QVOS_MSG;
class TEAM_BASE;
class TEAM_CONTAINER;

// A question that waits for an answer (status 254), filed or read back from a saved game;
// an item that only allows one waits in no list either way. It names the item by its manager and serial id, not
// by address: an inbox may drop or delete the item before the deadline comes, and an
// entry whose item is gone is simply dropped.
struct UNRESPONDED_NEWS
{
    HUMAN_NON_PLAYER *human;
    int32_t serial_id;
    // The item's response deadline as a date-time value (year, day of year, slot).
    uint32_t deadline;
};

class NEWS : public PROCESS
{
public:
    // The code of the notice the windows of a recipient are sent for each filed item.
    static constexpr int32_t news_notice_code = -993;
    // Ordinary news; an importance above it reaches humans with less interest.
    static constexpr uint8_t ordinary_importance = 10;
    // The news stream's version, which the items are written in and read back as.
    static constexpr int16_t news_file_version = 29;

    NEWS();
    ~NEWS() override;

    // Once at start-up: the serial ids start at 1.
    void setup() override;
    // Forgets every question waiting for an answer, when the game is closed; the inboxes
    // belong to the managers.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // Every event checks the news attention; the clock tick (kind 0) also closes the
    // questions whose time ran out.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Whether a human manages the team: its club's or nation's first-team manager is one.
    virtual bool is_human_team(const TEAM_BASE *team) const;

    // The sending operations. The item gets the next serial id the first time it is sent
    // (one call's recipients share it); the caller keeps the item. True when at least one
    // human was handed a copy (whether his inbox took it is not told). Importance is 10
    // for ordinary news.
    virtual bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance);
    // The human manager of the first team of the team's club or nation; none for a null
    // team.
    virtual bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team);
    // As send_news_to_team with the club's first team; false when it has none.
    virtual bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club);
    // True whenever the item could be written.
    virtual bool send_news_to_all_humans(NEWS_ITEM &item);
    // The humans who run no club team; true whenever the item could be written.
    virtual bool send_news_to_unemployed_humans(NEWS_ITEM &item);
    // The humans whose team's nation is the nation and, when the team has a division,
    // whose division's level lies within the bounds (-1 leaves a bound open).
    virtual bool send_news_to_nation_humans(NEWS_ITEM &item, const NATION *nation, int32_t lowest,
                                            int32_t highest);
    // The humans whose shortlist holds the person.
    virtual bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person);
    // The humans for whom interest + importance - 10 lies in 1..127.
    virtual bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance);
    // The team's manager, then the interested humans; the answer counts only the second
    // group. The team's manager is interested in his own team, and his inbox refuses the
    // second copy.
    virtual bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team,
                                                         uint8_t importance);
    // The same with the club's first team; false when the club is null or has no team.
    virtual bool send_news_to_club_and_interested_humans(NEWS_ITEM &item, TEAM_CONTAINER *club,
                                                         uint8_t importance);
    virtual bool send_news_to_comp_interested_humans(NEWS_ITEM &item, COMP *comp, uint8_t importance);
    // Every human who is interested in the person, shortlists him, manages the team or is
    // interested in the team gets one copy, however many of these he is; the one left out
    // (none: nobody) has had his own. The importance is that of both interest tests.
    virtual bool send_news_to_person_and_team_humans(NEWS_ITEM &item, PERSON *person, TEAM_BASE *team,
                                                     uint8_t importance, const HUMAN_NON_PLAYER *left_out);

    // The item is numbered now, and the human manager of the team's first team will not be
    // filed this serial id: he is sent his own version of the news.
    void suppress_for_team_manager(NEWS_ITEM &item, TEAM_BASE *team);
    // The item (found by serial id when none is given) is read: the unread count drops
    // once.
    void mark_read(HUMAN_NON_PLAYER *human, int32_t serial_id, NEWS_ITEM *item);
    // The item takes the response code as its status, and is read.
    void mark_responded(HUMAN_NON_PLAYER *human, int32_t serial_id, uint8_t response, NEWS_ITEM *item);
    // The manager's open questions about the team's club or nation are closed: those that
    // allow an answer lapse, those that need one take their default answer.
    void close_news_about(HUMAN_NON_PLAYER *human, TEAM_BASE *team);
    // A question of his still waits for an answer: he may not continue.
    bool has_news_needing_response(const HUMAN_NON_PLAYER *human) const;

    // "news" (".dat"): the next serial id, then each human manager's inbox in the
    // registry's order, oldest item first. A file that cannot be made is a warning and
    // not a failure of the save.
    bool save(const FOLDER &folder) const;
    // The humans must be read first, in the order the saving game had them. An item kind
    // the game does not know stops the reading with a warning, what was read kept.
    bool load(const FOLDER &folder);

    // Files one copy, rebuilt from the message, in the human's inbox; the sending
    // operations' last step.
    bool receive_news(uint16_t type_id, QVOS_MSG &message, HUMAN_NON_PLAYER *human);

    // How much the human cares, 0 to 10.
    static uint8_t interest_in_person(const HUMAN_NON_PLAYER *human, PERSON *person);
    static uint8_t interest_in_team(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);
    static uint8_t interest_in_comp(const HUMAN_NON_PLAYER *human, const COMP *comp);

    int32_t get_next_serial_id() const { return next_serial_id; }
    int32_t get_unresponded_count() const { return unresponded.get_count(); }
    UNRESPONDED_NEWS get_unresponded(int32_t index) const { return unresponded.get(index); }
    bool has_attention() const { return attention != 0; }

private:
    // One recipient: numbers the item when it has no number, writes it and files a copy.
    // False only when the item could not be written.
    bool deliver(NEWS_ITEM &item, HUMAN_NON_PLAYER *human);
    // The item an entry names, or none when it has left its inbox or its manager left.
    NEWS_ITEM *find_entry_item(const UNRESPONDED_NEWS &entry) const;
    void close_due_questions();
    void write_trace(const NEWS_ITEM &item) const;
    bool notify_windows(NEWS_ITEM &item, HUMAN_NON_PLAYER *human);
    void add_unresponded(HUMAN_NON_PLAYER *human, const NEWS_ITEM &item);
    bool read_inbox(DATA_STREAM &file, HUMAN_NON_PLAYER *human, bool &stop);

    int32_t next_serial_id = 1;
    STEP_ARRAY<UNRESPONDED_NEWS, int32_t, 50> unresponded;
    uint8_t unresponded_unsorted = 0;
    uint8_t attention = 0;
    // "news.out" is begun afresh the first time in a run.
    mutable bool trace_opened = false;
};

// The news process, or none while it does not exist.
NEWS *get_news();
