/*
 * Keeps a human manager's record: its stream form, news inbox, edit sessions, followed fixtures,
 * delegation options and password. His own fields are streamed first and, for a whole record, the
 * base class parts follow in a fixed order; loading changes his own fields only once all of them
 * have been read. The inbox is a ring of owned pointers reached through inbox_slot, with an unread
 * count adjusted beside it. Delegation options name staff by table index, and a side finds its
 * options entry through its position in its owner's team list. Those indexes are checked against
 * the club before a controller is looked up.
 */
#include "database/persons/human_non_player.h"

#include "foundation/filter.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/person_name.h"
#include "database/record_lookup.h"
#include "foundation/array.h"
#include "foundation/class_info.h"
#include "foundation/data_stream.h"
#include "foundation/filter.h"
#include "platform/host/host_password.h"

#include <string>

namespace {

// The database versions that first stored these fields.
constexpr int16_t without_away_pad_version = 36;
constexpr int16_t followed_fixtures_version = 39;
// Marks an end, not a beginning: the padding is read only below 58, as the away pad is only below
// 36. The other versions here switch a field on from that version upwards.
constexpr int16_t past_padding_version = 58;
constexpr int16_t password_version = 61;
constexpr int16_t kept_selection_version = 63;
constexpr int16_t news_filters_version = 72;
constexpr int16_t options_version = 75;
constexpr int16_t filter_in_force_version = 76;
constexpr int16_t match_view_version = 79;
constexpr int16_t registered_version = 94;
constexpr int32_t old_padding_bytes = 13;
// A fixture id: its date key and team index.
constexpr int32_t fixture_id_bytes = 8;
// A filter's class code and category come before its data.
constexpr int32_t least_filter_bytes = 8;
// Sizes the local array in set_up_squad_statuses and caps the loop over it, so the two must keep
// using the same constant.
constexpr int32_t squad_player_limit = 200;

constexpr int16_t reputation_at_start = 2500;
constexpr int16_t world_reputation_at_start = 50;
constexpr int16_t current_ability_at_start = 80;
constexpr int16_t potential_ability_at_start = 200;
constexpr uint8_t formation_at_start = 3;

// Null and a person without a table index both become -1, the value that options entries and the
// kept selection use for nobody.
int32_t index_of_person(const PERSON *person)
{
    return person && person->get_index() >= 0 ? person->get_index() : -1;
}

// The team's place in its owner's list of sides; -1 when it is not there.
int32_t team_position(const TEAM_BASE *team, TEAM_CONTAINER *owner)
{
    if (!team || !owner)
        return -1;
    // The position is also the index into STAFF_OPTIONS::team, so the order of the owner's list
    // decides which options entry a side gets.
    auto &teams = owner->get_teams();
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return i;
    return -1;
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_day_of_year() == b.get_day_of_year() && a.get_year() == b.get_year();
}

// Without a database this is a default date, so callers need no null check of their own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

HUMAN_NON_PLAYER::HUMAN_NON_PLAYER()
{
    set_current_reputation(reputation_at_start);
    set_home_reputation(reputation_at_start);
    set_world_reputation(world_reputation_at_start);
    set_current_ability(current_ability_at_start);
    set_potential_ability(potential_ability_at_start);
    set_preferred_formation(formation_at_start);
}

// The inbox is a plain array of pointers, so its items have to be deleted by hand here.
HUMAN_NON_PLAYER::~HUMAN_NON_PLAYER()
{
    clear_inbox();
}

void HUMAN_NON_PLAYER::clear_inbox()
{
    // Walks all 50 slots, not just the inbox_count in use. That relies on free slots holding null,
    // which add_news_item and remove_news_item both see to; deleting null does nothing.
    for (NEWS_ITEM *&item : inbox) {
        delete item;
        item = nullptr;
    }
    inbox_start = 0;
    inbox_count = 0;
    unread_count = 0;
}

bool HUMAN_NON_PLAYER::manages_team(const TEAM_BASE *team) const
{
    // The null test matters: without it a null team would equal the missing club or national team
    // of a manager who has none, and he would seem to manage it.
    return team && (get_club_team() == team || get_national_team() == team);
}

void HUMAN_NON_PLAYER::clear_for_reuse()
{
    client_id = absent_client;
    away = 0;
    continue_ready = 0;
    confirmed = 0;
    resume = 0;
    in_game = 0;
    state_sent = 0;
    continue_state = 0;
    continue_argument = 0;
    continue_team = nullptr;
    news_pending = 0;
    suppressed_news_serial_id = 0;
    selected_search = 255;
    password.clear();
    set_club_team(nullptr);
    set_national_team(nullptr);
    // Replaces the text inside his name records; the records themselves stay attached to him.
    set_names(RAW_STRING(), RAW_STRING());
    set_date_of_birth(QV_SHORT_DATE());
    set_club_team_date(QV_SHORT_DATE());
    set_national_team_date(QV_SHORT_DATE());
    edit_sessions.clear(true, true);
    // The shortlist and searches were the last manager's.
    scout_searches.clear(true, false);
    scouting_set_up = 0;
    // The last manager's knowledge is not the new one's.
    fog_index = -1;
}

// ---- The stream form

bool HUMAN_NON_PLAYER::save_own(DATA_STREAM &stream) const
{
    // A connection means nothing to the game that loads the file.
    const int16_t stored_client = client_id == local_client ? local_client : absent_client;
    // The order here is the layout load_own reads for the newest version. A new or moved field
    // needs the same change there, behind its own version constant, or everything after it is read
    // from the wrong place.
    if (!stream.write_short(stored_client) || !stream.write_char(away) || !stream.write_short(away_options) ||
        !stream.write_short(unread_count) || !stream.write_long(fog_index) ||
        !stream.write_char(scouting_set_up) || !password.pack(stream) || !club_options.write(stream) ||
        !national_options.write(stream) || !stream.write_char(match_view_mode) ||
        !stream.write_double(match_view_rate))
        return false;
    // The count fits in one byte because follow_fixture and load_own both hold the list to 100
    // entries. A limit above 255 would need a wider count and a new version.
    if (!stream.write_char(static_cast<uint8_t>(followed_fixtures.get_count())))
        return false;
    for (int32_t i = 0; i < followed_fixtures.get_count(); ++i)
        if (!followed_fixtures.get(i)->pack(stream))
            return false;
    // No count is written: load_own expects exactly kept_selection_size entries, so changing that
    // constant changes the file layout.
    for (const KEPT_SELECTION_ENTRY &entry : kept_selection)
        if (!stream.write_long(entry.person) || !stream.write_short(entry.value))
            return false;
    if (!stream.write_long(news_filters.get_count()))
        return false;
    for (int32_t i = 0; i < news_filters.get_count(); ++i)
        if (!write_persistent(*news_filters.get(i), stream))
            return false;
    return stream.write_long(news_filter_in_force) && stream.write_char(registered);
}

bool HUMAN_NON_PLAYER::load_own(DATA_STREAM &stream, DATABASE &database)
{
    // Everything is read into locals first, so a failed read leaves the record's own fields as
    // they were. A field too new for the file keeps its local's starting value. For example,
    // version 60 has followed fixtures (39) and no old padding (58), but lacks the password (61),
    // kept selection (63), news filters (72) and options (75).
    const int16_t version = database.get_layout_version();
    int16_t read_client = absent_client;
    uint8_t read_away = 0;
    int16_t read_away_options = 0;
    int16_t read_unread = 0;
    int32_t read_fog = -1;
    uint8_t read_scouting = 0;
    if (!stream.read_short(read_client) || !stream.read_char(read_away) || !stream.read_short(read_away_options))
        return false;
    // Older layouts have one more byte between the away options and the unread count. It is read
    // only to bring the stream to the next field.
    uint8_t pad = 0;
    if (version < without_away_pad_version && !stream.read_char(pad))
        return false;
    if (!stream.read_short(read_unread) || !stream.read_long(read_fog) || !stream.read_char(read_scouting))
        return false;
    RAW_STRING read_password;
    if (version >= password_version && !read_password.unpack(stream))
        return false;
    STAFF_OPTIONS read_club_options;
    STAFF_OPTIONS read_national_options;
    if (version >= options_version && (!read_club_options.read(stream) || !read_national_options.read(stream)))
        return false;
    // The same starting values as the members have, so a record from before version 79 views
    // matches as a new one does.
    uint8_t read_view_mode = 2;
    double read_view_rate = 1.0;
    if (version >= match_view_version && (!stream.read_char(read_view_mode) || !stream.read_double(read_view_rate)))
        return false;
    // The bytes are dropped, but they must be consumed for the followed fixtures after them to be
    // read from the right place.
    if (version < past_padding_version) {
        uint8_t padding[old_padding_bytes];
        if (!stream.read_bytes(padding, old_padding_bytes))
            return false;
    }

    DEL_STEP_ARRAY<FIXTURE_ID *, int16_t, 4> read_fixtures;
    if (version >= followed_fixtures_version) {
        uint8_t count = 0;
        // Checks that the stream can hold all the ids before any is allocated: a count of 20 needs
        // 160 bytes left.
        if (!stream.read_char(count) || !stream_holds(stream, int64_t(count) * fixture_id_bytes))
            return false;
        const QV_SHORT_DATE now = today();
        for (int32_t i = 0; i < count; ++i) {
            FIXTURE_ID *fixture = new FIXTURE_ID;
            // The fixture is in no list yet, so the failure path has to delete it itself.
            if (!fixture->unpack(stream)) {
                delete fixture;
                return false;
            }
            // Fixtures before the current date are dropped. One played today gives 0 days and is
            // kept.
            if (fixture->get_date().get_days_since(now) < 0)
                delete fixture;
            else
                read_fixtures.add(fixture);
        }
        // A file may hold more than the list keeps; the newest stay.
        while (read_fixtures.get_count() > followed_fixture_limit)
            read_fixtures.remove(0, true, true);
    }

    KEPT_SELECTION_ENTRY read_selection[kept_selection_size];
    if (version >= kept_selection_version)
        for (KEPT_SELECTION_ENTRY &entry : read_selection)
            if (!stream.read_long(entry.person) || !stream.read_short(entry.value))
                return false;

    DEL_STEP_ARRAY<PERSISTENT *, int32_t, 1> read_filters;
    if (version >= news_filters_version) {
        int32_t count = 0;
        // The count comes from the file, so a negative one or one the stream cannot hold is
        // refused before the loop. The multiplication is done in 64 bits because a large count
        // times 8 would overflow 32.
        if (!stream.read_long(count) || count < 0 || !stream_holds(stream, int64_t(count) * least_filter_bytes))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            PERSISTENT *filter = read_persistent(stream);
            if (!filter)
                return false;
            read_filters.add(filter);
        }
    }
    // -1 stands for no filter, matching the member's starting value and what get_news_filter turns
    // into null.
    int32_t read_in_force = -1;
    if (version >= filter_in_force_version && !stream.read_long(read_in_force))
        return false;
    // Files from before version 94 hold no such flag, so their records count as registered.
    uint8_t read_registered = 1;
    if (version >= registered_version && !stream.read_char(read_registered))
        return false;

