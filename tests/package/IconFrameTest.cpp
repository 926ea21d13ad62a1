// The icon's outline at every installed size: clear corners, an opaque square, and a frame
// line that stays sharp and even.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/icon/IconFrame.h"
#include "tools/icon/IconImage.h"

namespace {
constexpr IconPixel kGround{16, 16, 16, 255};
const Color kLine{1.0f, 1.0f, 1.0f, 1.0f};

IconImage Framed(int size) {
    IconImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.at(x, y) = kGround;
        }
    }
    IconFrame(size).Apply(image, kLine);
    return image;
}

bool IsGround(const IconPixel& p) {
    return p.r == kGround.r && p.g == kGround.g && p.b == kGround.b && p.a == 255;
}
bool IsLine(const IconPixel& p) {
    return p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
}

// The pixels of a row or column from the edge to the centre, described by letters: clear (.),
// ground (g), line (L) or anything between (~).
std::string Profile(const IconImage& image, bool alongRow, bool fromFar) {
    const int size = image.width();
    std::string profile;
    for (int i = 0; i < size / 2; ++i) {
        const int along = fromFar ? size - 1 - i : i;
        const IconPixel& p = alongRow ? image.at(along, size / 2) : image.at(size / 2, along);
        profile += p.a == 0 ? '.' : IsGround(p) ? 'g' : IsLine(p) ? 'L' : '~';
    }
    return profile;
}

class IconFrameSizes : public ::testing::TestWithParam<int> {};

TEST_P(IconFrameSizes, SidesShowClearMarginGroundAndOneSharpLine) {
    const int size = GetParam();
    const IconImage image = Framed(size);
    const std::string left = Profile(image, true, false);
    SCOPED_TRACE(left);
    // Clear, then ground, a run of line, and ground to the centre, with no blurred pixel.
    const size_t ground = left.find('g');
    const size_t line = left.find('L');
    ASSERT_NE(ground, std::string::npos);
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(left.find('~'), std::string::npos);
    EXPECT_EQ(left.substr(0, ground), std::string(ground, '.'));
    EXPECT_GT(ground, 0u);
    EXPECT_LT(ground, line);
    const size_t afterLine = left.find_first_not_of('L', line);
    EXPECT_EQ(left.substr(afterLine), std::string(left.size() - afterLine, 'g'));
    EXPECT_GE(afterLine - line, 1u);
    EXPECT_LE(afterLine - line, static_cast<size_t>(size / 40 + 1));
    // Every side alike.
    EXPECT_EQ(Profile(image, true, true), left);
    EXPECT_EQ(Profile(image, false, false), left);
    EXPECT_EQ(Profile(image, false, true), left);
}

TEST_P(IconFrameSizes, RoundedCornersAreClearOutsideAndSmoothOnTheEdge) {
    const int size = GetParam();
    const IconImage image = Framed(size);
    const int last = size - 1;
    for (int corner : {0, last}) {
        EXPECT_EQ(image.at(corner, corner).a, 0);
        EXPECT_EQ(image.at(corner, last - corner).a, 0);
    }
    // Down the diagonal the alpha rises from clear to opaque through blended pixels.
    int blended = 0;
    int previous = 0;
    for (int i = 0; i < size / 2; ++i) {
        const int alpha = image.at(i, i).a;
        EXPECT_GE(alpha, previous) << "at " << i;
        previous = alpha;
        blended += alpha > 0 && alpha < 255 ? 1 : 0;
    }
    EXPECT_GE(blended, 1);
    EXPECT_EQ(previous, 255);
    EXPECT_TRUE(IsGround(image.at(size / 2, size / 2)));
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, IconFrameSizes, ::testing::Values(64, 128, 256, 512));

TEST(IconFrame, APictureOfAnotherSizeIsLeftAlone) {
    IconImage image(32, 32);
    image.at(0, 0) = kGround;
    IconFrame(64).Apply(image, kLine);
    EXPECT_TRUE(IsGround(image.at(0, 0)));
}

TEST(IconFrame, SquareDistanceIsNegativeInsideAndMeasuresToTheEdge) {
    const IconFrame frame(64);
    const float margin = 64.0f * IconFrame::kMargin;
    EXPECT_LT(frame.SquareDistance(32.0f, 32.0f), 0.0f);
    EXPECT_NEAR(frame.SquareDistance(margin, 32.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(frame.SquareDistance(margin - 1.0f, 32.0f), 1.0f, 1e-4f);
    EXPECT_GT(frame.SquareDistance(margin, margin), 0.0f);  // the corner is cut
}
}  // namespace
