/*
 * Shows one person on several pages, with the menus of actions and linked persons that go with
 * him. ensure_data_requested sends the person, page and viewer; read_data hands the reply to
 * read_reply, which reads a fresh PERSON_SCREEN_DATA and swaps it in for data, and the rebuild
 * asked for then draws titles, menus and page. actions holds the target person and takes its part
 * of the reply first, since later steps ask it whether he is a player. Panels are given addresses
 * inside data, so a swap has to be followed by a rebuild.
 */
#include "game_screens/person_screen.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/non_player_profile_panel.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_panels/info_panels/person_views.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "kernel/process.h"
#include "managers/awards/staff_records_summary.h"
#include "managers/client_records/client_human.h"
#include "news/player_description.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t scene_start_event = 0x73637374u; // 'scst'
constexpr uint32_t person_link_key = 0x70657273u;   // 'pers'
// A squad number of 255 means none; make_title then picks the wording without a number.
constexpr uint8_t no_squad_number = 255;

RAW_STRING translated(const char *text)
{
    RAW_STRING output;
    output.translate(text, 0);
    return output;
}

// Wraps an address for a property list. The object behind it is not copied, so it must outlive
// whoever reads the property; the const is dropped because construct_pointer is given a plain void
// pointer.
TYPED_VALUE pointer(const void *value)
{
    return TYPED_VALUE::construct_pointer(const_cast<void *>(value));
}

PERSON *own_person()
{
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return own && persons && own->person >= 0 && own->person < persons->get_count() ? persons->get_person(own->person)
                                                                                    : nullptr;
}

// The layout the screen and its group boxes take: stacked from the top, as wide as their
// holder.
void arrange(WIDGET &widget, uint32_t flags)
{
    widget.attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(flags), 4, 0), true);
    widget.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), true, 0), true);
}

} // namespace

PERSON_SCREEN::PERSON_SCREEN(PERSON *person, uint32_t page, uint32_t panel)
    : GLOBAL_SCREEN(screen_id), data(std::make_unique<PERSON_SCREEN_DATA>())
{
    // data already exists at this point, made empty in the initialiser list, because methods such
    // as make_title and get_sub_options read through it without a null check, whether or not a
    // reply has come.
    set_current_sub_option(page);
    actions.set_target(person, get_client_human(true), this);
}

PERSON_SCREEN::PERSON_SCREEN(MESSAGE &record)
    : GLOBAL_SCREEN(screen_id), data(std::make_unique<PERSON_SCREEN_DATA>())
{
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    uint32_t page = 0;
    // The page is applied only if the person before it was read as well. The target is set in
    // either case, and stays null when no person could be read.
    if (database && database->read_person_reference(person, record) && record.read_unsigned_long(page))
        set_current_sub_option(page);
    actions.set_target(person, get_client_human(true), this);
}

// Defaulted here, where PERSON_SCREEN_DATA is a complete type, as destroying what data owns
// requires.
PERSON_SCREEN::~PERSON_SCREEN() = default;

void PERSON_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    const PERSON *person = get_person();
    arguments.set_value(person_link_key, TYPED_VALUE::construct_long(person ? person->get_unique_id() : -1));
}

void PERSON_SCREEN::write_request(MESSAGE &message)
{
    // Person, then page: the order in which the constructor taking a record reads them.
    const DATABASE *database = get_database();
    if (database && database->write_person_reference(get_person(), message, 0))
        message.write_unsigned_long(get_page());
}

bool PERSON_SCREEN::ensure_data_requested()
{
    // Raised before the request goes out, so that further calls do not repeat it while the reply
    // is on its way.
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void PERSON_SCREEN::request_refresh()
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // Person, page and viewer go in this order, and the view option byte follows for option_page
    // alone. A failed write returns before send_message, so no partial request goes out.
    if (!database || !begin_message(message, data_request) ||
        !database->write_person_reference(get_person(), message, 0) || !message.write_unsigned_long(get_page()) ||
        !database->write_person_reference(own_person(), message, 0))
        return;
    if (get_page() == option_page && !message.write_char(data->view_option))
        return;
    send_message(message, process_ids::screen_server);
}

