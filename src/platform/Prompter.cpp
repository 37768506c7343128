#include "platform/Prompter.h"

#include "platform/QtPrompter.h"

namespace {
std::unique_ptr<Prompter>& current()
{
    static std::unique_ptr<Prompter> instance;
    return instance;
}
}

Prompter& prompter()
{
    auto& p = current();
    if (!p)
        p = std::make_unique<QtPrompter>();
    return *p;
}

std::unique_ptr<Prompter> installPrompter(std::unique_ptr<Prompter> p)
{
    auto previous = std::move(current());
    current() = std::move(p);
    return previous;
}
