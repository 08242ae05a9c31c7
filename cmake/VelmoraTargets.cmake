# Helpers shared by every area folder.

set(VELMORA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
set(VELMORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

if(VELMORA_SANITIZE)
  add_compile_options(${VELMORA_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# The test tree builds every area library as a shared library: a static
# build copies each library (with its debug information) into every test
# executable that needs it, and hundreds of such copies do not fit the disk.
# The release program stays one static executable beside netvia32.
option(VELMORA_SHARED_LIBS "Build the area libraries as shared libraries" ${VELMORA_SANITIZE})

# velmora_add_library(<target> [SHARED] SOURCES ... [LIBS ...])
# One library per area folder. The folder itself is the public include
# directory, so callers include "log/log.h" relative to the area root.
function(velmora_add_library target)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;LIBS;INCLUDE_DIRS" ${ARGN})
  if(ARG_SHARED OR VELMORA_SHARED_LIBS)
    add_library(${target} SHARED ${ARG_SOURCES})
    # Shared libraries sit beside the program, found through its $ORIGIN
    # RPATH, so the installed tree starts as the build tree does.
    install(TARGETS ${target} LIBRARY DESTINATION .)
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE_DIRS})
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
  if(ARG_LIBS)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# velmora_add_test(<name> SOURCES ... [LIBS ...] [WIDGETS] [TIMEOUT s])
# One Qt Test executable per area, registered with CTest. Widget tests run
# on the offscreen platform so they need no display.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests-bin")
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support")
  target_compile_options(${name} PRIVATE ${VELMORA_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    VELMORA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VELMORA_PROGRAM_DIR="${VELMORA_PROGRAM_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Each test program gets a home of its own, so the per-user folders it
  # writes (Qt's test-mode locations under ~/.qttest among them) are never
  # shared with another test running at the same time, nor with the user's.
  set(_home "${CMAKE_BINARY_DIR}/test-homes/${name}")
  file(MAKE_DIRECTORY "${_home}")
  set(_env "QT_QPA_PLATFORM=offscreen" "HOME=${_home}" "XDG_DATA_HOME=${_home}/.local/share"
           "XDG_CONFIG_HOME=${_home}/.config" "XDG_CACHE_HOME=${_home}/.cache"
           "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1"
           "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}")
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# Compile the listed sources of a target without the sanitizers: used by
# child programs that must crash into our own signal handler.
function(velmora_without_sanitizers target)
  if(VELMORA_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()
