// The pointers of the roles, made from the pictures in graphics/cursors of the data folder.
// SDL's offscreen driver makes no cursor of either kind, so what each pointer asked the
// host for is what is seen here.
#include "platform/windows_mouse_pointer.h"

#include "platform/control.h"
#include "platform/host/host_cursor.h"
#include "platform/image.h"
#include "platform/png_importer.h"
#include "platform/qv_window_platform.h"
#include "picture_files.h"
#include "picture_writers.h"
#include "png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace picture_files;
using namespace picture_writers;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;

namespace {

// A program folder whose data folder holds the pointer pictures given.
class POINTER_FOLDER
{
public:
    // temp is declared before program, so its path already exists when the variable is set. The
    // variable names a bin folder, and the pictures go in the data folder beside it.
    POINTER_FOLDER() : program("BW4_PROGRAM_FOLDER", (temp.path / "bin").string())
    {
        std::filesystem::create_directories(temp.path / "bin");
        std::filesystem::create_directories(temp.path / "data" / "graphics" / "cursors");
    }
    // The body runs before the members are destroyed, so the pointers are released while the
    // folder and the variable are still there. It also runs in tests that never built the pointer
    // list.
    ~POINTER_FOLDER() { release_mouse_pointers(); }

    // The name goes into the path unchecked, so it can climb out of the cursors folder:
    // "../../editing" ends up as editing.png in the data folder itself.
    void add(const char *name, const PNG_PICTURE &picture) const
    {
        platform_fixture::write_file(temp.path / "data" / "graphics" / "cursors" / (std::string(name) + ".png"),
                                     png_bytes(picture));
    }

    // This must stay ahead of program: the constructor reads temp.path to set the variable, and on
    // destruction the variable goes first, then the folder.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE program;
};

// Colour with alpha, clear but for the pixels given (x, y, alpha).
PNG_PICTURE picture_with(int32_t width, int32_t height, std::initializer_list<std::array<int32_t, 3>> pixels)
{
    PNG_PICTURE p;
    p.width = width;
    p.height = height;
    // Four samples a pixel, all zero, make the whole picture transparent black before the listed
    // pixels are set.
    p.samples.assign(static_cast<size_t>(width) * height * 4, 0);
    for (const auto &[x, y, alpha] : pixels) {
        // Rows follow each other without padding. In a picture 20 wide, pixel (9, 2) starts at
        // sample (2 * 20 + 9) * 4 = 196.
        const size_t at = (static_cast<size_t>(y) * width + x) * 4;
        // Red is fixed, while green and blue carry the pixel's own x and y, so a colour found in a
        // cursor tells which picture pixel it came from.
        p.samples[at] = 200;
        p.samples[at + 1] = static_cast<uint32_t>(x);
        p.samples[at + 2] = static_cast<uint32_t>(y);
        p.samples[at + 3] = static_cast<uint32_t>(alpha);
    }
    return p;
}

// The request is what the host was asked to make, not a cursor that exists. Callers check the
// pixel count before they index into the pixels.
host::CURSOR_REQUEST request_of(const WINDOWS_MOUSE_POINTER &pointer)
{
    host::CURSOR_REQUEST request;
    host::get_cursor_request(pointer.get_cursor(), request);
    return request;
}

} // namespace

