// What a human manager may do to one person from a link or the person screen. The game
// side decides which actions he may take (the action flags), writes the data the menu is
// built from and carries out the requests the menu sends, each only when the flags the
// manager would be shown offer it. The staff reports: a physio's report ('acpp') and a
// coach's report (request -952) are made only by the staff of the requesting manager's own
// club; anything else sends nothing.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "widgets/event_handler.h"

#include <cstdint>

class CITY;
class CLIENT_HUMAN;
class EVENT;
class GAME;
class GLOBAL_SCREEN;
class MENU_ITEM_SOURCE;
class PROPERTY_LIST;
class SCREEN;
class TEAM_CONTAINER;
class HUMAN_NON_PLAYER;
class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// The action flags: the low half of the 64-bit value the action data carries.
namespace person_action_flags {
constexpr uint32_t squad_moves = 0x2;
constexpr uint32_t send_message = 0x4;
constexpr uint32_t club_offer = 0x8;
constexpr uint32_t national_offer = 0x10;
constexpr uint32_t new_contract = 0x20;
constexpr uint32_t withdraw_bid = 0x40;
constexpr uint32_t change_bid = 0x80;
constexpr uint32_t exchange = 0x100;
constexpr uint32_t end_loan = 0x200;
constexpr uint32_t add_to_shortlist = 0x400;
constexpr uint32_t approach = 0x800;
constexpr uint32_t draft_pick = 0x1000;
constexpr uint32_t rehabilitation = 0x2000;
constexpr uint32_t offer_to_clubs = 0x4000;
constexpr uint32_t loan_out = 0x8000;
constexpr uint32_t retiring = 0x10000;
constexpr uint32_t can_persuade = 0x20000;
constexpr uint32_t reconsideration_recorded = 0x40000;
constexpr uint32_t retirement_due = 0x80000;
constexpr uint32_t reconsideration_pending = 0x100000;
constexpr uint32_t remove_from_shortlist = 0x200000;
constexpr uint32_t scout_report = 0x400000;
constexpr uint32_t contract_club = 0x800000;
constexpr uint32_t notes = 0x1000000;
constexpr uint32_t release = 0x2000000;
constexpr uint32_t staff_reports = 0x4000000;
constexpr uint32_t trial_only = 0x8000000;
constexpr uint32_t statement = 0x10000000;
constexpr uint32_t actual_player = 0x20000000;
constexpr uint32_t hold_talks = 0x40000000;
constexpr uint32_t compare = 0x80000000u;
} // namespace person_action_flags

// The request codes of the menu's actions, all of them beginning with the person.
namespace person_action_requests {
constexpr int32_t squad_move = -962;
constexpr int32_t withdraw_bid = -961;
constexpr int32_t exchange = -960;
constexpr int32_t add_to_shortlist = -959;
constexpr int32_t draft_pick = -957;
constexpr int32_t rehabilitation = -956;
constexpr int32_t reconsider_retirement = -955;
constexpr int32_t remove_from_shortlist = -954;
constexpr int32_t scout_report = -953;
constexpr int32_t coach_report = -952;
constexpr int32_t press_statement = -951;
constexpr int32_t release = -950;
constexpr int32_t terminate_loan = -949;
constexpr int32_t data = -948;
// The replies: the action data, and the answer every handled request gets.
constexpr int32_t data_reply = -984;
constexpr int32_t done_reply = -985;
// The reply to a release asked from the person screen.
constexpr int32_t release_reply = 15;
} // namespace person_action_requests

// True for the codes of the range above.
bool is_person_action_request(int32_t code);
// Reads the person and runs the request for the manager of the requesting window; then
// answers that window with the done reply and the person. False, nothing done or sent,
// for a code outside the range, an unreadable or null person or a window without a
// manager.
bool handle_person_action_request(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request);
// The action data of the person for the manager, from the person reference on. The city
// goes as a null reference for a person who has none to give, so that the reader keeps
// its place.
bool write_person_actions_data(MESSAGE &message, PERSON *person, HUMAN_NON_PLAYER *human);
// The two computed parts of it: the flags with what they bring along, and the national
// call-up flags.
bool write_person_action_flags(PERSON *person, MESSAGE &message, HUMAN_NON_PLAYER *human);
bool write_callup_flags(PERSON *person, MESSAGE &message, HUMAN_NON_PLAYER *human);
// The flags alone, as written.
uint32_t get_person_action_flags(PERSON *person, HUMAN_NON_PLAYER *human);
uint16_t get_callup_flags(PERSON *person, HUMAN_NON_PLAYER *human);
// What the club pays to release the person: the weekly wage for each day left of his club
// contract, held at the largest 32-bit amount; 0 without a contract, for days past and
// for 3000 days or more.
int32_t get_release_compensation(const PERSON *person);