void PERSON_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // Its arrival is all that counts: no field is read from it. The flag keeps the actions menu
    // from being built at the rebuild and is handed to the profile panel.
    if (code == person_action_requests::release_reply) {
        free_transfer_pending = true;
        request_rebuild(true);
        return;
    }
    // read_reply also returns false for a reply that was in order but is no longer wanted, such as
    // one for a page since left; nothing is rebuilt then.
    if (code == data_reply && read_reply(message)) {
        data_received = true;
        request_rebuild(true);
    }
}

bool PERSON_SCREEN::read_reply(MESSAGE &message)
{
    DATABASE *database = get_database();
    uint32_t page = 0;
    // The fields come in a fixed order: those of actions, the page, the common part, then the
    // rest. actions has already taken its part when a reply for another page is dropped here.
    if (!database || !actions.receive_data(message) || !message.read_unsigned_long(page) || page != get_page())
        return false;
    // A separate object takes the new values, so a reply that is cut short leaves data as it was.
    auto incoming = std::make_unique<PERSON_SCREEN_DATA>();
    if (!incoming->read_common(message, *database)) {
        report_error(true, "PERSON_SCREEN::read_reply() - The reply was cut short.", 0);
        return false;
    }
    const bool player = actions.is_a_player();
    // A page the person's kind does not have is asked for again as the one he has, once.
    uint32_t corrected = page;
    if (!player && page == profile_page)
        corrected = staff_page;
    else if (!incoming->is_non_player && page == staff_page)
        corrected = profile_page;
    // Someone who is neither player nor staff would be sent from profile_page to staff_page and
    // back without end; page_corrected stops that after one change. The reply in hand is dropped,
    // as it was made for the page being left, and the false keeps read_data from rebuilding.
    if (corrected != page && !page_corrected) {
        page_corrected = true;
        set_current_sub_option(corrected);
        request_refresh();
        return false;
    }
    if (!incoming->read_rest(message, *database, player, page)) {
        report_error(true, "PERSON_SCREEN::read_reply() - The reply was cut short.", 0);
        return false;
    }
    // keep_other_pages takes the old object as its source, so it has to run before the move, which
    // destroys that object.
    incoming->keep_other_pages(*data, page);
    data = std::move(incoming);
    // The value from the reply replaces what a release reply may have set here in the meantime.
    free_transfer_pending = data->transfer.free_transfer_pending != 0;
    return true;
}

bool PERSON_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    const bool player = actions.is_a_player();
    const bool staff = data->is_non_player != 0;
    // Someone who both plays and has a staff role gets one entry for each profile; otherwise a
    // single entry leads to the page of his kind.
    if (player && staff) {
        add_sub_option_item(block, translated("Playing Profile"), profile_page, true);
        add_sub_option_item(block, translated("Non-Playing Profile"), staff_page, true);
    } else {
        add_sub_option_item(block, translated("Profile"), player ? profile_page : staff_page, true);
    }
    const uint8_t job = data->job;
    // Directors and chairmen get no information page, even if they are players. Otherwise a player
    // has it, and so does a manager with staff records, the case build_information_page draws for
    // non-players.
    if (!job_is_director(job) && !job_is_chairman(job) &&
        (player || (data->has_staff_records && job_is_manager(job))))
        add_sub_option_item(block, translated("Information"), information_page, true);
    if (data->has_history)
        add_sub_option_item(block, translated("History"), history_page, true);
    return true;
}

bool PERSON_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == scene_start_event)
        if (const PERSON *person = get_person())
            update_person_pictures(person, uint32_t(person->get_unique_id()));
    return GLOBAL_SCREEN::handle_event(type, event);
}

