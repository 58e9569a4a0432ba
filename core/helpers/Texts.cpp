#include "core/helpers/Texts.h"

#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "platform/base/CallStack.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace Tovane {
namespace CustomExtensions {

std::string TrimHeadChar(std::string_view text, char head) {
  return std::string(text.substr(std::min(text.find_first_not_of(head), text.size())));
}

std::string GetScienceValueString(double value, int steps) {
  const auto cut = [steps](double number) { return std::trunc(number * steps) / steps; };
  return value < 1000 ? Format("{0}", cut(value)) : Format("{0}k", cut(value / 1000));
}

}  // namespace CustomExtensions

double GameExtensions::Parse2Double(std::string_view text) {
  const std::string plain = Replace(Replace(text, ",", ""), "¤", "");
  std::string_view digits = Trim(plain);
  const auto isSign = [](char c) { return c == '-' || c == '+'; };

  bool negative = false;
  if (digits.starts_with('(') && digits.ends_with(')')) {
    negative = true;
    digits = digits.substr(1, digits.size() - 2);
  } else if (!digits.empty() && isSign(digits.front())) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  } else if (!digits.empty() && isSign(digits.back())) {
    negative = digits.back() == '-';
    digits.remove_suffix(1);
  }
  const std::optional<double> number = ParseNumber<double>(Trim(digits));
  if (!number || std::signbit(*number)) throw DataError(Format("\"{0}\" is not a number", text));
  return negative ? -*number : *number;
}

namespace Helper {
namespace {

std::string WithForwardSlashes(std::string_view path) { return Replace(path, "\\", "/"); }

std::string BeforeLast(std::string_view text, char mark) {
  const size_t at = text.rfind(mark);
  return std::string(text.substr(0, at == text.npos ? 0 : at));
}

}  // namespace

std::string ListInt2String(const std::vector<int>& list, std::string_view separator) {
  std::string text;
  for (const int number : list) text += Format("{0}{1}", text.empty() ? "" : separator, number);
  return text;
}

std::string SafeFormat(std::string_view format, const Args& args) {
  std::string text = FormatList(format, args);
  if (text == format && format.find_first_of("{}") != format.npos) Log::e("Cannot fill the format: {0}", format);
  return text;
}

std::string SafeFormat(std::string_view format, std::string_view parameters) {
  return SafeFormat(format, String2ObjectArray(parameters, ";"));
}

std::string FormatAmount(int64_t count) {
  return count >= 10000 ? Format("{0}K", count / 1000) : std::to_string(count);
}

int GetCharacterCount(std::string_view text) {
  int count = 0;
  for (const char32_t character : DecodeUtf8(text)) count += character > 127 ? 2 : 1;
  return count;
}

std::map<std::string, std::string> GetUrlParmDict(std::string_view query) {
  std::map<std::string, std::string> parameters;
  for (const std::string_view piece : Split(query, '&')) {
    const std::vector<std::string_view> pair = Split(piece, '=');
    if (pair.size() == 2 && !parameters.emplace(pair[0], pair[1]).second) {
      throw DataError(Format("the parameter \"{0}\" is repeated", pair[0]));
    }
  }
  return parameters;
}

std::string GetFuncName(std::string_view call) { return Replace(call.substr(0, call.find_first_of("()")), " ", ""); }

std::vector<std::string> GetFuncParams(std::string_view call) {
  const size_t open = call.find('(');
  if (open == call.npos) return {};
  call.remove_prefix(open + 1);
  std::vector<std::string> parameters = String2ListString(call.substr(0, call.find(')')), ",");
  for (std::string& parameter : parameters) parameter = std::string(Trim(parameter));
  return parameters;
}

std::string GetClassName(std::string_view name) {
  const size_t mark = name.find("_#");
  if (mark == name.npos) return "";
  return std::string(name.substr(0, mark)).append(name.substr(std::min(name.find('.'), name.size())));
}

int QueryIntArgs(const Args& args, int index) {
  const Value& arg = ArgAt(args, index);
  return arg.GetKind() == Value::Kind::Int ? arg.As<int>() : String2Int(arg.Or<std::string>(""));
}

bool QueryBoolArgs(const Args& args, int index) { return ArgAt(args, index).Or(false); }

float QueryFloatArgs(const Args& args, int index) {
  const Value& arg = ArgAt(args, index);
  return arg.GetKind() == Value::Kind::Float ? arg.As<float>() : 0;
}

std::string GetFileNameFromPath(std::string_view path) {
  return BeforeLast(path.substr(path.find_last_of("/\\") + 1), '.');
}

std::string GetDirFromPath(std::string_view path) { return BeforeLast(WithForwardSlashes(path), '/'); }

std::string BackDir(std::string_view path, int levels) {
  return levels > 0 ? BackDir(BeforeLast(path, '/'), levels - 1) : std::string(path);
}

std::optional<std::string> LoadDataFromFile(const std::string& path) {
  try {
    if (std::optional<std::string> bytes = Files::Read(path)) return bytes;
    Log::e("No such file: {0}", path);
  } catch (const FileError& error) {
    Log::e("{0}", error.what());
  }
  return std::nullopt;
}

std::string GetStackTraceModelName() {
  std::string line;
  for (const std::string& name : CallStack()) {
    if (name.ends_with("ResponseWrite") || name.ends_with("ResponseWriteError")) continue;
    line += (line.empty() ? "" : "()->") + name;
  }
  return line;
}

}  // namespace Helper
}  // namespace Tovane
