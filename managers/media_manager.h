// The media process, which writes stories about what happens in the game. Other managers
// leave story markers on persons (entries of their relationship lists); on every clock tick
// the media walk a slice of the persons and a slice of the clubs, turn the markers they find
// into stories and count their memories down.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_COMP;
class ACTUAL_PERSON;
class CONTRACT;
class DATA_STREAM;
class DATABASE_RECORD;
class FIXTURE_NAME;
class MATCH_STATS;
class MEDIA_NEWS_ITEM;
class MEDIA_SOURCE;
class PERSON;
class PLAYER_INJURY;
class RAW_STRING;
class RELATIONSHIP;
class SHORT_FIXTURE;
class TEAM;
class TEAM_BASE;
class TEAM_CONTAINER;

// The kinds of a team's run the media may write about.
namespace run_story_kinds {
constexpr uint8_t unbeaten = 1;
constexpr uint8_t winning = 2;
constexpr uint8_t winless = 3;
constexpr uint8_t losing = 4;
// The first win after a run without one, the first defeat after an unbeaten run.
constexpr uint8_t winless_ended = 5;
constexpr uint8_t unbeaten_ended = 6;
} // namespace run_story_kinds

// The relationship kinds the media give meaning to: the story markers (the sub-kind is the
// story's step), the story cooldown and the memories (the sub-kind counts passes down).
namespace story_marker_kinds {
constexpr uint8_t player_form = 30;
constexpr uint8_t big_name_signing = 31;
constexpr uint8_t long_serving_leaves = 33;
constexpr uint8_t transfer_rumour = 34;
constexpr uint8_t wants_to_leave = 35;
constexpr uint8_t cooldown = 36;
constexpr uint8_t contract = 37;
constexpr uint8_t fans_poll = 38;
constexpr uint8_t complaint = 39;
constexpr uint8_t complaint_over = 40;
constexpr uint8_t club_interest = 41;
constexpr uint8_t press_statement = 42;
constexpr uint8_t agent_approach = 43;
constexpr uint8_t morale_reaction = 44;
// Kept beside a complaint story (30 passes) or set by the shortlists (60 passes).
constexpr uint8_t complaint_memory = 85;
constexpr uint8_t shortlist_memory = 87;
constexpr uint8_t injury_memory = 88;
} // namespace story_marker_kinds

// The send flags of MEDIA_MANAGER::send_story.
namespace story_send_flags {
// To the club's human manager, then a plain copy to the second club's.
constexpr uint8_t clubs = 1;
// To the humans who shortlist the person.
constexpr uint8_t shortlisters = 2;
} // namespace story_send_flags

// Where the press's walk stands: the person and club slices (start and end indices into
// the tables), the club slice's size and the two throttle dates. It belongs to the game
// being played and is saved with the game's own data, so a loaded game walks on as the
// saved one would have.
struct MEDIA_WALK_STATE
{
    // The bytes of the stream form: five 32-bit values, then the two dates.
    static constexpr int32_t bytes = 28;

    bool write(DATA_STREAM &stream) const;
    // A read that fails, or finds slices that are no ranges of indices, changes nothing.
    bool read(DATA_STREAM &stream);

    int32_t person_slice_start = 0;
    int32_t person_slice_end = 0;
    int32_t club_slice_start = 0;
    int32_t club_slice_end = 0;
    // Measured on the first tick of a game: the clubs over 73, at least 1; 0 until then.
    int32_t club_slice_size = 0;
    // The last days an agent approach story and a team run story ran.
    QV_SHORT_DATE agent_approach_date;
    QV_SHORT_DATE run_story_date;
};

class MEDIA_MANAGER : public PROCESS
{
public:
    // A major tournament that finished lately, remembered for 30 days.
    struct _major_tournament_finished_structure
    {
        ACTUAL_COMP *competition = nullptr;
        int8_t countdown = 0;
    };
    // The persons looked at per clock tick, and the ticks of a game day.
    static constexpr int32_t persons_per_tick = 100;
    static constexpr int32_t slots_per_day = 73;
    static constexpr int8_t tournament_days = 30;

