// The client state (-995) a window was sent, read back as a window reads it.
#pragma once

#include "database/database.h"
#include "foundation/message.h"
#include "managers/client_records/client_human.h"

#include <cstdint>
#include <vector>

class PERSON;
class TEAM_BASE;

struct SHOWN_STATE
{
    bool read = false;
    uint8_t flag = 0;
    PERSON *own = nullptr;
    uint8_t client_flags = 0;
    uint8_t running = 0;
    uint8_t ready = 0;
    int8_t countdown = 0;
    uint8_t state = 0;
    uint8_t sheet_hold = 0;
    TEAM_BASE *team = nullptr;
    int32_t argument = 0;
    // The managers listed, each with his changed byte.
    int32_t managers = 0;
    std::vector<uint8_t> changed;
};

// The body after the reply's head: the reset byte, then the state.
inline SHOWN_STATE read_client_state(const std::vector<uint8_t> &body)
{
    SHOWN_STATE shown;
    DATABASE *database = get_database();
    if (!database || body.empty())
        return shown;
    QVOS_MSG message;
    message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
    message.seek(0);
    uint8_t countdown = 0;
    if (!message.read_char(shown.flag) || !database->read_person_reference(shown.own, message) ||
        !message.read_char(shown.client_flags) || !message.read_char(shown.running) ||
        !message.read_char(shown.ready) || !message.read_char(countdown) || !message.read_char(shown.state) ||
        !message.read_char(shown.sheet_hold))
        return shown;
    shown.countdown = static_cast<int8_t>(countdown);
    if (shown.state != 0 &&
        (!database->read_team_reference(shown.team, message) || !message.read_long(shown.argument)))
        return shown;
    // At most the bytes left can list.
    for (int32_t guard = 0; guard < static_cast<int32_t>(body.size()); ++guard) {
        CLIENT_HUMAN human;
        if (!human.unpack(message))
            break;
        uint8_t changed = 0;
        if (!message.read_char(changed))
            return shown;
        shown.changed.push_back(changed);
        ++shown.managers;
    }
    shown.read = message.at_end();
    return shown;
}
