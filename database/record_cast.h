// A record taken from a table as the class a reference names.
#pragma once

#include "database/database_record.h"

#include <typeinfo>

// Nearly every record of a table is of one class, USUAL (the class named, or the one
// class a table of a base holds): the exact type answers those without the cast's search
// of the hierarchy, which was the dearest part of resolving a loaded game's references.
// Any other record goes through the cast, so the answer is always the cast's.
template <class T, class USUAL = T>
T *record_as(DATABASE_RECORD *record)
{
    if (record && typeid(*record) == typeid(USUAL))
        return static_cast<USUAL *>(record);
    return dynamic_cast<T *>(record);
}
