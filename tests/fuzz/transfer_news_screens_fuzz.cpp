// The screens that answer transfer news: their game-side requests as a peer's window sends
// them, and the replies their windows read. The first byte's low three bits pick the
// reader:
//   0 the speculation screen's requests: the rest is a run of requests, each a selector
//     byte (bit 2 the answer, code 3, over the data request, code 1; bit 4 a window the
//     game never saw), a length byte and that many bytes of body (fewer at the input's end);
//   1 a speculation screen's reply: the first byte's bit 3 makes the screen again from the
//     rest as its history record instead; otherwise bit 4 picks the answer recorded (7)
//     over the data reply (2);
//   2 the transfer history's requests: a run as for the speculation screen's, the
//     selector's bit 4 a window the game never saw;
//   3 a transfer history reply: the rest is the reply's body;
//   4 the confirmation screen's requests: a run as for the speculation screen's, the
//     selector's low two bits the code (1 the data request, 3 Yes, 4 No, 7 Delay), bit 2
//     code 0 instead (another data request), bit 4 a window the game never saw;
//   5 a confirmation screen's reply: bit 3 makes the screen again from the rest as its
//     history record; otherwise bit 4 the offer invalid (5), bit 5 the answer recorded
//     (6), neither the data reply (2);
//   6 the set transfer status form's requests: a run as for the speculation screen's, the
//     selector's low three bits the code (0 open, 3 set, 4 discard, 5 update, 6, 1, 2, 7),
//     bit 4 a window the game never saw;
//   7 a set transfer status form's reply: bit 3 makes the form again from the rest as its
//     key; otherwise bit 4 the current state again (5) over the opening reply (1).
// Every request run starts from the same small game: the local window with its human and
// another human; the window's human runs a club's first team (team 0, unique id 100) and
// has two speculation items, serial 20 (team 1's club wants his player 0, direction 1) and
// 21 (his club wants player 1 of team 1, direction 2); the other human holds an item of
// serial 20 too. Persons go by 32-bit index and kind byte; teams by value, as a message
// names them. For the confirmation screen the market holds two agreed offers: team 0 buys
// player 1 (offer 0) and team 1 buys player 0 (offer 1); the window's human holds their
// confirmation items for team 0, serials 30 and 31, and the other human an item of serial
// 30 too. For the form, the window's human runs team 0, whose club holds player 0's
// contract; player 1's contract is with team 1's club.
//
// Beyond not crashing: the other human's items and sessions never change, a window the
// game never saw changes nobody's, only the answer request answers an item, and an item is
// answered with none or exactly one of the answers its session offered. A reply never
// changes whom the screen is about nor answers it; a screen made again waits for its data.
// A history request from a window the game never saw is not answered; a history reply
// never leaves the screen holding more records than one reply carries, a total it does not
// accept or a record beyond its total. A confirmation request never changes another
// human's items or sessions, nor anything from a window the game never saw; only an answer
// commits a session, and an item takes one answer at most, its reason none or one the
// market gives. A confirmation reply never changes whom the screen is about nor answers
// it, never holds more than 127 exchanged players, and shows one of its five outcomes. A
// form request never changes another club's player nor another human's sessions, nothing
// from a window the game never saw, and never leaves committed a state the session
// refuses; a reply never changes whom the form is about, and leaves it waiting or ready.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/manager_speculation_response_screen.h"
#include "game_screens/set_transfer_status_screen.h"
#include "game_screens/transfer_offer_confirm_screen.h"
#include "game_screens/transfers_screen.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/human_non_players.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/speculation_news.h"
#include "news/news_item.h"
#include "tests/managers/enrolled_human.h"

#include <string>

namespace {

constexpr int32_t most_requests = 32;
using SPECULATION = MANAGER_SPECULATION_RESPONSE_SCREEN;

TEAM *first_team_of(DATABASE &database, int32_t club_index, int32_t unique_id)
{
    auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(club_index));
    auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
    team->set_unique_id(unique_id);
    database.get_table(table_ids::teams)->add_record(team);
    club->get_teams().add(team);
    return team;
}

MEDIA_TRANSFER_SPECULATION_NEWS *speculation(HUMAN_NON_PLAYER &human, int32_t serial, TEAM *interested,
                                             TEAM *players, PERSON *about, bool other_buys)
{
    auto *item = new MEDIA_TRANSFER_SPECULATION_NEWS;
    item->setup(interested, nullptr, nullptr, players, nullptr, nullptr, about, nullptr, 3, nullptr, nullptr,
                0, nullptr, nullptr);
    item->second_team = other_buys ? 1 : 0;
    item->set_serial_id(serial);
    item->set_status(NEWS_ITEM::response_optional);
    human.add_news_item(item, true);
    return item;
}

