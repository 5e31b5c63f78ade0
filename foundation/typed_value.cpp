/*
 * Holds one value as a pointer to its type's traits object plus eight bytes of data, and sends
 * conversions, comparisons and writes through those traits. The construct functions pick the
 * traits and fill the data, either with the plain value or with a pointer to a new object that
 * this value alone owns. A copy is made by the traits, while a move hands over both parts and
 * leaves the giver holding nothing. Reading from a stream empties the value, chooses the traits by
 * the type byte and lets them read the rest, which for a list leads back here for its elements.
 */
#include "foundation/typed_value.h"

#include "foundation/data_stream.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value_traits.h"
#include "platform/colour.h"

#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BW4_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define BW4_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define BW4_POISON(block, size) ((void)(block), (void)(size))
#define BW4_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {

// A stream can nest lists inside lists; past this depth a read is refused rather than
// let a damaged or hostile stream run the reader out of stack.
constexpr int32_t max_read_nesting = 256;
int32_t read_nesting = 0;

// Free-store values: blocks of one value's size cut from chunks of 1,024 that are
// kept to the end of the run. A free block holds the link to the next free block.
class VALUE_POOL
{
public:
    void *allocate()
    {
        if (!free_list && !grow())
            return nullptr;
        void *block = free_list;
        // The link lies inside the block, so the block must be readable again before the next line
        // takes the link from it.
        BW4_UNPOISON(block, block_size);
        free_list = *static_cast<void **>(block);
        return block;
    }

    // Takes back a block that allocate gave out and whose value is already destroyed. The block
    // becomes the head of the free list, so the next allocate hands out this same one.
    void release(void *block)
    {
        *static_cast<void **>(block) = free_list;
        free_list = block;
        // Poisoned last, after the link is written; from here on AddressSanitizer reports a use of
        // the freed value.
        BW4_POISON(block, block_size);
    }

private:
    static constexpr size_t block_size = sizeof(TYPED_VALUE);
    static constexpr int32_t blocks_per_chunk = 1024;

    struct CHUNK
    {
        CHUNK *next;
        alignas(TYPED_VALUE) unsigned char blocks[blocks_per_chunk * block_size];
    };

    // Runs when the free list is empty, so the last block's link becomes null and marks the end of
    // the list.
    bool grow()
    {
        CHUNK *chunk = new (std::nothrow) CHUNK;
        if (!chunk)
            return false;
        chunk->next = chunks;
        chunks = chunk;
        // Going from the last block to the first leaves block 0 at the head, so a new chunk is
        // handed out in address order as long as nothing is released in between.
        for (int32_t i = blocks_per_chunk - 1; i >= 0; --i) {
            void *block = chunk->blocks + i * block_size;
            *static_cast<void **>(block) = free_list;
            free_list = block;
            BW4_POISON(block, block_size);
        }
        return true;
    }

    CHUNK *chunks = nullptr;
    void *free_list = nullptr;
};

VALUE_POOL &get_pool()
{
    // Held by a pointer that is never deleted, so that a value freed by a static destructor still
    // finds the pool.
    static VALUE_POOL *pool = new VALUE_POOL;
    return *pool;
}

// Counts the unpack calls running inside one another. The destructor takes a call off again on
// every way out, a failed read and an exception included.
class READ_NESTING
{
public:
    READ_NESTING() { ++read_nesting; }
    ~READ_NESTING() { --read_nesting; }
    READ_NESTING(const READ_NESTING &) = delete;
    READ_NESTING &operator=(const READ_NESTING &) = delete;
};

const BASE_TYPE_TRAITS *traits_of(TRAITS_KIND kind)
{
    return get_type_traits(kind);
}

} // namespace

TYPED_VALUE::TYPED_VALUE() : TYPED_VALUE(traits_of(TRAITS_KIND::nothing)) {}

// Clears all eight bytes of the union. The caller fills the data next: for an owning type the
// traits follow data.object without a null test.
TYPED_VALUE::TYPED_VALUE(const BASE_TYPE_TRAITS *traits) : traits(traits)
{
    data.integer64 = 0;
}

// Starts out as nothing because the traits' copy overwrites its destination without releasing it.
// If the copy throws, there is nothing to free.
TYPED_VALUE::TYPED_VALUE(const TYPED_VALUE &other) : TYPED_VALUE()
{
    other.traits->copy(other, *this);
}

TYPED_VALUE::TYPED_VALUE(TYPED_VALUE &&other) noexcept : traits(other.traits), data(other.data)
{
    // Without this reset both values would point to the same object and each would delete it.
    other.traits = traits_of(TRAITS_KIND::nothing);
    other.data.integer64 = 0;
}

