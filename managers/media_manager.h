// The media process, which writes stories about what happens in the game. Other managers
// leave story markers on persons (entries of their relationship lists); on every clock tick
// the media walk a slice of the persons and a slice of the clubs, turn the markers they find
// into stories and count their memories down.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>
#include <memory>

class ACTUAL_COMP;
class COMP_STATS;
class FIXTURE;
class FOLDER;
class ACTUAL_PERSON;
class CONTRACT;
class DATA_STREAM;
class DATABASE_RECORD;
class FIXTURE_NAME;
class MATCH_PLAYER_STATS;
class MATCH_STATS;
class MEDIA_NEWS_ITEM;
class MEDIA_SOURCE;
class PERSON;
class PLAYER_INJURY;
class RANDOM;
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

// The generators the event stories draw from (MEDIA_MANAGER::draw_story).
namespace story_draws {
constexpr uint8_t match = 0;
constexpr uint8_t big_match = 1;
constexpr uint8_t run = 2;
constexpr uint8_t injury = 3;
} // namespace story_draws

// The board-reaction flags that ask for a run: an unbeaten run first, else one without a win.
namespace run_search_flags {
constexpr uint16_t unbeaten = 0x800;
constexpr uint16_t winless = 0x1000;
} // namespace run_search_flags

// The club links that remember a reported run, kind 90 + (run kind - 1) for the four runs
// that go on; their sub-kind counts days down.
namespace run_memory_kinds {
constexpr uint8_t first = 90;
constexpr uint8_t last = 93;
constexpr uint8_t days = 30;
} // namespace run_memory_kinds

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

// Who a story quotes (MEDIA_MANAGER::choose_speaker), which also picks its phrase.
namespace speaker_kinds {
constexpr uint8_t nobody = 0;
constexpr uint8_t rival_manager = 1;
constexpr uint8_t former_player = 2;
constexpr uint8_t former_manager = 3;
constexpr uint8_t pundit = 4;
constexpr uint8_t media_source = 5;
constexpr uint8_t favoured_manager = 6;
constexpr uint8_t disliked_manager = 7;
} // namespace speaker_kinds

// The sources a story may quote, tried in the order of choose_speaker.
namespace speaker_flags {
constexpr uint32_t rival = 0x1;
constexpr uint32_t former_figure = 0x2;
constexpr uint32_t pundit = 0x4;
// A media source of any kind; no kind is named, so it finds none.
constexpr uint32_t any_source = 0x8;
constexpr uint32_t favoured = 0x10;
constexpr uint32_t disliked = 0x20;
constexpr uint32_t magazine = 0x40;
constexpr uint32_t newspaper = 0x80;
constexpr uint32_t broadcaster = 0x100;
} // namespace speaker_flags

// What a media source covers, kept with its kind and the covered record's unique id in
// the host-only fields of the record (media_source_kind, media_source_coverage,
// media_source_covered_id): one club's team, a city, nothing, a nation, a continent, or
// anything at all.
namespace media_coverage {
constexpr uint8_t team = 1;
constexpr uint8_t city = 2;
constexpr uint8_t none = 3;
constexpr uint8_t nation = 4;
constexpr uint8_t continent = 5;
constexpr uint8_t any = 6;
} // namespace media_coverage

uint8_t media_source_kind(const MEDIA_SOURCE &source);
uint8_t media_source_coverage(const MEDIA_SOURCE &source);
int32_t media_source_covered_id(const MEDIA_SOURCE &source);
void set_media_source_coverage(MEDIA_SOURCE &source, uint8_t kind, uint8_t coverage, int32_t covered_id);

// The kinds of media source the press quotes.
namespace media_source_kinds {
constexpr uint8_t newspaper = 1;
constexpr uint8_t magazine = 6;
constexpr uint8_t broadcaster = 7;
} // namespace media_source_kinds

// The answers a manager may give to transfer speculation about a player.
namespace speculation_answers {
constexpr uint32_t hands_off = 0x1;
constexpr uint32_t right_price = 0x2;
constexpr uint32_t listen_to_offers = 0x4;
constexpr uint32_t raise_funds = 0x8;
constexpr uint32_t finances_may_force = 0x10;
constexpr uint32_t finances_force = 0x20;
constexpr uint32_t no_interest = 0x40;
constexpr uint32_t no_foundation = 0x80;
constexpr uint32_t would_buy = 0x100;
} // namespace speculation_answers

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

