#pragma once
#include <cstddef>
#include <vector>

#include "platform/reactive/Disposables.h"

namespace Orvik::AzureWebPubSub {

// A collection of disposables that ends them all with itself: Dispose disposes every item held, and
// an item added afterwards is disposed at once. Remove takes an item out and disposes it.
class AbstractDisposableCollection : public Platform::Reactive::IDisposable {
public:
    using Item = Platform::Reactive::DisposablePtr;

    AbstractDisposableCollection() = default;
    ~AbstractDisposableCollection() override;
    AbstractDisposableCollection(const AbstractDisposableCollection&) = delete;
    AbstractDisposableCollection& operator=(const AbstractDisposableCollection&) = delete;

    virtual std::size_t Count() const { return items_.size(); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(Item item);
    // Disposes and forgets the items held; the collection stays usable.
    virtual void Clear();
    virtual bool Contains(const Item& item) const;
    virtual void CopyTo(std::vector<Item>& array, std::size_t arrayIndex) const;
    virtual bool Remove(const Item& item);
    std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

    void Dispose() override { Dispose(true); }
    bool IsDisposed() const override { return disposed_; }

protected:
    virtual void Dispose(bool disposing);

private:
    std::vector<Item> items_;
    bool disposed_ = false;
};

}  // namespace Orvik::AzureWebPubSub
