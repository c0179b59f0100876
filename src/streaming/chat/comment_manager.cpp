/*
 * Turns the audience size, the stream's hour and its category into simulated chat lines. While the
 * stream runs, Update counts down to a tick; the tick draws a winning kind, posts a line of it and
 * starts a routine that posts a burst of further lines. Tick and burst share `winningCommentType`
 * and `messageCombo`, and both write through Post, which settles the final kind, picks a text and
 * hands it to ChatManager. The constructor checks that the needed kinds have lines, because the
 * later lookups by name are unchecked.
 */
#include "streaming/chat/comment_manager.h"

#include "computer/store/steam_library.h"
#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/chat/chat_manager.h"
#include "streaming/chat/comment_rules.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

using engine::RandomFloat;
using engine::RandomValue;

constexpr engine::Key<int> kTotalSubs{"totalsubs"};
constexpr float kFirstBurstWait = 2;
constexpr float kDroppingBelow = -20;

/// The kinds of each pair, by category: just chatting, gaming, ASMR, creative.
constexpr std::string_view kCategoryKinds[] = {"justchattingcomment", "gamingcomment", "asmrcomment",
                                               "creativecomment"};

/// Every kind that a tick can win, with its toxic twin.
std::string KindOf(Winner winner, Category category) {
  // The category's value indexes kCategoryKinds, so the enumerators and that table must keep the
  // same order. A toxic win of the category pair while gaming gives "toxicgamingcomment".
  std::string kind = winner.pair == Pair::hello     ? "hellocomment"
                     : winner.pair == Pair::general ? "generalcomment"
                                                    : std::string(kCategoryKinds[static_cast<int>(category)]);
  return winner.toxic ? "toxic" + kind : kind;
}

bool IsToxic(std::string_view kind) { return kind.starts_with("toxic"); }

/// While the team shooter is open, some of the gaming lines are about its match.
std::string_view AboutTheOpenGame(std::string_view kind) {
  // The probe passes 1 as the draw, which renames a gaming line whenever the team shooter is open.
  // Getting the same kind back therefore means another kind or another game.
  const auto* library = computer::SteamLibrary::Instance.Get();
  // A line that no draw could change takes none.
  if (!library || KindWithOpenGame(kind, library->openedGame, 1) == kind) return kind;
  const float r = RandomValue();
  const ShooterNews news = shooterNews ? shooterNews() : ShooterNews{};
  // The second draw is made only where it can matter.
  const bool anyNews = news.killComfirimed || news.deadComfirimed;
  // Without news, or with `r` above 0.4, the second draw cannot change the result, so 0 stands in
  // for it.
  return KindWithOpenGame(kind, library->openedGame, r, news, r <= 0.4f && anyNews ? RandomValue() : 0);
}

int Viewers() { return StreamManager::Instance->liveViewerCount; }

/// While adverts run, half of the lines are about them.
bool AdsReaction() { return BlenderShowAds::Instance->chatAdsReaction && RandomValue() > 0.5f; }

}  // namespace

CommentManager::CommentManager(engine::Object& object, const engine::DataNode& lines) : Component(object) {
  // A kind that appears twice in the data adds its lines to the same list.
  for (const engine::DataNode& kind : lines.children) {
    kind.ExpectKind("kind");
    std::vector<std::string>& list = lists[kind.Text("name")];
    for (const engine::DataNode& line : kind.children) {
      line.ExpectKind("line");
      list.push_back(line.content);
    }
    if (list.empty()) kind.Fail("a kind needs a line at least");
  }
  lines.RejectUnread();
  for (const std::string_view kind : {"hellocomment", "generalcomment", "justchattingcomment",
                                      "gamingcomment", "asmrcomment", "creativecomment"}) {
    for (const std::string& name : {std::string(kind), "toxic" + std::string(kind)}) {
      if (!lists.contains(name)) lines.Fail("no lines of the kind " + name);
    }
  }
  // These kinds are posted or asked for without a toxic twin, so only the plain name is required.
  for (const std::string_view kind :
       {"dropcomment", "chatadsreactioncomment", "donatemessage", "countarstrikacomment",
        "countarstrikakillcomment", "countarstrikadeadcomment"}) {
    if (!lists.contains(kind)) lines.Fail("no lines of the kind " + std::string(kind));
  }
}

