/*
 * Builds the new-game table with one row per playable rule group and turns clicks on its cells
 * into settings for the new game. The constructors gather the groups and give each row a depth;
 * when the built event arrives, the cells are made, the keyboard language's nation is ticked, and
 * the state is written to the widgets. Cells send action events carrying a row or a group pointer,
 * handle_action changes the state, and refresh_rows redraws all of it. Ticks, detail and start
 * choice go straight to the rule groups and the game, while depths stay in the screen until the
 * finish action copies them to the settings. The rows and depths vectors run in parallel, so one
 * index must mean the same group in both.
 */
#include "game_screens/start_new_game_screen.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/find_nation.h"
#include "foundation/array.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/group_start_date.h"
#include "game/screen_registry.h"
#include "platform/colour.h"
#include "platform/keyboard_language.h"
#include "platform/machine_facts.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

constexpr uint32_t advice_ink = 0xFF1E262Eu;         // dark slate, 13:1 on the box
constexpr uint32_t advice_warning_ink = 0xFFA00000u; // dark red, 7:1 on the box

// The nation every language the table does not name falls back to.
constexpr int32_t england_id = 765;
// The home continent whose nations weigh their own region only.
constexpr int32_t regional_continent_id = 3;

constexpr uint32_t id_key = 0x69642020u;      // 'id  '
constexpr uint32_t choose_key = 0x73656C65u;  // 'sele'
constexpr uint32_t target_key = 0x65767467u;  // 'evtg'
constexpr uint32_t screen_target = 0x7363726Eu; // 'scrn'

// Also the starting value of the sub-option read from saved arguments; it has to pass through a
// signed 32-bit value because read_long fills one.
constexpr uint32_t no_sub_option = 0x4E554C4Cu; // 'NULL'
// A screen holds no more rows than a signed byte counts.
constexpr int32_t most_rows = 127;

struct LANGUAGE_NATION
{
    const char *language;
    int32_t nation;
};

// Matched on the whole name, so "English (US)" has its own nation while any other spelling of
// English takes the fallback.
const LANGUAGE_NATION language_nations[] = {
    {"English (US)", 390}, {"Spanish", 796},   {"French", 769},     {"German", 771},  {"Italian", 776},
    {"Danish", 764},       {"Dutch", 784},     {"Norwegian", 786},  {"Portuguese", 788},
    {"Swedish", 797},      {"Japanese", 116},  {"Korean", 135},
};

// Memory bands (MB, upper bounds) and what each allows.
struct MEMORY_BAND
{
    // Inclusive: 64 MB is still in the first band and 65 MB falls in the second.
    uint32_t up_to;
    int32_t recommended;
    // Three above the recommended figure in each band, which leaves the user some room to add
    // divisions by hand before the advice turns into a warning.
    int32_t warning;
};

// Must stay in ascending order, since band_for takes the first band whose bound is not exceeded.
// The closing UINT32_MAX makes every memory size match.
const MEMORY_BAND memory_bands[] = {
    {64, 3, 6}, {127, 6, 9}, {195, 8, 11}, {255, 13, 16}, {511, 18, 21}, {UINT32_MAX, 23, 26},
};

// With 200 MB the bounds 64, 127 and 195 are passed over and the 255 band is returned. A size of
// 0, which callers pass when there is no game to ask, lands in the lowest band.
const MEMORY_BAND &band_for(uint32_t memory)
{
    for (const MEMORY_BAND &band : memory_bands)
        if (memory <= band.up_to)
            return band;
    return memory_bands[sizeof memory_bands / sizeof memory_bands[0] - 1];
}

RAW_STRING translated(const char *key)
{
    return RAW_STRING().translate(key, 0);
}

// The key must use tag number 1 for the nation, as in <%nation#1-nationality>, because that is the
// slot filled here.
RAW_STRING nation_text(const char *key, const NATION *nation)
{
    RAW_STRING text = translated(key);
    text.insert_client(1, nation);
    return text;
}

// Null groups and groups without settings count as having no levels. A result above 0 therefore
// proves that both pointers are set, and build_rows relies on this when it reads the league names.
int32_t level_count(const RULE_GROUP *group)
{
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? settings->get_league_level_count() : 0;
}