// A story marker as the story pass hands it on: the entry's four bytes and its target.
struct STORY_MARKER
{
    uint8_t kind = 0;
    uint8_t target_type = 0;
    uint8_t sub_kind = 0;
    uint8_t value = 0;
    DATABASE_RECORD *target = nullptr;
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

    MEDIA_MANAGER();
    ~MEDIA_MANAGER() override;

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
    // target and its index in the person's list), handed to its family's handler.
    virtual void handle_story_marker(ACTUAL_PERSON *person, uint8_t kind, uint8_t target_type, uint8_t sub_kind,
                                     uint8_t value, DATABASE_RECORD *target, int32_t &index);
    // The memories on the person count one pass down; those at 0 or 1 go.
    static void age_person_memories(ACTUAL_PERSON *person);
    // The daily countdown of the club's memories of reported runs (media_run_stories.cpp):
    // above 1 counts down, 1 or 0 goes.
    virtual void age_run_memories(TEAM_CONTAINER *club);

    // Stories of the game's events: matches (media_match_stories.cpp), runs of results
    // (media_run_stories.cpp), competition wins and injuries (media_event_stories.cpp) and
    // national squads (media_squad_stories.cpp).
    // The draws of these stories, each family from a generator of its own (story_draws), a
    // draw below n as draw_below gives it.
    virtual int32_t draw_story(uint8_t source, int32_t n);
    // Each story's draws follow from the game's seed, today and the facts the story is
    // about (the key), so that a loaded game draws as the saved one would have.
    void seed_story_draws(uint8_t source, uint32_t key);

    // A played match of the day, eighth of the match day's receivers: a full international
    // of senior sides, a reserve or youth side whose club a human runs, or now and then a
    // big match of two first teams.
    virtual void process_match(MATCH_STATS &stats);
    // The newspaper's account from the side of a human's club (mode 0) or of a nation
    // modelled in full (mode 1), sent to that human or to the nation's humans.
    void write_match_summary(MATCH_STATS &stats, uint8_t mode);
    // The piece on the star, else the flop, of a big match; nothing without either.
    void write_big_match_report(MATCH_STATS &stats);
    // The minutes a player was on the pitch: to his last leave minute (the match length
    // when he stayed on), less his on minute for a substitute, 0 for one never brought on.
    static uint8_t get_minutes_played(const MATCH_PLAYER_STATS &player, bool started, int32_t match_length);
    // The codes of the account from the side's view (0 home, 1 away).
    static uint8_t get_result_code(int32_t goal_difference);
    static uint8_t get_expectation_code(const TEAM_BASE *team, const TEAM_BASE *opponent);
    static int32_t get_adjusted_reputation(const TEAM_BASE *team);
    static uint8_t get_performance_code(const MATCH_STATS &stats, int32_t side);
    // A late kick-off: the slot's time (quarter hours from 1) above 1104.
    static uint8_t is_evening_slot(uint8_t slot);

    // Whether the media want a story about the team's run of that kind and length, and
    // the story itself with the fixture that made it.
    virtual bool is_run_newsworthy(TEAM *team, uint8_t kind, int32_t length);
    virtual void report_run(TEAM *team, uint8_t kind, int32_t length, const SHORT_FIXTURE &fixture);
    // Whether the team's season runs as its board expected, judged on its two achieved codes.
    bool is_season_on_course(TEAM *team);
    // The board's reaction to a league result (the reaction flags with run_search_flags),
    // told to the team's human with the run or the last goal that mattered.
    void report_board_reaction(TEAM *team, COMP_STATS *league_stats, uint16_t reaction_flags, uint8_t away,
                               const MATCH_STATS *match);
    // The unbeaten run, else the run without a win, the flags ask for, long enough for
    // the board to speak of it; its length, 0 for none.
    int32_t find_board_report_run(TEAM *team, uint8_t &run_kind, uint16_t reaction_flags);
    bool is_board_report_run(TEAM *team, uint8_t run_kind, int32_t length);
    // The scorer of the team's latest goal (the first of equal times), with its
    // description and minute; none when it scored none.
    static PERSON *find_last_goal(const MATCH_STATS &stats, const TEAM_BASE *team, uint32_t &description,
                                  uint8_t &minute);

