# The WebAssembly build (preset `wasm`, Debian's emscripten). The Debian header-only
# libraries and googletest's sources live outside the emscripten sysroot, so they are brought
# in here by hand; adding /usr/include itself would shadow the sysroot's own C library.

# Exceptions are WebAssembly exceptions in every object and every link: without them a thrown
# script error aborts the program instead of being reported.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Every object is built for size and kept as bitcode, and each program is optimised whole when
# it is linked: the browser module is what a phone downloads on its first visit, and so what
# the page never calls is left out of it, with no run-time type information (a type is asked
# of a component by its kind). The node programs, tests and benchmarks run the same code as
# the page.
add_compile_options(-Oz -flto -fno-rtti)
add_link_options(-flto)

# A folder holding only the header trees we need, seen as system headers.
set(DICECRICKET_WASM_INCLUDE ${CMAKE_BINARY_DIR}/third-party-include)
file(MAKE_DIRECTORY ${DICECRICKET_WASM_INCLUDE})
foreach(tree nlohmann CLI)
  if(NOT EXISTS /usr/include/${tree})
    message(FATAL_ERROR "/usr/include/${tree} is missing: run `make setup`")
  endif()
  file(CREATE_LINK /usr/include/${tree} ${DICECRICKET_WASM_INCLUDE}/${tree} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DICECRICKET_WASM_INCLUDE})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${DICECRICKET_WASM_INCLUDE})

# Node runs the tests and the parity check.
find_program(DICECRICKET_NODE NAMES node nodejs REQUIRED)

# Programs run under node: exit status from main, files and standard input from the host,
# and the wasm inside the .js file, so that a plain `node dicecricket.js` runs.
set(DICECRICKET_NODE_PRE_JS ${CMAKE_CURRENT_LIST_DIR}/NodeEnvironment.js)
function(dicecricket_node_program target)
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sENVIRONMENT=node
    -sSINGLE_FILE=1 --pre-js ${DICECRICKET_NODE_PRE_JS})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${DICECRICKET_NODE_PRE_JS})
endfunction()

if(DICECRICKET_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # googletest's own build names its targets GTest::gtest_main and GTest::gmock too.
endif()
