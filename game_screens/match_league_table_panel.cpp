/*
 * Shows a league table that moves with the day's scores. The stage arrives once and is kept packed
 * in snapshot, while results gathers one entry per home team, updated by later replies. After a
 * reply with results the table is rebuilt from the snapshot with all the results held applied to
 * it, so a changed score replaces the old one and is not counted twice. Requests go out through
 * the match controller and are held back by pacing.
 */
#include "game_screens/match_league_table_panel.h"

#include "competitions/fixture_name.h"
#include "competitions/league_stage.h"
#include "database/database.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t mode_key = 0x6D6F6465u; // 'mode'
constexpr int32_t fill_columns = 0x40;

// A copy of the stage for the day's scores to be applied to.
std::unique_ptr<LEAGUE_STAGE> make_stage()
{
    // The stage starts without teams; its rows come from the unpack_table call that follows in the
    // callers.
    const ARRAY<TEAM *, int16_t> none;
    return std::make_unique<LEAGUE_STAGE>(0, none, nullptr);
}

// Both sides start as lost and the winner is then overwritten. Extra time counts when the goals
// are level: 2-1 makes home the winner at once, 1-1 with extra-time goals 0-1 gives away
// won_after_extra_time and leaves home lost, and level in both is a draw.
void decide(SIDE_RESULT &home, SIDE_RESULT &away)
{
    home.outcome = away.outcome = outcomes::lost;
    if (home.goals != away.goals) {
        (home.goals > away.goals ? home : away).outcome = outcomes::won;
    } else if (home.extra_time_goals == away.extra_time_goals) {
        home.outcome = away.outcome = outcomes::drawn;
    } else {
        (home.extra_time_goals > away.extra_time_goals ? home : away).outcome =
            outcomes::won_after_extra_time;
    }
}

} // namespace

PERSISTENT *MATCH_LEAGUE_TABLE_PANEL::CLASS_INFO::create() const
{
    return new MATCH_LEAGUE_TABLE_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_LEAGUE_TABLE_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MATCH_LEAGUE_TABLE_PANEL::MATCH_LEAGUE_TABLE_PANEL() = default;
MATCH_LEAGUE_TABLE_PANEL::~MATCH_LEAGUE_TABLE_PANEL() = default;

bool MATCH_LEAGUE_TABLE_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        MATCH_PANEL::handle_event(type, event);
        build_contents();
        return true;
    }
    if (type == MATCH_CONTROLLER::panels_update_type) {
        request_table(true);
        return true;
    }
    // A request left unanswered is forgotten when the panel is shown or hidden, so the one made on
    // showing starts afresh.
    if (type == shown_type) {
        pacing.outstanding = false;
        request_table(false);
    } else if (type == hide_type) {
        pacing.outstanding = false;
    }
    return MATCH_PANEL::handle_event(type, event);
}

void MATCH_LEAGUE_TABLE_PANEL::build_contents()
{
    auto *box = new TITLED_BOX;
    box->set_property(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    if (!add_child(box, true, -1)) {
        delete box;
        return;
    }
    // Made by its class, so that it takes its layout: its columns and heading row.
    WIDGET *made = create_widget_by_code(LEAGUE_STAGE_PANEL::class_code);
    auto *table = dynamic_cast<LEAGUE_STAGE_PANEL *>(made);
    // Covers a null result as well as a widget of another class; deleting null does nothing.
    if (!table) {
        delete made;
        return;
    }
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    table->set_property(mode_key, TYPED_VALUE::construct_long(fill_columns));
    if (box->add_child(table, true, -1))
        table_panel = table;
    else
        delete table;
}

void MATCH_LEAGUE_TABLE_PANEL::request_table(bool periodic)
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller || !pacing.may_ask(periodic))
        return;
    pacing.sent();
    // The first argument asks for the stage until one is held. The second returns the stamp of the
    // last results read,
    controller->request_league_table(stage ? 0 : 1, results_stamp);
}

bool MATCH_LEAGUE_TABLE_PANEL::receive_reply(int32_t code, MESSAGE &message)
{
    if (code == stage_reply) {
        read_stage(message);
        return true;
    }
    // The results complete a request; a stage reply leaves it outstanding.
    if (code == results_reply) {
        read_results(message);
        pacing.outstanding = false;
        return true;
    }
    return false;
}

void MATCH_LEAGUE_TABLE_PANEL::read_stage(MESSAGE &message)
{
    // The stage is received once and never replaced.
    if (stage)
        return;
    std::unique_ptr<LEAGUE_STAGE> received = make_stage();
    if (!received->unpack_table(message))
        return;
    // The table is packed again so that rebuild_table can unpack fresh copies whenever it needs
    // them. stage is set last, so a failure in either step leaves it null and the next request
    // asks for the stage again.
    snapshot.reset();
    if (!received->pack_table(snapshot))
        return;
    stage = std::move(received);
}

