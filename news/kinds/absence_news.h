// The news of players who stay away from their club: a player absent without leave, one
// who fails to come back from a leave of absence or returns (214), and a player who misses
// training (215). The absence service fills them and sends them to every human manager
// interested in the player; the manager of the player's own club hears it from his staff,
// everybody else reads rumours.
#pragma once

#include "database/persons/position_mask.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class NATION;
class PERSON;
class TEAM_BASE;

class PLAYER_AWOL_NEWS_ITEM : public AWOL_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 214;
    // The code of the note on the player: 'disp'.
    static constexpr uint32_t absence_note = 0x64697370u;
    // Why he is away. Any other value reads as a return.
    static constexpr uint8_t move_blocked = 0;
    static constexpr uint8_t wants_to_leave = 1;
    static constexpr uint8_t returned = 2;
    static constexpr uint8_t leave_not_returned = 4;
    // The selector without a player.
    static constexpr int32_t no_player_selector = 30;
    // From this many days a late return from leave is taken to be for good.
    static constexpr int16_t long_absence_days = 7;
    // News files from this version keep the own-club flag each item was filed with.
    static constexpr uint16_t own_club_version = 29;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // Sets the own-club flag for the manager of the item's club.
    bool concerns(PERSON *person) override;
    // The flag is kept with the item: read back, the text stays the one it was filed
    // with, whatever club the inbox's owner runs by then. An item of an older file asks
    // again.
    bool streams_kept_answer() const override { return own_club_kept != 0; }
    bool concerns_team(const TEAM_BASE *team) const override;
    // Its own fields first, then the own-club flag, the note part last.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *new_player, CLUB *new_club, uint8_t new_reason, int16_t new_days, CLUB *new_other_club);
    // The reason as the texts read it: 0, 1, 4, or 2 for every other value.
    uint8_t text_reason() const;

    CLUB *club = nullptr;
    // The club he wanted to join; may be none.
    CLUB *other_club = nullptr;
    PERSON *player = nullptr;
    // The nation of the player's club.
    NATION *nation = nullptr;
    uint8_t reason = 0;
    int16_t days = 0;
    // The player's index in the person table: it varies the headline from player to player.
    int32_t headline_selector = 0;
    POSITION_MASK position;
    // Set while the item sits in the inbox of the manager of its club.
    uint8_t own_club = 0;
    // Not stored: 0 for an item read from a file that did not keep the flag.
    uint8_t own_club_kept = 1;
};

class PLAYER_MISSED_TRAINING_NEWS_ITEM : public AWOL_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 215;
    static constexpr uint32_t absence_note = PLAYER_AWOL_NEWS_ITEM::absence_note;
    // What the club did: no action, two weeks' wages; any other level one week's wages.
    static constexpr int32_t no_action = 0;
    static constexpr int32_t fined_two_weeks = 1;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool concerns(PERSON *person) override;
    // As for 214: the own-club flag is kept with the item.
    bool streams_kept_answer() const override { return own_club_kept != 0; }
    bool concerns_team(const TEAM_BASE *team) const override;
    // Its own fields, the own-club flag, then the note part.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The club's first-team manager and his assistant, who reports it, are taken now.
    void setup(PERSON *new_player, CLUB *new_club);

    CLUB *club = nullptr;
    PERSON *player = nullptr;
    // The assistant manager of the club's first team; may be none.
    PERSON *reporter = nullptr;
    // The manager of the club's first team; may be none.
    PERSON *manager = nullptr;
    int32_t discipline_level = no_action;
    uint8_t own_club = 0;
    uint8_t own_club_kept = 1;
};
