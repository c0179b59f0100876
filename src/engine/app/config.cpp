/*
 * Reads the settings file strictly, so that a mistake in it is reported rather than ignored. The
 * constructor checks the shape of each section and `ReadSection` stores its values.
 */
#include "engine/app/config.h"

#include <fmt/core.h>

#include "engine/data/data_files.h"

namespace engine {
namespace {

// Well above what a real file holds: <config>, a section of each kind, and a few settings in each.
constexpr XmlLimits kLimits{.bytes = 64 * 1024, .depth = 2, .attributes = 16};

std::string ReadAddress(const DataNode& section) {
  std::string address = section.Text("address", "");
  if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
    section.Fail("address", "must begin with http:// or https://");
  }
  return address;
}

}  // namespace

// Returns before any file is touched when there is no path, with every setting left empty.
Config::Config(const std::string& path) {
  if (path.empty()) return;
  const DataNode root = LoadXmlFile(path, path, kLimits);
  root.ExpectKind("config");
  for (const DataNode& section : root.children) {
    // Compares addresses, so of two sections of one kind at most one can pass. The loop must
    // therefore go by reference, since a copy would never match.
    if (root.FindChild(section.kind) != &section)
      section.Fail(fmt::format("<{}> is given twice", section.kind));
    if (!section.content.empty() || !section.children.empty()) {
      section.Fail(fmt::format("<{}> takes its settings as attributes", section.kind));
    }
    ReadSection(section);
  }
  // Comes last, when every known attribute has been read, so that what remains is unknown, such as
  // a misspelt name.
  root.RejectUnread();
}

void Config::ReadSection(const DataNode& section) {
  if (section.kind == "feedback") {
    feedbackAddress = ReadAddress(section);
    feedbackField = section.Text("field", "");
    // The field may stand without an address, but not the other way round.
    if (!feedbackAddress.empty() && feedbackField.empty()) section.Fail("field", "is needed with an address");
  } else if (section.kind == "remote-config") {
    remoteConfigAddress = ReadAddress(section);
  } else if (section.kind == "advertising") {
    adUnits = {.banner = section.Text("banner", ""),
               .interstitial = section.Text("interstitial", ""),
               .rewarded = section.Text("rewarded", ""),
               .native = section.Text("native", "")};
  } else {
    section.Fail(fmt::format("<{}> means nothing here", section.kind));
  }
}

}  // namespace engine
