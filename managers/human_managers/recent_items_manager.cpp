/*
 * Keeps for each human manager a list of the people and a list of the teams he last opened, and
 * pushes a changed list to his client. add_item goes through find_or_add to the manager's entry,
 * moves the record to the end of its list, trims the front and leaves the message to send_list.
 * get_items uses the same lookup, so merely asking for a list can create an entry. Entries own
 * their items but know the manager only by pointer.
 */
#include "managers/human_managers/recent_items_manager.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "screen_framework/screen_server.h"

#include <new>

int16_t RECENT_ITEM::stream_version = 1;

RECENT_ITEM::RECENT_ITEM(uint8_t type, int32_t index) : type(type), index(index)
{
    stream_version = 1;
}

bool RECENT_ITEM::pack(DATA_STREAM &stream) const
{
    return stream.write_short(stream_version) && stream.write_char(type) && stream.write_long(index);
}

bool RECENT_ITEM::unpack(DATA_STREAM &stream)
{
    return stream.read_short(stream_version) && stream.read_char(type) && stream.read_long(index);
}

RECENT_ITEMS_MANAGER::RECENT_ITEMS_MANAGER() : PROCESS(process_ids::recent_items_manager) {}

RECENT_ITEMS_MANAGER::~RECENT_ITEMS_MANAGER() = default;

void RECENT_ITEMS_MANAGER::clear()
{
    entries.clear(true, true);
}

// An entry is appended only when none holds this pointer, so a manager has at most one and
// remove_human can find it again.
RECENT_ITEM_TYPE_LIST *RECENT_ITEMS_MANAGER::find_or_add(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return nullptr;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        if (entries.get(i)->human == human)
            return entries.get(i);
    auto *entry = new (std::nothrow) RECENT_ITEM_TYPE_LIST(human);
    if (!entry)
        return nullptr;
    // A negative result means the list did not take the entry, so it is still owned here and has
    // to be freed.
    if (entries.add(entry) < 0) {
        delete entry;
        return nullptr;
    }
    return entry;
}

bool RECENT_ITEMS_MANAGER::add_item(HUMAN_NON_PLAYER *human, const DATABASE_RECORD *record,
                                    const SELECT_SCREEN_INFO *reply)
{
    if (!human || !record)
        return false;
    // The type is also the index into the entry's items array, so it must stay below
    // recent_item_types::count.
    uint8_t type = 0;
    if (dynamic_cast<const PERSON *>(record))
        type = recent_item_types::person;
    else if (dynamic_cast<const TEAM_BASE *>(record))
        type = recent_item_types::team;
    else
        return false;
    RECENT_ITEM_TYPE_LIST *entry = find_or_add(human);
    if (!entry)
        return false;
    // Made before the old item is removed, so that a failed allocation leaves the list as it was.
    auto *item = new (std::nothrow) RECENT_ITEM(type, record->get_index());
    if (!item)
        return false;

    RECENT_ITEM_LIST &list = entry->items[type];
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const RECENT_ITEM *old = list.get(i);
        // Reopening a record moves it instead of doubling it: with 4, 7, 9 listed, opening 7 gives
        // 4, 9, 7. One match is enough, because this step keeps duplicates out.
        if (old->type == item->type && old->index == item->index) {
            list.remove(i, true, true);
            break;
        }
    }
    if (list.add(item) < 0) {
        delete item;
        return false;
    }
    // Each call adds one item at most, so one removal restores the limit: the eleventh item pushes
    // out the one at place 0.
    if (list.get_count() > list_limit)
        list.remove(0, true, true);

    // A client is sent only the lists of a manager who plays through it: a request that
    // names some other manager changes his lists but shows them to nobody else.
    if (reply && reply->connection == human->client_id)
        send_list(list, type, *reply);
    return true;
}

RECENT_ITEM_LIST *RECENT_ITEMS_MANAGER::get_items(HUMAN_NON_PLAYER *human, uint8_t type)
{
    if (!human || type >= recent_item_types::count)
        return nullptr;
    RECENT_ITEM_TYPE_LIST *entry = find_or_add(human);
    return entry ? &entry->items[type] : nullptr;
}

void RECENT_ITEMS_MANAGER::remove_human(const HUMAN_NON_PLAYER *human)
{
    for (int32_t i = entries.get_count() - 1; i >= 0; --i)
        if (entries.get(i)->human == human)
            entries.remove(i, true, true);
}

bool RECENT_ITEMS_MANAGER::send_list(const RECENT_ITEM_LIST &list, uint8_t type, const SELECT_SCREEN_INFO &reply)
{
    QVOS_MSG message;
    // The body is the type byte, a 16-bit count and one 32-bit index per item, oldest first. A
    // failed write returns before anything is sent.
    if (!SCREEN_SERVER::start_reply(message, reply_code, reply) || !message.write_char(type) ||
        !message.write_short(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!message.write_long(list.get(i)->index))
            return false;
    // The reply goes out in the name of the server the request carries, or of this process when it
    // carries none.
    PROCESS *sender = reply.server ? reply.server : this;
    sender->send(message, process_ids::screen_client_manager, reply.connection);
    return true;
}

RECENT_ITEMS_MANAGER *get_recent_items_manager()
{
    return dynamic_cast<RECENT_ITEMS_MANAGER *>(PROCESS_TABLE::find_process(process_ids::recent_items_manager));
}
