// The calendar, the one-line text dialog and the holiday dialog, each opened through its
// entry point over a recording screen and driven by the actions its children raise or by
// pushed clicks and keys.
#include "dialog_fixture.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "game_panels/dialogs/date_dialog.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/dialogs/go_on_holiday_dialog.h"
#include "platform/outline_font.h"
#include "screen_framework/skin_manager.h"
#include "game_screens/global_screen.h"
#include "widgets/check_box.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <SDL2/SDL.h>

namespace {


// Packs the first four characters into a number, the first in the top byte, to match the codes
// that code() makes: "cnrh" becomes 0x636E7268. It serves the table below, which holds its codes
// as text. The text needs at least four characters. Casting to uint8_t first keeps a negative char
// from spreading its sign into the higher bytes.
uint32_t code_of_text(const char *text)
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) | (uint32_t(uint8_t(text[2])) << 8) |
           uint32_t(uint8_t(text[3]));
}

// Months count from 0, so date_of(20, 0, 2005) is 20 January 2005.
QV_SHORT_DATE date_of(int32_t day, int32_t month, uint16_t year)
{
    return QV_SHORT_DATE(day, month, year, 0);
}

// Opens the calendar and reads its day grid. Tests change the date through act() or through pushed
// clicks, and call settle() before they look at the redrawn cells.
class DateDialog : public DialogWindow
{
protected:
    // The optional list passes extra settings to the dialog: 'aeds' allows dates before today,
    // 'fryr' sets the first year and 'datg' names the owner that gets the date.
    DATE_DIALOG *open(const QV_SHORT_DATE &selected, const QV_SHORT_DATE &today, const PROPERTY_LIST *extra = nullptr)
    {
        DATE_DIALOG *dialog = DATE_DIALOG::open(selected, today, extra);
        settle();
        return dialog;
    }
    static TABLE *grid(DATE_DIALOG &dialog) { return dynamic_cast<TABLE *>(dialog.find_child(code("day "))); }
    // Raises an action as a child of the dialog would, with one value. The key and the value's
    // type go with the action: a month is a char, a day a short and a year an unsigned short.
    static void act(DATE_DIALOG &dialog, uint32_t action, uint32_t key, const TYPED_VALUE &value)
    {
        ACTION_EVENT event(action);
        event.set_value(key, value);
        dialog.handle_action(action, event);
    }
    // How a day reads: 'c' the chosen day, bold in the skin's selection colour; 'x' a
    // closed day, greyed; '.' an open day in the plain ink of the grid's labels.
    static char look_at(TABLE &table, int32_t column, int32_t row)
    {
        WIDGET *cell = table.get_cell(column, row);
        // A place without a cell reads '?', so a shifted grid spoils the whole comparison string.
        if (!cell)
            return '?';
        const uint32_t ink = property(cell, code("colr")).get_colour().get_value();
        const bool bold = (property(cell, code("styl")).get_unsigned_char() & font_styles::bold) != 0;
        // Tested before the enabled state, so a chosen day that is also closed reads 'c' and not
        // 'x'.
        const bool chosen = bold && ink == SKIN_MANAGER::get_instance()->get_selection_colour().get_value();
        if (chosen)
            return 'c';
        if (!cell->is_enabled())
            return 'x';
        // An open day that is bold or in another ink counts as wrong.
        return !bold && ink == plain_ink(table) ? '.' : '?';
    }
    // The ink of the grid's labels, which its weekday headings show.
    static uint32_t plain_ink(TABLE &table)
    {
        // Row -1 holds the weekday headings.
        return property(table.get_cell(0, -1), code("colr")).get_colour().get_value();
    }
    // The looks of a month's days from the 1st, one character a day.
    static std::string month_looks(TABLE &table, int32_t first_column, int32_t days)
    {
        std::string out;
        for (int32_t d = 0; d < days; ++d)
            out += look_at(table, (first_column + d) % 7, (first_column + d) / 7);
        return out;
    }
    // A day can be clicked when its cell exists and carries a click event; a 'clke' of type
    // nothing counts as none.
    static bool clickable(TABLE &table, int32_t column, int32_t row)
    {
        TYPED_VALUE click;
        WIDGET *cell = table.get_cell(column, row);
        return cell && cell->get_property(code("clke"), click) && click.get_type() != TYPED_VALUE::type_nothing;
    }
};

