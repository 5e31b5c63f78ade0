// The transfer panels: which lines a person's details show, the asking price only a
// human-run club's owner may see, the languages, the offers of each panel and the
// retirement plans.
#include "text_helpers.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/cash.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_records.h"
#include "widgets/boxes.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using IDS = TRANSFER_PANEL_CHILDREN;

// Each value inside its line where it has one.
template <class PANEL> void add_children(PANEL &panel)
{
    // Makes an empty text with the given id, for the panel to find and fill.
    auto add_value = [](CONTAINER &parent, uint32_t id) {
        auto *value = new TEXT;
        value->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        parent.add_child(value, false, -1);
    };
    // Pairs of line and value. A 0 for the line puts the value straight into the panel, and a 0
    // for the value makes a line with nothing in it.
    const std::pair<uint32_t, uint32_t> lines[] = {
        {IDS::name_line_id, IDS::name_id},       {0, IDS::birth_date_id},        {0, IDS::birth_city_id},
        {IDS::value_line_id, IDS::value_id},     {IDS::asking_line_id, IDS::asking_id},
        {0, IDS::offer_policy_id},               {0, IDS::availability_id},      {IDS::nations_line_id, IDS::nations_id},
        {0, IDS::languages_id},                  {IDS::clubs_line_id, IDS::clubs_id},
        {IDS::offers_line_id, IDS::offers_id},   {IDS::future_line_id, IDS::future_id},
        {IDS::scouts_line_id, IDS::scouts_id},   {IDS::minimum_line_id, 0},      {IDS::maximum_line_id, 0},
        {IDS::unreleased_line_id, 0},
    };
    for (const auto &line : lines) {
        CONTAINER *parent = &panel;
        if (line.first) {
            auto *box = new GROUP_BOX;
            box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(line.first));
            panel.add_child(box, false, -1);
            parent = box;
        }
        if (line.second)
            add_value(*parent, line.second);
    }
    // Sent last, when the children are all in place.
    panel.send_init();
}

