# Compile-time settings: precompiled headers, unity batches and ccache.
# Every folder target calls rfsw_compile_settings(target KIND std|qt|test) once.
#
# Precompiled headers: three serve the whole tree, each built once and reused by every target
# of its kind (REUSE_FROM), so each window and each test file skips parsing Qt and GoogleTest:
#   std   the standard library: the device layer and the simulator (the device layer never sees
#         a Qt Widgets header, not even through this);
#   qt    std plus the Qt Widgets headers most windows use: common, start, panels, sequences, app;
#   test  qt plus GoogleTest, GoogleMock and Qt Test: the test programs and their support library.
# The header only adds includes in front of each file; each file still includes what it uses,
# and a build with -DRFSW_PCH=OFF shows whether it does.
option(RFSW_PCH "Use precompiled headers" ON)

# Unity batches: RFSW_UNITY_BATCH .cpp files of one target compiled as one translation unit,
# which saves compiling the same inline Qt, GoogleTest and standard-library code once per file.
# Used for the test programs, the device layer and the simulator. The window folders stay one
# file at a time: nearly every window keeps its sizes and layout helpers (kWidth, button()) in
# an anonymous namespace, and those names would clash. A file whose file-local names clash
# with a neighbour's goes in rfsw_unity_exclusions below.
option(RFSW_UNITY "Compile the test programs, the device layer and the simulator in unity batches" ON)
set(RFSW_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

set(rfsw_unity_exclusions
    src/device/SharedDrivers.cpp
    src/device/TelnetTransport.cpp
    src/device/USB_RF_SwitchCommands.cpp
    tools/boxsim/BoxUsbProtocol.cpp
    tools/boxsim/BoxsimOptions.cpp)

# ccache hands a compile that uses a precompiled header straight to the compiler unless it may
# trust the header's macros and __TIME__ (its manual's conditions); so tell it, when it is the
# launcher. Headers that moc writes just before the compile would also defeat it.
if(RFSW_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(rfsw_std_headers
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional>
    <string> <string_view> <thread> <utility> <vector>)
set(rfsw_qt_headers
    <QApplication> <QCoreApplication> <QDialog> <QDir> <QFrame> <QLabel> <QLineEdit>
    <QListWidget> <QPainter> <QPointer> <QPushButton> <QSettings> <QString> <QStringList>
    <QTimer> <QWidget>)
set(rfsw_test_headers <gmock/gmock.h> <gtest/gtest.h> <QTemporaryDir> <QTest>)

# Qt Test defines each test folder's build and source folder for QFINDTESTDATA, a different
# value per folder, which would make one shared test header unusable. No test looks its files
# up that way (they make what they read in temporary folders), so the test header and its
# users leave both undefined.
set(rfsw_test_undefines -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

# rfsw_pch_donor(name HEADERS ... LIBS ...): a tiny library that builds one shared header with
# the compile flags and definitions its users get from the same libraries.
function(rfsw_pch_donor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  # Built only as a dependency of its users (none in a fuzz build).
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/PchAnchor.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

if(RFSW_PCH)
  rfsw_pch_donor(rfsw_pch_std HEADERS ${rfsw_std_headers} LIBS Qt6::Core Qt6::Network)
  rfsw_pch_donor(rfsw_pch_qt HEADERS ${rfsw_std_headers} ${rfsw_qt_headers} LIBS Qt6::Widgets)
endif()

# The test header needs GoogleTest, found only when the tests are built.
function(rfsw_test_pch_donor)
  if(RFSW_PCH)
    rfsw_pch_donor(rfsw_pch_test HEADERS ${rfsw_std_headers} ${rfsw_qt_headers} ${rfsw_test_headers}
                   LIBS Qt6::Widgets Qt6::Network Qt6::Test GTest::gtest GTest::gmock)
    target_compile_options(rfsw_pch_test PRIVATE ${rfsw_test_undefines})
  endif()
endfunction()

# rfsw_compile_settings(target KIND std|qt|test)
function(rfsw_compile_settings target)
  cmake_parse_arguments(ARG "" "KIND" "" ${ARGN})
  if(RFSW_PCH)
    target_precompile_headers(${target} REUSE_FROM rfsw_pch_${ARG_KIND})
    if(ARG_KIND STREQUAL "test")
      target_compile_options(${target} PRIVATE ${rfsw_test_undefines})
    endif()
  endif()
  if(RFSW_UNITY AND NOT ARG_KIND STREQUAL "qt")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RFSW_UNITY_BATCH})
    # Inside a batch a .cpp file is an included file, so GCC takes a class defined in it that
    # holds an anonymous-namespace type for a header's class and warns; compiled alone, it
    # would not.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# Called once at the end of the top CMakeLists.txt, when every folder is known.
function(rfsw_apply_unity_exclusions)
  foreach(file ${rfsw_unity_exclusions})
    get_filename_component(dir ${CMAKE_SOURCE_DIR}/${file} DIRECTORY)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${file})
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${dir}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
