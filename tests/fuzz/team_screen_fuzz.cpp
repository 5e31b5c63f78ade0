// The club screen against a small world of three clubs with a side each: its reply
// records, its replies as the screen reads them and its requests as the game side reads
// them, and the same two for the team history screen. The first byte picks the reader
// (its low four bits) and the mode (bit 4); for the records the next byte is the number
// of requested columns, followed by that many code and sub-index pairs (at most the
// screen's eleven); for the club screen's replies it picks the tab shown and bits 5-6 of
// the first the reply code; the club screen, and the tactics screen after the team history
// screen's replies, also read those bytes as a screen history record. The rest is the
// reply or the request.
//
// Beyond not crashing: no list holds more than its count type allows, a squad-number
// slot read is always one of the 100, and each failed read leaves the lists whole.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/widget_classes.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_records_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_rows.h"
#include "screen_framework/widget_xml_parser.h"

#include <memory>

namespace {

constexpr uint32_t tabs[] = {TEAM_SCREEN::squad_view,     TEAM_SCREEN::staff_view,
                             TEAM_SCREEN::finances_view,  TEAM_SCREEN::fixtures_view,
                             TEAM_SCREEN::transfers_view, TEAM_SCREEN::shortlist_view};
constexpr int32_t reply_codes[] = {TEAM_SCREEN::club_data_reply, TEAM_SCREEN::tactics_reply,
                                   TEAM_SCREEN::refresh_reply, TEAM_SCREEN::club_data_reply};

// The club screen reading its replies; what it would send goes nowhere.
class FUZZ_SCREEN : public TEAM_SCREEN
{
public:
    using TEAM_SCREEN::TEAM_SCREEN;
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

class FUZZ_RECORDS_SCREEN : public TEAM_RECORDS_SCREEN
{
public:
    using TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN;
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

// The screens and the game sides, for readers 8 to 11.
void read_as_screen(uint8_t reader, uint8_t choice, int32_t code, QVOS_MSG &message, TEAM_BASE *side)
{
    SELECT_SCREEN_INFO request;
    request.request_code = code;
    switch (reader) {
    case 8: {
        FUZZ_SCREEN screen(nullptr, nullptr);
        screen.set_tab(tabs[choice % 6]);
        screen.read_data(code, message);
        fuzz::check(screen.get_squad_rows().get_count() <= team_screen_rows::max_rows,
                    "rows within their count");
        fuzz::check(screen.get_linked_teams().get_count() <= team_screen_rows::max_linked_teams,
                    "linked teams within their count");
        // The same bytes as a screen history record.
        message.seek(0);
        FUZZ_SCREEN restored(static_cast<MESSAGE &>(message));
        fuzz::check(restored.get_squad_view() <= 11, "a restored view is one of the twelve");
        break;
    }
    case 9:
        request.screen_id = TEAM_SCREEN::screen_id;
        request.request_code = int32_t(choice % 20);
        TEAM_SCREEN::server_receive(message, request);
        break;
    case 10: {
        FUZZ_RECORDS_SCREEN screen(side);
        screen.read_data((choice & 1) ? TEAM_RECORDS_SCREEN::competitions_reply
                                      : TEAM_RECORDS_SCREEN::data_reply,
                         message);
        fuzz::check(screen.get_competitions().get_count() <= TEAM_RECORDS_SCREEN::max_competitions,
                    "no more competitions than the count allows");
        message.seek(0);
        TACTIC_SCREEN tactics(static_cast<MESSAGE &>(message));
        break;
    }
    default:
        request.screen_id = TEAM_RECORDS_SCREEN::screen_id;
        request.request_code = TEAM_RECORDS_SCREEN::data_request;
        TEAM_RECORDS_SCREEN::server_receive(message, request);
        break;
    }
}

void read_reply(uint8_t reader, uint8_t mode, const TS_SQUAD_FIELD *fields, int32_t field_count,
                QVOS_MSG &reply, DATABASE &database, const TEAM_BASE *side)
{
    TS_SQUAD_ROWS rows;
    switch (reader) {
    case 0:
    case 1:
        read_squad_rows(reply, database, fields, field_count, mode, reader == 0, rows);
        fuzz::check(rows.get_count() <= team_screen_rows::max_rows, "no more rows than a list counts");
        break;
    case 2: {
        TS_LINKED_TEAMS teams;
        read_linked_teams(reply, database, teams);
        sort_linked_teams(teams);
        fuzz::check(teams.get_count() <= team_screen_rows::max_linked_teams,
                    "linked teams within their count");
        break;
    }
    case 3: {
        TEAM_SELECTION selection;
        TEAM_SELECTIONS tactics;
        int16_t current = 0;
        bool changed = false;
        if (read_position_names(reply, selection, changed) &&
            read_selected_players(reply, database, rows, selection, current, changed))
            read_saved_tactics(reply, tactics);
        break;
    }
    case 4: {
        TS_SQUAD_NUMBERS numbers;
        bool changed = false;
        read_squad_rows(reply, database, fields, field_count, mode, true, rows);
        read_squad_numbers(reply, database, numbers, rows, changed);
        for (int32_t r = 0; r < rows.get_count(); ++r)
            fuzz::check(rows.get(r)->squad_number >= -1 &&
                            rows.get(r)->squad_number < team_screen_rows::number_slot_count,
                        "a row's number is a slot or none");
        break;
    }
    case 5: {
        TS_TRANSFERS transfers;
        read_transfer_offers(reply, database, side, transfers);
        break;
    }
    default: {
        TS_TRANSFERS transfers;
        read_transfer_history(reply, side, transfers);
        fuzz::check(transfers.get_count() <= team_screen_rows::max_rows, "no more moves than a list counts");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 2 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *side = nullptr;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        side = side ? side : team;
    }

    register_toolkit_classes();
    register_widget_classes();
    const uint8_t reader = data[0] & 0x0F;
    const uint8_t mode = (data[0] & 0x10) ? 1 : 0;
    if (reader >= 8) {
        QVOS_MSG message;
        message.write_bytes(data + 2, int32_t(size - 2));
        message.seek(0);
        read_as_screen(reader, data[1], reply_codes[(data[0] >> 5) & 3], message, side);
        return 0;
    }
    int32_t field_count = data[1] % (team_screen_rows::max_fields + 1);
    size_t at = 2;
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    for (int32_t i = 0; i < field_count; ++i, at += 2) {
        if (at + 1 >= size) {
            field_count = i;
            break;
        }
        fields[i] = TS_SQUAD_FIELD{data[at], data[at + 1]};
    }
    QVOS_MSG reply;
    if (at < size)
        reply.write_bytes(data + at, int32_t(size - at));
    reply.seek(0);
    read_reply(reader, mode, fields, field_count, reply, database, side);
    return 0;
}
