#include "foundation/symbol.h"

#include "foundation/data_stream.h"
#include "foundation/interned_name.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

struct SYMBOL_NODE
{
    INTERNED_NAME name;
    PROPERTY_LIST *properties;
    SYMBOL_NODE *next;
};

namespace {

struct SYMBOL_TABLE
{
    SYMBOL_NODE *buckets[SYMBOL::bucket_count] = {};
    SYMBOL_NODE *empty_symbol = nullptr;
    int32_t holder_count = 0;
};

// Nodes are compared by the identity of their interned names; the bucket is the one
// the name has in the name table.
SYMBOL_NODE *&bucket_of(SYMBOL_TABLE &table, const INTERNED_NAME &name)
{
    return table.buckets[name.get_name().hash() % SYMBOL::bucket_count];
}

SYMBOL_NODE *find_node(SYMBOL_TABLE &table, const INTERNED_NAME &name)
{
    for (SYMBOL_NODE *node = bucket_of(table, name); node; node = node->next)
        if (node->name == name)
            return node;
    return nullptr;
}

SYMBOL_NODE *find_or_add_node(SYMBOL_TABLE &table, const INTERNED_NAME &name)
{
    if (SYMBOL_NODE *node = find_node(table, name))
        return node;
    SYMBOL_NODE *&head = bucket_of(table, name);
    head = new SYMBOL_NODE{name, nullptr, head};
    return head;
}

// Built on first use and never destroyed: symbols are made and released from static
// initialisers and destructors of every file, in no order this file controls, and a
// node with its properties lives as long as the run.
SYMBOL_TABLE &get_table()
{
    static SYMBOL_TABLE *table = [] {
        SYMBOL_TABLE *made = new SYMBOL_TABLE;
        made->empty_symbol = find_or_add_node(*made, INTERNED_NAME());
        return made;
    }();
    return *table;
}

} // namespace

SYMBOL::SYMBOL() : node(get_table().empty_symbol) {}

SYMBOL::SYMBOL(const char *text) : node(find_or_add_node(get_table(), INTERNED_NAME(text))) {}

SYMBOL::SYMBOL(const INTERNED_NAME &name) : node(find_or_add_node(get_table(), name)) {}

const INTERNED_NAME &SYMBOL::get_interned_name() const
{
    return node->name;
}

const RAW_STRING &SYMBOL::get_name() const
{
    return node->name.get_name();
}

bool SYMBOL::has_property(uint32_t key) const
{
    return node->properties && node->properties->has_property(key);
}

const TYPED_VALUE &SYMBOL::get_property(uint32_t key) const
{
    if (!node->properties)
        return TYPED_VALUE::get_null_value();
    return node->properties->get_value(key);
}

void SYMBOL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (!node->properties)
        node->properties = new PROPERTY_LIST;
    node->properties->set_value(key, value);
}

void SYMBOL::remove_property(uint32_t key)
{
    if (node->properties)
        node->properties->remove_property(key);
}

const PROPERTY_LIST *SYMBOL::get_properties() const
{
    return node->properties;
}

bool SYMBOL::pack(DATA_STREAM &stream) const
{
    return get_name().pack(stream);
}

bool SYMBOL::unpack(DATA_STREAM &stream)
{
    RAW_STRING text;
    if (!text.unpack(stream))
        return false;
    // Names sent by a peer are only looked up: the table is never freed, so adding them
    // would let a peer grow it without end.
    if (!stream.is_local())
        return find_symbol(text, *this);
    node = find_or_add_node(get_table(), INTERNED_NAME(text));
    return true;
}

bool SYMBOL::find_symbol(const RAW_STRING &text, SYMBOL &symbol)
{
    INTERNED_NAME name;
    if (!INTERNED_NAME::find_name(text, name))
        return false;
    SYMBOL_NODE *found = find_node(get_table(), name);
    if (!found)
        return false;
    symbol.node = found;
    return true;
}

void SYMBOL::write_xml(RAW_STRING &out, uint32_t key) const
{
    RAW_STRING xml("<name");
    append_xml_id(xml, key);
    xml.append_char('>');
    xml.append(get_name().xml_escape());
    xml.append_text("</name>");
    out.assign(xml);
}

void SYMBOL::visit_all(void (*visit)(SYMBOL &symbol, void *context), void *context)
{
    SYMBOL_TABLE &table = get_table();
    for (int32_t b = 0; b < bucket_count; ++b) {
        for (SYMBOL_NODE *n = table.buckets[b]; n; n = n->next) {
            SYMBOL symbol;
            symbol.node = n;
            visit(symbol, context);
        }
    }
}

void SYMBOL::acquire_table()
{
    ++get_table().holder_count;
}

void SYMBOL::release_table()
{
    // The table itself stays: a late release must not take nodes from holders that
    // are still running their own destructors.
    SYMBOL_TABLE &table = get_table();
    if (table.holder_count > 0)
        --table.holder_count;
}

int32_t SYMBOL::get_table_holder_count()
{
    return get_table().holder_count;
}
