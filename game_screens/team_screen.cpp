/*
 * Shows a team with its squad, transfers, shortlist and other tabs, filled from replies of the
 * game. A constructor sets what is shown and in which mode; ensure_data_requested then sends the
 * first request through request_refresh, with a common head and a tail for the current tab.
 * read_data checks that a data reply fits the team and tab shown, reads its blocks in order and
 * refills the tab. The column lists, derived from a view number, the sort column and the mode,
 * travel with the request and come back, so a reply to an older choice is recognised.
 */
#include "game_screens/team_screen.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game/screen_registry.h"
#include "game_panels/filters/squad_filter.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/client_records/key_staff.h"
#include "managers/tactics/squad_availability_report.h"
#include "news/kinds/squad_selection_news.h"
#include "widgets/event.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t screen_server_process = 1;
constexpr uint8_t end_of_preset = 255;

// The column presets of the squad views, each list ending at 255.
struct PRESET
{
    uint8_t view;
    bool national;
    TS_SQUAD_FIELD columns[11];
};

constexpr TS_SQUAD_FIELD end{end_of_preset, 0};

// View 1 alone has a second row for national sides; the other views use their one row for both.
// Ten columns and the end mark fill the eleven places, as in view 4, so a longer list needs a
// larger array.
constexpr PRESET presets[] = {
    {1, false, {{7, 0}, {8, 0}, {9, 0}, {10, 0}, {3, 0}, {4, 0}, {5, 0}, {14, 0}, end}},
    {1, true, {{6, 0}, {9, 0}, {10, 0}, {3, 0}, {4, 0}, {5, 0}, {14, 0}, end}},
    {2, false, {{16, 0}, {11, 0}, {12, 0}, {21, 0}, {22, 0}, end}},
    {3, false, {{1, 0}, {3, 0}, {4, 0}, {5, 0}, {19, 29}, {19, 31}, {14, 0}, end}},
    {4,
     false,
     {{19, 29}, {19, 2}, {19, 6}, {19, 13}, {19, 52}, {19, 43}, {19, 46}, {19, 51}, {19, 31}, {14, 0}, end}},
    {6,
     false,
     {{17, 35},
      {17, 36},
      {17, 37},
      {17, 14},
      {17, 41},
      {17, 38},
      {17, 39},
      {17, 40},
      {17, 22},
      {14, 0},
      end}},
    {7,
     false,
     {{17, 23}, {17, 24}, {17, 25}, {17, 27}, {17, 28}, {17, 30}, {17, 6}, {17, 33}, {17, 34}, {14, 0}, end}},
    {8,
     false,
     {{17, 35}, {17, 36}, {17, 4}, {17, 41}, {17, 38}, {17, 18}, {17, 32}, {17, 6}, {17, 40}, {14, 0}, end}},
    {9,
     false,
     {{17, 35},
      {17, 14},
      {17, 41},
      {17, 17},
      {17, 38},
      {17, 32},
      {17, 39},
      {17, 40},
      {17, 21},
      {14, 0},
      end}},
    {10,
     false,
     {{17, 26},
      {17, 11},
      {17, 12},
      {17, 13},
      {17, 29},
      {17, 15},
      {17, 31},
      {17, 18},
      {17, 20},
      {14, 0},
      end}},
    {11, false, {{20, 0}, {20, 1}, {20, 2}, {20, 3}, {20, 4}, {14, 0}, end}},
};

bool same_fields(const TS_SQUAD_FIELDS &held, const TS_SQUAD_FIELD *read, int32_t count)
{
    if (held.get_count() != count)
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (held.get(i).type != read[i].type || held.get(i).kind != read[i].kind)
            return false;
    return true;
}

// write_squad_fields takes a pointer and a count, so the columns are first copied into one
// contiguous block.
bool write_fields(MESSAGE &message, const TS_SQUAD_FIELDS &fields)
{
    std::vector<TS_SQUAD_FIELD> columns;
    for (int32_t i = 0; i < fields.get_count(); ++i)
        columns.push_back(fields.get(i));
    return write_squad_fields(message, columns.data(), int32_t(columns.size()));
}

} // namespace

TS_SQUAD_PLAYER::TS_SQUAD_PLAYER() : contract_expiry(1, 1, 1900, 0)
{
    for (int8_t &attribute : attributes)
        attribute = -1;
}

