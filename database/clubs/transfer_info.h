// A club's transfer obligations and records, each of a kind the factory makes.
#pragma once

#include <cstdint>

class TRANSFER_INFO
{
public:
    TRANSFER_INFO(const TRANSFER_INFO &) = delete;
    TRANSFER_INFO &operator=(const TRANSFER_INFO &) = delete;
    virtual ~TRANSFER_INFO() = default;

    // A new, empty record of the kind; none for a kind it cannot make, which ends the
    // load of the club that holds it.
    static TRANSFER_INFO *create(uint8_t kind);

protected:
    TRANSFER_INFO() = default;
};
