/*
 * Shows one fixture's details as layout sections that appear only when the fixture has something
 * for them. An event carries a pointer to the fixture record; the panel fills from it at once and,
 * if the details are absent, sends a request whose reply is unpacked into that same record before
 * a second fill. The fill, the request and the reply check all work on the one shared fixture
 * pointer, which is null when nothing is selected. The child widgets are looked up through three
 * parallel arrays, indexed like the section table in the header.
 */
#include "game_panels/info_panels/fixture_info_panel.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/client_records/client_fixture.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

#include <utility>

namespace {

namespace flags_of = client_fixture_flags;

constexpr uint32_t fixture_key = 0x66697874u; // 'fixt'

// The order must match the rows of FIXTURE_INFO_PANEL::sections, because fill() uses one index for
// both. For example weather_section is 5, and row 5 of the table is 'weap'. A new section needs an
// entry at the same place in each.
enum SECTION_INDEX
{
    name_section,
    venue_section,
    scouting_section,
    aggregate_section,
    rules_section,
    weather_section,
    home_news_section,
    away_news_section,
    odds_section,
    line_up_section,
    sent_off_section,
    scorers_section,
    attendance_section,
    no_fixture_section
};

// 0 picks the section's own id, 1 its heading child and anything else its text child. The result
// is 0 for a child the section lacks, and fill() tests for that before it looks the child up.
uint32_t child_id(const FIXTURE_INFO_PANEL::SECTION &section, int which)
{
    return which == 0 ? section.id : which == 1 ? section.heading : section.text;
}

// The index pack expands to one cached child per table row, so the array's length follows the
// table and needs no count of its own.
template <size_t... I>
std::array<CACHED_CHILD<WIDGET>, sizeof...(I)> children_of(int which, std::index_sequence<I...>)
{
    return {CACHED_CHILD<WIDGET>(child_id(FIXTURE_INFO_PANEL::sections[I], which))...};
}

// Null when the side has no entries or its first entry is null, so callers can compare the result
// without testing the array.
TEAM_BASE *first_team(const CLIENT_FIXTURE::TEAM_ARRAY &side)
{
    return side.get_count() > 0 && side.get(0) ? side.get(0)->team : nullptr;
}

// The fixture's venue: stadium and city when both are known.
bool venue_text(const CLIENT_FIXTURE &fixture, RAW_STRING &out)
{
    if (fixture.stadium && fixture.city) {
        out.translate("<%stadium#1-short>, <%city#1-short>", 0);
        // Both inserts use number 1 because the numbers count within one kind of token: stadium#1
        // and city#1 are separate places in the text.
        out.insert_client(1, fixture.stadium, -1);
        out.insert_client(1, fixture.city, -1);
    } else if (fixture.stadium) {
        out = RAW_STRING("<%stadium#1-short>");
        out.insert_client(1, fixture.stadium, -1);
    } else {
        out.translate("Unknown", 0);
    }
    return true;
}

} // namespace

std::array<CACHED_CHILD<WIDGET>, FIXTURE_INFO_PANEL::sections.size()> FIXTURE_INFO_PANEL::make_children(int which)
{
    return children_of(which, std::make_index_sequence<sections.size()>());
}

PERSISTENT *FIXTURE_INFO_PANEL::CLASS_INFO::create() const
{
    return new FIXTURE_INFO_PANEL;
}

const PERSISTANT_CLASS_INFO &FIXTURE_INFO_PANEL::get_static_class_info()
{
    // Made on the first call and kept for the life of the program, so references to it stay good.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool FIXTURE_INFO_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "fixture info", value) || CONTAINER::get_property(key, value);
}

bool FIXTURE_INFO_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == show_fixture_type) {
        auto *named = static_cast<CLIENT_FIXTURE *>(event.get_value(fixture_key).get_pointer());
        // Naming the same record again neither refills the sections nor sends a second request.
        if (named == fixture)
            return true;
        fixture = named;
        // What the record holds shows at once, and the rest when the game answers: the
        // list's selected row never stands beside "No fixture selected", nor does one
        // the game has no details of.
        fill();
        // A planned friendly is never asked about: its name comes from the record's own text.
        if (fixture && !(fixture->flags & (flags_of::details | flags_of::planned_friendly)))
            request_details();
        return true;
    }
    if (type == details_reply_type) {
        read_reply(event);
        return true;
    }
    return LAYOUT_PANEL::handle_event(type, event);
}

