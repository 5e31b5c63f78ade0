#include "game/screen_factory.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_handler.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/award_screen.h"
#include "game_screens/chat_screen.h"
#include "game_screens/comp_screen.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/comp_screen_server.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/contract_offer_server.h"
#include "game_screens/credits_screen.h"
#include "game_screens/db_search_screen.h"
#include "game_screens/fifa_rankings_screen.h"
#include "game_screens/friendly_date_screen.h"
#include "game_screens/friendly_screen.h"
#include "game_screens/friendly_server.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/hall_of_fame_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/human_change_screen.h"
#include "game_screens/int_friendly_inst_screen.h"
#include "game_screens/job_screen.h"
#include "game_screens/transfers_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "game_screens/join_screen.h"
#include "game_screens/latest_scores_screen.h"
#include "game_screens/match_screen.h"
#include "game_screens/league_positions_screen.h"
#include "game_screens/manager_options_screen.h"
#include "game_screens/manager_screen.h"
#include "game_screens/manager_speculation_response_screen.h"
#include "game_screens/media_response_screen.h"
#include "game_screens/nation_callup_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"
#include "game_screens/person_compare_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/person_search_protocol.h"
#include "game_screens/person_search_server.h"
#include "game_screens/person_search_screen.h"
#include "game_screens/player_conflict_screen.h"
#include "game_screens/select_team_screen.h"
#include "game_screens/send_news_screen.h"
#include "game_screens/set_transfer_status_screen.h"
#include "game_screens/settings_screen.h"
#include "game_screens/setup_screen.h"
#include "game_screens/start_new_game_screen.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/transfer_offer_confirm_screen.h"
#include "game_screens/transfer_offer_screen.h"
#include "game_screens/tactic_server.h"
#include "game_screens/training_debug_screen.h"
#include "game_screens/training_screen.h"
#include "match/match_server.h"
#include "game_screens/team_records_screen.h"
#include "game_screens/team_screen.h"
#include "screen_framework/screen_settings.h"

namespace {

// Ids 5, 7, 15, 21, 28, 30, 32, 33, 41, 45 and 52 name no screen, nor does any id below 2
// or above 63.
bool is_known_screen(uint32_t screen_id)
{
    if (screen_id < 2 || screen_id > 63)
        return false;
    switch (screen_id) {
    case 5: case 7: case 15: case 21: case 28: case 30: case 32: case 33: case 41: case 45: case 52:
        return false;
    default:
        return true;
    }
}

} // namespace

