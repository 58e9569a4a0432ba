// Described objects to files and back. A failure is logged and answered with false or null, and a failed write leaves
// the old file as it was. The binary and XML forms also need the class's shape, as `static const RecordClass kShape`.
#pragma once

#include <functional>
#include <memory>

#include "platform/data/Fields.h"
#include "platform/data/RecordClass.h"
#include "res/files/FileMgr.h"

namespace Tovane::SerializeHelper {

// What the templates below share. `fill` takes the decoded value, and throws DataError when it does not fit.
namespace Untyped {

using Fill = std::function<void(const Value&)>;

bool WriteJson(const std::string& path, const Value& object, bool encry);
bool WriteBinary(const std::string& path, const Value& object, const RecordClass& shape);
bool WriteXml(const std::string& path, const Value& object, const RecordClass& shape);

bool ReadJson(const std::string& path, bool encry, const Fill& fill);
bool ReadJson(const std::optional<ReadStream>& stream, bool encry, const Fill& fill);
bool ReadJsonRelative(const std::string& path, bool encry, const Fill& fill);
bool ReadBinary(const std::string& path, const RecordClass& shape, const Fill& fill);
bool ReadBinary(const std::optional<ReadStream>& stream, const RecordClass& shape, const Fill& fill);
bool ReadXml(const std::string& path, const RecordClass& shape, const Fill& fill);

template <class T>
std::unique_ptr<T> Make(const auto& read) {
  auto object = std::make_unique<T>();
  return read([&](const Value& value) { ReadValue(*object, value); }) ? std::move(object) : nullptr;
}

}  // namespace Untyped

// With `encry`, the file is the Base64 of the JSON under the save file's cipher.
bool SerializeJson(const std::string& path, const auto& object, bool encry) {
  return Untyped::WriteJson(path, ToValue(object), encry);
}

// From a full path, where a missing or empty file gives null quietly, or from what FileMgr::OpenReadStream gave.
template <class T>
std::unique_ptr<T> DeserializeJson(const auto& pathOrStream, bool encry) {
  return Untyped::Make<T>([&](const auto& fill) { return Untyped::ReadJson(pathOrStream, encry, fill); });
}

// Through FileMgr::ReadSync.
template <class T>
std::unique_ptr<T> DeserializeJsonRelativePath(const std::string& path, bool encry) {
  return Untyped::Make<T>([&](const auto& fill) { return Untyped::ReadJsonRelative(path, encry, fill); });
}

template <class T>
bool SerializeBinary(const std::string& path, const T& object) {
  return Untyped::WriteBinary(path, ToValue(object), T::kShape);
}

template <class T>
std::unique_ptr<T> DeserializeBinary(const auto& pathOrStream) {
  return Untyped::Make<T>([&](const auto& fill) { return Untyped::ReadBinary(pathOrStream, T::kShape, fill); });
}

template <class T>
bool SerializeXML(const std::string& path, const T& object) {
  return Untyped::WriteXml(path, ToValue(object), T::kShape);
}

template <class T>
std::unique_ptr<T> DeserializeXML(const std::string& path) {
  return Untyped::Make<T>([&](const auto& fill) { return Untyped::ReadXml(path, T::kShape, fill); });
}

}  // namespace Tovane::SerializeHelper
