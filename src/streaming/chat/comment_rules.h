#pragma once

#include <functional>

#include <string_view>

namespace streaming {

struct Pace {
  bool operator==(const Pace&) const = default;

  int messageCombo;
  float nextMessageWaitedTime;  // seconds between ticks
};

/// How busy the chat is for that many viewers.
Pace PaceFor(int viewers);

struct WaitRange {
  float from, to;
};
/// The wait between the lines of a burst, before slow mode adds to it.
WaitRange BurstWaitFor(int viewers);
float SlowModeExtra(int slow);

/// A tick's draws: hello, general and the category, each against its toxic twin.
struct Weights {
  float hello, toxicHello, general, toxicGeneral, category, toxicCategory;
};
/// `gentle` is a category that needs a thicker skin after the third hour (ASMR and creative).
Weights DrawWeights(float streamHour, bool gentle);

enum class Pair { hello, general, category };
struct Winner {
  bool operator==(const Winner&) const = default;

  Pair pair;
  bool toxic;
};
/// A tie between pairs goes to the category (and between hello and general to general); a tie inside a
/// pair goes to the toxic twin.
Winner WinnerOf(const Weights& weights);

/// What has just happened in the team shooter's match: the player has killed a bot (for 5 seconds), or has
/// been killed (for 7).
struct ShooterNews {
  bool killComfirimed = false;
  bool deadComfirimed = false;
};
/// Tells the chat the shooter's news; the shooter sets it as it is built.
inline std::function<ShooterNews()> shooterNews;

/// The kind of a line, once the game that is open has had its say: while the team shooter is open, a gaming
/// line, toxic or not, is about the match when the draw `r` is above 0.4, and never toxic then: about the
/// player's kill, else the player's death, else the match. At 0.4 or below, while there is news, a second
/// draw `again` above 0.7 still speaks of it: of the kill if there was one, else of the death.
std::string_view KindWithOpenGame(std::string_view kind, std::string_view openedGame, float r,
                                  ShooterNews news = {}, float again = 0);

}  // namespace streaming
