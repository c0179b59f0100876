/*
 * Adds up the bitrate that a choice of stream settings asks for, and grades how far a line falls
 * short of it. DropFor and DroppedFramesReading take the same `diff`, the bitrate less what is
 * asked, but keep their bands apart, so a limit moved in one has to be moved in the other. Nothing
 * is kept between calls.
 */
#include "streaming/studio/stream_settings.h"

#include <array>

#include "engine/core/random.h"

namespace streaming {
namespace {

constexpr std::array kQualityShares = {400, 800, 1500, 2400, 3200, 5000, 13000, 30000};
constexpr std::array kFrameRateShares = {300, 1500, 4000, 7000};
constexpr int kWebcamShare = 900;
constexpr int kRecordingShare = 600;

struct Reading {
  int framesFrom, framesBelow;
  int percentFrom, percentBelow;
};

/// The colour's bands differ: a diff from 10 to 50 reads no drop but shows a small one.
Reading ReadingFor(float diff) {
  // The tests run from the smallest shortfall down and the first match wins: a diff of -700 fails
  // the second test and reads from 1500 frames up.
  if (diff >= -300) return {100, 500, 10, 20};
  if (diff > -700) return {500, 1500, 20, 35};
  if (diff > -1300) return {1500, 3000, 35, 60};
  if (diff > -3000) return {3000, 5000, 60, 85};
  if (diff > -4000) return {5000, 8000, 85, 100};
  return {7000, 10000, 90, 100};
}

}  // namespace

Recommendation RecommendedFor(int quality, int frameRate, bool webcam, bool recording) {
  Recommendation result;
  int rank = 0;
  if (quality >= 0 && quality < static_cast<int>(kQualityShares.size())) {
    result.bitrate = kQualityShares[quality];
    rank = quality + 1;
  }
  if (frameRate >= 0 && frameRate < static_cast<int>(kFrameRateShares.size())) {
    // Quality 2 at frame rate 1 asks for 1500 + 1500 = 3000, with a value of 3 + 1 + 1 = 5.
    result.bitrate += kFrameRateShares[frameRate];
    result.streamValue = rank + frameRate + 1;
  }
  if (webcam) result.bitrate += kWebcamShare;
  if (recording) result.bitrate += kRecordingShare;
  return result;
}

Drop DropFor(float diff) {
  if ((diff > -10 && diff <= 10) || diff > 50) return Drop::none;
  if (diff >= -300) return Drop::small;
  if (diff > -700) return Drop::normal;
  if (diff > -1300) return Drop::high;
  return Drop::veryHigh;
}

std::string DroppedFramesReading(float diff) {
  if (diff > -10) return "0(%0)";
  const Reading band = ReadingFor(diff);
  const int frames = engine::RandomInt(band.framesFrom, band.framesBelow);
  const int percent = engine::RandomInt(band.percentFrom, band.percentBelow);
  return std::to_string(frames) + "(%" + std::to_string(percent) + ")";
}

float EnergyDrainFactor(const Comfort& needs, bool energySkill, bool tolerantSkill) {
  const bool uncomfortable =
      needs.heat <= 22 || needs.heat >= 27 || needs.hunger <= 25 || needs.hygiene <= 25 || needs.toilet >= 75;
  // Discomfort is settled first, so energySkill changes nothing until all four needs are in range.
  if (uncomfortable) return tolerantSkill ? 1.2f : 1.6f;
  return energySkill ? 0.8f : 1.0f;
}

}  // namespace streaming
