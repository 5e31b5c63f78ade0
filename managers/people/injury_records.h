// The injury manager's own records: a player's recovery schedule and a day on which an
// illness may spread inside a club. Both are kept in lists ordered by their date and
// saved in the injury manager's file; players and clubs are named by their table index.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

// When an injured player may start light training and when full training; he is in the
// light-training list until the first date, then in the full-training list.
class RECOVERY : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint8_t no_slot = 255;
    // Four bytes for each date, the person and one for the slot.
    static constexpr int32_t stream_size = 13;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The lists' orders: by year, then day of the year; an empty slot sorts first. For
    // ARRAY::sort, each argument the address of a RECOVERY pointer.
    static int compare_light_training(const void *a, const void *b);
    static int compare_full_training(const void *a, const void *b);

    QV_SHORT_DATE light_training_date;
    QV_SHORT_DATE full_training_date;
    // The player's place in the person table, -1 none.
    int32_t person = -1;
    // The slot of his PLAYER_INJURY.
    uint8_t injury_slot = no_slot;
};

// A day on which the illness of the injury kind may spread to others at the club.
class INJURY_DANGER_DATE : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t stream_size = 16;

    // A third reference follows the club in the stream; it names nothing and is always
    // written as -1.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // By date, as RECOVERY's orders.
    static int compare(const void *a, const void *b);

    QV_SHORT_DATE date;
    // Places in the injury and club tables, -1 none.
    int32_t injury = -1;
    int32_t club = -1;
};
