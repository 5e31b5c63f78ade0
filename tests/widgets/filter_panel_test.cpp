// The filter panel lists a filter's rules (simple ones as editors, the others as table
// rows), shows its controls only for a filter with rules to manage, and announces each
// addition and deletion; kinds it cannot make and rows that stand for no rule change
// nothing.
#include "widgets/filter_panel.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/filter.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "screen_framework/screen.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every SHOWN_RULE adds one here when built and takes one away when destroyed. TearDown expects
// zero, so a rule that nobody deletes fails the test that made it.
int live_rules = 0;

// A rule that shows itself as a label: simple ones ('smpl') as editors, others ('cmpx')
// as a cell of the table at the row and column given.
class SHOWN_RULE : public FILTER_RULE
{
public:
    // The flag handed to the base class is the rule's only state: get_rule_type() reads it back to
    // choose between 'smpl' and 'cmpx'.
    explicit SHOWN_RULE(bool simple) : FILTER_RULE(simple ? 1 : 0) { ++live_rules; }
    ~SHOWN_RULE() override { --live_rules; }
    uint32_t get_rule_type() const override { return get_flag() ? code("smpl") : code("cmpx"); }
    bool pack(DATA_STREAM &) const override { return true; }
    bool unpack(DATA_STREAM &) override { return true; }
    bool matches(const FILTERABLE &, const FILTER_CONTEXT &) const override { return true; }
    void copy_from(const FILTER_RULE &) override {}
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override
    {
        // The container's type decides the form. A table gets a cell at the row and column read
        // from the properties, so the list must not be null there; any other container gets an
        // ordinary child label.
        if (auto *table = dynamic_cast<TABLE *>(&container))
            return table->create_cell(properties->get_value(code("col ")).get_long(),
                                      properties->get_value(code("row ")).get_long(), code("labl"), PROPERTY_LIST());
        return container.create_child(code("labl"), properties);
    }
};

class SHOWN_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsfp"), filter_category, "SHOWN_FILTER") {}
        PERSISTENT *create() const override { return new SHOWN_FILTER; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Built on the first call and kept for the rest of the run, so the reference returned
        // stays valid for every filter.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }

    explicit SHOWN_FILTER(uint8_t editable = 1) : FILTER(RAW_STRING("Strikers"), 1, editable)
    {
        // Paired with release() in the destructor, so the filter holds its own reference to the
        // menu source for as long as it lives.
        kinds->add_reference();
        kinds->add_item(RAW_STRING("Complex"), code("cmpx"));
        kinds->add_item(RAW_STRING("Simple"), code("smpl"));
    }
    ~SHOWN_FILTER() override { kinds->release(); }
    uint32_t get_item_kind() const override { return code("item"); }
    FILTER_RULE *create_rule(uint32_t type) const override
    {
        // Any other code gives nullptr, which the last test reaches by asking for a rule of kind
        // 'what'.
        if (type == code("cmpx") || type == code("smpl"))
            return new SHOWN_RULE(type == code("smpl"));
        return nullptr;
    }
    // When full is set the rule never reaches FILTER, so the -1 leaves it with the caller, who has
    // to delete it.
    int32_t add_rule(FILTER_RULE *rule) override { return full ? -1 : FILTER::add_rule(rule); }
    MENU_ITEM_SOURCE *get_rule_kinds() const override { return kinds; }

    bool full = false;
    MENU_ITEM_SOURCE *kinds = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
};

class FilterPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        // The result is dropped: the call is made for its effect, before any rule asks a container
        // to create a child by the code 'labl'.
        LABEL::get_static_class_info();
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        panel = new FILTER_PANEL;
        panel->set_rectangle(RECTANGLE(0, 0, 400, 300));
        auto *heading = new TITLED_BOX;
        heading->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("flin")));
        panel->add_child(heading, false, -1);
        // The title label sits inside the heading box, not directly in the panel, so find_child()
        // in controls() has to reach it through that box.
        add(new LABEL, code("titl"), heading);
        add(new GROUP_BOX, code("smpl"));
        table = static_cast<TABLE *>(add(new TABLE, code("rtbl")));
        table->add_layout(RAW_STRING("-1"));
        // Both names are needed: 'selr' is expected to leave three whole rows selected at once.
        table->set_property(code("mode"), TYPED_VALUE::construct_string(RAW_STRING("select_rows,select_multiple")));
        add(new POPUP_BUTTON, code("addr"));
        add(new POPUP_BUTTON, code("rmod"));
        add(new ACTION_BUTTON, code("delr"));
        add(new ACTION_BUTTON, code("selr"));
        // The panel joins the screen with all its children in place, and send_init() comes last,
        // so initialisation meets the complete tree.
        screen.add_child(panel, true, -1);
        screen.send_init();
    }
    void TearDown() override
    {
        // The filters are locals of the test body and already gone here. Deferred deletions are
        // carried out first, so a rule still counted afterwards has leaked.
        screen.delete_deferred();
        EXPECT_EQ(live_rules, 0);
    }
    WIDGET *add(WIDGET *widget, uint32_t id, CONTAINER *in = nullptr)
    {
        widget->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
        (in ? in : static_cast<CONTAINER *>(panel))->add_child(widget, false, -1);
        return widget;
    }
    // Only the address is passed, and get_filter() is later compared with it, so the filter must
    // stay alive while the panel works on it.
    void edit(FILTER &filter) { panel->set_property(code("filt"), TYPED_VALUE::construct_pointer(&filter)); }
    void act(uint32_t action, uint32_t id = 0)
    {
        // The event goes straight to the panel, without a click on the button, so an action can be
        // tried even while its button is disabled. For 'addr' the id carries the kind of rule to
        // make.
        EVENT event(code("actn"));
        event.set_value(code("actn"), TYPED_VALUE::construct_unsigned_long(action));
        if (id)
            event.set_value(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
        panel->post_event(event);
    }
    // Shown and enabled, as two characters each: delete, add, select, mode, name.
    std::string controls()
    {
        std::string out;
        // The order of the ids fixes the order of the pairs, and each pair ends in a space. "Sd SE
        // SE SE SE " therefore means that all five are shown and only delete is disabled.
        for (uint32_t id : {code("delr"), code("addr"), code("selr"), code("rmod"), code("titl")}) {
            const WIDGET *widget = panel->find_child(id);
            out += widget->is_shown() ? 'S' : 'h';
            out += widget->is_enabled() ? 'E' : 'd';
            out += ' ';
        }
        return out;
    }
    int table_mode()
    {
        TYPED_VALUE value;
        table->get_property(code("mode"), value);
        return value.get_long();
    }
    const EVENT *last_update() const { return screen.last(code("filu")); }

    RECORDING<SCREEN, code("fpsc")> screen;
    FILTER_PANEL *panel = nullptr;
    TABLE *table = nullptr;
};

} // namespace

TEST_F(FilterPanel, OnlySimpleRulesHideTheControls)
{
    SHOWN_FILTER empty(1);
    edit(empty);
    EXPECT_EQ(controls(), "hd hE hd hE hE ");
    EXPECT_EQ(table_mode(), 0);

    SHOWN_FILTER simple(1);
    simple.add_rule(new SHOWN_RULE(true));
    edit(simple);
    // Only the third pair differs from the empty filter: one simple rule enables the select
    // button, though it stays hidden.
    EXPECT_EQ(controls(), "hd hE hE hE hE ");
    EXPECT_EQ(panel->find_container(code("smpl"))->count_children(), 1) << "its editor";
    EXPECT_EQ(table_mode(), 0);

    // Not editable: shown, but disabled.
    SHOWN_FILTER fixed(0);
    fixed.add_rule(new SHOWN_RULE(false));
    edit(fixed);
    // One complex rule is enough to show all five, while the editable value of 0 disables every
    // one, the title included.
    EXPECT_EQ(controls(), "Sd Sd Sd Sd Sd ");
    TYPED_VALUE title;
    panel->find_container(code("flin"))->get_property(code("titl"), title);
    EXPECT_EQ(text_of(title.get_string()), "Filter: Strikers");
}