bool FIXTURE_INFO_PANEL::request_details()
{
    QVOS_MSG message;
    // The chain stops at the first failure, so a partly written message is not sent. The home team
    // goes in before the date.
    if (!fixture || !begin_screen_message(message, details_request, true) ||
        !DATABASE::write_team_reference(first_team(fixture->home), message, 0, false) || !fixture->date.pack(message))
        return false;
    return send_screen_message(message, rule_group_process);
}

void FIXTURE_INFO_PANEL::read_reply(const EVENT &event)
{
    MESSAGE *message = static_cast<MESSAGE *>(event.get_value(SCREEN::message_key).get_pointer());
    if (!fixture || !message)
        return;
    // An answer to an earlier request, for a fixture no longer shown, is dropped: only an
    // answer for the shown fixture's date and slot (and its home team, when the answer
    // names one) is read into it. A team plays one match at a time.
    const int32_t start = message->tell();
    // The reply is read twice: first into a scratch record to see which fixture it answers, then,
    // after the seek back to the start, into the shown one. Without the seek the second read would
    // begin where the first ended.
    CLIENT_FIXTURE answer;
    answer.unpack(*message, nullptr);
    message->seek(start);
    const bool same_date = (answer.flags & flags_of::date) && answer.date.get_value() == fixture->date.get_value();
    const TEAM_BASE *answer_home = first_team(answer.home);
    if (!same_date || (answer_home && answer_home != first_team(fixture->home)))
        return;
    fixture->unpack(*message, nullptr);
    fill();
}

void FIXTURE_INFO_PANEL::fill()
{
    // False also when no team of interest is set or no fixture is shown, so the away side is then
    // the one described.
    const bool home_side = fixture && team_of_interest && first_team(fixture->home) == team_of_interest;
    for (size_t i = 0; i < sections.size(); ++i) {
        WIDGET *section = section_children[i].get(*this);
        if (!section)
            continue;
        RAW_STRING heading;
        RAW_STRING text;
        bool shown = false;
        if (i == no_fixture_section) {
            shown = fixture == nullptr;
        } else if (fixture) {
            const CLIENT_FIXTURE &f = *fixture;
            switch (i) {
            case name_section:
                // The name section gives way once the fixture has line-ups.
                shown = !(f.flags & flags_of::line_ups);
                if (f.flags & flags_of::planned_friendly) {
                    text = f.text;
                } else {
                    text = RAW_STRING("<%fixture_name#1>");
                    text.insert_client(1, &f.name, -1);
                }
                break;
            case venue_section:
                shown = (f.flags & flags_of::details) && venue_text(f, text);
                break;
            case scouting_section:
                // The scouting data holds no text of its own: the section stays hidden.
                shown = false;
                break;
            case aggregate_section:
                shown = f.get_aggregate_text(text);
                break;
            case rules_section:
                shown = (f.flags & flags_of::squad_rules) && f.get_rules_text(text);
                break;
            case weather_section:
                shown = (f.flags & flags_of::details) && f.get_weather_text(text);
                break;
            case home_news_section:
                shown = f.get_home_news(heading, text);
                break;
            case away_news_section:
                shown = f.get_away_news(heading, text);
                break;
            case odds_section:
                shown = f.get_odds_text(text);
                break;
            case line_up_section:
                shown = f.get_lineup_text(text, home_side);
                break;
            case sent_off_section:
                shown = f.get_players_off_text(text, home_side);
                break;
            case scorers_section:
                shown = f.get_scorers_text(text, home_side);
                break;
            case attendance_section:
                shown = f.get_attendance_text(text);
                break;
            default:
                break;
            }
        }
        // A hidden section's children are not touched; their text is set again whenever the
        // section is next shown.
        if (!shown) {
            section->hide();
            continue;
        }
        section->show();
        // An id of 0 means the section has no such child. The heading is only written by the two
        // news sections, the only rows with a heading id.
        WIDGET *heading_child = sections[i].heading ? heading_children[i].get(*this) : nullptr;
        if (heading_child)
            heading_child->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(heading));
        WIDGET *text_child = sections[i].text ? text_children[i].get(*this) : nullptr;
        if (text_child)
            text_child->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    }
}

namespace {

const CLASS_INFO_ENTRY entered_fixture_info_panel(class_entry_kinds::widgets,
                                                  &FIXTURE_INFO_PANEL::get_static_class_info);

} // namespace
