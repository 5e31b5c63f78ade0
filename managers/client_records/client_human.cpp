/*
 * Moves one human manager's state through a message and keeps the record built from it.
 * write_client_human emits the fields in the order CLIENT_HUMAN::unpack reads them, so the two
 * must change together. The record also owns a news list that is empty until the first add_news,
 * and the searches and the trimming rely on its ascending serial ids. When a new record replaces
 * an old one, adopt moves the news across and shares the menu. Menus are reference counted, with
 * share and let_go keeping the count in step with the pointers held.
 */
#include "managers/client_records/client_human.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/array.h"
#include "foundation/event_codes.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "news/news.h"
#include "news/news_item.h"
#include "widgets/menu_item.h"

#include <new>

namespace {

constexpr uint32_t menu_code = 0x4E554C4Cu; // 'NULL'
constexpr uint8_t index_only_kind = 0;
constexpr uint8_t team_by_index = 0;

// The teams of the owner after its first one.
void write_other_teams(MESSAGE &message, TEAM_BASE *team)
{
    // The loop below starts at index 1, so an owner of three teams yields the references at
    // indexes 1 and 2, and an owner of one yields none.
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        return;
    ARRAY<TEAM_BASE *, int8_t> &teams = owner->get_teams();
    for (int32_t i = 1; i < teams.get_count(); ++i)
        DATABASE::write_team_reference(teams.get(i), message, team_by_index, false);
}

MENU_ITEM_SOURCE *share(MENU_ITEM_SOURCE *source)
{
    // Null passes straight through, so the result of a failed nothrow allocation can be handed in
    // directly.
    if (source)
        source->add_reference();
    return source;
}

void let_go(MENU_ITEM_SOURCE *&source)
{
    // The pointer is taken by reference and cleared, so the holder cannot release the same source
    // twice.
    if (source)
        source->release();
    source = nullptr;
}

} // namespace

bool FIND_NEWS_BY_ID::matches(NEWS_ITEM *const *element) const
{
    // An empty slot matches nothing; it is tested before the item is dereferenced.
    return *element && (*element)->get_serial_id() == serial_id;
}

int32_t SORT_NEWS_BY_ID::compare_elements(NEWS_ITEM *const &a, NEWS_ITEM *const &b) const
{
    const int32_t first = a->get_serial_id();
    const int32_t second = b->get_serial_id();
    // Compares rather than subtracts, because the difference of two ids far apart can overflow
    // int32_t.
    return first < second ? -1 : (first > second ? 1 : 0);
}

bool write_client_human(MESSAGE &message, HUMAN_NON_PLAYER *human)
{
    const DATABASE *database = get_database();
    TEAM_BASE *club_team = human ? human->get_club_team() : nullptr;
    TEAM_BASE *national_team = human ? human->get_national_team() : nullptr;
    // Without a database a long of -1 and the kind byte stand in for the person reference, and the
    // rest of the stream follows as usual.
    if (database)
        database->write_person_reference(human, message, index_only_kind);
    else if (message.write_long(-1))
        message.write_char(index_only_kind);
    DATABASE::write_team_reference(club_team, message, team_by_index, false);
    DATABASE::write_team_reference(national_team, message, team_by_index, false);
    const NEWS *news = get_news();
    message.write_char(news && news->has_news_needing_response(human) ? 1 : 0);
    message.write_short(human ? human->unread_count : 0);
    // A missing manager counts as inactive, as does one who is away or has no client attached.
    const bool inactive = !human || human->is_away() || human->client_id == HUMAN_NON_PLAYER::absent_client;
    message.write_char(inactive ? 1 : 0);
    message.write_char(human ? human->continue_ready : 0);
    message.write_char(human ? human->confirmed : 0);
    write_other_teams(message, club_team);
    write_other_teams(message, national_team);
    // The reference to no team ends the open-ended list; unpack keeps reading teams until it meets
    // it.
    DATABASE::write_team_reference(nullptr, message, team_by_index, false);
    return true;
}

CLIENT_HUMAN::CLIENT_HUMAN()
{
    menu = share(new (std::nothrow) MENU_ITEM_SOURCE(false, menu_code));
}

CLIENT_HUMAN::~CLIENT_HUMAN()
{
    delete news;
    let_go(menu);
    let_go(recent_menu);
}

bool CLIENT_HUMAN::unpack(MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    PERSON *manager = nullptr;
    if (!database->read_person_reference(manager, message) || !manager)
        return false;
    person = manager->get_index();
    if (!database->read_team_reference(club_team, message) ||
        !database->read_team_reference(national_team, message) || !message.read_char(awaiting_response) ||
        !message.read_short(unread) || !message.read_char(inactive) || !message.read_char(ready) ||
        !message.read_char(continue_flag))
        return false;
    // The old list goes only once all the fixed fields have been read, so an earlier failure
    // leaves the other teams as they were.
    others.clear(false, true);
    for (;;) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, message))
            return false;
        if (!team)
            return true;
        // Tested after the end marker, so a list of exactly 127 teams is still accepted and a
        // 128th makes the read fail.
        if (others.get_count() >= max_other_teams)
            return false;
        others.add(team);
    }
}

void CLIENT_HUMAN::adopt(CLIENT_HUMAN &older)
{
    // Adopting itself would delete the very list that is about to be kept.
    if (&older == this)
        return;
    delete news;
    news = older.news;
    older.news = nullptr;
    // The new reference is taken before the old one is released, so a menu both records already
    // share cannot drop to no references in between. The recent menu is not carried over;
    // get_recent_menu builds it on demand.
    MENU_ITEM_SOURCE *shared = share(older.menu);
    let_go(menu);
    menu = shared;
}

