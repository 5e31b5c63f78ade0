/*
 * Draws the table places of up to two teams over a league's games, with the league's teams listed
 * beside the chart. The window side sends the competition, two info values and two teams;
 * server_receive finds the league and answers with its name, its teams in table order, the games
 * per team and a line for each chosen team. read_data takes in that reply whole, then redraws
 * chart, table and titles. A click changes the chosen pair in pick and asks again, so the chart
 * changes only when a reply arrives. Writers and readers must keep the same field order.
 */
#include "game_screens/league_positions_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/graph.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

// The graph counts in signed bytes.
constexpr int32_t most_on_axis = 127;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// A chosen team's line, after the team's reference: the games played and a position each.
bool write_line(const LEAGUE_STAGE &league, const TEAM_BASE *team, QVOS_MSG &reply)
{
    // A null team, or one with no row in this league, goes out as a null reference with no count
    // after it. read_line stops at the same point, so the field that follows still lines up.
    const LEAGUE_TEAM *row = team ? league.find_table_row(team) : nullptr;
    if (!row || !row->team)
        return DATABASE::write_team_reference(nullptr, reply, 0, false);
    // The count sent is the smaller of the results and the history's length, capped at 255 to fit
    // its byte: 10 results with 46 entries send 10 places.
    const ARRAY<uint8_t, int16_t> &history = row->get_position_history();
    // The history has an entry a game of the season; a played count beyond it sends no more.
    const int32_t count = std::clamp<int32_t>(row->overall.results, 0, std::min<int32_t>(history.get_count(), 255));
    if (!DATABASE::write_team_reference(row->team, reply, 0, false) || !reply.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!reply.write_char(history.get(i)))
            return false;
    return true;
}

// A chosen team's line as the reply carries it; false when it does not read whole.
bool read_line(DATABASE &database, MESSAGE &message, LEAGUE_POSITIONS_SCREEN::LINE &line)
{
    // A failed read can leave this line partly filled, so read_data reads into locals and keeps
    // them only once both lines have been read.
    line = LEAGUE_POSITIONS_SCREEN::LINE();
    if (!database.read_team_reference(line.team, message))
        return false;
    if (!line.team)
        return true;
    uint8_t count = 0;
    if (!message.read_char(count))
        return false;
    line.positions.resize(count);
    for (uint8_t &position : line.positions)
        if (!message.read_char(position))
            return false;
    return true;
}

} // namespace

LEAGUE_POSITIONS_SCREEN::LEAGUE_POSITIONS_SCREEN(COMP *competition, int8_t first_info, int8_t second_info,
                                                 TEAM_BASE *team)
    : XML_BASED_SCREEN(screen_id), competition(competition), first_info(first_info), second_info(second_info),
      first_team(team)
{
}

LEAGUE_POSITIONS_SCREEN::LEAGUE_POSITIONS_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    uint8_t stage = 0;
    uint8_t group = 0;
    TEAM_BASE *first = nullptr;
    TEAM_BASE *second = nullptr;
    // The values go into locals and reach the members only when all five have been read. A short
    // message leaves the defaults: no competition, first_info 0, second_info -1 and no teams.
    if (!database || !database->read_comp_reference(comp, arguments) || !arguments.read_char(stage) ||
        !arguments.read_char(group) || !database->read_team_reference(first, arguments) ||
        !database->read_team_reference(second, arguments))
        return;
    competition = comp;
    first_info = static_cast<int8_t>(stage);
    // The cast undoes the one in write_request: -1 travels as the byte 255 and becomes -1 again
    // here.
    second_info = static_cast<int8_t>(group);
    first_team = first;
    second_team = second;
}

void LEAGUE_POSITIONS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("league positions");
}

void LEAGUE_POSITIONS_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    // The constructor from a message and server_receive both read these five fields in this order,
    // so a change here needs the same change in both. The chain stops at the first write that
    // fails.
    if (database && database->write_comp_reference(competition, message) &&
        message.write_char(static_cast<uint8_t>(first_info)) && message.write_char(static_cast<uint8_t>(second_info)) &&
        DATABASE::write_team_reference(first_team, message, 0, false))
        DATABASE::write_team_reference(second_team, message, 0, false);
}

bool LEAGUE_POSITIONS_SCREEN::ensure_data_requested()
{
    // The flag is set here and not in request_refresh, so repeated calls send one request while
    // pick can still ask again whenever the choice changes.
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return true;
}

void LEAGUE_POSITIONS_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, data_request))
        return;
    write_request(message);
    send_message(message, process_ids::screen_server);
}

