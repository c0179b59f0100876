#pragma once

#include <string>

namespace streaming {

struct Recommendation {
  bool operator==(const Recommendation&) const = default;

  int bitrate = 0;
  /// The quality rank, from 2 (lowest quality and frame rate) to 12; 0 for a choice out of the lists.
  int streamValue = 0;
};

/// What the studio's settings ask of the line.
Recommendation RecommendedFor(int quality, int frameRate, bool webcam, bool recording);

enum class Drop { none, small, normal, high, veryHigh };

/// The colour of the dropped-frames light for a bitrate that much above what the settings ask for.
Drop DropFor(float diff);

/// What the dropped-frames reading says, such as "250(%12)", drawn from the band of `diff`.
std::string DroppedFramesReading(float diff);

struct Comfort {
  float heat, hunger, hygiene, toilet;
};

/// How much faster than usual a stream tires the player.
float EnergyDrainFactor(const Comfort& needs, bool energySkill, bool tolerantSkill);

}  // namespace streaming
