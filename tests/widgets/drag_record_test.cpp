// A drag's record: the start the source may refuse, the picture that follows the
// pointer, and the events the widgets under the pointer are sent.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/screen.h"
#include "widgets/drag_record.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers 'drgs' as it is told: with 'drok' and, when it has one, its own picture.
class DRAG_SOURCE : public RECORDING_WIDGET
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        RECORDING_WIDGET::handle_event(type, event);
        if (type != DRAG_RECORD::start_type)
            return false;
        if (allowed >= 0)
            event.set_value(DRAG_RECORD::allowed_key, TYPED_VALUE::construct_long(allowed));
        if (picture)
            event.set_value(DRAG_RECORD::image_key, TYPED_VALUE::construct_pointer(picture.release()));
        return true;
    }

    int32_t allowed = -1; // -1: says nothing
    std::unique_ptr<IMAGE> picture;
};

class DragRecord : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        source.set_rectangle(RECTANGLE(10, 10, 41, 20));
        source.colour = COLOUR(0xFF204080u);
    }

    SCREEN screen;
    DRAG_SOURCE source;
};

} // namespace

TEST_F(DragRecord, OnlyASourceSayingNoRefusesTheDrag)
{
    const struct
    {
        int32_t allowed;
        bool started;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, true}};
    for (const auto &c : cases) {
        source.allowed = c.allowed;
        DRAG_RECORD record(&source, 1, 1);
        EXPECT_EQ(record.start(POINT(20, 20)), c.started) << c.allowed;
        EXPECT_EQ(record.get_image() != nullptr, c.started) << c.allowed;
    }
    const EVENT *started = source.last(DRAG_RECORD::start_type);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->get_value(code("posn")).get_coordinate(), POINT(20, 20));
    EXPECT_EQ(started->get_value(code("mods")).get_unsigned_char(), 1);
    EXPECT_EQ(started->get_value(code("buts")).get_unsigned_long(), 1u);
    EXPECT_NE(started->get_pointer(code("drgr")), nullptr);

    DRAG_RECORD nobody(nullptr, 0, 0);
    EXPECT_FALSE(nobody.start(POINT(0, 0)));
}

TEST_F(DragRecord, CarriesATranslucentPictureOfTheSourceCentredOnThePointer)
{
    DRAG_RECORD record(&source, 0, 1);
    ASSERT_TRUE(record.start(POINT(20, 20)));
    const IMAGE *picture = record.get_image();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->get_width(), 41);
    EXPECT_EQ(picture->get_height(), 20);
    // Drawn at the origin, then tinted: alpha 0xFF x 0x88 / 256, each colour x 255 / 256.
    int16_t stride = 0;
    const uint32_t pixel = *const_cast<IMAGE *>(picture)->lock(RECTANGLE(0, 0, 1, 1), 1, stride);
    const_cast<IMAGE *>(picture)->unlock();
    EXPECT_EQ(pixel, 0x871F3F7Fu);
    EXPECT_EQ(source.get_rectangle(), RECTANGLE(10, 10, 41, 20));

    record.move(nullptr, POINT(100, 50));
    EXPECT_EQ(record.get_image_rectangle(), RECTANGLE(80, 40, 41, 20));
    // The old place and the new one are redrawn.
    EXPECT_EQ(screen.count_dirty_rectangles(), 2);

    // A picture the source hands over is the record's from then on.
    source.picture = std::make_unique<IMAGE>();
    source.picture->create(7, 3, COLOUR(0xFFFFFFFFu));
    DRAG_RECORD given(&source, 0, 1);
    ASSERT_TRUE(given.start(POINT(0, 0)));
    EXPECT_EQ(given.get_image()->get_width(), 7);
    EXPECT_EQ(given.get_image_rectangle(), RECTANGLE(0, 0, 7, 3));
}

TEST_F(DragRecord, TellsTheWidgetsUnderThePointerWhenItEntersMovesAndLeaves)
{
    RECORDING_WIDGET first, second;
    DRAG_RECORD record(&source, 0, 1);
    ASSERT_TRUE(record.start(POINT(0, 0)));
    record.move(&first, POINT(1, 1));
    record.move(&first, POINT(2, 2));
    record.move(&first, POINT(3, 3));
    EXPECT_EQ(first.types(), (std::vector<std::string>{"dgen", "dgov", "dgov"}));
    EXPECT_EQ(record.get_target(), &first);
    // 'dgen' carries the record alone.
    EXPECT_FALSE(first.seen[0].has_property(code("posn")));
    EXPECT_EQ(first.seen[1].get_value(code("posn")).get_coordinate(), POINT(2, 2));

    record.move(&second, POINT(4, 4));
    EXPECT_EQ(first.count(code("dgex")), 1);
    EXPECT_EQ(second.types(), (std::vector<std::string>{"dgen"}));
    record.move(nullptr, POINT(5, 5));
    EXPECT_EQ(second.count(code("dgex")), 1);
    EXPECT_EQ(record.get_target(), nullptr);
    EXPECT_EQ(source.count(code("drgd")), 5);

    // Released over nothing: no drop.
    EXPECT_TRUE(record.drop(nullptr, POINT(5, 5)));
    EXPECT_EQ(first.count(code("dgdp")) + second.count(code("dgdp")), 0);
    record.drop(&second, POINT(6, 6));
    EXPECT_EQ(second.count(code("dgdp")), 1);

    // A target or source destroyed meanwhile is forgotten.
    record.move(&first, POINT(1, 1));
    EXPECT_FALSE(record.forget_widget(&first));
    EXPECT_EQ(record.get_target(), nullptr);
    EXPECT_TRUE(record.forget_widget(&source));
    EXPECT_EQ(record.get_source(), nullptr);
}
