// The --settings file: a JSON object of sections, each of which overrides shipped settings member by member.
//
// Whoever owns a section lays it over a described struct with Apply. At start-up the application Checks every section
// that it knows and then calls RefuseUnchecked, so that a mistake is reported before the game begins.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Fields.h"

namespace Tovane::Settings {

// Every error here is a DataError of one line that names the file, the section or the member.
void Load(const std::string& path);
void Parse(std::string_view json);

// Null when the file has no such section.
const Value& Section(std::string_view name);

template <class T>
void Apply(std::string_view section, T& settings) {
  Fields fields;
  fields.Add(section, settings);
  if (!Section(section).IsNull()) fields.Read({{std::string(section), Section(section)}}, {.strict = true});
}

// The section over a T's defaults.
template <class T>
T Read(std::string_view section) {
  T settings{};
  Apply(section, settings);
  return settings;
}

void MarkChecked(std::string_view section);

template <class T>
void Check(std::string_view section) {
  Read<T>(section);
  MarkChecked(section);
}

void RefuseUnchecked();

}  // namespace Tovane::Settings