// The group's active flag is the only record of a row's tick; the screen keeps no copy, so
// whatever changes the flag must be followed by refresh_rows.
bool is_modelled(const RULE_GROUP *group)
{
    return group && group->active != 0;
}

// An action event for the screen, as a cell's click or choice sends it.
PROPERTY_LIST screen_action(uint32_t action)
{
    ACTION_EVENT event(action);
    event.set_value(target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    return event;
}

// Applied at each refresh in both directions, so a cell disabled while its nation was off comes
// back when the nation is ticked.
void enable_widget(WIDGET &widget, bool enabled)
{
    if (enabled)
        widget.enable();
    else
        widget.disable();
}

// Returns null when the property is missing or is not a pointer; without the type check a number
// under the same key would be cast to a group. The model and detail cells made in build_rows put
// the pointer there.
RULE_GROUP *event_group(const EVENT &event)
{
    if (!event.has_property(START_NEW_GAME_SCREEN::group_key))
        return nullptr;
    const TYPED_VALUE &value = event.get_value(START_NEW_GAME_SCREEN::group_key);
    return value.get_type() == TYPED_VALUE::type_pointer ? static_cast<RULE_GROUP *>(value.get_pointer()) : nullptr;
}

} // namespace

// Default depths are pushed in row order after the groups have been sorted, which is what lines
// the two vectors up.
START_NEW_GAME_SCREEN::START_NEW_GAME_SCREEN() : XML_BASED_SCREEN(screen_id)
{
    clear_alerts();
    collect_rule_groups();
    for (const RULE_GROUP *group : rows)
        depths.push_back(default_depth(group));
}

START_NEW_GAME_SCREEN::START_NEW_GAME_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    // Has to come before the depths are read: count_rows and clamp_depth both look at the rows.
    collect_rule_groups();
    int32_t sub_option = static_cast<int32_t>(no_sub_option);
    int16_t count = 0;
    // If either value cannot be read, the sub-option is left alone and every row gets its default.
    // If the list of depths breaks off midway, the depths already read are kept.
    if (arguments.read_long(sub_option) && arguments.read_short(count)) {
        set_current_sub_option(static_cast<uint32_t>(sub_option));
        for (int32_t i = 0; i < count; ++i) {
            int32_t depth = 0;
            if (!arguments.read_long(depth))
                break;
            // Rows beyond the screen's own have no group to hold a depth.
            if (i < count_rows())
                depths.push_back(clamp_depth(i, static_cast<uint32_t>(depth)));
        }
    }
    // Starts at the number of depths accepted so far. With 10 rows and 7 saved depths it fills
    // rows 7 to 9, so that depths ends up as long as rows.
    for (int32_t i = static_cast<int32_t>(depths.size()); i < count_rows(); ++i)
        depths.push_back(default_depth(rows[i]));
}

// Writes exactly what the argument constructor reads, in the same order and widths; change the two
// together. The row limit of 127 keeps the count well within 16 bits. Writing stops at the first
// failure.
void START_NEW_GAME_SCREEN::write_request(MESSAGE &message)
{
    if (!message.write_long(static_cast<int32_t>(get_current_sub_option())) || !message.write_short(static_cast<int16_t>(depths.size())))
        return;
    for (uint32_t depth : depths)
        if (!message.write_long(static_cast<int32_t>(depth)))
            return;
}

void START_NEW_GAME_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("start new game");
}

RULE_GROUP *START_NEW_GAME_SCREEN::get_row(int32_t row) const
{
    return row >= 0 && row < count_rows() ? rows[row] : nullptr;
}

// The 0 returned for a bad row is also a valid depth, the top division alone, so callers cannot
// detect the error from the result.
uint32_t START_NEW_GAME_SCREEN::get_depth(int32_t row) const
{
    if (row < 0 || row >= static_cast<int32_t>(depths.size())) {
        report_array_out_of_bounds();
        return 0;
    }
    return depths[row];
}

void START_NEW_GAME_SCREEN::collect_rule_groups()
{
    rows.clear();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count() && count_rows() < most_rows; ++i) {
        RULE_GROUP *group = manager->get_group(i);
        // These conditions let the rest of the screen use a row's group, nation and settings
        // without checking them for null.
        if (group && !group->is_unplayable() && group->get_nation() && level_count(group) > 0)
            rows.push_back(group);
    }
    // Sorting happens after the limit is applied, so with more than 127 playable groups the
    // manager's order decides which are kept. The stable sort leaves groups that compare equal in
    // that order too.
    std::stable_sort(rows.begin(), rows.end(), [](const RULE_GROUP *a, const RULE_GROUP *b) {
        return compare_rule_groups_by_nation(a, b) < 0;
    });
}

