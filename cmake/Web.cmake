# The browser build (emcmake cmake): the game target only, on the web backend. SDL, the tests,
# the benches and the generating tools stay out; the pictures and sounds come from a native
# build's asset folder (LANEHOLD_HOST_ASSETS) and are packed into the page with the content and
# the font.
set(LANEHOLD_HOST_ASSETS "${CMAKE_SOURCE_DIR}/build/assets"
    CACHE PATH "The generated assets of a native build, packed into the page")
set(LANEHOLD_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    CACHE FILEPATH "The font packed into the page")
if(NOT EXISTS "${LANEHOLD_HOST_ASSETS}/ui")
  message(FATAL_ERROR "no generated assets in ${LANEHOLD_HOST_ASSETS}: build the native assets "
                      "first (cmake --build build --target lanehold_assets lanehold_sounds)")
endif()

# Debian's header-only libraries are outside emscripten's sysroot: reached through a folder of
# links so nothing else of /usr/include comes along.
set(LANEHOLD_WEB_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${LANEHOLD_WEB_INCLUDE})
foreach(entry nlohmann glm xxhash.h stb)
  if(NOT EXISTS ${LANEHOLD_WEB_INCLUDE}/${entry})
    file(CREATE_LINK /usr/include/${entry} ${LANEHOLD_WEB_INCLUDE}/${entry} SYMBOLIC)
  endif()
endforeach()

# Coroutines' symmetric transfer needs tail calls; exceptions are caught (the JSON reader's).
set(LANEHOLD_WEB_FLAGS -mtail-call -fexceptions -ffp-contract=off -fno-fast-math)
# The compiler warns that its coroutines move out of std::experimental in a later release.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(${LANEHOLD_WEB_FLAGS})
add_compile_definitions(XXH_INLINE_ALL GLM_FORCE_SILENT_WARNINGS
                        LANEHOLD_VERSION="${PROJECT_VERSION}")
include_directories(${CMAKE_SOURCE_DIR})
include_directories(SYSTEM ${LANEHOLD_WEB_INCLUDE})

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/backend/sdl/")
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)

add_library(lanehold_engine STATIC ${ENGINE_SOURCES})
add_library(lanehold_game STATIC ${GAME_SOURCES})
target_link_libraries(lanehold_game PUBLIC lanehold_engine)
# The build's own folders, for the node runs on the real file system; the page names its packed
# ones (/content, /assets).
target_compile_definitions(lanehold_game PUBLIC LANEHOLD_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
                                                 LANEHOLD_ASSET_DIR="${LANEHOLD_HOST_ASSETS}")

