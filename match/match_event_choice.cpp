// Which commentary event describes a player's shot, kick or foul, and whether a remark
// about him applies. Every choice answers no event while the match raises none, and its
// draws come from the event handler's own generator, so that commentary never changes
// how a match is played.
#include "match/match_event_choice.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <cstdlib>
#include <iterator>

namespace {

namespace f = kick_event_flags;

// Searched from the top, and the first row whose flags are all set wins, so narrower rows must
// stand above wider ones. If the plain cross came before the far-post cross, 8228 would never be
// chosen. The last row asks for nothing and so catches every kick left over.
constexpr KICK_EVENT_RULE kick_rules[] = {
    {f::one_two, f::one_two, 8050},
    {f::corner, f::corner, 8046},
    {f::cross | f::far_post, f::cross | f::far_post, 8228},
    {f::cross, f::cross, 8046},
    {f::header | f::no_receiver, f::header | f::no_receiver, 8226},
    {f::header, f::header, 8229},
    {f::keeper_receiver, f::keeper_receiver, 8064},
    {f::no_receiver | f::long_class, f::no_receiver | f::long_class, 8370},
    {f::no_receiver | f::to_attacking_third, f::no_receiver | f::to_attacking_third, 8049},
    {f::no_receiver, f::no_receiver, 8059},
    {f::switch_of_play | f::long_class, f::switch_of_play | f::long_class, 8367},
    {f::switch_of_play, f::switch_of_play, 8227},
    {f::first_time | f::short_class, f::first_time | f::short_class, 8366},
    {f::receiver_behind, f::receiver_behind, 8064},
    {f::receiver_square, f::receiver_square, 8060},
    {f::high | f::receiver_ahead, f::high | f::receiver_ahead, 8061},
    {f::long_class, f::long_class, 8226},
    {f::receiver_ahead | f::to_attacking_third, f::receiver_ahead | f::to_attacking_third, 8049},
    {f::short_class, f::short_class, 8045},
    {f::receiver_ahead, f::receiver_ahead, 8232},
    {0, 0, 8233},
};

// The kicks with an event of their own.
constexpr int32_t kick_off_event = 8052;
constexpr int32_t injury_kick_event = 8423;
// Chosen for a clearance close in front of the player's own goal when the match's shooter belongs
// to the opposition.
constexpr int32_t cleared_after_shot_event = 8189;
constexpr int32_t low_cross_past_keeper_event = 8225;
constexpr int32_t keeper_hands_event = 8362;
// This id and the two after it are also listed in classify_incident, which rates them by the
// player's position, so a change here must be made there as well.
constexpr int32_t out_over_attacked_line_event = 8461;
constexpr int32_t out_over_touchline_event = 8462;
constexpr int32_t out_over_own_line_event = 8048;
// What the release may turn the two into, and the corner's own.
constexpr int32_t own_event_ids[] = {kick_off_event,
                                     injury_kick_event,
                                     cleared_after_shot_event,
                                     low_cross_past_keeper_event,
                                     keeper_hands_event,
                                     out_over_attacked_line_event,
                                     out_over_touchline_event,
                                     out_over_own_line_event,
                                     8473,
                                     8474,
                                     8064};

// A group of shots: its long-range id, its id from a wide angle, and the three foot ids
// (the weaker foot, the right, the left); 0 where the group has none.
struct SHOT_GROUP
{
    int32_t far = 0;
    int32_t wide = 0;
    // The index is the choice made in by_group: 0 for the weaker foot, 1 for the right, 2 for the
    // left. The right foot's id is the lowest of the three in the groups below, so the order is
    // not numeric.
    int32_t foot[3] = {};
};

// Used when the ball is more than 4 high as it is struck.
constexpr SHOT_GROUP high_volley_group = {8107, 8121, {8084, 8083, 8085}};
// Used for a ball 2 to 4 high, the range left between the high volley and a ball on or near the
// ground.
constexpr SHOT_GROUP half_volley_group = {8108, 8122, {8087, 8086, 8088}};
constexpr SHOT_GROUP weaker_foot_group = {8104, 8118, {8079, 8078, 8080}};
constexpr SHOT_GROUP rising_group = {8109, 8123, {8090, 8089, 8091}};
constexpr SHOT_GROUP plain_group = {8098, 8112, {8071, 8070, 8072}};
// The other shot ids, each group's first where a variant follows it.
constexpr int32_t lob_chip = 8160;
// The first of a pair: a draw picks 8101 or 8102. The other lobs apart from the chip work the same
// way, so the id after each is taken as well.
constexpr int32_t lob_far_high = 8101;
constexpr int32_t lob_far_low = 8099;
constexpr int32_t lob_near_high = 8075;
constexpr int32_t lob_near_low = 8073;
constexpr int32_t lob_wide_high = 8115;
constexpr int32_t lob_wide_low = 8113;
constexpr int32_t curler_far = 8103;
constexpr int32_t curler_near = 8077;
constexpr int32_t curler_wide = 8117;
constexpr int32_t make_sure = 8093;
constexpr int32_t rising_near = 8065;
constexpr int32_t free_kick_far = 8111;
// Also the first of two, but the angle decides and not a draw: 8125 from wide, 8126 from near the
// centre.
constexpr int32_t free_kick_near = 8125;
// Feeds the list of ids that get_player_event_ids gives out. An id newly returned by
// choose_shot_event outside the groups must be added here, its variant included, or that list will
// lack it.
constexpr int32_t other_shot_ids[] = {lob_chip,
                                      lob_far_high,
                                      lob_far_high + 1,
                                      lob_far_low,
                                      lob_far_low + 1,
                                      lob_near_high,
                                      lob_near_high + 1,
                                      lob_near_low,
                                      lob_near_low + 1,
                                      lob_wide_high,
                                      lob_wide_high + 1,
                                      lob_wide_low,
                                      lob_wide_low + 1,
                                      8105,
                                      8081,
                                      8119,
                                      8110,
                                      8106,
                                      8092,
                                      8082,
                                      8124,
                                      8120,
                                      make_sure,
                                      free_kick_far,
                                      free_kick_near,
                                      free_kick_near + 1,
                                      curler_far,
                                      curler_near,
                                      curler_wide,
                                      rising_near};

// Pairs a kind of contact with the event that tells it; choose_foul_event searches the pairs by
// contact.
struct CONTACT_EVENT
{
    int32_t contact = 0;
    int32_t event_id = 0;
};

// Contacts missing here, such as 506, are told by the foul's own event instead.
constexpr CONTACT_EVENT contact_events[] = {{501, 8446},
                                            {502, 8447},
                                            {503, 8448},
                                            {504, 8445},
                                            {505, 8454},
                                            {513, 8455},
                                            {ME_JUMP_FOR_BALL, 8451},
                                            {804, 8452},
                                            {806, 8450},
                                            {ME_SLIDE_TACKLE, 8449},
                                            {ME_BLOCK_TACKLE, 8453}};
// The codes whose foul events go into the player's id list. They are turned into ids by
// get_foul_event, so the list follows that method.
constexpr int32_t foul_codes[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 513, 0};

// The remarks form one unbroken range, which lets event_applies test it by its ends and the id
// list fill it by counting.
constexpr int32_t first_remark = 8606;
constexpr int32_t last_remark = 8632;
// The praise threshold is this floor plus a new draw from the range at each call. A rating of 8000
// passes with a draw of 1000 or less and fails with a higher one.
constexpr int32_t praise_floor = 7000;
constexpr int32_t praise_range = 2000;

// The commentary's generator, while the match raises events.
RANDOM *get_commentary_random(const MATCH *m)
{
    // Null serves as the sign that no event should be raised, so the choices below test this one
    // result instead of three conditions.
    if (!m || !m->events_on || !m->get_event_handler())
        return nullptr;
    // The handler's own generator and not a copy, so draws made through it move it on.
    return &m->get_event_handler()->random;
}

bool is_header_shot(int32_t code)
{
    // Relies on the header shots standing together in the enumeration; a shot type put between the
    // two ends would count as a header.
    return (code >= ME_SHOT_TYPE_HEADER_DEFAULT && code <= ME_SHOT_TYPE_DIVING_HEADER) ||
           code == ME_HEADER_TYPE_MAKE_SURE;
}

bool is_clearance(int32_t code)
{
    return code == ME_CLEARANCE || code == ME_CLEARANCE_TO_HALFWAY || code == ME_CLEARANCE_INTO_CHANNEL ||
           code == ME_HEADED_CLEARANCE || code == ME_OVERHEAD_KICK_CLEARANCE;
}

} // namespace

