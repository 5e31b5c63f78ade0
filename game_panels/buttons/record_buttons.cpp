/*
 * Binds buttons to game records and sets their text, hint, colour and, for fixture names, their
 * events. Each setup picks a template, hands it to set_object with the record, and uses the shared
 * helpers for the hint and the badge. A format from the caller wins over the default templates and
 * over the display type, which is a property of the button and so has to be set before setup runs.
 * What a null record does differs from one setup to the next.
 */
#include "game_panels/buttons/record_buttons.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/link_properties.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "foundation/property_list.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t comp_key = 0x636F6D70u;        // 'comp'
constexpr uint32_t first_stage_key = 0x636D736Eu; // 'cmsn'
constexpr uint32_t second_stage_key = 0x6373736Eu; // 'cssn'
constexpr uint32_t action_key = 0x6163746Eu;       // 'actn'

constexpr uint32_t human_yellow = 0xFFFFF000u;
constexpr uint32_t badge_blue = 0xFF002080u;
constexpr uint32_t light_grey = 0xFFC8C8C8u;
constexpr uint32_t light_blue = 0xFF60C0FFu;
constexpr uint32_t amber = 0xFFFFC000u;

// Wraps the raw colour number in a typed value, so the callers can pass the constants above or a
// skin colour.
void set_colour(EMBEDDABLE_BUTTON &button, uint32_t colour)
{
    button.set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
}

// The hint: the template, first through the language table when asked, filled with the
// record.
void set_hint(EMBEDDABLE_BUTTON &button, const char *text, bool translated, const STRING_CLIENT &record)
{
    RAW_STRING hint;
    if (translated)
        hint.translate(text, 0);
    else
        hint = RAW_STRING(text);
    // The record is inserted after any translation, because the language table is looked up by the
    // unfilled template. It is taken by reference, so callers must have ruled out null.
    hint.insert_client_ref(1, record);
    button.set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
}

// The display type the caller set on the button; absent counts as 0.
int32_t display_type(const EMBEDDABLE_BUTTON &button, uint32_t key)
{
    TYPED_VALUE value;
    if (!button.get_property(key, value))
        return 0;
    return value.get_long();
}

// The three-letter badge: the code as plain text, dark blue and centred.
void show_badge(EMBEDDABLE_BUTTON &button, const STRING_CLIENT &record, const RAW_STRING &code)
{
    set_colour(button, badge_blue);
    button.set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(TEXT_ALIGN_FLAGS::centre));
    // The code takes the place of a template, while the record is still bound, so the badge stands
    // for the same record as the long name would.
    button.set_object(&record, code);
}

// Builds the event a fixture button sends to the screen: the kind of action, then the competition
// and two stages as indices. The numbers are copied from the name at this moment, so a later
// change to the name does not reach an event already built.
TYPED_VALUE fixture_action(uint32_t action, const FIXTURE_NAME &name)
{
    // A stage name that is not there is sent as -1.
    const auto stage_index = [&](int i) { return name.stage_names[i] ? name.stage_names[i]->get_index() : -1; };
    PROPERTY_LIST event;
    event.set_value(event_codes::type_key, TYPED_VALUE::construct_unsigned_long(action_key));
    event.set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
    event.set_value(comp_key, TYPED_VALUE::construct_long(name.get_comp_index()));
    event.set_value(first_stage_key, TYPED_VALUE::construct_long(stage_index(0)));
    event.set_value(second_stage_key, TYPED_VALUE::construct_long(stage_index(1)));
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    return TYPED_VALUE::construct_property_list(event);
}

} // namespace

PERSISTENT *PERSON_BUTTON::CLASS_INFO::create() const
{
    return new PERSON_BUTTON;
}

const PERSISTANT_CLASS_INFO &PERSON_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void PERSON_BUTTON::setup(const PERSON *person, const char *format)
{
    // A null person is still passed on, which replaces the earlier binding; the hint needs a real
    // record and is therefore set only below.
    set_object(person, RAW_STRING(format ? format : "<%person#1>"));
    if (person)
        set_hint(*this, "Select to view <%person#1-full>{s} profile", true, *person);
}

void PERSON_BUTTON::set_flag_colour(uint64_t status_flags)
{
    // The tests run from weakest to strongest and a later one overwrites an earlier. Flags 5 (4
    // and 1) end light blue, and 7 ends amber.
    if (status_flags & unavailable_flag)
        set_colour(*this, light_grey);
    if (status_flags & listed_flag)
        set_colour(*this, light_blue);
    if (status_flags & chosen_flag)
        set_colour(*this, amber);
}

PERSISTENT *TEAM_BUTTON::CLASS_INFO::create() const
{
    return new TEAM_BUTTON;
}

