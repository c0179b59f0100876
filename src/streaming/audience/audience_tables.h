#pragma once

#include <string>
#include <vector>

namespace streaming {

/// Both ends are included.
struct Span {
  bool operator==(const Span&) const = default;

  int from = 0, to = 0;
};

int DrawIn(Span span);

/// A count for the stream's panels: 1234 reads 1.234, 123456 reads 123K, 1234567 reads 1.2M.
std::string CompactCount(long long n);

/// The shown follower total, a frame nearer to the one that it heads for: at least one a frame.
int MoveFollowers(int total, int target, float dt);

/// How many are expected to come to a stream of a channel with that many followers.
Span ExpectedAudience(int followers);
/// The most viewers that a stream of that day can hold, by its quality rank.
int ViewerLimit(int day, int streamValue);
/// The viewers that each step of the first minute adds, drawn for that expected audience.
std::vector<int> RampSteps(int expected);

struct TenMinuteBand {
  Span grow, fall;
  bool moves = true;
};
TenMinuteBand TenMinuteBandFor(int followers);

struct TickBand {
  Span boost;
  float chance;  // a burst comes when a draw exceeds it
  Span burst;    // its length; 0 is a single arrival
};
TickBand TickBandFor(int viewers);
/// The base of a tick's donations: a whole number drawn by the viewers, times the quality's share.
Span DonationBase(int viewers);
float DonationQualityFactor(int streamValue);

struct Decay {
  Span lose, loseWithSkill;
};
Decay FollowerDecay(int followers);
Decay SubscriberDecay(int subscribers);

}  // namespace streaming
