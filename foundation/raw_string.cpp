/*
 * Holds text in reference-counted bodies, so copying a string only adds a holder. Assignments end
 * in take_body, which switches to another body, or in replace_range, which edits the characters
 * and gives the string a buffer of its own first when the present one is shared. Appends,
 * insertions, removals and trims check their positions and then call replace_range as well. Ranges
 * are given by their first and last positions, both included, and the searches return positions
 * that the trims use directly. unpack empties the string and appends the characters that pack
 * wrote, block by block.
 */
#include "foundation/raw_string.h"

#include "foundation/file_name.h"
#include "foundation/number_clamp.h"
#include "foundation/string_heap.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t lowest_shared_number = -99;
constexpr int32_t highest_shared_number = 99;
constexpr int32_t first_shared_year = 1950;
constexpr int32_t last_shared_year = 2010;
// Counts the terminating zero, so format keeps at most 1023 characters.
constexpr int32_t format_buffer_size = 1024;
const char blank_chars[] = " \t\n\r";

// Bodies of the texts made most often, shared by every string holding them. The
// table keeps one reference to each, so a holder always sees a shared body and
// copies it before writing. It is made on first use and never destroyed: strings
// of other files may be destroyed after this file's statics.
struct SHARED_BODIES
{
    STRING_BODY *dash;
    STRING_BODY *true_text;
    STRING_BODY *false_text;
    // Indexed by value minus the lowest: -99 is at 0, 0 at 99 and 99 at 198.
    STRING_BODY *numbers[highest_shared_number - lowest_shared_number + 1];
    STRING_BODY *years[last_shared_year - first_shared_year + 1];
};

STRING_BODY *make_shared_body(const char *text)
{
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    STRING_BODY *body = allocate_string_body_record();
    string_body_allocate(body, text, length, length + 1);
    return body;
}

const SHARED_BODIES &get_shared_bodies()
{
    // A static local is initialized once even when several threads arrive together; the others
    // wait until the whole table is filled.
    static const SHARED_BODIES *shared = [] {
        setup_string_heaps();
        SHARED_BODIES *made = new SHARED_BODIES;
        made->dash = make_shared_body("-");
        made->true_text = make_shared_body("true");
        made->false_text = make_shared_body("false");
        char text[16];
        for (int32_t v = lowest_shared_number; v <= highest_shared_number; ++v) {
            std::snprintf(text, sizeof text, "%" PRId32, v);
            made->numbers[v - lowest_shared_number] = make_shared_body(text);
        }
        for (int32_t v = first_shared_year; v <= last_shared_year; ++v) {
            std::snprintf(text, sizeof text, "%" PRId32, v);
            made->years[v - first_shared_year] = make_shared_body(text);
        }
        return made;
    }();
    return *shared;
}

STRING_BODY *get_shared_number_body(int64_t value)
{
    // The comparison is made in 64 bits, before any narrowing, so 4294967297 is not taken for 1.
    if (value >= lowest_shared_number && value <= highest_shared_number)
        return get_shared_bodies().numbers[value - lowest_shared_number];
    if (value >= first_shared_year && value <= last_shared_year)
        return get_shared_bodies().years[value - first_shared_year];
    // Null tells the caller to write out the digits itself.
    return nullptr;
}

bool lies_within(const char *pointer, const char *base, int32_t size)
{
    // Compared as integers because the language gives no order to pointers into unrelated buffers.
    // Testing p >= b first keeps the unsigned difference from wrapping.
    const uintptr_t p = reinterpret_cast<uintptr_t>(pointer);
    const uintptr_t b = reinterpret_cast<uintptr_t>(base);
    return p >= b && p - b < static_cast<uintptr_t>(size);
}

bool is_in_set(char c, const char *set)
{
    // strchr also finds the terminating zero of the set, so without the first test a zero
    // character would belong to every set.
    return c != 0 && set && std::strchr(set, c) != nullptr;
}

// Strings are made, copied and dropped on several threads at once (the matches of a day):
// a body's count of holders changes atomically.
void hold_body(STRING_BODY *body)
{
    __atomic_fetch_add(&body->reference_count, 1, __ATOMIC_RELAXED);
}

int32_t holders_of(const STRING_BODY *body)
{
    // Acquire ordering keeps the accesses that follow a count of 1, such as a write to the buffer,
    // from moving ahead of the load.
    return __atomic_load_n(&body->reference_count, __ATOMIC_ACQUIRE);
}

} // namespace