    MEDIA_MANAGER() : PROCESS(process_ids::media_manager) {}

    // The slices start at the front of the tables as they stand.
    void setup() override;
    // Forgets the finished tournaments and the walk's state: a game closed leaves nothing
    // for the next one to walk on from.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The clock tick of a running game: the tournaments' countdown on a new day, the story
    // pass over the person slice and the club pass.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The walk's state, which the game saves with its own data.
    MEDIA_WALK_STATE &get_walk_state() { return state; }
    const MEDIA_WALK_STATE &get_walk_state() const { return state; }
    // As at start-up: both slices empty, the club slice size still to be measured and the
    // throttle dates on day 0 of 1900.
    void reset_state() { state = MEDIA_WALK_STATE(); }

    // Finished major tournaments, which the competitions report as they end.
    void add_finished_major_tournament(ACTUAL_COMP *competition);
    int32_t get_finished_tournament_count() const { return finished_tournaments.get_count(); }
    // The first listed tournament with statistics for the player decides: none when he
    // played fewer than 3 times there, that tournament when his average rating is 7 or
    // more, else the next one is asked.
    ACTUAL_COMP *get_starring_tournament(PERSON *player) const;

    // The common delivery of a marker-driven story (story_send_flags).
    void send_story(MEDIA_NEWS_ITEM &item, uint8_t send_flags, TEAM_CONTAINER *club, TEAM_CONTAINER *second_club,
                    PERSON *shortlisted, PERSON *interested);

    // One tick's story pass over the person slice, which then moves on.
    void process_story_markers();
    // Whether the person's story cooldown holds the gated story back; a cooldown that runs
    // out goes, and the index of the marker being handled follows it when it stood before.
    bool is_story_cooldown_active(ACTUAL_PERSON *person, int32_t &index);
    // The story of one marker (the entry's kind, target type, sub-kind and value, its
    // target and its index in the person's list); the handler usually removes it. A family
    // whose stories are not written yet keeps its marker.
    virtual void handle_story_marker(ACTUAL_PERSON *person, uint8_t kind, uint8_t target_type, uint8_t sub_kind,
                                     uint8_t value, DATABASE_RECORD *target, int32_t &index);
    // The memories on the person count one pass down; those at 0 or 1 go.
    static void age_person_memories(ACTUAL_PERSON *person);
    // The daily countdown of the club's memories of reported runs. Nothing is reported yet.
    virtual void age_run_memories(TEAM_CONTAINER *club) {}

    // Whether the media want a story about the team's run of that kind and length, and
    // the story itself with the fixture that made it. No story is written yet.
    virtual bool is_run_newsworthy(TEAM *team, uint8_t kind, int32_t length) { return false; }
    virtual void report_run(TEAM *team, uint8_t kind, int32_t length, const SHORT_FIXTURE &fixture) {}

    // The media's reaction to a player's new injury (the injury's recurrence value, its
    // place in the injury table and the injury itself). No story is written yet.
    virtual void injury_suffered(PERSON *player, int32_t recurrence, int32_t injury_index, PLAYER_INJURY *injury) {}
    void process_player_injury(PERSON *player, int32_t recurrence, int32_t injury_index, PLAYER_INJURY *injury)
    {
        injury_suffered(player, recurrence, injury_index, injury);
    }

    // A played match of the day, eighth of the match day's receivers: the match summary
    // and report stories. No story is written yet.
    virtual void process_match(MATCH_STATS &stats) {}

    // Who said or reported a story, by its source kind (0 nobody, 1 a rival manager, 2 a
    // former player, 3 a former manager, 4 a media pundit, 5 a media source, 6 and 7 a
    // manager the club favours or dislikes): the phrase, translated and filled with the
    // records given. Nobody, or an unknown kind, is "a local newspaper".
    static void describe_speaker(uint8_t source_kind, PERSON *person, TEAM_BASE *team, MEDIA_SOURCE *source,
                                 RAW_STRING &output);

