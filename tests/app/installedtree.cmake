# Installs the build into a fresh folder and starts the installed program in
# a command-line mode on a missing project: it must load every library it
# needs from its own folder and end with the mode's failure code (-1), not
# with the loader's 127.
if(NOT BUILD_DIR OR NOT PREFIX)
  message(FATAL_ERROR "BUILD_DIR and PREFIX are required")
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${install_result}")
endif()
set(ENV{HOME} "${PREFIX}-home")
set(ENV{XDG_DATA_HOME} "${PREFIX}-home/data")
set(ENV{XDG_CONFIG_HOME} "${PREFIX}-home/config")
execute_process(COMMAND "${PREFIX}/Velmora" 0 "${PREFIX}/missing/project.prj" exportXmlMode "${PREFIX}/out.xml"
                RESULT_VARIABLE run_result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE_RECURSE "${PREFIX}" "${PREFIX}-home")
if(NOT run_result EQUAL 255)
  message(FATAL_ERROR "installed program ended with ${run_result} (expected 255):\n${err}")
endif()