TEST_F(DateDialog, TheGridStartsUnderTheFirstDaysWeekdayAndClosesTheDaysBeforeToday)
{
    // January 2005 began on a Saturday; today is the 15th, the 20th is chosen.
    DATE_DIALOG *dialog = open(date_of(20, 0, 2005), date_of(15, 0, 2005));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_property(dialog, code("titl")), "Select date");
    TABLE *days = grid(*dialog);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(text_property(days->get_cell(6, 0)), "1");
    EXPECT_EQ(text_property(days->get_cell(0, 1)), "2");
    // The places before the 1st have no cell at all, not an empty one.
    EXPECT_EQ(days->get_cell(5, 0), nullptr);
    // Plain dark numbers, never the light inks that took a blurring outline on the
    // light day buttons: the 20th chosen, the days before the 15th closed.
    EXPECT_EQ(month_looks(*days, 6, 31), "xxxxxxxxxxxxxx.....c...........");
    for (int32_t d = 1; d <= 31; ++d) {
        // The 1st is at position 6, so day d is at d + 5. The 15th gives 20: column 6, row 2.
        const int32_t column = (d + 5) % 7, row = (d + 5) / 7;
        EXPECT_EQ(clickable(*days, column, row), d >= 15) << "day " << d;
    }
    EXPECT_EQ(text_property(days->get_cell(0, 1), WIDGET::hint_key), "Sunday 2nd January 2005");
    EXPECT_EQ(text_property(days->get_cell(0, -1)), "S") << "the translator's note is not shown";
    EXPECT_EQ(text_property(days->get_cell(0, -1), WIDGET::hint_key), "Sunday");
    EXPECT_TRUE(dialog->find_child(code("slct"))->is_enabled());
    picture("date_dialog.png");

    // An August beginning on a Sunday starts in the first column.
    act(*dialog, code("slyr"), code("slct"), TYPED_VALUE::construct_unsigned_short(2004));
    act(*dialog, code("slmt"), code("slct"), TYPED_VALUE::construct_char(7));
    settle();
    // The table found at the start is filled again for the new month, so the pointer remains
    // usable.
    EXPECT_EQ(text_property(days->get_cell(0, 0)), "1");
    EXPECT_EQ(month_looks(*days, 0, 31), std::string(19, 'x') + "c" + std::string(11, 'x'))
        << "a month before today's is closed, the chosen 20th marked all the same";
}

TEST_F(DateDialog, TodayInALaterMonthClosesEveryDayUnlessEarlierDatesAreAllowed)
{
    // Today is 3 February, so the whole of January lies before it, with the chosen 20th included.
    DATE_DIALOG *closed = open(date_of(20, 0, 2005), date_of(3, 1, 2005));
    ASSERT_NE(closed, nullptr);
    TABLE *days = grid(*closed);
    ASSERT_NE(days, nullptr);
    // Day 20 is at position 25: column 4, row 3. The 31st is at 36: column 1, row 5.
    EXPECT_EQ(look_at(*days, 4, 3), 'c') << "the 20th stays marked";
    EXPECT_FALSE(clickable(*days, 4, 3));
    EXPECT_FALSE(clickable(*days, 1, 5)) << "the 31st";
    EXPECT_FALSE(closed->find_child(code("slct"))->is_enabled());
    // Pressing select all the same sends no date.
    ACTION_EVENT select(code("slct"));
    closed->handle_action(code("slct"), select);
    EXPECT_EQ(last_action(code("sldt")), nullptr);
    EXPECT_FALSE(is_shown(*closed));

    PROPERTY_LIST allowed;
    allowed.set_value(code("aeds"), TYPED_VALUE::construct_bool(true));
    DATE_DIALOG *open_one = open(date_of(20, 0, 2005), date_of(3, 1, 2005), &allowed);
    ASSERT_NE(open_one, nullptr);
    // The grid belongs to its dialog, so it has to be looked up again in the second one.
    days = grid(*open_one);
    EXPECT_TRUE(clickable(*days, 6, 0));
    // The 19 days before the 20th and the 11 after it are all open.
    EXPECT_EQ(month_looks(*days, 6, 31), std::string(19, '.') + "c" + std::string(11, '.'));
    EXPECT_TRUE(open_one->find_child(code("slct"))->is_enabled());
}

