// The client side of a person's actions: the action data, the menu built from it, the
// confirmations and the requests the confirmed actions send.
#include "game_screens/person_actions.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_nation.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/nation_callup_screen.h"
#include "game_screens/notes_screen.h"
#include "game_screens/person_compare_screen.h"
#include "game_screens/send_news_screen.h"
#include "game_screens/set_transfer_status_screen.h"
#include "game_screens/transfer_offer_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/discipline/fine_manager.h"
#include "screen_framework/screen_server.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/widget.h"

#include <new>

namespace {

// Packs four characters into one number, the first in the top byte: "team" gives 0x7465616D. The
// parameter type takes only literals of four characters and their terminator, and constexpr lets
// the result serve as a case label. Going through uint8_t keeps a negative char from spreading its
// sign over the upper bytes.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

namespace flag = person_action_flags;
namespace codes = person_action_requests;

// Keys under which a menu item carries the arguments of its action; handle_action reads them back
// from the event. What a key holds depends on the action: team_key is a TEAM_BASE for "aptb" but a
// TEAM_CONTAINER for "mvsq", and type_key may be a fine reason, a squad kind or a person index.
// Writer and reader must agree for each code.
constexpr uint32_t team_key = code_of("team");
constexpr uint32_t type_key = code_of("type");
constexpr uint32_t mode_key = code_of("mode");
// Holds the action a blocked item would have run, so that show_cannot can pick its title by it.
constexpr uint32_t blocked_key = code_of("inac");
constexpr uint32_t width_key = code_of("widt");
constexpr uint32_t height_key = code_of("heig");
// Menu items use direct_target together with a pointer to their handler; the events behind a
// confirmation use screen_target and carry no such pointer.
constexpr uint32_t direct_target = code_of("drct");
constexpr uint32_t screen_target = code_of("scrn");
constexpr uint32_t no_id = MENU_ITEM::no_id;
// The nation whose players may sign only for its own clubs.
constexpr int32_t closed_nation_id = 114502;
constexpr int32_t under_21_kind = 10;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The number and its unit for a stretch of days: months past 29 days, else weeks.
void rehab_span(int32_t days, int32_t &number, RAW_STRING &unit)
{
    // The added one counts the unit that has been begun: 30 days give 30 / 30 + 1 = 2 months, 65
    // days give 3 months.
    if (days > 29) {
        number = days / 30 + 1;
        unit = translated(number == 1 ? "month" : "months");
    } else {
        // Up to 6 days read as 1 week, 7 days as 2 weeks and 29 days as 29 / 7 + 1 = 5 weeks, so
        // the number never shows as 0 for a stretch of no days.
        number = days / 7 + 1;
        unit = translated(number == 1 ? "week" : "weeks");
    }
}

} // namespace

// The order of the two writes is the format unpack reads, so both have to change together. The
// first write that fails stops the rest.
bool PA_PERSON::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, 0) && stream.write_char(is_player);
}

bool PA_PERSON::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(person, stream) && stream.read_char(is_player);
}

PERSON_ACTIONS::PERSON_ACTIONS() = default;

PERSON_ACTIONS::~PERSON_ACTIONS()
{
    // Only compare_candidates holds objects this class makes with new, which is why it alone is
    // cleared with true as the first argument. The other lists hold plain numbers or pointers to
    // persons looked up through the database.
    squad_kinds.clear(false, true);
    coaches.clear(false, true);
    physio_staff.clear(false, true);
    compare_candidates.clear(true, true);
}

// Keeps bare pointers and takes over none of them. It has to come before request_data, which needs
// the screen and writes this person, and before receive_data, which compares the reply with him.
void PERSON_ACTIONS::set_target(PERSON *for_person, CLIENT_HUMAN *for_human, GLOBAL_SCREEN *owner)
{
    person = for_person;
    human = for_human;
    screen = owner;
}

bool PERSON_ACTIONS::request_data()
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // The message is sent only when its start and the person were both written; a failure on the
    // way leaves it unsent. The answer is not waited for but comes in later through receive_data.
    if (!screen || !database || !screen->begin_message(message, codes::data) ||
        !database->write_person_reference(person, message, 0))
        return false;
    screen->send_message(message, process_ids::screen_server);
    return true;
}

bool PERSON_ACTIONS::receive_data(MESSAGE &message)
{
    DATABASE *database = get_database();
    PERSON *about = nullptr;
    // Reading the reference also moves the message on to the team, where read_body starts. A null
    // reference is refused by itself, since with no target set it would otherwise equal person.
    if (!database || !database->read_person_reference(about, message) || !about || about != person)
        return false;
    // Read into a copy first: a reply cut short leaves what was received as it was.
    PERSON_ACTIONS read;
    read.person = person;
    if (!read.read_body(message))
        return false;
    // The copy is made field by field, so a field added to read_body has to be added here too or
    // the menu keeps its old value. The target person, the human and the screen stay as set_target
    // left them.
    team = read.team;
    person_job = read.person_job;
    city_of_birth = read.city_of_birth;
    status_flags = read.status_flags;
    blocked_reason = read.blocked_reason;
    squad_club = read.squad_club;
    current_squad_kind = read.current_squad_kind;
    // Emptied first, so that a second reply replaces the squads of the first and does not add to
    // them. The staff lists and the compare list below follow the same rule.
    squad_kinds.clear(false, false);
    for (int8_t i = 0; i < read.squad_kinds.get_count(); ++i)
        squad_kinds.add(read.squad_kinds.get(i));
    draft_pick_valid = read.draft_pick_valid;
    draft_rule_kind = read.draft_rule_kind;
    draft_rule_direction = read.draft_rule_direction;
    draft_rule_limit = read.draft_rule_limit;
    exchange_person = read.exchange_person;
    exchange_team = read.exchange_team;
    callup_flags = read.callup_flags;
    morale_value = read.morale_value;
    release_compensation = read.release_compensation;
    is_player = read.is_player;
    is_virtual = read.is_virtual;
    release_pending = read.release_pending;
    injury_id = read.injury_id;
    rehab_minimum_days = read.rehab_minimum_days;
    rehab_maximum_days = read.rehab_maximum_days;
    coaches.clear(false, false);
    for (int32_t i = 0; i < read.coaches.get_count(); ++i)
        coaches.add(read.coaches.get(i));
    physio_staff.clear(false, false);
    for (int32_t i = 0; i < read.physio_staff.get_count(); ++i)
        physio_staff.add(read.physio_staff.get(i));
    // The entries are made anew and not taken over by pointer, because the local copy deletes its
    // own when this method returns.
    compare_candidates.clear(true, false);
    for (int8_t i = 0; i < read.compare_candidates.get_count(); ++i) {
        const PA_PERSON *candidate = read.compare_candidates.get(i);
        compare_candidates.add(new PA_PERSON(candidate->person, candidate->is_player));
    }
    // Set last, once everything has been copied; until then build_menu offers nothing.
    received = 1;
    return true;
}