// A registration request outranks a numbers request. Mode 3 is also chosen with numbers null when
// numbers_kind is not 255, and numbers_value is then -1; with neither request the mode stays 0.
TEAM_SCREEN::TEAM_SCREEN(TEAM_BASE *team, TEAM_SCREEN *previous, SQUAD_SELECTION_NEWS *registration,
                         uint8_t availability_wanted, uint32_t, SQUAD_NUMBERS_NEWS *numbers, uint8_t numbers_kind)
    : GLOBAL_SCREEN(screen_id)
{
    reset();
    this->team = team;
    this->availability_wanted = availability_wanted;
    this->numbers_kind = numbers_kind;
    if (registration) {
        request = registration;
        mode = 1;
        registration_value = registration->get_serial_id();
        registration_round = registration->registration_class;
    } else if (numbers || numbers_kind != 255) {
        request = numbers;
        mode = 3;
        numbers_value = numbers ? numbers->get_serial_id() : -1;
        squad_view_number = 0;
    }
    // reset built the columns without a team and in mode 0, so they are built again now that both
    // are known. The previous screen's view is copied last and replaces the one set above.
    rebuild_columns();
    if (previous)
        copy_view_of(*previous);
}

// A cast that does not fit gives null, so a request of another class, or none, opens the screen in
// mode 0.
TEAM_SCREEN::TEAM_SCREEN(TEAM_BASE *team, NEWS_ITEM *request)
    : TEAM_SCREEN(team, nullptr, dynamic_cast<SQUAD_SELECTION_NEWS *>(request), 0, screen_id,
                  dynamic_cast<SQUAD_NUMBERS_NEWS *>(request), 255)
{
}

// The team stays null here; read_data takes it from the first data reply.
TEAM_SCREEN::TEAM_SCREEN(CLUB *club) : GLOBAL_SCREEN(screen_id)
{
    reset();
    this->club = club;
}

TEAM_SCREEN::TEAM_SCREEN(NATION *nation) : GLOBAL_SCREEN(screen_id)
{
    reset();
    this->nation = nation;
}

// Reads what write_request wrote, in that order. It starts from reset's defaults, and values out
// of range are replaced: a mode other than 1 or 3 becomes 0, and a squad view of 12 becomes 0.
TEAM_SCREEN::TEAM_SCREEN(MESSAGE &history) : GLOBAL_SCREEN(screen_id)
{
    reset();
    DATABASE *database = get_database();
    uint32_t tab = squad_view;
    // A record cut short keeps what was read and the defaults for the rest.
    if (!database || !database->read_team_reference(team, history) || !database->read_club_reference(club, history) ||
        !database->read_nation_reference(nation, history) || !history.read_char(mode) ||
        !history.read_long(registration_value) || !history.read_char(registration_round) ||
        !history.read_unsigned_long(tab))
        return;
    if (mode != 1 && mode != 3)
        mode = 0;
    set_tab(tab);
    uint8_t view = 0;
    if (!history.read_char(view) || !history.read_char(sort_column.type) || !history.read_char(sort_column.kind) ||
        !history.read_char(direction))
        return;
    squad_view_number = view <= 11 ? view : 0;
    columns_changed = 1;
    rebuild_columns();
    uint8_t national_view = 3;
    if (!history.read_char(transfer_kind) || !history.read_char(national_view) ||
        !history.read_char(shortlist_direction))
        return;
    shortlist_view_number = national_view <= 11 ? national_view : 3;
    rebuild_shortlist_columns();
    shortlist_columns_changed = 1;
    // The filter is made here from the team, club and nation just read, then its saved state is
    // unpacked into it. Asking for it before those were read would build its rules without an
    // owner.
    if (!get_squad_filter()->unpack(history))
        return;
    history.read_char(filter_shown);
}

TEAM_SCREEN::~TEAM_SCREEN() = default;

// Puts the screen back to the squad tab with nothing requested. The order matters in places: the
// sort column and view number are set before the columns are rebuilt from them, and team and mode
// before that.
void TEAM_SCREEN::reset()
{
    set_current_sub_option(squad_view);
    data_requested = 0;
    data_received = 0;
    team = nullptr;
    club = nullptr;
    nation = nullptr;
    mode = 0;
    status = 0;
    availability_wanted = 0;
    tab_data.reset();
    sort_column = TS_SQUAD_FIELD{1, 0};
    squad_view_number = 0;
    rebuild_columns();
    direction = 1;
    columns_changed = 1;
    squad_filter.reset();
    filter_shown = 0;
    transfer_kind = 1;
    season_shown = 0;
    shortlist_view_number = 3;
    rebuild_shortlist_columns();
    shortlist_direction = 1;
    shortlist_columns_changed = 1;
    selection.clear();
    saved_tactics.clear(true, false);
    set_selection_change(-100, -100, 255);
    registration_change = -1;
    squad_number_change = -1;
    squad_number = 255;
}