    // How the press see a competition's win: told to the winner's human manager.
    void competition_won(TEAM *team, ACTUAL_COMP *competition);

    // The press's comment on a player's new injury (the recurrence value the injury
    // manager gives with it, the injury type's id and the player's injury): a recurring
    // injury, a long lay-off for his age, an injury crisis at his club.
    virtual void injury_suffered(PERSON *player, int32_t recurrence, int32_t injury_type_id, PLAYER_INJURY *injury);

    // A national manager who calls up more than ten players of his own club side.
    void check_biased_selection(TEAM_BASE *national_team, ACTUAL_COMP *competition, const FIXTURE *fixture);
    // Every human manager learns which of his club's players the national sides of the
    // fixtures called up.
    void report_call_ups(const ARRAY<const FIXTURE *, int32_t> &fixtures, ACTUAL_COMP *competition);

    // The finished tournaments as the saved game keeps them: the count (8 bits), then each
    // competition's unique id (32 bits) and its countdown (8 bits). A read that fails
    // changes nothing; ids that name no competition are dropped.
    bool write_finished_tournaments(DATA_STREAM &stream) const;
    bool read_finished_tournaments(DATA_STREAM &stream);
    // The file "media" of the saved game, which holds them. A game saved before the file
    // existed has none and loads with no finished tournaments.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    // Who said or reported a story, by its source kind (0 nobody, 1 a rival manager, 2 a
    // former player, 3 a former manager, 4 a media pundit, 5 a media source, 6 and 7 a
    // manager the club favours or dislikes): the phrase, translated and filled with the
    // records given. Nobody, or an unknown kind, is "a local newspaper".
    static void describe_speaker(uint8_t source_kind, PERSON *person, TEAM_BASE *team, MEDIA_SOURCE *source,
                                 RAW_STRING &output);

    // Quoted sources (media_sources.cpp).
    // Who is quoted about the team, by the source flags (speaker_flags): the first source
    // found in the flags' order, as its kind (speaker_kinds) with the person, his team and
    // the media source it names; nobody (0, every output none) without a team, a nation
    // or flags, or when no flagged source is found.
    uint8_t choose_speaker(uint32_t source_flags, TEAM_BASE *team, PERSON *&person, TEAM_BASE *&speaker_team,
                           MEDIA_SOURCE *&source);
    // A media source of a kind the filter's flags name that covers the team, drawn at
    // random from those that do; none without a team or its nation.
    MEDIA_SOURCE *choose_media_source(TEAM_BASE *team, uint32_t kind_filter);
    // The manager of the first other side of the team's league, in the league's listing,
    // that no active human runs and whose reputation lies within 1000 of the team's; none
    // without a league.
    PERSON *find_rival_manager(TEAM_BASE *team);
    // A draw from 0 to n-1; 0, with no draw, for n of 0 or below.
    static int32_t draw_below(RANDOM &random, int32_t n);

    // The verdict of a fans' poll on a player's bid for first-team football, by the share
    // of fans who back him; with the own-decision flag it speaks to his manager as "you".
    static void get_poll_text(int8_t percentage, PERSON *player, RAW_STRING &output, bool own_decision);

    // A match from the first team's side, the larger score first: "Kelbury's 2 - 0 Premier
    // League win over Ostvale", naming the fixture only when its name has a text.
    static void get_scoreline_text(TEAM_BASE *team1, TEAM_BASE *team2, int8_t goals1, int8_t goals2,
                                   const FIXTURE_NAME *fixture_name, RAW_STRING &output);

