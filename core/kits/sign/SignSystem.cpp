/*
 * Works out which sign-in index is open from two stored values, the day of the last change and its
 * index. Load compares that day with the local date and sets the signable index, where -1 means
 * nothing to sign; Sign and Reset write both values back through Save. The date event reloads the
 * weekly state before it tells listeners, so they read the new one.
 */
#include "core/kits/sign/SignSystem.h"

#include <optional>

#include "core/helpers/Dates.h"
#include "platform/base/Format.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

// One fixed form, so that the stored day reads the same whatever the language.
std::string Today() {
  const DateTime today = Clock::LocalNow();
  return Format("{0:D4}-{1:D2}-{2:D2}", today.Year(), today.Month(), today.Day());
}

std::optional<DateTime> ReadDay(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return GameExtensions::Parse2DateTime(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// The keys read m_Name, which is declared before them and so already initialized; the parameter
// has been moved from by then.
SignSystem::SignState::SignState(std::string name, int maxIndex)
    : m_Name(std::move(name)),
      m_LastSignDayKey(Format("sign_key_{0}_1298", m_Name)),
      m_LastSignDayIndexKey(Format("signindex_key_{0}_1298", m_Name)),
      m_MaxSignIndex(maxIndex) {
  Load();
}

bool SignSystem::SignState::Sign() {
  if (!isSignAble()) return false;
  // Save stores m_SignAbleIndex, so it must run before the exchange sets that to -1. Signing at 2
  // stores 2 and leaves 2 as the last index.
  Save();
  m_LastSignIndex = std::exchange(m_SignAbleIndex, -1);
  return true;
}

void SignSystem::SignState::Reset() {
  m_SignAbleIndex = 0;
  m_LastSignIndex = -1;
  Save();
}

void SignSystem::SignState::Reset2NextSignDay() {
  // With today stored, Load counts 0 days and closes signing. The stored index is untouched, so
  // tomorrow goes on from it.
  KeyValueStore::SetString(m_LastSignDayKey, Today());
  Load();
}

// A clock set back leaves the store alone; a missed day, an unreadable one or a finished cycle starts it again.
void SignSystem::SignState::Load() {
  m_LastSignIndex = KeyValueStore::GetInt(m_LastSignDayIndexKey, -1);
  if (const std::optional<DateTime> day = ReadDay(KeyValueStore::GetString(m_LastSignDayKey, ""))) {
    // Compares dates without their times, so 23:50 to 00:10 is one day.
    const int days = Clock::LocalNow().Date().WholeDaysSince(day->Date());
    if (days <= 0) {
      m_SignAbleIndex = -1;
      return;
    }
    // With a maximum of 6, a stored 5 opens 6, while a stored 6 would open 7 and falls through to
    // Reset.
    if (days == 1 && m_LastSignIndex + 1 <= m_MaxSignIndex) {
      m_SignAbleIndex = m_LastSignIndex + 1;
      return;
    }
  }
  Reset();
}

void SignSystem::SignState::Save() {
  KeyValueStore::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
  KeyValueStore::SetString(m_LastSignDayKey, Today());
}

void SignSystem::InitSignSystem() {
  EventSystem::S().Register(EngineEventID::OnDateUpdate, {this, &SignSystem::OnPassDayEvent});
}

void SignSystem::OnPassDayEvent(int, const Args&) {
  weekSignState().Check();
  EventSystem::S().Send(EngineEventID::OnSignStateChange);
}

SignSystem::SignState& SignSystem::weekSignState() {
  if (!m_WeekSignState) m_WeekSignState = std::make_unique<SignState>("week", kWeekMaxIndex);
  return *m_WeekSignState;
}

}  // namespace Tovane
