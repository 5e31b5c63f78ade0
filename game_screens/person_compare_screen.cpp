/*
 * Compares two persons for a manager: a game side gathers the figures and a screen side draws the
 * differences. request_refresh sends the viewer and both persons; server_receive answers through
 * write_compare_reply, which packs two PCS_PERSON records and the indices of recently seen
 * persons. read_data unpacks these into first, second and candidates and asks for a rebuild, and
 * build fills the title, menus and tables from those members. Choosing another person replaces one
 * pointer and starts the same round again. Each writer and its reader must keep the same field
 * order.
 */
#include "game_screens/person_compare_screen.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/panel_support.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/recent_items_manager.h"
#include "platform/colour.h"
#include "screen_framework/screen_server.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t overall = 5;
constexpr double default_rating = 6.5;
constexpr uint32_t foot_colour = 0xFFFF7000u;
constexpr int32_t short_limit = 32767;

// The order is that of the attribute index: entry a labels attributes[a], the value
// get_attribute(a) gave on the game side. Moving a name here parts it from its value.
const char *const attribute_names[PCS_PERSON::attribute_count] = {
    "Aerial Ability", "Command Of Area", "Communication", "Eccentricity",  "Handling",       "Kicking",
    "Reflexes",       "Rushing Out",     "Tendency To Punch", "Throwing", "One On Ones",    "Crossing",
    "Dribbling",      "Finishing",       "Heading",       "Long Shots",    "Long Throws",    "Marking",
    "Passing",        "Penalty Taking",  "Set Pieces",    "Tackling",      "Technique",      "Aggression",
    "Anticipation",   "Bravery",         "Creativity",    "Decisions",     "Determination",  "Flair",
    "Influence",      "Off The Ball",    "Positioning",   "Teamwork",      "Work Rate",      "Acceleration",
    "Agility",        "Balance",         "Pace",          "Stamina",       "Strength",       "Jumping",
};
// Seven names for the first seven of the twelve position_ratings, in the same order;
// build_positions stops at 7 and leaves the other five alone.
const char *const position_names[] = {"Goalkeeper",  "Sweeper",              "Defender", "Defensive Midfielder",
                                      "Midfielder", "Attacking Midfielder", "Attacker"};
constexpr const char *not_available = "n/a<COMMENT person comparison attribute masked by fog of war: not avaiable>";

RAW_STRING translated(const char *text)
{
    RAW_STRING output;
    output.translate(text, 0);
    return output;
}

// Brings a figure into the 16 bits it has in the record. The clamp comes before the cast, since a
// double outside the range of int16_t has no defined conversion: 40000 becomes 32767, 12.9 becomes
// 12. A person without statistics counts 0.
int16_t stat_of(const PLAYER_STATS_INFO *info, int32_t statistic)
{
    if (!info)
        return 0;
    return int16_t(std::clamp(info->get_stat(statistic, overall, default_rating), -32768.0, 32767.0));
}

PERSON *own_person()
{
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The index is checked against the table before the lookup. Callers have to expect null, which
    // also comes back without a client human, database or table.
    return own && persons && own->person >= 0 && own->person < persons->get_count() ? persons->get_person(own->person)
                                                                                    : nullptr;
}

void put(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text, const uint32_t *colour)
{
    PROPERTY_LIST list;
    list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    if (colour)
        list.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(COLOUR(*colour)));
    table.create_cell(column, row, LABEL::class_code, list);
}

RAW_STRING number_text(int32_t value)
{
    RAW_STRING text("<%number#1>");
    text.insert_number(1, value);
    return text;
}

// Persons of the same kind as the compared pair: players with two players, staff with two
// members of staff; none with a mixed pair.
bool same_kind(const PCS_PERSON &first, const PCS_PERSON &second, const PERSON *candidate)
{
    if (!candidate || !first.person || !second.person)
        return false;
    // Being a player is tested first: two player-coaches are compared as players, while a
    // player-coach beside a pure coach is a mixed pair and falls through to false. The flags come
    // from the records and are 0 until a reply has been unpacked.
    if (first.is_player && second.is_player)
        return candidate->is_player();
    if (!first.is_player && !second.is_player && first.is_non_player && second.is_non_player)
        return candidate->is_non_player();
    return false;
}

} // namespace

