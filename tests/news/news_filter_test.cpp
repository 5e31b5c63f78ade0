/*
 * Checks how news filters choose items, how they are stored, and how their rules are edited in
 * panels. A filter owns a list of rules and its mode decides whether one match is enough or all
 * are needed; a rule judges one item in a context that may name a viewer. Stored filters are
 * compared byte for byte, then cut short or altered to see where reading stops. The panel tests
 * build popups by hand, take the event a popup has ready, add the chosen entry's id and post it,
 * so that the choice travels from child to panel to rule. Filter classes must be registered before
 * a filter is read back through the class codes, while the club tests use a shared world of teams
 * and persons.
 */
#include "../foundation/byte_stream.h"
#include "news_text_fixture.h"
#include "text_helpers.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/news_filter.h"
#include "news/news_filter_context.h"
#include "news/news_filter_panels.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// News with nothing but a category, for rules that look at the category, flags or status. It names
// no team, which the club tests rely on too.
class TEST_NEWS : public NEWS_ITEM
{
public:
    explicit TEST_NEWS(uint8_t kind_category) : kind_category(kind_category) {}
    uint16_t type_id() const override { return 0; }
    uint8_t category() const override { return kind_category; }

    uint8_t kind_category;
};

// A kind with a fixed headline and body.
class TEXT_NEWS : public NEWS_ITEM
{
public:
    // Keeps the pointers and does not copy the texts, so the strings must outlive the item; the
    // tests pass literals.
    TEXT_NEWS(const char *headline, const char *body) : headline(headline), body(body) {}
    uint16_t type_id() const override { return 0; }
    uint8_t category() const override { return category_messages; }
    // Part 0 is the headline and any other part gives the body. The viewer plays no role, so a
    // text rule's result depends on the two strings alone.
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override
    {
        output.assign_text(part == 0 ? headline : body);
        return true;
    }

    const char *headline;
    const char *body;
};

// Something that can be filtered but is not news. It shows that a negated news rule does not
// accept whatever it fails to recognise.
class OTHER_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return code("natn"); }
};

