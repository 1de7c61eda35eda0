# One static library per source folder. Sources are picked up from the folder
# tree so that adding a file needs no edit here; a folder's own CMakeLists.txt
# (optional, named extra.cmake) may add link libraries.
#
# kf_add_library(<target> <dir> [FLAT] [EXCLUDE <subdirs>...] [LINK <libs>...]
#                [PCH <set> | PCH_LIKE <target>])
#   FLAT takes only the files directly in <dir>; EXCLUDE leaves out the named
#   subfolders. LINK names everything the library may use: a library links
#   only against what its layer needs, so a header of a module it does not
#   link is not found. PCH / PCH_LIKE: see KfPrecompiled.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/KfPrecompiled.cmake)

function(kf_add_library target dir)
  cmake_parse_arguments(A "FLAT" "PCH;PCH_LIKE" "EXCLUDE;LINK" ${ARGN})
  if(A_FLAT)
    file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  else()
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  endif()
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  set(_has_cpp FALSE)
  foreach(s IN LISTS _srcs)
    if(s MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(NOT _has_cpp)
    return()
  endif()
  add_library(${target} STATIC ${_srcs})
  # Ninja reruns moc only for the headers moc saw the last time, so a header
  # that arrives with a merge would never be looked at: when the folder's files
  # change, the stamp goes and moc looks at all of them again.
  string(SHA1 _kf_srcs_hash "${_srcs}")
  if(NOT _kf_srcs_hash STREQUAL "${KF_SRCS_HASH_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(KF_SRCS_HASH_${target} "${_kf_srcs_hash}" CACHE INTERNAL "")
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_LINK})
  target_compile_options(${target} PRIVATE ${KF_PROGRAM_WARNINGS})
  kf_unity_batches(${target})
  if(A_PCH)
    kf_precompile(${target} ${A_PCH})
  elseif(A_PCH_LIKE)
    kf_precompile_like(${target} ${A_PCH_LIKE})
  endif()
  if(EXISTS ${dir}/extra.cmake)
    include(${dir}/extra.cmake)
  endif()
endfunction()

# With KF_UNITY_BUILD a library's files (the program's, the tools' and the
# tests' support library) compile in batches, one compiler run
# each: most of a file's compile time goes to what every file repeats (loading
# the precompiled headers, parsing the program's own headers, instantiating
# the templates they all use), which a batch pays once. A batch rebuilds as a
# whole when one of its files changes, so the option suits a build that starts
# from nothing (scripts/build.sh turns it on for a new build folder).
#
# A file stays out of the batches when it would change the others' names: it
# has a using-directive at file scope, or it is in KF_UNITY_APART (a name of
# its own, in an unnamed namespace, that another file of its library also
# defines, or a class of its own holding a type of its unnamed namespace,
# which GCC refuses once the file is included into a batch). A batch that
# fails with "redefinition of", "is ambiguous" or "uses the anonymous
# namespace" names the file to add there.
set(KF_UNITY_APART
    core/mainwindow/TfrmMainSilDok.cpp
    core/workbook/XlsxOkuyucu.cpp
    documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.cpp
    documents/expense/TfrmGiderFisi.cpp
    documents/receipt/MakbuzEkrani.cpp
    documents/receipt/TfrmTediye.cpp
    documents/receipt/rules/MakbuzKaydet.cpp
    documents/voucher/TfrmOdemeMakbuzu.cpp
    documents/voucher/TfrmOdemeMakbuzuDetail.cpp
    documents/voucher/TfrmVirman.cpp
    einvoice/status/DurumKomutlari.cpp
    einvoice/status/GidenFaturaDurumu.cpp
    integrator/service/IntegrationService.cpp
    integrator/xmlbind/XmlNames.cpp
    reports/debitnote/DekontTasarimi3.cpp
    reports/engine/BandLayout.cpp
    reports/engine/Preparer.cpp
    tools/customs-standin/DemoVerisi.cpp
    tools/integrator-standin/standin/IntegratorStandin.cpp
    )
