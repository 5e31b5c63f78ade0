// A human manager: a staff member of the person table (type code 9) who also carries the
// player's seat in the game: his news inbox and filters, his edit sessions and searches,
// the fixtures he follows, the window he plays through, his away state, password,
// delegation options and match-viewing settings.
//
// The game kernel's continue protocol keeps its own run-time state here too (whether he
// confirmed, is in play, what he must do before the clock may run); it belongs to the
// running game and is never streamed with the record.
#pragma once

#include "competitions/fixture_reference.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_search.h"
#include "database/persons/staff_options.h"
#include "foundation/del_array.h"
#include "foundation/persistent.h"
#include "foundation/raw_string.h"
#include "managers/edit_session.h"
#include "news/news_item.h"

#include <cstdint>

class CLUB;
class FIXTURE;
class TEAM_BASE;
class TEAM_CONTAINER;

class HUMAN_NON_PLAYER : public ACTUAL_NON_PLAYER
{
public:
    // Client ids: a human who is connected to no window, and the host's own window.
    static constexpr int16_t absent_client = -2;
    static constexpr int16_t local_client = -1;
    static constexpr int32_t inbox_size = 50;
    static constexpr int32_t followed_fixture_limit = 100;
    static constexpr int32_t kept_selection_size = 16;
    // Going away with this option keeps his team selection.
    static constexpr int16_t keep_selection_option = 0x80;

    struct KEPT_SELECTION_ENTRY
    {
        int32_t person = -1;
        int16_t value = 0;
    };

    HUMAN_NON_PLAYER();
    ~HUMAN_NON_PLAYER() override;

    // His own fields always; with whole set, the type code before them and the staff
    // member, real person and person parts after. V is the database's layout version.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_human() const override { return true; }

    // The inbox: a ring of at most 50 items, oldest first. False (the item destroyed) for
    // a repeat of the newest item.
    bool add_news_item(NEWS_ITEM *item, bool count_as_unread);
    // 0 is the oldest; outside the inbox, the out-of-bounds warning and nothing removed.
    void remove_news_item(int32_t position);
    NEWS_ITEM *find_news_item(int32_t serial_id) const;
    // Null, with the out-of-bounds warning, outside the inbox.
    NEWS_ITEM *get_news_item(int32_t position) const;
    int32_t get_news_count() const { return inbox_count; }
    // Sets the read bit, lowering the unread count when it was clear.
    void mark_news_item_read(NEWS_ITEM *item);
    // The unread count made again from the items in the inbox without their read bit.
    void recount_unread();

    // -1 gives null; another position outside the list null after the warning.
    PERSISTENT *get_news_filter(int32_t position) const;

    EDIT_SESSION *find_edit_session(uint16_t type, int32_t key1, int32_t key2) const;
    // The new session takes the old one's place (the old one destroyed), or is appended.
    void replace_or_add_edit_session(EDIT_SESSION *old_session, EDIT_SESSION *new_session);
    // Out of both lists, and destroyed when asked.
    void remove_edit_session(EDIT_SESSION *session, bool destroy);
    void add_committed_session(EDIT_SESSION *session);
    EDIT_SESSION *find_committed_session(uint16_t type, int32_t key1, int32_t key2) const;

    PERSON_SEARCH *find_scout_search(uint8_t id, int32_t &position) const;

    // One fixture per date: following a followed fixture again stops following it; a
    // fixture on a followed date takes that date's place; the oldest goes past 100.
    void follow_fixture(const FIXTURE_ID &fixture);
    // The fixture is on his watch list and he manages neither side. A followed fixture of
    // a side he manages is dropped from the list when asked about: he is there anyway.
    bool is_watching_fixture(const FIXTURE &fixture);
    int32_t get_followed_count() const { return followed_fixtures.get_count(); }
    const FIXTURE_ID *get_followed_fixture(int32_t position) const { return followed_fixtures.get(position); }

    // A null date leaves the date as it was.
    void set_away_options(int16_t options, const QV_SHORT_DATE *date);
    // An entry outside 0-15 is ignored.
    void set_kept_selection_entry(int32_t entry, const PERSON *player, int16_t value);

