/*
 * Turns an options word and some dates into ticked boxes and a pop-up button, and back again.
 * After a successful show, open calls fill, which ticks the boxes from the options and lets
 * apply_rules lock those that exclude each other. From then on handle_action keeps return_date and
 * next_fixture_chosen in step with the pop-up and the calendar, while the ticks live in the boxes
 * themselves until collect_options reads them. The calendar answers later, through an action sent
 * to this dialog as its owner.
 */
#include "game_panels/dialogs/go_on_holiday_dialog.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/dialogs/date_dialog.h"
#include "screen_framework/widget_xml_parser.h"
#include "platform/colour.h"
#include "widgets/box_style.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t height_key = 0x68656967u; // 'heig'
constexpr uint32_t width_key = 0x77696474u;  // 'widt'

// Ties one bit of the options word to the id of its check box. fill and collect_options both walk
// this one table, so a bit is written to and read from the same box. Options of 0x0012, for
// example, tick 'rjal' (0x0002) and 'bysp' (0x0010). The bit 0x0400 has no entry because no box
// stands for it; collect_options adds it from next_fixture_chosen.
struct OPTION_BOX
{
    uint16_t bit;
    uint32_t id;
};
constexpr OPTION_BOX option_boxes[] = {
    {0x0002, 0x726A616Cu}, // 'rjal'
    {0x0004, 0x726A6173u}, // 'rjas'
    {0x0008, 0x646E6270u}, // 'dnbp'
    {0x0010, 0x62797370u}, // 'bysp'
    {0x0020, 0x6170626Au}, // 'apbj'
    {0x0040, 0x75737463u}, // 'ustc'
    {0x0080, 0x75737473u}, // 'usts'
    {0x0100, 0x72746170u}, // 'rtap'
    {0x0200, 0x72746474u}, // 'rtdt'
};
// These two must stay equal to the ids beside 0x0008 and 0x0010 in the table above, or apply_rules
// would look for other boxes than fill ticks.
constexpr uint32_t no_buying_id = 0x646E6270u; // 'dnbp'
constexpr uint32_t buy_sell_id = 0x62797370u;  // 'bysp'

// The cancel and plain button actions a layout may give, taken without closing.
constexpr uint32_t kept_open_actions[] = {0x63616E63u, 0x636E636Cu, 0x6F6B2020u, 0x736C6374u}; // canc cncl ok slct

bool is_checked(CHECK_BOX *box)
{
    // A missing box, or one that does not answer the key, counts as not ticked, so an option
    // without a box in the layout is collected as off.
    TYPED_VALUE value;
    return box && box->get_property(CHECK_BOX::value_key, value) && value.get_long() == CHECK_BOX::on;
}

void set_flag(WIDGET *widget, uint32_t key, bool on)
{
    // Taking null here lets callers pass the result of a lookup straight in.
    if (widget)
        widget->set_property(key, TYPED_VALUE::construct_long(on ? 1 : 0));
}

} // namespace

PERSISTENT *GO_ON_HOLIDAY_DIALOG::CLASS_INFO::create() const
{
    return new GO_ON_HOLIDAY_DIALOG;
}

const PERSISTANT_CLASS_INFO &GO_ON_HOLIDAY_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

