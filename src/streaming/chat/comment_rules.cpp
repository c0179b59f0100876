/*
 * Holds the tables and choices that set the chat's tempo and tone, apart from any scene object.
 * DrawWeights makes the random draws and WinnerOf turns them into a pair and a tone. The other
 * functions draw nothing themselves: the same arguments give the same answer, and KindWithOpenGame
 * gets its draws from the caller.
 */
#include "streaming/chat/comment_rules.h"

#include "engine/core/band.h"
#include "engine/core/random.h"

namespace streaming {
namespace {

using engine::Band;

// Rows start at their lowest viewer count. 3000 viewers take the top band.
constexpr Band<Pace> kPaces[] = {
    {0, {1, 20}},    {6, {2, 20}},    {11, {3, 20}},   {21, {4, 18}},   {31, {4, 17}},
    {51, {5, 16}},   {71, {6, 15}},   {101, {7, 12}},  {151, {8, 10}},  {201, {9, 10}},
    {251, {10, 10}}, {301, {11, 8}},  {401, {11, 7}},  {601, {11, 6}},  {801, {13, 6}},
    {1001, {14, 6}}, {1501, {15, 5}}, {2000, {15, 4}}, {3000, {20, 3}},
};

// The bands differ from those of kPaces: 2000 viewers have already reached the {15, 4} pace there,
// but still wait 0.25 to 0.7 seconds here.
constexpr Band<WaitRange> kBurstWaits[] = {
    {0, {5, 9.1f}},        {6, {3, 9.1f}},       {11, {2.5f, 8.1f}},    {21, {2, 7.1f}},
    {41, {1, 6.1f}},       {61, {0.7f, 4.1f}},   {101, {0.7f, 3.1f}},   {151, {0.7f, 2.1f}},
    {251, {0.7f, 1.5f}},   {501, {0.5f, 1.5f}},  {751, {0.35f, 1}},     {1001, {0.3f, 0.75f}},
    {1501, {0.25f, 0.7f}}, {2001, {0.2f, 0.5f}}, {3001, {0.15f, 0.4f}},
};

// Both ends are included, since RandomInt leaves out its upper bound. The results are whole
// numbers, so ties do occur and WinnerOf has to settle them.
float Draw(int from, int to) { return static_cast<float>(engine::RandomInt(from, to + 1)); }

}  // namespace

Pace PaceFor(int viewers) { return engine::Lookup(kPaces, viewers); }
WaitRange BurstWaitFor(int viewers) { return engine::Lookup(kBurstWaits, viewers); }

// Only these three settings lengthen the wait; 0 or another value, such as 5, adds nothing.
float SlowModeExtra(int slow) {
  switch (slow) {
    case 60:
      return 5;
    case 30:
      return 2.5f;
    case 10:
      return 1;
    default:
      return 0;
  }
}

Weights DrawWeights(float streamHour, bool gentle) {
  Weights weights;
  if (streamHour <= 2) {
    // Hello starts at 50 while general and category stop at 49, so in the first two hours the
    // hello pair wins every tick, and only its tone is open.
    weights.hello = Draw(50, 99);
    weights.toxicHello = Draw(50, 69);
    weights.general = Draw(20, 49);
    weights.toxicGeneral = Draw(20, 34);
    weights.category = Draw(20, 49);
    weights.toxicCategory = Draw(15, 34);
    return weights;
  }
  const bool early = streamHour <= 4;
  weights.hello = early ? Draw(20, 59) : Draw(10, 34);
  weights.toxicHello = early ? Draw(30, 34) : Draw(20, 29);
  weights.general = Draw(10, 99);
  weights.toxicGeneral = Draw(10, 64);
  weights.category = Draw(10, 99);
  // The gentle categories raise the lowest toxic draw from 10 to 15, which makes a toxic win
  // somewhat likelier.
  weights.toxicCategory = gentle ? Draw(15, 64) : Draw(10, 64);
  return weights;
}

Winner WinnerOf(const Weights& w) {
  // The negated comparison gives ties to the toxic twin: hello 60 against toxicHello 60 is toxic,
  // 61 against 60 is not.
  if (w.hello > w.general && w.hello > w.category) return {Pair::hello, !(w.hello > w.toxicHello)};
  if (w.general > w.category) return {Pair::general, !(w.general > w.toxicGeneral)};
  return {Pair::category, !(w.category > w.toxicCategory)};
}

std::string_view KindWithOpenGame(std::string_view kind, std::string_view openedGame, float r,
                                  ShooterNews news, float again) {
  const bool gaming = kind == "gamingcomment" || kind == "toxicgamingcomment";
  if (!gaming || openedGame != "countarstrika") return kind;
  if (r <= 0.4f) {
    if (!news.killComfirimed && !news.deadComfirimed) return kind;
    if (again <= 0.7f) return kind;
    return news.killComfirimed ? "countarstrikakillcomment" : "countarstrikadeadcomment";
  }
  if (news.killComfirimed) return "countarstrikakillcomment";
  return news.deadComfirimed ? "countarstrikadeadcomment" : "countarstrikacomment";
}

}  // namespace streaming
