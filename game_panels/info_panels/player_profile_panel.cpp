/*
 * Lays out a player's attributes in three tables and adds summary and status rows below the
 * physical ones. The input is not passed in: each method reads it from properties set on the
 * panel, so these must be in place before fill() is called. fill() clears the tables, sorts the
 * attributes by name, adds each to the table of its group, then appends the summary rows and last
 * the lines about a transfer or contract. Rows are always added at the end, so the order of these
 * steps is the order on screen.
 */
#include "game_panels/info_panels/player_profile_panel.h"

#include "database/clubs/team.h"
#include "database/persons/contract.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/person_screen_records.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/label.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>
#include <array>

using namespace panel_support;

namespace {

// Each attribute group has a pair of colour properties, one for ordinary values and one for values
// at or above the excellent threshold.
constexpr uint32_t goalkeeping_normal_key = 0x63676F61u;  // 'cgoa'
constexpr uint32_t goalkeeping_best_key = 0x63676F62u;    // 'cgob'
constexpr uint32_t technical_normal_key = 0x63746563u;    // 'ctec'
constexpr uint32_t technical_best_key = 0x63746562u;      // 'cteb'
constexpr uint32_t mental_normal_key = 0x636D656Eu;       // 'cmen'
constexpr uint32_t mental_best_key = 0x636D6562u;         // 'cmeb'
constexpr uint32_t physical_normal_key = 0x63706879u;     // 'cphy'
constexpr uint32_t physical_best_key = 0x63706862u;       // 'cphb'
constexpr uint32_t summary_caption_key = 0x63617473u;     // 'cats'
constexpr uint32_t summary_value_key = 0x63617476u;       // 'catv'
constexpr uint32_t status_colour_key = 0x63657874u;       // 'cext'

// The last index of each group, inclusive: 0 to 10 goalkeeping, 11 to 22 technical, 23 to 34
// mental, 35 to 41 physical. The groups follow on without gaps, and table choice, colours and the
// rating average all rely on these limits.
constexpr int32_t last_goalkeeping = 10;
constexpr int32_t last_technical = 22;
constexpr int32_t last_mental = 34;
constexpr int32_t last_physical = 41;
// A rating is not worth showing when this many attributes are hidden.
constexpr int32_t hidden_limit = 7;

// The property holds an untyped pointer, so whoever sets it must store the address of signed
// bytes, one per attribute. The panel only borrows the array, and callers here must handle null.
const int8_t *attributes_of(const WIDGET &panel)
{
    return static_cast<const int8_t *>(read_pointer(panel, PLAYER_PROFILE_PANEL::attributes_key));
}

} // namespace

PERSISTENT *PLAYER_PROFILE_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_PROFILE_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_PROFILE_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_PROFILE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player profile", value) || CONTAINER::get_property(key, value);
}

// Bit 0 of the position flags decides. Without a position mask the player is treated as an
// outfield player.
bool PLAYER_PROFILE_PANEL::is_goalkeeper() const
{
    const auto *positions = static_cast<const POSITION_MASK *>(read_pointer(*this, positions_key));
    return positions && (positions->get_flags() & 1u) != 0;
}