GO_ON_HOLIDAY_DIALOG *GO_ON_HOLIDAY_DIALOG::open(PERSON *manager, TEAM_BASE *team, uint16_t options,
                                                 const QV_SHORT_DATE &today, const QV_SHORT_DATE *offered)
{
    if (!manager)
        return nullptr;
    PROPERTY_LIST properties;
    properties.set_value(height_key, TYPED_VALUE::construct_short(330));
    properties.set_value(width_key, TYPED_VALUE::construct_short(400));
    RAW_STRING title;
    title.translate("Go on holiday", 0);
    properties.set_value(title_key, TYPED_VALUE::construct_string(title));
    WIDGET *made = create_widget(class_code, properties);
    auto *dialog = dynamic_cast<GO_ON_HOLIDAY_DIALOG *>(made);
    if (!dialog) {
        delete made;
        return nullptr;
    }
    // The manager is kept as a plain pointer that this dialog does not delete, so he has to
    // outlive it. Of the team only its presence is kept.
    dialog->manager = manager;
    dialog->options = options;
    dialog->today = today;
    dialog->offer_available = team != nullptr;
    if (offered)
        dialog->offered_date = *offered;
    // The bit 0x0400 in the given options does not set next_fixture_chosen: the dialog starts on a
    // plain date, seven days after today, whatever was chosen before.
    dialog->return_date = today.add_days(7);
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    // The options stand on the dialog's own light ground: the table's darkened cells left
    // their dark words reading faintly.
    if (TABLE *grid = dialog->get_table())
        grid->set_cell_look(BOX_STYLE_FLAGS::no_border | BOX_STYLE_FLAGS::transparent, COLOUR(0));
    // Comes after the fields are set, since it draws from options, return_date and
    // offer_available.
    dialog->fill(true);
    return dialog;
}

bool GO_ON_HOLIDAY_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

TABLE *GO_ON_HOLIDAY_DIALOG::get_table()
{
    return table.get(*this);
}

CHECK_BOX *GO_ON_HOLIDAY_DIALOG::find_box(uint32_t id)
{
    // The search starts at the table, so a box placed elsewhere in the dialog is not found; a
    // widget of another class under that id gives null as well.
    TABLE *grid = get_table();
    return grid ? dynamic_cast<CHECK_BOX *>(grid->find_child(id)) : nullptr;
}

POPUP_BUTTON *GO_ON_HOLIDAY_DIALOG::find_return_menu()
{
    TABLE *grid = get_table();
    return grid ? dynamic_cast<POPUP_BUTTON *>(grid->find_child(return_menu_id)) : nullptr;
}

void GO_ON_HOLIDAY_DIALOG::show_return_date()
{
    if (POPUP_BUTTON *menu = find_return_menu()) {
        // The reference numbered 1 fills the date#1 placeholder, so the button shows the date
        // itself and not the label of the item picked.
        RAW_STRING text("<%date#1-long_no_day>");
        text.insert_client_ref(1, return_date);
        menu->set_property(text_key, TYPED_VALUE::construct_string(text));
    }
}

void GO_ON_HOLIDAY_DIALOG::fill(bool initial)
{
    if (!get_table())
        return;
    // Only the first fill writes the ticks. A later call with false redraws the date alone and
    // leaves the user's own ticks as they are.
    if (initial) {
        for (const OPTION_BOX &box : option_boxes)
            if (CHECK_BOX *found = find_box(box.id))
                found->set_property(CHECK_BOX::value_key,
                                    TYPED_VALUE::construct_long((options & box.bit) ? CHECK_BOX::on : CHECK_BOX::off));
        // Needs every box set first, because the rules are worked out from the ticks and not from
        // the options word.
        apply_rules();
    }
    show_return_date();
}

void GO_ON_HOLIDAY_DIALOG::apply_rules()
{
    if (!get_table())
        return;
    CHECK_BOX *no_buying = find_box(no_buying_id);
    CHECK_BOX *buy_sell = find_box(buy_sell_id);
    // Not buying and buying and selling exclude each other: the one ticked locks the other.
    if (is_checked(no_buying)) {
        // The order of the tests decides when both are ticked, as with options of 0x0018: the
        // first branch runs and 'bysp' is the one locked.
        set_flag(buy_sell, CHECK_BOX::selected_key, false);
        set_flag(buy_sell, disabled_key, true);
    } else if (is_checked(buy_sell)) {
        set_flag(no_buying, CHECK_BOX::selected_key, false);
        set_flag(no_buying, disabled_key, true);
    } else {
        // With neither ticked both are opened again, so unticking one gives back the choice
        // between them.
        set_flag(buy_sell, disabled_key, false);
        set_flag(no_buying, disabled_key, false);
    }
    POPUP_BUTTON *menu = find_return_menu();
    // The date can be changed only while the box for returning on a date is ticked; a missing box
    // disables the pop-up too.
    set_flag(menu, disabled_key, !is_checked(find_box(return_on_date_id)));
    if (!menu)
        return;
    MENU_ITEM_REF source;
    menu->get_menu_source(source);
    // The next-fixture item is open only when a team was given to open. An empty menu source or a
    // missing item is passed over.
    if (MENU_ITEM *item = source ? source->find_item_by_id(at_next_fixture, false) : nullptr)
        item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!offer_available));
}

