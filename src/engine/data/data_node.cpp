/*
 * Turns the text of attributes into typed values and reports mistakes at the place where they were
 * written. Get picks a Read overload by type; the overloads fetch their text by way of Require,
 * which marks the attribute as read. Once a loader has taken what it knows, RejectUnread fails
 * over whatever is still unmarked. Has and FindAttribute leave the mark alone, so testing for an
 * attribute does not count as reading it.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/math.h"
#include "engine/data/palette.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

std::string Describe(const DataNode::Place& place) {
  // A node built in code may have no file, and with the default line it then reads as "(no
  // file):0".
  return fmt::format("{}:{}", place.file ? *place.file : "(no file)", place.line);
}

void Read(const DataNode& node, std::string_view name, std::string& text) { text = node.Text(name); }

void Read(const DataNode& node, std::string_view name, bool& flag) {
  static constexpr Named<bool> kWords[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}};
  flag = node.Choice(name, kWords);
}

void Read(const DataNode& node, std::string_view name, int& number) {
  const auto parsed = ParseInt(node.Text(name));
  if (!parsed) node.Fail(name, "is not a whole number");
  number = *parsed;
}

void Read(const DataNode& node, std::string_view name, float& number) {
  const auto parsed = ParseFloat(node.Text(name));
  if (!parsed) node.Fail(name, "is not a number");
  number = *parsed;
}

void Read(const DataNode& node, std::string_view name, std::vector<std::string>& words) {
  const std::string text = node.Text(name);
  for (const std::string_view word : Words(text)) words.emplace_back(word);
}

void Read(const DataNode& node, std::string_view name, std::vector<float>& numbers) {
  const std::string text = node.Text(name);
  for (std::string_view word : Words(text)) {
    if (word.ends_with(',')) word.remove_suffix(1);  // long lists of points read better in groups
    const auto number = ParseFloat(word);
    if (!number) node.Fail(name, fmt::format("holds '{}', which is not a number", word));
    numbers.push_back(*number);
  }
}

template <glm::length_t N>
void Read(const DataNode& node, std::string_view name, glm::vec<N, float>& vector) {
  std::vector<float> numbers;
  Read(node, name, numbers);
  // One number fills all axes, so "2" read as a Vec3 becomes 2 2 2, while "1 2" stays at two
  // numbers and fails below.
  if (numbers.size() == 1) numbers.resize(N, numbers.front());
  if (numbers.size() != N) node.Fail(name, fmt::format("needs {} numbers", N));
  for (int axis = 0; axis < N; ++axis) vector[axis] = numbers[axis];
}

void Read(const DataNode& node, std::string_view name, Color& color) {
  const auto parsed = Palette::Instance->Parse(node.Text(name));
  if (!parsed) node.Fail(name, "is not a colour of the palette");
  color = *parsed;
}

}  // namespace

template <class T>
T DataNode::Get(std::string_view name) const {
  T value{};
  Read(*this, name, value);
  return value;
}

// The body of Get is visible in this file alone, so a type has to be listed here before others can
// link to it, and it needs a Read overload above.
template bool DataNode::Get(std::string_view) const;
template int DataNode::Get(std::string_view) const;
template float DataNode::Get(std::string_view) const;
template std::string DataNode::Get(std::string_view) const;
template Vec2 DataNode::Get(std::string_view) const;
template Vec3 DataNode::Get(std::string_view) const;
template Vec4 DataNode::Get(std::string_view) const;
template Color DataNode::Get(std::string_view) const;
template std::vector<float> DataNode::Get(std::string_view) const;
template std::vector<std::string> DataNode::Get(std::string_view) const;

bool DataNode::Has(std::string_view name) const { return FindAttribute(name) != nullptr; }

std::string DataNode::Text(std::string_view name, std::string_view fallback) const {
  return Has(name) ? Text(name) : std::string(fallback);
}

const DataNode* DataNode::FindChild(std::string_view childKind) const {
  // The pointer handed out leads into the list of children, so it lasts only until that list
  // changes.
  const auto child = std::ranges::find(children, childKind, &DataNode::kind);
  return child == children.end() ? nullptr : &*child;
}

const DataNode& DataNode::Child(std::string_view childKind) const {
  if (const DataNode* child = FindChild(childKind)) return *child;
  Fail(fmt::format("<{}> needs a <{}>", kind, childKind));
}

void DataNode::ExpectKind(std::string_view expected) const {
  if (kind != expected) Fail(fmt::format("expected <{}>, found <{}>", expected, kind));
}

std::string DataNode::Where() const { return Describe(place); }

void DataNode::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}", Where(), reason));
}

void DataNode::Fail(std::string_view name, std::string_view reason) const {
  const Attribute* attribute = FindAttribute(name);
  // An absent attribute has no place or value to show, so the element's place is used, as in
  // "a.xml:7: size of <box> is missing".
  if (!attribute) Fail(fmt::format("{} of <{}> {}", name, kind, reason));
  throw DataError(fmt::format("{}: {}=\"{}\" of <{}> {}", Describe(attribute->place), name, attribute->value,
                              kind, reason));
}

void DataNode::RejectUnreadAttributes() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.wasRead) Fail(attribute.name, "means nothing here");
  }
}

void DataNode::RejectUnread() const {
  RejectUnreadAttributes();
  for (const DataNode& child : children) child.RejectUnread();
}

void DataNode::Set(Attribute attribute) {
  // Erasing first keeps the name unique, so FindAttribute, which stops at the first match, finds
  // the new value. The replacement goes to the end of the list and brings its own place and read
  // mark.
  std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  attributes.push_back(std::move(attribute));
}

const DataNode::Attribute* DataNode::FindAttribute(std::string_view name) const {
  const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
  return attribute == attributes.end() ? nullptr : &*attribute;
}

const DataNode::Attribute& DataNode::Require(std::string_view name) const {
  const Attribute* attribute = FindAttribute(name);
  if (!attribute) Fail(name, "is missing");
  // The mark is mutable so that reading through a const node can set it. Without it RejectUnread
  // would report an attribute that was used.
  attribute->wasRead = true;
  return *attribute;
}

}  // namespace engine
