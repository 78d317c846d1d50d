#pragma once
#include <cstdint>
#include <string>

namespace hw {

// Current date and time, its text in the user's general date format, and a steady count of
// milliseconds for waits.
class IClock {
  public:
    virtual ~IClock() = default;
    // "date time" as the user's settings format them (short date, then long time).
    virtual std::string NowGeneralDate() const = 0;
    // Seconds since midnight, used to seed the random generator.
    virtual double SecondsSinceMidnight() const = 0;
    // Milliseconds since some fixed moment; never goes back, whatever the user does to the time.
    virtual std::int64_t SteadyMs() const = 0;
};

}  // namespace hw
