// The news items of the game and the rings of recent items that human managers, nations,
// continents and competitions keep.
//
// Every kind shares the common fields below and writes its own data after them; whoever
// streams an item writes its 16-bit type id in front of it and rebuilds it from that id
// (create_news_item) before reading it back.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/filterable.h"
#include "foundation/loop_array.h"
#include "foundation/qv_date.h"

#include <cstdint>
#include <initializer_list>

class CONTAINER;
class DATABASE_RECORD;
class EVENT;
class HUMAN_NON_PLAYER;
class NEWS_EDIT_SESSION;
class PERSON;
class RAW_STRING;
class SCREEN;
class TEAM_BASE;
class TEAM_CONTAINER;

// The version of the news stream: kinds skip the fields that older news files lack. It is
// current_news_stream_version whenever items travel in messages; only while a news file
// of an older version is read does it hold that file's version.
inline constexpr uint16_t current_news_stream_version = 29;
extern uint16_t news_stream_version;

class NEWS_ITEM : public DATA_STREAM_CLIENT, public FILTERABLE
{
public:
    // Flag bits. Read: the manager has seen the item. Changed: the item goes in full to
    // the manager's client the next time his inbox is listed. Listed: on the client, the
    // item was in the latest inbox list.
    static constexpr uint16_t read_flag = 0x01;
    static constexpr uint16_t changed_flag = 0x08;
    static constexpr uint16_t listed_flag = 0x10;
    // Statuses; any other value is the manager's answer, a code of the kind.
    static constexpr uint8_t no_response = 255;
    static constexpr uint8_t needs_response = 254;
    static constexpr uint8_t response_optional = 253;
    // The news categories, as the default filters name them.
    enum : uint8_t
    {
        category_competitions = 0,
        category_messages = 1,
        category_transfers = 2,
        category_contracts = 3,
        category_media = 4,
        category_records = 5,
        category_discipline = 6,
    };
    // What the news filters test: 'news'.
    static constexpr uint32_t news_kind = 0x6E657773u; // 'news'
    // The action of the "Respond" button.
    static constexpr uint32_t respond_action = 0x67727363u; // 'grsc'

    // Dated 1 January 1900 slot 0, not numbered, no response asked, changed and listed.
    NEWS_ITEM();
    NEWS_ITEM(const NEWS_ITEM &) = delete;
    NEWS_ITEM &operator=(const NEWS_ITEM &) = delete;
    ~NEWS_ITEM() override;

    uint32_t get_kind() const override { return news_kind; }

    // The common fields, then the kind's own data; false at the first step that fails,
    // the fields read before it keeping what was read.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    // As write, with the changed bit set: the form the saved game keeps. A loaded item
    // is changed whatever it was (no client of the loading game has it yet), so the
    // bit, which only says whether this session's client has the item, is saved as the
    // load will have it, and a game saves the same bytes whether it was loaded or not.
    bool write_saved(DATA_STREAM &stream) const;
    bool pack(DATA_STREAM &stream) const override { return write(stream); }
    bool unpack(DATA_STREAM &stream) override { return read(stream); }

