/*
 * Calls the rules behind a stream's settings and its audience with fixed numbers, without a scene
 * or a player. Many rows lie on the two sides of an edge, where a wrong comparison would move a
 * value into the next band. Rules with a random part are run under a seeded generator and checked
 * for their range instead of an exact result.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "streaming/audience/audience_tables.h"
#include "streaming/studio/stream_settings.h"

namespace streaming {
namespace {

TEST(StreamSettings, TheRecommendationAddsTheSharesOfEveryChoice) {
  // Nothing chosen still costs something: all choices at 0 with both switches off give {700, 2},
  // and the other choices add to that.
  const struct {
    int quality, frameRate;
    bool webcam, recording;
    Recommendation expected;
  } cases[] = {
      {7, 3, true, true, {38500, 12}}, {0, 0, false, false, {700, 2}}, {3, 1, false, true, {4500, 6}},
      {8, 1, false, false, {1500, 2}}, {3, 4, true, false, {3300, 0}},
  };
  for (const auto& [quality, frameRate, webcam, recording, expected] : cases)
    EXPECT_EQ(RecommendedFor(quality, frameRate, webcam, recording), expected) << quality << " " << frameRate;
}

TEST(StreamSettings, TheDropLightAndTheReadingHaveTheirOwnBands) {
  // The light and the count change at different points. Spare room of 30 to 50 already shows a
  // small drop while the count stays at 0, and from -1300 down the light stays the same while the
  // count keeps rising. framesBelow itself is excluded, so {0, 1} allows only 0.
  const struct {
    float diff;
    Drop color;
    int framesFrom, framesBelow;
  } cases[] = {
      {60, Drop::none, 0, 1},
      {50, Drop::small, 0, 1},
      {30, Drop::small, 0, 1},
      {10, Drop::none, 0, 1},
      {-9, Drop::none, 0, 1},
      {-10, Drop::small, 100, 500},
      {-11, Drop::small, 100, 500},
      {-300, Drop::small, 100, 500},
      {-301, Drop::normal, 500, 1500},
      {-700, Drop::high, 1500, 3000},
      {-1300, Drop::veryHigh, 3000, 5000},
      {-3000, Drop::veryHigh, 5000, 8000},
      {-4000, Drop::veryHigh, 7000, 10000},
  };
  engine::Random random(7);
  for (const auto& [diff, color, framesFrom, framesBelow] : cases) {
    EXPECT_EQ(DropFor(diff), color) << diff;
    for (int i = 0; i < 20; ++i) {
      const std::string reading = DroppedFramesReading(diff);
      // A reading looks like 250(%12): the count stands before the bracket, and stoi stops at the
      // closing one after the percentage.
      const int frames = std::stoi(reading.substr(0, reading.find('(')));
      const int percent = std::stoi(reading.substr(reading.find('%') + 1));
      EXPECT_GE(frames, framesFrom) << diff;
      EXPECT_LT(frames, framesBelow) << diff;
      if (framesFrom == 0) {
        EXPECT_EQ(reading, "0(%0)");
      }
      EXPECT_LT(percent, 100);
    }
  }
}

TEST(StreamSettings, DiscomfortTiresFasterAndTheSkillsSoftenIt) {
  const Comfort comfortable{24, 80, 80, 20};
  EXPECT_FLOAT_EQ(EnergyDrainFactor(comfortable, false, false), 1);
  EXPECT_FLOAT_EQ(EnergyDrainFactor(comfortable, true, true), 0.8f);
  // Each row spoils one value of the comfortable set, and the first value is uneasy both below and
  // above, at 22 and at 27.
  for (const Comfort uneasy : {Comfort{22, 80, 80, 20}, Comfort{27, 80, 80, 20}, Comfort{24, 25, 80, 20},
                               Comfort{24, 80, 25, 20}, Comfort{24, 80, 80, 75}}) {
    EXPECT_FLOAT_EQ(EnergyDrainFactor(uneasy, true, false), 1.6f);
    EXPECT_FLOAT_EQ(EnergyDrainFactor(uneasy, false, true), 1.2f);
  }
}

TEST(Audience, ACompactCountKeepsItsLeadingDigits) {
  // Up to 99999 all digits stay, with a dot before the last three. Beyond that digits are cut and
  // not rounded: 999999 is 999K, and 123456789 gives 123.4M, not 123.5M.
  const std::pair<long long, std::string> cases[] = {
      {0, "0"},          {999, "999"},        {1234, "1.234"},       {9999, "9.999"},
      {12345, "12.345"}, {99999, "99.999"},   {123456, "123K"},      {999999, "999K"},
      {1234567, "1.2M"}, {12345678, "12.3M"}, {123456789, "123.4M"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(CompactCount(n), text);
}

TEST(Audience, FollowersMoveAtLeastOneAFrameAndNeverPastTheirTarget) {
  // 0.05 seconds move 5 of the 10, and at that rate 1/60 comes to about 1.67 and is cut to 1,
  // while 1/144 comes to about 0.69 and is raised to 1.
  EXPECT_EQ(MoveFollowers(10, 20, 1.0f / 144), 11) << "a fast frame still moves one";
  EXPECT_EQ(MoveFollowers(10, 20, 1.0f / 60), 11);
  EXPECT_EQ(MoveFollowers(10, 20, 0.05f), 15);
  EXPECT_EQ(MoveFollowers(10, 12, 0.05f), 12);
  EXPECT_EQ(MoveFollowers(12, 12, 0.05f), 12);
  EXPECT_EQ(MoveFollowers(12, 10, 1.0f / 144), 11);
}

TEST(Audience, ANewChannelRampsUpToOneToThreeViewers) {
  EXPECT_EQ(ExpectedAudience(-5), (Span{0, 0}));
  EXPECT_EQ(ExpectedAudience(4), (Span{1, 3}));
  EXPECT_EQ(ExpectedAudience(5), (Span{4, 7}));
  EXPECT_EQ(ExpectedAudience(999999), (Span{5000, 9999}));
  EXPECT_EQ(ExpectedAudience(1000000), (Span{10000, 24999}));
  // The steps need not add up to the target: 3 gives 1 + 1, and 25 gives ten steps of 2, which
  // make 20.
  EXPECT_EQ(RampSteps(3), (std::vector<int>{1, 1}));
  EXPECT_EQ(RampSteps(0), std::vector<int>{});
  EXPECT_EQ(RampSteps(25), std::vector<int>(10, 2));
  engine::Random random(3);
  const std::vector<int> steps = RampSteps(300);
  ASSERT_EQ(steps.size(), 15u);
  for (const int step : steps) {
    EXPECT_GT(step, 300 / 15);
    // Integer division makes this 37, so a step lies between 21 and 37.
    EXPECT_LE(step, 300 / 8);
  }
}

TEST(Audience, TheViewerLimitGrowsWithTheDaysAndTheQuality) {
  // On a given day a better stream value lifts the limit, as from 500 to 750 on day 9. From day 14
  // even a value of 2 has the top limit.
  const struct {
    int day, streamValue, limit;
  } cases[] = {{0, 12, 10}, {4, 12, 125},  {5, 4, 125},       {5, 5, 150},      {9, 5, 500},
               {9, 6, 750}, {13, 9, 2500}, {14, 2, 99999999}, {40, 2, 99999999}};
  for (const auto& [day, streamValue, limit] : cases) EXPECT_EQ(ViewerLimit(day, streamValue), limit) << day;
}

TEST(Audience, BurstsBecomeCertainFromFourThousandViewers) {
  EXPECT_FLOAT_EQ(TickBandFor(3999).chance, 0.06f);
  // A draw has to exceed the chance, so a negative one lets every draw pass.
  EXPECT_LT(TickBandFor(4000).chance, 0);
  EXPECT_EQ(TickBandFor(4000).burst, (Span{2, 9}));
  EXPECT_EQ(TickBandFor(9).boost, (Span{1, 1}));
  EXPECT_FALSE(TenMinuteBandFor(7000).moves);
  EXPECT_TRUE(TenMinuteBandFor(6999).moves);
  // Here 7000 still belongs to the lower band, while in the ten-minute bands above it already
  // starts the next one.
  EXPECT_EQ(FollowerDecay(7000).lose, (Span{150, 499}));
  EXPECT_EQ(FollowerDecay(7001).lose, (Span{200, 499}));
  EXPECT_EQ(SubscriberDecay(45).loseWithSkill, (Span{15, 19}));
}

}  // namespace
}  // namespace streaming
