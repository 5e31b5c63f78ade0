/*
 * Writes a contract summary into the child widgets of a player's or a staff member's panel. Both
 * panel classes pass themselves as the owner to CONTRACT_PANEL_CHILDREN::fill, which does the
 * work, and each holds its own set of cached children. Every child is looked up and tested on its
 * own, so a layout may leave some out. The panels keep no contract, so a changed one shows only
 * after another fill.
 */
#include "game_panels/info_panels/contract_panels.h"

#include "database/persons/contract.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/person_screen_records.h"

#include <vector>

using namespace panel_support;

namespace {

// The long amount with the words of the period the wage display preference names.
constexpr uint8_t wage_flags = 18;

// Both parts have to match: the empty year on another day still counts as a date. The end date is
// judged by its year alone.
bool is_empty_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == PS_CONTRACT::empty_year && date.get_day_of_year() == 0;
}

RAW_STRING short_date(const QV_SHORT_DATE &date)
{
    RAW_STRING text;
    text.translate("<%date#1-short>", 0);
    text.insert_client_ref(1, date);
    return text;
}

} // namespace

void CONTRACT_PANEL_CHILDREN::fill(CONTAINER &owner, const PS_CONTRACT &contract)
{
    if (WIDGET *widget = kind.get(owner)) {
        RAW_STRING text;
        contract.get_kind_text(text);
        set_text(widget, text);
    }
    if (WIDGET *widget = wage.get(owner)) {
        RAW_STRING text;
        format_wage_text(contract.wage, text, wage_flags);
        set_text(widget, text);
    }
    if (CONTAINER *line = start_line.get(owner)) {
        const bool shown = !is_empty_date(contract.start_date);
        // Called whether or not the line applies, so a line hidden for the last contract comes
        // back when this one needs it.
        show_line(line, shown);
        if (shown)
            set_text(start.get(owner), short_date(contract.start_date));
    }
    if (WIDGET *widget = end.get(owner)) {
        // An open end is worth saying, so unlike the start it keeps its place and reads N/A.
        if (contract.end_date.get_year() == PS_CONTRACT::empty_year)
            set_text(widget, "N/A");
        else
            set_text(widget, short_date(contract.end_date));
    }
    if (CONTAINER *line = status_line.get(owner)) {
        // -1 stands for no squad status; 0 is a status like the others and is shown.
        const bool shown = contract.squad_status != -1;
        show_line(line, shown);
        if (shown) {
            RAW_STRING text;
            squad_status_text(contract.squad_status, text, true);
            set_text(status.get(owner), text);
        }
    }
    if (CONTAINER *line = bonus_line.get(owner)) {
        // One amount above 0 is enough to show the line. Amounts of 0 or below do not count, so
        // bonuses of 0, 0, 500 and 0 show it and four zeros hide it.
        bool any = false;
        for (const int32_t amount : contract.bonuses)
            any = any || amount > 0;
        show_line(line, any);
        if (any) {
            std::vector<RAW_STRING> texts;
            // A bonus for which get_bonus_text answers false is left out altogether, so the joined
            // text has no empty place between two commas.
            for (int32_t i = 0; i < 4; ++i) {
                RAW_STRING text;
                if (contract.get_bonus_text(i, text))
                    texts.push_back(text);
            }
            set_text(bonus.get(owner), join(texts, ", "));
        }
    }
    if (CONTAINER *line = clause_line.get(owner)) {
        const bool shown = !contract.clauses.empty();
        show_line(line, shown);
        if (shown) {
            std::vector<RAW_STRING> texts;
            // The count travels in a byte.
            for (size_t i = 0; i < contract.clauses.size() && i < 255; ++i) {
                RAW_STRING text;
                // clause_text needs somewhere to write this, but it is not read here: a clause is
                // listed whatever the answer.
                uint8_t in_force = 0;
                clause_text(contract.clauses[i], text, in_force);
                texts.push_back(text);
            }
            set_text(clause.get(owner), join(texts, ", "));
        }
    }
}

PERSISTENT *PLAYER_CONTRACT_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_CONTRACT_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_CONTRACT_PANEL::get_static_class_info()
{
    // Each panel class keeps its own static object, made on the first call and never deleted, so
    // references to it stay good.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_CONTRACT_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player contract", value) || CONTAINER::get_property(key, value);
}

PERSISTENT *NON_PLAYER_CONTRACT_PANEL::CLASS_INFO::create() const
{
    return new NON_PLAYER_CONTRACT_PANEL;
}

const PERSISTANT_CLASS_INFO &NON_PLAYER_CONTRACT_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool NON_PLAYER_CONTRACT_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "non player contract", value) || CONTAINER::get_property(key, value);
}

namespace {

// The getters are handed over uncalled, so neither class info has to exist while the statics are
// being set up.
const CLASS_INFO_ENTRY entered_player_contract_panel(class_entry_kinds::widgets,
                                                     &PLAYER_CONTRACT_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_non_player_contract_panel(class_entry_kinds::widgets,
                                                         &NON_PLAYER_CONTRACT_PANEL::get_static_class_info);

} // namespace
