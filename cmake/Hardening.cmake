# The distribution's hardening flags (as dpkg-buildflags gives them with hardening=+all) for optimised
# builds without sanitizers: fortified C library calls, stack protector, read-only relocations bound at
# start (relro, bind-now) and a position-independent executable. _FORTIFY_SOURCE needs optimisation, and
# the sanitizers bring their own checks, so the debug, sanitizer and fuzz builds go without.
option(KESTRAVA_HARDENING "Build optimised builds with the distribution's hardening flags" ON)

set(KESTRAVA_HARDENED OFF)
if(KESTRAVA_HARDENING AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" AND NOT KESTRAVA_FUZZ
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(KESTRAVA_HARDENED ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                      -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()
