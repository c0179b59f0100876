/*
 * Runs the chat beside the stream: it adds lines from viewers, the streamer and the bot, answers
 * typed commands, and moves the desktop's windows out of the way. Every line goes through
 * GenerateChatMessage, which creates it, counts its toxicity, drops the oldest line when the list
 * is full and may hand a toxic one to a moderator. Each frame the windows are pushed clear of the
 * chat, the decision card and the stats, and the shifts are noted so that hiding the chat can undo
 * them.
 */
#include "streaming/chat/chat_manager.h"

#include <algorithm>
#include <array>

#include "computer/desktop/computer_click.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/chat/chat.h"
#include "streaming/moderators/workers_page.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

using engine::Button;

constexpr engine::Key<std::string> kNickname{"blendernickname"};
constexpr engine::Key<int> kSelectedSubIcon{"selectedmysubicon"};
constexpr std::string_view kBot = "streambot";
constexpr std::size_t kMostLines = 70;
constexpr float kToxicLine = 3;
constexpr float kBesideChat = 8;  // between the windows and the chat

// Palette names. The streamer's is the first, a deleted line's the third, the bot's the fifteenth; any may
// colour a viewer.
constexpr std::array<std::string_view, 16> kColors = {
    "amber", "sky",  "stone", "coral",  "mint",  "lemon", "peach", "violet",
    "teal",  "pink", "lime",  "orange", "lilac", "sage",  "green", "cream",
};
constexpr std::size_t kStreamerColor = 0, kBotColor = 14;
// The store keeps the position in this list, so reordering it would change a player's chosen icon.
// The icon is also part of its button's name, such as "subIcon⭐".
constexpr std::string_view kSubIcons[] = {"⭐", "💜", "🔥", "👑", "🐼", "🍕"};
constexpr std::string_view kStreamerIcon = "🎙️";
constexpr std::string_view kModIcon = "🛡️";

struct Command {
  std::string_view word;
  void (*run)(ChatManager&);
  std::string_view reply;  // a toggle's reply depends on the way that it went
};

// The words must be in lower case, since Send lowers the typed text before comparing. An empty
// reply marks the toggle, whose answer Send picks from the new state.
const Command kCommands[] = {
    {"clear", [](ChatManager& chat) { chat.ClearChat(); }, "Chat was cleared by a moderator!"},
    {"submod", [](ChatManager& chat) { chat.submod = !chat.submod; }, ""},
    {"slow10", [](ChatManager& chat) { chat.slow = 10; }, "This chat runs in slow mode for 10 seconds"},
    {"slow30", [](ChatManager& chat) { chat.slow = 30; }, "This chat runs in slow mode for 30 seconds"},
    {"slow60", [](ChatManager& chat) { chat.slow = 60; }, "This chat runs in slow mode for 60 seconds"},
    {"noslow", [](ChatManager& chat) { chat.slow = 0; }, "Slow mode is turned off"},
};

