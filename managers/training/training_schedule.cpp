/*
 * Builds, copies, stores and edits a week of activities kept as one flat list, three entries to a
 * day. Day and slot access goes through one index formula, while copying, totals and both stored
 * forms walk the list directly. Reading the stream form replaces the list, but reading the text
 * form fills activities that already exist, so it needs a populated list such as the constructor
 * leaves. Two free functions turn a group reference into a display name and a schedule name into a
 * file name.
 */
#include "managers/training/training_schedule.h"

#include "foundation/file_stream.h"

namespace {

// Days count from 1, so day 1 slot 0 gives 0 and day 7 slot 2 gives 2 + 21 - 3 = 20, the last of
// 21. Callers check only this combined result: slot 3 of day 1 gives 3, the same place as day 2
// slot 0.
int32_t activity_index(int32_t day, int32_t slot)
{
    return slot + 3 * day - 3;
}

// A null activity matches no type, so the counting loop can pass list entries unchecked.
bool is_type(const TRAINING_ACTIVITY *activity, const char *type)
{
    return activity && activity->type.compare(RAW_STRING(type)) == 0;
}

} // namespace

TRAINING_SCHEDULE::TRAINING_SCHEDULE(int32_t kind)
{
    display_name.translate(kind == 0 ? "None" : kind == 2 ? "Goalkeeper" : "General", 0);
    for (int32_t i = 0; i < activity_count; ++i)
        activities.add(new TRAINING_ACTIVITY(0));
}

void TRAINING_SCHEDULE::copy_from(const TRAINING_SCHEDULE &other)
{
    // Copying onto itself would clear the list before the loop reads it.
    if (&other == this)
        return;
    version = other.version;
    id = other.id;
    display_name = other.display_name;
    description = other.description;
    first_byte = other.first_byte;
    changed = other.changed;
    activities.clear(true, false);
    for (int32_t i = 0; i < other.activities.get_count(); ++i) {
        auto *copy = new TRAINING_ACTIVITY(0);
        // An empty source entry still gets a fresh activity, so the copy keeps the same length and
        // positions.
        if (const TRAINING_ACTIVITY *from = other.activities.get(i))
            copy->copy_from(*from);
        activities.add(copy);
    }
}

bool TRAINING_SCHEDULE::pack(DATA_STREAM &stream) const
{
    if (!stream.write_long(2) || !stream.write_long(id) || !display_name.pack(stream) || !description.pack(stream) ||
        !stream.write_long(activities.get_count()))
        return false;
    // Last first, because unpack inserts each one at the front: A, B, C goes out as C, B, A and
    // comes back as A, B, C.
    for (int32_t i = activities.get_count() - 1; i >= 0; --i) {
        const TRAINING_ACTIVITY *activity = activities.get(i);
        if (!activity || !activity->pack(stream))
            return false;
    }
    return true;
}

bool TRAINING_SCHEDULE::unpack(DATA_STREAM &stream)
{
    if (!stream.read_long(version))
        return false;
    if (version >= 2 && !stream.read_long(id))
        return false;
    if (!display_name.unpack(stream) || !description.unpack(stream))
        return false;
    activities.clear(true, false);
    int32_t count = 0;
    if (!stream.read_long(count))
        return false;
    // Each activity takes bytes of its own, so a count beyond the data ends at the first
    // failed read.
    for (int32_t i = 0; i < count; ++i) {
        auto *activity = new TRAINING_ACTIVITY(0);
        if (!activity->unpack(stream)) {
            // Not yet in the list, so it must be deleted here. Activities read earlier stay,
            // leaving a failed schedule partly filled.
            delete activity;
            return false;
        }
        activities.insert(activity, 0);
    }
    return true;
}

bool TRAINING_SCHEDULE::read_text(FILE_STREAM &stream)
{
    using training_text::read_value;
    RAW_STRING value;
    read_value(stream, RAW_STRING("version"), value);
    version = value.to_number_or_code();
    // Old files have no id line; such a schedule keeps its id until its list gives one.
    if (version > 1) {
        read_value(stream, RAW_STRING("id"), value);
        id = value.to_number_or_code();
    }
    if (!read_value(stream, RAW_STRING("display_name"), display_name) ||
        !read_value(stream, RAW_STRING("description"), description) ||
        !read_value(stream, RAW_STRING("count"), value))
        return false;
    const int32_t count = value.to_number_or_code();
    // Blocks are read into existing activities and none are created. A smaller count leaves the
    // remaining entries as they were, and zero or less reads none.
    if (count > activities.get_count())
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TRAINING_ACTIVITY *activity = activities.get(i);
        if (!activity || !activity->read_text(stream))
            return false;
    }
    return true;
}