// Finds the entry by its home team, or makes one. The reply carries teams and goals alone, so
// competition, stage, round, season and stage names are copied from the match being watched. Null
// means that the limit is reached or there is no such match to copy from.
RESULT *MATCH_LEAGUE_TABLE_PANEL::find_result(TEAM_BASE *home)
{
    for (int32_t i = 0; i < results.get_count(); ++i)
        if (results.get(i)->home_team == home)
            return results.get(i);
    MATCH_CONTROLLER *controller = get_controller();
    const MATCH *match = controller ? controller->get_match_object() : nullptr;
    if (results.get_count() >= most_results || !match || !match->stats)
        return nullptr;
    const RESULT &watched = match->stats->result;
    auto *made = new RESULT;
    made->init();
    made->home = SIDE_RESULT();
    made->away = SIDE_RESULT();
    made->home_team = home;
    made->competition = watched.competition;
    made->stage_index = watched.stage_index;
    made->group_index = watched.group_index;
    made->round_number = watched.round_number;
    made->season_year = watched.season_year;
    made->first_stage_name = watched.first_stage_name;
    made->second_stage_name = watched.second_stage_name;
    made->third_stage_name = watched.third_stage_name;
    results.add(made);
    return made;
}

// Reads the stamp, then results until a null home team. The four goal bytes are home, away, home
// extra time and away extra time, and they are stored after all of them have been read.
void MATCH_LEAGUE_TABLE_PANEL::read_results(MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database || !message.read_long(results_stamp))
        return;
    int32_t read = 0;
    // Each result takes bytes of the message, and at most fifty are held.
    for (;;) {
        TEAM_BASE *home = nullptr;
        if (!database->read_team_reference(home, message) || !home)
            break;
        RESULT *result = find_result(home);
        if (!result)
            return;
        TEAM_BASE *away = nullptr;
        uint8_t goals[4] = {};
        if (!database->read_team_reference(away, message) || !message.read_char(goals[0]) ||
            !message.read_char(goals[1]) || !message.read_char(goals[2]) || !message.read_char(goals[3]))
            break;
        result->away_team = away;
        result->home.goals = static_cast<int8_t>(goals[0]);
        result->away.goals = static_cast<int8_t>(goals[1]);
        result->home.extra_time_goals = static_cast<int8_t>(goals[2]);
        result->away.extra_time_goals = static_cast<int8_t>(goals[3]);
        decide(result->home, result->away);
        ++read;
    }
    if (read == 0)
        return;
    rebuild_table();
    WIDGET *box = find_child(box_id);
    TYPED_VALUE title;
    // The title is set once, while it is still empty, from the fixture name of the first result.
    if (box && (!box->get_property(TITLED_BOX::title_key, title) || title.get_string().get_length() == 0) &&
        results.get_count() > 0) {
        FIXTURE_NAME name;
        results.get(0)->get_fixture_name(name, false);
        RAW_STRING text("<%fixture_name#1-long>");
        text.insert_client(1, &name, -1);
        box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(text));
    }
}

// Unpacks two copies of the snapshot: live takes the results, and before stays untouched and is
// passed to the panel beside it.
void MATCH_LEAGUE_TABLE_PANEL::rebuild_table()
{
    std::unique_ptr<LEAGUE_STAGE> live = make_stage();
    std::unique_ptr<LEAGUE_STAGE> before = make_stage();
    // Unpacking moves the read position, so the snapshot is rewound before each copy.
    snapshot.seek(0);
    live->unpack_table(snapshot);
    snapshot.seek(0);
    before->unpack_table(snapshot);
    for (int32_t i = 0; i < results.get_count(); ++i) {
        RESULT *result = results.get(i);
        // A result naming a team outside the stage is no result of its table.
        if (!live->find_table_row(result->home_team) || !live->find_table_row(result->away_team))
            continue;
        uint8_t home_points = 0;
        uint8_t away_points = 0;
        live->process_match(*result, home_points, away_points);
    }
    // Sorted after the last result is applied, since the points settle the order.
    live->sort_table(0, false);
    if (table_panel)
        table_panel->fill(*live, false, nullptr, -1, -1, 0, before.get());
}

namespace {

// Registers the class among the widgets by the address of its class info function.
const CLASS_INFO_ENTRY entered_match_league_table_panel(class_entry_kinds::widgets,
                                                        &MATCH_LEAGUE_TABLE_PANEL::get_static_class_info);

} // namespace
