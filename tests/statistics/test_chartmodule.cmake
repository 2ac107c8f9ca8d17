# Loads the real chart module: built first.
abacolo_add_test(test_chartmodule ${CMAKE_CURRENT_LIST_DIR}/test_chartmodule.cpp LABELS statistics)
add_dependencies(test_chartmodule abacolo_charts)
