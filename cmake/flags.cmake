# Strict warnings, treated as errors, on both toolchains.
function(hw_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wsign-conversion
        -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()