// Reads the fields in the fixed order of the action data. The flags come early because they decide
// which of the optional blocks follow, so testing a wrong flag would shift every later read.
// Values go straight into the members, and a false return leaves some of them filled; that is why
// receive_data calls this on a fresh object.
bool PERSON_ACTIONS::read_body(MESSAGE &message)
{
    DATABASE *database = get_database();
    uint32_t low = 0;
    uint32_t high = 0;
    uint8_t reason = 0;
    if (!database || !database->read_team_reference(team, message) || !message.read_char(person_job) ||
        !database->read_city_reference(city_of_birth, message) || !message.read_unsigned_long(low) ||
        !message.read_unsigned_long(high) || !message.read_char(reason))
        return false;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
    // high half of 1 and a low half of 2 give 0x100000002.
    status_flags = uint64_t(high) << 32 | low;
    // Zero means that nothing stands in the way; any other value turns some menu items into an
    // explanation by show_cannot.
    blocked_reason = int8_t(reason);
    if (low & flag::compare) {
        int16_t count = 0;
        if (!message.read_short(count) || count < 0)
            return false;
        // The list holds what its index can count; the rest is read and dropped.
        for (int16_t i = 0; i < count; ++i) {
            // Each entry is read into a local object and only a kept one is made with new, so
            // returning early on a cut message leaves nothing behind to delete.
            PA_PERSON candidate;
            if (!candidate.unpack(message))
                return false;
            if (compare_candidates.get_count() < 127)
                compare_candidates.add(new PA_PERSON(candidate.person, candidate.is_player));
        }
    }
    if (low & flag::squad_moves) {
        uint8_t count = 0;
        if (!database->read_team_container_reference(squad_club, message) ||
            !message.read_long(current_squad_kind) || !message.read_char(count))
            return false;
        for (uint8_t i = 0; i < count; ++i) {
            int32_t kind = 0;
            if (!message.read_long(kind))
                return false;
            // The count byte can reach 255 while the list is indexed by int8_t. With 200 kinds the
            // first 127 are kept and the other 73 are still read, so that the next block starts at
            // the right place.
            if (squad_kinds.get_count() < 127)
                squad_kinds.add(kind);
        }
    }
    if (low & flag::draft_pick) {
        if (!message.read_char(draft_pick_valid))
            return false;
        uint8_t direction = 0;
        // The rule is in the message only when the pick breaks it. For a valid pick no rule bytes
        // follow, and reading them would eat into the next block.
        if (!draft_pick_valid &&
            (!message.read_char(draft_rule_kind) || !message.read_char(direction) || !message.read_long(draft_rule_limit)))
            return false;
        draft_rule_direction = int8_t(direction);
    }
    if ((low & flag::exchange) && (!database->read_person_reference(exchange_person, message) ||
                                   !database->read_team_reference(exchange_team, message)))
        return false;
    // This group comes in each reply, whatever the flags say, and closes the data of a person who
    // does not play.
    if (!message.read_short(callup_flags) || !message.read_long(morale_value) ||
        !message.read_long(release_compensation) || !message.read_char(is_player))
        return false;
    // For a non-player the message ends here. The injury keeps its -1 and the staff lists stay
    // empty, so build_menu shows no report submenus for him.
    if (!is_player) {
        is_virtual = 0;
        release_pending = 0;
        return true;
    }
    if (!message.read_char(is_virtual) || !message.read_char(release_pending) || !message.read_long(injury_id) ||
        !message.read_long(rehab_minimum_days) || !message.read_long(rehab_maximum_days))
        return false;
    // Each staff list ends at a null reference; the person table bounds it.
    for (auto *list : {&coaches, &physio_staff}) {
        const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
        // Room for every person of the table and the closing null: with 100 persons, 101
        // references may be read, and a list still open after that is refused. Without a table
        // only an immediate null is accepted. The bound keeps a list that lacks its null from
        // running on.
        const int32_t most = persons ? persons->get_count() + 1 : 1;
        for (int32_t i = 0;; ++i) {
            PERSON *staff = nullptr;
            if (i >= most || !database->read_person_reference(staff, message))
                return false;
            if (!staff)
                break;
            list->add(staff);
        }
    }
    return true;
}