std::string items_of(const HUMAN_NON_PLAYER &human)
{
    std::string all;
    for (int32_t i = 0; i < human.get_news_count(); ++i) {
        const NEWS_ITEM *item = human.get_news_item(i);
        all += std::to_string(item->get_serial_id()) + "/" + std::to_string(item->status()) + ";";
    }
    return all;
}

bool one_answer_or_none(uint32_t answer)
{
    return (answer & (answer - 1)) == 0;
}

void run_requests(DATABASE &database, const uint8_t *data, size_t size)
{
    TEAM *own = first_team_of(database, 0, 100);
    TEAM *other_team = first_team_of(database, 1, 101);
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER sessions;
    GAME game;
    PERSON *players[2] = {};
    for (PERSON *&player : players) {
        player = new ACTUAL_PLAYER;
        database.get_table(table_ids::persons)->add_record(player);
    }
    HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, SPECULATION::screen_id);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    human->set_club_team(own);
    MEDIA_TRANSFER_SPECULATION_NEWS *wanted = speculation(*human, 20, other_team, own, players[0], true);
    MEDIA_TRANSFER_SPECULATION_NEWS *buying = speculation(*human, 21, own, other_team, players[1], false);
    speculation(*other, 20, other_team, own, players[0], true);
    const std::string others = items_of(*other);
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = SPECULATION::screen_id;
        request.request_code = (next.selector & 4) ? SPECULATION::finish_request : SPECULATION::state_request;
        const std::string own_before = items_of(*human);
        const int32_t own_sessions = human->edit_sessions.get_count();
        create_screen(request.screen_id, 1, &message, &request);
        fuzz::check(items_of(*other) == others && other->edit_sessions.get_count() == 0,
                    "another manager's items and sessions never change");
        if (next.selector & 0x10)
            fuzz::check(human->edit_sessions.get_count() == own_sessions && items_of(*human) == own_before,
                        "an unknown window changes nothing");
        if (request.request_code != SPECULATION::finish_request)
            fuzz::check(items_of(*human) == own_before, "only the answer request answers an item");
        fuzz::check(one_answer_or_none(wanted->answer_bits) && one_answer_or_none(buying->answer_bits),
                    "an item takes at most one answer");
    }
    human->set_club_team(nullptr);
}

using CONFIRM = TRANSFER_OFFER_CONFIRM_SCREEN;
using CONFIRMATION = TRANSFER_OFFER_CONFIRMATION_NEWS;

CONFIRMATION *confirmation(HUMAN_NON_PLAYER &human, int32_t serial, TRANSFER_OFFER *offer, TEAM *team)
{
    auto *item = new CONFIRMATION;
    item->setup(offer);
    item->confirming_team = team;
    item->set_serial_id(serial);
    human.add_news_item(item, true);
    return item;
}

// His committed answers to the item, each with a reason none or one the market gives.
int32_t answers_to(HUMAN_NON_PLAYER &human, int32_t serial)
{
    int32_t count = 0;
    for (int32_t i = 0; i < human.committed_sessions.get_count(); ++i) {
        auto *answer = dynamic_cast<NEWS_EDIT_SESSION *>(human.committed_sessions.get(i));
        if (!answer || answer->news_id != serial)
            continue;
        ++count;
        int16_t reason = 0;
        answer->payload.seek(0);
        answer->payload.read_short(reason);
        fuzz::check(reason == 0 || reason == CONFIRM::cannot_afford || reason == CONFIRM::squad_rule,
                    "a reason is none or the market's");
    }
    return count;
}

