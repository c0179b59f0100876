#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that cannot be used. The message reads "file:line: reason".
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One word that an attribute may hold, and what it stands for.
template <class T>
struct Named {
  std::string_view name;
  T value;
};

/// An element of a data file. It knows where it was written, so that every mistake names its place.
class DataNode {
 public:
  struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;
  };

  struct Attribute {
    std::string name;
    std::string value;
    Place place;  // not the element's own when the user of a piece gave it
    mutable bool wasRead = false;
  };

  bool Has(std::string_view name) const;

  /// Reads a bool, int, float, string, Vec2, Vec3, Vec4, Color (through the palette), or a vector of
  /// floats or of strings. Lists and vectors are set apart by blanks; one number fills a whole vector.
  template <class T>
  T Get(std::string_view name) const;
  template <class T>
  T Get(std::string_view name, T fallback) const {
    return Has(name) ? Get<T>(name) : std::move(fallback);
  }
  std::string Text(std::string_view name) const { return Require(name).value; }
  std::string Text(std::string_view name, std::string_view fallback) const;

  template <class T, std::size_t N>
  T Choice(std::string_view name, const Named<T> (&choices)[N]) const {
    std::string known;
    for (const auto& choice : choices) {
      if (choice.name == Require(name).value) return choice.value;
      known.append(" ").append(choice.name);
    }
    Fail(name, "must be one of:" + known);
  }
  template <class T, std::size_t N>
  T Choice(std::string_view name, const Named<T> (&choices)[N], T fallback) const {
    return Has(name) ? Choice(name, choices) : fallback;
  }

  /// The first child of that kind, which must be there.
  const DataNode& Child(std::string_view childKind) const;
  const DataNode* FindChild(std::string_view childKind) const;
  void ExpectKind(std::string_view expected) const;

  /// "file:line"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Fails over an attribute's value, at the place where it was given.
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;

  /// Fails over the first attribute, here or below, that nothing has read: most likely a misspelling.
  void RejectUnread() const;
  /// The same for this element alone.
  void RejectUnreadAttributes() const;

  /// Adds the attribute, or replaces the one of its name.
  void Set(Attribute attribute);

  std::string kind;
  std::string content;  // the text between the tags
  int contentLine = 0;  // the line on which that text begins
  std::vector<Attribute> attributes;
  std::vector<DataNode> children;
  Place place;

 private:
  const Attribute* FindAttribute(std::string_view name) const;
  const Attribute& Require(std::string_view name) const;
};

}  // namespace engine