TEST_F(DateDialog, MonthsAndYearsKeepTheDayInsideTheMonthAndThePopupInsideItsYears)
{
    // Only the first year is given, and the list still ends after four years, 1996 to 1999. The
    // selected year is therefore held at the last one.
    PROPERTY_LIST years;
    years.set_value(code("fryr"), TYPED_VALUE::construct_unsigned_short(1996));
    years.set_value(code("aeds"), TYPED_VALUE::construct_bool(true));
    DATE_DIALOG *dialog = open(date_of(31, 0, 2005), date_of(1, 0, 1996), &years);
    ASSERT_NE(dialog, nullptr);
    auto *year = dynamic_cast<POPUP_BUTTON *>(dialog->find_child(code("year")));
    ASSERT_NE(year, nullptr);
    MENU_ITEM_REF items;
    year->get_menu_source(items);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->count_items(), 4);
    EXPECT_EQ(items->get_item(0)->get_id(), 1996u);
    EXPECT_EQ(text_of(items->get_item(0)->get_text()), "1996");
    EXPECT_EQ(items->get_item(3)->get_id(), 1999u);
    EXPECT_EQ(year->get_selection(), 1999u) << "2005 lies past the last year";

    // January the 31st has no counterpart in February, so the day is cut to 28.
    act(*dialog, code("slmt"), code("slct"), TYPED_VALUE::construct_char(1));
    EXPECT_EQ(dialog->get_selected_date().get_day_of_month(), 28);
    EXPECT_EQ(dialog->get_selected_date().get_month(), 1);
    // Back to January and the 31st, so that the next change to February has a day to cut again.
    act(*dialog, code("slmt"), code("slct"), TYPED_VALUE::construct_char(0));
    act(*dialog, code("sldy"), code("day "), TYPED_VALUE::construct_short(31));
    // An action may set a year the pop-up does not offer: 2004 is past 1999 but counts for the
    // length of February.
    act(*dialog, code("slyr"), code("slct"), TYPED_VALUE::construct_unsigned_short(2004));
    act(*dialog, code("slmt"), code("slct"), TYPED_VALUE::construct_char(1));
    EXPECT_EQ(dialog->get_selected_date().get_day_of_month(), 29) << "2004 is a leap year";
    settle();
    auto *month = dynamic_cast<POPUP_BUTTON *>(dialog->find_child(code("mnth")));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->get_selection(), 1u);
    // 29 days from the first column need four full rows and one more for the 29th.
    EXPECT_EQ(grid(*dialog)->count_data_rows(), 5) << "February 2004 began on a Sunday";
}

