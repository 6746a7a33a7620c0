# The Qt and standard headers most tests include, compiled once for each test folder
# (kvf_add_test): a test's own source is then mostly its own code.
set(KVF_PCH_TESTS
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QProcess> <QRegularExpression> <QSignalSpy> <QString> <QStringList> <QTemporaryDir>
  <QTest> <QThread> <QVariant> <functional> <memory> <vector>)

# kvf_add_library(<name> [SOURCES <files...>] [PUBLIC <targets...>] [PRIVATE <targets...>])
# The library of one source folder, with its sources listed one per line. PUBLIC names what the
# folder's headers include (its users get it too), PRIVATE what only its sources use; a kvf_
# library there must be a layer below (docs/architecture.md, scripts/check-boundaries.sh). A
# folder without sources yet gives an interface library that passes its PUBLIC uses on.
function(kvf_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(L_SOURCES)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_PUBLIC})
  endif()
endfunction()

# Sanitizer run-time options of every test (sanitizer builds): leaks count, every report ends
# the program with a failing exit code.
set(KVF_ASAN_OPTIONS "detect_leaks=1:halt_on_error=1:exitcode=1:check_initialization_order=1")
set(KVF_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1:exitcode=1")
set(KVF_LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")

# Sanitizer builds: the command and environment that run one test program through the report
# check (its reports in a folder of its own). Sets <prefix>_COMMAND and <prefix>_ENV.
function(kvf_sanitized_command prefix name)
  set(_reports ${CMAKE_BINARY_DIR}/sanitizer-reports/${name})
  set(${prefix}_COMMAND ${CMAKE_SOURCE_DIR}/scripts/sanitized-test.sh ${_reports} PARENT_SCOPE)
  set(${prefix}_ENV "ASAN_OPTIONS=${KVF_ASAN_OPTIONS}:log_path=${_reports}/asan"
                    "UBSAN_OPTIONS=${KVF_UBSAN_OPTIONS}:log_path=${_reports}/ubsan"
                    "LSAN_OPTIONS=${KVF_LSAN_OPTIONS}"
                    "KVF_TEST_TIME_SCALE=4" PARENT_SCOPE)
endfunction()

# kvf_add_test(<name> LABEL <subsystem> SOURCES <files...> [LIBS <targets...>])
# Every test links the machine-level test support (tests/support); LIBS names the libraries of
# the layers it tests and kvf_testsupport_service when it uses the service object
# (kvf_testsupport_windows when it also opens windows).
function(kvf_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;FIXTURES" ${ARGN})
  # A service-level test links no windows.
  if("kvf_testsupport_service" IN_LIST T_LIBS AND ("kvf_ui" IN_LIST T_LIBS OR "kvf_pages" IN_LIST T_LIBS))
    message(FATAL_ERROR "${name}: a test with windows links kvf_testsupport_windows")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE kvf_testsupport Qt6::Test ${T_LIBS})
  # One precompiled header per test folder: Qt Test's macros name the folder.
  string(MAKE_C_IDENTIFIER "${CMAKE_CURRENT_SOURCE_DIR}" _folder)
  string(REGEX REPLACE ".*_tests_" "" _folder "${_folder}")
  set(_pch kvf_test_pch_${_folder})
  if(NOT TARGET ${_pch})
    add_library(${_pch} STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestPch.cpp)
    target_link_libraries(${_pch} PRIVATE kvf_testsupport Qt6::Test)
    target_precompile_headers(${_pch} PRIVATE ${KVF_PCH_TESTS})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${_pch})
  # The program's diagnostics are off by default; tests read some of them.
  set(_env "QT_QPA_PLATFORM=offscreen;KVF_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;KVF_BIN_DIR=$<TARGET_FILE_DIR:kvf>"
           "QT_LOGGING_RULES=kvf.*.debug=true")
  if(KVF_SANITIZE)
    # The test and every program it starts (kvf, copies of itself) write their sanitizer
    # reports into the test's own folder; the runner fails the test on any report there.
    target_compile_definitions(${name} PRIVATE KVF_SANITIZED)
    kvf_sanitized_command(_san ${name})
    add_test(NAME ${name} COMMAND ${_san_COMMAND} $<TARGET_FILE:${name}>)
    list(APPEND _env ${_san_ENV})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${_env}")
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()

# Every tst_*.cpp of the calling folder becomes one test labelled <label>.
# kvf_add_tests_in_folder(<label> [LIBS <targets...>] [FIXTURES <names...>])
# WINDOWS names the folder's tests that open windows: they link kvf_testsupport_windows in
# place of kvf_testsupport_service.
function(kvf_add_tests_in_folder label)
  cmake_parse_arguments(F "" "" "LIBS;FIXTURES;WINDOWS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(t ${_tests})
    get_filename_component(_n ${t} NAME_WE)
    set(_libs ${F_LIBS})
    if(_n IN_LIST F_WINDOWS)
      list(TRANSFORM _libs REPLACE "^kvf_testsupport_service$" kvf_testsupport_windows)
    endif()
    kvf_add_test(${_n} LABEL ${label} SOURCES ${t} LIBS ${_libs} FIXTURES ${F_FIXTURES})
  endforeach()
endfunction()

# Tests that make allocations fail on purpose: the sanitizer's allocator then returns null, as
# the C library's does, instead of ending the program.
# kvf_tests_fail_allocations(<tests...>)
function(kvf_tests_fail_allocations)
  if(KVF_SANITIZE)
    foreach(t ${ARGN})
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                   "ASAN_OPTIONS=string_append::allocator_may_return_null=1")
    endforeach()
  endif()
endfunction()
