#pragma once
#include <cstdint>
#include <string>

namespace hw {

// Current date and time, and its text in the user's general date format.
class IClock {
  public:
    virtual ~IClock() = default;
    // "date time" as the user's settings format them (short date, then long time).
    virtual std::string NowGeneralDate() const = 0;
    // Seconds since midnight, used to seed the random generator.
    virtual double SecondsSinceMidnight() const = 0;
};

}  // namespace hw