// A depth is the zero-based index of the lowest level to run, so depth 0 means one division. With
// 4 levels a stored default of 2 is returned as it is, and 255 becomes 3.
uint32_t START_NEW_GAME_SCREEN::default_depth(const RULE_GROUP *group) const
{
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    const int32_t levels = level_count(group);
    if (!settings || levels <= 0)
        return 0;
    // A default beyond the group's levels (255 when a group sets none) runs every level.
    return settings->default_depth < levels ? settings->default_depth : static_cast<uint32_t>(levels - 1);
}

// Depths arrive from messages as signed numbers and from events unchecked. A stored -1 becomes a
// huge unsigned value here, fails the comparison and is replaced by the default. A row that does
// not exist has no levels and yields 0.
uint32_t START_NEW_GAME_SCREEN::clamp_depth(int32_t row, uint32_t depth) const
{
    const int32_t levels = level_count(get_row(row));
    return levels > 0 && depth < static_cast<uint32_t>(levels) ? depth : default_depth(get_row(row));
}

// Compares pointers, not nations. The result is -1 for null and for a group that was filtered out
// of the rows, so callers test it before indexing depths.
int32_t START_NEW_GAME_SCREEN::find_row(const RULE_GROUP *group) const
{
    for (int32_t i = 0; group && i < count_rows(); ++i)
        if (rows[i] == group)
            return i;
    return -1;
}

// Null when the layout has no such widget or it is not a table; build_rows and refresh_rows then
// skip the cells but still do the rest of their work.
TABLE *START_NEW_GAME_SCREEN::get_table()
{
    return dynamic_cast<TABLE *>(find_child(table_id));
}

WIDGET *START_NEW_GAME_SCREEN::get_help()
{
    return find_child(help_id);
}

QV_SHORT_DATE START_NEW_GAME_SCREEN::get_group_start_date(const RULE_GROUP *group)
{
    return group_start_date(group);
}

int32_t START_NEW_GAME_SCREEN::default_nation_id(const RAW_STRING &language)
{
    for (const LANGUAGE_NATION &entry : language_nations)
        if (language.equals(RAW_STRING(entry.language)))
            return entry.nation;
    return england_id;
}

// At 300 MB the band recommends 18: class 3 gets all 18, class 2 is held to 15, and any other
// class to 3. The cap only lowers the figure, so class 2 with 100 MB still gets 6.
int32_t START_NEW_GAME_SCREEN::recommended_league_count(uint32_t memory, int32_t machine_class)
{
    const int32_t count = band_for(memory).recommended;
    if (machine_class == 3)
        return count;
    return std::min(count, machine_class == 2 ? 15 : 3);
}

int32_t START_NEW_GAME_SCREEN::division_warning_limit(uint32_t memory)
{
    return band_for(memory).warning;
}

// Null when the nation is not found in the database; select_recommended then gives up without
// changing anything.
RULE_GROUP *START_NEW_GAME_SCREEN::default_nation()
{
    RAW_STRING language;
    keyboard_language_name(language);
    const NATION *nation = find_nation_by_id(default_nation_id(language));
    return nation ? nation->get_rule_group() : nullptr;
}