bool PERSON_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // The person's actions get the first look; what they handle does not reach the switch or the
    // base class.
    if (actions.handle_action(action, event))
        return true;
    switch (action) {
    case next_stats_action:
        ++stats_page;
        request_rebuild(true);
        return true;
    case previous_stats_action:
        if (stats_page > 0)
            --stats_page;
        request_rebuild(true);
        return true;
    case view_option_action:
        // The option goes into data first because request_refresh writes it from there. The
        // rebuild comes with the reply, unlike for the statistics pages, which are asked to be
        // drawn again at once.
        data->view_option = uint8_t(event.get_value(MENU_ITEM::info_1_key).get_long());
        request_refresh();
        return true;
    case sub_option_action:
        // A newly chosen page may need correcting too, so the latch is opened before the base
        // class handles the choice.
        page_corrected = false;
        break;
    default:
        break;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

RAW_STRING PERSON_SCREEN::caps_text(int32_t caps, int32_t goals)
{
    // Without caps the text is empty, even if there are goals, and the subtitle then runs straight
    // on to the age.
    if (caps <= 0)
        return RAW_STRING();
    RAW_STRING text;
    // The strings begin with a space because the subtitle puts them directly after the
    // nationality. 1 cap and 3 goals give " (1 cap/3 goals)", 12 caps and no goals give " (12
    // caps)".
    if (caps == 1)
        text = translated(goals == 0 ? " (1 cap)" : goals == 1 ? " (1 cap/1 goal)" : " (1 cap/<%number#2> goals)");
    else
        text = translated(goals == 0   ? " (<%number#1> caps)"
                          : goals == 1 ? " (<%number#1> caps/1 goal)"
                                       : " (<%number#1> caps/<%number#2> goals)");
    text.insert_number(1, caps);
    text.insert_number(2, goals);
    return text;
}

TEAM_BASE *PERSON_SCREEN::title_team() const
{
    // The national team stands in when actions has no team. The result may still be null, which
    // make_title answers with fixed colours and a title of the name alone.
    return actions.team ? actions.team : data->national_team;
}

SCREEN_TITLE PERSON_SCREEN::make_title() const
{
    SCREEN_TITLE title;
    title.outline = COLOUR(0);
    if (TEAM_BASE *team = title_team()) {
        // Squad number 9 opens the title with "9. "; with 255 the wording has no place for a
        // number, so the insert below has nothing to fill.
        title.text = RAW_STRING(data->squad_number != no_squad_number
                                    ? "<%number#1>. <%person#1-long> (<%team#1-short-notype>)"
                                    : "<%person#1-long> (<%team#1-short-notype>)");
        title.text.insert_number(1, data->squad_number);
        title.text.insert_client(1, team);
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.background = COLOUR(team->get_background_colour(0));
    } else {
        title.text = RAW_STRING("<%person#1-long>");
        title.background = COLOUR(0xFFFFFFFFu);
        title.text_colour = COLOUR(0xFF002060u);
    }
    title.text.insert_client(1, get_person());
    return title;
}

RAW_STRING PERSON_SCREEN::make_subtitle() const
{
    const uint8_t job = data->job;
    RAW_STRING subtitle;
    // The job picks one of three wordings: title with position, title alone, or position alone.
    // They share the same numbered places, so the inserts below are done alike for all three,
    // whether or not the wording uses each.
    if (job_is_player(job) && job_has_staff_role(job))
        subtitle = translated("<%string#2 - job>(<%position#1-long>), <%nation#1-nationality><%string#1 - caps "
                              "string>, Age <%number#1>");
    else if (job_has_staff_role(job))
        subtitle = translated("<%string#2 - job>, <%nation#1-nationality><%string#1 - caps string>, Age <%number#1>");
    else
        subtitle = translated("<%position#1-long>, <%nation#1-nationality><%string#1 - caps string>, Age <%number#1>");
    RAW_STRING job_title;
    job_title_text(job_title, job, false);
    subtitle.insert_client(1, &data->positions);
    subtitle.insert_number(1, data->age);
    if (data->nationality)
        subtitle.insert_client(1, data->nationality);
    subtitle.insert_string(1, caps_text(data->caps, data->goals));
    subtitle.insert_string(2, job_title);
    return subtitle;
}

void PERSON_SCREEN::set_title_and_subtitle()
{
    set_title(make_title());
    set_subtitle(make_subtitle());
}

void PERSON_SCREEN::build_person_menus()
{
    // The menu needs actions that have come with a reply and at least one flag set; while a free
    // transfer is pending it is not built at all.
    if (actions.has_received() && actions.get_flags() != 0)
        if (MENU_ITEM_SOURCE *menu = get_actions_menu(); menu && !free_transfer_pending)
            actions.build_menu(*menu);
    if (data->linked.empty())
        return;
    MENU_ITEM_SOURCE *menu = get_sub_options_menu();
    if (!menu)
        return;
    const PERSON *shown = get_person();
    MENU_ITEM_SOURCE *group = nullptr;
    int32_t group_kind = -2;
    for (const PS_LINKED_PERSON &entry : data->linked) {
        // A new submenu starts whenever the kind changes, so entries of one kind must stand
        // together: kinds 0, 0, 1, -1 give three submenus, but 0, 1, 0 also gives three, with one
        // name twice. Kind -1 is the backroom staff.
        if (!group || entry.team_kind != group_kind) {
            group_kind = entry.team_kind;
            RAW_STRING name;
            if (group_kind == -1)
                name = translated("Backroom Staff");
            else
                TEAM_BASE::get_squad_name(group_kind, name);
            group = menu->add_submenu(name, MENU_ITEM::no_id);
            if (!group)
                return;
            group->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_char(int8_t(group_kind)));
        }
        RAW_STRING text("<%person#1-reversed>");
        text.insert_client(1, entry.person);
        if (MENU_ITEM *item = group->add_item(text, MENU_ITEM::no_id, link_action)) {
            item->set_value(person_link_key, TYPED_VALUE::construct_long(entry.person->get_index()));
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(entry.person == shown));
        }
    }
}

