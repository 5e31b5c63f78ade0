// The transfer reason dialog over a screen's offer form: the question of each decision,
// the reasons a decision offers and those it closes, the standing instructions and what
// choosing them leaves in the form.
#include "dialog_fixture.h"

#include "database/persons/actual_persons.h"
#include "foundation/cash.h"
#include "game_panels/dialogs/transfer_reason_dialog.h"
#include "managers/transfers/transfer_offer_state.h"
#include "widgets/check_box.h"
#include "widgets/table.h"

#include <string>
#include <vector>

namespace {

// Holds the form, the offer and the player that the dialogs work on. A dialog writes its choices
// into the form while it is open, so a test sets the form up, opens the dialog, sends actions and
// reads the same form again.
class TransferReasonDialog : public DialogWindow
{
protected:
    void SetUp() override
    {
        // The base opens the window first, as open() needs its screen to settle a dialog.
        DialogWindow::SetUp();
        ASSERT_TRUE(CASH::set_currency(0));
        offer.person = &player;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the currency goes back before the window and the
        // resources are released.
        CASH::reset_currency();
        DialogWindow::TearDown();
    }
    // Sets only these three fields, so a reason or policies a test put in the form beforehand
    // reach the dialog. "set " is the action the confirm button will raise. The settling leaves
    // the widgets laid out, which click() needs to find a button's centre.
    TRANSFER_REASON_DIALOG *open(uint8_t decision, uint8_t kind, int32_t fee = 1000000)
    {
        form.action = decision;
        form.kind = kind;
        form.fee = fee;
        TRANSFER_REASON_DIALOG *dialog = TRANSFER_REASON_DIALOG::open(form, offer, 0, code("set "));
        settle();
        return dialog;
    }
    static TABLE *table(TRANSFER_REASON_DIALOG &dialog, const char (&id)[5])
    {
        return dynamic_cast<TABLE *>(dialog.find_child(code(id)));
    }
    // The radio buttons of column 1, row by row from row 2: text, on, enabled.
    struct CHOICE
    {
        std::string text;
        bool on;
        bool enabled;
        // Lets whole lists be compared at once, so a wrong text, state or order fails the same
        // check.
        bool operator==(const CHOICE &) const = default;
    };
    // Rows without a radio button in column 1 are skipped, so an index into the result counts
    // buttons and not table rows.
    static std::vector<CHOICE> choices(TABLE &grid)
    {
        std::vector<CHOICE> out;
        for (int32_t row = 2; row < grid.count_data_rows(); ++row)
            if (auto *button = dynamic_cast<RADIO_BUTTON *>(grid.get_cell(1, row)))
                out.push_back({text_property(button), property(button, code("valu")).get_long() == 1, button->is_enabled()});
        return out;
    }
    // Bypasses the mouse and calls the dialog's handler directly. The number goes under "inf1":
    // "setr" reads its reason there, while the instruction tests leave it at 0.
    static void act(TRANSFER_REASON_DIALOG &dialog, const char (&action)[5], int32_t info = 0)
    {
        ACTION_EVENT event(code(action));
        event.set_value(code("inf1"), TYPED_VALUE::construct_long(info));
        dialog.handle_action(code(action), event);
    }

    ACTUAL_PLAYER player;
    TRANSFER_OFFER_CONTEXT offer;
    TRANSFER_OFFER_STATE form;
};

// Closed reasons stay in the list but disabled. With warnings 0x08 the rival and the hot prospect
// reasons are closed and the same-league one is open. A loan has two instructions where a transfer
// has four.
TEST_F(TransferReasonDialog, RejectingALoanOffersTheReasonsAndTwoInstructions)
{
    offer.warnings = 0x08;
    TRANSFER_REASON_DIALOG *dialog = open(2, 3);
    ASSERT_NE(dialog, nullptr);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the question free.
    EXPECT_EQ(text_property(dialog->find_child(code("ques"))).rfind("Reject offer for ", 0), 0u);
    TABLE *reasons = table(*dialog, "rtwt");
    ASSERT_NE(reasons, nullptr);
    EXPECT_EQ(text_property(reasons->get_cell(0, 1)), "Reason:");
    EXPECT_EQ(choices(*reasons), (std::vector<CHOICE>{
                                     {"None", true, true},
                                     {"The player is indispensable to the club", false, true},
                                     {"The player is an important first team player", false, true},
                                     {"The club do not want to sell to a rival", false, false},
                                     {"The club do not want to sell to a team in the same league", false, true},
                                     {"The player is a hot prospect for the future", false, false},
                                 }));
    TABLE *options = table(*dialog, "itwt");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(text_property(options->get_cell(0, 1)), "Reject Options:");
    EXPECT_EQ(choices(*options),
              (std::vector<CHOICE>{{"No instructions", true, true}, {"Reject all offers", false, true}}));
    picture("transfer_reason_dialog.png");
}

TEST_F(TransferReasonDialog, AcceptingWithoutAFeeClosesTheMoneyReason)
{
    const struct
    {
        int32_t fee;
        uint8_t warnings;
        bool money_open;
        bool contract_open;
    } cases[] = {{0, 0, false, false}, {1000000, 0x01, true, true}, {-5, 0x01, false, true}};
    for (const auto &c : cases) {
        offer.warnings = c.warnings;
        TRANSFER_REASON_DIALOG *dialog = open(1, 1, c.fee);
        ASSERT_NE(dialog, nullptr);
        const std::vector<CHOICE> shown = choices(*table(*dialog, "rtwt"));
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown[2], (CHOICE{"The club needs the money from the transfer", false, c.money_open})) << c.fee;
        EXPECT_EQ(shown[3], (CHOICE{"The player's contract runs out soon", false, c.contract_open})) << c.fee;
        EXPECT_EQ(choices(*table(*dialog, "itwt")).size(), 4u) << "a transfer has all four instructions";
        dialog->close(true);
        settle();
    }
}

