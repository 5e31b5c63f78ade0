// Process 22, the morale of the world's players. It keeps no file: everything it changes
// lives on the persons, their contracts, the teams and the clubs, and the day's chunks of
// its windows are saved with the game's own data. Its work is spread over
// the 73 clock slots of a day: on every slot it looks at a window of the person table and
// a window of the club table, so that every player and every club is seen once a day, and
// once a day it lets the clubs' squad moods drift. It also holds the vocabulary every
// morale rule shares (the rule-out conditions, the openness gate, the happiness step and
// the "morale.out" trace) and judges the promises managers made to their players on the
// dates of the season.
#pragma once

#include "foundation/random.h"
#include "kernel/process.h"
#include "managers/morale/kept_character.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CLUB;
class CONTRACT;
class DATA_STREAM;
class DATABASE_TABLE;
class MATCH_STATS;
class MESSAGE;
class NATION;
class PERSON;
class PLAYER;
class QV_DATE;
class RAW_STRING;
class TEAM;
class TEAM_BASE;
class TEAM_CONTAINER;
class WORK_METER;
template <class T> class STORED_REFERENCE;

// The promises a manager can make to a player, kept as relationships on the player with
// the team as their target.
namespace promise_kinds {
// To sell him at the end of the season.
constexpr uint8_t sale = 60;
// An improved contract if he plays well within the next month; its strength counts down.
constexpr uint8_t form_contract = 61;
// An improved contract at the end of the season.
constexpr uint8_t season_contract = 62;
// Regular first-team football before the end of the season.
constexpr uint8_t first_team = 63;
} // namespace promise_kinds

// The relationship kinds that tell the media what happened to a player's morale: a reason
// raised (or a promise falling due or broken), and a reason resolved.
namespace morale_fact_kinds {
constexpr uint8_t raised = 39;
constexpr uint8_t resolved = 40;
} // namespace morale_fact_kinds

// The chunks the day's windows take, as the table sizes stood when the day was first
// measured. They belong to the game being played and are saved with the game's own data:
// persons join the world during a day, so a game loaded in the middle of it could not
// measure them again.
struct MORALE_DAY_CHUNKS
{
    // The bytes of the stream form: the day, then the person and the club chunk, each a
    // 32-bit value.
    static constexpr int32_t bytes = 12;

    bool write(DATA_STREAM &stream) const;
    // A read that fails, or finds a negative chunk or a day below -1, changes nothing.
    bool read(DATA_STREAM &stream);

    // The day measured on (a date's value without its slot), -1 none.
    int32_t day = -1;
    int32_t person_chunk = 0;
    int32_t club_chunk = 0;
};

class MORALE_MANAGER : public PROCESS
{
public:
    // The clock slots of a day, slot 0 the new day.
    static constexpr int32_t slots_per_day = 73;

    MORALE_MANAGER();
    ~MORALE_MANAGER() override = default;

    // The windows start empty.
    void setup() override;
    // Forgets the day the windows were measured on: a game loaded next takes the chunks it
    // was saved with, or measures them afresh when it carries none.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The clock tick of a game in progress: on the new day the unsettled counts and the
    // squad-mood drift; on every slot the player pass, the club pass and the form pass.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Talks with an unhappy player (player_talks.cpp). The talks answers are the bits
    // 0x01 (he stays), 0x04 (sold at the season's end), 0x08 (no new contract), 0x10 (an
    // improved contract after a month of good play), 0x20 (an improved contract at the
    // season's end), 0x40 (selected when the time is right) and 0x80 (regular first-team
    // football before the season's end); 0 offers no talks.
    // The answers for the one reason of the player's contract with the side; none below
    // happiness -40 or with more than one reason.
    static uint32_t get_talks_answers(PERSON *person, TEAM_BASE *side);
    // The answers for the reasons, by the days left to the end of the side's club's season.
    static uint32_t get_talks_answers_for_reasons(uint32_t low, uint32_t high, TEAM_BASE *side);
    // The public answers to a complaint of the kind (1 a concern: 1 + 4 + 8; 3 an
    // outburst: 0x10 + 0x20 + 0x40), open only for the reasons a public answer suits.
    static uint32_t get_answer_options(uint8_t complaint_kind, uint32_t low, uint32_t high);
    // Takes the lowest answer out of the set and answers it with its text; 0 and the
    // filler line once none is left.
    static uint32_t get_next_talks_answer_text(uint32_t &answers, RAW_STRING &text);
    // The complaint of the first matching reason or, with a reply flag or state, the
    // player's reply to the answer (state 0x80 angry, else 0x100 apologised).
    static void get_complaint_text(uint32_t low, uint32_t high, RAW_STRING &text, PERSON *person, uint8_t reply_flag,
                                   uint16_t reply_state);
    // The manager's answer in talks about the first of the player's talks reasons: a
    // promise, a refusal that angers him, or the end of his complaint. Nothing unless the
    // contract is still his contract with the side and the answer fits the reason.
    void apply_talks_answer(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t answer);
    // His manager refused to list him: he may take it badly. 0 when he is no player
    // under a club contract.
    int32_t react_to_refused_listing(PERSON *player);
    // The personality kind (1-25) his values make him; 0 for no person.
    static int32_t get_personality(const PERSON *person);
    static void get_personality_name(int32_t code, RAW_STRING &text);

