#include "match/match.h"

#include "foundation/error_reporter.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t sent_off_event = 8184;
constexpr int32_t denied_chance_event = 8181;
constexpr int32_t denied_chance_foul_event = 8182;
constexpr int32_t warning_event = 8458;
constexpr int32_t called_over_event = 8457;
// The incidents the statistics keep of a red card: for a reason, for a handball that
// denied a goal, for a foul that denied one.
constexpr uint8_t sending_off_incident = 15;
constexpr uint8_t handball_sending_off_incident = 12;
constexpr uint8_t foul_sending_off_incident = 13;
// The managers' reasons for a review: nothing in particular, their own goalkeeper or
// another player sent off, an opponent sent off.
constexpr int32_t review_ordinary = 0;
constexpr int32_t review_goalkeeper_sent_off = 1;
constexpr int32_t review_player_sent_off = 2;
constexpr int32_t review_opponent_sent_off = 4;
// A plain run: faces where it goes.
constexpr int32_t plain_run = 0x10;

void review(MATCH_TEAM *side, int32_t reason)
{
    if (side && side->manager)
        side->manager->make_tactical_change(reason);
}

bool is_sent_off(const MATCH_PLAYER &player)
{
    return player.pitch_status == pitch_statuses::sent_off;
}

} // namespace

// ---- The referee's lists ----

bool MATCH::queue_card(int32_t queue, MATCH_PLAYER *player, int32_t level, uint8_t reason)
{
    if (queue < 0 || queue > 1 || !player) {
        report_error(true, "MATCH::queue_card() - There is no such queue or no player.", 0);
        return false;
    }
    int32_t &count = card_queue_counts[queue];
    if (count < 0 || count >= card_queue_size) {
        report_error(true, "MATCH::queue_card() - The card queue is full; the card is dropped.", 0);
        return false;
    }
    card_queues[queue][count++] = CARD_QUEUE_ENTRY{player, level, reason};
    return true;
}

bool MATCH::queue_misconduct(MATCH_PLAYER *player, int32_t code, uint8_t outcome, uint8_t reason)
{
    if (misconduct_count < 0 || misconduct_count >= misconduct_queue_size) {
        report_error(true,
                     "MATCH::queue_misconduct() - The misconduct queue is full; the decision is dropped.", 0);
        return false;
    }
    misconduct_queue[misconduct_count++] = MISCONDUCT_ENTRY{player, code, outcome, reason};
    return true;
}

bool MATCH::list_violent_conduct(MATCH_PLAYER *player, int32_t code, int32_t card, int32_t kind)
{
    if (violent_conduct_count < 0 || violent_conduct_count >= violent_conduct_size) {
        report_error(true,
                     "MATCH::list_violent_conduct() - The violent-conduct list is full; the card is dropped.",
                     0);
        return false;
    }
    violent_conduct[violent_conduct_count++] = VIOLENT_CONDUCT_ENTRY{player, code, card, kind};
    return true;
}

void MATCH::take_referee_lists()
{
    // The referee has a word, a card or a gap of 40 ticks for the first of them; for the
    // violent conduct he walks over first, and play waits for him.
    const int32_t misconduct = std::clamp(misconduct_count, 0, misconduct_queue_size);
    if (misconduct > 0 || violent_conduct_count > 0)
        referee_noted_tick = now;
    if (misconduct > 0 && card_queue_counts[0] == 0)
        card_queue_hold_ticks[0] = std::max(card_queue_hold_ticks[0], now + 40);
    for (int32_t i = 0; i < misconduct; ++i) {
        const MISCONDUCT_ENTRY &entry = misconduct_queue[i];
        if (entry.player && !is_sent_off(*entry.player))
            queue_card(0, entry.player, entry.outcome, entry.reason);
    }
    misconduct_count = 0;

    const int32_t violent = std::clamp(violent_conduct_count, 0, violent_conduct_size);
    if (violent > 0 && card_queue_counts[1] == 0)
        card_queue_hold_ticks[1] = std::max({card_queue_hold_ticks[1], hold_play_tick, now + 40});
    for (int32_t i = 0; i < violent; ++i) {
        const VIOLENT_CONDUCT_ENTRY &entry = violent_conduct[i];
        if (!entry.player || is_sent_off(*entry.player))
            continue;
        // Both red cards are one sending-off here; the kind of offence goes with it.
        const int32_t level = std::min(entry.card, card_codes::sending_off);
        queue_card(1, entry.player, level, static_cast<uint8_t>(entry.kind));
    }
    violent_conduct_count = 0;
    violent_conduct_spare_card = 0;
}