// Gives out the table itself, in search order. It has static storage, so the pointer stays valid
// and must not be freed.
const KICK_EVENT_RULE *get_kick_event_rules(int32_t &count)
{
    count = static_cast<int32_t>(std::size(kick_rules));
    return kick_rules;
}

namespace {

struct EVENT_ID_LIST
{
    // The sources below add at most 138 ids, repeats included, so there is room left. A table
    // grown past the limit would have its last ids dropped without notice.
    static constexpr int32_t capacity = 200;
    int32_t ids[capacity] = {};
    int32_t count = 0;

    void add(int32_t id)
    {
        // Zero marks an empty place in a table and is not an id, so it is left out. Repeats are
        // kept.
        if (id != 0 && count < capacity)
            ids[count++] = id;
    }
};

// Gathers the ids from the same tables that the choices use, so a changed row shows up here by
// itself. Some ids occur more than once: 8046 comes from both the corner and the plain cross.
EVENT_ID_LIST list_player_event_ids()
{
    EVENT_ID_LIST list;
    for (const KICK_EVENT_RULE &rule : kick_rules)
        list.add(rule.event_id);
    for (const int32_t id : own_event_ids)
        list.add(id);
    for (const SHOT_GROUP &group :
         {high_volley_group, half_volley_group, weaker_foot_group, rising_group, plain_group}) {
        list.add(group.far);
        list.add(group.wide);
        for (const int32_t id : group.foot)
            list.add(id);
    }
    for (const int32_t id : other_shot_ids)
        list.add(id);
    for (const CONTACT_EVENT &entry : contact_events)
        list.add(entry.event_id);
    for (const int32_t code : foul_codes)
        list.add(MATCH_PLAYER::get_foul_event(code));
    for (int32_t id = first_remark; id <= last_remark; ++id)
        list.add(id);
    return list;
}

} // namespace

