# Fetches the T-SQL parser of the syntax gate into the build folder, once,
# with the npm that comes with the machine's nodejs (a build step: the tests
# only read what it fetched).
#   cmake -DNPM=/usr/bin/npm -DDIR=<build>/tsql -P install_parser.cmake
set(_package node-sql-parser@5.4.0)
if(EXISTS ${DIR}/node_modules/node-sql-parser/package.json)
  return()
endif()
if(NOT NPM)
  message(FATAL_ERROR "npm is missing: the T-SQL gate's parser ${_package} cannot be fetched "
                      "(scripts/install-deps.sh installs nodejs, which brings it)")
endif()
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${NPM} install --prefix ${DIR} --no-audit --no-fund --no-save --loglevel=error ${_package}
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "npm could not install ${_package} into ${DIR}")
endif()
