// The media process, which writes stories about what happens in the game.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class CONTRACT;
class FIXTURE_NAME;
class MATCH_STATS;
class MEDIA_SOURCE;
class PERSON;
class RAW_STRING;
class SHORT_FIXTURE;
class TEAM;
class TEAM_BASE;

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

class MEDIA_MANAGER : public PROCESS
{
public:
    MEDIA_MANAGER() : PROCESS(process_ids::media_manager) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Whether the media want a story about the team's run of that kind and length, and
    // the story itself with the fixture that made it. No story is written yet.
    virtual bool wants_run_story(TEAM *team, uint8_t kind, int32_t length) { return false; }
    virtual void add_run_story(TEAM *team, uint8_t kind, int32_t length, const SHORT_FIXTURE &fixture) {}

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

    // A story marker on the person about the team: the entry (kind, sub-kind, value). The
    // person's first complaint story also leaves the memory that keeps the press on it.
    void add_person_relationship(PERSON *person, TEAM_BASE *team, uint8_t kind, uint8_t sub_kind, uint8_t value);
    // The person's entry at the index goes; nothing beyond his list.
    void remove_person_relationship(PERSON *person, int32_t index);

    // The story of a player left out of the side's team, told before he complains of it.
    // No story is written yet.
    virtual void add_left_out_story(TEAM_BASE *side, PERSON *player) {}
    // A grievance the person nurses (an entry of the kind with no target) grows by the
    // amount up to 100, made with the amount when missing; the contract's happiness falls
    // by half the amount. Answers the grievance's value, 0 for a person who keeps none.
    int32_t raise_grievance(PERSON *person, uint8_t kind, int32_t amount, CONTRACT *contract);
};

// The media process, or none while it does not exist.
MEDIA_MANAGER *get_media_manager();