TYPED_VALUE &TYPED_VALUE::operator=(const TYPED_VALUE &other)
{
    assign(other);
    return *this;
}

TYPED_VALUE &TYPED_VALUE::operator=(TYPED_VALUE &&other) noexcept
{
    if (this != &other) {
        // After the swaps this holds the former contents, which its destructor frees at the end of
        // the block.
        TYPED_VALUE taken(std::move(other));
        std::swap(traits, taken.traits);
        std::swap(data, taken.data);
    }
    return *this;
}

TYPED_VALUE::~TYPED_VALUE()
{
    destroy();
}

TYPED_VALUE TYPED_VALUE::construct_null()
{
    return TYPED_VALUE();
}

TYPED_VALUE TYPED_VALUE::construct_bool(bool value)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::boolean));
    made.data.flag = value;
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_long(int32_t value)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::integer));
    made.data.integer = value;
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_short(int16_t value)
{
    return construct_long(value);
}

TYPED_VALUE TYPED_VALUE::construct_char(int8_t value)
{
    return construct_long(value);
}

TYPED_VALUE TYPED_VALUE::construct_unsigned_long(uint32_t value)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::unsigned_integer));
    made.data.unsigned_integer = value;
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_unsigned_short(uint16_t value)
{
    return construct_unsigned_long(value);
}

TYPED_VALUE TYPED_VALUE::construct_unsigned_char(uint8_t value)
{
    return construct_unsigned_long(value);
}

// Low 2 and high 1 give 4294967298; all bits set in both halves give -1. High is widened before
// the shift because shifting a 32-bit number by 32 is undefined.
TYPED_VALUE TYPED_VALUE::construct_int64(uint32_t low, uint32_t high)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::integer64));
    made.data.integer64 = static_cast<int64_t>((uint64_t(high) << 32) | low);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_double(double value)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::real));
    made.data.real = value;
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_pointer(void *address)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::pointer));
    made.data.pointer = address;
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_string(const RAW_STRING &text)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::string));
    made.data.object = new RAW_STRING(text);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_text(const char *text)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::string));
    made.data.object = new RAW_STRING(text ? text : "");
    return made;
}

// The result is an ordinary string value; nothing in it tells that it came from a file name.
TYPED_VALUE TYPED_VALUE::construct_file_name(const FILE_NAME &name)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::string));
    made.data.object = new RAW_STRING(name);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_symbol(const SYMBOL &symbol)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::symbol));
    made.data.object = new SYMBOL(symbol);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_colour(const COLOUR &colour)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::colour));
    made.data.object = new COLOUR(colour);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_coordinate(const POINT &point)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::point));
    made.data.object = new POINT(point);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_rectangle(const RECTANGLE &rectangle)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::rectangle));
    made.data.object = new RECTANGLE(rectangle);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_property_list(const PROPERTY_LIST &list)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::property_list));
    made.data.object = new PROPERTY_LIST(list);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_typed_list(const TYPED_LIST &list)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::typed_list));
    made.data.object = new TYPED_LIST(list);
    return made;
}

TYPED_VALUE TYPED_VALUE::construct_folder(const FOLDER &folder)
{
    TYPED_VALUE made(traits_of(TRAITS_KIND::folder));
    made.data.object = new FOLDER(folder);
    return made;
}

void TYPED_VALUE::destroy()
{
    traits->release(*this);
}

void TYPED_VALUE::assign(const TYPED_VALUE &other)
{
    if (this == &other)
        return;
    // The copy is made before anything is released: the other value may live inside
    // the object this value is about to free.
    TYPED_VALUE copy(other);
    std::swap(traits, copy.traits);
    std::swap(data, copy.data);
}

bool TYPED_VALUE::equals(const TYPED_VALUE &other) const
{
    // The traits are compared by address and before the data, since equal reads both values as its
    // own type. A 32-bit 1 and a 64-bit 1 are therefore unequal although get_type answers the same
    // for both, and so are a string and a symbol.
    return traits == other.traits && traits->equal(*this, other);
}

bool TYPED_VALUE::get_bool() const
{
    return traits->to_bool(*this);
}

int32_t TYPED_VALUE::get_long() const
{
    return traits->to_long(*this);
}

// Keeps the low 16 bits: 70000 comes out as 4464.
int16_t TYPED_VALUE::get_short() const
{
    return static_cast<int16_t>(traits->to_long(*this));
}

// Keeps the low 8 bits: 200 comes out as -56.
int8_t TYPED_VALUE::get_char() const
{
    return static_cast<int8_t>(traits->to_long(*this));
}

uint32_t TYPED_VALUE::get_unsigned_long() const
{
    return traits->to_unsigned_long(*this);
}

uint16_t TYPED_VALUE::get_unsigned_short() const
{
    return static_cast<uint16_t>(traits->to_unsigned_long(*this));
}

