# The suite's SQL Server-dialect run. A test program that opens a database
# through the support pieces (its file, or a header of the tests it includes,
# includes one of KF_DATABASE_SUPPORT) runs a second time as
# <folder>.<name>.sqlserver, label "sqlserver", with KF_TEST_BACKEND=sqlserver:
# its databases then go through the recording stand-in for SQL Server
# (support/TestBackEnd.h). A program that includes RecordingOdbc.h itself is
# on that dialect already and runs once. Every program that recorded
# statements leaves them in <build>/tsql/records for the T-SQL syntax gate.
# TestDb.h (TempDb) is not in the list: the platform tests that use it run
# the platform on its two SQLite drivers with tables of their own.

# Programs kept out of the run until a difference it found is settled (each
# with what differs); remove a name to take the program back in.
set(KF_SQLSERVER_RUN_PENDING
    )

set(KF_DATABASE_SUPPORT DbFixture.h SchemaTestDb.h LookupFixture.h DemoVeritabani.h
    NumaraVeritabani.h TestBackEnd.h)

# <out>: "database" when the test opens one through the support pieces,
# "recording" when it opens the recording stand-in itself, else "".
function(kf_test_database_use source out)
  set(_queue ${source})
  set(_seen "")
  set(_use "")
  while(_queue)
    list(POP_FRONT _queue _file)
    list(APPEND _seen ${_file})
    get_filename_component(_dir ${_file} DIRECTORY)
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" _inc "${_line}")
      get_filename_component(_incname ${_inc} NAME)
      if(_incname STREQUAL "RecordingOdbc.h" AND _file STREQUAL source)
        set(${out} recording PARENT_SCOPE)
        return()
      endif()
      if(_incname IN_LIST KF_DATABASE_SUPPORT)
        set(_use database)
      endif()
      foreach(_base ${_dir} ${CMAKE_CURRENT_SOURCE_DIR}/support)
        if(EXISTS ${_base}/${_inc} AND NOT IS_DIRECTORY ${_base}/${_inc})
          get_filename_component(_path ${_base}/${_inc} ABSOLUTE)
          if(NOT _path IN_LIST _seen AND NOT _path IN_LIST _queue)
            list(APPEND _queue ${_path})
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} "${_use}" PARENT_SCOPE)
endfunction()