    // An older game kept the password as it was typed; only its hash is kept from now on.
    std::string stored(read_password.to_c_string(), size_t(read_password.get_length()));
    // Text that is already a hash is kept as it is; hashing it again would make the real password
    // stop matching. This runs before any member is assigned, so a failed hash still leaves the
    // record's own fields unchanged.
    if (!stored.empty() && !host::is_password_hash(stored)) {
        stored = host::hash_password(read_password.to_c_string());
        if (stored.empty())
            return false;
    }

    // From here on nothing returns false: the locals are moved into the record in one go.
    client_id = read_client;
    away = read_away;
    away_options = read_away_options;
    unread_count = read_unread;
    fog_index = read_fog;
    scouting_set_up = read_scouting;
    password = stored.c_str();
    club_options = read_club_options;
    national_options = read_national_options;
    match_view_mode = read_view_mode;
    match_view_rate = read_view_rate;
    followed_fixtures.clear(true, true);
    // Hands each pointer over from the local list. The false in remove leaves the object alive,
    // since followed_fixtures now holds it; taking entry 0 each time keeps the order, oldest
    // first.
    while (read_fixtures.get_count() > 0) {
        followed_fixtures.add(read_fixtures.get(0));
        read_fixtures.remove(0, false, true);
    }
    for (int32_t i = 0; i < kept_selection_size; ++i)
        kept_selection[i] = read_selection[i];
    news_filters.clear(true, true);
    while (read_filters.get_count() > 0) {
        // The match mode is not stored: his filters are made, as the defaults are, to
        // accept only what every rule accepts, and read back the same way.
        if (auto *filter = dynamic_cast<FILTER *>(read_filters.get(0)))
            filter->set_mode(1);
        news_filters.add(read_filters.get(0));
        read_filters.remove(0, false, true);
    }
    news_filter_in_force = read_in_force;
    registered = read_registered;
    return true;
}