void LEAGUE_POSITIONS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code != data_reply || !database)
        return;
    // Everything is read into locals first. A reply that ends early returns before any member
    // changes, and the screen keeps showing the last full reply.
    FIXTURE_NAME name;
    uint8_t team_count = 0;
    if (!name.unpack(message) || !message.read_char(team_count))
        return;
    std::vector<TEAM_BASE *> listed;
    listed.reserve(team_count);
    for (int32_t i = 0; i < team_count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, message))
            return;
        listed.push_back(team);
    }
    uint8_t game_count = 0;
    LINE first;
    LINE second;
    if (!message.read_char(game_count) || !read_line(*database, message, first) ||
        !read_line(*database, message, second))
        return;
    // The members must be set before the calls below, because show_chart, fill_teams and
    // set_titles draw from them and take no arguments.
    stage_name = name;
    teams = std::move(listed);
    games = game_count;
    first_line = std::move(first);
    second_line = std::move(second);
    show_chart();
    fill_teams();
    set_titles();
    request_layout();
}

bool LEAGUE_POSITIONS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The titles are set as soon as the widgets exist, from the competition given at construction.
    // The stage name comes with a reply, so read_data sets them once more.
    if (type == built_type)
        set_titles();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool LEAGUE_POSITIONS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != pick_action)
        return XML_BASED_SCREEN::handle_action(action, event);
    const TYPED_VALUE &team = event.get_value(team_key);
    pick(team.get_type() == TYPED_VALUE::type_pointer ? static_cast<TEAM_BASE *>(team.get_pointer()) : nullptr);
    return true;
}

void LEAGUE_POSITIONS_SCREEN::pick(TEAM_BASE *team)
{
    // A click on a chosen team frees its place and another team fills the first free one. With A
    // and B chosen, clicking C replaces B; clicking A instead leaves B second, and a following
    // click on C makes C first.
    if (team && team == first_team)
        first_team = nullptr;
    else if (team && team == second_team)
        second_team = nullptr;
    else if (first_team)
        second_team = team;
    else
        first_team = team;
    request_refresh();
}

void LEAGUE_POSITIONS_SCREEN::show_chart()
{
    auto *graph = dynamic_cast<GRAPH *>(find_child(graph_id));
    if (!graph)
        return;
    graph->clear_series();
    // The counts are the reply's: the axes and the lines keep within what the graph counts.
    const int32_t last_game = std::min<int32_t>(games, most_on_axis);
    const int32_t last_place = std::min<int32_t>(static_cast<int32_t>(teams.size()), most_on_axis);
    // Both ends are at most 127 here, so the casts keep their value; an uncapped 200 would become
    // -56.
    graph->set_range(1, static_cast<int8_t>(last_game), 1, static_cast<int8_t>(last_place));
    for (const auto &[line, colour] : {std::pair<const LINE *, uint32_t>{&first_line, first_colour},
                                       std::pair<const LINE *, uint32_t>{&second_line, second_colour}}) {
        // A side with no team adds no series, so the other team keeps its own colour whichever
        // side is empty.
        if (!line->team || !graph->add_series(COLOUR(colour)))
            continue;
        const int32_t points = std::min<int32_t>(static_cast<int32_t>(line->positions.size()), last_game);
        // History places count from 0 and the graph from 1: place 0 after the first game is drawn
        // at game 1, position 1. In a league of 20, place 19 is drawn at 20, and a stored 20 is
        // skipped.
        for (int32_t i = 0; i < points; ++i)
            if (line->positions[static_cast<size_t>(i)] < last_place)
                graph->add_point(static_cast<int8_t>(i + 1), static_cast<int8_t>(line->positions[static_cast<size_t>(i)] + 1));
    }
    graph->set_property(GRAPH::x_title_key, TYPED_VALUE::construct_string(translated("Played")));
    graph->set_property(GRAPH::y_title_key, TYPED_VALUE::construct_string(translated("Position")));
}

