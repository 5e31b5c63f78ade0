// A person's personal and transfer details: name, birth, value and asking price, what his
// club will accept, his availability, nationalities, languages, clubs and jobs, the offers
// made for him, his plans to retire and what the scouts say of him. A player's panel sits
// in the player information panel, a member of staff's in the staff profile panel; the
// staff panel has no offer policy and shows a loan offer by its fee.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class PERSON_ACTIONS;
class QV_SHORT_DATE;
struct PS_TRANSFER_INFO;

// The children both panels drive, looked up once.
class TRANSFER_PANEL_CHILDREN
{
public:
    static constexpr uint32_t name_line_id = 0x6E616D70u;        // 'namp'
    static constexpr uint32_t name_id = 0x6E616D77u;             // 'namw'
    static constexpr uint32_t birth_date_id = 0x646F6277u;       // 'dobw'
    static constexpr uint32_t birth_city_id = 0x636F6277u;       // 'cobw'
    static constexpr uint32_t value_line_id = 0x76616C70u;       // 'valp'
    static constexpr uint32_t value_id = 0x76616C77u;            // 'valw'
    static constexpr uint32_t asking_line_id = 0x61736B70u;      // 'askp'
    static constexpr uint32_t asking_id = 0x61736B77u;           // 'askw'
    static constexpr uint32_t offer_policy_id = 0x6F666F70u;     // 'ofop'
    static constexpr uint32_t availability_id = 0x61766C77u;     // 'avlw'
    static constexpr uint32_t nations_line_id = 0x6E617470u;     // 'natp'
    static constexpr uint32_t nations_id = 0x6E617477u;          // 'natw'
    static constexpr uint32_t languages_id = 0x6C6E6777u;        // 'lngw'
    static constexpr uint32_t clubs_line_id = 0x696E7470u;       // 'intp'
    static constexpr uint32_t clubs_id = 0x696E7477u;            // 'intw'
    static constexpr uint32_t offers_line_id = 0x6F666670u;      // 'offp'
    static constexpr uint32_t offers_id = 0x6F666677u;           // 'offw'
    static constexpr uint32_t future_line_id = 0x66757470u;      // 'futp'
    static constexpr uint32_t future_id = 0x66757477u;           // 'futw'
    static constexpr uint32_t scouts_line_id = 0x73637470u;      // 'sctp'
    static constexpr uint32_t scouts_id = 0x73637477u;           // 'sctw'
    static constexpr uint32_t minimum_line_id = 0x6D696E70u;     // 'minp'
    static constexpr uint32_t maximum_line_id = 0x6D617870u;     // 'maxp'
    static constexpr uint32_t unreleased_line_id = 0x756E7270u;  // 'unrp'

    explicit TRANSFER_PANEL_CHILDREN(bool player) : player(player) {}
    void fill(CONTAINER &owner, const PERSON_ACTIONS &actions, const QV_SHORT_DATE &birth_date,
              const PS_TRANSFER_INFO &info);

private:
    bool player;
    CACHED_CHILD<WIDGET> name_line{name_line_id};
    CACHED_CHILD<WIDGET> name{name_id};
    CACHED_CHILD<WIDGET> birth_date{birth_date_id};
    CACHED_CHILD<WIDGET> birth_city{birth_city_id};
    CACHED_CHILD<WIDGET> value_line{value_line_id};
    CACHED_CHILD<WIDGET> value{value_id};
    CACHED_CHILD<WIDGET> asking_line{asking_line_id};
    CACHED_CHILD<WIDGET> asking{asking_id};
    CACHED_CHILD<WIDGET> offer_policy{offer_policy_id};
    CACHED_CHILD<WIDGET> availability{availability_id};
    CACHED_CHILD<WIDGET> nations_line{nations_line_id};
    CACHED_CHILD<WIDGET> nations{nations_id};
    CACHED_CHILD<WIDGET> languages{languages_id};
    CACHED_CHILD<WIDGET> clubs_line{clubs_line_id};
    CACHED_CHILD<WIDGET> clubs{clubs_id};
    CACHED_CHILD<WIDGET> offers_line{offers_line_id};
    CACHED_CHILD<WIDGET> offers{offers_id};
    CACHED_CHILD<WIDGET> future_line{future_line_id};
    CACHED_CHILD<WIDGET> future{future_id};
    CACHED_CHILD<WIDGET> scouts_line{scouts_line_id};
    CACHED_CHILD<WIDGET> scouts{scouts_id};
    CACHED_CHILD<WIDGET> minimum_line{minimum_line_id};
    CACHED_CHILD<WIDGET> maximum_line{maximum_line_id};
    CACHED_CHILD<WIDGET> unreleased_line{unreleased_line_id};
};

class PLAYER_TRANSFER_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70786672u; // 'pxfr'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_TRANSFER_PANEL::class_code, widget_category, "PLAYER_TRANSFER_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void fill(const PERSON_ACTIONS &actions, const QV_SHORT_DATE &birth_date, const PS_TRANSFER_INFO &info)
    {
        children.fill(*this, actions, birth_date, info);
    }
    // 'file' is "player transfer".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    TRANSFER_PANEL_CHILDREN children{true};
};

class NON_PLAYER_TRANSFER_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E786672u; // 'nxfr'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NON_PLAYER_TRANSFER_PANEL::class_code, widget_category, "NON_PLAYER_TRANSFER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void fill(const PERSON_ACTIONS &actions, const QV_SHORT_DATE &birth_date, const PS_TRANSFER_INFO &info)
    {
        children.fill(*this, actions, birth_date, info);
    }
    // 'file' is "non player transfer".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    TRANSFER_PANEL_CHILDREN children{false};
};