// squad_columns is a derived copy: call this after changing the view number, team, mode or sort
// column, or the next request asks for the old columns.
void TEAM_SCREEN::rebuild_columns()
{
    get_view_columns(squad_view_number, team && team->is_national(), mode, sort_column, squad_columns);
}

// The shortlist uses the national row of a view where one exists, and mode 0 keeps the squad
// number column out.
void TEAM_SCREEN::rebuild_shortlist_columns()
{
    get_view_columns(shortlist_view_number, true, 0, sort_column, shortlist_columns);
}

void TEAM_SCREEN::copy_view_of(const TEAM_SCREEN &previous)
{
    set_tab(previous.get_tab());
    squad_view_number = previous.squad_view_number;
    sort_column = previous.sort_column;
    rebuild_columns();
    filter_shown = previous.filter_shown;
    // The position rule alone: the squad and hidden-player rules belong to the team.
    SQUAD_FILTER *own = get_squad_filter();
    // A filter built without an owner has the position rule at index 0 and no other, so rule 1 is
    // copied only when both filters have more than one rule.
    if (previous.squad_filter && previous.squad_filter->get_rule_count() > 1 && own->get_rule_count() > 1)
        own->get_rule(1)->copy_from(*previous.squad_filter->get_rule(1));
    shortlist_view_number = previous.shortlist_view_number;
    rebuild_shortlist_columns();
    transfer_kind = previous.transfer_kind;
    season_shown = previous.season_shown;
}

void TEAM_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    if (mode == 1 || mode == 3)
        arguments.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(mode == 1 ? registration_value : numbers_value));
    if (team)
        arguments.set_value(team_key, TYPED_VALUE::construct_long(team->get_index()));
}

void TEAM_SCREEN::write_request(MESSAGE &message)
{
    // A value that cannot be written ends the record; the history then restores the rest
    // from the defaults.
    if (!DATABASE::write_team_reference(team, message, 0, false) || !DATABASE::write_club_reference(club, message) ||
        !DATABASE::write_record_reference_16(nation, message) || !message.write_char(mode) ||
        !message.write_long(registration_value) || !message.write_char(registration_round) ||
        !message.write_unsigned_long(get_tab()) || !message.write_char(squad_view_number) ||
        !message.write_char(sort_column.type) || !message.write_char(sort_column.kind) ||
        !message.write_char(direction) || !message.write_char(transfer_kind) ||
        !message.write_char(shortlist_view_number) || !message.write_char(shortlist_direction))
        return;
    // Made first when missing, so that a screen left before any use still writes one.
    if (get_squad_filter()->pack(message))
        message.write_char(filter_shown);
}

// View 0 is the sort column alone. A view number without a preset gives an empty list, to which
// mode 3 still adds the squad number column.
void TEAM_SCREEN::get_view_columns(uint8_t view, bool national, uint8_t mode, TS_SQUAD_FIELD sort_column,
                                   TS_SQUAD_FIELDS &columns)
{
    columns.clear(false, false);
    if (view == 0) {
        columns.add(sort_column);
    } else {
        const PRESET *found = nullptr;
        // A row for the right kind of side wins, and a club row is the fallback. For view 1 and a
        // national side the club row is found first and the national row then replaces it, giving
        // seven columns; for view 3 the club row stays.
        for (const PRESET &preset : presets)
            if (preset.view == view && (preset.national == national || (!found && !preset.national)))
                found = &preset;
        for (int32_t i = 0; found && i < 11 && found->columns[i].type != end_of_preset; ++i)
            columns.add(found->columns[i]);
    }
    if (mode == 3)
        columns.add(TS_SQUAD_FIELD{squad_columns::squad_number, 0});
}

void TEAM_SCREEN::set_selection_change(int32_t from, int32_t to, uint8_t place)
{
    selection_from = from;
    selection_to = to;
    selection_place = place;
}

void TEAM_SCREEN::set_squad_number_change(int32_t person, uint8_t number)
{
    squad_number_change = person;
    squad_number = number;
}

