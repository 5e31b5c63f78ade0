// Writes each fuzz target's seed corpus with the program's own writers, so the fuzzing
// starts from inputs the program itself makes, and turns the kept crash inputs into the
// bytes they stand for beside them.
//
//   bw4_fuzz_seeds <corpus folder> <regressions folder> <target> ...
//
// Each target's folder is emptied and refilled: "seed-NN" files, then "kept-<name>" for
// every file of <regressions folder>/<target>/. A kept input whose name ends in ".hex" is
// hexadecimal digits (blanks and line ends between them, "#" to the line end a note),
// written as its bytes under the name without ".hex"; any other is the input's own bytes.
#include "comp_screen_world.h"
#include "contract_offer_world.h"
#include "person_screen_world.h"
#include "fuzz_record.h"
#include "fuzz_support.h"
#include "fuzz_world.h"
#include "transfer_offer_fuzz_world.h"
#include "match_side_world.h"
#include "offer_world.h"
#include "people_world.h"

#include "../database/world_fixture.h"
#include "../match/old_tactic_file.h"
#include "match_viewer_world.h"
#include "../platform/font_writer.h"
#include "../support/picture_writers.h"

#include "../foundation/byte_stream.h"
#include "competitions/comp.h"
#include "game_screens/comp_screen_server.h"
#include "game_screens/contract_offer_server.h"
#include "game_screens/manager_options_screen.h"
#include "game_screens/manager_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_compare_screen.h"
#include "game_screens/person_screen_server.h"
#include "competitions/comp_records.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/continental_cup_seeding.h"
#include "foundation/qv_date.h"
#include "competitions/actual_comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/virtual_cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/virtual_group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/comp_file_version.h"
#include "competitions/friendly_cup.h"
#include "competitions/friendly_league.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/virtual_league_stage.h"
#include "competitions/stage_fate_action.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/booking_count.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "match/match.h"
#include "tools/world_builder/world_match_events.h"
#include "platform/image.h"
#include "platform/jpeg_importer.h"
#include "platform/own_picture_formats.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"
#include "game_screens/tactic_server.h"
#include "match/match_manager.h"
#include "match/ts_substitution.h"
#include "match/tactic_change.h"
#include "match/ts_player.h"
#include "match/match_stats.h"
#include "match/match_key_incident.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "news/news_filter.h"
#include "game_panels/filters/nation_filter.h"
#include "game_panels/filters/simple_news_filter.h"
#include "game_panels/filters/squad_filter.h"
#include "news/news_item.h"
#include "news_file_world.h"
#include "game_screens/hall_of_fame_screen.h"
#include "game_screens/news_screen.h"
#include "managers/training/training_manager.h"
#include "training_fuzz_world.h"
#include "person_search_world.h"
#include "game_screens/person_search_protocol.h"
#include "game_screens/search_list_file.h"
#include "managers/training/training_schedule.h"
#include "edit_session_file_world.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/manager_options_edit_session.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/edit_sessions/squad_selection_edit_session.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/edit_sessions/transfer_status_edit_session.h"
#include "database/persons/injury.h"
#include "managers/tactics/squad_availability_report.h"
#include "tactic_requests_world.h"
#include "game/widget_classes.h"
#include "database/persons/human_non_player.h"
#include "database/persons/generated_persons.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_data.h"
#include "database/clubs/club_finance.h"
#include "database/persons/person_records.h"
#include "database/persons/person_search.h"
#include "database/persons/person_search_criteria.h"
#include "game_panels/dialogs/search_filters_dialog.h"
#include "database/persons/starting_injury.h"
#include "database/persons/starting_records.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team_container.h"
#include "foundation/cash.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/awards/person_history.h"
#include "managers/transfers/current_transfer_draft.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "foundation/config_file.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/finance/finance_manager.h"
#include "managers/people/injury_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/human_non_players.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"
#include "tests/managers/enrolled_human.h"
#include "tools/world_builder/world_tactics.h"
#include "managers/people/injury_records.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"
#include "news/kinds/contract_decision_news.h"
#include "news/kinds/contract_end_news.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/kinds/transfer_clause_news.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/kinds/discipline_news.h"
#include "news/kinds/manager_news.h"
#include "news/kinds/comp_odds_news.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/kinds/comp_stats_news.h"
#include "news/kinds/cup_qualification_news.h"
#include "news/kinds/cup_round_draw_news.h"
#include "news/kinds/fixture_rearranged_news.h"
#include "news/kinds/group_draw_news.h"
#include "news/kinds/league_fate_news.h"
#include "news/kinds/squad_selection_news.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/speculation_news.h"
#include "news/kinds/injury_news.h"
#include "news/kinds/friendly_news.h"
#include "news/kinds/board_request_news.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/stadium_news.h"
#include "news/kinds/press_statement_news.h"
#include "news/kinds/player_conflict_news.h"
#include "news/kinds/player_form_news.h"
#include "news/kinds/match_summary_news.h"
#include "news/kinds/team_form_news.h"
#include "news/kinds/comp_win_news.h"
#include "news/kinds/national_squad_news.h"
#include "news/kinds/national_team_squad_selection_news.h"
#include "managers/note.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/client_records/client_fixture.h"
#include "managers/client_records/client_human.h"
#include "managers/client_records/club_finance_summary.h"
#include "managers/client_records/key_staff.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/human_managers/recent_items_manager.h"
#include "client_records_world.h"
#include "managers/client_records/client_team_fixtures.h"
#include "managers/simulated_stats.h"
#include "foundation/rectangle_base.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_list.h"
#include "foundation/property_list.h"
#include "game/game.h"
#include "game/save_game_summary.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "kernel/game_discovery.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "screen_framework/screen_server.h"
#include "news/kinds/tc_records_news.h"
#include "news/kinds/award_news.h"
#include "news/kinds/staff_report_news.h"
#include "managers/people/scout_manager.h"
#include "scout_file_world.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "award_file_world.h"
#include "managers/awards/award_data.h"
#include "managers/awards/year_award_history.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_shortlist.h"
#include "rules/bra_states.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using SEEDS = std::vector<std::string>;

// The whole message as it travels: header, then body.
std::string wire_of(QVOS_MSG &message)
{
    message.write_header(0, 0);
    return std::string(reinterpret_cast<const char *>(message.get_header()),
                       static_cast<size_t>(QVOS_MSG::kernel_header_length + message.get_length()));
}

// ---- discovery: steps of a control byte, a 16-bit length and a datagram.

void begin_datagram(QVOS_MSG &message, uint8_t type, const char *application = "Benchwright Fuzz")
{
    message.reset();
    message.write_bytes(GAME_DISCOVERY::signature, GAME_DISCOVERY::signature_length);
    RAW_STRING(application).pack(message);
    message.write_char(type);
}

std::string step(uint8_t control, QVOS_MSG &message)
{
    const std::string datagram = wire_of(message);
    std::string bytes(1, static_cast<char>(control));
    bytes += static_cast<char>(datagram.size() & 0xFF);
    bytes += static_cast<char>(datagram.size() >> 8);
    return bytes + datagram;
}

SEEDS discovery_seeds()
{
    QVOS_MSG query, local_answer, server_answer, loopback_answer, ping, ping_answer, announcement, stranger;
    begin_datagram(query, GAME_DISCOVERY::type_query);
    begin_datagram(local_answer, GAME_DISCOVERY::type_answer);
    local_answer.write_char(NETWORK_GAME::kind_local);
    RAW_STRING("Sunday League").pack(local_answer);
    local_answer.write_unsigned_short(9092);
    local_answer.write_char(NETWORK_GAME::flag_answers);
    begin_datagram(server_answer, GAME_DISCOVERY::type_answer);
    server_answer.write_char(NETWORK_GAME::kind_server);
    RAW_STRING("Far Away Cup").pack(server_answer);
    server_answer.write_unsigned_short(9092);
    server_answer.write_char(NETWORK_GAME::flag_drop_when_silent);
    RAW_STRING("10.11.12.13").pack(server_answer);
    begin_datagram(loopback_answer, GAME_DISCOVERY::type_answer);
    loopback_answer.write_char(NETWORK_GAME::kind_server);
    RAW_STRING("Near Cup").pack(loopback_answer);
    loopback_answer.write_unsigned_short(9093);
    loopback_answer.write_char(0);
    RAW_STRING("127.0.0.1").pack(loopback_answer);
    begin_datagram(ping, GAME_DISCOVERY::type_ping);
    ping.write_unsigned_long(7);
    begin_datagram(ping_answer, GAME_DISCOVERY::type_ping_answer);
    ping_answer.write_unsigned_long(0);
    begin_datagram(announcement, GAME_DISCOVERY::type_announcement);
    announcement.write_char(1);
    RAW_STRING("Sunday League").pack(announcement);
    announcement.write_unsigned_short(9092);
    begin_datagram(stranger, GAME_DISCOVERY::type_query, "Another Program");

    return {
        step(1, query) + step(1, ping) + step(1, local_answer),
        step(0, local_answer) + step(0, local_answer) + step(0, query) + step(0, ping),
        step(0, loopback_answer) + step(0x7E, ping_answer) + step(0x7E, ping_answer) + step(0x7E, query),
        step(0, server_answer) + step(0x7E, announcement) + step(0, loopback_answer),
        step(0, stranger) + step(1, stranger),
    };
}

// ---- connection: steps of a control byte, a length byte and a piece of the stream.

// A window's request as its screen client sends it: the head, then what the code reads.
std::string request_wire(uint32_t window, uint32_t screen_id, int32_t code, const std::function<void(QVOS_MSG &)> &rest,
                         uint8_t source = process_ids::screen_client_manager)
{
    SELECT_SCREEN_INFO key;
    key.client_key = window;
    key.screen_serial = 1;
    key.screen_id = screen_id;
    QVOS_MSG message;
    SCREEN_SERVER::start_reply(message, code, key);
    if (rest)
        rest(message);
    message.write_header(source, process_ids::screen_server);
    return std::string(reinterpret_cast<const char *>(message.get_header()),
                       static_cast<size_t>(QVOS_MSG::kernel_header_length + message.get_length()));
}

// The stream in pieces of the given size, every one on the slot the control byte picks.
std::string in_pieces(const std::string &stream, size_t piece, uint8_t control)
{
    std::string steps;
    for (size_t at = 0; at < stream.size(); at += piece) {
        const std::string part = stream.substr(at, piece);
        steps += static_cast<char>(control);
        steps += static_cast<char>(part.size());
        steps += part;
    }
    return steps;
}

SEEDS connection_seeds()
{
    const auto ready = [](uint8_t flag) { return [flag](QVOS_MSG &m) { m.write_char(flag); }; };
    const std::string press = request_wire(1, game_status_screen_id, game_request_codes::set_ready, ready(1));
    const std::string other_press = request_wire(2, game_status_screen_id, game_request_codes::set_ready, ready(1));
    const std::string release = request_wire(1, game_status_screen_id, game_request_codes::set_ready, ready(0));
    const std::string stop = request_wire(2, game_status_screen_id, game_request_codes::stop, nullptr);
    const std::string mark =
        request_wire(1, game_status_screen_id, game_request_codes::acknowledge_mark, [](QVOS_MSG &m) { m.write_short(4); });
    const std::string screen_own = request_wire(3, 12, 5, [](QVOS_MSG &m) { m.write_unsigned_long(77); });
    const std::string no_screen = request_wire(4, 7, game_request_codes::set_ready, ready(1));
    const std::string stranger = request_wire(5, game_status_screen_id, game_request_codes::set_ready, ready(1), 4);
    std::string damaged = press;
    damaged.back() = 2;

    const std::string all = press + other_press + mark + screen_own + no_screen + stranger + release + stop;
    return {
        in_pieces(press, press.size(), 4),
        in_pieces(press + other_press, 255, 0) + in_pieces(release, 7, 4),
        in_pieces(all, 1, 0) + std::string("\x04\0", 2),
        in_pieces(all, 16, 1) + in_pieces(all, 17, 2) + in_pieces(all, 100, 3 | 4),
        in_pieces(press, 5, 0) + in_pieces(other_press, 5, 1) + in_pieces(stop, 3, 0) + in_pieces(mark, 9, 1 | 4),
        in_pieces(damaged + press, 20, 4) + in_pieces(press.substr(0, 10), 10, 8) + in_pieces(press, 30, 4),
    };
}

// ---- irc_server_line: a chat server's bytes, lines ended by CR LF or LF alone.

SEEDS irc_server_line_seeds()
{
    return {
        "PING :x\r\n:a!u@h PRIVMSG #chan :hello\r\n:a!u@h PRIVMSG BW4_NICK :hello\r\n",
        ":a!u@h PRIVMSG #chan :\x01PJN\x01\r\n:a!u@h PRIVMSG #chan :\x01" "ACTION waves\x01\r\n"
        ":a!u@h NOTICE BW4_NICK :\x01" "ACTION private\r\n",
        ":srv 353 BW4_NICK = #chan :@op +voice bob alice\r\n:srv 353 BW4_NICK = #chan :carol\r\n"
        ":srv 366 BW4_NICK #chan :End\r\n",
        ":srv 332 BW4_NICK #chan :The topic\r\n:srv 333 BW4_NICK #chan setter 1234567890\r\n"
        ":a!u@h TOPIC #chan :New topic\r\n:srv 331 BW4_NICK #chan :No topic is set\r\n",
        ":srv 001 BW4_NICK :Welcome\r\n:srv 376 BW4_NICK :End of MOTD\r\n:srv 433 * BW4_NICK :In use\r\n"
        ":srv FROB a b\n",
        ":b!u@h JOIN :#chan\r\n:b!u@h PART #chan\r\n:b!u@h NICK :c\r\n:c!u@h MODE #chan +o c\r\n"
        ":c!u@h KICK #chan d :bye\r\n:c!u@h QUIT :gone\r\n:BW4_NICK!u@h NICK :Renamed\r\n"
        ":Renamed!u@h PART #chan\r\n",
        std::string(600, 'x') + "\r\n:\r\n:prefix.only\r\n333\r\n353\r\nJOIN\r\nPING\r\n",
        std::string(":a!u@h PRIVMSG #chan :x\0\x1b[2J\x01y\x01\r\n", 33) + ":" + std::string(50, 'N') +
            "!u@h PRIVMSG #chan :long nick\r\n",
    };
}

// ---- database_table: a table choice, flags and a block, saved by the tables themselves.

SEEDS database_table_seeds()
{
    static const int32_t tables[] = {
        table_ids::awards, table_ids::persons, table_ids::cities, table_ids::clubs, table_ids::continents,
        table_ids::injuries, table_ids::media_sources, table_ids::languages, table_ids::nations,
        table_ids::non_playing_data, table_ids::playing_data, table_ids::person_award_histories,
        table_ids::person_data, table_ids::playing_histories, table_ids::first_names, table_ids::second_names,
        table_ids::common_names, table_ids::regions, table_ids::sponsors, table_ids::stadiums,
        table_ids::stadium_changes, table_ids::stage_names, table_ids::teams, table_ids::competitions,
        table_ids::competition_histories, table_ids::weather, table_ids::starting_loans,
        table_ids::starting_injuries, table_ids::starting_confidence, table_ids::starting_future_transfers,
        table_ids::starting_club_debts, table_ids::player_types,
    };
    constexpr int32_t choices = static_cast<int32_t>(sizeof(tables) / sizeof(tables[0]));
    DATABASE database;
    SEEDS seeds;
    const auto seed = [&](int32_t choice, uint8_t flags, const fuzz::BYTES_STREAM &block) {
        std::string bytes;
        bytes += static_cast<char>(choice);
        bytes += static_cast<char>(flags);
        bytes.append(block.bytes.begin(), block.bytes.end());
        seeds.push_back(bytes);
    };
    for (int32_t choice = 0; choice < choices; ++choice) {
        database.clear_tables();
        DATABASE_TABLE *table = database.get_table(tables[choice]);
        int32_t unique_id = 100;
        // One record of every type code the table builds.
        for (int8_t code = 0; code <= 12; ++code)
            if (DATABASE_RECORD *record = table->create_record(code)) {
                record->set_unique_id(unique_id++);
                table->add_record(record);
            }
        for (const bool host : {true, false}) {
            fuzz::BYTES_STREAM block;
            if (table->save(block, host))
                seed(choice, static_cast<uint8_t>((host ? 1 : 0) | (host ? 1 : 2) << 2), block);
            else
                std::fprintf(stderr, "bw4_fuzz_seeds: table %d does not save\n", tables[choice]);
        }
    }
    database.clear_tables();
    PERSON_LANGUAGE_TABLE &links = database.get_person_language_links();
    for (int32_t i = 0; i < 3; ++i) {
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        link->person_index = i;
        link->language_index = 2 - i;
        link->level = static_cast<int8_t>(i + 1);
        links.add(link);
    }
    fuzz::BYTES_STREAM block;
    if (links.write_table(block))
        seed(choices, 1 | 2 << 2, block);
    database.clear_tables();
    return seeds;
}

// ---- record_reference: a host byte, then readings, each a selector byte and a reference.

SEEDS record_reference_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    COMP *plain = dynamic_cast<COMP *>(comps->get_record(0));
    COMP *with_texts = dynamic_cast<COMP *>(comps->get_record(1));
    plain->set_kind(1);
    plain->set_nation(dynamic_cast<NATION *>(nations->get_record(2)));
    with_texts->set_kind(4);
    with_texts->set_long_name(RAW_STRING("Northern Shield"));
    with_texts->set_short_name(RAW_STRING("N. Shield"));
    const auto club = [&](int32_t index) { return dynamic_cast<const CLUB *>(clubs->get_record(index)); };

    // Each writer writes its selector byte, then the reference as the host sends it.
    const std::function<void(QVOS_MSG &)> writers[] = {
        [&](QVOS_MSG &m) { m.write_char(0); DATABASE::write_club_reference(club(1), m); },
        [&](QVOS_MSG &m) { m.write_char(0); DATABASE::write_club_reference(nullptr, m); },
        [&](QVOS_MSG &m) { m.write_char(1); DATABASE::write_comp_reference(plain, m, true); },
        [&](QVOS_MSG &m) { m.write_char(1); DATABASE::write_comp_reference(with_texts, m, true); },
        [&](QVOS_MSG &m) { m.write_char(1); DATABASE::write_comp_reference(plain, m, false); },
        [&](QVOS_MSG &m) { m.write_char(2); DATABASE::write_team_container_reference(club(2), m); },
        [&](QVOS_MSG &m) {
            m.write_char(2);
            DATABASE::write_team_container_reference(dynamic_cast<const TEAM_CONTAINER *>(nations->get_record(1)), m);
        },
        [&](QVOS_MSG &m) { m.write_char(2); DATABASE::write_team_container_reference(nullptr, m); },
    };
    const auto body = [](QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), static_cast<size_t>(message.get_length()));
    };
    SEEDS seeds;
    QVOS_MSG all;
    for (const auto &write : writers) {
        QVOS_MSG one;
        write(one);
        write(all);
        for (const char host : {'\0', '\1'})
            seeds.push_back(std::string(1, host) + body(one));
    }
    // A competition the client lacks, at an index past its table: the host's form makes it.
    QVOS_MSG made;
    made.write_char(1);
    comps->set_record(nullptr, 1, false);
    with_texts->set_index(40);
    DATABASE::write_comp_reference(with_texts, made, true);
    delete with_texts;
    seeds.push_back(std::string(1, '\0') + body(made));
    seeds.push_back(std::string(1, '\0') + body(all));
    seeds.push_back(std::string(1, '\1') + body(all));
    database.clear_tables();
    return seeds;
}

// ---- stream: a message of readings, each a selector byte and what it reads.

SEEDS stream_seeds()
{
    PROPERTY_LIST properties;
    properties.set_value(0x6E616D65u, TYPED_VALUE::construct_text("Riverside Rovers")); // 'name'
    properties.set_value(0x73697A65u, TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(640, 480)));
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_long(-5));
    list.add_copy(TYPED_VALUE::construct_property_list(properties));
    const TYPED_VALUE values[] = {
        TYPED_VALUE::construct_long(-123456),
        TYPED_VALUE::construct_unsigned_long(0xDEADBEEF),
        TYPED_VALUE::construct_int64(1, 0x80000000u),
        TYPED_VALUE::construct_bool(true),
        TYPED_VALUE::construct_double(2.5),
        TYPED_VALUE::construct_text("Hilltop \xC9toile"),
        TYPED_VALUE::construct_symbol(SYMBOL("Stadium Picture")),
        TYPED_VALUE::construct_colour(COLOUR(0x80102030u)),
        TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(1, 2, 300, 400)),
        TYPED_VALUE::construct_property_list(properties),
        TYPED_VALUE::construct_typed_list(list),
        TYPED_VALUE::construct_folder(FOLDER(FOLDER::program_folder)),
    };
    QV_DATE date;
    date.set_date_and_time(1500, 16, 7, 2003, 0);
    FUZZ_RECORD::get_static_class_info();
    FUZZ_RECORD record;
    record.date = date;
    record.name = SYMBOL("Ground Keeper");
    record.properties = properties;
    record.value = TYPED_VALUE::construct_typed_list(list);

    SEEDS seeds;
    QVOS_MSG all;
    for (const TYPED_VALUE &value : values) {
        QVOS_MSG message;
        message.write_char(0);
        value.pack(message);
        seeds.push_back(wire_of(message));
        all.write_char(0);
        value.pack(all);
    }
    const std::function<void(QVOS_MSG &)> writers[] = {
        [&](QVOS_MSG &m) { m.write_char(1); properties.pack(m); },
        [&](QVOS_MSG &m) { m.write_char(2); SYMBOL("Main Screen").pack(m); },
        [&](QVOS_MSG &m) { m.write_char(3); date.QV_SHORT_DATE::pack(m); },
        [&](QVOS_MSG &m) { m.write_char(4); date.pack(m); },
        [&](QVOS_MSG &m) { m.write_char(5); write_persistent(record, m); },
    };
    for (const auto &write : writers) {
        QVOS_MSG message;
        write(message);
        seeds.push_back(wire_of(message));
        write(all);
    }
    seeds.push_back(wire_of(all));
    // The same readings in the other byte order.
    QVOS_MSG reversed;
    reversed.set_stream_byte_order(0);
    for (const auto &write : writers)
        write(reversed);
    std::string bytes = wire_of(reversed);
    bytes[0] = 0;
    seeds.push_back(bytes);
    return seeds;
}

// ---- folder_package: packages of small trees, packed by the program.

FOLDER run_folder()
{
    FOLDER folder(FOLDER::program_folder);
    for (int i = 0; i < 4; ++i)
        folder.go_to_parent();
    return folder;
}

SEEDS folder_package_seeds(const std::string &run)
{
    const fs::path trees = fs::path(run) / "trees";
    const auto put = [](const fs::path &file, const std::string &bytes) {
        fs::create_directories(file.parent_path());
        fuzz::write_file(file.string(), reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    };
    put(trees / "small" / "a.dat", "AB");
    put(trees / "small" / "s" / "b.dat", "xyz");
    put(trees / "deep" / "x" / "y" / "z" / "notes.txt", "Keep the ball on the ground.\n");
    put(trees / "deep" / "x" / "plain", std::string(3000, 'q'));
    put(trees / "deep" / "x" / "y" / "game.sav", "");
    fs::create_directories(trees / "deep" / "empty");
    fs::create_directories(trees / "none");

    SEEDS seeds;
    for (const char *tree : {"small", "deep", "none"}) {
        FOLDER source = run_folder();
        FOLDER packages = run_folder();
        if (!source.enter_subfolder("trees") || !source.enter_subfolder(tree) || !pack_folder(source, packages, "fuzz", ".sav", 1))
            continue;
        seeds.push_back(fuzz::read_file((fs::path(run) / "fuzz.sav").string()));
    }
    return seeds;
}

// ---- language_file, config_file, preferences, text_template: texts.

SEEDS language_file_seeds()
{
    return {
        "# Fuzz language\nLANGNAME: Deutsch\nGENDERS: 2\nBASESTRINGS: 2\n"
        "GENDERINFO: 1, x, \"le\", \"le \", \"du \"\n"
        "GENDERINFO: 2, x, \"la\", \"la \", \"de la \"\n"
        "KEY: Hello\nSTR-0: Hallo\nSTR-1: Servus\nSTR-2: Moin\n"
        "key:   Two  words  \nstr-0:\t Zwei  W\xF6rter  \n"
        "KEY: Warning\nSTR-0: <COMMENT short>Warnung <%string#1>\n",
        std::string("\xFF\xFE" "K\0E\0Y\0:\0 \0H\0e\0l\0l\0o\0\r\0\n\0S\0T\0R\0-\0001\0:\0 \0H\0i\0", 42),
    };
}

// ---- match_events_cfg: the authored configuration in English and in French, and the
// malformed lines the loader reports.

SEEDS match_events_cfg_seeds()
{
    int32_t length = 0;
    const char *text = get_match_events_text(length);
    const std::string authored(text, static_cast<size_t>(length));
    return {
        std::string("\x00") + authored,
        std::string("\x01") + authored,
        std::string("\x01") + "=5,0\n>1,2000,-1,WHOLE_CROWD\nG FRENCH: <p1> tire\nG ALL_LANGUAGES: x\nR french: y\n"
                                "R ALL_LANGUAGES: <TC><t> <d1>\n=6\n>2\n",
        std::string("\x00") + "#\n\n>1\nG ALL_LANGUAGES: before\n=715,0\n>1\n=-1,0\n=5,0\nR ALL_LANGUAGES: r\n"
                                ">0\n>2\n>4000\nG ALL_LANGUAGES: <% <x <\nG ALL_LANGUAGES x\n \t\n=5,9,9,9,9,9,9,9,9,9\n"
                                ">1\r\nG ENGLISH:\t<p2>\r=7,0\n",
        std::string("\x00\xFF\xFE=\0" "5\0,\0\n\0>\0" "1\0\n\0G\0 \0E\0N\0G\0L\0I\0S\0H\0:\0x\0", 39),
    };
}

// ---- match_sounds_cfg: a configuration with rows of every kind, comments, a row that
// makes empty rows below it, the lines passed over and a line that ends the loading.

SEEDS match_sounds_cfg_seeds()
{
    return {
        "# the crowd\n\n20,crowd,yes,0,3\n20,crowd2,no,0,1\n3, cheer ,1,1,2\n4,centre,1,2,1\n",
        "25,roar,0,1,1\r\n4,short,0,1\n5,a_name_far_too_long_for_it_,0,1,1\n6,../escape,0,1,1\n300,far,0,1,1\n"
        "-3,neg,0,1,1\nno comma\n7,after,0,0,1\n",
        "1,x,0,0,0\n1,y,0,0,-5\n2,z,0,9,1\n-1,stop\n8,never,0,0,1\n",
    };
}

SEEDS config_file_seeds(const std::string &run)
{
    const fs::path file = fs::path(run) / "root" / "a" / "b" / "data" / "seed.cfg";
    SEEDS seeds;
    {
        CONFIG_FILE config(FILE_NAME("seed"));
        config.set_value("MATCH_ENGINE", "yes");
        config.set_value("LANGUAGE", "0x10");
        config.set_value("irc.example.invalid", "6667");
        seeds.push_back(fuzz::read_file(file.string()));
        config.set_value("MATCH_ENGINE", "no");
        seeds.push_back(fuzz::read_file(file.string()) + "LANGUAGE");
    }
    seeds.push_back(std::string("\xFF\xFE" "M\0A\0T\0C\0H\0_\0E\0N\0G\0I\0N\0E\0\n\0\t\0y\0e\0s\0", 36));
    seeds.push_back("\n\n  LANGUAGE\r\n\r\n  Engl\xE4nd  \r\nMATCH_ENGINE\r\tyes");
    return seeds;
}

SEEDS preferences_seeds(const std::string &run)
{
    class SEED_CONTROL : public CONTROL
    {
    public:
        SEED_CONTROL() : CONTROL("Benchwright Seeds") {}
        bool run_step() override { return false; }
    } control;
    write_preference("Settings", "Language", "English");
    write_bool_preference("Settings", "Start Server", true);
    write_int_preference("Window 1", "Left", 70000);
    write_preference("Settings", "Currency", "a=b\n[x]\\");
    const std::string written = fuzz::read_file(
        (fs::path(run) / "config" / "Quillmoor Ltd" / "Benchwright Seeds" / "preferences").string());
    return {written, written + "[Settings]\nLanguage=Deutsch\n"};
}

// ---- image_stream: a picture's sizes and pixels as a surface writes them.

SEEDS image_stream_seeds()
{
    SEEDS seeds;
    for (const auto &[width, height] : {std::pair<int16_t, int16_t>{3, 2}, {1, 9}, {0, 0}, {12, 1}}) {
        IMAGE image;
        image.set_size(width, height);
        image.fill_rectangle(RECTANGLE(0, 0, width, height), COLOUR(0x80C0FF10u), 255);
        image.draw_line_between(POINT(0, 0), POINT(width - 1, height - 1), colour_red, false);
        BYTE_STREAM stream;
        if (image.pack(stream))
            seeds.emplace_back(stream.bytes.begin(), stream.bytes.end());
    }
    return seeds;
}

SEEDS text_template_seeds()
{
    const std::string separator(1, '\0');
    return {
        "{upper}<%string#1> scored {an}<%number#2-nth> goal{s} on <%date#1-long>" + separator + "Ada Brook" +
            separator + "Riverside",
        "[%string#2] paid <%cash#1-long-roundlarge> (<%fraction#1>) <%number#1 - eg 1st>" + separator +
            "<%string#1>" + separator + "\x01<record></record>\x02x\x01",
        "No placeholder here." + separator + "Peer",
    };
}

// ---- link_text: running text with links, the first byte the box's width and wrapping.

SEEDS link_text_seeds()
{
    const std::string wrapped(1, char(60 << 1 | 1));
    const std::string single(1, char(40 << 1));
    return {
        wrapped + "Go to \x01<record><string id=\"clke\" value=\"club\"/></record>\x02the club ground\x01.",
        wrapped + "ab\n  cd\n\x01<record></record>\x02x\x01 overlongwordwithoutanybreak y",
        single + "one \x01<record><integer id=\"valu\" value=\"3\"/></record>\x02never closed",
        wrapped + "\x01\x01\x02\x02\x01 \r\n\t\x01<record>broken\x02 end",
    };
}

// ---- property_xml, resource_files: property documents as the list writer writes them,
// the element kinds it does not write, embedded link markup and the other encodings.

// A list of every kind the writer writes, texts with the writer's escapes and a
// Windows-1252 letter, lists and records inside.
std::string written_property_list()
{
    TYPED_LIST inner;
    inner.add_copy(TYPED_VALUE::construct_text("first"));
    inner.add_copy(TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(1, 2, 3, 4)));
    inner.add_copy(TYPED_VALUE::construct_bool(false));
    PROPERTY_LIST nested;
    nested.set_value(0x6E616D65u, TYPED_VALUE::construct_text("nested")); // 'name'
    nested.set_value(0x62636F6Cu, TYPED_VALUE::construct_colour(COLOUR(0x12345678u))); // 'bcol'
    PROPERTY_LIST list;
    list.set_value(0x72656374u, TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(-10, 20, 300, 0))); // 'rect'
    list.set_value(0x636F6C72u, TYPED_VALUE::construct_colour(COLOUR(0x80FF0010u)));                        // 'colr'
    list.set_value(0x706F736Eu, TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(-7, 9)));             // 'posn'
    list.set_value(0x74657874u, TYPED_VALUE::construct_text("say \"hi\" to C:\\dir caf\xE9"));           // 'text'
    list.set_value(0x64697361u, TYPED_VALUE::construct_bool(true));                                       // 'disa'
    list.set_value(0x76616C75u, TYPED_VALUE::construct_long(-12));                                        // 'valu'
    list.set_value(0x7265616Cu, TYPED_VALUE::construct_double(2.5));                                      // 'real'
    list.set_value(0x6C697374u, TYPED_VALUE::construct_typed_list(inner));                                 // 'list'
    list.set_value(0x72637264u, TYPED_VALUE::construct_property_list(nested));                             // 'rcrd'
    RAW_STRING xml;
    list.write_xml(xml, 0x73746174u); // 'stat'
    return std::string(xml.get_text(), static_cast<size_t>(xml.get_length()));
}

// ---- table_state: a table's saved state as the state writer writes it (first shown row,
// bar position, two selected rows, two sort keys), then with its numbers out of range.
SEEDS table_state_seeds()
{
    const auto written = [](int32_t top, int32_t bar, int32_t items, int32_t key0) {
        TYPED_LIST selected;
        for (uint32_t id : {103u, 107u}) {
            PROPERTY_LIST row(0x69642020u, TYPED_VALUE::construct_unsigned_long(id)); // 'id  '
            row.set_value(0x696E6478u, TYPED_VALUE::construct_long(int32_t(id) - 100)); // 'indx'
            selected.add_copy(TYPED_VALUE::construct_property_list(row));
        }
        PROPERTY_LIST sort(0x69746D73u, TYPED_VALUE::construct_long(items)); // 'itms'
        sort.set_value(0, TYPED_VALUE::construct_long(key0));
        sort.set_value(1, TYPED_VALUE::construct_long(0));
        PROPERTY_LIST state(0x746F7072u, TYPED_VALUE::construct_long(top)); // 'topr'
        state.set_value(0x76616C75u, TYPED_VALUE::construct_long(bar));     // 'valu'
        state.set_value(0x736C6374u, TYPED_VALUE::construct_typed_list(selected)); // 'slct'
        state.set_value(0x73727473u, TYPED_VALUE::construct_property_list(sort));  // 'srts'
        PROPERTY_LIST root(0x73746174u, TYPED_VALUE::construct_property_list(state)); // 'stat'
        RAW_STRING xml;
        root.write_xml(xml, 0x7363726Eu); // 'scrn'
        return std::string(xml.get_text(), static_cast<size_t>(xml.get_length()));
    };
    return {written(3, 3, 2, 1), written(-40, 2000000000, 50, 99), written(2000000000, -7, -3, -1)};
}

// ---- menu_list: a menu's list form as the list writer writes it: plain items, an action
// without an id, a separator and a submenu holding its own list.
SEEDS menu_list_seeds()
{
    const auto element = [](const char *name, uint32_t key, uint32_t value) {
        PROPERTY_LIST e;
        e.set_value(0x6E616D65u, TYPED_VALUE::construct_text(name)); // 'name'
        if (key)
            e.set_value(key, TYPED_VALUE::construct_unsigned_long(value));
        return TYPED_VALUE::construct_property_list(e);
    };
    TYPED_LIST inner;
    inner.add_copy(element("Reserves", 0x69642020u, 0x72657376u)); // 'id  ' 'resv'
    TYPED_LIST items;
    items.add_copy(element("Squad", 0x69642020u, 0x73716164u));      // 'id  ' 'sqad'
    items.add_copy(element("Fixtures", 0x6163746Eu, 0x66697874u));   // 'actn' 'fixt'
    items.add_copy(element("", 0x69642020u, 0x2D2D2D2Du));           // 'id  ' '----'
    PROPERTY_LIST submenu;
    submenu.set_value(0x6E616D65u, TYPED_VALUE::construct_text("Teams"));
    submenu.set_value(0x69746D73u, TYPED_VALUE::construct_typed_list(inner)); // 'itms'
    items.add_copy(TYPED_VALUE::construct_property_list(submenu));
    PROPERTY_LIST list;
    list.set_value(0x69746D73u, TYPED_VALUE::construct_typed_list(items));
    RAW_STRING xml;
    list.write_xml(xml, 0x6D656E75u); // 'menu'
    return {std::string(xml.get_text(), static_cast<size_t>(xml.get_length())),
            "<record><list id=\"itms\"><record><list id=\"itms\"><record><list id=\"itms\"/></record></list></record></list></record>"};
}

SEEDS property_xml_seeds()
{
    const std::string written = written_property_list();
    return {
        written,
        "<record kind=\"abcd\" id=\"xyz\"><string value=\"Hello\">World<return/>again</string>"
        "<list id=\"lst\"><unsigned value=\"1\"/><boolean value=\"yes\"/><real value=\"2.5f\"/></list>"
        "<colour id=\"bcol\" name=\"selection\"/><colour red=\"300\" green=\"0\" blue=\"255\"/>"
        "<flags id=\"algn\">centre_x,left,top,</flags><widget><integer value=\"9\"/></widget>"
        "<rectangle left=\"2\" top=\"2\" rght=\"5\" botm=\"5\" width=\"9\"/><point x=\"1\" y=\"-1\"/></record>",
        "before \x01<record clke=\"GO\"/>\x02one two\x01 after \x01<record/>\x02unclosed words",
        "\x01" + written + "\x02linked\x01\r\n\x01<record a=\"1\"><bad>\x02x\x01",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<record a=\"\x80\"><string>\xE9t\xE9</string></record>",
        "\xEF\xBB\xBF<record a=\"\xC3\xA9\"/>",
        std::string("\xFF\xFE<\0r\0e\0c\0o\0r\0d\0/\0>\0", 20),
        "<record><integer id=\"a\" value=\"1\"/>\n<string>cut off",
        "<!DOCTYPE r [<!ENTITY e \"&#38;#60;\">]><record>&e;&amp;&#x41;</record>",
    };
}

SEEDS resource_files_seeds()
{
    return {
        "<record><true id=\"dscn\"/></record>",
        "<record drec=\"1\" dpre=\"yes\"/>",
        "<record><false id=\"dscn\"/><string id=\"dscn\">yes</string></record>",
        written_property_list(),
        "",
        "<record>",
    };
}

// ---- layout: screen and panel layouts with every element kind, nested widgets and
// attachments, an unknown kind and a layout cut off.
SEEDS layout_seeds()
{
    return {
        "<screen titl=\"Club\"><widget kind=\"pbox\" id=\"box \"><layout kind=\"cenp\" prio=\"1\"/>"
        "<widget kind=\"fcnt\"><widget kind=\"text\">Hello<return/>World</widget></widget>"
        "<widget kind=\"nope\"/><string id=\"titl\" value=\"t\"/><boolean value=\"no\"/><true id=\"disa\"/>"
        "<rectangle left=\"10\" top=\"20\" width=\"100\" height=\"50\"/><colour red=\"255\" green=\"128\"/>"
        "<colour id=\"bcol\" name=\"white\"/><record id=\"evnt\"><integer value=\"3\"/></record>"
        "<list id=\"itms\"><string value=\"a\"/><real value=\"2.5\"/><list/></list></widget>"
        "<attachment kind=\"fils\"/><screen/></screen>",
        "<container><properties><widget kind=\"fcnt\"><widget kind=\"fcnt\"><widget kind=\"slls\"/>"
        "</widget></widget></properties><unknown><widget kind=\"text\"/></unknown></container>",
        "<screen>\n<widget kind=\"text\">\n",
        "<widget kind=\"text\"/>",
        "<container><widget kind=\"fcnt\" id=\"stak\"><layout kind=\"cenp\"/>"
        "<layout kind=\"fitc\" algn=\"vertical,fill\" gap=\"-40000\"/>"
        "<layout kind=\"arve\" algn=\"bottom,extend\" layo=\"-2147483648,70000,-1\" gap=\"9\"/>"
        "<widget kind=\"fcnt\"><layout kind=\"arit\" algn=\"middle\" offs=\"-32768\"/>"
        "<layout kind=\"asiz\" szng=\"all\" laye=\"1\"/><widget kind=\"text\" folb=\"0\"/></widget>"
        "<widget kind=\"fcnt\" id=\"refr\"/><widget kind=\"fcnt\"><layout kind=\"stko\" targ=\"refr\""
        " gets=\"right\" sets=\"left\" offs=\"32767\" usea=\"1\"/><layout kind=\"stks\" algn=\"right,extend\""
        " inse=\"-9\"/><layout kind=\"offs\" rect=\"1\"/></widget></widget></container>",
        "<container><widget kind=\"butn\" text=\"Squad\" clke=\"SQUD\" algn=\"centre\" type=\"text,icon,image\""
        " bsty=\"thin_border,indented\" dcle=\"x\" hint=\"h\" size=\"300\"><record id=\"clke\"/></widget>"
        "<widget kind=\"tgbt\" sltd=\"yes\" actn=\"HOME\"/><widget kind=\"tgbt\" sltd=\"no\"/>"
        "<widget kind=\"ibtn\" file=\"../../x\" icen=\"1\"><layout kind=\"asiz\" szng=\"vertical\"/></widget>"
        "</container>",
    };
}

// ---- size_list: a line's sizes as layouts write them, with shares that do not total
// 100, numbers past the 16-bit and the 32-bit ranges, and runs that are no number.
SEEDS size_list_seeds()
{
    return {
        "100, -50, -50",
        "-1 -2",
        "10 20 30 -33 -33 -34",
        "-2147483648, 2147483647, 99999999999, -99999999999",
        "--5 5-- - 0x7fff 0,,,-0",
        "",
    };
}

// ---- skin: a description with a parent that names the skin again, every kind of setting
// and values out of their fields' ranges.
SEEDS skin_seeds()
{
    return {
        "<properties><string id=\"prnt\" value=\"fuzz\"/><string id=\"name\" value=\"Fuzz\"/>"
        "<colour id=\"selc\" red=\"1\" green=\"2\" blue=\"3\"/><colour id=\"txcl\" name=\"white\"/>"
        "<integer id=\"dcht\" value=\"70000\"/><integer id=\"txfn\" value=\"99\"/>"
        "<integer id=\"tlfn\" value=\"-1\"/><real id=\"mnop\" value=\"2.0\"/><real id=\"bgop\" value=\"x\"/>"
        "<integer id=\"hnss\" value=\"300\"/><true id=\"usep\"/><string id=\"date\" value=\"d\"/>"
        "<integer id=\"scin\" value=\"-5\"/><record id=\"dcwd\"/><list id=\"cmod\"/></properties>",
        "<properties><string id=\"prnt\" value=\"../..\"/></properties>",
        "<properties><string id=\"prnt\" value=\"retro\">",
        "",
    };
}

// ---- person_kinds: a kind byte, then a version word and an official's, retired person's,
// generated player's or player-and-staff record after its type code, or player-type
// language entries.

SEEDS person_kinds_seeds()
{
    SEEDS seeds;
    const auto record_seed = [&seeds](char kind, const PERSON &person, const char *version) {
        BYTE_STREAM out;
        person.save(out, true, true);
        seeds.push_back(std::string(1, kind) + std::string(version, 2) +
                        std::string(out.bytes.begin() + 1, out.bytes.end()));
    };
    OFFICIAL official;
    official.set_unique_id(71);
    official.set_official_figure_3(2400);
    official.set_official_attribute(6, 19);
    official.official_extra_value = 12;
    record_seed(0, official, "\0\0");
    record_seed(0, official, "\x62\0");
    RETIRED_PERSON retired(72, RAW_STRING("Edwyn"), RAW_STRING("Harrowby"));
    retired.set_last_club_job(17);
    record_seed(1, retired, "\0\0");
    VIRTUAL_PLAYER generated;
    generated.set_unique_id(73);
    generated.set_position_code(0x20);
    record_seed(2, generated, "\0\0");
    ACTUAL_PLAYER_AND_NON_PLAYER both;
    both.set_unique_id(74);
    both.set_club_job(17);
    static_cast<ACTUAL_NON_PLAYER &>(both).set_current_ability(110);
    record_seed(3, both, "\0\0");

    BYTE_STREAM entries;
    PLAYER_TYPE type;
    type.set_unique_id(2);
    type.type_value = 3;
    type.names.add(new RAW_STRING("Target man"));
    type.names.add(new RAW_STRING("Pivot"));
    type.write_player_type_texts(entries);
    type.set_unique_id(9);
    type.write_player_type_texts(entries);
    seeds.push_back(std::string(1, 4) + std::string(entries.bytes.begin(), entries.bytes.end()));
    return seeds;
}

// ---- person_record: a version word, then a real person's record after its type code, or
// playing data in a file's or a match's form.

SEEDS person_record_seeds()
{
    DATABASE database;
    ACTUAL_PLAYER player;
    player.set_unique_id(61);
    player.set_club_job(1);
    player.add_transfer_offer(12);
    player.raise_relation_kind1(&player, 4);
    CONTRACT_OFFER *offer = new CONTRACT_OFFER;
    offer->set_transfer_offer_number(5);
    player.add_contract_offer(offer);
    // A contract of every kind, with an employer of each table, a start date and reasons.
    for (const uint8_t kind : {contract_kinds::full, contract_kinds::loan, contract_kinds::trial,
                               contract_kinds::league}) {
        CONTRACT *contract = create_contract(kind);
        contract->employer_kind = kind == contract_kinds::loan ? 1 : 0;
        contract->weekly_wage = 1250;
        contract->start_date = QV_SHORT_DATE(200, 2003);
        contract->end_date = QV_SHORT_DATE(150, 2006);
        contract->happiness_reasons = 0x0000010220000010ull;
        contract->set_unconfirmed_squad_number(14);
        if (auto *full = dynamic_cast<FULL_CONTRACT *>(contract)) {
            full->add_clause(clause_kinds::minimum_fee_release, 2000000);
            full->add_clause(clause_kinds::yearly_wage_rise, 10);
            full->length_code = 0x08;
        }
        if (auto *league = dynamic_cast<LEAGUE_CONTRACT *>(contract))
            league->league_spare = 1;
        player.add_contract(contract);
    }
    CONTRACT_OFFER *loan_offer = new CONTRACT_OFFER;
    loan_offer->init(create_contract(contract_kinds::loan));
    player.add_contract_offer(loan_offer);
    // The player's own parts: club totals, an injury from a match, a ban with the match
    // of the sending-off, the injury manager's values, a booking count of every kind and
    // training values.
    player.set_current_ability(130);
    player.set_world_reputation(5200);
    player.set_status_flags(0x05);
    player.get_club_totals(true)->add_match(1, true);
    PLAYER_INJURY *injury = new PLAYER_INJURY;
    injury->set_injury(nullptr);
    injury->days_out = 21;
    injury->light_training_day = 9;
    injury->cause = 1;
    injury->injury_date = QV_SHORT_DATE(40, 2003);
    injury->match.goals_for = 1;
    player.add_injury(injury);
    PLAYER_BAN *ban = new PLAYER_BAN;
    ban->matches = 3;
    ban->reason = ban_reasons::sending_off;
    ban->set_nation_scope(ban_scopes::nation_league, nullptr);
    SHORT_FIXTURE *offence = new SHORT_FIXTURE;
    offence->date = QV_SHORT_DATE(38, 2003);
    offence->goals_against = 2;
    ban->set_match(offence);
    player.add_ban(ban);
    player.get_injury_status()->reset_load(80);
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        PLAYER_BOOKING_COUNT *count = create_booking_count(kind);
        count->rule = uint8_t(kind + 1);
        count->bookings = 2;
        player.add_booking_count(count);
    }
    player.get_training_info().accumulated.values[3] = 7;
    player.get_training_info().position_target.set_flags(0x0200);
    BYTE_STREAM out;
    player.save(out, true, true);
    const std::string record(out.bytes.begin() + 1, out.bytes.end());
    SEEDS seeds = {std::string("\0\0", 2) + record, std::string("\x6B\0", 2) + record,
                   std::string("\x34\0", 2) + record};
    // Playing data: the word 108 + version a record of that version, 216 the match form.
    PLAYING_DATA data;
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        data.set_item(item, int8_t(item % 21));
    data.set_central_defender(true);
    data.set_unique_id(62);
    BYTE_STREAM saved;
    data.save(saved, true, true);
    const std::string newest(saved.bytes.begin() + 1, saved.bytes.end());
    // Before version 106 the central-defender flag after the items was not written.
    const std::string unflagged =
        newest.substr(0, PLAYING_DATA::item_count) + newest.substr(PLAYING_DATA::item_count + 1);
    const std::string older = unflagged.substr(0, 24) + unflagged.substr(29, 13) + unflagged.substr(47);
    BYTE_STREAM packed;
    data.pack(packed);
    seeds.push_back(std::string("\xD7\0", 2) + newest);
    seeds.push_back(std::string("\xD1\0", 2) + unflagged);
    seeds.push_back(std::string("\xA7\0", 2) + older);
    seeds.push_back(std::string("\xD8\0", 2) + std::string(packed.bytes.begin(), packed.bytes.end()));

    // The staff member's seeds carry a version word of 324 or more (the kind's bits).
    ACTUAL_NON_PLAYER staff;
    staff.set_unique_id(62);
    staff.set_club_job(job_codes::coach);
    staff.set_current_reputation(4000);
    staff.set_preferred_formation(5);
    BYTE_STREAM staff_out;
    staff.save(staff_out, true, true);
    const std::string staff_record(staff_out.bytes.begin() + 1, staff_out.bytes.end());
    // 324 is version 0, 324 + 107 the newest, 324 + 59 a file of version 59.
    seeds.push_back(std::string("\x44\x01", 2) + staff_record);
    seeds.push_back(std::string("\xAF\x01", 2) + staff_record);
    seeds.push_back(std::string("\x7F\x01", 2) + staff_record);
    return seeds;
}

// ---- world_records: a record of each class, after its type code, as this game saves it.

SEEDS world_records_seeds()
{
    const auto seed = [](uint8_t kind, bool host, int16_t version, const DATABASE_RECORD &record) {
        QVOS_MSG message;
        record.save(message, true, host);
        std::string bytes;
        bytes += static_cast<char>(kind);
        bytes += static_cast<char>(host ? 1 : 0);
        bytes += static_cast<char>(version & 0xFF);
        bytes += static_cast<char>(version >> 8);
        // The type code is left out: the target reads what follows it.
        return bytes + std::string(reinterpret_cast<const char *>(message.get_body()) + 1,
                                   static_cast<size_t>(message.get_length() - 1));
    };
    SEEDS seeds;
    TEAM side;
    side.set_reputation(300);
    auto *block = new TEAM_FIXTURE_BLOCK;
    block->key = 4;
    side.get_fixture_blocks().add(block);
    STORED_REFERENCE<PLAYER> player;
    player.set_stored_index(2);
    side.get_players().add(player);
    seeds.push_back(seed(1, true, database_versions::current, side));
    seeds.push_back(seed(2, false, 40, NATIONAL_TEAM()));
    seeds.push_back(seed(0, true, 31, TEAM_BASE()));
    CITY city;
    city.location_x = 3;
    city.local_name = "Porth Alder";
    seeds.push_back(seed(3, true, database_versions::current, city));
    seeds.push_back(seed(4, true, database_versions::current, CONTINENT()));
    seeds.push_back(seed(5, true, database_versions::current, REGION()));
    WEATHER weather;
    weather.name = "Mild";
    seeds.push_back(seed(6, true, database_versions::current, weather));
    STADIUM stadium;
    stadium.capacity = 12000;
    seeds.push_back(seed(7, true, database_versions::current, stadium));
    seeds.push_back(seed(7, false, database_versions::current, stadium));
    seeds.push_back(seed(8, true, database_versions::current, STADIUM_CHANGE()));
    INJURY injury;
    injury.name = "Sprained ankle";
    injury.description = "Sprained Ankle";
    injury.type = 1;
    injury.base_days = 12;
    seeds.push_back(seed(9, true, database_versions::current, injury));
    seeds.push_back(seed(9, false, database_versions::current, injury));
    // Read as a file from before descriptions, the description bytes fall to the common part.
    seeds.push_back(seed(9, false, 46, injury));
    STARTING_INJURY starting;
    starting.person.set_stored_index(3);
    starting.injury.set_stored_index(-1);
    starting.end_date = QV_SHORT_DATE(40, 2003);
    starting.recurring_level = -1;
    seeds.push_back(seed(10, true, database_versions::current, starting));
    NON_PLAYING_DATA staff_data;
    for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i)
        staff_data.attributes[i] = int8_t(i - 5);
    seeds.push_back(seed(11, true, database_versions::current, staff_data));
    seeds.push_back(seed(11, true, 59, staff_data));
    NATION nation;
    nation.short_name = "Valdoria";
    nation.three_letter_code = "VAL";
    nation.get_ranking_history().add(40);
    QV_SHORT_DATE played(120, 2003);
    nation.add_ranking_result(30, played);
    nation.get_coefficient_history().add(2.5f);
    STORED_REFERENCE<PERSON> called;
    called.set_stored_index(4);
    nation.get_callup_list().add(called);
    nation.get_squad_pool(1, 2).add(called);
    nation.get_kits().add(DB_COLOUR_PAIR());
    RELATIONSHIP rival;
    rival.kind = 5;
    rival.target_type = relationship_targets::club;
    rival.target_index = 2;
    nation.add_link(rival);
    seeds.push_back(seed(12, true, database_versions::current, nation));
    seeds.push_back(seed(12, false, database_versions::current, nation));
    // Older layouts: ranking figures as floats, two kit colours, fewer bytes.
    seeds.push_back(seed(12, true, 33, nation));
    seeds.push_back(seed(12, true, 89, nation));
    SPONSOR sponsor;
    sponsor.name = "Brightwell Foods";
    sponsor.business = "Grocer";
    seeds.push_back(seed(13, true, database_versions::current, sponsor));
    seeds.push_back(seed(13, true, 77, sponsor));
    MEDIA_SOURCE media;
    media.display_name = "The Courier";
    media.id_list.add(12);
    seeds.push_back(seed(14, true, database_versions::current, media));
    seeds.push_back(seed(14, false, 85, media));
    CLUB club;
    club.nickname = "The Herons";
    club.sponsorship = new SPONSORSHIP_DEAL;
    club.get_offer_ids().add(4);
    CLUB_LINK *link = new CLUB_LINK;
    link->club_index = 2;
    club.add_club_link(link);
    STORED_REFERENCE<PERSON> approached;
    approached.set_stored_index(3);
    club.get_approached_persons().add(approached);
    club.get_int_duty_counts().add(INT_DUTY_PLAYER_COUNT());
    seeds.push_back(seed(15, true, database_versions::current, club));
    seeds.push_back(seed(15, false, database_versions::current, club));
    seeds.push_back(seed(15, true, 28, club));
    seeds.push_back(seed(15, true, 96, club));
    // The same club holding each kind of finances the stream reads.
    club.set_finance(new CLUB_FINANCE_BASE(-250000));
    seeds.push_back(seed(15, true, database_versions::current, club));
    auto *finance = new CLUB_FINANCE(&club, 900000);
    finance->pay_wages(500);
    finance->receive_sponsorship(20000);
    club.set_finance(finance);
    seeds.push_back(seed(15, true, database_versions::current, club));
    seeds.push_back(seed(15, true, 79, club));
    // The same club holding one transfer obligation of every kind.
    for (uint8_t kind = 0; kind < transfer_info_kinds::count; ++kind)
        club.add_transfer_info(TRANSFER_INFO::create(kind));
    auto *totals = new SQUAD_SELECTION_PLAYER_VALUES;
    totals->add_value(3);
    club.set_squad_selection_totals(totals, QV_DATE());
    seeds.push_back(seed(15, true, database_versions::current, club));
    seeds.push_back(seed(15, true, 87, club));
    LEAGUE_BODY_CLUB body;
    body.set_league_stored_index(0);
    body.money_amount = 50000;
    body.add_transfer_info(TRANSFER_INFO::create(transfer_info_kinds::loans_in_season));
    seeds.push_back(seed(16, true, database_versions::current, body));
    seeds.push_back(seed(16, false, database_versions::current, body));
    STARTING_LOAN loan;
    loan.person.set_stored_index(2);
    loan.end_date = QV_SHORT_DATE(30, 2004);
    seeds.push_back(seed(17, true, database_versions::current, loan));
    STARTING_CONFIDENCE confidence;
    confidence.confidence_a = 900;
    seeds.push_back(seed(18, true, database_versions::current, confidence));
    STARTING_FUTURE_TRANSFER future;
    future.value_b = 250000;
    seeds.push_back(seed(19, true, database_versions::current, future));
    STARTING_CLUB_DEBT debt;
    debt.debt_amount = 2000000;
    debt.repayment_months = 18;
    seeds.push_back(seed(20, true, database_versions::current, debt));
    seeds.push_back(seed(20, true, 97, debt));
    return seeds;
}

// ---- competition_records: a reader's choice byte, then what that reader takes.

std::string comp_stats_seed();

SEEDS competition_records_seeds()
{
    // Records after their type code, with the host byte and the version before them.
    const auto record = [](uint8_t choice, bool host, int16_t version, const DATABASE_RECORD &saved) {
        BYTE_STREAM out;
        saved.save(out, false, host);
        std::string bytes;
        bytes += static_cast<char>(choice);
        bytes += static_cast<char>(host ? 1 : 0);
        bytes += static_cast<char>(version & 0xFF);
        bytes += static_cast<char>(version >> 8);
        return bytes + std::string(out.bytes.begin(), out.bytes.end());
    };
    const auto raw = [](uint8_t choice, std::initializer_list<uint8_t> values) {
        std::string bytes(1, static_cast<char>(choice));
        for (const uint8_t value : values)
            bytes += static_cast<char>(value);
        return bytes;
    };
    SEEDS seeds;
    COMP plain;
    plain.set_reputation_level(16);
    plain.set_level(1);
    seeds.push_back(record(0, true, database_versions::current, plain));
    // An older file's record, laid out alike, holds its standing as a 1-10,000 figure.
    COMP older;
    older.set_reputation_level(8000);
    seeds.push_back(record(0, true, comp_versions::reputation_level - 1, older));
    COMP made;
    made.set_kind(4);
    made.set_short_name("Bay Shield");
    made.set_long_name("The Bay Shield");
    seeds.push_back(record(0, true, database_versions::current, made));
    COMP_HISTORY history;
    history.year = 2003;
    seeds.push_back(record(1, true, database_versions::current, history));
    seeds.push_back(record(1, false, database_versions::current, history));
    STAGE_NAME stage_name(RAW_STRING("Semi-Final"), 12);
    seeds.push_back(record(2, true, database_versions::current, stage_name));
    // A history of competition 1 in 2002 won by team 2, with team 0 second and no third or host.
    seeds.push_back(raw(3, {1, 0, 0, 0, 0xD2, 0x07, 2, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF}));
    // A stage of competition 0 at index 1, finished.
    seeds.push_back(raw(4, {0, 0, 1, 1, 0}));
    // Statistics of two entries: team 1 by index, and a placeholder.
    seeds.push_back(raw(5, {2, 0, 0, 1, 0, 0, 0, 0x2C, 0x01, 3, 255, 255, 255, 9, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,
                            255, 255, 255, 255, 0}));
    seeds.push_back(comp_stats_seed());
    // Hosted by nation 1 with nation 0, shown.
    seeds.push_back(raw(6, {1, 0, 0, 0, 1}));
    // Names by value for the competition of id 200, and for a stage name no table holds.
    BYTE_STREAM names;
    names.write_long(200);
    RAW_STRING("Lakeside League").pack(names);
    names.write_char(0);
    RAW_STRING("Lakeside").pack(names);
    names.write_char(0);
    RAW_STRING("LKL").pack(names);
    seeds.push_back(std::string(1, '\x07') + std::string(names.bytes.begin(), names.bytes.end()));
    BYTE_STREAM stage_names;
    stage_names.write_long(99);
    for (const char *name : {"Round 1", "R1", "First Rounds"}) {
        RAW_STRING(name).pack(stage_names);
        stage_names.write_char(1);
    }
    seeds.push_back(std::string(1, '\x08') + std::string(stage_names.bytes.begin(), stage_names.bytes.end()));
    return seeds;
}

// ---- people_file: a choice byte, then the people file or the language file.

SEEDS people_file_seeds(const std::string &run)
{
    const fs::path folder = fuzz::people_world_folder(run);
    DATABASE database;
    fuzz::fill_people_world(database);
    DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    const auto put = [&database](int32_t table_id, int32_t index, DATABASE_RECORD *record) {
        database.get_table(table_id)->set_record(record, index, true);
    };
    for (int32_t i = 0; i < 2; ++i) {
        PERSON_DATA *data = new PERSON_DATA;
        data->set_unique_id(20 + i);
        put(table_ids::person_data, i, data);
    }
    put(table_ids::playing_data, 0, new PLAYING_DATA);
    put(table_ids::non_playing_data, 0, new NON_PLAYING_DATA);
    ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
    player->set_unique_id(10);
    player->set_nationality(dynamic_cast<NATION *>(nations->get_record(0)));
    player->set_person_data(dynamic_cast<PERSON_DATA *>(database.get_table(table_ids::person_data)->get_record(0)));
    put(table_ids::persons, 0, player);
    ACTUAL_NON_PLAYER *staff = new ACTUAL_NON_PLAYER;
    staff->set_unique_id(11);
    staff->set_nationality(dynamic_cast<NATION *>(nations->get_record(1)));
    staff->set_club_team(dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0)));
    staff->set_club_job(16);
    staff->set_person_data(dynamic_cast<PERSON_DATA *>(database.get_table(table_ids::person_data)->get_record(1)));
    put(table_ids::persons, 1, staff);
    OFFICIAL *official = new OFFICIAL;
    official->set_unique_id(12);
    official->set_official_figure_3(150);
    official->set_nationality(dynamic_cast<NATION *>(nations->get_record(1)));
    put(table_ids::persons, 2, official);
    for (int32_t i = 0; i < 2; ++i) {
        PLAYING_HISTORY *history = new PLAYING_HISTORY;
        history->set_unique_id(30 + i);
        history->person_index = 2 * i;
        put(table_ids::playing_histories, i, history);
    }
    const FOLDER database_folder(FOLDER::database_folder);
    SEEDS seeds;
    if (database.save_people(database_folder)) {
        const std::string people = fuzz::read_file((folder / "people_db.dat").string());
        for (const char choice : {'\x04', '\x02', '\x00', '\x08'})
            seeds.push_back(std::string(1, choice) + people);
    }
    if (database.save_language_file(database_folder))
        seeds.push_back("\x01" + fuzz::read_file((folder / "lang_db.dat").string()));
    return seeds;
}

// ---- world_file: a choice byte, then a world file (host's or client's) or a saved game.

SEEDS world_file_seeds(const std::string &run)
{
    const fs::path folder = fuzz::people_world_folder(run);
    const FOLDER database_folder(FOLDER::database_folder);
    SEEDS seeds;
    // With club 10000000 and without it, so that the built-in records are made as well.
    for (const bool body_club : {true, false}) {
        DATABASE database;
        world_fixture::fill_world(database, body_club);
        if (!database.save_language_file(database_folder) || !database.load_language_index(database_folder))
            continue;
        for (const bool client : {false, true})
            if (database.save_world(database_folder, client))
                seeds.push_back(std::string(1, client ? '\x01' : '\x00') +
                                fuzz::read_file((folder / (client ? "client_db.dat" : "server_db.dat")).string()));
        if (!body_club)
            continue;
        world_fixture::add_persons(database);
        if (database.save_game_database(database_folder))
            seeds.push_back("\x02" + fuzz::read_file((folder / "game_db.dat").string()));
    }
    return seeds;
}

// ---- human_record: a version word, then a human manager's record after its type code, or
// (the word 108 and above) the body of the file "humans".

SEEDS human_record_seeds()
{
    DATABASE database;
    QV_DATE today;
    today.set_date_and_time(1500, 1, 7, 2003, 0);
    database.set_current_date(today);
    HUMAN_NON_PLAYER human;
    human.set_password(RAW_STRING("Bilby"));
    human.away = 1;
    human.set_away_options(0x80, nullptr);
    human.club_options.team[1].staff = 0;
    human.follow_fixture(FIXTURE_ID(today.get_value(), 0));
    human.set_kept_selection_entry(3, &human, 4);
    BYTE_STREAM out;
    human.save(out, true, true);
    const std::string record(out.bytes.begin() + 1, out.bytes.end());
    // A record without a password, claimed by versions that hold fewer of its fields.
    HUMAN_NON_PLAYER plain;
    BYTE_STREAM plain_out;
    plain.save(plain_out, true, true);
    const std::string plain_record(plain_out.bytes.begin() + 1, plain_out.bytes.end());
    SEEDS seeds = {std::string("\0\0", 2) + record, std::string("\x3C\0", 2) + plain_record,
                   std::string("\x4E\0", 2) + plain_record};
    BYTE_STREAM humans;
    humans.write_short(2);
    // The same human twice, as a damaged file might list him.
    HUMAN_NON_PLAYER *listed = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(listed);
    for (int32_t i = 0; i < 2; ++i)
        database.write_person_reference(listed, humans, 0);
    seeds.push_back(std::string("\x6C\0", 2) + std::string(humans.bytes.begin(), humans.bytes.end()));
    return seeds;
}

// ---- human_requests: a run of a window's common requests, each a selector byte (the
// code's place among -981, -979, -978, -977, -976, -974, -973, -972, -971, -970, -969,
// -968, -967, -966 and -952; bit 5 registers the window), a length byte and the body.

SEEDS human_requests_seeds()
{
    const auto request = [](uint8_t selector, const BYTE_STREAM &body) {
        return std::string(1, static_cast<char>(selector | 0x20)) +
               std::string(1, static_cast<char>(body.bytes.size())) + std::string(body.bytes.begin(), body.bytes.end());
    };
    // Person references by index: the local human 0, the absent human 1 with the password
    // "Bilby", the other client's human 2.
    const auto person = [](BYTE_STREAM &out, int32_t index) {
        out.write_long(index);
        out.write_char(0);
    };
    BYTE_STREAM attach;
    person(attach, 1);
    attach.write_char(1);
    attach.write_char(1);
    RAW_STRING("Bilby").pack(attach);
    BYTE_STREAM holiday;
    holiday.write_short(0x80);
    holiday.write_short(100);
    holiday.write_short(2003);
    BYTE_STREAM back;
    person(back, 0);
    back.write_char(0);
    RAW_STRING().pack(back);
    BYTE_STREAM select;
    person(select, 0);
    BYTE_STREAM select_other;
    person(select_other, 2);
    BYTE_STREAM job;
    job.write_long(0);
    job.write_long(70);
    job.write_char(0);
    job.write_char(0xFF);
    job.write_char(0);
    BYTE_STREAM fixture;
    fixture.write_long(0);
    fixture.write_long(0);
    BYTE_STREAM to_holiday;
    to_holiday.write_char(1);
    BYTE_STREAM ready;
    ready.write_char(1);
    BYTE_STREAM time_code;
    time_code.write_short(0);
    BYTE_STREAM coach_report;
    person(coach_report, 0);
    person(coach_report, 0);
    person(coach_report, -1);
    const BYTE_STREAM none;
    return {
        request(11, attach) + request(1, holiday) + request(6, back),
        request(5, select) + request(5, select_other) + request(13, job) + request(10, fixture),
        request(12, to_holiday) + request(7, none) + request(3, none) + request(11, attach),
        request(0, ready) + request(2, none) + request(4, none) + request(8, time_code) + request(9, none) +
            request(1, none) + request(14, coach_report),
    };
}

// ---- screen_reply: a run of replies to a window, each a selector byte (the code's place
// among 0, 7, -1000, -999, -997, -995, -991 or the body's first four bytes; bits 3-4 the
// serial: current, pending, gone, any; bit 5 no such window; bit 6 another connection), a
// length byte and the body after the head.

SEEDS screen_reply_seeds()
{
    const auto reply = [](uint8_t selector, const BYTE_STREAM &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.bytes.size())) +
               std::string(body.bytes.begin(), body.bytes.end());
    };
    BYTE_STREAM child;
    child.write_long(0x6B696420);
    child.write_long(0x74657374);
    child.write_long(5);
    BYTE_STREAM step;
    step.write_long(3);
    step.write_long(10);
    BYTE_STREAM own_code;
    own_code.write_long(-987);
    own_code.write_long(-2);
    const BYTE_STREAM none;
    return {
        reply(0x00, step) + reply(0x08, step) + reply(0x10, step) + reply(0x06, step),
        reply(0x02, child) + reply(0x0A, child) + reply(0x12, child) + reply(0x22, child),
        reply(0x46, step) + reply(0x07, own_code) + reply(0x03, none) + reply(0x05, none),
    };
}

// ---- matchday_requests: a run of the match day's requests, each a selector byte (the
// code 0-2; bit 4 from an unknown window), a length byte and the body: a competition
// reference for code 1, the panel id and a competition reference for code 2 (a message's
// form: 16-bit index, kind byte, sender's host byte; a bare index is cut short).

SEEDS matchday_requests_seeds()
{
    const auto request = [](uint8_t selector, const BYTE_STREAM &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.bytes.size())) +
               std::string(body.bytes.begin(), body.bytes.end());
    };
    BYTE_STREAM first;
    first.write_short(0);
    BYTE_STREAM none;
    none.write_short(-1);
    const BYTE_STREAM empty;
    BYTE_STREAM running;
    running.write_short(0);
    running.write_char(0);
    running.write_char(0);
    BYTE_STREAM panel_first;
    panel_first.write_long(0x6366706E);
    panel_first.write_short(0);
    BYTE_STREAM panel_running;
    panel_running.write_long(0x6366706E);
    panel_running.write_short(0);
    panel_running.write_char(0);
    panel_running.write_char(0);
    return {
        request(0, empty) + request(1, first) + request(2, panel_first),
        request(1, none) + request(2, none) + request(0x10, empty) + request(0x12, panel_first),
        request(2, empty) + request(1, empty),
        request(2, panel_running) + request(1, running) + request(0x12, panel_running) + request(2, running),
    };
}

// ---- rule_group_requests: a run of the fixture panels' requests to the rule-group
// manager, each a selector byte (the code 0, 1 or 3; bit 4 from an unknown window), a
// length byte and the body: code 0 the panel id, a team reference and a date with its slot;
// code 1 the panel id, a team reference and a season; code 3 a team reference and a day.
// A team reference here is the local form: mode byte 0 and the table index.

SEEDS rule_group_requests_seeds()
{
    const auto request = [](uint8_t selector, const BYTE_STREAM &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.bytes.size())) +
               std::string(body.bytes.begin(), body.bytes.end());
    };
    const auto team = [](BYTE_STREAM &out, int32_t index) {
        out.write_char(0);
        out.write_long(index);
    };
    BYTE_STREAM details;
    details.write_long(0x6E6D706E);
    team(details, 0);
    QV_DATE day;
    day.set_date_and_time(1500, 4, 8, 2002, 0);
    day.pack(details);
    BYTE_STREAM season;
    season.write_long(0x6678706E);
    team(season, 0);
    season.write_short(0);
    BYTE_STREAM old_season;
    old_season.write_long(0x6678706E);
    team(old_season, 0);
    old_season.write_short(1999);
    BYTE_STREAM cancel;
    team(cancel, 0);
    QV_SHORT_DATE(98, 2002).pack(cancel);
    BYTE_STREAM nobody;
    team(nobody, 40);
    const BYTE_STREAM empty;
    return {
        request(0, details) + request(1, season) + request(2, cancel),
        request(0x11, season) + request(0x12, cancel) + request(1, old_season),
        request(2, nobody) + request(1, nobody) + request(0, empty) + request(1, empty),
    };
}

// ---- fixtures: a reader's choice byte, then a year file's body or a stream form.

SEEDS fixtures_seeds()
{
    DATABASE database;
    const auto with_choice = [](uint8_t choice, const BYTE_STREAM &out) {
        return std::string(1, static_cast<char>(choice)) + std::string(out.bytes.begin(), out.bytes.end());
    };
    SEEDS seeds;
    FIXTURE fixture;
    fixture.date = QV_DATE();
    fixture.date.set_date_and_time(1930, 4, 1, 2002, 0);
    RESULT result;
    result.init_from_fixture(fixture);
    result.home.goals = 2;
    result.away.goals = 1;
    result.decide_outcome();
    BYTE_STREAM year;
    year.write_char(2);
    year.write_long(0);
    year.write_char(0);
    year.write_char(0);
    fixture.pack(year, 0);
    year.write_char(5);
    year.write_char(1);
    result.pack(year, 0);
    seeds.push_back(with_choice(0, year));
    BYTE_STREAM plain;
    fixture.pack(plain, 0);
    seeds.push_back(with_choice(1, plain));
    BYTE_STREAM played;
    result.pack(played, 0);
    seeds.push_back(with_choice(2, played));
    const FIXTURE_NAME name;
    BYTE_STREAM compact, fixed, raw;
    name.pack(compact);
    name.pack_fixed(fixed);
    name.pack_raw(raw);
    seeds.push_back(with_choice(3, compact));
    seeds.push_back(with_choice(4, fixed));
    seeds.push_back(with_choice(5, raw));
    SHORT_FIXTURE match;
    match.goals_for = 3;
    BYTE_STREAM short_compact, short_fixed, short_raw;
    match.pack(short_compact);
    match.pack_fixed(short_fixed);
    match.pack_raw(short_raw);
    seeds.push_back(with_choice(6, short_compact));
    seeds.push_back(with_choice(7, short_fixed));
    seeds.push_back(with_choice(8, short_raw));
    BYTE_STREAM score;
    SCORELINE(1, 3, nullptr, QV_SHORT_DATE(40, 1999)).pack(score);
    seeds.push_back(with_choice(9, score));
    BYTE_STREAM id;
    FIXTURE_ID(fixture.date.get_value(), 1).pack(id);
    seeds.push_back(with_choice(10, id));
    return seeds;
}

// ---- rule_group_records: readings, each a selector byte and a saved settings part or a
// queued competition start.

SEEDS rule_group_records_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const COMP *comp = dynamic_cast<const COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    RULE_GROUP_SETTINGS settings;
    settings.depth = 2;
    settings.first_season_year = 2002;
    settings.roll_pending = 1;
    const auto with = [](uint8_t kind, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        stream.write_char(kind);
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    const std::string saved = with(0, [&](DATA_STREAM &s) { settings.pack(s); });
    const std::string queued = with(1, [&](DATA_STREAM &s) {
        database.write_comp_reference(comp, s);
        s.write_char(1);
    });
    const std::string none = with(1, [&](DATA_STREAM &s) { COMP_TO_SETUP().pack(s); });
    RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
    group.get_queued_starts().add(new COMP_TO_SETUP(const_cast<ACTUAL_COMP *>(dynamic_cast<const ACTUAL_COMP *>(comp)), 0));
    const std::string record = with(2, [&](DATA_STREAM &s) {
        s.write_char(4);
        group.save(s, FOLDER());
    });
    const std::string old_record = with(2, [&](DATA_STREAM &s) {
        s.write_char(2);
        s.write_char(1);
        RAW_STRING("TST").pack(s);
        s.write_char(0);
        for (int i = 0; i < 26; ++i)
            s.write_char(0);
    });
    SEEDS seeds = {saved, queued, none, saved + queued + none + saved, record, old_record};
    database.clear_tables();
    return seeds;
}

// ---- league_settings: a reader's choice byte, the file version, then what it reads.

class SEED_COMP : public ACTUAL_COMP
{
public:
    explicit SEED_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool start) override {}
};

// Statistics of competition 0 in the fuzz world: team 1 with its form, runs and records
// of a 2-0 home win, a placeholder, and the scorer's entry.
std::string comp_stats_seed()
{
    DATABASE database;
    SEED_COMP *comp = nullptr;
    for (int32_t id : {100, 200}) {
        auto *added = new SEED_COMP(id);
        database.get_table(table_ids::competitions)->add_record(added);
        comp = comp ? comp : added;
    }
    TEAM *teams[3] = {};
    for (TEAM *&team : teams) {
        team = new TEAM;
        database.get_table(table_ids::teams)->add_record(team);
    }
    auto *scorer = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(scorer);
    auto match = std::make_unique<MATCH_STATS>();
    match->result.competition = comp;
    match->result.home_team = teams[1];
    match->result.away_team = teams[2];
    match->result.home.goals = 2;
    match->result.away.goals = 0;
    match->sides[0].goals_for = 2;
    match->sides[0].players[0].person = scorer->get_index();
    match->sides[0].players[0].goals = 2;
    match->attendance = 12000;
    fuzz::BYTES_STREAM stream;
    stream.write_char(5);
    {
        COMP_STATS stats(comp);
        stats.process_result(*match, 3, 0);
        stats.add_team_stats(nullptr);
        stats.write(stream);
    }
    database.clear_tables();
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

SEEDS league_settings_seeds()
{
    DATABASE database;
    for (int32_t id : {100, 200})
        database.get_table(table_ids::competitions)->add_record(new SEED_COMP(id));
    TEAM *team = new TEAM;
    database.get_table(table_ids::teams)->add_record(team);
    const auto with = [](uint8_t choice, uint8_t version, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        stream.write_char(choice);
        // The target adds one to the version byte.
        stream.write_char(static_cast<uint8_t>(version - 1));
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    LEAGUE_SETTINGS settings;
    settings.team_count = 3;
    settings.add_tie_rule(2);
    OFFSET_DATE_LIST offsets;
    offsets.add(OFFSET_DATE{1, 1, 1945});
    QV_DATE date;
    date.set_date_and_time(1500, 9, 7, 2003, 0);
    settings.add_match_date(new LEAGUE_DATE(date, &offsets, 1, -1));
    settings.add_tv_date(7, 2, 1730, 1, 3, 0);
    const uint8_t codes[] = {1, 2, 3};
    settings.set_fixture_orders(codes, nullptr, nullptr);
    settings.add_promotion(200);
    settings.add_relegation(-1);
    settings.add_qualification_offset(5, NEXT_STAGE_INFO(1, 2), 1);
    settings.add_set_league_fate(4, 100, 1, 0, 1);
    settings.add_add_cup_team(-1, 200, 2);
    auto *deduction = new LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED;
    deduction->points = 6;
    deduction->team = team;
    settings.add_fate_action(deduction);
    settings.set_playoff_config(new PLAYOFF_CONFIG);
    SEEDS seeds = {
        with(0, 10, [&](DATA_STREAM &s) { settings.save(s); }),
        with(0, 10, [&](DATA_STREAM &s) { LEAGUE_SETTINGS().save(s); }),
        with(1, 10, [&](DATA_STREAM &s) { settings.write_short_form(s); }),
    };
    for (const int32_t type : {1, 4, 6, 10, 12, 13, 51, 52, 53, 54, 55}) {
        std::unique_ptr<STAGE_FATE_ACTION> action(create_fate_action(type));
        seeds.push_back(with(2, 10, [&](DATA_STREAM &s) {
            s.write_char(action->get_type());
            action->pack(s);
        }));
    }
    // An older cup action: the finish code first, a spare byte, no side.
    seeds.push_back(with(2, 6, [](DATA_STREAM &s) {
        for (const uint8_t value : {52, 3, 0, 0, 1, 2, 1, 0, 4})
            s.write_char(value);
    }));
    database.clear_tables();
    return seeds;
}

// ---- cup_settings: the file version, then the settings' stream.

SEEDS cup_settings_seeds()
{
    DATABASE database;
    for (int32_t id : {100, 200})
        database.get_table(table_ids::competitions)->add_record(new SEED_COMP(id));
    for (int32_t id : {3, 4, 12})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
    const auto with = [](uint8_t version, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        // The target adds one to the version byte.
        stream.write_char(static_cast<uint8_t>(version - 1));
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    SEED_COMP comp(7);
    comp.set_season_year_value(2003);
    CUP_SETTINGS settings;
    settings.team_count = 8;
    settings.linked_stage_index = 1;
    settings.set_stage_name(12);
    {
        CUP_ROUND round(2000, comp, settings, nullptr);
        round.set_stage_name(3);
        round.legs = 2;
        round.set_draw_date(1200, 1, 7, 2000, 0);
        round.set_match_date(1930, 9, 7, 2000, 0, false);
        round.set_fate_codes(1, 2, -1, -1);
        round.add_offset_date(1, 1945, 2);
        round.add_tv_date(1, 1930, 6, 2, 1);
        round.add_team_league_link(0, 12, 1);
        round.add_tie_mapping(0, 0, 1);
        round.add_fate_override(0, 1, 1, 0);
        round.add_to_settings();
        round.set_stage_name(12);
        round.add_to_settings();
    }
    settings.add_round_qualification(3, 0, NEXT_STAGE_INFO(4, 12));
    settings.add_round_set_league_fate(12, 1, 100, 0, 1, 4);
    settings.add_round_add_cup_team(12, 0, 200, 1);
    settings.add_round_set_continental_cup(3, 2, -1);
    settings.add_round_comp_qualification(12, 0, 100, 2);
    SEEDS seeds = {
        with(10, [&](DATA_STREAM &s) { settings.save(s); }),
        with(10, [&](DATA_STREAM &s) { CUP_SETTINGS().save(s); }),
    };
    // An older file: no linked stage index, draw flags in one byte, cup actions with a
    // finish code first and no side.
    seeds.push_back(with(2, [](DATA_STREAM &s) {
        for (const uint8_t value : {0, 0, 0, 0, 0, 0, 0, 0, 1, 54, 6, 0xFF, 0xFF, 0, 0xFF, 0xFF})
            s.write_char(value);
    }));
    database.clear_tables();
    return seeds;
}

// ---- cup_stage: the file version, the reader (even a cup stage, odd a proxy), then the
// stage's stream.

SEEDS cup_stage_seeds()
{
    DATABASE database;
    auto *comp = new SEED_COMP(100);
    database.get_table(table_ids::competitions)->add_record(comp);
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < 3; ++i) {
        auto *team = new TEAM;
        database.get_table(table_ids::teams)->add_record(team);
        teams.add(team);
    }
    for (int32_t id : {3, 4, 12})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
    const auto with = [](uint8_t version, uint8_t reader, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        stream.write_char(static_cast<uint8_t>(version - 1));
        stream.write_char(reader);
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    // Two rounds: three entrants into one tie and a bye, the winner meeting the third.
    auto *settings = new CUP_SETTINGS;
    settings->set_stage_name(12);
    for (int32_t r = 0; r < 2; ++r) {
        auto *round = new CUP_ROUND;
        round->round_index = static_cast<uint8_t>(r);
        round->tie_count = 1;
        round->new_entrants = r == 0 ? 2 : 1;
        round->draw_flags = r == 0 ? 0x24 : 0x22;
        round->next_round_winner = r == 0 ? 1 : 255;
        round->next_round_loser = 255;
        round->legs = static_cast<uint8_t>(r + 1);
        settings->add_round(round);
    }
    settings->set_round_fate_codes(0, 0);
    CUP_STAGE cup(0, teams, nullptr, false);
    cup.set_comp(comp);
    cup.set_cup_settings(settings);
    cup.create_fixture_tree();
    cup.draw_round(0);
    VIRTUAL_CUP_STAGE proxy(&cup);
    proxy.set_own_name(find_stage_name_by_id(4));
    SEEDS seeds = {
        with(10, 0, [&](DATA_STREAM &s) { cup.save(s); }),
        with(10, 0, [&](DATA_STREAM &s) { CUP_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr, false).save(s); }),
        with(10, 1, [&](DATA_STREAM &s) { proxy.save(s); }),
    };
    database.clear_tables();
    return seeds;
}

// ---- group_stage: the file version, the reader (even a group stage, odd a proxy), then
// the stage's stream.

SEEDS group_stage_seeds()
{
    DATABASE database;
    auto *comp = new SEED_COMP(100);
    database.get_table(table_ids::competitions)->add_record(comp);
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < 4; ++i) {
        auto *team = new TEAM;
        database.get_table(table_ids::teams)->add_record(team);
        teams.add(team);
    }
    for (int32_t id : {76, 77})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Group"), id));
    const auto with = [](uint8_t version, uint8_t reader, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        stream.write_char(static_cast<uint8_t>(version - 1));
        stream.write_char(reader);
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    // Two groups of two, drawn in list order, with a sub-league and extra places.
    const uint8_t pots[4] = {0, 0, 1, 1};
    auto *stage = new GROUP_STAGE(0, teams, pots);
    auto *settings = new GROUP_SETTINGS;
    settings->group_count = 2;
    for (int32_t g = 0; g < 2; ++g) {
        auto *rules = new LEAGUE_SETTINGS;
        rules->team_count = 2;
        rules->fixtures_at_setup = 0;
        rules->promotion_places = 1;
        settings->set_group_settings(g, rules);
    }
    settings->set_sub_league(0, 0, 2);
    settings->set_extra_fate_places(1, 255, 0, 0, 1);
    stage->set_group_settings(settings);
    comp->add_stage(stage, true);
    VIRTUAL_GROUP_STAGE proxy(stage);
    proxy.set_own_name(find_stage_name_by_id(77));
    SEEDS seeds = {
        with(10, 0, [&](DATA_STREAM &s) { stage->save(s); }),
        with(10, 0, [&](DATA_STREAM &s) { GROUP_STAGE().save(s); }),
        with(10, 1, [&](DATA_STREAM &s) { proxy.save(s); }),
    };
    database.clear_tables();
    return seeds;
}

// ---- league_rows: a reader's choice byte, the table's team count, then what it reads.

SEEDS league_rows_seeds()
{
    DATABASE database;
    TEAM *teams[3] = {};
    for (TEAM *&team : teams) {
        team = new TEAM;
        database.get_table(table_ids::teams)->add_record(team);
    }
    const auto with = [](uint8_t choice, int8_t team_count, const std::function<void(DATA_STREAM &)> &write) {
        fuzz::BYTES_STREAM stream;
        stream.write_char(choice);
        stream.write_char(static_cast<uint8_t>(team_count));
        write(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    LEAGUE_TEAM_RECORD record;
    record.record = teams[2];
    record.played = 3;
    record.won = 2;
    record.goals_for = 5;
    record.points = 6;
    LEAGUE_TEAM plain(teams[0]);
    plain.reset(0, 3, 4, false);
    plain.overall = record;
    plain.overall.record = nullptr;
    LEAGUE_TEAM with_records(teams[1]);
    with_records.reset(2, 3, 4, true);
    with_records.flags = 0x102;
    *with_records.find_head_to_head(teams[2]) = record;
    SEEDS seeds = {
        with(0, 3, [&](DATA_STREAM &s) { record.save(s); }),
        with(1, 3, [&](DATA_STREAM &s) { plain.save(s); }),
        with(1, 3, [&](DATA_STREAM &s) { with_records.save(s); }),
        // A head-to-head list for a table of no teams.
        with(1, -1, [&](DATA_STREAM &s) { with_records.save(s); }),
    };
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *team : teams)
        list.add(team);
    LEAGUE_STAGE stage(0, list, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 3;
    settings->add_tie_rule(3);
    stage.set_table_settings(settings);
    seeds.push_back(with(2, 0, [&](DATA_STREAM &s) { stage.save(s); }));
    seeds.push_back(with(3, 0, [&](DATA_STREAM &s) { stage.write_client_form(s); }));
    VIRTUAL_LEAGUE_STAGE proxy(&stage);
    seeds.push_back(with(4, 0, [&](DATA_STREAM &s) { proxy.save(s); }));
    database.clear_tables();
    return seeds;
}

// ---- comp_schedule: one schedule entry, in the small world with two stage names.

SEEDS comp_schedule_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    STAGE_NAME *names[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        names[i] = new STAGE_NAME(RAW_STRING("Round"), 60 + i);
        database.get_table(table_ids::stage_names)->add_record(names[i]);
    }
    COMP *comp = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(1));
    SEEDS seeds;
    for (int32_t i = 0; i < 3; ++i) {
        COMP_SCHEDULE_DATE entry(QV_SHORT_DATE(static_cast<int16_t>(40 * i), 2003));
        entry.comp = i == 1 ? comp : nullptr;
        entry.stage_names[0] = i > 0 ? names[0] : nullptr;
        entry.stage_names[1] = i == 2 ? names[1] : nullptr;
        entry.length = static_cast<int16_t>(7 * i);
        entry.date_index = i == 2 ? 255 : static_cast<uint8_t>(i);
        entry.kind = static_cast<uint8_t>(i);
        BYTE_STREAM out;
        entry.pack(out);
        seeds.push_back(std::string(out.bytes.begin(), out.bytes.end()));
    }
    database.clear_tables();
    return seeds;
}

// ---- kept inputs

bool write_bytes(const fs::path &file, const std::string &bytes)
{
    return fuzz::write_file(file.string(), reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

} // namespace

// ---- club_finance: a version word and a kind byte, then a club's finances.

SEEDS club_finance_seeds()
{
    const auto with_header = [](int16_t version, uint8_t kind, const CLUB_FINANCE_BASE &finance) {
        BYTE_STREAM out;
        finance.save(out);
        std::string bytes;
        bytes += static_cast<char>(version & 0xFF);
        bytes += static_cast<char>(version >> 8);
        bytes += static_cast<char>(kind);
        return bytes + std::string(out.bytes.begin(), out.bytes.end());
    };
    CLUB_FINANCE full;
    full.set_money(-250000);
    full.revenue_share = 60;
    full.receive_players_sold(1500000);
    full.receive_sponsorship(400000);
    full.pay_wages(12000);
    full.impose_transfer_embargo();
    const CLUB_FINANCE_BASE minimal(90000);
    SEEDS seeds = {with_header(0, 0, full), with_header(0, 1, minimal), with_header(36, 1, minimal)};
    // An older file lacks the periods' sponsorship at the end.
    std::string older = with_header(104, 0, full);
    older.resize(older.size() - 16);
    seeds.push_back(older);
    return seeds;
}

// ---- stadium: the body of the file "stadium".

SEEDS stadium_seeds()
{
    const auto body = [](const std::vector<std::pair<int16_t, int16_t>> &entries) {
        BYTE_STREAM out;
        out.write_long(static_cast<int32_t>(entries.size()));
        for (const auto &[stadium, nation] : entries) {
            out.write_short(stadium);
            out.write_short(nation);
        }
        out.write_short(1);
        out.write_unsigned_short(5000);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    return {body({}), body({{1, 0}, {3, 0}, {0, 1}, {2, 1}}), body({{0, 1}, {1, 0}, {-1, 0}, {9, 1}})};
}

// ---- history_file: a 16-bit index length, the index file's body, the data file's body.

SEEDS history_file_seeds()
{
    const auto pair = [](const std::vector<int32_t> &index, const std::vector<int32_t> &data) {
        BYTE_STREAM out;
        out.write_unsigned_short(static_cast<uint16_t>(index.size() * 4));
        for (const int32_t value : index)
            out.write_long(value);
        for (const int32_t value : data)
            out.write_long(value);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    SEEDS seeds = {pair({}, {}),
                   // Two chains: 0 -> 16 and 8; then one emptied with its records kept.
                   pair({0, 16, 8, 8}, {7, 16, 8, -1, 9, -1}), pair({0, -1}, {7, 8, 9, -1}),
                   // A chain that points back into itself.
                   pair({0, 16}, {1, 8, 2, 0, 3, -1})};
    // A club's history of two entries of each of the club and nation histories' kinds.
    DATABASE database;
    fuzz::build_small_world(database, true);
    TEAM_CONTAINER_HISTORY event;
    event.kind = TEAM_CONTAINER_HISTORY::league_champions;
    event.comp = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(1));
    TC_LEAGUE_HISTORY place;
    place.season_year = 2002;
    place.position = 3;
    TC_CUP_HISTORY round;
    round.round_result = TC_CUP_HISTORY::won_round;
    TCR_RECORDS_HISTORY season;
    season.season_year = 2002;
    season.records.average_attendance = 15000;
    // A manager's signing as his career history keeps it.
    PERSON_HISTORY career;
    career.kind = person_history_kinds::signed_someone;
    career.team_a = dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0));
    career.team_b = dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(1));
    career.person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    career.value0 = 250000;
    career.value2 = 1;
    for (const DATA_STREAM_CLIENT *entry :
         std::initializer_list<const DATA_STREAM_CLIENT *>{&event, &place, &round, &season, &career}) {
        BYTE_STREAM packed;
        entry->pack(packed);
        const int32_t size = static_cast<int32_t>(packed.bytes.size());
        BYTE_STREAM out;
        out.write_unsigned_short(8);
        out.write_long(0);
        out.write_long(size + 4);
        for (const int32_t next : {size + 4, -1}) {
            out.write_bytes(packed.bytes.data(), size);
            out.write_long(next);
        }
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- award_screen: the reader in the low three bits, then a data request (0), the scope
// reply (2), award data of a monthly award (3), an award (4), and the three panels' data.

SEEDS award_screen_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const auto bytes_of = [](uint8_t choice, const QVOS_MSG &message) {
        return std::string(1, static_cast<char>(choice)) +
               std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
    };
    PERSON *person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    AWARD_PERSON winner;
    winner.person = person;
    SEEDS seeds;
    QVOS_MSG request;
    request.write_char(9);
    DATABASE::write_record_reference_16(database.get_table(table_ids::nations)->get_record(0), request);
    DATABASE::write_record_reference_8(nullptr, request);
    database.write_comp_reference(nullptr, request);
    DATABASE::write_record_reference_16(nullptr, request);
    seeds.push_back(bytes_of(0, request));
    QVOS_MSG scope;
    scope.write_char(9);
    DATABASE::write_record_reference_16(nullptr, scope);
    DATABASE::write_record_reference_8(nullptr, scope);
    database.write_comp_reference(dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(0)), scope);
    database.write_comp_reference(nullptr, scope);
    scope.write_long(1);
    DATABASE::write_record_reference_8(database.get_table(table_ids::continents)->get_record(0), scope);
    scope.write_long(1);
    DATABASE::write_record_reference_16(nullptr, scope);
    DATABASE::write_record_reference_16(nullptr, scope);
    seeds.push_back(bytes_of(2, scope));
    QVOS_MSG month;
    const uint8_t months[12] = {7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 255, 255};
    month.write_bytes(months, 12);
    month.write_short(1);
    winner.pack(month);
    seeds.push_back(bytes_of(6, month));
    QVOS_MSG data;
    data.write_char(0);
    data.write_bytes(month.get_body(), month.get_length());
    seeds.push_back(bytes_of(3, data));
    QVOS_MSG award;
    DATABASE::write_record_reference_16(nullptr, award);
    seeds.push_back(bytes_of(4, award));
    QVOS_MSG years;
    years.write_long(2);
    for (int16_t year : {int16_t(2002), int16_t(2001)}) {
        YEAR_AWARD_HISTORY record;
        record.year = year;
        record.entries[0].person = person;
        record.pack(years);
    }
    seeds.push_back(bytes_of(5, years));
    TEAM_AWARD_DATA team;
    for (AWARD_PERSON &place : team.places)
        place = winner;
    QVOS_MSG squad;
    team.pack(squad);
    seeds.push_back(bytes_of(7, squad));
    return seeds;
}

// ---- comp_screen: a request of each view (first byte even) and the game side's reply to
// it (first byte odd, with the view the screen shows in bits 1-4), from the target's world.

SEEDS comp_screen_seeds()
{
    DATABASE database;
    RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
    fuzz::COMP_SCREEN_WORLD world;
    world.build(database, group);
    COMP_SCREEN_SOURCE source;
    source.database = &database;
    source.today = QV_SHORT_DATE(100, 2002);
    SEEDS seeds;
    const auto bytes_of = [](const QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
    };
    for (const COMP *comp : {static_cast<const COMP *>(world.shown), static_cast<const COMP *>(world.unscheduled)})
        for (uint32_t view : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 11u})
            for (uint8_t stage : {uint8_t(255), uint8_t(1), uint8_t(200)}) {
                if (view != 0 && stage != 255)
                    continue;
                QVOS_MSG request;
                database.write_comp_reference(comp, request);
                request.write_unsigned_long(view);
                if (view == 0) {
                    request.write_short(-1);
                    request.write_short(-1);
                    request.write_char(stage);
                    request.write_char(0);
                    request.write_char(0);
                } else if (view == 1 || view == 2) {
                    QV_SHORT_DATE(1, 1900).pack(request);
                    request.write_char(view == 2 ? 1 : 0);
                } else if (view == 8 || view == 9) {
                    request.write_char(view == 8 ? 3 : 40);
                }
                seeds.push_back(std::string(1, '\0') + bytes_of(request));
                request.seek(0);
                QVOS_MSG reply;
                if (write_comp_screen_reply(request, reply, source))
                    seeds.push_back(std::string(1, static_cast<char>(1 | (view << 1))) + bytes_of(reply));
            }
    return seeds;
}

// ---- contract_offer_form: requests (first byte even: a key and an offer, the request code
// in the bits above) and opened replies (first byte 1), from the target's block.

SEEDS contract_offer_form_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    CONTRACT_OFFER_CONTEXT block;
    CONTRACT_OFFER_STATE demands;
    fuzz::build_contract_offer_block(block, demands);
    const auto bytes_of = [](const QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
    };
    SEEDS seeds;
    CONTRACT_OFFER_KEY key;
    for (const uint8_t code : {uint8_t(0), uint8_t(3), uint8_t(5)}) {
        CONTRACT_OFFER_STATE offer;
        offer.copy(demands);
        offer.wage = code == 5 ? 5000 : offer.wage;
        if (code == 3)
            offer.clauses.add({clause_kinds::yearly_wage_rise, 10});
        QVOS_MSG request;
        key.write(request, database);
        offer.write(request);
        seeds.push_back(std::string(1, static_cast<char>(code << 1)) + bytes_of(request));
    }
    QVOS_MSG reply;
    block.write(reply, database);
    demands.write(reply);
    demands.write(reply);
    seeds.push_back(std::string(1, '\1') + bytes_of(reply));
    return seeds;
}

// ---- manager_options_form: requests (first byte even: a team, the options and staff
// information, the request code in the bits above) and opened replies (first byte 1).

SEEDS manager_options_form_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const auto bytes_of = [](const QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
    };
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    MANAGER_OPTIONS_STAFF staff;
    for (int32_t i = 0; teams && i < teams->get_count() && staff.teams.get_count() < 4; ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i)))
            staff.teams.add(team);
    for (int32_t i = 0; persons && i < persons->get_count() && staff.people.get_count() < 3; ++i)
        if (PERSON *person = persons->get_person(i))
            staff.people.add(person);
    staff.manager = staff.people.get_count() > 0 ? staff.people.get(0) : nullptr;
    staff.assistant = staff.people.get_count() > 1 ? staff.people.get(1) : nullptr;
    MANAGER_OPTIONS_STATE state;
    if (staff.people.get_count() > 2)
        state.options.team[1].staff = staff.people.get(2)->get_index();
    SEEDS seeds;
    for (const uint8_t code : {uint8_t(0), uint8_t(3), uint8_t(5)}) {
        QVOS_MSG request;
        DATABASE::write_team_reference(staff.teams.get_count() > 0 ? staff.teams.get(0) : nullptr, request, 0, false);
        state.write(request);
        staff.write(request, database);
        seeds.push_back(std::string(1, static_cast<char>(code << 1)) + bytes_of(request));
    }
    QVOS_MSG reply;
    staff.write(reply, database);
    state.write(reply);
    state.write(reply);
    seeds.push_back(std::string(1, '\1') + bytes_of(reply));
    return seeds;
}

// ---- transfer_offer_form: runs of the form's requests (selector = the code, a length byte,
// the key and for codes 3 and 5 a state) for the own club's bid for the other club's
// player and the own player offered to clubs, and the opening reply (first byte 0x80).

SEEDS transfer_offer_form_seeds()
{
    DATABASE database;
    const fuzz::TRANSFER_OFFER_WORLD world = fuzz::build_transfer_offer_world(database);
    const auto item = [](uint8_t selector, const QVOS_MSG &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.get_length())) +
               std::string(reinterpret_cast<const char *>(body.get_body()), size_t(body.get_length()));
    };
    SEEDS seeds;
    for (const bool bid : {true, false}) {
        TRANSFER_OFFER_SERVER_CONTEXT key;
        key.team = bid ? world.own : nullptr;
        key.person = bid ? world.other_player : world.own_player;
        key.mode = bid ? 0 : 2;
        key.opened_by_number = bid ? 0 : 1;
        TRANSFER_OFFER_STATE state;
        state.fee = 250000;
        state.action = bid ? 5 : 6;
        std::string run;
        for (const uint8_t code : {uint8_t(0), uint8_t(5), uint8_t(11), uint8_t(9), uint8_t(10), uint8_t(3)}) {
            QVOS_MSG body;
            key.write(body);
            if (code == 3 || code == 5)
                state.write(body);
            run += item(code, body);
        }
        seeds.push_back(run);
    }
    QVOS_MSG reply;
    TRANSFER_OFFER_CONTEXT info;
    info.person = world.other_player;
    info.team = world.own;
    TRANSFER_OFFER_STATE state;
    info.write(reply);
    for (int32_t i = 0; i < 3; ++i)
        state.write(reply);
    seeds.push_back(std::string(1, '\x80') +
                    std::string(reinterpret_cast<const char *>(reply.get_body()), size_t(reply.get_length())));
    return seeds;
}

// ---- team_answer_screens: a confidence request (first byte 2: code 1), a reply (first
// byte 1) and the history's arguments (first byte 3), of the fuzz world's first club; the
// same for the call-up screen, with the top bit of the first byte set.

SEEDS team_answer_screens_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const auto bytes_of = [](const QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
    };
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    TEAM_BASE *team = teams && teams->get_count() > 0 ? dynamic_cast<TEAM_BASE *>(teams->get_record(0)) : nullptr;
    CLUB *club = team ? team->get_club() : nullptr;
    const auto arguments = [&](QVOS_MSG &message) {
        DATABASE::write_club_reference(club, message);
        DATABASE::write_team_reference(team, message, 0, false);
        message.write_long(0);
        message.write_char(0);
    };
    SEEDS seeds;
    QVOS_MSG request;
    arguments(request);
    seeds.push_back(std::string(1, '\2') + bytes_of(request));
    QVOS_MSG reply;
    BOARD_REPORT report;
    report.club = club;
    report.write(reply);
    DATABASE::write_club_reference(club, reply);
    DATABASE::write_team_reference(team, reply, 0, false);
    reply.write_char(1);
    seeds.push_back(std::string(1, '\1') + bytes_of(reply));
    seeds.push_back(std::string(1, '\3') + bytes_of(request));
    // The call-up screen: a state request (code 1) for the first person, its reply, the
    // committed reply and the history's arguments.
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    PERSON *person = persons && persons->get_count() > 0 ? persons->get_person(0) : nullptr;
    QVOS_MSG callup;
    callup.write_char(0);
    database.write_person_reference(person, callup, 0);
    callup.write_char(1);
    callup.write_char(0);
    seeds.push_back(std::string(1, char(0x82)) + bytes_of(callup));
    QVOS_MSG state;
    DATABASE::write_team_reference(team, state, 0, false);
    state.write_char(0);
    seeds.push_back(std::string(1, char(0x81)) + bytes_of(state));
    seeds.push_back(std::string(1, char(0x85)));
    QVOS_MSG history;
    database.write_person_reference(person, history, 0);
    history.write_char(1);
    history.write_short(10);
    seeds.push_back(std::string(1, char(0x83)) + bytes_of(history));
    return seeds;
}

// ---- person_compare: a data request for each pair (first byte even) and the game side's
// reply to it (first byte odd), from the person screen's world.

SEEDS person_compare_seeds()
{
    SEEDS seeds;
    DATABASE database;
    {
        fuzz::PERSON_SCREEN_WORLD world;
        world.build(database);
        const auto bytes_of = [](const QVOS_MSG &message) {
            return std::string(reinterpret_cast<const char *>(message.get_body()), size_t(message.get_length()));
        };
        PERSON *const pairs[][2] = {{world.persons[0], world.persons[1]},
                                    {world.persons[0], world.persons[0]},
                                    {world.persons[1], nullptr}};
        for (const auto &pair : pairs) {
            QVOS_MSG request;
            database.write_person_reference(world.human, request, 0);
            database.write_person_reference(pair[0], request, 0);
            database.write_person_reference(pair[1], request, 0);
            seeds.push_back(std::string(1, '\0') + bytes_of(request));
            request.seek(0);
            QVOS_MSG reply;
            if (PERSON_COMPARE_SCREEN::write_compare_reply(request, reply, world.human))
                seeds.push_back(std::string(1, '\1') + bytes_of(reply));
        }
    }
    database.clear_tables();
    return seeds;
}

// ---- person_screen: a data request of each page for each person (first byte even) and
// the reply after its page (first byte odd, with the page in bits 1-3 and bit 4 for a
// player), from the target's world.

SEEDS person_screen_seeds()
{
    SEEDS seeds;
    DATABASE database;
    {
        fuzz::PERSON_SCREEN_WORLD world;
        world.build(database);
        const auto bytes_from = [](const QVOS_MSG &message, int32_t from) {
            return std::string(reinterpret_cast<const char *>(message.get_body()) + from,
                               size_t(message.get_length() - from));
        };
        for (int32_t p = 0; p < 2; ++p)
            for (uint32_t page : {0u, 1u, 2u, 3u, 4u, 9u}) {
                QVOS_MSG request;
                database.write_person_reference(world.persons[p], request, 0);
                request.write_unsigned_long(page);
                database.write_person_reference(world.human, request, 0);
                if (page == 3)
                    request.write_char(7);
                seeds.push_back(std::string(1, '\0') + bytes_from(request, 0));
                request.seek(0);
                QVOS_MSG reply;
                if (!write_person_screen_reply(request, reply, world.human))
                    continue;
                reply.seek(0);
                PERSON_ACTIONS actions;
                actions.set_target(world.persons[p], nullptr, nullptr);
                uint32_t replied = 0;
                if (!actions.receive_data(reply) || !reply.read_unsigned_long(replied))
                    continue;
                const uint8_t selector = uint8_t(1 | ((page & 7) << 1) | (p == 0 ? 0x10 : 0));
                seeds.push_back(std::string(1, char(selector)) + bytes_from(reply, reply.tell()));
            }
    }
    database.clear_tables();
    return seeds;
}

// ---- team_records: the page (low four bits) and season flag (bit 4), then the reply after
// the page's id.

SEEDS team_records_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    auto *club = dynamic_cast<CLUB *>(clubs->get_record(0));
    auto *side = new TEAM(TEAM_BASE::first_team, club, 1);
    side->set_unique_id(100);
    database.get_table(table_ids::teams)->add_record(side);
    club->get_teams().add(side);
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
    COMP *comp = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    const auto page = [](uint8_t choice, const BYTE_STREAM &out) {
        return std::string(1, static_cast<char>(choice)) + std::string(out.bytes.begin(), out.bytes.end());
    };
    const auto years = [](BYTE_STREAM &out, std::initializer_list<int16_t> list) {
        out.write_short(int16_t(list.size()));
        for (const int16_t year : list)
            out.write_short(year);
    };
    BYTE_STREAM honours;
    honours.write_long(-1);
    database.write_comp_reference(comp, honours);
    years(honours, {1998, 2001});
    years(honours, {2000});
    years(honours, {});
    BYTE_STREAM leagues;
    leagues.write_long(-2);
    TC_LEAGUE_HISTORY line;
    line.season_year = 2001;
    line.position = 3;
    line.table_row.record = side;
    line.table_row.played = 30;
    line.pack(leagues);
    line.pack(leagues);
    BYTE_STREAM cup;
    cup.write_long(1);
    cup.write_char(0);
    TC_CUP_HISTORY run;
    run.season_year = 2001;
    run.round_result = TC_CUP_HISTORY::lost_in_round;
    run.pack(cup);
    BYTE_STREAM records;
    records.write_char(0);
    TCR_RECORDS held;
    held.highest_attendance = 30000;
    held.pack(records, TCR_RECORDS::all_kinds);
    BYTE_STREAM landmarks;
    TEAM_CONTAINER_HISTORY landmark;
    landmark.date.set_date_and_time(0, 1, 5, 2001, 0);
    landmark.kind = TEAM_CONTAINER_HISTORY::promotion;
    landmark.comp = comp;
    landmark.pack(landmarks);
    landmark.kind = 77;
    landmark.pack(landmarks);
    BYTE_STREAM by_season;
    by_season.write_char(3);
    for (const int16_t year : {2002, 2001}) {
        by_season.write_short(year);
        held.pack(by_season, 3);
    }
    by_season.write_short(0);
    // The screen's data reply: the season flag and the page's id before the page's data.
    BYTE_STREAM data_reply;
    data_reply.write_char(1);
    data_reply.write_unsigned_long(0x72656373u); // 'recs'
    data_reply.write_bytes(records.bytes.data(), int32_t(records.bytes.size()));
    BYTE_STREAM comps_list;
    comps_list.write_char(2);
    database.write_comp_reference(comp, comps_list);
    database.write_comp_reference(comp, comps_list);
    // A request: the team, the page, its entry and whether the competitions are known.
    BYTE_STREAM request;
    DATABASE::write_team_reference(side, request, 0, false);
    request.write_unsigned_long(0x636D7073u); // 'cmps'
    request.write_long(-1);
    request.write_char(0);
    BYTE_STREAM records_request;
    DATABASE::write_team_reference(side, records_request, 0, false);
    records_request.write_unsigned_long(0x61747473u); // 'atts'
    records_request.write_long(3);
    return {page(0, honours),       page(0x10, leagues),   page(0, leagues),         page(0, cup),
            page(1, records),       page(2, landmarks),    page(3, by_season),       page(0x13, by_season),
            page(9, records),       page(0x21, data_reply), page(0x40, comps_list), page(0x60, request),
            page(0x60, records_request)};
}

// ---- team_screen: the reader (low three bits) and mode (bit 3), the column count and
// pairs, then the reply.

SEEDS team_screen_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    std::vector<TEAM *> sides;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *side = new TEAM(TEAM_BASE::first_team, club, 1);
        side->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(side);
        club->get_teams().add(side);
        sides.push_back(side);
    }
    const auto seed = [](uint8_t reader, std::initializer_list<uint8_t> fields, const BYTE_STREAM &out) {
        std::string bytes(1, static_cast<char>(reader));
        bytes += static_cast<char>(fields.size() / 2);
        for (const uint8_t field : fields)
            bytes += static_cast<char>(field);
        return bytes + std::string(out.bytes.begin(), out.bytes.end());
    };
    BYTE_STREAM linked;
    linked.write_char(uint8_t(sides.size()));
    for (size_t i = 0; i < sides.size(); ++i) {
        DATABASE::write_team_reference(sides[i], linked, 0, false);
        linked.write_char(uint8_t(i == 0 ? 3 : 0));
    }
    BYTE_STREAM numbers;
    database.write_person_reference(nullptr, numbers, 0);
    for (const int8_t entry : {int8_t(-101), int8_t(-50), int8_t(-2), int8_t(-1)})
        numbers.write_char(uint8_t(entry));
    BYTE_STREAM selection;
    for (int32_t place = 0; place < 23; ++place)
        RAW_STRING(place < 11 ? "GK" : "").pack(selection);
    selection.write_short(0);
    for (int32_t place = 0; place < 23; ++place)
        database.write_person_reference(nullptr, selection, 0);
    selection.write_short(0);
    RAW_STRING("Saturday").pack(selection);
    selection.write_short(-1);
    BYTE_STREAM offers;
    DATABASE::write_team_reference(sides[0], offers, 0, false);
    DATABASE::write_team_reference(sides[1], offers, 0, false);
    database.write_person_reference(nullptr, offers, 0);
    offers.write_long(250000);
    offers.write_char(19);
    offers.write_char(3);
    QV_SHORT_DATE(1, 7, 2002, 0).pack(offers);
    DATABASE::write_team_reference(nullptr, offers, 0, false);
    BYTE_STREAM rows;
    database.write_person_reference(nullptr, rows, 0);
    // A fixtures reply as the screen reads it, and a fixtures request as the game reads it.
    const auto screen_seed = [](uint8_t reader, uint8_t choice, const BYTE_STREAM &out) {
        return std::string(1, static_cast<char>(reader)) + static_cast<char>(choice) +
               std::string(out.bytes.begin(), out.bytes.end());
    };
    constexpr uint32_t fixtures_tab = 0x66786172u; // 'fxar'
    BYTE_STREAM fixtures_reply;
    DATABASE::write_team_reference(sides[0], fixtures_reply, 0, false);
    fixtures_reply.write_unsigned_long(fixtures_tab);
    for (const uint8_t byte : {0, 1, 0, 0, 0})
        fixtures_reply.write_char(byte);
    FIXTURE_ID().pack(fixtures_reply);
    fixtures_reply.write_char(0);
    database.write_person_reference(nullptr, fixtures_reply, 0);
    BYTE_STREAM fixtures_request;
    DATABASE::write_team_reference(sides[0], fixtures_request, 0, false);
    DATABASE::write_club_reference(nullptr, fixtures_request);
    DATABASE::write_record_reference_16(nullptr, fixtures_request);
    fixtures_request.write_char(0);
    fixtures_request.write_long(-1);
    fixtures_request.write_char(0);
    fixtures_request.write_unsigned_long(fixtures_tab);
    // The tactics screen's history record: the team, the session, the view index, the view
    // and the panel.
    BYTE_STREAM tactics_record;
    DATABASE::write_team_reference(sides[0], tactics_record, 0, false);
    tactics_record.write_unsigned_long(0);
    tactics_record.write_long(-1);
    tactics_record.write_unsigned_long(0x4E554C4Cu);
    tactics_record.write_long(-1);
    return {seed(2, {}, linked),         seed(4, {2, 0}, numbers),
            seed(3, {}, selection),      seed(5, {}, offers),
            seed(0, {1, 0, 17, 35, 17, 36, 19, 29}, rows), seed(6, {}, BYTE_STREAM()),
            screen_seed(8, 3, fixtures_reply), screen_seed(9, 0, fixtures_request),
            screen_seed(9, 16, fixtures_request), screen_seed(10, 0, tactics_record)};
}

// ---- tc_record_man: the header's version (modulo 5), then the file after its header.

SEEDS tc_record_man_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const FOLDER folder(FOLDER::temporary_folder);
    TEAM_CONTAINER_RECORD_MANAGER manager;
    const auto saved = [&](uint8_t version) {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("tc_record_man"), FILE_TYPE(".dat")).get_text());
        bytes = bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
        return std::string(1, static_cast<char>(version)) + bytes;
    };
    manager.setup_records();
    TEAM_CONTAINER *club = dynamic_cast<TEAM_CONTAINER *>(database.get_table(table_ids::clubs)->get_record(1));
    club->all_time_records->highest_league_position = 1;
    club->all_time_records->highest_league_position_comp = 0;
    club->all_time_records->highest_league_position_year = 2002;
    club->record_state->history_slot = 2;
    const std::string plain = saved(3);
    for (const uint8_t kind : {7, 28}) {
        auto *news = new TCR_RECORDS_NEWS;
        news->team_index = kind;
        news->record_kind = kind;
        manager.get_pending_record_news().add(news);
    }
    const std::string queued = saved(3);
    manager.clear();
    return {plain, queued, std::string(1, char(2)) + "old", queued.substr(0, queued.size() - 3),
            plain.substr(0, plain.size() / 2)};
}

// ---- injury_manager: the file after its header.

SEEDS injury_manager_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    const FOLDER folder(FOLDER::temporary_folder);
    INJURY_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("injury_manager"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    const std::string empty = saved();
    auto *danger = new INJURY_DANGER_DATE;
    danger->date = QV_SHORT_DATE(40, 2003);
    danger->injury = 1;
    danger->club = 2;
    manager.get_danger_dates().add(danger);
    for (int32_t i = 0; i < 3; ++i) {
        auto *recovery = new RECOVERY;
        recovery->light_training_date = QV_SHORT_DATE(static_cast<int16_t>(10 * i), 2003);
        recovery->full_training_date = QV_SHORT_DATE(static_cast<int16_t>(30 * i), 2003);
        recovery->person = i;
        recovery->injury_slot = static_cast<uint8_t>(i);
        (i == 2 ? manager.get_full_training() : manager.get_light_training()).add(recovery);
    }
    const std::string full = saved();
    manager.clear();
    return {empty, full, full.substr(0, full.size() - 5), full.substr(0, 9)};
}

// ---- finance_manager_file: the file after its header.

SEEDS finance_manager_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    for (int32_t i = 0; i < 2; ++i)
        database.get_table(table_ids::stadiums)->add_record(new STADIUM);
    const FOLDER folder(FOLDER::temporary_folder);
    FINANCE_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("finance_manager"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    const std::string empty = saved();
    CLUB *clubs[3] = {};
    for (int32_t i = 0; i < 3; ++i)
        clubs[i] = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(i));
    auto *project = new STADIUM_EXPANSION;
    project->club = clubs[1];
    project->seats = 2000;
    project->covered_stadium = 1;
    project->temporary_ground = 1;
    project->completion_date = QV_SHORT_DATE(100, 2003);
    project->stadium = dynamic_cast<STADIUM *>(database.get_table(table_ids::stadiums)->get_record(1));
    manager.get_stadium_expansions().add(project);
    for (int32_t i = 0; i < 3; ++i) {
        auto *loan = new LOAN;
        loan->club = clubs[i];
        loan->amount = 1000000 * (i + 1);
        loan->monthly_repayment = 90000 * (i + 1);
        loan->end_date = QV_SHORT_DATE(static_cast<int16_t>(50 * i), 2005);
        loan->lender_kind = static_cast<uint8_t>(i);
        manager.get_loans().add(loan);
    }
    const std::string full = saved();
    manager.clear();
    return {empty, full, full.substr(0, full.size() - 5), full.substr(0, 9)};
}

// ---- sim_stats: the file after its header.

SEEDS sim_stats_seeds()
{
    const auto bytes = [](std::initializer_list<int32_t> longs_and_shorts, std::initializer_list<bool> is_long) {
        std::string out;
        auto value = longs_and_shorts.begin();
        for (const bool wide : is_long) {
            const int32_t v = *value++;
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>((v >> 8) & 0xFF));
            if (wide) {
                out.push_back(static_cast<char>((v >> 16) & 0xFF));
                out.push_back(static_cast<char>((v >> 24) & 0xFF));
            }
        }
        return out;
    };
    // Two winter leagues of two and one teams, one summer league of three.
    const std::string full = bytes({2, 2, 0, 5, 1, 7, 1, 3, 2, 4, 19},
                                   {true, false, true, true, false, true, true, false, true, true, true});
    const std::string empty = bytes({0, 0}, {true, true});
    return {empty, full, full.substr(0, full.size() - 3), full.substr(0, 5)};
}

// ---- match_stats: one statistics record's stream form.

SEEDS match_stats_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, false);
    MATCH_STATS cleared;
    MATCH_STATS played;
    played.result.home.goals = 3;
    played.add_incident(0, 9, 1, 12, 1400, 2, 0x100000);
    played.sides[1].players[4].person = 2;
    played.sides[1].colour_1 = COLOUR(0xFF0080F8u);
    played.set_match_number(17);
    SEEDS seeds;
    for (const MATCH_STATS *stats : {&cleared, &played}) {
        BYTE_STREAM out;
        stats->pack(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- match_panels: one statistics record's stream form, as the match panels show it.

SEEDS match_panels_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, false);
    MATCH_STATS played;
    played.result.home.goals = 3;
    played.result.away.goals = 1;
    played.result.home.half_time_goals = 1;
    played.result.away.half_time_goals = 0;
    played.result.home.shootout_goals = 4;
    played.result.away.shootout_goals = 3;
    played.result.substitution_rule = 1;
    const uint8_t kinds[] = {1, 1, 3, 2, 4, 5, 6, 7, 8, 0};
    for (uint8_t i = 0; i < 10; ++i)
        played.add_incident(uint8_t(i % 2), uint8_t(i < 4 ? 9 : i), kinds[i], uint8_t(10 * i + 5), 320 * (10 * i + 5),
                            -1, -1);
    played.sides[0].shots = 7;
    played.sides[0].shots_on_target = 3;
    played.sides[0].passes_attempted = 30;
    played.sides[0].passes_completed = 20;
    played.sides[1].players[4].minute_taken_off = 60;
    played.sides[1].players[11].minute_brought_on = 60;
    played.sides[1].players[6].minute_injured = 30;
    played.sides[1].players[6].minute_sent_off = 44;
    played.sides[1].players[7].yellow_cards = 2;
    played.sides[1].players[7].red_cards = 1;
    // A peer's oddities: a player beyond a side's 23 and more shots on target than shots.
    MATCH_STATS odd(played);
    odd.incidents[0].player = 30;
    odd.incidents[1].player = -1;
    odd.sides[1].shots = 1;
    odd.sides[1].shots_on_target = 5;
    odd.sides[1].crosses_attempted = -3;
    SEEDS seeds;
    for (const MATCH_STATS *stats : {&played, &odd}) {
        BYTE_STREAM out;
        stats->pack(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- key_incident: key incidents in their wire form, one after another.

SEEDS key_incident_seeds()
{
    MATCH_KEY_INCIDENT empty;
    MATCH_KEY_INCIDENT full(RAW_STRING("44:10\nWhat a goal!\n"), 14000, 310, 14210, 14190, 7, 316, 8142, 0, 45);
    full.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("Through on goal\nHe shoots"), 8047));
    full.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("GOAL!"), 8142));
    BYTE_STREAM one;
    empty.write(one);
    BYTE_STREAM both;
    empty.write(both);
    full.write(both);
    const std::string two(both.bytes.begin(), both.bytes.end());
    return {std::string(one.bytes.begin(), one.bytes.end()), two, two.substr(0, two.size() - 5)};
}

// ---- match_viewer: a real session's replies to a network screen, and hand-made ones.

SEEDS match_viewer_seeds()
{
    SEEDED_MATCH_SERVER server;
    const std::vector<SENT_REPLY> replies = match_viewer::watch_seeded_session(server, 6);
    std::string session;
    for (const SENT_REPLY &reply : replies)
        session += match_viewer::record(reply.code, reply.body);

    // An incident menu of two, the tactics replies, a refusal and a full match without one.
    BYTE_STREAM menu;
    menu.write_long(2);
    MATCH_KEY_INCIDENT first(RAW_STRING("12' Shot"), 3000, 40, 3200, 3150, 5, 44, 8047, 0, 12);
    MATCH_KEY_INCIDENT second(RAW_STRING("44' GOAL!"), 14000, 310, 14210, 14190, 7, 316, 8142, 0, 44);
    second.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("GOAL!"), 8142));
    first.write(menu);
    second.write(menu);
    std::string made = match_viewer::record(24, menu.bytes);
    made += match_viewer::record(20, {2, 1});
    made += match_viewer::record(21, {0});
    made += match_viewer::record(23, {0});
    made += match_viewer::record(15, {});
    // The session's replies cut in half, and the hand-made ones after a whole session.
    return {session, session.substr(0, session.size() / 2), made, session + made};
}

// ---- tactic_changes: a side byte, a TACTICS_INFO and 11 two-byte substitution entries.
SEEDS tactic_changes_seeds()
{
    SEEDED_MATCH_SERVER server;
    MATCH_SESSION *live = server.open_session(server.fixture, false);
    const MATCH *match = live ? live->get_match() : nullptr;
    if (!match)
        return {};
    const auto copy_of = [&](uint8_t side, const std::vector<std::pair<uint8_t, uint8_t>> &entries,
                             int32_t outside_taker) {
        const MATCH_TEAM &team = *match->teams[side];
        TACTICS_INFO info;
        info.tactic = *team.manager->get_tactics();
        info.roles = *team.manager->get_set_piece_takers();
        if (outside_taker >= 0)
            info.roles.insert_set_piece_taker(set_piece_kinds::penalty, 0, outside_taker);
        BYTE_STREAM out;
        out.write_char(side);
        info.pack(out);
        for (int32_t i = 0; i < TACTIC_SERVER::substitution_count; ++i) {
            TS_SUBSTITUTION entry;
            if (size_t(i) < entries.size()) {
                entry.brought_on = entries[size_t(i)].first;
                entry.taken_off = entries[size_t(i)].second;
            }
            entry.pack(out);
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string planned = copy_of(0, {{12, 4}, {255, 10}, {30, 5}, {13, 4}, {14, 255}}, -1);
    return {copy_of(0, {}, -1), planned, copy_of(1, {{12, 2}}, 999999), planned.substr(0, planned.size() - 7)};
}

// ---- tactic_screen_replies: a flags byte (bit 0 a screen opened for a live match),
// then replies, each a code byte, a 16-bit length (low byte first) and the body: the
// tactic reply before and during the match, with changes queued, and the answers.

SEEDS tactic_screen_replies_seeds()
{
    SEEDED_MATCH_SERVER server;
    TEAM *side = server.sides[0];
    const auto reply = [](uint8_t code, const std::string &body) {
        std::string out(1, static_cast<char>(code));
        out += static_cast<char>(body.size() & 0xFF);
        out += static_cast<char>(body.size() >> 8);
        return out + body;
    };
    TACTICS_INFO info;
    info.tactic = TACTICS(3);
    info.tactic.update_positions();
    TS_PLAYER players[TACTICS_INFO::selection_count];
    for (int32_t slot = 0; slot < 16; ++slot) {
        PERSON *person = side->get_players().get(slot).get();
        info.set_selected_player(slot, person->get_index());
        players[slot].set(person);
    }
    info.roles.captain = info.get_selected_player(2);
    const auto head = [&](BYTE_STREAM &out, uint32_t handle) {
        DATABASE::write_team_reference(side, out, 0, false);
        get_database()->write_person_reference(side->get_players().get(19).get(), out, 0);
        out.write_long(-1);
        out.write_unsigned_long(handle);
    };
    const auto selection = [&](BYTE_STREAM &out) {
        info.pack(out);
        for (const TS_PLAYER &player : players)
            player.pack(out);
    };
    BYTE_STREAM outside;
    head(outside, 0);
    selection(outside);
    outside.write_char(0);
    const std::string outside_bytes(outside.bytes.begin(), outside.bytes.end());
    const auto in_match = [&](uint8_t queued_kind) {
        BYTE_STREAM out;
        head(out, 55);
        out.write_char(0);
        out.write_char(3);
        MATCH_STATS().pack(out);
        out.write_char(1);
        out.write_char(1);
        selection(out);
        TEAM_TACTICS_CHANGE change;
        change.tick = 40;
        change.side = 0;
        info.tactic.get_team_tactics(change.team_tactics);
        change.team_tactics.instructions ^= 0x2;
        SUBSTITUTION substitution(4, 12);
        substitution.tick = 40;
        substitution.side = 0;
        out.write_char(1);
        if (queued_kind == tactic_change_kinds::team_tactics) {
            change.pack(out);
        } else {
            out.write_char(queued_kind);
            out.write_long(40);
            out.write_char(0);
        }
        out.write_char(1);
        substitution.pack(out);
        out.write_char(0);
        out.write_char(0);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string empty;
    const std::string live = reply(7, in_match(tactic_change_kinds::team_tactics));
    return {
        std::string(1, '\0') + reply(7, outside_bytes) + reply(5, empty),
        std::string(1, '\1') + live + reply(4, empty),
        std::string(1, '\1') + reply(7, in_match(9)) + reply(6, empty),
        std::string(1, '\1') + live.substr(0, live.size() / 2),
    };
}

// ---- match_requests: records of a code byte, a requester byte and a counted body.

SEEDS match_requests_seeds()
{
    // Requester bytes: the screen (0 local, 1 and 2 network), and with 4 the session's
    // handle put first (8 the replay's), with 16 the screen's client handle after it.
    constexpr uint8_t first_network = 1, second_network = 2, live = 4, replay = 8, client = 16;
    const auto record = [](BYTE_STREAM &out, uint8_t code, uint8_t who, const BYTE_STREAM &body) {
        out.write_char(code);
        out.write_char(who);
        out.write_char(static_cast<uint8_t>(body.bytes.size()));
        out.write_bytes(body.bytes.data(), static_cast<int32_t>(body.bytes.size()));
    };
    const auto handles = [](BYTE_STREAM &body) {
        body.write_unsigned_long(0);
        body.write_unsigned_long(0);
    };
    const auto join = [&](BYTE_STREAM &out, uint8_t who, bool counted_byte) {
        BYTE_STREAM body;
        body.write_unsigned_long(0xFFFFFFFFu);
        body.write_long(-1);
        if (counted_byte)
            body.write_char(1);
        record(out, 0, who, body);
    };
    const auto ready = [&](BYTE_STREAM &out, uint8_t who, uint8_t again, int32_t length) {
        BYTE_STREAM body;
        handles(body);
        body.write_char(again);
        if (!again) {
            body.write_long(0);
            body.write_long(length);
        }
        record(out, 2, who, body);
    };
    const auto state = [&](BYTE_STREAM &out, uint8_t who, uint32_t value) {
        BYTE_STREAM body;
        handles(body);
        body.write_unsigned_long(value);
        record(out, 1, who, body);
    };

    SEEDS seeds;
    // A network screen joins, plays and steps on, changes speed, mode and side, then leaves.
    BYTE_STREAM watching;
    const uint8_t own = first_network | live | client;
    join(watching, first_network, false);
    state(watching, own, 1);
    for (int i = 0; i < 12; ++i)
        ready(watching, own, 0, i == 5 ? 300 : 0);
    BYTE_STREAM speed;
    handles(speed);
    speed.write_double(0.5);
    record(watching, 6, own, speed);
    BYTE_STREAM mode;
    handles(mode);
    mode.write_char(0);
    record(watching, 12, own, mode);
    BYTE_STREAM side;
    handles(side);
    side.write_char(0);
    record(watching, 7, own, side);
    ready(watching, own, 1, 0);
    BYTE_STREAM leave;
    handles(leave);
    record(watching, 3, own, leave);
    record(watching, 5, 0, BYTE_STREAM());
    seeds.emplace_back(watching.bytes.begin(), watching.bytes.end());

    // Two screens, one counted, and the local one seeking; another names the replay.
    BYTE_STREAM two;
    join(two, 0, true);
    join(two, second_network, true);
    state(two, live | client, 1);
    state(two, second_network | live | client, 1);
    ready(two, live | client, 0, 0);
    ready(two, second_network | live | client, 0, 0);
    BYTE_STREAM seek;
    handles(seek);
    for (const int32_t value : {700, 0, 0, 0})
        seek.write_long(value);
    record(two, 4, live | client, seek);
    BYTE_STREAM replay_join;
    handles(replay_join);
    replay_join.write_char(0);
    record(two, 0, first_network | live, replay_join);
    ready(two, first_network | live | replay | client, 0, 0);
    BYTE_STREAM seed;
    handles(seed);
    seed.write_unsigned_long(3);
    record(two, 8, first_network | live | replay, seed);
    seeds.emplace_back(two.bytes.begin(), two.bytes.end());
    // Cut inside its last record.
    seeds.push_back(seeds.back().substr(0, seeds.back().size() - 3));

    // The latest scores: every row, then rows 2 to 5, a stage's scores since tick 1500,
    // the first stage's table with its scores, the stored match, and a replay of the
    // played fixture. The competition goes as a network screen sends
    // it (the league's index, kind 0, from no host).
    const auto league = [](BYTE_STREAM &body) {
        body.write_short(0);
        body.write_char(0);
        body.write_char(0);
    };
    BYTE_STREAM scores;
    for (const int16_t last : {0, 5}) {
        BYTE_STREAM latest;
        latest.write_long(-1);
        league(latest);
        latest.write_short(-1);
        latest.write_char(last == 0 ? 1 : 0);
        latest.write_short(last == 0 ? 0 : 2);
        latest.write_short(last);
        record(scores, 9, first_network, latest);
    }
    BYTE_STREAM stage;
    stage.write_long(5000);
    stage.write_char(0);
    stage.write_long(1500);
    league(stage);
    stage.write_char(255);
    stage.write_char(255);
    record(scores, 13, first_network, stage);
    // The league stage's table, then its scores.
    BYTE_STREAM table;
    table.write_long(-1);
    table.write_char(1);
    table.write_long(-1);
    league(table);
    table.write_char(0);
    table.write_char(255);
    record(scores, 13, first_network, table);
    // The local screen joins the played fixture's replay and asks for its whole match by
    // the replay's and its own handles; a network screen names them too.
    BYTE_STREAM stored_join;
    handles(stored_join);
    stored_join.write_char(0);
    record(scores, 0, live, stored_join);
    BYTE_STREAM stored;
    handles(stored);
    record(scores, 10, live | replay | client, stored);
    record(scores, 10, first_network | live | replay | client, stored);
    BYTE_STREAM replay_of;
    replay_of.write_unsigned_long(0x7e90b01u);
    replay_of.write_long(1);
    record(scores, 11, second_network, replay_of);
    seeds.emplace_back(scores.bytes.begin(), scores.bytes.end());
    return seeds;
}

// ---- tactics: a choice byte (0 a tactic, 1 the set-piece takers), then the stream form.

SEEDS tactics_seeds()
{
    SEEDS seeds;
    const auto add = [&](uint8_t choice, const DATA_STREAM_CLIENT &client) {
        BYTE_STREAM out;
        out.write_char(choice);
        client.pack(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    };
    TACTICS four_four_two(3);
    four_four_two.update_positions();
    four_four_two.set_team_instruction(0x4000000);
    add(0, TACTICS());
    add(0, four_four_two);
    TACTIC_ROLES roles;
    roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, 4);
    roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, 9);
    roles.insert_set_piece_taker(set_piece_kinds::penalty, 0, 2);
    roles.captain = 9;
    roles.roles[3] = 1;
    add(1, TACTIC_ROLES());
    add(1, roles);
    return seeds;
}

// ---- tactics_file: a whole tactic file, as TACTICS::save writes it (one with its header's
// version lowered to 9, which a load upgrades) and in the older headerless form.

SEEDS tactics_file_seeds()
{
    FOLDER folder(FOLDER::temporary_folder);
    SEEDS seeds;
    TACTICS four_four_two(3);
    four_four_two.name.assign_text("Flat \xE9");
    four_four_two.description.assign_text("Zonal");
    four_four_two.set_team_instruction(0x4000000);
    four_four_two.normalise_after_reading();
    for (TACTICS tactics : {TACTICS(), four_four_two})
        if (tactics.save(folder, FILE_NAME("seed")))
            seeds.push_back(fuzz::read_file(std::string(folder.get_path()) + "/seed.tac"));
    if (seeds.size() == 2 && seeds[1].size() > 12) {
        std::string older = seeds[1];
        older[9] = 9;
        seeds.push_back(older);
    }
    folder.delete_file(FILE_NAME("seed"), FILE_TYPE(".tac"));
    for (const uint16_t version : {10, 9}) {
        const std::vector<uint8_t> old = write_old_tactic_file(four_four_two, version);
        seeds.emplace_back(old.begin(), old.end());
    }
    const std::vector<uint8_t> unnamed = write_old_tactic_file(TACTICS(), 10);
    seeds.emplace_back(unnamed.begin(), unnamed.end());
    return seeds;
}

// ---- tactics_info: a choice byte (bit 0 the host's world reads, bit 1 a message), then a
// team sheet as a saved set or a message carries it, written in the target's small world.

SEEDS tactics_info_seeds()
{
    SEEDS seeds;
    for (const uint8_t choice : {0, 1, 2, 3}) {
        const bool host = choice & 1;
        DATABASE database;
        fuzz::fill_people_world(database);
        database.set_host_flag(host ? 1 : 0);
        PERSON *manager = new ACTUAL_PLAYER;
        database.get_table(table_ids::persons)->add_record(manager);
        TACTICS_INFO sheet;
        for (int32_t slot = 0; slot < 11; ++slot)
            sheet.set_selected_player(slot, 100 + slot);
        sheet.roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, 9);
        sheet.roles.captain = 9;
        sheet.name.assign_text("Cup side");
        sheet.manager = manager;
        sheet.set_team(dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0)));
        const TACTICS_INFO empty;
        for (const TACTICS_INFO *each : {&empty, static_cast<const TACTICS_INFO *>(&sheet)}) {
            std::string seed(1, static_cast<char>(choice));
            if (choice & 2) {
                QVOS_MSG message;
                each->pack(message);
                seed.append(reinterpret_cast<const char *>(message.get_body()), static_cast<size_t>(message.get_length()));
            } else {
                BYTE_STREAM out;
                each->pack(out);
                seed.append(out.bytes.begin(), out.bytes.end());
            }
            seeds.push_back(seed);
        }
    }
    return seeds;
}

// ---- match_side: a choice byte, a size or version byte, then a side or a ground.

SEEDS match_side_seeds()
{
    DATABASE database;
    const fuzz::MATCH_SIDE_WORLD world = fuzz::build_match_side_world(database);
    SEEDS seeds;
    {
        MATCH match;
        FIXTURE fixture;
        fixture.home_team = world.team;
        fixture.away_team = world.team;
        fixture.venue = world.ground;
        fixture.substitution_rule = 19;
        match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), true, false);
        MATCH_TEAM &side = *match.teams[0];
        side.players[0]->set_person(&match, world.players[0]);
        side.players[1]->set_person(&match, world.players[1]);
        side.players[1]->relationship_count = 1;
        side.link_count = 2;
        side.links[0].kind = 1;
        side.links[0].target_id = 81;
        BYTE_STREAM out;
        out.write_char(1);
        out.write_char(11);
        side.pack(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
        // A player's squad place past the side's list, which the reading side refuses.
        side.players[1]->team_list_index = 23;
        BYTE_STREAM damaged;
        damaged.write_char(1);
        damaged.write_char(11);
        side.pack(damaged);
        seeds.emplace_back(damaged.bytes.begin(), damaged.bytes.end());
        side.players[1]->team_list_index = 1;
        for (const uint8_t version : {0, 1}) {
            BYTE_STREAM ground;
            ground.write_char(0);
            ground.write_char(version);
            match.data_version = version ? 103 : MATCH::data_version_now;
            match.stadium->pack(ground);
            seeds.emplace_back(ground.bytes.begin(), ground.bytes.end());
        }
    }
    return seeds;
}

// ---- match_stats_store: a choice byte, then "match_stats_cfg" (0) or a match file.

SEEDS match_stats_store_seeds()
{
    const auto cfg = [](const std::vector<std::vector<int32_t>> &maps, const std::vector<int32_t> &nexts) {
        BYTE_STREAM out;
        out.write_char(0);
        out.write_unsigned_short(5000);
        out.write_long(0);
        const int32_t sizes[] = {2000, 1500, 1000, 500};
        int32_t start = 0;
        for (int32_t s = 0; s < 4; ++s) {
            out.write_long(sizes[s]);
            out.write_long(start);
            out.write_long(nexts[s]);
            start += sizes[s];
        }
        int32_t count = 0;
        for (const auto &map : maps)
            count += static_cast<int32_t>(map.size());
        out.write_long(count);
        for (int32_t i = 0; i < count; ++i)
            out.write_long(i);
        for (const auto &map : maps) {
            out.write_long(static_cast<int32_t>(map.size()));
            for (const int32_t position : map)
                out.write_long(position);
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    // A match of the side world's team against itself, as the match stream writes it.
    DATABASE database;
    const fuzz::MATCH_SIDE_WORLD world = fuzz::build_match_side_world(database);
    BYTE_STREAM match;
    match.write_char(1);
    MATCH followed;
    FIXTURE fixture;
    fixture.home_team = world.team;
    fixture.away_team = world.team;
    fixture.venue = world.ground;
    fixture.substitution_rule = 1;
    followed.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, true);
    followed.pack(match);
    return {cfg({{}, {}, {}, {}}, {0, 0, 0, 0}), cfg({{0, 1}, {}, {2}, {3}}, {2, 0, 1, 1}),
            std::string(match.bytes.begin(), match.bytes.end())};
}

// ---- match_file: the header version byte, then a snapshot's match stream as
// write_snapshot makes it, and as a file of the version before the rating norm and the
// caps were kept holds it.

SEEDS match_file_seeds()
{
    DATABASE database;
    const fuzz::MATCH_SIDE_WORLD world = fuzz::build_match_side_world(database);
    SEEDS seeds;
    FIXTURE fixture;
    fixture.home_team = world.team;
    fixture.away_team = world.team;
    fixture.venue = world.ground;
    fixture.substitution_rule = 1;
    // The version byte is the header version less 100.
    const auto snapshot = [&](MATCH &match, uint8_t version) {
        FILE_NAME name;
        FOLDER folder(FOLDER::program_folder);
        const bool newest = version + 100 == MATCH::file_version;
        if (newest) {
            match.write_snapshot();
            match.get_snapshot_name(name);
        } else {
            name = FILE_NAME("older seed");
            FILE_STREAM older;
            FOLDER matches(FOLDER::program_folder);
            if (matches.create_subfolder("matches", true) &&
                older.open(matches, name, FILE_TYPE(".pkm"), FILE_STREAM::write_binary,
                           int16_t(100 + version), 0)) {
                match.pack(older);
                older.close();
            }
        }
        FILE_STREAM file;
        std::string bytes(1, static_cast<char>(version));
        if (folder.enter_subfolder("matches") &&
            file.open(folder, name, FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0, 0)) {
            uint8_t byte = 0;
            while (file.read_char(byte))
                bytes.push_back(static_cast<char>(byte));
        }
        seeds.push_back(bytes);
    };
    MATCH plain;
    plain.setup_from_fixture(fixture, RANDOM_SEED(3, 4), false, true);
    plain.teams[0]->players[0]->set_person(&plain, world.players[0]);
    snapshot(plain, 6);
    snapshot(plain, 5);
    MATCH queued;
    queued.setup_from_fixture(fixture, RANDOM_SEED(5, 6), false, true);
    const auto queue = [&queued](TACTIC_CHANGE *record, int32_t tick, uint8_t side) {
        record->tick = tick;
        record->side = side;
        queued.queue_tactic_change(record);
    };
    queue(new SUBSTITUTION(9, 14), 6400, 0);
    queue(new PLAYER_INJURED(3), 7000, 1);
    queue(new TEAM_TACTICS_CHANGE, 7100, 0);
    queue(new PLAYER_TACTICS_CHANGE, 7200, 1);
    queue(new TACTIC_ROLES_CHANGE, 7300, 0);
    snapshot(queued, 6);
    snapshot(queued, 5);
    return seeds;
}

// ---- search_list: a saved search list file whole, its header included.

SEEDS search_list_seeds()
{
    const FOLDER folder(FOLDER::temporary_folder);
    const FILE_NAME name("seed list");
    const std::string path = folder.build_path(name, FILE_TYPE(search_list_file::type)).get_text();
    const auto written = [&](int32_t count, const std::vector<int32_t> &ids) {
        search_list_file::write(folder, name, count, ids);
        return fuzz::read_file(path);
    };
    const std::string three = written(3, {7, -1, 12});
    // The version sits after the order byte and the four type characters.
    std::string newer = three;
    newer[9] = 7;
    std::string reversed = three;
    reversed[0] = 1;
    std::vector<int32_t> too_many(size_t(search_list_file::most_entries) + 1, 5);
    return {written(0, {}),
            three,
            newer,
            reversed,
            three.substr(0, three.size() - 2),
            written(1000, {1, 2}),
            written(-5, {}),
            written(int32_t(too_many.size()), too_many),
            three.substr(0, FILE_STREAM::header_size)};
}

// ---- search_criteria: a person search list or filter file.

SEEDS search_criteria_seeds()
{
    DATABASE database;
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::regions)->add_record(new REGION);
    const auto bytes = [](const PERSON_SEARCH_CRITERIA &criteria) {
        BYTE_STREAM out;
        criteria.write(out);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    SEEDS seeds;
    PERSON_SEARCH_CRITERIA criteria;
    seeds.push_back(bytes(criteria));
    NATION *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(2));
    criteria.set_criterion(search_options::nationality_nation, nation);
    criteria.set_criterion(search_options::side_left | search_options::side_right, nullptr);
    criteria.set_workplace_region(dynamic_cast<REGION *>(database.get_table(table_ids::regions)->get_record(0)));
    criteria.text = "Velmoor \xC9lan";
    criteria.age_min = 30;
    criteria.age_max = 25;
    seeds.push_back(bytes(criteria));
    std::string newer = seeds.back();
    newer[0] = 2;
    seeds.push_back(newer);
    seeds.push_back(seeds.back().substr(0, 40));
    return seeds;
}

// ---- person_search: a human manager's search as "humans" carries it.

SEEDS person_search_seeds()
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < 2; ++i)
        persons->add_record(create_person(person_kinds::actual_player));
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::clubs)->add_record(new CLUB);
    PERSON *first = dynamic_cast<PERSON *>(persons->get_record(0));
    PERSON *second = dynamic_cast<PERSON *>(persons->get_record(1));
    const auto bytes = [](const PERSON_SEARCH &search) {
        BYTE_STREAM out;
        search.pack(out);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    SEEDS seeds;
    PERSON_SEARCH players(PERSON_SEARCH::player_search, nullptr);
    seeds.push_back(bytes(players));
    PERSON_SEARCH scouting(PERSON_SEARCH::scout_search, nullptr);
    scouting.nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
    scouting.name_text = "Wingers";
    scouting.add_person(first);
    scouting.add_person(second);
    PERSON_REPORT *report = scouting.club_scouting.find_report(first, true);
    report->match_entries.add(new SHORT_MATCH_PLAYER_STATS);
    scouting.club_report.key_attackers.add(second);
    seeds.push_back(bytes(scouting));
    std::string later = seeds.back();
    later[0] = 2;
    seeds.push_back(later);
    seeds.push_back(seeds.back().substr(0, 60));
    // A shortlist listing one person twice: he is read once.
    PERSON_SEARCH twice(PERSON_SEARCH::shortlist, nullptr);
    twice.add_person(first);
    twice.add_person(first);
    seeds.push_back(bytes(twice));
    return seeds;
}

// ---- training_text: training categories as text, a squad rule vector as bytes.

SEEDS training_text_seeds()
{
    return {
        "Fitness=3\r\nBall control=-4\r\nMovement=0\r\nteam work=127\r\nSet pieces=-128\r\n"
        "Shot stopping=1\r\nTactics=2\r\nShooting=5\r\nReflexes=6\r\n",
        "Fitness=300\r\n",
        "Fitness<fitness training>=3\nBall control=x\n",
        std::string("\x02\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 9),
    };
}

// ---- squad_rules: a squad rule list (count, kind, direction, limit, options), a draft record.

SEEDS squad_rules_seeds()
{
    return {
        std::string("\x02\x09\xFF\x19\x00\x00\x00\x10\x01\x02\x00\x00\x00\x04", 14),
        std::string("\x00\x08", 2),
        std::string("\x80\x00", 2),
        std::string("\x5B\xDA\x13\x00\x01\x00\x10\x00\x02\x00\x20\x00\x03\x04", 14),
    };
}

// ---- rule_group_file: the version, then the body of "rgman": a group count from version 4,
// then entries (a kind, for a nation its id and from version 2 its depth) up to the end marker.

SEEDS rule_group_file_seeds()
{
    const auto with = [](uint16_t version, const std::string &body) {
        return std::string(1, char(version & 0xFF)) + char(version >> 8) + body;
    };
    return {
        with(4, std::string("\x0C\x01\x05\x09\x0B\x00\x00\x00\x01\xFF", 10)),
        with(3, std::string("\x00\x05\x09\x0B\x00\x00\x00\x02\xFF", 9)),
        with(1, std::string("\x09\x0B\x00\x00\x00\xFF", 6)),
        with(4, std::string("\x0C\x09\x0B\x00\x00", 5)),
    };
}

// ---- competition_file: the version, then the body of a competition's own file: its fields,
// the optional objects each behind a byte 1 or 0, the stages by code, results and team lists.

SEEDS competition_file_seeds()
{
    const auto with = [](uint16_t version, const std::vector<uint8_t> &body) {
        return std::string(1, char(version & 0xFF)) + char(version >> 8) + std::string(body.begin(), body.end());
    };
    const std::vector<uint8_t> empty = {0, 0, 255, 255, 255, 255, 0xD2, 0x07, 0, 0, 1, 0xCF, 0x07, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                         0, 0, 0, 1, 0, 0xFE, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // One empty entry and one empty league stage, written by the stage itself.
    std::vector<uint8_t> staged(empty.begin(), empty.begin() + 33);
    staged.insert(staged.end(), {2, 7, 1});
    {
        BYTE_STREAM stream;
        LEAGUE_STAGE stage(1, ARRAY<TEAM *, int16_t>(), nullptr);
        stage.save(stream);
        staged.insert(staged.end(), stream.bytes.begin(), stream.bytes.end());
    }
    staged.insert(staged.end(), {0, 0, 0, 0, 0, 0});
    // Version 1: no qualified teams.
    std::vector<uint8_t> old(empty);
    old.erase(old.begin() + 30, old.begin() + 32);
    // Points averaged over one season: one team with 3 points from 1 match, and a kind-7
    // action for the lowest place.
    std::vector<uint8_t> averaged(empty);
    averaged[15] = 1;
    averaged.insert(averaged.begin() + 16, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x40, 0, 0, 3, 0, 1,
                                            1, 7, 0, 0, 0xFF, 0xFF, 0, 0, 4});
    return {with(10, empty), with(10, staged), with(1, old), with(10, averaged)};
}

// ---- split_league_file: a competition's own file as competition_file's, ending with the
// ladder's layout byte of Argentina's first division.

SEEDS split_league_file_seeds()
{
    std::vector<std::string> seeds;
    for (const std::string &base : competition_file_seeds())
        for (const char layout : {'\x01', '\x00', '\x07'})
            seeds.push_back(base + layout);
    return seeds;
}

// ---- friendly_tournament_file: the kind byte, the version, then the body of a tournament's
// own file: the framework's fields as above, then match rules, first day, ground and the
// cancelled flag.

SEEDS friendly_tournament_file_seeds()
{
    // Each tournament kind as its own save writes it, the header left off.
    const FOLDER folder(FOLDER::temporary_folder);
    SEEDS seeds;
    FRIENDLY_CUP cup(42);
    FRIENDLY_LEAGUE league(42);
    const FRIENDLY_ACTUAL_COMP *kinds[] = {&cup, &league};
    for (const FRIENDLY_ACTUAL_COMP *tournament : kinds) {
        if (!tournament->save(folder))
            continue;
        const std::string file = fuzz::read_file(std::string(folder.get_path()) + "/comp_42.dat");
        if (file.size() <= 12)
            continue;
        const auto version = static_cast<uint16_t>(comp_file_versions::current);
        const std::string body = std::string(1, char(tournament->get_friendly_kind())) + char(version & 0xFF) +
                                 char(version >> 8) + file.substr(12);
        seeds.push_back(body);
        // Cut inside the tournament's own block.
        seeds.push_back(body.substr(0, body.size() - 4));
    }
    return seeds;
}

// ---- comp_manager_file: the body of "comp_man": the reference date and year, then the
// template count and 18 bytes per template.

SEEDS comp_manager_file_seeds()
{
    return {
        std::string("\x00\x00\x6C\x07\x00\x00\x00\x00", 8),
        std::string("\x05\x00\xD1\x07\xD1\x07\x01\x00"
                    "\xD0\x07\x01\xC1\x00\x99\x07\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01",
                    26),
    };
}

// ---- squad_manager_file: the calendar count and entries (group, set, day offset, year
// processed), the two calendar starts, then the numbers dates (competition reference, date).

SEEDS squad_manager_file_seeds()
{
    const std::string starts("\xFE\xFF\xD1\x07\xFD\xFF\xD2\x07", 8);
    return {
        std::string("\x00\x00", 2) + starts + std::string("\x00\x00", 2),
        std::string("\x02\x00\x01\x00\x1E\x00\xD3\x07\x01\x00\x92\x01\x00\x00", 14) + starts +
            std::string("\x01\x00\x00\x00\x64\x00\xD3\x07", 8),
    };
}

// ---- reserves_file: per reserve kind of the one group, -1 or the parent's table index and
// kind, then per definition of that kind its league count and league ids.

SEEDS reserves_file_seeds()
{
    const std::string none("\xFF\xFF\xFF\xFF", 4);
    return {
        none + none + none + none,
        std::string("\x00\x00\x00\x00\x00\x01\x29\x00\x00\x00\x00", 11) + none + none + none,
    };
}

// ---- player_stats_file: the version byte (1 to 3), then the count, the records (the two
// ids, six presence words each followed by its counters, five ratings, and before version
// 2 eight more values) and the four rating values.

SEEDS player_stats_file_seeds()
{
    const std::string pools("\x48\x0D\x00\x00\xF4\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16);
    const std::string absent("\x00\x00\x00\x00", 4);
    // Person 0, no history list, a league row, the other rows absent, ratings 7 0 0 8 6.
    const auto record = [&](int counters) {
        std::string row("\x01\x00\x00\x00", 4);
        for (int i = 0; i < counters; ++i)
            row += std::string("\x02\x00", 2);
        return std::string("\x00\x00\x00\x00\xFF\xFF\xFF\xFF", 8) + absent + row + absent + absent + absent +
               absent + std::string("\x07\x00\x00\x08\x06", 5);
    };
    const std::string one("\x01\x00\x00\x00", 4);
    return {
        std::string("\x03\x00\x00\x00\x00", 5) + pools,
        std::string("\x03", 1) + one + record(28) + pools,
        std::string("\x02", 1) + one + record(27) + pools,
        std::string("\x01", 1) + one + record(27) + std::string(16, '\0') + pools,
    };
}

// ---- national_teams_file: the national fixtures (value, two team references), the
// tournament selection dates (competition reference, date) and the call-up dates.

SEEDS national_teams_file_seeds()
{
    const auto body = [](bool full) {
        BYTE_STREAM out;
        out.write_long(full ? 1 : 0);
        if (full) {
            out.write_unsigned_short(7);
            out.write_char(0);
            out.write_long(0);
            out.write_char(0);
            out.write_long(1);
        }
        out.write_short(full ? 1 : 0);
        if (full) {
            out.write_short(0);
            out.write_short(186);
            out.write_unsigned_short(2002);
        }
        out.write_char(full ? 1 : 0);
        if (full) {
            out.write_short(190);
            out.write_unsigned_short(2002);
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string full = body(true);
    return {body(false), full, full.substr(0, full.size() - 3)};
}

// ---- comp_hosts: the entry count, each entry (competition index, first year, cycle, level,
// announcement day, show flag, year count, the years with their choices), the candidate
// count, each candidate (kind, choice, two last-hosted years) and the cursor.

SEEDS comp_hosts_seeds()
{
    const auto body = [](bool full) {
        BYTE_STREAM out;
        out.write_short(full ? 1 : 0);
        if (full) {
            out.write_short(0);
            out.write_short(2000);
            out.write_char(4);
            out.write_char(1);
            out.write_short(0);
            out.write_char(1);
            out.write_char(2);
            out.write_unsigned_short(2004);
            out.write_short(0);
            out.write_short(-1);
            out.write_char(1);
            out.write_unsigned_short(2002);
            out.write_short(1);
            out.write_short(2);
            out.write_char(0);
        }
        out.write_short(full ? 2 : 0);
        for (int i = 0; full && i < 2; ++i) {
            out.write_char(static_cast<uint8_t>(i));
            out.write_short(static_cast<int16_t>(i));
            out.write_short(-1);
            out.write_char(1);
            out.write_unsigned_short(1990);
            out.write_unsigned_short(1970);
        }
        out.write_short(0);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string full = body(true);
    return {body(false), full, full.substr(0, full.size() - 3)};
}

// ---- friendly_file: the version, then the body of "friend_man": the available sides, two
// bytes, the proposals by kind, the tournaments, then by version the international dates,
// the scan date, the recent internationals and the nation each listed side looked to tour.

// ---- save_game_summary: whole summary files, as a save writes them.

SEEDS save_game_summary_seeds(const std::string &run)
{
    SEEDS seeds;
    const FOLDER folder(FOLDER::temporary_folder);
    const auto file_of = [&](const SAVE_GAME_SUMMARY &summary) {
        FILE_STREAM file;
        if (!file.open(folder, FILE_NAME("seed"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0))
            return std::string();
        summary.write(file);
        file.close();
        return fuzz::read_file(std::string(folder.get_path()) + "/seed.dat");
    };
    SAVE_GAME_SUMMARY summary;
    summary.clear();
    seeds.push_back(file_of(summary));
    summary.leagues = "Testland (First League), Otherland (Premier)";
    summary.version = program_version_text();
    summary.manager_names[0] = "A. Manager";
    summary.manager_jobs[0] = "Unemployed";
    summary.manager_names[15] = "Last One";
    summary.manager_jobs[15] = "Club / Nation";
    summary.date = QV_SHORT_DATE(200, 2003);
    summary.total_seconds = 3600;
    summary.manager_count = 20;
    const std::string full = file_of(summary);
    seeds.push_back(full);
    seeds.push_back(full.substr(0, full.size() / 2));
    return seeds;
}

SEEDS friendly_file_seeds()
{
    const auto with = [](uint16_t version, const std::string &body) {
        return std::string(1, char(version & 0xFF)) + char(version >> 8) + body;
    };
    const auto team = [](BYTE_STREAM &out, int32_t index) {
        out.write_char(0);
        out.write_long(index);
    };
    const auto date = [](BYTE_STREAM &out, int16_t day, uint16_t year) {
        out.write_short(day);
        out.write_unsigned_short(year);
    };
    const auto body = [&](bool full, int16_t version) {
        BYTE_STREAM out;
        out.write_long(full ? 1 : 0);
        if (full) {
            team(out, 0);
            out.write_char(2);
            date(out, 190, 2002);
            date(out, 215, 2002);
            out.write_char(1);
            date(out, 200, 2002);
            out.write_char(1);
            team(out, 3);
        }
        out.write_char(full ? 1 : 0);
        out.write_char(0);
        out.write_unsigned_short(full ? 3 : 0);
        if (full) {
            out.write_char(0);
            date(out, 200, 2002);
            out.write_char(1);
            team(out, 0);
            out.write_short(2);
            out.write_char(1);
            team(out, 1);
            out.write_char(1);
            out.write_char(1);
            out.write_short(1);
            out.write_char(2);
            date(out, 201, 2002);
            date(out, 204, 2002);
            team(out, 3);
            out.write_short(0);
            out.write_char(2);
            team(out, 4);
            team(out, 5);
            out.write_char(0);
            out.write_char(1);
            out.write_char(2);
            date(out, 210, 2002);
            RAW_STRING("Summer Cup").pack(out);
            out.write_char(2);
            team(out, 2);
            out.write_short(0);
            out.write_char(3);
            team(out, 0);
            team(out, 1);
            team(out, -1);
            out.write_char(1);
            out.write_char(0);
            out.write_char(0);
        }
        out.write_long(0);
        if (version >= 3) {
            out.write_unsigned_short(8);
            for (uint8_t round = 0; round < 8; ++round)
                out.write_char(round);
            date(out, full ? 85 : 0, full ? 2003 : 1900);
        }
        if (version >= 4) {
            out.write_unsigned_short(full ? 2 : 0);
            for (int32_t i = 0; full && i < 2; ++i) {
                out.write_unsigned_short(2002);
                out.write_long(700 + i);
                out.write_long(701 - i);
            }
        }
        // The one listed side looked to tour the second nation.
        if (version >= 5 && full)
            out.write_short(1);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    return {with(5, body(false, 5)), with(5, body(true, 5)), with(4, body(false, 4)), with(4, body(true, 4)), with(3, body(true, 3)), with(2, body(true, 2)),
            with(1, body(false, 1))};
}

// ---- continental_seeding: a seeding's working list: a count, then per record a team
// reference, a nation reference, two reputations and a place.

SEEDS continental_seeding_seeds()
{
    struct LIST_SEEDING : CONTINENTAL_CUP_SEEDING
    {
        LIST_SEEDING() : CONTINENTAL_CUP_SEEDING(-1) {}
        int32_t get_comp_count() const override { return 0; }
        ACTUAL_COMP *get_comp(int32_t) const override { return nullptr; }
        ARRAY<TEAM_LAST_POSITION *, int16_t> &list() { return last_positions; }
    };
    DATABASE database;
    fuzz::build_small_world(database, true);
    NATION *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(1));
    const auto written = [&](int32_t count) {
        LIST_SEEDING seeding;
        for (int32_t i = 0; i < count; ++i) {
            auto *team = new TEAM(TEAM_BASE::first_team, nullptr, 1);
            database.get_table(table_ids::teams)->add_record(team);
            auto *record = new TEAM_LAST_POSITION;
            record->team = team;
            record->nation = i == 0 ? nation : nullptr;
            record->reputation = static_cast<int16_t>(500 - i);
            record->previous_league_reputation = i == 0 ? int16_t(4000) : int16_t(-1);
            record->previous_position = i == 0 ? int8_t(2) : int8_t(127);
            seeding.list().add(record);
        }
        fuzz::BYTES_STREAM stream;
        seeding.save(stream);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    return {written(0), written(1), written(2)};
}

// ---- eur_seeding: the European seeding's record: two dates, the nations, the held
// places, three competitions, then the working list.

SEEDS eur_seeding_seeds()
{
    const auto written = [](int16_t nations, int16_t places, int16_t comp) {
        fuzz::BYTES_STREAM stream;
        QV_SHORT_DATE(165, 2003).pack(stream);
        QV_SHORT_DATE(180, 2003).pack(stream);
        stream.write_short(nations);
        for (int16_t i = 0; i < nations; ++i) {
            stream.write_short(i);
            for (int32_t b = 0; b < 9; ++b)
                stream.write_char(static_cast<uint8_t>(b % 3));
            stream.write_float(12.5f - i);
            stream.write_short(static_cast<int16_t>(7 * i));
            for (int32_t b = 0; b < 5; ++b)
                stream.write_char(static_cast<uint8_t>(b == 4 ? places : 0));
        }
        stream.write_short(places);
        for (int16_t i = 0; i < places; ++i) {
            stream.write_short(comp);
            stream.write_char(static_cast<uint8_t>(i));
            stream.write_short(0);
        }
        for (int32_t c = 0; c < 3; ++c)
            stream.write_short(c == 1 ? comp : int16_t(-1));
        stream.write_short(0);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    // The small world's running competition follows its two plain ones.
    return {written(0, 0, 2), written(2, 0, 2), written(3, 2, 2)};
}

// ---- afr_seeding: the African seeding's record: the next seeding's date, three
// competitions, then the working list.

SEEDS afr_seeding_seeds()
{
    const auto written = [](int16_t comp, int16_t records) {
        fuzz::BYTES_STREAM stream;
        QV_DATE date;
        date.set_date_and_time(0, 4, 0, 2003, 0);
        date.pack(stream);
        for (int32_t c = 0; c < 3; ++c)
            stream.write_short(c == 2 ? comp : int16_t(-1));
        // A list of records the bytes do not hold is damage.
        stream.write_short(records);
        return std::string(stream.bytes.begin(), stream.bytes.end());
    };
    // The small world's running competition follows its two plain ones.
    return {written(-1, 0), written(2, 0), written(2, 3)};
}

// ---- wc_zone_fields: a World Cup zone picked by the first byte (0 Africa, 1 North and
// Central America, 2 Europe, 3 Asia), then its own fields: host counts, and Africa's and
// North and Central America's team lists as the Welsh Cup's list is stored.

SEEDS welsh_cup_losers_seeds();

SEEDS wc_zone_fields_seeds()
{
    std::vector<std::string> seeds;
    const std::vector<std::string> lists = welsh_cup_losers_seeds();
    for (const std::string &list : lists) {
        seeds.push_back(std::string(1, char(0)) + std::string(1, char(1)) + list);
        seeds.push_back(std::string(1, char(1)) + std::string(1, char(1)) + std::string(1, char(0)) + list + list);
    }
    BYTE_STREAM none;
    DATABASE::write_team_reference(nullptr, none, 0, false);
    seeds.push_back(std::string(1, char(2)) + std::string(1, char(1)) + std::string(none.bytes.begin(), none.bytes.end()));
    seeds.push_back(std::string(1, char(2)));
    seeds.push_back(std::string(1, char(3)) + std::string(1, char(0)));
    seeds.push_back(std::string(1, char(3)));
    return seeds;
}

// ---- league_cup_entrants: the League Cup's one byte of late entrants.

SEEDS league_cup_entrants_seeds()
{
    return {std::string(1, char(0)), std::string(1, char(5)), std::string(1, char(12)), std::string(1, char(13)),
            std::string(1, char(255)), std::string()};
}

// ---- inter_qualifier_fields: a qualifying competition picked by the first byte (0 Africa,
// 1 Europe), then its one byte: the places taken or the host count.

SEEDS inter_qualifier_fields_seeds()
{
    SEEDS seeds;
    for (const char pick : {char(0), char(1)})
        for (const char value : {char(0), char(1), char(2), char(3), char(255)})
            seeds.push_back(std::string(1, pick) + std::string(1, value));
    seeds.push_back(std::string(1, char(0)));
    seeds.push_back(std::string(1, char(1)));
    return seeds;
}

// ---- welsh_cup_losers: the Welsh Cup's count of semi-final losers, then each team's
// reference, over a small world with two club sides.

SEEDS welsh_cup_losers_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    std::vector<TEAM *> sides;
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        sides.push_back(team);
    }
    const auto body = [&](int16_t count, const std::vector<TEAM *> &teams) {
        BYTE_STREAM out;
        out.write_short(count);
        for (TEAM *team : teams)
            DATABASE::write_team_reference(team, out, 0, false);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string two = body(2, sides);
    return {body(0, {}), two, body(3, {sides[1], sides[0], sides[1]}), two.substr(0, two.size() - 1),
            body(-1, {}), std::string(1, char(2))};
}

// ---- continental_cup_hosts: the Asian host lists and Oceanian host pairs as the cups save
// them, and damaged ones.

SEEDS continental_cup_hosts_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    std::vector<TEAM *> sides;
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        sides.push_back(team);
    }
    const auto hosts = [&](int32_t count, const std::vector<TEAM *> &teams) {
        BYTE_STREAM out;
        out.write_char(static_cast<uint8_t>(count));
        for (TEAM *team : teams)
            DATABASE::write_team_reference(team, out, 0, false);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const auto pair = [&](TEAM *a, TEAM *b) {
        BYTE_STREAM out;
        DATABASE::write_team_reference(a, out, 0, false);
        DATABASE::write_team_reference(b, out, 0, false);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string four = hosts(4, {sides[0], sides[1], sides[1], sides[0]});
    return {hosts(0, {}),
            four,
            hosts(5, {sides[0], sides[1], sides[0], sides[1], sides[0]}),
            four.substr(0, four.size() - 2),
            pair(sides[0], sides[1]),
            pair(nullptr, sides[1]),
            pair(nullptr, nullptr)};
}

// ---- brazil_state_record: each state's record as its league saves it, and damaged ones.

SEEDS brazil_state_record_seeds()
{
    SEEDS seeds;
    for (const int32_t id : bra_state_ids::all) {
        BRA_STATE_LEAGUE league(id);
        BYTE_STREAM out;
        league.get_record().save(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    const std::string whole = seeds.front();
    std::string no_groups = whole;
    no_groups[1] = 0;
    std::string odd_qualifiers = whole;
    odd_qualifiers[3] = 3;
    seeds.push_back(no_groups);
    seeds.push_back(odd_qualifiers);
    seeds.push_back(whole.substr(0, 5));
    return seeds;
}

// ---- news_filter: a news filter as write_persistent stores it.

SEEDS news_filter_seeds()
{
    register_filter_classes();
    SEEDS seeds;
    NEWS_FILTER plain(RAW_STRING("Everything"), 0, 0);
    NEWS_FILTER cups(RAW_STRING("Comp\xE9titions"), 1, 1);
    cups.add_rule(new NEWS_CATEGORY_FILTER_RULE(0));
    auto *negated = new NEWS_CATEGORY_FILTER_RULE(3);
    negated->negate = 1;
    cups.add_rule(negated);
    NEWS_FILTER mixed(RAW_STRING("Mine"), 0, 1);
    auto *text = new NEWS_CONTENT_FILTER_RULE;
    text->mode = 5;
    text->pattern.assign_text("offer");
    mixed.add_rule(text);
    auto *club = new NEWS_CLUB_FILTER_RULE;
    club->mode = 1;
    mixed.add_rule(club);
    mixed.add_rule(new NEWS_STATUS_FILTER_RULE(2));
    for (const NEWS_FILTER *filter : {&plain, &cups, &mixed}) {
        BYTE_STREAM out;
        write_persistent(*filter, out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- search_filter_context: a person search's filter context as the server side sends
// it, over the small world of three nations and three clubs.

SEEDS search_filter_context_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, false);
    SEEDS seeds;
    SEARCH_FILTER_CONTEXT nowhere;
    SEARCH_FILTER_CONTEXT full;
    full.nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(2));
    full.kind = 2;
    full.club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(1));
    for (const SEARCH_FILTER_CONTEXT *context : {&nowhere, &full}) {
        BYTE_STREAM out;
        context->write(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    // A nation past the table, and a message cut inside the club.
    std::string past = seeds.back();
    past[0] = 9;
    seeds.push_back(past);
    seeds.push_back(seeds.back().substr(0, 5));
    return seeds;
}

// ---- list_filter: the list filters as a screen's request carries them, over the small
// world of three nations and two continents.

SEEDS list_filter_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, false);
    SEEDS seeds;
    NATION_FILTER empty;
    NATION_FILTER by_continent;
    auto *continents = new CONTINENT_FILTER_RULE(false);
    continents->set_selected(1, true);
    by_continent.add_rule(continents);
    NATION_FILTER by_nation;
    by_nation.add_rule(new NATION_FILTER_RULE(NATION_FILTER_ITEM(dynamic_cast<const NATION *>(
                                                  database.get_table(table_ids::nations)->get_record(2))),
                                              true));
    auto *every = new NATION_FILTER_RULE(true, false);
    every->set_all(true);
    by_nation.add_rule(every);
    SQUAD_FILTER squads;
    SQUAD_FILTER_ITEM offered;
    offered.add_team_type(0);
    offered.add_team_type(2);
    squads.add_rule(new SQUAD_FILTER_RULE(offered, SQUAD_FILTER_ITEM(0, 0, false, false), true, false));
    auto *positions = new POSITION_FILTER_RULE;
    positions->set_group(POSITION_FILTER_RULE::goal, false);
    squads.add_rule(positions);
    squads.add_rule(new HIDE_PLAYER_FILTER_RULE(false, false, true));
    SIMPLE_NEWS_FILTER news;
    news.add_rule(new SIMPLE_NEWS_FILTER_RULE);
    for (const FILTER *filter : {static_cast<const FILTER *>(&empty), static_cast<const FILTER *>(&by_continent),
                                 static_cast<const FILTER *>(&by_nation), static_cast<const FILTER *>(&squads),
                                 static_cast<const FILTER *>(&news)}) {
        BYTE_STREAM out;
        filter->pack(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- transfer_offer: places of a stored list of offers (a kind byte, then the offer),
// written by the offers themselves over the small offer world.

SEEDS transfer_offer_seeds()
{
    DATABASE database;
    fuzz::build_offer_world(database);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    BYTE_STREAM all;
    SEEDS seeds;
    for (uint8_t kind = 1; kind <= 9; ++kind) {
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(kind));
        offer->set_person(dynamic_cast<PERSON *>(persons->get_record(kind % 2)));
        offer->set_buying_team(dynamic_cast<TEAM_BASE *>(teams->get_record(kind % 2)));
        offer->set_fee(100000 * kind);
        offer->set_offer_id(kind);
        offer->set_fit_rating(2500);
        // A full transfer and a league swap carry their players given in exchange behind
        // their terms, and a swap its draft picks after them.
        if (kind == 2 || kind == 9)
            for (int32_t i = 0; i < 2; ++i)
                offer->add_exchange(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (kind == 9)
            for (int32_t i = 0; i < 3; ++i) {
                auto *pick = new DRAFT_ALLOCATION_INFO;
                pick->draft_kind = uint8_t(i % 2);
                pick->round = uint8_t(i);
                pick->pick = int8_t(i + 4);
                pick->team = dynamic_cast<TEAM_BASE *>(teams->get_record(i % 2));
                offer->get_draft_allocations()->add(pick);
            }
        BYTE_STREAM one;
        write_transfer_offer_entry(offer.get(), one);
        write_transfer_offer_entry(offer.get(), all);
        write_transfer_offer_entry(nullptr, all);
        seeds.emplace_back(one.bytes.begin(), one.bytes.end());
    }
    seeds.emplace_back(all.bytes.begin(), all.bytes.end());
    // A version-2 place, without its rating, and a kind no offer has.
    std::string old = seeds[0];
    old[1] = 2;
    seeds.push_back(old.substr(0, old.size() - 4));
    seeds.push_back(std::string(1, char(10)) + old.substr(1));
    // A version-1 loan: no rating after the common part and no wage share at the end.
    std::string loan = seeds[2];
    loan[1] = 1;
    const size_t rated = seeds[0].size();
    seeds.push_back(loan.substr(0, rated - 4) + loan.substr(rated, loan.size() - rated - 1));
    return seeds;
}

// ---- transfer_history: a reader's choice byte, then a year file's body (two moves of
// 2001 with and without teams, one of 2002 and one cut short) or one record.

SEEDS transfer_history_seeds()
{
    DATABASE database;
    fuzz::build_offer_world(database);
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    const auto move = [&](int32_t person, int32_t team, int16_t day, uint16_t year, uint8_t type) {
        PAST_TRANSFER record;
        record.person_index = person;
        record.to_team = team < 0 ? nullptr : dynamic_cast<TEAM_BASE *>(teams->get_record(team));
        record.from_team = team < 0 ? nullptr : dynamic_cast<TEAM_BASE *>(teams->get_record(1 - team));
        record.fee = 250000;
        record.transfer_type = type;
        record.date = QV_SHORT_DATE(day, year);
        record.job = 1;
        BYTE_STREAM out;
        record.write(out);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string body = move(0, 0, 40, 2001, 1) + move(-1, -1, 200, 2001, 4) + move(5000, 1, 10, 2002, 10);
    const std::string cut = body + move(1, 1, 300, 2001, 2).substr(0, 11);
    SEEDS seeds;
    for (const char choice : {char(0), char(1)}) {
        seeds.push_back(std::string(1, choice) + body);
        seeds.push_back(std::string(1, choice) + cut);
    }
    seeds.push_back(std::string(1, char(2)) + move(0, 1, 5, 2001, 3));
    seeds.push_back(std::string(1, char(2)) + move(123456, -1, 5, 2001, 11));
    // A draft of two picks, the first made.
    TRANSFER_DRAFT_RULE info;
    info.comp_id = 40;
    // Two rounds.
    info.first_byte = 2;
    CURRENT_TRANSFER_DRAFT draft(info);
    for (int32_t i = 0; i < 2; ++i) {
        auto *pick = new DRAFT_ORDER_PICK;
        pick->club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
        pick->round = static_cast<uint8_t>(i);
        draft.get_pick_order().add(pick);
    }
    draft.record_pick(draft.get_pick(0)->club, dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(1)));
    BYTE_STREAM kept;
    draft.write(kept);
    seeds.push_back(std::string(1, char(3)) + std::string(kept.bytes.begin(), kept.bytes.end()));
    return seeds;
}

// ---- award_records: one award record's stream form, read as each kind.

SEEDS award_records_seeds()
{
    // The person, his three names (each a table index, -1 none) and his team (mode 0,
    // table index).
    const auto names = [](BYTE_STREAM &out, int32_t person, int32_t name, int32_t team) {
        out.write_long(person);
        for (int32_t i = 0; i < 3; ++i)
            out.write_long(name);
        out.write_char(0);
        out.write_long(team);
    };
    const auto candidate = [&](int32_t person, int32_t award, int16_t sum) {
        BYTE_STREAM out;
        names(out, person, person == -1 ? -1 : 0, person == -1 ? -1 : 2);
        out.write_short(int16_t(award));
        out.write_char(uint8_t(person == -1 ? 0 : 7));
        out.write_char(uint8_t(person == -1 ? 0 : 24));
        for (int32_t i = 0; i < 9; ++i)
            out.write_short(sum);
        out.write_double(0.0);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const auto base = [](int16_t award, uint8_t kind, int32_t slot) {
        BYTE_STREAM out;
        out.write_short(award);
        out.write_char(kind);
        out.write_long(slot);
        for (const int16_t day : {180, 150}) {
            out.write_short(day);
            out.write_unsigned_short(2003);
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const auto year = [&](int16_t award) {
        BYTE_STREAM out;
        out.write_short(2003);
        out.write_short(award);
        for (int32_t place = 0; place < 3; ++place) {
            names(out, place < 2 ? place : -1, place == 1 ? 0 : -1, place);
            out.write_long(12 - place);
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string filled = candidate(1, 1, 5);
    // A candidate list: clear day -1, the count, the records.
    const auto list = [&](int16_t count) {
        BYTE_STREAM out;
        out.write_short(-1);
        out.write_short(count);
        std::string text(out.bytes.begin(), out.bytes.end());
        for (int32_t i = 0; i < count; ++i)
            text += candidate(i % 2, 0, int16_t(i + 1));
        return text;
    };
    std::string month = base(0, 0, -1) + list(2);
    for (int32_t place = 0; place < 12; ++place)
        month += candidate(place == 3 ? 1 : -1, place == 3 ? 0 : -1, int16_t(place == 3 ? 4 : 0));
    std::string team = base(1, 2, 5);
    {
        BYTE_STREAM out;
        for (const int16_t day : {244, 250}) {
            out.write_short(day);
            out.write_unsigned_short(2003);
        }
        team += std::string(out.bytes.begin(), out.bytes.end());
    }
    for (int32_t place = 0; place < 23; ++place)
        team += candidate(place < 2 ? place : -1, place < 2 ? 1 : -1, 0);
    team += list(1);
    // A voted yearly award: 1, then places 10, award 0, one candidate and one vote (voter
    // and voted as index and kind byte 0, the award between them).
    std::string voted = base(0, 1, 3);
    {
        BYTE_STREAM out;
        out.write_char(1);
        out.write_short(10);
        out.write_short(0);
        out.write_short(1);
        std::string text(out.bytes.begin(), out.bytes.end());
        text += candidate(0, 0, 0);
        BYTE_STREAM votes;
        votes.write_short(1);
        votes.write_long(1);
        votes.write_char(0);
        votes.write_short(0);
        votes.write_long(0);
        votes.write_char(0);
        voted += text + std::string(votes.bytes.begin(), votes.bytes.end());
    }
    return {candidate(-1, -1, 0), filled,          filled.substr(0, 30), base(-1, 255, -1),
            base(0, 1, 3),        year(1),         year(-1),             month,
            team,                 base(0, 1, 3) + std::string(1, '\0'), voted};
}

// ---- news_item: a news item behind its 16-bit type id, as saved news and the news
// messages carry it: the common fields written by the item itself, then the kind's data.
// The id 17 stands for the target's own kind (a byte and a 32-bit value).

namespace {

class SEED_NEWS_KIND : public NEWS_ITEM
{
public:
    uint16_t type_id() const override { return 17; }
    uint8_t category() const override { return category_messages; }
    bool write_kind_data(DATA_STREAM &stream) const override
    {
        return stream.write_char(level) && stream.write_long(amount);
    }

    uint8_t level = 0;
    int32_t amount = 0;
};

} // namespace

SEEDS news_item_seeds()
{
    SEEDS seeds;
    SEED_NEWS_KIND fresh;
    SEED_NEWS_KIND answered;
    QV_DATE date;
    date.set_date_and_time(2345, 31, 11, 2003, 0);
    answered.set_date(date);
    answered.set_serial_id(4711);
    answered.set_status(NEWS_ITEM::needs_response);
    answered.set_response_window(2);
    answered.set_flags(NEWS_ITEM::read_flag);
    answered.level = 7;
    answered.amount = -250000;
    const NEWS_ITEM *items[] = {&fresh, &answered};
    for (const NEWS_ITEM *item : items) {
        BYTE_STREAM out;
        out.write_unsigned_short(item->type_id());
        item->write(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    // The same common fields behind the ids of built kinds, an id no kind has, and a
    // time slot past 23:45.
    for (const uint16_t id : {uint16_t(1), uint16_t(801), uint16_t(1003), uint16_t(0)}) {
        std::string bytes = seeds[1];
        bytes[0] = char(id & 0xFF);
        bytes[1] = char(id >> 8);
        seeds.push_back(bytes);
    }
    std::string late = seeds[1];
    late[3] = char(73);
    seeds.push_back(late);
    // A team form report with the board's reaction and a scorer's goal, and a competition
    // win, each with no records.
    TEAM_FORM_NEWS form;
    form.setup(nullptr, nullptr, 1, 0, 1, 2, 2, 6, FIXTURE_NAME(), 2, 5, 7, 0x48, nullptr, 0x42001, 88);
    COMP_WIN_NEWS won;
    won.setup(nullptr, nullptr, nullptr, 3, 4, 2, 2, 1987);
    for (const NEWS_ITEM *item : {static_cast<const NEWS_ITEM *>(&form), static_cast<const NEWS_ITEM *>(&won)}) {
        BYTE_STREAM out;
        out.write_unsigned_short(item->type_id());
        item->write(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    // A run record and an award with no winners, each as the kind writes it.
    TC_RECORDS_NEWS record;
    record.record_type = 12;
    record.run_length = 6;
    record.run_start = QV_SHORT_DATE(40, 2003);
    record.run_end = QV_SHORT_DATE(90, 2003);
    record.value = 725;
    record.reserved_value = -1;
    AWARD_NEWS award;
    const NEWS_ITEM *kinds[] = {&record, &award};
    for (const NEWS_ITEM *item : kinds) {
        BYTE_STREAM out;
        out.write_unsigned_short(item->type_id());
        item->write(out);
        seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    }
    return seeds;
}

// ---- regeneration_manager: the file after its header.

SEEDS regeneration_manager_seeds()
{
    DATABASE database;
    const FOLDER folder(FOLDER::temporary_folder);
    REGENERATION_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes =
            fuzz::read_file(folder.build_path(FILE_NAME("regeneration_manager"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    // An empty census: every mean is not a number.
    manager.setup_new_game(1);
    const std::string empty = saved();
    auto *answer = new RETIREMENT_CONSIDERATION;
    answer->person = 2;
    answer->answer_date = QV_SHORT_DATE(70, 2003);
    answer->answer = RETIREMENT_CONSIDERATION::carries_on;
    manager.get_reconsiderations().add(answer);
    manager.get_second_reconsiderations().add(new RETIREMENT_CONSIDERATION);
    for (int32_t i = 0; i < 2; ++i) {
        auto *plan = new RETIREMENT;
        plan->person = i;
        plan->team = 1;
        plan->plan_date = plan->retirement_date = QV_SHORT_DATE(int16_t(80 + i), 2003);
        plan->reason = RETIREMENT::after_serious_injury;
        (i == 0 ? manager.get_retirements() : manager.get_second_retirements()).add(plan);
    }
    manager.get_regenerations().add(new REGENERATION);
    manager.get_first_values().add(-1);
    manager.get_second_values().add(7);
    manager.get_season_start_days().add(171);
    const std::string full = saved();
    manager.clear();
    return {empty, full, full.substr(0, full.size() - 3), full.substr(0, 200)};
}

// ---- news_file: the file's 16-bit version, then the file after its header.

SEEDS news_file_seeds()
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    fuzz::build_news_world(database, registry);
    const auto body = [](int16_t version, const std::vector<std::vector<fuzz::NEWS_FILE_KIND *>> &inboxes) {
        BYTE_STREAM out;
        out.write_short(version);
        out.write_long(9);
        for (const auto &inbox : inboxes) {
            out.write_short(static_cast<int16_t>(inbox.size()));
            for (const fuzz::NEWS_FILE_KIND *item : inbox) {
                out.write_unsigned_short(item->type_id());
                item->write(out);
            }
        }
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    fuzz::NEWS_FILE_KIND plain;
    plain.set_serial_id(3);
    plain.level = 2;
    plain.amount = 1500;
    fuzz::NEWS_FILE_KIND question;
    question.set_serial_id(4);
    question.set_status(NEWS_ITEM::needs_response);
    question.set_response_window(1);
    fuzz::NEWS_FILE_KIND optional;
    optional.set_serial_id(5);
    optional.set_status(NEWS_ITEM::response_optional);
    const std::string full = body(27, {{&plain, &question}, {&plain, &optional}});
    std::string unknown = full;
    // The second item's type id (after the version, the counter, the count, the first
    // type id and its 19 bytes) becomes one no kind has.
    unknown[29] = char(0xFF);
    unknown[30] = char(0x7F);
    std::string over = body(27, {{}, {}});
    over[6] = char(51);
    SEEDS seeds = {body(27, {{}, {}}), full, body(20, {{&plain}, {}}), unknown, over, full.substr(0, full.size() - 4)};
    // The transfer kinds, naming the world's first competition, with four players given in
    // exchange of whom three are stored.
    COMP *comp = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    TRANSFER_OFFER_NEWS offer;
    offer.set_serial_id(6);
    offer.set_status(NEWS_ITEM::needs_response);
    offer.league_body = comp;
    offer.exchange_count = 4;
    offer.loan_length = 4096;
    TRANSFER_NEGOTIATION_NEWS negotiation;
    negotiation.set_serial_id(7);
    negotiation.exchange_count = 2;
    TRANSFER_OFFER_ACCEPTED_NEWS accepted;
    accepted.set_serial_id(8);
    accepted.league_body = comp;
    TRANSFER_OFFER_CONTRACT_NEWS contract;
    contract.set_serial_id(9);
    contract.demands = 0x1FFF;
    TRANSFER_CONTRACT_DECISION_NEWS decision;
    decision.set_serial_id(10);
    decision.continental_comp = comp;
    decision.rejected_count = 5;
    decision.rejected_team_count = 3;
    BYTE_STREAM transfers;
    transfers.write_short(27);
    transfers.write_long(11);
    const NEWS_ITEM *transfer_items[] = {&offer, &negotiation, &accepted, &contract, &decision};
    transfers.write_short(5);
    for (const NEWS_ITEM *item : transfer_items) {
        transfers.write_unsigned_short(item->type_id());
        item->write(transfers);
    }
    transfers.write_short(0);
    seeds.emplace_back(transfers.bytes.begin(), transfers.bytes.end());
    // The kinds that end a deal, hold it up or pay after it, and contracts that end.
    TRANSFER_OFFER_REJECTED_NEWS rejected;
    rejected.set_serial_id(12);
    rejected.offer_state = 2;
    rejected.reason = 0x1300;
    rejected.holding_league = comp;
    rejected.still_interested = 1;
    TRANSFER_OFFER_CANCELLED_NEWS cancelled;
    cancelled.set_serial_id(13);
    cancelled.reason = TRANSFER_OFFER_CANCELLED_NEWS::squad_rule;
    cancelled.rule_direction = -1;
    cancelled.rule_limit = 5;
    TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS blocked;
    blocked.set_serial_id(14);
    AWAITING_WORK_PERMIT_NEWS permit;
    permit.set_serial_id(15);
    permit.decision_date = QV_SHORT_DATE(200, 2004);
    TRANSFER_DEADLINE_NEWS window;
    window.set_serial_id(16);
    window.days_ahead = 7;
    window.deadline = 1;
    TRANSFER_APPEARANCE_CLAUSE_NEWS clause;
    clause.set_serial_id(17);
    clause.amount = 250000;
    clause.target = 20;
    NEXT_SALE_PERCENTAGE_NEWS sell_on;
    sell_on.set_serial_id(18);
    sell_on.amount = 250000;
    sell_on.percentage = 25;
    sell_on.payment_kind = NEXT_SALE_PERCENTAGE_NEWS::goals_fee;
    FREE_TRANSFER_NEWS released;
    released.set_serial_id(19);
    released.player = 1;
    LOAN_CONTRACT_EXPIRES_NEWS loan_ends;
    loan_ends.set_serial_id(20);
    loan_ends.contract_kind = LOAN_CONTRACT_EXPIRES_NEWS::trial;
    BYTE_STREAM endings;
    endings.write_short(27);
    endings.write_long(21);
    const NEWS_ITEM *ending_items[] = {&rejected, &cancelled, &blocked,  &permit,   &window,
                                       &clause,   &sell_on,   &released, &loan_ends};
    endings.write_short(9);
    for (const NEWS_ITEM *item : ending_items) {
        endings.write_unsigned_short(item->type_id());
        item->write(endings);
    }
    endings.write_short(0);
    seeds.emplace_back(endings.bytes.begin(), endings.bytes.end());
    // The confirmations, completions, permit, draft and delay questions, and the contract
    // kinds: a club list of two sides, a clause list and a contract decision.
    PERSON *someone = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    TEAM_BASE *side = dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0));
    TRANSFER_OFFER_CONFIRMATION_NEWS confirmation;
    confirmation.set_serial_id(22);
    confirmation.set_status(NEWS_ITEM::needs_response);
    confirmation.reason = TRANSFER_OFFER_CONFIRMATION_NEWS::squad_rule;
    confirmation.rule_direction = 1;
    confirmation.exchange_count = 2;
    confirmation.has_clauses = 1;
    TRANSFER_COMPLETED_NEWS completed;
    completed.set_serial_id(23);
    completed.offer_kind = 9;
    completed.draft_comp = comp;
    completed.exchange_count = 4;
    completed.draft_allocations = 2;
    completed.contract_stage = 2;
    completed.description = 0x8000000000000001ull;
    FUTURE_TRANSFER_NEWS future;
    future.set_serial_id(24);
    future.transfer_date = QV_SHORT_DATE(180, 2004);
    future.exchange_count = 1;
    WORK_PERMIT_DECISION_NEWS permit_decision;
    permit_decision.set_serial_id(25);
    permit_decision.set_status(NEWS_ITEM::needs_response);
    permit_decision.permit_flags = 0x20;
    permit_decision.stage = 0x10;
    TRANSFER_DRAFT_DAY_NEWS draft_day;
    draft_day.set_serial_id(26);
    draft_day.comp = comp;
    draft_day.rounds = 3;
    draft_day.players_available = 40;
    TRANSFER_DELAYED_NEWS delayed;
    delayed.set_serial_id(27);
    delayed.offer_state = TRANSFER_DELAYED_NEWS::asked_by_buyer;
    delayed.reason = 3;
    CONTRACT_DECISION_NEWS contract_decision;
    contract_decision.set_serial_id(28);
    contract_decision.offer_state = CONTRACT_DECISION_NEWS::open;
    contract_decision.start_date = QV_SHORT_DATE(181, 2002);
    contract_decision.end_date = QV_SHORT_DATE(181, 2007);
    contract_decision.weekly_wage = 20000;
    contract_decision.squad_fit = -2500.0;
    contract_decision.reason_code = 3;
    CONTRACT_EXPIRES_SOON_NEWS club_list;
    club_list.set_serial_id(29);
    club_list.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
    if (someone && side) {
        club_list.add_team(side);
        club_list.add_player(someone);
        club_list.add_player(someone);
        club_list.add_team(side);
        club_list.add_player(someone);
    }
    CONTRACT_EXPIRES_NEWS expires;
    expires.set_serial_id(30);
    expires.youth = 1;
    HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS job_offer;
    job_offer.set_serial_id(31);
    job_offer.addressed = 1;
    CONTRACT_CLAUSE_ACTIVATED_NEWS clauses;
    clauses.set_serial_id(32);
    clauses.setup(side, CONTRACT_CLAUSE_ACTIVATED_NEWS::pay_rise, comp);
    if (someone) {
        clauses.add_player_value(someone, 10);
        clauses.add_player_value(someone, 25);
    }
    BYTE_STREAM questions;
    questions.write_short(27);
    questions.write_long(33);
    const NEWS_ITEM *question_items[] = {&confirmation,      &completed, &future,  &permit_decision,
                                         &draft_day,         &delayed,   &contract_decision,
                                         &club_list,         &expires,   &job_offer, &clauses};
    questions.write_short(11);
    for (const NEWS_ITEM *item : question_items) {
        questions.write_unsigned_short(item->type_id());
        item->write(questions);
    }
    questions.write_short(0);
    seeds.emplace_back(questions.bytes.begin(), questions.bytes.end());
    // The discipline kinds with every scope form, and the manager kinds with the board's
    // record they carry.
    PERSON *person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    CLUB *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    ACCUMULATIVE_BAN_NEWS accumulated;
    accumulated.set_serial_id(22);
    accumulated.player = person;
    accumulated.length = 2;
    accumulated.scope.kind = 1;
    accumulated.scope.index = 0;
    accumulated.attachment.attach(person, ACCUMULATIVE_BAN_NEWS::discipline_note);
    RED_CARD_BAN_NEWS red;
    red.set_serial_id(23);
    red.set_status(NEWS_ITEM::response_optional);
    red.scope.kind = 6;
    red.scope.index = 0;
    red.fixture.set_comp(comp);
    BAN_APPEAL_NEWS appeal;
    appeal.set_serial_id(24);
    appeal.scope.kind = 15;
    appeal.scope.index = 0;
    appeal.decision = 2;
    appeal.reduction = 3;
    PLAYER_DISPUTE_NEWS dispute;
    dispute.set_serial_id(25);
    dispute.setup(club, person, 3, 1, 0);
    FINE_NEWS fine;
    fine.set_serial_id(26);
    fine.club = club;
    fine.player = person;
    fine.reason = 2;
    BOARD_REACTION_TO_FINE_NEWS board;
    board.set_serial_id(27);
    board.set_first_warning(1);
    COACH_REACTION_TO_FINE_NEWS coach;
    coach.set_serial_id(28);
    coach.coach = person;
    BOARD_REPORT report;
    report.club = club;
    report.manager = person;
    report.league = dynamic_cast<ACTUAL_COMP *>(comp);
    report.good_note_count = 1;
    report.good_notes[0].kind = 2;
    report.good_notes[0].person = 0;
    report.good_notes[0].verdict = 2;
    MANAGER_SACKING_NEWS sacking;
    sacking.set_serial_id(29);
    sacking.setup(club, person, 1, 13, 3);
    MANAGER_APPOINTED_NEWS appointed;
    appointed.set_serial_id(30);
    appointed.setup(report, 4, 2, 1);
    END_OF_SEASON_ASSESSMENT_NEWS assessment;
    assessment.set_serial_id(31);
    assessment.club = club;
    assessment.comp = comp;
    assessment.expected = 0x08;
    assessment.achieved = 0x02;
    INTERNATIONAL_MANAGER_APPOINTED_NEWS national;
    national.set_serial_id(32);
    national.manager = person;
    national.comp = comp;
    national.round_value = 5;
    END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS analysis;
    analysis.set_serial_id(33);
    analysis.setup(report, 3);
    SUPPORTER_PROTEST_NEWS protest;
    protest.set_serial_id(34);
    protest.setup(club, person, 2, person);
    BYTE_STREAM people;
    people.write_short(27);
    people.write_long(35);
    const NEWS_ITEM *discipline_items[] = {&accumulated, &red, &appeal, &dispute, &fine, &board, &coach};
    const NEWS_ITEM *manager_items[] = {&sacking, &appointed, &assessment, &national, &analysis, &protest};
    people.write_short(7);
    for (const NEWS_ITEM *item : discipline_items) {
        people.write_unsigned_short(item->type_id());
        item->write(people);
    }
    people.write_short(6);
    for (const NEWS_ITEM *item : manager_items) {
        people.write_unsigned_short(item->type_id());
        item->write(people);
    }
    seeds.emplace_back(people.bytes.begin(), people.bytes.end());
    // The competition kinds, naming the world's first competition: a group of two other
    // sides, a squad request waiting, odds with three prices and a record.
    CUP_ROUND_DRAW_NEWS draw;
    draw.set_serial_id(22);
    draw.fixture_name = FIXTURE_NAME(comp, nullptr, nullptr, nullptr);
    draw.plain_headline = 1;
    LEAGUE_FATE_DECIDED_NEWS fate;
    fate.set_serial_id(23);
    fate.comp = comp;
    fate.fate = LEAGUE_FATE_DECIDED_NEWS::promoted;
    LEAGUE_QUALIFICATION_NEWS qualified;
    qualified.set_serial_id(24);
    qualified.comp = comp;
    GROUP_DRAW_NEWS group;
    group.set_serial_id(25);
    group.comp = comp;
    group.other_teams.add(nullptr);
    group.other_teams.add(nullptr);
    CUP_QUALIFICATION_NEWS cup;
    cup.set_serial_id(26);
    cup.result_kind = CUP_QUALIFICATION_NEWS::lost;
    cup.defeat_kind = 5;
    COMP_STATS_NEWS record;
    record.set_serial_id(27);
    record.comp = comp;
    record.record_type = 18;
    record.value = 745;
    SQUAD_SELECTION_NEWS squad;
    squad.set_serial_id(28);
    squad.set_status(NEWS_ITEM::needs_response);
    squad.comp = comp;
    squad.phase = 2;
    squad.maximum = 25;
    squad.rules.add_rule(1, 3, 1);
    COMP_ODDS_NEWS odds;
    odds.set_serial_id(29);
    odds.comp = comp;
    for (float price : {0.2f, 0.45f, 0.0f})
        odds.entries.add({nullptr, price});
    COMP_PRIZE_MONEY_NEWS prize;
    prize.set_serial_id(30);
    prize.amount = 1000000;
    SQUAD_NUMBERS_NEWS numbers;
    numbers.set_serial_id(31);
    numbers.set_status(NEWS_ITEM::needs_response);
    FIXTURE_REARRANGED_NEWS moved;
    moved.set_serial_id(32);
    moved.other_comp = comp;
    moved.no_clash = 1;
    BYTE_STREAM competitions;
    competitions.write_short(27);
    competitions.write_long(33);
    const NEWS_ITEM *comp_items[] = {&draw, &fate, &qualified, &group, &cup, &record,
                                     &squad, &odds, &prize, &numbers, &moved};
    competitions.write_short(11);
    for (const NEWS_ITEM *item : comp_items) {
        competitions.write_unsigned_short(item->type_id());
        item->write(competitions);
    }
    competitions.write_short(0);
    seeds.emplace_back(competitions.bytes.begin(), competitions.bytes.end());
    // The media story kinds: a signing with both snapshots, a long-serving player's
    // farewell, a rumour and a leave request waiting, contract demands and a poll.
    MEDIA_BIG_NAME_PURCHASE_NEWS signing;
    signing.set_serial_id(40);
    signing.setup(club, nullptr, person, person, 31, 1, false);
    signing.player_info.stars_sold.push_back(person);
    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS farewell;
    farewell.set_serial_id(41);
    farewell.setup(club, nullptr, person, nullptr, 42, 25, false);
    MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS rumour;
    rumour.set_serial_id(42);
    rumour.setup(club, club, nullptr, person, 94, 6, true);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS leave;
    leave.set_serial_id(43);
    leave.setup(club, nullptr, person, 110, 0, true);
    MEDIA_PLAYER_CONTRACT_NEWS demands;
    demands.set_serial_id(44);
    demands.setup(club, nullptr, person, 121, 4, false);
    MEDIA_POLL_NEWS poll;
    poll.set_serial_id(45);
    poll.setup(club ? club->get_first_team() : nullptr, person, nullptr, 124, 55, 40, 5, 0, false);
    // A player's grievance answered in talks with two team-mates concerned, and its end.
    PERSON::PERSON_LIST team_mates;
    team_mates.add(person);
    team_mates.add(person);
    MEDIA_PLAYER_MORALE_NEWS grievance;
    grievance.set_serial_id(46);
    grievance.setup(club, nullptr, person, nullptr, person, club, nullptr, 1, 21, 0x10, 0x4, &team_mates);
    grievance.talks_possible = 1;
    grievance.store_answer(6);
    MEDIA_REMOVE_PLAYER_MORALE_NEWS resolved;
    resolved.set_serial_id(47);
    resolved.setup(club, nullptr, person, nullptr, nullptr, nullptr, nullptr, 0, 86, 0, 0, &team_mates);
    resolved.promise_bits = 0x20;
    // Speculation answered, an agent's hard sell and a transfer request waiting.
    MEDIA_TRANSFER_SPECULATION_NEWS speculation;
    speculation.set_serial_id(48);
    speculation.setup(club ? club->get_first_team() : nullptr, person, nullptr, club ? club->get_first_team() : nullptr,
                      nullptr, nullptr, person, nullptr, 11, nullptr, nullptr, 2500000, person, nullptr);
    speculation.store_answer(6);
    MEDIA_AGENT_APPROACH_NEWS agent;
    agent.set_serial_id(49);
    agent.setup(club, club, person, 3, 0x3);
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED request;
    request.set_serial_id(50);
    request.setup(person, club ? club->get_first_team() : nullptr, 1);
    BYTE_STREAM media;
    media.write_short(27);
    media.write_long(51);
    const NEWS_ITEM *media_items[] = {&signing,  &farewell, &rumour,      &leave, &demands, &poll,
                                      &grievance, &resolved, &speculation, &agent, &request};
    media.write_short(11);
    for (const NEWS_ITEM *item : media_items) {
        media.write_unsigned_short(item->type_id());
        item->write(media);
    }
    media.write_short(0);
    seeds.emplace_back(media.bytes.begin(), media.bytes.end());
    // Injuries, friendlies and messages, board answers, club finance and ground news: an
    // injury copy for other managers, a tour invitation, a message and a chairman's loan.
    INJURY_INJURED_NEWS injured;
    injured.set_serial_id(34);
    injured.setup(person, club, nullptr, 75, 0);
    injured.position.set_flags(0x0004);
    INJURY_FULL_TRAINING_NEWS back;
    back.set_serial_id(35);
    back.setup(person, nullptr, 2, 1);
    MEDIA_INJURY_CRISIS_NEWS crisis;
    crisis.set_serial_id(36);
    crisis.setup(person, club, nullptr, 6, 14);
    FRIENDLY_INVITATION_NEWS invitation;
    invitation.set_serial_id(37);
    invitation.set_status(NEWS_ITEM::needs_response);
    invitation.organiser = side;
    invitation.name = RAW_STRING("Summer Shield");
    invitation.kind = 2;
    FRIENDLY_CANCELLATION_NEWS called_off;
    called_off.set_serial_id(38);
    called_off.teams[0] = side;
    called_off.tournament = comp;
    HUMAN_MESSAGE_NEWS letter;
    letter.set_serial_id(39);
    letter.setup(person, RAW_STRING("Friendly?"), RAW_STRING("Shall we play in July?"));
    BOARD_REQUEST_NEWS board_answer;
    board_answer.set_serial_id(40);
    board_answer.setup(club, 1, 2);
    MANAGER_ULTIMATUM_NEWS ultimatum;
    ultimatum.set_serial_id(41);
    ultimatum.manager = person;
    ultimatum.audience = MANAGER_ULTIMATUM_NEWS::rumour;
    CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS budget;
    budget.set_serial_id(42);
    budget.setup(club, 2000000, 60, 0x48, person);
    CLUB_CASH_INJECTION_NEWS loan;
    loan.set_serial_id(43);
    loan.setup(club, 700000, 0, CLUB_CASH_INJECTION_NEWS::running_costs, CLUB_CASH_INJECTION_NEWS::from_chairman, 0);
    CLUB_BOARD_BUDGET_INCREASE_NEWS increase;
    increase.set_serial_id(44);
    increase.setup(club, 500000, 2500000, 40, 60, 1, person, comp);
    STADIUM_EXPANSION_STARTED_NEWS works;
    works.set_serial_id(45);
    works.setup(club, 1, 2000, 5, nullptr, 1);
    STADIUM_DECAY_NEWS decay;
    decay.set_serial_id(46);
    decay.setup(club, nullptr, 450, 1);
    BYTE_STREAM messages;
    messages.write_short(27);
    messages.write_long(47);
    const NEWS_ITEM *message_items[] = {&injured, &back,     &crisis, &invitation, &called_off, &letter, &board_answer,
                                        &ultimatum, &budget, &loan,   &increase,   &works,      &decay};
    messages.write_short(13);
    for (const NEWS_ITEM *item : message_items) {
        messages.write_unsigned_short(item->type_id());
        item->write(messages);
    }
    messages.write_short(0);
    seeds.emplace_back(messages.bytes.begin(), messages.bytes.end());
    // A manager's praise with its league position and form, and a player's answer to
    // criticism with a previous manager named.
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS praise;
    praise.set_serial_id(48);
    praise.setup(side, person, nullptr, person, 1, 5, 2, nullptr);
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS reply;
    reply.set_serial_id(49);
    reply.setup(side, person, person, person, 12, 0, 7, person);
    reply.player_info.calm = 1;
    BYTE_STREAM statements;
    statements.write_short(27);
    statements.write_long(50);
    const NEWS_ITEM *statement_items[] = {&praise, &reply};
    statements.write_short(2);
    for (const NEWS_ITEM *item : statement_items) {
        statements.write_unsigned_short(item->type_id());
        item->write(statements);
    }
    statements.write_short(0);
    seeds.emplace_back(statements.bytes.begin(), statements.bytes.end());
    // A public dispute: the manager's first answer, and a player's reply he answered.
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS dismissal;
    dismissal.set_serial_id(51);
    dismissal.setup(person, club, nullptr, person, 1, 0x40000000, 0x1, 1, 0);
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS conflict_reply;
    conflict_reply.set_serial_id(52);
    conflict_reply.set_status(NEWS_ITEM::response_optional);
    conflict_reply.setup(person, club, nullptr, nullptr, 9, 0, 0x20, 2, 0x5);
    conflict_reply.store_answer(0x20);
    BYTE_STREAM conflicts;
    conflicts.write_short(27);
    conflicts.write_long(53);
    conflicts.write_short(2);
    const NEWS_ITEM *conflict_items[] = {&dismissal, &conflict_reply};
    for (const NEWS_ITEM *item : conflict_items) {
        conflicts.write_unsigned_short(item->type_id());
        item->write(conflicts);
    }
    conflicts.write_short(0);
    seeds.emplace_back(conflicts.bytes.begin(), conflicts.bytes.end());
    // A media form story waiting for its answer: a national side's glory tip with the
    // holders' and hosts' bytes set.
    MEDIA_PLAYER_FORM_NEWS form;
    form.set_serial_id(60);
    form.setup(side, person, nullptr, side, person, 35, 0x12, comp, true);
    form.conditions[MEDIA_PLAYER_FORM_NEWS::holders] = 1;
    form.conditions[MEDIA_PLAYER_FORM_NEWS::hosts] = 1;
    BYTE_STREAM form_stories;
    form_stories.write_short(27);
    form_stories.write_long(61);
    form_stories.write_short(1);
    form_stories.write_unsigned_short(form.type_id());
    form.write(form_stories);
    form_stories.write_short(0);
    seeds.emplace_back(form_stories.bytes.begin(), form_stories.bytes.end());
    // A match report (a 4-1 defeat away) and a piece on a star sent off for diving.
    MATCH_SUMMARY_NEWS match_report;
    match_report.set_serial_id(60);
    match_report.setup(side, side, 1, 4, 1, 1, 1, 1, nullptr, FIXTURE_NAME(comp, nullptr, nullptr, nullptr), 1,
                       nullptr, nullptr, 0, 0, 0, 0, nullptr, 1, nullptr, 0, 0, 0);
    MATCH_SUMMARY_NEWS star_piece;
    star_piece.set_serial_id(61);
    star_piece.setup(side, nullptr, 0, 2, 0, 2, 3, 4, nullptr, FIXTURE_NAME(), 0, person, side, 15, 77, 6, 0x6002,
                     nullptr, 0, person, 6, 0, 4);
    BYTE_STREAM summaries;
    summaries.write_short(27);
    summaries.write_long(62);
    summaries.write_short(2);
    const NEWS_ITEM *summary_items[] = {&match_report, &star_piece};
    for (const NEWS_ITEM *item : summary_items) {
        summaries.write_unsigned_short(item->type_id());
        item->write(summaries);
    }
    summaries.write_short(0);
    seeds.emplace_back(summaries.bytes.begin(), summaries.bytes.end());
    // A board's delight at a derby win with its scorer, and a run of three cup wins.
    TEAM_FORM_NEWS team_form;
    team_form.set_serial_id(63);
    team_form.setup(side, side, 1, 0, 1, 2, 2, 4, FIXTURE_NAME(comp, nullptr, nullptr, nullptr), 2, 5, 7, 0x48,
                    person, 0x200001, 81);
    COMP_WIN_NEWS comp_win;
    comp_win.set_serial_id(64);
    comp_win.setup(side, comp, person, 2, 3, 2, 2, 3);
    BYTE_STREAM results;
    results.write_short(27);
    results.write_long(65);
    results.write_short(2);
    const NEWS_ITEM *result_items[] = {&team_form, &comp_win};
    for (const NEWS_ITEM *item : result_items) {
        results.write_unsigned_short(item->type_id());
        item->write(results);
    }
    results.write_short(0);
    seeds.emplace_back(results.bytes.begin(), results.bytes.end());
    // The national squad kinds: a request short of its minimum with one opponent, the press
    // on a packed squad, and a call-up notice answered with its instructions.
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS squad_request;
    squad_request.set_serial_id(63);
    squad_request.set_status(NEWS_ITEM::needs_response);
    squad_request.squad_size = 26;
    squad_request.minimum_players = 22;
    squad_request.players_selected = 21;
    squad_request.opponents.add(side);
    MEDIA_BIASED_SQUAD_SELECTION packed;
    packed.set_serial_id(64);
    packed.setup(side, side, person, 12, comp, nullptr, 1);
    CALL_UP called;
    called.national_team = side;
    called.manager = person;
    called.players.add(person);
    called.players.add(person);
    called.opponents.add(side);
    STEP_ARRAY<CALL_UP *, int8_t, 2> call_ups;
    call_ups.add(&called);
    PLAYER_IN_NATIONAL_SQUAD_NEWS notice;
    notice.set_serial_id(65);
    notice.setup(side, call_ups, nullptr);
    STEP_ARRAY<PERSON *, int32_t, 2> instructed;
    instructed.add(person);
    notice.record_instructions(instructed, instructed);
    BYTE_STREAM squads;
    squads.write_short(27);
    squads.write_long(66);
    squads.write_short(3);
    const NEWS_ITEM *national_items[] = {&squad_request, &packed, &notice};
    for (const NEWS_ITEM *item : national_items) {
        squads.write_unsigned_short(item->type_id());
        item->write(squads);
    }
    squads.write_short(0);
    seeds.emplace_back(squads.bytes.begin(), squads.bytes.end());
    // A signing whose two happiness snapshots carry all four person lists, as written.
    MEDIA_BIG_NAME_PURCHASE_NEWS listed_signing;
    listed_signing.set_serial_id(63);
    listed_signing.setup(club, nullptr, person, person, 31, 1, false);
    for (PLAYER_HAPPINESS_INFO *info : {&listed_signing.player_info, &listed_signing.team_mate_info}) {
        info->disliked_team_mates = {person};
        info->stars_sold = {person, person};
        info->youngsters_sold = {person};
        info->rivals_signed = {person, person, person};
        info->reasons_low = 0x20000021;
        info->reasons_high = 0x00080100;
    }
    BYTE_STREAM snapshots;
    snapshots.write_short(27);
    snapshots.write_long(64);
    snapshots.write_short(1);
    snapshots.write_unsigned_short(listed_signing.type_id());
    listed_signing.write(snapshots);
    snapshots.write_short(0);
    seeds.emplace_back(snapshots.bytes.begin(), snapshots.bytes.end());
    // The staff's reports: a coach's judgement and a physio's report by the first human,
    // on no player, then each naming a human where a player belongs, and each on a player
    // who has since left the world, whose index holds the retired record: both read as
    // reports on nobody.
    PERSON *gone = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(2));
    for (PERSON *named : {static_cast<PERSON *>(nullptr), person, gone}) {
        const bool on_staff = named != nullptr;
        COACH_REPORT_NEWS_ITEM coach_report;
        coach_report.set_serial_id(67);
        coach_report.report.coach = person;
        coach_report.report.tenure_band = COACH::settled;
        coach_report.report.age_category = COACH::established_age;
        coach_report.report.current_word = 0x0140;
        coach_report.report.potential_word = 0x0010;
        coach_report.report.positions.set_flags(0x0104);
        PHYSIO_REPORT_NEWS_ITEM physio_report;
        physio_report.set_serial_id(68);
        physio_report.setup(person, nullptr);
        physio_report.report.flags = 0x0C06;
        if (on_staff) {
            coach_report.report.player = named;
            coach_report.report.valid = 1;
            physio_report.report.player = named;
            physio_report.report.has_player = 1;
            physio_report.report.valid = 1;
        }
        BYTE_STREAM reports;
        reports.write_short(27);
        reports.write_long(69);
        reports.write_short(2);
        for (const NEWS_ITEM *item :
             {static_cast<const NEWS_ITEM *>(&coach_report), static_cast<const NEWS_ITEM *>(&physio_report)}) {
            reports.write_unsigned_short(item->type_id());
            item->write(reports);
        }
        reports.write_short(0);
        seeds.emplace_back(reports.bytes.begin(), reports.bytes.end());
    }
    set_test_news_kind_maker(nullptr);
    registry.clear();
    return seeds;
}

// ---- notes_requests: a run of the notes manager's requests, each a selector byte (bit 0
// another code, bit 4 an unknown window), a length byte and the body: a person reference
// (32-bit index and kind byte), the news item's serial id and a note.

SEEDS notes_requests_seeds()
{
    const auto request = [](uint8_t selector, const BYTE_STREAM &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.bytes.size())) +
               std::string(body.bytes.begin(), body.bytes.end());
    };
    const auto filing = [&](uint8_t selector, int32_t person, int32_t id, const char *text) {
        BYTE_STREAM body;
        body.write_long(person);
        body.write_char(0);
        body.write_long(612);
        NOTE note;
        note.id = id;
        note.text = text;
        note.reminder_kind = 0x61656F63u;
        note.reminder_date = QV_SHORT_DATE(200, 2004);
        note.write(body);
        return request(selector, body);
    };
    const BYTE_STREAM empty;
    return {
        filing(0, 0, -1, "Hurt his ankle.") + filing(0, 0, 0, "Back in training.") + filing(0, 0, 0, ""),
        filing(1, 0, -1, "Other code.") + filing(0x10, 0, -1, "Unknown window.") + filing(0, 5, -1, "No such person.") +
            request(0, empty),
    };
}

// ---- notes_manager_file: the file after its header, written by the notes manager for a
// small world's human with notes on two persons.

SEEDS notes_manager_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    PERSON *player = dynamic_cast<PERSON *>(
        database.get_table(table_ids::persons)->get_record(database.get_table(table_ids::persons)->get_count() - 2));
    const FOLDER folder(FOLDER::temporary_folder);
    NOTES_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("notes_manager"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    const std::string empty = saved();
    for (const char *text : {"Hurt his ankle.", "Wants a new contract."}) {
        NOTE note;
        note.text = text;
        note.reminder_kind = 0x73647465u;
        note.repeat = 0x6D6E7468u;
        note.reminder_date = QV_SHORT_DATE(200, 2004);
        manager.set_note(human, player, note);
    }
    NOTE own;
    own.text = "Himself.";
    manager.set_note(human, human, own);
    const std::string full = saved();
    manager.clear();
    return {empty, full, full.substr(0, full.size() - 5), full.substr(0, 9)};
}

// ---- fog_of_war_file: the file's 16-bit version, then the file after its header: a small
// world's human manager knowing two players, and a second manager knowing none; a game
// without managers yet and one with fog of war off; the first version's count-only form.

SEEDS fog_of_war_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < 2; ++i)
        persons->add_record(new ACTUAL_PLAYER);
    auto *human = new HUMAN_NON_PLAYER;
    persons->add_record(human);
    const FOLDER folder(FOLDER::temporary_folder);
    FOG_OF_WAR manager;
    const auto versioned = [](int16_t version, const std::string &body) {
        return std::string(1, char(version & 0xFF)) + std::string(1, char(version >> 8)) + body;
    };
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes =
            fuzz::read_file(folder.build_path(FILE_NAME("fog_of_war.sav"), FILE_TYPE(".dat")).get_text());
        return versioned(FOG_OF_WAR::file_version,
                         bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size)
                                                                 : std::string());
    };
    const std::string empty = saved();
    manager.add_manager_fog(human);
    MANAGER_FOG *known = manager.get_manager_fog(human);
    for (int32_t i = 0; known && i < 2; ++i)
        known->set_knowledge_level(dynamic_cast<PERSON *>(persons->get_record(persons->get_count() - 3 + i)), i + 1,
                                   nullptr);
    manager.add_manager_fog(human);
    const std::string full = saved();
    manager.clear();
    // The byte after the version says fog of war is off; the first version has no byte.
    std::string off = empty;
    off[2] = 0;
    const std::string first_empty = versioned(FOG_OF_WAR::first_file_version, empty.substr(3));
    const std::string first_full = versioned(FOG_OF_WAR::first_file_version, full.substr(3));
    return {empty, full, full.substr(0, full.size() - 4), full.substr(0, 16), off, first_empty, first_full,
            first_full.substr(0, first_full.size() - 6)};
}

// ---- awol_file: the file after its header: the three lists of a small world's players.

SEEDS awol_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    const int32_t last = database.get_table(table_ids::persons)->get_count() - 1;
    const FOLDER folder(FOLDER::temporary_folder);
    AWOL_MANAGER manager;
    manager.setup_new_game();
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("awol"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    const std::string empty = saved();
    auto *absent = new AWOL_PLAYER;
    absent->person = last;
    absent->return_date = QV_SHORT_DATE(40, 2004);
    manager.get_awol_players()->add(absent);
    for (int32_t i = 0; i < 2; ++i) {
        auto *skive = new SKIVE_DATA;
        skive->person = last - i;
        skive->date = QV_SHORT_DATE(int16_t(30 + i), 2004);
        skive->flag = uint8_t(i);
        manager.get_skive_data()->add(skive);
    }
    auto *drink = new PISSED_UP_DATA;
    drink->person = last - 2;
    drink->value = 12;
    drink->flag = 1;
    drink->date = QV_SHORT_DATE(20, 2004);
    manager.get_pissed_up_data()->add(drink);
    const std::string full = saved();
    manager.clear();
    return {empty, full, full.substr(0, full.size() - 4), full.substr(0, 7)};
}

// ---- tactic_requests: a run of the tactics screen's requests, each a selector byte (low
// two bits the code, bit 2 another code, bit 4 an unknown window), a 16-bit length (low
// byte first) and the body: the team by value, the session handle, the view index, then for an update or an
// in-match change the sheet and, in a match, eleven substitutions.

SEEDS tactic_requests_seeds()
{
    DATABASE database;
    const fuzz::TACTIC_WORLD world = fuzz::build_tactic_world(database);
    const auto request = [](uint8_t selector, const std::string &body) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(body.size() & 0xFF)) +
               std::string(1, static_cast<char>(body.size() >> 8)) + body;
    };
    const auto bytes_of = [](const QVOS_MSG &message) {
        return std::string(reinterpret_cast<const char *>(message.get_body()), static_cast<size_t>(message.get_length()));
    };
    const auto body = [&](int32_t team, uint32_t handle, int32_t view, std::vector<int32_t> picked, int32_t captain,
                          bool substitutions) {
        QVOS_MSG message;
        DATABASE::write_team_reference(world.teams[team], message, 0, false);
        message.write_unsigned_long(handle);
        message.write_long(view);
        if (picked.empty() && !substitutions)
            return bytes_of(message);
        TACTICS_INFO sheet;
        for (size_t slot = 0; slot < picked.size(); ++slot)
            sheet.set_selected_player(static_cast<int32_t>(slot), world.players[size_t(picked[slot])]->get_index());
        if (captain >= 0)
            sheet.roles.captain = world.players[size_t(captain)]->get_index();
        sheet.pack(message);
        for (int32_t i = 0; substitutions && i < 11; ++i) {
            message.write_char(i == 0 ? 12 : 255);
            message.write_char(i == 0 ? 3 : 255);
        }
        return bytes_of(message);
    };
    const std::string fetch = request(2, body(0, 0, -1, {}, -1, false));
    const std::string seeds_text[] = {
        fetch + request(1, body(0, 0, -1, {0, 1, 2}, 1, false)) + request(1, body(0, 0, -1, {3}, -1, false)) + fetch,
        fetch + request(0, body(0, 0, -1, {}, -1, false)) + request(1, body(0, 0, -1, {0}, -1, false)),
        fetch + request(1, body(0, 0, -1, {0, 4}, -1, false)) + request(1, body(0, 0, -1, {0}, 5, false)) +
            request(1, body(1, 0, -1, {4}, -1, false)) + request(2, body(1, 0, -1, {}, -1, false)),
        request(1, body(0, 77, -1, {0}, -1, true)) + request(3, body(0, 77, -1, {1}, -1, true)) +
            request(0x12, body(0, 0, -1, {}, -1, false)) + request(0x04, body(0, 0, -1, {}, -1, false)),
    };
    SEEDS seeds(std::begin(seeds_text), std::end(seeds_text));
    database.clear_tables();
    return seeds;
}

// ---- manager_manager_file: the file after its header.

SEEDS manager_manager_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const FOLDER folder(FOLDER::temporary_folder);
    MANAGER_MANAGER manager;
    manager.create_details();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    if (MANAGER_DETAILS *record = manager.get_details(dynamic_cast<CLUB *>(clubs->get_record(1)))) {
        record->board.confidence = 2500;
        record->previous_manager = 0;
        record->just_sacked = 1;
    }
    manager.save(folder);
    std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("MANAGER_MANAGER"), FILE_TYPE(".dat")).get_text());
    bytes = bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    manager.clear();
    // The store with two requests in place of the empty one: the second club's, by no
    // manager, and one of no club.
    std::string requests = bytes.size() >= 4 ? bytes.substr(0, bytes.size() - 4) : std::string();
    requests += std::string("\x02\x00\x00\x00", 4);
    requests += std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x00\x01\x00\x00\x01\x07"
                            "\x05\x00\x00\x00\xAD\x00\xB3\x07",
                            24);
    requests += std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x01\x00\x00\x00\x00\x00\x00"
                            "\x00\x00\x00\x00\xAD\x00\xB3\x07",
                            24);
    return {bytes, bytes.substr(0, bytes.size() - 4), bytes.substr(0, 4 + 54 + 41), std::string(8, char(0)), requests,
            requests.substr(0, requests.size() - 30)};
}

// ---- fine_file and dispute_file: the files after their headers.

std::string saved_body(const FOLDER &folder, const char *name)
{
    std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME(name), FILE_TYPE(".dat")).get_text());
    return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
}

SEEDS fine_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    const FOLDER folder(FOLDER::temporary_folder);
    FINE_MANAGER fines;
    fines.setup_new_game();
    fines.save(folder);
    const std::string empty = saved_body(folder, "fine");
    // Three counters, two fines and an observation, written as the file holds them.
    std::string full = empty.substr(0, empty.size() - 8);
    full += std::string("\x02\x00\x00\x00", 4);
    full += std::string("\x07\x00\x00\x00\x02\x01\x28\x00\xD3\x07", 10);
    full += std::string("\x08\x00\x00\x00\x04\x00\x2A\x00\xD3\x07", 10);
    full += std::string("\x01\x00\x00\x00", 4);
    full += std::string("\x09\x00\x00\x00\x07\x00\x00\x00\x01\x2B\x00\xD3\x07", 13);
    fines.clear();
    return {empty, full, full.substr(0, full.size() - 6), full.substr(0, 3)};
}

SEEDS dispute_file_seeds()
{
    const std::string one("\x04\x00\x00\x00\x01\x00\x00\x00\x3C\x00\xD3\x07\x00", 13);
    const std::string two("\x05\x00\x00\x00\x00\x00\x00\x00\x3D\x00\xD3\x07\x01", 13);
    const std::string full = std::string("\x02\x00\x00\x00", 4) + one + two;
    return {std::string(4, char(0)), full, full.substr(0, full.size() - 3), std::string("\xFF\xFF\xFF\x7F", 4)};
}

// ---- contract_man: the cursor, the count, then per decision the person, slot, day and year.

SEEDS contract_man_seeds()
{
    const std::string one("\x03\x00\x00\x00\x29\x3C\x00\xD3\x07", 9);
    const std::string two("\x05\x00\x00\x00\x00\x3D\x00\xD3\x07", 9);
    const std::string full = std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8) + one + two;
    return {std::string(8, char(0)), full, full.substr(0, full.size() - 4),
            std::string("\x03\x00\x00\x00\x02\x00\x00\x00", 8) + one + two,
            std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x7F", 8)};
}

// ---- edit_session_file: the file's 16-bit version, then the file after its header.

SEEDS edit_session_file_seeds()
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    fuzz::build_edit_session_world(database, registry);
    const auto record = [&](int16_t type, const PERSON *owner, int32_t key1, int32_t key2) {
        BYTE_STREAM out;
        out.write_short(type);
        database.write_person_reference(owner, out, 0);
        out.write_long(key1);
        out.write_long(key2);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    const std::string version6("\x06\x00", 2);
    const std::string first = record(9, registry.get_human(0), 4, -1);
    const std::string own = record(9, nullptr, 7, 2);
    const std::string stranger = record(9, dynamic_cast<const PERSON *>(database.get_table(table_ids::persons)->get_record(0)), 1, 1);
    // The tactic and team selection sessions as a saved game keeps them.
    const auto session_record = [&](const EDIT_SESSION &session, const PERSON *owner) {
        BYTE_STREAM out;
        out.write_short(static_cast<int16_t>(session.get_type()));
        database.write_person_reference(owner, out, 0);
        session.write(out);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    TACTIC_EDIT_SESSION tactic;
    tactic.withdrawn = 1;
    tactic.tactic.set_selected_player(0, 0);
    const TEAM_SELECTION_EDIT_SESSION selection;
    // The options, a registration answer with a rule and a change, and a search copy.
    MANAGER_OPTIONS_EDIT_SESSION options;
    options.current.options.team[1].staff = 0;
    SQUAD_SELECTION_EDIT_SESSION registration;
    registration.rules.add_rule(squad_rule_kinds::squad_size, 25, SQUAD_SELECTION_RULE::at_most);
    registration.changes.add(0);
    PERSON_SEARCH_EDIT_SESSION searches(nullptr);
    searches.searches.add(new PERSON_SEARCH(PERSON_SEARCH::shortlist, nullptr));
    SEEDS seeds = {version6,
                   version6 + session_record(options, registry.get_human(0)) +
                       session_record(registration, registry.get_human(1)) +
                       session_record(searches, registry.get_human(0)),
                   version6 + first + record(9, registry.get_human(1), 5, 6) + own,
                   version6 + session_record(tactic, registry.get_human(0)) +
                       session_record(selection, registry.get_human(1)) + first,
                   std::string("\x05\x00", 2) + first,
                   version6 + first + record(13, nullptr, 0, 0),
                   version6 + stranger + own,
                   version6 + first.substr(0, first.size() - 3)};
    // A friendly being arranged and a cancellation, as the factory's own kinds.
    TEAM_BASE *team = dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0));
    FRIENDLY_EDIT_SESSION friendly;
    friendly.team = team;
    friendly.kind = 2;
    friendly.name = RAW_STRING("Cup");
    friendly.dates = {QV_SHORT_DATE(200, 2002)};
    friendly.opponents = {team, nullptr};
    const CANCEL_FRIENDLY_EDIT_SESSION cancel(team, QV_SHORT_DATE(201, 2002));
    seeds.push_back(version6 + session_record(friendly, registry.get_human(0)) +
                    session_record(cancel, registry.get_human(1)));
    // Contract talks with their form and context, a release and a loan's end.
    CONTRACT_OFFER_EDIT_SESSION contract_talks;
    contract_talks.get_context().team = team;
    contract_talks.get_context().person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    contract_talks.get_context().job_options.add(1);
    contract_talks.get_context().rule_terms.add({1, 2, 3});
    contract_talks.get_submitted_state().clauses.add({clause_kinds::minimum_fee_release, 900000});
    contract_talks.set_action(CONTRACT_OFFER_EDIT_SESSION::withdraw_action);
    const auto by_person = [&](int16_t type, int32_t index, bool with_club) {
        BYTE_STREAM out;
        out.write_short(type);
        database.write_person_reference(registry.get_human(1), out, 0);
        out.write_long(index);
        if (with_club)
            DATABASE::write_team_reference(team, out, 0, false);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    seeds.push_back(version6 + session_record(contract_talks, registry.get_human(0)) + by_person(19, 0, false) +
                    by_person(22, 1, true) + by_person(19, -7, false));
    // A transfer status change, a job application, talks, and the answers to news, to
    // speculation and to a complaint.
    PERSON *player = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    SET_TRANSFER_STATUS_EDIT_SESSION status(team, player);
    status.value_at_opening = 500000;
    status.edited.asking_price = 750000;
    status.edited.squad_status = 3;
    status.edited.policy(2) = 1;
    const APPLY_FOR_JOB_EDIT_SESSION job(registry.get_human(0), team);
    HOLD_TALKS_EDIT_SESSION talks(team, player, 0x01, 0, 9);
    talks.choice = 0x04;
    NEWS_EDIT_SESSION news(11, 409, 2);
    news.payload.write_long(7);
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION speculation(team, player, team, 12, 1);
    speculation.answer = 0x1;
    PLAYER_CONFLICT_EDIT_SESSION conflict(team, player, 0x40000000u, 0x2, 13, 3, 0x0C);
    conflict.answer = 0x20;
    seeds.push_back(version6 + session_record(status, registry.get_human(0)) + session_record(job, nullptr) +
                    session_record(talks, registry.get_human(1)) + session_record(news, registry.get_human(0)) +
                    session_record(speculation, registry.get_human(1)) + session_record(conflict, nullptr));
    // A transfer deal with its form and context: a swap with a player, a pick and a club,
    // and a standing answer chosen. The small world has no teams or persons to key it by.
    TRANSFER_OFFER_EDIT_SESSION deal(-1, -1, TRANSFER_OFFER_STATE::make_action);
    CLUB *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(1));
    TRANSFER_OFFER_STATE &form = deal.get_submitted_state();
    form.kind = offer_kinds::league_swap;
    form.fee = 400000;
    form.policies[5] = 1;
    form.exchanged_persons.add({nullptr, 25000, 1});
    auto *pick = new CLUB_DRAFT_PICK;
    pick->draft_comp = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    pick->round = 2;
    form.draft_picks.add(pick);
    form.add_club(club);
    deal.get_context().rule_terms.add({1, 2, 3});
    deal.get_context().clubs.add(club);
    deal.get_current_state().copy(form);
    seeds.push_back(version6 + session_record(deal, registry.get_human(0)) + first);
    registry.clear();
    return seeds;
}

// ---- training_files: a training activity or schedule file, a schedule's stream form.

SEEDS training_files_seeds()
{
    const std::string categories = "Fitness=3\r\nBall control=-4\r\nMovement=0\r\nteam work=1\r\nSet pieces=0\r\n"
                                   "Shot stopping=0\r\nTactics=2\r\nShooting=5\r\nReflexes=6\r\n";
    const std::string activity = "version=1\r\ntype=team\r\ndisplay_name=Rondo\r\ndescription=Keep it\r\n" + categories;
    SEEDS seeds = {
        activity,
        "version =1\ntype =team\ndisplay_name=x\n",
        "version=2\r\nid=0x10\r\ndisplay_name=Week\r\ndescription=\r\ncount=2\r\n" + activity + activity,
        "version=1\r\ndisplay_name=Old\r\ndescription=d\r\ncount=22\r\n" + activity,
    };
    BYTE_STREAM out;
    TRAINING_SCHEDULE schedule(2);
    schedule.pack(out);
    seeds.emplace_back(out.bytes.begin(), out.bytes.end());
    return seeds;
}

// ---- training_manager_file: "training_man" after its header.

SEEDS training_manager_file_seeds()
{
    DATABASE database;
    fuzz::build_training_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    FOLDER training(folder);
    training.create_subfolder("training", true);
    TRAINING_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("training_man"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    SEEDS seeds = {saved()};
    manager.load_training_files(training);
    seeds.push_back(saved());
    // A human's entry with his coach and their schedules.
    PERSON *human = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    manager.manager_changed(human, human->get_club_team(), true);
    seeds.push_back(saved());
    return seeds;
}

// ---- person_search_requests: a run of the person search screen's requests, each a
// selector byte (low four bits the code: 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17,
// then two unknown; bit 4 an unknown window), a length byte and the body: a view code and
// record, then the request's own fields. Bit 5: the body is a reply to the screen (low
// two bits 2, 4, 16) or its history record (3).

SEEDS person_search_requests_seeds()
{
    DATABASE database;
    fuzz::build_person_search_world(database);
    const auto request = [](uint8_t selector, const QVOS_MSG &body) {
        const auto length = static_cast<uint32_t>(body.get_length());
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(length & 0xFF)) +
               std::string(reinterpret_cast<const char *>(body.get_body()), length & 0xFF);
    };
    // A view: the code, then the record with its scout as a bare table index.
    const auto view = [](QVOS_MSG &body, uint32_t code, int32_t scout, int32_t first, int32_t last,
                         uint32_t columns, uint8_t descending) {
        body.write_unsigned_long(code);
        body.write_long(scout);
        body.write_char(0);
        body.write_long(first);
        body.write_long(last);
        body.write_unsigned_long(columns);
        body.write_unsigned_long(0);
        body.write_char(descending);
        body.write_char(1);
        body.write_char(255);
        body.write_char(255);
        body.write_long(-1);
    };
    using namespace person_search_codes;
    QVOS_MSG opening;
    view(opening, view_initial, -1, 0, 100, 0, 0);
    QVOS_MSG general;
    view(general, view_draft, -1, -3, 1000, columns_general | columns_physical, 1);
    QVOS_MSG scouting;
    view(scouting, view_scout_search, 1, 0, 40, columns_other, 0);
    QVOS_MSG attributes;
    view(attributes, view_shortlist, -1, 0, 40, columns_attributes | columns_filtered, 0);
    QVOS_MSG criteria;
    view(criteria, view_player_search, -1, 0, 40, columns_contract, 0);
    PERSON_SEARCH_CRITERIA().write(criteria);
    QVOS_MSG assign;
    view(assign, view_scout_search, 1, 0, 40, 0, 0);
    assign.write_char(3);
    assign.write_long(1);
    assign.write_char(0);
    assign.write_short(0);
    assign.write_long(-1);
    assign.write_short(-1);
    DATABASE::write_comp_reference(nullptr, assign, true);
    for (const uint8_t flag : {0, 1, 1})
        assign.write_char(flag);
    QVOS_MSG remove;
    view(remove, view_shortlist, -1, 0, 40, 0, 0);
    for (const int32_t field : {2, -1, 3})
        remove.write_long(field);
    QVOS_MSG clear;
    view(clear, view_shortlist, -1, 0, 40, 0, 0);
    clear.write_long(0);
    clear.write_long(-1);
    QVOS_MSG load;
    view(load, view_shortlist, -1, 0, 40, 0, 0);
    for (const int32_t field : {3, 2, 1, 99})
        load.write_long(field);
    QVOS_MSG save;
    view(save, view_shortlist, -1, 0, 40, 0, 0);
    save.write_char(0);
    const QVOS_MSG empty;
    // The replies: the searches with a scout's and two rows, the criteria, a saved list,
    // and the screen's history record.
    QVOS_MSG searches;
    searches.write_unsigned_long(view_shortlist);
    searches.write_char(0);
    searches.write_long(-1);
    searches.write_char(0);
    searches.write_long(1);
    searches.write_short(0);
    for (const int32_t none : {0, 0, 0})
        searches.write_long(none);
    searches.write_char(2);
    searches.write_char(0);
    searches.write_char(3);
    searches.write_long(1);
    searches.write_char(0);
    searches.write_short(-1);
    searches.write_long(-1);
    searches.write_short(-1);
    DATABASE::write_comp_reference(nullptr, searches, true);
    for (const uint8_t flag : {0, 0, 0})
        searches.write_char(flag);
    searches.write_long(-1);
    searches.write_char(0);
    searches.write_char(0);
    searches.write_long(2);
    QVOS_MSG record;
    view(record, 0, -1, 0, 40, 0, 0);
    searches.write_bytes(record.get_body() + 4, record.get_length() - 4);
    for (const int32_t person : {2, 3}) {
        searches.write_long(person);
        searches.write_char(0);
        searches.write_long(1000);
        searches.write_long(0);
        searches.write_char(2);
        searches.write_char(24);
    }
    searches.write_long(-1);
    searches.write_char(0);
    QVOS_MSG filter;
    PERSON_SEARCH_CRITERIA().write(filter);
    filter.write_short(-1);
    filter.write_char(0);
    filter.write_long(-1);
    QVOS_MSG list;
    list.write_long(1);
    list.write_long(5);
    QVOS_MSG history;
    view(history, view_shortlist, -1, 0, 40, 0, 0);
    history.write_int64(int64_t(search_options::defaults));
    // Selectors by code: 0 data, 1 criteria, 2 new criteria, 3 plain data, 4 next pick,
    // 5 pass, 6 picks to a human, 7 automatic, 8 assignment, 9 commit, 10 removal,
    // 11 loaded list, 12 saved list, 13 stored view.
    return {
        request(0, opening) + request(0, general) + request(13, general) + request(3, scouting) +
            request(0, attributes) + request(12, save) + request(9, opening),
        request(0, opening) + request(1, opening) + request(2, criteria) + request(8, assign) +
            request(0, scouting) + request(10, remove) + request(11, load) + request(10, clear),
        request(0, general) + request(7, general) + request(4, general) + request(7, general) +
            request(6, general) + request(5, empty) + request(0, general) + request(0x10, opening) + request(14, empty),
        request(0x20, searches) + request(0x21, filter) + request(0x22, list) + request(0x23, history),
    };
}

// ---- training_screen: a run of the training screen's requests, each a selector byte (low
// two bits the code: 1, 3, 4; bit 4 a remote connection, bit 5 an unknown window), a 16-bit
// length and the body: a data request, a save of the built-in schedules with the coach and
// a changed player, an export, and (code bits 3) a data reply to the screen. Bit 6 sends
// to the training debug screen's game side (codes 1, 3, 4, 5): a data request of every
// column, a commit, a discard and a run ahead. Bit 7 with code bits 3: a data reply to the
// debug screen.

SEEDS training_screen_seeds()
{
    DATABASE database;
    fuzz::build_training_world(database);
    TEAM *side = fuzz::add_training_players(database);
    PERSON *coach = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(1));
    // Messages, not local streams: references travel by value between machines.
    const auto request = [](uint8_t selector, const QVOS_MSG &body) {
        const auto length = static_cast<uint32_t>(body.get_length());
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(length >> 8)) +
               std::string(1, static_cast<char>(length & 0xFF)) +
               std::string(reinterpret_cast<const char *>(body.get_body()), length);
    };
    QVOS_MSG data;
    data.write_unsigned_long(0x6F766572u);
    DATABASE::write_team_reference(side, data, 0, false);
    for (const uint32_t code : {0x6E616D65u, 0x74797065u, 0x706F7369u, 0x74706F73u, 0x64657363u}) {
        data.write_unsigned_long(code);
        data.write_unsigned_long(0);
    }
    data.write_unsigned_long(0x6F76726Cu);
    data.write_unsigned_long(0x72617465u);
    data.write_unsigned_long(0);

    QVOS_MSG save;
    save.write_short(3);
    for (int32_t kind = 2; kind >= 0; --kind) {
        TRAINING_SCHEDULE schedule(kind);
        schedule.id = kind;
        schedule.pack(save);
    }
    TRAINING_COACH_LIST coaches;
    coaches.add_coach(coach);
    coaches.get(0)->schedules.add(-2);
    coaches.get(0)->schedules.add(1);
    coaches.pack(save);
    TRAINING_OPTIONS options;
    options.day_before_match = 1;
    options.pack(save);
    DATABASE::write_team_reference(side, save, 0, false);
    for (const uint32_t key : {1u, 0u, 2u})
        save.write_unsigned_long(key);
    save.write_short(1);
    database.write_person_reference(side->get_players().get(0).get(), save, 0);
    save.write_unsigned_long(uint32_t(-4));
    save.write_short(0x0102);

    // A data reply as the screen reads it: three pairs, the library, the built-in
    // schedules, the coach, the options, the defaults, the facilities and two rows.
    QVOS_MSG reply;
    for (const auto &[code, kind] : {std::pair{0x6E616D65u, 0u}, {0x74797065u, 0u}, {0x6F76726Cu, 0x72617465u}}) {
        reply.write_unsigned_long(code);
        reply.write_unsigned_long(kind);
    }
    reply.write_unsigned_long(0);
    reply.write_long(1);
    TRAINING_ACTIVITY().pack(reply);
    reply.write_short(3);
    for (int32_t kind = 2; kind >= 0; --kind) {
        TRAINING_SCHEDULE built_in(kind);
        built_in.id = kind;
        built_in.pack(reply);
    }
    coaches.pack(reply);
    options.pack(reply);
    for (const uint32_t key : {1u, 1u, 2u})
        reply.write_unsigned_long(key);
    reply.write_char(3);
    for (int32_t i = 0; i < 2; ++i) {
        database.write_person_reference(side->get_players().get(i).get(), reply, 0);
        reply.write_unsigned_long(uint32_t(-2 - i));
        reply.write_long(i + 2);
    }

    QVOS_MSG debug_data;
    debug_data.write_unsigned_long(0x6F766572u);
    DATABASE::write_team_reference(side, debug_data, 0, false);
    // type info name posi age form morl cond valu, an attribute and a category.
    for (const auto &[code, key] : {std::pair{0x74797065u, 0u}, {0x696E666Fu, 0u}, {0x6E616D65u, 0u},
                                    {0x706F7369u, 0u}, {0x61676520u, 0u}, {0x666F726Du, 0u}, {0x6D6F726Cu, 0u},
                                    {0x636F6E64u, 0u}, {0x76616C75u, 0u}, {0x61747472u, 35u}, {0x63617472u, 3u}}) {
        debug_data.write_unsigned_long(code);
        debug_data.write_unsigned_long(key);
    }
    debug_data.write_unsigned_long(0);
    // The debug screen's data reply to that request: the pairs, the library, the built-in
    // schedules, the coach and two rows.
    QVOS_MSG debug_reply_body;
    for (const auto &[code, key] : {std::pair{0x74797065u, 0u}, {0x696E666Fu, 0u}, {0x6E616D65u, 0u},
                                    {0x706F7369u, 0u}, {0x61676520u, 0u}, {0x666F726Du, 0u}, {0x6D6F726Cu, 0u},
                                    {0x636F6E64u, 0u}, {0x76616C75u, 0u}, {0x61747472u, 35u}, {0x63617472u, 3u}}) {
        debug_reply_body.write_unsigned_long(code);
        debug_reply_body.write_unsigned_long(key);
    }
    debug_reply_body.write_unsigned_long(0);
    debug_reply_body.write_long(1);
    TRAINING_ACTIVITY().pack(debug_reply_body);
    debug_reply_body.write_short(3);
    for (int32_t kind = 0; kind <= 2; ++kind) {
        TRAINING_SCHEDULE built_in(kind);
        built_in.id = kind;
        built_in.pack(debug_reply_body);
    }
    coaches.pack(debug_reply_body);
    for (int32_t i = 0; i < 2; ++i) {
        debug_reply_body.write_long(-2 - i);
        database.write_person_reference(side->get_players().get(i).get(), debug_reply_body, 0);
        for (const int32_t value : {1 + i, 24})
            debug_reply_body.write_long(value);
        RAW_STRING("7.1 6.8").pack(debug_reply_body);
        for (const int32_t value : {3, 95, 250000})
            debug_reply_body.write_long(value);
        debug_reply_body.write_char(12);
        debug_reply_body.write_char(uint8_t(i ? 0xFF : 1));
        debug_reply_body.write_long(40);
    }
    QVOS_MSG debug_close;
    debug_close.write_unsigned_long(0x6F766572u);
    DATABASE::write_team_reference(side, debug_close, 0, false);
    QVOS_MSG ahead;
    DATABASE::write_team_reference(side, ahead, 0, false);
    ahead.write_long(8);

    QVOS_MSG exported;
    TRAINING_SCHEDULE schedule(1);
    schedule.id = 7;
    schedule.display_name.assign_text("../Hills");
    schedule.pack(exported);
    database.clear_tables();
    return {
        request(0, data) + request(1, save) + request(0, data),
        request(2, exported) + request(0x12, exported) + request(0x21, save),
        request(3, reply) + request(0, data),
        request(0x40, debug_data) + request(0x41, debug_close) + request(0x40, debug_data) +
            request(0x42, debug_close) + request(0x43, ahead) + request(0x53, ahead),
        request(0x83, debug_reply_body) + request(0x83, debug_data),
    };
}

// ---- tactics_manager_file: a choice byte (1 the current version, 0 the older form), then
// the file after its header: no formations, formations with a human's record, the same in
// the older form, and cut inside a record.
SEEDS tactics_manager_file_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    CLUB *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    for (int32_t kind = 0; kind < 2; ++kind) {
        auto *team = new TEAM(kind, club, 0);
        team->set_unique_id(60 + kind);
        club->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
    }
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *human = enrol_new_human(registry);
    TEAM *first = dynamic_cast<TEAM *>(club->get_team(0));
    first->set_manager(human);
    human->set_club_team(first);
    const FOLDER folder(FOLDER::temporary_folder);
    TACTICS_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("tactics_man"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    const std::string empty = saved();
    const FOLDER templates(FOLDER::database_folder);
    std::error_code ignored;
    fs::create_directories(templates.get_path(), ignored);
    write_formation_templates(templates);
    manager.load_tactic("4-4-2_BW4");
    TACTICS formation(3);
    formation.update_positions();
    manager.add_human(human);
    if (TACTICS_INFO *set = manager.get_human_tactics_info(human, 0)) {
        set->tactic = formation;
        set->set_selected_player(0, human->get_index());
        set->roles.captain = 7;
    }
    const std::string whole = saved();
    return {std::string(1, char(1)) + empty, std::string(1, char(1)) + whole, std::string(1, char(0)) + whole,
            std::string(1, char(1)) + whole.substr(0, whole.size() - 5)};
}

// ---- availability_report: a squad availability report against three players, a nation
// and an injury: empty, filled with rules, an index naming no injury, and cut short.
SEEDS availability_report_seeds()
{
    DATABASE database;
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(create_person(person_kinds::actual_player));
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::injuries)->add_record(new INJURY);
    const auto person = [&](int32_t i) { return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(i)); };
    const auto bytes = [](const SQUAD_AVAILABILITY_REPORT &report) {
        BYTE_STREAM out;
        report.write(out);
        return std::string(out.bytes.begin(), out.bytes.end());
    };
    SQUAD_AVAILABILITY_REPORT empty;
    SQUAD_AVAILABILITY_REPORT full;
    full.first_eleven_count = 11;
    full.bench_count = 3;
    full.captain_slot = 2;
    full.default_captain = person(0);
    full.bench_size = 5;
    full.duty_players.add(person(1));
    full.duty_nations.add(dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0)));
    full.injured.add(person(2));
    full.injured_injuries.add(dynamic_cast<INJURY *>(database.get_table(table_ids::injuries)->get_record(0)));
    full.takers_not_in_eleven.add(person(0));
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    full.set_rules(&rules);
    SQUAD_SELECTION_PLAYER_VALUES totals;
    totals.add_value(1);
    full.rule_totals.copy(totals);
    const std::string whole = bytes(full);
    std::string unknown = bytes(empty);
    // The injured list's count and one index beyond the table, before the flag.
    unknown[unknown.size() - 3] = char(1);
    unknown.insert(unknown.size() - 2, std::string("\x09\x00", 2));
    return {bytes(empty), whole, unknown, whole.substr(0, whole.size() - 4)};
}

// ---- init_file: the start-of-game file, every keyword with good and bad values, comments,
// blanks, an end byte and a line too long.

SEEDS init_file_seeds()
{
    return {
        "# starting debts\n\"ARSE\"\n"
        "\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"18\" \"Bank\"\n"
        "  \t\"CLUB_DEBT\" \"250000\" \"United\" \"17\" \"Mr Smith\" # the chairman\r\n"
        "\"GROUND\" \"Rovers\" \"Old Park\" \"New Park\" \"1999\"\n",
        "\"CLUB_DEBT\" \"-5\" \"Rovers\" \"12\" \"Bank\"\n\"CLUB_DEBT\" \"99999999999\" \"Athletic\" \"5\" \"Bank\"\n"
        "\"GROUND\" \"Rovers\" \"Old Park\" \"New Park\" \"70000\"\nCLUB_DEBT 5 Rovers 12 Bank\n\"open\n",
        "\"ARSE\"\xFF\"CLUB_DEBT\" \"1\" \"Rovers\" \"12\" \"Bank\"\n",
        std::string(1200, 'x') + "\n\"GROUND\" \"Rovers\" \"Old Park\" \"Old Park\" \"2010\"",
    };
}

// ---- hall_of_fame: the built-in list as written, cut inside an entry, and a count
// beyond its entries.
SEEDS hall_of_fame_seeds(const std::string &run)
{
    const fs::path file = fs::path(run) / "root" / "a" / "b" / "data" / "hall_of_fame.dat";
    HALL_OF_FAME_MANAGER hall;
    hall.setup_default_entries();
    hall.save();
    const std::string whole = fuzz::read_file(file.string());
    std::string counted = whole.substr(0, 12) + std::string("\x00\x10\x00\x00", 4) + whole.substr(16, 200);
    return {whole, whole.substr(0, whole.size() / 2), counted, whole.substr(0, 16)};
}

// ---- send_news_requests: a run of the message screen's requests, each a selector byte
// (bit 0 another code, bit 4 an unknown window, bit 5 the screen's history record), a
// length byte and the body: the recipient as a person reference (32-bit index and kind
// byte), the subject and the body; a record holds the subject, the body and the recipient.

SEEDS send_news_requests_seeds()
{
    const auto request = [](uint8_t selector, int32_t person, const char *subject, const char *body) {
        BYTE_STREAM bytes;
        bytes.write_long(person);
        bytes.write_char(0);
        RAW_STRING(subject).pack(bytes);
        RAW_STRING(body).pack(bytes);
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto record = [](const char *subject, const char *body, int32_t person) {
        BYTE_STREAM bytes;
        RAW_STRING(subject).pack(bytes);
        RAW_STRING(body).pack(bytes);
        bytes.write_long(person);
        bytes.write_char(0);
        return std::string(1, '\x20') + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    return {
        request(0, 2, "Friendly?", "Shall we play in July?") + request(0, 2, "\x01Link\x02 <%person#1>", "{s}") +
            request(0, 1, "To myself", "x"),
        request(1, 1, "Other code", "x") + request(0x10, 1, "Unknown window", "x") + request(0, 0, "To the player", "x") +
            request(0, 77, "No such person", "x"),
        request(0, 2, "Twenty-six characters long", "x") + request(0, 2, "Twenty-five characters ok", "x"),
        record("Friendly?", "In July.", 2) + record("Twenty-six characters long", "x", 77) +
            std::string("\x20\x06\x00\x00\x00\x40\x00\x00", 8),
    };
}

// ---- quick_search: a run of the quick search's requests (selector bit 1 the people
// request, bit 2 another client) and of replies for the screen (bit 0; bit 1 the people
// reply), each with a length byte before its body.

SEEDS quick_search_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    // Clubs of the first nation, every club's name given.
    BYTE_STREAM clubs;
    RAW_STRING("::x").pack(clubs);
    clubs.write_long(-1);
    clubs.write_long(1);
    clubs.write_short(0);
    clubs.write_long(-1);
    // The people of no club, of two nations.
    BYTE_STREAM people;
    RAW_STRING("a:no club::").pack(people);
    RAW_STRING("").pack(people);
    people.write_long(1);
    people.write_long(-1);
    people.write_long(2);
    people.write_short(0);
    people.write_short(1);
    people.write_long(0);
    BYTE_STREAM huge;
    RAW_STRING("h").pack(huge);
    huge.write_long(10000000);
    BYTE_STREAM club_reply;
    club_reply.write_long(2);
    club_reply.write_long(10);
    club_reply.write_short(-1);
    club_reply.write_long(99);
    club_reply.write_short(0);
    club_reply.write_char(0);
    club_reply.write_char(0);
    BYTE_STREAM people_reply;
    people_reply.write_long(1);
    people_reply.write_long(0);
    people_reply.write_char(1);
    people_reply.write_long(20);
    people_reply.write_short(1);
    people_reply.write_char(0);
    return {
        item(0, clubs) + item(0, clubs) + item(2, people) + item(6, people) + item(0, huge),
        item(1, club_reply) + item(3, people_reply) + item(3, huge),
    };
}

// ---- club_list: a run of the club list's requests and of replies for the screen
// (selector bit 0, the screen's category in bits 4-7), each with a length byte before its
// body.

SEEDS club_list_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM request;
    request.write_long(3);
    NATION_FILTER().pack(request);
    request.write_short(0);
    request.write_char(0xFF);
    BYTE_STREAM majors;
    majors.write_long(2);
    NATION_FILTER().pack(majors);
    majors.write_short(-1);
    majors.write_char(0);
    BYTE_STREAM reply;
    reply.write_long(0);
    reply.write_short(-1);
    return {
        item(0, request) + item(0, majors),
        item(1, reply) + item(0x31, reply),
    };
}

// ---- match_day_screens: a run of replies for the match day's screens and panels, each a
// selector byte (the reader in the low three bits: 0 reply 3, 1 reply 4, 2 reply 22 with
// the rows asked for from the high four bits, 3 reply 26, 4 reply 27, 5 reply 2), a length
// byte and the body. A competition or nation reference is its 16-bit index, -1 for none.

SEEDS match_day_screens_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM day;
    day.write_short(2);
    day.write_short(1);
    day.write_char(9);
    day.write_short(0);
    day.write_char(255);
    BYTE_STREAM shown;
    shown.write_short(0);
    shown.write_char(1);
    BYTE_STREAM none;
    none.write_short(-1);
    BYTE_STREAM scores;
    QV_DATE().pack(scores);
    scores.write_char(1);
    scores.write_short(0);
    scores.write_char(9);
    scores.write_short(1);
    scores.write_char(9);
    scores.write_short(-1);
    scores.write_short(0);
    for (const int16_t row : {0, 3, 6, 40}) {
        scores.write_short(row);
        scores.write_char(2);
    }
    scores.write_short(-1);
    scores.write_short(12);
    BYTE_STREAM incidents;
    QV_DATE().pack(incidents);
    incidents.write_char(0);
    incidents.write_short(1);
    incidents.write_short(1);
    incidents.write_char(1);
    incidents.write_char(0);
    incidents.write_char(0);
    incidents.write_short(-1);
    incidents.write_short(2);
    BYTE_STREAM coefficients;
    coefficients.write_short(2002);
    coefficients.write_short(2);
    for (int16_t nation = 0; nation < 2; ++nation) {
        coefficients.write_short(nation);
        coefficients.write_float(40.5f - nation);
        coefficients.write_char(4);
        coefficients.write_char(3);
        coefficients.write_char(1);
    }
    BYTE_STREAM stage;
    stage.write_char(0);
    stage.write_char(0);
    BYTE_STREAM results;
    results.write_long(4);
    results.write_char(0xFF);
    return {
        item(0, day) + item(1, shown) + item(1, shown) + item(1, none),
        item(3, stage) + item(4, results) + item(3, stage) + item(4, results),
        item(0x02, scores) + item(0x12, incidents) + item(0x02, scores),
        item(5, coefficients) + item(5, coefficients) + item(0, none),
    };
}

// ---- world_ranking: a run of the ranking's replies for the screen (selector bit 0) and
// of its requests, each with a length byte before its body.

SEEDS world_ranking_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM reply;
    reply.write_char(0);
    reply.write_short(1);
    reply.write_short(500);
    reply.write_char(1);
    reply.write_char(0);
    reply.write_short(2);
    reply.write_short(500);
    BYTE_STREAM cut;
    cut.write_char(0);
    cut.write_short(1);
    return {item(0, BYTE_STREAM()) + item(1, reply) + item(1, cut)};
}

// ---- chat_requests: a run of the chat screen's requests, each a selector byte (the low two
// bits the code: refresh, line, closing, another; bit 4 an unknown window), a length byte
// and the body: a person reference (32-bit index and kind byte), then the refresh's flag
// byte or the line's text.

SEEDS chat_requests_seeds()
{
    const auto request = [](uint8_t selector, int32_t person, const char *text, uint8_t flag) {
        BYTE_STREAM bytes;
        bytes.write_long(person);
        bytes.write_char(0);
        if (text)
            RAW_STRING(text).pack(bytes);
        else
            bytes.write_char(flag);
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    return {
        request(0, 0, nullptr, 0) + request(1, 0, "Morning all", 0) + request(2, 0, nullptr, 0),
        request(0, 0, nullptr, 1) + request(1, 1, "\x01Link\x02 not mine", 0) + request(0x11, 0, "Unknown", 0) +
            request(3, 0, nullptr, 0) + request(1, 0, "", 0),
    };
}

// ---- friendly_requests: a run of the friendly screens' requests, each a selector byte (bit
// 0 the date screen, bits 4-5 the code), a length byte and the body: a team by value
// (index, unique id, kind, human byte, attached byte), then the form's fields or the date
// screen's offsets.

SEEDS friendly_requests_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto team = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        if (index == -1)
            return;
        bytes.write_long(100 + index);
        bytes.write_char(0);
        bytes.write_char(0xFF);
        bytes.write_char(0);
    };
    const auto form = [&](uint8_t kind, int16_t day, const char *name, int32_t opponents, uint8_t confirm,
                          uint8_t commit) {
        BYTE_STREAM bytes;
        team(bytes, 0);
        QV_SHORT_DATE().pack(bytes);
        bytes.write_char(kind);
        if (kind == 255)
            return item(0, bytes);
        bytes.write_char(1);
        bytes.write_short(static_cast<int16_t>(3));
        QV_SHORT_DATE(day, 1900).pack(bytes);
        RAW_STRING(name).pack(bytes);
        bytes.write_short(static_cast<int16_t>(-1));
        bytes.write_char(static_cast<uint8_t>(opponents));
        for (int32_t i = 0; i < opponents; ++i)
            team(bytes, i % 2 ? -1 : 1);
        bytes.write_char(255);
        bytes.write_char(0);
        bytes.write_char(confirm);
        bytes.write_char(commit);
        return item(0, bytes);
    };
    const auto days = [&](int32_t first, int32_t last, bool toggle) {
        BYTE_STREAM bytes;
        team(bytes, 0);
        bytes.write_long(first);
        if (!toggle)
            bytes.write_long(last);
        return item(toggle ? 0x21 : 0x11, bytes);
    };
    BYTE_STREAM own;
    team(own, 0);
    return {
        form(255, 0, "", 0, 0, 0) + form(0, 5, "", 1, 1, 0) + form(0, 5, "", 1, 0, 1),
        form(1, 3, "", 0, 0, 0) + form(1, 6, "", 2, 0, 0) + days(0, 20, false) + days(7, 0, true) + item(0x01, own) +
            item(0x10, own),
        form(2, 9, "\x01p=1\x02Cup\x01", 3, 1, 0) + days(-5, 400, false),
    };
}

// ---- friendly_replies: a run of the friendly screens' replies, each a selector byte (0 the
// form's state, 1 the fixtures, 2 the day states), a length byte and the body. Teams go by
// value (index, unique id, kind, human byte, attached byte), as a message carries them.

SEEDS friendly_replies_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto team = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        if (index != -1) {
            bytes.write_long(100 + index);
            bytes.write_char(0);
            bytes.write_char(0xFF);
            bytes.write_char(0);
        }
    };
    const auto state = [&](uint8_t kind, uint8_t slots, uint8_t outcome) {
        BYTE_STREAM bytes;
        bytes.write_char(kind);
        bytes.write_char(1);
        bytes.write_short(static_cast<int16_t>(3));
        for (int32_t i = 0; i < 28; ++i)
            bytes.write_char(i % 2);
        RAW_STRING("Cup").pack(bytes);
        bytes.write_short(static_cast<int16_t>(-1));
        bytes.write_char(slots);
        bytes.write_char(1);
        QV_SHORT_DATE(5, 1900).pack(bytes);
        bytes.write_char(slots);
        for (uint8_t i = 0; i < slots; ++i)
            team(bytes, i % 2 ? -1 : 1);
        bytes.write_short(static_cast<int16_t>(2));
        team(bytes, 1);
        team(bytes, 0);
        bytes.write_short(static_cast<int16_t>(1));
        bytes.write_short(static_cast<int16_t>(0));
        bytes.write_char(outcome);
        if (outcome == 6)
            team(bytes, 1);
        return item(0, bytes);
    };
    BYTE_STREAM days;
    days.write_long(0);
    days.write_long(9);
    for (int32_t i = 0; i < 10; ++i)
        days.write_char(static_cast<uint8_t>(i % 3));
    BYTE_STREAM backwards;
    backwards.write_long(9);
    backwards.write_long(2);
    BYTE_STREAM fixtures;
    team(fixtures, 0);
    fixtures.write_short(static_cast<int16_t>(1900));
    return {
        state(0, 1, 0) + state(2, 3, 6) + state(1, 2, 7) + item(2, days) + item(2, backwards),
        item(1, fixtures) + state(3, 3, 8) + item(2, days),
    };
}

// ---- friendly_instructions: a run of the instruction screen's requests (selector bit 0
// clear, bits 4-5 the code) and states to build it from (bit 0 set), each a selector byte,
// a length byte and the body: a count byte, then per player a person reference (32-bit
// index, kind byte), an instruction byte and a team by value, then the notice's serial id.

SEEDS friendly_instructions_seeds()
{
    const auto item = [](uint8_t selector, int32_t players, uint8_t instruction, int32_t news) {
        BYTE_STREAM bytes;
        bytes.write_char(static_cast<uint8_t>(players));
        for (int32_t i = 0; i < players; ++i) {
            bytes.write_long(i);
            bytes.write_char(0);
            bytes.write_char(instruction);
            bytes.write_long(0);
            bytes.write_long(100);
            bytes.write_char(0);
            bytes.write_char(0xFF);
            bytes.write_char(0);
        }
        bytes.write_long(news);
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    return {
        item(0x10, 2, 1, 5) + item(0x20, 2, 3, 5) + item(0x01, 2, 2, 5),
        item(0x20, 0, 1, 7) + item(0x01, 3, 9, -1) + item(0x00, 1, 1, 5),
    };
}

// ---- chat_replies: a selector byte (bit 0 the managers list), then the reply's body: the
// clear flag byte, then lines (a more byte, a text, a person reference) until a zero more
// byte, or managers (a person reference, then two team references) until a null person.

SEEDS chat_replies_seeds()
{
    BYTE_STREAM lines;
    lines.write_char(1);
    for (int32_t i = 0; i < 3; ++i) {
        lines.write_char(1);
        RAW_STRING(i == 1 ? "" : "Hello").pack(lines);
        lines.write_long(i == 2 ? -1 : 0);
        lines.write_char(0);
    }
    lines.write_char(0);
    BYTE_STREAM managers;
    managers.write_char(1);
    for (int32_t i = 0; i < 2; ++i) {
        managers.write_long(1 - i);
        managers.write_char(0);
        managers.write_long(-1);
        managers.write_long(-1);
    }
    managers.write_long(-1);
    managers.write_char(0);
    return {
        std::string(1, '\0') + std::string(lines.bytes.begin(), lines.bytes.end()),
        std::string(1, '\1') + std::string(managers.bytes.begin(), managers.bytes.end()),
    };
}

// ---- select_team: a run of the team choice's list requests (a nation reference, 16-bit,
// and a competition reference as messages carry it) and of reply chunks for the screen
// (selector bit 0; bit 1 the first chunk), each with a length byte before its body.

SEEDS select_team_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM none_asked;
    none_asked.write_short(-1);
    none_asked.write_short(-1);
    BYTE_STREAM first_nation;
    first_nation.write_short(0);
    first_nation.write_short(-1);
    BYTE_STREAM chunk;
    for (int16_t nation : {0, 1, 2, -1})
        chunk.write_short(nation);
    chunk.write_short(-1); // no competitions
    chunk.write_short(-1); // no teams
    chunk.write_short(0);
    chunk.write_short(-1);
    BYTE_STREAM cut;
    cut.write_short(0);
    return {
        item(0, none_asked) + item(0, first_nation) + item(0x10, first_nation),
        item(3, chunk) + item(1, chunk) + item(3, cut),
    };
}

// ---- add_manager_requests: a run of the add-manager and game status requests and replies,
// each a selector byte (bits 0-1 the kind, bits 4-5 the code), a length byte and the body.

SEEDS add_manager_requests_seeds()
{
    const auto item = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM details;
    for (const char *text : {"\x01" "p=1\x02" "Ann\x01", "Lee", "pw", "pw"})
        RAW_STRING(text).pack(details);
    details.write_char(1);
    details.write_long(-1);
    details.write_short(0);
    details.write_short(365);
    details.write_short(2001);
    details.write_long(-2);
    BYTE_STREAM refresh;
    refresh.write_char(0);
    refresh.write_char(1);
    refresh.bytes.insert(refresh.bytes.end(), details.bytes.begin(), details.bytes.end());
    BYTE_STREAM team_list;
    team_list.write_long(0);
    team_list.write_char(0);
    team_list.write_char(0);
    team_list.write_long(10);
    team_list.write_char(1);
    team_list.write_long(-1);
    team_list.write_long(-1);
    team_list.write_char(0);
    BYTE_STREAM status;
    status.write_long(-1);
    status.write_char(0);
    status.write_long(-1);
    status.write_char(0);
    for (int32_t value : {100, 5000})
        status.write_long(value);
    status.write_short(0);
    status.write_short(1900);
    RAW_STRING("save").pack(status);
    status.write_long(200);
    return {
        item(0x00, refresh) + item(0x20, details) + item(0x10, BYTE_STREAM()) + item(0x00, refresh),
        item(0x01, team_list) + item(0x11, details) + item(0x21, BYTE_STREAM()) + item(0x31, BYTE_STREAM()),
        item(0x02, BYTE_STREAM()) + item(0x03, status),
    };
}

// ---- client_human, club_summaries, key_staff, recent_item: the client records as the
// game's writers make them over the small client-records world.

std::string body_string(const MESSAGE &message, int32_t cut = 0)
{
    return std::string(reinterpret_cast<const char *>(message.get_body()),
                       static_cast<size_t>(message.get_length() - cut));
}

SEEDS client_human_seeds()
{
    DATABASE database;
    const fuzz::CLIENT_RECORDS_WORLD world = fuzz::build_client_records_world(database);
    QVOS_MSG both, one, cut;
    write_client_human(both, world.human);
    write_client_human(both, world.human);
    world.national->get_owner()->remove_person(world.human, job_codes::manager, world.national, true);
    write_client_human(one, world.human);
    write_client_human(cut, world.human);
    QVOS_MSG nobody;
    write_client_human(nobody, nullptr);
    return {body_string(both), body_string(one), body_string(cut, 3), body_string(nobody)};
}

// ---- help_page: pages as the help folder holds them: the authored game status page's
// tags, a law's sections with pictures, and an unfinished tag.
SEEDS help_page_seeds()
{
    return {"{title: Game Status}\n{button: Help}\n{category: Screens}\n{section:Playing on}\nThis screen shows the "
            "state of the game.\n\nThe bars stay on every screen.\n",
            "{title: Offside}\n{section:Law 11}\n{Pic: diagram1}\nA player is\n   in an offside position\n\nif the "
            "ball ...\n\n{cat: Help}\n{section: Restarts}\n{pic: ../outside}\nA free kick.",
            "{title: Unended"};
}

// ---- server_message: a run of server messages to a game screen, each a selector byte
// (its low four bits the code, -997 + the bits), a length byte and the body, written by
// the game's writers over the small client-records world.

SEEDS server_message_seeds()
{
    DATABASE database;
    const fuzz::CLIENT_RECORDS_WORLD world = fuzz::build_client_records_world(database);
    const auto message = [](int32_t code, const MESSAGE &body) {
        return std::string(1, static_cast<char>(code + 997)) + std::string(1, static_cast<char>(body.get_length())) +
               body_string(body);
    };
    // The client state: reset byte, own manager, flags, running, ready, countdown, choice,
    // sheet hold, then the managers' records and changed bytes, a none reference last.
    const auto client_state = [&](uint8_t choice) {
        QVOS_MSG body;
        body.write_char(1);
        database.write_person_reference(world.human, body, 0);
        body.write_char(0);
        body.write_char(0);
        body.write_char(0);
        body.write_char(static_cast<uint8_t>(-1));
        body.write_char(choice);
        body.write_char(0);
        if (choice != 0) {
            DATABASE::write_team_reference(world.first, body, 0, false);
            body.write_long(1);
        }
        write_client_human(body, world.human);
        body.write_char(1);
        write_client_human(body, nullptr);
        return message(-995, body);
    };
    QVOS_MSG game_state;
    game_state.write_char(0);
    game_state.write_char(0);
    game_state.write_short(1);
    game_state.write_short(0);
    QV_DATE today;
    today.set_date_and_time(1830, 14, 7, 2002, 1);
    today.pack(game_state);
    // The competition data: a group's kind, each competition with its menu byte and its
    // children, a none reference closing the group, the byte -1 last.
    QVOS_MSG comps;
    COMP *first = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    COMP *second = dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(1));
    comps.write_char(9);
    DATABASE::write_comp_reference(first, comps, true);
    comps.write_char(1);
    comps.write_char(1);
    DATABASE::write_comp_reference(second, comps, true);
    DATABASE::write_comp_reference(nullptr, comps, true);
    comps.write_char(5);
    DATABASE::write_comp_reference(second, comps, true);
    comps.write_char(0);
    comps.write_char(0);
    DATABASE::write_comp_reference(nullptr, comps, true);
    comps.write_char(0xFF);
    QVOS_MSG progress;
    progress.write_char(8);
    RAW_STRING("Playing Matches").pack(progress);
    progress.write_long(3);
    progress.write_long(10);
    progress.write_char(1);
    QVOS_MSG news;
    database.write_person_reference(world.human, news, 0);
    news.write_short(2);
    news.write_short(-1);
    QVOS_MSG goto_screen;
    goto_screen.write_long(25);
    PROPERTY_LIST arguments;
    arguments.set_value(0x696E666Fu, TYPED_VALUE::construct_long(1));
    arguments.pack(goto_screen);
    QVOS_MSG state;
    state.write_long(-7);
    // The holiday reply: the manager, his team, his options, today, and his team's next
    // fixture day after a byte saying there is one.
    QVOS_MSG holiday;
    database.write_person_reference(world.human, holiday, 0);
    DATABASE::write_team_reference(world.first, holiday, 0, false);
    holiday.write_short(0x0208);
    QV_SHORT_DATE(14, 7, 2002, 0).pack(holiday);
    holiday.write_char(1);
    QV_SHORT_DATE(21, 7, 2002, 0).pack(holiday);
    // The manager's recent people and teams: the kind, the count and each table index,
    // oldest first, as the recent-items manager writes them.
    const auto recent = [&](uint8_t kind, std::initializer_list<int32_t> indices) {
        QVOS_MSG body;
        body.write_char(kind);
        body.write_short(static_cast<int16_t>(indices.size()));
        for (const int32_t index : indices)
            body.write_long(index);
        return message(-982, body);
    };
    const QVOS_MSG none;
    const std::string client = client_state(0);
    return {
        client + message(-983, holiday) + client_state(9) + message(-983, holiday).substr(0, 7),
        client + recent(0, {world.human->get_index(), world.coach->get_index(), -1}) +
            recent(1, {world.first->get_index(), world.reserves->get_index()}) + recent(1, {world.first->get_index()}).substr(0, 9),
        message(-996, comps) + client + message(-994, game_state) + message(-992, progress),
        client + message(-993, news) + message(-987, state) + message(-991, none) + message(-990, none),
        client_state(4) + message(-989, goto_screen) + message(-997, none) + message(-986, none),
        message(-996, comps).substr(0, 9) + client.substr(0, 12),
    };
}

SEEDS club_summaries_seeds()
{
    DATABASE database;
    const fuzz::CLIENT_RECORDS_WORLD world = fuzz::build_client_records_world(database);
    const auto with_choice = [](uint8_t choice, const MESSAGE &message) {
        return std::string(1, static_cast<char>(choice)) + body_string(message);
    };
    CLUB_FINANCE_SUMMARY books;
    books.loan_count = 2;
    books.loans[0].club = world.club;
    books.loans[0].amount = 50000;
    books.income[3][1] = 1200;
    books.sponsor_value = 90000;
    QVOS_MSG books_out;
    books.pack(books_out);
    CLUB_STATUS_SUMMARY status;
    status.fill(world.first);
    status.expansion_planned = 1;
    status.expansion.club = world.club;
    status.expansion.stadium = world.ground;
    QVOS_MSG status_out;
    status.pack(status_out);
    CLUB_WAGE_SUMMARY wages;
    wages.rows[1] = {2, 3000, 0, 1000, 2000, 2500};
    wages.rows[6] = {1, 0, 0, 0, 0, 400};
    QVOS_MSG wages_out;
    wages.pack(wages_out);
    FINANCES_PANEL_INFO own;
    own.set_team(world.first, true);
    QVOS_MSG own_out;
    own.pack(own_out);
    FINANCES_PANEL_INFO national;
    national.set_team(world.national, false);
    QVOS_MSG national_out;
    national.pack(national_out);
    return {with_choice(0, books_out), with_choice(1, status_out), with_choice(2, wages_out),
            with_choice(0, books_out).substr(0, 200), with_choice(3, own_out), with_choice(3, national_out)};
}

SEEDS key_staff_seeds()
{
    DATABASE database;
    const fuzz::CLIENT_RECORDS_WORLD world = fuzz::build_client_records_world(database);
    KEY_STAFF_LIST list;
    list.fill(world.first);
    QVOS_MSG full;
    list.pack(full);
    KEY_STAFF_LIST empty;
    QVOS_MSG none;
    empty.pack(none);
    return {body_string(full), body_string(none), body_string(full, 4)};
}

SEEDS recent_item_seeds()
{
    QVOS_MSG items;
    RECENT_ITEM(recent_item_types::person, 3).pack(items);
    RECENT_ITEM(recent_item_types::team, 0x7FFFFFFF).pack(items);
    QVOS_MSG one;
    RECENT_ITEM(recent_item_types::team, -1).pack(one);
    return {body_string(items), body_string(one, 2)};
}

// ---- client_fixture: a choice byte (even a fixture, odd a season list), then the stream
// as the game's writer makes it for two club sides of a small world: a fixture, a result
// with its aggregate and details, one with a side left out, a line-up and a scout report
// with squad rules laid out by hand, a cut stream, and a season list of none.

SEEDS client_fixture_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *sides[2] = {nullptr, nullptr};
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        sides[i] = new TEAM(TEAM_BASE::first_team, club, 1);
        sides[i]->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(sides[i]);
        club->get_teams().add(sides[i]);
    }
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(create_person(person_kinds::actual_player));
    const auto with_choice = [](uint8_t choice, const BYTE_STREAM &out) {
        return std::string(1, static_cast<char>(choice)) + std::string(out.bytes.begin(), out.bytes.end());
    };
    namespace bits = client_fixture_flags;
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.date.set_date_and_time(1500, 3, 2, 2002, 0);
    fixture.home_carried = 1;
    fixture.away_carried = 0;
    fixture.match_rules = 0x43;
    RESULT result;
    result.init_from_fixture(fixture);
    result.home.goals = 2;
    result.away.goals = 1;
    result.decide_outcome();

    BYTE_STREAM plain;
    write_client_fixture(plain, nullptr, fixture, bits::date | bits::home_team | bits::away_team, nullptr);
    BYTE_STREAM played;
    write_client_fixture(played, nullptr, result, 0x7D00 | bits::played | bits::home_team | bits::away_team, nullptr);
    BYTE_STREAM one_side;
    write_client_fixture(one_side, nullptr, fixture, bits::date | bits::positions, sides[0]);
    // Flags, then the scout report before the rules; then a line-up of one starter who
    // scored and came off, and a substitute, and an empty away side.
    BYTE_STREAM by_hand;
    by_hand.write_unsigned_long(bits::scouting | bits::squad_rules | bits::line_ups | bits::planned_friendly);
    RAW_STRING("Summer Cup").pack(by_hand);
    SCOUTED_CLUB_TAG report;
    report.pack(by_hand);
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    rules.save(by_hand);
    by_hand.write_char(1);
    by_hand.write_char(2);
    for (int32_t person = 0; person < 2; ++person) {
        by_hand.write_long(person);
        by_hand.write_char(0);
    }
    by_hand.write_char(2);
    by_hand.write_char(7);
    by_hand.write_char(6);
    // The scorers, their goal counts and those taken off, one each.
    for (int32_t list = 0; list < 3; ++list) {
        by_hand.write_char(1);
        if (list == 1) {
            by_hand.write_char(2);
        } else {
            by_hand.write_long(0);
            by_hand.write_char(0);
        }
    }
    by_hand.write_char(255);
    for (int32_t list = 0; list < 5; ++list)
        by_hand.write_char(0);
    by_hand.write_long(12000);
    BYTE_STREAM season;
    write_team_fixtures(season, sides[0], nullptr, 2002);
    const std::string whole = with_choice(0, played);
    return {with_choice(0, plain), whole,      with_choice(0, one_side), with_choice(0, by_hand),
            whole.substr(0, whole.size() / 2), with_choice(1, season)};
}

// ---- news_screens: the first byte's top two bits pick the reader. 00: a run of inbox
// requests, each a selector byte (bits 0-2 the code, bit 4 an unknown window), a length
// byte and the body: the person (32-bit index and kind byte; 0 the window's human, 1 the
// other) and the code's values. 01: a reply, bit 0 the filter reply; a news reply is the
// oldest and newest ids, then per entry its id, a 16-bit type (-1 no data) and the item
// (kind 17: the common fields, a byte and a 32-bit value), ended by -1; a filter reply is
// the count, the index in force and each filter.
// 10: a run of answer screen requests (selector bits 0-1 the screen, bit 2 the
// confirmation, bit 4 an unknown window); 11: an answer screen's reply (bits 0-1 the
// screen) or, with bit 2, its history record.

SEEDS news_screens_seeds()
{
    const auto framed = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto request = [&](uint8_t selector, int32_t person, std::initializer_list<int32_t> values, int32_t byte) {
        BYTE_STREAM bytes;
        bytes.write_long(person);
        bytes.write_char(0);
        for (const int32_t value : values)
            bytes.write_long(value);
        if (byte >= 0)
            bytes.write_char(static_cast<uint8_t>(byte));
        return framed(selector, bytes);
    };
    const std::string run = std::string(1, '\0') + request(2, 0, {}, -1) + request(1, 0, {-1}, -1) +
                            request(3, 0, {10}, 1) + request(4, 0, {6}, -1) + request(1, 0, {12}, -1) +
                            request(6, 0, {12}, 1) + request(5, 0, {77}, -1) + request(1, 0, {-1}, -1);
    const std::string strangers = std::string(1, '\0') + request(2, 1, {}, -1) + request(3, 1, {10}, 1) +
                                  request(4, 1, {3}, -1) + request(0x13, 0, {11}, 1) + request(0x14, 0, {2}, -1) +
                                  request(7, 0, {}, -1) + request(3, 5, {10}, 1);
    const auto news = [](int32_t oldest, std::initializer_list<std::pair<int32_t, bool>> entries) {
        BYTE_STREAM bytes;
        bytes.write_long(oldest);
        bytes.write_long(entries.size() ? (entries.end() - 1)->first : -1);
        for (const auto &[id, with_data] : entries) {
            bytes.write_long(id);
            if (!with_data) {
                bytes.write_short(-1);
                continue;
            }
            fuzz::NEWS_FILE_KIND item;
            item.set_serial_id(id);
            item.amount = id * 3;
            bytes.write_short(static_cast<int16_t>(fuzz::NEWS_FILE_KIND::kind));
            item.write(bytes);
        }
        bytes.write_long(-1);
        return std::string(1, '\x40') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    QVOS_MSG filters;
    {
        HUMAN_NON_PLAYER human;
        NEWS_SCREEN::write_filter_reply(filters, human);
    }
    const std::string filter_reply =
        std::string(1, '\x41') + std::string(reinterpret_cast<const char *>(filters.get_body()), size_t(filters.get_length()));
    // The answer screens' requests (10) and replies (11): persons by index and kind byte,
    // teams by mode byte 0 and index.
    const auto person_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        bytes.write_char(0);
    };
    const auto team_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_char(0);
        bytes.write_long(index);
    };
    const auto media = [&](uint8_t selector, uint8_t confirmed, uint32_t answer, int32_t news_id) {
        BYTE_STREAM bytes;
        bytes.write_char(confirmed);
        team_of(bytes, -1);
        team_of(bytes, 0);
        person_of(bytes, 0);
        person_of(bytes, -1);
        bytes.write_unsigned_long(answer);
        bytes.write_long(news_id);
        bytes.write_unsigned_short(405);
        return framed(selector, bytes);
    };
    const auto talks = [&](uint8_t selector, uint32_t chosen, int32_t news_id, bool conflict) {
        BYTE_STREAM bytes;
        bytes.write_char(0);
        person_of(bytes, 0);
        team_of(bytes, 0);
        if (conflict)
            bytes.write_unsigned_short(static_cast<uint16_t>(chosen));
        else
            bytes.write_unsigned_long(chosen);
        bytes.write_int64(0x40000000);
        bytes.write_long(news_id);
        if (conflict) {
            bytes.write_char(3);
            bytes.write_unsigned_short(128);
        }
        return framed(selector, bytes);
    };
    const std::string answers = std::string(1, '\x80') + media(0, 0, 0x20, 13) + media(4, 0, 0x20, 13) +
                                media(0, 1, 0x20, 13) + media(4, 0, 0x40, 13) + media(0x14, 0, 0x2, 13) +
                                talks(1, 0, 0, false) + talks(5, 0x1, 10, false) + talks(2, 1, 13, true) +
                                talks(6, 0x10, 11, true) + media(3, 0, 0, 99);
    const auto talks_reply = [&](uint8_t selector, bool conflict) {
        BYTE_STREAM bytes;
        person_of(bytes, -1);
        team_of(bytes, 0);
        bytes.write_char(5);
        if (conflict) {
            bytes.write_unsigned_short(0x70);
            bytes.write_unsigned_short(1);
        } else {
            bytes.write_unsigned_long(0xFD);
            bytes.write_unsigned_long(0);
        }
        bytes.write_int64(0x40000001);
        person_of(bytes, -1);
        if (conflict)
            bytes.write_unsigned_short(0x10);
        else
            bytes.write_unsigned_long(0x4);
        bytes.write_long(12);
        if (conflict) {
            bytes.write_char(3);
            bytes.write_unsigned_short(256);
        }
        return std::string(1, static_cast<char>(selector)) + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM media_record;
    team_of(media_record, -1);
    team_of(media_record, 0);
    person_of(media_record, 0);
    person_of(media_record, -1);
    media_record.write_unsigned_long(0x3E);
    media_record.write_long(13);
    media_record.write_unsigned_short(405);
    return {
        run,
        strangers,
        news(10, {{10, false}, {12, true}, {15, false}, {18, true}}),
        news(15, {{15, true}, {16, true}}),
        news(-1, {}),
        filter_reply,
        filter_reply.substr(0, filter_reply.size() / 2),
        answers,
        std::string(1, '\xC0'),
        talks_reply(0xC1, false),
        talks_reply(0xC2, true),
        talks_reply(0xC5, false),
        talks_reply(0xC6, true),
        std::string(1, '\xC4') + std::string(media_record.bytes.begin(), media_record.bytes.end()),
    };
}

// ---- transfer_news_screens: the first byte's low three bits pick the reader. 0: a run of
// speculation screen requests, each a selector byte (bit 2 the answer, bit 4 an unknown
// window), a length byte and the body: the answered flag, the person (32-bit index and kind
// byte; player 0 item 20's, player 1 item 21's), the team (by value; 0 his, 1 the other), the answer, the other team, the news id (20 and 21 his items) and the
// direction. 1: a reply (bit 4 the answer recorded) or, with bit 3, a history record.

SEEDS transfer_news_screens_seeds()
{
    const auto person_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        bytes.write_char(0);
    };
    // A message names a team by value: index, unique id (100 on), kind, no human flag, no
    // owner.
    const auto team_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        if (index == -1)
            return;
        bytes.write_long(100 + index);
        bytes.write_char(0);
        bytes.write_char(0xFF);
        bytes.write_char(0);
    };
    const auto ask = [&](uint8_t selector, uint8_t answered, int32_t person, int32_t team, uint32_t answer,
                         int32_t other, int32_t news_id, uint8_t direction) {
        BYTE_STREAM bytes;
        bytes.write_char(answered);
        person_of(bytes, person);
        team_of(bytes, team);
        bytes.write_unsigned_long(answer);
        team_of(bytes, other);
        bytes.write_long(news_id);
        bytes.write_char(direction);
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const std::string answers = std::string(1, '\0') + ask(0, 0, 0, 0, 0, 1, 20, 1) + ask(0, 0, 0, 0, 0x20, 1, 20, 1) +
                                ask(0, 0, 0, 0, 0x2, -1, 20, 2) + ask(4, 0, 0, 0, 0x2, 1, 20, 1) +
                                ask(0, 1, 0, 0, 0x2, 1, 20, 1) + ask(4, 0, 0, 0, 0x2, 1, 20, 1) +
                                ask(0, 0, 1, 0, 0, 1, 21, 2) + ask(4, 0, 1, 0, 0x100, 1, 21, 2);
    const std::string strangers = std::string(1, '\0') + ask(0x10, 0, 0, 0, 0, 1, 20, 1) +
                                  ask(0, 0, 0, 1, 0, 0, 20, 1) + ask(0, 0, 0, 0, 0, 1, 99, 1) +
                                  ask(4, 0, 0, 0, 0x3, 1, 21, 2) + ask(0x14, 0, 0, 0, 0x1, 1, 20, 1);
    const auto reply = [&](uint8_t selector, bool history) {
        BYTE_STREAM bytes;
        person_of(bytes, -1);
        if (history)
            person_of(bytes, -1);
        team_of(bytes, 0);
        bytes.write_long(17);
        bytes.write_unsigned_long(0x1FF);
        bytes.write_unsigned_long(0x4);
        if (!history)
            person_of(bytes, -1);
        team_of(bytes, 1);
        bytes.write_long(20);
        bytes.write_char(1);
        return std::string(1, static_cast<char>(selector)) + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    return {answers, strangers, reply(1, false), reply(9, true), std::string(1, '\x11'), std::string(1, '\x01')};
}

// ---- transfer_news_screens, the confirmation screen's readers. 4: a run of requests
// (selector byte: low two bits the code, 1, 3, 4 or 7; bit 2 code 0; bit 4 an unknown
// window; length byte; body: the answered flag, the team (by value, 0 his), the person
// (32-bit index and kind byte), the offer number, its serial (offer 0 serial 1, offer 1
// serial 2), the news serial (30 and 31 his items), and for an answer the 16-bit reason
// with, for 41, the rule's kind, direction and limit). 5: a reply (bit 4 the offer invalid,
// bit 5 the answer recorded) or, with bit 3, a history record.

SEEDS transfer_confirm_screen_seeds()
{
    const auto team_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        if (index == -1)
            return;
        bytes.write_long(100 + index);
        bytes.write_char(0);
        bytes.write_char(0xFF);
        bytes.write_char(0);
    };
    const auto person_of = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        bytes.write_char(0);
    };
    const auto ask = [&](uint8_t selector, uint8_t answered, int32_t team, int32_t person, int32_t number,
                         int32_t serial, int32_t news, int16_t reason) {
        BYTE_STREAM bytes;
        bytes.write_char(answered);
        team_of(bytes, team);
        person_of(bytes, person);
        bytes.write_long(number);
        bytes.write_long(serial);
        bytes.write_long(news);
        if ((selector & 3) != 0 && (selector & 4) == 0) {
            bytes.write_short(reason);
            if (reason == 41) {
                bytes.write_char(9);
                bytes.write_char(0xFF);
                bytes.write_long(25);
            }
        }
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const std::string answers = std::string(1, '\4') + ask(0, 0, 0, 1, 0, 1, 30, 0) + ask(1, 0, 0, 1, 0, 1, 30, 0) +
                                ask(2, 0, 0, 1, 0, 1, 30, 41) + ask(0, 1, 0, 1, 0, 1, 30, 0) +
                                ask(2, 0, 0, 0, 1, 2, 31, 3) + ask(3, 0, 0, 0, 1, 2, 31, 0);
    const std::string strangers = std::string(1, '\4') + ask(0x11, 0, 0, 1, 0, 1, 30, 0) +
                                  ask(1, 0, 1, 1, 0, 1, 30, 0) + ask(1, 0, 0, 1, 0, 2, 30, 0) +
                                  ask(3, 0, 0, 1, 1, 2, 30, 0) + ask(4, 0, 0, 1, 0, 1, 30, 0) +
                                  ask(2, 0, 0, 1, 0, 1, 99, 0) + ask(1, 0, -1, 1, 0, 1, 30, 0);
    const auto reply = [&](uint8_t outcome, int16_t reason, uint8_t count, uint8_t listed) {
        BYTE_STREAM bytes;
        bytes.write_char(2);
        team_of(bytes, 0);
        person_of(bytes, 0);
        bytes.write_long(500000);
        bytes.write_long(750000);
        bytes.write_char(count);
        for (uint8_t i = 0; i < listed; ++i)
            person_of(bytes, 0);
        bytes.write_char(outcome);
        if (outcome != 0) {
            bytes.write_short(reason);
            if (reason == 41) {
                bytes.write_char(15);
                bytes.write_char(0xFF);
                bytes.write_long(0);
            }
        }
        return std::string(1, '\5') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    BYTE_STREAM history;
    team_of(history, 0);
    person_of(history, 0);
    team_of(history, -1);
    team_of(history, 0);
    history.write_long(0);
    history.write_long(1);
    history.write_long(30);
    const std::string whole = reply(5, 41, 2, 2);
    return {answers,
            strangers,
            whole,
            whole.substr(0, whole.size() - 3),
            reply(0, 0, 0, 0),
            reply(6, 3, 1, 1),
            reply(0, 0, 200, 3),
            std::string("\x15\x01", 2),
            std::string("\x15\x03", 2),
            std::string(1, '\x25'),
            std::string(1, '\x0D') + std::string(history.bytes.begin(), history.bytes.end())};
}

// ---- transfer_news_screens, the set transfer status form's readers. 6: a run of requests
// (selector byte: low three bits the code, 0 open, 3 set, 4 discard, 5 update, then 6, 1,
// 2 and 7; bit 4 an unknown window; length byte; body: the person (32-bit index and kind
// byte; 0 his club's player, 1 the other club's), the team (by value, 0 his), then a state:
// the 32-bit price, the squad status, the flags and the six policy bytes). 7: a reply (bit
// 4 the current state again, else the opening reply: the 32-bit value, the age byte, the
// 64-bit reasons, then two states) or, with bit 3, a form key.

SEEDS transfer_status_form_seeds()
{
    const auto key = [](BYTE_STREAM &bytes, int32_t person, int32_t team) {
        bytes.write_long(person);
        bytes.write_char(0);
        bytes.write_long(team);
        bytes.write_long(100 + team);
        bytes.write_char(0);
        bytes.write_char(0xFF);
        bytes.write_char(0);
    };
    const auto state = [](BYTE_STREAM &bytes, int32_t price, uint8_t status, uint8_t flags, int32_t policy) {
        bytes.write_long(price);
        bytes.write_char(status);
        bytes.write_char(flags);
        for (int32_t i = 1; i <= 6; ++i)
            bytes.write_char(i == policy ? 1 : 0);
    };
    const auto ask = [&](uint8_t selector, int32_t person, int32_t team, bool with_state, int32_t price,
                         uint8_t status, uint8_t flags, int32_t policy) {
        BYTE_STREAM bytes;
        key(bytes, person, team);
        if (with_state)
            state(bytes, price, status, flags, policy);
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const std::string form = std::string(1, '\6') + ask(0, 0, 0, false, 0, 0, 0, 0) +
                             ask(3, 0, 0, true, 250000, 4, 1, 2) + ask(1, 0, 0, true, 250000, 5, 0x08, 0) +
                             ask(1, 0, 0, true, 0, 2, 0, 3) + ask(0, 0, 0, false, 0, 0, 0, 0) +
                             ask(2, 0, 0, false, 0, 0, 0, 0) + ask(4, 0, 0, false, 0, 0, 0, 0);
    const std::string strangers = std::string(1, '\6') + ask(0x10, 0, 0, false, 0, 0, 0, 0) +
                                  ask(0, 1, 1, false, 0, 0, 0, 0) + ask(0, 1, 0, false, 0, 0, 0, 0) +
                                  ask(0, 0, 0, false, 0, 0, 0, 0) + ask(0x11, 0, 0, true, 5, 1, 0, 1) +
                                  ask(1, 0, 0, true, -1, 9, 0, 1) + ask(3, 0, 0, true, 7, 3, 0, 4);
    BYTE_STREAM opened;
    opened.write_long(1500000);
    opened.write_char(26);
    opened.write_int64(0x200);
    state(opened, 0, 3, 0x08, 4);
    state(opened, 100000, 3, 0x09, 0);
    const std::string whole = std::string(1, '\7') + std::string(opened.bytes.begin(), opened.bytes.end());
    BYTE_STREAM current;
    state(current, 5, 7, 0x42, 6);
    BYTE_STREAM history;
    key(history, 0, 0);
    return {form,
            strangers,
            whole,
            whole.substr(0, whole.size() - 4),
            std::string(1, '\x17') + std::string(current.bytes.begin(), current.bytes.end()),
            std::string(1, '\x0F') + std::string(history.bytes.begin(), history.bytes.end())};
}

// ---- notes_screen_requests: a run of requests, each a selector byte (bit 0 the notes list,
// bit 1 the save, bit 4 an unknown window), a length byte and the body. Persons by 32-bit
// index and kind byte: 0 and 1 the noted persons; the humans follow them (2 the window's,
// 3 the other). A note list is its count less one, then each note: id, text, two dates,
// three codes and a byte.

SEEDS notes_screen_requests_seeds()
{
    const auto person = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        bytes.write_char(0);
    };
    const auto framed = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto refresh = [&](int32_t on, int32_t human) {
        BYTE_STREAM bytes;
        person(bytes, on);
        person(bytes, human);
        return framed(0, bytes);
    };
    const auto save = [&](int32_t human, int32_t on, const char *text) {
        BYTE_STREAM bytes;
        person(bytes, human);
        person(bytes, on);
        NOTE_LIST changed;
        changed.add(new NOTE);
        changed.get(0)->id = 1;
        changed.get(0)->text = text;
        changed.write(bytes);
        NOTE_LIST none;
        none.write(bytes);
        return framed(2, bytes);
    };
    const auto list_save = [&](int32_t on) {
        BYTE_STREAM bytes;
        bytes.write_short(1);
        person(bytes, on);
        return framed(3, bytes);
    };
    return {
        refresh(0, 2) + refresh(0, 3) + save(2, 0, "changed") + save(3, 1, "") + save(2, 1, ""),
        std::string(1, '\x01') + std::string(1, '\0') + list_save(0) + list_save(1),
        save(2, 0, "x") + std::string(1, '\x13') + std::string(1, '\0'),
    };
}

// ---- person_action_requests: a run of requests, each a selector byte (low four bits the
// code, -962 plus the bits; bit 4 an unknown window), a length byte and the body: the
// person (32-bit index and kind byte), then the code's own values. The world's persons:
// 0 the club's player, 1 and 2 its coaches, 3 a coach of no club, 4 the other club's
// player; the clubs are 0 (the human's) and 1, each with a first team and a reserve side.

SEEDS person_action_requests_seeds()
{
    constexpr uint8_t squad_move = 0;
    constexpr uint8_t coach_report = 10;
    constexpr uint8_t press_statement = 11;
    constexpr uint8_t data_request = 14;
    const auto person = [](BYTE_STREAM &bytes, int32_t index) {
        bytes.write_long(index);
        bytes.write_char(0);
    };
    const auto framed = [](uint8_t selector, const BYTE_STREAM &bytes) {
        return std::string(1, static_cast<char>(selector)) + std::string(1, static_cast<char>(bytes.bytes.size())) +
               std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto report = [&](uint8_t selector, int32_t on, int32_t again, int32_t coach) {
        BYTE_STREAM bytes;
        for (int32_t index : {on, again, coach})
            person(bytes, index);
        return framed(selector, bytes);
    };
    const auto move = [&](uint8_t selector, int32_t on, int32_t club, int32_t kind) {
        BYTE_STREAM bytes;
        person(bytes, on);
        bytes.write_char(0);
        bytes.write_long(club);
        bytes.write_long(10 * (club + 1));
        bytes.write_long(kind);
        return framed(selector, bytes);
    };
    const auto plain = [&](uint8_t selector, int32_t on) {
        BYTE_STREAM bytes;
        person(bytes, on);
        person(bytes, -1);
        return framed(selector, bytes);
    };
    BYTE_STREAM statement;
    person(statement, 0);
    statement.write_long(1);
    person(statement, -1);
    std::string every_code;
    for (uint8_t code = 0; code < 16; ++code)
        every_code += plain(code, code % 5);
    return {
        report(coach_report, 0, 0, 1) + report(coach_report, 0, 0, -1) + report(coach_report, 4, 4, 2),
        report(coach_report, 0, 0, 3) + report(press_statement, 0, 0, 1) + report(coach_report | 0x10, 0, 0, 1) +
            report(coach_report, 1, 1, 2) + report(coach_report, 0, 4, 1) + report(coach_report, 77, 77, -1),
        move(squad_move, 0, 0, 1) + move(squad_move, 4, 1, 1) + move(squad_move, 4, 0, 1) + move(squad_move, 0, 1, 0),
        plain(data_request, 0) + plain(data_request, 4) + plain(data_request, 1) + framed(press_statement, statement),
        every_code,
    };
}

// ---- info_screens: a selector byte (0 the hall of fame's reply, 1 its request, 2 the
// league chart's reply, 3 its request, 4 the job list's reply, 5 its request), then the
// body: the hall's 32-bit count and its
// entries (three texts, a date, two 32-bit numbers), or its request's 32-bit code; the
// chart's fixture name, team count, team references, game count and two lines, or its
// request's competition reference, two bytes and two team references; the job list's
// records (a competition reference, a 16-bit nation, a club and a person reference, a
// status byte), or its request's competition reference and nation filter.

SEEDS info_screens_seeds()
{
    HALL_OF_FAME_MANAGER hall;
    hall.setup_default_entries();
    const auto reply = [&](int32_t count, int32_t entries) {
        BYTE_STREAM bytes;
        bytes.write_long(count);
        for (int32_t i = 0; i < entries && i < hall.get_count(); ++i)
            hall.get_entry(i)->pack(bytes);
        return std::string(1, '\0') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto request = [](int32_t code) {
        BYTE_STREAM bytes;
        bytes.write_long(code);
        return std::string(1, '\1') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    // The chart: no team listed, six games, two lines of no team; and a request for
    // competition 0, stage 0, no group, without teams.
    BYTE_STREAM chart;
    FIXTURE_NAME().pack(chart);
    chart.write_char(0);
    chart.write_char(6);
    DATABASE::write_team_reference(nullptr, chart, 0, false);
    DATABASE::write_team_reference(nullptr, chart, 0, false);
    const std::string chart_reply = std::string(1, '\2') + std::string(chart.bytes.begin(), chart.bytes.end());
    BYTE_STREAM asked;
    asked.write_short(0); // the competition's index, its kind and the host byte
    asked.write_char(0);
    asked.write_char(0);
    asked.write_char(0);
    asked.write_char(0xFF);
    DATABASE::write_team_reference(nullptr, asked, 0, false);
    DATABASE::write_team_reference(nullptr, asked, 0, false);
    const std::string chart_request = std::string(1, '\3') + std::string(asked.bytes.begin(), asked.bytes.end());
    // Two jobs of the small world's clubs, the first vacant; a request naming no
    // competition with the default nation filter.
    BYTE_STREAM jobs;
    for (int32_t club = 0; club < 2; ++club) {
        jobs.write_short(-1); // no competition
        jobs.write_short(static_cast<int16_t>(club));
        jobs.write_long(club); // the club's index and unique id
        jobs.write_long(10 * (club + 1));
        jobs.write_long(club == 0 ? -1 : 0); // the manager: none, or person 0 by index
        jobs.write_char(0);
        jobs.write_char(static_cast<uint8_t>(club * 5));
    }
    const std::string job_reply = std::string(1, '\4') + std::string(jobs.bytes.begin(), jobs.bytes.end());
    BYTE_STREAM job_asked;
    job_asked.write_short(-1);
    NATION_FILTER job_filter;
    job_filter.add_rule(new NATION_FILTER_RULE(false, false));
    job_filter.pack(job_asked);
    const std::string job_request = std::string(1, '\5') + std::string(job_asked.bytes.begin(), job_asked.bytes.end());
    const std::string whole = reply(3, 3);
    return {whole, whole.substr(0, whole.size() - 5), reply(501, 2), reply(-1, 1), reply(500, 4),
            reply(hall.get_count(), hall.get_count()), request(1), request(2), std::string(1, '\1'),
            chart_reply, chart_reply.substr(0, chart_reply.size() - 1), chart_request, job_reply,
            job_reply.substr(0, job_reply.size() - 3), job_request, job_request.substr(0, job_request.size() - 2)};
}

// ---- transfer_news_screens, the transfer history's readers. 2: a run of transfer
// history requests (selector byte, bit 4 an unknown window; length byte; body: the nation
// filter, first month, 16-bit year, last month, 16-bit year, 32-bit window start and end,
// sort and view bytes); 3: a history reply (a short date, 32-bit window start and end and
// total, then records: person, two team references, 32-bit fee, type byte, date, job).

SEEDS transfer_history_screen_seeds()
{
    const auto history_request = [](uint8_t selector, uint8_t month, uint8_t sort, uint8_t view, int32_t from,
                                    int32_t to) {
        BYTE_STREAM body;
        NATION_FILTER filter;
        filter.add_rule(new NATION_FILTER_RULE(false, false));
        filter.pack(body);
        body.write_char(month);
        body.write_short(2002);
        body.write_char(month);
        body.write_short(2002);
        body.write_long(from);
        body.write_long(to);
        body.write_char(sort);
        body.write_char(view);
        return std::string(1, char(selector)) + std::string(1, char(body.bytes.size())) +
               std::string(body.bytes.begin(), body.bytes.end());
    };
    const auto history_reply = [](int32_t from, int32_t to, int32_t total, int32_t records) {
        BYTE_STREAM body;
        QV_SHORT_DATE(74, 2002).pack(body);
        body.write_long(from);
        body.write_long(to);
        body.write_long(total);
        for (int32_t i = 0; i < records; ++i) {
            PAST_TRANSFER move;
            move.fee = 1000 * i;
            move.transfer_type = past_transfer_kinds::transfer;
            move.date = QV_SHORT_DATE(74, 2002);
            move.job = 1;
            move.write(body);
        }
        return std::string(1, '\3') + std::string(body.bytes.begin(), body.bytes.end());
    };
    const std::string requests = std::string(1, '\2') + history_request(0, 3, 4, 0, 0, 25) +
                                 history_request(0, 12, 6, 3, 0, 5000) + history_request(0x10, 3, 4, 0, 0, 25);
    const std::string whole = history_reply(0, 25, 3, 3);
    return {requests, requests.substr(0, requests.size() - 3), whole, whole.substr(0, whole.size() - 4),
            history_reply(0, 5000, 300, 210), history_reply(0, 25, 1000001, 2), history_reply(-1, 5, 3, 1),
            std::string(1, '\3')};
}

// ---- notes_screen_replies: a selector byte (bit 0 the notes list), then the reply's body.
// The notes: tagged items, each a 32-bit tag and its value ('aeos', 'aeoc', 'aecp' a date,
// 'alnt' a note list: its count less one, then each note: id, text, two dates, three codes
// and a byte). The list: a 16-bit count, then per person his reference (32-bit index and
// kind byte), his club's (32-bit index), a position text, a 16-bit count and a date.

SEEDS notes_screen_replies_seeds()
{
    const auto notes = [](std::initializer_list<uint32_t> tags, int16_t count) {
        BYTE_STREAM bytes;
        for (const uint32_t tag : tags) {
            bytes.write_long(static_cast<int32_t>(tag));
            if (tag != 0x616C6E74u) { // 'alnt'
                QV_SHORT_DATE(31, 5, 2003, 0).pack(bytes);
                continue;
            }
            NOTE_LIST list;
            for (int16_t i = 0; i < count; ++i) {
                auto *note = new NOTE;
                note->id = i + 1;
                note->text = "Keep an eye on him";
                list.add(note);
            }
            list.write(bytes);
        }
        return std::string(1, '\0') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const auto persons = [](int16_t count, std::initializer_list<int32_t> indexes) {
        BYTE_STREAM bytes;
        bytes.write_short(count);
        for (const int32_t index : indexes) {
            bytes.write_long(index);
            bytes.write_char(0);
            bytes.write_long(-1);
            RAW_STRING("GK").pack(bytes);
            bytes.write_short(2);
            QV_SHORT_DATE(10, 4, 2003, 0).pack(bytes);
        }
        return std::string(1, '\1') + std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    return {
        notes({0x61656F73u, 0x61656F63u, 0x61656370u, 0x616C6E74u}, 3),
        notes({0x616C6E74u}, 0),
        notes({0x616C6E74u, 0x61656F73u}, 1),
        persons(2, {0, 1}),
        persons(3, {1}),
        persons(0, {}),
    };
}

// ---- person_actions_reply: the action data after the reply's code: the person (32-bit
// index, kind byte), his team by value, his job, a 16-bit city, the 64-bit flags, the
// blocked reason, the lists the flags announce, the call-up flags, two 32-bit values, the
// player byte and, for a player, his bytes, the injury and its days and the two staff
// lists ended by a null person. The world's persons: 0 a player, 1 a coach.

SEEDS person_actions_reply_seeds()
{
    const auto reply = [](uint32_t flags, bool player, std::initializer_list<int32_t> coaches) {
        BYTE_STREAM bytes;
        bytes.write_long(0);
        bytes.write_char(0);
        bytes.write_long(-1);
        bytes.write_char(1);
        bytes.write_short(-1);
        bytes.write_long(static_cast<int32_t>(flags));
        bytes.write_long(0);
        bytes.write_char(0);
        if (flags & 0x80000000u) {
            bytes.write_short(2);
            for (int32_t index : {0, 1}) {
                bytes.write_long(index);
                bytes.write_char(0);
                bytes.write_char(index == 0 ? 1 : 0);
            }
        }
        bytes.write_short(5);
        bytes.write_long(3);
        bytes.write_long(1400);
        bytes.write_char(player ? 1 : 0);
        if (player) {
            bytes.write_char(0);
            bytes.write_char(0);
            bytes.write_long(-1);
            bytes.write_long(10);
            bytes.write_long(20);
            for (int32_t list = 0; list < 2; ++list) {
                for (int32_t index : coaches) {
                    bytes.write_long(index);
                    bytes.write_char(0);
                }
                bytes.write_long(-1);
                bytes.write_char(0);
            }
        }
        return std::string(bytes.bytes.begin(), bytes.bytes.end());
    };
    const std::string whole = reply(0x85C00438u, true, {1});
    return {whole, reply(0x400, false, {}), reply(0x4000000, true, {1, 0}), whole.substr(0, whole.size() / 2)};
}

// ---- media_walk_state: the press's walk as a saved game's own data holds it: the person
// and club slices, the club slice's size and two dates.

SEEDS media_walk_state_seeds(const std::string &run)
{
    SEEDS seeds;
    const FOLDER folder(FOLDER::temporary_folder);
    const auto file_of = [&](const MEDIA_WALK_STATE &state) {
        FILE_STREAM file;
        if (!file.open(folder, FILE_NAME("seed"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 4, 0))
            return std::string();
        state.write(file);
        file.close();
        return fuzz::read_file(std::string(folder.get_path()) + "/seed.dat");
    };
    MEDIA_WALK_STATE state;
    seeds.push_back(file_of(state));
    state.person_slice_start = 7300;
    state.person_slice_end = 7400;
    state.club_slice_start = 144;
    state.club_slice_end = 146;
    state.club_slice_size = 2;
    state.agent_approach_date = QV_SHORT_DATE(40, 2003);
    state.run_story_date = QV_SHORT_DATE(365, 2002);
    seeds.push_back(file_of(state));
    return seeds;
}

// ---- morale_day_chunks: the morale windows' chunks for the day as a saved game's own
// data holds them: none measured, and a day of the western world's size.

SEEDS morale_day_chunks_seeds()
{
    SEEDS seeds;
    const FOLDER folder(FOLDER::temporary_folder);
    const auto file_of = [&](const MORALE_DAY_CHUNKS &chunks) {
        FILE_STREAM file;
        if (!file.open(folder, FILE_NAME("seed"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 5, 0))
            return std::string();
        chunks.write(file);
        file.close();
        return fuzz::read_file(std::string(folder.get_path()) + "/seed.dat");
    };
    MORALE_DAY_CHUNKS chunks;
    seeds.push_back(file_of(chunks));
    chunks.day = static_cast<int32_t>(QV_SHORT_DATE(288, 2002).get_value());
    chunks.person_chunk = 1547;
    chunks.club_chunk = 33;
    seeds.push_back(file_of(chunks));
    return seeds;
}

// ---- scout_man: the scouting process's file after its header, for the two humans of
// the small world: one with searches, a scout's knowledge, a former scout, a report and a
// request; and the same file cut short.

SEEDS scout_man_seeds()
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    fuzz::build_scout_file_world(database, registry);
    const FOLDER folder(FOLDER::temporary_folder);
    SEEDS seeds;
    {
        SCOUT_MANAGER manager;
        const auto saved = [&]() {
            manager.save(folder);
            std::string bytes =
                fuzz::read_file(folder.build_path(FILE_NAME("scout_man"), FILE_TYPE(".dat")).get_text());
            return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size)
                                                           : std::string();
        };
        manager.setup_new_game();
        seeds.push_back(saved());
        HUMAN_NON_PLAYER *first = registry.get_human(0);
        PERSON *second = registry.get_human(1);
        for (uint8_t id : {PERSON_SEARCH::shortlist, PERSON_SEARCH::scout_search}) {
            auto *search = new PERSON_SEARCH(id, first);
            search->search_id = id;
            search->add_person(second);
            first->scout_searches.add(search);
        }
        auto *knowledge = new SCOUT_ATTRIBUTES(second);
        auto *area = new SCOUT_DATA(second);
        area->nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
        area->search_rating = 40;
        knowledge->add_data(area);
        manager.scout_sets.add(knowledge);
        manager.former_scout_sets.add(new SCOUT_ATTRIBUTES(first));
        auto *report = new SCOUTED_PERSON_TAG;
        report->owner = first;
        report->player = second;
        report->date = QV_SHORT_DATE(50, 2003);
        manager.player_reports.add(report);
        const QV_SHORT_DATE asked(60, 2003);
        manager.request_person_scouting(second,
                                        dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0)),
                                        &asked);
        const std::string full = saved();
        seeds.push_back(full);
        seeds.push_back(full.substr(0, full.size() - 3));
        seeds.push_back(full.substr(0, full.size() / 2));
        first->scout_searches.clear(true, false);
    }
    registry.clear();
    return seeds;
}

// ---- shortlist_man: the shortlists' file after its header, for the small world with a
// goalkeeper: transfers off; transfers on with a club's two slots; the same without the
// walk at its end, of the first version, and cut short; with clubs marked for a review and
// a player's count of interested clubs.

namespace {

class SEED_KEEPER : public ACTUAL_PLAYER
{
public:
    uint8_t get_data_value(int32_t item) const override { return item == 0 ? 15 : 0; }
};

} // namespace

SEEDS shortlist_man_seeds()
{
    DATABASE database;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    database.get_table(table_ids::persons)->add_record(new SEED_KEEPER);
    const FOLDER folder(FOLDER::temporary_folder);
    SHORTLIST_MAN manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("shortlist_man"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    SEEDS seeds;
    manager.setup(false);
    seeds.push_back(saved());
    manager.setup(true);
    CLUB_SHORTLIST *list = manager.get_club_shortlist(1);
    list->size_class = shortlist_sizes::full;
    list->club = 1;
    list->count = 2;
    list->entries.assign(2, SHORTLIST_ENTRY());
    list->entries[0].target = 1;
    list->entries[1].holder = 0;
    list->entries[1].position_flags = 0x2204;
    const std::string full = saved();
    seeds.push_back(full);
    // Without the walk and what follows it; of the first version, ending with its byte.
    seeds.push_back(full.substr(0, full.size() - 18));
    std::string first_version = full.substr(0, full.size() - 8);
    first_version.back() = 1;
    seeds.push_back(first_version);
    seeds.push_back(full.substr(0, full.size() / 2));
    // Two clubs marked for a review, a player wanted by two clubs.
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    PERSON *wanted = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    manager.set_requirement_update(dynamic_cast<CLUB *>(clubs->get_record(0)), true);
    manager.set_requirement_update(dynamic_cast<CLUB *>(clubs->get_record(2)), true);
    manager.add_shortlisted_person(wanted, dynamic_cast<CLUB *>(clubs->get_record(1)));
    manager.add_shortlisted_person(wanted, dynamic_cast<CLUB *>(clubs->get_record(2)));
    seeds.push_back(saved());
    manager.clear();
    return seeds;
}

// ---- transfer_man: the market's file after its header, for the small offer world with a
// nation: an empty market; one with an offer of every kind, counter-offers, the ring,
// today's offers, an agreed move, a permit decision, a permit, an instalment and a draft
// in progress; the same cut short.

SEEDS transfer_man_seeds()
{
    DATABASE database;
    fuzz::build_offer_world(database);
    auto *nation = new NATION;
    nation->set_unique_id(5);
    database.get_table(table_ids::nations)->set_record(nation, 0, true);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    QV_DATE today;
    today.set_date_and_time(1200, 1, 6, 2002, 0);
    database.set_current_date(today);
    const FOLDER folder(FOLDER::temporary_folder);
    TRANSFER_MANAGER manager;
    manager.set_last_day(today);
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("transfer_man"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    SEEDS seeds;
    seeds.push_back(saved());
    for (uint8_t kind = 1; kind <= 9; ++kind) {
        TRANSFER_OFFER *offer = create_transfer_offer(kind);
        offer->set_person(dynamic_cast<PERSON *>(persons->get_record(kind % 2)));
        offer->set_buying_team(dynamic_cast<TEAM_BASE *>(teams->get_record(kind % 2)));
        offer->set_fee(100000 * kind);
        offer->set_offer_id(manager.get_offers().get_count());
        manager.get_offers().add(offer);
        if (kind >= 7) {
            TRANSFER_OFFER *counter = create_transfer_offer(kind);
            counter->set_offer_id(manager.get_negotiation_offers().get_count());
            manager.get_negotiation_offers().add(counter);
        }
    }
    manager.get_offers().add(nullptr);
    manager.schedule_offer(manager.get_offers().get(1), today);
    manager.schedule_offer(manager.get_offers().get(2), today.add_days(5));
    manager.get_future_transfers().add(new FUTURE_TRANSFER{QV_SHORT_DATE(200, 2002), 2});
    PERSON *first = dynamic_cast<PERSON *>(persons->get_record(0));
    manager.get_work_permit_decisions().add(
        new WORK_PERMIT_DECISION_DATE{1100, 160, 2002, first, dynamic_cast<CLUB *>(clubs->get_record(0))});
    manager.get_work_permit_decisions().add(new WORK_PERMIT_DECISION_DATE{1100, 161, 2002, first, nation});
    auto *permit = new WORK_PERMIT;
    permit->person_index = 1;
    permit->matches_played = 4;
    permit->year = 2001;
    permit->nation = nation;
    manager.add_work_permit(permit, dynamic_cast<PERSON *>(persons->get_record(1)));
    PENDING_INSTALLMENT instalment{50000, dynamic_cast<CLUB *>(clubs->get_record(0)), nullptr, 3, 0};
    linked_list_append(manager.get_instalments(), &instalment, true);
    // A draft of two picks, the first made.
    TRANSFER_DRAFT_RULE info;
    info.comp_id = 40;
    // Two rounds.
    info.first_byte = 2;
    auto *draft = new CURRENT_TRANSFER_DRAFT(info);
    for (uint8_t round = 0; round < 2; ++round) {
        auto *pick = new DRAFT_ORDER_PICK;
        pick->club = dynamic_cast<CLUB *>(clubs->get_record(0));
        pick->round = round;
        draft->get_pick_order().add(pick);
    }
    draft->record_pick(draft->get_pick(0)->club, dynamic_cast<PERSON *>(persons->get_record(1)));
    manager.get_current_drafts().add(draft);
    const std::string full = saved();
    seeds.push_back(full);
    seeds.push_back(full.substr(0, full.size() - 19));
    seeds.push_back(full.substr(0, full.size() / 2));
    manager.clear_transfer_data();
    return seeds;
}

// ---- award_man: the award process's file after its header: no awards; a monthly award
// with a winner and a candidate, a yearly one with and one without its shortlist, a team
// award and both lists; the same cut short; and an entry of no known kind.

SEEDS award_man_seeds()
{
    DATABASE database;
    fuzz::build_award_file_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    SEEDS seeds;
    AWARD_MANAGER manager;
    const auto saved = [&]() {
        manager.save(folder);
        std::string bytes = fuzz::read_file(folder.build_path(FILE_NAME("award_man"), FILE_TYPE(".dat")).get_text());
        return bytes.size() > FILE_STREAM::header_size ? bytes.substr(FILE_STREAM::header_size) : std::string();
    };
    seeds.push_back(saved());
    const DATABASE_TABLE *awards = database.get_table(table_ids::awards);
    PERSON *player = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    const auto record = [&](AWARD *award) {
        AWARD_PERSON made;
        made.person = player;
        made.award = award;
        made.matches = 3;
        made.rating_total = 21;
        return made;
    };
    AWARD *first = dynamic_cast<AWARD *>(awards->get_record(0));
    AWARD *second = dynamic_cast<AWARD *>(awards->get_record(1));
    auto *month = new MONTH_AWARD_DATA;
    month->award = first;
    month->places[1] = record(first);
    MATCH_PLAYER_STATS line;
    line.person = 0;
    line.rating = 7;
    const RESULT fixture;
    month->candidates.add_match_player(&line, &fixture, first);
    manager.get_season_list().add_match_player(&line, &fixture, nullptr);
    auto *year = new YEAR_AWARD_DATA;
    year->award = second;
    year->history_slot = 2;
    auto *voted = new YEAR_AWARD_DATA;
    voted->award = first;
    voted->shortlist = new AWARD_SHORTLIST(YEAR_AWARD_DATA::shortlist_places, first);
    voted->shortlist->candidates.add(new AWARD_PERSON(record(first)));
    auto *vote = new AWARD_VOTE;
    vote->voter = player;
    vote->award = first;
    vote->voted = player;
    voted->shortlist->votes.add(vote);
    auto *team = new TEAM_AWARD_DATA;
    team->award = second;
    team->places[0] = record(second);
    for (AWARD_DATA *data : std::initializer_list<AWARD_DATA *>{month, year, voted, team})
        manager.get_award_data_list().add(data);
    manager.get_calendar_year_list().clear_day = AWARD_MANAGER::calendar_year_clear_day;
    manager.get_season_list().clear_day = AWARD_MANAGER::season_clear_day;
    const std::string full = saved();
    seeds.push_back(full);
    seeds.push_back(full.substr(0, full.size() - 5));
    seeds.push_back(full.substr(0, full.size() / 2));
    // The count, then a kind byte of no kind before a monthly entry's bytes.
    std::string unknown = full.substr(0, 2);
    unknown[0] = 2;
    unknown[1] = 0;
    seeds.push_back(unknown + std::string(1, char(9)) + full.substr(2));
    manager.clear_game();
    return seeds;
}

// ---- media_file: the finished tournaments after the header: none, both of the fuzz
// world's finals (301 and 302) and one that names no competition, and a list cut short.

SEEDS media_file_seeds()
{
    const auto body = [](int32_t cut) {
        BYTE_STREAM out;
        out.write_char(3);
        for (const int32_t id : {301, 302, 999}) {
            out.write_long(id);
            out.write_char(30);
        }
        std::string bytes(out.bytes.begin(), out.bytes.end());
        return cut > 0 ? bytes.substr(0, bytes.size() - cut) : bytes;
    };
    return {std::string(1, '\0'), body(0), body(3)};
}

// ---- font_file: whole font files from the test font writer: the small font with each loca
// form, its compressed glyphs, a collection, metrics for only some glyphs, vertical metrics
// in place of horizontal ones, and a symbol font's character maps.

SEEDS font_file_seeds()
{
    using namespace test_fonts;
    const auto text = [](const BYTES &bytes) { return std::string(bytes.begin(), bytes.end()); };
    TEST_FONT short_offsets = small_font();
    short_offsets.index_to_loc_format = 0;
    TEST_FONT few_metrics = small_font();
    few_metrics.number_of_h_metrics = 2;
    few_metrics.units_per_em = 1000;
    TEST_FONT vertical = small_font();
    vertical.left_out = {tag("hmtx")};
    vertical.extra_tables = {{tag("vhea"), BYTES(36)}, {tag("vmtx"), BYTES(24)}};
    TEST_FONT symbol = small_font();
    symbol.cmap = cmap_table({{3, 0, cmap_format0({{0x41, 1}, {0x80, 2}, {0xFF, 4}})},
                              {1, 0, cmap_format6(0x20, {0, 1, 2, 3, 4, 5})},
                              {3, 10, cmap_format12({{0x41, 0x44, 1}})}});
    return {text(small_font().write().bytes),
            text(short_offsets.write().bytes),
            text(small_compressed_font().write().bytes),
            text(collection({small_font(), few_metrics})),
            text(few_metrics.write().bytes),
            text(vertical.write().bytes),
            text(symbol.write().bytes)};
}


// ---- pictures: files of each format the importers read, from the program's own PCX and
// JPEG writers and the tests' PNG, GIF, greyscale JPEG and RGN writers: every PNG colour
// type and depth, interlaced and with transparency; GIF files with a local map, a
// transparent index, interlaced rows and a second frame.

// A small picture of distinct pixels, for the program's own writers.
void draw_picture(IMAGE &image, int16_t width, int16_t height)
{
    image.set_size(width, height);
    int16_t stride = 0;
    uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 2, stride);
    if (pixels)
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                pixels[y * stride + x] = 0xFF000000u | static_cast<uint32_t>(x * 40) << 16 |
                                         static_cast<uint32_t>(y * 60) << 8 | (x < 2 ? 0xC8u : 0x10u);
    image.unlock();
}

template <class IMPORTER>
std::string exported_picture(int16_t width, int16_t height, const PROPERTY_LIST &properties, const char *type)
{
    IMAGE image;
    draw_picture(image, width, height);
    const FOLDER folder(FOLDER::data_folder);
    IMPORTER().export_image(folder, FILE_NAME("seed"), image, properties);
    const std::string file = std::string(folder.get_path()) + "/seed" + type;
    std::string bytes = fuzz::read_file(file);
    std::filesystem::remove(file);
    return bytes;
}

SEEDS pcx_picture_seeds()
{
    return {exported_picture<IMAGE_IMPORTER_PCX>(5, 3, PROPERTY_LIST(), ".pcx"),
            exported_picture<IMAGE_IMPORTER_PCX>(70, 2, PROPERTY_LIST(), ".pcx"),
            picture_writers::pcx_bytes(0, 1, 2, std::string("\x0A\x01\x0B\x01\xC3\x80\x1A\x01\x1B\x01\x1C\x01", 12))};
}

SEEDS rgn_picture_seeds()
{
    return {picture_writers::rgn_bytes(3, 2, 0x7E0, {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x1234, 0}),
            picture_writers::rgn_bytes(2, 2, 0x3E0, {0x7FFF, 0x7C00, 0x03E0, 0x001F})};
}

SEEDS jpeg_picture_seeds()
{
    PROPERTY_LIST progressive;
    progressive.set_value(import_properties::progressive, TYPED_VALUE::construct_bool(true));
    PROPERTY_LIST low;
    low.set_value(import_properties::quality, TYPED_VALUE::construct_long(30));
    return {exported_picture<IMAGE_IMPORTER_JPEG>(9, 5, PROPERTY_LIST(), ".jpg"),
            exported_picture<IMAGE_IMPORTER_JPEG>(17, 9, progressive, ".jpg"),
            exported_picture<IMAGE_IMPORTER_JPEG>(3, 1, low, ".jpg"),
            picture_writers::grey_jpeg_bytes(4, 3, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220})};
}

SEEDS png_picture_seeds()
{
    using picture_writers::PNG_PICTURE;
    const auto make = [](int32_t width, int32_t height, int32_t colour_type, int32_t depth, bool interlaced) {
        PNG_PICTURE p;
        p.width = width;
        p.height = height;
        p.colour_type = colour_type;
        p.bit_depth = depth;
        p.interlaced = interlaced;
        const int32_t channels = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
        for (int32_t i = 0; i < width * height * channels; ++i)
            p.samples.push_back(static_cast<uint32_t>(i * 37) & ((1u << depth) - 1));
        return p;
    };
    PNG_PICTURE palette = make(5, 3, 3, 4, false);
    for (int32_t i = 0; i < 16 * 3; ++i)
        palette.palette.push_back(static_cast<uint8_t>(i * 5));
    palette.transparency = {0, 128, 255};
    PNG_PICTURE keyed = make(4, 4, 2, 8, false);
    keyed.transparency = {37, 74, 111};
    PNG_PICTURE gamma = make(3, 3, 0, 8, false);
    gamma.gamma = 1.0;
    return {picture_writers::png_bytes(make(3, 2, 6, 8, false)), picture_writers::png_bytes(make(3, 2, 6, 16, true)),
            picture_writers::png_bytes(make(9, 9, 0, 2, true)),  picture_writers::png_bytes(make(4, 1, 4, 8, false)),
            picture_writers::png_bytes(make(2, 2, 2, 16, false)), picture_writers::png_bytes(palette),
            picture_writers::png_bytes(keyed),                   picture_writers::png_bytes(gamma)};
}

SEEDS gif_picture_seeds()
{
    using namespace picture_writers;
    GIF_PICTURE plain;
    plain.width = 4;
    plain.height = 3;
    plain.global_map = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    GIF_FRAME first;
    first.width = 4;
    first.height = 3;
    first.indexes = {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1};
    first.control = transparency_control(true, 2);
    plain.frames.push_back(first);
    GIF_PICTURE animated = plain;
    GIF_FRAME second;
    second.left = 1;
    second.top = 1;
    second.width = 2;
    second.height = 2;
    second.interlaced = true;
    second.local_map = {1, 2, 3, 4, 5, 6};
    second.indexes = {0, 1, 3, 0};
    animated.frames.push_back(second);
    GIF_PICTURE tall;
    tall.width = 2;
    tall.height = 9;
    tall.global_map = plain.global_map;
    GIF_FRAME interlaced;
    interlaced.width = 2;
    interlaced.height = 9;
    interlaced.interlaced = true;
    for (int32_t i = 0; i < 18; ++i)
        interlaced.indexes.push_back(static_cast<uint8_t>(i % 4));
    tall.frames.push_back(interlaced);
    return {gif_bytes(plain), gif_bytes(animated), gif_bytes(tall)};
}

// ---- wave_file: wave files of 8 and 16 bits, mono, stereo and six channels, at the
// device's rate and at others, and one whose blocks are padded.

SEEDS wave_file_seeds()
{
    using picture_writers::WAVE;
    const auto wave = [](uint16_t channels, uint16_t bits, uint32_t rate, uint16_t block_align, int32_t frames) {
        WAVE w;
        w.channels = channels;
        w.bits = bits;
        w.rate = rate;
        w.block_align = block_align;
        for (int32_t i = 0; i < frames * block_align; ++i)
            w.data += static_cast<char>(i * 29);
        return picture_writers::wave_bytes(w);
    };
    return {wave(1, 8, 44100, 1, 16), wave(2, 16, 44100, 4, 12), wave(6, 16, 48000, 12, 8),
            wave(1, 16, 22050, 2, 20), wave(2, 8, 11025, 3, 9)};
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bw4_fuzz_seeds <corpus folder> <regressions folder> <target> ...\n");
        return 2;
    }
    const std::string run = fuzz::prepare();
    const std::map<std::string, std::function<SEEDS()>> writers = {
        {"connection", connection_seeds},
        {"database_table", database_table_seeds},
        {"discovery", discovery_seeds},
        {"irc_server_line", irc_server_line_seeds},
        {"record_reference", record_reference_seeds},
        {"stream", stream_seeds},
        {"folder_package", [&] { return folder_package_seeds(run); }},
        {"language_file", language_file_seeds},
        {"config_file", [&] { return config_file_seeds(run); }},
        {"match_events_cfg", match_events_cfg_seeds},
        {"match_sounds_cfg", match_sounds_cfg_seeds},
        {"preferences", [&] { return preferences_seeds(run); }},
        {"text_template", text_template_seeds},
        {"link_text", link_text_seeds},
        {"property_xml", property_xml_seeds},
        {"menu_list", menu_list_seeds},
        {"table_state", table_state_seeds},
        {"resource_files", resource_files_seeds},
        {"layout", layout_seeds},
        {"size_list", size_list_seeds},
        {"skin", skin_seeds},
        {"image_stream", image_stream_seeds},
        {"person_record", person_record_seeds},
        {"person_kinds", person_kinds_seeds},
        {"world_records", world_records_seeds},
        {"competition_records", competition_records_seeds},
        {"people_file", [&] { return people_file_seeds(run); }},
        {"world_file", [&] { return world_file_seeds(run); }},
        {"rule_group_records", rule_group_records_seeds},
        {"league_settings", league_settings_seeds},
        {"cup_settings", cup_settings_seeds},
        {"cup_stage", cup_stage_seeds},
        {"group_stage", group_stage_seeds},
        {"club_finance", club_finance_seeds},
        {"fixtures", fixtures_seeds},
        {"human_record", human_record_seeds},
        {"stadium", stadium_seeds},
        {"league_rows", league_rows_seeds},
        {"team_records", team_records_seeds},
        {"team_screen", team_screen_seeds},
        {"comp_screen", comp_screen_seeds},
        {"award_screen", award_screen_seeds},
        {"contract_offer_form", contract_offer_form_seeds},
        {"manager_options_form", manager_options_form_seeds},
        {"transfer_offer_form", transfer_offer_form_seeds},
        {"team_answer_screens", team_answer_screens_seeds},
        {"news_screens", news_screens_seeds},
        {"transfer_news_screens",
         [] {
             SEEDS all = transfer_news_screens_seeds();
             for (const std::string &seed : transfer_history_screen_seeds())
                 all.push_back(seed);
             for (const std::string &seed : transfer_confirm_screen_seeds())
                 all.push_back(seed);
             for (const std::string &seed : transfer_status_form_seeds())
                 all.push_back(seed);
             return all;
         }},
        {"comp_schedule", comp_schedule_seeds},
        {"history_file", history_file_seeds},
        {"match_stats", match_stats_seeds},
        {"key_incident", key_incident_seeds},
        {"match_requests", match_requests_seeds},
        {"match_viewer", match_viewer_seeds},
        {"match_panels", match_panels_seeds},
        {"match_stats_store", match_stats_store_seeds},
        {"match_file", match_file_seeds},
        {"tactics", tactics_seeds},
        {"tactics_file", tactics_file_seeds},
        {"tactics_info", tactics_info_seeds},
        {"match_side", match_side_seeds},
        {"search_criteria", search_criteria_seeds},
        {"search_list", search_list_seeds},
        {"person_search", person_search_seeds},
        {"training_text", training_text_seeds},
        {"rule_group_file", rule_group_file_seeds},
        {"human_requests", human_requests_seeds},
        {"screen_reply", screen_reply_seeds},
        {"server_message", server_message_seeds},
        {"help_page", help_page_seeds},
        {"competition_file", competition_file_seeds},
        {"split_league_file", split_league_file_seeds},
        {"comp_manager_file", comp_manager_file_seeds},
        {"friendly_file", friendly_file_seeds},
        {"friendly_tournament_file", friendly_tournament_file_seeds},
        {"reserves_file", reserves_file_seeds},
        {"national_teams_file", national_teams_file_seeds},
        {"continental_seeding", continental_seeding_seeds},
        {"eur_seeding", eur_seeding_seeds},
        {"afr_seeding", afr_seeding_seeds},
        {"squad_rules", squad_rules_seeds},
        {"squad_manager_file", squad_manager_file_seeds},
        {"save_game_summary", [&] { return save_game_summary_seeds(run); }},
        {"player_stats_file", player_stats_file_seeds},
        {"comp_hosts", comp_hosts_seeds},
        {"league_cup_entrants", league_cup_entrants_seeds},
        {"welsh_cup_losers", welsh_cup_losers_seeds},
        {"wc_zone_fields", wc_zone_fields_seeds},
        {"inter_qualifier_fields", inter_qualifier_fields_seeds},
        {"brazil_state_record", brazil_state_record_seeds},
        {"continental_cup_hosts", continental_cup_hosts_seeds},
        {"news_filter", news_filter_seeds},
        {"list_filter", list_filter_seeds},
        {"search_filter_context", search_filter_context_seeds},
        {"transfer_offer", transfer_offer_seeds},
        {"transfer_history", transfer_history_seeds},
        {"tc_record_man", tc_record_man_seeds},
        {"injury_manager", injury_manager_seeds},
        {"finance_manager_file", finance_manager_file_seeds},
        {"award_records", award_records_seeds},
        {"news_item", news_item_seeds},
        // The Swedish cup's own team list is stored as the Welsh Cup's list is.
        {"swedish_cup_list", welsh_cup_losers_seeds},
        {"japan_cup_list", welsh_cup_losers_seeds},
        {"regeneration_manager", regeneration_manager_seeds},
        {"matchday_requests", matchday_requests_seeds},
        {"rule_group_requests", rule_group_requests_seeds},
        {"news_file", news_file_seeds},
        {"sim_stats", sim_stats_seeds},
        {"notes_requests", notes_requests_seeds},
        {"notes_screen_requests", notes_screen_requests_seeds},
        {"edit_session_file", edit_session_file_seeds},
        {"training_files", training_files_seeds},
        {"training_manager_file", training_manager_file_seeds},
        {"training_screen", training_screen_seeds},
        {"person_search_requests", person_search_requests_seeds},
        {"hall_of_fame", [&] { return hall_of_fame_seeds(run); }},
        {"init_file", init_file_seeds},
        {"tactics_manager_file", tactics_manager_file_seeds},
        {"tactic_requests", tactic_requests_seeds},
        {"availability_report", availability_report_seeds},
        {"send_news_requests", send_news_requests_seeds},
        {"chat_requests", chat_requests_seeds},
        {"chat_replies", chat_replies_seeds},
        {"friendly_requests", friendly_requests_seeds},
        {"friendly_replies", friendly_replies_seeds},
        {"friendly_instructions", friendly_instructions_seeds},
        {"select_team", select_team_seeds},
        {"quick_search", quick_search_seeds},
        {"club_list", club_list_seeds},
        {"world_ranking", world_ranking_seeds},
        {"match_day_screens", match_day_screens_seeds},
        {"add_manager_requests", add_manager_requests_seeds},
        {"manager_manager_file", manager_manager_file_seeds},
        {"fine_file", fine_file_seeds},
        {"dispute_file", dispute_file_seeds},
        {"client_fixture", client_fixture_seeds},
        {"client_human", client_human_seeds},
        {"club_summaries", club_summaries_seeds},
        {"key_staff", key_staff_seeds},
        {"recent_item", recent_item_seeds},
        {"person_action_requests", person_action_requests_seeds},
        {"notes_screen_replies", notes_screen_replies_seeds},
        {"info_screens", info_screens_seeds},
        {"tactic_changes", tactic_changes_seeds},
        {"tactic_screen_replies", tactic_screen_replies_seeds},
        {"person_actions_reply", person_actions_reply_seeds},
        {"person_screen", person_screen_seeds},
        {"person_compare", person_compare_seeds},
        {"media_walk_state", [&] { return media_walk_state_seeds(run); }},
        {"morale_day_chunks", morale_day_chunks_seeds},
        {"scout_man", scout_man_seeds},
        {"shortlist_man", shortlist_man_seeds},
        {"transfer_man", transfer_man_seeds},
        {"contract_man", contract_man_seeds},
        {"award_man", award_man_seeds},
        {"media_file", media_file_seeds},
        {"notes_manager_file", notes_manager_file_seeds},
        {"awol_file", awol_file_seeds},
        {"fog_of_war_file", fog_of_war_file_seeds},
        {"font_file", font_file_seeds},
        {"pcx_picture", pcx_picture_seeds},
        {"rgn_picture", rgn_picture_seeds},
        {"gif_picture", gif_picture_seeds},
        {"jpeg_picture", jpeg_picture_seeds},
        {"png_picture", png_picture_seeds},
        {"wave_file", wave_file_seeds},
    };
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string target = argv[i];
        const fs::path folder = fs::path(argv[1]) / target;
        std::error_code error;
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        const auto writer = writers.find(target);
        if (writer == writers.end()) {
            std::fprintf(stderr, "bw4_fuzz_seeds: no seeds for %s\n", target.c_str());
            status = 1;
            continue;
        }
        const SEEDS seeds = writer->second();
        for (size_t n = 0; n < seeds.size(); ++n) {
            char name[32];
            std::snprintf(name, sizeof(name), "seed-%02zu", n);
            if (!write_bytes(folder / name, seeds[n]))
                status = 1;
        }
        const fs::path kept = fs::path(argv[2]) / target;
        if (!fs::is_directory(kept, error))
            continue;
        for (const fs::directory_entry &entry : fs::directory_iterator(kept, error)) {
            if (!entry.is_regular_file(error))
                continue;
            std::string bytes = fuzz::read_file(entry.path().string());
            // The bytes are written under the name without ".hex": the replay would read
            // a file so named as digits again and feed the target what is left of them.
            fs::path name = entry.path().filename();
            if (name.extension() == ".hex") {
                bytes = fuzz::decode_hex(bytes);
                name.replace_extension();
            }
            if (!write_bytes(folder / ("kept-" + name.string()), bytes))
                status = 1;
        }
    }
    return status;
}
