// What the game sides of the talks and player conflict screens share: the assistant
// manager who advises, the answer a confirmation commits, the check that a story still
// waits for its answer, the refusal report and the reply's sending.
#pragma once

#include <cstdint>

class MESSAGE;
class NEWS_ITEM;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

namespace talks_screens {

// The first assistant manager of the team's club; none without a club or one.
PERSON *first_assistant_manager(const TEAM_BASE *team);
// The answer chosen when it is exactly one of the open answers, else the lowest open one
// (0 when none is open).
uint32_t committed_choice(uint32_t chosen, uint32_t open);
// An item whose status holds an answer (any status but no answer asked, needed or
// optional) has been answered.
bool is_answered(const NEWS_ITEM &item);
// A warning through the error reporter: the handler's name, then why.
void refuse(const char *handler, const char *why);
// The reply as begun by SCREEN_SERVER::start_reply, to the window that asked; false when
// there is no game to send it.
bool send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request);

} // namespace talks_screens