// "(none)" means the child is missing or has no text property, as distinct from an empty text.
std::string text(CONTAINER &panel, uint32_t id)
{
    TYPED_VALUE value;
    WIDGET *child = panel.find_child(id);
    if (!child || !child->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// The words of a text with links, each link's record left out.
std::string words(const std::string &text)
{
    // Outside a link, in its record, in its words.
    enum { plain, record, linked } state = plain;
    std::string out;
    // The byte 1 both opens and closes a link, and 2 parts its record from its words. So 1,
    // record, 2, "Kestrel Vale", 1, " - Loan" comes out as "Kestrel Vale - Loan". A 2 outside a
    // record is kept like any other character.
    for (const char c : text) {
        if (c == '\x01')
            state = state == plain ? record : plain;
        else if (c == '\x02' && state == record)
            state = linked;
        else if (state != record)
            out += c;
    }
    return out;
}

// A missing child counts as hidden too, so a line expected to be hidden must be one that
// add_children makes, or the check proves nothing.
bool shown(CONTAINER &panel, uint32_t id)
{
    WIDGET *child = panel.find_child(id);
    return child && child->is_shown();
}

class TransferPanels : public testing::Test
{
protected:
    void SetUp() override
    {
        // The panels start without children, so these must exist before a test calls fill.
        add_children(player);
        add_children(staff);
        club.short_name = RAW_STRING("Kestrel Vale");
        club.long_name = RAW_STRING("Kestrel Vale Athletic");
        actions.team = &side;
        actions.has_transfer_details = true;
        french.name = RAW_STRING("French");
        dutch.name = RAW_STRING("Dutch");
    }
    void fill()
    {
        // Both panels get the same data, so a difference in their texts comes from the panel's own
        // kind.
        player.fill(actions, birth, info);
        staff.fill(actions, birth, info);
    }

    PLAYER_TRANSFER_PANEL player;
    NON_PLAYER_TRANSFER_PANEL staff;
    // Must stay above side, whose initialiser takes the club's address; members are built in the
    // order they are declared.
    CLUB club;
    TEAM side{TEAM_BASE::first_team, &club, 1};
    PERSON_ACTIONS actions;
    QV_SHORT_DATE birth{120, 1980};
    PS_TRANSFER_INFO info;
    LANGUAGE french;
    LANGUAGE dutch;
};

} // namespace

TEST_F(TransferPanels, ValueAskingPriceAndLanguages)
{
    // -1 means no known value and hides the line, whereas 0 further down is shown as an amount.
    info.value = -1;
    info.asking_price = 250000;
    // With no full language given, English is put first and the basic ones follow, marked as such.
    info.basic_languages = {&french};
    fill();
    EXPECT_FALSE(shown(player, IDS::value_line_id));
    EXPECT_EQ(text(player, IDS::asking_id), "Unknown") << "a computer-run club's price is not told";
    EXPECT_TRUE(shown(player, IDS::asking_line_id));
    EXPECT_EQ(text(player, IDS::languages_id), "English, French (Basic)");
    EXPECT_EQ(text(player, IDS::birth_city_id), "Unknown");
    EXPECT_FALSE(shown(player, IDS::name_line_id)) << "no person, no full name";
    for (const uint32_t id : {IDS::minimum_line_id, IDS::maximum_line_id, IDS::unreleased_line_id})
        EXPECT_FALSE(shown(player, id));

    info.value = 0;
    info.basic_languages.clear();
    // A repeated language is listed once and a null is skipped. As full languages are given,
    // English is no longer added.
    info.languages = {&french, &french, nullptr, &dutch};
    fill();
    EXPECT_TRUE(shown(player, IDS::value_line_id)) << "a value of 0 is a value";
    // The expected text is built with the same cash formatting, so the test does not depend on how
    // an amount of 0 is written.
    RAW_STRING nothing("<%cash#1-long-roundlarge>");
    nothing.insert_cash(1, CASH(0));
    EXPECT_EQ(text(player, IDS::value_id), text_of(nothing));
    EXPECT_EQ(text(player, IDS::languages_id), "French, Dutch");
}

TEST_F(TransferPanels, DetailsOffersAndRetirement)
{
    info.offer_policy = 3;
    info.availability = 0x02 | 0x10;
    // The offers differ in their third and last fields. The first, with 1 at the end, is a loan to
    // the player panel but a plain fee of 0 to the staff panel. The second, with 1 in the third
    // field, is a part exchange on both.
    info.offers.push_back({&side, 0, 0, QV_SHORT_DATE(10, 2005), 1});
    info.offers.push_back({&side, 0, 1, QV_SHORT_DATE(10, 2005), 0});
    actions.status_flags = 0x090000;
    fill();
    EXPECT_EQ(text(player, IDS::offer_policy_id), "Reject all offers");
    EXPECT_EQ(text(staff, IDS::offer_policy_id), "") << "the staff panel has no offer policy";
    EXPECT_EQ(text(player, IDS::availability_id), "This player is available for loan");
    // With transfer details present the clubs line stays even though no club is listed, and says
    // "None".
    EXPECT_TRUE(shown(player, IDS::clubs_line_id));
    EXPECT_EQ(text(player, IDS::clubs_id), "None");
    EXPECT_EQ(words(text(player, IDS::offers_id)), "Kestrel Vale - Loan, Kestrel Vale - part exchange");
    RAW_STRING fee("<%cash#1-short-roundlarge>");
    fee.insert_cash(1, CASH(0));
    EXPECT_EQ(words(text(staff, IDS::offers_id)), "Kestrel Vale - " + text_of(fee) + ", Kestrel Vale - part exchange");
    EXPECT_TRUE(shown(player, IDS::future_line_id));
    EXPECT_EQ(text(player, IDS::future_id), "Retiring at the end of the season.");

    // The bit 0x010000 must be set for the others to count. With it, 0x020000 is considering
    // retirement, 0x080000 is retiring and 0x100000 is the manager's proposal. So 0x190000, which
    // is 0x010000 + 0x080000 + 0x100000, gives two sentences, one to a line.
    const struct
    {
        uint64_t flags;
        bool shown;
        const char *text;
    } plans[] = {
        {0x0A0000, false, ""}, // no decision flag: nothing counts
        {0x030000, true, "Considering retirement at the end of the season."},
        {0x110000, true, "Considering manager proposal of staying on for another year."},
        {0x190000, true, "Retiring at the end of the season.\nConsidering manager proposal of staying on for another year."},
    };
    // The same panels are filled again for each case. The first follows a fill that showed the
    // line, so it also proves that the line is hidden and its old text cleared.
    for (const auto &c : plans) {
        actions.status_flags = c.flags;
        fill();
        EXPECT_EQ(shown(player, IDS::future_line_id), c.shown) << std::hex << c.flags;
        EXPECT_EQ(text(player, IDS::future_id), c.text) << std::hex << c.flags;
    }

    // Without transfer details the clubs line goes, but the offers line stays and reads "None" for
    // an empty list.
    info.offers.clear();
    actions.has_transfer_details = false;
    player.fill(actions, birth, info);
    EXPECT_EQ(text(player, IDS::offers_id), "None");
    EXPECT_TRUE(shown(player, IDS::offers_line_id));
    EXPECT_FALSE(shown(player, IDS::clubs_line_id)) << "no transfer details";
}