void PERSON_SCREEN::build_contents()
{
    set_title_and_subtitle();
    build_person_menus();
    build_page();
}

void PERSON_SCREEN::build_page()
{
    arrange(*this, 72);
    // The chosen page is built into this box. The statistics are made after it, on the screen
    // itself or in a second box, so they stay outside anything that scrolls in here.
    auto *panes = dynamic_cast<GROUP_BOX *>(create_child(GROUP_BOX::class_code, nullptr));
    if (!panes)
        return;
    panes->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(panes_id));
    arrange(*panes, 4);
    switch (get_page()) {
    case profile_page:
        build_profile_page(*panes);
        break;
    case staff_page:
        build_staff_page(*panes);
        break;
    case information_page:
        build_information_page(*panes);
        break;
    case history_page:
        // The history's tables scroll together in what the statistics below leave.
        if (auto *scroller = dynamic_cast<SCROLLING_BOX *>(panes->create_child(SCROLLING_BOX::class_code, nullptr))) {
            scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 0), true);
            if (WIDGET *history = scroller->create_child(PLAYER_HISTORY_PANEL::class_code, nullptr)) {
                history->attach(
                    new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill | LAYOUT_FLAGS::vertical), false, 0),
                    true);
                history->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), true, 0), true);
                if (auto *panel = dynamic_cast<CONTAINER *>(history))
                    build_history_tables(*panel);
            }
        }
        // A non-player's history page ends with the tables above; the statistics are for players
        // alone.
        if (actions.is_a_player())
            build_statistics_panel(*this);
        break;
    default:
        break;
    }
}

