/*
 * Decides which players a squad list shows. A player is first reduced to a SQUAD_FILTER_ITEM
 * holding position flags, a bit set of team types and two yes-or-no marks; the rules then test
 * only that item and never go back to the player. Each rule also writes itself to a stream, reads
 * itself back in the same order and opens a panel that edits it in place. An item is a snapshot,
 * so it has to be built again when the player's contract or availability changes.
 */
#include "game_panels/filters/squad_filter.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/class_info.h"
#include "foundation/data_stream.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/squad_filter_panels.h"
#include "widgets/container.h"
#include "widgets/widget.h"

namespace {


// Shared by the three rules: the panel gets the rule's address, not a copy, so its edits change
// this very rule. Null comes back when the child could not be created.
WIDGET *make_panel(FILTER_RULE &rule, uint32_t panel_code, CONTAINER &container, const PROPERTY_LIST *properties)
{
    WIDGET *panel = container.create_child(panel_code, properties);
    if (panel)
        panel->set_property(WIDGET::value_key, TYPED_VALUE::construct_pointer(&rule));
    return panel;
}

// A team allocated for the league takes precedence over the first team of the contract; the result
// is null when the player has neither.
const TEAM_BASE *own_side(const PERSON &player)
{
    if (const TEAM_BASE *allocated = player.get_league_allocated_team())
        return allocated;
    return player.get_contract_first_team();
}

} // namespace

PERSISTENT *SQUAD_FILTER::CLASS_INFO::create() const
{
    return new SQUAD_FILTER;
}

const PERSISTANT_CLASS_INFO &SQUAD_FILTER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_RULE *SQUAD_FILTER::create_rule(uint32_t rule_type) const
{
    switch (rule_type) {
    case POSITION_FILTER_RULE::rule_type:
        return new POSITION_FILTER_RULE;
    case SQUAD_FILTER_RULE::rule_type:
        return new SQUAD_FILTER_RULE;
    case HIDE_PLAYER_FILTER_RULE::rule_type:
        return new HIDE_PLAYER_FILTER_RULE;
    default:
        return nullptr;
    }
}

SQUAD_FILTER_ITEM::SQUAD_FILTER_ITEM(int32_t team_type, uint16_t position_flags, bool loaned, bool unavailable)
    : positions(position_flags), loaned_out(loaned ? 1 : 0), unavailable(unavailable ? 1 : 0)
{
    add_team_type(team_type);
}

// Fills the item from the player's records. The squad passed in decides the team type, and his own
// side is consulted only without one; in that case loaned_out stays 0 too, since set_loaned_out
// needs a squad to compare with.
SQUAD_FILTER_ITEM::SQUAD_FILTER_ITEM(const PERSON *player, const TEAM_BASE *squad, uint32_t status,
                                     uint32_t second_status)
{
    if (!player)
        return;
    const auto *playing = dynamic_cast<const PLAYER *>(player);
    // A person who is not a PLAYER, or has no playing data, keeps the default positions.
    if (const PLAYING_DATA *data = playing ? playing->get_playing_data() : nullptr)
        positions = data->get_positions();
    if (squad) {
        add_team_type(squad->get_kind());
    } else if (const TEAM_BASE *side = own_side(*player)) {
        add_team_type(side->get_kind());
    }
    set_loaned_out(player, squad);
    // One matching bit in either word is enough: a status of 0x80 marks him unavailable, while
    // 0x100 lies outside the mask and does not.
    if ((status & unavailable_mask) != 0 || (second_status & second_unavailable_mask) != 0)
        unavailable = 1;
}

void SQUAD_FILTER_ITEM::add_team_type(int32_t team_type)
{
    // Each type is one bit and calls add up: types 0 and 3 give 0x9. The range check also keeps
    // the shift within the 32 bits of the set.
    if (team_type >= 0 && team_type <= 16)
        team_types |= 1u << team_type;
}

// Sets the mark but never clears it, so it belongs on a fresh item. Each early return leaves the
// mark as it was.
void SQUAD_FILTER_ITEM::set_loaned_out(const PERSON *player, const TEAM_BASE *squad)
{
    if (!player || !squad)
        return;
    const TEAM_BASE *side = own_side(*player);
    const CLUB *club = side ? side->get_club() : nullptr;
    // Clubs are compared rather than teams, so a player of one side still counts when the list
    // shows another side of the same club.
    if (!club || club != squad->get_club())
        return;
    const auto *playing = dynamic_cast<const PLAYER *>(player);
    if (!playing || !playing->is_on_loan())
        return;
    const CONTRACT *loan = player->get_latest_loan_or_trial_contract();
    const TEAM_CONTAINER *loan_club = loan ? loan->get_employer() : nullptr;
    // The employer has to differ from the owning club, so a loan within the club does not count.
    // The cast brings both pointers to the same base type before they are compared.
    if (loan_club && loan_club != static_cast<const TEAM_CONTAINER *>(club))
        loaned_out = 1;
}

// Only the team types of the two items are used; their positions and marks are ignored.
SQUAD_FILTER_RULE::SQUAD_FILTER_RULE(const SQUAD_FILTER_ITEM &offered_item, const SQUAD_FILTER_ITEM &shown_item,
                                     bool all_offered, bool all)
    : FILTER_RULE(1), offered(offered_item.team_types), shown(shown_item.team_types),
      all_offered(all_offered ? 1 : 0), all(all ? 1 : 0)
{
}

bool SQUAD_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_long(offered) && stream.write_unsigned_long(shown) &&
           stream.write_char(all_offered) && stream.write_char(all);
}

