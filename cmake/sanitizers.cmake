# Sanitized builds: every finding stops the program, so a test that meets one
# fails instead of printing a warning and going on.
if(QE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