bool HUMAN_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                            int32_t index, bool host)
{
    // His own fields come first, then the base parts from the most derived down to PERSON. Each
    // base gets false for whole, so it reads just its own part and does not run the chain again.
    // The type code that save puts in front is not read here: the stream must already stand past
    // it.
    if (!load_own(stream, database))
        return false;
    if (!whole)
        return true;
    return ACTUAL_NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool HUMAN_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, person_kinds::human_non_player) || !save_own(stream))
        return false;
    if (!whole)
        return true;
    // Must stay in the same order as the chain in load, since nothing in this chain names the
    // parts for the reader.
    return ACTUAL_NON_PLAYER::save(stream, false, host) && ACTUAL_PERSON::save(stream, false, host) &&
           NON_PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

// ---- The inbox

bool HUMAN_NON_PLAYER::add_news_item(NEWS_ITEM *item, bool count_as_unread)
{
    if (!item)
        return false;
    // The inbox owns the item from the call on, so after a repeat the caller's pointer is dead.
    // Only the newest item is compared; the same serial id further back is not noticed.
    if (inbox_count > 0 && inbox[inbox_slot(inbox_count - 1)]->get_serial_id() == item->get_serial_id()) {
        delete item;
        return false;
    }
    // A full ring gives up its oldest item. With inbox_start 0 and 50 items, slot 0 is freed, the
    // start moves to 1 and the count drops to 49; the new item then goes to slot (1 + 49) % 50 =
    // 0, the one just freed.
    if (inbox_count == inbox_size) {
        NEWS_ITEM *&oldest = inbox[inbox_start];
        // The count may be lower than the number of unread items, because an item can be filed
        // with count_as_unread false. The test against 0 keeps it from going negative.
        if (!oldest->is_read() && unread_count > 0)
            --unread_count;
        delete oldest;
        oldest = nullptr;
        inbox_start = (inbox_start + 1) % inbox_size;
        --inbox_count;
    }
    inbox[inbox_slot(inbox_count)] = item;
    ++inbox_count;
    if (count_as_unread)
        ++unread_count;
    return true;
}