NEWS_ITEM *CLIENT_HUMAN::get_news(int32_t i) const
{
    if (!news) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return news->get(i);
}

int16_t CLIENT_HUMAN::find_news_index(const NEWS_ITEM *item) const
{
    // Compares pointers, not serial ids, so a different item with the same id is not found.
    for (int32_t i = 0; news && i < news->get_count(); ++i)
        if (news->get(i) == item)
            return static_cast<int16_t>(i);
    return -1;
}

NEWS_ITEM *CLIENT_HUMAN::find_news(int32_t serial_id) const
{
    if (!news)
        return nullptr;
    const int16_t index = news->find_index(FIND_NEWS_BY_ID(serial_id));
    return index >= 0 ? news->get(index) : nullptr;
}

void CLIENT_HUMAN::add_news(NEWS_ITEM *item)
{
    if (!item)
        return;
    if (!news) {
        news = new (std::nothrow) NEWS_ARRAY;
        if (!news) {
            // Ownership passed with the call, so the item is deleted here when there is no list to
            // hold it.
            delete item;
            return;
        }
    }
    const int32_t count = news->get_count();
    if (count > 0) {
        const int16_t same = news->find_index(FIND_NEWS_BY_ID(item->get_serial_id()));
        // Only a different item with the same id replaces the stored one. Adding the very same
        // pointer again changes nothing, since replacing would delete the item being stored.
        if (same >= 0 && news->get(same) != item) {
            news->set(item, same, true);
            return;
        }
        if (same >= 0)
            return;
    }
    // A list at its limit lets its oldest item go to make room.
    if (count >= max_news)
        news->remove(0, true, true);
    // The usual case is a newer item, which is appended without a search. With ids 10, 20 and 30
    // stored, 40 is appended while 25 goes on to the sorted insert. The empty test comes first so
    // that index -1 is never asked for.
    if (news->get_count() == 0 || item->get_serial_id() > news->get(news->get_count() - 1)->get_serial_id()) {
        if (news->add(item) < 0)
            delete item;
        return;
    }
    news->insert_sorted(item, SORT_NEWS_BY_ID());
}

void CLIENT_HUMAN::remove_news_before(int32_t serial_id)
{
    // The list is in ascending serial id: the items to go are at its front.
    int32_t count = 0;
    while (news && count < news->get_count() && news->get(count)->get_serial_id() < serial_id)
        ++count;
    // With ids 3, 5 and 8 and a limit of 8, count is 2 and indexes 0 to 1 go while 8 stays. A
    // count of 0 would give the range 0 to -1, so it is skipped.
    if (count > 0)
        news->remove_range(0, count - 1, true);
}

NEWS_ITEM *CLIENT_HUMAN::get_first_awaiting_response() const
{
    // The list ascends by serial id, so the first match is also the one with the lowest id.
    for (int32_t i = 0; news && i < news->get_count(); ++i) {
        NEWS_ITEM *item = news->get(i);
        if (item->status() == NEWS_ITEM::needs_response && (item->get_flags() & NEWS_ITEM::listed_flag))
            return item;
    }
    return nullptr;
}

NEWS_ITEM *CLIENT_HUMAN::get_first_unread() const
{
    for (int32_t i = 0; news && i < news->get_count(); ++i) {
        NEWS_ITEM *item = news->get(i);
        const uint16_t flags = item->get_flags();
        if ((flags & NEWS_ITEM::listed_flag) && !(flags & NEWS_ITEM::read_flag))
            return item;
    }
    return nullptr;
}

int32_t CLIENT_HUMAN::get_last_news_id() const
{
    if (!news || news->get_count() == 0)
        return -1;
    return news->get(news->get_count() - 1)->get_serial_id();
}

MENU_ITEM_SOURCE *CLIENT_HUMAN::get_menu()
{
    // Tries again when the constructor's allocation failed. The record keeps its own reference,
    // and the caller gets a further one, or null if this attempt fails too.
    if (!menu)
        menu = share(new (std::nothrow) MENU_ITEM_SOURCE(false, menu_code));
    return share(menu);
}

MENU_ITEM_SOURCE *CLIENT_HUMAN::get_recent_menu()
{
    if (!recent_menu) {
        auto *made = new (std::nothrow) MENU_ITEM_SOURCE(false, menu_code);
        if (!made)
            return nullptr;
        // The source is filled completely before it is stored in recent_menu, and later calls
        // reuse it without adding the entries again.
        made->set_value(event_codes::type_key, TYPED_VALUE::construct_unsigned_long(event_codes::action));
        made->set_value(event_codes::target_key,
                        TYPED_VALUE::construct_unsigned_long(event_codes::screen_target));
        made->set_value(event_codes::action, TYPED_VALUE::construct_unsigned_long(event_codes::link_action));
        made->add_submenu(RAW_STRING("People"), recent_people);
        made->add_submenu(RAW_STRING("Teams"), recent_teams);
        recent_menu = share(made);
    }
    return share(recent_menu);
}

bool CLIENT_HUMAN::get_colours(uint32_t &foreground, uint32_t &background, uint32_t &trim) const
{
    const TEAM_BASE *team = club_team ? club_team : national_team;
    // With no team the three outputs are left untouched, so the caller must check the answer
    // before using them.
    if (!team)
        return false;
    foreground = team->get_foreground_colour(0);
    background = team->get_background_colour(0);
    trim = foreground;
    return true;
}
