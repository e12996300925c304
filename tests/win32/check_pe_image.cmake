# Checks a Windows module's tables with objdump -p: the exports it must have (and no other),
# and that every DLL it imports is one of the system's, so no compiler runtime DLL has to
# ship beside it.
#
#   cmake -DOBJDUMP=... -DIMAGE=... [-DEXPORTS=a;b;c] -DSYSTEM_DLLS=a.dll;b.dll -P check_pe_image.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var OBJDUMP IMAGE SYSTEM_DLLS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${IMAGE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${IMAGE} failed: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${dump}")

set(failed FALSE)

# Imports: "DLL Name: KERNEL32.dll" lines.
string(TOLOWER "${SYSTEM_DLLS}" allowed)
set(imports "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    list(APPEND imports "${dll}")
    string(TOLOWER "${dll}" lower)
    if(NOT lower IN_LIST allowed)
      message(SEND_ERROR "${IMAGE} imports ${dll}, not one of the system DLLs ${SYSTEM_DLLS}")
      set(failed TRUE)
    endif()
  endif()
endforeach()
message(STATUS "imports: ${imports}")

# Exports: the rows after "[Ordinal/Name Pointer] Table", as "[   0] HookKeyboard".
if(DEFINED EXPORTS)
  set(in_table FALSE)
  set(exported "")
  foreach(line IN LISTS lines)
    if(line MATCHES "\\[Ordinal/Name Pointer\\] Table")
      set(in_table TRUE)
    elseif(in_table AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
      string(STRIP "${CMAKE_MATCH_1}" name)
      list(APPEND exported "${name}")
    elseif(in_table)
      set(in_table FALSE)
    endif()
  endforeach()
  list(SORT exported)
  set(expected ${EXPORTS})
  list(SORT expected)
  message(STATUS "exports: ${exported}")
  if(NOT exported STREQUAL expected)
    message(SEND_ERROR "${IMAGE} exports '${exported}', expected exactly '${expected}'")
    set(failed TRUE)
  endif()
endif()

if(failed)
  message(FATAL_ERROR "${IMAGE}: check failed")
endif()
