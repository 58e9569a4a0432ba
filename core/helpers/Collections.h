// Helpers for lists and maps.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/numbers/RandomHelper.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace Tovane {
namespace CustomExtensions {

// The default value when the key is missing.
template <class Map>
typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? typename Map::mapped_type() : entry->second;
}

template <class Map>
typename Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
  return GetValue(map, key);
}

// The last key that holds the value; the default key when none does.
template <class Map>
typename Map::key_type GetKey(const Map& map, const typename Map::mapped_type& value) {
  typename Map::key_type found{};
  for (const auto& [key, held] : map) {
    if (held == value) found = key;
  }
  return found;
}

// True when it replaced a value.
template <class Map>
bool AddAndCover(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  return !map.insert_or_assign(key, std::move(value)).second;
}

// False when the list already had the value.
template <class T>
bool AddNoRepeat(std::vector<T>& list, const std::type_identity_t<T>& value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(value);
  return true;
}

// False when the list already had any of them.
template <class T>
bool AddRangeNoRepeat(std::vector<T>& list, const std::vector<T>& values) {
  bool allNew = true;
  for (const T& value : values) allNew &= AddNoRepeat(list, value);
  return allNew;
}

template <class T>
void RemoveListRange(std::vector<T>& list, std::vector<T> values) {
  for (const T& value : values) std::erase(list, value);
}

// Empties the list into a new one, in an order drawn from the shared generator.
template <class T>
std::vector<T> GetRandomList(std::vector<T>& list) {
  std::vector<T> shuffled;
  while (!list.empty()) {
    const auto drawn = list.begin() + RandomHelper::Range(0, static_cast<int>(list.size()));
    shuffled.push_back(std::move(*drawn));
    list.erase(drawn);
  }
  return shuffled;
}

// Leaves the shared generator where it is.
template <class T>
void ShuffleList(std::vector<T>& list) {
  RandomGenerator generator(Random::FreshSeed());
  for (int count = std::ssize(list); count > 1; --count) std::swap(list[count - 1], list[generator.Range(0, count)]);
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& list, size_t index, size_t length) {
  if (index > list.size() || length > list.size() - index) throw std::out_of_range("SubArray");
  return {list.begin() + index, list.begin() + index + length};
}

template <class T>
std::string ToStr(const std::vector<T>& list) {
  std::string text = "List ToString:";
  for (const T& element : list) text += Format("{0}", element);
  return text;
}

}  // namespace CustomExtensions

namespace GameExtensions {

using CustomExtensions::GetRandomList, CustomExtensions::SubArray;

// The default value for an empty list.
template <class T>
T GetLastElement(const std::vector<T>& list) {
  return list.empty() ? T() : list.back();
}

template <class T>
void Swap(std::vector<T>& list, size_t i, size_t j) {
  std::swap(list.at(i), list.at(j));
}

// No element keeps its place.
template <class T>
void SortRandom(std::vector<T>& list) {
  for (int i = std::ssize(list) - 1; i > 0; --i) Swap(list, i, Random::Range(0, i));
}

template <class T>
std::string TraversalList2String(const std::vector<T>& list) {
  std::string text = Format("List ToString:Length: {0} [", list.size());
  for (size_t i = 0; i < list.size(); ++i) text += Format("{0}: {1} ", i, list[i]);
  return text + "]";
}

}  // namespace GameExtensions

namespace Helper {

template <class T>
std::vector<T> MergerArray(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The elements from `start` on; none when it is out of range.
template <class T>
std::vector<T> TailOf(const std::vector<T>& list, int start) {
  return start < 0 || start >= std::ssize(list) ? std::vector<T>() : std::vector<T>(list.begin() + start, list.end());
}

inline std::vector<std::string> NewStringList(const std::vector<std::string>& texts, int start) {
  return TailOf(texts, start);
}

inline Args NewArgList(const Args& args, int start) { return TailOf(args, start); }

}  // namespace Helper
}  // namespace Tovane
