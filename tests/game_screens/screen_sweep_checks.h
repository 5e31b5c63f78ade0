// What the screen sweep holds every screen it opens to: each label reads at 4.5:1 or more
// against the ground the window drew behind it, every caption and text fits its box and
// none runs out of what its containers show (one too long ends in an ellipsis and has a
// hint), and no two sibling texts are drawn over each other.
#pragma once

#include "text_contrast.h"
#include "text_fit.h"

#include "platform/image_base.h"
#include "widgets/container.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace screen_sweep {

inline std::string describe(const std::vector<TEXT_FIT_FAULT> &faults)
{
    std::ostringstream out;
    for (const TEXT_FIT_FAULT &fault : faults)
        out << "\n  \"" << fault.text << "\": " << fault.what << " at " << fault.box.left << "," << fault.box.top
            << " " << fault.box.width << "x" << fault.box.height;
    return out.str();
}

inline std::string describe(const std::vector<TEXT_CONTRAST_FAULT> &faults)
{
    std::ostringstream out;
    out << std::hex << std::setfill('0');
    for (const TEXT_CONTRAST_FAULT &fault : faults)
        out << "\n  \"" << fault.text << "\": ink " << std::setw(6) << fault.ink << " on " << std::setw(6)
            << fault.ground << std::dec << " reads " << fault.ratio << ":1 at " << fault.box.left << ","
            << fault.box.top << std::hex;
    return out.str();
}

inline void expect_texts_read_whole(CONTAINER &root, IMAGE_BASE &drawn, int16_t width, int16_t height)
{
    const std::vector<TEXT_CONTRAST_FAULT> faint = find_faint_texts(root, drawn);
    EXPECT_TRUE(faint.empty()) << describe(faint);
    std::vector<TEXT_FIT_FAULT> cut;
    for (const TEXT_FIT_FAULT &fault : find_unfit_texts(root, width, height))
        if (!fault.shortened || !fault.hinted)
            cut.push_back(fault);
    EXPECT_TRUE(cut.empty()) << describe(cut);
    const std::vector<TEXT_FIT_FAULT> overlapping = find_overlapping_texts(root);
    EXPECT_TRUE(overlapping.empty()) << describe(overlapping);
}

} // namespace screen_sweep
