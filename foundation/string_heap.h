// Where the texts of strings live. Every text is held by a reference-counted
// STRING_BODY; the body's buffer belongs to one heap, which keeps the body in its
// list so that it can move every text it holds elsewhere when it is emptied.
//
// Two heaps exist: the text heap, which gives every writable text a buffer of its
// own from the free store, and the interned-text heap, which stores each distinct
// text read from files once and lets every body holding that text share it.
#pragma once

#include <cstdint>

class COMMON_STRING_HEAP;

struct STRING_BODY
{
    int32_t reference_count;
    int32_t length; // characters, not counting the zero at text[length]
    char *text;
    int32_t capacity;            // bytes reserved for text, at least length + 1
    COMMON_STRING_HEAP *heap;    // the heap owning text
    STRING_BODY *next;           // the next body of heap's list
    STRING_BODY **previous_link; // the field pointing at this body
};

class COMMON_STRING_HEAP
{
public:
    explicit COMMON_STRING_HEAP(bool shared_text);
    virtual ~COMMON_STRING_HEAP();
    COMMON_STRING_HEAP(const COMMON_STRING_HEAP &) = delete;
    COMMON_STRING_HEAP &operator=(const COMMON_STRING_HEAP &) = delete;

    // Reserves a buffer of at least size bytes, copies min(source_length, size - 1)
    // bytes of source into it and a zero after them; answers the heap owning it.
    virtual COMMON_STRING_HEAP *allocate(int32_t size, const char *source, int32_t source_length, char *&text,
                                         int32_t &capacity) = 0;
    // Lets one more body hold the text; null when this heap cannot share.
    virtual COMMON_STRING_HEAP *share(char *text, int32_t length, char *&out_text, int32_t &out_capacity) = 0;
    virtual void release(char *text, int32_t capacity) = 0;

    // A heap whose buffers several bodies may share: never write through a body.
    bool has_shared_text() const { return shared_text != 0; }
    STRING_BODY *get_first_body() const { return first_body; }
    void append_body(STRING_BODY *body);
    void unlink_body(STRING_BODY *body);

private:
    STRING_BODY *first_body = nullptr;
    STRING_BODY **tail_link = &first_body;
    uint8_t shared_text;
};

// Gives every writable text its own buffer from the free store.
class COMMON_STRING_MALLOC_HEAP : public COMMON_STRING_HEAP
{
public:
    COMMON_STRING_MALLOC_HEAP();
    COMMON_STRING_HEAP *allocate(int32_t size, const char *source, int32_t source_length, char *&text,
                                 int32_t &capacity) override;
    COMMON_STRING_HEAP *share(char *text, int32_t length, char *&out_text, int32_t &out_capacity) override;
    void release(char *text, int32_t capacity) override;

    uint32_t get_bytes_allocated() const { return bytes_allocated; }
    uint32_t get_bytes_released() const { return bytes_released; }
    uint32_t get_bytes_live() const { return bytes_live; }

private:
    uint32_t bytes_allocated = 0;
    uint32_t bytes_released = 0;
    uint32_t bytes_live = 0;
};

// One entry per distinct text, found through a hash table; the text follows the
// entry. Entries are cut from large storage blocks and live until the heap is reset.
struct INTERRED_ENTRY
{
    INTERRED_ENTRY *next; // the next entry of the bucket
    void *owner;          // free for the owning heap's use; null when added
    uint32_t hash;
    int32_t count; // bodies sharing the text
    int32_t length;
    int32_t reserved;

    char *get_text() { return reinterpret_cast<char *>(this + 1); }
    static INTERRED_ENTRY *from_text(char *text) { return reinterpret_cast<INTERRED_ENTRY *>(text) - 1; }
};

class COMMON_STRING_INTERRED_HEAP : public COMMON_STRING_HEAP
{
public:
    static constexpr int32_t bucket_count = 8192;
    static constexpr int32_t block_size = 32768;

    COMMON_STRING_INTERRED_HEAP();
    ~COMMON_STRING_INTERRED_HEAP() override;

    // Finds or adds the entry of the text and counts one more holder.
    COMMON_STRING_HEAP *allocate(int32_t size, const char *source, int32_t source_length, char *&text,
                                 int32_t &capacity) override;
    COMMON_STRING_HEAP *share(char *text, int32_t length, char *&out_text, int32_t &out_capacity) override;
    // Counts one holder less; the entry stays to be found again.
    void release(char *text, int32_t capacity) override;

    // The entry of the text (the length bytes exactly), counts unchanged; null when none.
    INTERRED_ENTRY *find_entry(const char *text, int32_t length) const;
    // Gives every body still holding one of this heap's texts its own copy in the
    // text heap, then frees all storage.
    void reset();

    // Bytes asked for (length + 1 of every allocate), bytes given back (capacity of
    // every release), bytes stored (length + 1 of every entry added).
    uint32_t get_bytes_requested() const { return bytes_requested; }
    uint32_t get_bytes_released() const { return bytes_released; }
    uint32_t get_bytes_stored() const { return bytes_stored; }

    // Unsigned characters: this differs from RAW_STRING::hash for 0x80-0xFF.
    static uint32_t hash_text(const char *text, int32_t length);

protected:
    INTERRED_ENTRY *find_or_add_entry(const char *text, int32_t length);
    // Storage cut from the current block, rounded up to keep entries aligned.
    void *reserve(int32_t bytes);

private:
    struct STORAGE_BLOCK
    {
        STORAGE_BLOCK *previous;
    };

    INTERRED_ENTRY **buckets;
    STORAGE_BLOCK *last_block = nullptr;
    char *cursor = nullptr; // free space of the current block
    char *block_end = nullptr;
    uint32_t bytes_requested = 0;
    uint32_t bytes_released = 0;
    uint32_t bytes_stored = 0;
};

// Sets the heaps and the shared empty body up on the first call (whichever string is
// made first, in whichever file's static initialisers) and answers the empty body.
// Nothing made here is ever destroyed, so strings destroyed at exit stay sound.
STRING_BODY *setup_string_heaps();
COMMON_STRING_MALLOC_HEAP *get_text_heap();
COMMON_STRING_INTERRED_HEAP *get_interned_text_heap();

// Frees the storage of the interned-text heap; strings still holding its texts get
// their own copies first, so no string is harmed.
void release_string_heaps();

STRING_BODY *allocate_string_body_record();
void free_string_body_record(STRING_BODY *body);

// Gives the body a buffer of size bytes (at least length + 1) in the text heap
// holding length bytes of source; count 1.
void string_body_allocate(STRING_BODY *body, const char *source, int32_t length, int32_t size);
// Moves the body's text to a buffer of size bytes in the target heap, keeping its
// first min(length, size - 1) characters, and gives the old buffer back.
void string_body_move_to_heap(STRING_BODY *body, COMMON_STRING_HEAP *target, int32_t size);
// Moves the body's text into the interned-text heap, where equal texts share one copy.
void string_body_intern(STRING_BODY *body);
void string_body_unlink(STRING_BODY *body);
// Gives the buffer back to its heap and clears the text; a body without a heap
// only has its text cleared.
void string_body_release_text(STRING_BODY *body);
// Drops one reference; the body and its buffer go at 0. Answers the remaining count.
int32_t string_body_release(STRING_BODY *body);