bool PLAYER_PROFILE_PANEL::fill()
{
    const int8_t *attributes = attributes_of(*this);
    // Leaves before the tables are cleared, so a call without attributes changes nothing on
    // screen.
    if (!attributes)
        return false;
    RAW_STRING technical_title;
    technical_title.translate("Technical<COMMENT the title for technical player attributes>", 0);
    RAW_STRING goalkeeping_title;
    goalkeeping_title.translate("Goalkeeping<COMMENT the title for goalkeeping player attributes>", 0);
    const bool goalkeeper = is_goalkeeper();

    // The attributes in the alphabetical order of their names in the language shown.
    std::array<RAW_STRING, attribute_count> names;
    // The names stay indexed by attribute number; only the separate order list is sorted, so
    // names, values and group limits still match.
    for (int32_t i = 0; i < attribute_count; ++i)
        player_attribute_name(i, names[size_t(i)], 2);
    const auto order = order_by_name(names);

    TABLE *mental = dynamic_cast<TABLE *>(find_child(mental_table_id));
    TABLE *physical = dynamic_cast<TABLE *>(find_child(physical_table_id));
    TABLE *technical = dynamic_cast<TABLE *>(find_child(technical_table_id));
    for (TABLE *table : {mental, physical, technical})
        if (table) {
            table->clear(true);
            use_attribute_cells(*table);
        }
    // Goalkeeping and technical attributes share this table, so the title on its parent has to
    // follow the kind of player.
    if (technical && technical->get_parent_container())
        technical->get_parent_container()->set_property(title_key,
                                              TYPED_VALUE::construct_string(goalkeeper ? goalkeeping_title : technical_title));

    // One pass in name order fills all the tables, so each is sorted within itself.
    for (const int32_t attribute : order) {
        TABLE *table = nullptr;
        if (attribute <= last_goalkeeping)
            table = goalkeeper ? technical : nullptr;
        else if (attribute <= last_technical)
            table = goalkeeper ? nullptr : technical;
        else if (attribute <= last_mental)
            table = mental;
        else
            table = physical;
        // An attribute without a name gets no row, so the number of rows can be smaller than the
        // size of its group.
        if (!table || names[size_t(attribute)].get_length() == 0)
            continue;
        uint32_t colour = white;
        get_attribute_colour(attribute, attributes[attribute], colour);
        add_attribute_row(*table, names[size_t(attribute)], attributes[attribute], colour);
    }
    // Must follow the attribute loop, since each row takes the next free index. With all seven
    // physical attributes named they fill rows 0 to 6, and the four summary rows become 7 to 10.
    if (physical)
        for (const int32_t row : {rating_row, condition_row, foot_row, morale_row})
            add_summary_row(*physical, row);

    // The result becomes false when a move is flagged as agreed but its record is not there. The
    // rest of the panel is filled all the same.
    bool complete = true;
    bool added = false;
    if (read_bool(*this, move_agreed_key)) {
        const auto *move = static_cast<const PS_TRANSFER *>(read_pointer(*this, agreed_move_key));
        if (!move) {
            complete = false;
        } else {
            RAW_STRING line;
            line.translate("Joining <%team#1-short> (<%date#1-short>)<COMMENT: transfer arranged string on player profile panel>", 0);
            line.insert_client(1, move->team);
            line.insert_client_ref(1, move->date);
            if (physical)
                add_status_line(*physical, line);
        }
        // An agreed move says all there is to say about his future.
        added = true;
    }
    // Considered only without an agreed move, and in turn it suppresses the contract lines.
    if (!added && read_bool(*this, free_transfer_key)) {
        RAW_STRING line;
        line.translate("Free transferred", 0);
        if (physical)
            add_status_line(*physical, line);
        added = true;
    }
    const auto *contract = static_cast<const PS_CONTRACT *>(read_pointer(*this, contract_key));
    // Both contract lines can appear together, the protection line first.
    if (!added && contract) {
        if (contract->protected_flag == 0) {
            RAW_STRING line;
            line.translate("Contract is not protected", 0);
            if (physical)
                add_status_line(*physical, line);
        }
        const auto *lender = static_cast<const TEAM_BASE *>(read_pointer(*this, loaned_from_key));
        // A lender alone is not enough; the contract itself must be a loan for the line to appear.
        if (lender && contract->kind == PS_CONTRACT::loan_kind) {
            RAW_STRING line;
            line.translate("On loan from <%team#1-short>", 0);
            line.insert_client(1, lender);
            if (physical)
                add_status_line(*physical, line);
        }
    }
    return complete;
}

void PLAYER_PROFILE_PANEL::add_summary_row(TABLE &table, int32_t row_kind)
{
    RAW_STRING caption;
    RAW_STRING value;
    if (!get_summary_row(row_kind, caption, value))
        return;
    const uint32_t caption_colour = read_colour(*this, summary_caption_key, yellow);
    const uint32_t value_colour = read_colour(*this, summary_value_key, yellow);
    // Taken before any cell is created, so both cells of the row get the same index.
    const int32_t row = table.count_data_rows();
    PROPERTY_LIST caption_cell;
    label_properties(caption_cell, caption, align_left, caption_colour);
    // These two values are words, and not the short figures of the other rows, so they get the
    // width of both columns.
    if (row_kind == morale_row || row_kind == foot_row) {
        // The caption and value share one cell across both columns, the value kept to
        // its right edge.
        caption_cell.set_value(span_key, TYPED_VALUE::construct_long(2));
        auto *box = dynamic_cast<GROUP_BOX *>(table.create_cell(0, row, GROUP_BOX::class_code, caption_cell));
        if (!box)
            return;
        box->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::right | LAYOUT_FLAGS::extend), 0, 0), true);
        box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill), true, 0), true);
        box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), true, 1), true);
        // The span was meant for the box as a table cell. The same properties are reused for the
        // caption label inside it, where no span applies.
        caption_cell.remove_property(span_key);
        box->create_child(LABEL::class_code, &caption_cell);
        PROPERTY_LIST value_cell;
        label_properties(value_cell, value, align_right, value_colour);
        // The attachment is created only once the label exists, so a failed creation leaves
        // nothing allocated without an owner.
        if (WIDGET *label = box->create_child(LABEL::class_code, &value_cell))
            label->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::right), false, 0), true);
        return;
    }
    table.create_cell(0, row, LABEL::class_code, caption_cell);
    PROPERTY_LIST value_cell;
    label_properties(value_cell, value, align_centre, value_colour);
    table.create_cell(1, row, LABEL::class_code, value_cell);
}

// The line takes both columns and goes below whatever the table holds at that moment, so the order
// of the calls in fill() sets the order of the lines.
void PLAYER_PROFILE_PANEL::add_status_line(TABLE &table, const RAW_STRING &text)
{
    PROPERTY_LIST cell;
    label_properties(cell, text, align_right, read_colour(*this, status_colour_key, white));
    cell.set_value(span_key, TYPED_VALUE::construct_long(2));
    table.create_cell(0, table.count_data_rows(), LABEL::class_code, cell);
}

