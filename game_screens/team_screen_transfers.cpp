// The club screen's transfers tab (one kind of move a season, the moves under way and the
// club's draft allocations) and its national squad tab (the nation's shortlist, where
// the manager calls a player up or leaves him out).
#include "game_screens/team_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/season_selection_list.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_panels/info_panels/transfers_panel.h"
#include "managers/transfers/past_transfer.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>
#include <limits>

namespace {

// The property keys are four ASCII characters packed into 32 bits, the first in the highest byte,
// so 0x6C is the 'l' that opens 'layo'.
constexpr uint32_t layout_key = 0x6C61796Fu;       // 'layo'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t style_key = 0x73706563u;        // the font record's style flags
constexpr uint32_t sort_off_key = 0x73727464u;     // 'srtd'
constexpr uint32_t person_key = 0x70657273u;       // 'pers'
constexpr uint32_t heading_yellow = 0xFFFFF000u;
constexpr int32_t person_style = 0x104;
constexpr int32_t total_style = 0x204;
constexpr int32_t align_right = 3;

// Kind 9 is both the draft and the upper bound of the range checks. It has no entry in kind_texts,
// so each lookup there has to branch off the draft first.
constexpr uint8_t draft_kind = 9;
constexpr uint8_t last_kind = 9;
// Sizes the headings array of the moves table; the layout string set for that table has to keep
// the same number of entries.
constexpr int32_t column_count = 4;
// The views of the national squad tab: those with a column list.
constexpr uint8_t last_view = 11;
constexpr uint8_t view_without_columns = 5;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// Builds the property list for a plain text cell. An empty hint is left out altogether, so such a
// cell carries no hint property.
PROPERTY_LIST text_cell(const RAW_STRING &text, const RAW_STRING &hint)
{
    PROPERTY_LIST list;
    list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    if (hint.get_length() > 0)
        list.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
    return list;
}

// Kinds whose rows the game sends on each request: the moves under way and the draft.
bool asks_the_game(uint8_t kind)
{
    // Kinds 3 and 4 are filled from offers and the draft from drafts, while the other kinds share
    // the completed list and can be switched between without a new request.
    return kind == 3 || kind == 4 || kind == draft_kind;
}

// The title doubles as a translation key, and other_side heads the third column, which shows the
// team at the other end of the move.
struct KIND_TEXTS
{
    const char *title;
    const char *other_side;
};

// By kind 1 to 8; the season goes where the title names it.
constexpr KIND_TEXTS kind_texts[] = {
    {"<%number#3> Players In - Season <year, e.g 2000/01>", "From"},
    {"<%number#3> Players Out - Season <year, e.g 2000/01>", "To"},
    {"<%number#3> Future Transfers In", "From"},
    {"<%number#3> Future Transfers Out", "To"},
    {"<%number#3> Loans In - Season <year, e.g 2000/01>", "From"},
    {"<%number#3> Loans Out - Season <year, e.g 2000/01>", "To"},
    {"<%number#3> Staff In - Season <year, e.g 2000/01>", "From"},
    {"<%number#3> Staff Out - Season <year, e.g 2000/01>", "To"},
};

// Stages count from 1, so stage 2 reads stages[1], "Negotiation". Anything outside 1 to 6 gives an
// empty text instead of reading past the array; the caller shows stage 7 as a date and doesn't ask
// for it here.
const char *stage_text(uint8_t stage)
{
    static const char *const stages[] = {"Offer", "Negotiation", "Contract", "Work Permit", "Confirmation", "Delayed"};
    return stage >= 1 && stage <= 6 ? stages[stage - 1] : "";
}

// The title with its count and, where its key names the season, the season: the
// translation drops the key's note, which ends the key, so the season follows the text.
RAW_STRING tab_title(uint8_t kind, uint16_t season, bool two_years, int32_t listed)
{
    // The kind must be 1 to 9, which fill_transfers_tab checks before it gets here; 0 would index
    // before the start of kind_texts.
    const char *key = kind == draft_kind ? "<%number#3> Draft Allocations" : kind_texts[kind - 1].title;
    RAW_STRING title = translated(key);
    // The search runs on the untranslated key, because the note is gone from the translated text.
    // Kinds 3, 4 and 9 have no note and so get no season.
    if (RAW_STRING(key).find(RAW_STRING("<year, e.g 2000/01>"), 0, true) >= 0) {
        RAW_STRING year;
        season_text(season, two_years, false, RAW_STRING(), year);
        title.append(year);
    }
    title.insert_number(3, listed);
    return title;
}

// Compares owners, not team pointers, so two different teams with one owner match. A missing team
// or a team without an owner matches nothing, not even another ownerless team.
bool same_owner(const TEAM_BASE *a, const TEAM_BASE *b)
{
    return a && b && a->get_owner() && a->get_owner() == b->get_owner();
}

// A team cell: the team with its hint, or "Free Transfer" and the hint without one.
bool add_team_cell(TABLE &table, int32_t row, const TEAM_BASE *shown_team, PERSON *person, const char *hint,
                   const char *free_hint)
{
    // The cast gives null both when no cell was made and when the cell is of another class; the
    // false result makes the caller stop filling the table.
    auto *button = dynamic_cast<TEAM_BUTTON *>(table.create_cell(2, row, TEAM_BUTTON::class_code, PROPERTY_LIST()));
    if (!button)
        return false;
    RAW_STRING text = translated(shown_team ? hint : free_hint);
    // Person and team both go in as number 1: the hints tag them <%person#1...> and <%team#1...>,
    // so the number is counted separately for each type of tag.
    text.insert_client(1, person);
    if (shown_team) {
        button->setup(shown_team, "<%team#1-short>");
        text.insert_client(1, shown_team);
    } else {
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Free Transfer")));
    }
    button->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(text));
    return true;
}

