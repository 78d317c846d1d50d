#pragma once
#include <cstdint>

namespace hw {

// A native window handle carried as an integer, so portable code can hold and compare it.
using WindowHandle = std::intptr_t;
// A native icon handle; 0 is no icon.
using IconHandle = std::intptr_t;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool Contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

}  // namespace hw
