# Strict warnings for the project's own targets only (Qt's headers are system headers).
function(taluv_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
