// The discipline news a human manager receives: a ban for bookings or points, a ban after
// a sending-off with the choice to appeal, the decision on an appeal, a player's complaint
// to the player status committee, a fined or warned player's reaction and the board's or
// a coach's view of the fining. The discipline, dispute and fine services fill them.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class BAN_APPEAL;
class CLUB;
class COMP;
class CONTINENT;
class NATION;
class PERSON;
class PLAYER_BAN;

// Which matches a ban covers, as the ban gives it: the kind and the table index of its
// competition, nation or continent (-1 none).
struct BAN_SCOPE
{
    void set_from(const PLAYER_BAN &ban);
    // The kind, then the competition (kind 1), nation (5, 6, 10) or continent (15); other
    // kinds name no record.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    COMP *get_comp() const;
    NATION *get_nation() const;
    CONTINENT *get_continent() const;
    // The scope paragraph of the ban kinds, filled; the start date only when it is set.
    void append_text(RAW_STRING &output, const QV_SHORT_DATE &start) const;

    int32_t index = -1;
    uint8_t kind = 255;
};

class ACCUMULATIVE_BAN_NEWS : public DISCIPLINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 800;
    // The code of the note on the player: 'disp'.
    static constexpr uint32_t discipline_note = 0x64697370;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    int8_t length = 0;
    // Not set (day 0 of 1900) when the ban starts at once.
    QV_SHORT_DATE start_date;
    uint8_t reason = 0;
    int16_t trigger_count = 0;
    BAN_SCOPE scope;
};

class RED_CARD_BAN_NEWS : public DISCIPLINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 801;
    // The answers: the manager appeals, or he lets the ban stand.
    static constexpr uint8_t appeal_response = 1;
    static constexpr uint8_t no_appeal_response = 253;
    // The status of a question closed without an appeal.
    static constexpr uint8_t closed_status = 2;
    // The response window once answered.
    static constexpr uint8_t closed_window = 2;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // "Don't Appeal" and "Appeal Against Ban" while the question is open; nothing else.
    void add_action_buttons(CONTAINER &container) override;
    // The question stays open while the player still holds the ban and the human manages
    // his team; otherwise it closes without an appeal.
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    void fill_text(RAW_STRING &text) const;

    // From the player's sending-off ban; with may_appeal the item waits for an optional
    // answer for the window's days. False, with a warning, when it cannot be filled.
    bool setup(PERSON *person, const PLAYER_BAN *ban, uint8_t may_appeal, uint8_t window);
    // The manager's answer, carried by his news edit session: an appeal, applied for real,
    // is lodged against the ban; "Don't Appeal" closes the question and lodges nothing.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    // The sending-off ban the player still holds, or none.
    PLAYER_BAN *find_ban() const;

    PERSON *player = nullptr;
    int8_t length = 0;
    QV_SHORT_DATE start_date;
    BAN_SCOPE scope;
    SHORT_FIXTURE fixture;
    uint8_t may_appeal = 0;
    // The ban's place among the player's bans; 255 when he does not hold it.
    uint8_t ban_index = 255;
};

class BAN_APPEAL_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 802;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_discipline; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    void fill_text(RAW_STRING &text) const;

    // From the ban and the decided appeal; false, with a warning, when one is missing.
    bool setup(PERSON *person, const PLAYER_BAN *ban, const BAN_APPEAL *appeal, uint8_t marker_value);

    PERSON *player = nullptr;
    int8_t length = 0;
    // Negative for a ban counted in matches.
    int16_t days = -1;
    int16_t reduction = -1;
    uint8_t reason = 0;
    // 0 rejected, 1 rescinded, 2 reduced.
    uint8_t decision = 0;
    BAN_SCOPE scope;
    uint8_t appeal_class = 255;
    uint8_t marker = 0;
};

class PLAYER_DISPUTE_NEWS : public DISPUTE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 515;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // Whether the person works at the stored club; the answer is kept.
    bool concerns(PERSON *person) override;
    void fill_text(RAW_STRING &text) const;

    void setup(CLUB *new_club, PERSON *new_player, uint8_t new_stage, uint8_t new_reason, uint8_t new_flag);

    CLUB *club = nullptr;
    PERSON *player = nullptr;
    // 0 filed, 1 dismissed, 2 upheld, 3 withdrawn.
    uint8_t stage = 0;
    // 1 move blocked, 2 wages refused, 3 mistreated, other the manager's verbal attack.
    uint8_t reason = 0;
    uint8_t flag = 0;
    // The last answer of concerns; not stored.
    uint8_t concerned = 0;
};

class FINE_NEWS : public FINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1301;
    static constexpr uint32_t discipline_note = ACCUMULATIVE_BAN_NEWS::discipline_note;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // Its own fields first, the note part last.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    void fill_text(RAW_STRING &text) const;

    // Stores the values and the player's club, derives how he takes it and attaches the
    // note about him.
    void setup(PERSON *new_player, uint8_t new_reason, uint8_t new_reaction, uint8_t warning_request,
               uint8_t new_deserved);

    CLUB *club = nullptr;
    PERSON *player = nullptr;
    // 1 unprofessional behaviour, 2 dismissal, 3 violent behaviour, 4 poor performance.
    uint8_t reason = 0;
    // 0 he feels it unfair, 1 his team-mates protest, 2 he accepts it.
    uint8_t reaction = 0;
    uint8_t warning_request = 0;
    uint8_t deserved = 0;
    uint8_t grudging = 0;
    uint8_t warning = 0;
    uint8_t force_out = 0;
    uint8_t leaving = 0;
    uint8_t senior = 0;
};

class BOARD_REACTION_TO_FINE_NEWS : public FINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1302;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void set_first_warning(int32_t flag) { first_warning = flag; }

    // 1 the board's first warning, 0 once the manager has ignored it.
    int32_t first_warning = 0;
};

class COACH_REACTION_TO_FINE_NEWS : public FINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1303;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    void fill_text(RAW_STRING &text) const;

    PERSON *coach = nullptr;
    PERSON *player = nullptr;
    // 1 pleased, any other value worried.
    int32_t reaction = 0;
};
