/*
 * Stores one shortlist slot as a plain run of fields, which the club's shortlist repeats for each
 * slot. Nothing marks where a field or slot begins, so save and load must agree on order and
 * width, or everything after the mismatch is misread.
 */
#include "managers/shortlists/shortlist_entry.h"

#include "foundation/data_stream.h"

bool SHORTLIST_ENTRY::save(DATA_STREAM &stream) const
{
    return stream.write_char(job) && stream.write_unsigned_short(position_flags) &&
           stream.write_long(wage_level) && stream.write_long(cover) && stream.write_long(max_fee) &&
           stream.write_short(countdown) && stream.write_long(target) && stream.write_long(lost_target) &&
           stream.write_long(holder) && stream.write_long(offer_id) && stream.write_char(loan_state) &&
           stream.write_char(search_mode) && stream.write_char(squad_status) && stream.write_char(bid_percent);
}

bool SHORTLIST_ENTRY::load(DATA_STREAM &stream)
{
    // The chain stops at the first failed read, so the slot may be left part new, part old.
    return stream.read_char(job) && stream.read_short(position_flags) && stream.read_long(wage_level) &&
           stream.read_long(cover) && stream.read_long(max_fee) && stream.read_short(countdown) &&
           stream.read_long(target) && stream.read_long(lost_target) && stream.read_long(holder) &&
           stream.read_long(offer_id) && stream.read_char(loan_state) && stream.read_char(search_mode) &&
           stream.read_char(squad_status) && stream.read_char(bid_percent);
}