// Walks through the flags in the order the items appear and gives each item an action code plus
// the arguments that code needs as properties. Choosing an item brings both back to handle_action,
// so an item and its case there have to be changed together.
bool PERSON_ACTIONS::build_menu(MENU_ITEM_SOURCE &source)
{
    if (!received || is_virtual || release_pending)
        return false;
    // The named action flags all lie in the low half, so the high half can be dropped for the
    // tests below.
    const uint32_t flags = uint32_t(status_flags);
    const bool blocked = blocked_reason != 0;
    TEAM_BASE *club_team = human ? human->club_team : nullptr;
    TEAM_BASE *national_team = human ? human->national_team : nullptr;
    // Numbers the items that are added with no_id, counting on through the submenus. Items that
    // must be found again later, such as the shortlist item, get their action code as a fixed id
    // instead.
    uint32_t next_id = 0;
    const TYPED_VALUE target = TYPED_VALUE::construct_unsigned_long(direct_target);
    // The items hold a bare pointer to this object, so it has to outlive the menu built from it.
    const TYPED_VALUE self = TYPED_VALUE::construct_pointer(static_cast<EVENT_HANDLER *>(this));
    source.set_value(EVENT::target_key, target);
    source.set_value(EVENT::direct_key, self);
    // Every item carries the handler too: its event is made from the item's properties.
    const auto add = [&](MENU_ITEM_SOURCE &into, const RAW_STRING &text, uint32_t id, uint32_t action) {
        MENU_ITEM *item = into.add_item(text, id == no_id ? next_id++ : id, action);
        if (item) {
            item->set_value(EVENT::target_key, target);
            item->set_value(EVENT::direct_key, self);
        }
        return item;
    };
    const auto add_text = [&](const char *text, uint32_t action) { return add(source, translated(text), no_id, action); };
    const auto with_team = [&](const char *text, TEAM_BASE *team_1) {
        RAW_STRING out = translated(text);
        out.insert_client(1, team_1);
        return out;
    };
    const auto team_value = [](TEAM_BASE *side) { return TYPED_VALUE::construct_pointer(side); };
    // Gives an item its real action, or the explanation in its place. With blocked_reason 2 and
    // the action "apps", the item gets the action "imps" and keeps "apps" under blocked_key;
    // choosing it then leads to show_cannot. Callers add the item with action 0 because the action
    // is settled only here.
    const auto blockable = [&](MENU_ITEM *item, uint32_t action) {
        if (!item)
            return;
        if (blocked) {
            item->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code_of("imps")));
            item->set_value(blocked_key, TYPED_VALUE::construct_unsigned_long(action));
        } else {
            item->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
        }
    };

    if (flags & flag::withdraw_bid)
        add_text("Withdraw Transfer Bid", code_of("wdt?"));
    // An open bid that can be changed takes the place of the offer, approach and draft items.
    // Without a human the else branch is entered, but each item in it asks for one too, so nothing
    // is added.
    if ((flags & flag::change_bid) && human) {
        if (MENU_ITEM *item = add_text("Change Transfer Bid", code_of("aptb")))
            item->set_value(team_key, team_value(club_team));
    } else {
        if ((flags & (flag::club_offer | flag::trial_only)) && human) {
            // When both the club and the national side may bid, two offer items appear and each
            // names its team to tell them apart. With just one of them the plain text is enough.
            const RAW_STRING text = (flags & flag::national_offer) ? with_team("Make An Offer (<%team#1-short>)", club_team)
                                    : (flags & flag::trial_only)  ? translated("Offer Trial")
                                                                  : translated("Make An Offer");
            MENU_ITEM *item = add(source, text, no_id, 0);
            blockable(item, code_of("aptb"));
            // A blocked item needs no team, as show_cannot takes the club from the human.
            if (item && !blocked)
                item->set_value(team_key, team_value(club_team));
        }
        // The national offer does not pass through blockable, so a blocked reason changes only the
        // club's items and leaves this one working.
        if ((flags & flag::national_offer) && human) {
            const RAW_STRING text = (flags & flag::club_offer) ? with_team("Make An Offer (<%team#1-short>)", national_team)
                                                               : translated("Make An Offer");
            if (MENU_ITEM *item = add(source, text, no_id, code_of("aptb")))
                item->set_value(team_key, team_value(national_team));
        }
        if ((flags & flag::approach) && human)
            blockable(add_text("Approach To Sign", 0), code_of("apps"));
        if ((flags & flag::draft_pick) && human)
            add_text("Pick Player From Draft", code_of("pfd?"));
    }
    if (flags & flag::exchange)
        blockable(add_text("Exchange Player", 0), code_of("exp?"));
    // The id is the action code because the "scp!" case finds the item by it to disable it once
    // the request is out.
    if (flags & flag::scout_report)
        add(source, translated("Get Scout Report"), code_of("scp?"), code_of("scp?"));
    // Both forms share the id "srtl", which lets handle_action turn one into the other while the
    // menu stands. Adding acts at once, while removing goes through a question first.
    if (flags & flag::add_to_shortlist)
        add(source, translated("Add To Shortlist"), code_of("srtl"), code_of("srtl"));
    else if (flags & flag::remove_from_shortlist)
        add(source, translated("Remove From Shortlist"), code_of("srtl"), code_of("rsh?"));
    if (flags & flag::contract_club) {
        const char *reasons[] = {"No Reason", "Unprofessional Behaviour", "Dismissal in prior match",
                                 "Violent Behaviour", "Poor performance"};
        // Mode 1 is the warning and the fine is always mode - 1 weeks, so mode 2 fines one week
        // and mode 3 two. The same subtraction is made in the title, in the question and when the
        // fine is given.
        for (uint8_t mode = 1; mode <= 3; ++mode) {
            RAW_STRING title = translated(mode == 1 ? "Issue A Warning" : "Fine <%number#1> Wks Wages");
            if (mode > 1)
                title.insert_number(1, mode - 1);
            MENU_ITEM_SOURCE *menu = source.add_submenu(title, no_id);
            if (!menu)
                continue;
            for (uint8_t reason = 0; reason < 5; ++reason)
                if (MENU_ITEM *item = add(*menu, translated(reasons[reason]), code_of("fin?"), code_of("fin?"))) {
                    // The position in the reasons array is what travels on to the fine manager, so
                    // reordering the texts changes what is recorded.
                    item->set_value(type_key, TYPED_VALUE::construct_unsigned_char(reason));
                    item->set_value(mode_key, TYPED_VALUE::construct_long(mode));
                }
        }
        source.add_separator();
    }
    // Both labels lead to the same action; a person who is under contract to the manager's club is
    // recalled, another's loan is terminated. The "trlc" case words its title by the same flag.
    if ((flags & flag::end_loan) && human)
        add_text((flags & flag::contract_club) ? "Recall From Loan" : "Terminate Loan Contract", code_of("trlc"));
    if ((flags & flag::release) && human)
        add_text(job_is_player(person_job) ? "Release On A Free" : "Terminate Contract", code_of("free"));
    // The mode tells the two "oftc" items apart and goes on to the transfer screen: 2 for offering
    // him to clubs, 1 for loaning him out. Bids opened through "aptb" pass 0.
    if ((flags & flag::offer_to_clubs) && human)
        if (MENU_ITEM *item = add_text("Offer To Clubs", code_of("oftc")))
            item->set_value(mode_key, TYPED_VALUE::construct_long(2));
    if ((flags & flag::loan_out) && human)
        if (MENU_ITEM *item = add_text("Loan Out Player", code_of("oftc")))
            item->set_value(mode_key, TYPED_VALUE::construct_long(1));
    if ((flags & flag::new_contract) && human)
        blockable(add_text("Offer New Contract", 0), code_of("ofcn"));
    if ((flags & flag::contract_club) && human)
        add_text("Set Transfer Status", code_of("sett"));
    if (flags & flag::hold_talks)
        add_text("Hold Talks With Player", code_of("hltk"));
    if (flags & flag::rehabilitation)
        add_text("Send to rehabilitation", code_of("rhb?"));
    // Offered while he is retiring and no attempt has been recorded or is pending, and only if his
    // retirement is due or he can be persuaded. Flags of 0x30000 (retiring, can_persuade) show the
    // item; 0x130000 adds a pending attempt and hides it.
    if ((flags & flag::retiring) && !(flags & (flag::reconsideration_recorded | flag::reconsideration_pending)) &&
        (flags & (flag::retirement_due | flag::can_persuade)))
        add_text("Ask to reconsider retirement", code_of("ret?"));
    // The list is filled only under the squad_moves flag, so its length serves as the test. A
    // single squad leaves nowhere to move him.
    if (squad_kinds.get_count() > 1) {
        source.add_separator();
        for (int8_t i = 0; i < squad_kinds.get_count(); ++i) {
            const int32_t kind = squad_kinds.get(i);
            RAW_STRING name;
            TEAM_BASE::get_squad_name(kind, name);
            if (MENU_ITEM *item = add(source, name, no_id, code_of("mvsq"))) {
                // This is a TEAM_CONTAINER under the key that elsewhere holds a TEAM_BASE; the
                // "mvsq" case casts it back to the same type.
                item->set_value(team_key, TYPED_VALUE::construct_pointer(squad_club));
                item->set_value(type_key, TYPED_VALUE::construct_long(kind));
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(kind == current_squad_kind));
            }
        }
    }
    if ((flags & flag::send_message) && human) {
        source.add_separator();
        add_text("Send Message", code_of("sndn"));
    }
    if (status_flags != 0 && callup_flags != 0)
        source.add_separator();
    // The table's order is the order of the menu, not that of the bits: flags of 0x5 show the
    // call-up (0x4) before the shortlist (0x1). Modes 1 and 2 bring him into a squad or take him
    // out, 3 and 4 do the same for the shortlist.
    if (callup_flags != 0 && national_team) {
        const struct
        {
            uint16_t bit;
            const char *text;
            uint8_t mode;
            int32_t kind;
        } callups[] = {
            {0x4, "Call Up To <%team#1-short> Squad", 1, 0},
            {0x8, "Call Up To <%team#1-short> Under 21 Squad", 1, under_21_kind},
            {0x40, "Move To <%team#1-short> Squad", 1, 0},
            {0x80, "Move To <%team#1-short> Under 21 Squad", 1, under_21_kind},
            {0x1, "Add To <%team#1-short> Shortlist", 3, -1},
            {0x10, "Remove From <%team#1-short> Squad", 2, 0},
            {0x20, "Remove From <%team#1-short> Under 21 Squad", 2, under_21_kind},
            {0x2, "Remove From <%team#1-short> Shortlist", 4, -1},
        };
        for (const auto &callup : callups) {
            if (!(callup_flags & callup.bit))
                continue;
            if (MENU_ITEM *item = add(source, with_team(callup.text, national_team), no_id, code_of("ntca"))) {
                item->set_value(mode_key, TYPED_VALUE::construct_unsigned_char(callup.mode));
                // A kind of -1 marks the shortlist entries, which belong to no squad and so carry
                // no type.
                if (callup.kind >= 0)
                    item->set_value(type_key, TYPED_VALUE::construct_short(int16_t(callup.kind)));
            }
        }
    }
    if (flags & flag::compare) {
        source.add_separator();
        if (MENU_ITEM_SOURCE *menu = source.add_submenu(translated("Compare With"), no_id))
            for (int8_t i = 0; i < compare_candidates.get_count(); ++i) {
                const PA_PERSON *candidate = compare_candidates.get(i);
                // Leaves out the person himself and pairs only players with players and
                // non-players with non-players.
                if (!candidate || !candidate->person || candidate->person == person ||
                    candidate->is_player != is_player)
                    continue;
                RAW_STRING text = translated("<%person#1>");
                text.insert_client(1, candidate->person);
                // The index in the person table doubles as the item's id, and the "peco" case
                // looks the other person up by it.
                add(*menu, text, uint32_t(candidate->person->get_index()), code_of("peco"));
            }
    }
    source.add_separator();
    // A player can be among the coaches himself and is not asked about his own form, so he is left
    // out of the count. The count decides whether the submenu appears and, from two upwards,
    // whether it ends with "All".
    int32_t other_coaches = 0;
    for (int32_t i = 0; i < coaches.get_count(); ++i)
        if (coaches.get(i) && coaches.get(i) != person)
            ++other_coaches;
    if ((flags & flag::staff_reports) && (other_coaches > 0 || physio_staff.get_count() > 0)) {
        const auto staff_menu = [&](const char *title, const STEP_ARRAY<PERSON *, int32_t, 8> &staff, uint32_t action,
                                    bool all) {
            MENU_ITEM_SOURCE *menu = source.add_submenu(translated(title), no_id);
            if (!menu)
                return;
            for (int32_t i = 0; i < staff.get_count(); ++i) {
                PERSON *member = staff.get(i);
                if (!member || member == person)
                    continue;
                RAW_STRING text = translated("<%person#1>");
                text.insert_client(1, member);
                // All items of one submenu share their id and action; the index under type_key is
                // what tells the staff members apart. The "All" entry uses -1, which is no index
                // in the table.
                if (MENU_ITEM *item = add(*menu, text, action, action))
                    item->set_value(type_key, TYPED_VALUE::construct_long(member->get_index()));
            }
            if (all)
                if (MENU_ITEM *item = add(*menu, translated("All"), action, action))
                    item->set_value(type_key, TYPED_VALUE::construct_long(-1));
        };
        if (physio_staff.get_count() > 0)
            staff_menu("Get Physio Report", physio_staff, code_of("phy?"), false);
        if (other_coaches > 0)
            staff_menu("Get Coach Report", coaches, code_of("coa?"), other_coaches >= 2);
    }
    if (flags & flag::notes) {
        RAW_STRING text = translated("Notes On ");
        RAW_STRING name;
        if (person)
            person->get_text(name, "reversed_initial");
        text.append(name);
        add(source, text, code_of("cpn#"), code_of("cpn#"));
    }
    source.add_separator();
    return true;
}