void TEAM_SCREEN::set_transfer_view(uint8_t kind, uint16_t season)
{
    transfer_kind = kind;
    season_shown = season;
}

// Built on first use from the owner known at that moment, then kept, so the team, club or nation
// must be set before the first call. reset drops it.
SQUAD_FILTER *TEAM_SCREEN::get_squad_filter()
{
    if (squad_filter)
        return squad_filter.get();
    squad_filter = std::make_unique<SQUAD_FILTER>();
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        owner = nation ? static_cast<TEAM_CONTAINER *>(nation) : static_cast<TEAM_CONTAINER *>(club);
    // The rules' order matters: a linked team's screen copies rule 1, the positions.
    if (owner) {
        // offered lists the kinds of side the owner has; shown starts with the team's own kind,
        // and stays as constructed when the screen has no team yet.
        SQUAD_FILTER_ITEM offered;
        for (int32_t i = 0; i < owner->get_teams().get_count(); ++i)
            if (const TEAM_BASE *side = owner->get_teams().get(i))
                offered.add_team_type(side->get_kind());
        SQUAD_FILTER_ITEM shown;
        if (team) {
            shown.add_team_type(team->get_kind());
            shown.positions = POSITION_MASK(4095);
        }
        squad_filter->add_rule(new SQUAD_FILTER_RULE(offered, shown, false, false));
    }
    squad_filter->add_rule(new POSITION_FILTER_RULE);
    if (owner)
        squad_filter->add_rule(new HIDE_PLAYER_FILTER_RULE(!owner->is_club(), false, false));
    return squad_filter.get();
}


// These seven values follow the code in the requests built here, and are the same first seven that
// write_request saves.
bool TEAM_SCREEN::write_common_part(MESSAGE &message) const
{
    return DATABASE::write_team_reference(team, message, 0, false) &&
           DATABASE::write_club_reference(club, message) &&
           DATABASE::write_record_reference_16(nation, message) && message.write_char(mode) &&
           message.write_long(registration_value) && message.write_char(registration_round) &&
           message.write_unsigned_long(get_tab());
}

bool TEAM_SCREEN::begin_request(MESSAGE &message, int32_t code) const
{
    return begin_message(message, code) && write_common_part(message);
}

bool TEAM_SCREEN::send_request(int32_t code)
{
    QVOS_MSG message;
    if (!begin_request(message, code))
        return false;
    return send_message(message, screen_server_process);
}

// Sends the code and the common part, then a tail by tab: columns, filter and pending changes for
// the squad, kind and season for transfers, columns and registration change for the shortlist.
// Other tabs add nothing. The tail carries no field names, so its order is part of the format.
void TEAM_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, request_codes::get_data) || !write_common_part(message))
        return;
    const uint32_t tab = get_tab();
    bool written = true;
    if (tab == squad_view)
        written = write_fields(message, squad_columns) && get_squad_filter()->pack(message) &&
                  message.write_long(selection_from) && message.write_long(selection_to) &&
                  message.write_char(selection_place) && message.write_long(registration_change) &&
                  message.write_char(availability_wanted) && message.write_long(numbers_value) &&
                  message.write_char(numbers_kind) && message.write_long(squad_number_change) &&
                  message.write_char(squad_number);
    else if (tab == transfers_view)
        written = message.write_char(transfer_kind) && message.write_unsigned_short(season_shown);
    else if (tab == shortlist_view)
        written = write_fields(message, shortlist_columns) && message.write_long(registration_change);
    // A request that cannot be written is not sent, and its changes wait for the next.
    if (!written || !send_message(message, screen_server_process))
        return;
    // A squad-number change goes once too: sent again, a given number would be taken
    // back, since the game takes a number away from the player who already holds it.
    set_selection_change(-100, -100, 255);
    registration_change = -1;
    squad_number_change = -1;
    squad_number = 255;
}

// The flag is set before sending, so repeated calls while waiting do not ask again. The result
// stays false until read_data has taken in a whole reply.
bool TEAM_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        data_requested = 1;
        request_refresh();
    }
    return data_received != 0;
}

bool TEAM_SCREEN::read_tactics_blocks(MESSAGE &message, bool names)
{
    DATABASE *database = get_database();
    bool changed = false;
    if (!database || (names && !read_position_names(message, selection, changed)))
        return false;
    return read_selected_players(message, *database, squad_rows, selection, current_tactic, changed) &&
           read_saved_tactics(message, saved_tactics);
}

