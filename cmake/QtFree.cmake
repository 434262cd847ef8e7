# Libraries of rules stay apart from Qt: a target marked with
# vexhold_qt_free() may not link Qt, directly or through anything it links.
# The check runs when the project is configured, so a change that makes a
# rules library reach for Qt fails the build before anything compiles.

function(vexhold_qt_free target)
  # Qt-free code has nothing for moc to read.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set_property(GLOBAL APPEND PROPERTY VEXHOLD_QT_FREE_TARGETS ${target})
endfunction()

# The Qt target reached from `target` through its link libraries, or "" when
# there is none. `seen` holds the targets already walked.
function(_vexhold_find_qt target seen out)
  if(target MATCHES "^Qt[0-9]*::" OR target MATCHES "^Qt[0-9]*[A-Z]")
    set(${out} ${target} PARENT_SCOPE)
    return()
  endif()
  set(${out} "" PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    # $<LINK_ONLY:x> and similar wrappers name the target inside.
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
    if(link IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${link})
    _vexhold_find_qt(${link} "${seen}" found)
    if(found STREQUAL link)
      set(${out} "${link}" PARENT_SCOPE)
      return()
    elseif(found)
      set(${out} "${link} -> ${found}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(vexhold_check_qt_free)
  get_property(targets GLOBAL PROPERTY VEXHOLD_QT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    _vexhold_find_qt(${target} "${target}" found)
    if(found)
      message(FATAL_ERROR "${target} is a rules library and must not link Qt, but it reaches ${found}. "
                          "Move the Qt part into a window or widget library on top of it.")
    endif()
  endforeach()
endfunction()
