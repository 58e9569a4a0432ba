// The "changed" mark that a saved record and its parts share, and the base of record classes.
#pragma once

namespace Tovane {

class DataDirtyRecorder {
 public:
  bool GetIsDirty() const { return m_IsDirty; }
  void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

 private:
  bool m_IsDirty = false;
};

// Without a recorder an object never counts as changed.
class DataDirtyHandler {
 public:
  void SetDataDirty() { Mark(true); }
  void ResetDataDirty() { Mark(false); }
  bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
  void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }

 protected:
  DataDirtyRecorder* m_Recorder = nullptr;

 private:
  void Mark(bool dirty) {
    if (m_Recorder) m_Recorder->SetIsDirty(dirty);
  }
};

// A record's saved state is what its Describe lists.
class IDataClass : public DataDirtyHandler {
 public:
  virtual ~IDataClass() = default;

  // Fills a record that has no file yet.
  virtual void InitWithEmptyData() {}

  // Once, after the record was read or made. If it throws, the player starts with a fresh record.
  virtual void OnDataLoadFinish() {}
};

}  // namespace Tovane