void run_confirm_requests(DATABASE &database, const uint8_t *data, size_t size)
{
    TEAM *own = first_team_of(database, 0, 100);
    TEAM *other_team = first_team_of(database, 1, 101);
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER sessions;
    TRANSFER_MANAGER market;
    GAME game;
    PERSON *players[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        players[i] = new ACTUAL_PLAYER;
        players[i]->set_unique_id(500 + i);
        database.get_table(table_ids::persons)->add_record(players[i]);
    }
    TRANSFER_OFFER *offers[2] = {create_transfer_offer(offer_kinds::full_transfer),
                                 create_transfer_offer(offer_kinds::full_transfer)};
    offers[0]->setup(players[1], own, 1000);
    offers[1]->setup(players[0], other_team, 2000);
    for (TRANSFER_OFFER *&offer : offers) {
        if (market.add_transfer_offer(offer, true) < 0) {
            delete offer;
            offer = nullptr;
            continue;
        }
        offer->set_state(offer_states::awaiting_confirmation);
    }
    HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, CONFIRM::screen_id);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    human->set_club_team(own);
    for (int32_t i = 0; i < 2; ++i)
        if (offers[i])
            confirmation(*human, 30 + i, offers[i], own);
    if (offers[0])
        confirmation(*other, 30, offers[0], own);
    const std::string others = items_of(*other);
    static constexpr int32_t codes[] = {CONFIRM::data_request, CONFIRM::yes_request, CONFIRM::no_request,
                                        CONFIRM::delay_request};
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = CONFIRM::screen_id;
        request.request_code = (next.selector & 4) ? 0 : codes[next.selector & 3];
        const std::string own_before = items_of(*human);
        const int32_t committed_before = human->committed_sessions.get_count();
        create_screen(request.screen_id, 1, &message, &request);
        fuzz::check(items_of(*other) == others && other->edit_sessions.get_count() == 0 &&
                        other->committed_sessions.get_count() == 0,
                    "another manager's items and sessions never change");
        const bool answer = request.request_code == CONFIRM::yes_request ||
                            request.request_code == CONFIRM::no_request ||
                            request.request_code == CONFIRM::delay_request;
        if ((next.selector & 0x10) || !answer)
            fuzz::check(human->committed_sessions.get_count() == committed_before && items_of(*human) == own_before,
                        "only an answer from his own window answers an item");
        for (int32_t i = 0; i < 2; ++i)
            fuzz::check(answers_to(*human, 30 + i) <= 1, "an item takes at most one answer");
        fuzz::check(human->edit_sessions.get_count() == 0, "an answer is committed, never left open");
    }
    human->set_club_team(nullptr);
}

void read_confirm_reply(uint8_t selector, QVOS_MSG &body, DATABASE &database)
{
    if (selector & 8) {
        const CONFIRM again(body);
        fuzz::check(!again.is_data_ready() && !again.is_answered() && again.get_exchanged().empty(),
                    "a screen made again waits for its data");
        return;
    }
    TEAM *own = first_team_of(database, 0, 100);
    PERSON *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(player);
    CONFIRM shown(own, player, nullptr, own, 0, 1, 30);
    const int32_t code = (selector & 0x10)   ? CONFIRM::invalid_reply
                         : (selector & 0x20) ? CONFIRM::answered_reply
                                             : CONFIRM::data_reply;
    shown.read_data(code, body);
    shown.build_contents();
    const RAW_STRING text = shown.body_text();
    fuzz::check(shown.get_person() == player && shown.get_human_team() == own,
                "a reply never changes whom the answer is about");
    fuzz::check(!shown.is_answered(), "a reply answers nothing");
    fuzz::check(shown.get_exchanged().size() <= size_t(CONFIRM::most_exchanged), "at most 127 exchanged players");
    const uint8_t outcome = shown.get_outcome();
    fuzz::check(outcome == CONFIRM::ask || outcome == CONFIRM::changed || outcome == CONFIRM::withdrawn ||
                    outcome == CONFIRM::may_delay || outcome == CONFIRM::cancelled,
                "one of the five outcomes");
}

using FORM = SET_TRANSFER_STATUS_SCREEN;

PERSON *contracted_player(DATABASE &database, TEAM *team)
{
    auto *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(player);
    CONTRACT *contract = create_contract(contract_kinds::full);
    contract->set_employer(team->get_owner());
    contract->set_squad_status(3);
    player->add_contract(contract);
    return player;
}

std::string contract_of(PERSON *player, TEAM *team)
{
    const CONTRACT *contract = player->get_contract_with(team);
    if (!contract)
        return "none";
    return std::to_string(contract->get_squad_status()) + "/" + std::to_string(contract->transfer_status) + "/" +
           std::to_string(contract->automatic_answer);
}

