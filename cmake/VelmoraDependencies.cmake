# Every third-party package comes from Debian (scripts/install-deps.sh).
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Network Xml SerialPort WebSockets PrintSupport Svg LinguistTools Test Concurrent)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(qtadvanceddocking REQUIRED)   # target ads::qtadvanceddocking
find_package(QCustomPlot REQUIRED)         # target QCustomPlot::QCustomPlot

pkg_check_modules(GLOG REQUIRED IMPORTED_TARGET libglog)
pkg_check_modules(FFTW3 REQUIRED IMPORTED_TARGET fftw3)
pkg_check_modules(QUAZIP REQUIRED IMPORTED_TARGET quazip)
pkg_check_modules(ELFIN REQUIRED IMPORTED_TARGET libelf++ libdwarf++)
find_package(OpenSSL REQUIRED)

# libdwarf and QCodeEditor ship neither a CMake package nor a pkg-config file.
find_path(LIBDWARF_INCLUDE_DIR libdwarf.h PATH_SUFFIXES libdwarf REQUIRED)
find_library(LIBDWARF_LIBRARY dwarf REQUIRED)
if(NOT TARGET Velmora::libdwarf)
  add_library(Velmora::libdwarf UNKNOWN IMPORTED)
  set_target_properties(Velmora::libdwarf PROPERTIES
    IMPORTED_LOCATION "${LIBDWARF_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LIBDWARF_INCLUDE_DIR}")
endif()

find_path(QCODEEDITOR_INCLUDE_DIR QCodeEditor.hpp PATH_SUFFIXES QCodeEditor REQUIRED)
find_library(QCODEEDITOR_LIBRARY QCodeEditor REQUIRED)
if(NOT TARGET Velmora::QCodeEditor)
  add_library(Velmora::QCodeEditor UNKNOWN IMPORTED)
  set_target_properties(Velmora::QCodeEditor PROPERTIES
    IMPORTED_LOCATION "${QCODEEDITOR_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${QCODEEDITOR_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "Qt5::Widgets")
endif()