uint16_t GO_ON_HOLIDAY_DIALOG::collect_options()
{
    // Without the table there are no ticks to read, so the last known word is returned and not an
    // empty one.
    if (!get_table())
        return options;
    // Starting from 0 drops every incoming bit that has no box. With 'rjal' and 'rtdt' ticked and
    // the next fixture chosen, the result is 0x0002 | 0x0200 | 0x0400 = 0x0602.
    uint16_t collected = 0;
    for (const OPTION_BOX &box : option_boxes)
        if (is_checked(find_box(box.id)))
            collected = static_cast<uint16_t>(collected | box.bit);
    if (next_fixture_chosen)
        collected = static_cast<uint16_t>(collected | next_fixture_option);
    options = collected;
    return collected;
}

bool GO_ON_HOLIDAY_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case change_date_action: {
        const uint32_t chosen = event.get_value(POPUP_BUTTON::selected_key).get_unsigned_long();
        if (chosen == in_a_week || chosen == in_four_weeks) {
            // Counted from today and not from the date shown, so choosing the same item twice
            // gives the same date.
            return_date = today.add_days(chosen == in_a_week ? 7 : 28);
            next_fixture_chosen = false;
        } else if (chosen == at_next_fixture) {
            return_date = offered_date;
            next_fixture_chosen = true;
        } else {
            // Any other item opens the calendar. return_date keeps its old value until 'sldt'
            // arrives, so closing the calendar without a choice changes nothing.
            PROPERTY_LIST extra;
            extra.set_value(DATE_DIALOG::first_year_key, TYPED_VALUE::construct_unsigned_short(today.get_year()));
            // The years run from this one to five later: with today in 2030 the pop-up offers 2030
            // to 2035.
            extra.set_value(DATE_DIALOG::last_year_key,
                            TYPED_VALUE::construct_unsigned_short(static_cast<uint16_t>(today.get_year() + 5)));
            // Naming this dialog as the owner brings 'sldt' to the date_chosen_action case below;
            // without an owner it would go to the current screen.
            extra.set_value(owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
            // Tomorrow is passed as the calendar's today, which closes today itself and makes
            // tomorrow the earliest return.
            DATE_DIALOG::open(return_date, today.add_days(1), &extra);
        }
        show_return_date();
        return true;
    }
    case date_chosen_action:
        return_date.set_from_value(event.get_value(DATE_DIALOG::date_key).get_unsigned_long());
        // A picked date is a fixed date even when it falls on the fixture's day, so the
        // next-fixture bit must go.
        next_fixture_chosen = false;
        show_return_date();
        return true;
    // The box's id serves here as its action. Ticking or unticking drops the next-fixture choice
    // but leaves return_date alone, so the text needs no redrawing.
    case return_on_date_id:
        next_fixture_chosen = false;
        set_flag(find_return_menu(), disabled_key, !is_checked(find_box(return_on_date_id)));
        return true;
    case rules_action:
        apply_rules();
        return true;
    case close_action:
        close(true);
        return true;
    default:
        // Answering true keeps these from DIALOG::handle_action. confirm_action is neither here
        // nor in a case above, so it does go on to DIALOG.
        for (uint32_t kept : kept_open_actions)
            if (action == kept)
                return true;
        return DIALOG::handle_action(action, event);
    }
}

namespace {

const CLASS_INFO_ENTRY entered_go_on_holiday_dialog(class_entry_kinds::widgets,
                                                    &GO_ON_HOLIDAY_DIALOG::get_static_class_info);

} // namespace