// ---- Calling the offender over ----

void MATCH::call_player_over(MATCH_PLAYER *offender, int32_t card_level)
{
    if (!offender || !offender->team || !referee) {
        report_error(true, "MATCH::call_player_over() - There is no offender or no referee.", 0);
        return;
    }
    const bool penalty = is_penalty();
    const int32_t code = referee->incident.kind;
    const bool offence = code >= 500 && code <= 512;
    if (!offence)
        offender->team->spread_percentage(
            penalty ? random.get_number(500) + 200 : random.get_number(300) + 100, offender);
    else if (penalty)
        offender->team->spread_percentage(random.get_number(200) + 100, offender);

    card_offender = offender;
    if (card_level < card_codes::word || card_level > card_codes::denied_chance) {
        show_card();
        return;
    }
    const int32_t meet_x = referee->x / 2 + restart_x / 2;
    const int32_t meet_y = referee->y / 2 + restart_y / 2;
    const int32_t walk = referee->get_walking_speed();
    const int32_t referee_end = referee->plot_path(
        meet_x, meet_y, referee->random_between_percent(walk - 40, walk), plain_run, -1, 0);
    // The offender comes to stand in front of him, a little beyond the meeting point.
    const int16_t towards = referee->get_direction_to(meet_x, meet_y);
    const STEP_OFFSET &step = get_long_step(towards, 30);
    const int32_t offender_end = offender->plot_path(meet_x + step.x, meet_y + step.y, 30, plain_run, -1, 0);
    card_tick = std::max(referee_end, offender_end) + random.get_number(80);
    raise_player_event(called_over_event, offender, 0, 0);
}

// ---- Showing the card ----

void MATCH::show_card()
{
    MATCH_PLAYER *offender = card_offender;
    card_offender = nullptr;
    if (!offender || !offender->team || !referee)
        return;
    const FIGURE_INCIDENT &pending = referee->incident;
    // A watcher's replay of the card starts from the offence, not from the card.
    referee_noted_tick = pending.tick >= 0 ? pending.tick : now;
    const auto *victim = static_cast<const MATCH_PLAYER *>(pending.second_figure);
    const int32_t victim_index = victim ? victim->team_list_index : -1;
    const auto minute = static_cast<uint8_t>(get_minute(clock));
    const uint8_t reason = pending.flag_1;
    const bool keeper = offender->is_goalkeeper();
    switch (pending.value) {
    case card_codes::sending_off:
        raise_player_event(sent_off_event, offender, reason, 0);
        offender->leave_match(pitch_statuses::sent_off, -1, minute);
        if (stats)
            stats->add_incident(offender->side, offender->team_list_index, sending_off_incident, minute, now,
                                reason, victim_index);
        break;
    case card_codes::denied_chance: {
        const bool handball = pending.kind == 500;
        const int32_t event_id = handball ? denied_chance_event : denied_chance_foul_event;
        raise_player_event(event_id, offender, 0, 0);
        offender->leave_match(pitch_statuses::sent_off, -1, minute);
        if (stats)
            stats->add_incident(offender->side, offender->team_list_index,
                                handball ? handball_sending_off_incident : foul_sending_off_incident, minute,
                                now, keeper ? 1 : 0, handball ? -1 : victim_index);
        break;
    }
    case card_codes::booking:
        offender->book(minute, nullptr);
        break;
    case card_codes::word:
        raise_player_event(warning_event, offender, 0, 0);
        break;
    default:
        break;
    }

    MATCH_TEAM *offenders = offender->team;
    if (is_sent_off(*offender)) {
        review(offenders, keeper ? review_goalkeeper_sent_off : review_player_sent_off);
        review(offenders->other_side, review_opponent_sent_off);
    } else {
        review(get_side_defending_low_end(), review_ordinary);
        review(get_side_defending_high_end(), review_ordinary);
    }
    offenders->react_to_decision(offender);

    referee->clear_incident();
    for (MATCH_LINESMAN *linesman : linesmen)
        if (linesman)
            linesman->clear_incident();
    sent_off_flags[0] = sent_off_flags[1] = 0;
    for (MATCH_TEAM *side : teams)
        if (side)
            side->clear_player_states();
    card_queue_hold_ticks[0] = card_queue_counts[0] > 0 ? now + 40 : -1;
}

