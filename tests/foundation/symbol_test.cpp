/*
 * Exercises SYMBOL from outside: equal texts lead to one node, so a property set through one
 * symbol is seen through every other symbol of that text. The symbol table is shared by the whole
 * program, so most names carry a prefix of their own and the holder test puts the count back where
 * it found it. The stream tests pack a name and read it back, once from a plain byte stream and
 * once from a message, where a read may find a name but not add one.
 */
#include "byte_stream.h"

#include "foundation/interned_name.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

} // namespace

TEST(Symbol, EqualTextsNameOneNodeThatCarriesItsProperties)
{
    SYMBOL a("symbol test: layout");
    const SYMBOL b(INTERNED_NAME("symbol test: layout"));
    // One capital letter is the whole difference, which is enough to give this symbol a node of
    // its own.
    const SYMBOL other("symbol test: Layout");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    EXPECT_EQ(text_of(b.get_name()), "symbol test: layout");
    EXPECT_EQ(b.get_interned_name(), INTERNED_NAME("symbol test: layout"));

    a.set_property(code("prop"), TYPED_VALUE::construct_long(7));
    EXPECT_TRUE(b.has_property(code("prop")));
    EXPECT_EQ(b.get_property(code("prop")).get_long(), 7);
    EXPECT_FALSE(other.has_property(code("prop")));

    SYMBOL c("symbol test: layout");
    // Setting a key that is already present replaces its value, even with one of another type, so
    // the count seen through the first symbol stays 1.
    c.set_property(code("prop"), TYPED_VALUE::construct_text("replaced"));
    EXPECT_EQ(text_of(a.get_property(code("prop")).get_string()), "replaced");
    EXPECT_EQ(a.get_properties()->get_count(), 1);
    c.remove_property(code("prop"));
    EXPECT_FALSE(a.has_property(code("prop")));
}

TEST(Symbol, AskingANewSymbolMakesNoList)
{
    SYMBOL fresh("symbol test: never set");
    EXPECT_EQ(fresh.get_property(code(".img")).get_type(), TYPED_VALUE::type_nothing);
    EXPECT_FALSE(fresh.has_property(code(".img")));
    fresh.remove_property(code(".img"));
    // A null pointer rather than an empty list shows that neither the two reads nor the removal
    // created one.
    EXPECT_EQ(fresh.get_properties(), nullptr);
    EXPECT_EQ(SYMBOL(), SYMBOL(""));
    EXPECT_TRUE(SYMBOL().get_name().is_empty());
}

TEST(Symbol, StreamFormIsTheNameAsAString)
{
    const SYMBOL written("ab");
    BYTE_STREAM stream;
    ASSERT_TRUE(written.pack(stream));
    // A four-byte count of 2, low byte first, then two bytes per character and a two-byte zero
    // that the count leaves out.
    EXPECT_EQ(stream.bytes, (BYTES{2, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}));
    SYMBOL read;
    EXPECT_TRUE(read.unpack(stream));
    EXPECT_EQ(read, written);

    // The count promises two characters but the data ends after the first. The failed read must
    // leave the symbol with its earlier name.
    BYTE_STREAM short_stream(1, {2, 0, 0, 0, 'a', 0});
    EXPECT_FALSE(read.unpack(short_stream));
    EXPECT_EQ(read, written);
}

TEST(Symbol, XmlFormEscapesTheName)
{
    const SYMBOL symbol("a&b");
    RAW_STRING out("left over");
    symbol.write_xml(out, null_code);
    EXPECT_EQ(text_of(out), "<name>a&amp;b</name>");
    symbol.write_xml(out, code("skin"));
    EXPECT_EQ(text_of(out), "<name id=\"skin\">a&amp;b</name>");
}

TEST(Symbol, VisitingReachesEverySymbolOnce)
{
    const SYMBOL marked("symbol test: visited");
    // The mark goes in through a temporary copy and still reaches the node that the const symbol
    // names.
    SYMBOL(marked).set_property(code("mark"), TYPED_VALUE::construct_bool(true));
    struct COUNT
    {
        int marked = 0;
        int all = 0;
    } count;
    // The callback captures nothing, so the counters reach it through the context pointer. It
    // removes the mark during the visit, so the walk must put up with property changes on the
    // symbol being visited.
    SYMBOL::visit_all(
        [](SYMBOL &symbol, void *context) {
            COUNT &c = *static_cast<COUNT *>(context);
            ++c.all;
            if (symbol.get_property(code("mark")).get_bool()) {
                ++c.marked;
                symbol.remove_property(code("mark"));
            }
        },
        &count);
    EXPECT_EQ(count.marked, 1);
    // Only a lower bound can be tested, since the table also holds symbols made elsewhere.
    EXPECT_GE(count.all, 2);
    EXPECT_FALSE(marked.has_property(code("mark")));
}

TEST(Symbol, TableCountsItsHolders)
{
    const int32_t before = SYMBOL::get_table_holder_count();
    SYMBOL::acquire_table();
    EXPECT_EQ(SYMBOL::get_table_holder_count(), before + 1);
    SYMBOL kept("symbol test: kept");
    kept.set_property(code("keep"), TYPED_VALUE::construct_long(1));
    SYMBOL::release_table();
    EXPECT_EQ(SYMBOL::get_table_holder_count(), before);
    // The table outlives its holders, so a late release takes nothing away.
    for (int32_t i = 0; i <= before; ++i)
        SYMBOL::release_table();
    // The loop released once more than there were holders, and the count stops at 0 instead of
    // reaching -1.
    EXPECT_EQ(SYMBOL::get_table_holder_count(), 0);
    EXPECT_EQ(SYMBOL("symbol test: kept").get_property(code("keep")).get_long(), 1);
    for (int32_t i = 0; i < before; ++i)
        SYMBOL::acquire_table();
}

TEST(Symbol, AMessageOnlyLooksNamesUp)
{
    const SYMBOL known("symbol test: known to both");
    QVOS_MSG message;
    ASSERT_TRUE(known.pack(message));
    // A raw string packs in the same form as a symbol's name but makes no symbol, which is how a
    // name unknown to the table gets into the message.
    ASSERT_TRUE(RAW_STRING("symbol test: sent by a peer").pack(message));
    message.seek(0);

    SYMBOL read;
    EXPECT_TRUE(read.unpack(message));
    EXPECT_EQ(read, known);
    // A name no symbol has is refused like a failed read and is never added.
    EXPECT_FALSE(read.unpack(message));
    EXPECT_EQ(read, known);
    INTERNED_NAME name;
    EXPECT_FALSE(INTERNED_NAME::find_name(RAW_STRING("symbol test: sent by a peer"), name));
    EXPECT_TRUE(get_captured_reports().empty());
}