// Takes action events only and passes their code on; any other type is reported as not handled.
bool PERSON_ACTIONS::handle_event(uint32_t type, EVENT &event)
{
    if (type != ACTION_EVENT::action_type)
        return false;
    return handle_action(event.get_value(MENU_ITEM::action_key).get_unsigned_long(), event);
}

PERSON *PERSON_ACTIONS::person_at(int32_t index) const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // An index of -1 stands for nobody and gives null quietly, whereas the other indexes outside
    // the table are reported as errors before null is returned.
    if (!persons || index == -1)
        return nullptr;
    if (index < 0 || index >= persons->get_count()) {
        report_error(true, "array access out of bounds", 0);
        return nullptr;
    }
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

// Sends the requests that consist of the person, followed by the manager when with_human is set.
// Any write that fails drops the whole message, so a half-written request never leaves. Requests
// with further fields, such as the squad move, are put together in handle_action.
void PERSON_ACTIONS::send_person_request(int32_t code, bool with_human)
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    if (!screen || !database || !screen->begin_message(message, code) ||
        !database->write_person_reference(person, message, 0))
        return;
    // The human keeps his person as an index, so it is turned into a record first; without a human
    // a null reference is written in that place.
    if (with_human && !database->write_person_reference(human ? person_at(human->person) : nullptr, message, 0))
        return;
    screen->send_message(message, process_ids::screen_server);
}

