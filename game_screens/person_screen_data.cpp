/*
 * Unpacks a person's details from a message into PERSON_SCREEN_DATA, resolving teams, nations,
 * persons and injuries through the database. The stream has no field names, so the order of the
 * reads is the format: read_common takes the head, then read_rest the part for players, the shared
 * part and a tail chosen by the page number. Both return false at the first failed read and leave
 * what was already stored, so after a false the object is only partly filled. keep_other_pages
 * then fills a new object with the earlier object's values for the pages the reply did not carry.
 */
#include "game_screens/person_screen_data.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "foundation/message.h"

#include <algorithm>
#include <memory>

namespace {

// The least a list entry takes in the stream: a count larger than the bytes left over
// these is cut short, and is refused before anything is made for it.
constexpr int32_t smallest_linked_entry = 2;
constexpr int32_t smallest_injury_entry = 8;
constexpr int32_t smallest_stats_entry = 2;
constexpr int32_t smallest_history_entry = 4;

// Refuses a negative count as well as one too large for the message. With 20 bytes left and a
// smallest entry of 8, a count of 2 passes (16) and 3 is refused (24). The product is taken in 64
// bits because a 32-bit count such as 1,073,741,824 times 2 would overflow an int32_t.
bool fits(const MESSAGE &message, int32_t count, int32_t smallest)
{
    return count >= 0 && int64_t(count) * smallest <= message_bytes_left(message);
}

bool read_signed_bytes(MESSAGE &message, int8_t *values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!message.read_char(values[i]))
            return false;
    return true;
}

bool read_unsigned_bytes(MESSAGE &message, uint8_t *values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!message.read_char(values[i]))
            return false;
    return true;
}

// The message call used here reads signed values, so the cast carries the same 64 bits over: a raw
// -1 becomes a value with all bits set, which is what the flag fields need.
bool read_u64(MESSAGE &message, uint64_t &value)
{
    int64_t raw = 0;
    if (!message.read_int64(raw))
        return false;
    value = uint64_t(raw);
    return true;
}

} // namespace

int32_t message_bytes_left(const MESSAGE &message)
{
    // A read position beyond the length gives 0 rather than a negative number, so fits then
    // accepts only a count of zero.
    return std::max<int32_t>(0, message.get_length() - message.tell());
}

bool PERSON_SCREEN_DATA::read_common(MESSAGE &message, DATABASE &database)
{
    linked.clear();
    int16_t count = 0;
    // The || chain evaluates left to right, which fixes the stream order, and fits comes last
    // because it needs the count just read.
    if (!happiness.read(message) || !database.read_team_reference(national_team, message) ||
        !database.read_team_reference(contract_team, message) || !message.read_char(job) ||
        !birth_date.unpack(message) || !message.read_char(age) ||
        !database.read_nation_reference(nationality, message) || !message.read_char(caps) ||
        !message.read_char(goals) || !message.read_char(has_history) || !message.read_short(count) ||
        !fits(message, count, smallest_linked_entry))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PS_LINKED_PERSON entry;
        if (!database.read_person_reference(entry.person, message) || !message.read_char(entry.team_kind))
            return false;
        // An entry whose person resolves to null is left out, but only after both its fields were
        // read, so the next entry still starts at the right byte.
        if (entry.person)
            linked.push_back(entry);
    }
    // Entries that compare equal keep the order in which they arrived.
    std::stable_sort(linked.begin(), linked.end(), ps_linked_person_before);
    return message.read_char(is_non_player);
}

// Replaces the list of injuries, the condition and the fitness status together. It must be able to
// run twice on one message, so it clears the list first.
bool PERSON_SCREEN_DATA::read_injury_block(MESSAGE &message, DATABASE &database)
{
    injuries.clear();
    uint8_t count = 0;
    if (!message.read_char(count) || !fits(message, count, smallest_injury_entry))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PS_INJURY injury;
        INJURY *kind = nullptr;
        if (!database.read_injury_reference(kind, message) || !injury.date.unpack(message) ||
            !injury.fixture.unpack(message) || !message.read_short(injury.days_left) || !message.read_char(injury.cause))
            return false;
        injury.injury = kind;
        injuries.push_back(injury);
    }
    return message.read_short(condition) && message.read_short(fitness_status);
}