const PERSISTANT_CLASS_INFO &TEAM_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void TEAM_BUTTON::setup(const TEAM_BASE *team, const char *format, const COMP *comp)
{
    // The competition matters only for the default template, and null counts as not a league. With
    // a format given it has no effect.
    const bool league = comp && COMP::is_league_record_kind(comp->get_kind());
    const char *chosen = format ? format : league ? "<%team#1-short-notype>" : "<%team#1-short>";
    set_object(team, RAW_STRING(chosen));
    if (team)
        set_hint(*this, "Select to view <%team#1-long>", true, *team);
    // The colour is set on both paths, so a button rebound from a human's team to another loses
    // its yellow. A null team also gets the skin's text colour.
    if (team && team->get_human_marker() != 0)
        set_colour(*this, human_yellow);
    else
        set_colour(*this, SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::text_style).colour.get_value());
}

PERSISTENT *CLUB_BUTTON::CLASS_INFO::create() const
{
    return new CLUB_BUTTON;
}

const PERSISTANT_CLASS_INFO &CLUB_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void CLUB_BUTTON::setup(const CLUB *club, const char *format)
{
    // Returning here keeps an earlier club's text and hint, unlike the person and team buttons,
    // which pass null on to set_object.
    if (!club)
        return;
    set_object(club, RAW_STRING(format ? format : "<%club#1-short>"));
    // This hint is only the club's long name, with no words of its own, so it skips the language
    // table.
    set_hint(*this, "<%club#1-long>", false, *club);
}

PERSISTENT *NATION_BUTTON::CLASS_INFO::create() const
{
    return new NATION_BUTTON;
}

const PERSISTANT_CLASS_INFO &NATION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void NATION_BUTTON::setup(const NATION *nation, const char *format)
{
    if (!nation)
        return;
    // A given format makes the display type count as 0 without reading the property.
    const int32_t type = format ? 0 : display_type(*this, nation_display_key);
    // Without a format, type 2 shows the badge, 0 the long name and others, such as 1 or 3, the
    // short name. All of these share the hint set below.
    if (!format && type == 2)
        show_badge(*this, *nation, nation->three_letter_code);
    else
        set_object(nation, RAW_STRING(format ? format : type == 0 ? "<%nation#1-long>" : "<%nation#1-short>"));
    set_hint(*this, "Select to view <%nation#1-long>", true, *nation);
}

PERSISTENT *COMP_BUTTON::CLASS_INFO::create() const
{
    return new COMP_BUTTON;
}

const PERSISTANT_CLASS_INFO &COMP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void COMP_BUTTON::setup(const COMP *comp, const char *format)
{
    // A caller's format ends the setup here: the display type is not read and the hint is left as
    // it was.
    if (format) {
        set_object(comp, RAW_STRING(format));
        return;
    }
    // Without a competition or a format the button is bound to nothing with empty text, which
    // clears an earlier name. The hint is not touched.
    if (!comp) {
        set_object(nullptr, RAW_STRING());
        return;
    }
    const int32_t type = display_type(*this, comp_display_key);
    if (type == 2)
        show_badge(*this, *comp, comp->get_three_letter_name());
    else
        set_object(comp, RAW_STRING(type == 0 ? "<%comp#1-long>" : "<%comp#1-short>"));
    set_hint(*this, "Select to view <%comp#1-long>", true, *comp);
}

PERSISTENT *FIXTURE_NAME_BUTTON::CLASS_INFO::create() const
{
    return new FIXTURE_NAME_BUTTON;
}

const PERSISTANT_CLASS_INFO &FIXTURE_NAME_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void FIXTURE_NAME_BUTTON::setup(const FIXTURE_NAME *name, const char *format)
{
    if (!name)
        return;
    // The copy must come before the binding, since the button is bound to the member and not to
    // the caller's object. The bound address then stays the same across later calls, and only the
    // contents change.
    own = *name;
    set_object(&own, RAW_STRING(format ? format : "<%fixture_name#1-short>"));
    // With a format given, the caller is left in charge of the hint.
    if (!format)
        set_hint(*this, "<%fixture_name#1-long>", false, own);
    // The name's link opens its competition at its stage names; a name of no competition
    // has none.
    if (own.get_comp_index() < 0)
        return;
    if (!get_click_event())
        set_property(click_event_key, fixture_action(event_codes::link_action, own));
    set_property(link_event_key, fixture_action(event_codes::get_actions_action, own));
}

namespace {

// Each entry receives the address of a function and not a finished class info. The info is made on
// the first call of that function, so these objects do not depend on it having been constructed
// before them.
const CLASS_INFO_ENTRY entered_person_button(class_entry_kinds::widgets,
                                             &PERSON_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_team_button(class_entry_kinds::widgets, &TEAM_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_club_button(class_entry_kinds::widgets, &CLUB_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_nation_button(class_entry_kinds::widgets,
                                             &NATION_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_comp_button(class_entry_kinds::widgets, &COMP_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_fixture_name_button(class_entry_kinds::widgets,
                                                   &FIXTURE_NAME_BUTTON::get_static_class_info);

} // namespace
