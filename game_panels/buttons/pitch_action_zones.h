// A pitch split along its length into the defensive, middle and attacking thirds, each
// with a percentage and a possession bar comparing the two sides. It builds its children
// itself; the match panel pushes the six values and the two sides' colours.
#pragma once

#include "foundation/class_info.h"
#include "widgets/pitch.h"

#include <cstdint>

class GROUP_BOX;

class PITCH_ACTION_ZONES : public PITCH_WITH_PLAYERS
{
public:
    static constexpr uint32_t class_code = 0x7074617Au; // 'ptaz'
    // The percentage labels and the bars of the three zones, left to right.
    static constexpr uint32_t defence_label_id = 0x64666225u; // 'dfb%'
    static constexpr uint32_t middle_label_id = 0x6D646225u;  // 'mdb%'
    static constexpr uint32_t attack_label_id = 0x61746225u;  // 'atb%'
    static constexpr uint32_t defence_bar_id = 0x64667025u;   // 'dfp%'
    static constexpr uint32_t middle_bar_id = 0x6D647025u;    // 'mdp%'
    static constexpr uint32_t attack_bar_id = 0x61747025u;    // 'atp%'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PITCH_ACTION_ZONES::class_code, widget_category, "PITCH_ACTION_ZONES") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // "50%" and an empty bar of maximum 100 in each zone; a child that cannot be made ends
    // the building there.
    PITCH_ACTION_ZONES();

    // 'hcol' and 'acol' recolour the three bars; a label id takes a number shown as a
    // percentage, a bar id the bar's value; other keys are the pitch's.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // The zones cover the playing area.
    void pitch_area_changed(const RECTANGLE &area) override;

    GROUP_BOX *get_zones() const { return zones; }

private:
    GROUP_BOX *zones = nullptr;
};
