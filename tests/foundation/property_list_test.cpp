/*
 * Checks PROPERTY_LIST, an ordered list of typed values under unique four-character keys. The
 * tests build lists with set_value or the numbers helper, then compare keys, order and value texts
 * through contents. They cover setting and removing, lookups that miss, merging and copying,
 * equality, the binary stream form and the XML form. Reports raised by bad indexes are captured
 * and counted, so they must be cleared before the calls under test.
 */
#include "byte_stream.h"
#include "report_capture.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// The keys and the text forms of the values, in order.
std::vector<std::pair<uint32_t, std::string>> contents(const PROPERTY_LIST &list)
{
    // Values are compared as text, so an integer 5 and the text "5" look the same here. A check
    // that depends on the type has to use equals or get_type instead.
    std::vector<std::pair<uint32_t, std::string>> result;
    for (int32_t i = 0; i < list.get_count(); ++i)
        result.emplace_back(list.key_at(i), text_of(list.value_at(i).get_string()));
    return result;
}

PROPERTY_LIST numbers(std::initializer_list<std::pair<uint32_t, int32_t>> properties)
{
    PROPERTY_LIST list;
    // Goes through set_value, so a key given twice would keep its first place and take the last
    // value.
    for (const auto &p : properties)
        list.set_value(p.first, TYPED_VALUE::construct_long(p.second));
    return list;
}

} // namespace

TEST(PropertyList, KeysKeepTheOrderOfTheirFirstSetting)
{
    PROPERTY_LIST list;
    list.set_value(code("text"), TYPED_VALUE::construct_text("a"));
    list.set_value(code("id  "), TYPED_VALUE::construct_long(5));
    // Setting an existing key replaces the value in place: "text" stays ahead of "id  " although
    // it was set last.
    list.set_value(code("text"), TYPED_VALUE::construct_text("b"));
    EXPECT_EQ(contents(list),
              (std::vector<std::pair<uint32_t, std::string>>{{code("text"), "b"}, {code("id  "), "5"}}));

    PROPERTY_LIST three = numbers({{code("a   "), 1}, {code("b   "), 2}, {code("c   "), 3}});
    three.remove_property(code("a   "));
    // Removing a key the list does not hold changes nothing.
    three.remove_property(code("none"));
    EXPECT_EQ(contents(three),
              (std::vector<std::pair<uint32_t, std::string>>{{code("b   "), "2"}, {code("c   "), "3"}}));
    three.clear();
    EXPECT_EQ(three.get_count(), 0);
}