// The converting constructors delegate here, so body already points at the empty body when an
// assignment comes to release it.
RAW_STRING::RAW_STRING() : body(setup_string_heaps())
{
    hold_body(body);
}

RAW_STRING::RAW_STRING(const RAW_STRING &other) : DATA_STREAM_CLIENT(), body(other.body)
{
    hold_body(body);
}

RAW_STRING::RAW_STRING(const char *text) : RAW_STRING()
{
    assign_text(text);
}

RAW_STRING::RAW_STRING(const char *text, int32_t length) : RAW_STRING()
{
    assign_text_length(text, length);
}

RAW_STRING::RAW_STRING(char c) : RAW_STRING()
{
    assign_char(c);
}

RAW_STRING::RAW_STRING(int32_t value) : RAW_STRING()
{
    assign_number(value);
}

RAW_STRING::RAW_STRING(double value) : RAW_STRING()
{
    assign_double(value);
}

RAW_STRING::~RAW_STRING()
{
    // A pointer obtained from to_c_string therefore ends with the string.
    std::free(c_copy);
    string_body_release(body);
}

RAW_STRING &RAW_STRING::operator=(const RAW_STRING &other)
{
    assign(other);
    return *this;
}

RAW_STRING &RAW_STRING::operator=(const char *text)
{
    assign_text(text);
    return *this;
}

void RAW_STRING::take_body(STRING_BODY *other)
{
    if (other == body)
        return;
    hold_body(other);
    string_body_release(body);
    body = other;
}

// Null, empty and "-" texts take shared bodies. Other texts are written into the string's own
// body, even "12" or "true", since the number and bool tables are consulted only by their own
// assignments.
void RAW_STRING::set_text(const char *text, int32_t length)
{
    if (!text || length <= 0)
        take_body(setup_string_heaps());
    else if (length == 1 && text[0] == '-')
        take_body(get_shared_bodies().dash);
    else
        replace_range(0, body->length, text, length);
}

// Every write goes through here: the characters position..position + removed - 1
// give way to count bytes of source. A body held by others, or whose buffer is
// shared by the interned-text heap, is never written: the string gets a new buffer
// (and, when shared, a new body) first.
void RAW_STRING::replace_range(int32_t position, int32_t removed, const char *source, int32_t count)
{
    STRING_BODY *b = body;
    const int32_t length = b->length;
    // For "abcdef" with position 2, removed 3 and count 1, one character is kept after the gap and
    // the new length is 4. Callers guarantee that position and removed lie within the text.
    const int32_t kept_after = length - position - removed;
    // Cuts the source so that the new length plus its terminating zero still fits in an int32_t.
    count = std::min(count, INT32_MAX - 1 - (length - removed));
    const int32_t new_length = length - removed + count;
    // All three must hold to write in place: this string is the sole holder, the body belongs to a
    // heap, and that heap does not share buffers between equal texts.
    const bool writable = holders_of(b) == 1 && b->heap && !b->heap->has_shared_text();

    // Strictly greater, to leave a byte for the terminating zero: a capacity of 8 takes 7
    // characters.
    if (writable && b->capacity > new_length) {
        char *text = b->text;
        // The source may be part of this very text, which the move below shifts.
        std::unique_ptr<char[]> source_copy;
        if (count > 0 && lies_within(source, text, b->capacity)) {
            source_copy.reset(new char[count]);
            std::memcpy(source_copy.get(), source, count);
            source = source_copy.get();
        }
        // The tail moves before the source is written, or a longer source would overwrite it. With
        // equal counts, as in set_char, it is already in place.
        if (kept_after > 0 && count != removed)
            std::memmove(text + position + count, text + position + removed, kept_after);
        if (count > 0)
            std::memcpy(text + position, source, count);
        text[new_length] = 0;
        b->length = new_length;
        return;
    }

    // With a capacity of 100 and a new length of 100, the exact need is 101, and the growth rule
    // below raises it to 150.
    int64_t size = static_cast<int64_t>(new_length) + 1;
    // A text that keeps growing in its own buffer gets room to spare, so that
    // building a long text a piece at a time does not copy it every time.
    if (writable && new_length > length)
        size = std::max<int64_t>(size, std::min<int64_t>(INT32_MAX, b->capacity + b->capacity / 2));
    char *new_text;
    int32_t new_capacity;
    // The first position characters are handed to allocate as the start of the new text, which
    // leaves only the source and the tail to copy here.
    COMMON_STRING_HEAP *heap =
        get_text_heap()->allocate(static_cast<int32_t>(size), b->text, position, new_text, new_capacity);
    // The old buffer is still intact here, wherever the source lies.
    if (count > 0)
        std::memcpy(new_text + position, source, count);
    if (kept_after > 0)
        std::memcpy(new_text + position + count, b->text + position + removed, kept_after);
    new_text[new_length] = 0;

    // A sole holder keeps its body record and changes only the buffer; otherwise the other holders
    // keep the old body and this string takes a new record. Either release comes after the
    // copying, because the source and the tail may lie in the old buffer.
    if (holders_of(b) == 1) {
        string_body_release_text(b);
    } else {
        string_body_release(b);
        b = allocate_string_body_record();
        b->reference_count = 1;
        body = b;
    }
    b->text = new_text;
    b->capacity = new_capacity;
    b->length = new_length;
    heap->append_body(b);
}