intptr_t create_screen(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request)
{
    if (!is_known_screen(screen_id))
        return 0;
    switch (mode) {
    case screen_factory_modes::ask:
        return 1;
    case screen_factory_modes::server:
        // The common handling of every game screen first; each screen's own server
        // handler follows it.
        if (!message || !request)
            return 0;
        handle_screen_request(*message, *request);
        // The common actions use the negative codes; the screen's own start at 0.
        if ((screen_id == MATCH_SERVER::match_screen_id || screen_id == MATCH_SERVER::latest_scores_screen_id) &&
            request->request_code >= 0)
            if (MATCH_SERVER *match_server = get_match_server())
                match_server->handle_request(*message, *request);
        if (screen_id == TACTIC_SCREEN::screen_id && request->request_code >= 0)
            if (TACTIC_SERVER *tactic_server = get_tactic_server())
                tactic_server->handle_request(*message, *request);
        if (screen_id == SEND_NEWS_SCREEN::screen_id && request->request_code >= 0)
            SEND_NEWS_SCREEN::server_receive(*message, *request);
        if (screen_id == SELECT_TEAM_SCREEN::screen_id && request->request_code >= 0)
            select_team_server_handler(*message, *request);
        if (screen_id == TEAM_RECORDS_SCREEN::screen_id && request->request_code >= 0)
            TEAM_RECORDS_SCREEN::server_receive(*message, *request);
        if (screen_id == NOTES_SCREEN::screen_id && request->request_code >= 0)
            NOTES_SCREEN::server_receive(*message, *request);
        if (screen_id == NOTES_LIST_SCREEN::screen_id && request->request_code >= 0)
            NOTES_LIST_SCREEN::server_receive(*message, *request);
        if (screen_id == GAME_STATUS_SCREEN::screen_id && request->request_code >= 0)
            handle_game_status_request(*message, *request);
        if (screen_id == ADD_MANAGER_SCREEN::screen_id && request->request_code >= 0)
            ADD_MANAGER_SCREEN::server_receive(*message, *request);
        if (screen_id == TEAM_SCREEN::screen_id && request->request_code >= 0)
            TEAM_SCREEN::server_receive(*message, *request);
        if (screen_id == comp_screen_codes::screen_id && request->request_code >= 0)
            comp_screen_server(*message, *request);
        if (screen_id == CONTRACT_OFFER_SCREEN::screen_id && request->request_code >= 0)
            contract_offer_server(*message, *request);
        if (screen_id == TRANSFER_OFFER_SCREEN::screen_id && request->request_code >= 0)
            TRANSFER_OFFER_SCREEN::server_receive(*message, *request);
        if (screen_id == PERSON_SCREEN::screen_id && request->request_code >= 0)
            PERSON_SCREEN::server_receive(*message, *request);
        if (screen_id == MANAGER_OPTIONS_SCREEN::screen_id && request->request_code >= 0)
            MANAGER_OPTIONS_SCREEN::server_receive(*message, *request);
        if (screen_id == CHAT_SCREEN::screen_id && request->request_code >= 0)
            CHAT_SCREEN::server_receive(*message, *request);
        if (screen_id == NATION_CALLUP_SCREEN::screen_id && request->request_code >= 0)
            NATION_CALLUP_SCREEN::server_receive(*message, *request);
        if (screen_id == MANAGER_SCREEN::screen_id && request->request_code >= 0)
            MANAGER_SCREEN::server_receive(*message, *request);
        if (screen_id == PERSON_COMPARE_SCREEN::screen_id && request->request_code >= 0)
            PERSON_COMPARE_SCREEN::server_receive(*message, *request);
        if (screen_id == DB_SEARCH_SCREEN::screen_id && request->request_code >= 0)
            handle_db_search_request(*message, *request);
        if (screen_id == CLUB_LIST_SCREEN::screen_id && request->request_code >= 0)
            handle_club_list_request(*message, *request);
        if (screen_id == FIFA_RANKINGS_SCREEN::screen_id && request->request_code >= 0)
            handle_fifa_rankings_request(*message, *request);
        if (screen_id == FRIENDLY_SCREEN::screen_id && request->request_code >= 0)
            handle_friendly_request(*message, *request);
        if (screen_id == INT_FRIENDLY_INST_SCREEN::screen_id && request->request_code >= 0)
            INT_FRIENDLY_INST_SCREEN::server_receive(*message, *request);
        if (screen_id == FRIENDLY_DATE_SCREEN::screen_id && request->request_code >= 0)
            handle_friendly_date_request(*message, *request);
        if (screen_id == TRAINING_SCREEN::screen_id && request->request_code >= 0)
            TRAINING_SCREEN::server_receive(*message, *request);
        if (screen_id == TRAINING_DEBUG_SCREEN::screen_id && request->request_code >= 0)
            TRAINING_DEBUG_SCREEN::server_receive(*message, *request);
        if (screen_id == AWARD_SCREEN::screen_id && request->request_code >= 0)
            AWARD_SCREEN::server_receive(*message, *request);
        if (screen_id == person_search_codes::screen_id && request->request_code >= 0)
            handle_person_search_request(*message, *request);
        if (screen_id == NEWS_SCREEN::screen_id && request->request_code >= 0)
            NEWS_SCREEN::server_receive(*message, *request);
        if (screen_id == MEDIA_RESPONSE_SCREEN::screen_id && request->request_code >= 0)
            MEDIA_RESPONSE_SCREEN::server_receive(*message, *request);
        if (screen_id == MANAGER_SPECULATION_RESPONSE_SCREEN::screen_id && request->request_code >= 0)
            MANAGER_SPECULATION_RESPONSE_SCREEN::server_receive(*message, *request);
        if (screen_id == SET_TRANSFER_STATUS_SCREEN::screen_id && request->request_code >= 0)
            SET_TRANSFER_STATUS_SCREEN::server_receive(*message, *request);
        if (screen_id == TRANSFER_OFFER_CONFIRM_SCREEN::screen_id && request->request_code >= 0)
            TRANSFER_OFFER_CONFIRM_SCREEN::server_receive(*message, *request);
        if (screen_id == HOLD_TALKS_SCREEN::screen_id && request->request_code >= 0)
            HOLD_TALKS_SCREEN::server_receive(*message, *request);
        if (screen_id == PLAYER_CONFLICT_SCREEN::screen_id && request->request_code >= 0)
            PLAYER_CONFLICT_SCREEN::server_receive(*message, *request);
        if (screen_id == HALL_OF_FAME_SCREEN::screen_id && request->request_code >= 0)
            HALL_OF_FAME_SCREEN::server_receive(*message, *request);
        if (screen_id == JOB_SCREEN::screen_id && request->request_code >= 0)
            JOB_SCREEN::server_receive(*message, *request);
        if (screen_id == TRANSFERS_SCREEN::screen_id && request->request_code >= 0)
            TRANSFERS_SCREEN::server_receive(*message, *request);
        if (screen_id == LEAGUE_POSITIONS_SCREEN::screen_id && request->request_code >= 0)
            LEAGUE_POSITIONS_SCREEN::server_receive(*message, *request);
        // The day's fixtures are the match-day manager's: screen 13 has no handler here.
        if (screen_id == UEFA_COEFF_SCREEN::screen_id && request->request_code >= 0)
            uefa_coeff_server_handler(*message, *request);
        return 0;
    case screen_factory_modes::client:
        // Each screen id's client class; an id without one makes no screen.
        if (screen_id == SETUP_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new SETUP_SCREEN(*message) : new SETUP_SCREEN());
        if (screen_id == START_NEW_GAME_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new START_NEW_GAME_SCREEN(*message)
                                                      : new START_NEW_GAME_SCREEN());
        if (screen_id == SELECT_TEAM_SCREEN::screen_id) {
            // Built only from its arguments: without any it asks for no nation.
            QVOS_MSG none;
            return reinterpret_cast<intptr_t>(new SELECT_TEAM_SCREEN(message ? *message : none));
        }
        if (screen_id == SETTINGS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new SETTINGS_SCREEN(*message) : new SETTINGS_SCREEN());
        if (screen_id == ADD_MANAGER_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new ADD_MANAGER_SCREEN(*message) : new ADD_MANAGER_SCREEN());
        if (screen_id == GAME_STATUS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new GAME_STATUS_SCREEN(*message) : new GAME_STATUS_SCREEN(0, 0));
        if (screen_id == COMP_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new COMP_SCREEN(*message)
                                                      : new COMP_SCREEN(nullptr, nullptr, nullptr, nullptr));
        if (screen_id == TEAM_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TEAM_SCREEN(*message)
                                                      : new TEAM_SCREEN(static_cast<TEAM_BASE *>(nullptr), nullptr));
        if (screen_id == TACTIC_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TACTIC_SCREEN(*message) : new TACTIC_SCREEN(nullptr, 0, -1));
        if (screen_id == TRAINING_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TRAINING_SCREEN(*message)
                                                      : new TRAINING_SCREEN(static_cast<TEAM_BASE *>(nullptr)));
        if (screen_id == TRAINING_DEBUG_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TRAINING_DEBUG_SCREEN(*message)
                                                      : new TRAINING_DEBUG_SCREEN(static_cast<TEAM_BASE *>(nullptr)));
        if (screen_id == CONTRACT_OFFER_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new CONTRACT_OFFER_SCREEN(*message)
                                                      : new CONTRACT_OFFER_SCREEN(nullptr, nullptr, 0));
        if (screen_id == TRANSFER_OFFER_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TRANSFER_OFFER_SCREEN(*message)
                                                      : new TRANSFER_OFFER_SCREEN(nullptr, nullptr, 0));
        if (screen_id == MANAGER_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new MANAGER_SCREEN(*message) : new MANAGER_SCREEN(nullptr, nullptr));
        if (screen_id == NATION_CALLUP_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new NATION_CALLUP_SCREEN(*message)
                                                      : new NATION_CALLUP_SCREEN(nullptr, 0, 0));
        if (screen_id == MANAGER_OPTIONS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new MANAGER_OPTIONS_SCREEN(*message)
                                                      : new MANAGER_OPTIONS_SCREEN(static_cast<TEAM_BASE *>(nullptr)));
        if (screen_id == PERSON_COMPARE_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new PERSON_COMPARE_SCREEN(*message)
                                                      : new PERSON_COMPARE_SCREEN(nullptr, nullptr));
        if (screen_id == PERSON_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new PERSON_SCREEN(*message)
                                                      : new PERSON_SCREEN(nullptr, PERSON_SCREEN::profile_page,
                                                                          PERSON_SCREEN::default_panel));
        if (screen_id == TEAM_RECORDS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TEAM_RECORDS_SCREEN(*message)
                                                      : new TEAM_RECORDS_SCREEN(static_cast<TEAM_BASE *>(nullptr)));
        if (screen_id == NOTES_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new NOTES_SCREEN(*message)
                                                      : new NOTES_SCREEN(static_cast<PERSON *>(nullptr)));
        if (screen_id == NOTES_LIST_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new NOTES_LIST_SCREEN(*message) : new NOTES_LIST_SCREEN());
        if (screen_id == CHAT_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new CHAT_SCREEN(*message) : new CHAT_SCREEN());
        if (screen_id == CREDITS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new CREDITS_SCREEN(*message) : new CREDITS_SCREEN());
        if (screen_id == COMMUNITY_INFO_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new COMMUNITY_INFO_SCREEN(*message)
                                                      : new COMMUNITY_INFO_SCREEN());
        if (screen_id == DB_SEARCH_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new DB_SEARCH_SCREEN(*message) : new DB_SEARCH_SCREEN());
        if (screen_id == FIFA_RANKINGS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(new FIFA_RANKINGS_SCREEN());
        if (screen_id == FRIENDLY_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new FRIENDLY_SCREEN(*message)
                                                      : new FRIENDLY_SCREEN(nullptr, QV_SHORT_DATE(), -1));
        if (screen_id == INT_FRIENDLY_INST_SCREEN::screen_id) {
            // Only from the history's state: without one it has no players.
            QVOS_MSG none;
            return reinterpret_cast<intptr_t>(new INT_FRIENDLY_INST_SCREEN(message ? *message : none));
        }
        if (screen_id == FRIENDLY_DATE_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new FRIENDLY_DATE_SCREEN(*message)
                                                      : new FRIENDLY_DATE_SCREEN(static_cast<TEAM_BASE *>(nullptr)));
        if (screen_id == AWARD_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new AWARD_SCREEN(*message)
                                                      : new AWARD_SCREEN(0, nullptr, nullptr, nullptr));
        if (screen_id == NEWS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new NEWS_SCREEN(*message) : new NEWS_SCREEN());
        if (screen_id == SEND_NEWS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new SEND_NEWS_SCREEN(*message)
                                                      : new SEND_NEWS_SCREEN(static_cast<PERSON *>(nullptr)));
        if (screen_id == HALL_OF_FAME_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new HALL_OF_FAME_SCREEN(*message) : new HALL_OF_FAME_SCREEN());
        if (screen_id == JOB_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new JOB_SCREEN(*message) : new JOB_SCREEN());
        if (screen_id == TRANSFERS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TRANSFERS_SCREEN(*message) : new TRANSFERS_SCREEN());
        if (screen_id == JOIN_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new JOIN_SCREEN(*message) : new JOIN_SCREEN());
        if (screen_id == HUMAN_CHANGE_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new HUMAN_CHANGE_SCREEN(*message)
                                                      : new HUMAN_CHANGE_SCREEN(HUMAN_CHANGE_SCREEN::no_code, EVENT()));
        if (screen_id == HELP_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new HELP_SCREEN(*message) : new HELP_SCREEN());
        if (screen_id == MATCH_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new MATCH_SCREEN(*message) : new MATCH_SCREEN(-1, -1, 0, 0));
        if (screen_id == TODAYS_FIXTURES_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new TODAYS_FIXTURES_SCREEN(*message)
                                                      : new TODAYS_FIXTURES_SCREEN());
        if (screen_id == UEFA_COEFF_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new UEFA_COEFF_SCREEN(*message) : new UEFA_COEFF_SCREEN());
        if (screen_id == LATEST_SCORES_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new LATEST_SCORES_SCREEN(*message)
                                                      : new LATEST_SCORES_SCREEN(static_cast<COMP *>(nullptr)));
        if (screen_id == LEAGUE_POSITIONS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new LEAGUE_POSITIONS_SCREEN(*message)
                                                      : new LEAGUE_POSITIONS_SCREEN(nullptr, 0, -1, nullptr));
        if (screen_id == PERSON_SEARCH_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new PERSON_SEARCH_SCREEN(*message) : new PERSON_SEARCH_SCREEN(0));
        if (screen_id == MEDIA_RESPONSE_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new MEDIA_RESPONSE_SCREEN(*message)
                                                      : new MEDIA_RESPONSE_SCREEN(0, 0, nullptr, nullptr, 0));
        if (screen_id == MANAGER_SPECULATION_RESPONSE_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(
                message ? new MANAGER_SPECULATION_RESPONSE_SCREEN(*message)
                        : new MANAGER_SPECULATION_RESPONSE_SCREEN(nullptr, nullptr, nullptr, 0,
                                                                  MANAGER_SPECULATION_RESPONSE_SCREEN::own_club_buys));
        if (screen_id == SET_TRANSFER_STATUS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new SET_TRANSFER_STATUS_SCREEN(*message)
                                                      : new SET_TRANSFER_STATUS_SCREEN(nullptr, nullptr));
        if (screen_id == TRANSFER_OFFER_CONFIRM_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(
                message ? new TRANSFER_OFFER_CONFIRM_SCREEN(*message)
                        : new TRANSFER_OFFER_CONFIRM_SCREEN(nullptr, nullptr, nullptr, nullptr, -1, 0, 0));
        if (screen_id == HOLD_TALKS_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new HOLD_TALKS_SCREEN(*message)
                                                      : new HOLD_TALKS_SCREEN(nullptr, nullptr, 0, 0, 0));
        if (screen_id == PLAYER_CONFLICT_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new PLAYER_CONFLICT_SCREEN(*message)
                                                      : new PLAYER_CONFLICT_SCREEN(nullptr, nullptr, 0, 0, 0, 1, 0));
        if (screen_id == CLUB_LIST_SCREEN::screen_id)
            return reinterpret_cast<intptr_t>(message ? new CLUB_LIST_SCREEN(*message)
                                                      : new CLUB_LIST_SCREEN(club_list_categories::league_clubs,
                                                                             nullptr, nullptr));
        return 0;
    default:
        return 0;
    }
}