const int32_t *get_player_event_ids(int32_t &count)
{
    // Built at the first call and kept until the program ends, so later calls cost nothing and the
    // returned pointer stays valid.
    static const EVENT_ID_LIST list = list_player_event_ids();
    count = list.count;
    return list.ids;
}

// Passes an event to the match's handler with this player as its main person. False means that
// events are off or that there is no match or handler; otherwise the handler's own answer is
// returned.
bool MATCH_PLAYER::raise_event_on(int32_t event_id, const MATCH_PLAYER *other, int32_t first, int32_t second)
{
    if (!match || !match->events_on || !match->get_event_handler())
        return false;
    // Without another player the place is 255, and the side is the opposing one: 1 for a player of
    // side 0.
    const uint8_t other_index = other ? other->team_list_index : 255;
    const uint8_t other_side = other ? other->side : static_cast<uint8_t>(1 - side);
    return match->get_event_handler()->raise_event(event_id, team_list_index, side, other_index, other_side,
                                                   first, second);
}

// Tests the kinds of shot from the most particular to the plainest, and the first that fits
// decides. Lobs, overhead kicks, headers and free kicks go by the action; the rest go by the
// ball's height, curl, foot and rise.
int32_t MATCH_PLAYER::choose_shot_event()
{
    RANDOM *commentary = get_commentary_random(match);
    if (!commentary)
        return no_event;
    const MATCH &m = *match;
    const SHOT_RECORD &shot = m.shot;
    const int32_t code = decision.action;
    const int32_t d = shot.distance;
    const int32_t attacked = get_attacked_goal_line();
    // The angle between the line to the goal's centre and straight up the pitch in the direction
    // of attack. Small values mean the player is in front of goal, and 46 or more counts as wide.
    const int32_t g = get_angle_difference(get_direction_to(centre_x, attacked), attacks_up ? 0 : 180);
    const bool near_angle = g < 46;
    const int32_t h = m.ball_z;
    // Adds the draw to the first id of a pair, so the two wordings share one situation.
    const auto variant = [&](int32_t first) { return first + commentary->get_number(2); };

    if (code == ME_SHOT_TYPE_LOB) {
        // The draw's range grows with the distance, so the chip gets rarer from further out: at
        // 200 it is drawn from 20, at 100 from 10.
        if (commentary->get_number(d / 10) == 0)
            return lob_chip;
        // Distance goes before angle, so a far lob has the same ids from the centre and from wide.
        // Exactly 250 still counts as near.
        if (d > 250)
            return variant(h != 0 ? lob_far_high : lob_far_low);
        if (near_angle)
            return variant(h != 0 ? lob_near_high : lob_near_low);
        return variant(h != 0 ? lob_wide_high : lob_wide_low);
    }
    if (code == ME_SHOT_TYPE_BICYCLE_KICK)
        return d > 250 ? 8105 : (near_angle ? 8081 : 8119);
    if (is_header_shot(code)) {
        // The dive is read from what the player is doing now, because the shot's action alone does
        // not tell it.
        const bool diving = current.action == ME_DIVE_TO_HEAD_BALL;
        if (d > 250)
            return diving ? 8110 : 8106;
        if (near_angle)
            return diving ? 8092 : 8082;
        return diving ? 8124 : 8120;
    }
    // Looks at the kind kept with the shot and not at the action. It stands below the headers, so
    // a header by its action has already been told as one.
    if (shot.kind == ME_SHOT_TYPE_MAKE_SURE || shot.kind == ME_HEADER_TYPE_MAKE_SURE)
        return make_sure;
    // Free kicks count as far from beyond 300, not 250, and ignore the ball's height and the foot.
    if (code == ME_SHOT_TYPE_FREE_KICK)
        return d > 300 ? free_kick_far : free_kick_near + (near_angle ? 1 : 0);

    // Distance comes first, then angle, then foot. A high volley from 200 at angle 30 with the
    // stronger foot gives 8083 for a right-footed player and 8085 for a left-footed one.
    const auto by_group = [&](const SHOT_GROUP &group) {
        if (d > 250)
            return group.far;
        if (g > 45)
            return group.wide;
        if (shot.weak_side)
            return group.foot[0];
        // Equal feet count as right-footed.
        return group.foot[right_foot >= left_foot ? 1 : 2];
    };
    if (h > 4)
        return by_group(high_volley_group);
    if (h > 1)
        return by_group(half_volley_group);
    // Curl counts in either direction. A curl of -8 from 200 at angle 30 gives 8077; from 180 or
    // nearer the tests below decide instead.
    if (std::abs(shot.curl) > 7 && d > 180)
        return d > 250 ? curler_far : (near_angle ? curler_near : curler_wide);
    if (shot.weak_side)
        return by_group(weaker_foot_group);
    // Either a lift above 2 or a height above 9 makes a rising shot. Up to height 15 it is 8065
    // whatever the distance, while height 16 from 260 goes to the group and gives 8109.
    if (shot.lift > 2 || shot.height > 9) {
        if (shot.height <= 15)
            return rising_near;
        return by_group(rising_group);
    }
    return by_group(plain_group);
}

