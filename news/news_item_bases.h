// The abstract families between NEWS_ITEM and the kinds: each fixes the category its kinds
// share and, for the manager, club finance, board request, absence, coach and physio
// families, the 16-bit value. None adds stored fields of its own yet; the media family's
// stored data and the note attachment of NEWS_ITEM_WITH_NOTE come with their kinds.
#pragma once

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
};

class CONTRACT_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_contracts; }
};

class MEDIA_NEWS_ITEM : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_media; }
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

// Kinds that can put a note on their subject; their kinds set the category.
class NEWS_ITEM_WITH_NOTE : public NEWS_ITEM
{
};

// The ban kinds.
class DISCIPLINE_NEWS_ITEM : public NEWS_ITEM_WITH_NOTE
{
public:
    uint8_t category() const override { return category_discipline; }

    // The code of the note the item attaches to its player; 0 none.
    uint32_t note_code = 0;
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
