// The game side of the person actions that ask a manager's staff for a report on a
// player: a physio's report ('acpp') and a coach's report (request -952). A report is made
// only by the staff of the requesting manager's own club and only on a player who exists;
// anything else sends nothing.
#pragma once

#include <cstdint>

class CITY;
class HUMAN_NON_PLAYER;
class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class PERSON_ACTIONS
{
public:
    // The action that asks a physio for a report.
    static constexpr uint32_t physio_report_action = 0x61637070u; // 'acpp'
    // The request of a coach report: the person, the player again, the coach or none for
    // every coach of the club.
    static constexpr int32_t coach_report_request = -952;

    // The physio named by his index in the person table reports on the player to the
    // manager's club. The physio must work as physio for the manager's club and the
    // player must play for it. True when the report was sent.
    static bool request_physio_report(HUMAN_NON_PLAYER *human, int32_t physio_index, PERSON *player);
    // The coach, or every coach of the manager's club when none is named, reports on the
    // player to the manager's club. A named coach must be on that club's coaching staff.
    // The number of reports sent.
    static int32_t request_coach_reports(HUMAN_NON_PLAYER *human, PERSON *player, PERSON *coach);

    // One request from a window, positioned after the request code; the manager is the
    // window's own. False for any other code and for a body that cannot be read whole.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // Status flags: with 'decided' set, retiring, considering retirement, and considering
    // the manager's proposal to stay another year.
    static constexpr uint64_t retirement_decided_flag = 0x10000u;
    static constexpr uint64_t considering_retirement_flag = 0x20000u;
    static constexpr uint64_t retiring_flag = 0x80000u;
    static constexpr uint64_t considering_proposal_flag = 0x100000u;

    // What the client holds of the person the actions are for.
    PERSON *person = nullptr;
    // The team he plays or works for.
    TEAM_BASE *team = nullptr;
    CITY *city_of_birth = nullptr;
    uint64_t status_flags = 0;
    bool has_transfer_details = false;
};
