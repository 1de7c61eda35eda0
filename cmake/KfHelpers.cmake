# One static library per source folder. Sources are picked up from the folder
# tree so that adding a file needs no edit here; a folder's own CMakeLists.txt
# (optional, named extra.cmake) may add link libraries.
function(kf_add_layer layer prev)
  set(dir ${CMAKE_SOURCE_DIR}/src/${layer})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(_has_cpp FALSE)
  foreach(s IN LISTS _srcs)
    if(s MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(NOT _has_cpp)
    return()
  endif()
  add_library(kf_${layer} STATIC ${_srcs})
  target_include_directories(kf_${layer} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kf_${layer} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql
                        Qt6::Network Qt6::Xml Qt6::PrintSupport)
  if(prev)
    target_link_libraries(kf_${layer} PUBLIC ${prev})
  endif()
  target_compile_options(kf_${layer} PRIVATE -Wall -Wextra)
  if(EXISTS ${dir}/extra.cmake)
    include(${dir}/extra.cmake)
  endif()
endfunction()

# A tool or program: every .cpp in the folder.
function(kf_add_program name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${KF_TOP_LIBRARY})
endfunction()