// Ranks on the reputation of the league at level 0 and leaves out groups without one. The
// weighting needs a home nation with both a continent and a region; otherwise plain reputations
// are compared.
void START_NEW_GAME_SCREEN::build_reputation_list(const RULE_GROUP *home_group)
{
    reputations.clear();
    const NATION *home = home_group ? home_group->get_nation() : find_nation_by_id(england_id);
    const CONTINENT *home_continent = home ? home->get_continent() : nullptr;
    // While this is true, home is known to be set and to have a region, which the comparison of
    // regions below depends on.
    bool bias = home && home_continent && home->get_region();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count() && reputations.size() < most_rows; ++i) {
        RULE_GROUP *group = manager->get_group(i);
        const NATION *nation = group ? group->get_nation() : nullptr;
        if (!group || group->is_unplayable() || !nation || !group->get_settings())
            continue;
        const CONTINENT *continent = group->get_continent();
        if (!continent)
            bias = false;
        const COMP *top = level_count(group) > 0 ? group->get_settings()->get_league_comp(0) : nullptr;
        if (!top)
            continue;
        const int32_t reputation = top->get_reputation_level();
        int32_t value = reputation;
        if (bias && continent == home_continent) {
            // Take a league of reputation 80 on the home continent. If that continent is number 3
            // it scores 160 when its nation shares the home region and 80 when not; on any other
            // continent it scores 800. Leagues elsewhere keep their 80.
            if (continent->get_unique_id() == regional_continent_id)
                value = nation->get_region() && home->get_region() == nation->get_region() ? reputation * 2
                                                                                          : reputation;
            else
                value = reputation * 10;
        }
        BIASED_REPUTATION entry;
        entry.value = static_cast<int16_t>(value);
        entry.group = group;
        // The position before sorting; the limit of 127 entries keeps it within a byte.
        entry.order = static_cast<uint8_t>(reputations.size());
        reputations.push_back(entry);
    }
    // Equal values keep the groups' order, so that a recommendation is the same each run.
    std::stable_sort(reputations.begin(), reputations.end(),
                     [](const BIASED_REPUTATION &a, const BIASED_REPUTATION &b) { return a.value > b.value; });
}

// A row of -1, for a group that has no row, is stored as 255. refresh_rows reads that back as "no
// start chosen" and gives the start to the first modelled row.
void START_NEW_GAME_SCREEN::make_start(int32_t row, const RULE_GROUP *group)
{
    GAME *game = get_game();
    if (!game || !group)
        return;
    game->set_start_choice(static_cast<uint8_t>(row), get_group_start_date(group), group->get_nation());
}