// ---- the record

void PCS_PERSON::fill(PERSON *of, HUMAN_NON_PLAYER *viewer)
{
    *this = PCS_PERSON();
    // The reset above clears what an earlier person left behind, so a null person gives a record
    // of zeros and a coach has zeros in the player fields.
    person = of;
    if (!of)
        return;
    job = of->get_club_job();
    is_player = of->is_player() ? 1 : 0;
    is_non_player = of->is_non_player() ? 1 : 0;
    age = of->get_age(nullptr);
    nationality = of->get_nationality();
    const FOG_OF_WAR *fog = get_fog_of_war();
    if (PLAYER *player = PERSON::as_player(of)) {
        left_foot = player->get_left_foot();
        right_foot = player->get_right_foot();
        if (const PLAYING_DATA *playing = player->get_playing_data())
            positions = playing->get_positions().get_flags();
        condition = player->get_fitness(true);
        const PLAYER_STATS_INFO *info = player->get_stats_info();
        average_rating = info ? info->get_stat(31, overall, default_rating) : 0;
        goals = stat_of(info, 2);
        appearances = stat_of(info, 29);
        sub_appearances = stat_of(info, 1);
        assists = stat_of(info, 6);
        man_of_the_match = stat_of(info, 13);
        // Without a viewer or a fog of war object the attribute is shown; otherwise a masked one
        // becomes 255. build_attributes casts the byte to int8_t, where 255 is -1, so real values
        // have to stay at 127 or below to be told from hidden ones.
        for (int32_t i = 0; i < attribute_count; ++i)
            attributes[i] = !viewer || !fog || fog->can_see_player_attribute(viewer, of, int8_t(i))
                                ? player->get_attribute(i)
                                : hidden;
        for (int32_t i = 0; i < form_count; ++i)
            form[i] = info ? uint8_t(info->ratings[i]) : 0;
        for (int32_t i = 0; i < position_count; ++i)
            position_ratings[i] = player->get_data_value(i);
    }
    // Not an alternative to the player part: someone who is both gets both filled. Staff values
    // are masked one by one with the same 255, and a null viewer is passed on to the check.
    if (NON_PLAYER *staff = PERSON::as_non_player(of))
        for (int32_t i = 0; i < staff_attribute_count; ++i)
            staff_attributes[i] = FOG_OF_WAR::can_see_staff_attributes(viewer, of, int8_t(i))
                                      ? uint8_t(staff->get_staff_skill(i))
                                      : hidden;
}

bool PCS_PERSON::pack(DATA_STREAM &stream) const
{
    // The order of these writes is the format of the message: unpack reads the same fields with
    // the same widths in the same order, so a field added or moved here has to be added or moved
    // there. The chain stops at the first failed write.
    const DATABASE *database = get_database();
    if (!database || !database->write_person_reference(person, stream, 0) || !stream.write_char(left_foot) ||
        !stream.write_char(right_foot) || !stream.write_char(job) || !stream.write_unsigned_short(positions) ||
        !stream.write_short(condition) || !stream.write_char(is_player) || !stream.write_char(is_non_player) ||
        !stream.write_double(average_rating) || !stream.write_short(goals) || !stream.write_short(appearances) ||
        !stream.write_short(sub_appearances) || !stream.write_short(assists) || !stream.write_short(man_of_the_match) ||
        !stream.write_char(age) || !DATABASE::write_record_reference_16(nationality, stream) ||
        !stream.write_bytes(attributes, attribute_count) || !stream.write_bytes(form, form_count) ||
        !stream.write_bytes(staff_attributes, staff_attribute_count))
        return false;
    return stream.write_short_array(position_ratings, position_count);
}