bool add_person_cell(TABLE &table, int32_t row, PERSON *person)
{
    auto *button = dynamic_cast<PERSON_BUTTON *>(table.create_cell(1, row, PERSON_BUTTON::class_code, PROPERTY_LIST()));
    if (!button)
        return false;
    button->setup(person, "<%person#1-reversed>");
    return true;
}

// Takes 64 bits because the column total is summed in 64 bits, while CASH is built from 32. A
// total of 3,000,000,000 is held at 2,147,483,647; without the clamp the cast would wrap it to a
// negative amount.
RAW_STRING cash_text(int64_t amount)
{
    const int64_t held = std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    RAW_STRING text("<%cash#1-short-roundlarge>");
    text.insert_cash(1, CASH(int32_t(held)));
    return text;
}

} // namespace

// Rebuilds the tab from the screen's current state: season list, kind menu, table rows, then the
// title, which comes last because it needs the number of rows listed. A missing season list, kind
// menu or title is skipped, but without the panel or the table the rest is abandoned.
void TEAM_SCREEN::fill_transfers_tab()
{
    auto *panel = dynamic_cast<CONTAINER *>(find_child(transfers_view));
    if (!panel)
        return;
    const bool national = team && team->is_national();
    // The list hands the id it is given on to its pop-up.
    WIDGET *named = panel->find_child(TRANSFERS_PANEL::seasons_id);
    auto *seasons = dynamic_cast<SEASON_SELECTION_LIST *>(named);
    // The search by id may return the pop-up inside the list rather than the list itself, in which
    // case the list is the parent container.
    if (!seasons && named)
        seasons = dynamic_cast<SEASON_SELECTION_LIST *>(named->get_parent_container());
    if (seasons) {
        seasons->setup_seasons(season_shown, first_season, current_season, season_across_years != 0, national,
                               translated("Season "));
        // With a single season there is nothing to choose. The draft branch below hides the list
        // again whatever is decided here.
        if (first_season == current_season)
            seasons->hide();
        else
            seasons->show();
    }
    if (auto *kinds = dynamic_cast<POPUP_BUTTON *>(panel->find_child(TRANSFERS_PANEL::kinds_id))) {
        MENU_ITEM_REF source;
        kinds->get_menu_source(source);
        // Without draft picks the allocations go, with the separator before them.
        const int32_t at = source ? source->index_of_id(draft_kind) : -1;
        // The allocations go first, so the separator's index is still valid: with the allocations
        // at 9, item 9 is removed and then item 8.
        if (at >= 0 && draft_pick_count == 0) {
            source->remove_item_at(at);
            if (at > 0)
                source->remove_item_at(at - 1);
        }
        // Set after the menu has been trimmed, so the selection is applied to the items that
        // remain.
        kinds->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(transfer_kind));
    }
    auto *table = dynamic_cast<TABLE *>(panel->find_child(TRANSFERS_PANEL::table_id));
    if (!table || transfer_kind < 1 || transfer_kind > last_kind)
        return;
    // Cleared only once the kind is known to be 1 to 9, so an invalid kind leaves the old rows and
    // title in place and never reaches kind_texts.
    table->clear(false);

    int32_t listed = 0;
    if (transfer_kind == draft_kind) {
        if (seasons)
            seasons->hide();
        // The same table serves both shapes, so each branch sets the layout and the top headings
        // anew; otherwise the draft would inherit the four columns of the moves, or the moves the
        // draft's single one.
        table->set_property(layout_key, TYPED_VALUE::construct_string(RAW_STRING("-1")));
        table->set_property(top_headings_key, TYPED_VALUE::construct_long(0));
        table->set_column_property(0, sort_off_key, TYPED_VALUE::construct_long(1));
        const DRAFT_ALLOCATION_INFO *previous = nullptr;
        int32_t row = 0;
        for (int32_t i = 0; i < drafts.get_count(); ++i) {
            const DRAFT_ALLOCATION_INFO *pick = drafts.get(i);
            if (!pick)
                continue;
            // A heading is written whenever the competition or draft kind differs from the pick
            // before, so picks must arrive grouped to get one heading per group. Picks from A, A,
            // B give a heading at row 0, picks at 1 and 2, a heading at 3 and a pick at 4.
            if (!previous || previous->draft_comp != pick->draft_comp || previous->draft_kind != pick->draft_kind) {
                RAW_STRING heading;
                pick->describe(heading, 1, team);
                PROPERTY_LIST cell = text_cell(heading, RAW_STRING());
                cell.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(heading_yellow)));
                if (!table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, cell))
                    break;
                ++row;
            }
            previous = pick;
            RAW_STRING text;
            pick->describe(text, 2, team);
            if (!table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, text_cell(text, RAW_STRING())))
                break;
            ++row;
            // Headings advance row but not listed, so the title counts picks only: 3 in a table of
            // 5 rows.
            ++listed;
        }
    } else {
        table->set_property(layout_key, TYPED_VALUE::construct_string(RAW_STRING("100, -1, -1, 100")));
        table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
        table->set_column_cell_property(1, style_key, TYPED_VALUE::construct_long(person_style));
        table->set_column_property(3, WIDGET::alignment_key, TYPED_VALUE::construct_long(align_right));
        const char *headings[column_count] = {"Date", "Person", kind_texts[transfer_kind - 1].other_side, "Fee"};
        for (int32_t c = 0; c < column_count; ++c) {
            table->add_column_heading_text(c, translated(headings[c]), RAW_STRING());
            table->set_column_property(c, sort_off_key, TYPED_VALUE::construct_long(1));
        }
        const bool in_progress = transfer_kind == 3 || transfer_kind == 4;
        const TS_TRANSFERS &moves = in_progress ? offers : completed;
        // Summed in 64 bits so that many large fees cannot overflow before cash_text limits the
        // result.
        int64_t total = 0;
        for (int32_t i = 0; i < moves.get_count(); ++i) {
            const TS_TRANSFER *move = moves.get(i);
            // The direction of a move uses the same numbers as the tab's kinds, which is how one
            // list can serve several kinds.
            if (!move || move->direction != transfer_kind)
                continue;
            // The row follows the count of listed moves, not i, so moves that are skipped leave no
            // gaps.
            const int32_t row = listed;
            RAW_STRING first;
            RAW_STRING first_hint;
            // Completed moves show their date. A move under way shows its stage instead, except at
            // stage 7, where the date is shown.
            if (!in_progress || move->category == 7) {
                first = RAW_STRING("<%date#1-short>");
                first.insert_client(1, &move->date);
                first_hint = RAW_STRING("<%date#1-long>");
                first_hint.insert_client(1, &move->date);
            } else {
                first = translated(stage_text(move->category));
                first_hint = first;
            }
            if (!table->create_cell(0, row, FIRST_COLUMN_LABEL::class_code, text_cell(first, first_hint)) ||
                !add_person_cell(*table, row, move->person))
                break;
            bool placed = false;
            // Decides which end to show: when the destination has this team's owner, the cell
            // names where the person came from, otherwise where he goes.
            const bool joined = same_owner(move->to_team, team);
            if (in_progress) {
                placed = joined ? add_team_cell(*table, row, move->from_team, move->person,
                                                "<%person#1-long> transfering from <%team#1-long>",
                                                "<%person#1-long> signing from a free transfer")
                                : add_team_cell(*table, row, move->to_team, move->person,
                                                "<%person#1-long> transfering to <%team#1-long>", "");
            } else if (!move->to_team) {
                placed = add_team_cell(*table, row, nullptr, move->person, "",
                                       "<%person#1-long> was released on a free transfer");
            } else {
                placed = joined ? add_team_cell(*table, row, move->from_team, move->person,
                                                "<%person#1-long> transferred from <%team#1-long>",
                                                "<%person#1-long> was signed from a free transfer")
                                : add_team_cell(*table, row, move->to_team, move->person,
                                                "<%person#1-long> transferred to <%team#1-long>", "");
            }
            if (!placed)
                break;
            WIDGET *fee = nullptr;
            // Under way, kinds 7, 3, 8 and 12 show a word in place of the amount, and other kinds
            // show the fee. Completed moves get their label from get_transfer_type_label, with the
            // raw fee kept as the sort key.
            if (in_progress) {
                const char *word = move->kind == 7 ? "Trial" : move->kind == 3 ? "Loan" : move->kind == 8 ? "Draft"
                                                          : move->kind == 12                     ? "Enquiry"
                                                                                                 : nullptr;
                fee = table->create_cell(3, row, STANDARD_COLUMN_LABEL::class_code,
                                         text_cell(word ? translated(word) : cash_text(move->fee), RAW_STRING()));
            } else {
                RAW_STRING text;
                get_transfer_type_label(move->kind, move->fee, text);
                fee = table->create_cell_with_sort_key(3, row, STANDARD_COLUMN_LABEL::class_code,
                                                       text_cell(text, RAW_STRING()), move->fee);
            }
            if (!fee)
                break;
            // Reached only when all four cells exist, so a row that broke off is neither counted
            // nor summed.
            total += move->fee;
            ++listed;
        }
        // The total goes in the row after the last move, so three moves fill rows 0 to 2 and the
        // total row 3. It is not added to listed, and an empty table gets no total.
        if (listed > 0) {
            PROPERTY_LIST label = text_cell(translated("Total"), RAW_STRING());
            label.set_value(style_key, TYPED_VALUE::construct_long(total_style));
            table->create_cell(1, listed, STANDARD_COLUMN_LABEL::class_code, label);
            table->create_cell(3, listed, STANDARD_COLUMN_LABEL::class_code, text_cell(cash_text(total), RAW_STRING()));
        }
    }
    if (WIDGET *title = panel->find_child(TRANSFERS_PANEL::title_id)) {
        const RAW_STRING text = tab_title(transfer_kind, season_shown, season_across_years != 0, listed);
        // A titled box takes its title under its own key; any other widget takes it as plain text.
        const uint32_t key = dynamic_cast<TITLED_BOX *>(title) ? TITLED_BOX::title_key : WIDGET::text_key;
        title->set_property(key, TYPED_VALUE::construct_string(text));
        title->invalidate();
    }
}