add_executable(lanehold ${WEB_APP_SOURCES})
target_link_libraries(lanehold PRIVATE lanehold_game)
set_target_properties(lanehold PROPERTIES SUFFIX ".js")
# The music (5.6 MB of WAVE) goes in as Ogg Vorbis (some 190 KB, vorbis-tools' oggenc): the page
# plays a clip's .ogg where its .wav is not packed. Without oggenc the page has no music.
file(GLOB LANEHOLD_WEB_SOUNDS ${LANEHOLD_HOST_ASSETS}/sounds/*.wav)
file(GLOB LANEHOLD_WEB_MUSIC ${LANEHOLD_HOST_ASSETS}/sounds/music_*.wav)
list(FILTER LANEHOLD_WEB_SOUNDS EXCLUDE REGEX "/music_[^/]*\\.wav$")
find_program(LANEHOLD_OGGENC oggenc)
set(LANEHOLD_WEB_PACK)
set(LANEHOLD_WEB_OGGS)
if(LANEHOLD_OGGENC)
  foreach(music IN LISTS LANEHOLD_WEB_MUSIC)
    get_filename_component(name ${music} NAME_WE)
    set(ogg ${CMAKE_BINARY_DIR}/packed/sounds/${name}.ogg)
    add_custom_command(OUTPUT ${ogg} COMMAND ${CMAKE_COMMAND} -E make_directory
                       ${CMAKE_BINARY_DIR}/packed/sounds
                       COMMAND ${LANEHOLD_OGGENC} -Q -q 2 ${music} -o ${ogg} DEPENDS ${music}
                       COMMENT "Compressing ${name} for the page")
    list(APPEND LANEHOLD_WEB_OGGS ${ogg})
    list(APPEND LANEHOLD_WEB_PACK "SHELL:--preload-file ${ogg}@/assets/sounds/${name}.ogg")
  endforeach()
else()
  message(WARNING "oggenc (vorbis-tools) not found: the page will have no music")
endif()
add_custom_target(lanehold_web_music DEPENDS ${LANEHOLD_WEB_OGGS})
foreach(dir app backgrounds equipments icons shop ui)
  list(APPEND LANEHOLD_WEB_PACK "SHELL:--preload-file ${LANEHOLD_HOST_ASSETS}/${dir}@/assets/${dir}")
endforeach()
foreach(sound IN LISTS LANEHOLD_WEB_SOUNDS)
  get_filename_component(name ${sound} NAME)
  list(APPEND LANEHOLD_WEB_PACK "SHELL:--preload-file ${sound}@/assets/sounds/${name}")
endforeach()
target_link_options(
  lanehold PRIVATE ${LANEHOLD_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js
  "SHELL:-sEXPORTED_FUNCTIONS=['_main','_lanehold_frame','_lanehold_in_game','_lanehold_experience','_lanehold_tutorial_done']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${LANEHOLD_FONT}@/fonts/DejaVuSans.ttf" ${LANEHOLD_WEB_PACK})
add_dependencies(lanehold lanehold_web_music)
# The page around the canvas.
configure_file(${CMAKE_SOURCE_DIR}/engine/backend/web/index.html ${CMAKE_BINARY_DIR}/index.html
               COPYONLY)

# The headless replay under node, on the real file system: proves that the browser's build
# plays a native recording to the same states.
add_library(lanehold_web_replay STATIC app/web/replay/WebReplay.cpp app/ReplayCommand.cpp
                                       app/ArgumentChecks.cpp)
target_link_libraries(lanehold_web_replay PUBLIC lanehold_game)
add_executable(lanehold_replay app/web/replay/ReplayMain.cpp)
target_link_libraries(lanehold_replay PRIVATE lanehold_web_replay)
set_target_properties(lanehold_replay PROPERTIES SUFFIX ".js")
target_link_options(lanehold_replay PRIVATE ${LANEHOLD_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1
                    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0)

# The same replay in the browser: replay.html?replay=NAME plays tests/replays/NAME.rep in the
# page (the verdict goes to Module.replayLines, for tests/web/replay_test.py).
add_executable(lanehold_replay_page app/web/replay/ReplayPage.cpp)
target_link_libraries(lanehold_replay_page PRIVATE lanehold_web_replay)
# The recordings go in at link time: a new recording links the page again.
file(GLOB LANEHOLD_KEPT_REPLAYS ${CMAKE_SOURCE_DIR}/tests/replays/*.rep)
set_target_properties(lanehold_replay_page PROPERTIES SUFFIX ".js" LINK_DEPENDS "${LANEHOLD_KEPT_REPLAYS}")
target_link_options(lanehold_replay_page PRIVATE ${LANEHOLD_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1
                    -sENVIRONMENT=web
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/replays@/replays"
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
                    "SHELL:--preload-file ${LANEHOLD_HOST_ASSETS}@/assets")
configure_file(${CMAKE_SOURCE_DIR}/engine/backend/web/replay.html ${CMAKE_BINARY_DIR}/replay.html
               COPYONLY)

# The combat frame benchmark in WebAssembly under node, against a small stand-in for Google
# Benchmark (app/web/bench): `node build-web/lanehold_web_bench.js BM_CombatFrame/300`.
add_executable(lanehold_web_bench app/web/bench/WebBenchMain.cpp bench/CombatFrameBench.cpp
                                  bench/AllocCounter.cpp)
target_include_directories(lanehold_web_bench PRIVATE ${CMAKE_SOURCE_DIR}/app/web/bench)
target_link_libraries(lanehold_web_bench PRIVATE lanehold_game)
set_target_properties(lanehold_web_bench PROPERTIES SUFFIX ".js")
target_link_options(lanehold_web_bench PRIVATE ${LANEHOLD_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1
                    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0)

# The same benchmark in the browser: bench.html runs it in the page (the figures go to the
# console, and to Module.benchLines for a test).
add_executable(lanehold_bench_page app/web/bench/WebBenchMain.cpp bench/CombatFrameBench.cpp
                                   bench/AllocCounter.cpp)
target_include_directories(lanehold_bench_page PRIVATE ${CMAKE_SOURCE_DIR}/app/web/bench)
target_link_libraries(lanehold_bench_page PRIVATE lanehold_game)
set_target_properties(lanehold_bench_page PROPERTIES SUFFIX ".js")
target_link_options(lanehold_bench_page PRIVATE ${LANEHOLD_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1
                    -sENVIRONMENT=web
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@${CMAKE_SOURCE_DIR}/content")
configure_file(${CMAKE_SOURCE_DIR}/engine/backend/web/bench.html ${CMAKE_BINARY_DIR}/bench.html
               COPYONLY)
