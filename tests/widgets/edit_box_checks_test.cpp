// The input checks judge the texts an edit box would take, one table of texts per check,
// and a refusing check keeps the 'vldt' event from the checks after it.
#include "widgets/edit_box_checks.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs each input check against texts it should let through or refuse, without a real edit box.
// made() creates a check from its class record and sets its properties, and passes() sends it a
// validate event and reads the verdict from the mark left on that event. A table then pairs checks
// with texts, limits included. The last test attaches two receivers to one widget to show that a
// refusal ends the event's journey.
TYPED_VALUE n(int32_t value)
{
    return TYPED_VALUE::construct_long(value);
}

// A check as a layout makes it: by class code, then its properties.
std::unique_ptr<EDIT_BOX_ATTACHMENT> made(const PERSISTANT_CLASS_INFO &record,
                                          std::initializer_list<std::pair<uint32_t, TYPED_VALUE>> properties)
{
    // create() returns a more general pointer and this cast is unchecked, so the record must
    // belong to a class derived from EDIT_BOX_ATTACHMENT.
    std::unique_ptr<EDIT_BOX_ATTACHMENT> check(static_cast<EDIT_BOX_ATTACHMENT *>(record.create()));
    for (const auto &p : properties)
        EXPECT_TRUE(check->set_property(p.first, p.second));
    return check;
}

// Whether the check lets the text through, seen as the box sees it: the event unmarked.
bool passes(EDIT_BOX_ATTACHMENT &check, const std::string &text)
{
    EVENT event(EDIT_BOX::validate_type, 0);
    event.set_value(code("text"), TYPED_VALUE::construct_string(RAW_STRING(text.c_str())));
    const bool handled = check.handle_event(EDIT_BOX::validate_type, event);
    // A check that accepts the text adds no mark, and reading the missing value must then give
    // something other than 1.
    const bool marked = event.get_value(EDIT_BOX_ATTACHMENT::invalid_key).get_long() == 1;
    EXPECT_EQ(handled, marked) << "a refusal is marked and handled, a pass neither";
    return !marked;
}

} // namespace