// The filter dialog the panels go into.
class TEST_DIALOG : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tdlg"), widget_category, "TEST_DIALOG") {}
        PERSISTENT *create() const override { return new TEST_DIALOG; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Made on the first call and never deleted, so there is one record for the class and it
        // stays valid even while other statics are destroyed at exit.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// A text field of a layout.
class TEST_FIELD : public WIDGET
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tfld"), widget_category, "TEST_FIELD") {}
        PERSISTENT *create() const override { return new TEST_FIELD; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// A child of a panel with the id its layout gives it.
WIDGET *add_child(CONTAINER &panel, uint32_t id, bool popup = true)
{
    // The cast is needed because the two branches have different pointer types; with one of them a
    // WIDGET pointer, the other converts to it.
    WIDGET *child = popup ? new POPUP_BUTTON : static_cast<WIDGET *>(new TEST_FIELD);
    // The panels find their children by this id, so it must be the code the panel looks for, such
    // as 'catp' for the category popup.
    child->set_property(CONTAINER::widget_id_key, TYPED_VALUE::construct_unsigned_long(id));
    panel.add_child(child, false, -1);
    return child;
}

// Reads the entry a popup shows as selected, which may differ from the rule's value until the
// panel or an event brings them together.
int32_t selected(const WIDGET *popup)
{
    TYPED_VALUE value;
    popup->get_property(POPUP_BUTTON::selected_key, value);
    return value.get_long();
}

// The event a popup raises when an entry is chosen, with the entry's id.
ACTION_EVENT chosen(const WIDGET *popup, int32_t id)
{
    TYPED_VALUE value;
    popup->get_property(POPUP_BUTTON::select_event_key, value);
    // The action given here does not matter: the next assignment copies the popup's own prepared
    // properties, among them its action, over the event's property list part.
    ACTION_EVENT event(0);
    static_cast<PROPERTY_LIST &>(event) = value.get_property_list();
    // The prepared event does not know which entry was chosen. The id goes in after the copy, and
    // it is the value the panel writes into its rule.
    event.set_value(NEWS_RULE_PANEL::id_key, TYPED_VALUE::construct_long(id));
    return event;
}

// The classes are registered once for the suite; read_back needs them to turn the leading codes of
// a stream into a filter.
class NewsFilter : public testing::Test
{
protected:
    // As at start-up: the news filter's record before the other kinds'.
    static void SetUpTestSuite() { register_filter_classes(); }
};

// "Cups", editable, with the rules "category 0" and "not category 3", as
// write_persistent stores it.
const BYTES stored = {
    0x73, 0x77, 0x65, 0x6E,                           // 'news'
    0x74, 0x6C, 0x69, 0x66,                           // 'filt'
    0x04, 0x00, 0x00, 0x00,                           // name: 4 characters
    'C',  0,    'u',  0,    'p',  0,    's', 0, 0, 0, // as 16-bit values, then a zero
    0x00, 0x00, 0x00, 0x00,                           // second text: empty
    0x01,                                             // editable
    0x02, 0x00, 0x00, 0x00,                           // two rules
    0x72, 0x66, 0x63, 0x6E, 0x00, 0x00,               // 'ncfr': category 0, negate 0
    0x72, 0x66, 0x63, 0x6E, 0x03, 0x01,               // 'ncfr': category 3, negate 1
};

// Takes the whole stored form, with the class codes in front. The result is null when any part
// cannot be read, and otherwise belongs to the caller.
std::unique_ptr<PERSISTENT> read_back(const BYTES &bytes)
{
    BYTE_STREAM in(1, bytes);
    return std::unique_ptr<PERSISTENT>(read_persistent(in));
}

TEST_F(NewsFilter, IsStoredWithItsRulesAndReadBackWithModeZero)
{
    // The arguments after the name are the mode and then the editable mark. Mode 1 asks for all
    // rules to match, mode 0 for any one.
    NEWS_FILTER filter(RAW_STRING("Cups"), 1, 1);
    // The filter takes over the rules it is given; the tests never delete them.
    filter.add_rule(new NEWS_CATEGORY_FILTER_RULE(0));
    auto *negated = new NEWS_CATEGORY_FILTER_RULE(3);
    negated->negate = 1;
    filter.add_rule(negated);
    BYTE_STREAM out;
    ASSERT_TRUE(write_persistent(filter, out));
    // Compared with fixed bytes and not just read back, so a change to the layout that writer and
    // reader share is noticed as well.
    EXPECT_EQ(out.bytes, stored);

    const std::unique_ptr<PERSISTENT> read = read_back(stored);
    // The pointer is borrowed from read, which keeps ownership.
    auto *news_filter = dynamic_cast<NEWS_FILTER *>(read.get());
    ASSERT_NE(news_filter, nullptr);
    // The mode has no place in the stored form: a filter read back takes any one rule.
    EXPECT_EQ(news_filter->get_mode(), 0);
    EXPECT_EQ(text_of(news_filter->get_name()), "Cups");
    EXPECT_EQ(news_filter->get_editable(), 1);
    ASSERT_EQ(news_filter->get_rule_count(), 2);
    BYTE_STREAM again;
    ASSERT_TRUE(write_persistent(*news_filter, again));
    EXPECT_EQ(again.bytes, stored);

    // Built with mode 1 it passed only news of category 0; read back, the negated rule
    // lets every other category through as well.
    const FILTER_CONTEXT context;
    // An item of category 2 fails the rule "category 0" but passes "not category 3". With both
    // needed it is refused; with one enough it is taken.
    EXPECT_FALSE(filter.matches(TEST_NEWS(2), context));
    EXPECT_TRUE(news_filter->matches(TEST_NEWS(2), context));
    EXPECT_TRUE(news_filter->matches(TEST_NEWS(0), context));
}

TEST_F(NewsFilter, AShortOrStrangeStreamIsNotAFilter)
{
    // Tries every shorter length from 0 to 42 of the 43 bytes, so the cut falls once inside each
    // field.
    for (size_t length = 0; length < stored.size(); ++length)
        EXPECT_EQ(read_back(BYTES(stored.begin(), stored.begin() + length)), nullptr) << length;

    BYTES unknown = stored;
    // The offset is the sum of what comes before: 8 bytes of class codes, 14 for the name, 4 for
    // the empty text, 1 for editable, 4 for the count and 6 for the first rule make 37. Codes are
    // stored lowest byte first, so this byte is the code's last letter.
    unknown[37] = 'x'; // the second rule's code becomes 'ncfx'
    EXPECT_EQ(read_back(unknown), nullptr);
    BYTES negative = stored;
    // The count takes bytes 27 to 30, lowest first. With 0x80 in the top byte the value is
    // 0x80000002, which is negative as a signed number.
    negative[30] = 0x80; // the rule count's top byte: a negative count
    EXPECT_EQ(read_back(negative), nullptr);

    // Read by the filter itself, the rules before the failure stay.
    NEWS_FILTER filter;
    // The first 8 bytes are left out because the class codes are consumed before a filter's own
    // unpack starts. The last byte, the second rule's negate, is cut off.
    BYTE_STREAM in(1, BYTES(stored.begin() + 8, stored.end() - 1));
    EXPECT_FALSE(filter.unpack(in));
    // The first rule was complete and stays; the second lacked a byte and is not added. A caller
    // of unpack must therefore expect a partly filled filter after a failure.
    EXPECT_EQ(filter.get_rule_count(), 1);
}

TEST_F(NewsFilter, TheCategoryRuleTakesOnlyNewsOfItsCategory)
{
    // The two categories tried as items are tested with and without negate, so the table covers
    // both results for both settings.
    const struct
    {
        uint8_t category;
        uint8_t negate;
        uint8_t item;
        bool accepted;
    } cases[] = {
        {4, 0, 4, true},
        {4, 0, 5, false},
        {4, 1, 4, false},
        {4, 1, 5, true},
    };
    const FILTER_CONTEXT context;
    for (const auto &c : cases) {
        NEWS_CATEGORY_FILTER_RULE rule(c.category);
        rule.negate = c.negate;
        EXPECT_EQ(rule.matches(TEST_NEWS(c.item), context), c.accepted) << int(c.item) << int(c.negate);
        // Starts from a default rule, so the same answers can come only from the copied category
        // and negate.
        NEWS_CATEGORY_FILTER_RULE copy;
        copy.copy_from(rule);
        EXPECT_EQ(copy.matches(TEST_NEWS(c.item), context), c.accepted);
    }
    NEWS_CATEGORY_FILTER_RULE negated(4);
    negated.negate = 1;
    // Negate turns round the answer about news alone: an item that is not news is refused before
    // it could count as "not category 4".
    EXPECT_FALSE(negated.matches(OTHER_ITEM(), context));
    EXPECT_EQ(NEWS_FILTER().create_rule(code("ncfx")), nullptr);
}

TEST_F(NewsFilter, CategoryTwoTakesExactlyTheTransferKinds)
{
    const FILTER_CONTEXT context;
    NEWS_CATEGORY_FILTER_RULE transfers(NEWS_ITEM::category_transfers);
    NEWS_CATEGORY_FILTER_RULE others(NEWS_ITEM::category_transfers);
    others.negate = 1;
    int32_t built = 0;
    int32_t accepted = 0;
    // Walks the whole table of kinds, so a new kind is checked without a change here.
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW *row = get_news_kind_row(i);
        // Null for a row whose kind cannot be made; such a row is skipped and not counted as
        // built.
        const std::unique_ptr<NEWS_ITEM> item(create_news_item(row->type_id));
        if (!item)
            continue;
        ++built;
        const bool transfer = row->category == NEWS_ITEM::category_transfers;
        accepted += transfer ? 1 : 0;
        EXPECT_EQ(transfers.matches(*item, context), transfer) << row->type_id;
        EXPECT_EQ(others.matches(*item, context), !transfer) << row->type_id;
    }
    // Guards against an empty success: at least one transfer kind and at least one kind of another
    // category must have been built, or the comparisons in the loop would have shown little.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, built);
}

TEST_F(NewsFilter, TheRuleMenuOffersTheFourKindsAndMakesThemWithTheirDefaults)
{
    const MENU_ITEM_SOURCE &menu = NEWS_FILTER::rule_menu();
    // The same object comes back on each call, so the menu is made once and shared.
    EXPECT_EQ(&menu, &NEWS_FILTER::rule_menu());
    const struct
    {
        const char *text;
        uint32_t code;
    } entries[] = {
        {"Category", code("ncfr")}, {"Club", code("nclr")}, {"Status", code("nsfr")}, {"Text", code("ncor")}};
    ASSERT_EQ(menu.count_items(), 4);
    const NEWS_FILTER filter;
    for (int32_t i = 0; i < 4; ++i) {
        const MENU_ITEM *item = menu.get_item(i);
        EXPECT_EQ(text_of(item->get_value(MENU_ITEM::text_key).get_string()), entries[i].text);
        const uint32_t id = item->get_value(MENU_ITEM::id_key).get_unsigned_long();
        EXPECT_EQ(id, entries[i].code);
        // Creating a rule does not add it to the filter, which is const here; the new rule belongs
        // to the caller.
        const std::unique_ptr<FILTER_RULE> rule(filter.create_rule(id));
        ASSERT_NE(rule, nullptr);
        // The menu entry's id, the code given to create_rule and the type the rule reports are one
        // and the same value, so they have to change together.
        EXPECT_EQ(rule->get_rule_type(), id);
    }

    // "Text" makes a rule that looks for an empty text anywhere: it takes every item.
    const std::unique_ptr<FILTER_RULE> text(filter.create_rule(code("ncor")));
    const auto *content = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(text.get());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->mode, 2);
    EXPECT_TRUE(content->pattern.is_empty());
    const FILTER_CONTEXT context;
    EXPECT_TRUE(content->matches(TEXT_NEWS("Anything", "at all"), context));
    EXPECT_TRUE(content->matches(TEXT_NEWS("", ""), context));
    const std::unique_ptr<FILTER_RULE> club(filter.create_rule(code("nclr")));
    const auto *club_rule = dynamic_cast<const NEWS_CLUB_FILTER_RULE *>(club.get());
    ASSERT_NE(club_rule, nullptr);
    // The default club rule has no club, which makes it look at the viewer's own club when it
    // matches.
    EXPECT_EQ(club_rule->mode, 0);
    EXPECT_EQ(club_rule->club, nullptr);
}

