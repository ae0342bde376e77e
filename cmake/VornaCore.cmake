# A core library: logic without widgets. Its sources see the guard folder
# before Qt's own headers, so including a widget header fails to compile.
function(vorna_core_library target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/core-guard)
endfunction()
