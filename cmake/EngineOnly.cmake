# Game folders may not include Box2D or SDL, directly or through an engine-internal header. Their
# default include paths would still find them, so game targets search first a folder that holds, for
# every header of those libraries, one of the same name that stops the build.
set(TS_ENGINE_ONLY_DIR ${PROJECT_BINARY_DIR}/engine-only-headers)
set(TS_ENGINE_ONLY_MESSAGE "game code reaches the engine's own libraries")

function(ts_write_engine_only_headers)
  file(REMOVE_RECURSE ${TS_ENGINE_ONLY_DIR})
  get_target_property(box2d_includes box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
  set(headers "")
  foreach(dir ${box2d_includes})
    file(GLOB found RELATIVE ${dir} ${dir}/box2d/*.h)
    list(APPEND headers ${found})
  endforeach()
  # SDL2_INCLUDE_DIRS also names the system include folder: only its own folder counts.
  foreach(dir ${SDL2_INCLUDE_DIRS})
    get_filename_component(leaf ${dir} NAME)
    if(NOT leaf STREQUAL "SDL2")
      continue()
    endif()
    file(GLOB found ${dir}/*.h)
    foreach(header ${found})
      get_filename_component(name ${header} NAME)
      list(APPEND headers ${name} SDL2/${name})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  if(NOT headers)
    message(FATAL_ERROR "found no Box2D or SDL headers to keep out of game code")
  endif()
  foreach(header ${headers})
    file(WRITE ${TS_ENGINE_ONLY_DIR}/${header}
      "#error \"${TS_ENGINE_ONLY_MESSAGE} (<${header}>): use engine/ instead\"\n")
  endforeach()
endfunction()
ts_write_engine_only_headers()

# ts_game_code(target): the target's sources build against the engine only.
function(ts_game_code target)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} BEFORE PRIVATE ${TS_ENGINE_ONLY_DIR})
  endif()
endfunction()