TEST_F(NewsFilter, TheTextRuleMatchesTheHeadlineOrElseTheBodyByItsMode)
{
    const TEXT_NEWS item("Brisk offer accepted", "Kelbury have accepted the bid.");
    // A row passes when either the headline or the body meets the mode's test. This holds for the
    // negative modes too, so mode 5 accepts as soon as one of the two texts lacks the pattern.
    const struct
    {
        int8_t mode;
        const char *pattern;
        bool accepted;
    } cases[] = {
        {2, "OFFER", true},                // contains, case ignored
        {2, "the bid", true},              // found in the body
        {2, "rejected", false},            //
        {0, "Brisk", true},                // begins with
        {0, "brisk", false},               // only a contains test ignores case
        {1, "accepted", true},             // ends with
        {3, "Brisk offer accepted", true}, // equals
        {5, "the bid", true},              // the headline lacks it, whatever the body holds
        {5, "offer", true},                // the body lacks it
        {4, "brisk offer accepted", true}, // the body differs
        {7, "offer", false},               // no such mode
    };
    const FILTER_CONTEXT context;
    for (const auto &c : cases) {
        // A new rule for each row, so that no mode or pattern is carried over from the row before.
        NEWS_CONTENT_FILTER_RULE rule;
        rule.mode = c.mode;
        rule.pattern.assign_text(c.pattern);
        EXPECT_EQ(rule.matches(item, context), c.accepted) << int(c.mode) << " " << c.pattern;
    }
    // Mode 5 refuses only when both texts hold the pattern.
    NEWS_CONTENT_FILTER_RULE lacks;
    lacks.mode = 5;
    lacks.pattern.assign_text("town");
    // "Town" in the headline counts although the pattern is "town": the negative test ignores case
    // just as the contains test does. As the body holds it as well, neither text lacks it.
    EXPECT_FALSE(lacks.matches(TEXT_NEWS("Town win", "The town cheers"), context));
}