bool SQUAD_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // Everything is read into locals first, so a stream that fails halfway leaves the rule
    // unchanged. The order and widths must stay those of pack.
    uint32_t offered_read = 0;
    uint32_t shown_read = 0;
    uint8_t all_offered_read = 0;
    uint8_t all_read = 0;
    if (!stream.read_unsigned_long(offered_read) || !stream.read_unsigned_long(shown_read) ||
        !stream.read_char(all_offered_read) || !stream.read_char(all_read))
        return false;
    offered = offered_read;
    shown = shown_read;
    all_offered = all_offered_read;
    all = all_read;
    return true;
}

bool SQUAD_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &) const
{
    const auto *player = dynamic_cast<const SQUAD_FILTER_ITEM *>(&item);
    if (!player)
        return false;
    // One common bit is enough: with shown at 0x5, a player of 0x1 passes and one of 0x2 does not.
    // With shown at 0 and the all flag clear, nobody passes. The offered set plays no part here.
    return all != 0 || (player->team_types & shown) != 0;
}

WIDGET *SQUAD_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return make_panel(*this, SQUAD_FILTER_PANEL::class_code, container, properties);
}

void SQUAD_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    // A rule of another type is ignored without any signal to the caller.
    if (const auto *same = dynamic_cast<const SQUAD_FILTER_RULE *>(&other)) {
        offered = same->offered;
        shown = same->shown;
    }
}

void SQUAD_FILTER_RULE::set_team_type(uint32_t bits, bool on)
{
    if ((bits & offered) == 0)
        return;
    // Once one bit is offered, the whole group is switched, including bits that are not: with
    // offered at 0x1, switching 0x3 on adds both bits to shown.
    shown = on ? shown | bits : shown & ~bits;
}

bool SQUAD_FILTER_RULE::shows_team_type(uint32_t bits) const
{
    // Partial showing counts as off: with offered at 0x3 and shown at 0x1, asking for 0x3 gives
    // false.
    return (bits & offered) != 0 && (shown & bits) == bits;
}

bool POSITION_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_short(positions.get_flags());
}

bool POSITION_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    uint16_t flags = 0;
    if (!stream.read_short(flags))
        return false;
    positions.set_flags(flags);
    return true;
}

bool POSITION_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &) const
{
    const auto *player = dynamic_cast<const SQUAD_FILTER_ITEM *>(&item);
    // The null test must come first, as items of other kinds reach this line as null.
    return player && positions.matches(player->positions);
}

WIDGET *POSITION_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return make_panel(*this, POSITION_FILTER_PANEL::class_code, container, properties);
}

void POSITION_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    if (const auto *same = dynamic_cast<const POSITION_FILTER_RULE *>(&other))
        positions = same->positions;
}

// The groups overlap, and so do the sides: defence and midfield share 0x0008, midfield and attack
// 0x0020, left and centre 0x0100, centre and right 0x0400. Because has_group and has_side accept
// any one bit, a code can read as held through its neighbour's bits.
uint16_t POSITION_FILTER_RULE::bits_of(uint32_t code)
{
    switch (code) {
    case goal:
        return 0x0001;
    case defence:
        return 0x200E;
    case midfield:
        return 0x0038;
    case attack:
        return 0x0060;
    case left:
        return 0x0180;
    case centre:
        return 0x0700;
    case right:
        return 0x0C00;
    default:
        return 0;
    }
}

void POSITION_FILTER_RULE::set_bits(uint32_t code, bool on)
{
    const uint16_t bits = bits_of(code);
    const uint16_t flags = positions.get_flags();
    // Switching a code off also clears the bits it shares: midfield off turns 0x0FFF into 0x0FC7,
    // which still holds 0x0006 of defence and 0x0040 of attack. An unknown code has no bits and
    // leaves the flags as they are. The cast is needed because the arithmetic is done in int.
    positions.set_flags(static_cast<uint16_t>(on ? flags | bits : flags & ~bits));
}

bool HIDE_PLAYER_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(national) && stream.write_char(hide_loaned) && stream.write_char(hide_unavailable);
}

bool HIDE_PLAYER_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    uint8_t read[3] = {0, 0, 0};
    // The fields are assigned only after all three bytes have arrived, in the order pack writes
    // them.
    for (uint8_t &value : read)
        if (!stream.read_char(value))
            return false;
    national = read[0];
    hide_loaned = read[1];
    hide_unavailable = read[2];
    return true;
}

bool HIDE_PLAYER_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &) const
{
    const auto *player = dynamic_cast<const SQUAD_FILTER_ITEM *>(&item);
    if (!player)
        return false;
    // Each mark hides a player only while its own switch is on, so with both switches off every
    // squad item passes. The national flag does not affect the result.
    if (hide_loaned && player->loaned_out)
        return false;
    return !(hide_unavailable && player->unavailable);
}

WIDGET *HIDE_PLAYER_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return make_panel(*this, HIDE_PLAYER_FILTER_PANEL::class_code, container, properties);
}

void HIDE_PLAYER_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    if (const auto *same = dynamic_cast<const HIDE_PLAYER_FILTER_RULE *>(&other)) {
        national = same->national;
        hide_loaned = same->hide_loaned;
        hide_unavailable = same->hide_unavailable;
    }
}

namespace {

// The entry takes the function's address, not the object, so it does not depend on the class info
// having been built already when static objects are set up.
const CLASS_INFO_ENTRY entered_squad_filter(class_entry_kinds::filters, &SQUAD_FILTER::get_static_class_info,
                                            2);

} // namespace