bool TRAINING_SCHEDULE::write_text(FILE_STREAM &stream) const
{
    stream.print_format("version=%ld\r\n", 2L);
    stream.print_format("id=%ld\r\n", long(id));
    training_text::write_value(stream, "display_name", display_name);
    training_text::write_value(stream, "description", description);
    stream.print_format("count=%ld\r\n", long(activities.get_count()));
    bool written = true;
    for (int32_t i = 0; i < activities.get_count(); ++i) {
        const TRAINING_ACTIVITY *activity = activities.get(i);
        // The write stands before written so that later activities are still written after one
        // fails; the other order would skip them.
        written = activity && activity->write_text(stream) && written;
    }
    return written;
}

TRAINING_ACTIVITY *TRAINING_SCHEDULE::get_activity(int32_t day, int32_t slot) const
{
    const int32_t index = activity_index(day, slot);
    return index >= 0 && index < activities.get_count() ? activities.get(index) : nullptr;
}

void TRAINING_SCHEDULE::set_activity(int32_t day, int32_t slot, TRAINING_ACTIVITY *activity)
{
    const int32_t index = activity_index(day, slot);
    if (index < 0 || index >= activities.get_count()) {
        delete activity;
        return;
    }
    activities.set(activity, index, true);
    changed = 1;
}

double TRAINING_SCHEDULE::get_category_total(int32_t category) const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < activities.get_count(); ++i) {
        if (const TRAINING_ACTIVITY *activity = activities.get(i))
            sum += activity->get_category_value(category);
    }
    // With three slots to a day, the sum of slot values is divided by 3: a sum of 7 gives 2.33.
    // Dividing by 3.0 keeps the fraction that integer division would drop.
    return sum / 3.0;
}

void TRAINING_SCHEDULE::count_group_emphasis(int32_t &team, int32_t &outfield, int32_t &goalkeeper) const
{
    team = outfield = goalkeeper = 0;
    for (int32_t i = 0; i < activities.get_count(); ++i) {
        const TRAINING_ACTIVITY *activity = activities.get(i);
        team += is_type(activity, "team");
        outfield += is_type(activity, "outfield");
        goalkeeper += is_type(activity, "goalkeeper");
    }
}

bool training_group_name(int32_t reference, RAW_STRING &name)
{
    const char *text = nullptr;
    switch (reference) {
    case TRAINING_SCHEDULE::none_schedule: text = "None"; break;
    case TRAINING_SCHEDULE::general_schedule: text = "General"; break;
    case TRAINING_SCHEDULE::first_team_group: text = "First team"; break;
    case TRAINING_SCHEDULE::reserve_team_group: text = "Reserve team"; break;
    case TRAINING_SCHEDULE::goalkeepers_group: text = "Goalkeepers"; break;
    default: return false;
    }
    name.translate(text, 0);
    return true;
}

bool schedule_file_name(const RAW_STRING &name, RAW_STRING &file_name)
{
    constexpr int32_t longest = 26;
    file_name.clear();
    const int32_t length = name.get_length();
    for (int32_t i = 0; i < length; ++i) {
        // Held unsigned so that bytes from 128 up are not taken for control characters below 32;
        // they pass through unchanged.
        const uint8_t c = name.get_char(i);
        const bool refused = c < 32 || c == 127 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                             c == '"' || c == '<' || c == '>' || c == '|';
        if (c == '.' && i + 1 < length && name.get_char(i + 1) == '.') {
            // A run of dots becomes one "_", so no ".." is left to climb with.
            while (i + 1 < length && name.get_char(i + 1) == '.')
                ++i;
            file_name.append_char('_');
            continue;
        }
        file_name.append_char(refused ? '_' : char(c));
    }
    while (!file_name.is_empty() && (file_name.get_char(0) == '.' || file_name.get_char(0) == ' '))
        file_name.remove_char(0);
    if (file_name.get_length() > longest)
        file_name.truncate(longest);
    // Must follow the cut to 26, which can expose a new dot or blank at the end: 25 letters, a
    // blank and more letters are cut to end in that blank.
    while (!file_name.is_empty()) {
        const uint8_t last = file_name.get_char(file_name.get_length() - 1);
        if (last != '.' && last != ' ')
            break;
        file_name.truncate(file_name.get_length() - 1);
    }
    return !file_name.is_empty();
}