bool PCS_PERSON::unpack(DATA_STREAM &stream)
{
    // Reads straight into the members, so a stream that ends early leaves the fields before the
    // break new and those after it old. The person pointer is replaced too, by the one the reply
    // names.
    DATABASE *database = get_database();
    return database && database->read_person_reference(person, stream) && stream.read_char(left_foot) &&
           stream.read_char(right_foot) && stream.read_char(job) && stream.read_short(positions) &&
           stream.read_short(condition) && stream.read_char(is_player) && stream.read_char(is_non_player) &&
           stream.read_double(average_rating) && stream.read_short(goals) && stream.read_short(appearances) &&
           stream.read_short(sub_appearances) && stream.read_short(assists) && stream.read_short(man_of_the_match) &&
           stream.read_char(age) && database->read_nation_reference(nationality, stream) &&
           stream.read_bytes(attributes, attribute_count) && stream.read_bytes(form, form_count) &&
           stream.read_bytes(staff_attributes, staff_attribute_count) &&
           stream.read_short_array(position_ratings, position_count);
}

// ---- the game side

bool PERSON_COMPARE_SCREEN::write_compare_reply(MESSAGE &request, MESSAGE &reply, HUMAN_NON_PLAYER *own)
{
    // Reads the three persons in the order request_refresh writes them: viewer, first, second. A
    // request that ends early is refused before anything goes into the reply.
    DATABASE *database = get_database();
    PERSON *viewer = nullptr;
    PERSON *one = nullptr;
    PERSON *two = nullptr;
    if (!database || !database->read_person_reference(viewer, request) || !database->read_person_reference(one, request) ||
        !database->read_person_reference(two, request))
        return false;
    // The viewer's fog of war and recent persons are his own alone.
    if (!own || viewer != own)
        return false;
    PCS_PERSON records[2];
    records[0].fill(one, own);
    records[1].fill(two, own);
    if (!records[0].pack(reply) || !records[1].pack(reply))
        return false;
    RECENT_ITEMS_MANAGER *recent = get_recent_items_manager();
    RECENT_ITEM_LIST *items = recent ? recent->get_items(own, recent_item_types::person) : nullptr;
    const int32_t count = items ? std::min<int32_t>(items->get_count(), short_limit) : 0;
    if (!reply.write_short(int16_t(count)))
        return false;
    // Exactly count entries must follow the count. A missing item is sent as -1 to keep the number
    // right, and read_reply skips it.
    for (int32_t i = 0; i < count; ++i) {
        const RECENT_ITEM *item = items->get(i);
        if (!reply.write_long(item ? item->index : -1))
            return false;
    }
    return true;
}

void PERSON_COMPARE_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != data_request)
        return;
    GAME *game = get_game();
    HUMAN_NON_PLAYER *own = game ? game->get_human_for_client(request) : nullptr;
    QVOS_MSG reply;
    // The fields go in after start_reply has begun the message. If either step fails nothing is
    // sent, so a half-written reply ends here.
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !write_compare_reply(message, reply, own))
        return;
    PROCESS *server = request.server ? request.server : game;
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

// ---- the screen

PERSON_COMPARE_SCREEN::PERSON_COMPARE_SCREEN(PERSON *first_person, PERSON *second_person)
    : XML_BASED_SCREEN(screen_id)
{
    first.person = first_person;
    second.person = second_person;
}

PERSON_COMPARE_SCREEN::PERSON_COMPARE_SCREEN(MESSAGE &record) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    if (database && database->read_person_reference(first.person, record))
        database->read_person_reference(second.person, record);
}

void PERSON_COMPARE_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("person compare"));
}

void PERSON_COMPARE_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    // Stores the two persons and none of the figures, so a screen made again from this record has
    // to request its data anew.
    if (database && database->write_person_reference(first.person, message, 0))
        database->write_person_reference(second.person, message, 0);
}