TEST(WindowsMousePointer, TheHotSpotIsThePicturesFirstNearlyOpaquePixel)
{
    // Pixels are taken row by row from the top. In the first case (3, 1) comes first but has only
    // alpha 150, so (9, 2) wins, and the equally opaque (1, 4) comes too late.
    const struct
    {
        const char *what;
        PNG_PICTURE picture;
        int16_t hot_x, hot_y;
    } cases[] = {
        {"the first of alpha 200 or more", picture_with(20, 10, {{3, 1, 150}, {9, 2, 255}, {1, 4, 255}}), 9, 2},
        {"200 is enough", picture_with(20, 10, {{5, 0, 199}, {4, 3, 200}, {6, 3, 255}}), 4, 3},
        {"else the first of the highest alpha", picture_with(8, 8, {{2, 1, 50}, {7, 1, 120}, {0, 5, 120}}), 7, 1},
        {"all clear: the corner", picture_with(8, 8, {}), 0, 0},
    };
    for (const auto &c : cases) {
        // A new folder for each case keeps the last case's clickable.png out of reach. It is
        // declared before the pointer and so outlives it.
        POINTER_FOLDER folder;
        folder.add("clickable", c.picture);
        const WINDOWS_MOUSE_POINTER pointer("clickable", host::SYSTEM_CURSOR::arrow);
        POINT hot_spot, size;
        pointer.get_hot_spot(hot_spot);
        pointer.get_size(size);
        EXPECT_EQ(hot_spot.x, c.hot_x) << c.what;
        EXPECT_EQ(hot_spot.y, c.hot_y) << c.what;
        EXPECT_EQ(size.x, c.picture.width) << c.what;
        EXPECT_EQ(size.y, c.picture.height) << c.what;
        const host::CURSOR_REQUEST request = request_of(pointer);
        // The cursor asked for is 32 by 32 whatever the picture's size, although get_size above
        // gives the picture's own 20 by 10 or 8 by 8.
        ASSERT_EQ(request.pixels.size(), 32u * 32u) << c.what;
        EXPECT_EQ(request.hot_x, c.hot_x) << c.what;
        EXPECT_EQ(request.hot_y, c.hot_y) << c.what;
    }
}

TEST(WindowsMousePointer, ALargePictureShowsItsTopLeftCorner)
{
    POINTER_FOLDER folder;
    // Two of the three opaque pixels lie outside the 32 by 32 corner, one too far right and one
    // too far down. Both come before or after (31, 31) in row order, so a scan of the whole
    // picture would choose (40, 2).
    folder.add("dragging", picture_with(48, 48, {{31, 31, 255}, {40, 2, 255}, {2, 40, 255}}));
    const WINDOWS_MOUSE_POINTER pointer("dragging", host::SYSTEM_CURSOR::arrow);
    POINT size, hot_spot;
    pointer.get_size(size);
    pointer.get_hot_spot(hot_spot);
    EXPECT_EQ(size.x, 32);
    EXPECT_EQ(size.y, 32);
    // Only the corner is looked at: the pixels beyond it are no hot spot.
    EXPECT_EQ(hot_spot.x, 31);
    EXPECT_EQ(hot_spot.y, 31);
    const host::CURSOR_REQUEST request = request_of(pointer);
    ASSERT_EQ(request.pixels.size(), 32u * 32u);
    // The last pixel of the cursor, index 1023: alpha 255, red 200 (C8), and 31 (1F) for both x
    // and y.
    EXPECT_EQ(request.pixels[31 * 32 + 31], 0xFFC81F1Fu);
    // With 1023 clear pixels left, neither outer pixel has wrapped round into another row.
    EXPECT_EQ(std::count(request.pixels.begin(), request.pixels.end(), 0u), 32 * 32 - 1);

    // A smaller picture leaves the rest of the cursor clear.
    folder.add("editable", picture_with(3, 2, {{2, 1, 255}}));
    const WINDOWS_MOUSE_POINTER small("editable", host::SYSTEM_CURSOR::i_beam);
    const host::CURSOR_REQUEST small_request = request_of(small);
    // Pixel (2, 1) is at index 34, because cursor rows are 32 long. With the picture's own width
    // of 3 it would have landed at index 5.
    EXPECT_EQ(small_request.pixels[1 * 32 + 2], 0xFFC80201u);
    EXPECT_EQ(std::count(small_request.pixels.begin(), small_request.pixels.end(), 0u), 32 * 32 - 1);
}