bool PERSON_SCREEN_DATA::read_rest(MESSAGE &message, DATABASE &database, bool is_player, uint32_t page)
{
    // Stays 255 for anyone who is not a player, since the number is in the stream only for
    // players.
    squad_number = 255;
    if (is_player) {
        uint16_t flags = 0;
        if (!message.read_short(flags))
            return false;
        positions.set_flags(flags);
        for (PLAYER_STATS &category : stats) {
            uint8_t present = 0;
            if (!message.read_char(present))
                return false;
            // Reset before the presence byte is tested, so a category marked absent ends up empty
            // instead of keeping old figures.
            category = PLAYER_STATS();
            if (present && !category.unpack(message))
                return false;
        }
        if (!message.read_char(squad_number))
            return false;
    }
    if (!contract.read(message, database) || !read_injury_block(message, database))
        return false;
    bans.clear(true, true);
    uint8_t ban_count = 0;
    if (!message.read_char(ban_count) || !fits(message, ban_count, 1))
        return false;
    for (int32_t i = 0; i < ban_count; ++i) {
        // The unique_ptr frees the ban if unpacking fails or the list is full; release gives it up
        // only when it is added.
        auto ban = std::make_unique<PLAYER_BAN>();
        if (!ban->unpack(message))
            return false;
        // The list counts in a signed byte; the bans past it are read and dropped.
        if (bans.get_count() < 127)
            bans.add(ban.release());
    }
    if (!message.read_char(restriction) || !transfer.read(message, database))
        return false;

    switch (page) {
    case 0:
    case 1:
        // Pages 0 and 1 share one layout. It ends with a second injury block, which overwrites the
        // one read above and has to be consumed either way.
        return read_signed_bytes(message, attributes, attribute_count) && message.read_char(left_foot) &&
               message.read_char(right_foot) && read_unsigned_bytes(message, form, form_count) &&
               message.read_char(morale) && read_signed_bytes(message, staff_attributes, staff_attribute_count) &&
               read_signed_bytes(message, staff_styles, staff_style_count) && read_injury_block(message, database);
    case 2:
        if (!read_u64(message, unhappiness_reasons) || !message.read_short(relationship_flags) ||
            !read_u64(message, concern_flags) || !message.read_char(contract_morale) ||
            !message.read_char(happiness_detail) || !read_u64(message, description_flags) ||
            !message.read_char(has_staff_records))
            return false;
        // Without records in the message this leaves a default object, and with them unpack starts
        // from a blank one.
        staff_records = STAFF_RECORDS();
        return !has_staff_records || staff_records.unpack(message);
    case 3:
        return message.read_char(view_option);
    case 4: {
        stats_history.clear();
        injury_history.clear();
        career_history.clear();
        int32_t seasons = 0;
        // The season count is 32 bits wide, while the two counts after it are 16, so the reads
        // must keep their different widths.
        if (!message.read_long(seasons) || !fits(message, seasons, smallest_stats_entry))
            return false;
        for (int32_t i = 0; i < seasons; ++i) {
            auto entry = std::make_unique<PS_STATS_HISTORY>();
            if (!message.read_char(entry->two_year_season) || !entry->history.unpack(message))
                return false;
            stats_history.push_back(std::move(entry));
        }
        int16_t healed = 0;
        if (!message.read_short(healed) || !fits(message, healed, smallest_history_entry))
            return false;
        for (int32_t i = 0; i < healed; ++i) {
            auto entry = std::make_unique<INJURY_HISTORY>();
            if (!entry->unpack(message))
                return false;
            // Reached only after a successful unpack, so the list never holds a half-read entry.
            injury_history.push_back(std::move(entry));
        }
        int16_t lines = 0;
        if (!message.read_short(lines) || !fits(message, lines, smallest_history_entry))
            return false;
        for (int32_t i = 0; i < lines; ++i) {
            auto entry = std::make_unique<PERSON_HISTORY>();
            if (!entry->unpack(message))
                return false;
            career_history.push_back(std::move(entry));
        }
        return true;
    }
    default:
        return true;
    }
}

// The page must be the one given to read_rest: a different number would overwrite freshly read
// fields with old ones. For page 2, the attributes, view option and histories come from the
// earlier object, while the page 2 fields stay as read.
void PERSON_SCREEN_DATA::keep_other_pages(PERSON_SCREEN_DATA &earlier, uint32_t page)
{
    // Pages 0 and 1 both carry this block, so it is taken over only for higher page numbers.
    if (page > 1) {
        std::copy(std::begin(earlier.attributes), std::end(earlier.attributes), attributes);
        left_foot = earlier.left_foot;
        right_foot = earlier.right_foot;
        std::copy(std::begin(earlier.form), std::end(earlier.form), form);
        morale = earlier.morale;
        std::copy(std::begin(earlier.staff_attributes), std::end(earlier.staff_attributes), staff_attributes);
        std::copy(std::begin(earlier.staff_styles), std::end(earlier.staff_styles), staff_styles);
    }
    if (page != 2) {
        unhappiness_reasons = earlier.unhappiness_reasons;
        relationship_flags = earlier.relationship_flags;
        concern_flags = earlier.concern_flags;
        contract_morale = earlier.contract_morale;
        happiness_detail = earlier.happiness_detail;
        description_flags = earlier.description_flags;
        has_staff_records = earlier.has_staff_records;
        staff_records = earlier.staff_records;
    }
    if (page != 3)
        view_option = earlier.view_option;
    if (page != 4) {
        // The histories are moved, not copied, as their entries are held by unique_ptr. The
        // earlier object gives them up and should not be shown afterwards.
        stats_history = std::move(earlier.stats_history);
        injury_history = std::move(earlier.injury_history);
        career_history = std::move(earlier.career_history);
    }
}
