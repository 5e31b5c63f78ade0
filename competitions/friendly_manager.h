// Friendlies, friendly tours and friendly tournaments: the sides free for pre-season
// friendlies, the proposals not yet fixtures, the international friendly dates and the
// full internationals lately played. The competition manager holds the one manager of a
// game and drives it; everything else reaches it through get_friendly_manager.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"

#include <cstdint>
#include <memory>
#include <vector>

class ACTUAL_COMP;
class FILE_STREAM;
class FIXTURE;
class FOLDER;
class FRIENDLY_ACTUAL_COMP;
class FRIENDLY_COMP;
class FRIENDLY_NEWS;
class NATION;
class PROPOSED_FRIENDLY;
class PROPOSED_FRIENDLY_TOUR;
class RANDOM;
class RAW_STRING;
class TEAM;
class TEAM_BASE;
struct PENDING_FRIENDLY;

// A club side that may play friendlies in its pre-season window.
struct AVAILABLE_FRIENDLY_TEAM
{
    // None once the arranging has used the record up.
    TEAM *team = nullptr;
    int8_t friendlies_arranged = 0;
    QV_SHORT_DATE available_from;
    QV_SHORT_DATE available_until;
    // Its booked friendlies and the days the calendar was found busy for it.
    std::vector<QV_SHORT_DATE> busy_dates;
    // Where the tour arranging last looked to send it; saved after the file's other parts,
    // as it keeps the side out of the next tours and off the list of tour hosts.
    NATION *tour_nation = nullptr;
    // Sides it has a friendly with already.
    std::vector<TEAM *> opponents;

    // Free when no busy date lies within two days and the calendar has no clash; a clash
    // found is kept as a busy date.
    bool is_free_on(const QV_SHORT_DATE &date, bool hosts);
    void remove_busy_date(const QV_SHORT_DATE &date);
};

// One nation's run of sides in the ordered list of available sides.
struct TOUR_NATION
{
    NATION *nation = nullptr;
    int32_t first = 0;
    int32_t last = 0;
};

// A full international that was played.
struct RECENT_NATION_GAME
{
    uint16_t year = 0;
    int32_t home_nation_id = 0;
    int32_t away_nation_id = 0;
};

// Records without a side last; then by the side's nation's unique id; then by reputation,
// highest first; then by the side's table index.
bool compare_available_teams(const AVAILABLE_FRIENDLY_TEAM &a, const AVAILABLE_FRIENDLY_TEAM &b);
// Books a day of the two windows that both sides have free; false when none is found.
bool book_friendly_date(AVAILABLE_FRIENDLY_TEAM &a, AVAILABLE_FRIENDLY_TEAM &b, QV_SHORT_DATE &date, bool a_hosts,
                        RANDOM &random);

class FRIENDLY_MANAGER
{
public:
    static constexpr int32_t friendly_comp_id = 104551;
    static constexpr int16_t file_version = 5;
    static constexpr int32_t recent_internationals_limit = 2000;

    FRIENDLY_MANAGER();
    ~FRIENDLY_MANAGER();
    FRIENDLY_MANAGER(const FRIENDLY_MANAGER &) = delete;
    FRIENDLY_MANAGER &operator=(const FRIENDLY_MANAGER &) = delete;

    // Makes the friendly competition and hands it to the list of competitions being built.
    void create_friendly_comp(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading);
    // The eight international friendly dates, and nothing arranged yet.
    void setup_new_game();
    // The noon step.
    void process_day();
    // Every full international added to the calendar.
    void record_international(const FIXTURE &fixture);

    // "friend_man", then each tournament's own competition file in the same folder.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // The slot is the caller's hold on the proposal: it may come back as an equal proposal
    // already listed, or as none once the proposal is gone.
    bool submit_proposal(PROPOSED_FRIENDLY *&slot, bool add, bool merge, bool invite, bool in_order,
                         const PROPOSED_FRIENDLY *earlier);
    void accept_invitation(PROPOSED_FRIENDLY *&slot, int32_t index);
    void decline_invitation(PROPOSED_FRIENDLY *&slot, int32_t index);
    // The computer's answer for the invited side; true when it accepts.
    bool decide_invitation(PROPOSED_FRIENDLY *&slot, int32_t index);
    PROPOSED_FRIENDLY *find_proposal(const TEAM_BASE *organiser, const QV_SHORT_DATE &date) const;
    // The competition table takes the tournament (it is deleted when the table cannot),
    // its season starts and it joins the list.
    void add_tournament(FRIENDLY_ACTUAL_COMP *tournament);
    // None when the side has no entries between the dates.
    std::unique_ptr<std::vector<PENDING_FRIENDLY>> get_pending_friendlies(const TEAM *team, const QV_SHORT_DATE &from,
                                                                          const QV_SHORT_DATE &to) const;