uint8_t TYPED_VALUE::get_unsigned_char() const
{
    return static_cast<uint8_t>(traits->to_unsigned_long(*this));
}

int64_t TYPED_VALUE::get_int64() const
{
    return traits->to_int64(*this);
}

double TYPED_VALUE::get_double() const
{
    return traits->to_double(*this);
}

void *TYPED_VALUE::get_pointer() const
{
    return traits->to_pointer(*this);
}

SYMBOL TYPED_VALUE::get_symbol() const
{
    return traits->to_symbol(*this);
}

// The reference may lead into the object this value owns, so use it only until the value is
// changed or destroyed. The same holds for the next four getters.
const FOLDER &TYPED_VALUE::get_folder() const
{
    return traits->to_folder(*this);
}

const TYPED_LIST &TYPED_VALUE::get_typed_list() const
{
    return traits->to_typed_list(*this);
}

const PROPERTY_LIST &TYPED_VALUE::get_property_list() const
{
    return traits->to_property_list(*this);
}

const TYPED_VALUE::RECTANGLE &TYPED_VALUE::get_rectangle() const
{
    return traits->to_rectangle(*this);
}

const TYPED_VALUE::POINT &TYPED_VALUE::get_coordinate() const
{
    return traits->to_coordinate(*this);
}

COLOUR TYPED_VALUE::get_colour() const
{
    return traits->to_colour(*this);
}

RAW_STRING TYPED_VALUE::get_string() const
{
    return traits->to_string(*this);
}

uint8_t TYPED_VALUE::get_type() const
{
    return traits->get_type();
}

// Compares the converted text: an unsigned 5 matches the text 5, while a symbol converts to an
// empty text and does not match its own name.
bool TYPED_VALUE::text_equals(const RAW_STRING &text) const
{
    return get_string().equals(text);
}

void TYPED_VALUE::write_xml(RAW_STRING &out, uint32_t key) const
{
    traits->write_xml(*this, out, key);
}

bool TYPED_VALUE::pack(DATA_STREAM &stream) const
{
    // Refused before the type byte goes out, so that the stream is not left with a type byte that
    // has no data behind it.
    if (traits == traits_of(TRAITS_KIND::pointer))
        return false;
    return stream.write_char(traits->get_stream_type()) && traits->pack(*this, stream);
}

bool TYPED_VALUE::unpack(DATA_STREAM &stream)
{
    // Emptied first, so that the early returns leave the value holding nothing and the traits can
    // write into it without losing an object.
    destroy();
    // The outermost read sees 0 here and the 256th nested one sees 255. The next is refused, and
    // its false answer makes the reads around it fail as well.
    if (read_nesting >= max_read_nesting)
        return false;
    READ_NESTING nesting;
    uint8_t type_byte = 0;
    if (!stream.read_char(type_byte))
        return false;
    const BASE_TYPE_TRAITS *reader = get_stream_traits(type_byte);
    if (!reader)
        return false;
    // A symbol arriving from outside the program is only looked up: entering names sent
    // by a peer into the name table would let the peer grow it without end. A name no
    // symbol has stays a string.
    if (type_byte == type_symbol_stream && !stream.is_local()) {
        // The name is read as a string value, which is already the result if the look-up below
        // finds no symbol.
        if (!traits_of(TRAITS_KIND::string)->unpack(*this, stream))
            return false;
        SYMBOL symbol;
        if (SYMBOL::find_symbol(get_string(), symbol))
            *this = construct_symbol(symbol);
        return true;
    }
    return reader->unpack(*this, stream);
}

void *TYPED_VALUE::operator new(size_t size)
{
    // A derived class may need more than one block holds, so it goes to the global store. operator
    // delete makes the same test, which returns the memory to where it came from.
    if (size != sizeof(TYPED_VALUE))
        return ::operator new(size);
    void *block = get_pool().allocate();
    // A throwing operator new must not answer null, because the constructor would then run on a
    // null address.
    if (!block)
        throw std::bad_alloc();
    return block;
}

void TYPED_VALUE::operator delete(void *block, size_t size)
{
    if (!block)
        return;
    if (size != sizeof(TYPED_VALUE)) {
        ::operator delete(block);
        return;
    }
    get_pool().release(block);
}

const TYPED_VALUE &TYPED_VALUE::get_null_value()
{
    // Never deleted, so references given out by look-ups stay valid while static objects are being
    // destroyed.
    static const TYPED_VALUE *null_value = new TYPED_VALUE();
    return *null_value;
}

void append_xml_id(RAW_STRING &text, uint32_t key)
{
    if (key == null_code)
        return;
    text.append_text(" id=\"");
    text.append_code_xml(key);
    text.append_char('"');
}