// Returning true means the row is to be shown, even when its value is only a dash. An unknown row
// kind returns false and leaves both strings untouched.
bool PLAYER_PROFILE_PANEL::get_summary_row(int32_t row, RAW_STRING &caption, RAW_STRING &value) const
{
    switch (row) {
    case rating_row: {
        const int8_t *attributes = attributes_of(*this);
        const bool goalkeeper = is_goalkeeper();
        caption.translate(goalkeeper ? "Outfield Rating" : "Goalkeeper Rating", 0);
        if (!attributes) {
            value.assign_text("-");
            return true;
        }
        // Rates the player in the role he does not play: a goalkeeper by the 12 technical
        // attributes 11 to 22, anyone else by the 11 goalkeeping attributes 0 to 10.
        const int32_t first = goalkeeper ? last_goalkeeping + 1 : 0;
        const int32_t last = goalkeeper ? last_technical : last_goalkeeping;
        int32_t sum = 0;
        for (int32_t i = first; i <= last; ++i)
            sum += attributes[i];
        const double average = double(sum) / double(last - first + 1);
        int32_t hidden = 0;
        // Hidden attributes are negative, and they are counted over the whole array and not only
        // over the group being averaged. Seven or more turn the rating into a dash.
        for (int32_t i = 0; i < attribute_count; ++i)
            hidden += attributes[i] < 0 ? 1 : 0;
        if (hidden >= hidden_limit || average < 0) {
            value.assign_text("-");
            return true;
        }
        value.translate("<%number#1>", 0);
        // Half the average, cut to a whole number and never below 1. A goalkeeper with a technical
        // sum of 150 has an average of 12.5, which gives 6.25 and shows 6; an average of 0 shows
        // 1.
        value.insert_number(1, int32_t(std::max(1.0, average * 0.5)));
        return true;
    }
    case condition_row: {
        caption.translate("Condition", 0);
        // The default equals the value tested next, so an absent property and a stored -1 both
        // show a dash.
        const int32_t condition = read_long(*this, condition_key, -1);
        if (condition == -1) {
            value.assign_text("-");
        } else {
            value.translate("<%number#1>%", 0);
            value.insert_number(1, condition);
        }
        return true;
    }
    case foot_row: {
        caption.translate("Preferred Foot", 0);
        const int32_t left = read_long(*this, left_foot_key, 0);
        const int32_t right = read_long(*this, right_foot_key, 0);
        // The left foot is judged first, and at 15 or less the right foot is not consulted: left 5
        // gives "Right Only", left 12 gives "Right". Above 15 the right foot decides, so left 18
        // with right 5 gives "Left Only", with right 10 "Left" and with right 14 "Either". With
        // neither property set, both count as 0 and the result is "Right Only".
        if (left <= 15)
            value.translate(left < 8 ? "Right Only" : "Right<prefers right foot>", 0);
        else if (right < 8)
            value.translate("Left Only", 0);
        else if (right <= 13)
            value.translate("Left<prefers left foot>", 0);
        else
            value.translate("Either", 0);
        return true;
    }
    case morale_row:
        caption.translate("Morale", 0);
        // Clamped before narrowing, because a plain cast of 200 would wrap to -56; here it becomes
        // 127.
        happiness_level_text(int8_t(std::clamp<int32_t>(read_long(*this, morale_key, 0), INT8_MIN, INT8_MAX)), value);
        return true;
    default:
        return false;
    }
}

void PLAYER_PROFILE_PANEL::get_attribute_colour(int32_t attribute, int8_t value, uint32_t &colour) const
{
    uint32_t normal_key = 0;
    uint32_t best_key = 0;
    // Needed first, because the last branch below would otherwise take any number past the mental
    // group as physical.
    if (attribute < 0 || attribute > last_physical) {
        colour = white;
        return;
    }
    if (attribute <= last_goalkeeping) {
        normal_key = goalkeeping_normal_key;
        best_key = goalkeeping_best_key;
    } else if (attribute <= last_technical) {
        normal_key = technical_normal_key;
        best_key = technical_best_key;
    } else if (attribute <= last_mental) {
        normal_key = mental_normal_key;
        best_key = mental_best_key;
    } else {
        normal_key = physical_normal_key;
        best_key = physical_best_key;
    }
    // A hidden value reads as a large unsigned byte and so counts as excellent.
    const uint8_t threshold = read_byte(*this, excellent_key, 21);
    bool present = false;
    // Compared as unsigned: a hidden -1 becomes 255 and passes the default threshold of 21, while
    // 20 does not.
    if (uint8_t(value) >= threshold) {
        const uint32_t best = read_colour(*this, best_key, white, &present);
        // If the panel has no best colour for the group, an excellent value falls through to the
        // normal colour instead of taking the white default.
        if (present) {
            colour = best;
            return;
        }
    }
    colour = read_colour(*this, normal_key, white);
}

namespace {

// Nothing here uses this object by name; it exists for its constructor, which receives the
// function that supplies the class information.
const CLASS_INFO_ENTRY entered_player_profile_panel(class_entry_kinds::widgets,
                                                    &PLAYER_PROFILE_PANEL::get_static_class_info);

} // namespace