// Shows a question whose yes comes back as the bare code yes_action, for example "wdt!" after
// "wdt?". Nothing else comes back with it, so an action that needs arguments has to use
// ask_with_event.
void PERSON_ACTIONS::ask(const char *title, const RAW_STRING &text, uint32_t yes_action)
{
    RAW_STRING heading = translated(title);
    heading.insert_client(1, person);
    show_yes_no_dialog(heading, text, yes_action, 0);
}

// Works like ask, but the yes event is a full property list and can bring arguments such as the
// fine's mode and reason back.
void PERSON_ACTIONS::ask_with_event(const char *title, const RAW_STRING &text, const PROPERTY_LIST &yes_event)
{
    RAW_STRING heading = translated(title);
    heading.insert_client(1, person);
    show_yes_no_dialog_with_event(heading, text, yes_event);
}

// Takes over the screen it is given: it either goes to the owner's screen handling or is deleted
// when there is no owner. Callers can hand in the result of a nothrow new directly, since null is
// ignored.
void PERSON_ACTIONS::open(SCREEN *shown)
{
    if (!shown)
        return;
    if (screen)
        screen->goto_screen(shown);
    else
        delete shown;
}

// Explains a blocked item. The heading follows from the action that was blocked and the text from
// the reason in the action data, so each pair of the two needs no wording of its own.
void PERSON_ACTIONS::show_cannot(uint32_t blocked_action)
{
    const char *title = "";
    switch (blocked_action) {
    case code_of("aptb"):
        title = "Bid for <%person#1-surname> cancelled";
        break;
    case code_of("apps"):
        title = "Cannot sign <%person#1-surname>";
        break;
    case code_of("exp?"):
        title = "Cannot exchange <%person#1-surname>";
        break;
    case code_of("ofcn"):
        title = "Cannot offer contract to <%person#1-surname>";
        break;
    default:
        break;
    }
    TEAM_BASE *club_team = human ? human->club_team : nullptr;
    NATION *own_nation = club_team ? club_team->get_nation() : nullptr;
    NATION *closed = find_nation_by_id(closed_nation_id);
    RAW_STRING text;
    switch (blocked_reason) {
    case 1:
        text.translate("Players from Saudi Arabia are not allowed to play in other countries.", 0);
        break;
    case 2:
        text.translate("<%person#1> has already accepted a contract offer.", 0);
        break;
    case 3:
    case 6:
        text.translate("<%team#1-short> are not allowed to sign non <%nation#1-nationality> players", 0);
        // Reasons 3 and 6 share their sentence and differ in the nation named: the closed nation
        // for 3, that of the manager's own club for 6.
        text.insert_client(1, blocked_reason == 3 ? closed : own_nation);
        break;
    case 4:
        text.translate("<%team#1-short> are not allowed to buy <%nation#1-nationality> players who do not have "
                       "<%nation#2-nationality> nationality.",
                       0);
        // This sentence names two nations, so the numbers matter: 1 is the nationality that may
        // not be bought, 2 the one a player must also have.
        text.insert_client(1, own_nation);
        text.insert_client(2, closed);
        break;
    case 5:
        text.translate("<%team#1-short> are not allowed to sign players until the embargo placed by the PFA is "
                       "lifted.\n\nThis can be achieved by repaying them the money borrowed.",
                       0);
        text.insert_client(1, own_nation);
        break;
    default:
        break;
    }
    // Placeholders go by kind and number, so person, team and nation can each have a number 1 in
    // the same text. The person is filled in for every reason, the team only when the manager has
    // a club.
    text.insert_client(1, person);
    if (club_team)
        text.insert_client(1, club_team);
    RAW_STRING heading = translated(title);
    heading.insert_client(1, person);
    show_ok_dialog(heading, text, 0);
}

