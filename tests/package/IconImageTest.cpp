// Shrinking the supersampled icon picture.
#include <gtest/gtest.h>

#include "tools/icon/IconImage.h"

namespace {
IconImage Filled(int size, IconPixel pixel) {
    IconImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.at(x, y) = pixel;
        }
    }
    return image;
}

void ExpectPixel(const IconPixel& seen, IconPixel wanted) {
    EXPECT_EQ(seen.r, wanted.r);
    EXPECT_EQ(seen.g, wanted.g);
    EXPECT_EQ(seen.b, wanted.b);
    EXPECT_EQ(seen.a, wanted.a);
}

TEST(IconImage, DownsampleAveragesEachBlockAndKeepsBlocksApart) {
    // An opaque black ground makes each average easy to read: what differs from black in a result
    // comes from the three pixels set below.
    IconImage image = Filled(4, {0, 0, 0, 255});
    image.at(0, 0) = {255, 255, 255, 255};
    image.at(1, 1) = {255, 255, 255, 255};  // half of the top-left block is white
    image.at(3, 3) = {200, 100, 0, 255};

    const IconImage small = image.Downsample(2);
    ASSERT_EQ(small.width(), 2);
    ASSERT_EQ(small.height(), 2);
    // Two white and two black pixels sum to 510 per channel; 510 / 4 = 127.5, which must round up
    // to 128.
    ExpectPixel(small.at(0, 0), {128, 128, 128, 255});
    ExpectPixel(small.at(1, 0), {0, 0, 0, 255});
    ExpectPixel(small.at(0, 1), {0, 0, 0, 255});
    // One coloured pixel among three black ones: 200 / 4 = 50 and 100 / 4 = 25.
    ExpectPixel(small.at(1, 1), {50, 25, 0, 255});
}

// Clear pixels carry no color, so a disc's edge against a clear corner does not darken.
TEST(IconImage, ClearPixelsDoNotTintTheAverage) {
    IconImage image = Filled(2, {0, 255, 0, 0});
    image.at(1, 0) = {255, 0, 0, 255};
    // Colour is weighted by alpha, so the three clear greens add nothing and red stays 255, while
    // alpha is a plain mean: 255 / 4 = 63.75, rounded to 64.
    ExpectPixel(image.Downsample(2).at(0, 0), {255, 0, 0, 64});
    // With no alpha at all there is no weight to divide by, and the result is zero in every
    // channel, not the 9s.
    ExpectPixel(Filled(2, {9, 9, 9, 0}).Downsample(2).at(0, 0), {0, 0, 0, 0});
}

TEST(IconImage, SizesThatDoNotDivideGiveNoPicture) {
    const IconImage image(6, 6);
    EXPECT_TRUE(image.Downsample(4).empty());
    EXPECT_TRUE(image.Downsample(0).empty());
    EXPECT_TRUE(image.Downsample(-2).empty());
    EXPECT_EQ(image.Downsample(3).width(), 2);
    EXPECT_TRUE(IconImage(-3, 5).empty());
}
}  // namespace
