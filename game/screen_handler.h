// The game side's handling every game screen shares: run for each screen request before
// the screen's own handler.
#pragma once

class MESSAGE;
struct SELECT_SCREEN_INFO;

// While client tracking is on, the game first notes the requesting window. Then, for
// negative request codes, the person actions and the common client actions are read from
// the message (positioned after the request code) and carried out; the message is left
// unread for codes 0 and above. A request whose values cannot be read whole, or that
// names anyone the window may not act for, changes nothing.
void handle_screen_request(MESSAGE &message, SELECT_SCREEN_INFO &request);
// The holiday dialog's data (-983) to the requesting window: its own manager, his team,
// his holiday options, today and his team's next fixture. Nothing without an own manager.
void send_holiday_dialog_data(MESSAGE &message, const SELECT_SCREEN_INFO &request);
