#pragma once

namespace Platform::DI {

// Objects the container built are disposed when its scope ends. A type may instead just have a
// public Dispose() method; this interface lets the container find it behind an interface binding.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::DI
