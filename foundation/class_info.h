// Class records: how an object is made from its four-character class code and
// category ('widg' widget, 'atch' layout attachment, 'filt' filter).
//
// Every persistent class X has a nested X::CLASS_INFO deriving from
// PERSISTANT_CLASS_INFO whose create() makes a default X, and one static record
// built on first use by its accessor (the function behind get_class_info). The records
// are registered at start-up by calling those accessors, never from a static initialiser:
// a record names itself in the symbol table, and the order in which the files make their
// static objects is not fixed.
// The toolkit lists its classes in one fixed list; the game's own classes are entered by
// the files that define them (CLASS_INFO_ENTRY), and start-up calls the entered accessors.
// The programs link every object of a folder, so no entry is dropped by the linker.
#pragma once

#include "foundation/array.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"

#include <cstdint>
#include <vector>

class DATA_STREAM;
class PERSISTENT;

class PERSISTANT_CLASS_INFO
{
public:
    // Registers the record: keeps the codes and their texts, points the class name's
    // symbol at the record through its 'info' property, and appends the record to the
    // class list. Registering a code and category twice leaves two entries; look-ups
    // find the earlier one.
    PERSISTANT_CLASS_INFO(uint32_t class_code, uint32_t category, const char *class_name);
    PERSISTANT_CLASS_INFO(const PERSISTANT_CLASS_INFO &) = delete;
    PERSISTANT_CLASS_INFO &operator=(const PERSISTANT_CLASS_INFO &) = delete;
    // Records live to the end of the run.
    virtual ~PERSISTANT_CLASS_INFO() = default;

    // A new object of the class, or null.
    virtual PERSISTENT *create() const = 0;

    uint32_t get_class_code() const { return class_code; }
    uint32_t get_category() const { return category; }
    const RAW_STRING &get_class_code_text() const { return class_code_text; }
    const RAW_STRING &get_category_text() const { return category_text; }
    const SYMBOL &get_name_symbol() const { return name_symbol; }

private:
    uint32_t class_code;
    uint32_t category;
    RAW_STRING class_code_text;
    RAW_STRING category_text;
    SYMBOL name_symbol;
};

// Every registered record, in registration order; nothing is ever removed.
class CLASS_INFO_LIST : public STEP_ARRAY<PERSISTANT_CLASS_INFO *, int16_t, 1>
{
public:
    // Null until the first registration.
    static CLASS_INFO_LIST *get_list();
    // Appends a record, making the list on the first registration.
    static void register_class(PERSISTANT_CLASS_INFO *record);
    // The first record with both codes, or null.
    static const PERSISTANT_CLASS_INFO *find(uint32_t class_code, uint32_t category);
    // Deletes the list but not the records (the kernel does this as it goes); a
    // registration after that starts a new list.
    static void delete_list();
};

// A new object through the first record with both codes; null when none matches.
PERSISTENT *create_persistent(uint32_t class_code, uint32_t category);
// Reads the two codes and, when a record has both, creates the object and lets it
// read itself. Null when a code cannot be read, no record matches (the object's data
// then stays in the stream), or the object cannot read itself.
PERSISTENT *read_persistent(DATA_STREAM &stream);
// The class code, the category, then the object's own data.
bool write_persistent(const PERSISTENT &object, DATA_STREAM &stream);

// The kinds of entered class records.
namespace class_entry_kinds {
// The game's widget and attachment classes, which layouts name: listed again at every
// start, since the kernel empties the class list at the end of a game.
constexpr uint32_t widgets = 0x77646774u; // 'wdgt'
// The stored filters' kinds, which share one code and category: the first record built
// makes every stored filter, so their ranks fix the order.
constexpr uint32_t filters = 0x66696C74u; // 'filt'
} // namespace class_entry_kinds

// A static object of the file that defines a class: it enters the class's record accessor
// under a kind, for start-up to call. Only the accessor is kept while static objects are
// made; the record is built when start-up calls it.
class CLASS_INFO_ENTRY
{
public:
    using ACCESSOR = const PERSISTANT_CLASS_INFO &(*)();

    CLASS_INFO_ENTRY(uint32_t kind, ACCESSOR accessor, int32_t rank = 0);

    // The accessors entered under a kind, lowest rank first; entries of one rank keep the
    // order in which they were entered (the program's link order).
    static std::vector<ACCESSOR> accessors(uint32_t kind);
};