void HUMAN_NON_PLAYER::remove_news_item(int32_t position)
{
    if (position < 0 || position >= inbox_count) {
        report_array_out_of_bounds();
        return;
    }
    NEWS_ITEM *item = inbox[inbox_slot(position)];
    if (!item->is_read() && unread_count > 0)
        --unread_count;
    delete item;
    // Closes the gap by moving every newer item one position towards the oldest. Going through
    // inbox_slot makes this work across the end of the array. Removing position 1 of 4 moves 2 to
    // 1 and 3 to 2, then empties position 3.
    for (int32_t i = position; i < inbox_count - 1; ++i)
        inbox[inbox_slot(i)] = inbox[inbox_slot(i + 1)];
    // After the shift the last pointer stands in two slots. Left there, it would be deleted twice
    // by clear_inbox.
    inbox[inbox_slot(inbox_count - 1)] = nullptr;
    --inbox_count;
}

NEWS_ITEM *HUMAN_NON_PLAYER::find_news_item(int32_t serial_id) const
{
    for (int32_t i = 0; i < inbox_count; ++i)
        if (inbox[inbox_slot(i)]->get_serial_id() == serial_id)
            return inbox[inbox_slot(i)];
    return nullptr;
}

NEWS_ITEM *HUMAN_NON_PLAYER::get_news_item(int32_t position) const
{
    if (position < 0 || position >= inbox_count) {
        report_array_out_of_bounds();
        return nullptr;
    }
    // The inbox still owns the item: the pointer lasts only until the item is removed, pushed out
    // by a newer one or cleared.
    return inbox[inbox_slot(position)];
}

