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
  return fmt::format("{}:{}", place.file ? *place.file : "(no file)", place.line);
}

template <class Vector>
Vector ReadVector(const DataNode& node, std::string_view name) {
  const auto numbers = node.Get<std::vector<float>>(name);
  if (numbers.size() == 1) return Vector(numbers[0]);
  if (std::ssize(numbers) != Vector::length())
    node.Fail(name, fmt::format("needs {} numbers", Vector::length()));
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis];
  return vector;
}

}  // namespace

template <>
std::string DataNode::Get(std::string_view name) const {
  return Text(name);
}

template <>
bool DataNode::Get(std::string_view name) const {
  static constexpr Named<bool> kWords[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}};
  return Choice(name, kWords);
}

template <>
int DataNode::Get(std::string_view name) const {
  if (const auto number = ParseInt(Require(name).value)) return *number;
  Fail(name, "is not a whole number");
}

template <>
float DataNode::Get(std::string_view name) const {
  if (const auto number = ParseFloat(Require(name).value)) return *number;
  Fail(name, "is not a number");
}

template <>
std::vector<std::string> DataNode::Get(std::string_view name) const {
  const auto words = Words(Require(name).value);
  return {words.begin(), words.end()};
}

template <>
std::vector<float> DataNode::Get(std::string_view name) const {
  std::vector<float> numbers;
  for (std::string_view word : Words(Require(name).value)) {
    if (word.ends_with(',')) word.remove_suffix(1);  // long lists of points read better in groups
    const auto number = ParseFloat(word);
    if (!number) Fail(name, fmt::format("holds '{}', which is not a number", word));
    numbers.push_back(*number);
  }
  return numbers;
}

template <>
Vec2 DataNode::Get(std::string_view name) const {
  return ReadVector<Vec2>(*this, name);
}

template <>
Vec3 DataNode::Get(std::string_view name) const {
  return ReadVector<Vec3>(*this, name);
}

template <>
Vec4 DataNode::Get(std::string_view name) const {
  return ReadVector<Vec4>(*this, name);
}

template <>
Color DataNode::Get(std::string_view name) const {
  if (const auto color = Palette::Instance->Parse(Require(name).value)) return *color;
  Fail(name, "is not a colour of the palette");
}

bool DataNode::Has(std::string_view name) const { return FindAttribute(name) != nullptr; }

std::string DataNode::Text(std::string_view name, std::string_view fallback) const {
  return Has(name) ? Text(name) : std::string(fallback);
}

const DataNode* DataNode::FindChild(std::string_view childKind) const {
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
  attribute->wasRead = true;
  return *attribute;
}

}  // namespace engine
