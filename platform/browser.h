#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/types.h"

namespace hw {

// Who a browser is, told without calling it (its window handle takes a call, which a hung
// browser never answers).
using BrowserId = std::uintptr_t;

// One open Internet Explorer window as its automation object shows it. Each call goes to the
// browser's own thread and fails (nullopt, false) when it does not answer within a bounded time.
class IBrowser {
  public:
    virtual ~IBrowser() = default;
    // The same browser has the same id in every listing while it stays in the collection, and no
    // two browsers listed together share one.
    virtual BrowserId Id() const = 0;
    virtual std::optional<WindowHandle> Window() = 0;
    virtual std::optional<std::string> LocationUrl() = 0;
    virtual std::optional<std::string> LocationName() = 0;
    // The document body's outer HTML; nullopt when there is no readable page, or no answer.
    virtual std::optional<std::string> BodyHtml() = 0;
    virtual bool Quit() = 0;
    // True when the browser did not answer the last call (cancelled at the time limit, or
    // refused), as against answering that it has no such thing.
    virtual bool Unanswered() const = 0;
};

// Internet Explorer automation: the collection of open browser windows (empty where unavailable).
class IBrowserAutomation {
  public:
    virtual ~IBrowserAutomation() = default;
    virtual std::vector<std::unique_ptr<IBrowser>> OpenBrowsers() = 0;
};

}  // namespace hw