// Handles the kicks with their own event first, then describes the rest as a word of flags and
// looks it up in kick_rules. The generator is asked for only to learn whether events are on;
// nothing is drawn, so the same kick gives the same event.
int32_t MATCH_PLAYER::choose_kick_event()
{
    if (!get_commentary_random(match))
        return no_event;
    const MATCH &m = *match;
    const KICK_DECISION &k = m.kick;
    const int32_t code = k.action;
    if (code == ME_KICK_OFF_PASS)
        return kick_off_event;
    if (code == ME_PUT_BALL_OUT_FOR_INJURY)
        return injury_kick_event;
    const int32_t own_line = get_defended_goal_line();
    const int32_t attacked = get_attacked_goal_line();
    // All of these must hold: a clearing action, within 50 of the centre and 30 of the own goal
    // line, and a shooter from the other team.
    if (is_clearance(code) && std::abs(x - centre_x) < 50 && std::abs(y - own_line) < 30 && m.shooter &&
        m.shooter->team == opposition)
        return cleared_after_shot_event;
    if (is_goalkeeper() && ball_in_hands)
        return keeper_hands_event;
    const bool crossed = code == ME_CROSS_BALL_TO_PLAYER || code == ME_CROSS_INTO_AREA;
    // A keeper_beaten_tick below zero means there is none, and it must be ruled out first or the
    // subtraction would not be an age. Ages up to 159 ticks count.
    if (crossed && k.arrival_height < 10 && is_point_in_attacking_six_yard_box(k.target_x, k.target_y) &&
        m.keeper_beaten_tick >= 0 && m.now - m.keeper_beaten_tick < 160)
        return low_cross_past_keeper_event;
    // The goal lines are tested before the touchlines, so a target beyond both near a corner
    // counts as over the goal line. The nearer line tells which end it is.
    if (k.target_y < 0 || k.target_y > pitch_max_y)
        return std::abs(k.target_y - attacked) < std::abs(k.target_y - own_line)
                   ? out_over_attacked_line_event
                   : out_over_own_line_event;
    if (k.target_x < 0 || k.target_x > pitch_max_x)
        return out_over_touchline_event;

    // Each block below adds its flags independently, and the order matters only later, among the
    // rules.
    uint32_t word = 0;
    const int32_t length = k.distance;
    // This is one of two separate scales of length. A kick of 120 is length_medium here and
    // short_class below.
    if (length > 300)
        word |= f::length_long;
    else if (length >= 100)
        word |= f::length_medium;
    // Beyond 450 the height decides: a kick of 500 arriving at height 4 is middle_class, at height
    // 6 long_class.
    if (length <= 150)
        word |= f::short_class;
    else if (length <= 450 || k.arrival_height < 5)
        word |= f::middle_class;
    else
        word |= f::long_class;
    if (code >= ME_HEADED_CLEARANCE && code <= ME_HEADER_INTO_CHANNEL)
        word |= f::header;
    if (crossed || code == ME_CORNER) {
        // A corner gets its own flag and not the cross flag, so the cross rules cannot claim it. A
        // target equally far from both posts counts as near post.
        word |= code == ME_CORNER ? f::corner : f::cross;
        const int32_t near = get_near_post_x();
        const int32_t far = get_far_post_x();
        word |= std::abs(k.target_x - near) <= std::abs(k.target_x - far) ? f::near_post : f::far_post;
    }
    if (code == ME_PASS_ONE_TWO)
        word |= f::one_two;
    // Heights from 5 to 15 set neither flag, as does a low ball at speed 300 or more.
    if (k.arrival_height > 15)
        word |= f::high;
    else if (k.arrival_height < 5 && k.speed < 300)
        word |= f::low_and_slow;
    if (!has_ball)
        word |= f::first_time;
    if (x < centre_x - 125)
        word |= f::left_side;
    else if (x > centre_x + 125)
        word |= f::right_side;
    const MATCH_PLAYER *r = k.receiver;
    if (!r)
        word |= f::no_receiver;
    else if (r->is_goalkeeper())
        word |= f::keeper_receiver;
    // Without a receiver the aimed point stands in, so the sideways distance and the third of the
    // pitch can still be judged.
    const int32_t to_x = r ? r->x : k.target_x;
    const int32_t to_y = r ? r->y : k.target_y;
    if (r) {
        // Turned so that positive means towards the attacked goal for either direction of play.
        // From -50 to 50 the receiver counts as square.
        const int32_t ahead = attacks_up ? to_y - y : y - to_y;
        word |= ahead > 50 ? f::receiver_ahead : (ahead < -50 ? f::receiver_behind : f::receiver_square);
    }
    if (std::abs(to_x - x) > 300)
        word |= f::switch_of_play;
    // Measured from the attacked line, so the same limits serve both teams: up to 366 is the
    // attacking third, from 733 the defensive one.
    const int32_t from_attacked = std::abs(to_y - attacked);
    word |= from_attacked <= 366 ? f::to_attacking_third
                                 : (from_attacked >= 733 ? f::to_defensive_third : f::to_middle_third);

    // A ball at the player's feet, passed 120 long and low to a man 60 ahead in the attacking
    // third, misses the upper rows and gives 8049. The short_class row would fit too, but stands
    // further down.
    for (const KICK_EVENT_RULE &rule : kick_rules)
        if ((word & rule.mask) == rule.value)
            return rule.event_id;
    return no_event;
}

