#pragma once

namespace hw {

// The one process-wide random generator: numbers in [0, 1).
class IRandom {
  public:
    virtual ~IRandom() = default;
    virtual double Next() = 0;
    virtual void Seed(double seed) = 0;
};

}  // namespace hw