TEST_F(DateDialog, SelectSendsThePackedDateToTheOwnerOrElseTheScreen)
{
    DATE_DIALOG *dialog = open(date_of(20, 0, 2005), date_of(15, 0, 2005));
    ASSERT_NE(dialog, nullptr);
    TABLE *days = grid(*dialog);
    // The 25th clicked, then the select button.
    click(*days->get_cell(2, 4));
    settle();
    EXPECT_EQ(dialog->get_selected_date().get_day_of_month(), 25);
    click(*dialog->find_child(code("slct")));
    const EVENT *chosen = last_action(code("sldt"));
    ASSERT_NE(chosen, nullptr);
    // The date travels as one packed number, so the values are compared whole.
    EXPECT_EQ(chosen->get_value(code("date")).get_unsigned_long(), date_of(25, 0, 2005).get_value());
    EXPECT_NE(last_action(code("slct")), nullptr) << "the select action goes on too";
    EXPECT_FALSE(is_shown(*dialog));

    // With an owner the date goes to it, not to the screen.
    auto *owner = new RECORDING_CONTAINER;
    // Lets the owner take the actions that reach it, besides recording them.
    owner->takes.insert(ACTION_EVENT::action_type);
    screen->stage(owner);
    PROPERTY_LIST owned;
    owned.set_value(code("datg"), TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(owner)));
    // Without this the date sent by the first dialog would still be found by the last check.
    screen->seen.clear();
    DATE_DIALOG *second = open(date_of(20, 0, 2005), date_of(15, 0, 2005), &owned);
    ASSERT_NE(second, nullptr);
    ACTION_EVENT select(code("slct"));
    second->handle_action(code("slct"), select);
    // These pointers lead into owner->seen and stay valid only while nothing more is recorded
    // there; no event is sent before they are read.
    std::vector<const EVENT *> told_actions;
    for (const EVENT &e : owner->seen)
        if (e.get_type() == ACTION_EVENT::action_type)
            told_actions.push_back(&e);
    // The order matters here: a receiver has the date before it hears that select was pressed.
    ASSERT_EQ(told_actions.size(), 2u) << "the date, then the select action";
    const EVENT &told = *told_actions[0];
    EXPECT_EQ(told_actions[1]->get_value(code("actn")).get_unsigned_long(), code("slct"));
    EXPECT_EQ(told.get_value(code("actn")).get_unsigned_long(), code("sldt"));
    EXPECT_EQ(told.get_value(code("date")).get_unsigned_long(), date_of(20, 0, 2005).get_value());
    EXPECT_EQ(last_action(code("sldt")), nullptr);
}

using EditBoxDialog = DialogWindow;

