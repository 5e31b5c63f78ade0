// The game's side of the person search screen: every request a window's person search
// screen sends, worked on the window's human manager's person search session.
#pragma once

class MESSAGE;
struct SELECT_SCREEN_INFO;

// The message is read from after the request code. Answers false when the request was not
// carried out (no human manager for the window, a field that cannot be read, a request the
// screen does not know); nothing is sent then.
bool handle_person_search_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