bool TEAM_SCREEN::handle_transfers_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case actions::transfer_kind: {
        // Kept at 32 bits until the range check has passed; narrowed first, 257 would turn into 1
        // and be accepted.
        const uint32_t kind = event.get_value(WIDGET::id_key).get_unsigned_long();
        if (kind < 1 || kind > last_kind)
            return true;
        if (kind == transfer_kind)
            return false;
        // Worked out before transfer_kind is overwritten, since the kind being left counts too.
        // Going from 3 to 1 sends a request, while going from 1 to 2 only refills the table from
        // the completed list.
        const bool ask = asks_the_game(uint8_t(kind)) || asks_the_game(transfer_kind);
        transfer_kind = uint8_t(kind);
        if (ask)
            request_refresh();
        else
            fill_transfers_tab();
        return true;
    }
    case actions::transfer_season:
        // The table is not refilled here, because the moves held are still those of the season
        // shown before.
        season_shown = event.get_value(WIDGET::value_key).get_unsigned_short();
        request_refresh();
        return true;
    default:
        return false;
    }
}

void TEAM_SCREEN::fill_shortlist_tab()
{
    auto *panel = dynamic_cast<SQUAD_PANEL *>(find_child(shortlist_view));
    if (!panel)
        return;
    panel->set_options(false, own_team != 0, selection_editable != 0);
    // The rows are copied into a member because the list's buttons carry the addresses of these
    // copies, which call_up later compares. Clearing makes the addresses from an earlier fill
    // stale, so the panel has to be filled again below.
    shown_shortlist_rows.clear();
    for (int32_t i = 0; i < shortlist_rows.get_count(); ++i)
        if (const TS_SQUAD_PLAYER *row = shortlist_rows.get(i))
            shown_shortlist_rows.push_back(*row);
    SQUAD_PANEL::FILL fill;
    // Taken only after the last push_back, as a growing vector may move its elements.
    fill.rows = shown_shortlist_rows.data();
    fill.row_count = int16_t(shown_shortlist_rows.size());
    fill.selection = selection.places;
    // For another club's team the count is zero, so none of the selection's places are passed as
    // valid.
    fill.selection_count = own_team ? uint8_t(team_screen_rows::place_count) : 0;
    fill.in_order = shortlist_direction != 0;
    fill.view_type = squad_views::national_squad;
    std::vector<TS_SQUAD_FIELD> columns;
    for (int32_t i = 0; i < shortlist_columns.get_count(); ++i)
        columns.push_back(shortlist_columns.get(i));
    panel->fill_columns(fill, columns.data(), uint8_t(columns.size()));
    // Cleared only after the columns have reached the panel; the early return above leaves the
    // flag set.
    shortlist_columns_changed = 0;
}