std::string Lowered(std::string text) {
  // Taking each byte as unsigned matters: tolower is undefined for negative values, which the
  // bytes of non-English letters can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Gives the bound that a random value must exceed for a line to carry the subscriber badge. With 6
// subs it is 0.95, about one line in 20; with 150 it is 0.7, about three in ten.
float SubBadgeBound(int totalSubs) {
  // The bands leave 6, 10, 20, 50 and 100 out; each joins the band below it.
  if (totalSubs <= 0) return 1;
  if (totalSubs <= 2) return 0.65f;
  if (totalSubs <= 6) return 0.95f;
  if (totalSubs <= 10) return 0.9f;
  if (totalSubs <= 20) return 0.85f;
  if (totalSubs <= 50) return 0.8f;
  if (totalSubs <= 100) return 0.75f;
  if (totalSubs <= 199) return 0.7f;
  return 0.65f;
}

ChatManager::ChatManager(engine::Object& object, const engine::DataNode& nicknames) : Component(object) {
  for (const engine::DataNode& nick : nicknames.children) {
    nick.ExpectKind("nick");
    allNicknames.push_back(nick.Text("name"));
  }
  nicknames.RejectUnread();
  inputField.submitted.Listen(*this, [this](const std::string&) { Send(); });
  Find<Button>("sendBtn").clicked.Listen(*this, &ChatManager::Send);
  Find<Button>("openButtonObj").clicked.Listen(*this, &ChatManager::OpenChatPanel);
  Find<Button>("closeButtonObj").clicked.Listen(*this, &ChatManager::CloseChatPanel);
  Find<Button>("badgeBtn").clicked.Listen(*this, [this] {
    engine::Object& panel = Find("badgePanel");
    panel.SetActive(!panel.IsActive());
  });
  for (int i = 0; i < static_cast<int>(std::size(kSubIcons)); ++i) {
    Find<Button>("subIcon" + std::string(kSubIcons[i])).clicked.Listen(*this, [this, i] {
      SelectSubIcon(i);
      Find("badgePanel").SetActive(false);
    });
  }
}

void ChatManager::Start() {
  const int stored = kSelectedSubIcon.Get();
  // A stored position outside the list falls back to the first icon, as ShowSubIcon indexes
  // without a check.
  ShowSubIcon(stored >= 0 && stored < static_cast<int>(std::size(kSubIcons)) ? stored : 0);
}

void ChatManager::ShowSubIcon(int number) {
  selectedSubIcon = kSubIcons[number];
  Find<engine::Image>("selectedSubIconImage").SetEmoji(selectedSubIcon);
}

const std::string& ChatManager::RandomNickname() const { return engine::RandomPick(allNicknames); }

// The nickname "random" stands for any viewer and is replaced by one from the list.
void ChatManager::GenerateChatMessage(std::string nickname, std::string content, bool toxicComment) {
  if (nickname == "random") nickname = RandomNickname();
  Chat& chat =
      Find<engine::RowTemplate>("chatObj").Add<Chat>(std::move(nickname), std::move(content), toxicComment);
  allChats.push_back(&chat);
  if (toxicComment) StreamManager::Instance->toxicCount += kToxicLine;
  chat.SetMessage();
  // One line comes in per call, so removing one is enough: the 71st pushes out the oldest and 70
  // remain.
  if (allChats.size() > kMostLines) Remove(*allChats.front());
  auto& view = Find<engine::ScrollView>("chatScroll");
  // While the player holds the view it stays put, so that new lines do not pull away what is being
  // read.
  if (!view.IsHeld()) view.ScrollToEnd();
  const WorkersPage& moderators = *WorkersPage::Instance;
  if (toxicComment && moderators.workersAggrementCount >= 1 &&
      ModeratorsAct(moderators.workersAggrementCount, moderators.banInfoAggrementcount,
                    StreamManager::Instance->liveViewerCount, engine::RandomValue(), engine::RandomValue()))
    chat.BanFromModerator();
}

void ChatManager::Remove(Chat& chat) {
  // The pointer leaves the list before the object is destroyed, so that allChats holds no dangling
  // entry.
  std::erase(allChats, &chat);
  chat.object.SetActive(false);
  chat.object.Destroy();
}

void ChatManager::ClearChat() {
  // The list is emptied first, and the loop runs over the old contents. The bot's reply comes
  // after this and so is the first line of the cleared chat.
  for (Chat* chat : std::exchange(allChats, {})) {
    chat->object.SetActive(false);
    chat->object.Destroy();
  }
}

void ChatManager::OpenChatPanel() {
  Find("chatBody").SetActive(true);
  Find("openButtonObj").SetActive(false);
  chatPanelOpened = true;
  computer::ComputerClickSfx();
}

void ChatManager::CloseChatPanel() {
  Find("chatBody").SetActive(false);
  Find("openButtonObj").SetActive(true);
  chatPanelOpened = false;
  computer::ComputerClickSfx();
}

void ChatManager::SelectSubIcon(int selectedNumber) {
  ShowSubIcon(selectedNumber);
  kSelectedSubIcon.Set(selectedNumber);
}

bool ChatManager::IsProtected(const std::string& nickname) const {
  return nickname == kBot || nickname == kNickname.Get();
}

std::string ChatManager::ColorFor(const std::string& nickname) const {
  if (nickname == kNickname.Get()) return std::string(kColors[kStreamerColor]);
  if (nickname == kBot) return std::string(kColors[kBotColor]);
  // Drawn anew for each line, so one viewer can appear in different colours.
  return std::string(engine::RandomPick(kColors));
}

// Returns a reference, so the fixed badges are static to outlive the call. The streamer and the
// bot are matched first and keep their own badges even in sub mode.
const std::string& ChatManager::BadgeFor(const std::string& nickname, bool isSub) const {
  static const std::string streamer(kStreamerIcon), mod(kModIcon), none;
  if (nickname == kNickname.Get()) return streamer;
  if (nickname == kBot) return mod;
  return isSub ? selectedSubIcon : none;
}

engine::Element& ChatManager::Windows() {
  // The reference is looked up again when it no longer leads to an element.
  if (engine::Element* found = desktopWindows.Get()) return *found;
  engine::Element& found = computer::MonitorCanvasObj::Instance->desktop.Find<engine::Element>("windows");
  desktopWindows = engine::Ref<engine::Element>(found);
  return found;
}

// Sets the margins of the windows' area from whatever is open now. Say the desktop spans 0 to 1920
// and the chat starts at 1500: the windows end at 1492, a right margin of 428. A card starting at
// 1200 moves that end to 1192, as the nearer limit wins.
void ChatManager::KeepWindowsClear() {
  engine::Element& windows = Windows();
  engine::Insets margin = windows.Margin();
  const engine::Element& overlay = *object.Require<engine::Element>().Above();
  const engine::Rect desktop = overlay.Frame();
  // The windows end short of the open chat, and of a card while it waits for an answer.
  float windowsEnd = desktop.End().x;
  if (chatPanelOpened) windowsEnd = Find<engine::Element>("chatBody").Frame().position.x - kBesideChat;
  const engine::Object* card = overlay.object.TryFind("decisionPanelObj");
  if (card && card->IsActive())
    windowsEnd = std::min(windowsEnd, card->Require<engine::Element>().Frame().position.x - kBesideChat);
  margin.after.x = desktop.End().x - windowsEnd;
  const engine::Object* stats = overlay.object.TryFind("streamStatsPanel");
  margin.before.y = stats && stats->IsActive()
                        ? stats->Require<engine::Element>().Frame().End().y - desktop.position.y + kBesideChat
                        : 0;
  windows.SetMargin(margin);
  KeepWindowsWithin(windows, true);
}

void ChatManager::KeepWindowsWithin(engine::Element& windows, bool noted) {
  const engine::Rect area = windows.Frame();
  for (engine::Element* window : windows.Below()) {
    const engine::Rect frame = window->Frame();
    // As a title bar keeps it: across wholly on the desktop, and its top below the desktop's.
    const float right = std::max(area.position.x, area.End().x - frame.size.x);
    const engine::Vec2 kept(std::clamp(frame.position.x, area.position.x, right),
                            std::max(frame.position.y, area.position.y));
    if (kept == frame.position) continue;
    window->SetOffset(window->Offset() + kept - frame.position);
    if (!noted) continue;
    // Each window has one entry that gathers all its shifts, so moves of 208 and then 100 to the
    // left are undone as one of 308.
    auto entry =
        std::ranges::find_if(shifted, [&](const auto& moved) { return moved.first.Get() == window; });
    if (entry == shifted.end())
      entry = shifted.insert(shifted.end(), {engine::Ref<engine::Element>(*window), {}});
    entry->second += kept - frame.position;
  }
}

void ChatManager::OnHide() {
  // The windows go back to where they were before the stream made them room.
  engine::Element& windows = Windows();
  engine::Insets margin = windows.Margin();
  margin.after.x = margin.before.y = 0;
  windows.SetMargin(margin);
  for (const auto& [window, shift] : std::exchange(shifted, {})) {
    // Subtracting the shift, rather than restoring an old position, keeps any dragging done
    // meanwhile. A window that is gone is skipped.
    if (engine::Element* moved = window.Get()) moved->SetOffset(moved->Offset() - shift);
  }
  // Not noted, because these moves are meant to last after the stream.
  KeepWindowsWithin(windows, false);
}

void ChatManager::Update(float) {
  KeepWindowsClear();
  // T is ignored while the input field has the focus, so typing that letter does not close the
  // chat.
  if (engine::KeyDown("T") && Ops::Instance->streamisStart && !inputField.IsFocused())
    chatPanelOpened ? CloseChatPanel() : OpenChatPanel();
}

void ChatManager::Send() {
  const std::string typed = inputField.GetText();
  if (typed.empty()) return;
  inputField.SetText("");
  const std::string word = Lowered(typed);
  for (const Command& command : kCommands) {
    // The whole text must equal the command: "SLOW10" sets slow to 10, while "slow10 please" is
    // posted as an ordinary line.
    if (word != command.word) continue;
    // Runs before the reply is chosen, so that the toggle's answer tells the new state and
    // clearing does not wipe the reply. The typed command itself is not posted.
    command.run(*this);
    const std::string_view reply =
        !command.reply.empty() ? command.reply : (submod ? "Sub mode is active!" : "Sub mode is not active!");
    return GenerateChatMessage(std::string(kBot), std::string(reply), false);
  }
  GenerateChatMessage(kNickname.Get(), typed, false);
}

}  // namespace streaming
