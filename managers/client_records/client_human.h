// What a screen knows of one human manager of the game: who he is, the teams he runs,
// whether he waits on the others and how much unread news he has. The game writes one
// per human manager into the client state; the screen side reads them back. The client's
// own manager's record also keeps his news list, sorted by serial id, and his two menus.
//
// The stream of one manager:
//   person reference (kind 0)
//   team reference of his club team, then of his national team (none when he has none)
//   byte awaiting_response, int16 unread, byte inactive, byte ready, byte continue_flag
//   a team reference for each other team of his club, then of his nation (the first
//   listed team of each is not sent), ended by a team reference of none
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/finder.h"
#include "foundation/sorter.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class MENU_ITEM_SOURCE;
class MESSAGE;
class NEWS_ITEM;
class TEAM_BASE;

// Matches the news item of one serial id.
class FIND_NEWS_BY_ID : public FINDER<NEWS_ITEM *>
{
public:
    explicit FIND_NEWS_BY_ID(int32_t serial_id) : serial_id(serial_id) {}
    bool matches(NEWS_ITEM *const *element) const override;

private:
    int32_t serial_id;
};

// Orders news items by serial id.
class SORT_NEWS_BY_ID : public SORTER<NEWS_ITEM *>
{
public:
    int32_t compare_elements(NEWS_ITEM *const &a, NEWS_ITEM *const &b) const override;
};

// Writes the manager's stream (above); every manager can be written, so it answers true.
bool write_client_human(MESSAGE &message, HUMAN_NON_PLAYER *human);

class CLIENT_HUMAN
{
public:
    using OTHERS_ARRAY = STEP_ARRAY<TEAM_BASE *, int8_t, 10>;
    using NEWS_ARRAY = DEL_STEP_ARRAY<NEWS_ITEM *, int16_t, 50>;

    // A peer's stream names no more other teams than the list can index.
    static constexpr int32_t max_other_teams = 127;
    // The news list keeps no more items than it can index; past that the oldest goes.
    static constexpr int32_t max_news = 32767;
    // The recent-items menu's two entries.
    static constexpr uint32_t recent_people = 0;
    static constexpr uint32_t recent_teams = 1;

    CLIENT_HUMAN();
    CLIENT_HUMAN(const CLIENT_HUMAN &) = delete;
    CLIENT_HUMAN &operator=(const CLIENT_HUMAN &) = delete;
    ~CLIENT_HUMAN();

    // False when the person names no one, and at the first value that cannot be read;
    // what was read before stays.
    bool unpack(MESSAGE &message);
    // The record that takes the older one's place keeps its news (the older one is left
    // without) and shares its menu.
    void adopt(CLIENT_HUMAN &older);

    int16_t get_other_team_count() const { return others.get_count(); }
    // Outside the list, the out-of-bounds warning and none.
    TEAM_BASE *get_other_team(int32_t i) const { return others.get(i); }

    int16_t get_news_count() const { return news ? news->get_count() : 0; }
    // Outside the list, the out-of-bounds warning and none.
    NEWS_ITEM *get_news(int32_t i) const;
    // -1 when the item is not in the list.
    int16_t find_news_index(const NEWS_ITEM *item) const;
    NEWS_ITEM *find_news(int32_t serial_id) const;
    // The record owns the item: it takes its place by serial id, replacing (and deleting)
    // an item of the same id.
    void add_news(NEWS_ITEM *item);
    // Deletes the items of lower serial ids: they have left the server's inbox.
    void remove_news_before(int32_t serial_id);
    // The first listed item that waits for his answer.
    NEWS_ITEM *get_first_awaiting_response() const;
    // The first listed item he has not read.
    NEWS_ITEM *get_first_unread() const;
    // -1 without news.
    int32_t get_last_news_id() const;

    // Each answers a new reference, which the caller gives back; the source is made
    // first when missing.
    MENU_ITEM_SOURCE *get_menu();
    MENU_ITEM_SOURCE *get_recent_menu();

    // His club team's first kit (the foreground colour also as the trim), else his
    // national team's; false when he has neither.
    bool get_colours(uint32_t &foreground, uint32_t &background, uint32_t &trim) const;

    int32_t person = -1;
    TEAM_BASE *club_team = nullptr;
    TEAM_BASE *national_team = nullptr;
    uint8_t awaiting_response = 0;
    int16_t unread = 0;
    uint8_t inactive = 0;
    uint8_t ready = 0;
    uint8_t continue_flag = 0;
    // Not owned.
    OTHERS_ARRAY others;

private:
    // Owned; none before the first item.
    NEWS_ARRAY *news = nullptr;
    MENU_ITEM_SOURCE *menu = nullptr;
    MENU_ITEM_SOURCE *recent_menu = nullptr;
};