// One recently viewed person of the compare list: the person and whether he plays.
class PA_PERSON : public DATA_STREAM_CLIENT
{
public:
    PA_PERSON() = default;
    PA_PERSON(PERSON *person, uint8_t is_player) : person(person), is_player(is_player) {}
    // The person reference, then the byte.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *person = nullptr;
    uint8_t is_player = 0;
};

// The client side: the menu of everything the client's manager may do to one person,
// built from the game's action data, with a confirmation for each action and the request
// it sends. A person screen keeps one for its person; a game screen one for the person
// whose link menu it last opened.
class PERSON_ACTIONS : public EVENT_HANDLER
{
public:
    static constexpr uint32_t category = 0x70657273u; // 'pers'

    // The action that asks a physio for a report.
    static constexpr uint32_t physio_report_action = 0x61637070u; // 'acpp'
    // The request of a coach report: the person, the player again, the coach or none for
    // every coach of the club.
    static constexpr int32_t coach_report_request = -952;

    PERSON_ACTIONS();
    ~PERSON_ACTIONS() override;

    // The physio named by his index in the person table reports on the player to the
    // manager's club. The physio must work as physio for the manager's club and the
    // player must play for it. True when the report was sent.
    static bool request_physio_report(HUMAN_NON_PLAYER *human, int32_t physio_index, PERSON *player);
    // The coach, or every coach of the manager's club when none is named, reports on the
    // player to the manager's club. A named coach must be on that club's coaching staff.
    // The number of reports sent.
    static int32_t request_coach_reports(HUMAN_NON_PLAYER *human, PERSON *player, PERSON *coach);

    void set_target(PERSON *for_person, CLIENT_HUMAN *for_human, GLOBAL_SCREEN *owner);
    // The data request; false when the person cannot be written.
    bool request_data();
    // The reply's body after its code; true when it was for this person and read whole.
    // A reply for another person or cut short changes nothing that was received.
    bool receive_data(MESSAGE &message);
    // The items; false, adding nothing, before data came, for a virtual person or one
    // whose release is pending.
    bool build_menu(MENU_ITEM_SOURCE &source);
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return category; }
    // True when the code is one of the menu's actions or answers.
    bool handle_action(uint32_t code, EVENT &event);

    // The confirmation of a rehabilitation of so many days at least and at most.
    static RAW_STRING rehabilitation_text(int32_t shortest, int32_t longest);

    PERSON *get_person() const { return person; }
    bool has_received() const { return received != 0; }
    // What the action data said of the person: whether he plays.
    bool is_a_player() const { return is_player != 0; }
    uint64_t get_flags() const { return status_flags; }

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
    // The action flags.
    uint64_t status_flags = 0;
    bool has_transfer_details = false;

private:
    bool read_body(MESSAGE &message);
    void send_person_request(int32_t code, bool with_human);
    void ask(const char *title, const RAW_STRING &text, uint32_t yes_action);
    void ask_with_event(const char *title, const RAW_STRING &text, const PROPERTY_LIST &yes_event);
    void show_cannot(uint32_t blocked_action);
    void open(SCREEN *screen);
    PERSON *person_at(int32_t index) const;

    CLIENT_HUMAN *human = nullptr;
    GLOBAL_SCREEN *screen = nullptr;
    uint8_t received = 0;
    uint8_t person_job = 0;
    int8_t blocked_reason = 0;
    TEAM_CONTAINER *squad_club = nullptr;
    int32_t current_squad_kind = 0;
    STEP_ARRAY<int32_t, int8_t, 5> squad_kinds;
    uint8_t draft_rule_kind = 0;
    int8_t draft_rule_direction = 0;
    int32_t draft_rule_limit = 0;
    uint8_t draft_pick_valid = 0;
    PERSON *exchange_person = nullptr;
    TEAM_BASE *exchange_team = nullptr;
    uint16_t callup_flags = 0;
    int32_t morale_value = 0;
    int32_t release_compensation = 0;
    uint8_t is_player = 0;
    uint8_t is_virtual = 0;
    uint8_t release_pending = 0;
    int32_t injury_id = -1;
    int32_t rehab_minimum_days = 0;
    int32_t rehab_maximum_days = 0;
    STEP_ARRAY<PERSON *, int32_t, 8> coaches;
    STEP_ARRAY<PERSON *, int32_t, 8> physio_staff;
    DEL_STEP_ARRAY<PA_PERSON *, int8_t, 5> compare_candidates;
    int32_t pending_statement_value = 0;
};
