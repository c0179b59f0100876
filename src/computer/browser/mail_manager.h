#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class RowTemplate;
class Text;
}  // namespace engine

namespace computer {

class MailManager;

/// One mail of the inbox.
class Mail : public engine::Component {
 public:
  Mail(engine::Object& object, MailManager& inbox, std::string_view name, std::string_view content);

  void OpenContent();
  void CloseContent();
  void DeleteMail();

  bool isReaded = false;
  const std::string name;
  const std::string content;

 private:
  MailManager& inbox;
  engine::Object& contentPanel = Find("contentPanel");
  engine::Animator& mailAnim;
};

/// The mail page of the browser, and the inbox that every sender writes to, whether or not the computer runs.
/// Mails are not kept when the game is left.
class MailManager : public engine::Component, public engine::Shared<MailManager> {
 public:
  explicit MailManager(engine::Object& object);

  /// The sender, and the whole text.
  void GenerateMail(std::string_view name, std::string_view content);
  void DeleteMail(Mail& mail);

  /// "...." after the first 25 characters of a long text, or after the first half of a short one.
  static std::string Preview(std::string_view content);

  /// Oldest first.
  const std::vector<Mail*>& Mails() const { return mails; }
  int UnreadCount() const;
  /// Shows the number of unread mails.
  void ShowStatus() const;

 private:
  engine::RowTemplate& mailObj;
  std::vector<Mail*> mails;
  engine::Object& noMailInfo = Find("noMailInfo");
};

}  // namespace computer
