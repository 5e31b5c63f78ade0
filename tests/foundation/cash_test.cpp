/*
 * Checks how money amounts are converted into a currency, rounded, written as text and turned back
 * into base units. The chosen currency is static state in CASH, so a test picks it with
 * set_currency before it formats or converts, and the fixture resets it around each test. Several
 * tests are tables of inputs and expected results run through one loop. An amount is held in base
 * units: with currency 0 one unit is one pound, while another currency applies its rate first and
 * rounds the converted value.
 */
#include "foundation/cash.h"
#include "foundation/wide_cash.h"
#include "foundation/language_settings.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Formats in whatever currency is chosen at the time of the call, so a test that wants another
// currency must set it first.
std::string cash_text(int32_t amount, const char *format)
{
    RAW_STRING text;
    CASH(amount).get_text(text, format);
    return text_of(text);
}

class Cash : public testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the reset leaves every rate at zero, so without choosing currency 0
        // afterwards each amount would be written as 0.
        reset_language_settings();
        ASSERT_TRUE(CASH::set_currency(0));
    }
    // The language settings outlast the test object, so they are put back for whichever test runs
    // next.
    void TearDown() override { reset_language_settings(); }
};

TEST_F(Cash, WritesPoundsLongAndShort)
{
    // The words of a format may come in either order, and an empty format gives the short form.
    // Short forms cut rather than round: 999,999 becomes 999.99K, and 1,009 becomes 1K because the
    // two decimals kept are zeros and are dropped. Rounding goes to the nearest multiple of a
    // unit, halves upwards: 7,499 gives 7,000 but 7,500 gives 8,000, and 12,345 gives 12,250.
    // Negative amounts are written as 0.
    const struct
    {
        int32_t amount;
        const char *format;
        // The pound sign stands in a literal of its own because a hex escape takes in every hex
        // digit after it: "\xA31" would be one escape, not a sign and a 1.
        const char *text;
    } cases[] = {
        {1234567, "long", "\xA3" "1,234,567"},
        {1234567, "", "\xA3" "1.23M"},
        {1234567, "short-roundnone", "\xA3" "1.23M"},
        {1234567, "long-roundlarge", "\xA3" "1,200,000"},
        {1234567, "roundlarge-short", "\xA3" "1.2M"},
        {7499, "long-roundlarge", "\xA3" "7,000"},
        {7500, "roundlarge-long", "\xA3" "8,000"},
        {7, "long-roundsmall", "\xA3" "7"},
        {98, "long-roundsmall", "\xA3" "100"},
        {12345, "roundsmall-long", "\xA3" "12,250"},
        {1499, "long-roundtiny", "\xA3" "1,000"},
        {1500, "long-roundtiny", "\xA3" "2,000"},
        {0, "long", "\xA3" "0"},
        {-5, "short", "\xA3" "0"},
        {-5000, "long-roundlarge", "\xA3" "0"},
        {950, "short", "\xA3" "950"},
        {1000, "short", "\xA3" "1K"},
        {1200, "short", "\xA3" "1.2K"},
        {1050, "short", "\xA3" "1.05K"},
        {1009, "short", "\xA3" "1K"},
        {12000, "short", "\xA3" "12K"},
        {12500, "short", "\xA3" "12.5K"},
        {125000, "short", "\xA3" "125K"},
        {999999, "short", "\xA3" "999.99K"},
        {1000, "long", "\xA3" "1,000"},
        {2000000000, "short", "\xA3" "2B"},
        {2147483647, "long", "\xA3" "2,147,483,647"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cash_text(c.amount, c.format), c.text) << c.amount << " " << c.format;
    EXPECT_STREQ(CASH().get_type_name(), "cash");
}

// Sums a cash amount cannot hold (the lowest amount's magnitude, the difference of two
// amounts) fill the same placeholders with the same forms.
TEST_F(Cash, WritesWideSumsAsCashWould)
{
    // 2,147,483,648 is one more than an int32_t can hold, and 4,294,967,295 is the gap between its
    // highest and lowest values, the widest difference two cash amounts can have.
    const struct
    {
        int64_t amount;
        const char *format;
        const char *text;
    } cases[] = {
        {2147483648LL, "long", "\xA3" "2,147,483,648"},
        {4294967295LL, "long", "\xA3" "4,294,967,295"},
        {4294967295LL, "short", "\xA3" "4.29B"},
        {-4294967295LL, "long", "\xA3" "0"},
        {1234567, "long-roundlarge", "\xA3" "1,200,000"},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        WIDE_CASH(c.amount).get_text(text, c.format);
        EXPECT_EQ(text_of(text), c.text) << c.amount << " " << c.format;
    }
    // The 1 after the # is the number given to insert_client, and "long" after the dash is the
    // format. WIDE_CASH fills a placeholder that names cash.
    RAW_STRING filled("(<%cash#1-long>)");
    const WIDE_CASH magnitude(2147483648LL);
    filled.insert_client(1, &magnitude);
    EXPECT_EQ(text_of(filled), "(\xA3" "2,147,483,648)");
}

TEST_F(Cash, WritesOtherCurrencies)
{
    // The rates can be read from the rows: 1,000 pounds are 3,110 in currency 10, so the rate is
    // 3.11. Currencies differ in sign, sign position, separators, decimals and the word for
    // thousands. Currencies 5 and 10 write four digits unbroken but separate five, as in 1211 and
    // 12.110.
    const struct
    {
        int32_t currency;
        int32_t amount;
        const char *format;
        const char *text;
    } cases[] = {
        // 1,000 pounds are 3,110 marks: four digits take no separator in this currency.
        {10, 1000, "long", "3110 DM"},
        {10, 1000, "short", "3,11 T DM"},
        {10, 10000, "long", "31.100 DM"},
        {10, 10000, "short", "31,1 T DM"},
        {10, 0, "short", "0 DM"},
        // 1,234,567,858 pesetas: no word for billions, so thousands of millions.
        {20, 4667024, "short", "1.234M Ptas."},
        {20, 46670240, "short", "12.345M Ptas."},
        {20, 4667024, "long", "1.234.567.858 Ptas."},
        {20, 100, "short", "26,45K Ptas."},
        {7, 1000, "long", "\x80" "1,500"},
        {13, 1000, "short", "IR \xA3" "1.25K."},
        {4, 100, "long", "R$546,00"},
        {4, 1000, "short", "R$5,46K"},
        {21, 1000, "long", "13 430 :-"},
        {15, 1000, "short", "\xA5" "157.94K"},
        {5, 100, "long", "1211 Kn"},
        {5, 1000, "long", "12.110 Kn"},
        {3, 1000, "long-roundsmall", "65.000 BF"},
        // Sixteen digits keep their fifteen lowest.
        {23, 2000000000, "long", "865.511.240.000.000 TL"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(CASH::set_currency(c.currency));
        EXPECT_EQ(cash_text(c.amount, c.format), c.text) << c.currency << " " << c.amount << " " << c.format;
    }
}

// A bound belongs to the step below it: with round_small 10 still has unit 1 and 11 has unit 5,
// just as 1,000 has 25 and 1,001 has 100. No flag at all, or large and small together, gives the
// fixed 1,000. Currency 3 fits a scale of 100: 500 lies under the scaled bound of 1,000 and takes
// 1 x 100, while 1,001 takes 5 x 100.
TEST_F(Cash, RoundsByTheScaledLadder)
{
    const struct
    {
        int32_t currency;
        int64_t local;
        int32_t flags;
        int64_t unit;
    } cases[] = {
        {0, 10, CASH::round_small, 1},
        {0, 11, CASH::round_small, 5},
        {0, 1000, CASH::round_small, 25},
        {0, 1001, CASH::round_small, 100},
        {0, 20000, CASH::round_large, 2000},
        {0, 60000000, CASH::round_large, 1000000},
        {0, 60000000, CASH::round_small, 1000000},
        {0, 5, CASH::round_large, 1000},
        {0, 5, CASH::round_tiny, 1000},
        {0, 5000000, 0, 1000},
        {0, 5, CASH::round_large | CASH::round_small, 1000},
        // The scale multiplies bounds and units alike; the fixed unit stays 1,000.
        {3, 500, CASH::round_small, 100},
        {3, 1001, CASH::round_small, 500},
        {3, 500, CASH::round_tiny, 1000},
        {23, 20000000, CASH::round_large, 1000000000},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(CASH::set_currency(c.currency));
        EXPECT_EQ(CASH::get_rounding_unit(c.local, c.flags), c.unit) << c.currency << " " << c.local << " " << c.flags;
    }

    ASSERT_TRUE(CASH::set_currency(0));

    EXPECT_EQ(CASH(7500).get_converted_value(CASH::round_large), 8000);
    EXPECT_EQ(CASH(7499).get_converted_value(CASH::round_large), 7000);
    EXPECT_EQ(CASH(7499).get_converted_value(CASH::round_none), 7499);
    // round_none wins over any rounding flag set beside it.
    EXPECT_EQ(CASH(7499).get_converted_value(CASH::round_none | CASH::round_large), 7499);
    ASSERT_TRUE(CASH::set_currency(2));
    EXPECT_EQ(CASH(1000).get_converted_value(CASH::round_none), 2720);
    // Conversion comes before rounding: 1,000 x 2.72 is 2,720, which rounds to 3,000. Rounding the
    // base amount first would have left 2,720.
    EXPECT_EQ(CASH(1000).get_converted_value(CASH::round_large), 3000);
}

TEST_F(Cash, ConvertsBackToBaseUnits)
{
    CASH amount(7000);
    amount.step_up(CASH::round_large);
    EXPECT_EQ(amount.get_amount(), 8000);
    // At 10,000 the step depends on the direction: 2,000 going up, 1,000 going down.
    amount.set_amount(10000);
    amount.step_up(CASH::round_large);
    EXPECT_EQ(amount.get_amount(), 12000);
    amount.set_amount(10000);
    amount.step_down(CASH::round_large);
    EXPECT_EQ(amount.get_amount(), 9000);
    amount.set_amount(1234);
    // Without rounding the step is a plain 1,000 and the odd 234 stays.
    amount.step_up(CASH::round_none);
    EXPECT_EQ(amount.get_amount(), 2234);

    ASSERT_TRUE(CASH::set_currency(2));
    amount.set_amount(1000);
    // The rounded value is divided by the rate and cut to whole base units: 3,000 / 2.72 is
    // 1,102.9, kept as 1,102. The preset below goes the same way, 2,500,000 / 2.72 giving 919,117.
    amount.round_to_display(CASH::round_large);
    EXPECT_EQ(amount.get_amount(), 1102); // 3,000 dollars
    amount.set_preset_amount(3);
    EXPECT_EQ(amount.get_amount(), 919117); // 2,500,000 dollars
    // A preset number as high as 9 gives the same amount as preset 3.
    amount.set_preset_amount(9);
    EXPECT_EQ(amount.get_amount(), 919117);

    ASSERT_TRUE(CASH::set_currency(0));
    // Currency 24 is used for this one conversion, 150 / 1.62 cut to 92. The chosen currency stays
    // as it was, which the next two checks confirm.
    amount.set_from_converted(150, 24);
    EXPECT_EQ(amount.get_amount(), 92);
    EXPECT_EQ(CASH::get_currency(), 0);
    EXPECT_EQ(cash_text(1000, "long"), "\xA3" "1,000");
    // 255 stands for the currency now chosen, here pounds at a rate of one.
    amount.set_from_converted(150, 255);
    EXPECT_EQ(amount.get_amount(), 150);
    // A currency outside the table converts at the current rate.
    amount.set_from_converted(150, 30);
    EXPECT_EQ(amount.get_amount(), 150);

    // The way leads through whole base units: 2,721 / 2.72 is cut to 1,000 and then multiplied by
    // 3.11. One dollar less lands on 999 units, so the result drops by a whole unit's worth.
    EXPECT_DOUBLE_EQ(CASH::convert_between_currencies(2721, 2, 10), 3110.0);
    EXPECT_DOUBLE_EQ(CASH::convert_between_currencies(2720, 2, 10), 999 * 3.11);
    EXPECT_DOUBLE_EQ(CASH::convert_between_currencies(5000, 0, 0), 5000.0);
    EXPECT_EQ(CASH::get_currency(), 0);
}

TEST_F(Cash, ChoosesCurrenciesOnlyFromTheTable)
{
    // A refused number must leave the earlier choice in force, so a currency other than 0 is
    // chosen first to make a silent reset visible.
    ASSERT_TRUE(CASH::set_currency(10));
    EXPECT_FALSE(CASH::set_currency(25));
    EXPECT_FALSE(CASH::set_currency(-1));
    EXPECT_EQ(CASH::get_currency(), 10);
    EXPECT_EQ(cash_text(1000, "long"), "3110 DM");

    RAW_STRING name("kept");
    EXPECT_TRUE(CASH::get_currency_name(name, 7));
    EXPECT_EQ(text_of(name), "\x80");
    EXPECT_TRUE(CASH::get_currency_name(name, 0));
    EXPECT_EQ(text_of(name), "\xA3");
    // The name is not the prefix used in amounts: cash text in this currency has a blank between
    // IR and the sign.
    EXPECT_TRUE(CASH::get_currency_name(name, 13));
    EXPECT_EQ(text_of(name), "IR\xA3");
    // Filled again so that the failing call can be seen to leave the text alone.
    name.assign_text("kept");
    EXPECT_FALSE(CASH::get_currency_name(name, 25));
    EXPECT_EQ(text_of(name), "kept");
}

TEST_F(Cash, HasNoCurrencyUntilOneIsChosen)
{
    // A grammar other than the default is set first, so that the reset has something to undo.
    set_language_grammar_type(grammar_french);
    reset_language_settings();
    EXPECT_EQ(get_language_grammar_type(), grammar_english);
    // This number is the same as after set_currency(0), yet no rates are loaded. The number alone
    // does not tell whether a currency has been chosen.
    EXPECT_EQ(CASH::get_currency(), 0);

    // Every rate is zero: amounts show as 0 and conversions back leave them alone.
    EXPECT_EQ(cash_text(1000, "long-roundlarge"), "0");
    CASH amount(1234);
    amount.round_to_display(CASH::round_small);
    amount.step_up(CASH::round_large);
    amount.set_preset_amount(2);
    amount.set_from_converted(500, 255);
    EXPECT_EQ(amount.get_amount(), 1234);
    // Naming a currency from the table works even now: 162 / 1.62 is 100. The last check shows
    // that this does not choose that currency.
    amount.set_from_converted(162, 24);
    EXPECT_EQ(amount.get_amount(), 100);
    EXPECT_EQ(cash_text(1000, "long"), "0");
}

} // namespace
