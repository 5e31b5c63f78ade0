/*
 * Stores the texts of strings, either in a buffer of their own or as shared entries in a hash
 * table. A body gets its text from a heap's allocate or share and is then attached with
 * append_body; releasing it gives the text back to the heap recorded in the body. Heaps of shared
 * texts also list their bodies, so that reset can move the texts out before it frees the storage.
 * The set-up function makes both heaps and the empty body on demand.
 */
#include "foundation/string_heap.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace {

// Constant-initialised, so they are null before any file's static initialisers run.
COMMON_STRING_MALLOC_HEAP *text_heap = nullptr;
COMMON_STRING_INTERRED_HEAP *interned_text_heap = nullptr;
// Doubles as the mark that the set-up is done, so it is assigned last.
STRING_BODY *empty_body = nullptr;

constexpr int32_t entry_alignment = alignof(INTERRED_ENTRY);

// Matches are played on several threads at once, and they make, copy and drop strings: a
// body's count changes atomically, a text of its own comes from the free store and is
// listed nowhere, and the heaps of shared texts (their entries, counts and lists) are
// taken under this lock.
std::recursive_mutex &shared_text_guard()
{
    // Made on first use, so static initialisers of other files can take it. It must be recursive:
    // allocate holds it while calling find_or_add_entry, which holds it while calling find_entry.
    static std::recursive_mutex guard;
    return guard;
}

// Relaxed order is enough here, since the counters are only totals and no other data is published
// through them.
void add_bytes(uint32_t &counter, uint32_t bytes)
{
    __atomic_fetch_add(&counter, bytes, __ATOMIC_RELAXED);
}

void take_bytes(uint32_t &counter, uint32_t bytes)
{
    __atomic_fetch_sub(&counter, bytes, __ATOMIC_RELAXED);
}

// With an alignment of 8, 38 bytes become 40 and 40 stay 40.
int32_t round_up_to_entry_alignment(int64_t bytes)
{
    return static_cast<int32_t>((bytes + entry_alignment - 1) / entry_alignment * entry_alignment);
}

} // namespace

COMMON_STRING_HEAP::COMMON_STRING_HEAP(bool shared_text) : shared_text(shared_text ? 1 : 0) {}

COMMON_STRING_HEAP::~COMMON_STRING_HEAP() = default;

void COMMON_STRING_HEAP::append_body(STRING_BODY *body)
{
    if (!shared_text) {
        // Only a heap of shared texts moves its texts elsewhere: the others list none.
        body->heap = this;
        body->next = nullptr;
        body->previous_link = nullptr;
        return;
    }
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    body->heap = this;
    body->next = nullptr;
    // tail_link points at the field that the next body goes into: first_body in an empty list,
    // else the last body's next. Appending therefore needs no special case for an empty list.
    body->previous_link = tail_link;
    *tail_link = body;
    tail_link = &body->next;
}

// In a heap of shared texts the body must be in the list, as its previous_link is written through.
// The body's heap field is left as it was.
void COMMON_STRING_HEAP::unlink_body(STRING_BODY *body)
{
    if (!shared_text) {
        body->next = nullptr;
        body->previous_link = nullptr;
        return;
    }
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    *body->previous_link = body->next;
    // When the last body leaves, the tail falls back to the field that pointed at it; otherwise
    // the next append would write into the removed body.
    if (body->next)
        body->next->previous_link = body->previous_link;
    else
        tail_link = body->previous_link;
    body->next = nullptr;
    body->previous_link = nullptr;
}

COMMON_STRING_MALLOC_HEAP::COMMON_STRING_MALLOC_HEAP() : COMMON_STRING_HEAP(false) {}

COMMON_STRING_HEAP *COMMON_STRING_MALLOC_HEAP::allocate(int32_t size, const char *source,
                                                        int32_t source_length, char *&text, int32_t &capacity)
{
    size = std::max(size, 1);
    text = new char[size];
    // One byte is kept for the zero: size 4 with a source of 10 bytes copies 3 and puts the zero
    // at index 3.
    const int32_t copied = std::clamp(source_length, 0, size - 1);
    if (copied > 0)
        std::memcpy(text, source, copied);
    text[copied] = 0;
    capacity = size;
    add_bytes(bytes_allocated, static_cast<uint32_t>(size));
    add_bytes(bytes_live, static_cast<uint32_t>(size));
    return this;
}

// Null tells the caller that nothing was shared; both outputs stay untouched.
COMMON_STRING_HEAP *COMMON_STRING_MALLOC_HEAP::share(char *, int32_t, char *&, int32_t &)
{
    return nullptr;
}

// The capacity must be the one allocate answered, or the live total drifts.
void COMMON_STRING_MALLOC_HEAP::release(char *text, int32_t capacity)
{
    delete[] text;
    add_bytes(bytes_released, static_cast<uint32_t>(capacity));
    take_bytes(bytes_live, static_cast<uint32_t>(capacity));
}

