// A person's contract: its kind, wage, start and end, squad status, bonuses and clauses,
// the lines that do not apply hidden with their captions. A player's panel sits in the
// player information panel, a member of staff's in the staff profile panel; both fill the
// same way from the person screen's contract summary.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class PS_CONTRACT;

// The eleven children both panels drive, looked up once.
class CONTRACT_PANEL_CHILDREN
{
public:
    static constexpr uint32_t kind_id = 0x74797077u;         // 'typw'
    static constexpr uint32_t wage_id = 0x77616777u;         // 'wagw'
    static constexpr uint32_t start_line_id = 0x73746170u;   // 'stap'
    static constexpr uint32_t start_id = 0x73746177u;        // 'staw'
    static constexpr uint32_t end_id = 0x65787077u;          // 'expw'
    static constexpr uint32_t status_line_id = 0x73717370u;  // 'sqsp'
    static constexpr uint32_t status_id = 0x73717377u;       // 'sqsw'
    static constexpr uint32_t bonus_line_id = 0x626F6E70u;   // 'bonp'
    static constexpr uint32_t bonus_id = 0x626F6E77u;        // 'bonw'
    static constexpr uint32_t clause_line_id = 0x636C6170u;  // 'clap'
    static constexpr uint32_t clause_id = 0x636C6177u;       // 'claw'

    void fill(CONTAINER &owner, const PS_CONTRACT &contract);

private:
    CACHED_CHILD<WIDGET> kind{kind_id};
    CACHED_CHILD<WIDGET> wage{wage_id};
    CACHED_CHILD<CONTAINER> start_line{start_line_id};
    CACHED_CHILD<WIDGET> start{start_id};
    CACHED_CHILD<WIDGET> end{end_id};
    CACHED_CHILD<CONTAINER> status_line{status_line_id};
    CACHED_CHILD<WIDGET> status{status_id};
    CACHED_CHILD<CONTAINER> bonus_line{bonus_line_id};
    CACHED_CHILD<WIDGET> bonus{bonus_id};
    CACHED_CHILD<CONTAINER> clause_line{clause_line_id};
    CACHED_CHILD<WIDGET> clause{clause_id};
};

class PLAYER_CONTRACT_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70636E74u; // 'pcnt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_CONTRACT_PANEL::class_code, widget_category, "PLAYER_CONTRACT_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void fill(const PS_CONTRACT &contract) { children.fill(*this, contract); }
    // 'file' is "player contract".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CONTRACT_PANEL_CHILDREN children;
};

class NON_PLAYER_CONTRACT_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E636E74u; // 'ncnt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NON_PLAYER_CONTRACT_PANEL::class_code, widget_category, "NON_PLAYER_CONTRACT_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void fill(const PS_CONTRACT &contract) { children.fill(*this, contract); }
    // 'file' is "non player contract".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CONTRACT_PANEL_CHILDREN children;
};
