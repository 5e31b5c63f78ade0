// The abstract families between NEWS_ITEM and the kinds: each fixes the category its kinds
// share and, for the manager, club finance, board request, absence, coach and physio
// families, the 16-bit value. The items with a note carry the note part; the media
// family's stored data comes with its kinds.
#pragma once

#include "managers/note.h"
#include "news/news_item.h"

#include <cstdint>

class COMP_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_competitions; }
};

class GAME_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_messages; }
};

class TRANSFER_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_transfers; }
    // How much the item matters to humans who follow the player, from his job code, the
    // job offered (0 his own) and the offer's kind: the transfer manager passes it on.
    virtual uint8_t importance(uint8_t player_job, uint8_t job_offered, uint8_t offer_kind) const;

    // The text a player-list placeholder is filled with: up to three names, or the number
    // of players when there are more (the persons beyond the third are never looked at).
    static void player_list_text(int32_t count, PERSON *const persons[3], RAW_STRING &output);
};

class CONTRACT_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_contracts; }
};

// The media's stories. The manager-concerned flag says the item is addressed to the
// human manager the story is about; several kinds then speak to him as "you".
class MEDIA_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_media; }
    // The shared closing body: changed, status 255, response window 2; true.
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    // The manager-concerned flag as one byte; a kind writes its own data in its place.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Set-ups that ask for a response: changed, status 254, response window 2.
    void await_response();

    uint8_t manager_concerned = 0;
};

class RECORDS_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_records; }
};

class MANAGER_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_transfers; }
    int16_t value_16() const override { return 0; }
};

class CLUB_FINANCE_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_messages; }
    int16_t value_16() const override { return 0; }
};

class BOARD_REQUEST_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_messages; }
    int16_t value_16() const override { return 0; }
};

// Its kinds set the category.
class DISPUTE_NEWS_ITEM : public NEWS_ITEM
{
public:
    int16_t value_16() const override { return 0; }
};

// Kinds about one person that the manager can keep in his notes; their kinds set the
// category. In place of "Respond" they always show "Add To Notes", and "View Notes" once
// this copy of the item has been added. A kind with stored data of its own writes it
// before the note part.
class NEWS_ITEM_WITH_NOTE : public NEWS_ITEM
{
public:
    // The actions of the two buttons.
    static constexpr uint32_t add_to_notes_action = 0x6164646Eu; // 'addn'
    static constexpr uint32_t view_notes_action = 0x7665776Eu;   // 'vewn'

    void add_action_buttons(CONTAINER &container) override;
    // The container is the screen that shows the item.
    bool handle_action(CONTAINER &container, const EVENT &event) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    NOTE_ATTACHMENT attachment;
};

// The ban kinds.
class DISCIPLINE_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    uint8_t category() const override { return category_discipline; }
};

// Its kinds set the category.
class FINE_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    int16_t value_16() const override { return 0; }
};

class AWOL_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    uint8_t category() const override { return category_transfers; }
    int16_t value_16() const override { return 0; }
};

class COACH_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    uint8_t category() const override { return category_transfers; }
    int16_t value_16() const override { return 0; }
};

class PHYSIO_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    uint8_t category() const override { return category_transfers; }
    int16_t value_16() const override { return 0; }
};