    // Public answers to a complaint and the assistant manager's advice
    // (complaint_answers.cpp). The reason a text speaks of is the first set of low 30 and
    // high 0, 1, 2, 4, 5, 6, 7.
    // Takes the lowest of the answers 1, 4, 8, 0x10, 0x20, 0x40 out of the set and answers
    // it with its button text; 0 and the filler line once none is left.
    static uint32_t get_answer_text(uint16_t &answers, RAW_STRING &text, uint32_t low, uint32_t high,
                                    PERSON *player);
    // The answer given, told to the manager in the second person as a sentence.
    static void get_answer_summary(uint32_t answer, RAW_STRING &text, uint32_t low, uint32_t high, PERSON *player);
    static void get_assistant_advice(uint32_t answer, RAW_STRING &text, PERSON *assistant, uint32_t low,
                                     uint32_t high);
    // The answer the club's assistant manager would give to the complaint; 0 without one.
    uint32_t choose_assistant_answer(TEAM_BASE *team, PERSON *player, uint8_t complaint_kind);
    // The player's reaction to the manager's answer on the conflict screen: a 401 item for
    // his manager and the humans who follow him, and the media's facts. For an outburst
    // (kind 3) the extra answers stand in the item for the answers.
    void raise_answer_reaction(PERSON *player, uint32_t answers, PERSON *manager, PERSON *second_person,
                               uint32_t low, uint32_t high, uint8_t complaint_kind, uint32_t extra_answers);
    // The player's reaction to an answer given through the press: he may take it well
    // (his reasons go) or badly.
    void raise_media_answer_reaction(PERSON *player, TEAM_BASE *team, uint32_t answers, uint32_t low, uint32_t high);
    // The talks answer the assistant manager advises; 0 none.
    uint32_t choose_talks_advice(uint32_t low, uint32_t high, TEAM_BASE *team, PERSON *player);

    // The story of a press statement the player made about the team (the statement's
    // sub-kind and value, as the media found them on him). It writes no story.
    void press_statement_story(PERSON *player, TEAM_BASE *team, uint8_t sub_kind, uint8_t value) {}
    // The press's story of the player's team-mates reacting (reaction flags) to his
    // grievance (its two reason masks) at the team. It writes no story.
    virtual void team_mate_story(PERSON *player, TEAM_BASE *team, uint32_t reaction_flags, uint32_t mask_1,
                                 uint32_t mask_2)
    {
    }

    // The windows follow the clock: slot k of a day handles the entries k x chunk to
    // (k + 1) x chunk - 1 of a table, the chunk being the table's size over 73 rounded up
    // as it stood at the day's start. Every entry is thus seen once a day, and a game
    // loaded in the middle of a day, with the chunks it was saved with, goes on exactly
    // where the saved one stood. The end is kept within the table's present size.
    static int32_t get_chunk(int32_t table_size);
    static void get_window(int32_t chunk, int32_t slot, int32_t table_size, int32_t &start, int32_t &end);

