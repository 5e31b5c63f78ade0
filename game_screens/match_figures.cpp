// The match controller's figures on the pitch widget: the ball, the players on the pitch
// and the officials, one slot each, positioned from the match at the tick before now and
// moved smoothly between engine ticks.
//
// The engine keeps no pitch or icon index, kit bit or display mark of its own for a
// player: the slots keep the icon, a goalkeeper wears his side's second kit, and a player's
// label is his shirt number. A kit the match gives that could not be read or told apart
// on the pitch (a world without the clubs' colours) is replaced by a plain one.
#include "game_screens/match_controller.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_physio.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stretcher_bearer.h"
#include "match/match_team.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/pitch.h"
#include "widgets/pitch_icon.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr uint32_t hidden_key = 0x6869646Eu;      // 'hidn'
constexpr uint32_t direct_target = 0x64726374u;   // 'drct'
constexpr uint32_t visible_mask = 2;
// The icon flags the pitch draws a moving figure with.
constexpr uint32_t figure_flags = 4 | 8;
// The match event of the final whistle.
constexpr int32_t full_time_event = 8193;

// The official kinds of the pitch's icons.
constexpr int32_t referee_kind = 2;
constexpr int32_t linesman_kind = 3;
constexpr int32_t bearer_kind = 4;
constexpr int32_t physio_kind = 6;

// A person's height on the pitch: standing. The engine's plot gives no pose.
constexpr double standing = 0.5;

// Two colours are told apart on the pitch when their channels differ by more than this
// in all.
constexpr int32_t apart_limit = 155;

int32_t colour_distance(COLOUR a, COLOUR b)
{
    return std::abs(a.get_red() - b.get_red()) + std::abs(a.get_green() - b.get_green()) +
           std::abs(a.get_blue() - b.get_blue());
}

bool are_apart(COLOUR a, COLOUR b)
{
    return colour_distance(a, b) > apart_limit;
}

// A kit as the pitch draws it: the disc, its ring and the number on it.
struct KIT
{
    COLOUR fill;
    COLOUR ring;
    COLOUR text;
};

// A kit whose number can be read on its disc and whose disc is not clear.
bool is_readable(const KIT &kit)
{
    return kit.fill.get_alpha() != 0 && kit.text.get_alpha() != 0 && are_apart(kit.fill, kit.text);
}

bool stands_apart(const KIT &kit, const std::vector<COLOUR> &taken)
{
    for (const COLOUR colour : taken)
        if (!are_apart(kit.fill, colour))
            return false;
    return true;
}

// The kit the match gives when it can be read and stands apart from the fills already
// taken; else the first plain one of the palette that does (the last of it when none).
KIT choose_kit(const KIT &given, const KIT *palette, int32_t count, std::vector<COLOUR> &taken)
{
    KIT chosen = palette[count - 1];
    if (is_readable(given) && stands_apart(given, taken)) {
        chosen = given;
    } else {
        for (int32_t i = 0; i < count; ++i)
            if (stands_apart(palette[i], taken)) {
                chosen = palette[i];
                break;
            }
    }
    taken.push_back(chosen.fill);
    return chosen;
}

constexpr COLOUR white(0xFFFFFFFFu);
constexpr COLOUR black(0xFF000000u);
// The grass the pitch is drawn on: no disc is dressed in it.
constexpr COLOUR grass(0xFF2E7D32u);
// Plain shirts for sides whose colours the world does not give, white numbers on them.
constexpr KIT outfield_palette[] = {
    {COLOUR(0xFFC62828u), white, white}, // red
    {COLOUR(0xFF1E50C8u), white, white}, // blue
    {white, black, black},
    {black, white, white},
};
// Goalkeepers in bright colours with black numbers, each apart from every shirt.
constexpr KIT keeper_palette[] = {
    {COLOUR(0xFFF9D71Cu), black, black}, // yellow
    {COLOUR(0xFF4FC3F7u), black, black}, // sky blue
    {COLOUR(0xFFFF9800u), black, black}, // orange
    {COLOUR(0xFFE040FBu), black, black}, // violet
};
constexpr KIT official_palette[] = {
    {black, white, white},
    {white, black, black},
    {COLOUR(0xFF606060u), white, white},
    {COLOUR(0xFFF9D71Cu), black, black},
    {COLOUR(0xFF8E24AAu), white, white}, // purple
};

} // namespace

