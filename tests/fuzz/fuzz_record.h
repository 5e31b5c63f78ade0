// A record of the fuzz targets' own that streams itself as the game's records do: a date,
// a symbol, a property list and a typed value, read back through the class records by its
// codes. The seeds write it, the stream target reads it.
#pragma once

#include "foundation/class_info.h"
#include "foundation/persistent.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"

class FUZZ_RECORD : public PERSISTENT
{
public:
    static constexpr uint32_t record_code = 0x667A7263u; // 'fzrc'
    static constexpr uint32_t record_category = 0x66696C74u; // 'filt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(record_code, record_category, "FUZZ_RECORD") {}
        PERSISTENT *create() const override { return new FUZZ_RECORD; }
    };

    // Registers the record on the first call.
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool pack(DATA_STREAM &stream) const override
    {
        return date.pack(stream) && name.pack(stream) && properties.pack(stream) && value.pack(stream);
    }
    bool unpack(DATA_STREAM &stream) override
    {
        return date.unpack(stream) && name.unpack(stream) && properties.unpack(stream) && value.unpack(stream);
    }

    QV_DATE date;
    SYMBOL name;
    PROPERTY_LIST properties;
    TYPED_VALUE value;
};
