# Adds every source of the calling folder to a target; new files need no list edit.
function(kvf_sources target)
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.h)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  if(_srcs)
    target_sources(${target} PRIVATE ${_srcs})
  endif()
endfunction()

# kvf_add_test(<name> LABEL <subsystem> SOURCES <files...> [LIBS <targets...>])
function(kvf_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;FIXTURES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE kvf_testsupport Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KVF_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;KVF_BIN_DIR=${CMAKE_BINARY_DIR}/src/app")
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()

# Every tst_*.cpp of the calling folder becomes one test labelled <label>.
# kvf_add_tests_in_folder(<label> [LIBS <targets...>] [FIXTURES <names...>])
function(kvf_add_tests_in_folder label)
  cmake_parse_arguments(F "" "" "LIBS;FIXTURES" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support_*.h)
  foreach(t ${_tests})
    get_filename_component(_n ${t} NAME_WE)
    kvf_add_test(${_n} LABEL ${label} SOURCES ${t} ${_helpers} LIBS ${F_LIBS} FIXTURES ${F_FIXTURES})
  endforeach()
endfunction()