void run_status_requests(DATABASE &database, const uint8_t *data, size_t size)
{
    TEAM *own = first_team_of(database, 0, 100);
    TEAM *other_team = first_team_of(database, 1, 101);
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER sessions;
    GAME game;
    PERSON *players[2] = {contracted_player(database, own), contracted_player(database, other_team)};
    HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, FORM::screen_id);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    human->set_club_team(own);
    const std::string theirs = contract_of(players[1], other_team);
    static constexpr int32_t codes[] = {0, 3, 4, 5, 6, 1, 2, 7};
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = FORM::screen_id;
        request.request_code = codes[next.selector & 7];
        const std::string ours = contract_of(players[0], own);
        const int32_t open_before = human->edit_sessions.get_count();
        const int32_t committed_before = human->committed_sessions.get_count();
        create_screen(request.screen_id, 1, &message, &request);
        fuzz::check(contract_of(players[1], other_team) == theirs, "another club's player never changes");
        fuzz::check(other->edit_sessions.get_count() == 0 && other->committed_sessions.get_count() == 0,
                    "another manager's sessions never change");
        if (next.selector & 0x10)
            fuzz::check(human->edit_sessions.get_count() == open_before &&
                            human->committed_sessions.get_count() == committed_before &&
                            contract_of(players[0], own) == ours,
                        "an unknown window changes nothing");
        fuzz::check(human->edit_sessions.get_count() <= 1, "one draft for the player");
        for (int32_t i = 0; i < human->committed_sessions.get_count(); ++i) {
            const auto *set = dynamic_cast<const SET_TRANSFER_STATUS_EDIT_SESSION *>(human->committed_sessions.get(i));
            fuzz::check(!set || !set->get_commit_refusal(), "a refused state is never committed");
        }
    }
    human->set_club_team(nullptr);
}

void read_status_reply(uint8_t selector, QVOS_MSG &body, DATABASE &database)
{
    if (selector & 8) {
        const FORM again(body);
        fuzz::check(again.get_form_state() == SIMPLE_FORM_SCREEN::form_new, "a form made again waits to ask");
        return;
    }
    TEAM *own = first_team_of(database, 0, 100);
    PERSON *player = contracted_player(database, own);
    FORM shown(own, player);
    shown.request_form();
    shown.read_data((selector & 0x10) ? SIMPLE_FORM_SCREEN::current_reply : SIMPLE_FORM_SCREEN::opened_reply, body);
    shown.refresh_form();
    fuzz::check(shown.get_player() == player && shown.get_team() == own, "a reply never changes whom the form is about");
    fuzz::check(shown.get_form_state() == SIMPLE_FORM_SCREEN::form_requested ||
                    shown.get_form_state() == SIMPLE_FORM_SCREEN::form_ready,
                "the form waits or is ready");
}

void read_reply(uint8_t selector, QVOS_MSG &body)
{
    if (selector & 8) {
        const SPECULATION again(body);
        fuzz::check(!again.is_data_received() && !again.is_answered(),
                    "a screen made again waits for its data");
        return;
    }
    SPECULATION shown(nullptr, nullptr, nullptr, 20, SPECULATION::other_club_buys);
    const int32_t code = (selector & 0x10) ? SPECULATION::committed_reply : SPECULATION::state_reply;
    shown.read_data(code, body);
    shown.build_contents();
    fuzz::check(shown.get_player() == nullptr, "a reply never changes whom the answer is about");
    fuzz::check(!shown.is_answered(), "a reply answers nothing");
}

void run_history_requests(const uint8_t *data, size_t size)
{
    HUMAN_NON_PLAYERS registry;
    GAME game;
    fuzz::attach_local_human(game, registry, TRANSFERS_SCREEN::screen_id);
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = TRANSFERS_SCREEN::screen_id;
        request.request_code = TRANSFERS_SCREEN::data_request;
        const bool answered = TRANSFERS_SCREEN::server_receive(message, request);
        if (next.selector & 0x10)
            fuzz::check(!answered, "a window the game never saw is not answered");
    }
}

void read_history_reply(QVOS_MSG &reply)
{
    TRANSFERS_SCREEN screen;
    screen.read_data(TRANSFERS_SCREEN::data_reply, reply);
    fuzz::check(screen.get_total() >= 0 && screen.get_total() <= TRANSFERS_SCREEN::most_total,
                "the total is one the screen accepts");
    fuzz::check(screen.count_held() <= TRANSFERS_SCREEN::most_records_sent, "no more records than a reply carries");
    fuzz::check(!screen.get_record(screen.get_total()), "no record beyond the total");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    switch (data[0] & 7) {
    case 0:
        run_requests(database, data + 1, size - 1);
        break;
    case 1: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_reply(data[0], body);
        break;
    }
    case 2:
        run_history_requests(data + 1, size - 1);
        break;
    case 3: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_history_reply(body);
        break;
    }
    case 4:
        run_confirm_requests(database, data + 1, size - 1);
        break;
    case 5: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_confirm_reply(data[0], body, database);
        break;
    }
    case 6:
        run_status_requests(database, data + 1, size - 1);
        break;
    case 7: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_status_reply(data[0], body, database);
        break;
    }
    default:
        break;
    }
    database.clear_tables();
    return 0;
}
