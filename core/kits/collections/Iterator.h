// The walking protocol that the framework's own containers share.
#pragma once

#include <functional>
#include <memory>

namespace Tovane {

template <class T>
class Iterator {
 public:
  virtual ~Iterator() = default;
  virtual bool HasNext() = 0;
  // The element type's default value once nothing is left.
  virtual T Next() = 0;
};

template <class T>
class Iteratable {
 public:
  virtual ~Iteratable() = default;
  // Named as the protocol is, so a container names the type as Tovane::Iterator.
  virtual std::unique_ptr<Tovane::Iterator<T>> Iterator() const = 0;
};

template <class T>
class IListVisitor {
 public:
  virtual ~IListVisitor() = default;
  virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T&)>;

template <class T>
class ISCList {
 public:
  virtual ~ISCList() = default;
  virtual void Accept(IListVisitor<T>& visitor) const = 0;
  virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

}  // namespace Tovane
