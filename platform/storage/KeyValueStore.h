// Small preferences that outlast the run, kept in the persistent folder. Main thread only.
//
// Every change is written at once. When the disk refuses, the store says so in the log, carries on from memory and
// tries again at the next change, at Save and at the end of the run.
#pragma once

#include <string>
#include <string_view>

namespace Tovane::KeyValueStore {

// The fallback also answers for an entry of another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

void Save();

}  // namespace Tovane::KeyValueStore
