/*
 * Supplies what the kinds of news item share: the streaming of the common fields, the "Respond"
 * button, the text tests and the answer deadline. Writing and reading go through the same fields
 * in the same order and end with the kind's virtual data methods, so a kind adds only its own
 * part. The status decides whether the button is shown, and the response window how long the
 * answer may take.
 */
#include "news/news_item.h"
#include "news/news_buttons.h"

#include "database/clubs/team.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <new>

namespace {

// Sized to the label both ways.

} // namespace

uint16_t news_stream_version = current_news_stream_version;

NEWS_ITEM::NEWS_ITEM() = default;

NEWS_ITEM::~NEWS_ITEM() = default;

bool NEWS_ITEM::write(DATA_STREAM &stream) const
{
    return write_with_flags(stream, flags);
}

bool NEWS_ITEM::write_saved(DATA_STREAM &stream) const
{
    // The bit goes only into the written copy, so saving leaves the item's own flags alone: flags
    // 0x01 are stored as 0x09 and stay 0x01 in memory.
    return write_with_flags(stream, static_cast<uint16_t>(flags | changed_flag));
}

bool NEWS_ITEM::write_with_flags(DATA_STREAM &stream, uint16_t written_flags) const
{
    // The order is the stream's format and must stay in step with read. The && chain stops at the
    // first failed write, so the kind's data never follows a broken header.
    return stream.write_char(reserved) && date.pack(stream) && stream.write_long(serial_id) &&
           stream.write_unsigned_short(written_flags) && stream.write_char(status_code) &&
           stream.write_char(response_window) && write_kind_data(stream);
}

bool NEWS_ITEM::read(DATA_STREAM &stream)
{
    return stream.read_char(reserved) && date.unpack(stream) && stream.read_long(serial_id) &&
           stream.read_short(flags) && stream.read_char(status_code) && stream.read_char(response_window) &&
           read_kind_data(stream);
}

void NEWS_ITEM::add_action_buttons(CONTAINER &container)
{
    if (!news_buttons::is_waiting(status_code))
        return;
    RAW_STRING label;
    button_text(label);
    news_buttons::add_button(container, label, ACTION_EVENT(respond_action));
}

void NEWS_ITEM::button_text(RAW_STRING &output) const
{
    output.translate("Respond", 0);
}

bool NEWS_ITEM::handle_action(CONTAINER &container, const EVENT &event)
{
    if (event.get_type() != ACTION_EVENT::action_type)
        return false;
    // The action is looked at only after the event type has matched, since other events need not
    // carry an action value.
    if (event.get_value(ACTION_EVENT::action_key).get_unsigned_long() != respond_action)
        return false;
    // Without a screen the button does nothing visible, but the news screen still
    // refreshes the item.
    if (SCREEN *screen = screen_to_open())
        container.goto_screen(screen);
    return true;
}

bool NEWS_ITEM::names_team(const TEAM_BASE *team, std::initializer_list<const TEAM_BASE *> teams,
                           std::initializer_list<const TEAM_CONTAINER *> owners)
{
    // With a null team gone, a null entry in the teams list can never match below.
    if (!team)
        return false;
    for (const TEAM_BASE *named : teams)
        if (named == team)
            return true;
    const TEAM_CONTAINER *owner = team->get_owner();
    // A team without an owner yields null here, so null entries are skipped; otherwise it would
    // match a club the item left empty.
    for (const TEAM_CONTAINER *named : owners)
        if (named && named == owner)
            return true;
    return false;
}

bool NEWS_ITEM::part_matches(int32_t part, const RAW_STRING &pattern, const PERSON *viewer,
                             int32_t mode) const
{
    // A kind without a text for the part is matched as an empty text.
    RAW_STRING text;
    build_text(viewer, text, part);
    // Links are stripped first, so that a pattern is compared with the words the manager reads and
    // not with their markup.
    text.strip_link_markup();
    return text.matches(pattern, mode);
}

bool NEWS_ITEM::headline_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const
{
    return part_matches(0, pattern, viewer, mode);
}

bool NEWS_ITEM::body_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const
{
    return part_matches(1, pattern, viewer, mode);
}

bool NEWS_ITEM::text_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const
{
    // The body is built only when the headline fails the test.
    return headline_matches(pattern, viewer, mode) || body_matches(pattern, viewer, mode);
}

NEWS_EDIT_SESSION *NEWS_ITEM::create_edit_session(HUMAN_NON_PLAYER *human, uint8_t response) const
{
    auto *session = new (std::nothrow) NEWS_EDIT_SESSION(serial_id, type_id(), response);
    if (session)
        session->owner = human;
    return session;
}

QV_DATE NEWS_ITEM::response_deadline() const
{
    switch (response_window) {
    case 0: {
        // Two quarter-hour slots; past 23:45 the half hour runs into the next morning.
        QV_DATE deadline = date;
        deadline.add_minutes(30);
        return deadline;
    }
    case 1:
        return date.add_days(1);
    case 2:
        return date.add_days(2);
    default:
        return date;
    }
}

NEWS_ITEM_LOOP_ARRAY::~NEWS_ITEM_LOOP_ARRAY()
{
    // Cleared here and not left to the base, because a virtual call made from the base destructor
    // would no longer reach this class's delete_item.
    clear(true, true);
}

void NEWS_ITEM_LOOP_ARRAY::delete_item(NEWS_ITEM **slot)
{
    delete_owned_item(slot);
}