void RAW_STRING::assign(const RAW_STRING &other)
{
    if (&other != this)
        take_body(other.body);
}

void RAW_STRING::assign_text(const char *text)
{
    set_text(text, text ? static_cast<int32_t>(std::strlen(text)) : 0);
}

void RAW_STRING::assign_text_length(const char *text, int32_t length)
{
    // The length is taken as given, so the text needs no terminating zero and may contain zero
    // characters.
    set_text(text, length);
}

void RAW_STRING::assign_char(char c)
{
    // A zero character makes a text of length 1, not an empty one.
    set_text(&c, 1);
}

void RAW_STRING::assign_bool(bool value)
{
    take_body(value ? get_shared_bodies().true_text : get_shared_bodies().false_text);
}

void RAW_STRING::assign_number(int32_t value)
{
    if (STRING_BODY *shared = get_shared_number_body(value)) {
        take_body(shared);
        return;
    }
    // Room for "-2147483648", 11 characters, and the terminating zero.
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%" PRId32, value);
    set_text(text, n);
}

void RAW_STRING::assign_int64(int64_t value)
{
    if (STRING_BODY *shared = get_shared_number_body(value)) {
        take_body(shared);
        return;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%" PRId64, value);
    set_text(text, n);
}

void RAW_STRING::assign_double(double value)
{
    // Two decimals of a 32-bit number of hundredths, whatever the double holds.
    const int32_t whole = clamp_to_int32(value * 100.0);
    // The longest result is "-21474836.48", 12 characters, because the hundredths are held to 32
    // bits first.
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%.2f", whole * 0.01);
    set_text(text, n);
}

void RAW_STRING::clear()
{
    // Pointers given out by to_c_string end here, whereas assigning an empty text leaves them
    // alone.
    std::free(c_copy);
    c_copy = nullptr;
    take_body(setup_string_heaps());
}

void RAW_STRING::format(const char *fmt, ...)
{
    // Formatting goes to a local buffer first, so the arguments may point into this string's own
    // text.
    char text[format_buffer_size];
    int n = 0;
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        n = std::vsnprintf(text, sizeof text, fmt, args);
        va_end(args);
    }
    // A longer result was cut to the buffer; an encoding failure leaves no text.
    n = std::clamp(n, 0, format_buffer_size - 1);
    set_text(text, n);
}

void RAW_STRING::append_char(char c)
{
    replace_range(body->length, 0, &c, 1);
}

void RAW_STRING::append_text(const char *text)
{
    if (text)
        append_text_length(text, static_cast<int32_t>(std::strlen(text)));
}

void RAW_STRING::append_text_length(const char *text, int32_t length)
{
    if (text && length > 0)
        replace_range(body->length, 0, text, length);
}

void RAW_STRING::append(const RAW_STRING &other)
{
    // Appending a string to itself works: "ab" becomes "abab", since replace_range saves or keeps
    // the source until it is copied.
    append_text_length(other.body->text, other.body->length);
}

void RAW_STRING::append_code(uint32_t code)
{
    // Bytes go from the highest to the lowest and zero bytes are skipped, so 0x00414243 appends
    // "ABC".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        if (c != 0)
            append_char(c);
    }
}

