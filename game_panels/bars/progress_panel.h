// The panel that shows the progress of long operations (loading, saving, starting a game)
// while the game server reports its steps. Its layout "progress panel" holds the bar
// 'prog', whose properties the panel passes through. When a screen has been built the
// panel announces itself as the screen's 'prgp', the panel the global screen steps; it
// draws nothing while it is disabled.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class PROGRESS_BAR;

class PROGRESS_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x70726770u; // 'prgp'
    static constexpr uint32_t panel_key = 0x70726770u;  // 'prgp', the screen's property
    static constexpr uint32_t kill_type = 0x6B696C6Cu;  // 'kill'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PROGRESS_PANEL::class_code, widget_category, "PROGRESS_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PROGRESS_PANEL() = default;
    // A panel going while it is the current screen's 'prgp' withdraws, so the next
    // progress message finds no freed panel.
    ~PROGRESS_PANEL() override;

    // 'dsbd' and 'enbd' redraw; 'scst' announces the panel, 'kill' withdraws it while it
    // is the announced one; every event then goes to the container.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'gap ', 'inse', 'iupd', 'maxv', 'stat', 'text' and 'valu' pass through to 'prog'.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // Nothing while disabled.
    void draw_tree(IMAGE_BASE &image) override;

    // The bar grows by n up to its maximum.
    void step(int32_t n);

private:
    static bool passes_through(uint32_t key);
    // Whether the current screen's 'prgp' is this panel.
    bool is_published() const;
    void withdraw();

    mutable CACHED_CHILD<PROGRESS_BAR> bar{0x70726F67u}; // 'prog'
};
