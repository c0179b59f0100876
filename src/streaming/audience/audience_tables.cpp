/*
 * Holds the tables and small sums that size a stream's audience: how many come, how many can stay,
 * how counts swell and shrink, and what donations start from. The band tables are ordered by a
 * count of followers, viewers or subscribers and read through Lookup, while the viewer limits are
 * indexed by day. No state is kept, so a result depends on the arguments alone, save where a
 * random number is drawn.
 */
#include "streaming/audience/audience_tables.h"

#include <algorithm>

#include "engine/core/band.h"
#include "engine/core/random.h"

namespace streaming {
namespace {

using engine::Band;
using engine::Lookup;

// Rows rise by their first number, the follower count, and start at 0. Keep that order when adding
// one.
constexpr Band<Span> kExpectedAudience[] = {
    {0, {1, 3}},
    {5, {4, 7}},
    {10, {5, 11}},
    {20, {5, 14}},
    {50, {5, 19}},
    {70, {10, 24}},
    {100, {10, 34}},
    {150, {10, 44}},
    {200, {10, 49}},
    {300, {15, 49}},
    {500, {20, 69}},
    {700, {25, 74}},
    {1000, {30, 99}},
    {1500, {35, 119}},
    {2000, {35, 149}},
    {3000, {40, 199}},
    {4000, {50, 284}},
    {5000, {70, 349}},
    {6000, {70, 449}},
    {7000, {100, 499}},
    {8000, {120, 599}},
    {10000, {150, 799}},
    {15000, {250, 999}},
    {20000, {350, 1399}},
    {25000, {500, 1799}},
    {30000, {600, 2199}},
    {40000, {600, 2299}},
    {50000, {650, 2399}},
    {70000, {650, 2499}},
    {85000, {750, 2499}},
    {100000, {800, 2699}},
    {120000, {1000, 2999}},
    {150000, {1500, 3999}},
    {200000, {2000, 4499}},
    {300000, {2500, 4999}},
    {400000, {3200, 5499}},
    {500000, {3500, 7999}},
    {750000, {5000, 9999}},
    {1000000, {10000, 24999}},
};

// A rank of `least` or more gets `higher`, any other gets `plain`. In the rows with 99 the two are
// equal, so the rank changes nothing there.
struct Limit {
  int plain;
  int least;  // the rank that earns the higher limit
  int higher;
};

// By the nights slept.
constexpr Limit kViewerLimits[] = {
    {10, 99, 10},   {20, 99, 20},    {50, 99, 50},    {100, 99, 100},  {125, 99, 125},
    {125, 5, 150},  {150, 5, 200},   {200, 5, 300},   {300, 5, 500},   {500, 6, 750},
    {750, 7, 1000}, {1000, 8, 1500}, {1500, 8, 2000}, {2000, 9, 2500},
};
constexpr int kNoLimit = 99999999;

// The last row has empty spans and `moves` set to false, which tells a caller that followers of
// this band do not move at all.
constexpr Band<TenMinuteBand> kTenMinuteBands[] = {
    {0, {{1, 9}, {1, 4}}},          {100, {{5, 14}, {3, 6}}},      {300, {{15, 29}, {7, 14}}},
    {500, {{15, 49}, {10, 24}}},    {1000, {{25, 49}, {15, 24}}},  {2000, {{30, 69}, {20, 39}}},
    {3000, {{40, 99}, {25, 49}}},   {4000, {{50, 149}, {25, 74}}}, {5000, {{50, 199}, {25, 99}}},
    {6000, {{60, 349}, {40, 199}}}, {7000, {{}, {}, false}},
};

// A burst needs a draw above the chance, so any draw from 0 up passes -1. For the same reason a
// smaller chance in the rows below means more bursts.
constexpr float kAlways = -1;
constexpr Band<TickBand> kTickBands[] = {
    {0, {{1, 1}, 0.7f, {0, 0}}},          {10, {{1, 2}, 0.5f, {0, 0}}},
    {20, {{1, 3}, 0.45f, {0, 0}}},        {30, {{1, 4}, 0.4f, {0, 0}}},
    {50, {{2, 5}, 0.4f, {1, 2}}},         {80, {{2, 7}, 0.3f, {1, 2}}},
    {120, {{3, 9}, 0.25f, {1, 2}}},       {200, {{5, 14}, 0.25f, {1, 3}}},
    {300, {{10, 22}, 0.22f, {1, 3}}},     {500, {{10, 32}, 0.2f, {1, 3}}},
    {750, {{20, 39}, 0.2f, {1, 4}}},      {1000, {{30, 49}, 0.1f, {1, 5}}},
    {2000, {{40, 59}, 0.1f, {1, 6}}},     {3000, {{50, 84}, 0.06f, {1, 6}}},
    {4000, {{50, 184}, kAlways, {2, 9}}}, {5000, {{50, 249}, kAlways, {2, 9}}},
};

constexpr Band<Span> kDonationBases[] = {
    {0, {1, 4}},    {10, {1, 9}},    {100, {1, 14}},  {200, {1, 24}},
    {500, {1, 29}}, {2000, {1, 34}}, {3000, {1, 49}}, {5000, {1, 99}},
};

// The skill lowers only the upper end of a loss, and changes nothing in the first four rows. At
// 100 the span of 20 to 39 becomes 20 to 29.
constexpr Band<Decay> kFollowerDecay[] = {
    {0, {{1, 4}, {1, 4}}},
    {10, {{1, 9}, {1, 9}}},
    {20, {{5, 14}, {5, 14}}},
    {40, {{15, 24}, {15, 24}}},
    {60, {{10, 29}, {10, 19}}},
    {100, {{20, 39}, {20, 29}}},
    {150, {{25, 49}, {25, 39}}},
    {200, {{30, 49}, {30, 39}}},
    {300, {{30, 69}, {30, 49}}},
    {400, {{30, 99}, {30, 69}}},
    {600, {{50, 119}, {50, 99}}},
    {800, {{70, 149}, {70, 99}}},
    {1000, {{70, 199}, {70, 149}}},
    {1500, {{70, 249}, {70, 199}}},
    {2000, {{90, 299}, {90, 199}}},
    {2500, {{100, 399}, {100, 299}}},
    {3200, {{120, 499}, {120, 399}}},
    {5000, {{150, 499}, {150, 399}}},
    {7001, {{200, 499}, {200, 399}}},
};

// Without the skill, the losses equal those of followers row by row. With it they are smaller in
// some rows: at 1000 the top is 99 here and 149 there.
constexpr Band<Decay> kSubscriberDecay[] = {
    {0, {{1, 4}, {1, 4}}},
    {10, {{1, 9}, {1, 9}}},
    {20, {{5, 14}, {5, 14}}},
    {40, {{15, 24}, {15, 19}}},
    {60, {{10, 29}, {10, 19}}},
    {100, {{20, 39}, {20, 29}}},
    {150, {{25, 49}, {25, 39}}},
    {200, {{30, 49}, {30, 39}}},
    {300, {{30, 69}, {30, 49}}},
    {400, {{30, 99}, {30, 69}}},
    {600, {{50, 119}, {50, 79}}},
    {800, {{70, 149}, {70, 99}}},
    {1000, {{70, 199}, {70, 99}}},
    {1500, {{70, 249}, {70, 149}}},
    {2000, {{90, 299}, {90, 199}}},
    {2500, {{100, 399}, {100, 249}}},
    {3200, {{120, 499}, {120, 299}}},
    {5000, {{150, 499}, {150, 299}}},
    {7001, {{200, 499}, {200, 399}}},
};

}  // namespace

// RandomInt leaves out its upper bound, hence the + 1: {1, 4} asks for 1 up to 5 and yields 1 to
// 4, and {0, 0} yields 0.
int DrawIn(Span span) { return engine::RandomInt(span.from, span.to + 1); }

std::string CompactCount(long long n) {
  const std::string digits = std::to_string(n);
  if (n < 1000) return digits;
  if (n < 100000) {
    const std::size_t head = n < 10000 ? 1 : 2;
    // The dot parts the thousands here and no digit is lost: 12345 reads 12.345.
    return digits.substr(0, head) + "." + digits.substr(head);
  }
  // Cut and not rounded: 999999 reads 999K.
  if (n < 1000000) return digits.substr(0, 3) + "K";
  // The whole millions, and a tenth.
  const std::size_t millions = digits.size() - 6;
  // Here the dot is a decimal point, and the rest is cut: 12345678 has 8 digits, so 2 of them are
  // millions and it reads 12.3M.
  return digits.substr(0, millions) + "." + digits.substr(millions, 1) + "M";
}

int MoveFollowers(int total, int target, float dt) {
  constexpr float kFollowersASecond = 100;
  // At least one, so that a fast frame rate does not hold the followers back.
  const int step = std::max(1, static_cast<int>(kFollowersASecond * dt));
  // The target bounds the step, so a long frame cannot overshoot: at 0.25 seconds the step is 25,
  // yet 90 heading for 100 stops at 100. Equal totals fall to the line below and stay as they are.
  if (total < target) return std::min(target, total + step);
  return std::max(target, total - step);
}

Span ExpectedAudience(int followers) {
  // The table begins at 0, so a negative count is answered before the lookup.
  if (followers < 0) return {0, 0};
  return Lookup(kExpectedAudience, followers);
}

int ViewerLimit(int day, int streamValue) {
  if (day < 0) day = 0;
  // The rows cover days 0 to 13. This test gives later days a number too high to matter, and keeps
  // the index below inside the table.
  if (day >= static_cast<int>(std::size(kViewerLimits))) return kNoLimit;
  const Limit& limit = kViewerLimits[day];
  // On day 9, rank 6 allows 750 viewers and rank 5 only 500.
  return streamValue >= limit.least ? limit.higher : limit.plain;
}

std::vector<int> RampSteps(int expected) {
  std::vector<int> steps;
  if (expected >= 31) {
    // With 150 expected, each of the fifteen steps is 11 to 18, so together they add 165 to 270,
    // more than the expected number.
    for (int i = 0; i < 15; ++i) steps.push_back(engine::RandomInt(expected / 15 + 1, expected / 8 + 1));
  } else if (expected >= 21) {
    // Whole division drops the remainder, so equal steps may add up to less than expected: 25
    // gives ten steps of 2, together 20.
    steps.assign(10, expected / 10);
  } else if (expected >= 11) {
    steps.assign(5, expected / 5);
  } else if (expected >= 1) {
    steps.assign(2, expected / 2);
  }
  // Empty when nobody is expected.
  return steps;
}

TenMinuteBand TenMinuteBandFor(int followers) { return Lookup(kTenMinuteBands, followers); }
TickBand TickBandFor(int viewers) { return Lookup(kTickBands, viewers); }
Span DonationBase(int viewers) { return Lookup(kDonationBases, viewers); }

float DonationQualityFactor(int streamValue) {
  switch (streamValue) {
    case 12:
      return 1;
    case 11:
      return 0.8f;
    case 10:
      return 0.7f;
    case 9:
      return 0.6f;
    case 8:
      return 0.5f;
    case 7:
      return 0.4f;
    default:
      // Reached by every rank outside 7 to 12, above as well as below.
      return 0.35f;
  }
}

Decay FollowerDecay(int followers) { return Lookup(kFollowerDecay, followers); }
Decay SubscriberDecay(int subscribers) { return Lookup(kSubscriberDecay, subscribers); }

}  // namespace streaming
