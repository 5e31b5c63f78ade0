// Screen 12, one person: a player's profile, availability and statistics, a member of
// staff's profile, the information page, the history page, the persons of his club under
// the sub-options and what the manager may do to him under Actions. Built in code from
// the game side's reply, which carries what the manager may see of him.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

class PERSON_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 12;

    // The game side: a data request (code 1) of the window's own manager is answered with
    // one reply (code 2); any other request, and one to be dropped, gets none.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // The transfer block of the reply, as the viewer may see it.
    static void send_transfer(MESSAGE &reply, PERSON *person, HUMAN_NON_PLAYER *viewer);
};