void PERSON_SCREEN::build_profile_page(CONTAINER &panes)
{
    if (!actions.is_a_player())
        return;
    PERSON_SCREEN_DATA &d = *data;
    // The keys go in when the panel is created, and fill is called afterwards. Form, attributes
    // and contract are among those passed as addresses inside *data, which the next accepted reply
    // replaces.
    PROPERTY_LIST keys;
    keys.set_value(PLAYER_PROFILE_PANEL::condition_key, TYPED_VALUE::construct_long(d.condition));
    keys.set_value(PLAYER_PROFILE_PANEL::left_foot_key, TYPED_VALUE::construct_long(d.left_foot));
    keys.set_value(PLAYER_PROFILE_PANEL::right_foot_key, TYPED_VALUE::construct_long(d.right_foot));
    keys.set_value(0x7070666Fu, pointer(d.form)); // 'ppfo'
    keys.set_value(PLAYER_PROFILE_PANEL::morale_key, TYPED_VALUE::construct_long(d.morale));
    keys.set_value(PLAYER_PROFILE_PANEL::positions_key, pointer(&d.positions));
    keys.set_value(PLAYER_PROFILE_PANEL::attributes_key, pointer(d.attributes));
    keys.set_value(PLAYER_PROFILE_PANEL::contract_key, pointer(&d.contract));
    // The flag and the agreed move are separate keys: the address below is given even when nothing
    // is arranged, so the flag is what tells whether there is a move to show.
    keys.set_value(PLAYER_PROFILE_PANEL::move_agreed_key,
                   TYPED_VALUE::construct_bool(d.transfer.has_arranged_transfer != 0));
    keys.set_value(PLAYER_PROFILE_PANEL::agreed_move_key, pointer(&d.transfer.arranged_transfer));
    keys.set_value(PLAYER_PROFILE_PANEL::loaned_from_key, pointer(d.contract_team));
    keys.set_value(PLAYER_PROFILE_PANEL::free_transfer_key, TYPED_VALUE::construct_bool(free_transfer_pending));
    if (auto *profile =
            dynamic_cast<PLAYER_PROFILE_PANEL *>(panes.create_child(PLAYER_PROFILE_PANEL::class_code, &keys))) {
        // The attributes take what the availability and statistics below leave: at the
        // smallest window their tables scroll rather than run under the statistics.
        profile->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 0), true);
        profile->fill();
    }

    // Holds availability and then statistics, apart from the profile's box, so that both keep
    // their room when the profile is short of it.
    auto *box = dynamic_cast<GROUP_BOX *>(create_child(GROUP_BOX::class_code, nullptr));
    if (!box)
        return;
    box->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 0), true);
    arrange(*box, 72);
    if (auto *availability = dynamic_cast<PLAYER_AVAILABILITY_PANEL *>(
            box->create_child(PLAYER_AVAILABILITY_PANEL::class_code, nullptr))) {
        // As tall as its lines: made here with no height of its own, it left them under
        // the statistics below it.
        availability->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical | LAYOUT_FLAGS::extend),
                                                         false, 0),
                             true);
        availability->fill(d.injuries, d.fitness_status, d.bans, d.upcoming_bans, d.restriction);
    }
    build_statistics_panel(*box);
}