// The copy belongs to this string and does not follow later edits. It lasts until the next call
// here, clear, assign_file_name or destruction. Although const, the method replaces c_copy.
const char *RAW_STRING::to_c_string() const
{
    char *copy = static_cast<char *>(std::realloc(c_copy, static_cast<size_t>(body->length) + 1));
    // A failed realloc leaves the old block allocated and c_copy still owning it.
    if (!copy)
        return "";
    c_copy = copy;
    std::memcpy(copy, body->text, static_cast<size_t>(body->length) + 1);
    return copy;
}

// No terminating zero is written; the result is the number of characters copied. Ten characters
// read through a buffer of 4 come as 4, 4 and 2, and then 0 at the end.
int32_t RAW_STRING::copy_out(int32_t position, char *buffer, int32_t buffer_size) const
{
    if (!buffer || position < 0 || position >= body->length || buffer_size <= 0)
        return 0;
    const int32_t n = std::min(body->length - position, buffer_size);
    std::memcpy(buffer, body->text + position, n);
    return n;
}

bool RAW_STRING::is_empty() const
{
    return body->length == 0;
}

uint32_t RAW_STRING::hash() const
{
    uint32_t h = 0;
    for (int32_t i = 0; i < body->length; ++i) {
        // The character is sign-extended, so a byte of 0x80 or more also flips the upper 24 bits.
        const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(body->text[i])));
        // Bits 26 to 30 return as the low five while the rest shifts up. "ab" gives 97, then 98 ^
        // 3104 = 3138.
        h = c ^ (((h >> 26) & 0x1F) | (h << 5));
    }
    return h & 0x7FFFFFFF;
}

// Ends outside the text are pulled in: -3 to 1 of "abcdef" gives "ab". A range left empty gives an
// empty string.
RAW_STRING RAW_STRING::get_substring(int32_t first, int32_t last) const
{
    first = std::max(first, 0);
    last = std::min(last, body->length - 1);
    if (first > last)
        return RAW_STRING();
    return RAW_STRING(body->text + first, last - first + 1);
}

// last is a position and not a length: 2 gives three characters and -1 gives none.
RAW_STRING RAW_STRING::get_prefix(int32_t last) const
{
    return get_substring(0, last);
}

int32_t RAW_STRING::get_length() const
{
    return body->length;
}

// Points into the body, so it must not be kept across a change to the string.
const char *RAW_STRING::get_text() const
{
    return body->text;
}

uint8_t RAW_STRING::get_char(int32_t position) const
{
    if (position < 0 || position >= body->length)
        return 0;
    return static_cast<uint8_t>(body->text[position]);
}

void RAW_STRING::remove_char(int32_t position)
{
    if (position >= 0 && position < body->length)
        replace_range(position, 1, nullptr, 0);
}

void RAW_STRING::trim_right()
{
    // For "ab  " the search answers 1 and the text is cut to 2. An all-blank text answers -1 and
    // is cut to 0.
    truncate(find_last_not_of(body->length - 1, blank_chars) + 1);
}

void RAW_STRING::trim_left()
{
    // For "  ab" the search answers 2, so 0 to 1 is erased. With no leading blank the range ends
    // at -1 and nothing happens; an all-blank text answers its length and is erased whole.
    erase_range(0, find_first_not_of(0, blank_chars) - 1);
}

void RAW_STRING::set_char(int32_t position, char c)
{
    // Skipping an equal character spares a shared body from being copied for nothing.
    if (position >= 0 && position < body->length && body->text[position] != c)
        replace_range(position, 1, &c, 1);
}

void RAW_STRING::insert(int32_t position, const char *text, int32_t count)
{
    // A position equal to the length is allowed and appends.
    if (text && count > 0 && position >= 0 && position <= body->length)
        replace_range(position, 0, text, count);
}

void RAW_STRING::erase_range(int32_t first, int32_t last)
{
    first = std::max(first, 0);
    last = std::min(last, body->length - 1);
    if (first <= last)
        replace_range(first, last - first + 1, nullptr, 0);
}

void RAW_STRING::truncate(int32_t length)
{
    // Only shortens. Cutting to 0 leaves the string with an empty body of its own or a new one,
    // not the common empty body that clear takes.
    if (length >= 0 && length < body->length)
        replace_range(length, body->length - length, nullptr, 0);
}