bool START_NEW_GAME_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The order matters: the cells must exist before refresh_rows can fill them, and the home
    // nation must be ticked before it counts the nations. Passing false leaves the depths alone,
    // so those restored from saved arguments survive. The base class still receives the event
    // afterwards.
    if (type == built_type) {
        build_rows();
        select_recommended(false);
        refresh_rows();
        rebuild_alert_ticker();
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool START_NEW_GAME_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case depth_action: {
        const int32_t row = event.get_value(row_key).get_long();
        // The chosen level is taken from the id property if the event has one, else from the
        // selection value. Either way it is clamped before it is stored.
        const uint32_t chosen = event.has_property(id_key) ? event.get_value(id_key).get_unsigned_long()
                                                           : event.get_value(WIDGET::select_key).get_unsigned_long();
        if (row >= 0 && row < static_cast<int32_t>(depths.size()))
            depths[row] = clamp_depth(row, chosen);
        else
            report_array_out_of_bounds();
        refresh_rows();
        return true;
    }
    // Detail and depth go back to their defaults along with the tick, so a nation ticked again
    // later starts afresh. The refresh then finds the start row no longer modelled, drops the
    // start and disables the finish action.
    case deselect_action:
        for (int32_t r = 0; r < count_rows(); ++r) {
            rows[r]->set_active(false);
            rows[r]->set_foreground(true);
            depths[r] = default_depth(rows[r]);
        }
        refresh_rows();
        return true;
    case finish_action:
        // Must run before create_new_game, as this is the only place where the chosen depths leave
        // the screen. Depths are written for unticked rows as well; the settings hold them as a
        // single byte.
        for (int32_t r = 0; r < count_rows(); ++r)
            if (RULE_GROUP_SETTINGS *settings = rows[r]->get_settings())
                settings->depth = static_cast<uint8_t>(depths[r] & 0xFF);
        if (GAME *game = get_game())
            game->create_new_game(true);
        return true;
    case detail_action:
        if (RULE_GROUP *group = event_group(event)) {
            group->set_foreground(!group->is_foreground());
            refresh_rows();
        }
        return true;
    case start_action:
        return choose_start(event);
    case model_action:
        return toggle_modelled(event);
    case recommend_action:
        return select_recommended(true);
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

// Makes the cells and their click events once per build; ticks, enabling and the first two
// columns' hints are left to refresh_rows. Columns 0 and 1 identify their row by group pointer,
// columns 2 and 3 by row number, and the matching action handlers expect just that.
void START_NEW_GAME_SCREEN::build_rows()
{
    int32_t levels_offered = 0;
    int32_t nations_offered = 0;
    if (TABLE *table = get_table()) {
        // Old cells have to go first, since this runs again whenever the contents are rebuilt.
        table->clear(true);
        for (int32_t r = 0; r < count_rows(); ++r) {
            RULE_GROUP *group = rows[r];
            const NATION *nation = group->get_nation();
            const PROPERTY_LIST none;
            if (WIDGET *cell = table->create_cell(0, r, CHECK_BOX::class_code, none)) {
                RAW_STRING name("<%nation#1-short>");
                name.insert_client(1, nation);
                cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(name));
                PROPERTY_LIST click = screen_action(model_action);
                click.set_value(group_key, TYPED_VALUE::construct_pointer(group));
                cell->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
            }
            if (WIDGET *cell = table->create_cell(1, r, CHECK_BOX::class_code, none)) {
                PROPERTY_LIST click = screen_action(detail_action);
                click.set_value(group_key, TYPED_VALUE::construct_pointer(group));
                cell->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
            }
            if (WIDGET *cell = table->create_cell(2, r, RADIO_BUTTON::class_code, none)) {
                RAW_STRING date = translated("<%date#1-short_month_and_year>");
                const QV_SHORT_DATE start = get_group_start_date(group);
                date.insert_client(1, &start);
                cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(date));
                cell->set_property(WIDGET::hint_key,
                                   TYPED_VALUE::construct_string(nation_text(
                                       "Select to begin the game at the start of the <%nation#1-nationality> leagues",
                                       nation)));
                PROPERTY_LIST click = screen_action(start_action);
                click.set_value(row_key, TYPED_VALUE::construct_short(static_cast<int16_t>(r)));
                cell->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
            }
            if (auto *popup = dynamic_cast<POPUP_BUTTON *>(table->create_cell(3, r, POPUP_BUTTON::class_code, none))) {
                const RULE_GROUP_SETTINGS *settings = group->get_settings();
                const int32_t levels = level_count(group);
                for (int32_t level = 0; level < levels; ++level) {
                    // A level includes all those above it: choosing the third item, level 2, runs
                    // levels 0, 1 and 2. Only level 0 stands alone.
                    RAW_STRING text(level == 0 ? "<%comp#1-short> Only" : "<%comp#1-short> And Above");
                    text.insert_client(1, settings->get_league_comp(level));
                    popup->add_item(text, static_cast<uint32_t>(level), 0);
                }
                popup->set_property(WIDGET::hint_key,
                                    TYPED_VALUE::construct_string(nation_text(
                                        "Select the <%nation#1-nationality> leagues you wish to model", nation)));
                popup->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(depths[r]));
                PROPERTY_LIST choice = screen_action(depth_action);
                choice.set_value(row_key, TYPED_VALUE::construct_short(static_cast<int16_t>(r)));
                popup->set_property(choose_key, TYPED_VALUE::construct_property_list(choice));
            }
            // Counts every level on offer, whether ticked or not, so the title does not change
            // with the user's choices.
            levels_offered += level_count(group);
        }
        nations_offered = count_rows();
    }
    if (WIDGET *summary = find_child(summary_id)) {
        summary->set_property(title_key, TYPED_VALUE::construct_string(summary_title(nations_offered, levels_offered)));
    }
}

// The halves are joined before the numbers go in, and tags are matched by number and not by
// position, so the division count, number 2, comes first in the sentence. A count of 0 takes the
// plural.
RAW_STRING START_NEW_GAME_SCREEN::summary_title(int32_t nations, int32_t divisions)
{
    RAW_STRING title = translated(divisions == 1 ? "<%number#2 - divisions> Division from "
                                                 : "<%number#2 - divisions> Divisions from ");
    title.append(translated(nations == 1 ? "<%number#1 - nations> Nation" : "<%number#1 - nations> Nations"));
    title.insert_number(1, nations);
    title.insert_number(2, divisions);
    return title;
}