TEST(EditBoxChecks, EachCheckJudgesItsTexts)
{
    // The longest file name accepted: 26 characters pass, and the same text with one more is
    // refused.
    const std::string twenty_six(26, 'a');
    auto ten = made(MAX_LENGTH_ATTACHMENT::get_static_class_info(), {{code("lgth"), n(10)}});
    // Without 'lgth' the limit acts as 0, so the empty text passes and a single letter does not.
    auto no_length = made(MAX_LENGTH_ATTACHMENT::get_static_class_info(), {});
    auto number = made(IS_NUMBER_ATTACHMENT::get_static_class_info(), {});
    auto fraction = made(IS_NUMBER_ATTACHMENT::get_static_class_info(),
                         {{code("allf"), TYPED_VALUE::construct_bool(true)}});
    // The bounds are inclusive at 10, while 0 and 11 are refused. Empty text, which passes a plain
    // number check, is refused once this range applies.
    auto range = made(IS_NUMBER_ATTACHMENT::get_static_class_info(), {{code("minv"), n(1)}, {code("maxv"), n(10)}});
    // The fraction counts in the comparison: 10.5 exceeds 10 and 0.5 falls short of 1, but 10.0
    // still fits.
    auto fraction_range = made(IS_NUMBER_ATTACHMENT::get_static_class_info(),
                               {{code("allf"), TYPED_VALUE::construct_bool(true)}, {code("minv"), n(1)},
                                {code("maxv"), n(10)}});
    // A minimum with no maximum refuses even 5, which meets it, so a layout wanting a lower bound
    // has to set both.
    auto minimum_only = made(IS_NUMBER_ATTACHMENT::get_static_class_info(), {{code("minv"), n(5)}});
    auto file_name = made(LEGAL_FILENAME_ATTACHMENT::get_static_class_info(), {});
    // The table only borrows its checks; the unique_ptrs above own them and must outlive the loop.
    const struct
    {
        EDIT_BOX_ATTACHMENT *check;
        const char *name;
        std::string text;
        bool passes;
    } cases[] = {
        {ten.get(), "lgth 10", "abcdefghij", true},
        {ten.get(), "lgth 10", "abcdefghijk", false},
        {no_length.get(), "no lgth", "", true},
        {no_length.get(), "no lgth", "a", false},
        {number.get(), "isno", "42", true},
        {number.get(), "isno", " 42 ", true},
        {number.get(), "isno", "\t42", true},
        {number.get(), "isno", "", true},
        {number.get(), "isno", "4 2", false},
        {number.get(), "isno", "-5", false},
        {number.get(), "isno", "+5", false},
        {number.get(), "isno", "1.5", false},
        {fraction.get(), "allf", "1.5", true},
        {fraction.get(), "allf", "1..5", true},
        {fraction.get(), "allf", "7.", true},
        {fraction.get(), "allf", ".", true},
        {fraction.get(), "allf", "1.5.2", false},
        {range.get(), "1-10", "10", true},
        {range.get(), "1-10", "0", false},
        {range.get(), "1-10", "11", false},
        {range.get(), "1-10", "", false},
        {range.get(), "1-10", " 7 ", true},
        {minimum_only.get(), "minv 5", "5", false},
        {minimum_only.get(), "minv 5", "0", false},
        {minimum_only.get(), "minv 5", "", false},
        {fraction_range.get(), "allf 1-10", "10.5", false},
        {fraction_range.get(), "allf 1-10", "9.5", true},
        {fraction_range.get(), "allf 1-10", "10.0", true},
        {fraction_range.get(), "allf 1-10", "0.5", false},
        {fraction_range.get(), "allf 1-10", "1.", true},
        {file_name.get(), "lgfn", twenty_six, true},
        {file_name.get(), "lgfn", twenty_six + "a", false},
        {file_name.get(), "lgfn", "", true},
        {file_name.get(), "lgfn", "My Season #2", true},
        {file_name.get(), "lgfn", "season.sav", false},
        {file_name.get(), "lgfn", ".", false},
        {file_name.get(), "lgfn", "c:", false},
        {file_name.get(), "lgfn", "a/b", false},
        {file_name.get(), "lgfn", "a\\b", false},
    };
    // A failing row does not stop the loop, so the message names the check and quotes the text to
    // tell rows apart.
    for (const auto &c : cases)
        EXPECT_EQ(passes(*c.check, c.text), c.passes) << c.name << " \"" << c.text << "\"";

    TYPED_VALUE read;
    ASSERT_TRUE(fraction_range->get_property(code("maxv"), read));
    // The bound reads back as the whole number it was set to, even on a check that allows
    // fractions.
    EXPECT_EQ(read.get_long(), 10);
    EXPECT_FALSE(file_name->set_property(code("lgth"), n(3))) << "the file-name check has no settings";
    // Events other than the validate event are left unhandled, so a check does not swallow the
    // box's key presses.
    EXPECT_FALSE(ten->handle_event(code("keyp"), *std::make_unique<EVENT>(code("keyp"))));
}

TEST(EditBoxChecks, ARefusingCheckHidesTheEventFromTheChecksAfterIt)
{
    RECORDING_WIDGET box;
    auto *later = new RECORDING_ATTACHMENT;
    box.attach(later, true);
    // Attached last, offered first.
    auto *first = new MAX_LENGTH_ATTACHMENT(3);
    box.attach(first, true);
    // With a limit of 3, "abc" just fits and goes on to the later attachment, while "abcd" is
    // refused and stops at the first.
    for (const char *text : {"abc", "abcd"}) {
        EVENT check(EDIT_BOX::validate_type, 0);
        check.set_value(code("text"), TYPED_VALUE::construct_string(RAW_STRING(text)));
        box.post_event(check);
    }
    // An ASSERT, because the next line indexes the first recorded event and would read past an
    // empty list.
    ASSERT_EQ(later->seen.size(), 1u) << "only the text the first check let through";
    EXPECT_EQ(text_of(later->seen[0].get_value(code("text")).get_string()), "abc");
}