void HUMAN_NON_PLAYER::mark_news_item_read(NEWS_ITEM *item)
{
    // Leaving early for an item already read keeps the count from being lowered twice for it.
    if (!item || item->is_read())
        return;
    item->set_flags(item->get_flags() | NEWS_ITEM::read_flag);
    if (unread_count > 0)
        --unread_count;
}

// Unlike the step-by-step changes elsewhere, this also counts unread items that were filed with
// count_as_unread false.
void HUMAN_NON_PLAYER::recount_unread()
{
    int16_t unread = 0;
    for (int32_t i = 0; i < inbox_count; ++i)
        if (!inbox[inbox_slot(i)]->is_read())
            ++unread;
    unread_count = unread;
}

PERSISTENT *HUMAN_NON_PLAYER::get_news_filter(int32_t position) const
{
    return position == -1 ? nullptr : news_filters.get(position);
}

// ---- Edit sessions and searches

EDIT_SESSION *HUMAN_NON_PLAYER::find_edit_session(uint16_t type, int32_t key1, int32_t key2) const
{
    // Looks only through the open sessions; committed ones are found by find_committed_session.
    // The first match in list order is returned.
    for (int32_t i = 0; i < edit_sessions.get_count(); ++i) {
        EDIT_SESSION *session = edit_sessions.get(i);
        if (session->get_type() == type && session->matches(key1, key2))
            return session;
    }
    return nullptr;
}

void HUMAN_NON_PLAYER::replace_or_add_edit_session(EDIT_SESSION *old_session, EDIT_SESSION *new_session)
{
    // Replacing a session with itself must do nothing: the set below destroys the old entry, which
    // would be the very session being stored.
    if (!new_session || old_session == new_session)
        return;
    for (int32_t i = 0; old_session && i < edit_sessions.get_count(); ++i)
        if (edit_sessions.get(i) == old_session) {
            edit_sessions.set(new_session, i, true);
            return;
        }
    // Reached with no old session, or with one that is not in the list. In the second case the old
    // session is not destroyed.
    edit_sessions.add(new_session);
}

void HUMAN_NON_PLAYER::remove_edit_session(EDIT_SESSION *session, bool destroy)
{
    if (!session)
        return;
    // The lists drop the pointer without destroying it, and the one delete comes at the end. A
    // session that stands in both lists is therefore deleted once, and neither list is left with a
    // dead pointer. With destroy false the caller is left holding the session.
    for (auto *list : {&edit_sessions, &committed_sessions})
        for (int32_t i = 0; i < list->get_count(); ++i)
            if (list->get(i) == session) {
                list->remove(i, false, true);
                break;
            }
    if (destroy)
        delete session;
}

void HUMAN_NON_PLAYER::add_committed_session(EDIT_SESSION *session)
{
    if (session)
        committed_sessions.add(session);
}

EDIT_SESSION *HUMAN_NON_PLAYER::find_committed_session(uint16_t type, int32_t key1, int32_t key2) const
{
    for (int32_t i = 0; i < committed_sessions.get_count(); ++i) {
        EDIT_SESSION *session = committed_sessions.get(i);
        if (session->get_type() == type && session->matches(key1, key2))
            return session;
    }
    return nullptr;
}

// The search is by id, not by place in the list. The position is set on both outcomes, -1 when no
// search has the id.
PERSON_SEARCH *HUMAN_NON_PLAYER::find_scout_search(uint8_t id, int32_t &position) const
{
    for (int32_t i = 0; i < scout_searches.get_count(); ++i)
        if (scout_searches.get(i)->search_id == id) {
            position = i;
            return scout_searches.get(i);
        }
    position = -1;
    return nullptr;
}

// ---- Followed fixtures, away state and kept selection

