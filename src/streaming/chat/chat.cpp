/*
 * Shows one chat line and handles its deletion. The manager builds the line and then calls
 * SetMessage, which picks its badge and colour and marks protected names as not deletable. After
 * that a tap, the F key or a moderator's delayed call can replace the text with a notice, and a
 * line lowers the toxicity at most once.
 */
#include "streaming/chat/chat.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/store/key.h"
#include "engine/text/markup.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/chat/chat_manager.h"

namespace streaming {
namespace {

constexpr engine::Key<int> kTotalSubs{"totalsubs"};
constexpr float kPlayerDeletes = 4;
constexpr float kModeratorDeletes = 5;
constexpr float kModeratorWaits = 4;

// Name and text are escaped so that a typed tag shows as plain text. The colour is not, so it must
// be a palette name.
std::string Line(const std::string& color, const std::string& nickname, std::string_view content) {
  return "<color=" + color + ">" + engine::EscapeMarkup(nickname) +
         "</color>: " + engine::EscapeMarkup(content);
}

}  // namespace

Chat::Chat(engine::Object& object, std::string nickname, std::string content, bool isToxic)
    : Component(object), nickname(std::move(nickname)), content(std::move(content)), isToxic(isToxic) {
  object.Require<engine::Button>().clicked.Listen(*this, [this] {
    if (!ban) Delete();
  });
}

void Chat::SetMessage() {
  const ChatManager& chat = *ChatManager::Instance;
  // In sub mode each new line counts as a subscriber's. Otherwise 12 subs give a bound of 0.85, so
  // about 15 lines in 100 get the badge.
  isSub = chat.submod || engine::RandomValue() > SubBadgeBound(kTotalSubs.Get());
  ban = chat.IsProtected(nickname);
  Find<engine::Text>("contentTxt").SetMarkup(Line(chat.ColorFor(nickname), nickname, content));
  Find<engine::Image>("img").SetEmoji(chat.BadgeFor(nickname, isSub));
}

void Chat::Update(float) {
  hovered = object.Require<engine::Button>().Is(engine::ControlState::hovered);
  Find("banInfo").SetActive(hovered && !ban);
  if (hovered && !ban && engine::KeyDown("F")) Delete();
}

void Chat::Delete() {
  ShowDeleted();
  // The line added 3 when it arrived, so deleting it leaves the count 1 lower than before it came.
  if (std::exchange(isToxic, false)) StreamManager::Instance->toxicCount -= kPlayerDeletes;
}

// It waits even while the chat is closed, and not after the line is gone.
void Chat::BanFromModerator() {
  CallAfter(kModeratorWaits, [this] {
    // The player may have deleted the line during the wait. Toxicity is not checked, as
    // GenerateChatMessage asks this for toxic lines alone.
    if (ban) return;
    ShowDeleted();
    isToxic = false;
    StreamManager::Instance->toxicCount -= kModeratorDeletes;
  });
}

void Chat::ShowDeleted() {
  ban = true;
  Find("banInfo").SetActive(false);
  Find<engine::Text>("contentTxt")
      .SetMarkup(Line("stone", nickname, engine::Tr("This user's message has been deleted by a moderator!")));
  object.Require<engine::Element>().SetFill(
      engine::Color{32 / 255.0f, 123 / 255.0f, 55 / 255.0f, 1}.WithAlpha(0.35f));
}

}  // namespace streaming