// Leaves <%person#1> unfilled because the method is static and knows no person; the "rhb?" case
// puts him in.
RAW_STRING PERSON_ACTIONS::rehabilitation_text(int32_t shortest, int32_t longest)
{
    int32_t first = 0;
    RAW_STRING first_unit;
    rehab_span(shortest, first, first_unit);
    RAW_STRING text;
    // Names a range only when the ends lie more than 13 days apart. For 10 and 30 days it reads
    // between 2 weeks and 2 months; for 14 and 27 days the gap is exactly 13, so it reads about 3
    // weeks, taken from the shorter end alone.
    if (longest - shortest > 13) {
        int32_t second = 0;
        RAW_STRING second_unit;
        rehab_span(longest, second, second_unit);
        text.translate("Send <%person#1> to rehabilitation?\nPlayer will be out of action for anywhere between "
                       "<%number#1> <%string#1> and <%number#2> <%string#2>.",
                       0);
        text.insert_number(2, second);
        text.insert_string(2, second_unit);
    } else {
        text.translate("Send <%person#1> to rehabilitation?\nPlayer will be out of action for about <%number#1> "
                       "<%string#1>.",
                       0);
    }
    // Number and unit 1 occur in both wordings, so they are filled in after the branches.
    text.insert_number(1, first);
    text.insert_string(1, first_unit);
    return text;
}

