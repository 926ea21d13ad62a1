/*
 * Checks number holders that keep their value as a key, a masked word and a check word. The typed
 * suite runs the same tests on the int and the float holder, and the plain tests cover what
 * differs between them. The fixture gathers logged errors in a list, so a test can tell a quiet
 * success from a read that failed its check, which gives 0 and logs one error.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "records/Wrapped.h"

namespace {

// Collects the log's error entries for the length of a test.
class WrappedTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                _errors.emplace_back(message);
            }
        });
    }
    // The sink holds `this`, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { Log::SetSink({}); }

    std::vector<std::string> _errors;
};

template <class Holder>
class WrappedHolderTest : public WrappedTest {};

using Holders = testing::Types<Wrapped_Int, Wrapped_Float>;
TYPED_TEST_SUITE(WrappedHolderTest, Holders);

TYPED_TEST(WrappedHolderTest, OperationsReadBackTheirValue) {
    TypeParam holder;
    EXPECT_EQ(holder.Get(), 0);
    EXPECT_EQ(TypeParam(7).Get(), 7);
    holder.Set(7);
    EXPECT_EQ(holder.Get(), 7);
    holder.Add(3);
    EXPECT_EQ(holder.Get(), 10);
    holder.Update(12);
    EXPECT_EQ(holder.Get(), 12);
    holder.Reset();
    EXPECT_EQ(holder.Get(), 0);
    EXPECT_TRUE(this->_errors.empty());
}

TYPED_TEST(WrappedHolderTest, NeverStoresTheValueInPlainSight) {
    const TypeParam holder(7);
    const auto value = holder.Get();
    // Compares bit patterns: converting a float 7 to an integer would give 7, not the word its
    // bits form.
    EXPECT_NE(holder._masked, std::bit_cast<int32_t>(value));
}

TYPED_TEST(WrappedHolderTest, UpdateDrawsANewKeyAndSetKeepsIt) {
    TypeParam holder(7);
    const int32_t key = holder._key;
    holder.Set(8);
    EXPECT_EQ(holder._key, key);
    holder.Update(8);
    EXPECT_NE(holder._key, key);
    EXPECT_EQ(holder.Get(), 8);
}

// Each of the three stored words is guarded: altering any one makes the holder read 0.
TYPED_TEST(WrappedHolderTest, TamperedWordReadsZeroAndLogs) {
    for (int32_t WrappedWord::*word :
         {&WrappedWord::_key, &WrappedWord::_masked, &WrappedWord::_check}) {
        this->_errors.clear();
        TypeParam holder(7);
        holder.*word ^= 0x00010000;
        EXPECT_EQ(holder.Get(), 0);
        ASSERT_EQ(this->_errors.size(), 1u);
        EXPECT_EQ(this->_errors[0], "Wrapped value check failed");
        // Set does not read the damaged value first, so no second error is logged.
        holder.Set(4);
        EXPECT_EQ(holder.Get(), 4) << "setting again makes the holder whole";
        EXPECT_EQ(this->_errors.size(), 1u);
    }
}

TYPED_TEST(WrappedHolderTest, FromStoredRoundTripsAndRejectsABadCheck) {
    const TypeParam saved(7);
    const auto restored = TypeParam::FromStored(saved._key, saved._masked, saved._check);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->Get(), 7);
    EXPECT_EQ(restored->_key, saved._key);
    EXPECT_EQ(restored->_masked, saved._masked);
    EXPECT_EQ(restored->_check, saved._check);

    // A refused record is reported by the empty optional alone; unlike a failed Get, it logs
    // nothing.
    EXPECT_FALSE(TypeParam::FromStored(saved._key, saved._masked, saved._check + 1));
    EXPECT_FALSE(TypeParam::FromStored(saved._key, saved._masked ^ 1, saved._check));
    EXPECT_FALSE(TypeParam::FromStored(0, 0, 0)) << "an all-zero record is not a holder";
    EXPECT_TRUE(this->_errors.empty());
}

TEST_F(WrappedTest, FloatKeepsFractionsAndSignedValues) {
    // These values are sums of powers of two, which a float holds exactly, so plain equality is
    // right.
    Wrapped_Float score(2.25f);
    score.Add(0.125f);
    EXPECT_EQ(score.Get(), 2.375f);
    score.Update(-1.5f);
    EXPECT_EQ(score.Get(), -1.5f);
}

TEST_F(WrappedTest, IntAddWrapsAroundInsteadOfOverflowing) {
    Wrapped_Int count(std::numeric_limits<int32_t>::max());
    // Plain signed addition would be undefined here; the holder has to give the two's complement
    // result.
    count.Add(1);
    EXPECT_EQ(count.Get(), std::numeric_limits<int32_t>::min());
}

TEST_F(WrappedTest, HoldersOfTheSameValueLookDifferent) {
    const Wrapped_Float a(3.0f);
    const Wrapped_Float b(3.0f);
    EXPECT_NE(a._key, b._key);
    EXPECT_NE(a._masked, b._masked);
}

}  // namespace
