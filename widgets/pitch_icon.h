// What a pitch with players shows on its grass: the ball, the players and the officials.
// They are not widgets. Each icon keeps its match position and heading, finds its pixel
// point through its pitch, renders itself in five growing sizes (a jumping player or a
// lofted ball is drawn bigger) and draws the size its height asks for, with a shadow and,
// for persons, heading marks and a name label. The pitch owns them in a PITCH_ICON_LIST.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "platform/image.h"
#include "widgets/flags.h"

#include <cstdint>
#include <memory>

class IMAGE_BASE;
class PITCH_WITH_PLAYERS;

// A position in match coordinates: tenths of a yard across the pitch from one touch line,
// along it from one goal line, and the height above the ground.
struct PITCH_POSITION
{
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
};

// Whole pixels from a double, truncated toward zero and held inside the 16-bit screen; a
// NaN gives 0.
int16_t pitch_pixel(double value);

class PITCH_ICON
{
public:
    static constexpr int32_t size_count = 5;
    // Draw mode 2 leaves out the key colour; others go to IMAGE_BASE::draw_image.
    static constexpr int32_t keyed_mode = 2;

    explicit PITCH_ICON(PITCH_WITH_PLAYERS &pitch, void *data);
    PITCH_ICON(const PITCH_ICON &) = delete;
    PITCH_ICON &operator=(const PITCH_ICON &) = delete;
    virtual ~PITCH_ICON() = default;

    // A position or height that is not a finite number leaves the icon where it was.
    virtual void set_position(const PITCH_POSITION &position, int32_t heading);
    virtual void get_hint(RAW_STRING &out) const {}
    // The current size's picture centred on the screen point.
    virtual void get_rectangle(RECTANGLE &out) const;
    virtual void draw(IMAGE_BASE &target);
    // The current picture into the image at (0, 0) without the key colour; fresh makes
    // the image the rectangle's size and transparent first.
    virtual void draw_into(IMAGE &image, bool fresh);
    virtual bool hit(POINT point) const { return false; }
    virtual bool hit_near(POINT point, int16_t tolerance) const { return false; }
    virtual void update_screen_position();
    // The rectangle grown by 4 on the current screen; nothing while the pictures are
    // outdated.
    virtual void invalidate();
    virtual void rebuild_pictures();
    virtual void build_picture(int32_t size) = 0;

    void mark_outdated() { outdated = 1; }
    bool is_outdated() const { return outdated != 0; }
    void set_selected(bool on) { selected = on ? 1 : 0; }
    bool is_selected() const { return selected != 0; }
    void set_opacity(uint8_t value) { opacity = value; }
    void set_draw_mode(int32_t mode) { draw_mode = mode; }
    const PITCH_POSITION &get_position() const { return position; }
    int16_t get_screen_x() const { return screen_x; }
    int16_t get_screen_y() const { return screen_y; }
    int16_t get_frame() const { return frame; }
    int16_t get_angle() const { return angle; }
    int32_t get_heading() const { return heading; }
    void *get_data() const { return data; }
    IMAGE &get_picture(int32_t size) { return pictures[size]; }
    IMAGE &get_shadow(int32_t size) { return shadows[size]; }

protected:
    PITCH_WITH_PLAYERS &get_pitch() const { return pitch; }
    // Invalidates the rectangle moved right and down by the offset.
    void invalidate_moved(int16_t offset) const;
    // The current picture at the rectangle's corner, by the draw mode.
    void draw_picture(IMAGE_BASE &target);

    int16_t angle = 0;
    IMAGE pictures[size_count];
    IMAGE shadows[size_count];

private:
    PITCH_POSITION position;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
    int16_t frame = 0;
    int32_t heading = 0;
    PITCH_WITH_PLAYERS &pitch;
    void *data;
    uint8_t selected = 0;
    uint8_t outdated = 1;
    uint8_t opacity = 255;
    int32_t draw_mode = keyed_mode;

    friend class PERSON_ICON;
    friend class BALL_ICON;
};

class PERSON_ICON_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        show_label = 0x1,
        label_hidden = 0x2,
        shadow = 0x4,
        // Not read by the icons; the screens set and test it.
        screen_mark = 0x8,
    };

    PERSON_ICON_FLAGS() : FLAGS(shadow | screen_mark) {}
};

class PERSON_ICON : public PITCH_ICON
{
public:
    // name may be null: no name, no label.
    PERSON_ICON(PITCH_WITH_PLAYERS &pitch, const RAW_STRING *name, int32_t kit, void *data);

    void get_hint(RAW_STRING &out) const override;
    void draw(IMAGE_BASE &target) override;
    bool hit(POINT point) const override;
    bool hit_near(POINT point, int16_t tolerance) const override;
    void invalidate() override;
    void rebuild_pictures() override;
    void build_picture(int32_t size) override;
    // A player's number, an official's letter.
    virtual void get_label(RAW_STRING &out) const = 0;

    void set_name(const RAW_STRING &text);
    const RAW_STRING *get_name() const { return name.get(); }
    int32_t get_kit() const { return kit; }
    PERSON_ICON_FLAGS &get_flags() { return flags; }
    const IMAGE &get_marker() const { return marker; }

protected:
    // The pictures are made again at the next draw.
    void outdate();

    int32_t kit;

private:
    bool shows_label() const;

    std::unique_ptr<RAW_STRING> name;
    IMAGE marker;
    PERSON_ICON_FLAGS flags;
};

class PLAYER_ICON : public PERSON_ICON
{
public:
    PLAYER_ICON(PITCH_WITH_PLAYERS &pitch, const RAW_STRING &number, const RAW_STRING *name, int32_t kit,
                void *data);

    void get_label(RAW_STRING &out) const override { out = number; }
    void set_kit(int32_t new_kit);
    void set_number(const RAW_STRING &text);

private:
    RAW_STRING number;
};

class OFFICIAL_ICON : public PERSON_ICON
{
public:
    // Officials wear the fifth kit set.
    static constexpr int32_t official_kit = 4;

    OFFICIAL_ICON(PITCH_WITH_PLAYERS &pitch, int32_t kind, const RAW_STRING *name, void *data);

    // "R" the referee (2), "A" an assistant (3), "+" (4), "P" (6), "?" any other kind.
    void get_label(RAW_STRING &out) const override;
    int32_t get_kind() const { return kind; }

private:
    int32_t kind;
};

class BALL_ICON : public PITCH_ICON
{
public:
    explicit BALL_ICON(PITCH_WITH_PLAYERS &pitch) : PITCH_ICON(pitch, nullptr) {}

    void draw(IMAGE_BASE &target) override;
    void invalidate() override;
    void build_picture(int32_t size) override;
};

class PITCH_ICON_LIST : public DEL_STEP_ARRAY<PITCH_ICON *, int16_t, 50>
{
};