function(kf_unity_batches target)
  if(NOT KF_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  get_target_property(_srcs ${target} SOURCES)
  foreach(_src IN LISTS _srcs)
    if(NOT _src MATCHES "\\.cpp$")
      continue()
    endif()
    # A program file is named from src/, any other from the top folder (the
    # fuzz build, a project of its own in fuzz/, names its own).
    set(_top ${CMAKE_SOURCE_DIR})
    if(KF_TOP_DIR)
      set(_top ${KF_TOP_DIR})
    endif()
    file(RELATIVE_PATH _rel ${_top}/src ${_src})
    if(_rel MATCHES "^\\.\\./")
      file(RELATIVE_PATH _rel ${_top} ${_src})
    endif()
    file(STRINGS ${_src} _using REGEX "^using namespace ")
    if(_using OR _rel IN_LIST KF_UNITY_APART)
      set_source_files_properties(${_src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The platform is five libraries, each linked only against the Qt modules its
# layer needs: data (connection, dialect, dataset, money, formats) knows no
# widgets and no network; XML (the markup scanner and limits every reader of
# outside XML checks first) knows only Qt Core; SOAP sits on XML and knows no
# database and no widgets; FTP knows only Qt Core and libcurl; the user
# interface (message layer, screen registry, dataset model, binder, edits)
# sits on data. kf_platform stands for all five.
function(kf_add_platform)
  set(dir ${CMAKE_SOURCE_DIR}/src/platform)
  kf_add_library(kf_platform_data ${dir} FLAT LINK Qt6::Core Qt6::Sql PCH SQL)
  kf_add_library(kf_platform_xml ${dir}/xml LINK Qt6::Core)
  kf_add_library(kf_platform_soap ${dir}/soap LINK Qt6::Core Qt6::Network Qt6::Xml kf_platform_xml)
  kf_add_library(kf_platform_ftp ${dir}/ftp LINK Qt6::Core)
  kf_add_library(kf_platform_ui ${dir}/ui LINK Qt6::Core Qt6::Gui Qt6::Widgets kf_platform_data PCH WIDGETS)
  add_library(kf_platform INTERFACE)
  target_link_libraries(kf_platform INTERFACE kf_platform_data kf_platform_xml kf_platform_soap kf_platform_ftp kf_platform_ui)
endfunction()

# A folder of the program above the platform. `links` are the libraries below
# it that it uses. The first layer that has sources owns the precompiled
# headers of all the layers above the integrator (they link the same Qt
# modules, so one set serves them all); KF_PCH_OWNER names it.
function(kf_add_layer layer links)
  set(_qt Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network Qt6::Xml Qt6::PrintSupport)
  set(_pch PCH_LIKE ${KF_PCH_OWNER})
  if(NOT KF_PCH_OWNER)
    set(_pch PCH PROGRAM)
  endif()
  # The integrator bindings speak SOAP and need nothing of the screens.
  if(layer STREQUAL "integrator")
    set(_qt Qt6::Core Qt6::Network Qt6::Xml)
    set(_pch PCH INTEGRATOR)
  endif()
  kf_add_library(kf_${layer} ${CMAKE_SOURCE_DIR}/src/${layer} LINK ${_qt} ${links} ${_pch})
  if(TARGET kf_${layer} AND NOT KF_PCH_OWNER AND NOT layer STREQUAL "integrator")
    set(KF_PCH_OWNER kf_${layer} PARENT_SCOPE)
  endif()
endfunction()

# A tool or program: every .cpp in the folder.
function(kf_add_program name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${KF_TOP_LIBRARY})
  target_compile_options(${name} PRIVATE ${KF_WARNINGS})
  kf_unity_batches(${name})
  kf_precompile_like(${name} ${KF_PCH_OWNER})
endfunction()

# moc runs only for the targets that declare a Qt object. Every other target
# (most test programs) would otherwise get a step of its own that scans its
# files and an empty generated file to compile, about 190 of each in the test
# build. A file counts when it, or the header of the same name beside it (the
# one moc would look at), declares Q_OBJECT, Q_GADGET or Q_NAMESPACE or
# includes a .moc file; a Qt object added to such a target later turns moc on
# at the next configure (the sources are globbed with CONFIGURE_DEPENDS).
# Call once, after every target is defined.
function(kf_automoc_only_where_needed)
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_subdirs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_subdirs})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_auto ${_target} AUTOMOC)
      get_target_property(_srcs ${_target} SOURCES)
      if(NOT _auto OR NOT _srcs)
        continue()
      endif()
      get_target_property(_srcdir ${_target} SOURCE_DIR)
      set(_needed FALSE)
      foreach(_src IN LISTS _srcs)
        get_filename_component(_src ${_src} ABSOLUTE BASE_DIR ${_srcdir})
        set(_files ${_src})
        if(_src MATCHES "^(.*)\\.cpp$")
          list(APPEND _files ${CMAKE_MATCH_1}.h)
        endif()
        foreach(_file IN LISTS _files)
          if(_file MATCHES "\\.(cpp|h)$" AND EXISTS ${_file})
            file(STRINGS ${_file} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#[ \t]*include[ \t]*[\"<][^\">]*\\.moc[\">]")
            if(_hits)
              set(_needed TRUE)
              break()
            endif()
          endif()
        endforeach()
        if(_needed)
          break()
        endif()
      endforeach()
      if(NOT _needed)
        set_target_properties(${_target} PROPERTIES AUTOMOC OFF)
      endif()
    endforeach()
  endwhile()
endfunction()
