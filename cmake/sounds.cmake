# Bakes the recipes of data/sounds/ into sounds/, beside the programs.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE sound_inputs CONFIGURE_DEPENDS data/sounds/*.xml tools/sound_baker/*.py)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds/index.xml
  COMMAND Python3::Interpreter -B tools/bake_sounds.py data/sounds ${CMAKE_BINARY_DIR}/sounds
  DEPENDS tools/bake_sounds.py ${sound_inputs}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Baking sounds")
add_custom_target(sounds ALL DEPENDS ${CMAKE_BINARY_DIR}/sounds/index.xml)
add_dependencies(engine sounds)
