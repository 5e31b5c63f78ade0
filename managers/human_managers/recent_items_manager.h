// Process 39: the people and teams each human manager looked at last. The person and team
// screens report what a manager opens; the lists feed his recent-items menu, and each
// report pushes the changed list to his client. The lists live only while the program
// runs: nothing of them goes into the saved game.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class DATABASE_RECORD;
class HUMAN_NON_PLAYER;
struct SELECT_SCREEN_INFO;

namespace recent_item_types {
constexpr uint8_t person = 0;
constexpr uint8_t team = 1;
constexpr uint8_t count = 2;
} // namespace recent_item_types

// One record looked at: its kind and its table index.
class RECENT_ITEM : public DATA_STREAM_CLIENT
{
public:
    RECENT_ITEM(uint8_t type = recent_item_types::person, int32_t index = -1);

    // The 16-bit stream version, the type and the table index.
    bool pack(DATA_STREAM &stream) const override;
    // Reading stores the version read as the class-wide one.
    bool unpack(DATA_STREAM &stream) override;

    // The version every item writes; set to 1 whenever an item is made.
    static int16_t stream_version;

    uint8_t type = recent_item_types::person;
    int32_t index = -1;
};

using RECENT_ITEM_LIST = DEL_STEP_ARRAY<RECENT_ITEM *, int16_t, 10>;

// One human manager's two lists, oldest first.
class RECENT_ITEM_TYPE_LIST
{
public:
    explicit RECENT_ITEM_TYPE_LIST(HUMAN_NON_PLAYER *human) : human(human) {}
    RECENT_ITEM_TYPE_LIST(const RECENT_ITEM_TYPE_LIST &) = delete;
    RECENT_ITEM_TYPE_LIST &operator=(const RECENT_ITEM_TYPE_LIST &) = delete;

    // Not owned.
    HUMAN_NON_PLAYER *human = nullptr;
    RECENT_ITEM_LIST items[recent_item_types::count];
};

class RECENT_ITEMS_MANAGER : public PROCESS
{
public:
    // The reply that carries one of a manager's lists to his client.
    static constexpr int32_t reply_code = -982;
    // Items each list keeps; the oldest goes first.
    static constexpr int32_t list_limit = 10;

    RECENT_ITEMS_MANAGER();
    ~RECENT_ITEMS_MANAGER() override;

    // The lists outlive a game's set-up; a closed game's managers are gone, so their
    // entries go with them.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // None for no human; otherwise his entry, appended empty when he has none.
    RECENT_ITEM_TYPE_LIST *find_or_add(HUMAN_NON_PLAYER *human);
    // The record (a person or a team) becomes the newest of its list. With a reply the
    // list goes to the client that asked, when that client is the manager's own. False
    // for no human, no record or a record of any other kind, which changes and sends
    // nothing.
    bool add_item(HUMAN_NON_PLAYER *human, const DATABASE_RECORD *record, const SELECT_SCREEN_INFO *reply);
    // His list of the type (his entry made when missing); none for another type or no human.
    RECENT_ITEM_LIST *get_items(HUMAN_NON_PLAYER *human, uint8_t type);
    // A manager leaving the game takes his lists with him.
    void remove_human(const HUMAN_NON_PLAYER *human);

    int32_t get_count() const { return entries.get_count(); }

private:
    bool send_list(const RECENT_ITEM_LIST &list, uint8_t type, const SELECT_SCREEN_INFO &reply);

    DEL_STEP_ARRAY<RECENT_ITEM_TYPE_LIST *, int16_t, 2> entries;
};

// The process, or none while it does not exist.
RECENT_ITEMS_MANAGER *get_recent_items_manager();
