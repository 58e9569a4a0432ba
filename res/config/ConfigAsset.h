// A configuration asset is a JSON file among the built-in resources, with a section of the settings file laid over it.
#pragma once

#include "core/log/Log.h"
#include "platform/assets/Asset.h"
#include "platform/base/Global.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"

namespace Tovane {

// The asset of a resource such as "Resources/Config/AppConfig", through a loader of that name; null when it is missing.
AssetPtr<> LoadConfigAsset(const std::string& loaderName, const std::string& path);

// Nothing for an asset that is missing or is no T.
template <class T>
std::optional<T> ParseConfigAsset(const AssetPtr<>& asset) {
  const AssetPtr<TextAsset> text = AssetCast<TextAsset>(asset);
  if (!text) return std::nullopt;
  try {
    T config;
    ReadValue(config, ParseJson(text->Text()), {.strict = true});
    return config;
  } catch (const DataError& error) {
    Log::e("{0}: {1}", text->Path(), error.what());
    return std::nullopt;
  }
}

// The one T of the run: what T::LoadInstance finds, or else the defaults, under the settings file's T::kSection.
template <class T>
class ConfigAsset {
 public:
  static T& S() {
    std::optional<T>& instance = Global<Kept>().instance;
    if (!instance) {
      instance = T::LoadInstance().value_or(T());
      if (Global<Kept>().amend) Global<Kept>().amend(*instance);
      Settings::Apply(T::kSection, *instance);
    }
    return *instance;
  }

  // Lets a program differ from the shipped file. Call it before S(); the settings file still has the last word.
  static void Amend(void (*amend)(T&)) { Global<Kept>().amend = amend; }

  // The next S() loads it again.
  static void Reset() { Global<Kept>().instance.reset(); }

 private:
  struct Kept {
    std::optional<T> instance;
    void (*amend)(T&) = nullptr;
  };
};

}  // namespace Tovane
