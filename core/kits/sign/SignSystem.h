// A weekly sign-in. On each new day the player may sign once; days signed in a row move through the indices 0 to 6,
// and a missed day or a finished week starts again at 0. The state lives in the key/value store, and the daily date
// check (OnDateUpdate) reads it again and sends OnSignStateChange.
#pragma once

#include <memory>
#include <string>

#include "core/events/EventSystem.h"
#include "core/singleton/TSingleton.h"

namespace Tovane {

class SignSystem : public TSingleton<SignSystem> {
 public:
  // One cycle, stored under "sign_key_<name>_1298" (the local date of the last change) and "signindex_key_<name>_1298".
  class SignState {
   public:
    SignState(std::string name, int maxIndex);

    bool isSignAble() const { return m_SignAbleIndex >= 0; }
    int lastSignIndex() const { return m_LastSignIndex; }
    int signAbleIndex() const { return m_SignAbleIndex; }
    int maxSignIndex() const { return m_MaxSignIndex; }
    const std::string& lastSignDayKey() const { return m_LastSignDayKey; }
    const std::string& lastSignDayIndexKey() const { return m_LastSignDayIndexKey; }

    // Reads the store again.
    void Check() { Load(); }
    // False when there is nothing to sign today.
    bool Sign();
    // Starts the cycle again at 0, today.
    void Reset();
    // Marks today as handled, so that nothing is signable before tomorrow.
    void Reset2NextSignDay();

   private:
    void Load();
    void Save();

    std::string m_Name;
    std::string m_LastSignDayKey;
    std::string m_LastSignDayIndexKey;
    int m_LastSignIndex = -1;
    int m_MaxSignIndex;
    int m_SignAbleIndex = -1;
  };

  static constexpr int kWeekMaxIndex = 6;

  void InitSignSystem();
  void OnPassDayEvent(int key, const Args& args);

  SignState& weekSignState();

 private:
  std::unique_ptr<SignState> m_WeekSignState;
};

}  // namespace Tovane
