# Renders the image set once per content and copies it into the build: the renders live in a
# folder shared by the builds of one machine (the plain and the sanitized build take the same
# images), named after the table's, the sources' and the renderer's content and Qt's version.
# Arguments (-D): ARTGEN, TABLE, SVG, TOOL (the renderer's sources), OUT, SHEETS, CACHE, QT.
file(GLOB _inputs ${SVG}/*.svg ${TOOL}/*.cpp ${TOOL}/*.h)
list(SORT _inputs)
set(_content "${QT}\n")
foreach(_f ${TABLE} ${_inputs})
  file(SHA256 ${_f} _h)
  get_filename_component(_n ${_f} NAME)
  string(APPEND _content "${_n} ${_h}\n")
endforeach()
string(SHA256 _key "${_content}")
set(_dir ${CACHE}/${_key})
if(NOT EXISTS ${_dir}/done)
  string(RANDOM LENGTH 12 _tag)
  set(_tmp ${CACHE}/.render-${_tag})
  file(MAKE_DIRECTORY ${_tmp})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          ${ARTGEN} --table ${TABLE} --svg ${SVG} --out ${_tmp}/gen --sheets ${_tmp}/contact-sheet
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    file(REMOVE_RECURSE ${_tmp})
    message(FATAL_ERROR "rendering the image set failed (${_rc})")
  endif()
  file(WRITE ${_tmp}/done "")
  # Another build may have rendered the same set meanwhile: then its folder stays.
  file(RENAME ${_tmp} ${_dir} RESULT _moved)
  if(NOT _moved STREQUAL "0")
    file(REMOVE_RECURSE ${_tmp})
  endif()
endif()
# A plain copy, so the outputs are newer than what they are made of.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND cp -R ${_dir}/gen/. ${OUT} RESULT_VARIABLE _rc)
foreach(_theme light dark)
  execute_process(COMMAND cp ${_dir}/contact-sheet-${_theme}.png ${SHEETS}-${_theme}.png RESULT_VARIABLE _rc2)
  if(NOT _rc2 EQUAL 0)
    set(_rc ${_rc2})
  endif()
endforeach()
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "copying the rendered image set failed")
endif()