void LEAGUE_POSITIONS_SCREEN::fill_teams()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->remove_data_rows();
    const uint32_t plain =
        SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::text_style).colour.get_value();
    int32_t row = 0;
    // The teams arrive in table order, so the row number plus one is the place shown. A null team
    // still takes a row, which keeps the places below it right.
    for (TEAM_BASE *team : teams) {
        RAW_STRING place = translated("<%number#1-nth>");
        place.insert_number(1, row + 1);
        table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code,
                           PROPERTY_LIST(WIDGET::text_key, TYPED_VALUE::construct_string(place)));
        if (auto *button = dynamic_cast<TEAM_BUTTON *>(table->create_cell(1, row, TEAM_BUTTON::class_code,
                                                                           PROPERTY_LIST()))) {
            button->setup(team);
            // The test for a null team comes first because an unchosen side is null too; without
            // it an empty row would match that side and take its colour.
            const uint32_t colour = team && team == first_team    ? first_colour
                                    : team && team == second_team ? second_colour
                                                                  : plain;
            button->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
            RAW_STRING hint = translated("Select to toggle viewing <%team#1-long>{s} league progress.\n"
                                         "<%team#1-long> are currently <%number#1-nth> in the table");
            hint.insert_client(1, team);
            hint.insert_number(1, row + 1);
            button->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
            ACTION_EVENT click(pick_action);
            click.set_value(team_key, TYPED_VALUE::construct_pointer(team));
            button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&click));
        }
        ++row;
    }
}

void LEAGUE_POSITIONS_SCREEN::set_titles()
{
    SCREEN_TITLE title;
    // The defaults go in first so that a screen without a competition still has all three colours;
    // a competition then replaces the text and background ones.
    get_default_title_colours(title.text_colour, title.background, title.outline);
    if (competition) {
        competition->get_foreground_colour(title.text_colour);
        competition->get_background_colour(title.background);
        title.text = RAW_STRING("<%comp#1-long>");
        title.text.insert_client(1, competition);
    }
    set_title(title);
    RAW_STRING subtitle;
    if (stage_name.stage_names[0] || stage_name.stage_names[1]) {
        subtitle = translated("<%fixture_name#1-long-nocomp> Progress");
        subtitle.insert_client(1, &stage_name);
    } else {
        subtitle = translated("League Progress");
    }
    set_subtitle(subtitle);
}

bool LEAGUE_POSITIONS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    uint8_t stage_index = 0;
    uint8_t group_byte = 0;
    TEAM_BASE *first = nullptr;
    TEAM_BASE *second = nullptr;
    if (!database || !database->read_comp_reference(comp, message) || !message.read_char(stage_index) ||
        !message.read_char(group_byte) || !database->read_team_reference(first, message) ||
        !database->read_team_reference(second, message))
        return false;
    auto *actual = dynamic_cast<ACTUAL_COMP *>(comp);
    if (!actual || !actual->is_active(true))
        return false;
    STAGE *stage = actual->get_stage(stage_index);
    // The byte is read back as signed, so 255 becomes -1 and the range check below refuses it for
    // a group stage.
    const int32_t group = static_cast<int8_t>(group_byte);
    LEAGUE_STAGE *league = dynamic_cast<LEAGUE_STAGE *>(stage);
    FIXTURE_NAME name(actual, stage ? stage->get_stage_name() : nullptr, nullptr, nullptr);
    // A stage that is itself a league is used directly and the group value is ignored. Otherwise
    // it has to be a group stage with that group in range; a null stage fails both casts and
    // nothing is sent.
    if (!league) {
        auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
        if (!groups || group < 0 || group >= groups->get_group_count())
            return false;
        league = groups->get_group(group);
        if (!league)
            return false;
        // For a group the name carries both the group stage's name and the group's own, replacing
        // the one built above from the stage alone.
        name = FIXTURE_NAME(actual, groups->get_stage_name(), league->get_stage_name(), nullptr);
    }
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !name.pack(reply))
        return false;
    // The count has to fit one byte, and the loop below writes exactly that many references, null
    // ones for missing rows, because read_data reads one for each counted team.
    const int32_t count = std::clamp<int32_t>(league->get_team_count(), 0, 255);
    if (!reply.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const LEAGUE_TEAM *row = league->get_row(i);
        if (!DATABASE::write_team_reference(row ? row->team : nullptr, reply, 0, false))
            return false;
    }
    const LEAGUE_SETTINGS *settings = league->get_league_settings();
    if (!reply.write_char(settings ? settings->matches_per_team : 0) || !write_line(*league, first, reply) ||
        !write_line(*league, second, reply))
        return false;
    // The request's own server process is preferred; the process table is searched only when the
    // request names none.
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

namespace {

// Constructing this object at start-up enters the screen under its id with two functions: one
// makes the screen, from a message or empty without one, and the other answers its data requests.
const SCREEN_REGISTRY::ENTERED entered_league_positions_screen(
    LEAGUE_POSITIONS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new LEAGUE_POSITIONS_SCREEN(*message)
                       : new LEAGUE_POSITIONS_SCREEN(nullptr, 0, -1, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        LEAGUE_POSITIONS_SCREEN::server_receive(message, request);
    });

} // namespace