TEST(WindowsMousePointer, WithoutAPictureTheRoleHasItsSystemCursor)
{
    POINTER_FOLDER folder;
    folder.add("clickable", picture_with(4, 4, {{1, 1, 255}}));
    // A picture that is no PNG file, and one in the data folder itself, are not pointers.
    platform_fixture::write_file(folder.temp.path / "data" / "graphics" / "cursors" / "busy.png", "GIF89a");
    folder.add("../../editing", picture_with(4, 4, {{1, 1, 255}}));
    // The files are all in place before the list is built, so each role finds either its picture
    // or the lack of one.
    set_up_mouse_pointers();
    const MOUSE_POINTER_LIST *list = get_mouse_pointer_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 8);
    const struct
    {
        int32_t role;
        bool picture;
        host::SYSTEM_CURSOR fallback;
    } cases[] = {
        {pointer_roles::system, false, host::SYSTEM_CURSOR::arrow},
        {pointer_roles::clickable, true, host::SYSTEM_CURSOR::arrow},
        {pointer_roles::dragging, false, host::SYSTEM_CURSOR::arrow},
        {pointer_roles::editing, false, host::SYSTEM_CURSOR::i_beam},
        {pointer_roles::busy, false, host::SYSTEM_CURSOR::wait},
    };
    for (const auto &c : cases) {
        // The list is indexed by role and hands out the base type. The cast gives access to the
        // cursor and also proves which class was made.
        const auto *pointer = dynamic_cast<const WINDOWS_MOUSE_POINTER *>(list->get(static_cast<int16_t>(c.role)));
        ASSERT_NE(pointer, nullptr) << c.role;
        const host::CURSOR_REQUEST request = request_of(*pointer);
        // Empty pixels mean that no picture was used. The fallback is recorded either way, so the
        // clickable role has both a picture and the arrow.
        EXPECT_EQ(!request.pixels.empty(), c.picture) << c.role;
        EXPECT_EQ(request.fallback, c.fallback) << c.role;
        POINT size, hot_spot;
        pointer->get_size(size);
        pointer->get_hot_spot(hot_spot);
        // A role without a picture reports a size of 32 and a hot spot of 6. The one picture here
        // is 4 by 4 with its opaque pixel at (1, 1).
        EXPECT_EQ(size.x, c.picture ? 4 : 32) << c.role;
        EXPECT_EQ(hot_spot.x, c.picture ? 1 : 6) << c.role;
    }

    // From a cursor resource: this program carries none.
    const WINDOWS_MOUSE_POINTER resource(nullptr, 103, host::SYSTEM_CURSOR::arrow);
    EXPECT_TRUE(request_of(resource).pixels.empty());
    POINT hot_spot;
    resource.get_hot_spot(hot_spot);
    EXPECT_EQ(hot_spot.x, 6);
    EXPECT_EQ(hot_spot.y, 6);
}

TEST(WindowsMousePointer, EveryRolesPictureIsAuthored)
{
    // Here the variable names the parent of the real data folder, whereas POINTER_FOLDER names a
    // bin folder beside it.
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string());
    FOLDER folder(FOLDER::qvos_data_folder);
    ASSERT_TRUE(folder.enter_subfolder("graphics") && folder.enter_subfolder("cursors"));
    for (const char *name : {"system", "clickable", "clicked", "draggable", "dragging", "editable", "editing", "busy"}) {
        IMAGE image;
        ASSERT_TRUE(IMAGE_IMPORTER_PNG().import(folder, FILE_NAME(name), image, 1, PROPERTY_LIST())) << name;
        EXPECT_LE(image.get_width(), 32) << name;
        EXPECT_LE(image.get_height(), 32) << name;
        const std::vector<uint32_t> pixels = pixels_of(image);
        // 200 is the alpha from which a pixel counts for the hot spot. Without one the pointer
        // would fall back on its highest alpha.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) >= 200; })) << name;
    }
}

namespace {

// The least a CONTROL needs to be created: a name and a step that does nothing.
class POINTER_CONTROL : public CONTROL
{
public:
    POINTER_CONTROL() : CONTROL("Pointer Test") {}
    bool run_step() override { return false; }
};

} // namespace