bool TEAM_SCREEN::handle_shortlist_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case actions::shortlist_view: {
        const int32_t view = event.get_value(MENU_ITEM::info_1_key).get_long();
        // The value is read as signed and checked before narrowing, so negative and large numbers
        // are refused. Views 1 to 11 pass, except 5, which has no column list.
        if (view < 1 || view > last_view || view == view_without_columns)
            return true;
        if (uint8_t(view) != shortlist_view_number) {
            shortlist_view_number = uint8_t(view);
            // The new view number must be in place first, and the columns are rebuilt before the
            // refresh is requested. Choosing the view already shown does none of this.
            rebuild_shortlist_columns();
            shortlist_columns_changed = 1;
            request_refresh();
        }
        return true;
    }
    case actions::call_up: {
        // The row's person: an index in 'inf2', or the row the list's button carries;
        // only a player of the list is taken.
        PERSON *person = nullptr;
        if (event.has_property(MENU_ITEM::info_2_key)) {
            const int32_t index = event.get_value(MENU_ITEM::info_2_key).get_long();
            for (int32_t i = 0; i < shortlist_rows.get_count(); ++i)
                if (const TS_SQUAD_PLAYER *row = shortlist_rows.get(i); row && row->person &&
                                                                        row->person->get_index() == index)
                    person = row->person;
        } else if (event.get_value(person_key).get_type() == TYPED_VALUE::type_pointer) {
            const void *carried = event.get_value(person_key).get_pointer();
            // The carried pointer is only compared, never followed, so a stale address matches no
            // row or a current one, but is not read through.
            for (const TS_SQUAD_PLAYER &row : shown_shortlist_rows)
                if (&row == carried)
                    person = row.person;
        }
        // No match, or a row without a person, ends here with registration_change untouched and no
        // request sent.
        if (!person)
            return true;
        // Stored before the refresh is requested, so the change is in place when the request is
        // made; the action then also goes on to the base screen.
        registration_change = person->get_index();
        request_refresh();
        GLOBAL_SCREEN::handle_action(action, event);
        return true;
    }
    default:
        return false;
    }
}