// ---- The queues of cards ----

namespace {

// Works the entries the queue held when it was called; true when it grew meanwhile, the
// worked entries then removed and the rest kept first. went holds, per side, whether a
// player and whether its goalkeeper was sent off; last the last player carded.
bool work_queue(MATCH &match, int32_t queue, bool went[2][2], MATCH_PLAYER *&last)
{
    const int32_t worked = std::clamp(match.card_queue_counts[queue], 0, MATCH::card_queue_size);
    const auto minute = static_cast<uint8_t>(match.get_minute(match.clock));
    for (int32_t i = 0; i < worked; ++i) {
        const CARD_QUEUE_ENTRY entry = match.card_queues[queue][i];
        MATCH_PLAYER *player = entry.player;
        // A player sent off by an earlier entry is carded no further: a second red card
        // would count twice in his and his side's statistics.
        if (!player || (entry.level != card_codes::word && is_sent_off(*player)))
            continue;
        last = player;
        if (entry.level == card_codes::sending_off) {
            match.raise_player_event(sent_off_event, player, entry.reason, 0);
            if (match.stats)
                match.stats->add_incident(player->side, player->team_list_index, sending_off_incident, minute,
                                          match.now, entry.reason, -1);
            player->leave_match(pitch_statuses::sent_off, -1, minute);
        } else if (entry.level == card_codes::booking) {
            player->book(minute, nullptr);
        } else if (entry.level == card_codes::word) {
            match.raise_player_event(warning_event, player, 0, 0);
        }
        if (is_sent_off(*player) && player->side < 2) {
            went[player->side][0] = true;
            went[player->side][1] = went[player->side][1] || player->is_goalkeeper();
        }
    }
    const int32_t count = std::clamp(match.card_queue_counts[queue], 0, MATCH::card_queue_size);
    if (count > worked) {
        std::copy(match.card_queues[queue] + worked, match.card_queues[queue] + count,
                  match.card_queues[queue]);
        match.card_queue_counts[queue] = count - worked;
        return true;
    }
    for (int32_t side = 0; side < 2; ++side) {
        if (!went[side][0])
            continue;
        review(match.teams[side], went[side][1] ? review_goalkeeper_sent_off : review_player_sent_off);
        if (!went[1 - side][0])
            review(match.teams[1 - side], review_opponent_sent_off);
    }
    match.card_queue_counts[queue] = 0;
    return false;
}

} // namespace

bool MATCH::work_card_queue()
{
    bool went[2][2] = {};
    MATCH_PLAYER *last = nullptr;
    if (work_queue(*this, 0, went, last) || !last || !last->team || !is_free_kick_after_foul())
        return false;
    // The free kick comes 100 nearer the carded side's goal, but no nearer than 200.
    const bool low_end = last->team->defends_low_end();
    const int32_t line = low_end ? 0 : (stadium ? stadium->length : MATCH_STADIUM::pitch_length) - 1;
    if (std::abs(restart_y - line) > 200)
        restart_y = low_end ? std::max(restart_y - 100, line + 200) : std::min(restart_y + 100, line - 200);
    free_kick_moved = 1;
    return true;
}

void MATCH::work_second_card_queue()
{
    bool went[2][2] = {};
    MATCH_PLAYER *last = nullptr;
    if (!work_queue(*this, 1, went, last))
        card_queue_hold_ticks[0] = -1;
}