// Policies 1, 3 and 5 form the rejecting group and at most one of them holds at a time; policy 4
// belongs to the accepting group. Opening the dialog resets the reason but keeps policies 4 and 5,
// so the form can carry standing instructions from earlier.
TEST_F(TransferReasonDialog, InstructionsSetTheirFlagAndClearTheirGroup)
{
    form.policies[5] = 1; // an earlier reject-lower-accept-higher
    form.policies[4] = 1; // and accept-higher-reject-lower
    form.reason = 512;
    TRANSFER_REASON_DIALOG *dialog = open(2, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(form.reason, 0) << "the reason starts afresh";
    EXPECT_EQ(form.policies[4], 1) << "the last two instructions survive";
    EXPECT_EQ(form.policies[5], 1);

    // Sets policy 1 and drops policy 5, which was set before the dialog opened.
    act(*dialog, "reja");
    EXPECT_EQ(form.policies[1], 1);
    EXPECT_EQ(form.policies[5], 0) << "one instruction of the group at a time";
    TABLE *options = table(*dialog, "itwt");
    EXPECT_EQ(choices(*options)[1].on, true);
    EXPECT_EQ(choices(*options)[0].on, false);
    // The "No instructions" choice has no flag of its own: it is on when the whole group is clear.
    // The OR is 0 only if all three flags are.
    act(*dialog, "rejn");
    EXPECT_EQ(form.policies[1] | form.policies[3] | form.policies[5], 0);
    EXPECT_EQ(form.policies[4], 1) << "the accepting group is left alone";
    EXPECT_EQ(choices(*options)[0].on, true);

    // The value in "inf1" is stored as the reason unchanged, and the third button comes on in
    // place of "None".
    act(*dialog, "setr", 1024);
    EXPECT_EQ(form.reason, 1024);
    EXPECT_EQ(choices(*table(*dialog, "rtwt"))[2].on, true);
    EXPECT_EQ(choices(*table(*dialog, "rtwt"))[0].on, false);
    EXPECT_TRUE(is_shown(*dialog)) << "choices keep the dialog open";

    // The confirm button raises the screen's form action, tagged with the dialog.
    click(*dialog->find_child(code("yes ")));
    const EVENT *confirmed = last_action(code("set "));
    ASSERT_NE(confirmed, nullptr);
    // The cast to WIDGET gives the address of the base part, which is what the event's pointer is
    // compared with.
    EXPECT_EQ(confirmed->get_value(code("dlog")).get_pointer(), static_cast<WIDGET *>(dialog));
    // Confirming closes the dialog, unlike the choices above. The check compares addresses among
    // the window's widgets and does not read the dialog itself.
    EXPECT_FALSE(is_shown(*dialog));
}

// Both tables still exist for these decisions but have no rows. Decision 5 appears twice because
// its question depends on the kind: 7 makes it an enquiry, 1 an offer.
TEST_F(TransferReasonDialog, OtherDecisionsAskTheQuestionAlone)
{
    const struct
    {
        uint8_t decision;
        uint8_t kind;
        const char *question;
    } cases[] = {
        {3, 1, "Negotiate offer for "}, {4, 1, "Cancel offer for "}, {5, 7, "Submit enquiry about "},
        {5, 1, "Submit offer for "},    {6, 1, "Offer "},
    };
    for (const auto &c : cases) {
        TRANSFER_REASON_DIALOG *dialog = open(c.decision, c.kind);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text_property(dialog->find_child(code("ques"))).rfind(c.question, 0), 0u) << int(c.decision);
        EXPECT_EQ(table(*dialog, "rtwt")->count_data_rows(), 0) << int(c.decision);
        EXPECT_EQ(table(*dialog, "itwt")->count_data_rows(), 0) << int(c.decision);
        dialog->close(true);
        settle();
    }
    // Set after the loop so that the cases above run without it. With the flag, decision 3 takes
    // the title "Respond to enquiry".
    offer.from_enquiry = 1;
    TRANSFER_REASON_DIALOG *dialog = open(3, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_property(dialog, code("titl")), "Respond to enquiry");
}

} // namespace
