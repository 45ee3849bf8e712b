# Sources generated at build time from data kept in the repository.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The option table: settings/OptionTable.tsv holds one row per option; the generator writes the
# option index, the descriptor table and the field access of the pane style record and the
# application options from it.
set(OPTION_TABLE_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(OPTION_TABLE_OUTPUTS
  ${OPTION_TABLE_DIR}/settings/OptionIndex.inc
  ${OPTION_TABLE_DIR}/settings/StyleWorkFields.inc
  ${OPTION_TABLE_DIR}/OptionTable.cpp
  ${OPTION_TABLE_DIR}/StyleWorkAccess.cpp
  ${OPTION_TABLE_DIR}/settings/AppOptionFields.inc
  ${OPTION_TABLE_DIR}/AppOptionAccess.cpp)
add_custom_command(
  OUTPUT ${OPTION_TABLE_OUTPUTS}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/base/Unit_Type.h
          ${OPTION_TABLE_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/base/Unit_Type.h
  # Outputs whose text did not change are left alone, so Ninja (restat) recompiles only
  # what a change of the table touched.
  COMMENT "Generating the option table"
  VERBATIM)
add_custom_target(vellumo_option_table DEPENDS ${OPTION_TABLE_OUTPUTS})
target_sources(vellumo_core PRIVATE ${OPTION_TABLE_OUTPUTS})
target_include_directories(vellumo_core PUBLIC ${OPTION_TABLE_DIR})
add_dependencies(vellumo_core vellumo_option_table)

# The built-in styles: settings/BuiltinStyles.tsv holds one row per style (window attributes,
# parents, own settings of the main pane); the generator checks it against the option table and
# writes the data tables that Edit_StyleDefault applies.
set(BUILTIN_STYLE_OUTPUT ${OPTION_TABLE_DIR}/BuiltinStyleTable.cpp)
add_custom_command(
  OUTPUT ${BUILTIN_STYLE_OUTPUT}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/BuiltinStyleGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/BuiltinStyles.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/base/Unit_Type.h
          ${OPTION_TABLE_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/BuiltinStyleGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/base/Unit_Type.h
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/BuiltinStyles.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
  COMMENT "Generating the built-in style tables"
  VERBATIM)
add_custom_target(vellumo_builtin_styles DEPENDS ${BUILTIN_STYLE_OUTPUT})
target_sources(vellumo_core PRIVATE ${BUILTIN_STYLE_OUTPUT})
add_dependencies(vellumo_core vellumo_builtin_styles)

# The command table: settings/CommandTable.tsv holds one row per command (id, name, caption, icon,
# flags); the generator writes the members of TCommand, the command names and the item table.
set(COMMAND_TABLE_OUTPUTS
  ${OPTION_TABLE_DIR}/settings/CommandIndex.inc
  ${OPTION_TABLE_DIR}/CommandTable.cpp)
add_custom_command(
  OUTPUT ${COMMAND_TABLE_OUTPUTS}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTable.tsv
          ${OPTION_TABLE_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTable.tsv
  COMMENT "Generating the command table"
  VERBATIM)
add_custom_target(vellumo_command_table DEPENDS ${COMMAND_TABLE_OUTPUTS})
target_sources(vellumo_core PRIVATE ${COMMAND_TABLE_OUTPUTS})
add_dependencies(vellumo_core vellumo_command_table)

# The option commands: settings/OptionCommandTable.tsv holds one row per option command; the
# generator checks its names against the command and option tables, fills the rows of the naming
# rule and the dialog descriptions the rows leave out, and writes the table's rows.
set(OPTION_COMMAND_OUTPUT ${OPTION_TABLE_DIR}/settings/OptionCommandRows.inc)
add_custom_command(
  OUTPUT ${OPTION_COMMAND_OUTPUT}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionCommandTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionCommandTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
          ${OPTION_TABLE_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionCommandTableGen.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionCommandTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/CommandTable.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/src/settings/OptionTable.tsv
  COMMENT "Generating the option-command table"
  VERBATIM)
add_custom_target(vellumo_option_command_table DEPENDS ${OPTION_COMMAND_OUTPUT})
target_sources(vellumo_core PRIVATE ${OPTION_COMMAND_OUTPUT})
add_dependencies(vellumo_core vellumo_option_command_table)