void MATCH_CONTROLLER::set_pitch_kits()
{
    // Each side's shirts, then the goalkeepers', then the officials' are taken as the
    // match has them when their numbers can be read and they stand apart from the grass
    // and from the kits taken before; otherwise a plain kit that does.
    std::vector<COLOUR> taken{grass};
    KIT kits[5];
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM &team = *match->teams[side];
        kits[2 * side] = choose_kit({team.kit_background, team.kit_trim, team.kit_foreground}, outfield_palette,
                                    4, taken);
    }
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM &team = *match->teams[side];
        kits[2 * side + 1] = choose_kit({team.second_colours[1], team.spare_colour, team.second_colours[0]},
                                        keeper_palette, 4, taken);
    }
    kits[4] = choose_kit({match->official_colours[1], match->official_colours[0], match->official_colours[0]},
                         official_palette, 5, taken);
    for (int32_t set = 0; set < 5; ++set)
        pitch->set_kit_colours(set, kits[set].fill, kits[set].ring, kits[set].text);
}

bool MATCH_CONTROLLER::add_slot(int16_t icon, MATCH_PERSON *figure)
{
    // A remote match's counts are a peer's: figures beyond the slots are not added.
    if (icon < 0 || slots_used >= figure_slots)
        return false;
    FIGURE_SLOT &slot = slots[slots_used++];
    slot = FIGURE_SLOT();
    slot.icon = icon;
    slot.figure = figure;
    return true;
}

void MATCH_CONTROLLER::set_pitch(PITCH_WITH_PLAYERS *widget)
{
    // The same pitch again is nothing, unless a reset emptied it under the slots: they
    // would name icons it no longer has.
    if (widget == pitch && !(pitch && pitch->count_icons() == 0 && slots_used > 0))
        return;
    pitch = widget;
    selected_slot = -1;
    if (pitch && pitch->count_icons() == 0) {
        slots_used = 0;
        populate_pitch();
        take_figure_positions();
    }
    // A pitch made again while the match waits (back from the tactics) shows the clock
    // at once: it is otherwise set only as play moves the figures on.
    show_pitch_clock();
}

void MATCH_CONTROLLER::populate_pitch()
{
    if (!pitch || !match || !match->teams[0] || !match->teams[1])
        return;
    if (const MATCH_STADIUM *ground = match->stadium)
        pitch->set_pitch_dimensions(ground->length, ground->width, ground->goal_depth);
    set_pitch_kits();
    ball_icon = pitch->add_ball();
    if (!add_slot(ball_icon, nullptr))
        ball_icon = -1;
    add_players();
    add_officials();
    EVENT pick(pick_type, 0);
    pick.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(direct_target));
    pick.set_handler(EVENT::direct_key, this);
    pitch->set_property(PITCH_WITH_PLAYERS::selection_event_key, TYPED_VALUE::construct_pointer(&pick));
    pitch->set_property(hidden_key, TYPED_VALUE::construct_bool(false));
}

void MATCH_CONTROLLER::add_players()
{
    first_player_slot = slots_used;
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM &team = *match->teams[side];
        for (MATCH_PLAYER *player : team.players) {
            if (!player || !player->is_in_play())
                continue;
            RAW_STRING number;
            if (player->shirt_number >= 0)
                number.assign_number(player->shirt_number);
            const RAW_STRING name(player->surname);
            const int32_t kit = 2 * side + (player->is_goalkeeper() ? 1 : 0);
            if (!add_slot(pitch->add_player(number, &name, kit, player), player))
                break;
        }
    }
    player_count = static_cast<int16_t>(slots_used - first_player_slot);
}

void MATCH_CONTROLLER::add_officials()
{
    first_official_slot = slots_used;
    const auto add = [&](int32_t kind, MATCH_PERSON *person) {
        if (!person)
            return;
        const RAW_STRING name(person->surname);
        add_slot(pitch->add_official(kind, &name, person), person);
    };
    add(referee_kind, match->referee);
    for (MATCH_LINESMAN *linesman : match->linesmen)
        add(linesman_kind, linesman);
    for (MATCH_STRETCHER_BEARER *bearer : match->stretcher_bearers)
        add(bearer_kind, bearer);
    for (MATCH_TEAM *team : match->teams)
        if (team)
            add(physio_kind, team->physio);
    official_count = static_cast<int16_t>(slots_used - first_official_slot);
}

