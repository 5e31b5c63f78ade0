// The news of friendlies: an invitation to a human-run side, which its manager accepts or
// rejects from the item, the organiser's news of an answer, and the news that a friendly,
// tour or friendly tournament was called off. The friendly manager keeps each item with
// the side it goes to until it is delivered.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class FIXTURE;
class NATION;
class PROPOSED_FRIENDLY;
class STADIUM;
class TEAM;
class TEAM_BASE;

// What every friendly item shares: the side it goes to, which is not stored.
class FRIENDLY_NEWS : public COMP_NEWS_ITEM
{
public:
    TEAM_BASE *recipient = nullptr;
};

class FRIENDLY_CANCELLATION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 12;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The clashing fixture's sides become the third and fourth teams.
    void setup(uint8_t friendly_kind, const FIXTURE *clashing, NATION *nation, TEAM_BASE *first, TEAM_BASE *second,
               ACTUAL_COMP *tournament);

    uint8_t kind = 0;
    TEAM_BASE *teams[4] = {nullptr, nullptr, nullptr, nullptr};
    NATION *tour_nation = nullptr;
    COMP *tournament = nullptr;
};

class FRIENDLY_INVITATION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 10;
    // The answers the two buttons carry.
    static constexpr uint8_t accept_response = 1;
    static constexpr uint8_t reject_response = 2;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // "Respond", then "Reject Invitation" and "Accept Invitation" while the question is
    // open.
    void add_action_buttons(CONTAINER &container) override;
    // The answer the invited side gave in the proposal closes the question; a proposal or
    // side that has gone closes it unanswered.
    void recheck(HUMAN_NON_PLAYER *human) override;
    // The friendly manager answers for the side.
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    DATABASE_RECORD *related_record() const override;

    // The invited side at the index and what it is asked to: the organiser, the kind (a
    // tour is stored as a match on that side's own date), the ground and a tournament's
    // name. The item waits for an answer.
    void setup(const PROPOSED_FRIENDLY &proposal, int32_t index);
    // The manager's answer, carried by his news edit session; applied for real, the
    // proposal hears it.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    // The proposal the item asks about, or none once it has gone.
    PROPOSED_FRIENDLY *find_proposal() const;
    bool is_tournament() const { return kind != 0; }
    // The side whose ground the match is at.
    TEAM_BASE *hosting_team() const;

    TEAM_BASE *organiser = nullptr;
    TEAM_BASE *invited = nullptr;
    uint8_t kind = 0;
    // The match's date (a tour's date of that side), and the date the proposal is filed
    // under.
    QV_SHORT_DATE date;
    QV_SHORT_DATE first_date;
    // 1 when the organiser hosts; always 1 for a tournament.
    uint8_t hosts = 1;
    RAW_STRING name;
    uint8_t index = 0;
    STADIUM *venue = nullptr;
};

class FRIENDLY_INVITATION_DECISION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 11;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // A tour's or tournament's decision waits while the proposal still has a side at the
    // stored place; otherwise it closes.
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    DATABASE_RECORD *related_record() const override;
    // "Respond" opens the friendly form for the organiser, the date and this item.
    SCREEN *screen_to_open() override;

    // A tour's or tournament's decision waits for the organiser to fill the place again.
    void setup(const PROPOSED_FRIENDLY &proposal, int32_t index, bool accepted);
    bool is_tournament() const { return kind >= 2; }

    TEAM_BASE *organiser = nullptr;
    TEAM_BASE *answering = nullptr;
    uint8_t kind = 0;
    QV_SHORT_DATE date;
    QV_SHORT_DATE first_date;
    uint8_t accepted = 0;
    RAW_STRING name;
    uint8_t index = 0;
};

// A free-text message from one human manager to another. The subject and body are the
// sender's own words: they are shown as written, never read as a template.
class HUMAN_MESSAGE_NEWS : public GAME_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 100;

    uint16_t type_id() const override { return kind_id; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The sender and his words, with the link-markup bytes taken out of both texts.
    void setup(PERSON *from, const RAW_STRING &new_subject, const RAW_STRING &new_body);

    PERSON *sender = nullptr;
    RAW_STRING subject;
    RAW_STRING body;
};

// Nothing in the game files it; kept so that stored items read back.
class MANAGER_APPOINTMENT_NEWS : public GAME_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 101;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    PERSON *manager = nullptr;
    TEAM_BASE *team = nullptr;
};