// Most actions come in pairs: a code that asks, often ending in "?", and the code its yes returns,
// which sends the request. Arguments are read from the event, put there by build_menu or by the
// question. True means that the code was recognised, even when a screen or club was lacking and
// nothing was opened or sent.
bool PERSON_ACTIONS::handle_action(uint32_t code, EVENT &event)
{
    const DATABASE *database = get_database();
    TEAM_BASE *club_team = human ? human->club_team : nullptr;
    const auto text_of = [&](const char *format) {
        RAW_STRING text = translated(format);
        text.insert_client(1, person);
        return text;
    };
    const auto answer_event = [&](uint32_t action) {
        // The answer goes to the screen, which hands it to the actions it holds.
        PROPERTY_LIST yes;
        // handle_event drops everything that is not an action event, so the answer has to carry
        // this type to get back here.
        yes.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
        yes.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
        yes.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
        return yes;
    };
    switch (code) {
    case code_of("wdt?"):
        ask("Withdraw Transfer Bid", text_of("Are you sure you want to withdraw your transfer bid for <%person#1>?"),
            code_of("wdt!"));
        return true;
    case code_of("wdt!"):
        // The true appends the manager to the request; the requests sent with false carry the
        // person alone.
        send_person_request(codes::withdraw_bid, true);
        return true;
    case code_of("aptb"): {
        auto *side = static_cast<TEAM_BASE *>(event.get_pointer(team_key));
        // The bid is opened only for a team the human manages at this moment, whichever team the
        // item was built with.
        if (human && side && (side == human->club_team || side == human->national_team))
            open(new (std::nothrow) TRANSFER_OFFER_SCREEN(side, person, 0));
        return true;
    }
    case code_of("apps"):
        if (club_team)
            open(new (std::nothrow) CONTRACT_OFFER_SCREEN(club_team, person, 0));
        return true;
    case code_of("pfd?"):
        // The action data already told whether the pick is allowed. If not, the rule that came
        // with it is described and no request can follow.
        if (draft_pick_valid) {
            ask("Pick From Draft", text_of("Are you sure you want to pick <%person#1> from the draft?"),
                code_of("pfd!"));
        } else {
            SQUAD_SELECTION_RULE rule;
            rule.kind = draft_rule_kind;
            rule.direction = draft_rule_direction;
            rule.limit = draft_rule_limit;
            RAW_STRING text;
            rule.get_description(text, club_team, -1);
            show_ok_dialog(translated("Draft Pick Invalid"), text, 0);
        }
        return true;
    case code_of("pfd!"):
        send_person_request(codes::draft_pick, false);
        return true;
    case code_of("exp?"): {
        // text_of has filled in person 1, the target; the other club and its player still have to
        // be inserted as team 1 and person 2.
        RAW_STRING text = text_of("Part-exchange <%person#1> with <%team#1-short>{s} <%person#2>?");
        text.insert_client(1, exchange_team);
        text.insert_client(2, exchange_person);
        ask("Exchange Player", text, code_of("exp!"));
        return true;
    }
    case code_of("exp!"):
        send_person_request(codes::exchange, false);
        return true;
    case code_of("scp?"):
        ask("Scout Player", text_of("Do you want your scouts to assess <%person#1>?"), code_of("scp!"));
        return true;
    case code_of("scp!"):
        send_person_request(codes::scout_report, true);
        // Disables the item by its id as soon as the request is on its way, so that the same menu
        // cannot ask for a second report.
        if (screen)
            screen->set_action_property(code_of("scp?"), MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true),
                                        true);
        return true;
    case code_of("srtl"):
        send_person_request(codes::add_to_shortlist, true);
        // The flags are switched at once without waiting for new action data, so a menu built
        // again shows the right item: 0x400 is cleared and 0x200000 set.
        status_flags = (status_flags & ~uint64_t(flag::add_to_shortlist)) | flag::remove_from_shortlist;
        if (screen) {
            // Rewrites the item that is already on display. Text and action have to change
            // together, or the item would say one thing and do the other; its id stays "srtl" so
            // that it can be found again.
            screen->set_action_property(code_of("srtl"), MENU_ITEM::text_key,
                                        TYPED_VALUE::construct_string(translated("Remove From Shortlist")), true);
            screen->set_action_property(code_of("srtl"), MENU_ITEM::action_key,
                                        TYPED_VALUE::construct_unsigned_long(code_of("rsh?")), true);
        }
        return true;
    case code_of("rsh?"):
        ask("Remove From Shortlist", text_of("Do you want to remove <%person#1> from your shortlist?"),
            code_of("rsh!"));
        return true;
    case code_of("rsh!"):
        send_person_request(codes::remove_from_shortlist, true);
        // The reverse of the "srtl" case: the flag, the text and the action all go back to adding.
        status_flags = (status_flags & ~uint64_t(flag::remove_from_shortlist)) | flag::add_to_shortlist;
        if (screen) {
            screen->set_action_property(code_of("srtl"), MENU_ITEM::text_key,
                                        TYPED_VALUE::construct_string(translated("Add To Shortlist")), true);
            screen->set_action_property(code_of("srtl"), MENU_ITEM::action_key,
                                        TYPED_VALUE::construct_unsigned_long(code_of("srtl")), true);
        }
        return true;
    case code_of("fin?"): {
        const uint8_t mode = uint8_t(event.get_value(mode_key).get_long());
        const uint8_t reason = uint8_t(event.get_value(type_key).get_long());
        // Mode and reason are copied into the yes event because the menu event they came with is
        // gone by the time the question is answered.
        PROPERTY_LIST yes = answer_event(code_of("acpf"));
        yes.set_value(mode_key, TYPED_VALUE::construct_unsigned_char(mode));
        yes.set_value(type_key, TYPED_VALUE::construct_unsigned_char(reason));
        RAW_STRING text;
        // Mode 1 asks about a warning; a mode of 3 asks about a 2 week fine.
        if (mode < 2) {
            text = text_of("Are you sure you want to give <%person#1-surname> a formal warning?");
        } else {
            text = text_of("Are you sure you want to give <%person#1-surname> with a <%number#1> week fine?");
            text.insert_number(1, mode - 1);
        }
        ask_with_event("Request Disciplinary Action?", text, yes);
        return true;
    }
    case code_of("acpf"): {
        // Only the game's own process holds the fine manager; a remote client has none.
        FINE_MANAGER *fines = get_fine_manager();
        HUMAN_NON_PLAYER *manager = human ? PERSON::as_human_non_player(person_at(human->person)) : nullptr;
        // A warning arrives as a fine of 0 weeks, since mode 1 less one is 0.
        const int32_t weeks = int32_t(event.get_value(mode_key).get_long()) - 1;
        const int32_t reason = int32_t(event.get_value(type_key).get_long());
        if (!fines || !manager)
            report_error(true, "PERSON_ACTIONS::handle_action() - No game to discipline the player in.", 0);
        else if (!FINE_MANAGER::get_fine_refusal(manager, person, weeks, reason))
            fines->fine_player(person, weeks, reason);
        return true;
    }
    case code_of("trlc"): {
        RAW_STRING title = translated((status_flags & flag::contract_club) ? "Recall <%person#1-surname>?"
                                                                           : "Terminate <%person#1-surname>{s} Loan?");
        title.insert_client(1, person);
        show_yes_no_dialog(title, text_of("Are you sure you want to terminate <%person#1>{s} loan contract?"),
                           code_of("tdlc"), 0);
        return true;
    }
    case code_of("tdlc"):
        show_ok_dialog(translated("Loan Terminated"), text_of("<%person#1> will return to his club shortly"), 0);
        // Names only the person; the notice above is shown straight away and does not wait for an
        // answer from the game.
        send_person_request(codes::terminate_loan, false);
        return true;
    case code_of("free"): {
        RAW_STRING text = text_of("Are you sure you want to release <%person#1> on a free transfer?");
        // The sum is the one received with the action data. Without any compensation the question
        // stays a single sentence.
        if (release_compensation > 0) {
            RAW_STRING line = translated("<%team#1-short> will have to pay <%cash#1-long-roundlarge> in compensation.");
            line.insert_client(1, club_team);
            line.insert_cash(1, CASH(release_compensation));
            text.append(RAW_STRING("\n\n"));
            text.append(line);
        }
        ask("Release <%person#1-surname>?", text, code_of("frtc"));
        return true;
    }
    case code_of("frtc"):
        send_person_request(codes::release, false);
        return true;
    case code_of("oftc"):
        // No team is named here, unlike in the "aptb" case; the mode put on the item, 1 or 2,
        // tells the screen what is being offered.
        open(new (std::nothrow)
                 TRANSFER_OFFER_SCREEN(nullptr, person, uint8_t(event.get_value(mode_key).get_long())));
        return true;
    case code_of("ofcn"):
        if (club_team)
            open(new (std::nothrow) CONTRACT_OFFER_SCREEN(club_team, person, 0));
        return true;
    case code_of("sett"):
        if (club_team)
            open(new (std::nothrow) SET_TRANSFER_STATUS_SCREEN(club_team, person));
        return true;
    case code_of("hltk"):
        if (club_team)
            open(new (std::nothrow) HOLD_TALKS_SCREEN(club_team, person, 0, 0, 0));
        return true;
    case code_of("rhb?"):
        ask("Rehabilitate Player",
            [&] {
                // The text comes back with the person still open, so he is inserted before the
                // question is shown.
                RAW_STRING text = rehabilitation_text(rehab_minimum_days, rehab_maximum_days);
                text.insert_client(1, person);
                return text;
            }(),
            code_of("rhb!"));
        return true;
    case code_of("rhb!"):
        send_person_request(codes::rehabilitation, true);
        return true;
    case code_of("ret?"):
        ask("Entice player to stay on",
            text_of("Do you want to try to convince <%person#1> to stay on for at least another season?"),
            code_of("ret!"));
        return true;
    case code_of("ret!"):
        send_person_request(codes::reconsider_retirement, true);
        return true;
    case code_of("mvsq"): {
        auto *club = static_cast<TEAM_CONTAINER *>(event.get_pointer(team_key));
        QVOS_MSG message;
        // Person, club and squad kind are written in this order, and the message goes out only if
        // all three were. It is built here because send_person_request has no place for the last
        // two.
        if (screen && database && screen->begin_message(message, codes::squad_move) &&
            database->write_person_reference(person, message, 0) &&
            DATABASE::write_team_container_reference(club, message) &&
            message.write_long(event.get_value(type_key).get_long()))
            screen->send_message(message, process_ids::screen_server);
        return true;
    }
    case code_of("ntca"):
        open(new (std::nothrow) NATION_CALLUP_SCREEN(person, uint8_t(event.get_value(mode_key).get_long()),
                                                     int16_t(event.get_value(type_key).get_long())));
        return true;
    case code_of("sndn"):
        open(new (std::nothrow) SEND_NEWS_SCREEN(person));
        return true;
    case code_of("peco"): {
        // An index the table does not hold compares him with nobody.
        const int32_t index = int32_t(event.get_value(MENU_ITEM::id_key).get_long());
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        PERSON *other = persons && index >= 0 && index < persons->get_count()
                            ? dynamic_cast<PERSON *>(persons->get_record(index))
                            : nullptr;
        open(new (std::nothrow) PERSON_COMPARE_SCREEN(person, other));
        return false;
    }
    case code_of("phy?"): {
        PROPERTY_LIST yes = answer_event(physio_report_action);
        // Carries the physio's index over the question to the physio_report_action case.
        yes.set_value(type_key, TYPED_VALUE::construct_long(event.get_value(type_key).get_long()));
        ask_with_event("Request Physio Report?",
                       text_of("Are you sure you want to request a physio report on <%person#1-surname>?"), yes);
        return true;
    }
    case physio_report_action: {
        // The report is made directly on the game's records, which takes the manager's own record
        // and not just the client's view of him. The index is passed on as it came;
        // request_physio_report checks its range, the physio's job and the club.
        HUMAN_NON_PLAYER *manager = human ? PERSON::as_human_non_player(person_at(human->person)) : nullptr;
        if (!manager)
            report_error(true, "PERSON_ACTIONS::handle_action() - No game to ask the physio in.", 0);
        else
            request_physio_report(manager, int32_t(event.get_value(type_key).get_long()), person);
        return true;
    }
    case code_of("coa?"): {
        PROPERTY_LIST yes = answer_event(code_of("cpcc"));
        yes.set_value(type_key, TYPED_VALUE::construct_long(event.get_value(type_key).get_long()));
        ask_with_event("Request Coach Report?",
                       text_of("Are you sure you want to request a coach report on <%person#1-surname>?"), yes);
        return true;
    }
    case code_of("cpcc"): {
        const int32_t index = int32_t(event.get_value(type_key).get_long());
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        // An index of -1 from the "All" item finds nobody and leaves coach null. That null is
        // written as the last reference and asks every coach of the club.
        PERSON *coach = persons && index >= 0 && index < persons->get_count()
                            ? dynamic_cast<PERSON *>(persons->get_record(index))
                            : nullptr;
        QVOS_MSG message;
        // The person is written twice: once as the start that all these requests share and once as
        // the player to report on.
        if (screen && database && screen->begin_message(message, codes::coach_report) &&
            database->write_person_reference(person, message, 0) &&
            database->write_person_reference(person, message, 0) &&
            database->write_person_reference(coach, message, 0))
            screen->send_message(message, process_ids::screen_server);
        return true;
    }
    case code_of("cpn#"):
        open(new (std::nothrow) NOTES_SCREEN(person));
        return true;
    case code_of("rps "): {
        // Kept in a member because the yes of this question returns only the code "rpsc", with no
        // room for the value.
        pending_statement_value = int32_t(event.get_value(WIDGET::value_key).get_long());
        RAW_STRING text = translated("Do you want to release a statement to the press ");
        // The first bit wins when both are set: 3 reads as being happy with him, 2 as not happy.
        text.append(translated((pending_statement_value & 0x1)   ? "indicating that you are happy with this player's recent performances?"
                               : (pending_statement_value & 0x2) ? "indicating that you are not happy with this player's recent performances?"
                                                                 : "Not Found"));
        if (WIDGET *dialog = show_yes_no_dialog(translated("Release statement to the press"), text, code_of("rpsc"), 0)) {
            dialog->set_property(width_key, TYPED_VALUE::construct_long(450));
            dialog->set_property(height_key, TYPED_VALUE::construct_long(250));
        }
        return true;
    }
    case code_of("rpsc"): {
        QVOS_MSG message;
        // The value stands between person and manager, so the message cannot be built by
        // send_person_request, which writes the two next to each other.
        if (screen && database && screen->begin_message(message, codes::press_statement) &&
            database->write_person_reference(person, message, 0) && message.write_long(pending_statement_value) &&
            database->write_person_reference(human ? person_at(human->person) : nullptr, message, 0))
            screen->send_message(message, process_ids::screen_server);
        // Cleared whether or not the message could be sent, so that the value is not used for a
        // later statement.
        pending_statement_value = 0;
        return true;
    }
    case code_of("imps"):
        // blocked_key holds the action that blockable replaced, and the heading is chosen by it.
        show_cannot(event.get_value(blocked_key).get_unsigned_long());
        return true;
    default:
        return false;
    }
}
