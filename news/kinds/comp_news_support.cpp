/*
 * Gives the competition news kinds their common stream, status and text steps. References go
 * through the database, so both readers and the competition writer fail when there is none, and
 * the readers clear their result before trying. The status functions set status and response
 * window together and then mark the item changed. The text functions turn a row number into a
 * translated string.
 */
#include "news/kinds/comp_news_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_texts.h"
#include "news/news_item.h"

namespace comp_news {

namespace {

constexpr uint8_t closed_window = 2;

} // namespace

bool write_stage_name(DATA_STREAM &stream, const STAGE_NAME *name)
{
    return DATABASE::write_record_reference_16(name, stream);
}

bool read_stage_name(DATA_STREAM &stream, STAGE_NAME *&name)
{
    DATABASE *database = get_database();
    name = nullptr;
    return database && database->read_stage_name_reference(name, stream);
}

bool write_actual_comp(DATA_STREAM &stream, const ACTUAL_COMP *comp)
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream);
}

bool read_actual_comp(DATA_STREAM &stream, ACTUAL_COMP *&comp)
{
    DATABASE *database = get_database();
    comp = nullptr;
    COMP *record = nullptr;
    if (!database || !database->read_comp_reference(record, stream))
        return false;
    // A record that is no ACTUAL_COMP gives null, yet the read succeeds: the reference has been
    // consumed and the next field can follow.
    comp = dynamic_cast<ACTUAL_COMP *>(record);
    return true;
}

void ask_response(NEWS_ITEM &item, uint8_t window)
{
    item.set_status(NEWS_ITEM::needs_response);
    item.set_response_window(window);
    item.mark_changed();
}

void close_item(NEWS_ITEM &item)
{
    item.set_status(NEWS_ITEM::no_response);
    item.set_response_window(closed_window);
    item.mark_changed();
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = comp_texts::get_text(row);
    // A row without text becomes an empty key, so translate gets no null pointer.
    output.translate(key ? key : "", 0);
}

void append_row(RAW_STRING &output, int32_t row)
{
    RAW_STRING text;
    translate_row(text, row);
    output.append(text);
}

} // namespace comp_news
