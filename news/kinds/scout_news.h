// The scouting news a human manager receives: the start, progress and end of a scout's
// assignment, a scout's report on a player and a scout's report on the next opponents.
// Each keeps its own copy of what it tells.
#pragma once

#include "database/persons/scouted_club_tag.h"
#include "database/persons/scouted_person_tag.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class COMP;
class HUMAN_NON_PLAYER;
class NATION;
class PERSON;
class PERSON_SEARCH;
class REGION;

// Scouting news.
class SCOUT_SEARCH_START_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1000;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Takes the scout and the assignment of a scout search; warns and takes nothing for no
    // search or another kind of search.
    void setup(const PERSON_SEARCH *search);

    PERSON *scout = nullptr;
    CLUB *club = nullptr;
    NATION *nation = nullptr;
    REGION *region = nullptr;
    COMP *competition = nullptr;
    uint8_t youth_scouting = 0;
    uint8_t opponent_scouting = 0;

protected:
    // What the scout was sent to watch: the first of club, nation, region and competition
    // set (its long text in a body, short in a headline), else the youth or next-opponent
    // wording the kind gives, else nothing.
    void area_text(RAW_STRING &output, bool headline) const;
    // The headline's words for a youth and a next-opponent assignment.
    virtual const char *youth_headline() const { return "Youth"; }
    virtual const char *opponent_headline() const { return "Next opponent"; }
    // False, with the warning under the class name given, when the search cannot be taken.
    bool take_search(const PERSON_SEARCH *search, const char *class_name);
};

// Nothing sends it any more; saved games may still hold it.
class SCOUT_SEARCH_UPDATE_NEWS : public SCOUT_SEARCH_START_NEWS
{
public:
    static constexpr uint16_t kind = 1001;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // The assignment, then the count.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The suitable players found.
    int32_t players_found = 0;
};

class SCOUT_SEARCH_END_NEWS : public SCOUT_SEARCH_UPDATE_NEWS
{
public:
    static constexpr uint16_t kind = 1002;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;

    // As the start, with the count of players the search holds.
    void setup(const PERSON_SEARCH *search);

protected:
    const char *youth_headline() const override { return "youth players"; }
    const char *opponent_headline() const override { return "opponents"; }
};

class SCOUT_PLAYER_REPORT_NEWS : public NEWS_ITEM_WITH_NOTE
{
public:
    static constexpr uint16_t kind = 1003;
    // The code of the note on the scouted player: 'scts'.
    static constexpr uint32_t scouting_note = 0x73637473u;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // The scout and the report, then the note part.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // A copy of the report, its scout and the note on its player; a warning and nothing
    // taken without a report.
    void setup(const SCOUTED_PERSON_TAG *tag);

    PERSON *scout = nullptr;
    SCOUTED_PERSON_TAG report;
};

class SCOUT_CLUB_REPORT_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1004;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // A copy of the report and its scout; nothing without one.
    void setup(const SCOUTED_CLUB_TAG *tag);

    PERSON *scout = nullptr;
    SCOUTED_CLUB_TAG report;
};

// Sends the item to the human manager through the news process with ordinary importance,
// then deletes it; while there is no news process the item is only deleted.
void send_scout_news(NEWS_ITEM *item, HUMAN_NON_PLAYER *human);
