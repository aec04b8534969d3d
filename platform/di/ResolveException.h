#pragma once
#include <stdexcept>
#include <string>

namespace Platform::DI {

// A binding is missing, ambiguous or cannot build its object.
class ResolveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object's construction needs, directly or not, the object itself.
class CircularDependencyException : public ResolveException {
public:
    using ResolveException::ResolveException;
};

}  // namespace Platform::DI
