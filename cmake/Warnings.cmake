# Strict warnings for our own targets; errors only where asked (CI).
function(vexhold_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)
  if(VEXHOLD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