bool PERSON_COMPARE_SCREEN::ensure_data_requested()
{
    // The flag is set before the request goes out, so repeated calls while the answer is on its
    // way do not send another.
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void PERSON_COMPARE_SCREEN::request_refresh()
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // The writes are joined with &&, so the message leaves only when all three persons are in it,
    // in the order write_compare_reply reads them.
    if (database && begin_message(message, data_request) &&
        database->write_person_reference(own_person(), message, 0) &&
        database->write_person_reference(first.person, message, 0) &&
        database->write_person_reference(second.person, message, 0))
        send_message(message, process_ids::screen_server);
}

PERSON *PERSON_COMPARE_SCREEN::person_at(int32_t index) const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Indices arrive from messages and menu events, so the range is checked before the record is
    // fetched; the dynamic_cast turns a record of another type into null.
    return persons && index >= 0 && index < persons->get_count() ? dynamic_cast<PERSON *>(persons->get_record(index))
                                                                 : nullptr;
}

bool PERSON_COMPARE_SCREEN::read_reply(MESSAGE &message)
{
    // The old list goes first, so a refused reply does not leave the candidates of the previous
    // pair behind.
    candidates.clear();
    int16_t count = 0;
    if (!first.unpack(message) || !second.unpack(message) || !message.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        if (!message.read_long(index))
            return false;
        // -1 marks an item the game side could not name. Entries past the 127th are still read but
        // not kept.
        PERSON *person = index == -1 ? nullptr : person_at(index);
        if (person && int32_t(candidates.size()) < most_candidates)
            candidates.push_back(person);
    }
    return true;
}

void PERSON_COMPARE_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == data_reply && !read_reply(message))
        return;
    data_received = true;
    request_rebuild(true);
}

