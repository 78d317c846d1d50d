# Native Linux build: the simulated platform, unit tests, benchmarks and fuzz targets.
file(GLOB HW_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sim/*.cpp)
add_library(hw_sim STATIC ${HW_SIM_SOURCES})
target_include_directories(hw_sim PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(hw_sim PUBLIC hw_core)
hw_strict_warnings(hw_sim)

find_package(OpenSSL REQUIRED)
target_link_libraries(hw_sim PUBLIC OpenSSL::Crypto)

if(HW_SANITIZE)
    foreach(t hw_core hw_sim)
        target_compile_options(${t} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
            -fno-sanitize-recover=all)
        target_link_options(${t} PUBLIC -fsanitize=address,undefined)
    endforeach()
endif()

enable_testing()
find_package(GTest REQUIRED)
file(GLOB HW_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(hw_unit_tests ${HW_UNIT_TESTS})
target_link_libraries(hw_unit_tests PRIVATE hw_sim GTest::gtest GTest::gtest_main)
hw_strict_warnings(hw_unit_tests)
include(GoogleTest)
gtest_discover_tests(hw_unit_tests DISCOVERY_TIMEOUT 60)

# Benchmarks are built without sanitizers so their figures mean something.
find_package(benchmark QUIET)
if(benchmark_FOUND)
    file(GLOB HW_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    if(HW_BENCH_SOURCES)
        add_executable(hw_bench ${HW_BENCH_SOURCES} ${HW_CORE_SOURCES} ${HW_SIM_SOURCES})
        target_include_directories(hw_bench PRIVATE ${CMAKE_SOURCE_DIR})
        target_compile_options(hw_bench PRIVATE -O2)
        target_link_libraries(hw_bench PRIVATE benchmark::benchmark benchmark::benchmark_main
            OpenSSL::Crypto)
    endif()
endif()

# libFuzzer targets: one executable per file in fuzz/, built only with clang.
if(HW_FUZZ)
    file(GLOB HW_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
    foreach(src ${HW_FUZZ_SOURCES})
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src} ${HW_CORE_SOURCES} ${HW_SIM_SOURCES})
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g -O1)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(${name} PRIVATE OpenSSL::Crypto)
    endforeach()
endif()