COMMON_STRING_INTERRED_HEAP::COMMON_STRING_INTERRED_HEAP()
    : COMMON_STRING_HEAP(true), buckets(new INTERRED_ENTRY *[bucket_count]())
{
}

// The reset must come first, as it still clears the bucket table.
COMMON_STRING_INTERRED_HEAP::~COMMON_STRING_INTERRED_HEAP()
{
    reset();
    delete[] buckets;
}

uint32_t COMMON_STRING_INTERRED_HEAP::hash_text(const char *text, int32_t length)
{
    uint32_t h = 0;
    for (int32_t i = 0; i < length; ++i) {
        const uint32_t c = static_cast<uint8_t>(text[i]);
        // Shifts the hash left by five and brings bits 26 to 30 back in at the bottom, then mixes
        // in the character. For "ab", h is 97 after the first character, then 98 ^ 3104 = 3138.
        h = c ^ (((h >> 26) & 0x1F) | (h << 5));
    }
    return h;
}

INTERRED_ENTRY *COMMON_STRING_INTERRED_HEAP::find_entry(const char *text, int32_t length) const
{
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    const uint32_t h = hash_text(text, length);
    // bucket_count is a power of two, so the mask keeps the low 13 bits of the hash. Hash and
    // length are compared first, so bytes are compared only for likely matches.
    for (INTERRED_ENTRY *e = buckets[h & (bucket_count - 1)]; e; e = e->next)
        if (e->hash == h && e->length == length && std::memcmp(e->get_text(), text, length) == 0)
            return e;
    return nullptr;
}

void *COMMON_STRING_INTERRED_HEAP::reserve(int32_t bytes)
{
    const int32_t needed = round_up_to_entry_alignment(bytes);
    // Each block starts with its link to the previous block, so that much of it cannot be handed
    // out.
    const int32_t usable = block_size - static_cast<int32_t>(sizeof(STORAGE_BLOCK));
    if (needed > usable) {
        // Too large for a shared block: it gets a block of its own, and the current
        // block keeps serving smaller requests.
        char *raw = new char[sizeof(STORAGE_BLOCK) + needed];
        STORAGE_BLOCK *block = reinterpret_cast<STORAGE_BLOCK *>(raw);
        block->previous = last_block;
        // last_block only heads the chain of blocks to free. The cursor may go on pointing into an
        // older block.
        last_block = block;
        return raw + sizeof(STORAGE_BLOCK);
    }
    // What is left at the end of the old block stays unused until the reset.
    if (!cursor || block_end - cursor < needed) {
        char *raw = new char[block_size];
        STORAGE_BLOCK *block = reinterpret_cast<STORAGE_BLOCK *>(raw);
        block->previous = last_block;
        last_block = block;
        cursor = raw + sizeof(STORAGE_BLOCK);
        block_end = raw + block_size;
    }
    void *result = cursor;
    cursor += needed;
    return result;
}

// Search and insertion happen under one lock, so two threads cannot both add the same text. The
// length must be 0 or more.
INTERRED_ENTRY *COMMON_STRING_INTERRED_HEAP::find_or_add_entry(const char *text, int32_t length)
{
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    if (INTERRED_ENTRY *found = find_entry(text, length)) {
        ++found->count;
        return found;
    }
    // Header, text and closing zero are one piece: with a 32-byte header, a text of 5 characters
    // takes 38 bytes before rounding.
    const int64_t bytes = static_cast<int64_t>(sizeof(INTERRED_ENTRY)) + length + 1;
    INTERRED_ENTRY *e = static_cast<INTERRED_ENTRY *>(reserve(static_cast<int32_t>(bytes)));
    e->next = nullptr;
    e->owner = nullptr;
    e->hash = hash_text(text, length);
    e->count = 1;
    e->length = length;
    e->reserved = 0;
    if (length > 0)
        std::memcpy(e->get_text(), text, length);
    e->get_text()[length] = 0;
    // New entries go at the end of their bucket's chain.
    INTERRED_ENTRY **link = &buckets[e->hash & (bucket_count - 1)];
    while (*link)
        link = &(*link)->next;
    *link = e;
    bytes_stored += static_cast<uint32_t>(length) + 1;
    return e;
}

COMMON_STRING_HEAP *COMMON_STRING_INTERRED_HEAP::allocate(int32_t size, const char *source,
                                                          int32_t source_length, char *&text,
                                                          int32_t &capacity)
{
    // The length is cut to fit size, but the capacity answered is length + 1, not size: a shared
    // text has no spare room to grow into.
    const int32_t length = std::clamp(source_length, 0, std::max(size, 1) - 1);
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    bytes_requested += static_cast<uint32_t>(length) + 1;
    INTERRED_ENTRY *e = find_or_add_entry(source, length);
    text = e->get_text();
    capacity = length + 1;
    return this;
}

COMMON_STRING_HEAP *COMMON_STRING_INTERRED_HEAP::share(char *text, int32_t length, char *&out_text,
                                                       int32_t &out_capacity)
{
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    // Steps back from the text to the header in front of it, so the text must be one that a heap
    // of this kind handed out.
    ++INTERRED_ENTRY::from_text(text)->count;
    out_text = text;
    out_capacity = length + 1;
    return this;
}