bool PERSON_COMPARE_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == WIDGET::init_type)
        build();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool PERSON_COMPARE_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // Both menus give an item the candidate's table index as its id, which person_at turns back
    // into a person. compare_with_id, the popup's own id used as an action, replaces the second
    // person; swap_first_action replaces the first.
    if (action == compare_with_id || action == swap_first_action) {
        PERSON *chosen = person_at(event.get_value(WIDGET::id_key).get_long());
        if (!chosen)
            return false;
        (action == compare_with_id ? second : first).person = chosen;
        // Just the pointer has changed: the figures in that record belong to the previous person
        // until the reply overwrites them, so a new request has to follow.
        request_refresh();
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

uint32_t PERSON_COMPARE_SCREEN::difference_key(int32_t d, int32_t small, int32_t large)
{
    // Both limits are exclusive, and the large one is tested first because a difference beyond it
    // is beyond the small one too. With 0 and 8, a difference of 9 is much better, 8 and 1 are
    // better, 0 is the same, -8 is worse and -9 much worse.
    if (d > large)
        return much_better_key;
    if (d > small)
        return better_key;
    if (d < -large)
        return much_worse_key;
    if (d < -small)
        return worse_key;
    return same_key;
}

uint32_t PERSON_COMPARE_SCREEN::colour_of(int32_t difference, int32_t small, int32_t large) const
{
    const uint32_t key = difference_key(difference, small, large);
    // This value belongs to same_key and stays when no case matches. Key and fallback go to
    // read_colour together, so a new key needs a case of its own here.
    uint32_t fallback = 0xFFC8C8C8u;
    switch (key) {
    case much_better_key:
        fallback = 0xFF00FF00u;
        break;
    case better_key:
        fallback = 0xFF00C800u;
        break;
    case much_worse_key:
        fallback = 0xFFFFF000u;
        break;
    case worse_key:
        fallback = 0xFFFFD000u;
        break;
    default:
        break;
    }
    return panel_support::read_colour(*this, key, fallback);
}

const char *PERSON_COMPARE_SCREEN::foot_code(int32_t left, int32_t right)
{
    // The left foot decides first: below 16 the right is taken as the preferred one and its rating
    // is not looked at. From 16 up, the right foot's rating picks the code. Left 10 gives R; left
    // 18 gives LR with right 15, L with right 10 and LO with right 5.
    if (left < 16)
        return left > 7 ? "R<COMMENT: prefers right foot, but also uses left>" : "RO<COMMENT: right foot only";
    if (right > 13)
        return "LR<COMMENT: use either foot";
    if (right >= 8)
        return "L<COMMENT: prefers left foot, but can also use right>";
    return "LO<COMMENT: left foot only";
}

const char *PERSON_COMPARE_SCREEN::position_mark(int32_t d)
{
    // Direction is left to the colour, so -9 and 9 both give two stars. The steps at 3 and 13
    // match the limits build_positions hands to colour_of: "=" goes with the colour for the same,
    // and four stars, from 14 up, with the strong colours.
    const int32_t size = std::abs(d);
    if (size <= 3)
        return "=";
    if (size <= 8)
        return "*";
    if (size <= 10)
        return "**";
    if (size <= 13)
        return "***";
    if (size <= 18)
        return "****";
    return "*****";
}

void PERSON_COMPARE_SCREEN::build()
{
    PERSON *one = first.person;
    PERSON *two = second.person;
    SCREEN_TITLE title;
    title.text = RAW_STRING("<%person#1> ~ <%person#2>");
    if (one)
        title.text.insert_client(1, one);
    if (two)
        title.text.insert_client(2, two);
    // The first person's club team lends its colours; the second's is used if the first has none.
    // With neither, the title is black on white.
    const TEAM_BASE *team = one && one->get_club_team() ? one->get_club_team() : two ? two->get_club_team() : nullptr;
    title.text_colour = COLOUR(team ? team->get_foreground_colour(0) : 0xFF000000u);
    title.background = COLOUR(team ? team->get_background_colour(0) : 0xFFFFFFFFu);
    title.outline = COLOUR(0);
    set_title(title);

    // Taken from the unpacked flags, so a pair counts as players only once a reply said so. A
    // mixed pair gets the non-player subtitle and empty tables.
    const bool players = one && two && first.is_player && second.is_player;
    RAW_STRING subtitle;
    if (players) {
        subtitle = translated("<%position#1-short>, Age <%number#1>, <%nation#1-nationality> ~ <%position#2-short>, Age "
                              "<%number#2>, <%nation#2-nationality><COMMENT: person compare screen sub-title "
                              "(position,age,nationality)>");
        const POSITION_MASK positions[2] = {POSITION_MASK(first.positions), POSITION_MASK(second.positions)};
        subtitle.insert_client(1, &positions[0]);
        subtitle.insert_client(2, &positions[1]);
        subtitle.insert_number(1, first.age);
        subtitle.insert_number(2, second.age);
        if (first.nationality)
            subtitle.insert_client(1, first.nationality);
        if (second.nationality)
            subtitle.insert_client(2, second.nationality);
    } else {
        subtitle = translated("Non-Player Comparison<COMMENT Person comparison screen title>");
    }
    set_subtitle(subtitle);

    if (MENU_ITEM_SOURCE *menu = get_sub_options_menu()) {
        menu->clear_items();
        for (PERSON *candidate : candidates) {
            if (candidate == one || candidate == two || !same_kind(first, second, candidate))
                continue;
            RAW_STRING text("<%person#1> ~ <%person#2>");
            text.insert_client(1, candidate);
            if (two)
                text.insert_client(2, two);
            menu->add_item(text, uint32_t(candidate->get_index()), swap_first_action);
        }
    }
    if (auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(compare_with_id))) {
        popup->clear_items();
        popup->set_property(WIDGET::text_key,
                            TYPED_VALUE::construct_string(translated(
                                two ? "Compare With"
                                    : "Compare With<COMMENT: person compare compare with 'other' generic button text>")));
        for (PERSON *candidate : candidates) {
            // The present second person stays in this list, unlike in the menu above, because he
            // carries the tick.
            if (candidate == one || !same_kind(first, second, candidate))
                continue;
            RAW_STRING text("<%person#1>");
            text.insert_client(1, candidate);
            if (MENU_ITEM *item = popup->add_item(text, uint32_t(candidate->get_index()), compare_with_id))
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(candidate == two));
        }
    }
    if (auto *legend = dynamic_cast<TABLE *>(find_child(legend_id)))
        build_legend(*legend);
    auto *attributes = dynamic_cast<TABLE *>(find_child(attributes_id));
    auto *positions = dynamic_cast<TABLE *>(find_child(positions_id));
    // The tables are cleared before the check for players, so that a change to a pair of staff
    // does not leave the old cells standing.
    if (attributes)
        attributes->clear(true);
    if (positions)
        positions->clear(true);
    if (!players)
        return;
    if (attributes)
        build_attributes(*attributes);
    if (positions)
        build_positions(*positions);
}

