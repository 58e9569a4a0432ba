/*
 * Gives each test its own engine run. The constructor diverts the log into members and starts the
 * engine, TearDown shuts the scene down and checks the collected exceptions, and the destructor
 * lets go of the log. The log callback and the methods that read or empty the log take the same
 * lock. The scratch folder serves as persistent storage and also holds the resources that tests
 * mount.
 */
#include "tests/support/EngineTest.h"

#include <fstream>

#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "platform/scene/Template.h"
#include "platform/storage/Folders.h"

namespace Tovane {

namespace fs = std::filesystem;

void PrintTo(const Value& value, std::ostream* out) { *out << value.ToString(); }
void PrintTo(const Vec2& vector, std::ostream* out) { *out << "(" << vector.x << ", " << vector.y << ")"; }
void PrintTo(const Vec3& vector, std::ostream* out) { PrintTo(Value(vector), out); }
void PrintTo(const Vec3Int& cell, std::ostream* out) { PrintTo(cell.ToVec3(), out); }

namespace {

template <class T>
std::string Bytes(const std::vector<T>& numbers) {
  return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T)};
}

}  // namespace

std::string Wav(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples) {
  // The length counts the body alone, without the tag and itself. Four mono samples give a data
  // length of 8 and a RIFF length of 4 + 24 + 16 = 44.
  const auto chunk = [](const char* tag, const std::string& body) {
    return tag + Bytes<uint32_t>({static_cast<uint32_t>(body.size())}) + body;
  };
  // At 44100 Hz in stereo a frame takes 4 bytes, which makes the byte rate below 176400.
  const uint16_t frameBytes = 2 * channels;
  const std::string format =
      Bytes<uint16_t>({1, channels}) + Bytes<uint32_t>({rate, rate * frameBytes}) + Bytes<uint16_t>({frameBytes, 16});
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", Bytes(samples)));
}

EngineTest::EngineTest() {
  PlatformLog::Redirect([this](PlatformLog::Severity severity, std::string_view line) {
    const std::lock_guard lock(m_LogLock);
    m_Log.emplace_back(severity, line);
    if (severity == PlatformLog::Severity::Exception) m_Exceptions.emplace_back(line);
  });
  StartEngine();
}

// The run ends here, while the members of the fixtures that derive from this one still exist.
void EngineTest::TearDown() {
  Scene::Shutdown();
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
  if (!HasFailure()) return;
  for (const std::string& line : LoggedErrors()) std::cerr << "logged: " << line << "\n";
}

EngineTest::~EngineTest() {
  Scene::Shutdown();
  // The callback captures this object, so it must go before the members do, yet after the
  // shutdown, whose lines it still receives.
  PlatformLog::Redirect(nullptr);
}

void EngineTest::StartEngine() {
  Folders::SetPersistent(Scratch());
  RegisterPlatformClasses();
}

void EngineTest::RestartEngine() {
  Scene::Shutdown();
  StartEngine();
}

void EngineTest::Step(int frames) { Headless::Step(frames); }
void EngineTest::Wait(double seconds) { Headless::Wait(seconds); }

bool EngineTest::StepUntil(const std::function<bool()>& done, double patience) {
  const double deadline = Clock::RealTime() + patience;
  // The condition is tested before the deadline, so one that already holds costs no step, and one
  // that the last step fulfils still counts. The deadline is in real time, whatever the stepped
  // clock shows.
  while (!done()) {
    if (Clock::RealTime() >= deadline) return false;
    Step();
  }
  return true;
}

std::string EngineTest::WriteScratchFile(const std::string& name, std::string_view bytes) {
  const fs::path path = Scratch() / name;
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the bytes are written
  // out before the caller gets the path.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void EngineTest::AddResource(const std::string& file, std::string_view bytes) {
  WriteScratchFile("test-resources/" + file, bytes);
  Resources().Mount(Archive::OpenFolder(Scratch() / "test-resources"));
}

Node& EngineTest::Build(std::string_view templateText, Node* parent) {
  return Template(templateText).Instantiate(parent);
}

std::vector<std::string> EngineTest::LogLines(PlatformLog::Severity atLeast) const {
  const std::lock_guard lock(m_LogLock);
  std::vector<std::string> lines;
  for (const auto& [severity, line] : m_Log) {
    if (severity >= atLeast) lines.push_back(line);
  }
  return lines;
}

bool EngineTest::Logged(std::string_view fragment) const {
  return std::ranges::any_of(LogLines(), [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void EngineTest::ClearLog() {
  const std::lock_guard lock(m_LogLock);
  // The exceptions stay in their own list, so clearing the log does not excuse them in TearDown.
  m_Log.clear();
}

std::vector<std::string> EngineTest::TakeExceptions() {
  const std::lock_guard lock(m_LogLock);
  return std::exchange(m_Exceptions, {});
}

}  // namespace Tovane
