#include "platform/single_instance.h"

#include <algorithm>

namespace hw {

std::string SingleInstanceName(const std::string& application, const std::string& user) {
    // A backslash would name a folder of the object namespace, where the name could not be made.
    std::string own = application + "." + user;
    std::replace(own.begin(), own.end(), '\\', '_');
    return "Local\\" + own;
}

bool RunsProgram(ISingleInstance& instance) {
    if (instance.Acquire()) {
        return true;
    }
    instance.ShowRunningCopy();
    return false;
}

}  // namespace hw
