# Runs the built program, so the program is built first.
abacolo_add_test(test_recognisecommand ${CMAKE_CURRENT_LIST_DIR}/test_recognisecommand.cpp LABELS handwriting)
add_dependencies(test_recognisecommand abacolo)