    // The new day's count of each active league club's unsettled players, kept on its
    // first team.
    void count_unsettled_players();
    // One club in seven, drawn club by club, has its squad's moods drift toward how happy
    // its leaders are.
    void drift_squad_moods();
    // The drift's sums over a club's squads: the players' leadership (a squad short of 16
    // is made up with 10 for each missing player) and leadership times happiness.
    static void add_up_squad_leadership(CLUB *club, int32_t &leadership_total, int32_t &weighted_total);
    // The slot's passes over the person window and the club window.
    void process_player_window();
    void process_club_window();
    // The form swings, mentors and languages of the persons of the window the player pass
    // left (form_swings.cpp); the window does not move.
    void process_form_window();
    // The team-mate the player looks up to this time, chosen afresh on every pass and
    // never kept: none without the player statistics, for a player of little loyalty or
    // too much ambition, one new at the club, or one of a side that is not a club's first
    // team. Of equal scores the earlier team-mate stays.
    PERSON *choose_mentor(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract);
    // One person's part of the form pass: now and then a step in his club's language;
    // for a player, the swing of his ability modifier or, on most passes, its drift back
    // toward nothing.
    void learn_language(PERSON *person);
    void swing_form(ACTUAL_PLAYER *player);
    // The chance of a swing (one in h): by his character against his ability, then eased
    // by the sting of the last match and steadied for goalkeepers and defenders.
    static int32_t get_swing_chance(const ACTUAL_PLAYER *player, const CONTRACT *contract);
    static int32_t finish_swing_chance(const ACTUAL_PLAYER *player, const CONTRACT *contract, int32_t h);
    // The team's league is not looked after: no league, a league not running, or a nation
    // whose leagues are not played for a team little known.
    static bool is_outside_play(TEAM_BASE *side);

    int32_t get_person_window_start() const { return person_window_start; }
    int32_t get_person_window_end() const { return person_window_end; }
    int32_t get_club_window_start() const { return club_window_start; }
    int32_t get_club_window_end() const { return club_window_end; }
    // The day's chunks, which the game saves with its own data and a load puts back.
    MORALE_DAY_CHUNKS &get_day_chunks() { return chunks; }
    const MORALE_DAY_CHUNKS &get_day_chunks() const { return chunks; }
    // A load's chunks; the next draw takes a fresh pair.
    void restore_day_chunks(const MORALE_DAY_CHUNKS &loaded)
    {
        chunks = loaded;
        seeded_at = -1;
    }
    // Shared by every morale rule; it takes a fresh pair from the game's seed at the start
    // of each slot's work, and at the first draw of a slot that comes before that work (a
    // transfer's reaction, say), so a game loaded at a slot draws what the unbroken run
    // drew there, not what the slot before left in the generator.
    RANDOM &get_random() { return draws(); }
    void set_work_meter(WORK_METER *value) { meter = value; }

    // The shared rules (happiness_reasons.cpp).
    // True as soon as one condition named by a bit of the two sets holds for the player
    // on the contract with the side.
    bool is_reason_ruled_out(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t low_set,
                             uint32_t high_set) const;
    // How far past his squad status's share of the matches a player may be kept before
    // it counts against him: -100 to 75.
    static int32_t get_playing_time_tolerance(ACTUAL_PLAYER *player, CONTRACT *contract);
    // Whether the player may be made unhappy now; draws from a generator of its own and
    // from the manager's.
    bool is_open_to_unhappiness(ACTUAL_PLAYER *player, CONTRACT *contract);
    // A line of "morale.out" in the program's folder while the "Morale to File"
    // preference is on; the first line of a run starts the file afresh.
    void write_morale_trace(PERSON *player, TEAM_BASE *side, uint32_t low, uint32_t high, bool added);
    // Happiness moves by the step and stays within -100..100.
    static void step_happiness(CONTRACT *contract, int32_t step);
    // A reason raised: the fact for the media with the side, the bit (which lowers
    // happiness by the reason's weight) and the trace.
    void raise_reason(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t low, uint32_t high,
                      uint8_t story_code);
    // A reason resolved: the fact for the media (left out when record_fact is false), the
    // bit cleared, the step and the trace.
    void resolve_reason(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t low, uint32_t high,
                        uint8_t story_code, int32_t step, bool record_fact);