// Brings the start choice, the cells, the advice text and the finish action into line with the
// groups and depths. Call it after any change to those. It can itself change the game's start,
// when the chosen nation is no longer modelled or none is chosen.
void START_NEW_GAME_SCREEN::refresh_rows()
{
    GAME *game = get_game();
    // The choice is stored as an unsigned byte, so 255 turns into -1, meaning none. This is also
    // why the rows stop at 127: a higher index would read as negative.
    int32_t start_row = game ? static_cast<int8_t>(game->get_start_choice()) : -1;
    if (start_row != -1) {
        const RULE_GROUP *group = get_row(start_row);
        // A row number without a group counts as unmodelled too, so a stale choice is cleared in
        // the same way.
        if (!is_modelled(group)) {
            QV_SHORT_DATE cleared;
            cleared.set_date(1, 0, 2005, 0);
            game->set_start_choice(static_cast<uint8_t>(-1), cleared, group ? group->get_nation() : nullptr);
            start_row = -1;
        }
    }
    int32_t nations = 0;
    int32_t divisions = 0;
    TABLE *table = get_table();
    for (int32_t r = 0; r < count_rows(); ++r) {
        RULE_GROUP *group = rows[r];
        const NATION *nation = group->get_nation();
        const bool modelled = is_modelled(group);
        if (WIDGET *cell = table ? table->get_cell(0, r) : nullptr) {
            enable_widget(*cell, !group->is_unplayable());
            cell->set_property(WIDGET::value_key, TYPED_VALUE::construct_long(modelled ? 1 : 0));
            cell->set_property(WIDGET::hint_key,
                               TYPED_VALUE::construct_string(nation_text(
                                   modelled ? "De-Select to stop the <%nation#1-nationality> leagues from being modeled"
                                            : "Select to model the <%nation#1-nationality> leagues",
                                   nation)));
        }
        if (WIDGET *cell = table ? table->get_cell(1, r) : nullptr) {
            cell->set_property(WIDGET::value_key, TYPED_VALUE::construct_long(group->is_foreground() ? 1 : 0));
            cell->set_property(
                WIDGET::hint_key,
                TYPED_VALUE::construct_string(nation_text(
                    group->is_foreground()
                        ? "De-Select to model the <%nation#1-nationality> leagues with reduced detail"
                        : "Select to model the <%nation#1-nationality> leagues with the full recommended detail",
                    nation)));
            enable_widget(*cell, modelled);
        }
        // The first modelled row takes the start when none is chosen, cell or no cell.
        if (modelled && start_row == -1) {
            // Done before the start cell below is written, so its radio button is right in this
            // same pass. Earlier rows need no correction: none of them is modelled, so they were
            // already shown as not chosen.
            make_start(r, group);
            start_row = r;
        }
        if (WIDGET *cell = table ? table->get_cell(2, r) : nullptr) {
            enable_widget(*cell, modelled);
            cell->set_property(WIDGET::value_key, TYPED_VALUE::construct_long(r == start_row ? 1 : 0));
        }
        if (WIDGET *cell = table ? table->get_cell(3, r) : nullptr) {
            cell->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(depths[r]));
            enable_widget(*cell, modelled);
        }
        if (modelled) {
            ++nations;
            // Depth is zero-based, hence the extra one: two nations at depths 1 and 0 make 2 + 1 =
            // 3 divisions.
            divisions += static_cast<int32_t>(depths[r]) + 1;
        }
    }
    if (WIDGET *text_widget = get_help()) {
        RAW_STRING division_text;
        if (divisions < 2) {
            division_text = translated("1 division");
        } else {
            division_text = translated("a total of <%number#1> divisions");
            // Filled in before it is placed in the longer text, because both texts use number tag
            // 1, here for divisions and there for nations.
            division_text.insert_number(1, divisions);
        }
        RAW_STRING text;
        if (nations == 0) {
            text = translated("You must select at least one nation before you can create a new game.");
        } else {
            text = translated(nations == 1 ? "You have chosen to run <%string#1 - no of divisions> from 1 nation. "
                                             "The new game will start on <%date#1-long>."
                                           : "You have chosen to run <%string#1 - no of divisions> from "
                                             "<%number#1 - no of nations selected> nations. The new game will "
                                             "start on <%date#1-long>.");
            text.insert_number(1, nations);
            text.insert_string(1, division_text);
            // Read after the row loop, so a start that was just moved to another nation already
            // shows its new date.
            const QV_SHORT_DATE start = game ? game->get_start_date() : QV_SHORT_DATE();
            text.insert_client(1, &start);
        }
        uint32_t physical = 0;
        uint32_t virtual_memory = 0;
        if (game)
            game->get_memory_info(physical, virtual_memory);
        const int32_t limit = division_warning_limit(physical);
        // The limit itself is still accepted: at 64 MB, 6 divisions give plain advice and 7 bring
        // the warning.
        if (divisions > limit) {
            RAW_STRING warning =
                translated("\nWe recommend running no more than <%number#1 - max no of leagues> leagues on this machine!");
            warning.insert_number(1, limit);
            text.append(warning);
        }
        text_widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        // The advice sits on the light box of the screen: dark ink, dark red for the
        // warning, both legible on it (yellow and red were not).
        text_widget->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(
                                                  COLOUR(divisions > limit ? advice_warning_ink : advice_ink)));
    }
    set_action_property(finish_action, MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(nations == 0), false);
}