// The kind must be one of the loaded lists: the result of the lookup is dereferenced without a
// check.
std::string_view CommentManager::RandomLine(std::string_view kind) const {
  return engine::Tr(engine::RandomPick(lists.find(kind)->second));
}

void CommentManager::Update(float dt) {
  if (!Ops::Instance->streamisStart) return;
  // The pace is looked up each frame, but a countdown already under way keeps its length; only the
  // next one takes the new wait. With 25 viewers that is 18 seconds and a burst of 4.
  const Pace pace = PaceFor(Viewers());
  messageCombo = pace.messageCombo;
  nextMessageWaitedTime = pace.nextMessageWaitedTime;
  if (waitedTime <= 0) {
    waitedTime = nextMessageWaitedTime;
    SpawnChatMessage();
  } else {
    waitedTime -= dt;
  }
}

void CommentManager::SpawnChatMessage() {
  const ChatManager& chat = *ChatManager::Instance;
  // In sub mode and slow mode one burst at a time.
  if (chat.submod || chat.slow > 5) commentLoopRoutine.Cancel();
  const Category category = Ops::Instance->StreamCategory();
  const bool gentle = category == Category::asmr || category == Category::creative;
  const Weights weights = DrawWeights(StreamStats::Instance->streamHour, gentle);
  // The burst reads this member again before each line, so it is stored here and not passed to the
  // routine.
  winningCommentType = KindOf(WinnerOf(weights), category);

  // Placed after the cancel above: in sub mode without subscribers a tick still ends the running
  // burst, though it posts nothing.
  if (chat.submod && kTotalSubs.Get() < 1) return;
  if (Viewers() < 1) return;
  Post(AdsReaction() ? "chatadsreactioncomment" : winningCommentType);
  if (messageCombo >= 1) commentLoopRoutine = StartRoutine(CommentLoop());
}

engine::Routine CommentManager::CommentLoop() {
  float wait = kFirstBurstWait;
  // `messageCombo` is compared anew on each pass, so a change of audience lengthens or shortens a
  // burst that is already running.
  for (int i = 0; i < messageCombo; ++i) {
    co_await Seconds(wait);
    if (Ops::Instance->diff < kDroppingBelow) {
      Post(RandomValue() > 0.4f ? "dropcomment" : winningCommentType);
      // Skips the new wait below, so the next line comes after the same pause as this one: still 2
      // seconds if no ordinary line has been posted in this burst.
      continue;
    }
    Post(AdsReaction() ? "chatadsreactioncomment" : winningCommentType);
    const WaitRange range = BurstWaitFor(Viewers());
    wait = RandomFloat(range.from, range.to) + SlowModeExtra(ChatManager::Instance->slow);
  }
}

void CommentManager::Post(std::string_view kind) {
  // Done first, so that the list, the text and the toxic flag below all belong to the final kind.
  kind = AboutTheOpenGame(kind);
  // Nobody in the chat says just what was said the line before.
  const std::vector<std::string>& list = lists.find(kind)->second;
  const int count = static_cast<int>(list.size());
  const int first = engine::RandomInt(0, count);
  std::string line(engine::Tr(list[first]));
  // Walks on from the first pick and wraps round: with 5 lines and a first pick of 3 it tries 4,
  // 0, 1 and 2. The comparison is on the translated text, and a kind with a single line may repeat
  // itself.
  for (int i = 1; i < count && line == lastLine; ++i) line = engine::Tr(list[(first + i) % count]);
  lastLine = line;
  ChatManager::Instance->GenerateChatMessage("random", std::move(line), IsToxic(kind));
}

}  // namespace streaming
