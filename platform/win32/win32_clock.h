#pragma once
#include "platform/clock.h"

namespace hw {

// The local time, formatted by the user's locale settings.
class Win32Clock final : public IClock {
  public:
    std::string NowGeneralDate() const override;
    double SecondsSinceMidnight() const override;
    std::int64_t SteadyMs() const override;
};

}  // namespace hw