void PERSON_SCREEN::build_staff_page(CONTAINER &panes)
{
    PERSON_SCREEN_DATA &d = *data;
    if (d.is_non_player) {
        PROPERTY_LIST keys;
        // The places in staff_styles do not follow the order of these keys: formation is 0, style
        // 1, mentality 2, pressing 3, coaching 4 and marking 5. Keep each index with its key when
        // moving a line.
        keys.set_value(NON_PLAYER_PROFILE_PANEL::style_key, TYPED_VALUE::construct_long(d.staff_styles[1]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::formation_key, TYPED_VALUE::construct_long(d.staff_styles[0]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::pressing_key, TYPED_VALUE::construct_long(d.staff_styles[3]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::mentality_key, TYPED_VALUE::construct_long(d.staff_styles[2]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::marking_key, TYPED_VALUE::construct_long(d.staff_styles[5]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::coaching_key, TYPED_VALUE::construct_long(d.staff_styles[4]));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::attributes_key, pointer(d.staff_attributes));
        // This is the address of the screen's own member, which stays in place through a reply,
        // while the other addresses in this list point into data.
        keys.set_value(NON_PLAYER_PROFILE_PANEL::actions_key, pointer(&actions));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::birth_date_key, pointer(&d.birth_date));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::transfer_key, pointer(&d.transfer));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::contract_key, pointer(&d.contract));
        // fill gets true for someone with the staff role alone and false for one who also plays;
        // the latter has the statistics added below as well.
        if (auto *profile = dynamic_cast<NON_PLAYER_PROFILE_PANEL *>(
                panes.create_child(NON_PLAYER_PROFILE_PANEL::class_code, &keys)))
            profile->fill(!actions.is_a_player());
    }
    if (actions.is_a_player())
        build_statistics_panel(*this);
}

void PERSON_SCREEN::build_information_page(CONTAINER &panes)
{
    PERSON_SCREEN_DATA &d = *data;
    // A player who is also staff takes this branch and returns from it, so the staff records
    // further down are reached by non-players alone.
    if (actions.is_a_player()) {
        // The page's parts stand one under another and scroll: side by side they are
        // wider than the page at the smaller window sizes.
        auto *scroller = dynamic_cast<SCROLLING_BOX *>(panes.create_child(SCROLLING_BOX::class_code, nullptr));
        if (!scroller)
            return;
        scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 0), true);
        auto *panel = dynamic_cast<PLAYER_INFORMATION_PANEL *>(
            scroller->create_child(PLAYER_INFORMATION_PANEL::class_code, nullptr));
        if (!panel)
            return;
        panel->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill | LAYOUT_FLAGS::vertical), false, 4),
                      true);
        panel->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top), 6, 0), true);
        panel->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), true, 0), true);
        // description and records, like values itself, are locals that end with this method, so
        // the panel has to take what it needs during fill_player_information.
        const PLAYER_DESCRIPTION description(d.description_flags);
        const PLAYER_STATS *records[PERSON_SCREEN_DATA::stats_categories];
        for (int32_t i = 0; i < PERSON_SCREEN_DATA::stats_categories; ++i)
            records[i] = &d.stats[i];
        PERSON_PANEL_VALUES values;
        values.is_player = true;
        values.actions = &actions;
        values.birth_date = &d.birth_date;
        values.transfer = &d.transfer;
        values.contract = &d.contract;
        values.injuries = &d.injuries;
        values.fitness = d.fitness_status;
        values.bans = &d.bans;
        values.upcoming_bans = &d.upcoming_bans;
        values.withdrawal = d.restriction;
        values.happiness = &d.happiness;
        values.promises = uint16_t(d.relationship_flags);
        // The flags are split into two halves of 32 bits: bit 3 stays bit 3 of the low half, bit
        // 33 becomes bit 1 of the high one.
        values.wishes_low = uint32_t(d.concern_flags);
        values.wishes_high = uint32_t(d.concern_flags >> 32);
        values.personality = int8_t(d.happiness_detail);
        values.description = &description;
        values.statistics = advanced_statistics();
        values.statistics_records = records;
        person_views::fill_player_information(*panel, values);
        return;
    }
    if (!d.has_staff_records)
        return;
    auto *panel = dynamic_cast<NON_PLAYER_INFORMATION_PANEL *>(
        panes.create_child(NON_PLAYER_INFORMATION_PANEL::class_code, nullptr));
    if (!panel)
        return;
    const DATABASE *database = get_database();
    STAFF_RECORDS_SUMMARY summary;
    // The summary is made against the database's current date, or a default-constructed date
    // without a database. It is a local too, handed to the records panel for the length of the
    // call.
    summary.fill(d.staff_records, database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE());
    if (NON_PLAYER_RECORDS_PANEL *records = panel->get_records_panel())
        records->fill(&summary);
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_person_screen(
    PERSON_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Without a record the screen opens on the profile page with no person set; get_person is
        // then null, which write_arguments answers with -1.
        return message
                   ? new PERSON_SCREEN(*message)
                   : new PERSON_SCREEN(nullptr, PERSON_SCREEN::profile_page, PERSON_SCREEN::default_panel);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { PERSON_SCREEN::server_receive(message, request); });

} // namespace
