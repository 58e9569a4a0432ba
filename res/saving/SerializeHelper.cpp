/*
 * Writes described values as JSON, binary or XML and reads them back, with one shared path for
 * each direction. Write checks its arguments, encodes and replaces the file. For reading, a
 * Reading pairs a format's decoder with the caller's fill, and its From methods differ only in
 * where the bytes come from. Exceptions from fetching, decoding or filling all end in
 * Reading::From, which logs them and answers false.
 */
#include "res/saving/SerializeHelper.h"

#include "core/log/Log.h"
#include "platform/data/BinaryRecords.h"
#include "platform/data/Json.h"
#include "platform/data/XmlRecords.h"
#include "platform/storage/Files.h"
#include "res/config/AppConfig.h"
#include "res/saving/EncryptUtil.h"

namespace Tovane::SerializeHelper::Untyped {
namespace {

// Answers false whatever the reason, so that a caller can log and return in one expression.
bool Refuse(std::string_view operation, std::string_view reason) {
  Log::w("{0} {1}", operation, reason);
  return false;
}

bool Write(std::string_view operation, const std::string& path, const Value& object, const auto& encode) {
  if (path.empty()) return Refuse(operation, "Without Valid Path.");
  if (object.IsNull()) return Refuse(operation, "obj is Null.");
  try {
    // The encoder runs to its end before Replace is called, so a value that cannot be encoded
    // never touches the old file.
    Files::Replace(path, encode());
    return true;
  } catch (const std::exception& error) {
    Log::e("{0}: {1}", operation, error.what());
    return false;
  }
}

// One format on its way in: the bytes are fetched, decoded and handed to `fill`.
struct Reading {
  std::string_view operation;
  std::function<Value(const std::string&)> decode;
  // Only a reference: a Reading must not outlive the fill it was made with, which is why each one
  // is used up within a single call.
  const Fill& fill;

  bool From(const std::function<std::string()>& fetch) const {
    try {
      const std::string bytes = fetch();
      // No bytes is a quiet false, without a log line. A null value below is thrown instead, so it
      // is logged like any decoding error.
      if (bytes.empty()) return false;
      const Value value = decode(bytes);
      if (value.IsNull()) throw DataError("the file holds no object");
      fill(value);
      return true;
    } catch (const std::exception& error) {
      Log::e("{0}: {1}", operation, error.what());
      return Refuse(operation, "Failed!");
    }
  }

  bool FromPath(const std::string& path, const std::function<std::string()>& fetch) const {
    return path.empty() ? Refuse(operation, "Without Valid Path.") : From(fetch);
  }

  bool FromFile(const std::string& path) const {
    // A missing file becomes empty bytes here, and so takes the quiet way out of From.
    return FromPath(path, [&] { return Files::Read(path).value_or(""); });
  }

  bool FromStream(const std::optional<ReadStream>& stream) const {
    // Unlike a path, a missing or empty stream is logged as a failure.
    return stream && !stream->bytes.empty() ? From([&] { return stream->bytes; }) : Refuse(operation, "Failed!");
  }
};

Reading Json(bool encry, const Fill& fill) {
  // The flag is captured by value because the decoder runs after this function has returned, when
  // its parameter is gone.
  const auto decode = [encry](const std::string& text) {
    return ParseJson(encry ? EncryptUtil::UnAesStr(text, AppConfig::S().m_SaveKey, AppConfig::S().m_SaveIv) : text);
  };
  return {"DeserializeJson", decode, fill};
}

Reading Binary(const RecordClass& shape, const Fill& fill) {
  // The shape is captured by reference, so it must live until the reading is done.
  return {"DeserializeBinary", [&shape](const std::string& bytes) { return ReadBinaryRecords(bytes, shape); }, fill};
}

}  // namespace

bool WriteJson(const std::string& path, const Value& object, bool encry) {
  return Write("SerializeJson", path, object, [&] {
    // The qualifier is needed: a plain WriteJson would find the function being defined here, not
    // the one that turns a value into text.
    const std::string text = Tovane::WriteJson(object);
    return encry ? EncryptUtil::AesStr(text, AppConfig::S().m_SaveKey, AppConfig::S().m_SaveIv) : text;
  });
}

bool WriteBinary(const std::string& path, const Value& object, const RecordClass& shape) {
  return Write("SerializeBinary", path, object, [&] { return WriteBinaryRecords(object, shape); });
}

bool WriteXml(const std::string& path, const Value& object, const RecordClass& shape) {
  return Write("SerializeXML", path, object, [&] { return WriteXmlRecords(object, shape); });
}

bool ReadJson(const std::string& path, bool encry, const Fill& fill) { return Json(encry, fill).FromFile(path); }

bool ReadJson(const std::optional<ReadStream>& stream, bool encry, const Fill& fill) {
  return Json(encry, fill).FromStream(stream);
}

bool ReadJsonRelative(const std::string& path, bool encry, const Fill& fill) {
  return Json(encry, fill).FromPath(path, [&] {
    std::optional<std::string> bytes = FileMgr::S().ReadSync(path);
    // Thrown inside the fetch, so From catches it: here a missing file is logged, whereas an empty
    // one still fails quietly.
    if (!bytes) throw DataError(path + " is missing");
    return *std::move(bytes);
  });
}

bool ReadBinary(const std::string& path, const RecordClass& shape, const Fill& fill) {
  return Binary(shape, fill).FromFile(path);
}

bool ReadBinary(const std::optional<ReadStream>& stream, const RecordClass& shape, const Fill& fill) {
  return Binary(shape, fill).FromStream(stream);
}

bool ReadXml(const std::string& path, const RecordClass& shape, const Fill& fill) {
  const auto decode = [&](const std::string& text) { return ReadXmlRecords(text, shape); };
  // The decoder refers to the local shape parameter, which holds because the reading runs before
  // this function returns.
  return Reading{"DeserializeXML", decode, fill}.FromFile(path);
}

}  // namespace Tovane::SerializeHelper::Untyped
