// One screen client window that has spoken to the game, with the human managers who
// play through it. The game keeps them in a list sorted by key: the client number (-1
// the local client), then the window identifier.
#pragma once

#include "foundation/array.h"
#include "foundation/select_screen_info.h"

#include <cstdint>

class HUMAN_NON_PLAYER;

class CLIENT_WINDOW
{
public:
    // The request's key: its connection is the client number, its client key the window
    // identifier; the screen serial number and the screen id follow every request.
    explicit CLIENT_WINDOW(const SELECT_SCREEN_INFO &key);
    CLIENT_WINDOW(const CLIENT_WINDOW &) = delete;
    CLIENT_WINDOW &operator=(const CLIENT_WINDOW &) = delete;

    // Client number ascending, then window identifier ascending; an identifier of 0 on
    // either side compares equal to any, so a key without one finds the client's first
    // window.
    static int32_t compare_keys(const SELECT_SCREEN_INFO &a, const SELECT_SCREEN_INFO &b);
    // For sorting the list: two of its slots.
    static int compare_slots(const void *a, const void *b);
    // For searching it: a key and a slot.
    static int compare_key_with_slot(const void *key, const void *slot);

    int16_t get_client_number() const { return link.connection; }
    uint32_t get_window_id() const { return link.client_key; }
    uint32_t get_screen_id() const { return link.screen_id; }
    // Where replies go, with the three identifiers written at the head of each.
    const SELECT_SCREEN_INFO &get_link() const { return link; }
    // A later request of the window: its screen serial number and screen id.
    void update_from(const SELECT_SCREEN_INFO &key);

    int32_t get_human_count() const { return humans.get_count(); }
    // Null, with the out-of-bounds warning, outside the list.
    HUMAN_NON_PLAYER *get_human(int32_t index) const { return humans.get(index); }
    bool has_human(const HUMAN_NON_PLAYER *human) const;
    // Appended in attach order; false when he is there already or the list is full.
    bool add_human(HUMAN_NON_PLAYER *human);
    void remove_human(const HUMAN_NON_PLAYER *human);
    // At least one human, and every one of them ready.
    bool are_all_humans_ready() const;

    // 1 when the window's humans are all ready (or, with no humans, set directly).
    uint8_t ready = 0;
    // The human the window shows; may be null.
    HUMAN_NON_PLAYER *current_human = nullptr;
    // The window confirmed the last 6-hour mark.
    uint8_t acknowledged = 0;
    // 1 after a human of the window pressed continue, 0 after one stopped.
    uint8_t waiting = 0;

private:
    SELECT_SCREEN_INFO link;
    // Not owned: the records belong to the world.
    STEP_ARRAY<HUMAN_NON_PLAYER *, uint8_t, 4> humans;
};