// Reads the squad part of a reply in a fixed order: registration, then either a short selection
// update or the full list. Members are filled as values arrive, so after a false result the
// earlier ones have already changed.
bool TEAM_SCREEN::read_squad_block(MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database || !message.read_char(registration_counts[0]))
        return false;
    // A first count of 255 means that no counts follow; a flag then tells whether rules and values
    // do, without the first broken rule between them. Another first count is followed by four
    // more.
    if (registration_counts[0] != 255) {
        for (int32_t i = 1; i < 5; ++i)
            if (!message.read_char(registration_counts[i]))
                return false;
        if (!registration_rules.load(message) || !message.read_char(first_broken_rule) ||
            !registration_values.load(message))
            return false;
    } else {
        uint8_t rules_follow = 0;
        if (!message.read_char(rules_follow))
            return false;
        if (rules_follow && (!registration_rules.load(message) || !registration_values.load(message)))
            return false;
    }
    uint8_t changed_selection = 0;
    if (!message.read_char(selection_editable) || !message.read_char(changed_selection))
        return false;
    bool numbers_changed = false;
    // The short form: the rows are kept, the selection and squad numbers are read against them,
    // and no column list follows.
    if (changed_selection) {
        bool changed = false;
        return read_selected_players(message, *database, squad_rows, selection, current_tactic, changed) &&
               read_squad_numbers(message, *database, squad_numbers, squad_rows, numbers_changed);
    }
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    int32_t field_count = 0;
    if (!message.read_char(substitutes) || !read_squad_fields(message, fields, field_count))
        return false;
    // The reply to an older column choice is not the list shown.
    if (!same_fields(squad_columns, fields, field_count))
        return false;
    // read_data has read own_team before this block, and it decides whether these parts are in the
    // message.
    if (own_team) {
        bool changed = false;
        if (!read_position_names(message, selection, changed) ||
            !read_selected_players(message, *database, squad_rows, selection, current_tactic, changed) ||
            !read_saved_tactics(message, saved_tactics))
            return false;
        // The rows are about to be replaced, so the numbers are read against an empty list and
        // matched to the new rows in the loop at the end.
        TS_SQUAD_ROWS none;
        if (!read_squad_numbers(message, *database, squad_numbers, none, numbers_changed))
            return false;
    }
    // Cleared after the column check, so a reply to an older choice leaves the rows shown in
    // place.
    squad_rows.clear(true, false);
    if (!read_squad_rows(message, *database, fields, field_count, mode, true, squad_rows))
        return false;
    // The numbers came before the rows they belong to.
    for (int32_t r = 0; r < squad_rows.get_count(); ++r) {
        TS_SQUAD_PLAYER *row = squad_rows.get(r);
        row->squad_number = -1;
        // The slot index is the number: a player held in slot 9 gets 9. A row without a person, or
        // with one in no slot, keeps -1.
        for (int32_t slot = 0; row->person && slot < team_screen_rows::number_slot_count; ++slot)
            if (squad_numbers.holders[slot] == row->person)
                row->squad_number = int8_t(slot);
    }
    return true;
}

// The kind decides which list follows: offers for 3 and 4, draft picks for 9, the transfer history
// for the rest. A kind other than the one now shown is turned down before a list is cleared.
bool TEAM_SCREEN::read_transfer_block(MESSAGE &message)
{
    DATABASE *database = get_database();
    uint8_t kind = 0;
    if (!database || !message.read_char(kind) || !message.read_short(season_shown) ||
        !message.read_short(current_season) || !message.read_short(first_season) ||
        !message.read_char(season_across_years))
        return false;
    // This byte is expected for a known team that is no national side. Reading it in other cases
    // would throw off the values after it.
    if (team && !team->is_national() && !message.read_char(draft_pick_count))
        return false;
    if (kind != transfer_kind)
        return false;
    if (kind == 3 || kind == 4) {
        offers.clear(true, false);
        return read_transfer_offers(message, *database, team, offers);
    }
    if (kind == 9) {
        drafts.clear(true, false);
        uint8_t count = 0;
        if (team && !team->is_national() && !message.read_char(count))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            auto *pick = new DRAFT_ALLOCATION_INFO;
            if (!pick->read(message)) {
                delete pick;
                return false;
            }
            // At most 127 picks are kept. Further ones are still read, so the message moves on,
            // and deleted here since drafts has not taken them: of 200 sent, 73 are dropped.
            if (drafts.get_count() >= 127) {
                delete pick;
                continue;
            }
            drafts.add(pick);
        }
        drafts.sort(compare_draft_picks);
        return true;
    }
    completed.clear(true, false);
    return read_transfer_history(message, team, completed);
}

