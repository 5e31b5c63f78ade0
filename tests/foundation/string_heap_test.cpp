#include "foundation/raw_string.h"
#include "foundation/string_heap.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts no other test interns, so that counts start from nothing.
std::string unique_text(const char *tag)
{
    static int serial = 0;
    return std::string("string heap test ") + tag + " " + std::to_string(++serial);
}

} // namespace

TEST(StringHeap, EqualInternedTextsShareOneCopy)
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    const std::string text = unique_text("shared");
    const uint32_t stored_before = heap->get_bytes_stored();

    RAW_STRING first(text.c_str());
    RAW_STRING second(text.c_str());
    ASSERT_NE(first.get_text(), second.get_text());
    first.intern();
    second.intern();
    EXPECT_EQ(first.get_text(), second.get_text());
    EXPECT_EQ(heap->get_bytes_stored() - stored_before, text.size() + 1);
    INTERRED_ENTRY *entry = heap->find_entry(text.c_str(), static_cast<int32_t>(text.size()));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->count, 2);
    EXPECT_EQ(entry->get_text(), first.get_text());

    // Writing one of them gives it its own copy; the other keeps the interned text.
    second.append_char('!');
    EXPECT_EQ(text_of(second), text + "!");
    EXPECT_EQ(text_of(first), text);
    EXPECT_EQ(first.get_text(), entry->get_text());
    EXPECT_EQ(entry->count, 1);

    // Entries stay to be found again once nobody holds them.
    first.clear();
    EXPECT_EQ(entry->count, 0);
    RAW_STRING third(text.c_str());
    third.intern();
    EXPECT_EQ(third.get_text(), entry->get_text());
    EXPECT_EQ(heap->get_bytes_stored() - stored_before, text.size() + 1);
}

TEST(StringHeap, TextsDifferingAfterAZeroByteAreDifferentEntries)
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    const std::string base = unique_text("zero");
    const std::string longer = base + std::string(1, '\0') + "tail";
    RAW_STRING a(base.c_str(), static_cast<int32_t>(base.size()));
    RAW_STRING b(longer.c_str(), static_cast<int32_t>(longer.size()));
    a.intern();
    b.intern();
    EXPECT_NE(a.get_text(), b.get_text());
    EXPECT_EQ(text_of(a), base);
    EXPECT_EQ(text_of(b), longer);
    EXPECT_EQ(heap->find_entry(base.c_str(), static_cast<int32_t>(base.size()))->count, 1);
    EXPECT_EQ(heap->find_entry(longer.c_str(), static_cast<int32_t>(longer.size()))->count, 1);
}

TEST(StringHeap, InternedHeapHoldsManyAndLongTexts)
{
    // Enough entries to fill several storage blocks, and one text longer than a block.
    std::vector<RAW_STRING> strings;
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) {
        texts.push_back(unique_text("many"));
        strings.emplace_back(texts.back().c_str());
        strings.back().intern();
    }
    const std::string long_text(COMMON_STRING_INTERRED_HEAP::block_size + 100, 'L');
    RAW_STRING long_string(long_text.c_str());
    long_string.intern();
    RAW_STRING after(texts[0].c_str());
    after.intern();

    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(text_of(strings[i]), texts[i]) << i;
    EXPECT_EQ(text_of(long_string), long_text);
    EXPECT_EQ(after.get_text(), strings[0].get_text());
}

TEST(StringHeap, ReleaseGivesHoldersTheirOwnCopies)
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    const std::string text = unique_text("release");
    RAW_STRING held(text.c_str());
    held.intern();
    RAW_STRING copy(held);

    release_string_heaps();
    EXPECT_EQ(heap->get_first_body(), nullptr);
    EXPECT_EQ(heap->find_entry(text.c_str(), static_cast<int32_t>(text.size())), nullptr);
    EXPECT_EQ(heap->get_bytes_stored(), 0u);
    EXPECT_EQ(text_of(held), text);
    EXPECT_EQ(held.get_text(), copy.get_text());
    held.append_char('+');
    EXPECT_EQ(text_of(copy), text);

    // The heap is usable again afterwards.
    RAW_STRING again(text.c_str());
    again.intern();
    copy.intern();
    EXPECT_EQ(again.get_text(), copy.get_text());
}

TEST(StringHeap, BodiesAreListedByTheHeapOwningTheirText)
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    release_string_heaps();
    RAW_STRING a(unique_text("list").c_str());
    RAW_STRING b(unique_text("list").c_str());
    RAW_STRING c(unique_text("list").c_str());
    a.intern();
    b.intern();
    c.intern();
    auto listed = [&] {
        std::vector<const char *> texts;
        for (STRING_BODY *body = heap->get_first_body(); body; body = body->next) {
            EXPECT_EQ(body->heap, heap);
            EXPECT_EQ(*body->previous_link, body);
            texts.push_back(body->text);
        }
        return texts;
    };
    EXPECT_EQ(listed(), (std::vector<const char *>{a.get_text(), b.get_text(), c.get_text()}));
    b.append_char('x'); // leaves the interned heap
    EXPECT_EQ(listed(), (std::vector<const char *>{a.get_text(), c.get_text()}));
    c.clear();
    EXPECT_EQ(listed(), (std::vector<const char *>{a.get_text()}));
    RAW_STRING d(unique_text("list").c_str());
    d.intern();
    EXPECT_EQ(listed(), (std::vector<const char *>{a.get_text(), d.get_text()}));
}

TEST(StringHeap, EveryBufferIsGivenBack)
{
    COMMON_STRING_MALLOC_HEAP *heap = get_text_heap();
    RAW_STRING(1).get_length(); // the shared texts exist before counting starts
    const uint32_t live_before = heap->get_bytes_live();
    {
        RAW_STRING a("some text");
        RAW_STRING b(a);
        b.append(a);
        b.append(b);
        a.insert(2, "xyz", 3);
        RAW_STRING c = a.get_substring(1, 4);
        c.intern();
        c.append_char('q');
        RAW_STRING d(12345);
        d.format("%s", std::string(5000, 'w').c_str());
        d.assign_double(1.5);
        a.trim_right();
        EXPECT_GT(heap->get_bytes_live(), live_before);
    }
    EXPECT_EQ(heap->get_bytes_live(), live_before);
}

TEST(StringHeap, HeapHashTakesCharactersUnsigned)
{
    EXPECT_EQ(COMMON_STRING_INTERRED_HEAP::hash_text("\xE9", 1), 0xE9u);
    EXPECT_EQ(COMMON_STRING_INTERRED_HEAP::hash_text("Benchwright", 11), 0xEB1C8B71u);
    EXPECT_EQ(COMMON_STRING_INTERRED_HEAP::hash_text("\xE9t\xE9", 3), 0x3AA69u);
    EXPECT_EQ(COMMON_STRING_INTERRED_HEAP::hash_text("", 0), 0u);
}

TEST(StringHeap, EmptyBodyIsMadeOnceAndShared)
{
    STRING_BODY *empty = setup_string_heaps();
    EXPECT_EQ(setup_string_heaps(), empty);
    EXPECT_EQ(empty->length, 0);
    EXPECT_EQ(empty->text[0], 0);
    const int32_t count = empty->reference_count;
    {
        RAW_STRING a, b;
        EXPECT_EQ(a.get_text(), empty->text);
        EXPECT_EQ(empty->reference_count, count + 2);
    }
    EXPECT_EQ(empty->reference_count, count);
}
