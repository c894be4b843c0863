# Chipmunk2D 7.0.3, built here from Debian's source package: Debian's binary package is a debug
# build that prints to stdout when it makes its first space and keeps its soft assertions on.
set(FERN_CHIPMUNK_VERSION 7.0.3)
set(FERN_CHIPMUNK_SOURCE_DIR "" CACHE PATH
    "An unpacked Chipmunk2D ${FERN_CHIPMUNK_VERSION} source tree; empty fetches Debian's source package")

set(chipmunk_root ${FERN_CHIPMUNK_SOURCE_DIR})
if(NOT chipmunk_root)
  set(chipmunk_fetched ${PROJECT_BINARY_DIR}/_deps/chipmunk)
  set(chipmunk_root ${chipmunk_fetched}/chipmunk-${FERN_CHIPMUNK_VERSION})
  if(NOT EXISTS ${chipmunk_root}/src/cpSpace.c)
    # Unpacked beside the final folder first, so that a broken fetch leaves nothing half there.
    set(download ${chipmunk_fetched}/download)
    file(REMOVE_RECURSE ${download})
    file(MAKE_DIRECTORY ${download})
    message(STATUS "Fetching Debian's Chipmunk2D source package")
    execute_process(COMMAND apt-get source --only-source -q chipmunk WORKING_DIRECTORY ${download}
                    RESULT_VARIABLE fetch_result OUTPUT_VARIABLE fetch_log ERROR_VARIABLE fetch_log)
    if(NOT fetch_result EQUAL 0)
      message(FATAL_ERROR "apt-get source chipmunk failed (run scripts/setup first):\n${fetch_log}")
    endif()
    if(NOT EXISTS ${download}/chipmunk-${FERN_CHIPMUNK_VERSION}/src/cpSpace.c)
      file(GLOB found LIST_DIRECTORIES true ${download}/chipmunk-*)
      message(FATAL_ERROR "Debian's chipmunk source is not version ${FERN_CHIPMUNK_VERSION}: ${found}")
    endif()
    file(REMOVE_RECURSE ${chipmunk_root})
    file(RENAME ${download}/chipmunk-${FERN_CHIPMUNK_VERSION} ${chipmunk_root})
    file(REMOVE_RECURSE ${download})
  endif()
endif()

file(GLOB chipmunk_sources ${chipmunk_root}/src/*.c)
add_library(fern_chipmunk STATIC ${chipmunk_sources})
# Not the project's warnings or sanitizers: this is someone else's code, built as its release is.
set_target_properties(fern_chipmunk PROPERTIES COMPILE_OPTIONS "" C_STANDARD 99 C_EXTENSIONS ON)
target_compile_options(fern_chipmunk PRIVATE -O2)
target_compile_definitions(fern_chipmunk PRIVATE NDEBUG)
target_include_directories(fern_chipmunk SYSTEM PUBLIC ${chipmunk_root}/include)
target_link_libraries(fern_chipmunk PRIVATE m Threads::Threads)
add_library(Chipmunk::chipmunk ALIAS fern_chipmunk)
