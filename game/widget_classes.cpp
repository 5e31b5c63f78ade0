#include "game/widget_classes.h"

#include "foundation/class_info.h"

namespace {

// A record listed already keeps its place; one the list lacks (a list emptied at a game's
// end, a record made before) is listed again at the end.
void list_again(const PERSISTANT_CLASS_INFO &record)
{
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
}

} // namespace

void register_widget_classes()
{
    // Each game widget class is entered by the file that defines it. The action button is
    // the toolkit's: its record is built when code first creates one.
    for (CLASS_INFO_ENTRY::ACCESSOR record : CLASS_INFO_ENTRY::accessors(class_entry_kinds::widgets))
        list_again(record());
}

void register_filter_classes()
{
    // Every kind shares the code and category, and a stored filter is made by the first
    // record that has them: the news filter's ranks first.
    for (CLASS_INFO_ENTRY::ACCESSOR record : CLASS_INFO_ENTRY::accessors(class_entry_kinds::filters))
        record();
}