TEST_F(EditBoxDialog, ReturnSendsTheOkActionWithTheHiddenTypedText)
{
    // The arguments are the title, the message, the OK code, the cancel code and whether the typed
    // text is hidden.
    EDIT_BOX_DIALOG *dialog = EDIT_BOX_DIALOG::open(RAW_STRING("Return from Holiday?"),
                                                    RAW_STRING("A password must be entered."), code("RTN?"),
                                                    code("cnrh"), true);
    ASSERT_NE(dialog, nullptr);
    settle();
    WIDGET *entry = dialog->find_child(code("edit"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(property(entry, code("hdtx")).get_long(), 1);
    EXPECT_FALSE(has(dialog, code("hdtx"))) << "the switch stays out of the dialog's own list";
    // There is no click before the typing, so the entry must have the keyboard as soon as the
    // dialog opens.
    for (const char *typed : {"s", "e", "c", "r", "e", "t"})
        window.type(typed);
    picture("password_dialog.png");
    window.key(SDLK_RETURN);
    const EVENT *answer = last_action(code("RTN?"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(text_of(answer->get_value(code("edit")).get_string()), "secret");
    EXPECT_FALSE(is_shown(*dialog));
}

TEST_F(EditBoxDialog, CancelSendsNoTextAndAZeroOkCodeKeepsTheButtonsOwnAction)
{
    EDIT_BOX_DIALOG *dialog = EDIT_BOX_DIALOG::open(RAW_STRING("Schedule name"), RAW_STRING("Type a name"), code("add "),
                                                    code("cnrh"), false);
    ASSERT_NE(dialog, nullptr);
    // The text is set on the dialog, which passes it on to the entry as its value.
    dialog->set_property(code("edit"), TYPED_VALUE::construct_text("Kept"));
    EXPECT_EQ(text_property(dialog->find_child(code("edit")), code("valu")), "Kept");
    EXPECT_EQ(text_property(dialog, code("edit")), "Kept") << "the starting text is the dialog's too";
    settle();
    click(*dialog->find_child(code("canc")));
    const EVENT *cancelled = last_action(code("cnrh"));
    ASSERT_NE(cancelled, nullptr);
    // A receiver can tell a cancelled dialog from one confirmed with an empty box by whether
    // 'edit' is present.
    EXPECT_FALSE(cancelled->has_property(code("edit")));

    // Both codes are 0, so the buttons keep the actions their layout gives them.
    EDIT_BOX_DIALOG *plain = EDIT_BOX_DIALOG::open(RAW_STRING("Name"), RAW_STRING("Type"), 0, 0, false);
    ASSERT_NE(plain, nullptr);
    settle();
    // Return in the entry sends nothing; the OK button its layout's action, without text.
    click(*plain->find_child(code("edit")));
    window.type("x");
    // With no OK code Return has nothing to send, and the dialog stays open for the click on its
    // button.
    window.key(SDLK_RETURN);
    EXPECT_EQ(last_action(code("ok  ")), nullptr);
    click(*plain->find_child(code("ok  ")));
    const EVENT *ok = last_action(code("ok  "));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->has_property(code("edit")));

    // An empty box answers an empty text.
    EDIT_BOX_DIALOG *empty = EDIT_BOX_DIALOG::open(RAW_STRING("Name"), RAW_STRING("Type"), code("tsr!"), 0, false);
    ASSERT_NE(empty, nullptr);
    settle();
    click(*empty->find_child(code("ok  ")));
    const EVENT *named = last_action(code("tsr!"));
    ASSERT_NE(named, nullptr);
    // Asserted on its own, because the text must be present and empty, not absent.
    ASSERT_TRUE(named->has_property(code("edit")));
    EXPECT_EQ(text_of(named->get_value(code("edit")).get_string()), "");
}

// The global screen's manager questions, as a client state or the status screen asks them.
struct MANAGER_DIALOG_OPENER : GLOBAL_SCREEN
{
    static void show(GLOBAL_SCREEN &screen, uint8_t choice, int32_t value)
    {
        (screen.*(&MANAGER_DIALOG_OPENER::show_manager_dialog))(choice, value);
    }
};

TEST_F(EditBoxDialog, APasswordQuestionOpensTheHiddenEntryWithItsAnswers)
{
    // Each value picks a title and the pair of codes that the two buttons send. Values 2 and 3
    // share a title, so only their codes tell them apart.
    const struct
    {
        int32_t value;
        const char *title;
        const char *ok;
        const char *cancel;
    } cases[] = {
        {1, "Return from Holiday?", "RTN?", "cnrh"},
        {2, "Resume Control?", "ADOC", "cnoh"},
        {3, "Resume Control?", "ADMC", "cnam"},
    };
    GLOBAL_SCREEN global;
    for (const auto &c : cases) {
        for (bool confirm : {true, false}) {
            // Cleared in every round, so that an answer found below was sent by the dialog of this
            // round.
            screen->seen.clear();
            MANAGER_DIALOG_OPENER::show(global, 9, c.value);
            settle();
            auto *asked = find_shown<EDIT_BOX_DIALOG>(*screen->get_window_root());
            ASSERT_NE(asked, nullptr) << c.value;
            EXPECT_EQ(text_property(asked, code("titl")), c.title);
            EXPECT_EQ(property(asked->find_child(code("edit")), code("hdtx")).get_long(), 1) << c.value;
            window.type("p");
            const uint32_t answer = confirm ? code_of_text(c.ok) : code_of_text(c.cancel);
            // Each value is asked twice, once answered by OK and once by cancel. The password is
            // typed in both cases but may only leave with OK.
            click(*asked->find_child(confirm ? code("ok  ") : code("canc")));
            const EVENT *sent = last_action(answer);
            ASSERT_NE(sent, nullptr) << c.value << " " << confirm;
            EXPECT_EQ(sent->has_property(code("edit")), confirm);
            if (confirm) {
                EXPECT_EQ(text_of(sent->get_value(code("edit")).get_string()), "p");
            }
        }
    }
    // Any other value asks nothing.
    MANAGER_DIALOG_OPENER::show(global, 9, 4);
    // This also needs the last dialog of the loop to be closed, since find_shown() would return it
    // otherwise.
    EXPECT_EQ(find_shown<EDIT_BOX_DIALOG>(*screen->get_window_root()), nullptr);
}

// Opens the holiday dialog for a fixed manager on a fixed day, 1 March 2005, from which the
// expected return dates are counted.
class HolidayDialog : public DialogWindow
{
protected:
    // A null team is allowed, and offered is the date of the next fixture, if there is one.
    GO_ON_HOLIDAY_DIALOG *open(uint16_t options, TEAM_BASE *team, const QV_SHORT_DATE *offered = nullptr)
    {
        GO_ON_HOLIDAY_DIALOG *dialog = GO_ON_HOLIDAY_DIALOG::open(&manager, team, options, date_of(1, 2, 2005), offered);
        settle();
        return dialog;
    }
    // Picks an entry of the return date menu the way the menu reports it: action 'chdt' with the
    // item's code under 'slct'.
    static void choose(GO_ON_HOLIDAY_DIALOG &dialog, uint32_t item)
    {
        ACTION_EVENT event(code("chdt"));
        event.set_value(code("slct"), TYPED_VALUE::construct_unsigned_long(item));
        dialog.handle_action(code("chdt"), event);
    }
    // The array type accepts only literals of four characters, so a mistyped id of another length
    // does not compile.
    static WIDGET *child(GO_ON_HOLIDAY_DIALOG &dialog, const char (&id)[5]) { return dialog.find_child(code(id)); }

    // The dialog is given pointers to these two. As members they last beyond the test body, until
    // the fixture object is destroyed.
    ACTUAL_PLAYER manager;
    TEAM team;
};

TEST_F(HolidayDialog, OptionsTickTheirBoxesAndTheRulesLockTheExclusiveOnes)
{
    // Without a manager no dialog is made.
    EXPECT_EQ(GO_ON_HOLIDAY_DIALOG::open(nullptr, &team, 0, date_of(1, 2, 2005), nullptr), nullptr);
    // 0x0208 is two options: 0x0200 ticks 'rtdt', the return date, and 0x0008 ticks 'dnbp', the
    // box against buying.
    GO_ON_HOLIDAY_DIALOG *dialog = open(0x0208, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_property(dialog, code("titl")), "Go on holiday");
    EXPECT_EQ(property(child(*dialog, "dnbp"), code("valu")).get_long(), 1);
    EXPECT_EQ(property(child(*dialog, "rtdt"), code("valu")).get_long(), 1);
    EXPECT_EQ(property(child(*dialog, "rjal"), code("valu")).get_long(), 0);
    // 'dnbp' and 'bysp' exclude each other: while one is ticked, the other is locked.
    EXPECT_FALSE(child(*dialog, "bysp")->is_enabled());
    EXPECT_TRUE(child(*dialog, "rtdm")->is_enabled());
    EXPECT_EQ(text_property(child(*dialog, "rtdm")), "8th March 2005") << "a week from today";
    auto *menu = dynamic_cast<POPUP_BUTTON *>(child(*dialog, "rtdm"));
    ASSERT_NE(menu, nullptr);
    MENU_ITEM_REF items;
    menu->get_menu_source(items);
    ASSERT_TRUE(items);
    EXPECT_FALSE(items->find_item_by_id(code("rtna"), false)->is_enabled()) << "no team, no fixture to return for";
    picture("holiday_dialog.png");

    // Unticking "do not buy" frees both; ticking "buy and sell" then locks the other.
    ACTION_EVENT rules(code("gohc"));
    // Setting the value only changes the box, so the action that applies the rules is sent by
    // hand. The clicks further down do both.
    child(*dialog, "dnbp")->set_property(code("valu"), TYPED_VALUE::construct_long(0));
    dialog->handle_action(code("gohc"), rules);
    EXPECT_TRUE(child(*dialog, "dnbp")->is_enabled());
    EXPECT_TRUE(child(*dialog, "bysp")->is_enabled());
    click(*child(*dialog, "bysp"));
    EXPECT_FALSE(child(*dialog, "dnbp")->is_enabled());
    EXPECT_TRUE(child(*dialog, "bysp")->is_enabled());
    // Unticking the date box disables the chooser.
    click(*child(*dialog, "rtdt"));
    EXPECT_FALSE(child(*dialog, "rtdm")->is_enabled());
    // Only 'bysp' is still ticked, and its bit is 0x0010. The bits 0x0200 and 0x0008 went with
    // their boxes.
    EXPECT_EQ(dialog->collect_options(), 0x0010);

    // The layout's cancel action leaves it open; its own close button closes it.
    ACTION_EVENT cancel(code("canc"));
    dialog->handle_action(code("canc"), cancel);
    EXPECT_TRUE(is_shown(*dialog));
    click(*child(*dialog, "canc"));
    EXPECT_FALSE(is_shown(*dialog));
    EXPECT_EQ(last_action(code("hdcc")), nullptr) << "closing sends nothing on";
}

TEST_F(HolidayDialog, TheReturnChoicesSetTheDateAndTheNextFixtureBit)
{
    const QV_SHORT_DATE fixture = date_of(12, 2, 2005);
    GO_ON_HOLIDAY_DIALOG *dialog = open(0x0200, &team, &fixture);
    ASSERT_NE(dialog, nullptr);
    // This choice is four weeks, not a calendar month: 1 March + 28 days is the 29th, not 1 April.
    choose(*dialog, code("rtnm"));
    EXPECT_EQ(text_property(child(*dialog, "rtdm")), "29th March 2005");
    choose(*dialog, code("rtna"));
    EXPECT_EQ(dialog->get_return_date().get_value(), fixture.get_value());
    // 0x0400 marks a return for the next fixture and is added to the 0x0200 of the return date.
    // Choosing another entry takes it away again.
    EXPECT_EQ(dialog->collect_options(), 0x0600);
    choose(*dialog, code("rtnw"));
    EXPECT_EQ(dialog->collect_options(), 0x0200);

    // Picking a date opens the calendar from tomorrow, whose choice comes back here.
    choose(*dialog, code("rtna"));
    choose(*dialog, code("rtpk"));
    settle();
    DATE_DIALOG *calendar = find_shown<DATE_DIALOG>(*screen->get_window_root());
    ASSERT_NE(calendar, nullptr);
    // The calendar is told that today is 2 March, which closes 1 March and every day before it.
    EXPECT_EQ(calendar->get_today().get_value(), date_of(2, 2, 2005).get_value());
    EXPECT_EQ(calendar->get_first_year(), 2005);
    EXPECT_EQ(calendar->get_last_year(), 2010);
    // Both actions go directly to the calendar: first the 20th as the day, then select, which
    // sends the date to the holiday dialog as its owner.
    ACTION_EVENT day(code("sldy"));
    day.set_value(code("day "), TYPED_VALUE::construct_short(20));
    calendar->handle_action(code("sldy"), day);
    ACTION_EVENT select(code("slct"));
    calendar->handle_action(code("slct"), select);
    settle();
    EXPECT_EQ(text_property(child(*dialog, "rtdm")), "20th March 2005");
    EXPECT_EQ(dialog->collect_options(), 0x0200) << "a picked date is not the fixture's";
    // The calendar closes by itself and leaves the dialog that opened it on the screen.
    EXPECT_TRUE(is_shown(*dialog));
    EXPECT_EQ(last_action(code("sldt")), nullptr) << "the date went to the holiday dialog";
}

TEST_F(HolidayDialog, ConfirmingGoesToTheScreenTaggedWithTheDialog)
{
    GO_ON_HOLIDAY_DIALOG *dialog = open(0x0002, &team);
    ASSERT_NE(dialog, nullptr);
    click(*child(*dialog, "ok  "));
    const EVENT *confirmed = last_action(code("hdoc"));
    ASSERT_NE(confirmed, nullptr);
    // The action carries the dialog, so that the receiver knows which one was confirmed. The
    // address is compared as that of its WIDGET part.
    EXPECT_EQ(confirmed->get_value(code("dlog")).get_pointer(), static_cast<WIDGET *>(dialog));
    // Confirming closes the dialog, but its object still exists at this point and can be asked.
    EXPECT_FALSE(is_shown(*dialog));
}

} // namespace