void COMMON_STRING_INTERRED_HEAP::release(char *text, int32_t capacity)
{
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    // At 0 nothing is freed, because the entry is part of a larger block.
    --INTERRED_ENTRY::from_text(text)->count;
    bytes_released += static_cast<uint32_t>(capacity);
}

void COMMON_STRING_INTERRED_HEAP::reset()
{
    const std::lock_guard<std::recursive_mutex> held(shared_text_guard());
    // Each move unlinks the first body, so the loop ends when the list is empty. It must run
    // before the blocks are freed, because it copies the texts from them and lowers counts in
    // their entries.
    while (STRING_BODY *body = get_first_body())
        string_body_move_to_heap(body, get_text_heap(), body->length + 1);
    while (last_block) {
        STORAGE_BLOCK *previous = last_block->previous;
        delete[] reinterpret_cast<char *>(last_block);
        last_block = previous;
    }
    cursor = nullptr;
    block_end = nullptr;
    // The chains pointed into the freed blocks. With the table cleared, the heap can be used
    // again.
    std::fill(buckets, buckets + bucket_count, nullptr);
    bytes_requested = 0;
    bytes_released = 0;
    bytes_stored = 0;
}

STRING_BODY *setup_string_heaps()
{
    if (empty_body)
        return empty_body;
    text_heap = new COMMON_STRING_MALLOC_HEAP;
    interned_text_heap = new COMMON_STRING_INTERRED_HEAP;
    // Both heaps must exist by now, or string_body_allocate would call back into this function.
    // The body's first reference belongs to the set-up itself, so balanced releases by strings do
    // not bring it to 0.
    STRING_BODY *body = allocate_string_body_record();
    string_body_allocate(body, "", 0, 1);
    empty_body = body;
    return empty_body;
}

COMMON_STRING_MALLOC_HEAP *get_text_heap()
{
    setup_string_heaps();
    return text_heap;
}

COMMON_STRING_INTERRED_HEAP *get_interned_text_heap()
{
    setup_string_heaps();
    return interned_text_heap;
}

void release_string_heaps()
{
    // Tests the pointer instead of calling get_interned_text_heap, which would create the heaps
    // just to empty them.
    if (interned_text_heap)
        interned_text_heap->reset();
}

STRING_BODY *allocate_string_body_record()
{
    return new STRING_BODY{};
}

void free_string_body_record(STRING_BODY *body)
{
    delete body;
}

void string_body_allocate(STRING_BODY *body, const char *source, int32_t length, int32_t size)
{
    // A negative length counts as 0, and a size too small is raised: length 5 with size 3 reserves
    // 6 bytes.
    length = std::max(length, 0);
    size = std::max(size, length + 1);
    // The set-up places the empty text through here once the heaps exist.
    if (!text_heap)
        setup_string_heaps();
    COMMON_STRING_HEAP *heap = text_heap->allocate(size, source, length, body->text, body->capacity);
    heap->append_body(body);
    body->length = length;
    body->reference_count = 1;
}

void string_body_move_to_heap(STRING_BODY *body, COMMON_STRING_HEAP *target, int32_t size)
{
    COMMON_STRING_HEAP *old_heap = body->heap;
    char *old_text = body->text;
    const int32_t old_capacity = body->capacity;
    // Unlinking comes before append_body, which overwrites the links that the old list still
    // needs.
    if (old_heap)
        old_heap->unlink_body(body);
    const int32_t kept = std::clamp(body->length, 0, std::max(size, 1) - 1);
    COMMON_STRING_HEAP *heap = target->allocate(size, old_text, kept, body->text, body->capacity);
    heap->append_body(body);
    body->length = kept;
    // The old text is the source of the copy above, so it can be given back only now.
    if (old_heap)
        old_heap->release(old_text, old_capacity);
}

void string_body_intern(STRING_BODY *body)
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    // Interning a body twice changes nothing; without this test its text would be released and
    // counted again in the same heap.
    if (body->heap != heap)
        string_body_move_to_heap(body, heap, body->length + 1);
}

void string_body_unlink(STRING_BODY *body)
{
    if (body->heap)
        body->heap->unlink_body(body);
}

void string_body_release_text(STRING_BODY *body)
{
    // The heap is reached through the body, so its field is cleared only after both calls.
    if (body->heap) {
        body->heap->release(body->text, body->capacity);
        body->heap->unlink_body(body);
    }
    body->heap = nullptr;
    body->text = nullptr;
    body->capacity = 0;
}

int32_t string_body_release(STRING_BODY *body)
{
    // The result is the count after the drop, so exactly one thread sees 0 and frees the body.
    // Acquire-release order makes the other holders' earlier writes visible to that thread.
    const int32_t remaining = __atomic_sub_fetch(&body->reference_count, 1, __ATOMIC_ACQ_REL);
    if (remaining == 0) {
        string_body_release_text(body);
        free_string_body_record(body);
    }
    return remaining;
}