void PERSON_COMPARE_SCREEN::build_legend(TABLE &legend)
{
    legend.clear(true);
    const bool both = first.person && second.person;
    const auto better = [&](const PERSON *a, const PERSON *b) {
        if (!both)
            return translated("Person 1 is better than person 2<COMMENT: person compare person 1 better than person 2 "
                              "generic legend string>");
        RAW_STRING text = translated(
            "<%person#1> is better than <%person#2><COMMENT: person compare person 1 better than person 2 legend string>");
        text.insert_client(1, a);
        text.insert_client(2, b);
        return text;
    };
    const RAW_STRING swatch("\x95\x95\x95");
    // The samples are taken with differences of 1, -1 and 0, so the legend shows the milder better
    // and worse colours, not the strong ones.
    const uint32_t colours[3] = {colour_of(1, 0, 8), colour_of(-1, 0, 8), colour_of(0, 0, 8)};
    put(legend, 0, 0, swatch, &colours[0]);
    put(legend, 1, 0, better(first.person, second.person), nullptr);
    put(legend, 0, 1, swatch, &colours[1]);
    put(legend, 1, 1, better(second.person, first.person), nullptr);
    put(legend, 2, 0, swatch, &colours[2]);
    RAW_STRING same;
    if (both) {
        same = translated("<%person#1> and <%person#2> are both the same<COMMENT: person compare person 1 and person 2 "
                          "both are same legend string>");
        same.insert_client(1, first.person);
        same.insert_client(2, second.person);
    } else {
        same = translated("Both are the same<COMMENT: person 1 and 2 attribute value is the same, generic legend "
                          "string>");
    }
    put(legend, 3, 0, same, nullptr);
}