    // Whether the item is about the team: each kind answers true for the teams its data
    // names and for the teams of the clubs it names. The news club filter asks it.
    virtual bool concerns_team(const TEAM_BASE *team) const { return false; }
    // Two further tests of a record; false in every kind, and nothing asks them.
    virtual bool test_second_record(const DATABASE_RECORD *record) const { return false; }
    virtual bool test_third_record(const DATABASE_RECORD *record) const { return false; }
    // The headline (part 0) or the body (part 1), as the viewer sees it; the viewer is
    // the manager the text is for, or none.
    virtual bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const { return false; }
    // The kind's news type id, which binds saved games and messages, and its category.
    virtual uint16_t type_id() const = 0;
    // The mask of who receives a transfer item; 0 for every other kind.
    virtual uint8_t transfer_recipients() const { return 0; }
    virtual uint8_t category() const = 0;
    // Asked with the recipient when the item is filed or its inbox is read back; a kind
    // may keep him for its texts.
    virtual bool concerns(PERSON *person) { return false; }
    // True for a kind whose kept answer goes into its stream: read back, the answer stands as
    // it was when the item was filed, since asking again would judge by where the inbox's
    // owner works now.
    virtual bool streams_kept_answer() const { return false; }
    // Values that nothing reads.
    virtual int16_t value_16() const { return -1; }
    virtual int32_t value_32() const { return 0; }
    virtual uint8_t status() const { return status_code; }
    // The buttons below the item's body: "Respond" while an answer is asked or allowed.
    virtual void add_action_buttons(CONTAINER &container);
    // The label of the item's button, translated.
    virtual void button_text(RAW_STRING &output) const;
    // A new screen the item's button opens, or none.
    virtual SCREEN *screen_to_open() { return nullptr; }
    // The person or team the question is about, or none.
    virtual DATABASE_RECORD *related_record() const { return nullptr; }
    // A kind waiting for an answer closes itself here when the question no longer stands.
    virtual void recheck(HUMAN_NON_PLAYER *human) {}
    // The "Respond" button's action: true when the event was it, a screen to open then
    // handed to the container; false for any other event.
    virtual bool handle_action(CONTAINER &container, const EVENT &event);
    // A kind closes a question with its default answer when the time runs out or the
    // subject goes away; true when it did.
    virtual bool mark_handled(HUMAN_NON_PLAYER *human) { return false; }
    // The session that carries the manager's answer to this item: its type and serial id,
    // him as owner and an empty payload; none when memory runs out.
    NEWS_EDIT_SESSION *create_edit_session(HUMAN_NON_PLAYER *human, uint8_t response) const;
    // The manager's answer, carried by a news edit session.
    virtual void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) {}
    // The kind's own fields, after the common ones.
    virtual bool write_kind_data(DATA_STREAM &stream) const { return false; }
    virtual bool read_kind_data(DATA_STREAM &stream) { return false; }

    // The headline, the body, or either, with their link markup removed, tested against
    // the pattern by the string match mode (0 begins with, 1 ends with, 2 contains,
    // 3 equals, 4 differs, 5 does not contain).
    bool headline_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const;
    bool body_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const;
    bool text_matches(const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const;

    // By when the manager must answer: the item's date and slot moved by its response
    // window (0 half an hour, 1 a day, 2 two days, any other value not at all).
    QV_DATE response_deadline() const;

    uint8_t get_reserved() const { return reserved; }
    const QV_DATE &get_date() const { return date; }
    void set_date(const QV_DATE &value) { date = value; }
    // 0 until the news process numbers the item.
    int32_t get_serial_id() const { return serial_id; }
    void set_serial_id(int32_t id) { serial_id = id; }
    void set_status(uint8_t value) { status_code = value; }
    // Meaningful only while the status asks or allows an answer.
    uint8_t get_response_window() const { return response_window; }
    void set_response_window(uint8_t value) { response_window = value; }
    uint16_t get_flags() const { return flags; }
    void set_flags(uint16_t value) { flags = value; }
    bool is_read() const { return (flags & read_flag) != 0; }
    void mark_changed() { flags = static_cast<uint16_t>(flags | changed_flag); }

protected:
    // True when the team is one of the teams, or belongs to one of the clubs or nations,
    // given; none matches nothing.
    static bool names_team(const TEAM_BASE *team, std::initializer_list<const TEAM_BASE *> teams,
                           std::initializer_list<const TEAM_CONTAINER *> owners = {});

private:
    bool part_matches(int32_t part, const RAW_STRING &pattern, const PERSON *viewer, int32_t mode) const;
    bool write_with_flags(DATA_STREAM &stream, uint16_t written_flags) const;

    uint8_t reserved = 0;
    QV_DATE date;
    int32_t serial_id = 0;
    uint8_t status_code = no_response;
    // Given a value so that what is saved is the same from run to run.
    uint8_t response_window = 0;
    uint16_t flags = changed_flag | listed_flag;
};

// An owning ring of at most 50 items, oldest first: a 51st item deletes the oldest.
class NEWS_ITEM_LOOP_ARRAY : public BASE_DEL_LOOP_ARRAY<NEWS_ITEM *, int16_t, 50>
{
public:
    static constexpr int32_t capacity = 50;

    NEWS_ITEM_LOOP_ARRAY() = default;
    ~NEWS_ITEM_LOOP_ARRAY() override;
    void delete_item(NEWS_ITEM **slot) override;
    // The index of the oldest item's slot.
    int16_t get_start() const { return head; }
};