// With false it only ticks the home nation and makes it the start, and the caller has to refresh.
// With true it also sets depths, adds other nations by rank and refreshes by itself. False is
// returned only when the home group or its settings are missing.
bool START_NEW_GAME_SCREEN::select_recommended(bool add_others)
{
    const int32_t machine_class = get_performance_class();
    uint32_t physical = 0;
    uint32_t virtual_memory = 0;
    if (const GAME *game = get_game())
        game->get_memory_info(physical, virtual_memory);
    const int32_t recommended = recommended_league_count(physical, machine_class);
    RULE_GROUP *home = default_nation();
    if (!home || !home->get_settings())
        return false;
    build_reputation_list(home);
    const int32_t row = find_row(home);
    home->set_active(true);
    // Full detail depends on the machine class: the home nation has it on every class but 1, the
    // added nations only on class 3.
    home->set_foreground(machine_class != 1);
    make_start(row, home);
    if (!add_others)
        return true;
    const uint32_t home_depth = default_depth(home);
    if (row >= 0)
        depths[row] = home_depth;
    // The total counts divisions, starting with the home nation's own. With 8 recommended and a
    // home depth of 3 it starts at 4, so up to four more groups join with their top division only.
    // If the home nation alone reaches the figure, none is added. Nations ticked beforehand stay
    // ticked and are not counted.
    int32_t running = static_cast<int32_t>(home_depth) + 1;
    for (size_t i = 0; i < reputations.size() && running < recommended; ++i) {
        RULE_GROUP *group = reputations[i].group;
        if (!group || group == home)
            continue;
        group->set_active(true);
        group->set_foreground(machine_class == 3);
        // A ranked group may have no row, in which case it is still activated but there is no
        // depth to set.
        if (const int32_t other = find_row(group); other >= 0)
            depths[other] = 0;
        ++running;
    }
    refresh_rows();
    return true;
}

bool START_NEW_GAME_SCREEN::choose_start(const EVENT &event)
{
    const int32_t row = event.get_value(row_key).get_char();
    const RULE_GROUP *group = get_row(row);
    if (!group) {
        report_array_out_of_bounds();
        return true;
    }
    make_start(row, group);
    refresh_rows();
    return true;
}

// The flag is flipped first and then read again, so the reset applies only to a nation just
// switched off. Switching one on keeps the depth its row already holds.
bool START_NEW_GAME_SCREEN::toggle_modelled(const EVENT &event)
{
    RULE_GROUP *group = event_group(event);
    if (!group)
        return true;
    group->set_active(!is_modelled(group));
    if (!is_modelled(group)) {
        group->set_foreground(true);
        if (const int32_t row = find_row(group); row >= 0 && group->get_settings())
            depths[row] = default_depth(group);
    }
    // Also moves the start elsewhere if the nation just switched off was the one chosen for it.
    refresh_rows();
    return true;
}

namespace {

// A static object, so the entry for this screen's number is made during program start-up. The
// function picks the constructor: saved arguments restore a screen, and a null message makes a
// fresh one.
const SCREEN_REGISTRY::ENTERED
entered_start_new_game_screen(START_NEW_GAME_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new START_NEW_GAME_SCREEN(*message) : new START_NEW_GAME_SCREEN();
});

} // namespace
