#include "database/persons/contract.h"

bool job_is_manager(uint8_t job)
{
    const uint8_t role = job & 0xFE;
    return role == 16 || role == 18;
}

bool job_is_player(uint8_t job)
{
    return (job & job_codes::player) != 0;
}