    // The reason checks, each on the player's contract with the side; test mode only
    // answers whether the reason would arise now (reason_checks.cpp).
    virtual bool check_bigger_club(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                   bool test_mode);
    virtual bool check_improved_contract(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                         int32_t &unused, bool test_mode);
    virtual bool check_first_team_place(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                        bool test_mode);
    virtual bool check_first_team_football(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                           double weight, bool test_mode);
    virtual bool check_new_challenge(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                     bool test_mode);
    virtual bool check_settling_in_area(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, bool test_mode);
    virtual bool check_settling_in_country(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                           bool test_mode);
    virtual bool check_homesick(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, bool test_mode);
    virtual bool check_club_finances(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, bool raise_mode,
                                     bool test_mode);
    virtual bool check_underachieving(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, int32_t measure,
                                      bool raise_mode, bool test_mode);
    virtual bool check_underachieving_follow_up(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                int32_t measure, bool raise_mode);
    virtual void check_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side);
    virtual bool check_personal_reasons(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side);
    virtual bool check_transfer_speculation(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            bool raise_mode, bool test_mode);
    virtual bool check_manager_listening(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                         bool raise_mode);
    virtual bool check_dislikes_team_mate(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side);
    virtual bool check_dislikes_assistant_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side);
    virtual bool check_dislikes_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side);
    virtual bool check_bid_rejected(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                    TEAM_BASE *bidding_side, bool raise_mode);
    // The club values him above what he thinks himself worth; the reason goes once his
    // patience reaches the threshold (his asking price in percent of his value).
    virtual bool check_value_too_high(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, int32_t threshold,
                                      bool test_mode);
    // His manager changed his squad status, listing or asking price (ratio: the price in
    // percent of his value at the change); what he makes of the price is the value-too-high
    // reason's. Type 0 is the only kind of change.
    bool react_to_transfer_status(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, int32_t ratio,
                                  int32_t type)
    {
        return check_value_too_high(player, contract, side, ratio, false);
    }
    // Raised by the reactions to a transfer and to the national squad, resolved on the
    // next pass; both answer true when they raised or cleared the reason.
    virtual bool check_competition_for_places(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                              bool raise_mode);
    virtual bool check_international_withdrawal(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                bool raise_mode);
    // His club's manager withdrew him from a national squad; type 1 raises the grievance.
    bool react_to_withdrawal(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *club_team, int32_t type)
    {
        return check_international_withdrawal(player, contract, club_team, type == 1);
    }
    // The contract manager's review of the player's wage: 1 he wants an improved contract
    // now, 2 he will want one, any other answer none (0 without a contract manager);
    // desired is his wanted wage in percent of the present one.
    virtual int32_t get_wage_review(ACTUAL_PLAYER *player, CONTRACT *contract, int32_t &desired);

    // The daily side of the reactions to sales and rumours: type 0 clears a reason whose
    // time has passed, -1 one whose cause has gone (reactions.cpp).
    virtual bool react_to_sale_of_star_player(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                              PERSON *other, int32_t type);
    virtual bool react_to_sale_of_youngster(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            PERSON *other, int32_t type);
    virtual bool react_to_replacement_rumours(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                              PERSON *other, int32_t type);

    // The event side of the reactions (reactions.cpp): a team-mate signed who plays where
    // he plays, once or too often.
    virtual bool react_to_too_many_rivals(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, PERSON *other,
                                          int32_t type);
    virtual bool react_to_rival_signing(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, PERSON *other,
                                        int32_t type);

    // The squads' reactions to events (squad_reactions.cpp). Each walks the first teams
    // concerned, raises or clears the team-mates' reasons and reports every group of
    // players it changed as one morale news item.
    // The player joined the new club from the old one (none for a free player); sold
    // when the old club sold him.
    void react_to_transfer(PERSON *player, TEAM_CONTAINER *new_club, TEAM_CONTAINER *old_club, bool sold);
    // The club showed interest in the player of his own club (none when he has none).
    void react_to_interest(PERSON *player, TEAM_CONTAINER *club, TEAM_CONTAINER *own_club);
    // A club much bigger than the team he plays for wants him: he may be unsettled, the
    // more easily by the factor (above 1 for the less loyal).
    virtual void react_to_bigger_club_interest(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team,
                                               double factor);
    // A bid for the player was turned down by his club (the holding club, whose first team
    // is the side he plays for): he may be unsettled by the refusal; forced makes him react
    // whatever the bidding club's standing.
    virtual void react_to_rejected_bid(PERSON *player, TEAM_CONTAINER *bidding_club, TEAM_CONTAINER *holding_club,
                                       bool forced, int32_t bid);
    // The match day's report of a played match: the clubs' statements on form, the
    // reactions of the players who took part and their squad moods after it.
    void process_match_result(const MATCH_STATS &stats);

    // Press statements on a player's form (press_statements.cpp).
    // 3 when his manager may praise or criticise him now, else 0.
    static int32_t get_feedback_options(PERSON *person);
    // The menu entry (flag 1 praise, 2 criticism) or, as a question, its confirmation.
    static const char *get_feedback_text(uint8_t flags, bool question);
    // A human manager praises (flag 1) or criticises (flag 2) the player in public.
    void make_feedback_statement(PERSON *player, uint8_t flags);
    // A computer club's main side speaks of one of its players' form, now and then.
    void make_club_statement(TEAM_BASE *team);
    // The media ask the player's club about his form: kind 1 praise, 2 criticism.
    void make_media_comment(PERSON *player, TEAM_BASE *team, int32_t kind);
    // Level 1..4; happiness moves only when apply is 1 (boost) or 2 (knock).
    void boost_player(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t level, int32_t apply);
    void knock_player(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t level, int32_t apply);
    // The story the fans make of a statement; 0 none. Both move the supporters'
    // confidence in the manager.
    int32_t get_praise_story(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t kind,
                             int32_t variant, int32_t strength, int32_t mode);
    int32_t get_criticism_story(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t kind,
                                int32_t variant, int32_t strength, int32_t mode);
    // 6 (far above what the board expects) .. 1 (far below); 0 near it.
    static int32_t get_club_level(const CLUB *club);

    // The reasons the player would raise now, as the reason checks answer in test mode
    // (predict_concerns.cpp): none unless he is a real player at a club with a contract
    // with its first team. Nothing of his changes; his club's measure of how far it falls
    // short of its board's expectation is worked out afresh.
    void predict_concerns(PERSON *person, uint32_t &low, uint32_t &high);

    // The happiness update and the harmony check (happiness_update.cpp).
    virtual void update_happiness(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team);
    virtual bool check_harmony(ACTUAL_PLAYER *player, CONTRACT *contract, CLUB *club, bool test_only);

    // The promises to the players of the human managers whose clubs belong to the
    // nation, on the dates of its season (promise_checks.cpp): the first-team promises
    // are recalled 30 days before the season's end and judged at its end; the promises of
    // a sale and of a contract at the season's end are recalled 30 days before the next
    // season starts and judged when it starts. A promise still standing when judged is
    // broken.
    void remind_first_team_promises(NATION *nation);
    void judge_first_team_promises(NATION *nation);
    void remind_season_promises(NATION *nation);
    void judge_season_promises(NATION *nation);
    // After a match he played: his promise of a contract for good form runs down by one;
    // answers 61 when it has run out and gone, else 0.
    int32_t count_down_form_promise(PERSON *player);

