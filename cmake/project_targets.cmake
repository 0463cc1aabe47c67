# What every target of the project gets, applied to each target once the whole
# tree is configured (klepotnik_set_up_targets at the end of the top
# CMakeLists.txt), so a new target cannot miss it:
# - the warnings, set on the target, so the headers of Qt, GoogleTest and the
#   other imported libraries (system includes) do not count;
# - moc, only on targets that link Qt (directly or through a project library).

set(KLEPOTNIK_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Woverloaded-virtual>
    # Clang's -Wconversion also warns on every signed/unsigned mix, which
    # GCC's does not: both compilers check the same set.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)

function(klepotnik_warnings target)
  target_compile_options(${target} PRIVATE ${KLEPOTNIK_WARNINGS})
  if(KLEPOTNIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Sets ${out} to TRUE when ${target} links a Qt library, itself or through the
# project's libraries it links.
function(klepotnik_links_qt target out)
  set(result FALSE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(interface_libs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs interface_libs)
    if(lib MATCHES "^Qt6?::")
      set(result TRUE)
    elseif(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        klepotnik_links_qt(${lib} lib_links_qt)
        if(lib_links_qt)
          set(result TRUE)
        endif()
      endif()
    endif()
    if(result)
      break()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(klepotnik_set_up_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      klepotnik_warnings(${target})
      klepotnik_links_qt(${target} links_qt)
      if(links_qt)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    klepotnik_set_up_targets(${subdir})
  endforeach()
endfunction()