    // Answers to transfer speculation (media_speculation.cpp).
    // The answers (speculation_answers bits) open to the manager of the team about the
    // player: those of a buyer for story kind 2, else by the club's finances; none
    // without the player, the team or a story kind.
    static uint32_t get_speculation_answers(PERSON *player, TEAM_BASE *team, uint8_t story_kind);
    // Each takes the lowest answer out of the set and answers it, with its text as the
    // screen offers it (present tense) or as the item records it once given (past
    // tense), translated; 0, the text untouched, once the set is empty.
    static uint32_t next_answer_text(uint32_t &answers, RAW_STRING &output);
    static uint32_t next_answer_record(uint32_t &answers, RAW_STRING &output);
    // The code the shortlists know an answer by; 0 for a set without a known answer.
    static uint8_t get_answer_code(uint32_t answers);
    // The assistant manager's advice on the answer of that code, or on the demands
    // (talks_demand bits) of a player who wants to talk; without an assistant, the
    // sentence that there is none.
    static void get_speculation_advice(uint8_t answer_code, RAW_STRING &output, PERSON *assistant);
    static void get_hold_talks_advice(uint32_t demands, RAW_STRING &output, PERSON *assistant);
    // The manager's answer given: the shortlists tell the story on. Nothing without the
    // player, the team, a known answer or the shortlists.
    static void apply_speculation_answer(PERSON *player, TEAM_BASE *team, uint32_t answers);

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

    // Player stories from markers: morale (media_morale_stories.cpp), transfers and
    // careers (media_career_stories.cpp), form (media_form_stories.cpp) and fans' polls
    // (media_polls.cpp). Each handler takes the person, his marker and its index in his
    // list, and removes the marker before anything can stop the story, so no marker is
    // handled twice; only an agent approach held back by the month's throttle stays.
    void process_form_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_signing_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_farewell_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_rumour_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_leave_request_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_contract_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_poll_marker(ACTUAL_PERSON *person, const STORY_MARKER &marker, int32_t index);
    void process_complaint_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_complaint_over_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_speculation_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_agent_approach_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);
    void process_team_mate_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index);

    // A transfer is done: a big name's arrival and a long-serving player's farewell may
    // become stories. Nothing without the player or the buying club.
    void transfer_completed(PERSON *player, TEAM_CONTAINER *buying_club, TEAM_CONTAINER *selling_club);
    // The established player of the club's first team a new signing pushes aside: the
    // candidate with the highest standing drawn; none when no candidate draws above 0.
    // With restrict set only a candidate whose contract holds either reason 0x20 or 0x40
    // of its second mask counts.
    PERSON *find_displaced_player(TEAM_CONTAINER *club, PERSON *new_player, bool restrict, RANDOM &random);

    // A human manager's answer (its flags) to a form story (402), a transfer rumour (404)
    // or a leave request (405) about the player: the story's next marker, or nothing.
    void apply_form_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags);
    void apply_rumour_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags);
    void apply_leave_request_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags);

    // A fans' poll on whether the player, out of the team's side, deserves his place:
    // forced, or by a draw his standing with the club weighs, for a player of the first
    // team's squad. True when the poll's marker was added.
    bool request_player_poll(TEAM_BASE *team, PERSON *player, bool forced);
    // The three shares of a poll on the manager or on a player; an output stays as the
    // caller set it when the poll cannot be taken.
    void get_manager_poll(PERSON *manager, int8_t &yes, int8_t &no, int8_t &undecided);
    void get_player_poll(PERSON *player, int8_t &yes, int8_t &no, int8_t &undecided);
    // The figure of the player's strongest rival for his place in the team (the second
    // strongest for a central player) and the count of rivals clearly stronger than his
    // figure; both outputs stay as the caller set them when the league cannot tell.
    void find_position_rivals(PERSON *player, TEAM_BASE *team, int32_t figure, int32_t &rival_figure,
                              int32_t &stronger);

private:
    // find_rival_manager, with the side the rival was found at.
    PERSON *find_rival(TEAM_BASE *team, TEAM_BASE *&rival_team);
    // The daily countdown of the finished tournaments.
    void count_tournaments_down();
    // One tick's club pass over the club slice, which then moves on.
    void process_club_slice();

    MEDIA_WALK_STATE state;
    STEP_ARRAY<_major_tournament_finished_structure, int8_t, 4> finished_tournaments;
    // The generators of the event stories, seeded by each story; a closed game drops them.
    std::unique_ptr<RANDOM> story_randoms[4];
};

// The media process, or none while it does not exist.
MEDIA_MANAGER *get_media_manager();