    // A friendly item for the side; only a side its human runs is told, and the item waits
    // here until the news goes out.
    void send_news(std::unique_ptr<FRIENDLY_NEWS> item, TEAM_BASE *team);
    std::vector<std::unique_ptr<FRIENDLY_NEWS>> &get_outgoing_news() { return outgoing_news; }

    // The arranging (computer-run sides).
    void collect_available_teams(NATION *nation);
    void arrange_tours();
    void arrange_club_friendlies();
    void scan_international_dates();
    void arrange_internationals(const QV_SHORT_DATE &date);
    bool nations_may_meet(const TEAM *a, const TEAM *b) const;
    AVAILABLE_FRIENDLY_TEAM *choose_opponent(AVAILABLE_FRIENDLY_TEAM &record, const QV_SHORT_DATE *date,
                                             int32_t match_index, RANDOM &random, const TOUR_NATION *run);
    const TOUR_NATION *choose_tour_nation(const TEAM *team, const std::vector<TOUR_NATION> &runs, RANDOM &random) const;
    bool fill_tour(PROPOSED_FRIENDLY_TOUR &tour, AVAILABLE_FRIENDLY_TEAM &record, RANDOM &random,
                   const TOUR_NATION &run, int32_t n);

    FRIENDLY_COMP *get_friendly_comp() const { return friendly_comp; }
    const std::vector<std::unique_ptr<PROPOSED_FRIENDLY>> &get_proposals() const { return proposals; }
    std::vector<std::unique_ptr<AVAILABLE_FRIENDLY_TEAM>> &get_available_teams() { return available_teams; }
    const std::vector<uint8_t> &get_international_dates() const { return international_dates; }
    const std::vector<RECENT_NATION_GAME> &get_recent_internationals() const { return recent_internationals; }
    const std::vector<ACTUAL_COMP *> &get_tournaments() const { return tournaments; }
    uint8_t get_clubs_to_arrange() const { return clubs_to_arrange; }
    const QV_SHORT_DATE &get_internationals_scanned_until() const { return internationals_scanned_until; }

private:
    void add_international_date(int16_t time, int32_t weekday, int32_t day, int32_t month, int32_t year_offset);
    void sort_proposals();
    void sort_available_teams();
    // Removes and deletes the listed proposal; the slot becomes none.
    void drop_proposal(PROPOSED_FRIENDLY *&slot);
    void cancel_proposal(PROPOSED_FRIENDLY *&slot);
    // Proposals whose first date has come without every answer are called off.
    void expire_proposals();
    bool is_expired(const PROPOSED_FRIENDLY &proposal) const;
    void deliver_news();
    bool read_file(FILE_STREAM &file, const FOLDER &folder);
    // Each tournament is made with its stored id, takes the place of its competition
    // record and reads its own competition file.
    bool read_tournaments(FILE_STREAM &file, const FOLDER &folder);

    FRIENDLY_COMP *friendly_comp = nullptr;
    std::vector<std::unique_ptr<PROPOSED_FRIENDLY>> proposals;
    std::vector<std::unique_ptr<AVAILABLE_FRIENDLY_TEAM>> available_teams;
    uint8_t clubs_to_arrange = 0;
    uint8_t reserved = 0;
    // Held, not owned: the competition table owns them.
    std::vector<ACTUAL_COMP *> tournaments;
    // The round ids of the international friendly dates.
    std::vector<uint8_t> international_dates;
    QV_SHORT_DATE internationals_scanned_until;
    // Kept in home, then away nation order.
    std::vector<RECENT_NATION_GAME> recent_internationals;
    std::vector<std::unique_ptr<FRIENDLY_NEWS>> outgoing_news;
};

bool is_friendly_tour(uint8_t kind);
bool is_friendly_tournament(uint8_t kind);
// The translated name of the kind; any other kind leaves the text as it is.
void get_friendly_kind_name(uint8_t kind, RAW_STRING &output);
// A new cup (kind 2) or league (kind 3) under the database's next unique id; none for
// any other kind.
ACTUAL_COMP *create_friendly_tournament(uint8_t kind);
// The other side's reputation exceeds the side's by less than 1501.
bool is_within_invitation_range(const TEAM *team, const TEAM *other);
// None for a date that is today or earlier; otherwise the fixture goes to the calendar.
void add_friendly_fixture(const QV_SHORT_DATE &date, TEAM *home, TEAM *away, uint16_t match_rules, int16_t block_id);
// The kick-off slot of a friendly at home to the side on the day.
uint8_t get_friendly_kick_off_slot(const TEAM_BASE *home, const QV_SHORT_DATE &date);

// The current game's friendly manager, or none.
FRIENDLY_MANAGER *get_friendly_manager();
