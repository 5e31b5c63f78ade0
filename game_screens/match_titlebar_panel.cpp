/*
 * Fills the title strip of a match from the match statistics, writing names, colours, goals and
 * aggregate into child widgets by their ids. Events drive it: the panel update and shown events
 * lead to refresh_titles, which hands each side to set_team_title. The home name child doubles as
 * state: while it is empty the names and colours are due, and the reset event empties it to ask
 * for them again. Goals and aggregate do not wait for that.
 */
#include "game_screens/match_titlebar_panel.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t area_key = 0x61726374u;            // 'arct'
constexpr uint32_t contents_height_key = 0x63686569u; // 'chei'
constexpr uint32_t threshold_key = 0x72746872u;       // 'rthr'
constexpr int32_t plate_threshold = 68;

} // namespace

PERSISTENT *MATCH_TITLEBAR_PANEL::CLASS_INFO::create() const
{
    return new MATCH_TITLEBAR_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_TITLEBAR_PANEL::get_static_class_info()
{
    // Built on the first call and never deleted, so the reference stays good even while other
    // static objects are destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_TITLEBAR_PANEL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type:
        register_for_updates();
        break;
    case MATCH_CONTROLLER::panels_reset_type:
        // Only the names are emptied; goals, aggregate and colours stand until a later refresh
        // writes them. Returning true keeps the event from CONTAINER::handle_event.
        set_child_value(home_name_id, TYPED_VALUE::construct_text(""));
        set_child_value(away_name_id, TYPED_VALUE::construct_text(""));
        return true;
    case MATCH_CONTROLLER::panels_update_type:
        return refresh_titles();
    case shown_type:
        refresh_titles();
        break;
    case update_type:
        return update_from_screen(event);
    default:
        break;
    }
    return CONTAINER::handle_event(type, event);
}

bool MATCH_TITLEBAR_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "match title bar", value))
        return true;
    if (key == area_key) {
        // Starts as the panel's own rectangle and replaces only the height: a panel 600 wide and
        // 80 high whose contents height is 50 answers 600 by 50. Without a contents height the
        // full rectangle goes out.
        RECTANGLE area = get_rectangle();
        TYPED_VALUE height;
        if (CONTAINER::get_property(contents_height_key, height) &&
            height.get_type() != TYPED_VALUE::type_nothing)
            area.height = height.get_short();
        value = TYPED_VALUE::construct_rectangle(area);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool MATCH_TITLEBAR_PANEL::refresh_titles()
{
    const MATCH_STATS *stats = get_match_stats();
    if (!stats)
        return true;
    RAW_STRING home_name;
    get_child_value(home_name_id, home_name);
    // With no home team the name stays empty, so this block runs again on the next refresh;
    // set_team_title then finds the text unchanged and returns early.
    if (home_name.is_empty()) {
        set_team_title(home_name_id, home_plate_id, *stats, 0);
        set_team_title(away_name_id, away_plate_id, *stats, 1);
        set_child_property(aggregate_id, WIDGET::colour_key, TYPED_VALUE::construct_colour(stats->sides[1].colour_1));
    }
    const RESULT &result = stats->result;
    // The score of the match as it stands on the pitch, as the screen's own score shows
    // it: a replay's statistics already hold its final result.
    const MATCH_CONTROLLER *from = get_controller();
    const MATCH *shown = from ? from->get_match_object() : nullptr;
    // A negative home count means there is no score to show, and the goal children are left alone;
    // 0 is a score and is written.
    if (result.home.goals >= 0) {
        // Both match teams must be there before either is used, so the two numbers come from the
        // same source.
        const bool on_pitch = shown && shown->teams[0] && shown->teams[1];
        set_child_value(home_goals_id, TYPED_VALUE::construct_long(on_pitch ? shown->teams[0]->goals : result.home.goals));
        set_child_value(away_goals_id, TYPED_VALUE::construct_long(on_pitch ? shown->teams[1]->goals : result.away.goals));
    }
    if (result.home.aggregate_goals >= 0) {
        RAW_STRING aggregate;
        aggregate.translate("Agg <%number#1>-<%number#2>", 0);
        aggregate.insert_number(1, result.home.aggregate_goals);
        aggregate.insert_number(2, result.away.aggregate_goals);
        set_child_property(aggregate_id, text_key, TYPED_VALUE::construct_string(aggregate));
    }
    return true;
}

void MATCH_TITLEBAR_PANEL::set_team_title(uint32_t child_id, uint32_t plate_id, const MATCH_STATS &stats,
                                          int32_t side)
{
    const TEAM_BASE *team = side == 0 ? stats.result.home_team : stats.result.away_team;
    RAW_STRING text;
    if (team) {
        text = RAW_STRING("<%team#1-short>");
        text.insert_client(1, team);
    }
    RAW_STRING current;
    get_child_value(child_id, current);
    // When the name is unchanged the colours are not written either, so a change of colours alone
    // shows only after a reset has emptied the name.
    if (!text.differs(current))
        return;
    const MATCH_TEAM_STATS &colours = stats.sides[side];
    set_child_value(child_id, TYPED_VALUE::construct_string(text));
    set_child_property(child_id, WIDGET::colour_key, TYPED_VALUE::construct_colour(colours.colour_1));
    if (find_child(plate_id)) {
        set_child_property(plate_id, threshold_key, TYPED_VALUE::construct_long(plate_threshold));
        set_child_property(plate_id, WIDGET::colour_key, TYPED_VALUE::construct_colour(colours.colour_2));
    }
}

namespace {

const CLASS_INFO_ENTRY entered_match_titlebar_panel(class_entry_kinds::widgets,
                                                    &MATCH_TITLEBAR_PANEL::get_static_class_info);

} // namespace
