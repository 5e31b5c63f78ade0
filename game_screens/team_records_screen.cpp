#include "game_screens/team_records_screen.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/tcr_records.h"
#include "widgets/popup_button.h"

namespace {

struct RECORD_ENTRY
{
    uint8_t kind;
    bool club_only;
};

// The record kinds each record category offers, in the popup's order; 0 ends a list.
struct CATEGORY_ENTRIES
{
    uint32_t category;
    RECORD_ENTRY kinds[12];
};

constexpr CATEGORY_ENTRIES record_categories[] = {
    {TEAM_RECORDS_SCREEN::positions_category, {{1, false}, {2, false}}},
    {TEAM_RECORDS_SCREEN::attendances_category, {{3, false}, {4, false}, {5, false}, {6, true}}},
    {TEAM_RECORDS_SCREEN::results_category, {{7, false}, {8, true}, {9, false}, {10, false}, {11, true}}},
    {TEAM_RECORDS_SCREEN::sequences_category, {{12, false}, {13, false}, {14, false}, {15, false}}},
    {TEAM_RECORDS_SCREEN::players_category,
     {{16, false}, {17, true}, {18, false}, {19, false}, {20, false}, {21, false}, {22, false}, {23, true}, {24, true},
      {25, false}, {26, false}}},
    {TEAM_RECORDS_SCREEN::transfers_category, {{28, false}, {29, false}, {30, false}, {31, false}}},
};

constexpr uint8_t most_capped_kind = 27;
constexpr uint8_t fans_player_kind = 32;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

} // namespace

TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN(TEAM_BASE *team) : XML_BASED_SCREEN(screen_id), team(team) {}

TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    TEAM_BASE *saved_team = nullptr;
    if (!database || !database->read_team_reference(saved_team, arguments))
        return;
    team = saved_team;
    uint32_t saved_category = 0;
    int32_t saved_entry = 0;
    if (!arguments.read_unsigned_long(saved_category) || !arguments.read_long(saved_entry))
        return;
    category = saved_category;
    competitions_entry = saved_entry;
    for (uint8_t &entry : entries) {
        uint8_t saved = 0;
        if (!arguments.read_char(saved))
            return;
        entry = saved;
    }
}

void TEAM_RECORDS_SCREEN::write_request(MESSAGE &message)
{
    if (!DATABASE::write_team_reference(team, message, 0, false) || !message.write_unsigned_long(category) ||
        !message.write_long(competitions_entry))
        return;
    for (const uint8_t entry : entries)
        if (!message.write_char(entry))
            return;
}

void TEAM_RECORDS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("team records");
}

int32_t TEAM_RECORDS_SCREEN::entry_slot(uint32_t code)
{
    for (int32_t i = 0; i < 7; ++i)
        if (entry_categories[i] == code)
            return i;
    return -1;
}

bool TEAM_RECORDS_SCREEN::is_national() const
{
    return team && team->is_national();
}

int32_t TEAM_RECORDS_SCREEN::get_entry(uint32_t code) const
{
    if (code == competitions_category)
        return competitions_entry;
    const int32_t slot = entry_slot(code);
    return slot < 0 ? 0 : entries[slot];
}

void TEAM_RECORDS_SCREEN::set_category(uint32_t code)
{
    if (!ready)
        return;
    category = code;
    request_refresh();
}

bool TEAM_RECORDS_SCREEN::fill_entry_popup(uint32_t code, POPUP_BUTTON &popup) const
{
    if (code == competitions_category) {
        popup.add_item(translated("Honours"), uint32_t(honours_entry), competition_view_action);
        if (!is_national())
            popup.add_item(translated("Domestic Leagues"), uint32_t(domestic_leagues_entry), competition_view_action);
        for (int8_t i = 0; i < competitions.get_count(); ++i) {
            const COMP *comp = competitions.get(i);
            if (!comp)
                continue;
            RAW_STRING name("<%comp#1-short>");
            name.insert_client(1, comp);
            popup.add_item(name, uint32_t(comp->get_index()), competition_view_action);
        }
        return true;
    }
    if (code == records_category) {
        popup.add_item(translated("Modern Day"), 0, period_view_action);
        popup.add_item(translated("This Season"), 1, period_view_action);
        return true;
    }
    for (const CATEGORY_ENTRIES &entries_of : record_categories) {
        if (entries_of.category != code)
            continue;
        for (const RECORD_ENTRY &entry : entries_of.kinds) {
            if (entry.kind == 0)
                break;
            if (entry.club_only && is_national())
                continue;
            RAW_STRING name;
            TCR_RECORDS::get_record_name(entry.kind, name);
            popup.add_item(name, entry.kind, record_view_action);
        }
        if (code == players_category) {
            const uint8_t last = is_national() ? most_capped_kind : fans_player_kind;
            RAW_STRING name;
            TCR_RECORDS::get_record_name(last, name);
            popup.add_item(name, last, record_view_action);
        }
        return true;
    }
    return false;
}
