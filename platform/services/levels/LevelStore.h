// The level service's data: the shared levels with their counters, and the stored objects. One thread at a time.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/Database.h"

namespace Tovane {

class LevelStore {
 public:
  static constexpr int kPageSize = 10;

  enum class Order { Newest, MostPlayed, Hardest };

  // A damaged file is set aside, and a new one starts with the levels and objects that can still be read from it; the
  // log says so in one line.
  explicit LevelStore(const std::string& path);

  // True until the first level is created; deleting them all does not bring it back.
  bool IsNew();

  // All of `changes`, or none of it when it throws.
  void Atomically(const std::function<void()>& changes);

  // A level is given as the reply's record. Pages count from 1.
  ValueList List(Order order, int page);
  ValueList ListOwn(const std::string& uid, int page);
  std::optional<ValueMap> Find(int id);

  // Gives the new level's id. None is ever used twice, because players cache level files by it. Nobody owns a level
  // without a uid.
  int Create(const std::optional<std::string>& uid, const std::string& author, const std::string& url);

  // False when there is no such level, or when it is another's.
  bool Delete(int id, const std::string& uid);
  bool CountPlay(int id, bool won);

  // False when the name is taken: an object is never replaced.
  bool PutObject(const std::string& name, const std::string& content);
  std::optional<std::string> GetObject(const std::string& name);

 private:
  ValueList Page(const std::string& selection, Args parameters, int page);

  Database m_Database;
};

}  // namespace Tovane
