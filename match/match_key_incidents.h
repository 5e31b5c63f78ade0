// Plays a full-engine match to its end while turning its event log into key incidents
// (the clips a watching screen shows as highlights, with their commentary or report text)
// and stop times (where a watching screen must pause). The recorder reads the match only
// through MATCH_INCIDENT_SOURCE, so its steps can be driven by a scripted log.
#pragma once

#include "match/match_key_incident.h"
#include "match/match_stop_time.h"

#include <cstdint>

class MATCH;
class RAW_STRING;
class STRING_CLIENT;
struct MATCH_EVENT;

namespace incident_texts {
constexpr uint8_t commentary = 1;
constexpr uint8_t report = 4;
} // namespace incident_texts

// What the recorder asks of the match it plays.
class MATCH_INCIDENT_SOURCE
{
public:
    virtual ~MATCH_INCIDENT_SOURCE() = default;

    // One tick of play.
    virtual void run_tick() = 0;
    virtual bool is_finished() const = 0;
    // The most ticks a match can last; a match still going past them is ended.
    virtual int32_t get_tick_limit() const = 0;
    virtual int32_t get_tick() const = 0;
    virtual int32_t get_clock_ticks() const = 0;
    virtual void get_clock_text(RAW_STRING &text) const = 0;
    virtual uint8_t get_displayed_minute(int32_t clock_ticks) const = 0;

    // The stoppage the tick ended on (stop_kinds; 0 none), and whether the side (0 home,
    // 1 away) must act, which the asking clears.
    virtual uint8_t get_stoppage_kind() const = 0;
    virtual uint8_t take_must_act(int32_t side) = 0;
    // The ball is in play, and a timed phase (a kick-off) is being played.
    virtual bool has_possession_flow() const = 0;
    virtual bool is_timed_phase() const = 0;
    virtual bool is_play_held() const = 0;
    virtual bool is_phase_7_to_9_restart() const = 0;
    virtual bool is_phase_6_restart() const = 0;
    virtual bool is_phase_2_to_4_restart() const = 0;
    virtual bool is_possession_settled() const = 0;
    virtual bool is_phase_player_marked() const = 0;
    virtual int32_t get_last_action_mark() const = 0;
    virtual int32_t get_last_decision_mark() const = 0;
    virtual int32_t get_timed_phase_end_tick() const = 0;
    virtual int32_t get_ball_flight_end_tick() const = 0;
    virtual int32_t get_referee_noted_tick() const = 0;

    // The event log: its count and an entry (none outside it).
    virtual int32_t get_event_count() const = 0;
    virtual const MATCH_EVENT *get_event(int32_t index) const = 0;
    // The event's importance (0-7), how many earlier events belong to its move, and
    // whether it is one instant shown without stopping the flow.
    virtual uint8_t rate_event(const MATCH_EVENT &event, int32_t last_incident_tick, uint8_t &lead_in,
                               uint8_t &play_through) = 0;
    // Up to five lines of the event's text of a kind (incident_texts); 0 for none.
    virtual int32_t get_event_text(const MATCH_EVENT &event, uint8_t kind, RAW_STRING *lines) = 0;
    virtual bool is_resume_event(const MATCH_EVENT &event, const MATCH_EVENT &next) const = 0;
    // The team playing as the side; none for a side the match does not have.
    virtual const STRING_CLIENT *get_team_of_side(uint8_t side) const = 0;
};

// Where the recorder reports how far it has got.
class MATCH_PROGRESS_SINK
{
public:
    static constexpr int32_t generating_match_report = 10;

    virtual ~MATCH_PROGRESS_SINK() = default;
    virtual void show_progress(int32_t kind, const RAW_STRING &text, int32_t value, int32_t total) = 0;
};

// A full-engine match, prepared with its events on, as the recorder reads it.
class MATCH_INCIDENT_VIEW : public MATCH_INCIDENT_SOURCE
{
public:
    explicit MATCH_INCIDENT_VIEW(MATCH &match) : match(match) {}

    void run_tick() override;
    bool is_finished() const override;
    int32_t get_tick_limit() const override;
    int32_t get_tick() const override;
    int32_t get_clock_ticks() const override;
    void get_clock_text(RAW_STRING &text) const override;
    uint8_t get_displayed_minute(int32_t clock_ticks) const override;
    uint8_t get_stoppage_kind() const override;
    uint8_t take_must_act(int32_t side) override;
    bool has_possession_flow() const override;
    bool is_timed_phase() const override;
    bool is_play_held() const override;
    bool is_phase_7_to_9_restart() const override;
    bool is_phase_6_restart() const override;
    bool is_phase_2_to_4_restart() const override;
    bool is_possession_settled() const override;
    bool is_phase_player_marked() const override;
    int32_t get_last_action_mark() const override;
    int32_t get_last_decision_mark() const override;
    int32_t get_timed_phase_end_tick() const override;
    int32_t get_ball_flight_end_tick() const override;
    int32_t get_referee_noted_tick() const override;
    int32_t get_event_count() const override;
    const MATCH_EVENT *get_event(int32_t index) const override;
    uint8_t rate_event(const MATCH_EVENT &event, int32_t last_incident_tick, uint8_t &lead_in,
                       uint8_t &play_through) override;
    int32_t get_event_text(const MATCH_EVENT &event, uint8_t kind, RAW_STRING *lines) override;
    bool is_resume_event(const MATCH_EVENT &event, const MATCH_EVENT &next) const override;
    const STRING_CLIENT *get_team_of_side(uint8_t side) const override;

private:
    MATCH &match;
};

// Plays the match from its current tick to its end, appending to the lists (the stop list
// may be none) the incidents of importance above the level and the stop times; the text
// kind is incident_texts'. A finished match is left alone.
void record_key_incidents(MATCH_INCIDENT_SOURCE &match, MATCH_STOP_TIME_LIST *stops, MATCH_INCIDENT_LIST &incidents,
                          uint8_t level, uint8_t text_kind, MATCH_PROGRESS_SINK *progress);
void record_key_incidents(MATCH &match, MATCH_STOP_TIME_LIST *stops, MATCH_INCIDENT_LIST &incidents, uint8_t level,
                          uint8_t text_kind, MATCH_PROGRESS_SINK *progress);
