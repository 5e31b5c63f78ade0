// The persons the game makes for itself: light generated staff and players, and youth
// players.
#pragma once

#include "database/persons/person_parts.h"

class VIRTUAL_NON_PLAYER : public NON_PLAYER
{
public:
    VIRTUAL_NON_PLAYER() = default;

    // With whole set the staff view (nothing) and the person; with it clear, nothing.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }
};

class VIRTUAL_PLAYER : public PLAYER
{
public:
    VIRTUAL_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }
};

class YOUTH_PLAYER : public ACTUAL_PERSON, public PLAYER
{
public:
    YOUTH_PLAYER() = default;

    // With whole set the player view (nothing), the real person and the person; with it
    // clear, nothing.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_youth() const override { return true; }
};
