// The nation, or the two nations, chosen to host an edition of a tournament.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class NATION;

class HOST_COMP_CHOICE : public DATA_STREAM_CLIENT
{
public:
    HOST_COMP_CHOICE() = default;
    HOST_COMP_CHOICE(const HOST_COMP_CHOICE &other) = default;
    HOST_COMP_CHOICE &operator=(const HOST_COMP_CHOICE &other) = default;

    // Both nations by unique id (-1, or an id no nation has, gives none); shown.
    void set(int32_t host_id, int32_t co_host_id);

    // Each nation as a 16-bit nation index (-1 none), then the show flag.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    NATION *host = nullptr;
    // None when one nation hosts alone.
    NATION *co_host = nullptr;
    // The competition screen shows the host only while this is set.
    uint8_t show = 1;
};