TEST_F(NewsFilter, TheStatusRuleTakesUnreadOrAskingNews)
{
    TEST_NEWS unread(1);
    TEST_NEWS read(1);
    // The read mark is added to the flags already present. The cast is there because the operator
    // widens its operands to int.
    read.set_flags(static_cast<uint16_t>(read.get_flags() | NEWS_ITEM::read_flag));
    TEST_NEWS asking(1);
    asking.set_status(NEWS_ITEM::needs_response);
    // Marked as read, so this item can be accepted for its status alone and not for being unread.
    asking.set_flags(read.get_flags());
    TEST_NEWS optional(1);
    optional.set_status(NEWS_ITEM::response_optional);
    optional.set_flags(read.get_flags());
    // Kind 0 takes unread news, kind 1 news that needs a response, and kind 2 news that needs one
    // or may have one. Kind 3 does not exist and takes nothing.
    const struct
    {
        uint8_t kind;
        const NEWS_ITEM *item;
        bool accepted;
    } cases[] = {
        {0, &unread, true},   {0, &read, false},  {1, &asking, true}, {1, &optional, false},
        {2, &optional, true}, {2, &asking, true}, {2, &read, false},  {3, &unread, false},
    };
    const FILTER_CONTEXT context;
    for (const auto &c : cases) {
        NEWS_STATUS_FILTER_RULE rule(c.kind);
        EXPECT_EQ(rule.matches(*c.item, context), c.accepted) << int(c.kind);
        // Negate turns round every row, including the one with the unknown kind: kind 3 refuses
        // the unread item, and negated it accepts it.
        rule.negate = 1;
        EXPECT_EQ(rule.matches(*c.item, context), !c.accepted) << int(c.kind);
    }
}