TEST(WindowsMousePointer, TheSystemPointerOverTheWindow)
{
    TEMP_FOLDER home;
    const SCOPED_VARIABLE config("XDG_CONFIG_HOME", (home.path / "config").string());
    const SCOPED_VARIABLE runtime("XDG_RUNTIME_DIR", home.path.string());
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string());
    // The control is made before the window and is reset only after the window has gone.
    auto control = std::make_unique<POINTER_CONTROL>();
    std::unique_ptr<QV_WINDOW_PLATFORM> window(create_platform_window());
    ASSERT_EQ(window->open(96, 64, window_flags::windowed, -1, -1, -1, -1, 0), 0);
    set_up_mouse_pointers();

    // Selected, the pointer is asked of the host; the offscreen driver makes neither its
    // picture's cursor nor the arrow, and nothing is shown.
    select_mouse_pointer(window->get_mouse_state(), pointer_roles::system);
    const auto *pointer = dynamic_cast<const WINDOWS_MOUSE_POINTER *>(get_mouse_pointer_list()->get(0));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(host::get_requested_cursor(), pointer->get_cursor());
    // show_cursor takes a cursor that may be changed, while the pointer gives out a const one,
    // hence the cast.
    EXPECT_FALSE(host::show_cursor(const_cast<host::CURSOR *>(pointer->get_cursor())));
    const host::CURSOR_REQUEST request = request_of(*pointer);
    ASSERT_EQ(request.pixels.size(), 32u * 32u);
    EXPECT_EQ(request.hot_x, 0);
    EXPECT_EQ(request.hot_y, 0);

    // The pointer's picture laid over the back buffer where the mouse is, for a person to
    // look at: the arrow's point at the spot.
    window->set_clip_rectangle(RECTANGLE(0, 0, 96, 64));
    window->fill_rectangle(RECTANGLE(0, 0, 96, 64), COLOUR(0xFF2E7D32u), 255);
    window->fill_rectangle(RECTANGLE(0, 40, 96, 24), COLOUR(0xFFE0E0E0u), 255);
    IMAGE picture;
    picture.set_size(32, 32);
    {
        int16_t stride = 0;
        uint32_t *pixels = picture.lock(RECTANGLE(0, 0, 32, 32), 2, stride);
        ASSERT_NE(pixels, nullptr);
        // The 1024 pixels are copied in one run, which relies on the locked rows being exactly 32
        // pixels apart. The picture is sized to 32 by 32 for that.
        std::copy(request.pixels.begin(), request.pixels.end(), pixels);
        picture.unlock();
    }
    const int16_t spot_x = 40, spot_y = 30;
    // Taking the hot spot from the mouse position puts that pixel of the picture under the mouse.
    // With a hot spot of (0, 0) the picture starts at (40, 30).
    window->blend_image(static_cast<int16_t>(spot_x - request.hot_x), static_cast<int16_t>(spot_y - request.hot_y),
                        picture, 255);
    EXPECT_EQ(pixel_at(*window, spot_x, spot_y), 0xFF000000u);
    // Inside the arrow: white, blended over the green at full alpha.
    EXPECT_EQ(pixel_at(*window, spot_x + 2, spot_y + 5), 0xFFFEFEFEu);
    // One pixel left of the tip is outside the picture, and row 30 is above the grey band that
    // starts at row 40, so the green fill must be untouched.
    EXPECT_EQ(pixel_at(*window, spot_x - 1, spot_y), 0xFF2E7D32u);
    TEMP_FOLDER pictures;
    EXPECT_TRUE(write_png(pictures.path / "system_pointer_over_window.png", *window));

    // The host lets go of the cursor before the pointers that own the request are released.
    host::hide_cursor();
    EXPECT_EQ(host::get_requested_cursor(), nullptr);
    release_mouse_pointers();
    close_and_unregister_window(window.get());
    window.reset();
    control.reset();
    close_single_instance_mutex();
}
