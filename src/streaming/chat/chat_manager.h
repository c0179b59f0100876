#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/element.h"

namespace streaming {

class Chat;

/// The chat's panel: its lines, the player's own, and the commands that the chat's bot answers.
class ChatManager : public engine::Component, public engine::Shared<ChatManager> {
 public:
  /// `nicknames` is the list of the simulated viewers' names.
  ChatManager(engine::Object& object, const engine::DataNode& nicknames);

  /// "random" draws a viewer's name.
  void GenerateChatMessage(std::string nickname, std::string content, bool toxicComment);
  void ClearChat();
  void OpenChatPanel();
  void CloseChatPanel();
  void SelectSubIcon(int selectedNumber);
  const std::string& RandomNickname() const;

  /// What a line of that name looks like: its colour in the palette and its badge.
  std::string ColorFor(const std::string& nickname) const;
  /// The streamer's and the bot's lines cannot be deleted.
  bool IsProtected(const std::string& nickname) const;
  const std::string& BadgeFor(const std::string& nickname, bool isSub) const;

  std::vector<Chat*> allChats;  // oldest first
  std::vector<std::string> allNicknames;
  /// 0 is off; else the seconds of slow mode.
  int slow = 0;
  bool submod = false;
  bool chatPanelOpened = true;

 private:
  void Start() override;
  void Update(float dt) override;
  void OnHide() override;
  /// While live the windows keep to the desktop beside the chat and below the statistics, so that these
  /// cover none of them.
  void KeepWindowsClear();
  /// `noted` keeps how far each window moves, to move it back when the stream ends.
  void KeepWindowsWithin(engine::Element& windows, bool noted);
  engine::Element& Windows();
  void Send();
  void Remove(Chat& chat);
  void ShowSubIcon(int number);

  engine::Field& inputField = Find<engine::Field>("chatInputField");
  std::string selectedSubIcon;
  std::vector<std::pair<engine::Ref<engine::Element>, engine::Vec2>> shifted;
  engine::Ref<engine::Element> desktopWindows;  // found once, since it is looked at each frame
};

/// A viewer's line wears the subscriber badge when a draw exceeds this, for the channel's subscribers.
float SubBadgeBound(int totalSubs);

}  // namespace streaming