TEST_F(NewsFilter, EveryRuleKindIsStoredCopiedAndReadBack)
{
    // Three rules of different kinds are added in the order text, club, status; the expected bytes
    // and the indexes used after reading follow that order.
    NEWS_FILTER filter(RAW_STRING("Mixed"), 0, 1);
    auto *text = new NEWS_CONTENT_FILTER_RULE;
    text->mode = 5;
    text->pattern.assign_text("Offer");
    filter.add_rule(text);
    auto *club = new NEWS_CLUB_FILTER_RULE;
    club->mode = 2;
    filter.add_rule(club);
    auto *status = new NEWS_STATUS_FILTER_RULE(1);
    status->negate = 1;
    filter.add_rule(status);
    BYTE_STREAM out;
    ASSERT_TRUE(write_persistent(filter, out));
    // The rules take 21, 9 and 5 bytes, 35 in all. A missing club is stored as index -1, which
    // gives the four 0xFF bytes. The pattern has its length in characters first, then 16-bit
    // values and a closing zero that the length does not count.
    const BYTES rules = {
        0x72, 0x6F, 0x63, 0x6E, 0x05,                                                  // 'ncor', mode 5
        0x05, 0x00, 0x00, 0x00, 'O',  0,    'f',  0,    'f',  0, 'e', 0, 'r', 0, 0, 0, // the pattern
        0x72, 0x6C, 0x63, 0x6E, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, // 'nclr', mode 2, no club
        0x72, 0x66, 0x73, 0x6E, 0x01,                         // 'nsfr', its kind only
    };
    // Must hold before the next line, which steps back from the end by the size of the expected
    // part.
    ASSERT_GT(out.bytes.size(), rules.size());
    // The rules come last in the stored form, so comparing the tail leaves the name and the count
    // out of it.
    EXPECT_EQ(BYTES(out.bytes.end() - static_cast<std::ptrdiff_t>(rules.size()), out.bytes.end()), rules);

    const std::unique_ptr<PERSISTENT> read = read_back(out.bytes);
    auto *again = dynamic_cast<NEWS_FILTER *>(read.get());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->get_rule_count(), 3);
    const auto *read_text = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(again->get_rule(0));
    ASSERT_NE(read_text, nullptr);
    EXPECT_EQ(read_text->mode, 5);
    EXPECT_EQ(text_of(read_text->pattern), "Offer");
    const auto *read_club = dynamic_cast<const NEWS_CLUB_FILTER_RULE *>(again->get_rule(1));
    ASSERT_NE(read_club, nullptr);
    EXPECT_EQ(read_club->mode, 2);
    EXPECT_EQ(read_club->club, nullptr);
    const auto *read_status = dynamic_cast<const NEWS_STATUS_FILTER_RULE *>(again->get_rule(2));
    ASSERT_NE(read_status, nullptr);
    EXPECT_EQ(read_status->kind, 1);
    // Negate is no part of the stored form.
    EXPECT_EQ(read_status->negate, 0);

    NEWS_CONTENT_FILTER_RULE text_copy;
    text_copy.copy_from(*text);
    EXPECT_EQ(text_copy.mode, 5);
    EXPECT_EQ(text_of(text_copy.pattern), "Offer");
    NEWS_STATUS_FILTER_RULE status_copy;
    // Unlike the stored form, a copy keeps negate.
    status_copy.copy_from(*status);
    EXPECT_EQ(status_copy.kind, 1);
    EXPECT_EQ(status_copy.negate, 1);
    // A rule of another kind gives nothing.
    NEWS_CLUB_FILTER_RULE club_copy;
    // The text rule has mode 5, so the club rule's mode would have changed if the copy had not
    // checked the kind of its source.
    club_copy.copy_from(*text);
    EXPECT_EQ(club_copy.mode, 0);

    // An unknown code stops the read: the rules before it stay.
    BYTES unknown = out.bytes;
    // The status rule is the last 5 bytes: a 4-byte code and its kind. This changes the code's
    // first stored byte, so 'nsfr' becomes 'nsfx'.
    unknown[unknown.size() - 5] = 'x';
    NEWS_FILTER partial;
    BYTE_STREAM in(1, BYTES(unknown.begin() + 8, unknown.end()));
    EXPECT_FALSE(partial.unpack(in));
    EXPECT_EQ(partial.get_rule_count(), 2);
    // Each short form of the new rules fails.
    for (size_t cut = out.bytes.size() - rules.size(); cut < out.bytes.size(); ++cut)
        EXPECT_EQ(read_back(BYTES(out.bytes.begin(), out.bytes.begin() + cut)), nullptr) << cut;
}