private:
    // The shared generator, seeded afresh from the game's seed first when it is not. A
    // slot's own passes take it as it stands: it was seeded at their start.
    RANDOM &draws() { return in_slot_work ? random : reseeded_draws(); }
    RANDOM &reseeded_draws();
    // The update's last step: on his day, a deeply unhappy player asks to leave (h is his
    // happiness as the update found it).
    void consider_transfer_request(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team, int32_t h);
    // The three dislike checks: the reason's bit, the kind of the grievance entry and the
    // value its memory keeps.
    bool check_dislike(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t bit, uint8_t active_kind,
                       uint8_t memory_value);
    void recover_form(ACTUAL_PLAYER *player);
    // The persons of a window lie anywhere in memory, each read through his contracts and
    // personal data, and the passes wait on every one of them: while the entry at index is
    // looked at, the records some way ahead are asked for, and for a player nearer ahead
    // his first contracts and personal data. Only the memory is asked for; nothing is
    // changed or kept.
    static constexpr int32_t far_ahead = 8;
    static constexpr int32_t near_ahead = 3;
    static void prefetch_person_ahead(const DATABASE_TABLE *persons, int32_t index, int32_t end);
    // The same for the club pass's walk over a first team's squad: the players some way
    // ahead, and the first contracts of a player nearer ahead.
    static void prefetch_squad_ahead(const ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad, int32_t index);
    // Takes the day's chunks at slot 0, or at the first slot seen of a day.
    void measure_day(const QV_DATE &now);

    // What the openness gate reads of the one player the passes are looking at: his club
    // and its standing, his character and his age, none of which his checks change. Kept
    // from his first check to his last; outside a pass every gate reads them afresh.
    struct OPENNESS_FACTS
    {
        const ACTUAL_PLAYER *player = nullptr;
        const TEAM_CONTAINER *club = nullptr;
        // The club's reputation, asked once a gate needs it; -1 while no gate has asked.
        int32_t club_reputation = -1;
        int32_t loyal = 0;
        int32_t professional = 0;
        int32_t temper = 0;
        int32_t ambitious = 0;
        int32_t pressure = 0;
        int32_t age = 0;
        int32_t reputation = 0;
    };
    class KEPT_OPENNESS
    {
    public:
        KEPT_OPENNESS(MORALE_MANAGER &manager, ACTUAL_PLAYER *player);
        ~KEPT_OPENNESS();
        KEPT_OPENNESS(const KEPT_OPENNESS &) = delete;
        KEPT_OPENNESS &operator=(const KEPT_OPENNESS &) = delete;

    private:
        MORALE_MANAGER &manager;
        const KEPT_CHARACTER *before;
    };
    // The facts of the player, kept or read now.
    void read_openness_facts(ACTUAL_PLAYER *player, OPENNESS_FACTS &facts) const;
    OPENNESS_FACTS openness;
    // His personal values, which every check reads, kept with them.
    KEPT_CHARACTER character;

    // The team-mates of one side who pass the tests of a mentor that read nothing but
    // themselves, in squad order. Kept while a form pass runs, in which nothing those tests
    // read changes, for the next swing on the same side; outside one it is made afresh at
    // every choice.
    // Beside each team-mate, what the choice reads of him alone: his tests' values, and
    // once a choice has asked for them, his statistics' part of his score.
    struct MENTOR_CANDIDATE
    {
        ACTUAL_PLAYER *player = nullptr;
        const NATION *nationality = nullptr;
        int32_t unique_id = 0;
        // His reputation, leadership and professionalism as they count to his score.
        int32_t own_score = 0;
        // What his statistics add, once asked; -1 without statistics.
        int32_t form_score = 0;
        uint16_t positions = 0;
        bool has_positions = false;
        bool steady = false;
        bool form_known = false;
    };
    struct MENTOR_POOL
    {
        const TEAM *side = nullptr;
        int32_t team_reputation = 0;
        double league_average = 0;
        ARRAY<MENTOR_CANDIDATE, int16_t> candidates;
    };
    ARRAY<MENTOR_CANDIDATE, int16_t> &get_mentor_candidates(TEAM *side, int32_t team_reputation, double league_average);
    // 500 or 250 for a team-mate whose league rating this season stands that far above the
    // league's, else 0; -1 without statistics, which asking may make.
    static int32_t get_mentor_form_score(ACTUAL_PLAYER *candidate, double league_average);
    MENTOR_POOL mentor_pool;
    bool mentor_pool_kept = false;

    int32_t person_window_start = 0;
    int32_t person_window_end = 0;
    int32_t club_window_start = 0;
    int32_t club_window_end = 0;
    RANDOM random;
    // The clock value (day and slot) of the generator's last fresh pair; -1 until the
    // first, so that no draw comes from the pair the host clock gave at construction.
    int64_t seeded_at = -1;
    // Set while a slot's own passes run, on the pair taken at their start.
    bool in_slot_work = false;
    MORALE_DAY_CHUNKS chunks;
    WORK_METER *meter = nullptr;
};

// The process, or none while it does not exist.
MORALE_MANAGER *get_morale_manager();
