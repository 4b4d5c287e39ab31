if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 destroys temporaries inside co_await twice. Use Clang 19 or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The game's rounding rules are exact, so floating-point operations are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)
# Fields may be named after their types.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-changes-meaning>)
add_link_options(-pthread)
