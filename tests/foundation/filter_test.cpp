/*
 * Checks how a filter combines its rules' answers and how it owns the rules added to it. Fake
 * rules with fixed answers write their names to a log string when asked and a '~' entry when
 * deleted, so a test reads from one string which rules ran, in what order, and which are gone. The
 * filter deletes its rules, so each log is declared before the filter that writes to it and
 * outlives it.
 */
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ITEM : public FILTERABLE
{
public:
    // The same code as TEST_FILTER::get_item_kind, so the item is of the kind the filter is made
    // for.
    uint32_t get_kind() const override { return code("item"); }
};

// A rule with a fixed answer that notes each time it is asked, and when it is deleted.
class FIXED_RULE : public FILTER_RULE
{
public:
    FIXED_RULE(char name, bool answer, std::string &log, uint8_t flag = 0)
        : FILTER_RULE(flag), name(name), answer(answer), log(log)
    {
    }
    ~FIXED_RULE() override
    {
        // Deleting rule a adds "~a", which can't be mistaken for the plain "a" of being asked.
        log += '~';
        log += name;
    }

    uint32_t get_rule_type() const override { return code("fixd"); }
    bool pack(DATA_STREAM &stream) const override { return true; }
    bool unpack(DATA_STREAM &stream) override { return true; }
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override
    {
        log += name;
        return answer;
    }
    void copy_from(const FILTER_RULE &other) override {}

    char name;
    bool answer;
    std::string &log;
};

class TEST_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsfl"), filter_category, "TEST_FILTER") {}
        PERSISTENT *create() const override { return new TEST_FILTER; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }

    using FILTER::FILTER;
    uint32_t get_item_kind() const override { return code("item"); }
    // No rule can be made from a type code here: the tests hand over rules made with new.
    FILTER_RULE *create_rule(uint32_t rule_type) const override { return nullptr; }
};

// The filter's rules by name, in order.
std::string names_of(const FILTER &filter)
{
    std::string names;
    // The cast is unchecked, so this may only be used on a filter that holds nothing but
    // FIXED_RULEs.
    for (int32_t i = 0; i < filter.get_rule_count(); ++i)
        names += static_cast<const FIXED_RULE *>(filter.get_rule(i))->name;
    return names;
}

TEST(Filter, AsksTheRulesOnlyUntilTheAnswerIsKnown)
{
    const struct
    {
        int32_t mode;
        std::vector<bool> answers;
        bool accepted;
        const char *asked;
    } cases[] = {
        {1, {}, true, ""},
        {0, {}, true, ""},
        {1, {false, true}, false, "a"},
        {1, {true, true}, true, "ab"},
        {1, {true, false}, false, "ab"},
        {0, {true, false}, true, "a"},
        {0, {false, false}, false, "ab"},
        {0, {false, true}, true, "ab"},
        // Any mode but 1 needs one accepting rule.
        {2, {false, true}, true, "ab"},
        {-1, {true, false}, true, "a"},
    };
    const ITEM item;
    const FILTER_CONTEXT context;
    for (const auto &c : cases) {
        // Declared outside the inner block because the filter's end deletes the rules, which still
        // write to it. The log is compared before that, so no '~' shows up. With mode 1 and
        // answers false, true, rule a settles the result and the log stays "a".
        std::string log;
        {
            TEST_FILTER filter(RAW_STRING("Test"), c.mode, 0);
            char name = 'a';
            for (bool answer : c.answers)
                filter.add_rule(new FIXED_RULE(name++, answer, log));
            EXPECT_EQ(filter.matches(item, context), c.accepted) << c.mode << " " << c.asked;
            EXPECT_EQ(log, c.asked) << c.mode;
        }
    }
}

TEST(Filter, RemovingARuleDeletesItAndKeepsTheOrder)
{
    std::string log;
    TEST_FILTER filter;
    // add_rule returns the new rule's index: 'b' - 'a' is 1 for the second one.
    for (char name : std::string("abc"))
        EXPECT_EQ(filter.add_rule(new FIXED_RULE(name, true, log)), name - 'a');
    filter.remove_rule(0);
    EXPECT_EQ(names_of(filter), "bc");
    EXPECT_EQ(log, "~a");

    // Outside the rules nothing is deleted, with the containers' warning.
    for (int32_t index : {-1, 2}) {
        // Two rules are left, so -1 and 2 lie just outside the valid 0 and 1. Clearing first makes
        // the count belong to this index alone.
        clear_captured_reports();
        filter.remove_rule(index);
        EXPECT_EQ(count_captured_reports("array access out of bounds"), 1) << index;
    }
    EXPECT_EQ(names_of(filter), "bc");
    EXPECT_EQ(log, "~a");

    for (int32_t index : {-1, 2}) {
        clear_captured_reports();
        EXPECT_EQ(filter.get_rule(index), nullptr) << index;
        EXPECT_EQ(count_captured_reports("array access out of bounds"), 1) << index;
    }
    // A missing rule is not taken: a null in the list would be asked later.
    EXPECT_EQ(filter.add_rule(nullptr), -1);
    EXPECT_EQ(filter.get_rule_count(), 2);
}

TEST(Filter, AllRulesFlaggedOnlyWhenNoRuleIsLeftForTheUser)
{
    std::string log;
    TEST_FILTER filter;
    // With no rules at all the answer is true; after that a single rule with flag 0 turns it
    // false.
    EXPECT_TRUE(filter.all_rules_flagged());
    filter.add_rule(new FIXED_RULE('a', true, log, 1));
    EXPECT_TRUE(filter.all_rules_flagged());
    filter.add_rule(new FIXED_RULE('b', true, log, 0));
    EXPECT_FALSE(filter.all_rules_flagged());
}

} // namespace