TEST_F(NewsFilter, TheCategoryPanelShowsItsRuleAndWritesTheChoicesBack)
{
    // Called in the two tests that go through create_panel; the tests that build their panels by
    // hand do without it.
    register_widget_classes();
    TEST_DIALOG dialog;
    NEWS_CATEGORY_FILTER_RULE rule(2);
    rule.negate = 1;
    // The new panel is put into the dialog as a child and also returned, so the test uses it
    // without deleting it.
    WIDGET *made = rule.create_panel(dialog, nullptr);
    auto *panel = dynamic_cast<NEWS_CATEGORY_FILTER_PANEL *>(made);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dialog.get_child(0), made);
    EXPECT_EQ(panel->get_rule(), &rule);
    TYPED_VALUE file;
    ASSERT_TRUE(panel->get_property(NEWS_RULE_PANEL::file_key, file));
    // The panel names the layout it wants through this property; the popups are expected to come
    // from there.
    EXPECT_EQ(text_of(file.get_string()), "news category filter");

    // A panel from its layout: the popups are there before it is given the rule.
    NEWS_CATEGORY_FILTER_PANEL shown;
    WIDGET *negate = add_child(shown, code("invp"));
    WIDGET *category = add_child(shown, code("catp"));
    // The rule arrives as a pointer in a property here, while the other panel tests call set_rule;
    // both ways must fill the popups from the rule. The panel does not own the rule, which is a
    // local.
    shown.set_property(NEWS_RULE_PANEL::value_key, TYPED_VALUE::construct_pointer(&rule));
    EXPECT_EQ(selected(negate), 1);
    EXPECT_EQ(selected(category), 2);
    ACTION_EVENT pick = chosen(category, 6);
    EXPECT_EQ(pick.get_type(), ACTION_EVENT::action_type);
    EXPECT_EQ(pick.get_value(ACTION_EVENT::action_key).get_unsigned_long(), code("ccat"));
    // In spite of its name, the value under rule_key is the panel and not the rule.
    EXPECT_EQ(pick.get_value(NEWS_RULE_PANEL::rule_key).get_pointer(), &shown);
    // The event goes on to the screen after the rule has taken the choice.
    EXPECT_FALSE(category->post_event(pick));
    EXPECT_EQ(rule.category, 6);
    ACTION_EVENT is = chosen(negate, 0);
    EXPECT_FALSE(negate->post_event(is));
    EXPECT_EQ(rule.negate, 0);

    // The same rule again leaves the popups as the user set them.
    category->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(9));
    shown.set_rule(&rule);
    EXPECT_EQ(selected(category), 9);
    // Without a rule nothing changes.
    shown.set_rule(nullptr);
    EXPECT_FALSE(category->post_event(pick));
    EXPECT_EQ(rule.category, 6);
}

// The panel has two popups that work alone: negate and kind are separate actions on the same rule,
// and either must still work if the other is absent from the layout.
TEST_F(NewsFilter, TheStatusPanelEditsNegateAndKindAndSkipsAMissingPopup)
{
    register_widget_classes();
    TEST_DIALOG dialog;
    NEWS_STATUS_FILTER_RULE rule(1);
    auto *made = dynamic_cast<NEWS_STATUS_FILTER_PANEL *>(rule.create_panel(dialog, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_rule(), &rule);
    TYPED_VALUE file;
    ASSERT_TRUE(made->get_property(NEWS_RULE_PANEL::file_key, file));
    EXPECT_EQ(text_of(file.get_string()), "news status filter");

    NEWS_STATUS_FILTER_PANEL shown;
    WIDGET *negate = add_child(shown, code("invp"));
    WIDGET *kind = add_child(shown, code("stap"));
    shown.set_rule(&rule);
    EXPECT_EQ(selected(negate), 0);
    EXPECT_EQ(selected(kind), 1);
    ACTION_EVENT is_not = chosen(negate, 1);
    EXPECT_FALSE(negate->post_event(is_not));
    EXPECT_EQ(rule.negate, 1);
    ACTION_EVENT pick = chosen(kind, 2);
    EXPECT_EQ(pick.get_value(ACTION_EVENT::action_key).get_unsigned_long(), code("csta"));
    EXPECT_FALSE(kind->post_event(pick));
    EXPECT_EQ(rule.kind, 2);

    // Without the negate popup the kind is still edited.
    NEWS_STATUS_FILTER_RULE other(0);
    NEWS_STATUS_FILTER_PANEL partial;
    WIDGET *only = add_child(partial, code("stap"));
    partial.set_rule(&other);
    ACTION_EVENT second = chosen(only, 2);
    EXPECT_FALSE(only->post_event(second));
    EXPECT_EQ(other.kind, 2);
    EXPECT_EQ(other.negate, 0);
}

TEST_F(NewsFilter, TheTextPanelEditsModeAndPatternAndSkipsAMissingChild)
{
    NEWS_CONTENT_FILTER_RULE rule;
    rule.pattern.assign_text("offer");
    NEWS_CONTENT_FILTER_PANEL panel;
    // The only child added. With no mode popup in this panel, set_rule must fill the text field
    // and pass over the missing child.
    WIDGET *field = add_child(panel, code("mstf"), false);
    panel.set_rule(&rule);
    TYPED_VALUE shown;
    ASSERT_TRUE(field->get_property(NEWS_RULE_PANEL::value_key, shown));
    EXPECT_EQ(text_of(shown.get_string()), "offer");
    // The field holds a prepared event under each of the two keys, and both carry the same action,
    // so the panel handles them alike.
    for (const uint32_t key : {code("edev"), code("rtev")}) {
        TYPED_VALUE raised;
        ASSERT_TRUE(field->get_property(key, raised));
        EVENT event(raised.get_property_list());
        EXPECT_EQ(event.get_value(ACTION_EVENT::action_key).get_unsigned_long(), code("cmst"));
    }
    TYPED_VALUE raised;
    field->get_property(code("rtev"), raised);
    EVENT typed(raised.get_property_list());
    // The typed text travels in the event under text_key; the rule takes it from there and not
    // from the field's own value.
    typed.set_value(NEWS_RULE_PANEL::text_key, TYPED_VALUE::construct_text("loan"));
    EXPECT_FALSE(field->post_event(typed));
    EXPECT_EQ(text_of(rule.pattern), "loan");
    // Posted to the panel itself, as there is no popup to raise it. The panel goes by the action
    // and the id, not by which child sent the event.
    ACTION_EVENT mode(code("cmmd"));
    mode.set_value(NEWS_RULE_PANEL::id_key, TYPED_VALUE::construct_long(5));
    EXPECT_FALSE(panel.post_event(mode));
    EXPECT_EQ(rule.mode, 5);
    // An action of another panel is not this one's.
    ACTION_EVENT other(code("ccat"));
    // A valid id goes along, so the unchanged mode of 5 shows that it is the action's code that
    // makes the panel refuse.
    other.set_value(NEWS_RULE_PANEL::id_key, TYPED_VALUE::construct_long(1));
    EXPECT_FALSE(panel.post_event(other));
    EXPECT_EQ(rule.mode, 5);
}

// A separate fixture because club rules need real clubs, teams and viewers. It does not register
// the filter classes itself, so its tests store rules through pack and unpack directly.
class NewsClubFilter : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new news_text_fixture::NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        // Reset so that a repeated run never meets the deleted world.
        world = nullptr;
    }
    static news_text_fixture::NEWS_TEXT_WORLD *world;
};

