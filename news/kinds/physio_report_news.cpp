/*
 * Presents a physio's report on a player: the report object words both the headline and the body,
 * while the attachment holds the note on the player. When streaming, the report comes before the
 * base class's note part, in both directions.
 */
#include "news/kinds/physio_report_news.h"

#include "foundation/raw_string.h"

void PHYSIO_REPORT_NEWS_ITEM::setup(PERSON *physio, PERSON *player)
{
    report.setup(physio, player);
    attachment.attach(player, report_note);
}

bool PHYSIO_REPORT_NEWS_ITEM::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    output = RAW_STRING();
    report.get_text(output, part);
    return true;
}

bool PHYSIO_REPORT_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    return report.pack(stream) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool PHYSIO_REPORT_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    return report.unpack(stream) && NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}