bool HUMAN_NON_PLAYER::is_watching_fixture(const FIXTURE &fixture)
{
    FIXTURE_ID id;
    fixture.get_id(id);
    for (int32_t i = 0; i < followed_fixtures.get_count(); ++i) {
        const FIXTURE_ID *entry = followed_fixtures.get(i);
        if (entry->get_date_key() != id.get_date_key() || entry->get_team_index() != id.get_team_index())
            continue;
        // The cast gives null for a missing side and for a team that is not a TEAM, and both count
        // as not managed by him.
        const auto manages = [this](const TEAM_BASE *side) {
            const auto *team = dynamic_cast<const TEAM *>(side);
            return team && team->get_manager() == this;
        };
        const bool manages_home = manages(fixture.home_team);
        const bool manages_away = manages(fixture.away_team);
        if (!manages_home && !manages_away)
            return true;
        // This removal is why the method is not const. It happens in the middle of the loop, which
        // is fine only because the method returns at once.
        followed_fixtures.remove(i, true, true);
        return false;
    }
    return false;
}

void HUMAN_NON_PLAYER::follow_fixture(const FIXTURE_ID &fixture)
{
    for (int32_t i = 0; i < followed_fixtures.get_count(); ++i) {
        const FIXTURE_ID *entry = followed_fixtures.get(i);
        // The exact match is tested before the day, because the same fixture also falls on the
        // same day and would otherwise be replaced by itself instead of dropped.
        if (entry->get_date_key() == fixture.get_date_key() && entry->get_team_index() == fixture.get_team_index()) {
            followed_fixtures.remove(i, true, true);
            return;
        }
        // Stopping at the first hit is enough, since the list never gains a second fixture for a
        // day through here. The replacement is appended at the end and does not take the old
        // index: with A on day 10 and B on day 12, following C on day 10 leaves B, C.
        if (same_day(entry->get_date(), fixture.get_date())) {
            followed_fixtures.remove(i, true, true);
            break;
        }
    }
    // Runs after the same-day removal, so swapping a fixture in a full list of 100 does not cost
    // the oldest entry as well.
    if (followed_fixtures.get_count() >= followed_fixture_limit)
        followed_fixtures.remove(0, true, true);
    followed_fixtures.add(new FIXTURE_ID(fixture));
}

void HUMAN_NON_PLAYER::set_away_options(int16_t options, const QV_SHORT_DATE *date)
{
    // Only the options and the date change here; whether he is away is the separate away flag.
    away_options = options;
    if (date)
        away_until = *date;
}

void HUMAN_NON_PLAYER::set_kept_selection_entry(int32_t entry, const PERSON *player, int16_t value)
{
    if (entry < 0 || entry >= kept_selection_size) {
        report_array_out_of_bounds();
        return;
    }
    // A null player is stored as -1, which empties the entry.
    kept_selection[entry].person = index_of_person(player);
    kept_selection[entry].value = value;
}

// ---- Delegation options

void HUMAN_NON_PLAYER::fill_club_options_from_club(TEAM_CONTAINER *club)
{
    if (!club)
        return;
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    PERSON *first_manager = first ? first->get_manager() : nullptr;
    // Entry 0 is the first team. Without a manager there, the entry keeps the staff index it had.
    if (first_manager)
        club_options.team[0].staff = index_of_person(first_manager);

    ARRAY<PERSON *, int32_t> candidates;
    club->collect_assistant_managers(&candidates);
    // Any other staff member is considered only when the club has no assistant manager. The first
    // one in the list is taken either way.
    if (candidates.get_count() == 0)
        club->collect_staff(candidates);
    PERSON *candidate = candidates.get_count() > 0 ? candidates.get(0) : nullptr;
    // One person gets both lower sides, and the delegation flags stay as they were.
    if (candidate) {
        club_options.team[1].staff = index_of_person(candidate);
        club_options.team[2].staff = index_of_person(candidate);
        return;
    }
    // With nobody to delegate to, the assistant's duties are switched off and the lower sides fall
    // to the first team's manager. If there is none either, their staff indexes are left alone.
    club_options.assistant_handles_training = 0;
    club_options.assistant_arranges_friendlies = 0;
    for (int32_t i = 1; i <= 2; ++i) {
        STAFF_OPTIONS::TEAM_ENTRY &entry = club_options.team[i];
        entry.renewals_by_assistant = 0;
        entry.coach_takes_friendlies = 0;
        entry.human_controls = 0;
        entry.use_current_tactics = 0;
        if (first_manager)
            entry.staff = index_of_person(first_manager);
    }
}