    void fill_club_options_from_club(TEAM_CONTAINER *club);
    void set_up_options(TEAM_CONTAINER *club, bool national);
    // At the very start of a game: the squad statuses of the club's real players, by
    // ability against the club's reputation.
    void set_up_squad_statuses(TEAM_CONTAINER *club);
    // The entry of the team's place in its owner's team list when that is 0, 1 or 2.
    static STAFF_OPTIONS::TEAM_ENTRY *options_entry_for_team(STAFF_OPTIONS &options, const TEAM_BASE *team);
    // A staff index that names no staff member of the club becomes -1.
    static void validate_options(STAFF_OPTIONS &options, const TEAM_CONTAINER *club);
    // True when the human picks the team himself; otherwise person is the staff member
    // he named to pick it (null for none).
    bool get_team_controller(const TEAM_BASE *team, PERSON *&person);
    static void copy_options(STAFF_OPTIONS &target, const STAFF_OPTIONS &source) { target = source; }
    static bool write_options(const STAFF_OPTIONS &options, DATA_STREAM &message, const DATABASE &database);
    static bool read_options(STAFF_OPTIONS &options, DATA_STREAM &message, DATABASE &database);

    // Into his name records, when he has them.
    void set_names(const RAW_STRING &first, const RAW_STRING &second);
    // Kinds 1 and 2 lower his fifth personal attribute by one.
    void lower_attribute_5_on_event(int32_t event_kind);

    // Only a one-way salted hash is kept; an empty text keeps none.
    bool set_password(const RAW_STRING &clear);
    bool check_password(const RAW_STRING &clear) const;
    bool has_password() const { return !password.is_empty(); }
    // The stored text: a hash, or empty.
    const RAW_STRING &get_password_text() const { return password; }

    bool is_present() const { return client_id != absent_client; }
    bool is_away() const { return away != 0; }
    // Present and not away: the humans the clock waits for.
    bool is_active() const { return is_present() && !is_away(); }
    // The team is his club team or his national team.
    bool manages_team(const TEAM_BASE *team) const;
    // Back to the state of a new record, for a record the registry reuses.
    void clear_for_reuse();

    int16_t unread_count = 0;
    DEL_STEP_ARRAY<PERSISTENT *, int32_t, 1> news_filters;
    int32_t news_filter_in_force = -1;
    DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> edit_sessions;
    DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> committed_sessions;
    DEL_STEP_ARRAY<PERSON_SEARCH *, int8_t, 1> scout_searches;
    int16_t client_id = absent_client;
    uint8_t away = 0;
    uint8_t continue_ready = 0;
    // Only registered records join the registry when "humans" is read.
    uint8_t registered = 1;
    int16_t away_options = 0;
    QV_SHORT_DATE away_until;
    int32_t fog_index = -1;
    uint8_t scouting_set_up = 0;
    int32_t runtime_index = -1;
    STAFF_OPTIONS club_options;
    STAFF_OPTIONS national_options;
    uint8_t match_view_mode = 2;
    double match_view_rate = 1.0;
    KEPT_SELECTION_ENTRY kept_selection[kept_selection_size];

    // The game kernel's continue state: what it keeps of him while the game runs, beside
    // the ready flag above.
    // He confirmed his continue (his team selection was accepted as it stands).
    uint8_t confirmed = 0;
    // Made ready again automatically once the hold that stopped him has passed.
    uint8_t resume = 0;
    // 1 once he is in play; a record that is absent and not in play may be reused.
    uint8_t in_game = 0;
    // His window has been sent his client state since his continue state last changed.
    uint8_t state_sent = 0;
    // What he must do before he may continue; 0 nothing.
    uint8_t continue_state = 0;
    int32_t continue_argument = 0;
    // The team whose match the continue state is about (states 4, 7 and 13).
    TEAM_BASE *continue_team = nullptr;
    // The news-arrived flag: news came while game time ran.
    uint8_t news_pending = 0;
    // An item of this serial id is not filed for him: he is sent his own version. Not
    // kept with the game.
    int32_t suppressed_news_serial_id = 0;
    // The search the person search screen last showed him (255 none). Not kept with the
    // game: the screen starts on his shortlist.
    uint8_t selected_search = 255;
    // His client record changed since his windows were last sent it. Not kept with the
    // game.
    uint8_t changed = 0;

private:
    bool load_own(DATA_STREAM &stream, DATABASE &database);
    bool save_own(DATA_STREAM &stream) const;
    int32_t inbox_slot(int32_t position) const { return (inbox_start + position) % inbox_size; }
    void clear_inbox();

    NEWS_ITEM *inbox[inbox_size] = {};
    int32_t inbox_start = 0;
    int32_t inbox_count = 0;
    DEL_STEP_ARRAY<FIXTURE_ID *, int16_t, 4> followed_fixtures;
    RAW_STRING password;
};
