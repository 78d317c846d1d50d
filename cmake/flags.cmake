# Strict warnings, treated as errors, on both toolchains.
function(hw_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wsign-conversion
        -Wshadow -Wnon-virtual-dtor -Werror)
    # GCC 12 reports false overlaps in inlined std::string concatenation at -O2 and above
    # (GCC bug 105329); the check is off rather than every + rewritten.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