void MATCH_CONTROLLER::read_figure_positions(bool both)
{
    if (!match)
        return;
    int32_t tick = match->now - 1 < 0 ? 0 : match->now - 1;
    // The final whistle sends the players off to the tunnel beside the pitch: the pitch at
    // full time keeps them where they stood when it blew, not empty.
    if (play_state == play_state_full_time)
        if (const int32_t whistle = get_final_whistle_tick(); whistle >= 0 && whistle < tick)
            tick = whistle;
    for (int32_t i = 0; i < slots_used; ++i) {
        FIGURE_SLOT &slot = slots[i];
        if (!slot.figure) {
            const MATCH_BALL *ball = match->balls[0];
            if (!ball)
                continue;
            int32_t x = 0, y = 0, height = 0, pace = 0;
            ball->get_position_at(x, y, height, pace, tick);
            slot.new_position[0] = x;
            slot.new_position[1] = y;
            slot.new_position[2] = height * 0.01;
        } else {
            int32_t x = 0, y = 0, speed = 0, exertion = 0;
            uint8_t action = 0;
            int16_t facing = 0;
            slot.figure->get_plot_state(x, y, action, facing, speed, exertion, tick);
            slot.new_position[0] = x;
            slot.new_position[1] = y;
            slot.new_position[2] = standing;
            slot.facing = facing;
        }
        if (both)
            for (int32_t c = 0; c < 3; ++c)
                slot.old_position[c] = slot.new_position[c];
    }
}

int32_t MATCH_CONTROLLER::get_final_whistle_tick() const
{
    const MATCH_EVENT_HANDLER *events = match ? match->get_event_handler() : nullptr;
    if (!events || !(match->state_flags & (match_states::finished | match_states::over)))
        return -1;
    // The handler keeps each event type's last tick, and 0 for one not raised.
    const int32_t tick = events->get_last_raised_tick(full_time_event - MATCH_EVENT_HANDLER::first_event_id);
    return tick > 0 ? tick : -1;
}

void MATCH_CONTROLLER::take_figure_positions()
{
    if (!pitch || !match)
        return;
    read_figure_positions(true);
    for (int32_t i = 0; i < slots_used; ++i) {
        const FIGURE_SLOT &slot = slots[i];
        if (slot.figure)
            pitch->set_icon_flags(slot.icon, figure_flags);
        pitch->set_icon_position(slot.icon, {slot.new_position[0], slot.new_position[1], slot.new_position[2]},
                                 slot.facing);
    }
    pitch->invalidate();
}

void MATCH_CONTROLLER::refresh_substitutes(int32_t side)
{
    if (!pitch || !match || side < 0 || side > 1 || !match->teams[side] || !match->teams[side]->manager)
        return;
    const MATCH_TEAM &team = *match->teams[side];
    const int32_t counter = team.manager->substitutions_left;
    if (counter == substitutions_seen[side])
        return;
    substitutions_seen[side] = counter;
    const auto of_side = [&](const MATCH_PERSON *figure) -> MATCH_PLAYER * {
        for (MATCH_PLAYER *player : team.players)
            if (player && player == figure)
                return player;
        return nullptr;
    };
    const auto has_slot = [&](const MATCH_PLAYER *player) {
        for (int32_t i = first_player_slot; i < first_player_slot + player_count; ++i)
            if (slots[i].figure == player)
                return true;
        return false;
    };
    for (int32_t i = first_player_slot; i < first_player_slot + player_count; ++i) {
        FIGURE_SLOT &slot = slots[i];
        MATCH_PLAYER *player = of_side(slot.figure);
        if (!player)
            continue;
        if (!player->is_in_play()) {
            // The engine keeps no icon of its own for a player: the one who came on (on
            // the pitch and shown nowhere yet) takes the slot of the one who went off.
            for (MATCH_PLAYER *other : team.players)
                if (other && other->is_in_play() && !has_slot(other)) {
                    slot.figure = other;
                    player = other;
                    RAW_STRING number;
                    if (other->shirt_number >= 0)
                        number.assign_number(other->shirt_number);
                    pitch->set_icon_number(slot.icon, number);
                    break;
                }
        }
        if (player->is_in_play())
            pitch->set_icon_kit(slot.icon, 2 * side + (player->is_goalkeeper() ? 1 : 0));
    }
}

bool MATCH_CONTROLLER::handle_event(uint32_t type, EVENT &event)
{
    if (type != pick_type)
        return false;
    const int32_t icon = event.get_value(PITCH_WITH_PLAYERS::select_key).get_long();
    selected_slot = -1;
    for (int32_t i = 0; i < slots_used; ++i)
        if (slots[i].figure && slots[i].icon == icon) {
            selected_slot = static_cast<int16_t>(i);
            break;
        }
    if (panels_container) {
        EVENT told(pick_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
        told.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(visible_mask));
        told.set_value(PITCH_WITH_PLAYERS::select_key,
                       TYPED_VALUE::construct_pointer(selected_slot >= 0 ? slots[selected_slot].figure : nullptr));
        panels_container->post_event(told);
    }
    return true;
}
