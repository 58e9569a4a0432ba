// The base of every test that needs the engine: a fresh run on the stepped clock, the log, and a scratch folder that is
// also the persistent one.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/PlatformLog.h"
#include "platform/scene/Scene.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/Clock.h"

namespace Tovane {

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);
void PrintTo(const Vec3Int& cell, std::ostream* out);

// The bytes of a .wav file of 16-bit samples, interleaved when there are several channels.
std::string Wav(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples);

// A test fails on any exception that the engine caught and logged, unless it asked for it with TakeExceptions().
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void TearDown() override;

  // Ends the run and starts another. The scratch folder and the log stay.
  void RestartEngine();

  void Step(int frames = 1);
  void Wait(double seconds);

  // Steps until `done` holds; false when it still does not after `patience` seconds.
  bool StepUntil(const std::function<bool()>& done, double patience = 30);

  const std::filesystem::path& Scratch() const { return m_Scratch.Path(); }

  // Writes a file below the scratch folder and gives its full path.
  std::string WriteScratchFile(const std::string& name, std::string_view bytes);

  // Adds a built-in resource: AddResource("UI/Button.tpl", "Button ...").
  void AddResource(const std::string& file, std::string_view bytes);

  // Builds a template from its text and copies it into the scene.
  Node& Build(std::string_view templateText, Node* parent = nullptr);

  std::vector<std::string> LogLines(PlatformLog::Severity atLeast = PlatformLog::Severity::Info) const;
  std::vector<std::string> LoggedErrors() const { return LogLines(PlatformLog::Severity::Error); }
  bool Logged(std::string_view fragment) const;
  void ClearLog();
  std::vector<std::string> TakeExceptions();

 private:
  void StartEngine();

  TemporaryFolder m_Scratch{"brindlecote-test-"};
  mutable std::mutex m_LogLock;
  std::vector<std::pair<PlatformLog::Severity, std::string>> m_Log;
  std::vector<std::string> m_Exceptions;
};

}  // namespace Tovane