news_text_fixture::NEWS_TEXT_WORLD *NewsClubFilter::world = nullptr;

TEST_F(NewsClubFilter, AClubRuleTakesTheNewsAboutItsTeams)
{
    // Ostvale's offer for a Kelbury player, accepted.
    TRANSFER_OFFER_ACCEPTED_NEWS offer;
    offer.player = world->persons[0];
    offer.offering_team = world->teams[1];
    offer.accepting_team = world->teams[0];
    offer.league_body = world->comp;
    // Both sides of an offer count as concerned. A null team is never concerned, so a lookup that
    // found no team can be passed in.
    EXPECT_TRUE(offer.concerns_team(world->teams[0]));
    EXPECT_FALSE(offer.concerns_team(world->teams[2]));
    EXPECT_FALSE(offer.concerns_team(nullptr));

    // The offer stays the same and the first five rows change the mode alone: for clubs[0] modes 0
    // and 1 take it, 2 to 4 do not. The last two rows change the club: clubs[1] makes the offer
    // and is taken, clubs[2] has no part in it.
    const struct
    {
        CLUB *club;
        uint8_t mode;
        bool accepted;
    } cases[] = {
        {world->clubs[0], 0, true},  {world->clubs[0], 1, true},  {world->clubs[0], 2, false},
        {world->clubs[0], 3, false}, {world->clubs[0], 4, false}, {world->clubs[1], 0, true},
        {world->clubs[2], 0, false},
    };
    // A context without a viewer is enough as long as the rule has a club of its own.
    const FILTER_CONTEXT nobody;
    for (const auto &c : cases) {
        NEWS_CLUB_FILTER_RULE rule;
        rule.club = c.club;
        rule.mode = c.mode;
        EXPECT_EQ(rule.matches(offer, nobody), c.accepted) << c.club->get_index() << " " << int(c.mode);
    }

    // Without a club the viewer's club counts: a Kelbury player sees it, a Harrowby
    // reader without a team sees nothing.
    NEWS_CLUB_FILTER_RULE own;
    EXPECT_TRUE(own.matches(offer, NEWS_FILTER_CONTEXT(world->persons[2])));
    // Having no viewer at all and having a null viewer give the same answer: no club can be found,
    // so the item is refused.
    EXPECT_FALSE(own.matches(offer, nobody));
    EXPECT_FALSE(own.matches(offer, NEWS_FILTER_CONTEXT(nullptr)));

    // The club popup names a club by its database index; 0 or an index past the clubs
    // leaves the rule without one.
    own.set_club_by_index(world->clubs[1]->get_index());
    EXPECT_EQ(own.club, world->clubs[1]);
    own.set_club_by_index(0);
    EXPECT_EQ(own.club, nullptr);
    own.set_club_by_index(100000);
    EXPECT_EQ(own.club, nullptr);

    // A kind that names no team is taken by no club rule: with every rule needed the
    // filter shows nothing, with any one the other rules decide.
    NEWS_FILTER all(RAW_STRING("Mine"), 1, 1);
    all.add_rule(new NEWS_CLUB_FILTER_RULE);
    const NEWS_FILTER_CONTEXT viewer(world->persons[0]);
    // The two filters differ in mode and in the category rule: here the club rule alone refuses,
    // and mode 1 lets nothing make up for it. Below, under mode 0, the rule for category 1 accepts
    // the same kind of item.
    EXPECT_FALSE(all.matches(TEST_NEWS(1), viewer));
    EXPECT_TRUE(all.matches(offer, viewer));
    NEWS_FILTER any(RAW_STRING("Either"), 0, 1);
    any.add_rule(new NEWS_CLUB_FILTER_RULE);
    any.add_rule(new NEWS_CATEGORY_FILTER_RULE(1));
    EXPECT_TRUE(any.matches(TEST_NEWS(1), viewer));
}

