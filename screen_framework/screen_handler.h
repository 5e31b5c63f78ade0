// The server-side handling every game screen shares: run for each screen request before
// the screen's own handler.
#pragma once

class MESSAGE;
struct SELECT_SCREEN_INFO;

// While client tracking is on, the game first notes the requesting window. Then, for
// negative request codes, the common client actions are read from the message
// (positioned after the request code) and carried out; the message is left unread for
// codes 0 and above.
void handle_screen_request(MESSAGE &message, SELECT_SCREEN_INFO &request);
