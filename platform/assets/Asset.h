// What is loaded by name and shared by its users: templates, sprites, tiles, sounds, texts. An asset never changes.
#pragma once

#include <memory>
#include <string>

namespace Tovane {

class Asset {
 public:
  virtual ~Asset() = default;

  // The name it was loaded under, in its file's own case: "Sprites/UI/Coin". Empty for one made at run time.
  const std::string& Path() const { return m_Path; }

  // The last part of that: "Coin".
  std::string Name() const { return m_Path.substr(m_Path.rfind('/') + 1); }

 private:
  friend class AssetStore;
  std::string m_Path;
};

template <class T = Asset>
using AssetPtr = std::shared_ptr<const T>;

// Null when the asset is of another kind.
template <class T>
AssetPtr<T> AssetCast(const AssetPtr<>& asset) {
  return std::dynamic_pointer_cast<const T>(asset);
}

// A .txt or .json file.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : m_Text(std::move(text)) {}
  const std::string& Text() const { return m_Text; }

 private:
  std::string m_Text;
};

}  // namespace Tovane