void RAW_STRING::intern()
{
    COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    // The empty body stays the one every empty string shares.
    if (body->length == 0 || body->heap == heap)
        return;
    // A sole holder's body can be converted where it stands, since no other string sees the
    // change.
    if (holders_of(body) == 1) {
        string_body_intern(body);
        return;
    }
    // Other holders keep the body and its buffer as they are.
    STRING_BODY *b = allocate_string_body_record();
    heap->allocate(body->length + 1, body->text, body->length, b->text, b->capacity)->append_body(b);
    b->length = body->length;
    b->reference_count = 1;
    // Released only now, because the allocation above reads the old body's text.
    string_body_release(body);
    body = b;
}

int32_t RAW_STRING::find_char(int32_t start, char c) const
{
    for (int32_t i = std::max(start, 0); i < body->length; ++i)
        if (body->text[i] == c)
            return i;
    // Not found is the length here and in the other forward searches, while find_last_not_of
    // answers -1.
    return body->length;
}

int32_t RAW_STRING::find_first_of(int32_t start, const char *set) const
{
    for (int32_t i = std::max(start, 0); i < body->length; ++i)
        if (is_in_set(body->text[i], set))
            return i;
    return body->length;
}

int32_t RAW_STRING::find_first_not_of(int32_t start, const char *set) const
{
    for (int32_t i = std::max(start, 0); i < body->length; ++i)
        if (!is_in_set(body->text[i], set))
            return i;
    return body->length;
}

int32_t RAW_STRING::find_last_not_of(int32_t start, const char *set) const
{
    for (int32_t i = std::min(start, body->length - 1); i >= 0; --i)
        if (!is_in_set(body->text[i], set))
            return i;
    return -1;
}

RAW_STRING concatenate_strings(const RAW_STRING &first, const RAW_STRING &second)
{
    // Shares the first string's body until append writes, and goes on sharing it when the second
    // is empty.
    RAW_STRING result(first);
    result.append(second);
    return result;
}

// The same four characters as blank_chars, which the trims use; a change to one must be made to
// both.
bool is_blank_char(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

RAW_STRING::RAW_STRING(const FILE_NAME &name) : RAW_STRING()
{
    assign_text(name.get_text());
}

void RAW_STRING::assign_file_name(const FILE_NAME &name)
{
    std::free(c_copy);
    c_copy = nullptr;
    assign_text(name.get_text());
}

namespace {

// Characters travel in blocks of this many 16-bit values.
constexpr int32_t stream_chunk = 1024;

} // namespace

bool RAW_STRING::pack(DATA_STREAM &stream) const
{
    // The stream gets the length, one 16-bit value for each character and a closing zero. An empty
    // text is its length alone, and unpack depends on that difference.
    const int32_t n = body->length;
    if (!stream.write_long(n))
        return false;
    if (n == 0)
        return true;
    int16_t values[stream_chunk];
    for (int32_t done = 0; done < n;) {
        // A text of 1500 characters goes out as blocks of 1024 and 476.
        const int32_t count = std::min(n - done, stream_chunk);
        for (int32_t i = 0; i < count; ++i)
            values[i] = static_cast<int8_t>(body->text[done + i]);
        if (!stream.write_short_array(values, count))
            return false;
        done += count;
    }
    return stream.write_short(0);
}

// A damaged stream cannot make this allocate beyond what it delivers: the text grows
// one block at a time as the characters arrive.
bool RAW_STRING::unpack(DATA_STREAM &stream)
{
    int32_t n = 0;
    if (!stream.read_long(n))
        return false;
    // Zero is a valid empty text with no closing value to read. A negative length also empties the
    // string but reports failure.
    if (n <= 0) {
        assign_text("");
        return n == 0;
    }
    // Emptied before the blocks are appended, so a read that fails partway leaves just the blocks
    // already received.
    truncate(0);
    uint16_t values[stream_chunk];
    char characters[stream_chunk];
    for (int32_t done = 0; done < n;) {
        const int32_t count = std::min(n - done, stream_chunk);
        if (!stream.read_short_array(values, count))
            return false;
        for (int32_t i = 0; i < count; ++i)
            characters[i] = static_cast<char>(values[i] & 0xFF);
        append_text_length(characters, count);
        done += count;
    }
    uint16_t terminator = 0;
    if (!stream.read_short(terminator))
        return false;
    // Interned texts stay for the whole run. Texts from files are few and repeat; texts
    // a peer sends could be new every time and grow a long-running server without end.
    if (stream.is_local())
        intern();
    return true;
}
