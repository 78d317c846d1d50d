#pragma once
#include <string>

namespace hw {

// The platform's standard OK-only message box.
class IStandardMessageBox {
  public:
    virtual ~IStandardMessageBox() = default;
    virtual void Show(const std::string& text, const std::string& caption) = 0;
};

}  // namespace hw