    // Who is quoted about the team, by the source flags (128 asks for a media source of
    // kind 1): the source kind with the person, team and media source it names. The media
    // keep no sources yet, so nobody is chosen: 0, with every output none.
    uint8_t choose_speaker(uint32_t source_flags, TEAM_BASE *team, PERSON *&person, TEAM_BASE *&speaker_team,
                           MEDIA_SOURCE *&source)
    {
        person = nullptr;
        speaker_team = nullptr;
        source = nullptr;
        return 0;
    }

    // The verdict of a fans' poll on a player's bid for first-team football, by the share
    // of fans who back him; with the own-decision flag it speaks to his manager as "you".
    static void get_poll_text(int8_t percentage, PERSON *player, RAW_STRING &output, bool own_decision);

    // A match from the first team's side, the larger score first: "Kelbury's 2 - 0 Premier
    // League win over Ostvale", naming the fixture only when its name has a text.
    static void get_scoreline_text(TEAM_BASE *team1, TEAM_BASE *team2, int8_t goals1, int8_t goals2,
                                   const FIXTURE_NAME *fixture_name, RAW_STRING &output);

    // Story markers (media_story_markers.cpp).
    // A story marker on the person about the team: the entry (kind, sub-kind, value). The
    // person's first complaint story also leaves the memory that keeps the press on it.
    void add_person_relationship(PERSON *person, TEAM_BASE *team, uint8_t kind, uint8_t sub_kind, uint8_t value);
    // A marker about another person; every complaint story of this form leaves the memory.
    void add_person_relationship_to_person(PERSON *person, PERSON *other, uint8_t kind, uint8_t sub_kind);
    // The person's entry at the index goes; nothing beyond his list.
    void remove_person_relationship(PERSON *person, int32_t index);
    static bool has_memory_85(PERSON *person);
    static bool has_memory_87(PERSON *person);
    static bool has_relationship_kind(PERSON *person, uint8_t kind);
    // Whether the club or nation of the team keeps a link of the kind.
    static bool club_has_link_kind(TEAM_BASE *team, uint8_t kind);
    // Level entries (0-100) the morale rules keep: lowering one lifts the contract's
    // happiness by half the amount and removes the entry below 1 (answers 0); raising one
    // costs half the amount of happiness, keeps it at most 100 and answers it, made with
    // the amount when missing. Nothing, 0, without all four or with an amount of 0.
    int32_t lower_relationship_level(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract);
    int32_t raise_relationship_level(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract);
    // The morale rules' older name for raising a level.
    int32_t raise_grievance(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract)
    {
        return raise_relationship_level(person, kind, amount, contract);
    }
    // A morale reason code and the contract's two reason masks (one bit set) each way; a
    // code not in the table gives no bits, masks with no listed bit give 0.
    static void get_reason_masks(uint8_t reason_code, uint32_t &mask_1, uint32_t &mask_2);
    static uint8_t get_reason_code(uint32_t mask_1, uint32_t mask_2);
    // A morale reaction code (1-8) and its flag each way.
    static uint32_t get_reaction_flags(uint8_t reaction_code);
    static uint8_t get_reaction_code(uint32_t flags);
    // Kind 255, every other byte 0, no target.
    static void init_relationship_entry(RELATIONSHIP &entry);

    // The story of a player left out of the side's team, told before he complains of it.
    // No story is written yet.
    virtual void add_left_out_story(TEAM_BASE *side, PERSON *player) {}
    // A completed move from the old club to the new (flag 1 for a transfer). No story is
    // written yet.
    virtual void person_moved(PERSON *person, TEAM_CONTAINER *new_club, TEAM_CONTAINER *old_club,
                              uint8_t flag)
    {
    }

private:
    // The daily countdown of the finished tournaments.
    void count_tournaments_down();
    // One tick's club pass over the club slice, which then moves on.
    void process_club_slice();

    MEDIA_WALK_STATE state;
    STEP_ARRAY<_major_tournament_finished_structure, int8_t, 4> finished_tournaments;
};

// The media process, or none while it does not exist.
MEDIA_MANAGER *get_media_manager();
