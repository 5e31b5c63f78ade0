// The holders of the person screen's detail panels: a player's transfer, contract,
// availability, happiness and statistics panels, and a member of staff's records panel;
// and the two panels whose contents the person screen builds itself, a player's history
// and his statistics by season. Each only names its layout; the holders find their
// panels by id and kind.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class NON_PLAYER_RECORDS_PANEL;
class PLAYER_ADVANCED_STATS_PANEL;
class PLAYER_AVAILABILITY_PANEL;
class PLAYER_CONTRACT_PANEL;
class PLAYER_HAPPINESS_PANEL;
class PLAYER_TRANSFER_PANEL;

class PLAYER_INFORMATION_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x706E6670u; // 'pnfp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PLAYER_INFORMATION_PANEL::class_code, widget_category, "PLAYER_INFORMATION_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PLAYER_INFORMATION_PANEL();
    ~PLAYER_INFORMATION_PANEL() override;

    // The child panel, looked up on the first call; none when the layout lacks it or it
    // is of another class.
    PLAYER_TRANSFER_PANEL *get_transfer_panel();
    PLAYER_CONTRACT_PANEL *get_contract_panel();
    PLAYER_AVAILABILITY_PANEL *get_availability_panel();
    PLAYER_HAPPINESS_PANEL *get_happiness_panel();
    PLAYER_ADVANCED_STATS_PANEL *get_advanced_stats_panel();
    // 'file' is "player information".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    struct PANELS;
    PANELS *panels;
};

class NON_PLAYER_INFORMATION_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E6E6670u; // 'nnfp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NON_PLAYER_INFORMATION_PANEL::class_code, widget_category,
                                    "NON_PLAYER_INFORMATION_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    NON_PLAYER_RECORDS_PANEL *get_records_panel();
    // 'file' is "non player information".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CACHED_CHILD<NON_PLAYER_RECORDS_PANEL> records{0x6E726370u}; // 'nrcp'
};

class PLAYER_HISTORY_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70687370u; // 'phsp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_HISTORY_PANEL::class_code, widget_category, "PLAYER_HISTORY_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'file' is "player history".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};

class PLAYER_STATS_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70737470u; // 'pstp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_STATS_PANEL::class_code, widget_category, "PLAYER_STATS_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'file' is "player stats".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};
