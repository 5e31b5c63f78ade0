// A stored reference as a file holds it: the 32-bit index of its record's table, -1 for
// none. An index not yet resolved is written back as it was read.
#pragma once

#include "database/stored_reference.h"
#include "foundation/data_stream.h"

template <class T> int32_t index_to_write(const STORED_REFERENCE<T> &field)
{
    if (!field.is_resolved())
        return field.get_stored_index();
    const T *record = field.get();
    return record && record->get_index() >= 0 ? record->get_index() : -1;
}

template <class T> bool read_reference(STORED_REFERENCE<T> &field, DATA_STREAM &stream)
{
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    field.set_stored_index(index);
    return true;
}

template <class T> bool write_reference(const STORED_REFERENCE<T> &field, DATA_STREAM &stream)
{
    return stream.write_long(index_to_write(field));
}
