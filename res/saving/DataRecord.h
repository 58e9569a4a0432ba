// Small typed values, packed into one entry of the key/value store as "|key:value|key:value". Only Save writes them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovane {

class IDataRecord {
 public:
  virtual ~IDataRecord() = default;

  virtual void Init() = 0;
  virtual void Reset() = 0;
  virtual void Save() = 0;

  virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;

  // There is no escaping: a key may hold neither "|" nor ":", and a value no "|".
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void AddInt(std::string_view key, int offset) = 0;
};

namespace DataRecord {

// Loaded on first use.
IDataRecord& S();
void SetInstance(std::unique_ptr<IDataRecord> record);

}  // namespace DataRecord

class DataRecord_Default final : public IDataRecord {
 public:
  void Init() override;
  void Reset() override;
  void Save() override;

  bool GetBool(std::string_view key, bool defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  int GetInt(std::string_view key, int defaultValue) const override;

  void SetString(std::string_view key, std::string_view value) override;
  void SetBool(std::string_view key, bool value) override { SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override;
  void SetInt(std::string_view key, int value) override { SetString(key, std::to_string(value)); }
  void AddInt(std::string_view key, int offset) override { SetInt(key, GetInt(key, 0) + offset); }

  static std::string GetLocalFilePath();
  std::string GetSerializeData() const;

  // Skips a piece without ":"; of two with one key, the later counts.
  void SetSerizlizeData(std::string_view packed);

 private:
  struct RecordCell {
    std::string key, value;
  };

  const RecordCell* Find(std::string_view key) const;
  void Store(std::string_view key, std::string_view value);

  std::vector<RecordCell> m_DataMap;  // In the order they were first set.
  bool m_IsMapDirty = false;
};

}  // namespace Tovane