TEST(PropertyList, MissingKeysGiveTheValueThatHoldsNothing)
{
    int target = 0;
    PROPERTY_LIST list(code("ptr "), TYPED_VALUE::construct_pointer(&target));
    list.set_value(code("on  "), TYPED_VALUE::construct_text("yes"));
    EXPECT_EQ(list.get_pointer(code("ptr ")), &target);
    EXPECT_TRUE(list.get_bool(code("on  ")));
    EXPECT_FALSE(list.has_property(code("gone")));
    // Compares addresses: a miss returns the one shared null value, not a fresh empty one.
    EXPECT_EQ(&list.get_value(code("gone")), &TYPED_VALUE::get_null_value());
    EXPECT_FALSE(list.get_bool(code("gone")));
    EXPECT_EQ(list.get_pointer(code("gone")), nullptr);

    // Clears earlier reports so the count of 2 below covers just the two bad indexes.
    clear_captured_reports();
    // The list holds two properties, so index 2 is one past the end. A bad index is reported and
    // answered with a null result rather than stopping the program.
    EXPECT_EQ(list.key_at(2), null_code);
    EXPECT_EQ(list.value_at(-1).get_type(), TYPED_VALUE::type_nothing);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(PropertyList, MergingTakesTheOtherListsValues)
{
    PROPERTY_LIST into = numbers({{code("b   "), 9}, {code("c   "), 3}});
    into.add_properties(numbers({{code("a   "), 1}, {code("b   "), 2}}));
    // Key b is overwritten where it stands, c is untouched, and the new key a goes to the end.
    EXPECT_EQ(contents(into), (std::vector<std::pair<uint32_t, std::string>>{
                                  {code("b   "), "2"}, {code("c   "), "3"}, {code("a   "), "1"}}));
    // Here the list being read is also the one being written. Every key already exists, so nothing
    // is appended and the count stays at 3.
    into.add_properties(into);
    EXPECT_EQ(into.get_count(), 3);

    const PROPERTY_LIST copy(into);
    EXPECT_TRUE(copy.equals(into));
    // Changing the source after the copy shows that the two lists do not share values: the copy
    // still has 3 under c.
    into.set_value(code("c   "), TYPED_VALUE::construct_long(4));
    EXPECT_EQ(copy.get_value(code("c   ")).get_long(), 3);

    // Assigning a list held inside one of the list's own values.
    PROPERTY_LIST holder(code("sub "), TYPED_VALUE::construct_property_list(copy));
    // The source lives inside the target, so an assignment that emptied holder before copying
    // would destroy what it is about to read.
    holder = holder.get_value(code("sub ")).get_property_list();
    EXPECT_TRUE(holder.equals(copy));
}

TEST(PropertyList, EqualityIgnoresOrderButNotType)
{
    PROPERTY_LIST signed_one(code("n   "), TYPED_VALUE::construct_long(1));
    PROPERTY_LIST unsigned_one(code("n   "), TYPED_VALUE::construct_unsigned_long(1));
    const struct
    {
        const char *name;
        PROPERTY_LIST a;
        PROPERTY_LIST b;
        bool equal;
    } cases[] = {
        {"order", numbers({{code("a   "), 1}, {code("b   "), 2}}),
         numbers({{code("b   "), 2}, {code("a   "), 1}}), true},
        {"integer and unsigned", signed_one, unsigned_one, false},
        {"other value", numbers({{code("a   "), 1}}), numbers({{code("a   "), 2}}), false},
        {"other key", numbers({{code("a   "), 1}}), numbers({{code("b   "), 1}}), false},
        {"more properties", numbers({{code("a   "), 1}}), numbers({{code("a   "), 1}, {code("b   "), 2}}),
         false},
        {"empty", PROPERTY_LIST(), PROPERTY_LIST(), true},
    };
    for (const auto &c : cases) {
        // Both directions are checked because a test that only looked up a's keys in b would
        // accept the "more properties" row, where b holds everything in a and one key more.
        EXPECT_EQ(c.a.equals(c.b), c.equal) << c.name;
        EXPECT_EQ(c.b.equals(c.a), c.equal) << c.name;
    }
}

TEST(PropertyList, StreamFormAndMergingRead)
{
    PROPERTY_LIST list;
    list.set_value(code("id  "), TYPED_VALUE::construct_long(5));
    list.set_value(code("on  "), TYPED_VALUE::construct_bool(true));
    BYTE_STREAM stream;
    ASSERT_TRUE(list.pack(stream));
    // Properties are written in list order, so the order of the set_value calls decides the bytes.
    EXPECT_EQ(stream.bytes,
              (BYTES{2, 0, 0x20, 0x20, 0x64, 0x69, 1, 5, 0, 0, 0, 0x20, 0x20, 0x6E, 0x6F, 3, 1}));

    // Reading merges into what the list holds.
    PROPERTY_LIST read(code("old "), TYPED_VALUE::construct_text("kept"));
    read.set_value(code("id  "), TYPED_VALUE::construct_long(1));
    EXPECT_TRUE(read.unpack(stream));
    // The existing id is overwritten in place, from 1 to 5, "old " survives, and the unknown key
    // is appended.
    EXPECT_EQ(contents(read), (std::vector<std::pair<uint32_t, std::string>>{
                                  {code("old "), "kept"}, {code("id  "), "5"}, {code("on  "), "true"}}));

    // A failed read keeps the properties read before it.
    BYTE_STREAM broken(1, {2, 0, 0x20, 0x20, 0x64, 0x69, 1, 9, 0, 0, 0, 0x20, 0x20, 0x6E, 0x6F, 99});
    PROPERTY_LIST partial;
    // A read is not all or nothing: id is already stored as 9 when the second property fails. A
    // caller that must keep its list intact on failure should read into a separate one first.
    EXPECT_FALSE(partial.unpack(broken));
    EXPECT_EQ(contents(partial), (std::vector<std::pair<uint32_t, std::string>>{{code("id  "), "9"}}));

    BYTE_STREAM negative(1, {0xFF, 0xFF});
    EXPECT_FALSE(partial.unpack(negative));
    BYTE_STREAM full;
    // The stream stops accepting data before the whole list is written, and pack has to pass that
    // failure on.
    full.write_limit = 6;
    EXPECT_FALSE(list.pack(full));
}

TEST(PropertyList, XmlFormIsARecordOrNothing)
{
    auto xml_of = [](const PROPERTY_LIST &list, uint32_t key) {
        // Starts with text in the buffer to show that write_xml replaces the old content, even
        // when it has nothing to write.
        RAW_STRING out("left over");
        list.write_xml(out, key);
        return text_of(out);
    };
    EXPECT_EQ(xml_of(PROPERTY_LIST(), code("prop")), "");
    // This list is not empty, but neither value has an XML form, so the enclosing record is left
    // out too.
    PROPERTY_LIST silent(code("none"), TYPED_VALUE());
    silent.set_value(code("list"), TYPED_VALUE::construct_typed_list(TYPED_LIST()));
    EXPECT_EQ(xml_of(silent, null_code), "");

    PROPERTY_LIST inner(code("on  "), TYPED_VALUE::construct_bool(true));
    PROPERTY_LIST outer(code("id  "), TYPED_VALUE::construct_long(5));
    outer.set_value(code("none"), TYPED_VALUE());
    outer.set_value(code("sub "), TYPED_VALUE::construct_property_list(inner));
    // With null_code the outer record carries no id attribute, while the nested one takes its id
    // from the key it is stored under. The property that holds nothing leaves no trace.
    EXPECT_EQ(xml_of(outer, null_code), "<record><integer id=\"id  \" value=\"5\"/><record id=\"sub \"><true "
                                        "id=\"on  \" /></record></record>");
    EXPECT_EQ(xml_of(inner, code("stat")), "<record id=\"stat\"><true id=\"on  \" /></record>");
}