void HUMAN_NON_PLAYER::set_up_options(TEAM_CONTAINER *club, bool national)
{
    fill_club_options_from_club(club);
    const DATABASE *database = get_database();
    // Only while the game stands on its start date. Later the statuses and sides have a history of
    // their own, and a manager taking over must not reset them.
    if (database && database->get_current_date().get_value() == database->get_game_start_date().get_value())
        set_up_squad_statuses(club);
    if (!national)
        return;
    national_options.set_defaults();
    // He is named himself for every national side, where the club's lower sides go to an assistant
    // when there is one.
    for (STAFF_OPTIONS::TEAM_ENTRY &entry : national_options.team)
        entry.staff = index_of_person(this);
}

void HUMAN_NON_PLAYER::set_up_squad_statuses(TEAM_CONTAINER *club)
{
    if (!club)
        return;
    TEAM_BASE *first = club->get_first_team();
    PERSON *players[squad_player_limit] = {};
    // Keeps the loop inside the array whatever count comes back.
    const int32_t count = std::min(club->collect_players(squad_player_limit, players), squad_player_limit);
    const int32_t reputation = club->get_reputation();
    const QV_SHORT_DATE now = today();
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = players[i];
        ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        if (!player)
            continue;
        // Players without a contract with the first team are passed over, which includes everyone
        // when the club has no first team.
        CONTRACT *contract = first ? player->get_contract_with(first) : nullptr;
        if (!contract)
            continue;
        int8_t status = contract->get_squad_status();
        // A status from 1 to 6 is kept as it is; others are worked out from ability against club
        // reputation, in whole numbers. At reputation 5000 the limits are 100, 76 and 50: ability
        // 101 gives 3, ability 90 gives 4, and ability 70 at age 20 with potential 120 gives 6.
        if (status < 1 || status > 6) {
            if (player->get_current_ability() > reputation / 50)
                status = 3;
            else if (player->get_current_ability() > reputation / 65)
                status = 4;
            else if (player->get_age(&now) < 23 && player->get_potential_ability() > reputation / 100)
                status = 6;
            else if (status == 7)
                status = 0;
        }
        contract->set_squad_status(status);
        // The sticky bit survives either way.
        if (contract->get_kind() == contract_kinds::loan) {
            contract->set_transfer_status(0);
        } else {
            contract->set_transfer_status(transfer_status_flags::not_listed);
            player->set_value(player->get_transfer_value(club, true, player->get_value_hint()));
        }
        // Statuses 1 to 5 belong with the first team, so such a player is moved up from another
        // side, while one with status 6 stays where he is. The first team cannot be null here,
        // because the contract was found through it.
        if (status >= 1 && status <= 5 && player->get_club_team() != first)
            club->move_player_to_side(player, first->get_kind());
    }
}

STAFF_OPTIONS::TEAM_ENTRY *HUMAN_NON_PLAYER::options_entry_for_team(STAFF_OPTIONS &options, const TEAM_BASE *team)
{
    const int32_t position = team ? team_position(team, team->get_owner()) : -1;
    if (position < 0 || position >= STAFF_OPTIONS::team_count)
        return nullptr;
    // Points into the options passed in, so a change made through it changes them, and it lasts no
    // longer than they do.
    return &options.team[position];
}

void HUMAN_NON_PLAYER::validate_options(STAFF_OPTIONS &options, const TEAM_CONTAINER *club)
{
    for (STAFF_OPTIONS::TEAM_ENTRY &entry : options.team) {
        if (entry.staff == -1)
            continue;
        // Entries hold an index, not a pointer, so a staff member who has since left the club can
        // still be named. The test is against his present club, and a null club clears every
        // entry.
        const PERSON *staff = find_person_at(entry.staff);
        const TEAM_BASE *team = staff && staff->is_non_player() ? staff->get_club_team() : nullptr;
        if (!team || !club || team->get_owner() != club)
            entry.staff = -1;
    }
}