// Tells a foul either by the contact that led to it or by the foul itself. flag is set to 0 only
// when the contact's event is chosen and is otherwise left alone, so the caller must give it a
// value first.
int32_t MATCH_PLAYER::choose_foul_event(int32_t foul, int32_t contact, uint8_t &flag)
{
    RANDOM *commentary = get_commentary_random(match);
    if (!commentary)
        return no_event;
    const int32_t r = commentary->get_number(2);
    // For contacts 501 to 510 a draw of 0 skips the table, so the same contact can be told in two
    // ways. Others, such as 513, go to the table whatever the draw.
    if (!(contact >= 501 && contact <= 510 && r == 0)) {
        for (const CONTACT_EVENT &entry : contact_events) {
            if (entry.contact == contact) {
                flag = 0;
                return entry.event_id;
            }
        }
    }
    // Reached by that draw or by a contact with no entry in the table.
    return get_foul_event(foul);
}

// Takes remark ids only and changes nothing on the player, but a praise check draws from the
// commentary's generator, so asking twice may give different answers.
bool MATCH_PLAYER::event_applies(int32_t type) const
{
    if (type < first_remark || type > last_remark || !match || side > 1)
        return false;
    // A remark already marked as raised for this side does not apply again. The range and side
    // tests above must come first, since both values index the array, counted from the first event
    // id.
    if (match->raised_events[side][type - MATCH_EVENT_HANDLER::first_event_id])
        return false;
    RANDOM *commentary = get_commentary_random(match);
    if (!commentary)
        return false;
    // The praise of a man playing well; the other remarks are not judged and never
    // apply.
    if (type == 8607 || type == 8608)
        return praise_floor + commentary->get_number(praise_range) <= rating_points;
    return false;
}
