# Warning and sanitizer flags shared by every target of the project.
add_library(vorteka_warnings INTERFACE)
target_compile_options(vorteka_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wlogical-op>
  $<$<BOOL:${VORTEKA_WERROR}>:-Werror>)
target_compile_definitions(vorteka_warnings INTERFACE QT_NO_FOREACH QT_DISABLE_DEPRECATED_UP_TO=0x060000)

if(VORTEKA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