bool HUMAN_NON_PLAYER::get_team_controller(const TEAM_BASE *team, PERSON *&person)
{
    // Set first, so that every path returning true leaves the human himself as the answer.
    person = this;
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        return true;
    const auto decide = [&](STAFF_OPTIONS &options) {
        const int32_t position = team_position(team, owner);
        // Position 0 is always the human's own, whatever its entry says; only positions 1 and 2
        // can be delegated.
        if (position <= 0 || position >= STAFF_OPTIONS::team_count)
            return true;
        // Must come before the entry is read, so that someone who has left the club is not
        // returned as the controller. This writes to his stored options, not to a copy.
        validate_options(options, owner);
        const STAFF_OPTIONS::TEAM_ENTRY &entry = options.team[position];
        if (entry.human_controls)
            return true;
        person = find_person_at(entry.staff);
        return false;
    };
    // The club side is asked first. A team whose owner is neither his club nor his national side
    // falls through to true, with himself as the person.
    const TEAM_BASE *club_team = get_club_team();
    if (club_team && club_team->get_owner() == owner)
        return decide(club_options);
    const TEAM_BASE *national_team = get_national_team();
    if (national_team && national_team->get_owner() == owner)
        return decide(national_options);
    return true;
}

// The form used in messages, which takes the database; save_own uses STAFF_OPTIONS::write for the
// record.
bool HUMAN_NON_PLAYER::write_options(const STAFF_OPTIONS &options, DATA_STREAM &message, const DATABASE &database)
{
    return options.write_message(message, database);
}

bool HUMAN_NON_PLAYER::read_options(STAFF_OPTIONS &options, DATA_STREAM &message, DATABASE &database)
{
    return options.read_message(message, database);
}

// ---- Names, attributes and the password

void HUMAN_NON_PLAYER::set_names(const RAW_STRING &first, const RAW_STRING &second)
{
    if (PERSON_NAME *name = get_first_name(nullptr))
        name->set_text(first);
    if (PERSON_NAME *name = get_second_name(nullptr))
        name->set_text(second);
}

void HUMAN_NON_PLAYER::lower_attribute_5_on_event(int32_t event_kind)
{
    if (event_kind == 1 || event_kind == 2)
        set_attribute_5(static_cast<uint8_t>(get_attribute_5() - 1));
}

bool HUMAN_NON_PLAYER::set_password(const RAW_STRING &clear)
{
    if (clear.is_empty()) {
        password.clear();
        return true;
    }
    const std::string hash = host::hash_password(clear.to_c_string());
    // A failed hash leaves the old password in force, so false means that nothing changed.
    if (hash.empty())
        return false;
    password = hash.c_str();
    return true;
}

bool HUMAN_NON_PLAYER::check_password(const RAW_STRING &clear) const
{
    // No password kept: only none given matches.
    if (password.is_empty())
        return clear.is_empty();
    // The stored hash is salted, so it cannot be matched by hashing the text again and comparing;
    // the check needs the stored text itself.
    return host::check_password_hash(clear.to_c_string(),
                                     std::string(password.to_c_string(), size_t(password.get_length())));
}

// Answered here beside the options it reads.
bool ACTUAL_PERSON::is_renewal_handled_by_human() const
{
    const TEAM_BASE *team = get_club_team();
    if (!team)
        return false;
    // A league contract with an allocated club takes the place of his own club team: that club's
    // first team then decides whose human is asked. The first such contract wins.
    for (int32_t i = 0; i < get_contract_count(); ++i) {
        const CONTRACT *contract = get_contract(i);
        if (contract->get_kind() == contract_kinds::league && contract->get_allocated_club()) {
            team = contract->get_allocated_club()->get_first_team();
            break;
        }
    }
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    const TEAM *first = owner ? dynamic_cast<const TEAM *>(owner->get_first_team()) : nullptr;
    PERSON *found = nullptr;
    if (!first || !first->is_human_managed(false, found))
        return false;
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(found);
    // The delegation options count only for a player whose club job has its lowest bit set. For
    // anyone else, a human in charge is enough for true.
    if (!human || (get_club_job() & 1) == 0 || !is_player())
        return human != nullptr;
    // The entry is looked up by the player's own side, not by the first team used to find the
    // human. A side at position 1 with renewals_by_assistant set gives false; a side with no
    // entry, such as one at position 3, gives true.
    const STAFF_OPTIONS::TEAM_ENTRY *entry = HUMAN_NON_PLAYER::options_entry_for_team(human->club_options, get_club_team());
    return !entry || entry->renewals_by_assistant == 0;
}
