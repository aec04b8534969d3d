#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"

// Small types shared by the container tests.
namespace DiTest {

// Records what happened, in order; bound FromInstance so the types under test can write to it.
struct Log {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct IPinger {
    virtual ~IPinger() = default;
    virtual int Ping() const = 0;
};

// Two interfaces at different offsets, so a wrong pointer adjustment shows.
class Service : public IGreeter, public IPinger {
public:
    explicit Service(Platform::DI::DiContainer& c) : log_(c.Resolve<Log>()) { log_->Add("Service"); }
    std::string Greet() const override { return "hello"; }
    int Ping() const override { return 42; }

private:
    std::shared_ptr<Log> log_;
};

class OtherGreeter : public IGreeter {
public:
    explicit OtherGreeter(std::string word = "other") : word_(std::move(word)) {}
    std::string Greet() const override { return word_; }

private:
    std::string word_;
};

}  // namespace DiTest
