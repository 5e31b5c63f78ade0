// Screen 62: two persons side by side, their attributes, position ratings, season figures
// and preferred foot, each difference coloured by who is better; either may be swapped for
// one of the persons the manager looked at lately. Its layout is "person compare".
#pragma once

#include "foundation/data_stream.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <vector>

class HUMAN_NON_PLAYER;
class MESSAGE;
class NATION;
class PERSON;
class TABLE;
struct SELECT_SCREEN_INFO;

// What the comparison shows of one person, as the viewer may see him.
class PCS_PERSON : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t attribute_count = 42;
    static constexpr int32_t form_count = 5;
    static constexpr int32_t staff_attribute_count = 12;
    static constexpr int32_t position_count = 12;
    static constexpr uint8_t hidden = 255;

    // The game side: the person's figures, with what the viewer's fog of war hides as 255.
    void fill(PERSON *of, HUMAN_NON_PLAYER *viewer);
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *person = nullptr;
    uint8_t left_foot = 0;
    uint8_t right_foot = 0;
    uint8_t job = 0;
    uint16_t positions = 0;
    int16_t condition = 0;
    uint8_t is_player = 0;
    uint8_t is_non_player = 0;
    double average_rating = 0;
    int16_t goals = 0;
    int16_t appearances = 0;
    int16_t sub_appearances = 0;
    int16_t assists = 0;
    int16_t man_of_the_match = 0;
    uint8_t age = 0;
    NATION *nationality = nullptr;
    uint8_t attributes[attribute_count] = {};
    uint8_t form[form_count] = {};
    uint8_t staff_attributes[staff_attribute_count] = {};
    int16_t position_ratings[position_count] = {};
};

class PERSON_COMPARE_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 62;
    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    // The most recent persons the list holds: its count is a signed byte.
    static constexpr int32_t most_candidates = 127;

    // The layout's tables and popup, the swap actions and the colour properties.
    static constexpr uint32_t legend_id = 0x70636C74u;    // 'pclt'
    static constexpr uint32_t attributes_id = 0x70636174u; // 'pcat'
    static constexpr uint32_t positions_id = 0x70637074u;  // 'pcpt'
    static constexpr uint32_t compare_with_id = 0x7063636Du; // 'pccm'
    static constexpr uint32_t swap_first_action = 0x70736173u; // 'psas'
    static constexpr uint32_t much_better_key = 0x63706F62u;   // 'cpob'
    static constexpr uint32_t better_key = 0x63706F6Eu;        // 'cpon'
    static constexpr uint32_t much_worse_key = 0x636E6562u;    // 'cneb'
    static constexpr uint32_t worse_key = 0x636E656Eu;         // 'cnen'
    static constexpr uint32_t same_key = 0x6373616Du;          // 'csam'

    PERSON_COMPARE_SCREEN(PERSON *first, PERSON *second);
    // The two persons as write_request wrote them.
    explicit PERSON_COMPARE_SCREEN(MESSAGE &record);

    uint32_t get_screen_id() const override { return screen_id; }
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void request_refresh() override;
    void get_layout_name(TYPED_VALUE &value) const override;

    // A reply of code 2 after its code; false, with what was read kept and nothing marked
    // received, at the first field that cannot be read.
    bool read_reply(MESSAGE &message);

    // The game side: the request of the window's own manager gets the two records and his
    // recent persons; any other gets nothing.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // The reply's fields for the request read from after its code; false when nothing is
    // to be sent.
    static bool write_compare_reply(MESSAGE &request, MESSAGE &reply, HUMAN_NON_PLAYER *own);

    // The colour property a difference takes with its two thresholds.
    static uint32_t difference_key(int32_t difference, int32_t small, int32_t large);
    // The foot code of a left and a right foot.
    static const char *foot_code(int32_t left, int32_t right);
    // The mark of a position rating difference.
    static const char *position_mark(int32_t difference);

    PERSON *get_first() const { return first.person; }
    PERSON *get_second() const { return second.person; }
    const PCS_PERSON &get_first_record() const { return first; }
    const PCS_PERSON &get_second_record() const { return second; }
    const std::vector<PERSON *> &get_candidates() const { return candidates; }
    bool has_data() const { return data_received; }

private:
    void build();
    void build_legend(TABLE &legend);
    void build_attributes(TABLE &table);
    void build_positions(TABLE &table);
    uint32_t colour_of(int32_t difference, int32_t small, int32_t large) const;
    PERSON *person_at(int32_t index) const;

    PCS_PERSON first;
    PCS_PERSON second;
    std::vector<PERSON *> candidates;
    bool data_requested = false;
    bool data_received = false;
};
