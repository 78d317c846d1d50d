# Cross build: the real Win32 program, its resources, the program folder and the e2e helpers.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB HW_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
add_library(hw_win32 STATIC ${HW_WIN32_SOURCES})
target_include_directories(hw_win32 PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(hw_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601
    WINVER=0x0601)
target_link_libraries(hw_win32 PUBLIC hw_core comctl32 gdi32 user32 shell32 ole32 oleaut32 uuid
    winmm advapi32 wininet bcrypt version msimg32)
hw_strict_warnings(hw_win32)

set(HW_STATIC_LINK -static -static-libgcc -static-libstdc++)

# Artwork and sounds are generated from our own scripts into the build tree.
set(HW_ART_DIR ${CMAKE_BINARY_DIR}/art)
file(GLOB HW_ART_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.py)
add_custom_command(
    OUTPUT ${HW_ART_DIR}/stamp
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/resources/make_art.py ${HW_ART_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${HW_ART_DIR}/stamp
    DEPENDS ${HW_ART_SCRIPTS}
    COMMENT "Drawing artwork")
add_custom_target(hw_art DEPENDS ${HW_ART_DIR}/stamp)

# The help file, compiled from our own pages (chmcmd, from fp-utils).
find_program(HW_CHMCMD chmcmd REQUIRED)
set(HW_HELP_DIR ${CMAKE_BINARY_DIR}/help)
file(GLOB HW_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*)
add_custom_command(
    OUTPUT ${HW_HELP_DIR}/Hushwing.chm
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources/help ${HW_HELP_DIR}
    COMMAND ${CMAKE_COMMAND} -E chdir ${HW_HELP_DIR} ${HW_CHMCMD} Hushwing.hhp
    DEPENDS ${HW_HELP_SOURCES}
    COMMENT "Compiling the help file")
add_custom_target(hw_help DEPENDS ${HW_HELP_DIR}/Hushwing.chm)

file(GLOB HW_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_executable(Hushwing WIN32 ${HW_APP_SOURCES} ${CMAKE_SOURCE_DIR}/resources/hushwing.rc)
add_dependencies(Hushwing hw_art)
# windres does not report the files the .rc pulls in, so they are named here.
set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/hushwing.rc PROPERTIES
    OBJECT_DEPENDS "${HW_ART_DIR}/stamp;${CMAKE_SOURCE_DIR}/resources/hushwing.manifest")
target_include_directories(Hushwing PRIVATE ${HW_ART_DIR})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${HW_ART_DIR} -I${CMAKE_SOURCE_DIR}/resources")
target_link_libraries(Hushwing PRIVATE hw_win32)
target_link_options(Hushwing PRIVATE ${HW_STATIC_LINK})
hw_strict_warnings(Hushwing)

# End-to-end helper programs: one executable per source file.
file(GLOB HW_E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
foreach(src ${HW_E2E_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE hw_win32)
    target_link_options(${name} PRIVATE ${HW_STATIC_LINK})
    hw_strict_warnings(${name})
endforeach()

# The folder a user would unzip.
set(HW_DIST ${CMAKE_SOURCE_DIR}/dist/Hushwing)
add_custom_target(dist ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HW_DIST}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Hushwing> ${HW_DIST}/Hushwing.exe
    COMMAND ${CMAKE_COMMAND} -DSRC=${HW_ART_DIR}/folder -DDST=${HW_DIST}
        -P ${CMAKE_SOURCE_DIR}/cmake/copy_folder.cmake
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/resources/folder -DDST=${HW_DIST}
        -P ${CMAKE_SOURCE_DIR}/cmake/copy_folder.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${HW_HELP_DIR}/Hushwing.chm ${HW_DIST}/Hushwing.chm
    DEPENDS Hushwing hw_art hw_help)
