# The layers of src/, with dependencies one way: content → the game's subsystem folders → platform (the
# engine layer); each backend sees platform and its own folder only. Read by CMakeLists.txt (the folders
# of the game library) and by CheckLayers.cmake, which every build runs.

set(WINGBOUND_GAME_FOLDERS run player projectiles enemies bosses skills pickups world menu devtools feel bot)

# What each layer may include, by layer: platform, game (any of the folders above), content, backend
# (src/backends/<name>/, which also sees its own folder); and the rule in words, for the failure.
set(WINGBOUND_LAYER_SEES_platform platform)
set(WINGBOUND_LAYER_RULE_platform "the engine layer includes platform/ only")
set(WINGBOUND_LAYER_SEES_game platform game)
set(WINGBOUND_LAYER_RULE_game "game code includes platform/ and the game's folders only")
set(WINGBOUND_LAYER_SEES_content platform game content)
set(WINGBOUND_LAYER_RULE_content "content includes platform/, the game's folders and content/ only")
set(WINGBOUND_LAYER_SEES_backend platform)
set(WINGBOUND_LAYER_RULE_backend "a backend includes platform/ and its own folder only")

# Headers of the machine (OpenGL, GLFW, OpenAL, the browser): only a backend includes them.
set(WINGBOUND_MACHINE_HEADERS "^(GL|GLES[0-9]*|EGL|KHR|GLFW|AL|emscripten)/|^emscripten\\.h$")

# The engine's own machinery, kept from game code: only the engine layer includes these.
set(WINGBOUND_ENGINE_ONLY_HEADERS platform/core/RoutineScheduler.h)