TEST_F(NewsClubFilter, TheClubPopupSetsTheRulesClub)
{
    // Index 0 stands for no club in the popup.
    ASSERT_NE(world->clubs[1]->get_index(), 0);
    NEWS_CLUB_FILTER_RULE rule;
    rule.club = world->clubs[2];
    NEWS_CLUB_FILTER_PANEL panel;
    WIDGET *mode = add_child(panel, code("teap"));
    WIDGET *club = add_child(panel, code("clbp"));
    panel.set_rule(&rule);
    EXPECT_EQ(selected(mode), 0);
    // The popup works with database indexes while the rule holds a pointer; the panel turns one
    // into the other in both directions.
    EXPECT_EQ(selected(club), world->clubs[2]->get_index());
    ACTION_EVENT other_club = chosen(club, world->clubs[1]->get_index());
    EXPECT_FALSE(club->post_event(other_club));
    EXPECT_EQ(rule.club, world->clubs[1]);
    ACTION_EVENT reserve_mode = chosen(mode, 2);
    EXPECT_FALSE(mode->post_event(reserve_mode));
    EXPECT_EQ(rule.mode, 2);
    // Choosing entry 0 must remove the club set before, which brings the rule back to using the
    // viewer's club.
    ACTION_EVENT no_club = chosen(club, 0);
    EXPECT_FALSE(club->post_event(no_club));
    EXPECT_EQ(rule.club, nullptr);
}

TEST_F(NewsClubFilter, AStoredClubIsReadBackAndAGoneOneLeavesNone)
{
    NEWS_CLUB_FILTER_RULE rule;
    rule.mode = 1;
    rule.club = world->clubs[1];
    BYTE_STREAM out;
    // Packs the rule without its class code, so the bytes are the mode and the club's index alone.
    ASSERT_TRUE(rule.pack(out));
    NEWS_CLUB_FILTER_RULE again;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(again.unpack(in));
    EXPECT_EQ(again.mode, 1);
    EXPECT_EQ(again.club, world->clubs[1]);

    // The index is stored lowest byte first: 0x000F4240 is 1000000, far past the clubs of the
    // world.
    BYTES gone = {0x00, 0x40, 0x42, 0x0F, 0x00}; // mode 0, club index 1000000
    BYTE_STREAM far(1, gone);
    // Given a club beforehand, so that the null at the end shows the read really cleared it.
    again.club = world->clubs[0];
    // A club that no longer exists does not fail the read. A stored filter survives it, and the
    // rule goes on without a club.
    EXPECT_TRUE(again.unpack(far));
    EXPECT_EQ(again.club, nullptr);
}

TEST_F(NewsClubFilter, TheTextRuleReadsTheFilledHeadlineForTheViewer)
{
    TRANSFER_OFFER_ACCEPTED_NEWS offer;
    offer.player = world->persons[1];
    offer.offering_team = world->teams[0];
    offer.accepting_team = world->teams[1];
    offer.league_body = world->comp;
    NEWS_CONTENT_FILTER_RULE rule;
    // The case differs from the headline's on purpose. The mode is left as the rule starts out, so
    // this also shows that a new text rule begins with the contains test.
    rule.pattern.assign_text("bRISK OFFER");
    // The viewer is handed on when the item builds its text, so the rule searches the words this
    // reader would see, with the names filled in.
    const NEWS_FILTER_CONTEXT viewer(world->persons[4]);
    EXPECT_TRUE(rule.matches(offer, viewer));
    rule.pattern.assign_text("Venner");
    // Neither the headline nor the body, as built for this viewer, holds the pattern, so the rule
    // does not accept every filled text.
    EXPECT_FALSE(rule.matches(offer, viewer));
}

} // namespace
