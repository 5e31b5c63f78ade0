// The news about managers and boards: sackings, appointments and resignations at clubs,
// the board's votes of confidence, monthly updates, appraisals and final warnings,
// supporter protests, the board's veto of a free transfer, and the appointment,
// assessment and sacking of national team managers.
#pragma once

#include "managers/manager_jobs/board_report.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class COMP;
class PERSON;
class STAGE_NAME;
class TEAM_BASE;

namespace manager_news {
// The news stream version from which the board's news carry the whole board report; an
// older stream holds the board's expectation record in its place.
inline constexpr uint16_t report_version = 28;
} // namespace manager_news

class MANAGER_SACKING_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 501;
    // Events: sacked, resigned, retired. Modes: a player-manager who keeps playing, plain,
    // with the reason.
    static constexpr uint8_t sacked = 1;
    static constexpr uint8_t resigned = 2;
    static constexpr uint8_t retired = 3;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    // The body's row, or -1 when the case has no body.
    int32_t body_row() const;
    // The records as the row names them: with the reason and a chairman, the chairman is
    // person 1 and the manager persons 2 and 3.
    void fill_text(RAW_STRING &text, int32_t row) const;

    // Also stores the club's chairman.
    void setup(CLUB *new_club, PERSON *new_manager, uint8_t new_event, uint8_t new_reason, uint8_t new_mode);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *chairman = nullptr;
    uint8_t event = 0;
    uint8_t reason = 0;
    uint8_t mode = 0;
};

class MANAGER_APPOINTED_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 502;

    uint16_t type_id() const override { return kind; }
    // The report's club and team.
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // Sets and answers the own-club flag.
    bool concerns(PERSON *person) override;
    bool streams_kept_answer() const override { return true; }
    void fill_text(RAW_STRING &text) const;

    void setup(const BOARD_REPORT &record, int16_t appointment_kind, uint8_t caretaker_job, uint8_t appointed_job);

    BOARD_REPORT report;
    // 1 to save the club from relegation, 4 a caretaker until the season's end, other plain.
    int16_t appointment = 0;
    uint8_t own_club = 0;
    uint8_t job = 0;
    // The acting caretaker's job; 0 none.
    uint8_t caretaker_job = 0;
};

class MANAGER_RESIGNS_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 503;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    // Keeps the club and the manager already stored when given none.
    void setup(CLUB *new_club, PERSON *new_manager, int16_t new_reason, uint8_t new_accepted);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    // 1 the chairman's interference.
    int16_t reason = 0;
    uint8_t accepted = 0;
};

class MANAGER_VOTE_OF_CONFIDENCE_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 504;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    // Keeps the club and the manager already stored when given none.
    void setup(CLUB *new_club, PERSON *new_manager, uint8_t new_reason);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    // 0 player motivation, 1 supporter unrest, 2 backroom disharmony, other none.
    uint8_t reason = 255;
};

class MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 505;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;

    void setup(const BOARD_REPORT &record) { report = record; }

    BOARD_REPORT report;
};

class CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 507;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    // Keeps the club and the manager already stored when given none.
    void setup(CLUB *new_club, PERSON *new_manager);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
};

class FINAL_WARNING_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 508;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    void setup(CLUB *new_club, PERSON *new_manager, uint8_t new_value, CLUB *new_opponent, COMP *new_comp);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    // Kept for the manager service; no text shows it.
    uint8_t value = 0;
    CLUB *opponent = nullptr;
    COMP *comp = nullptr;
};

class END_OF_SEASON_ASSESSMENT_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 509;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;
    // The level of an achievement mask: 0 the title down to 7 none.
    static int32_t level_of(uint8_t mask);
    // The chairman's row for what was expected and achieved.
    int32_t body_row() const;

    CLUB *club = nullptr;
    PERSON *chairman = nullptr;
    PERSON *second_person = nullptr;
    COMP *comp = nullptr;
    uint8_t expected = 0;
    uint8_t achieved = 0;
    uint8_t continental = 0;
};

class FA_EXPECTATION_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 510;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    COMP *second_comp = nullptr;
    int32_t value = 0;
    STAGE_NAME *stage_name = nullptr;
    int16_t level = 0;
};

class INTERNATIONAL_MANAGER_APPOINTED_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 511;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // Sets and answers the own-manager flag.
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    void setup(PERSON *new_manager, TEAM_BASE *new_team);

    PERSON *manager = nullptr;
    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    COMP *parent = nullptr;
    int32_t round_value = 0;
    STAGE_NAME *stage_name = nullptr;
    int16_t level = 0;
    uint8_t own_manager = 0;
};

// The assessment (512) and the sacking (513) share their data.
class INTERNATIONAL_MANAGER_NEWS : public MANAGER_NEWS_ITEM
{
public:
    bool concerns_team(const TEAM_BASE *team) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text, const COMP *shown) const;

    PERSON *manager = nullptr;
    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    // The assessment's type or the sacking's reason.
    uint8_t code = 0;
    COMP *comp_shown = nullptr;
};

class INTERNATIONAL_MANAGER_ASSESSMENT_NEWS : public INTERNATIONAL_MANAGER_NEWS
{
public:
    static constexpr uint16_t kind = 512;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;

    void setup(PERSON *new_manager, TEAM_BASE *new_team, COMP *new_comp, COMP *shown, uint8_t type);
};

class INTERNATIONAL_MANAGER_SACKING_NEWS : public INTERNATIONAL_MANAGER_NEWS
{
public:
    static constexpr uint16_t kind = 513;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;

    // The competition shown is the competition when none is given.
    void setup(PERSON *new_manager, TEAM_BASE *new_team, COMP *new_comp, COMP *shown, uint8_t reason);
};

class END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 611;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns(PERSON *person) override;

    // The season's report and the board's expectation kind for the coming season.
    void setup(const BOARD_REPORT &record, uint8_t next_kind);

    BOARD_REPORT report;
    // The board's expectation kind for the coming season.
    uint8_t verdict = 0;
};

class SUPPORTER_PROTEST_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 615;
    static constexpr uint8_t star_sale = 2;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // True, with the own-club flag set, for a person of the club.
    bool concerns(PERSON *person) override;
    bool streams_kept_answer() const override { return true; }
    void fill_text(RAW_STRING &text) const;

    void setup(CLUB *new_club, PERSON *new_manager, uint8_t protest_kind, PERSON *sold);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *sold_player = nullptr;
    uint8_t protest = 0;
    uint8_t own_club = 0;
};

class BOARD_VETO_FREE_TRANSFER_NEWS : public MANAGER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 616;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    void fill_text(RAW_STRING &text) const;

    // Also sets the plays flag from the player's job.
    void setup(PERSON *new_player, CLUB *new_club, uint8_t new_reason);

    PERSON *player = nullptr;
    CLUB *club = nullptr;
    uint8_t reason = 0;
    uint8_t plays = 0;
};
