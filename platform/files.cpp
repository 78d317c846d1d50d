#include "platform/files.h"

namespace hw {

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    std::string path(folder);
    const char last = path.back();
    if (last != '/' && last != '\\') {
        // A folder given in Windows form keeps Windows separators.
        path += folder.find('\\') != std::string_view::npos ? '\\' : '/';
    }
    path += name;
    return path;
}

}  // namespace hw
