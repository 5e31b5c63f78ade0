// The details of one fixture beside a fixture list: its name, venue, weather, aggregate,
// rules, both teams' news, the odds and, once played, the chosen side's line-up, scorers
// and players sent off with the attendance. Each detail is a section of the layout shown
// only when the fixture has it. An 'sfix' event names the fixture; when its record lacks
// the details the panel asks the rule-group manager for them.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"

#include <array>
#include <cstdint>

class CLIENT_FIXTURE;
class EVENT;
class TEAM_BASE;

class FIXTURE_INFO_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E6D706Eu; // 'nmpn'
    static constexpr uint32_t show_fixture_type = 0x73666978u; // 'sfix'
    static constexpr uint32_t details_reply_type = 4;
    static constexpr int32_t details_request = 0;
    static constexpr uint8_t rule_group_process = 9;
    static constexpr uint32_t no_fixture_id = 0x6E6F6678u; // 'nofx'

    // A section and its one or two text children (0 none).
    struct SECTION
    {
        uint32_t id;
        uint32_t heading;
        uint32_t text;
    };
    static constexpr std::array<SECTION, 14> sections = {{
        {0x636F6D70u, 0, 0x636F6D77u},           // 'comp' 'comw'
        {0x76656E70u, 0, 0x76656E77u},           // 'venp' 'venw'
        {0x73637470u, 0, 0x73637477u},           // 'sctp' 'sctw'
        {0x61676770u, 0, 0x61676777u},           // 'aggp' 'aggw'
        {0x72756C70u, 0, 0x72756C77u},           // 'rulp' 'rulw'
        {0x77656170u, 0, 0x77656177u},           // 'weap' 'weaw'
        {0x686F6D70u, 0x686F6D6Cu, 0x686F6D77u}, // 'homp' 'homl' 'homw'
        {0x61776170u, 0x6177616Cu, 0x61776177u}, // 'awap' 'awal' 'awaw'
        {0x6F646470u, 0, 0x6F646477u},           // 'oddp' 'oddw'
        {0x6C75706Eu, 0, 0x6C757764u},           // 'lupn' 'luwd'
        {0x736F706Eu, 0, 0x736F7764u},           // 'sopn' 'sowd'
        {0x676C706Eu, 0, 0x676C7764u},           // 'glpn' 'glwd'
        {0x6174706Eu, 0, 0x61747764u},           // 'atpn' 'atwd'
        {no_fixture_id, 0, 0},
    }};

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FIXTURE_INFO_PANEL::class_code, widget_category, "FIXTURE_INFO_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "fixture info".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The side whose line-up, scorers and dismissals show: the home side when it is this
    // team, else the away side. The club screen sets it to its own team.
    void set_team_of_interest(TEAM_BASE *team) { team_of_interest = team; }
    const CLIENT_FIXTURE *get_fixture() const { return fixture; }
    // False when the request could not be written or sent.
    bool request_details();
    void fill();

private:
    void read_reply(const EVENT &event);

    // Not owned: the list that sent it keeps it.
    CLIENT_FIXTURE *fixture = nullptr;
    TEAM_BASE *team_of_interest = nullptr;
    std::array<CACHED_CHILD<WIDGET>, sections.size()> section_children = make_children(0);
    std::array<CACHED_CHILD<WIDGET>, sections.size()> heading_children = make_children(1);
    std::array<CACHED_CHILD<WIDGET>, sections.size()> text_children = make_children(2);

    static std::array<CACHED_CHILD<WIDGET>, sections.size()> make_children(int which);
};
