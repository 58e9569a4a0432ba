// Helpers that read and write texts. Nothing here depends on the locale.
#pragma once

#include <map>
#include <memory>

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/data/Classes.h"

namespace Tovane {
namespace CustomExtensions {

// The member of exactly that name. Throws DataError.
template <NamedEnum E>
E GetStringEnum(std::string_view name) {
  if (const std::optional<E> member = ParseEnum<E>(name)) return *member;
  throw DataError(Format("\"{0}\" is no member of the enumeration", name));
}

// A new object of the registered class of that name; null for an empty name and, with a logged error, for a bad one.
template <class T>
std::unique_ptr<T> CreateHandler(std::string_view className) {
  std::unique_ptr<T> handler;
  if (className.empty()) return handler;
  if (Guarded([&] { handler = Classes::Create<T>(className); }) && !handler) {
    PlatformLog::Error(Format("Not Find Handler Class:{0}", className));
  }
  return handler;
}

std::string TrimHeadChar(std::string_view text, char head);

// Cut down to a multiple of 1 / steps, in thousands from 1000 on: 1234 in tenths is "1.2k".
std::string GetScienceValueString(double value, int steps);

}  // namespace CustomExtensions

namespace GameExtensions {

using CustomExtensions::CreateHandler, CustomExtensions::GetStringEnum;

// A number in any style: " 1,234.5 ", "(12)", "3-", "1e3". Throws DataError.
double Parse2Double(std::string_view text);
inline float Parse2Float(std::string_view text) { return static_cast<float>(Parse2Double(text)); }

// The shortest text that reads back as the same number.
std::string ToStringEx(std::floating_point auto number) { return Value(number).ToString(); }

}  // namespace GameExtensions

namespace Helper {

inline std::string StringClone(std::string_view text) { return std::string(text); }
inline bool StringStartWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
std::string ListInt2String(const std::vector<int>& list, std::string_view separator);

// A format that cannot be filled is logged and comes back as it stands. The second takes its arguments from "a;b;c".
std::string SafeFormat(std::string_view format, const Args& args);
std::string SafeFormat(std::string_view format, std::string_view parameters);

// In whole thousands from 10000 on: "12K".
std::string FormatAmount(int64_t count);

// Counts a character beyond ASCII as two.
int GetCharacterCount(std::string_view text);

// "a=1&b=2". Skips a piece that is no pair, and throws DataError on a repeated key.
std::map<std::string, std::string> GetUrlParmDict(std::string_view query);

// The parts of "Name(a, b)".
std::string GetFuncName(std::string_view call);
std::vector<std::string> GetFuncParams(std::string_view call);

// "Apple_#2.png" gives "Apple.png", and a name without "_#" nothing.
std::string GetClassName(std::string_view name);

// Zero or false for an argument that is missing or of another kind; only the first also reads a text.
int QueryIntArgs(const Args& args, int index);
bool QueryBoolArgs(const Args& args, int index);
float QueryFloatArgs(const Args& args, int index);

// Either kind of slash separates folders. The file's name comes without its extension, and is empty if it has none.
std::string GetFileNameFromPath(std::string_view path);
std::string GetDirFromPath(std::string_view path);
std::string BackDir(std::string_view path, int levels);

// Nothing, and a logged error, when the file cannot be read.
std::optional<std::string> LoadDataFromFile(const std::string& path);

// The call stack on one line.
std::string GetStackTraceModelName();

}  // namespace Helper
}  // namespace Tovane