TEST_F(FilterPanel, AddingAndDeletingPostUpdatesAndSelectAllEmptiesItsButton)
{
    SHOWN_FILTER filter(1);
    for (int i = 0; i < 3; ++i)
        filter.add_rule(new SHOWN_RULE(false));
    edit(filter);
    EXPECT_EQ(table->count_data_rows(), 3);
    EXPECT_EQ(controls(), "Sd SE SE SE SE ");
    act(code("selr"));
    EXPECT_EQ(table->count_selected_rows(), 3);
    EXPECT_EQ(controls(), "SE SE Sd SE SE ") << "all selected: nothing more to select";

    // Several selected: only the table's first selected row goes, and the update names
    // no rule.
    TYPED_VALUE first;
    table->get_selected_row(first);
    // The index comes from the selected row itself and is not assumed to be 0. It has to be read
    // before the deletion, which changes the rows.
    const int32_t gone = first.get_property_list().get_value(code("indx")).get_long();
    FILTER_RULE *kept[2] = {};
    // Keeps the two survivors in their order: if gone is 0, kept holds rules 1 and 2, which must
    // then be found at 0 and 1.
    for (int32_t i = 0, k = 0; i < 3; ++i)
        if (i != gone)
            kept[k++] = filter.get_rule(i);
    act(code("delr"));
    ASSERT_EQ(filter.get_rule_count(), 2);
    EXPECT_EQ(filter.get_rule(0), kept[0]);
    EXPECT_EQ(filter.get_rule(1), kept[1]);
    ASSERT_NE(last_update(), nullptr);
    EXPECT_EQ(last_update()->get_value(code("filt")).get_pointer(), &filter);
    EXPECT_EQ(last_update()->get_value(code("rule")).get_pointer(), nullptr);

    act(code("addr"), code("cmpx"));
    ASSERT_EQ(filter.get_rule_count(), 3);
    // One update for the deletion and one for the addition; selecting all the rows posted none.
    EXPECT_EQ(screen.count(code("filu")), 2);
    EXPECT_EQ(last_update()->get_value(code("rule")).get_pointer(), filter.get_rule(2));
    EXPECT_EQ(table->count_data_rows(), 3);
}

TEST_F(FilterPanel, NothingToAddOrDeleteChangesNothing)
{
    SHOWN_FILTER filter(1);
    filter.add_rule(new SHOWN_RULE(false));
    edit(filter);
    table->clear_selection();
    act(code("delr"));
    EXPECT_EQ(filter.get_rule_count(), 1) << "no row selected";
    act(code("addr"), code("what"));
    // Set only now, because the filter had to accept its first rule above. The kind 'cmpx' can be
    // made, so this time the refusal comes from add_rule() and not from create_rule().
    filter.full = true;
    act(code("addr"), code("cmpx"));
    EXPECT_EQ(filter.get_rule_count(), 1) << "a kind it cannot make, a rule it does not take";
    EXPECT_EQ(screen.count(code("filu")), 0);
    // The one left is the filter's own rule.
    EXPECT_EQ(live_rules, 1) << "the refused rule was not leaked";

    // An update that names neither 'filt' nor 'allg' leaves the filter; one naming 'filt'
    // takes the screen's.
    SHOWN_FILTER other(1);
    // Setting the screen's property does not move the panel by itself: it still holds the first
    // filter after the quiet event.
    screen.set_property(code("filt"), TYPED_VALUE::construct_pointer(&other));
    EVENT quiet(code("updg"));
    quiet.set_value(code("titl"), TYPED_VALUE::construct_long(1));
    panel->post_event(quiet);
    EXPECT_EQ(panel->get_filter(), &filter);
    EVENT named(code("updg"));
    // The value 1 is no filter's address; the presence of the key is what counts, and the filter
    // is fetched from the screen.
    named.set_value(code("filt"), TYPED_VALUE::construct_long(1));
    panel->post_event(named);
    EXPECT_EQ(panel->get_filter(), &other);
    EXPECT_EQ(table->count_data_rows(), 0);
}