bool TEAM_SCREEN::read_shortlist_block(MESSAGE &message)
{
    DATABASE *database = get_database();
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    int32_t field_count = 0;
    if (!database || !read_squad_fields(message, fields, field_count) ||
        !same_fields(shortlist_columns, fields, field_count))
        return false;
    shortlist_rows.clear(true, false);
    return read_squad_rows(message, *database, fields, field_count, 0, false, shortlist_rows);
}

// A reply that stops short returns early, so data_received is not set and the tab is not refilled.
// Codes other than the three handled are ignored.
void TEAM_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database)
        return;
    if (code == refresh_reply) {
        request_refresh();
        return;
    }
    bool squad_reply = false;
    if (code == tactics_reply) {
        if (!read_tactics_blocks(message, true))
            return;
    } else if (code == club_data_reply) {
        TEAM_BASE *named = nullptr;
        uint32_t view = 0;
        uint8_t reply_mode = 0;
        uint8_t linked_wanted = 0;
        if (!database->read_team_reference(named, message) || !message.read_unsigned_long(view) ||
            !message.read_char(reply_mode) || !message.read_char(linked_wanted))
            return;
        // A screen opened for a club or nation learns its team here. A reply for another team, or
        // for a tab the user has left, is then dropped.
        if (!team)
            team = named;
        if (named != team || view != get_tab())
            return;
        mode = reply_mode;
        uint8_t running = 0;
        if (!message.read_char(running))
            return;
        if (running) {
            if (!message.read_char(league_position) || !league_name.unpack(message))
                return;
        } else {
            league_name = FIXTURE_NAME();
            league_position = -1;
        }
        TS_LINKED_TEAMS linked;
        if (!read_linked_teams(message, *database, linked))
            return;
        // The linked teams are kept from the first reply that brings some. Later ones are still
        // read into linked, because the values below come after them in the message.
        if (linked_teams.get_count() == 0) {
            for (int32_t i = 0; i < linked.get_count(); ++i)
                linked_teams.add(linked.get(i));
            sort_linked_teams(linked_teams);
        }
        if (!message.read_char(own_team) || !last_match.unpack(message) || !message.read_char(status) ||
            !database->read_person_reference(offered_player, message))
            return;
        if (view == squad_view) {
            if (!read_squad_block(message))
                return;
            squad_reply = true;
        } else if (view == transfers_view) {
            if (!read_transfer_block(message))
                return;
        } else if (view == shortlist_view) {
            if (!read_shortlist_block(message))
                return;
        } else {
            // The old tab's data goes first. Finances and staff get their own object to unpack;
            // another tab gets none and the reply still counts as good. A failed unpack leaves no
            // half-filled object behind.
            tab_data.reset();
            if (view == finances_view)
                tab_data = std::make_unique<FINANCES_PANEL_INFO>();
            else if (view == staff_view)
                tab_data = std::make_unique<KEY_STAFF_PANEL_INFO>();
            if (tab_data && !tab_data->unpack(message)) {
                tab_data.reset();
                return;
            }
        }
    } else {
        return;
    }
    if (squad_reply) {
        // An echo of 0 (no report could be made) shows no check; the screen is shown.
        if (!message.read_char(availability_wanted))
            return;
        if (availability_wanted) {
            auto report = std::make_unique<SQUAD_AVAILABILITY_REPORT>();
            if (!report->read(message))
                return;
            availability_report = std::move(report);
        }
    }
    rebuild_player_menu(true, true);
    data_received = 1;
    // Later replies refill the tab shown; the panels stay.
    if (built)
        fill_current_tab();
}

namespace {

// Registers the screen under its id. With no saved message the null request makes both casts null,
// so the screen opens in mode 0 with no team.
const SCREEN_REGISTRY::ENTERED entered_team_screen(
    TEAM_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TEAM_SCREEN(*message)
                       : new TEAM_SCREEN(static_cast<TEAM_BASE *>(nullptr), nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { TEAM_SCREEN::server_receive(message, request); });

} // namespace
