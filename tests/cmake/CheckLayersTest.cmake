# Cases of cmake/CheckLayers.cmake: each puts one file with one include into a scratch src/ and expects
# the check to pass or to fail. Run by the wingbound_layers_test target whenever the check changes:
#   cmake -DCHECK=cmake/CheckLayers.cmake -DWORK_DIR=dir [-DSTAMP=file] -P tests/cmake/CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.22)

# file | include | pass or fail
set(cases
    "platform/core/Scene.cpp|\"platform/physics/PhysicsWorld.h\"|pass"
    "platform/core/Scene.cpp|\"platform/core/RoutineScheduler.h\"|pass"
    "platform/core/Scene.cpp|<vector>|pass"
    "platform/core/Scene.cpp|\"run/GameManager.h\"|fail"
    "platform/core/Scene.cpp|\"content/Content.h\"|fail"
    "platform/render/Camera.h|\"backends/gl/GlRenderer.h\"|fail"
    "platform/render/Camera.h|<GL/gl.h>|fail"
    "run/GameManager.cpp|\"player/PlayerController.h\"|pass"
    "run/GameManager.cpp|\"platform/core/Routine.h\"|pass"
    "run/GameManager.cpp|\"platform/core/RoutineScheduler.h\"|fail"
    "menu/Menu.cpp|\"content/Content.h\"|fail"
    "world/ObjectPool.h|\"backends/openal/OpenAlAudioBackend.h\"|fail"
    "enemies/EnemyController.cpp|<GLFW/glfw3.h>|fail"
    "player/Cam.cpp|<emscripten/html5.h>|fail"
    "content/models/Mesh.cpp|\"enemies/EnemyController.h\"|pass"
    "content/Content.cpp|\"backends/null/NullAudioBackend.h\"|fail"
    "backends/gl/GlRenderer.cpp|<GL/gl.h>|pass"
    "backends/gl/GlRenderer.cpp|\"backends/gl/GlApi.h\"|pass"
    "backends/gl/GlRenderer.cpp|\"platform/render/Camera.h\"|pass"
    "backends/gl/GlRenderer.cpp|\"backends/openal/OpenAlAudioBackend.h\"|fail"
    "backends/web/WebPage.cpp|\"run/GameManager.h\"|fail"
    "run/GameManager.cpp|\"GameManager.h\"|fail"
    "tools/Thing.cpp|<vector>|fail")

set(faults "")
set(index 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  math(EXPR index "${index} + 1")
  set(root ${WORK_DIR}/${index})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/src/${file} "#pragma once\n\n#include ${header}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root}/src -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  set(got fail)
  if(result EQUAL 0)
    set(got pass)
  endif()
  if(NOT got STREQUAL expected)
    list(APPEND faults "src/${file} including ${header}: the check should ${expected}, it did not")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

if(faults)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "the layer check is wrong in some cases")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
