// The containers are built here for int and for shared elements, so that every member compiles whether used or not.
#include <memory>

#include "core/kits/collections/SCBinarySearchTree.h"
#include "core/kits/collections/SCLinkedList.h"
#include "core/kits/collections/SCStack.h"

namespace Tovane {

template class SCLinkedList<int>;
template class SCStack<int>;
template class SCLinkedList<std::shared_ptr<IBinarySearchTreeElement>>;
template class SCStack<std::shared_ptr<IBinarySearchTreeElement>>;
template class SCBinarySearchTree<std::shared_ptr<IBinarySearchTreeElement>>;

}  // namespace Tovane
