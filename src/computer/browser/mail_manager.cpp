/*
 * Keeps the inbox: adds mails as rows, opens, closes and deletes them, and shows how many are
 * unread. The list holds plain pointers to the Mail components on those rows. Each change to the
 * list or to a mail's read flag is followed by ShowStatus, which recounts and updates the page and
 * the browser's badge. The browser must exist before the inbox, whose constructor listens to its
 * mail button.
 */
#include "computer/browser/mail_manager.h"

#include <algorithm>

#include "computer/browser/web_browser_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"

namespace computer {
namespace {

using engine::Button;
using engine::Text;

constexpr std::size_t kLongPreview = 25;

/// The badge on the browser's mail button.
Text& Badge() { return WebBrowserManager::Instance->object.Find<Text>("mailTiptxt"); }

}  // namespace

Mail::Mail(engine::Object& object, MailManager& inbox, std::string_view name, std::string_view content)
    : Component(object),
      name(name),
      content(content),
      inbox(inbox),
      mailAnim(object.Require<engine::Animator>()) {
  Find<Text>("nameTxt").SetText(name);
  Find<Text>("name2Txt").SetText(name);
  Find<Text>("shortinfoTxt").SetText(MailManager::Preview(content));
  Find<Text>("contentTxt").SetText(content);
  Find<Button>("OpenContent").clicked.Listen(*this, &Mail::OpenContent);
  Find<Button>("CloseContent").clicked.Listen(*this, &Mail::CloseContent);
  Find<Button>("DeleteMail").clicked.Listen(*this, &Mail::DeleteMail);
  contentPanel.SetActive(false);
}

void Mail::OpenContent() {
  contentPanel.SetActive(true);
  mailAnim.SetBool("open", true);
  // Set before ShowStatus, which counts the flags. Closing leaves it set, so a mail stays read.
  isReaded = true;
  inbox.ShowStatus();
}

void Mail::CloseContent() {
  contentPanel.SetActive(false);
  mailAnim.SetBool("open", false);
}

void Mail::DeleteMail() {
  // The inbox must drop its pointer first; otherwise a later count would read a destroyed mail.
  inbox.DeleteMail(*this);
  object.Destroy();
}

MailManager::MailManager(engine::Object& object)
    : Component(object), mailObj(Find<engine::RowTemplate>("mailObj")) {
  Find<Button>("ChangeThemeBtn").clicked.Listen(*this, [this] {
    Find<ChangeWebSiteTheme>("inboxGround").ChangeThemeBtn();
  });
  WebBrowserManager& browser = *WebBrowserManager::Instance;
  browser.object.Find<Button>("mailBtn").clicked.Listen(
      *this, [this, &browser] { browser.OpenWebPage(this->object.Require<Url>()); });
  ShowStatus();
}

std::string MailManager::Preview(std::string_view content) {
  const std::size_t length = engine::CountCharacters(content);
  // Counted in characters, not bytes, so that none is cut in two. A text of 24 shows 12, one of 25
  // shows all 25, and the dots follow either way.
  const std::size_t shown = length > kLongPreview - 1 ? kLongPreview : length / 2;
  return std::string(engine::FirstCharacters(content, shown)) + "....";
}

void MailManager::GenerateMail(std::string_view name, std::string_view content) {
  Mail& mail = mailObj.Add<Mail>(*this, name, content);
  mail.object.SetSiblingIndex(0);  // the newest lies on top
  // The list grows at the end, so its order is the reverse of the rows on screen.
  mails.push_back(&mail);
  ShowStatus();
}

void MailManager::DeleteMail(Mail& mail) {
  std::erase(mails, &mail);
  ShowStatus();
}

int MailManager::UnreadCount() const {
  return static_cast<int>(std::ranges::count_if(mails, [](const Mail* mail) { return !mail->isReaded; }));
}

void MailManager::ShowStatus() const {
  noMailInfo.SetActive(mails.empty());
  const int unread = UnreadCount();
  Badge().object.SetActive(unread > 0);
  Badge().SetText(std::to_string(unread));
  Find<Text>("unreadTxt").SetText(std::to_string(unread));
}

}  // namespace computer
