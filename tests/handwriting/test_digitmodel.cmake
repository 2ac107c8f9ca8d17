# Trains the digit model again (tools/handwriting), so the training is built first.
abacolo_add_test(test_digitmodel ${CMAKE_CURRENT_LIST_DIR}/test_digitmodel.cpp LABELS handwriting)
add_dependencies(test_digitmodel train_digits)
target_compile_definitions(test_digitmodel PRIVATE
    TRAIN_DIGITS="$<TARGET_FILE:train_digits>" DIGIT_SAMPLES="${ABACOLO_DIGIT_SAMPLES}")
# The training takes a minute or two on an idle machine; give a busy one room.
set_tests_properties(test_digitmodel PROPERTIES TIMEOUT 1200)
set_property(TEST test_digitmodel APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1200000")
# The reader's own code run some millions of times: minutes under the sanitizers for nothing
# test_digitreader does not cover there. Run in the ordinary build.
set_property(TEST test_digitmodel APPEND PROPERTY LABELS unsanitized)
add_dependencies(ordinary_tests test_digitmodel)