void PERSON_COMPARE_SCREEN::build_attributes(TABLE &table)
{
    for (int32_t a = 0; a < PCS_PERSON::attribute_count; ++a) {
        // Sixteen attributes fill a pair of columns, name on the left and value on the right.
        // Attribute 20, Set Pieces, goes to column 20 / 16 * 2 = 2 and row 20 % 16 = 4, with its
        // value in column 3.
        const int32_t column = (a / 16) * 2;
        const int32_t row = a % 16;
        put(table, column, row, translated(attribute_names[a]), nullptr);
        // The cast makes the hidden mark 255 into -1. One hidden side is enough to show no
        // difference, as there is nothing to subtract.
        const int8_t one = int8_t(first.attributes[a]);
        const int8_t two = int8_t(second.attributes[a]);
        if (one < 0 || two < 0) {
            put(table, column + 1, row, translated(not_available), nullptr);
            continue;
        }
        // The cell shows the size and the colour the direction: 14 against 5 is a 9 in the much
        // better colour, 5 against 14 the same 9 in the much worse one.
        const uint32_t colour = colour_of(one - two, 0, 8);
        put(table, column + 1, row, number_text(std::abs(one - two)), &colour);
    }
    // The season's figures below the last attributes.
    const double rating = first.average_rating - second.average_rating;
    RAW_STRING rating_text("<%fraction#1>");
    rating_text.insert_fraction(1, std::fabs(rating));
    // colour_of works on whole numbers, so the gap is scaled by 100 and cut off: 0.25 becomes 25
    // and is better, 1.75 becomes 175, over the limit of 150, and is much better. A gap under 0.01
    // takes the colour for the same.
    const uint32_t rating_colour = colour_of(int32_t(rating * 100), 0, 150);
    // The last attribute, 41, stands in row 9 of this column pair, so rows 11 to 17 are free for
    // the figures. Further attributes would grow towards them.
    put(table, 4, 11, translated("Average Rating"), nullptr);
    put(table, 5, 11, rating_text, &rating_colour);

    const int32_t apps = first.appearances - second.appearances;
    const int32_t subs = first.sub_appearances - second.sub_appearances;
    RAW_STRING apps_text("<%number#1> (<%number#2>)");
    apps_text.insert_number(1, std::abs(apps));
    apps_text.insert_number(2, subs);
    // The appearances decide the colour and the substitute ones break a tie: differences of 0 and
    // 2 are coloured as 2.
    const uint32_t apps_colour = colour_of(apps != 0 ? apps : subs, 0, 7);
    put(table, 4, 12, translated("Appearances"), nullptr);
    put(table, 5, 12, apps_text, &apps_colour);

    // Each figure has its own limit for the strong colours: nine goals more are much better, eight
    // are just better, while for assists eight already pass the limit of 7.
    const struct
    {
        int32_t row;
        const char *label;
        int32_t difference;
        int32_t large;
    } figures[] = {
        {13, "Goals", first.goals - second.goals, 8},
        {14, "Assists", first.assists - second.assists, 7},
        {15, "Man Of The Match<COMMENT: person compare 'man of the match' label>",
         first.man_of_the_match - second.man_of_the_match, 5},
    };
    for (const auto &figure : figures) {
        const uint32_t colour = colour_of(figure.difference, 0, figure.large);
        put(table, 4, figure.row, translated(figure.label), nullptr);
        put(table, 5, figure.row, number_text(std::abs(figure.difference)), &colour);
    }

    // Feet have no better or worse: both codes are shown, the first person's on the left, in one
    // fixed colour.
    RAW_STRING feet("<%string#1> ~ <%string#2>");
    feet.insert_string(1, translated(foot_code(first.left_foot, first.right_foot)));
    feet.insert_string(2, translated(foot_code(second.left_foot, second.right_foot)));
    put(table, 4, 17, translated("Preferred Foot"), nullptr);
    put(table, 5, 17, feet, &foot_colour);
}

void PERSON_COMPARE_SCREEN::build_positions(TABLE &table)
{
    for (int32_t p = 0; p < 7; ++p) {
        const int32_t column = (p / 3) * 2;
        const int32_t row = p % 3;
        put(table, column, row, translated(position_names[p]), nullptr);
        const int16_t one = first.position_ratings[p];
        const int16_t two = second.position_ratings[p];
        if (one < 0 || two < 0) {
            put(table, column + 1, row, translated(not_available), nullptr);
            continue;
        }
        // Both ratings are cut to their low byte and the difference to a signed byte, which holds
        // gaps from -128 to 127. 20 against 6 gives 14, past the limit of 13: four stars in the
        // much better colour.
        const int32_t d = int8_t(uint8_t(one & 0xFF) - uint8_t(two & 0xFF));
        const uint32_t colour = colour_of(d, 3, 13);
        put(table, column + 1, row, RAW_STRING(position_mark(d)), &colour);
    }
}

namespace {

// Constructing this object enters the screen under its id, with one function that makes the screen
// and one that answers its requests on the game side.
const SCREEN_REGISTRY::ENTERED entered_person_compare_screen(
    PERSON_COMPARE_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new PERSON_COMPARE_SCREEN(*message) : new PERSON_COMPARE_SCREEN(nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        PERSON_COMPARE_SCREEN::server_receive(message, request);
    });

} // namespace
