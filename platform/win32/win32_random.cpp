// The generator is portable and lives in platform/lcg_random.cpp; nothing here is Win32-specific.
#include "platform/win32/win32_random.h"
