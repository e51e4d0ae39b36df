# The data files survive a writer killed while saving: its own program, since
# it forks and kills. A short run here; `datafiles_kill 200` for the full one.
add_executable(datafiles_kill "${CMAKE_CURRENT_SOURCE_DIR}/core/DataFilesKill/DataFilesKill.cpp")
target_include_directories(datafiles_kill PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(datafiles_kill PRIVATE ormenta_core)
add_test(NAME DataFilesKill COMMAND datafiles_kill 20)
set_tests_properties(DataFilesKill PROPERTIES TIMEOUT 30)
