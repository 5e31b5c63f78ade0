// A unique name that carries a property list. Each symbol is the single node of one
// interned name in the process-wide symbol table, so symbols made from equal texts
// are the same node, and a property set through one handle is seen through every
// other. Class names keep their class record under 'info'; the names of pictures,
// layouts and skins keep their cached resources.
#pragma once

#include <cstdint>

class DATA_STREAM;
class INTERNED_NAME;
class PROPERTY_LIST;
class RAW_STRING;
class TYPED_VALUE;
struct SYMBOL_NODE;

// A handle: copying it copies the pointer to its node.
class SYMBOL
{
public:
    static constexpr int32_t bucket_count = 15393;

    // The empty symbol, the node of the empty name.
    SYMBOL();
    // Interns the text (a program's own name: see INTERNED_NAME) and finds or adds
    // its node.
    explicit SYMBOL(const char *text);
    explicit SYMBOL(const INTERNED_NAME &name);

    bool operator==(const SYMBOL &other) const { return node == other.node; }
    bool operator!=(const SYMBOL &other) const { return node != other.node; }

    const INTERNED_NAME &get_interned_name() const;
    const RAW_STRING &get_name() const;

    bool has_property(uint32_t key) const;
    // The value that holds nothing when the symbol has no such property; asking
    // never creates the symbol's list.
    const TYPED_VALUE &get_property(uint32_t key) const;
    // Stores a copy, replacing an earlier value; the list is made on first use.
    void set_property(uint32_t key, const TYPED_VALUE &value);
    void remove_property(uint32_t key);
    // Null until the first property is set.
    const PROPERTY_LIST *get_properties() const;

    // The name in the string form.
    bool pack(DATA_STREAM &stream) const;
    // Reads a name and points the handle at its node (added when new). From a stream
    // that is not local (a message) the name is only looked up: a name no symbol has
    // answers false, as a failed read does, and keeps the handle as it was.
    bool unpack(DATA_STREAM &stream);
    // Points the handle at the symbol of that name, without adding one; false, with the
    // handle as it was, when there is none.
    static bool find_symbol(const RAW_STRING &text, SYMBOL &symbol);
    // Sets out to <name id="key">escaped name</name>; 'NULL' leaves out the id.
    void write_xml(RAW_STRING &out, uint32_t key) const;

    // Every symbol of the table, bucket by bucket from 0 and each chain from its head.
    static void visit_all(void (*visit)(SYMBOL &symbol, void *context), void *context);

    // The table is built on first use and kept to the end of the run, so a static
    // destructor running after any other can still release it; the holder count
    // records who holds it.
    static void acquire_table();
    static void release_table();
    static int32_t get_table_holder_count();

private:
    SYMBOL_NODE *node;
};
