# Compile-time settings: precompiled headers and ccache.
# Every folder target calls rfsw_compile_settings(target KIND std|qt|test) once.
#
# Precompiled headers: three serve the whole tree, each built once and reused by every target
# of its kind (REUSE_FROM), so each window and each test file skips parsing Qt and GoogleTest:
#   std   the standard library: the common core, the device layer and the simulator (they never
#         see a Qt Widgets header, not even through this; built with Qt Core alone, so that it
#         suits both the core and the device layer, which adds Qt Network);
#   qt    std plus the Qt Widgets headers most windows use: common, start, panels, sequences, app;
#   test  qt plus GoogleTest, GoogleMock and Qt Test: the test programs and their support library.
# The header only adds includes in front of each file; each file still includes what it uses,
# and a build with -DRFSW_PCH=OFF shows whether it does.
option(RFSW_PCH "Use precompiled headers" ON)

# No unity batches: they save about a quarter of the compile time of the tests, but nearly
# every window keeps its sizes (kWidth) and every table-driven test its case types (ClickCase,
# kClicks) in an anonymous namespace, so files of one folder clash, and which ones clash
# changes as files are added to a batch: a new file would break the build of files that have
# nothing to do with it.

# ccache hands a compile that uses a precompiled header straight to the compiler unless it may
# trust the header's macros and __TIME__ (its manual's conditions); so tell it, when it is the
# launcher. Headers that moc writes just before the compile would also defeat it.
if(RFSW_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  # Clang stamps its precompiled header with the time it was made, which ccache cannot trust.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

set(rfsw_std_headers
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional>
    <string> <string_view> <thread> <utility> <vector>)
set(rfsw_qt_headers
    <QApplication> <QCheckBox> <QCoreApplication> <QDialog> <QDir> <QFrame> <QGroupBox> <QLabel>
    <QLineEdit> <QListWidget> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QSettings>
    <QString> <QStringList> <QTimer> <QWidget>)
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
  rfsw_pch_donor(rfsw_pch_std HEADERS ${rfsw_std_headers} LIBS Qt6::Core)
  rfsw_pch_donor(rfsw_pch_qt HEADERS ${rfsw_std_headers} ${rfsw_qt_headers} LIBS Qt6::Widgets)
endif()

# The test header needs GoogleTest, found only when the tests are built.
function(rfsw_test_pch_donor)
  if(RFSW_PCH)
    rfsw_pch_donor(rfsw_pch_test
                   HEADERS ${rfsw_std_headers} ${rfsw_qt_headers} ${rfsw_test_headers}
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
endfunction()
