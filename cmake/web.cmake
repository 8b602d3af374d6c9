# The browser build (Emscripten): the same engine and game, our own backend in
# src/platform/web/, the level files packed into the download.

# nlohmann-json is header-only; the build sees a folder with its headers alone,
# never the whole system include folder.
set(WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(COPY /usr/include/nlohmann DESTINATION ${WEB_JSON_INCLUDE})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${WEB_JSON_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Code is compiled at -O2 without sibling calls. With tail calls on, clang 14
# turns a call that ends a function into a wasm return_call even when it passes
# a struct by value: the copy is made in the caller's stack frame, the frame is
# released, and the callee's own frame overwrites the copy before it is read
# (FieldAssistant::GetNewSimpleChip handing its position on gave refilled chips
# garbage positions, so they never landed). -O1 makes no sibling calls, which is
# why it worked. The routines' hand-overs are musttail calls and stay tail calls.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -fno-optimize-sibling-calls -DNDEBUG")
add_link_options($<$<CONFIG:Release>:-O2>)

# Exceptions are thrown and caught by the level loader and the start-up.
# Routines hand over to each other by returning the next coroutine, which
# needs WebAssembly tail calls. The coroutine names come from
# <experimental/coroutine> here (platform/coroutine_compat.h).
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

function(add_web_game)
  # The game's folders read their levels from the packed files.
  target_compile_definitions(game PUBLIC SUGAR_LEVELS_DIR="/levels")
  file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  add_executable(sugar_seeds_web ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${WEB_SOURCES})
  target_link_libraries(sugar_seeds_web PRIVATE content)
  set_target_properties(sugar_seeds_web PROPERTIES OUTPUT_NAME sugar_seeds SUFFIX ".js")
  target_link_options(sugar_seeds_web PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/web_runtime.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/levels@/levels"
    "--exclude-file=*.md")
  file(GLOB LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*.json)
  set_property(TARGET sugar_seeds_web APPEND PROPERTY LINK_DEPENDS
               ${LEVEL_FILES} ${CMAKE_SOURCE_DIR}/src/platform/web/web_runtime.js)
endfunction()
